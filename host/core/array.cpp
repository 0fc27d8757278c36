#include "kz_array.h"

#include <algorithm>
#include <cstring>

#include "kz_diagnostic.h"
#include "kz_host_options.h"
#include "kz_refs.h"

namespace {
KZ_Matrix::ElementMade elementMade = nullptr;
void* elementMadeContext = nullptr;
}  // namespace

void KZ_Matrix::OnElementMade(ElementMade made, void* context) {
  elementMade = made;
  elementMadeContext = context;
}

KZ_Matrix::KZ_Matrix() { SetKind(HostKind::kArray); }
KZ_Matrix::KZ_Matrix(const KZ_Matrix& other) : KZ_Type(other) { SetKind(HostKind::kArray); }

KZ_Matrix& KZ_Matrix::operator=(const KZ_Matrix& other) {
  KZ_Type::operator=(other);
  return *this;
}

KZ_Matrix::~KZ_Matrix() {
  for (KZ_Set* set : sets_) set->Unbind(this);
  DestroyElements();
}

const char* KZ_Matrix::KZ_ContainerId() { return "Matrix\tV7.2"; }

int KZ_Matrix::NewElements() {
  Follow();
  return ElementCount();
}

KZ_Type* KZ_Matrix::CreateMissingArrayElement(const char* index) {
  host::Diagnose("%s: no element (%s) can be made outside its sets", PathFrom(nullptr).c_str(), index ? index : "");
  return nullptr;
}

void KZ_Matrix::DestroyElements() {
  // Last first: each element leaves the member list at its end.
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) delete it->object;
  elements_.clear();
  positions_.clear();
  unmade_.clear();
}

void KZ_Matrix::Unbind(KZ_Set* set) {
  std::erase(sets_, set);
  if (sets_.empty()) DestroyElements();
}

// The array follows the sets that know it, all of them or none: a set that
// could not take note of it would not let it go when the set goes.
void KZ_Matrix::Bind(std::vector<KZ_Set*> sets) {
  for (KZ_Set* set : sets_) set->Unbind(this);
  sets_.clear();
  sets_.reserve(sets.size());
  try {
    for (KZ_Set* set : sets) {
      set->Bind(this);
      sets_.push_back(set);
    }
  } catch (...) {
    for (KZ_Set* set : sets_) set->Unbind(this);
    sets_.clear();
    throw;
  }
  Follow();
}

namespace {
// An index position's text as part of a table key: its length, a colon, then
// the text in lower case. Keys are written in place, as one is made for every
// element of every set an array follows each time one of them changes, and
// for every look-up.
size_t LengthDigits(std::string_view text) {
  size_t digits = 1;
  for (size_t n = text.size(); n >= 10; n /= 10) ++digits;
  return digits;
}
size_t KeyPartSize(std::string_view text) { return LengthDigits(text) + 1 + text.size(); }

// Writes the key part of `text` at `out`, KeyPartSize(text) characters;
// returns their end.
char* WriteKeyPart(char* out, std::string_view text) {
  char* colon = out + LengthDigits(text);
  size_t n = text.size();
  for (char* digit = colon; digit != out; n /= 10) *--digit = static_cast<char>('0' + n % 10);
  *colon = ':';
  out = colon + 1;
  for (const char c : text) *out++ = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

std::string KeyPart(std::string_view text) {
  std::string part(KeyPartSize(text), ':');
  WriteKeyPart(part.data(), text);
  return part;
}

// An index as a table key, from its positions' texts.
template <class Texts>
std::string Key(const Texts& index) {
  size_t size = 0;
  for (std::string_view part : index) size += KeyPartSize(part);
  std::string key(size, ':');
  char* out = key.data();
  for (std::string_view part : index) out = WriteKeyPart(out, part);
  return key;
}

// The indices the sets ask for, the first set outermost, walked as the
// digits of a number: each set's elements as key parts, their texts read
// only for the elements that are made.
class Product {
 public:
  explicit Product(const std::vector<KZ_Set*>& sets) : parts_(sets.size()) {
    for (size_t s = 0; s < sets.size(); ++s) {
      values_.push_back(&sets[s]->v());
      const int size = values_[s]->SetSize();
      parts_[s].reserve(size);
      for (int i = 0; i < size; ++i) parts_[s].push_back(KeyPart(Text(s, i)));
      size_ *= parts_[s].size();
    }
  }
  size_t Size() const { return size_; }
  // The keys of every index, in order.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(size_);
    std::vector<size_t> digits(parts_.size());
    for (size_t n = 0; n < size_; ++n) {
      std::string key;
      for (size_t s = 0; s < digits.size(); ++s) key += parts_[s][digits[s]];
      keys.push_back(std::move(key));
      for (size_t s = digits.size(); s-- > 0 && ++digits[s] == parts_[s].size();) digits[s] = 0;
    }
    return keys;
  }
  // The index at position n.
  std::vector<std::string> Index(size_t n) const {
    std::vector<std::string> index(parts_.size());
    for (size_t s = parts_.size(); s-- > 0;) {
      index[s] = Text(s, static_cast<int>(n % parts_[s].size()));
      n /= parts_[s].size();
    }
    return index;
  }

 private:
  std::string Text(size_t s, int i) const {
    return values_[s]->HasTextElements() ? values_[s]->String(i) : std::to_string(values_[s]->Integer(i));
  }
  std::vector<const KZ_SetValue*> values_;
  std::vector<std::vector<std::string>> parts_;
  size_t size_ = 1;
};

std::string Joined(const std::vector<std::string>& index) {
  std::string text;
  for (const auto& part : index) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// Every component list in the object's tree becomes a copy of `list`.
void GiveComponentList(KZ_Containable& object, const KZ_COMPONENTLISTNAME& list) {
  if (KZ_COMPONENTLISTNAME* own = object.ComponentList(); own && own != &list) own->TakeOver(list);
  for (KZ_Containable* member : object.RegisteredMembers())
    if (member->Kind() != KZ_Containable::HostKind::kAttribute) GiveComponentList(*member, list);
}

// The models in the object's tree, owners first.
void CollectModels(KZ_Containable& object, std::vector<KZ_ModelType*>& found) {
  using HostKind = KZ_Containable::HostKind;
  if (object.Kind() == HostKind::kModel) found.push_back(static_cast<KZ_ModelType*>(&object));
  for (KZ_Containable* member : object.RegisteredMembers())
    if (member->Kind() != HostKind::kAttribute) CollectModels(*member, found);
}

// SetDims of every model in the object's tree, owners first, as the
// flowsheet dimensions a tree, so that a sub-model an element holds is bound
// before its owner's assignments reach it. Elements that these SetDims make
// are dimensioned as they are made.
void DimensionTree(KZ_Containable& object) {
  std::vector<KZ_ModelType*> models;
  CollectModels(object, models);
  for (KZ_ModelType* model : models) model->SetDims();
}

const KZ_COMPONENTLISTNAME* OwnersComponentList(const KZ_Containable& array) {
  for (KZ_Containable* at = array.Owner(); at; at = at->Owner())
    if (KZ_COMPONENTLISTNAME* list = at->ComponentList()) return list;
  return nullptr;
}
}  // namespace

// Only what changed is touched: elements the sets no longer ask for go,
// those they newly ask for are made, and the others keep their places.
void KZ_Matrix::Follow() {
  if (sets_.empty()) return;
  const Product wanted(sets_);
  const std::vector<std::string> wantedKeys = wanted.Keys();
  size_t present = 0;
  for (const auto& key : wantedKeys) present += positions_.count(key);
  if (unmade_.empty() && present == elements_.size() && wanted.Size() == elements_.size()) return;
  if (present < elements_.size()) {
    const std::unordered_set<std::string> keep(wantedKeys.begin(), wantedKeys.end());
    std::vector<KZ_Type*> gone;
    gone.reserve(elements_.size() - present);  // nothing below can fail halfway
    size_t kept = 0, firstMoved = elements_.size();
    for (size_t i = 0; i < elements_.size(); ++i) {
      if (!keep.count(elements_[i].key)) {
        gone.push_back(elements_[i].object);
        positions_.erase(elements_[i].key);
        firstMoved = std::min(firstMoved, i);
        continue;
      }
      if (kept != i) elements_[kept] = std::move(elements_[i]);
      ++kept;
    }
    elements_.resize(kept);
    for (size_t i = firstMoved; i < elements_.size(); ++i) positions_[elements_[i].key] = i;
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) delete *it;
  }
  unmade_.clear();
  elements_.reserve(wanted.Size());
  positions_.reserve(wanted.Size());
  for (size_t n = 0; n < wantedKeys.size(); ++n)
    if (!positions_.count(wantedKeys[n])) MakeElement(wanted.Index(n), wantedKeys[n]);
}

bool KZ_Matrix::MakeElement(std::vector<std::string> index, const std::string& key) {
  KZ_Type* object = NewElement();
  if (!object) {
    host::OutOfMemory("%s: no element (%s) could be made", PathFrom(nullptr).c_str(), Joined(index).c_str());
    unmade_.insert(key);
    return false;
  }
  // Until the array holds the element, memory running out in the host's
  // containers takes the element with it.
  try {
    object->SetOwnerAndName(this, "");
    object->SetElementIndex(std::move(index));
    if (const KZ_COMPONENTLISTNAME* list = OwnersComponentList(*this)) GiveComponentList(*object, *list);
    // Linked before its SetDims, which may use its references. A reference
    // that could not be linked for want of memory (a global not created)
    // leaves the element unusable: it counts as not made.
    const int outOfMemory = host::OutOfMemoryCount();
    if (HostLinks::LinkTree(*object) > 0 && host::OutOfMemoryCount() != outOfMemory) {
      delete object;
      unmade_.insert(key);
      return false;
    }
    unmade_.erase(key);
    elements_.push_back({object, key});
    try {
      positions_[key] = elements_.size() - 1;
    } catch (...) {
      elements_.pop_back();
      throw;
    }
  } catch (...) {
    delete object;
    throw;
  }
  if (elementMade) elementMade(*object, elementMadeContext);
  DimensionTree(*object);
  return true;
}

KZ_Type* KZ_Matrix::FindNear(const char* index) const {
  const size_t length = std::strlen(index);
  for (size_t at = lastFound_; at < elements_.size() && at <= lastFound_ + 1; ++at) {
    const auto& own = elements_[at].object->ElementIndex();
    if (own.size() == 1 && own[0].size() == length && CompareNoCase(own[0].c_str(), index) == 0) {
      lastFound_ = at;
      elements_[at].lookedUp = true;
      return elements_[at].object;
    }
  }
  return nullptr;
}

KZ_Type* KZ_Matrix::Found(const std::string& key) const {
  const auto at = positions_.find(key);
  if (at == positions_.end()) return nullptr;
  lastFound_ = at->second;
  elements_[at->second].lookedUp = true;
  return elements_[at->second].object;
}

KZ_Type* KZ_Matrix::FindIndex(const std::vector<std::string>& index) const { return FindOrMake(index, false); }

KZ_Type* KZ_Matrix::FindOrMake(const std::vector<std::string>& index, bool anyIndex) const {
  const std::string key = Key(index);
  if (KZ_Type* found = Found(key)) return found;
  // An element that could not be made, and any element of an array that
  // answers every index, is made when it is looked up.
  auto* self = const_cast<KZ_Matrix*>(this);
  if ((unmade_.count(key) || answersEveryIndex_ || anyIndex) &&
      (self->MakeElement(index, key) || self->MakeElement(index, key))) {
    elements_.back().lookedUp = true;
    return elements_.back().object;
  }
  return nullptr;
}

// Under find-any-index every array makes the element of any index the
// library asks for, as PARENT's arrays do; the user's paths still find only
// the elements the sets ask for.
KZ_Type* KZ_Matrix::FindTexts(std::initializer_list<std::string_view> index) const {
  if (KZ_Type* found = Found(Key(index))) return found;
  const bool anyIndex = host::Options().findAnyIndex;
  if (!anyIndex && !answersEveryIndex_ && (unmade_.empty() || !unmade_.count(Key(index)))) {
    host::LookedUpOutsideTheSets();
    return nullptr;
  }
  return FindOrMake({index.begin(), index.end()}, anyIndex);
}

KZ_Type* KZ_Matrix::ElementFor(const std::vector<std::string>& index) const {
  const auto at = positions_.find(Key(index));
  return at != positions_.end() ? elements_[at->second].object : nullptr;
}

void KZ_Matrix::ForgetLookUps() {
  for (const Element& element : elements_) element.lookedUp = false;
}

int KZ_Matrix::PortCount(bool) const {
  int ports = 0;
  for (const auto& element : elements_) ports += dynamic_cast<const KZ_PortType*>(element.object) != nullptr;
  return ports;
}

KZ_Type* KZ_Matrix::GetPort(int& index, bool) {
  for (const auto& element : elements_) {
    if (!dynamic_cast<KZ_PortType*>(element.object)) continue;
    if (index == 0) return element.object;
    --index;
  }
  return nullptr;
}

KZ_BASE_I::KZ_BASE_I() = default;
KZ_BASE_I::KZ_BASE_I(const KZ_BASE_I& other) = default;
KZ_BASE_I& KZ_BASE_I::operator=(const KZ_BASE_I& other) = default;
KZ_BASE_I::~KZ_BASE_I() = default;
KZ_BASE_S::KZ_BASE_S() = default;
KZ_BASE_S::KZ_BASE_S(const KZ_BASE_S& other) = default;
KZ_BASE_S& KZ_BASE_S::operator=(const KZ_BASE_S& other) = default;
KZ_BASE_S::~KZ_BASE_S() = default;

void KZ_BASE_I::SetDim(KZ_Set& set) { Bind({&set}); }
void KZ_BASE_S::SetDim(KZ_Set& set) { Bind({&set}); }

KZ_Type* KZ_BASE_I::Find(int i) const {
  const std::string index = std::to_string(i);
  if (KZ_Type* near = FindNear(index.c_str())) return near;
  return FindTexts({index});
}

KZ_Type* KZ_BASE_S::Find(const char* s) const {
  if (KZ_Type* near = FindNear(s ? s : "")) return near;
  return FindTexts({s ? s : ""});
}
