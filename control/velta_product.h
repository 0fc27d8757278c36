// The product adapter: hands a flowsheet stream on PROD out to an outside
// simulator in SI units on EXPORT, with the flash type and the valid phases
// the outside simulator is to treat it with. FLASHTYPE and VALIDPHASES keep
// their types' defaults, for the outside simulator to read: the adapter
// assigns nothing.
#pragma once
#include "pellicon.h"
#include "types/exchange_port.h"
#include "types/material_ports.h"
#include "types/parameter_types.h"
#include "types/protocol.h"

#define KZ_VELTAPRODUCT_MEMBERS(M)                                                                \
  M(FLASHTYPE, KZ_EXPORTFLASHTYPE, "Flash type for the Velta stream to be attached to this port") \
  M(VALIDPHASES, KZ_VALIDPHASETYPE, "Valid phases")                                               \
  M(PROD, KZ_MOLEFRACTIONPORT, InPort(0))                                                         \
  M(EXPORT, KZ_MOLEFRACTIONPORT_SI, OutPort(0))

class TAVRELO_API KZ_VELTAPRODUCT : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_VELTAPRODUCT, KZ_GENERICMODEL)
  template <class Walk>
  void EquationSection(Walk& w);
};
