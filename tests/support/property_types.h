// A test-only three-phase split written with the property sub-models'
// helpers (properties/conventions.h): the flash globals and switches, and
// every recurring equation shape.
#pragma once
#include "properties/property_members.h"
#include "types/protocol.h"

// Lists the members of a three-phase test model once, as a macro that applies its argument M to
// every row, and declares the class they belong to. A row gives a name and a type, some with a
// description or a dimension after them. Statements fills the switches, largely from their global
// counterparts, and EquationSection then reads some of them to choose which equation forms to
// write.
#define KZ_TESTSPLIT_MEMBERS(M)                                              \
  KZ_FLASH_GLOBALS(M)                                                        \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method")                \
  M(EFFTYPE, KZ_EFFICTYPE, "Efficiency type")                                \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")                     \
  M(PROPDAMPING, KZ_ONOFF, "Local property damping flag")                    \
  M(FLASHSMOOTHTOL, KZ_FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash") \
  M(T, KZ_TEMPERATURE)                                                       \
  M(P, KZ_PRESSURE)                                                          \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                      \
  M(Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                      \
  M(X1, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                     \
  M(X2, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                     \
  M(VF, KZ_VAPFRACTION)                                                      \
  M(LF1, KZ_LIQFRACTION)                                                     \
  M(LF2, KZ_LIQFRACTION)                                                     \
  M(VFACTOR, KZ_PHASEFACTOR)                                                 \
  M(L1FACTOR, KZ_PHASEFACTOR)                                                \
  M(L2FACTOR, KZ_PHASEFACTOR)                                                \
  M(ZFACTOR, KZ_NOTYPE)                                                      \
  M(H, KZ_ENTH_MOL)                                                          \
  M(HV, KZ_ENTH_MOL_VAP)                                                     \
  M(HL1, KZ_ENTH_MOL_LIQ)                                                    \
  M(HL2, KZ_ENTH_MOL_LIQ)                                                    \
  M(RHOML1, KZ_DENS_MASS_LIQ)                                                \
  M(MWL1, KZ_MOLWEIGHT)                                                      \
  M(RHOL1, KZ_DENS_MOL_LIQ)                                                  \
  KZ_POLYMER_MEMBERS(M)

// The phase fractions weight the phase properties in each balance. With VF 0.5, LF1 0.3 and LF2
// 0.2, and HV 40, HL1 10 and HL2 5, H is 20 + 3 + 1 = 24.
class KZ_TESTSPLIT : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTSPLIT, KZ_GENERICMODEL)
  void GlobalDefaults(Assigner& a);
  // Tests look assignments up by ordinal, so inserting a statement shifts the numbers they expect.
  // A helper may take several: the one at 14 is followed by 18, the one at 19 by 21.
  void Statements(Assigner& a);
  // The body is in the source file, so a walker type used from another file needs its
  // instantiation there.
  template <class Walk>
  void EquationSection(Walk& w);
};
