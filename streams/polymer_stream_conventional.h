// The polymer stream's members as an ordinary material stream: switches,
// component and record-name sets, flows and compositions on every basis
// (specified, current and normalized), state and phase properties, the
// inlet-to-outlet differences, the conditional property sub-models, the
// assay and blend records and the stream sensor.
#pragma once
#include "frame/arrays.h"
#include "properties/stream_property_models.h"
#include "types/parameter_types.h"
#include "types/stream_state_rows.h"
#include "types/variable_types.h"

// The records' and sensor's classes: the files that reach into an element
// include them.
class KZ_ASSAY;
// Naming the class is enough for the BLENDS row to use it as an element type. Code that reads a
// member of an element, or needs its size, must see the full definition first.
class KZ_BLEND;
// SSENSOR's element type. ConventionalDefaults copies the stream's VALIDPHASES into sensor element
// 1, and only when the sensor is active and the element exists, so that source includes the
// sensor's header while this one does not need it.
class KZ_STRMSENSOR;

// Endings tell the stages of a flow or composition apart: R is specified, N is normalized, and no
// ending is current. Specified component arrays run over FEEDINDEX, while standard-volume ones
// after that stage, and the concentrations C and CM, run over FEEDINDEX1. Both sets are empty when
// the inlet is connected, so use Element and test for null there. ConnectedInlet then works from
// ZN: with ZN of 0.5 and 0.5, MWC of 20 and 60 and F of 10, FCN is 5 and 5, FMCN 100 and 300, FM
// 400, and ZMN 0.25 and 0.75.
#define KZ_POLYMERSTREAM_CONVENTIONAL(M)                                                             \
  M(VALIDPHASES, KZ_VALIDFWPHASETYPE, "Valid phases")                                                \
  M(FLOWBASIS, KZ_FLOWBASISVAL_POLYMERSTREAM, "Flow basis")                                          \
  M(COMPBASIS, KZ_COMPBASISVAL_POLYMERSTREAM, "Composition basis")                                   \
  M(TOTFLOWSPEC, KZ_LOGICALPARAMETER, "Normalize component flows")                                   \
  M(PDRIVEN, KZ_LOGICALPARAMETER, "Model is pressure driven")                                        \
  M(SOLVENT, KZ_SOLVENTTYPE_POLYMERSTREAM, "Component ID of solvent")                                \
  M(ASSAYBLEND, KZ_LOGICALPARAMETER, "Use petroleum assays/blends")                                  \
  KZ_STREAM_SETS(M, KZ_STREAM_NO_ROWS)                                                               \
  M(SENSORACTIVE, KZ_YESNO, "Stream sensor is active")                                               \
  M(PASSTHROUGH, KZ_PASSTHROUGHVAL_POLYMERSTREAM, "Input to output connection")                      \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")                                             \
  M(F, KZ_FLOW_MOL_REV, "Total mole flow")                                                           \
  M(FM, KZ_FLOW_MASS, "Total mass flow")                                                             \
  M(FV, KZ_FLOW_VOL_REV, "Total volume flow")                                                        \
  M(FVLSTD, KZ_FLOW_VOL, "Total std. liq. vol. flow")                                                \
  M(FR, KZ_FLOW_MOL, "Specified total molar flow")                                                   \
  M(FMR, KZ_FLOW_MASS, "Specified total mass flow")                                                  \
  M(FVR, KZ_FLOW_VOL, "Specified total volume flow")                                                 \
  M(FVLSTDR, KZ_FLOW_VOL, "Specified total std. liq. vol. flow")                                     \
  M(ZR, KZ_ARRAY_S<KZ_MOLEFRACTION_WIDE>, "Specified mole fraction", KZ_DIM(FEEDINDEX))              \
  M(ZMR, KZ_ARRAY_S<KZ_MASSFRACTION_WIDE>, "Specified mass fraction", KZ_DIM(FEEDINDEX))             \
  M(ZVLSTDR, KZ_ARRAY_S<KZ_POS_LARGE>, "Specified std. liq. vol. fraction", KZ_DIM(FEEDINDEX))       \
  M(FCR, KZ_ARRAY_S<KZ_FLOW_MOL>, "Specified component mole flow", KZ_DIM(FEEDINDEX))                \
  M(FMCR, KZ_ARRAY_S<KZ_FLOW_MASS>, "Specified component mass flow", KZ_DIM(FEEDINDEX))              \
  M(FVLSTDCR, KZ_ARRAY_S<KZ_FLOW_VOL>, "Specified component std. liq. vol. flow", KZ_DIM(FEEDINDEX)) \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION_WIDE>, KZ_DIM(Components))                                         \
  M(ZM, KZ_ARRAY_S<KZ_MASSFRACTION_WIDE>, KZ_DIM(Components))                                        \
  M(ZVLSTD, KZ_ARRAY_S<KZ_POS_LARGE>, KZ_DIM(FEEDINDEX1))                                            \
  M(FC, KZ_ARRAY_S<KZ_FLOW_MOL>, KZ_DIM(Components))                                                 \
  M(FMC, KZ_ARRAY_S<KZ_FLOW_MASS>, KZ_DIM(Components))                                               \
  M(FVLSTDC, KZ_ARRAY_S<KZ_FLOW_VOL>, KZ_DIM(FEEDINDEX1))                                            \
  M(ZN, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Mole fraction", KZ_DIM(Components))                            \
  M(ZMN, KZ_ARRAY_S<KZ_MASSFRACTION>, "Mass fraction", KZ_DIM(Components))                           \
  M(ZVLSTDN, KZ_ARRAY_S<KZ_FRACTION>, "std. liq. vol. fraction", KZ_DIM(FEEDINDEX1))                 \
  M(FCN, KZ_ARRAY_S<KZ_FLOW_MOL>, "Component mole flow", KZ_DIM(Components))                         \
  M(FMCN, KZ_ARRAY_S<KZ_FLOW_MASS>, "Component mass flow", KZ_DIM(Components))                       \
  M(FVLSTDCN, KZ_ARRAY_S<KZ_FLOW_VOL>, "Component std. liq. vol. flow", KZ_DIM(FEEDINDEX1))          \
  M(C, KZ_ARRAY_S<KZ_CONC_MOLE>, "Mole concentration", KZ_DIM(FEEDINDEX1))                           \
  M(CM, KZ_ARRAY_S<KZ_CONC_MASS>, "Mass concentration", KZ_DIM(FEEDINDEX1))                          \
  KZ_STREAM_STATE(M)                                                                                 \
  KZ_STREAM_DIFFERENCES(M)                                                                           \
  KZ_STREAM_PROPERTY_MODELS(M)                                                                       \
  M(ASSAYS, KZ_ARRAY_S<KZ_ASSAY>, KZ_DIM(ASSAYNAMES))                                                \
  M(BLENDS, KZ_ARRAY_S<KZ_BLEND>, KZ_DIM(BLENDNAMES))                                                \
  M(SSENSOR, KZ_ARRAY_I<KZ_STRMSENSOR>, ExternalsMapText("TSTREAM"), KZ_DIM(KZ_SSENSOR_SET1))        \
  M(KZ_SSENSOR_SET1, KZ_INTEGERSET)
