// The solid port: one solid substream on top of the mole-fraction port, with
// its mass-based state, its particle size distribution and its component
// attributes. Its assignments read the component list's options.
#pragma once
#include "types/component_attributes.h"
#include "types/material_ports.h"
#include "types/parameter_types.h"

// Component attributes: each array is indexed by the components that carry
// the attribute, then by the attribute's elements. Analyses: indexed by the
// components analysed, then by the analysis's items.
#define KZ_SOLID_ATTRIBUTE(M, NAME)                                                           \
  M(NAME, KZ_ARRAY_SS<KZ_COMPONENTATTRIBUTE>, #NAME, KZ_DIM(KZ_##NAME##_SET1, CAUSRELEMENTS)) \
  M(KZ_##NAME##_SET1, KZ_STRINGSET)
#define KZ_SOLID_ANALYSIS(M, NAME)                                                               \
  M(NAME, KZ_ARRAY_SS<KZ_COMPONENTATTRIBUTE>, #NAME, KZ_DIM(KZ_##NAME##_SET1, KZ_##NAME##_SET2)) \
  M(KZ_##NAME##_SET1, KZ_STRINGSET)                                                              \
  M(KZ_##NAME##_SET2, KZ_STRINGSET)

#define KZ_SOLIDPORT_MEMBERS(M)                                                      \
  M(SUBSTREAMTYPE, KZ_SUBSTREAMTYPES, "Substream type")                              \
  M(SUBSTREAMNAME, KZ_SUBSTREAMNAMESTYPE, "Substream Name")                          \
  M(FM, KZ_FLOW_MASS, "Mass flow rate")                                              \
  M(ZM, KZ_ARRAY_S<KZ_MASSFRACTION>, "Mass fractions", KZ_DIM(Components))           \
  M(VM, KZ_VOL_MASS, "Mass specific volume")                                         \
  M(HM, KZ_ENTH_MASS, "Mass specific enthalpy")                                      \
  M(PSDNAME, KZ_STRINGPARAMETER, "Name of the PSD")                                  \
  M(NINTERVALS, KZ_INTEGERPARAMETER, "Number of PSD intervals", kCountEmptyBelowOne) \
  M(INTERVALS, KZ_INTEGERSET, kDerived)                                              \
  M(INTERVALS1, KZ_INTEGERSET, kDerived)                                             \
  M(SIZES, KZ_ARRAY_I<KZ_LENGTHPARAMETER>, "PSD size range", KZ_DIM(INTERVALS1))     \
  M(PSDZW, KZ_ARRAY_I<KZ_FRACTION>, "PSD weight fractions", KZ_DIM(INTERVALS))       \
  M(CAUSRELEMENTS, KZ_STRINGSET, "Names of Comp. Attr. Elements", kAnyNames)         \
  KZ_COMPONENT_ATTRIBUTES(KZ_SOLID_ATTRIBUTE, M)                                     \
  KZ_SOLID_ATTRIBUTE(M, CACLASS0)                                                    \
  KZ_ANALYSES(KZ_SOLID_ANALYSIS, M)

class TAVRELO_API KZ_SOLIDPORT : public KZ_MOLEFRACTIONPORT {
  KZ_GENERATED_TYPE(KZ_SOLIDPORT, KZ_MOLEFRACTIONPORT)
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
};
