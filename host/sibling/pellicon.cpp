#include "pellicon.h"

#include <string>

namespace {
int baseSetUpResult = 0;

bool IsId(const char* id, const char* name) { return CompareNoCase(id, name) == 0; }
}  // namespace

namespace sibling_test {
void SetBaseSetUpResult(int result) { baseSetUpResult = result; }
}  // namespace sibling_test

template <class Host>
KZ_GenericBase<Host>::KZ_GenericBase(bool complete) {
  if (complete) Construct();
}

template <class Host>
void KZ_GenericBase<Host>::Construct() {
  componentList_.AddProperty(this, "ComponentList", nullptr, KZ_DirNone, false);
}

template <class Host>
int KZ_GenericBase<Host>::SetUpEquations() {
  if (baseSetUpResult < 0) return baseSetUpResult;
  return this->SetLocalEqnCount(0);
}

template class KZ_GenericBase<KZ_ModelTypeEx2>;
template class KZ_GenericBase<KZ_PortTypeEx>;
template class KZ_GenericBase<KZ_StructureTypeEx>;

bool KZ_GENERICMODEL::ContainerDerivesFrom(const char* name) const { return IsId(KZ_ContainerId(), name); }
bool KZ_GENERICSTREAM::ContainerDerivesFrom(const char* name) const { return IsId(KZ_ContainerId(), name); }
bool KZ_GENERICSTRUCTURE::ContainerDerivesFrom(const char* name) const { return IsId(KZ_ContainerId(), name); }
bool KZ_GENERICPORT::ContainerDerivesFrom(const char* name) const { return IsId(KZ_ContainerId(), name); }

KZ_GENERICPORT::KZ_GENERICPORT(bool complete) : KZ_GenericBase(false) {
  if (complete) Construct();
}

void KZ_GENERICPORT::Construct() {
  KZ_GenericBase::Construct();
  connected_.AddProperty(this, "CONNECTED", nullptr, KZ_DirNone, false);
}

namespace {
std::string Text(int i) { return std::to_string(i); }
std::string Text(const char* s) { return s ? s : ""; }
}  // namespace

void KZ_BASE_II::SetDim(KZ_Set& a, KZ_Set& b) { Bind({&a, &b}); }
void KZ_BASE_IS::SetDim(KZ_Set& a, KZ_Set& b) { Bind({&a, &b}); }
void KZ_BASE_SI::SetDim(KZ_Set& a, KZ_Set& b) { Bind({&a, &b}); }
void KZ_BASE_SS::SetDim(KZ_Set& a, KZ_Set& b) { Bind({&a, &b}); }
void KZ_BASE_ISS::SetDim(KZ_Set& a, KZ_Set& b, KZ_Set& c) { Bind({&a, &b, &c}); }
void KZ_BASE_SIS::SetDim(KZ_Set& a, KZ_Set& b, KZ_Set& c) { Bind({&a, &b, &c}); }

KZ_Type* KZ_BASE_II::Find(int a, int b) const { return FindIndex({Text(a), Text(b)}); }
KZ_Type* KZ_BASE_IS::Find(int a, const char* b) const { return FindIndex({Text(a), Text(b)}); }
KZ_Type* KZ_BASE_SI::Find(const char* a, int b) const { return FindIndex({Text(a), Text(b)}); }
KZ_Type* KZ_BASE_SS::Find(const char* a, const char* b) const { return FindIndex({Text(a), Text(b)}); }
KZ_Type* KZ_BASE_ISS::Find(int a, const char* b, const char* c) const { return FindIndex({Text(a), Text(b), Text(c)}); }
KZ_Type* KZ_BASE_SIS::Find(const char* a, int b, const char* c) const { return FindIndex({Text(a), Text(b), Text(c)}); }

KZ_LENGTHPARAMETER::KZ_LENGTHPARAMETER(bool complete) : KZ_REALPARAMETER(false) {
  if (complete) InitializeSystemAttributes();
}
KZ_Value* KZ_LENGTHPARAMETER::KZ_DefaultVALUE() const {
  static KZ_Value Default(1.0, 0u);
  return &Default;
}
KZ_Value* KZ_LENGTHPARAMETER::KZ_DefaultPHYSICALQUANTITY() const {
  static KZ_Value Default("Length", 0u);
  return &Default;
}
KZ_Value* KZ_LENGTHPARAMETER::KZ_DefaultBASEUOMNAME() const {
  static KZ_Value Default("m", 0u);
  return &Default;
}
