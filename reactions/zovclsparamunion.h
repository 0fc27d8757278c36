// The parameters of one kinetic class: one generalised LHHW record per
// subclass for a "GLHHW" class, one equilibrium record for an "Equil" class,
// nothing for the other rate laws.
#pragma once
#include "reactions/equilclsparam.h"
#include "reactions/glhhwclsparam.h"
#include "reactions/rxnclsdefstruct.h"
#include "types/counted_range.h"

// NSUBCLS is bounded 1 to 1 by its statements, which the host holds it to
// or not; the subclasses are built from its value, as many as can be.
#define KZ_ZOVCLSPARAMUNION_MEMBERS(M)                                         \
  M(NSUBCLS, KZ_INTEGERPARAMETER, "Number of subclasses", kCount, OwnBounds()) \
  M(GLHHW, KZ_ARRAY_I<KZ_GLHHWCLSPARAM>, KZ_DIM(KZ_GLHHW_SET1))                \
  M(KZ_GLHHW_SET1, KZ_INTEGERSET)                                              \
  M(EQUIL, KZ_ARRAY_I<KZ_EQUILCLSPARAM>, KZ_DIM(KZ_EQUIL_SET1))                \
  M(KZ_EQUIL_SET1, KZ_INTEGERSET)

class TAVRELO_API KZ_ZOVCLSPARAMUNION : public KZ_RXNCLSDEFSTRUCT {
  KZ_GENERATED_TYPE(KZ_ZOVCLSPARAMUNION, KZ_RXNCLSDEFSTRUCT)
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
};
