#include "kz_user_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace {
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The number of single-character edits that turn `a` into `b`.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The length of the hidden character that starts at `at`, or 0.
size_t HiddenAt(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned c = byte(at);
  if (c < 0x20 || c == 0x7f) return 1;
  if (c == 0xc2 && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9f) return 2;                            // U+0080..U+009F
  if (c == 0xe2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xa8 || byte(at + 2) == 0xa9)) return 3;  // U+2028, U+2029
  if (c == 0xef && byte(at + 1) == 0xbb && byte(at + 2) == 0xbf) return 3;                            // U+FEFF
  return 0;
}
}  // namespace

namespace host {
bool HoldsHiddenCharacter(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (HiddenAt(text, i) > 0) return true;
  return false;
}

std::string Shown(const std::string& text) {
  size_t end = std::min(text.size(), kShownLength);
  while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  std::string shown;
  for (size_t i = 0; i < end;) {
    const size_t hidden = HiddenAt(text, i);
    if (hidden == 0) {
      shown += text[i++];
      continue;
    }
    const unsigned c = static_cast<unsigned char>(text[i]);
    char escaped[12];
    if (c == '\n' || c == '\t')
      std::snprintf(escaped, sizeof escaped, "\\%c", c == '\n' ? 'n' : 't');
    else if (hidden == 1)
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
    else if (hidden == 2)
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(text[i + 1]));
    else
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c == 0xef ? 0xfeff : 0x2000 + (text[i + 2] & 0x3f));
    shown += escaped;
    i += hidden;
  }
  if (end < text.size()) shown += "...  (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

std::vector<std::string> NearestNames(const std::string& name, const std::vector<std::string>& names) {
  const std::string wanted = Upper(name);
  for (const std::string& candidate : names)
    if (Upper(candidate) == wanted) return {candidate};
  const size_t reach = std::max<size_t>(1, std::min<size_t>(3, wanted.size() / 3));
  std::vector<std::pair<size_t, std::string>> near;
  for (const std::string& candidate : names) {
    const std::string upper = Upper(candidate);
    const size_t distance = EditDistance(wanted, upper);
    if (distance <= reach || (wanted.size() >= 4 && upper.find(wanted) != std::string::npos))
      near.emplace_back(distance, candidate);
  }
  std::sort(near.begin(), near.end());
  std::vector<std::string> nearest;
  for (const auto& [distance, candidate] : near)
    if (nearest.size() < 5) nearest.push_back(candidate);
  return nearest;
}

std::string NearestNote(const std::string& name, const std::vector<std::string>& names) {
  std::string note;
  for (const std::string& near : NearestNames(name, names)) note += (note.empty() ? "; the nearest: " : ", ") + near;
  return note;
}
}  // namespace host
