// The exported entry points of a model, stream or structure type NAME (class
// KZ_NAME), all with C linkage:
//   NAMEFactory()       a new instance built with the complete flag, holding one
//                       reference; null when no memory could be had
//   NAMEPropertyInfo()  the address of the type's own 32-bit cell, zero at load,
//                       which belongs to the host
//   _CompatibilityNAME  32-bit integer 6
//   _JacDataNAME        32-bit count 22, then 22 32-bit values for the host
// KIND is Model, Stream or Structure: the generic base the class derives from.
#pragma once
#include <cstdint>
#include <type_traits>

#include "frame/api.h"
#include "frame/create.h"
#include "pellicon.h"

namespace entry_point_kind {
using Model = KZ_GENERICMODEL;
using Stream = KZ_GENERICSTREAM;
using Structure = KZ_GENERICSTRUCTURE;
}  // namespace entry_point_kind

struct JacDataBlock {
  std::int32_t count;
  std::int32_t values[22];
};

#define TAVRELO_ENTRY_POINTS(NAME, KIND)                                         \
  static_assert(std::is_base_of_v<entry_point_kind::KIND, KZ_##NAME>,            \
                "KZ_" #NAME " does not derive from the generic " #KIND " base"); \
  extern "C" TAVRELO_API KZ_##NAME* NAME##Factory() {                            \
    KZ_##NAME* instance = CreateForHost<KZ_##NAME>(true);                        \
    if (instance) instance->AddRef();                                            \
    return instance;                                                             \
  }                                                                              \
  extern "C" TAVRELO_API std::int32_t* NAME##PropertyInfo() {                    \
    static std::int32_t cell = 0;                                                \
    return &cell;                                                                \
  }                                                                              \
  extern "C" TAVRELO_API const std::int32_t _Compatibility##NAME = 6;            \
  extern "C" TAVRELO_API const JacDataBlock _JacData##NAME = {22, {}};
