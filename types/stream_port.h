// The material stream's port: the reverse-flow polymer port plus the data of
// the NC and CI solid substreams, with the flowsheet-wide globals that name
// the component attributes and the number of size intervals.
#pragma once
#include "frame/global.h"
#include "types/component_attributes.h"
#include "types/polymer_ports.h"
#include "types/size_intervals.h"

// The arrays of a family, over the substreams, the components that carry the
// attribute or analysis and its elements or items.
#define KZ_VEPORT_ATTRIBUTE(M, NAME) \
  M(NAME, KZ_ARRAY_ISS<KZ_COMPONENTATTRIBUTE>, #NAME " attributes", KZ_DIM(CISOLID, NAME##COMPS, CAUSRATTS))
#define KZ_VEPORT_ANALYSIS(M, NAME) \
  M(NAME, KZ_ARRAY_ISS<KZ_COMPONENTATTRIBUTE>, #NAME, KZ_DIM(NCSOLID, NAME##COMPS, NAME##ATTS))

// What the globals of the attributes' elements and the analyses' items hold,
// each index of the arrays over them. The sets of the components that carry
// an attribute or analysis are the flowsheet's: another stream's substreams
// may hold a name that this one's lack, and nothing is built over it here.
#define KZ_ANALYSIS_ITEMS(NAME) \
  Among { analysis_items::NAME, #NAME " items" }

// The globals that name which components carry each attribute and analysis,
// from CAUSR1COMPS to GENANALCOMPS in sorted order, as the port and the
// streams that hold it list them.
#define KZ_SOLID_ATTRIBUTE_GLOBALS(M)                                                              \
  M(CAUSR1COMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSR1 attribute")                      \
  M(CAUSR2COMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSR2 attribute")                      \
  M(CAUSR3COMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSR3 attribute")                      \
  M(CAUSR4COMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSR4 attribute")                      \
  M(CAUSR5COMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSR5 attribute")                      \
  M(CAUSRACOMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSRA attribute")                      \
  M(CAUSRATTS, KZ_Global<KZ_STRINGSET>, Among{kAttributeElements, "component attribute elements"}) \
  M(CAUSRBCOMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSRB attribute")                      \
  M(CAUSRCCOMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSRC attribute")                      \
  M(CAUSRDCOMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSRD attribute")                      \
  M(CAUSRECOMPS, KZ_Global<KZ_STRINGSET>, "Components with CAUSRE attribute")                      \
  M(GENANALATTS, KZ_Global<KZ_STRINGSET>, KZ_ANALYSIS_ITEMS(GENANAL))                              \
  M(GENANALCOMPS, KZ_Global<KZ_STRINGSET>, "Components with GENANAL attribute")

#define KZ_VEPORT_MEMBERS(M)                                                                               \
  KZ_SOLID_ATTRIBUTE_GLOBALS(M)                                                                            \
  M(NINTERVALSCI, KZ_Global<KZ_INTEGERPARAMETER>, "Number of intervals for CI substreams", kIntervalCount) \
  M(NINTERVALSNC, KZ_Global<KZ_INTEGERPARAMETER>, "Number of intervals for NC substreams", kIntervalCount) \
  M(PROXANALATTS, KZ_Global<KZ_STRINGSET>, KZ_ANALYSIS_ITEMS(PROXANAL))                                    \
  M(PROXANALCOMPS, KZ_Global<KZ_STRINGSET>, "Components with PROXANAL attribute")                          \
  M(SULFANALATTS, KZ_Global<KZ_STRINGSET>, KZ_ANALYSIS_ITEMS(SULFANAL))                                    \
  M(SULFANALCOMPS, KZ_Global<KZ_STRINGSET>, "Components with SULFANAL attribute")                          \
  M(ULTANALATTS, KZ_Global<KZ_STRINGSET>, KZ_ANALYSIS_ITEMS(ULTANAL))                                      \
  M(ULTANALCOMPS, KZ_Global<KZ_STRINGSET>, "Components with ULTANAL attribute")                            \
  /* The substreams, their component lists and size-distribution switches, */                              \
  /* given by the holding stream. */                                                                       \
  M(NCSOLIDS, KZ_COMPONENTLISTNAME)                                                                        \
  M(CISOLIDS, KZ_COMPONENTLISTNAME)                                                                        \
  M(NCSOLID, KZ_INTEGERSET, kNumbersFromOne, kHolderChecks)                                                \
  M(CISOLID, KZ_INTEGERSET, kNumbersFromOne, kHolderChecks)                                                \
  M(PSDCI, KZ_INTEGERPARAMETER, kDistributionSwitch)                                                       \
  M(PSDNC, KZ_INTEGERPARAMETER, kDistributionSwitch)                                                       \
  /* NC substreams. */                                                                                     \
  M(T_NC, KZ_ARRAY_I<KZ_TEMPERATURE>, "Temperature", KZ_DIM(NCSOLID))                                      \
  M(FM_NC, KZ_ARRAY_I<KZ_FLOW_MASS>, "Mass flow rate", KZ_DIM(NCSOLID))                                    \
  M(ZM_NC, KZ_ARRAY_IS<KZ_MASSFRACTION>, "Mass fractions", KZ_DIM(NCSOLID, NCSOLIDS))                      \
  M(VM_NC, KZ_ARRAY_I<KZ_VOL_MASS>, "Mass specific volume", KZ_DIM(NCSOLID))                               \
  M(HM_NC, KZ_ARRAY_I<KZ_ENTH_MASS>, "Mass specific enthalpy", KZ_DIM(NCSOLID))                            \
  M(PSD_NC, KZ_ARRAY_II<KZ_MASSFRACTION>, "PSD weight fractions", KZ_DIM(NCSOLID, KZ_PSD_NC_SET2))         \
  M(KZ_PSD_NC_SET2, KZ_INTEGERSET)                                                                         \
  KZ_ANALYSES(KZ_VEPORT_ANALYSIS, M)                                                                       \
  /* CI substreams. */                                                                                     \
  M(T_CI, KZ_ARRAY_I<KZ_TEMPERATURE>, "Temperature", KZ_DIM(CISOLID))                                      \
  M(F_CI, KZ_ARRAY_I<KZ_FLOW_MOL>, "Molar flow rate", KZ_DIM(CISOLID))                                     \
  M(Z_CI, KZ_ARRAY_IS<KZ_MOLEFRACTION>, "Mole fractions", KZ_DIM(CISOLID, CISOLIDS))                       \
  M(V_CI, KZ_ARRAY_I<KZ_VOL_MOL>, "Molar volume", KZ_DIM(CISOLID))                                         \
  M(H_CI, KZ_ARRAY_I<KZ_ENTH_MOL>, "Molar enthalpy", KZ_DIM(CISOLID))                                      \
  M(PSD_CI, KZ_ARRAY_II<KZ_MASSFRACTION>, "PSD weight fractions", KZ_DIM(CISOLID, KZ_PSD_CI_SET2))         \
  M(KZ_PSD_CI_SET2, KZ_INTEGERSET)                                                                         \
  KZ_COMPONENT_ATTRIBUTES(KZ_VEPORT_ATTRIBUTE, M)

// Ordinals 1 to 13 of the port and of the streams that hold it: no
// component carries an attribute or analysis until the flowsheet says so;
// the attribute elements and the general analysis items are fixed.
template <class M>
void DefaultSolidAttributeGlobals(M& m, Assigner& a) {
  const KZ_StrSetValue none(nullptr);
  a.Set(1, *m.CAUSR1COMPS, none);
  a.Set(2, *m.CAUSR2COMPS, none);
  a.Set(3, *m.CAUSR3COMPS, none);
  a.Set(4, *m.CAUSR4COMPS, none);
  a.Set(5, *m.CAUSR5COMPS, none);
  a.Set(6, *m.CAUSRACOMPS, none);
  a.Set(7, *m.CAUSRATTS, KZ_StrSetValue(kAttributeElements));
  a.Set(8, *m.CAUSRBCOMPS, none);
  a.Set(9, *m.CAUSRCCOMPS, none);
  a.Set(10, *m.CAUSRDCOMPS, none);
  a.Set(11, *m.CAUSRECOMPS, none);
  a.Set(12, *m.GENANALATTS, KZ_StrSetValue(analysis_items::GENANAL));
  a.Set(13, *m.GENANALCOMPS, none);
}

class TAVRELO_API KZ_VEPORT : public KZ_MATERIALPORTRPREV {
  KZ_GENERATED_TYPE(KZ_VEPORT, KZ_MATERIALPORTRPREV)
  void GlobalDefaults(Assigner& a);
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
};
