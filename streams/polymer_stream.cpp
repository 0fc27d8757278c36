#include "streams/polymer_stream.h"

#include "streams/reconcile_script.h"

const char* KZ_POLYMERSTREAM::KZ_ContainerId() { return "Model POLYMERSTREAM\tV7.2"; }

template <class Walk>
void KZ_POLYMERSTREAM::EquationSection(Walk& w) {
  SubModelLinks(w);
  PassThrough(w);
  FeedBasis(w);
  ConnectedInlet(w);
  DistributionEquations(w);
  AttributeTransfer(w);
  FeedAttributes(w);
  DerivedAttributes(w);
  PolymerProperties(w);
  MomentLinks(w);
}

KZ_DEFINE_SCRIPT(KZ_POLYMERSTREAM, kReconcileScript)
KZ_DEFINE_PROTOCOL(KZ_POLYMERSTREAM, KZ_GENERICSTREAM)
