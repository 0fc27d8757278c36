// A test-only type whose member list holds every kind of row: global and
// external references, ports with directions and host port types, arrays
// with internal index sets in both positions or only the second, and an
// array of sub-models with an externals map.
#pragma once
#include "frame/arrays.h"
#include "frame/external.h"
#include "frame/global.h"
#include "support/walker_types.h"
#include "types/heat_port.h"
#include "types/parameter_types.h"

#define KZ_TESTMEMBERS_MEMBERS(M)                                     \
  M(P_MAX, KZ_Global<KZ_REALPARAMETER>, "Pressure upper limit (bar)") \
  M(P_MIN, KZ_Global<KZ_REALPARAMETER>)                               \
  M(PROPMODE, KZ_Global<KZ_PROPERTYMODE>, "Global property mode")     \
  M(EFFTYPE, KZ_External<KZ_EFFICTYPE>)                               \
  M(T, KZ_External<KZ_TEMPERATURE>)                                   \
  M(IN_F, KZ_HEATPORT, "Input", InPort(1))                            \
  M(OUT_F, KZ_HEATPORT, "Output", OutPort(0))                         \
  M(GRID, KZ_ARRAY_II<KZ_NOTYPE>, "Grid values")                      \
  M(KZ_GRID_SET1, KZ_INTEGERSET)                                      \
  M(KZ_GRID_SET2, KZ_INTEGERSET)                                      \
  M(SHIFT, KZ_ARRAY_SI<KZ_NOTYPE>)                                    \
  M(KZ_SHIFT_SET2, KZ_INTEGERSET)                                     \
  M(SENSOR, KZ_ARRAY_I<KZ_TESTCALLER>, ExternalsMapText("TSTREAM"))   \
  M(Q, KZ_ENTHFLOW, "Heat flow rate")

class KZ_TESTMEMBERS : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTMEMBERS, KZ_GENERICMODEL)
};
