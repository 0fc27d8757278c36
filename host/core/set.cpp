/*
 * Holds index sets as parameter values, iterates over them, and keeps the component lists and
 * their options built on such sets. Assigning a set goes through Take, which fits the value to the
 * set's own kind and then has the bound arrays follow the new elements. Arrays enter and leave
 * that circle through Bind and Unbind, which keep a vector for order and a second record for quick
 * membership tests in step. A component list given a name copies the components and options of the
 * flowsheet's list of that name.
 */
#include "kz_set.h"

#include <algorithm>
#include <new>

#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_refs.h"

// The copy takes the elements but none of the bound arrays, which stay with the original.
KZ_Set::KZ_Set(const KZ_Set& other) : KZ_VarParam(other), set_(other.set_) {}

KZ_Set& KZ_Set::operator=(const KZ_Set& other) {
  KZ_VarParam::operator=(other);
  Take(other.set_);
  return *this;
}

KZ_Set::~KZ_Set() {
  for (KZ_Matrix* array : bound_) array->Unbind(this);
}

void KZ_Set::Take(const YWValue& value) {
  if (!value.IsSet()) {
    host::Diagnose("%s is a set and cannot take the value \"%s\"", PathFrom(nullptr).c_str(), value.Text().c_str());
    return;
  }
  // Kept for the comparison below, which decides whether every bound array must follow or just the
  // incomplete ones.
  const KZ_SetValue before = set_;
  bool textSet = set_.ValueType() == YWValue::kTextSet;
  if (value.SetSize() > 0 && value.HasTextElements() != textSet) {
    // An integer set given text elements (or the reverse) keeps its kind.
    std::string literal;
    // Each element ends in a quote mark: integers 1 and 2 given to a text set become 1"2".
    for (int i = 0; i < value.SetSize(); ++i)
      literal += (textSet ? std::to_string(value.Integer(i)) : std::string(value.String(i))) + "\"";
    if (textSet)
      set_ = KZ_StrSetValue(literal.c_str());
    else
      set_ = KZ_IntSetValue(literal.c_str());
  } else {
    // An empty value skips the conversion above whatever its kind, so the set's own kind is saved
    // here and restored if no elements arrive.
    unsigned short kind = set_.ValueType();
    set_ = KZ_SetValue(value);
    if (set_.SetSize() == 0) set_ = KZ_SetValue(kind);
  }
  value_ = set_;
  // The same elements again: only an array that could not make some tries again.
  std::vector<KZ_Matrix*> bound;
  if (set_ == before) {
    for (KZ_Matrix* array : bound_)
      if (array->LacksElements()) bound.push_back(array);
  } else {
    // Follow is called over a copy, so binding or unbinding during the loop cannot invalidate its
    // iterators.
    bound = bound_;
  }
  for (KZ_Matrix* array : bound) array->Follow();
}

// Both records of the array, or neither: memory may run out at either.
void KZ_Set::Bind(KZ_Matrix* array) {
  // Binding twice records the array once, so a single Unbind removes it.
  if (boundSet_.count(array)) return;
  bound_.push_back(array);
  try {
    boundSet_.insert(array);
  } catch (...) {
    bound_.pop_back();
    throw;
  }
}

// The latest bound are the likeliest to go.
void KZ_Set::Unbind(KZ_Matrix* array) {
  if (!boundSet_.erase(array)) return;
  // The erase above proves the array is present, so the search cannot reach rend. For A, B, C and
  // array C, base() is end() and one step back is C.
  bound_.erase(std::find(bound_.rbegin(), bound_.rend(), array).base() - 1);
}

KZ_STRINGSET::KZ_STRINGSET(bool complete) : KZ_Set(YWValue::kTextSet) {}
KZ_STRINGSET::~KZ_STRINGSET() = default;
const char* KZ_STRINGSET::KZ_ContainerId() { return "StringSet\tV7.2"; }
KZ_INTEGERSET::KZ_INTEGERSET() : KZ_Set(YWValue::kIntegerSet) {}
KZ_INTEGERSET::~KZ_INTEGERSET() = default;
const char* KZ_INTEGERSET::KZ_ContainerId() { return "IntegerSet\tV7.2"; }

// The elements are copied, so later changes to the set do not reach the iterator.
KZ_IntegerSetIter::KZ_IntegerSetIter(const YWValue& set) {
  for (int i = 0; i < set.SetSize(); ++i) elements_.push_back(set.Integer(i));
}

KZ_IntegerSetIter::~KZ_IntegerSetIter() = default;
std::string KZ_IntegerSetIter::Current() const { return std::to_string(v()); }

int KZ_IntegerSetIter::v() const {
  if (position_ < 0 || position_ >= Elements()) {
    host::Diagnose("integer set iterator read outside its set");
    return 0;
  }
  return elements_[position_];
}

// Integer elements are turned into text, so either kind of set can be walked as strings.
KZ_StringSetIter::KZ_StringSetIter(const YWValue& set) {
  for (int i = 0; i < set.SetSize(); ++i)
    elements_.push_back(set.HasTextElements() ? set.String(i) : std::to_string(set.Integer(i)));
}

KZ_StringSetIter::~KZ_StringSetIter() = default;
std::string KZ_StringSetIter::Current() const { return v(); }

// The pointer is into the iterator's own copy and must not be used after the iterator is gone.
const char* KZ_StringSetIter::v() const {
  if (position_ < 0 || position_ >= Elements()) {
    host::Diagnose("string set iterator read outside its set");
    return "";
  }
  return elements_[position_].c_str();
}

KZ_SetValue KZ_ComponentListOption::v() const {
  if (value_.IsSet()) return KZ_SetValue(value_);
  return KZ_StrSetValue(nullptr);
}

KZ_ComponentListOptionArray::KZ_ComponentListOptionArray() = default;
KZ_ComponentListOptionArray::~KZ_ComponentListOptionArray() = default;
KZ_ComponentListOptionArray& KZ_ComponentListOptionArray::operator=(const KZ_ComponentListOptionArray&) {
  return *this;  // options belong to the flowsheet's list, not to copies
}

// Names match without regard to case. A miss returns the shared empty_, whose address Set uses to
// tell that the option does not exist yet.
KZ_ComponentListOption& KZ_ComponentListOptionArray::operator()(const char* name) {
  for (auto& [key, option] : options_)
    if (CompareNoCase(key.c_str(), name) == 0) return *option;
  return empty_;
}

bool KZ_ComponentListOptionArray::Set(const char* name, const YWValue& value, KZ_Containable* owner) {
  KZ_ComponentListOption* option = &(*this)(name);
  if (option == &empty_) {
    std::unique_ptr<KZ_ComponentListOption> made(new (std::nothrow) KZ_ComponentListOption);
    if (!made) {
      host::OutOfMemory("the component-list option %s could not be made", name);
      return false;
    }
    made->SetOwnerAndName(owner, name);
    // The raw pointer stays good after the move, since only ownership passes to the map.
    option = made.get();
    options_[name] = std::move(made);
  }
  // A value that is not a set becomes set text: H2O is passed on as H2O".
  option->AssignUser(value.IsSet() ? value : YWValue(KZ_StrSetValue((std::string(value.Text()) + "\"").c_str())));
  return true;
}

// Options that the other list lacks are kept; a failure stops the copy with the earlier options
// already set.
bool KZ_ComponentListOptionArray::CopyFrom(const KZ_ComponentListOptionArray& other, KZ_Containable* owner) {
  for (const auto& [name, option] : other.options_)
    if (!Set(name.c_str(), option->Value(), owner)) return false;
  return true;
}

KZ_COMPONENTLISTNAME::KZ_COMPONENTLISTNAME() {
  taker_ = Taker::kComponentList;
  components_.SetOwnerAndName(this, "COMPONENTS");
}
KZ_COMPONENTLISTNAME::~KZ_COMPONENTLISTNAME() = default;
// Leaves options_ alone; they pass between lists through TakeOver.
KZ_COMPONENTLISTNAME& KZ_COMPONENTLISTNAME::operator=(const KZ_COMPONENTLISTNAME& other) {
  KZ_Type::operator=(other);
  components_ = other.components_;
  named_ = other.named_;
  return *this;
}
const char* KZ_COMPONENTLISTNAME::KZ_ContainerId() { return "ComponentListName\tV7.2"; }

bool KZ_COMPONENTLISTNAME::TakeOver(const KZ_COMPONENTLISTNAME& other) {
  components_.AssignUser(other.components_.v());
  return options_.CopyFrom(other.options_, this);
}

void KZ_COMPONENTLISTNAME::Take(const YWValue& value) {
  value_ = value;
  // A value that is not text, or is empty text, is stored without touching the components.
  if (value.ValueType() != YWValue::kText || !*value.String()) return;
  const KZ_COMPONENTLISTNAME* named = HostLinks::ComponentList(value.String());
  if (!named) {
    host::Diagnose("%s: the flowsheet has no component list \"%s\"; the list keeps its components",
                   PathFrom(nullptr).c_str(), value.String());
    return;
  }
  // Components the user gave directly win over a name. Those that came from a named list, marked
  // by named_, may be replaced when another name is given.
  if (named == this || (components_.IsUserGiven() && !named_)) return;
  named_ = true;
  TakeOver(*named);
}
