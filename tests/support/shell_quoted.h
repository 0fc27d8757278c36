// A text put in a command that the tests' shell runs, as one word. Every
// path a test puts in a command goes through it: the checkout's folder and
// the temporary folder may hold blanks, quotes or any other byte the shell
// reads as its own.
#pragma once
#include <string>

// The text between single quotes, within which the shell reads every byte as
// itself; each single quote of the text ends the quoting, is escaped, and
// begins it again: it's -> 'it'\''s'.
inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
