// The texts and sets the user gave to a tree's members, which an assigned
// text outside its valid list may have come from
// (Flowsheet::AssignedTextValid), found by what they hold: each look-up
// costs what the text and the list cost, not a comparison with every value
// given. Private to the host.
#pragma once
#include <cstddef>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

class KZ_VarParamProp;
class YWValue;

class UserSources {
 public:
  // The values given, in the order a walk over the tree meets them.
  explicit UserSources(std::vector<const KZ_VarParamProp*> given) : given_(std::move(given)) {}
  // The first value given that holds `text`, ignoring case (an empty one
  // only where it is of the member's type: an empty text of another type is
  // unlikely its source), or that is the list `valid` in any order; null
  // where none is.
  const KZ_VarParamProp* Of(const KZ_VarParamProp& member, const char* text, const YWValue& valid);

 private:
  // Indexes the values given, once, where a text first asks.
  void Index();
  std::vector<const KZ_VarParamProp*> given_;
  bool indexed_ = false;
  // The position of the first text given: by its text in lower case, and
  // an empty one by its member's type.
  std::unordered_map<std::string, size_t> texts_;
  std::unordered_map<std::type_index, size_t> emptyTexts_;
  // The positions of the sets given, in order, by a key that the sets equal
  // to one list share, whatever their order: a list of names looks among
  // the sets by their names, a list of whole numbers among those by the
  // numbers they hold (Names, Numbers).
  using SetsByKey = std::unordered_map<size_t, std::vector<size_t>>;
  SetsByKey byNames_;
  SetsByKey byNumbers_;
};
