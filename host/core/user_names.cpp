/*
 * Checks the names a user types before the host uses them. NameFault gives the reason a text is
 * refused, and ComponentNames puts that reason into a message for the first bad name of a list.
 * NamedOnce looks for names alike but for case, and NamesOption matches a name against an option's
 * pattern. None of them keeps state between calls.
 */
#include "user_names.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "kz_diagnostic.h"
#include "kz_value.h"
#include "kz_user_text.h"

namespace user_input {

std::string NameFault(const std::string& name) {
  if (name.empty()) return "is empty";
  if (name.find('"') != std::string::npos) return "holds a double quote";
  if (host::HasBlankAtAnEnd(name)) return "begins or ends with a blank";
  if (host::HoldsHiddenCharacter(name)) return std::string("holds ") + host::kHiddenCharacters;
  return {};
}

bool ComponentNames(const std::vector<std::string>& names, const char* what) {
  for (const auto& name : names)
    if (const std::string fault = NameFault(name); !fault.empty()) {
      host::Diagnose("the %s name \"%s\" %s", what, host::Printable(name).c_str(), fault.c_str());
      return false;
    }
  return true;
}

// Names are sorted by a hash of their case-folded text, so that only those
// of one hash are compared: a list may hold millions.
bool NamedOnce(const std::vector<std::string>& names) {
  std::vector<std::pair<uint64_t, size_t>> hashed;
  hashed.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const char c : names[i]) {
      // Only ASCII letters fold, as in CompareNoCase, so two names it calls equal have the same
      // hash.
      const auto folded = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      hash = (hash ^ folded) * 1099511628211u;
    }
    hashed.emplace_back(hash, i);
  }
  std::sort(hashed.begin(), hashed.end());
  // After the sort equal hashes stand side by side, so each entry looks back only until the hash
  // changes. The names themselves decide, as different ones may share a hash.
  for (size_t i = 1; i < hashed.size(); ++i)
    for (size_t j = i; j-- > 0 && hashed[j].first == hashed[i].first;)
      if (CompareNoCase(names[hashed[j].second].c_str(), names[hashed[i].second].c_str()) == 0) {
        host::Diagnose("the component list names one component twice, as \"%s\" and \"%s\": case is ignored",
                       host::Printable(names[hashed[j].second]).c_str(), host::Printable(names[hashed[i].second]).c_str());
        return false;
      }
  return true;
}

bool NamesOption(std::string_view pattern, std::string_view name) {
  const bool given = pattern.starts_with('<');
  // Without a '>' the find gives npos, and npos + 1 wraps to 0, so nothing is cut.
  if (given) pattern.remove_prefix(std::min(pattern.find('>') + 1, pattern.size()));
  if (pattern.ends_with("<n>")) {
    pattern.remove_suffix(3);
    const size_t digits = name.size() - (name.find_last_not_of("0123456789") + 1);
    if (digits == 0) return false;
    name.remove_suffix(digits);
  }
  // With "_tol" left of the pattern and "abc_tol" of the name "abc_tol12", 7 characters hold the 4
  // and at least one more.
  if (name.size() < pattern.size() + (given ? 1 : 0) || (!given && name.size() != pattern.size())) return false;
  const std::string_view end = name.substr(name.size() - pattern.size());
  return std::equal(end.begin(), end.end(), pattern.begin(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
}

}  // namespace user_input
