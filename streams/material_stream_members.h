// Member rows of the material stream (types/README.md, Members), one run per
// group in member order. The property sub-models are one family written
// once for the forward and the reverse-flow arrays.
#pragma once
#include "analysis/assay.h"
#include "analysis/blend.h"
#include "analysis/stream_sensor.h"
#include "frame/global.h"
#include "frame/global_structure.h"
#include "properties/chemistry.h"
#include "properties/eflash.h"
#include "properties/flash2.h"
#include "properties/flash3.h"
#include "properties/free_water_flash.h"
#include "properties/liquid.h"
#include "properties/liquid_water.h"
#include "properties/solid.h"
#include "properties/vapor.h"
#include "types/size_intervals.h"
#include "types/stream_port.h"
#include "types/stream_state_rows.h"

// The stream classes a stream knows: the flowsheet's set of them and its
// class name only these.
inline constexpr const char* kStreamClasses = "CONVEN\"MCINCPSD\"MIXCINC\"MIXCIPSD\"MIXCISLD\"MIXNC\"MIXNCPSD\"";
// The global class name and the set of classes take the same limit from this macro, so a class
// added to kStreamClasses is allowed in both. In that string a quotation mark ends each name, the
// last one included, and a new name needs its own. Braces do not shield a comma from the
// preprocessor: written out in a row, this text would count as two arguments of M, while the
// macro's name is collected as one. A row macro that hands the expanded text on to another macro
// has to allow for the extra comma.
#define KZ_STREAM_CLASSES \
  Among { kStreamClasses, "stream classes" }

// Flowsheet-wide globals, sorted ignoring case.
#define KZ_MATERIALSTREAM_GLOBALS(M)                                                                       \
  KZ_SOLID_ATTRIBUTE_GLOBALS(M)                                                                            \
  M(GLOBALFLASHBASIS, KZ_Global<KZ_FLASHMODE>, "Global flash calculation method")                          \
  M(GLOBALPDRIVEN, KZ_Global<KZ_LOGICALPARAMETER>, "Simulation is pressure driven")                        \
  M(GLOBALRFLOW, KZ_Global<KZ_LOGICALPARAMETER>, "Simulation supports reverse flow")                       \
  M(GLOBALSTREAMCLASS, KZ_Global<KZ_COMPONENTS>, "Global Stream Class", KZ_STREAM_CLASSES)                 \
  M(NINTERVALSCI, KZ_Global<KZ_INTEGERPARAMETER>, "Number of intervals for CI substreams", kIntervalCount) \
  M(NINTERVALSNC, KZ_Global<KZ_INTEGERPARAMETER>, "Number of intervals for NC substreams", kIntervalCount) \
  M(PROXANALATTS, KZ_Global<KZ_STRINGSET>, KZ_ANALYSIS_ITEMS(PROXANAL))                                    \
  M(PROXANALCOMPS, KZ_Global<KZ_STRINGSET>, "Components with PROXANAL attribute")                          \
  M(STREAMCLASSSET, KZ_Global<KZ_STRINGSET>, KZ_STREAM_CLASSES)                                            \
  M(SULFANALATTS, KZ_Global<KZ_STRINGSET>, KZ_ANALYSIS_ITEMS(SULFANAL))                                    \
  M(SULFANALCOMPS, KZ_Global<KZ_STRINGSET>, "Components with SULFANAL attribute")                          \
  M(ULTANALATTS, KZ_Global<KZ_STRINGSET>, KZ_ANALYSIS_ITEMS(ULTANAL))                                      \
  M(ULTANALCOMPS, KZ_Global<KZ_STRINGSET>, "Components with ULTANAL attribute")                            \
  M(UPDATEVERSION, KZ_Global<KZ_REALPARAMETER>)

// Either port may be left unconnected, and other code decides by that. An open IN_F makes
// DefaultCompositions derive FEEDINDEX from the component list or from FEEDCOMPS, whereas a
// connected one leaves it empty unless the stream is pressure driven, supports reverse flow and
// has an open OUT_P. The names describe forward flow only: when F reverses, InletState reads HREV
// and ZREV from OUT_P, and TREV too if IN_F is connected. The ports also carry the factors between
// specified and actual flow, IN_F.AV forwards and OUT_P.AVREV backwards.
#define KZ_MATERIALSTREAM_PORTS(M)                   \
  M(IN_F, KZ_VEPORT, "Input, (Optional)", InPort(1)) \
  M(OUT_P, KZ_VEPORT, "Output, (Optional)", OutPort(1))

// The components the solid phase may hold, a set the polymer stream lacks.
#define KZ_MATERIALSTREAM_SOLID_SETS(M) M(SCOMPS, KZ_STRINGSET, OfComponents())

// Options and the component sets they decide.
#define KZ_MATERIALSTREAM_OPTIONS(M)                                             \
  M(VALIDPHASES, KZ_VALIDFWPHASETYPE, "Valid phases")                            \
  M(FLOWBASIS, KZ_FLOWBASISVAL_MATERIALSTREAM, "Flow basis")                     \
  M(COMPBASIS, KZ_COMPBASISVAL_MATERIALSTREAM, "Composition basis")              \
  M(TOTFLOWSPEC, KZ_LOGICALPARAMETER, "Normalize component flows")               \
  M(PDRIVEN, KZ_LOGICALPARAMETER, "Model is pressure driven")                    \
  M(SOLVENT, KZ_SOLVENTTYPE_MATERIALSTREAM, "Component ID of solvent")           \
  M(ASSAYBLEND, KZ_LOGICALPARAMETER, "Use petroleum assays/blends")              \
  KZ_STREAM_SETS(M, KZ_MATERIALSTREAM_SOLID_SETS)                                \
  M(SENSORACTIVE, KZ_YESNO, "Stream sensor is active")                           \
  M(PASSTHROUGH, KZ_PASSTHROUGHVAL_MATERIALSTREAM, "Input to output connection") \
  M(TEARSTREAM, KZ_LOGICALPARAMETER, "Tear the stream")                          \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")

// Total flows, compositions and component flows on every basis (R: the
// specified form, N: the normalised one), and concentrations.
#define KZ_MATERIALSTREAM_FLOWS(M)                                                                       \
  M(F, KZ_FLOW_MOL_REV, "Total mole flow")                                                               \
  M(FM, KZ_FLOW_MASS_REV, "Total mass flow")                                                             \
  M(FV, KZ_FLOW_VOL_REV, "Total volume flow")                                                            \
  M(FVLSTD, KZ_FLOW_VOL_REV, "Total std. liq. vol. flow")                                                \
  M(FR, KZ_FLOW_MOL_REV, "Specified total molar flow")                                                   \
  M(FMR, KZ_FLOW_MASS_REV, "Specified total mass flow")                                                  \
  M(FVR, KZ_FLOW_VOL_REV, "Specified total volume flow")                                                 \
  M(FVLSTDR, KZ_FLOW_VOL_REV, "Specified total std. liq. vol. flow")                                     \
  M(ZR, KZ_ARRAY_S<KZ_MOLEFRACTION_WIDE>, "Specified mole fraction", KZ_DIM(FEEDINDEX))                  \
  M(ZMR, KZ_ARRAY_S<KZ_MASSFRACTION_WIDE>, "Specified mass fraction", KZ_DIM(FEEDINDEX))                 \
  M(ZVLSTDR, KZ_ARRAY_S<KZ_POS_LARGE>, "Specified std. liq. vol. fraction", KZ_DIM(FEEDINDEX))           \
  M(FCR, KZ_ARRAY_S<KZ_FLOW_MOL_REV>, "Specified component mole flow", KZ_DIM(FEEDINDEX))                \
  M(FMCR, KZ_ARRAY_S<KZ_FLOW_MASS_REV>, "Specified component mass flow", KZ_DIM(FEEDINDEX))              \
  M(FVLSTDCR, KZ_ARRAY_S<KZ_FLOW_VOL_REV>, "Specified component std. liq. vol. flow", KZ_DIM(FEEDINDEX)) \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION_WIDE>, KZ_DIM(Components))                                             \
  M(ZM, KZ_ARRAY_S<KZ_MASSFRACTION_WIDE>, KZ_DIM(Components))                                            \
  M(ZVLSTD, KZ_ARRAY_S<KZ_POS_LARGE>, KZ_DIM(FEEDINDEX1))                                                \
  M(FC, KZ_ARRAY_S<KZ_FLOW_MOL_REV>, KZ_DIM(Components))                                                 \
  M(FMC, KZ_ARRAY_S<KZ_FLOW_MASS_REV>, KZ_DIM(Components))                                               \
  M(FVLSTDC, KZ_ARRAY_S<KZ_FLOW_VOL_REV>, KZ_DIM(FEEDINDEX1))                                            \
  M(ZN, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Mole fraction", KZ_DIM(Components))                                \
  M(ZMN, KZ_ARRAY_S<KZ_MASSFRACTION>, "Mass fraction", KZ_DIM(Components))                               \
  M(ZVLSTDN, KZ_ARRAY_S<KZ_FRACTION>, "std. liq. vol. fraction", KZ_DIM(FEEDINDEX1))                     \
  M(FCN, KZ_ARRAY_S<KZ_FLOW_MOL_REV>, "Component mole flow", KZ_DIM(Components))                         \
  M(FMCN, KZ_ARRAY_S<KZ_FLOW_MASS_REV>, "Component mass flow", KZ_DIM(Components))                       \
  M(FVLSTDCN, KZ_ARRAY_S<KZ_FLOW_VOL_REV>, "Component std. liq. vol. flow", KZ_DIM(FEEDINDEX1))          \
  M(C, KZ_ARRAY_S<KZ_CONC_MOLE>, "Mole concentration", KZ_DIM(FEEDINDEX))                                \
  M(CM, KZ_ARRAY_S<KZ_CONC_MASS>, "Mass concentration", KZ_DIM(FEEDINDEX))

// True components and the electrolyte chemistry.
#define KZ_MATERIALSTREAM_TRUE_COMPONENTS(M)                                                      \
  M(CHEMID, KZ_STRINGPARAMETER)                                                                   \
  M(F_T, KZ_FLOW_MOL_REV, "True total mole flow")                                                 \
  M(GEN, KZ_ARRAY_S<KZ_NOTYPE>, "Electrolyte Chemistry Component Generation", KZ_DIM(Components)) \
  M(GLOBALCHEM, KZ_STRINGSET, kDerived)                                                           \
  M(MW_A, KZ_MOLWEIGHT, "Molar weight of specified feed")                                         \
  M(RHO_A, KZ_DENS_MOL_LIQ, "Liquid molar density")                                               \
  M(SIMAPP, KZ_STRINGSET, "Simulation approach", kDerived)                                        \
  M(SSIMAPP, KZ_STRINGPARAMETER)                                                                  \
  M(TRUECOMPS, KZ_YESNO, "Flash uses True Components")                                            \
  M(EFLASH, KZ_YESNO, "Flash uses True Components")                                               \
  M(ZR_N, KZ_ARRAY_S<KZ_MOLEFRACTION_WIDE>, KZ_DIM(Components))                                   \
  M(CHEMISTRYNAME, KZ_GLOBALSTRUCTUREREFNAME<KZ_CHEMISTRY>,                                       \
    "Name of the Global Structure of Electrolyte Chemistry Information")                          \
  M(MIXEDSUBSTREAM, KZ_YESNO, "Mixed substream is present")

// The property sub-models, X(M, array, element type) in member order, each
// with the given suffix: the forward arrays without one, the reverse-flow
// arrays with _REV.
#define KZ_MATERIALSTREAM_PROPERTY_MODELS(X, M, SUFFIX) \
  X(M, PSOL##SUFFIX, KZ_PROPS_SOLID)                    \
  X(M, PVAP##SUFFIX, KZ_PROPS_VAPOR)                    \
  X(M, PEVAP##SUFFIX, KZ_PROPS_EFLASH)                  \
  X(M, PLIQ##SUFFIX, KZ_PROPS_LIQUID)                   \
  X(M, PELIQ##SUFFIX, KZ_PROPS_EFLASH)                  \
  X(M, PLIQW##SUFFIX, KZ_PROPS_LWE)                     \
  X(M, PFLASH2##SUFFIX, KZ_PROPS_FLASH2)                \
  X(M, PEFLASH2##SUFFIX, KZ_PROPS_EFLASH)               \
  X(M, PFLASH2W##SUFFIX, KZ_PROPS_FLASH2W)              \
  X(M, PFLASH3##SUFFIX, KZ_PROPS_FLASH3)

// A conditional sub-model: its array and the internal index set over it.
#define KZ_MATERIALSTREAM_SUB_MODEL(M, NAME, TYPE)    \
  M(NAME, KZ_ARRAY_I<TYPE>, KZ_DIM(KZ_##NAME##_SET1)) \
  M(KZ_##NAME##_SET1, KZ_INTEGERSET)

// The list of ten models is expanded twice, and each entry yields two rows, the array and its
// index set, which makes 40 rows. The empty last argument of the first expansion is valid and
// pastes nothing, so PSOL stays PSOL with KZ_PSOL_SET1, while the second gives PSOL_REV with
// KZ_PSOL_REV_SET1. The suffix is joined to the name before the set's name is built from it, which
// keeps array and set in step. A model added to the list gets its forward and reverse arrays from
// here, but its links and the options handed to it are written out separately.
#define KZ_MATERIALSTREAM_SUB_MODELS(M)                               \
  KZ_MATERIALSTREAM_PROPERTY_MODELS(KZ_MATERIALSTREAM_SUB_MODEL, M, ) \
  KZ_MATERIALSTREAM_PROPERTY_MODELS(KZ_MATERIALSTREAM_SUB_MODEL, M, _REV)

// The petroleum assays and blends by name, and the stream sensor over its
// index set; the host maps the sensor's TSTREAM to the stream's temperature.
#define KZ_MATERIALSTREAM_ANALYSIS(M)                                                         \
  M(ASSAYS, KZ_ARRAY_S<KZ_ASSAY>, KZ_DIM(ASSAYNAMES))                                         \
  M(BLENDS, KZ_ARRAY_S<KZ_BLEND>, KZ_DIM(BLENDNAMES))                                         \
  M(SSENSOR, KZ_ARRAY_I<KZ_STRMSENSOR>, ExternalsMapText("TSTREAM"), KZ_DIM(KZ_SSENSOR_SET1)) \
  M(KZ_SSENSOR_SET1, KZ_INTEGERSET)

// The non-conventional (NC) and conventional-inert (CI) solid substreams.
#define KZ_MATERIALSTREAM_SOLIDS(M)                                       \
  M(STREAMCLASS, KZ_COMPONENTS, "Local stream class")                     \
  M(SOLIDSPRESENT, KZ_YESNO, "NC or CI solids present?")                  \
  M(NCSOLID, KZ_INTEGERSET, kNumbersFromOne)                              \
  M(CISOLID, KZ_INTEGERSET, kNumbersFromOne)                              \
  M(PSDCI, KZ_INTEGERPARAMETER, kDistributionSwitch)                      \
  M(PSDNC, KZ_INTEGERPARAMETER, kDistributionSwitch)                      \
  M(NCSOLIDS, KZ_COMPONENTLISTNAME, "Componentlist name of NC substream") \
  M(CISOLIDS, KZ_COMPONENTLISTNAME, "Componentlist name of CI substream") \
  M(RHOM_NC, KZ_POS_SMALL)                                                \
  M(RHO_CI, KZ_DENS_MOL)
