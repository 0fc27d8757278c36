// The text a user gives the host (names, values, paths), as the host checks
// it and shows it back in messages.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "vlnexp_api.h"

namespace host {
// Whether the text holds a character that has no place in a name: a byte
// that is no well-formed UTF-8 (a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate), a control character (below blank,
// DEL, or the C1 range U+0080 to U+009F), a Unicode line or paragraph
// separator (U+2028, U+2029), or a character Unicode counts as invisible
// (default-ignorable: the soft hyphen, zero-width characters and joiners
// U+200B to U+200D, the bidirectional marks and controls U+200E, U+200F,
// U+202A to U+202E and U+2066 to U+2069, the byte-order mark U+FEFF,
// variation selectors, tags). Each would break the line the name is
// written on, reorder it, or hide in it.
VLNEXP_API bool HoldsHiddenCharacter(const std::string& text);
// Those characters as a message names them.
constexpr const char* kHiddenCharacters = "a control or invisible character or a byte that is no UTF-8";
// Whether the text begins or ends with a blank (a space, a no-break space
// or another Unicode space character).
VLNEXP_API bool HasBlankAtAnEnd(const std::string& text);
// The text with its hidden characters escaped: \n, \t, \x1b for a control
// character or a byte that is no UTF-8, \u0085, \u202e, \U000e0001 for the
// others.
VLNEXP_API std::string Escaped(const std::string& text);
// The text as a message shows it: escaped, and a text longer than
// kPrintableLength bytes cut to its start, never inside a character, with its
// length in bytes ("ABC...  (1048576 bytes)").
constexpr size_t kPrintableLength = 64;
VLNEXP_API std::string Printable(const std::string& text);
// The length of the start of the text that Printable keeps: the whole text, or
// the longest start of at most kPrintableLength bytes that ends between two
// characters.
VLNEXP_API size_t PrintablePart(std::string_view text);
// Of `names`, those nearest to `name`, case ignored, nearest first and five
// at most: one that differs from it in case alone, else those a few edits
// away (a third of its length, 1 to 3), and, for a name of 4 to 64 bytes,
// those that hold it. The cost grows linearly with the names' length.
VLNEXP_API std::vector<std::string> NearestNames(const std::string& name, const std::vector<std::string>& names);
// The nearest names as a message ends, each as Printable shows it:
// "; the nearest: A, B", or empty.
VLNEXP_API std::string NearestNote(const std::string& name, const std::vector<std::string>& names);
}  // namespace host
