// External references: a member of a model or structure type that stands for
// an object outside the instance, as a rule a member of the model that holds
// it. The owner registers the member, the host links it, and the owner
// reaches the object through operator*.
//
// The members that make an instance are defined where the library makes its
// instances (library/external.cpp), one over every type it defines and every
// array it builds: a file that holds an external includes no table.
#pragma once
#include "frame/api.h"
#include "kz_refs.h"

// The instances over the host's integer, real and string parameters and its
// string set are the host's own (kz_refs.h).
template <class T>
class TAVRELO_API KZ_External : public KZ_ExternalBase {
 public:
  KZ_External();
  KZ_External(const KZ_External& other);
  TAVRELO_INLINE_API KZ_External& operator=(const KZ_External& other) {
    KZ_ExternalBase::operator=(other);
    return *this;
  }
  ~KZ_External() override;
  // The container id of T's kind: T's own for a model, stream, port or
  // structure type; the host class at the root of its kind otherwise (the
  // real variable, the host parameter, the array, the multiport base), since
  // only those declare one.
  const char* ExternalTypeName() override;
  // The linked object, as the host linked it.
  TAVRELO_INLINE_API T& operator*() { return static_cast<T&>(*ExternalLink()); }
};
