#include "user_sources.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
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

// An element of a set as the comparison of sets matches it with another's
// (YWValue::operator==): a text ignoring case, a whole number by its value,
// whether a number or a text of its digits holds it.
std::string Matched(const YWValue& set, int position) {
  if (!set.HasTextElements()) return std::to_string(set.Integer(position));
  const char* text = set.String(position);
  const char* end = text + std::strlen(text);
  int number = 0;
  const auto [at, fault] = std::from_chars(text, end, number);
  return fault == std::errc() && at == end ? std::to_string(number) : Folded(text);
}

// A key of the set's elements as they match: two sets that compare equal,
// of elements that match no other of their own set, have the same key.
// `distinct` tells whether the set's elements are so.
size_t MatchedKey(const YWValue& set, bool* distinct = nullptr) {
  std::vector<std::string> matched;
  for (int i = 0; i < set.SetSize(); ++i) matched.push_back(Matched(set, i));
  size_t key = 0;
  for (const std::string& element : matched) key += std::hash<std::string>()(element);
  if (distinct) {
    std::sort(matched.begin(), matched.end());
    *distinct = std::adjacent_find(matched.begin(), matched.end()) == matched.end();
  }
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
      bool distinct = false;
      const size_t key = MatchedKey(value, &distinct);
      (distinct ? sets_[key] : unkeyedSets_).push_back(at);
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
  // A set equal to the list, of elements that match no other of its own,
  // holds the list's elements as they match, so shares its key.
  auto firstEqual = [&](const std::vector<size_t>& positions) {
    for (const size_t at : positions) {
      if (at >= first) return;
      if (given_[at]->Value() == valid) first = at;
    }
  };
  if (valid.IsSet()) {
    if (const auto found = sets_.find(MatchedKey(valid)); found != sets_.end()) firstEqual(found->second);
    firstEqual(unkeyedSets_);
  }
  return first < given_.size() ? given_[first] : nullptr;
}
