// The molar entropy S of a mixture over the phases that VALIDPHASES names
// ("Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-FreeWater",
// "Vapor-Liquid-Liquid", in any case): each phase's entropy by its rigorous
// routine, or in local mode by a parameter set of the phase's own (DSIDV,
// DSIDL1, DSIDL2) and its evaluator, and with more than one phase S weighted
// by the phase fractions. Any other VALIDPHASES states no equation.
#pragma once
#include "properties/property_members.h"
#include "types/protocol.h"

#define KZ_PROPS_ENTR_MEMBERS(M)                                       \
  KZ_PROPERTY_GLOBALS(M)                                               \
  M(VALIDPHASES, KZ_STRINGPARAMETER)                                   \
  M(PROPMODE, KZ_PROPERTYMODE, "Physical property calculation method") \
  M(T, KZ_TEMPERATURE)                                                 \
  M(P, KZ_PRESSURE)                                                    \
  M(Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                \
  M(X1, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))               \
  M(X2, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))               \
  M(VF, KZ_FRACTION)                                                   \
  M(LF, KZ_FRACTION)                                                   \
  M(LF1, KZ_FRACTION)                                                  \
  M(LF2, KZ_FRACTION)                                                  \
  M(SV, KZ_ENTR_MOL_VAP)                                               \
  M(SL, KZ_ENTR_MOL_LIQ)                                               \
  M(SL1, KZ_ENTR_MOL_LIQ)                                              \
  M(SL2, KZ_ENTR_MOL_LIQ)                                              \
  M(S, KZ_ENTR_MOL)                                                    \
  M(DSIDV, KZ_NOTYPE)                                                  \
  M(DSIDL1, KZ_NOTYPE)                                                 \
  M(DSIDL2, KZ_NOTYPE)

class TAVRELO_API KZ_PROPS_ENTR : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_ENTR, KZ_GENERICMODEL)
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
