#include "types/solid_port.h"

#include "frame/value_helpers.h"
#include "types/component_list_options.h"
#include "types/size_intervals.h"

const char* KZ_SOLIDPORT::KZ_ContainerId() { return "Port SOLIDPORT\tV7.2"; }

// The components that carry an attribute or analysis are those of the list
// that carry its option; the analyses' items are fixed. Ordinals 1 to 19, in
// member order.
void KZ_SOLIDPORT::IndexSets(Assigner& a) {
  int ordinal = 0;
  auto carriers = [&](const char* option) {
    YWValue value = ComponentList()->Options()(option).v();
    value *= a.Val(*ComponentList());
    return value;
  };
#define KZ_CARRIERS(M, NAME) a.IndexSet(++ordinal, KZ_##NAME##_SET1, carriers(ListOption(#NAME)));
#define KZ_ANALYSED(M, NAME) \
  KZ_CARRIERS(M, NAME)       \
  a.IndexSet(++ordinal, KZ_##NAME##_SET2, KZ_StrSetValue(analysis_items::NAME));
  KZ_COMPONENT_ATTRIBUTES(KZ_CARRIERS, )
  KZ_CARRIERS(, CACLASS0)
  KZ_ANALYSES(KZ_ANALYSED, )
#undef KZ_CARRIERS
#undef KZ_ANALYSED
}

// The substream's names, its even starting composition, and its size
// distribution: the PSD named by option <substream>_PSDNAME, its interval
// count <PSD>_INTERVALS and the interval boundaries <PSD>_SIZEOFINTERVAL_<i>.
void KZ_SOLIDPORT::Statements(Assigner& a) {
  KZ_ComponentListOptionArray& options = ComponentList()->Options();
  a.ValidList(20, SUBSTREAMNAME, options(ListOption("SUBSTREAM-NAMES")).v());

  const KZ_SetValue& names = a.Val(*ComponentList());
  KZ_StringSetIter c(names);
  while (c.Next()) a.Set(21, ZM(a.Val(c)), 1.0 / static_cast<double>(ValueSetSize(names)));

  {
    KZ_Concat option(a.Val(SUBSTREAMNAME), ComposedOption("_PSDNAME"));
    const KZ_SetValue psd = options(option).v();
    const YWValue text(ValueToText(psd));
    a.Set(22, PSDNAME, text.String());
  }
  a.Set(23, NINTERVALS, 0);
  if (YWValue::CompareCI(a.Val(PSDNAME), "") != 0) {
    KZ_Concat option(a.Val(PSDNAME), ComposedOption("_INTERVALS"));
    a.Set(24, NINTERVALS, OptionCount(a, options(option), Shown(option).text, "size intervals"));
  }
  const int count = a.Val(NINTERVALS);
  a.Derive(25, INTERVALS, KZ_IntSetValue(1, count), "NINTERVALS");
  a.Derive(26, INTERVALS1, KZ_IntSetValue(1, count + 1), "NINTERVALS");

  KZ_IntegerSetIter lower(a.Val(INTERVALS1));
  while (lower.Next()) a.Set(27, SIZES(a.Val(lower)).LOWER(), 0);
  KZ_IntegerSetIter upper(a.Val(INTERVALS1));
  while (upper.Next()) a.Set(28, SIZES(a.Val(upper)).UPPER(), 10);
  if (YWValue::CompareCI(a.Val(PSDNAME), "") != 0) {
    KZ_IntegerSetIter i(a.Val(INTERVALS1));
    while (i.Next()) {
      KZ_Concat prefix(a.Val(PSDNAME), ComposedOption("_SIZEOFINTERVAL_"));
      const YWValue number(IntegerToText(a.Val(i)));
      KZ_Concat option(prefix, number.String());
      a.Set(29, SIZES(a.Val(i)), ValueToReal(options(option).v()));
    }
  }
  a.Set(30, CAUSRELEMENTS, KZ_StrSetValue(kAttributeElements));
}

KZ_DEFINE_PROTOCOL(KZ_SOLIDPORT, KZ_MOLEFRACTIONPORT)
