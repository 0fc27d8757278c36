#include "streams/material_stream.h"

#include "streams/reconcile_script.h"

const char* KZ_MATERIALSTREAM::KZ_ContainerId() { return "Model MATERIALSTREAM\tV7.2"; }

// Each array over the set as it stands now; the component list's set anew
// at each use.
void KZ_MATERIALSTREAM::SetDims() {
  KZ_STRINGSET& components = *ComponentList();
  (*ZR).SetDim(FEEDINDEX);
  (*ZMR).SetDim(FEEDINDEX);
  (*ZVLSTDR).SetDim(FEEDINDEX);
  (*FCR).SetDim(FEEDINDEX);
  (*FMCR).SetDim(FEEDINDEX);
  (*FVLSTDCR).SetDim(FEEDINDEX);
  (*Z).SetDim(components);
  (*ZM).SetDim(components);
  (*ZVLSTD).SetDim(FEEDINDEX1);
  (*FC).SetDim(components);
  (*FMC).SetDim(components);
  (*FVLSTDC).SetDim(FEEDINDEX1);
  (*ZN).SetDim(components);
  (*ZMN).SetDim(components);
  (*ZVLSTDN).SetDim(FEEDINDEX1);
  (*FCN).SetDim(components);
  (*FMCN).SetDim(components);
  (*FVLSTDCN).SetDim(FEEDINDEX1);
  (*C).SetDim(FEEDINDEX);
  (*CM).SetDim(FEEDINDEX);
  (*Y).SetDim(VCOMPS);
  (*X).SetDim(LCOMPS);
  (*X1).SetDim(L1COMPS);
  (*X2).SetDim(L2COMPS);
  (*MWC).SetDim(components);
  (*VLSTDC).SetDim(components);
  (*Z_DIFF).SetDim(components);
  (*GEN).SetDim(components);
  (*ZR_N).SetDim(components);
#define KZ_DIMENSION_SUB_MODEL(M, NAME, TYPE) (*NAME).SetDim(KZ_##NAME##_SET1);
  KZ_MATERIALSTREAM_PROPERTY_MODELS(KZ_DIMENSION_SUB_MODEL, , )
  KZ_MATERIALSTREAM_PROPERTY_MODELS(KZ_DIMENSION_SUB_MODEL, , _REV)
#undef KZ_DIMENSION_SUB_MODEL
  (*ASSAYS).SetDim(ASSAYNAMES);
  (*BLENDS).SetDim(BLENDNAMES);
  (*SSENSOR).SetDim(KZ_SSENSOR_SET1);
  KZ_GENERICSTREAM::SetDims();
}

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
