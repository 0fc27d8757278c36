// A test-only model that holds the external-bound two-phase flash and owns
// the eleven objects its references are bound to, by name.
#pragma once
#include "properties/flash2_ext.h"

#define KZ_TESTFLASH2HOLDER_MEMBERS(M)                  \
  M(EFFTYPE, KZ_EFFICTYPE)                              \
  M(HL, KZ_ENTH_MOL_LIQ)                                \
  M(HV, KZ_ENTH_MOL_VAP)                                \
  M(LF, KZ_LIQFRACTION)                                 \
  M(MWV, KZ_MOLWEIGHT)                                  \
  M(P, KZ_PRESSURE)                                     \
  M(RHOV, KZ_DENS_MOL_VAP)                              \
  M(T, KZ_TEMPERATURE)                                  \
  M(VF, KZ_VAPFRACTION)                                 \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components)) \
  M(Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components)) \
  M(FLASH, KZ_PROPS_FLASH2_EXT)

class KZ_TESTFLASH2HOLDER : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTFLASH2HOLDER, KZ_GENERICMODEL)
};
