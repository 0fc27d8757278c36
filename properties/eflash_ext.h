// The electrolyte flash on a parent's state: T, P, the vapour and
// liquid+salt fractions, compositions and enthalpies, the vapour density and
// molar weight, the generation and the efficiency type are external
// references to the parent's objects; it adds the activity coefficients
// ACTC and the equilibrium terms TERMP, TERMR and KCHELOG, and starts no
// reaction extents; its equations state no vapour entropy when it is
// vapour only. Its statements are the electrolyte flash's
// (properties/eflash_assignments.h, properties/eflash_equations.h).
#pragma once
#include "properties/eflash.h"

#define KZ_PROPS_EFLASH_EXT_MEMBERS(M)                                           \
  KZ_EFLASH_GLOBALS(M)                                                           \
  M(EFFTYPE, KZ_External<KZ_EFFICTYPE>)                                          \
  M(GEN, KZ_External<KZ_ARRAY_S<KZ_NOTYPE>>)                                     \
  M(HLS, KZ_External<KZ_ENTH_MOL>)                                               \
  M(HV, KZ_External<KZ_ENTH_MOL_VAP>)                                            \
  M(LSF, KZ_External<KZ_LIQFRACTION>)                                            \
  M(MWV, KZ_External<KZ_MOLWEIGHT>)                                              \
  M(P, KZ_External<KZ_PRESSURE>)                                                 \
  M(RHOV, KZ_External<KZ_DENS_MOL_VAP>)                                          \
  M(T, KZ_External<KZ_TEMPERATURE>)                                              \
  M(VF, KZ_External<KZ_VAPFRACTION>)                                             \
  M(XS, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)                                \
  M(Y, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)                                 \
  KZ_EFLASH_CHEMISTRY(M)                                                         \
  KZ_EFLASH_SETTINGS(M)                                                          \
  KZ_EFLASH_LIQUID(M)                                                            \
  M(ACTC, KZ_ARRAY_S<KZ_ACT_COEFF_LIQ>, "Activity coeficients", Dim(Components)) \
  M(VFR, KZ_VAPFRACTION_WIDE)                                                    \
  M(SV, KZ_ENTR_MOL_VAP, "Vapor entropy")                                        \
  KZ_EFLASH_PHASES(M)                                                            \
  KZ_EFLASH_EQUILIBRIUM(M)                                                       \
  M(TERMP, KZ_ARRAY_IS<KZ_NOTYPE>, "Equilibrium product terms")                  \
  M(TERMR, KZ_ARRAY_IS<KZ_NOTYPE>, "Equilibrium reaction terms")                 \
  M(KCHELOG, KZ_ARRAY_I<KZ_NOTYPE>, "Log of the equlibrium constants")           \
  M(EXT, KZ_ARRAY_I<KZ_NOTYPE>, "Extent of reaction")                            \
  KZ_EFLASH_SALT_START(M)

class TAVRELO_API KZ_PROPS_EFLASH_EXT : public KZ_GENERICMODEL {
  KZ_FORM_MEMBERS(PROPS_EFLASH_EXT, EFLASH, EflashForm::kBound)
  void RecordDims();

  // As the electrolyte flash's Prod81046096 and Prod81047032.
  double Prod80751704(KZ_IntegerSetIter& r, int leaveOut);
  double Prod80752648(KZ_IntegerSetIter& r, int leaveOut);
  static constexpr auto kProductOfSingles = &KZ_PROPS_EFLASH_EXT::Prod80751704;
  static constexpr auto kProductOfSquares = &KZ_PROPS_EFLASH_EXT::Prod80752648;
};
