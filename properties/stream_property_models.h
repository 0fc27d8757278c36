// The conditional phase sub-models of a stream's state, shared by the polymer
// stream and the stream sensor: each an array over an index set its holder
// computes, the set's row after the array's; and the valid phases that
// choose each.
//   KZ_STREAM_PROPERTY_MODELS(M)   PVAP, PLIQ, PLIQW, PFLASH2, PFLASH2W, PFLASH3
//   for (const auto& [phases, array] : PhaseModels(*this)) ...
#pragma once
#include <array>
#include <utility>

#include "frame/arrays.h"
#include "types/parameter_types.h"

// The sub-models' classes: the files that reach into an element include them.
class KZ_PROPS_FLASH2;
class KZ_PROPS_FLASH2W;
class KZ_PROPS_FLASH3;
class KZ_PROPS_LIQUID;
class KZ_PROPS_LWE;
class KZ_PROPS_VAPOR;

#define KZ_STREAM_PROPERTY_MODELS(M)                                  \
  M(PVAP, KZ_ARRAY_I<KZ_PROPS_VAPOR>, KZ_DIM(KZ_PVAP_SET1))           \
  M(KZ_PVAP_SET1, KZ_INTEGERSET)                                      \
  M(PLIQ, KZ_ARRAY_I<KZ_PROPS_LIQUID>, KZ_DIM(KZ_PLIQ_SET1))          \
  M(KZ_PLIQ_SET1, KZ_INTEGERSET)                                      \
  M(PLIQW, KZ_ARRAY_I<KZ_PROPS_LWE>, KZ_DIM(KZ_PLIQW_SET1))           \
  M(KZ_PLIQW_SET1, KZ_INTEGERSET)                                     \
  M(PFLASH2, KZ_ARRAY_I<KZ_PROPS_FLASH2>, KZ_DIM(KZ_PFLASH2_SET1))    \
  M(KZ_PFLASH2_SET1, KZ_INTEGERSET)                                   \
  M(PFLASH2W, KZ_ARRAY_I<KZ_PROPS_FLASH2W>, KZ_DIM(KZ_PFLASH2W_SET1)) \
  M(KZ_PFLASH2W_SET1, KZ_INTEGERSET)                                  \
  M(PFLASH3, KZ_ARRAY_I<KZ_PROPS_FLASH3>, KZ_DIM(KZ_PFLASH3_SET1))    \
  M(KZ_PFLASH3_SET1, KZ_INTEGERSET)

// Each sub-model's array with the VALIDPHASES value that chooses it, in
// member order.
template <class Holder>
std::array<std::pair<const char*, KZ_BASE_I*>, 6> PhaseModels(Holder& h) {
  return {{{"Vapor-Only", &h.PVAP},
           {"Liquid-Only", &h.PLIQ},
           {"Liquid-FreeWater", &h.PLIQW},
           {"Vapor-Liquid", &h.PFLASH2},
           {"Vapor-Liquid-FreeWater", &h.PFLASH2W},
           {"Vapor-Liquid-Liquid", &h.PFLASH3}}};
}
