// The material stream: the conventional stream between the units of a
// flowsheet. A feed (its inlet not connected) is specified on any flow and
// composition basis and gets a property sub-model chosen by its valid
// phases; a connected stream carries its inlet to its outlet. Reverse flow,
// where the flowsheet supports it, adds the reverse-flow sub-models at a free
// outlet. The non-conventional and conventional-inert solid substreams pass
// through its ports.
//
// Its assignments are split by group, each in a file of its own:
//   material_stream_selection.cpp       globals' defaults and the sub-model index sets
//   material_stream_defaults.cpp        options, component sets, starting values, records
//   material_stream_chemistry.cpp       true components and the electrolyte chemistry
//   material_stream_hand_over.cpp       what the sub-models and the sensor are given
//   material_stream_specifications.cpp  specifications and bounds
//   material_stream_solids.cpp          solid substreams
//
// Equations ("KZ_Eqn1" to "KZ_Eqn373"), one group of statements per file,
// walked in statement order; the sub-model links take block k for statement
// k, the rest blocks 144 to 146. MIXEDSUBSTREAM "No" keeps only 144-152 of
// block 144, any other value only 153-340:
//   material_stream_forward_links.cpp             1-101    forward property sub-models
//   material_stream_reverse_links.cpp             102-143  reverse-flow property sub-models
//   material_stream_no_mixed_substream.cpp        144-152  the outlet without mixed substream
//   material_stream_pass_through.cpp              153-187  inlet to outlet
//   material_stream_inlet_state.cpp               188-205  the stream's state from the inlet
//   material_stream_flow_basis.cpp                206-248  total flow by basis, densities
//   material_stream_component_specifications.cpp  249-303  component flows, composition by basis
//   material_stream_connected_inlet.cpp           304-340  a connected inlet, reverse outlet, slip
//   material_stream_sensor_link.cpp               341      the sensor link (block 145)
//   material_stream_solid_equations.cpp           342-373  the solid substreams (block 146)
#pragma once
#include <iterator>

#include "frame/value_helpers.h"
#include "streams/material_stream_members.h"
#include "types/protocol.h"
#include "types/scripts.h"

#define KZ_MATERIALSTREAM_MEMBERS(M)   \
  KZ_MATERIALSTREAM_GLOBALS(M)         \
  KZ_MATERIALSTREAM_PORTS(M)           \
  KZ_MATERIALSTREAM_OPTIONS(M)         \
  KZ_MATERIALSTREAM_FLOWS(M)           \
  KZ_STREAM_STATE(M)                   \
  KZ_STREAM_DIFFERENCES(M)             \
  KZ_MATERIALSTREAM_TRUE_COMPONENTS(M) \
  KZ_MATERIALSTREAM_SUB_MODELS(M)      \
  KZ_MATERIALSTREAM_ANALYSIS(M)        \
  KZ_MATERIALSTREAM_SOLIDS(M)

// The stream's conditional sub-models in the order of their index sets: the
// ten forward property sub-models, the ten reverse-flow ones, the sensor.
#define KZ_MATERIALSTREAM_ENUMERATOR(M, NAME, TYPE) NAME,
enum class MaterialSubModel {
  KZ_MATERIALSTREAM_PROPERTY_MODELS(KZ_MATERIALSTREAM_ENUMERATOR, , )
  KZ_MATERIALSTREAM_PROPERTY_MODELS(KZ_MATERIALSTREAM_ENUMERATOR, , _REV)
  SSENSOR
};
#undef KZ_MATERIALSTREAM_ENUMERATOR

class TAVRELO_API KZ_MATERIALSTREAM : public KZ_GENERICSTREAM {
  KZ_GENERATED_TYPE(KZ_MATERIALSTREAM, KZ_GENERICSTREAM)
  KZ_SCRIPTED
  void GlobalDefaults(Assigner& a);
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

  // Blocks of the statements after the sub-model links.
  static constexpr int kBodyBlock = 144;
  static constexpr int kSensorBlock = 145;
  static constexpr int kSolidsBlock = 146;

  // Whether a conditional sub-model exists, read through the assigner or
  // either equation walker: its index set holds 1 exactly then, and the
  // statements over the sub-model loop over [1 : flag] from it.
  template <class Reader>
  bool SubModelExists(Reader& r, MaterialSubModel which);
  // Reverse flow can enter at the outlet: it is free and the flowsheet and
  // the stream are pressure driven with reverse flow.
  template <class Reader>
  bool ReverseFlowAtOutlet(Reader& r);
  // The flowsheet supports reverse flow and the stream is pressure driven.
  template <class Reader>
  bool ReverseFlow(Reader& r);
  // The variable is given (specification 4) or else connected.
  template <class Reader>
  static bool GivenOrConnected(Reader& r, KZ_REALVARIABLE& x);
  // Run-time condition "KZ_If<number>": the forward form while `flow` >= 0,
  // else the reverse-flow form on the same equation numbers.
  template <class Walk, class Forward, class Reverse>
  static void ByFlowDirection(Walk& w, int number, expr::Term flow, Forward forward, Reverse reverse);

 private:
  void DefaultOptions(Assigner& a);
  void DefaultCompositions(Assigner& a);
  void TrueComponents(Assigner& a);
  void HandOverToSubModels(Assigner& a);
  void Specifications(Assigner& a);
  void SensorPhases(Assigner& a);
  void SolidSubstreams(Assigner& a);

  // The groups of the equation section, in statement order.
  template <class Walk>
  void ForwardLinks(Walk& w);
  template <class Walk>
  void ReverseLinks(Walk& w);
  template <class Walk>
  void NoMixedSubstream(Walk& w);
  template <class Walk>
  void PassThrough(Walk& w);
  template <class Walk>
  void InletState(Walk& w);
  template <class Walk>
  void FlowBasis(Walk& w);
  template <class Walk>
  void ComponentSpecifications(Walk& w);
  template <class Walk>
  void ConnectedInlet(Walk& w);
  template <class Walk>
  void SensorLink(Walk& w);
  template <class Walk>
  void SolidEquations(Walk& w);
};

// The sub-model's test on the valid phases (the forward and the reverse
// sub-model's literal) and, for the electrolyte alternatives, on EFLASH or
// TRUECOMPS.
struct MaterialSubModelChoice {
  enum Electrolyte { kEither, kByEflash, kByTrueComps };
  const char* phases[2];
  Electrolyte by;
  const char* value;
};

// The property sub-models in MaterialSubModel order, each serving forward
// and reverse flow.
inline constexpr MaterialSubModelChoice kMaterialSubModelChoices[] = {
    {{"solid-Only", "Solid-Only"}, MaterialSubModelChoice::kEither, nullptr},
    {{"Vapor-Only", "Vapor-Only"}, MaterialSubModelChoice::kByEflash, "No"},
    {{"Vapor-Only", "Vapor-Only"}, MaterialSubModelChoice::kByEflash, "Yes"},
    {{"Liquid-Only", "Liquid-Only"}, MaterialSubModelChoice::kByTrueComps, "No"},
    {{"Liquid-Only", "Liquid-Only"}, MaterialSubModelChoice::kByTrueComps, "Yes"},
    {{"Liquid-FreeWater", "Liquid-FreeWater"}, MaterialSubModelChoice::kEither, nullptr},
    {{"Vapor-Liquid", "Vapor-Liquid"}, MaterialSubModelChoice::kByTrueComps, "No"},
    {{"Vapor-Liquid", "Vapor-Liquid"}, MaterialSubModelChoice::kByTrueComps, "Yes"},
    {{"Vapor-Liquid-FreeWater", "Vapor-Liquid-FreeWater"}, MaterialSubModelChoice::kEither, nullptr},
    {{"Vapor-Liquid-Liquid", "Vapor-Liquid-Liquid"}, MaterialSubModelChoice::kEither, nullptr},
};
inline constexpr int kMaterialPropertyModels = static_cast<int>(std::size(kMaterialSubModelChoices));
static_assert(2 * kMaterialPropertyModels == static_cast<int>(MaterialSubModel::SSENSOR));

template <class Reader>
bool KZ_MATERIALSTREAM::ReverseFlow(Reader& r) {
  return r.Val(*GLOBALRFLOW) && r.Val(PDRIVEN);
}

template <class Reader>
bool KZ_MATERIALSTREAM::ReverseFlowAtOutlet(Reader& r) {
  return LogicalNot(r.Val(OUT_P.CONNECTED())) && ReverseFlow(r);
}

template <class Reader>
bool KZ_MATERIALSTREAM::GivenOrConnected(Reader& r, KZ_REALVARIABLE& x) {
  return r.Val(x.SPEC()) == 4 || r.Val(x.ISCONNECTED());
}

template <class Walk, class Forward, class Reverse>
void KZ_MATERIALSTREAM::ByFlowDirection(Walk& w, int number, expr::Term flow, Forward forward, Reverse reverse) {
  w.When(number, flow >= 0_i, forward, reverse);
}

// Tested in order, stopping at the first test that fails: the valid phases;
// the inlet free (forward) or reverse flow at the outlet (reverse); the
// electrolyte switch; the mixed substream present.
template <class Reader>
bool KZ_MATERIALSTREAM::SubModelExists(Reader& r, MaterialSubModel which) {
  if (which == MaterialSubModel::SSENSOR) return TextIs(r.Val(SENSORACTIVE), "Yes");
  const int position = static_cast<int>(which);
  const bool reverse = position >= kMaterialPropertyModels;
  const MaterialSubModelChoice& choice = kMaterialSubModelChoices[position % kMaterialPropertyModels];
  if (!TextIs(r.Val(VALIDPHASES), choice.phases[reverse])) return false;
  if (reverse ? !ReverseFlowAtOutlet(r) : !LogicalNot(r.Val(IN_F.CONNECTED()))) return false;
  if (choice.by == MaterialSubModelChoice::kByEflash && !TextIs(r.Val(EFLASH), choice.value)) return false;
  if (choice.by == MaterialSubModelChoice::kByTrueComps && !TextIs(r.Val(TRUECOMPS), choice.value)) return false;
  return TextIs(r.Val(MIXEDSUBSTREAM), "Yes");
}
