// What the host's own code uses of the user's texts beyond what it exports
// (kz_user_text.h). Private to the host.
#pragma once
#include <string>
#include <string_view>

namespace host {
// The text as Escaped gives it, appended to `out`: a message's line is made
// in place, with no text of its own.
void AppendEscaped(std::string_view text, std::string& out);
// The most bytes Escaped gives for each byte of a text.
constexpr size_t kEscapedBytesPerByte = 4;
// The text as Escaped gives it, written at `out`, which has room for
// kEscapedBytesPerByte bytes for each of the text's; the end of what it
// wrote. It takes no memory.
char* EscapeInto(std::string_view text, char* out);
}  // namespace host
