#include "streams/material_stream.h"

#include "streams/reconcile_script.h"

const char* KZ_MATERIALSTREAM::KZ_ContainerId() { return "Model MATERIALSTREAM\tV7.2"; }

// The statements of the first pass, in ordinal order.
void KZ_MATERIALSTREAM::Statements(Assigner& a) {
  DefaultOptions(a);
  DefaultCompositions(a);
  TrueComponents(a);
  HandOverToSubModels(a);
  Specifications(a);
  SensorPhases(a);
  SolidSubstreams(a);
}

// The links first, then block 144: the outlet straight from the inlet
// without a mixed substream, else the mixed substream's statements; then
// the sensor link and the solid substreams.
template <class Walk>
void KZ_MATERIALSTREAM::EquationSection(Walk& w) {
  ForwardLinks(w);
  ReverseLinks(w);
  if (TextIs(w.Val(MIXEDSUBSTREAM), "No")) {
    NoMixedSubstream(w);
  } else {
    PassThrough(w);
    InletState(w);
    FlowBasis(w);
    ComponentSpecifications(w);
    ConnectedInlet(w);
  }
  SensorLink(w);
  SolidEquations(w);
}

KZ_DEFINE_SCRIPT(KZ_MATERIALSTREAM, kReconcileScript)
KZ_DEFINE_PROTOCOL(KZ_MATERIALSTREAM, KZ_GENERICSTREAM)
