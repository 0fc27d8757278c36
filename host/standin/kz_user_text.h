// The text a user gives the host (names, values, paths), as the host checks
// it and shows it back in messages.
#pragma once
#include <string>
#include <vector>
#include "vlnexp_api.h"

namespace host {
// Whether the text holds a character that has no place in a name: a control
// character (below blank, DEL, or the C1 range U+0080 to U+009F), a byte-order
// mark (U+FEFF) or a Unicode line or paragraph separator (U+2028, U+2029).
// Each would break the line the name is written on, or hide in it.
VLNEXP_API bool HoldsHiddenCharacter(const std::string& text);
// The text as a message shows it: control characters escaped (\n, \t,
// \x1b, \u0085) as are the other hidden characters (\ufeff, \u2028), and a
// text longer than kShownLength bytes cut to its start, with its length in
// bytes ("ABC...  (1048576 bytes)").
constexpr size_t kShownLength = 64;
VLNEXP_API std::string Shown(const std::string& text);
// Of `names`, those nearest to `name`, case ignored, nearest first and five
// at most: one that differs from it in case alone, else those a few edits
// away (a third of its length, 1 to 3), and, for a name of four or more
// characters, those that hold it.
VLNEXP_API std::vector<std::string> NearestNames(const std::string& name, const std::vector<std::string>& names);
// The nearest names as a message ends: "; the nearest: A, B", or empty.
VLNEXP_API std::string NearestNote(const std::string& name, const std::vector<std::string>& names);
}  // namespace host
