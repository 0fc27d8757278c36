#include "types/solid_port.h"

#include "frame/value_helpers.h"
#include "types/size_intervals.h"

const char* KZ_SOLIDPORT::KZ_ContainerId() { return "Port SOLIDPORT\tV7.2"; }

MemberList KZ_SOLIDPORT::Members() {
  using Port = KZ_SOLIDPORT;
  static const MemberRow rows[] = {
      Row<&Port::SUBSTREAMTYPE>("SUBSTREAMTYPE", "Substream type"),
      Row<&Port::SUBSTREAMNAME>("SUBSTREAMNAME", "Substream Name"),
      Row<&Port::FM>("FM", "Mass flow rate"),
      Row<&Port::ZM>("ZM", "Mass fractions"),
      Row<&Port::VM>("VM", "Mass specific volume"),
      Row<&Port::HM>("HM", "Mass specific enthalpy"),
      Row<&Port::PSDNAME>("PSDNAME", "Name of the PSD"),
      Row<&Port::NINTERVALS>("NINTERVALS", "Number of PSD intervals"),
      Row<&Port::INTERVALS>("INTERVALS", nullptr),
      Row<&Port::INTERVALS1>("INTERVALS1", nullptr),
      Row<&Port::SIZES>("SIZES", "PSD size range"),
      Row<&Port::PSDZW>("PSDZW", "PSD weight fractions"),
      Row<&Port::CAUSRELEMENTS>("CAUSRELEMENTS", "Names of Comp. Attr. Elements"),
      Row<&Port::CAUSR1>("CAUSR1", "CAUSR1"),
      IndexSetRow<&Port::KZ_CAUSR1_SET1>("KZ_CAUSR1_SET1", "CAUSR1"),
      Row<&Port::CAUSR2>("CAUSR2", "CAUSR2"),
      IndexSetRow<&Port::KZ_CAUSR2_SET1>("KZ_CAUSR2_SET1", "CAUSR2"),
      Row<&Port::CAUSR3>("CAUSR3", "CAUSR3"),
      IndexSetRow<&Port::KZ_CAUSR3_SET1>("KZ_CAUSR3_SET1", "CAUSR3"),
      Row<&Port::CAUSR4>("CAUSR4", "CAUSR4"),
      IndexSetRow<&Port::KZ_CAUSR4_SET1>("KZ_CAUSR4_SET1", "CAUSR4"),
      Row<&Port::CAUSR5>("CAUSR5", "CAUSR5"),
      IndexSetRow<&Port::KZ_CAUSR5_SET1>("KZ_CAUSR5_SET1", "CAUSR5"),
      Row<&Port::CAUSRA>("CAUSRA", "CAUSRA"),
      IndexSetRow<&Port::KZ_CAUSRA_SET1>("KZ_CAUSRA_SET1", "CAUSRA"),
      Row<&Port::CAUSRB>("CAUSRB", "CAUSRB"),
      IndexSetRow<&Port::KZ_CAUSRB_SET1>("KZ_CAUSRB_SET1", "CAUSRB"),
      Row<&Port::CAUSRC>("CAUSRC", "CAUSRC"),
      IndexSetRow<&Port::KZ_CAUSRC_SET1>("KZ_CAUSRC_SET1", "CAUSRC"),
      Row<&Port::CAUSRD>("CAUSRD", "CAUSRD"),
      IndexSetRow<&Port::KZ_CAUSRD_SET1>("KZ_CAUSRD_SET1", "CAUSRD"),
      Row<&Port::CAUSRE>("CAUSRE", "CAUSRE"),
      IndexSetRow<&Port::KZ_CAUSRE_SET1>("KZ_CAUSRE_SET1", "CAUSRE"),
      Row<&Port::CACLASS0>("CACLASS0", "CACLASS0"),
      IndexSetRow<&Port::KZ_CACLASS0_SET1>("KZ_CACLASS0_SET1", "CACLASS0"),
      Row<&Port::PROXANAL>("PROXANAL", "PROXANAL"),
      IndexSetRow<&Port::KZ_PROXANAL_SET1>("KZ_PROXANAL_SET1", "PROXANAL"),
      IndexSetRow<&Port::KZ_PROXANAL_SET2>("KZ_PROXANAL_SET2", "PROXANAL"),
      Row<&Port::ULTANAL>("ULTANAL", "ULTANAL"),
      IndexSetRow<&Port::KZ_ULTANAL_SET1>("KZ_ULTANAL_SET1", "ULTANAL"),
      IndexSetRow<&Port::KZ_ULTANAL_SET2>("KZ_ULTANAL_SET2", "ULTANAL"),
      Row<&Port::SULFANAL>("SULFANAL", "SULFANAL"),
      IndexSetRow<&Port::KZ_SULFANAL_SET1>("KZ_SULFANAL_SET1", "SULFANAL"),
      IndexSetRow<&Port::KZ_SULFANAL_SET2>("KZ_SULFANAL_SET2", "SULFANAL"),
      Row<&Port::GENANAL>("GENANAL", "GENANAL"),
      IndexSetRow<&Port::KZ_GENANAL_SET1>("KZ_GENANAL_SET1", "GENANAL"),
      IndexSetRow<&Port::KZ_GENANAL_SET2>("KZ_GENANAL_SET2", "GENANAL"),
  };
  return rows;
}

void KZ_SOLIDPORT::SetDims() {
  (*ZM).SetDim(*ComponentList()->operator*());
  (*SIZES).SetDim(INTERVALS1);
  (*PSDZW).SetDim(INTERVALS);
  (*CAUSR1).SetDim(KZ_CAUSR1_SET1, CAUSRELEMENTS);
  (*CAUSR2).SetDim(KZ_CAUSR2_SET1, CAUSRELEMENTS);
  (*CAUSR3).SetDim(KZ_CAUSR3_SET1, CAUSRELEMENTS);
  (*CAUSR4).SetDim(KZ_CAUSR4_SET1, CAUSRELEMENTS);
  (*CAUSR5).SetDim(KZ_CAUSR5_SET1, CAUSRELEMENTS);
  (*CAUSRA).SetDim(KZ_CAUSRA_SET1, CAUSRELEMENTS);
  (*CAUSRB).SetDim(KZ_CAUSRB_SET1, CAUSRELEMENTS);
  (*CAUSRC).SetDim(KZ_CAUSRC_SET1, CAUSRELEMENTS);
  (*CAUSRD).SetDim(KZ_CAUSRD_SET1, CAUSRELEMENTS);
  (*CAUSRE).SetDim(KZ_CAUSRE_SET1, CAUSRELEMENTS);
  (*CACLASS0).SetDim(KZ_CACLASS0_SET1, CAUSRELEMENTS);
  (*PROXANAL).SetDim(KZ_PROXANAL_SET1, KZ_PROXANAL_SET2);
  (*ULTANAL).SetDim(KZ_ULTANAL_SET1, KZ_ULTANAL_SET2);
  (*SULFANAL).SetDim(KZ_SULFANAL_SET1, KZ_SULFANAL_SET2);
  (*GENANAL).SetDim(KZ_GENANAL_SET1, KZ_GENANAL_SET2);
  KZ_MOLEFRACTIONPORT::SetDims();
}

template <class A>
void KZ_SOLIDPORT::GlobalDefaults(A&) {}

// The components that carry an attribute or analysis are those of the list
// that carry its option; the analyses' items are fixed.
template <class A>
void KZ_SOLIDPORT::IndexSets(A& a) {
  auto carriers = [&](const char* option) {
    YWValue value = ComponentList()->Options()(option).v();
    value *= a.Val(ComponentList()->Components());
    return value;
  };
  a.IndexSet(1, KZ_CAUSR1_SET1, carriers("CAUSR1"));
  a.IndexSet(2, KZ_CAUSR2_SET1, carriers("CAUSR2"));
  a.IndexSet(3, KZ_CAUSR3_SET1, carriers("CAUSR3"));
  a.IndexSet(4, KZ_CAUSR4_SET1, carriers("CAUSR4"));
  a.IndexSet(5, KZ_CAUSR5_SET1, carriers("CAUSR5"));
  a.IndexSet(6, KZ_CAUSRA_SET1, carriers("CAUSRA"));
  a.IndexSet(7, KZ_CAUSRB_SET1, carriers("CAUSRB"));
  a.IndexSet(8, KZ_CAUSRC_SET1, carriers("CAUSRC"));
  a.IndexSet(9, KZ_CAUSRD_SET1, carriers("CAUSRD"));
  a.IndexSet(10, KZ_CAUSRE_SET1, carriers("CAUSRE"));
  a.IndexSet(11, KZ_CACLASS0_SET1, carriers("CACLASS0"));
  a.IndexSet(12, KZ_PROXANAL_SET1, carriers("PROXANAL"));
  a.IndexSet(13, KZ_PROXANAL_SET2, KZ_StrSetValue("ASH\"FC\"MOISTURE\"VM\""));
  a.IndexSet(14, KZ_ULTANAL_SET1, carriers("ULTANAL"));
  a.IndexSet(15, KZ_ULTANAL_SET2, KZ_StrSetValue("ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\""));
  a.IndexSet(16, KZ_SULFANAL_SET1, carriers("SULFANAL"));
  a.IndexSet(17, KZ_SULFANAL_SET2, KZ_StrSetValue("ORGANIC\"PYRITIC\"SULFATE\""));
  a.IndexSet(18, KZ_GENANAL_SET1, carriers("GENANAL"));
  a.IndexSet(19, KZ_GENANAL_SET2,
             KZ_StrSetValue("ELEM1\"ELEM10\"ELEM11\"ELEM12\"ELEM13\"ELEM14\"ELEM15\"ELEM16\"ELEM17\"ELEM18\""
                            "ELEM19\"ELEM2\"ELEM20\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""));
}

// The substream's names, its even starting composition, and its size
// distribution: the PSD named by option <substream>_PSDNAME, its interval
// count <PSD>_INTERVALS and the interval boundaries <PSD>_SIZEOFINTERVAL_<i>.
template <class A>
void KZ_SOLIDPORT::Statements(A& a) {
  KZ_ComponentListOptionArray& options = ComponentList()->Options();
  a.Set(20, SUBSTREAMNAME.VALID(), options("SUBSTREAM-NAMES").v());

  const KZ_SetValue& names = a.Val(ComponentList()->Components());
  KZ_StringSetIter c(names);
  while (c.Next()) a.Set(21, ZM(a.Val(c)), 1.0 / static_cast<double>(ValueSetSize(names)));

  {
    KZ_Concat option(a.Val(SUBSTREAMNAME), "_PSDNAME");
    const KZ_SetValue psd = options(option).v();
    const YWValue text(ValueToText(psd));
    a.Set(22, PSDNAME, text.String());
  }
  a.Set(23, NINTERVALS, 0);
  if (YWValue::CompareCI(a.Val(PSDNAME), "") != 0) {
    KZ_Concat option(a.Val(PSDNAME), "_INTERVALS");
    a.Set(24, NINTERVALS, SizeIntervals(ValueToInteger(options(option).v()), "SOLIDPORT", option));
  }
  // NINTERVALS may also be the user's own; it is checked before intervals are built.
  const int count = SizeIntervals(a.Val(NINTERVALS), "SOLIDPORT", "NINTERVALS");
  a.Set(25, INTERVALS, KZ_IntSetValue(1, count));
  a.Set(26, INTERVALS1, KZ_IntSetValue(1, count + 1));

  KZ_IntegerSetIter lower(a.Val(INTERVALS1));
  while (lower.Next()) a.Set(27, SIZES(a.Val(lower)).LOWER(), 0);
  KZ_IntegerSetIter upper(a.Val(INTERVALS1));
  while (upper.Next()) a.Set(28, SIZES(a.Val(upper)).UPPER(), 10);
  if (YWValue::CompareCI(a.Val(PSDNAME), "") != 0) {
    KZ_IntegerSetIter i(a.Val(INTERVALS1));
    while (i.Next()) {
      KZ_Concat prefix(a.Val(PSDNAME), "_SIZEOFINTERVAL_");
      const YWValue number(IntegerToText(a.Val(i)));
      KZ_Concat option(prefix, number.String());
      a.Set(29, SIZES(a.Val(i)), ValueToReal(options(option).v()));
    }
  }
  a.Set(30, CAUSRELEMENTS,
        KZ_StrSetValue("ELEM1\"ELEM10\"ELEM2\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""));
}

template <class Walk>
void KZ_SOLIDPORT::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_SOLIDPORT, KZ_MOLEFRACTIONPORT)
