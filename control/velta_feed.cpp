/*
 * Fixes the incoming stream on EXPORT and relates it to FEED through the shared exchange
 * equations, so a flow of 2 kmol/s leaves as 7200 kmol/hr.
 */
#include "control/velta_feed.h"

#include "control/stream_exchange.h"

const char* KZ_VELTAFEED::KZ_ContainerId() { return "Model VELTAFEED\tV7.2"; }

// The outside simulator's stream is given: every variable of EXPORT is fixed.
void KZ_VELTAFEED::Statements(Assigner& a) {
  a.Spec(1, EXPORT.F, 4);
  a.Spec(2, EXPORT.T, 4);
  a.Spec(3, EXPORT.P, 4);
  a.Spec(4, EXPORT.H, 4);
  a.Spec(5, EXPORT.V, 4);
  // Walks EXPORT's own list, so a component that FEED lacks is fixed too.
  KZ_StringSetIter i(a.Val(*EXPORT.ComponentList()));
  while (i.Next()) a.Spec(6, EXPORT.Z(a.Val(i)), 4);
}

template <class Walk>
void KZ_VELTAFEED::EquationSection(Walk& w) {
  ExchangeEquations(w, EXPORT, FEED, &ExchangedQuantity::intoLibrary);
}

KZ_DEFINE_PROTOCOL(KZ_VELTAFEED, KZ_GENERICMODEL)
