#include "kz_array.h"

#include "kz_diagnostic.h"
#include "kz_refs.h"

KZ_Matrix::KZ_Matrix(const KZ_Matrix& other) : KZ_Type(other) {}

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
  host::Diagnose("%s: no element (%s) can be made outside its sets", PathFrom(nullptr).c_str(),
                 index ? index : "");
  return nullptr;
}

void KZ_Matrix::DestroyElements() {
  for (auto& element : elements_) delete element.object;
  elements_.clear();
}

void KZ_Matrix::Unbind(KZ_Set* set) {
  std::erase(sets_, set);
  if (sets_.empty()) DestroyElements();
}

void KZ_Matrix::Bind(std::vector<KZ_Set*> sets) {
  for (KZ_Set* set : sets_) set->Unbind(this);
  sets_ = std::move(sets);
  for (KZ_Set* set : sets_) set->Bind(this);
  Follow();
}

namespace {
std::vector<std::vector<std::string>> Product(const std::vector<KZ_Set*>& sets) {
  std::vector<std::vector<std::string>> product{{}};
  for (KZ_Set* set : sets) {
    std::vector<std::vector<std::string>> next;
    const KZ_SetValue& value = set->v();
    for (const auto& prefix : product)
      for (int i = 0; i < value.SetSize(); ++i) {
        auto index = prefix;
        index.push_back(value.HasTextElements() ? value.String(i) : std::to_string(value.Integer(i)));
        next.push_back(std::move(index));
      }
    product = std::move(next);
  }
  return product;
}

bool SameIndex(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (CompareNoCase(a[i].c_str(), b[i].c_str()) != 0) return false;
  return true;
}
}  // namespace

void KZ_Matrix::Follow() {
  if (sets_.empty()) return;
  auto wanted = Product(sets_);
  std::vector<Element> kept;
  for (auto& element : elements_) {
    bool stays = false;
    for (const auto& index : wanted) stays = stays || SameIndex(index, element.index);
    if (stays)
      kept.push_back(element);
    else
      delete element.object;
  }
  elements_ = std::move(kept);
  for (const auto& index : wanted) {
    if (FindIndex(index)) continue;
    KZ_Type* object = NewElement();
    if (!object) {
      host::Diagnose("%s: no element could be made", PathFrom(nullptr).c_str());
      continue;
    }
    object->SetOwnerAndName(this, "");
    object->SetElementIndex(index);
    elements_.push_back({index, object});
    HostLinks::LinkTree(*object);  // its SetDims may use its references
    if (object->IsModelType()) object->SetDims();
  }
}

KZ_Type* KZ_Matrix::FindIndex(const std::vector<std::string>& index) const {
  for (const auto& element : elements_)
    if (SameIndex(element.index, index)) return element.object;
  return nullptr;
}

KZ_Type* KZ_Matrix::Found(KZ_Type* element) const {
  if (!element) host::Fatal("%s: the element asked for does not exist", PathFrom(nullptr).c_str());
  return element;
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

void KZ_BASE_I::SetDim(KZ_Set& set) { Bind({&set}); }
void KZ_BASE_S::SetDim(KZ_Set& set) { Bind({&set}); }

KZ_Type* KZ_BASE_I::Find(int i) const { return FindIndex({std::to_string(i)}); }
KZ_Type* KZ_BASE_S::Find(const char* s) const { return FindIndex({s ? s : ""}); }
