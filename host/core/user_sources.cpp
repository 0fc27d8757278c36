#include "user_sources.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <optional>
#include <typeinfo>

#include "kz_object.h"

namespace {
// A text in lower case, as texts compare ignoring case (CompareNoCase).
std::string Folded(const char* text) {
  std::string folded = text;
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

// A set's elements as the comparison of sets (YWValue::operator==) matches
// them with a list of names: a text ignoring case, a whole number written
// out. No two elements of a set are the same name.
std::vector<std::string> Names(const YWValue& set) {
  std::vector<std::string> names;
  for (int i = 0; i < set.SetSize(); ++i)
    names.push_back(set.HasTextElements() ? Folded(set.String(i)) : std::to_string(set.Integer(i)));
  return names;
}

// A set's elements as the comparison of sets matches them with a list of
// whole numbers: a number, and a text by the number it reads as ("01" as
// 1), each written out. None where a text reads as no number, or as one
// another text reads as too ("1" and "01"): such a set names fewer numbers
// than it has elements, so is no list of numbers, though the comparison,
// which looks only for each of its texts, takes it for any list of two
// numbers that holds 1.
std::optional<std::vector<std::string>> Numbers(const YWValue& set) {
  if (!set.HasTextElements()) return Names(set);
  std::vector<int> numbers;
  for (int i = 0; i < set.SetSize(); ++i) {
    const char* text = set.String(i);
    const char* end = text + std::strlen(text);
    int number = 0;
    const auto [at, fault] = std::from_chars(text, end, number);
    if (fault != std::errc() || at != end) return std::nullopt;
    numbers.push_back(number);
  }
  std::vector<std::string> written;
  for (const int number : numbers) written.push_back(std::to_string(number));
  std::sort(numbers.begin(), numbers.end());
  if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) return std::nullopt;
  return written;
}

// A key of distinct names that is the same in any order.
size_t OrderFreeKey(const std::vector<std::string>& names) {
  size_t key = 0;
  for (const std::string& name : names) key += std::hash<std::string>()(name);
  return key;
}
}  // namespace

void UserSources::Index() {
  indexed_ = true;
  for (size_t at = 0; at < given_.size(); ++at) {
    const YWValue& value = given_[at]->Value();
    if (value.ValueType() == YWValue::kText) {
      if (*value.String())
        texts_.try_emplace(Folded(value.String()), at);
      else
        emptyTexts_.try_emplace(typeid(*given_[at]), at);
    } else if (value.IsSet()) {
      byNames_[OrderFreeKey(Names(value))].push_back(at);
      if (const auto numbers = Numbers(value)) byNumbers_[OrderFreeKey(*numbers)].push_back(at);
    }
  }
}

const KZ_VarParamProp* UserSources::Of(const KZ_VarParamProp& member, const char* text, const YWValue& valid) {
  if (!indexed_) Index();
  size_t first = given_.size();
  if (*text) {
    if (const auto found = texts_.find(Folded(text)); found != texts_.end()) first = found->second;
  } else if (const auto found = emptyTexts_.find(typeid(member)); found != emptyTexts_.end()) {
    first = found->second;
  }
  if (!valid.IsSet()) return first < given_.size() ? given_[first] : nullptr;
  // A list's names, or its numbers, are those of the sets equal to it: the
  // sets of its key differ from it only where names share a key.
  const SetsByKey& sets = valid.HasTextElements() ? byNames_ : byNumbers_;
  if (const auto found = sets.find(OrderFreeKey(Names(valid))); found != sets.end())
    for (const size_t at : found->second) {
      if (at >= first) break;
      if (given_[at]->Value() == valid) first = at;
    }
  return first < given_.size() ? given_[first] : nullptr;
}
