#include "control/signal_selector.h"

#include "frame/host_services.h"
#include "types/counted_range.h"
#include "types/data_access.h"
#include "types/skipped_data.h"

using expr::Abs, expr::Idx;

const char* KZ_SIGNALSELECTOR::KZ_ContainerId() { return "Model SIGNALSELECTOR\tV7.2"; }

template <class Reader>
KZ_IntSetValue KZ_SIGNALSELECTOR::Signals(Reader& r) {
  return CountedRange(r.Val(NSIGNAL));
}

void KZ_SIGNALSELECTOR::IndexSets(Assigner& a) {
  a.IndexSet(1, KZ_INPUT__SET1, Signals(a));
  a.IndexSet(2, KZ_SIG_SET1, Signals(a));
}

// NSIGNAL may take its default only here, after the first pass has sized
// the inputs: the inputs the second pass adds are not there yet and get
// their start on the next run of the assignments. A 0 kept over the default
// builds nothing.
void KZ_SIGNALSELECTOR::Statements(Assigner& a) {
  a.Set(3, NSIGNAL, 2);
  if (a.Val(NSIGNAL) == 0)
    a.Note(NSIGNAL, "NSIGNAL is 0: no signal is built, and the output is 0");
  a.Spec(4, SELSIG, 4);
  a.Set(5, SELSIG, 1.0);
  a.Set(6, SELSIG.LOWER(), 1);
  a.Set(7, SELSIG.UPPER(), a.Val(NSIGNAL));
  KZ_IntegerSetIter i(Signals(a));
  while (i.Next())
    if (KZ_CONTROL_SIGNAL* input = Element(INPUT_, a.Val(i))) a.Spec(8, *input, 4);
  for (i.Reset(); i.Next();)
    if (KZ_CONTROL_SIGNAL* input = Element(INPUT_, a.Val(i))) a.Set(9, *input, 0);
}

// SIG(i) copies INPUT_(i) while SELSIG lies within 0.4 of i, else is zero;
// both branches share i's equation number. The output sums the SIG(i).
template <class Walk>
void KZ_SIGNALSELECTOR::EquationSection(Walk& w) {
  const KZ_IntSetValue signals = Signals(w);
  w.ForI(signals, [&](KZ_IntegerSetIter& i) {
    w.When(
        1, Abs(Idx(i) - SELSIG) < 0.4_r, [&] { w.Eq(1, 1, SIG(w.Val(i)), INPUT_(w.Val(i))); },
        [&] { w.Eq(1, 2, +SIG(w.Val(i))); });
  });
  w.Eq(2, 3, OUTPUT_, Sum(signals, SIG));
}

KZ_DEFINE_PROTOCOL(KZ_SIGNALSELECTOR, KZ_GENERICMODEL)
