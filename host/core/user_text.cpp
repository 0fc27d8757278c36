#include "kz_user_text.h"

#include "user_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace {
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The number of single-character edits that turn `a` into `b` when it is
// at most `limit`, else limit + 1. Only the cells within `limit` of the
// diagonal can hold a distance within it: the cost is the length of `a`
// times the lesser of twice the limit and the length of `b`.
size_t EditDistance(const std::string& a, const std::string& b, size_t limit) {
  const size_t beyond = limit + 1;
  if (std::max(a.size(), b.size()) - std::min(a.size(), b.size()) > limit) return beyond;
  std::vector<size_t> row(b.size() + 1, beyond);  // from a's start so far to each start of b
  for (size_t j = 0; j <= std::min(b.size(), limit); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    const size_t first = i > limit ? i - limit : 1, last = std::min(b.size(), i + limit);
    size_t diagonal = row[first - 1];
    row[first - 1] = first == 1 ? std::min(i, beyond) : beyond;
    size_t nearest = row[first - 1];
    for (size_t j = first; j <= last; ++j) {
      const size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1), beyond});
      diagonal = above;
      nearest = std::min(nearest, row[j]);
    }
    if (nearest == beyond) return beyond;
  }
  return row[b.size()];
}

// The longest name whose holders count as near it: a fragment typed to find
// a longer name is short, and the search for it stays linear in a holder's
// length.
constexpr size_t kLongestHeldName = 64;

// One character of a text: its code point and its length in bytes; a byte
// that is no well-formed UTF-8 is a character of its own with `valid` false.
struct Character {
  char32_t code;
  size_t length;
  bool valid;
};

// The character that starts at `at`, read as Unicode's table of well-formed
// byte sequences has it.
Character CharacterAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
  const unsigned lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  size_t length = 0;
  unsigned low = 0x80, high = 0xbf;  // the bounds of the second byte
  char32_t code = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, code = lead & 0x0f;
    if (lead == 0xe0) low = 0xa0;   // no overlong form
    if (lead == 0xed) high = 0x9f;  // no surrogate
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, code = lead & 0x07;
    if (lead == 0xf0) low = 0x90;   // no overlong form
    if (lead == 0xf4) high = 0x8f;  // nothing above U+10FFFF
  } else {
    return {lead, 1, false};
  }
  for (size_t i = 1; i < length; ++i) {
    const unsigned next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xbf)) return {lead, 1, false};
    code = code << 6 | (next & 0x3f);
  }
  return {code, length, true};
}

// The code points Unicode counts as default-ignorable, which show as
// nothing, and the line and paragraph separators U+2028 and U+2029.
constexpr std::pair<char32_t, char32_t> kInvisible[] = {
    {0x00ad, 0x00ad}, {0x034f, 0x034f}, {0x061c, 0x061c},   {0x115f, 0x1160},   {0x17b4, 0x17b5},  {0x180b, 0x180f},
    {0x200b, 0x200f}, {0x2028, 0x202e}, {0x2060, 0x206f},   {0x3164, 0x3164},   {0xfe00, 0xfe0f},  {0xfeff, 0xfeff},
    {0xffa0, 0xffa0}, {0xfff0, 0xfffb}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff}};

// The space characters other than the controls: blank, no-break space and
// Unicode's other spaces.
constexpr std::pair<char32_t, char32_t> kBlanks[] = {{0x0020, 0x0020}, {0x00a0, 0x00a0}, {0x1680, 0x1680},
                                                     {0x2000, 0x200a}, {0x202f, 0x202f}, {0x205f, 0x205f},
                                                     {0x3000, 0x3000}};

template <size_t N>
bool Within(char32_t code, const std::pair<char32_t, char32_t> (&ranges)[N]) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [code](const auto& range) { return code >= range.first && code <= range.second; });
}

bool Hidden(const Character& c) {
  return !c.valid || c.code < 0x20 || (c.code >= 0x7f && c.code <= 0x9f) || Within(c.code, kInvisible);
}

// Hands `append` the text as Escaped gives it, in order, a piece at a time:
// a run of printable ASCII, most of any message, as it is; then each other
// character, as it is or escaped.
template <class Append>
void EachEscapedPiece(std::string_view text, Append append) {
  for (size_t i = 0; i < text.size();) {
    size_t plain = i;
    while (plain < text.size() && text[plain] >= 0x20 && text[plain] < 0x7f) ++plain;
    append(text.substr(i, plain - i));
    if ((i = plain) == text.size()) break;
    const Character c = CharacterAt(text, i);
    if (!Hidden(c)) {
      append(text.substr(i, c.length));
    } else if (c.code == '\n' || c.code == '\t') {
      append(c.code == '\n' ? "\\n" : "\\t");
    } else {
      char code[16];
      if (!c.valid || c.code < 0x80)
        std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
      else
        std::snprintf(code, sizeof code, c.code > 0xffff ? "\\U%08x" : "\\u%04x", static_cast<unsigned>(c.code));
      append(code);
    }
    i += c.length;
  }
}
}  // namespace

namespace host {
bool HoldsHiddenCharacter(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const Character c = CharacterAt(text, i);
    if (Hidden(c)) return true;
    i += c.length;
  }
  return false;
}

bool HasBlankAtAnEnd(const std::string& text) {
  const auto blank = [](const Character& c) { return c.valid && Within(c.code, kBlanks); };
  if (text.empty()) return false;
  Character c = CharacterAt(text, 0);
  if (blank(c)) return true;
  for (size_t i = c.length; i < text.size(); i += c.length) c = CharacterAt(text, i);
  return blank(c);
}

void AppendEscaped(std::string_view text, std::string& out) {
  EachEscapedPiece(text, [&out](std::string_view piece) { out.append(piece); });
}

char* EscapeInto(std::string_view text, char* out) {
  EachEscapedPiece(text, [&out](std::string_view piece) { out = std::copy(piece.begin(), piece.end(), out); });
  return out;
}

std::string Escaped(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  AppendEscaped(text, escaped);
  return escaped;
}

size_t PrintablePart(std::string_view text) {
  if (text.size() <= kPrintableLength) return text.size();
  size_t end = 0;
  for (size_t next; (next = end + CharacterAt(text, end).length) <= kPrintableLength;) end = next;
  return end;
}

std::string Printable(const std::string& text) {
  const size_t part = PrintablePart(text);
  if (part == text.size()) return Escaped(text);
  return Escaped(text.substr(0, part)) + "...  (" + std::to_string(text.size()) + " bytes)";
}

std::vector<std::string> NearestNames(const std::string& name, const std::vector<std::string>& names) {
  const std::string wanted = Upper(name);
  for (const std::string& candidate : names)
    if (Upper(candidate) == wanted) return {candidate};
  const size_t reach = std::max<size_t>(1, std::min<size_t>(3, wanted.size() / 3));
  const bool fragment = wanted.size() >= 4 && wanted.size() <= kLongestHeldName;
  std::vector<std::pair<size_t, std::string>> near;
  for (const std::string& candidate : names) {
    const std::string upper = Upper(candidate);
    if (const size_t distance = EditDistance(wanted, upper, reach); distance <= reach)
      near.emplace_back(distance, candidate);
    else if (fragment && upper.find(wanted) != std::string::npos)
      near.emplace_back(EditDistance(wanted, upper, upper.size()), candidate);
  }
  std::sort(near.begin(), near.end());
  std::vector<std::string> nearest;
  for (const auto& [distance, candidate] : near)
    if (nearest.size() < 5) nearest.push_back(candidate);
  return nearest;
}

std::string NearestNote(const std::string& name, const std::vector<std::string>& names) {
  std::string note;
  for (const std::string& near : NearestNames(name, names))
    note += (note.empty() ? "; the nearest: " : ", ") + Printable(near);
  return note;
}
}  // namespace host
