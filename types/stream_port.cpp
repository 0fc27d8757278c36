#include "types/stream_port.h"

#include "frame/value_helpers.h"
#include "types/size_intervals.h"

namespace {

// The intervals of one kind of substream's size distribution: its switch
// times the flowsheet-wide interval count, formed without overflow.
template <class A>
int DistributionIntervals(A& a, KZ_INTEGERPARAMETER& psd, KZ_INTEGERPARAMETER& intervals, const char* setting) {
  return SizeIntervals(static_cast<long long>(a.Val(psd)) * a.Val(intervals), "VEPORT", setting);
}

// Each substream's composition starts even over its component list.
template <class A, class Fractions>
void StartEvenComposition(A& a, int ordinal, KZ_INTEGERSET& substreams, KZ_COMPONENTLISTNAME& list,
                          Fractions& fractions) {
  KZ_IntegerSetIter i(a.Val(substreams));
  while (i.Next()) {
    const KZ_SetValue& names = a.Val(list);
    KZ_StringSetIter c(names);
    while (c.Next()) a.Set(ordinal, fractions(a.Val(i), a.Val(c)), 1.0 / static_cast<double>(ValueSetSize(names)));
  }
}

// Each substream's size distribution starts even over its intervals.
template <class A, class Fractions>
void StartEvenDistribution(A& a, int ordinal, KZ_INTEGERSET& substreams, KZ_INTEGERPARAMETER& psd,
                           KZ_INTEGERPARAMETER& intervals, const char* setting, Fractions& fractions) {
  KZ_IntegerSetIter i(a.Val(substreams));
  while (i.Next()) {
    KZ_IntegerSetIter j(KZ_IntSetValue(1, DistributionIntervals(a, psd, intervals, setting)));
    while (j.Next()) a.Set(ordinal, fractions(a.Val(i), a.Val(j)), 1.0 / static_cast<double>(a.Val(intervals)));
  }
}

constexpr const char* kNcSetting = "PSDNC x NINTERVALSNC";
constexpr const char* kCiSetting = "PSDCI x NINTERVALSCI";

}  // namespace

const char* KZ_VEPORT::KZ_ContainerId() { return "Port VEPORT\tV7.2"; }

MemberList KZ_VEPORT::Members() {
  using Port = KZ_VEPORT;
  static const MemberRow rows[] = {
      Row<&Port::CAUSR1COMPS>("CAUSR1COMPS", "Components with CAUSR1 attribute"),
      Row<&Port::CAUSR2COMPS>("CAUSR2COMPS", "Components with CAUSR2 attribute"),
      Row<&Port::CAUSR3COMPS>("CAUSR3COMPS", "Components with CAUSR3 attribute"),
      Row<&Port::CAUSR4COMPS>("CAUSR4COMPS", "Components with CAUSR4 attribute"),
      Row<&Port::CAUSR5COMPS>("CAUSR5COMPS", "Components with CAUSR5 attribute"),
      Row<&Port::CAUSRACOMPS>("CAUSRACOMPS", "Components with CAUSRA attribute"),
      Row<&Port::CAUSRATTS>("CAUSRATTS", nullptr),
      Row<&Port::CAUSRBCOMPS>("CAUSRBCOMPS", "Components with CAUSRB attribute"),
      Row<&Port::CAUSRCCOMPS>("CAUSRCCOMPS", "Components with CAUSRC attribute"),
      Row<&Port::CAUSRDCOMPS>("CAUSRDCOMPS", "Components with CAUSRD attribute"),
      Row<&Port::CAUSRECOMPS>("CAUSRECOMPS", "Components with CAUSRE attribute"),
      Row<&Port::GENANALATTS>("GENANALATTS", nullptr),
      Row<&Port::GENANALCOMPS>("GENANALCOMPS", "Components with GENANAL attribute"),
      Row<&Port::NINTERVALSCI>("NINTERVALSCI", "Number of intervals for CI substreams"),
      Row<&Port::NINTERVALSNC>("NINTERVALSNC", "Number of intervals for NC substreams"),
      Row<&Port::PROXANALATTS>("PROXANALATTS", nullptr),
      Row<&Port::PROXANALCOMPS>("PROXANALCOMPS", "Components with PROXANAL attribute"),
      Row<&Port::SULFANALATTS>("SULFANALATTS", nullptr),
      Row<&Port::SULFANALCOMPS>("SULFANALCOMPS", "Components with SULFANAL attribute"),
      Row<&Port::ULTANALATTS>("ULTANALATTS", nullptr),
      Row<&Port::ULTANALCOMPS>("ULTANALCOMPS", "Components with ULTANAL attribute"),
      Row<&Port::NCSOLIDS>("NCSOLIDS", nullptr),
      Row<&Port::CISOLIDS>("CISOLIDS", nullptr),
      Row<&Port::NCSOLID>("NCSOLID", nullptr),
      Row<&Port::CISOLID>("CISOLID", nullptr),
      Row<&Port::PSDCI>("PSDCI", nullptr),
      Row<&Port::PSDNC>("PSDNC", nullptr),
      Row<&Port::T_NC>("T_NC", "Temperature"),
      Row<&Port::FM_NC>("FM_NC", "Mass flow rate"),
      Row<&Port::ZM_NC>("ZM_NC", "Mass fractions"),
      Row<&Port::VM_NC>("VM_NC", "Mass specific volume"),
      Row<&Port::HM_NC>("HM_NC", "Mass specific enthalpy"),
      Row<&Port::PSD_NC>("PSD_NC", "PSD weight fractions"),
      IndexSetRow<&Port::KZ_PSD_NC_SET2>("KZ_PSD_NC_SET2", "PSD_NC"),
      Row<&Port::PROXANAL>("PROXANAL", "PROXANAL"),
      Row<&Port::ULTANAL>("ULTANAL", "ULTANAL"),
      Row<&Port::SULFANAL>("SULFANAL", "SULFANAL"),
      Row<&Port::GENANAL>("GENANAL", "GENANAL"),
      Row<&Port::T_CI>("T_CI", "Temperature"),
      Row<&Port::F_CI>("F_CI", "Molar flow rate"),
      Row<&Port::Z_CI>("Z_CI", "Mole fractions"),
      Row<&Port::V_CI>("V_CI", "Molar volume"),
      Row<&Port::H_CI>("H_CI", "Molar enthalpy"),
      Row<&Port::PSD_CI>("PSD_CI", "PSD weight fractions"),
      IndexSetRow<&Port::KZ_PSD_CI_SET2>("KZ_PSD_CI_SET2", "PSD_CI"),
      Row<&Port::CAUSR1>("CAUSR1", "CAUSR1 attributes"),
      Row<&Port::CAUSR2>("CAUSR2", "CAUSR2 attributes"),
      Row<&Port::CAUSR3>("CAUSR3", "CAUSR3 attributes"),
      Row<&Port::CAUSR4>("CAUSR4", "CAUSR4 attributes"),
      Row<&Port::CAUSR5>("CAUSR5", "CAUSR5 attributes"),
      Row<&Port::CAUSRA>("CAUSRA", "CAUSRA attributes"),
      Row<&Port::CAUSRB>("CAUSRB", "CAUSRB attributes"),
      Row<&Port::CAUSRC>("CAUSRC", "CAUSRC attributes"),
      Row<&Port::CAUSRD>("CAUSRD", "CAUSRD attributes"),
      Row<&Port::CAUSRE>("CAUSRE", "CAUSRE attributes"),
  };
  return rows;
}

void KZ_VEPORT::SetDims() {
  (*T_NC).SetDim(NCSOLID);
  (*FM_NC).SetDim(NCSOLID);
  (*ZM_NC).SetDim(NCSOLID, *NCSOLIDS);
  (*VM_NC).SetDim(NCSOLID);
  (*HM_NC).SetDim(NCSOLID);
  (*PSD_NC).SetDim(NCSOLID, KZ_PSD_NC_SET2);
  (*PROXANAL).SetDim(NCSOLID, *PROXANALCOMPS, *PROXANALATTS);
  (*ULTANAL).SetDim(NCSOLID, *ULTANALCOMPS, *ULTANALATTS);
  (*SULFANAL).SetDim(NCSOLID, *SULFANALCOMPS, *SULFANALATTS);
  (*GENANAL).SetDim(NCSOLID, *GENANALCOMPS, *GENANALATTS);
  (*T_CI).SetDim(CISOLID);
  (*F_CI).SetDim(CISOLID);
  (*Z_CI).SetDim(CISOLID, *CISOLIDS);
  (*V_CI).SetDim(CISOLID);
  (*H_CI).SetDim(CISOLID);
  (*PSD_CI).SetDim(CISOLID, KZ_PSD_CI_SET2);
  (*CAUSR1).SetDim(CISOLID, *CAUSR1COMPS, *CAUSRATTS);
  (*CAUSR2).SetDim(CISOLID, *CAUSR2COMPS, *CAUSRATTS);
  (*CAUSR3).SetDim(CISOLID, *CAUSR3COMPS, *CAUSRATTS);
  (*CAUSR4).SetDim(CISOLID, *CAUSR4COMPS, *CAUSRATTS);
  (*CAUSR5).SetDim(CISOLID, *CAUSR5COMPS, *CAUSRATTS);
  (*CAUSRA).SetDim(CISOLID, *CAUSRACOMPS, *CAUSRATTS);
  (*CAUSRB).SetDim(CISOLID, *CAUSRBCOMPS, *CAUSRATTS);
  (*CAUSRC).SetDim(CISOLID, *CAUSRCCOMPS, *CAUSRATTS);
  (*CAUSRD).SetDim(CISOLID, *CAUSRDCOMPS, *CAUSRATTS);
  (*CAUSRE).SetDim(CISOLID, *CAUSRECOMPS, *CAUSRATTS);
  KZ_MATERIALPORTRPREV::SetDims();
}

// No component carries an attribute until the flowsheet says so; the
// attribute and analysis items are fixed; ten size intervals.
template <class A>
void KZ_VEPORT::GlobalDefaults(A& a) {
  const KZ_StrSetValue none(nullptr);
  a.Set(1, *CAUSR1COMPS, none);
  a.Set(2, *CAUSR2COMPS, none);
  a.Set(3, *CAUSR3COMPS, none);
  a.Set(4, *CAUSR4COMPS, none);
  a.Set(5, *CAUSR5COMPS, none);
  a.Set(6, *CAUSRACOMPS, none);
  a.Set(7, *CAUSRATTS, KZ_StrSetValue("ELEM1\"ELEM10\"ELEM2\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""));
  a.Set(8, *CAUSRBCOMPS, none);
  a.Set(9, *CAUSRCCOMPS, none);
  a.Set(10, *CAUSRDCOMPS, none);
  a.Set(11, *CAUSRECOMPS, none);
  a.Set(12, *GENANALATTS,
        KZ_StrSetValue("ELEM1\"ELEM10\"ELEM11\"ELEM12\"ELEM13\"ELEM14\"ELEM15\"ELEM16\"ELEM17\"ELEM18\""
                       "ELEM19\"ELEM2\"ELEM20\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""));
  a.Set(13, *GENANALCOMPS, none);
  a.Set(14, *NINTERVALSCI, 10);
  a.Set(15, *NINTERVALSNC, 10);
  a.Set(16, *PROXANALATTS, KZ_StrSetValue("ASH\"FC\"MOISTURE\"VM\""));
  a.Set(17, *PROXANALCOMPS, none);
  a.Set(18, *SULFANALATTS, KZ_StrSetValue("ORGANIC\"PYRITIC\"SULFATE\""));
  a.Set(19, *SULFANALCOMPS, none);
  a.Set(20, *ULTANALATTS, KZ_StrSetValue("ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\""));
  a.Set(21, *ULTANALCOMPS, none);
}

template <class A>
void KZ_VEPORT::IndexSets(A& a) {
  a.IndexSet(22, KZ_PSD_NC_SET2, KZ_IntSetValue(1, DistributionIntervals(a, PSDNC, *NINTERVALSNC, kNcSetting)));
  a.IndexSet(23, KZ_PSD_CI_SET2, KZ_IntSetValue(1, DistributionIntervals(a, PSDCI, *NINTERVALSCI, kCiSetting)));
}

template <class A>
void KZ_VEPORT::Statements(A& a) {
  StartEvenComposition(a, 24, NCSOLID, NCSOLIDS, ZM_NC);
  StartEvenDistribution(a, 25, NCSOLID, PSDNC, *NINTERVALSNC, kNcSetting, PSD_NC);
  StartEvenComposition(a, 26, CISOLID, CISOLIDS, Z_CI);
  StartEvenDistribution(a, 27, CISOLID, PSDCI, *NINTERVALSCI, kCiSetting, PSD_CI);
}

template <class Walk>
void KZ_VEPORT::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_VEPORT, KZ_MATERIALPORTRPREV)
