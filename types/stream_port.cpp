/*
 * Gives a port with two families of solid substreams its flowsheet-wide defaults, the index sets
 * of its size distributions and even starting fractions. The ordinals run on through the three
 * methods, 1 to 27, the first 13 taken by a shared template. The interval counts defaulted first
 * feed both the index sets and the starting values.
 */
#include "types/stream_port.h"

#include "frame/value_helpers.h"
#include "types/size_intervals.h"

namespace {

// Each substream's composition starts even over its component list.
template <class Fractions>
void StartEvenComposition(Assigner& a, int ordinal, KZ_INTEGERSET& substreams, KZ_COMPONENTLISTNAME& list,
                          Fractions& fractions) {
  KZ_IntegerSetIter i(a.Val(substreams));
  while (i.Next()) {
    // With four names each fraction starts at 0.25; an empty list runs no pass, so nothing is
    // divided by zero.
    const KZ_SetValue& names = a.Val(list);
    KZ_StringSetIter c(names);
    while (c.Next()) a.Set(ordinal, fractions(a.Val(i), a.Val(c)), 1.0 / static_cast<double>(ValueSetSize(names)));
  }
}

// Each substream's size distribution starts even over its intervals.
template <class Fractions>
void StartEvenDistribution(Assigner& a, int ordinal, KZ_INTEGERSET& substreams, KZ_INTEGERPARAMETER& psd,
                           KZ_INTEGERPARAMETER& intervals, Fractions& fractions) {
  KZ_IntegerSetIter i(a.Val(substreams));
  while (i.Next()) {
    // A switch of 0 gives the range 1 to 0, so no element is set; with switch 1 and 10 intervals
    // each gets 0.1. The divisor is the plain count, which matches the range only while the switch
    // is 1.
    KZ_IntegerSetIter j(KZ_IntSetValue(1, SwitchedSizeIntervals(a, psd, intervals)));
    while (j.Next()) a.Set(ordinal, fractions(a.Val(i), a.Val(j)), 1.0 / static_cast<double>(a.Val(intervals)));
  }
}

}  // namespace

const char* KZ_VEPORT::KZ_ContainerId() { return "Port VEPORT\tV7.2"; }

// No component carries an attribute until the flowsheet says so; the
// attribute and analysis items are fixed; ten size intervals.
void KZ_VEPORT::GlobalDefaults(Assigner& a) {
  DefaultSolidAttributeGlobals(*this, a);
  const KZ_StrSetValue none(nullptr);
  a.Set(14, *NINTERVALSCI, 10);
  a.Set(15, *NINTERVALSNC, 10);
  a.Set(16, *PROXANALATTS, KZ_StrSetValue(analysis_items::PROXANAL));
  a.Set(17, *PROXANALCOMPS, none);
  a.Set(18, *SULFANALATTS, KZ_StrSetValue(analysis_items::SULFANAL));
  a.Set(19, *SULFANALCOMPS, none);
  a.Set(20, *ULTANALATTS, KZ_StrSetValue(analysis_items::ULTANAL));
  a.Set(21, *ULTANALCOMPS, none);
}

void KZ_VEPORT::IndexSets(Assigner& a) {
  a.IndexSet(22, KZ_PSD_NC_SET2, KZ_IntSetValue(1, SwitchedSizeIntervals(a, PSDNC, *NINTERVALSNC)));
  a.IndexSet(23, KZ_PSD_CI_SET2, KZ_IntSetValue(1, SwitchedSizeIntervals(a, PSDCI, *NINTERVALSCI)));
}

void KZ_VEPORT::Statements(Assigner& a) {
  StartEvenComposition(a, 24, NCSOLID, NCSOLIDS, ZM_NC);
  // Takes the same switch and count as the index set of ordinal 22; a different pair could address
  // elements outside the second dimension of PSD_NC.
  StartEvenDistribution(a, 25, NCSOLID, PSDNC, *NINTERVALSNC, PSD_NC);
  StartEvenComposition(a, 26, CISOLID, CISOLIDS, Z_CI);
  StartEvenDistribution(a, 27, CISOLID, PSDCI, *NINTERVALSCI, PSD_CI);
}

KZ_DEFINE_PROTOCOL(KZ_VEPORT, KZ_MATERIALPORTRPREV)
