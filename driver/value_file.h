// Values read from a file: "--set NAME=@FILE".
#pragma once
#include <cstddef>
#include <string>

// The most a value file may hold: far above any component list (two million
// names of eight characters take some 17 MB).
constexpr size_t kValueFileLimit = size_t{64} << 20;

// A value "@FILE" is the content of FILE, without its last line end, so that
// a value longer than one argument may take (a long component list) can be
// given; false, reported, when FILE cannot be read (with the system's
// reason), is larger than kValueFileLimit, or holds a NUL byte, which no
// value can. Any other value stays as it is.
bool ReadValue(std::string& value);
