// Multiports: a port that holds any number of named connection ports of one
// port type P in its array "CONNECTION", indexed by the connection names the
// host's multiport base holds. The host creates multiports through the
// companions KZ_KZ_MI<P>, KZ_KZ_MO<P> and KZ_KZ_MIO<P>, which add nothing
// (library/companions.h).
#pragma once
#include <string>

#include "frame/api.h"
#include "frame/arrays.h"
#include "kz_refs.h"

template <class P>
class TAVRELO_API KZ_MULTIPORT : public KZ_MULTIPORT_BaseType {
 public:
  KZ_MULTIPORT();
  KZ_MULTIPORT(const KZ_MULTIPORT&) = delete;
  KZ_MULTIPORT& operator=(const KZ_MULTIPORT& other);
  ~KZ_MULTIPORT() override;
  KZ_MULTIPORT& operator*();

  void DumpStructure() override;
  // The multiport itself and its connections; the flag is not used.
  int PortCount(bool flag) const override;
  KZ_Type* GetPort(int& index, bool flag) override;
  // Adds the name to the connection names and returns the new connection's
  // port; null when it could not be made.
  KZ_PortType* CreateConnectionPort(const char* name, unsigned int tag) override;
  // The connection's port, or null when there is none of that name.
  KZ_PortType* FindConnectionPort(const char* name) override;

  KZ_ARRAY_S<P, P> CONNECTION;
};

template <class P>
KZ_MULTIPORT<P>::KZ_MULTIPORT() {
  CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", KZ_DirNone, false);
  CONNECTION.SetDim(m_connectionNames);
}

template <class P>
KZ_MULTIPORT<P>& KZ_MULTIPORT<P>::operator=(const KZ_MULTIPORT& other) {
  KZ_MULTIPORT_BaseType::operator=(other);
  CONNECTION = other.CONNECTION;
  return *this;
}

template <class P>
KZ_MULTIPORT<P>::~KZ_MULTIPORT() = default;

template <class P>
KZ_MULTIPORT<P>& KZ_MULTIPORT<P>::operator*() {
  return *this;
}

template <class P>
void KZ_MULTIPORT<P>::DumpStructure() {
  KZ_MULTIPORT_BaseType::DumpStructure();
}

template <class P>
int KZ_MULTIPORT<P>::PortCount(bool) const {
  return CONNECTION.PortCount(false) + 1;
}

template <class P>
KZ_Type* KZ_MULTIPORT<P>::GetPort(int& index, bool) {
  if (--index < 0) return this;
  return CONNECTION.GetPort(index, false);
}

template <class P>
KZ_PortType* KZ_MULTIPORT<P>::CreateConnectionPort(const char* name, unsigned int tag) {
  if (!name) return nullptr;
  CONNECTION.SetDirection(Direction());
  if (IsToBeExported())
    CONNECTION.HostPortType(HostPortType());
  else
    CONNECTION.UnsetIsToBeExported();
  KZ_StrSetValue names(nullptr);
  names += m_connectionNames.v();
  names += KZ_StrSetValue((std::string(name) + "\"").c_str());
  KZ_Value value(names, tag);
  m_connectionNames.Assign(&value);
  return FindConnectionPort(name);
}

template <class P>
KZ_PortType* KZ_MULTIPORT<P>::FindConnectionPort(const char* name) {
  return static_cast<P*>(CONNECTION.Find(name));
}
