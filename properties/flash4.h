// The polymer four-phase flash sub-model: the split of a polymer mixture into
// a vapour, two liquids and a polymer phase, on the state of the model that
// holds it (T, P, the four compositions, fractions, enthalpies, densities,
// molar weights and polymer-phase parameters are its references). Its
// properties always come from one local parameter set DSID; the polymer phase
// takes the polymer property routines over the flowsheet's component list
// "Polymer" (POLYNRTL). Components of the flowsheet-wide set MONSET relate
// vapour and polymer phase by their interaction parameter CHI.
#pragma once
#include "properties/flash3_members.h"
#include "types/protocol.h"

#define KZ_PROPS_FLASH4_MEMBERS(M)                            \
  KZ_FLASH3_SWITCH_GLOBALS(M)                                 \
  KZ_PROPERTY_MODE_GLOBAL(M)                                  \
  M(MONSET, KZ_Global<KZ_STRINGSET>)                          \
  KZ_LIMIT_GLOBALS(M)                                         \
  M(CHI, KZ_External<KZ_ARRAY_S<KZ_POS_LARGE>>)               \
  M(HL1, KZ_External<KZ_ENTH_MOL_LIQ>)                        \
  M(HL2, KZ_External<KZ_ENTH_MOL_LIQ>)                        \
  M(HLP, KZ_External<KZ_ENTH_MOL_LIQ>)                        \
  M(HV, KZ_External<KZ_ENTH_MOL_VAP>)                         \
  M(KP2, KZ_External<KZ_ARRAY_S<KZ_K_VALUE>>)                 \
  M(LF1, KZ_External<KZ_LIQFRACTION>)                         \
  M(LF2, KZ_External<KZ_LIQFRACTION>)                         \
  M(LFP, KZ_External<KZ_LIQFRACTION>)                         \
  M(MWC, KZ_External<KZ_ARRAY_S<KZ_MOLWEIGHT>>)               \
  M(MWL1, KZ_External<KZ_MOLWEIGHT>)                          \
  M(MWL2, KZ_External<KZ_MOLWEIGHT>)                          \
  M(MWP, KZ_External<KZ_MOLWEIGHT>)                           \
  M(P, KZ_External<KZ_PRESSURE>)                              \
  M(PARTITION, KZ_External<KZ_YESNO>)                         \
  M(PHIP, KZ_External<KZ_FRACTION>)                           \
  M(PSAT, KZ_External<KZ_ARRAY_S<KZ_PRESSURE>>)               \
  M(RHOL1, KZ_External<KZ_DENS_MOL_LIQ>)                      \
  M(RHOL2, KZ_External<KZ_DENS_MOL_LIQ>)                      \
  M(RHOLP, KZ_External<KZ_DENS_MOL_LIQ>)                      \
  M(RHOML1, KZ_External<KZ_DENS_MASS_LIQ>)                    \
  M(RHOV, KZ_External<KZ_DENS_MOL_VAP>)                       \
  M(SFLOWC, KZ_External<KZ_ARRAY_S<KZ_SEG_MASS>>)             \
  M(SMOMC, KZ_External<KZ_SMOM_MASS>)                         \
  M(T, KZ_External<KZ_TEMPERATURE>)                           \
  M(TAU_KPY, KZ_External<KZ_REALPARAMETER>)                   \
  M(VF, KZ_External<KZ_VAPFRACTION>)                          \
  M(X1, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)             \
  M(X2, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)             \
  M(XMA, KZ_External<KZ_ARRAY_S<KZ_MASSFRACTION>>)            \
  M(XMM, KZ_External<KZ_ARRAY_S<KZ_MASSFRACTION>>)            \
  M(XMP, KZ_External<KZ_ARRAY_S<KZ_MASSFRACTION>>)            \
  M(XP, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)             \
  M(Y, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)              \
  M(ZMOMC, KZ_External<KZ_ZMOM_MASS>)                         \
  M(POLYNRTL, KZ_COMPONENTLISTNAME)                           \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  KZ_FLASH3_SWITCHES(M)                                       \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))       \
  M(VFR, KZ_VAPFRACTION_WIDE)                                 \
  M(H, KZ_ENTH_MOL)                                           \
  M(MWV, KZ_MOLWEIGHT)                                        \
  KZ_FLASH3_EFFICIENCIES(M)                                   \
  M(POLYMER, KZ_STRINGSET, OfOption{"POLYMER"}, kDerived)     \
  M(K1, KZ_ARRAY_S<KZ_K_VALUE>, KZ_DIM(Components))           \
  M(K2, KZ_ARRAY_S<KZ_K_VALUE>, KZ_DIM(Components))           \
  M(KPC, KZ_ARRAY_S<KZ_K_VALUE>, KZ_DIM(Components))          \
  KZ_FLASH3_FACTORS(M)                                        \
  M(PFACTOR, KZ_PHASEFACTOR)                                  \
  M(ZFACTOR, KZ_NOTYPE)                                       \
  M(DSID, KZ_NOTYPE)                                          \
  M(SEGMENTS, KZ_STRINGSET, OfOption{"SEGMENTS"})             \
  M(TMOMC, KZ_TMOM_MASS)

class TAVRELO_API KZ_PROPS_FLASH4 : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_FLASH4, KZ_GENERICMODEL)
  // Its compositions and SFLOWC are the holder's: they are not dimensioned.
  static constexpr bool kBound = true;
  void GlobalDefaults(Assigner& a);
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

 private:
  // Statements 1 to 26: the vapour's and the liquids' split, the local flash,
  // the equilibria and the phase properties on its parameter set.
  template <class Walk>
  void VapourAndLiquids(Walk& w);
  // Statements 27 to 31: the polymer phase.
  template <class Walk>
  void PolymerPhase(Walk& w);
};
