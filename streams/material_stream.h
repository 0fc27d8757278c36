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
#pragma once
#include <iterator>

#include "frame/value_helpers.h"
#include "streams/material_stream_members.h"
#include "types/protocol.h"
#include "types/scripts.h"

#define KZ_MATERIALSTREAM_MEMBERS(M)     \
  KZ_MATERIALSTREAM_GLOBALS(M)           \
  KZ_MATERIALSTREAM_PORTS(M)             \
  KZ_MATERIALSTREAM_OPTIONS(M)           \
  KZ_MATERIALSTREAM_FLOWS(M)             \
  KZ_MATERIALSTREAM_STATE(M)             \
  KZ_MATERIALSTREAM_DIFFERENCES(M)       \
  KZ_MATERIALSTREAM_TRUE_COMPONENTS(M)   \
  KZ_MATERIALSTREAM_SUB_MODELS(M)        \
  KZ_MATERIALSTREAM_ANALYSIS(M)          \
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

class KZ_MATERIALSTREAM : public KZ_GENERICSTREAM {
  KZ_GENERATED_TYPE(KZ_MATERIALSTREAM, KZ_GENERICSTREAM)
  KZ_SCRIPTED
  void SetDims() override;
  void GlobalDefaults(Assigner& a);
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);

  // Whether a conditional sub-model exists, read through the assigner or
  // either equation walker: its index set holds 1 exactly then, and the
  // statements over the sub-model loop over [1 : flag] from it.
  template <class Reader>
  bool SubModelExists(Reader& r, MaterialSubModel which);
  // Reverse flow can enter at the outlet: it is free and the flowsheet and
  // the stream are pressure driven with reverse flow.
  template <class Reader>
  bool ReverseFlowAtOutlet(Reader& r);

 private:
  void DefaultOptions(Assigner& a);
  void DefaultCompositions(Assigner& a);
  void TrueComponents(Assigner& a);
  void HandOverToSubModels(Assigner& a);
  void Specifications(Assigner& a);
  void SensorPhases(Assigner& a);
  void SolidSubstreams(Assigner& a);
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
bool KZ_MATERIALSTREAM::ReverseFlowAtOutlet(Reader& r) {
  return LogicalNot(r.Val(OUT_P.CONNECTED())) && r.Val(*GLOBALRFLOW) && r.Val(PDRIVEN);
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
