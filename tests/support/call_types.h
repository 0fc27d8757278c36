// A test-only type whose statements are procedure calls with every kind of
// argument: array arguments over one, two and three sets, a slice of an
// array, a loop index, literals, and a mode of the call site's own.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_TESTARRAYCALLS_MEMBERS(M)                                      \
  M(SUBS, KZ_INTEGERSET)                                                  \
  M(TERMS, KZ_INTEGERSET)                                                 \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                   \
  M(ZS, KZ_ARRAY_IS<KZ_MOLEFRACTION>, KZ_DIM(SUBS, Components))           \
  M(MW, KZ_MOLWEIGHT)                                                     \
  M(MW1, KZ_MOLWEIGHT)                                                    \
  M(KIJ, KZ_ARRAY_SS<KZ_NOTYPE>, KZ_DIM(Components, Components))          \
  M(KIJT, KZ_ARRAY_ISS<KZ_NOTYPE>, KZ_DIM(TERMS, Components, Components)) \
  M(PAR, KZ_ARRAY_SS<KZ_NOTYPE>, KZ_DIM(Components, Components))          \
  M(FACTOR, KZ_NOTYPE)                                                    \
  M(FACTOR1, KZ_NOTYPE)

class KZ_TESTARRAYCALLS : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTARRAYCALLS, KZ_GENERICMODEL)
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
