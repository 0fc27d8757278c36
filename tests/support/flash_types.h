// Test-only two-phase flash in two forms that share their statements: the
// plain form owns its state, the external-bound form reaches T, P, X, Y, LF,
// VF and EFFTYPE through references bound to its holder's objects. The
// holder is the enclosing model that holds one external-bound flash.
#pragma once
#include "frame/arrays.h"
#include "frame/external.h"
#include "frame/global.h"
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_TESTFLASH_GLOBALS(M)                                         \
  M(GLOBALPROPMODE, KZ_Global<KZ_PROPERTYMODE>, "Global property mode") \
  M(T_MAX, KZ_Global<KZ_REALPARAMETER>, "Temperature upper limit (C)")  \
  M(T_MIN, KZ_Global<KZ_REALPARAMETER>, "Temperature lower limit (C)")

// The members both forms own, after the state.
#define KZ_TESTFLASH_RESULTS(M)                                                    \
  M(HV, KZ_ENTH_MOL_VAP)                                                           \
  M(EFF, KZ_ARRAY_S<KZ_POS_SMALL>, "Component VLE efficiency", KZ_DIM(Components)) \
  M(RESID, KZ_ARRAY_S<KZ_NOTYPE>, KZ_DIM(Components))                              \
  M(KIJ, KZ_ARRAY_SS<KZ_NOTYPE>, KZ_DIM(Components, Components))                   \
  M(LFACTOR, KZ_PHASEFACTOR)                                                       \
  M(VFACTOR, KZ_PHASEFACTOR)                                                       \
  M(ZFACTOR, KZ_NOTYPE)                                                            \
  M(DSID, KZ_NOTYPE)

// T, P, X, Y, LF, VF and EFFTYPE are the bound form's references.
#define KZ_TESTFLASH_MEMBERS(M)                                \
  KZ_TESTFLASH_GLOBALS(M)                                      \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method")  \
  M(EFFTYPE, Bound<KZ_EFFICTYPE>, "Efficiency type")           \
  M(T, Bound<KZ_TEMPERATURE>)                                  \
  M(P, Bound<KZ_PRESSURE>)                                     \
  M(X, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components)) \
  M(Y, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components)) \
  M(LF, Bound<KZ_LIQFRACTION>)                                 \
  M(VF, Bound<KZ_VAPFRACTION>)                                 \
  KZ_TESTFLASH_RESULTS(M)

class KZ_TESTFLASH : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTFLASH, KZ_GENERICMODEL)
  static constexpr bool kBound = false;
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};

#define KZ_TESTFLASH_EXT_MEMBERS(M) KZ_TESTFLASH_MEMBERS(KZ_BOUND_FORM(M))

class KZ_TESTFLASH_EXT : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTFLASH_EXT, KZ_GENERICMODEL)
  static constexpr bool kBound = true;
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};

// Their member rows, which the tests read too; defined with their operations.
template <>
const MemberRow* MemberRowsOf<KZ_TESTFLASH>();
template <>
const MemberRow* MemberRowsOf<KZ_TESTFLASH_EXT>();

#define KZ_TESTFLASHHOLDER_MEMBERS(M)                   \
  M(EFFTYPE, KZ_EFFICTYPE)                              \
  M(T, KZ_TEMPERATURE)                                  \
  M(P, KZ_PRESSURE)                                     \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components)) \
  M(Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components)) \
  M(LF, KZ_LIQFRACTION)                                 \
  M(VF, KZ_VAPFRACTION)                                 \
  M(FLASH, KZ_TESTFLASH_EXT)

class KZ_TESTFLASHHOLDER : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTFLASHHOLDER, KZ_GENERICMODEL)
};
