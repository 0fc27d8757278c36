// The stream sensor: what a stream reports beyond its own members, each only
// when asked for. CALCPHASEPROPS and VALIDPHASES choose at most one phase
// sub-model (PVAP ... PFLASH3), which splits the stream's state into phases;
// PROPERTYLIST asks for the true composition, petroleum properties, pH and
// cumulative flows; a polymer stream hands its polymer attributes on. The
// holding stream links the externals to its own members (TSTREAM to its T).
//
// Equations, in statement order:
//   stream_sensor_phases.cpp    temperature, property composition, the links
//                               to the phase sub-model, the phase properties
//   stream_sensor_analysis.cpp  the requested analyses and the polymer links
#pragma once
#include "frame/arrays.h"
#include "frame/external.h"
#include "frame/global.h"
#include "pellicon.h"
#include "properties/flash2.h"
#include "properties/flash3.h"
#include "properties/free_water_flash.h"
#include "properties/liquid.h"
#include "properties/liquid_water.h"
#include "properties/stream_property_models.h"
#include "properties/vapor.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/stream_state_rows.h"
#include "types/variable_types.h"

// One row per member: name, type, then optional description, dimension and flags. Arrays with
// KZ_DIM(Components) hold an element per component, while SFLOWC runs over SEGMENTS. TFLASH is the
// temperature exchanged with the phase sub-model; the reported T equals it when phase properties
// are calculated and equals TSTREAM otherwise. ZPROPS is the composition the petroleum and pH
// procedures receive, chosen by PROPPHASE. Every row but the last needs its trailing backslash,
// and a line comment between rows would swallow the rest of the table, since lines are joined
// before comments are removed.
#define KZ_STRMSENSOR_MEMBERS(M)                                                                        \
  M(GLOBALTIMESCALER, KZ_Global<KZ_TIMESCALERPARAMETER>, "Seconds per model time unit")                 \
  M(F, KZ_External<KZ_FLOW_MOL_REV>)                                                                    \
  M(FV, KZ_External<KZ_FLOW_VOL_REV>)                                                                   \
  M(H, KZ_External<KZ_ENTH_MOL>)                                                                        \
  M(MWC, KZ_External<KZ_ARRAY_S<KZ_MOLWEIGHT>>)                                                         \
  M(P, KZ_External<KZ_PRESSURE>)                                                                        \
  M(TSTREAM, KZ_External<KZ_TEMPERATURE>)                                                               \
  M(Z, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)                                                        \
  M(TIMESCALER, KZ_TIMESCALERPARAMETER)                                                                 \
  M(VALIDPROPERTIES, KZ_STRINGSET, kDerived)                                                            \
  M(VALIDPHASES, KZ_VALIDFWPHASETYPE, "Valid phases")                                                   \
  M(CALCPHASEPROPS, KZ_YESNO, "Calculate phase properties")                                             \
  M(PROPERTYLIST, KZ_STRINGSET, "Required properties", kDerived)                                        \
  M(PROPPHASE, KZ_PROPPHASETYPE_STRMSENSOR, "Calculate properties for phase")                           \
  M(PROPPRESSURE, KZ_PRESSURE, "Property pressure")                                                     \
  M(PROPLVOLPCDIST, KZ_PERCENT, "Property liquid volume % distilled")                                   \
  M(SG, KZ_REALVARIABLE, "Specific Gravity (60/60F)")                                                   \
  M(WAT, KZ_REALVARIABLE, "Watson UOP K-factor")                                                        \
  M(CETANENO, KZ_REALVARIABLE, "Cetane Number")                                                         \
  M(REIDVP, KZ_PRESSURE, "Reid Vapor Pressure")                                                         \
  M(D86T, KZ_TEMPERATURE, "ASTM D86 Temperature")                                                       \
  M(D1160T, KZ_TEMPERATURE, "ASTM D1160 Temperature")                                                   \
  M(QVALGRS, KZ_ENTH_MASS, "Gross heating value")                                                       \
  M(QVALNET, KZ_ENTH_MASS, "Net heating value")                                                         \
  M(PH, KZ_PH, "pH")                                                                                    \
  M(FCCUM, KZ_ARRAY_S<KZ_HOLDUP_MOL>, "Cumulative component mole flow", KZ_DIM(Components))             \
  M(FMCCUM, KZ_ARRAY_S<KZ_HOLDUP_MASS>, "Cumulative component mass flow", KZ_DIM(Components))           \
  M(FCUM, KZ_HOLDUP_MOL, "Cumulative total mole flow")                                                  \
  M(FMCUM, KZ_HOLDUP_MASS, "Cumulative total mass flow")                                                \
  M(FVCUM, KZ_VOLUME, "Cumulative total volume flow")                                                   \
  M(TRUE_Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, "True vapor phase molefraction", KZ_DIM(Components))           \
  M(TRUE_X, KZ_ARRAY_S<KZ_MOLEFRACTION>, "True liquid phase molefraction", KZ_DIM(Components))          \
  M(TRUE_S, KZ_ARRAY_S<KZ_MOLEFRACTION>, "True solid phase molefraction", KZ_DIM(Components))           \
  M(TRUE_VF, KZ_VAPFRACTION, "True molar vapor fraction")                                               \
  M(TRUE_SF, KZ_SOLFRACTION, "True molar solid fraction")                                               \
  M(TRUEAPPRATIO, KZ_RATIO_, "True to apparent mole ratio")                                             \
  M(TRUETOTALFLOW, KZ_FLOW_MOL_REV, "True total mole flow")                                             \
  M(TRUETOTALLIQUIDFLOW, KZ_FLOW_MOL_REV, "True liquid mole flow")                                      \
  M(TRUETOTALSOLIDFLOW, KZ_FLOW_MOL_REV, "True solid mole flow")                                        \
  M(TRUETOTALVAPORFLOW, KZ_FLOW_MOL_REV, "True vapor mole flow")                                        \
  M(TRUESOLIDFLOW, KZ_ARRAY_S<KZ_FLOW_MOL_REV>, "True solid component mole flow", KZ_DIM(Components))   \
  M(TRUELIQUIDFLOW, KZ_ARRAY_S<KZ_FLOW_MOL_REV>, "True liquid component mole flow", KZ_DIM(Components)) \
  M(TRUEVAPORFLOW, KZ_ARRAY_S<KZ_FLOW_MOL_REV>, "True vapor component mole flow", KZ_DIM(Components))   \
  M(TRUEFLOW, KZ_ARRAY_S<KZ_FLOW_MOL_REV>, "True total component mole flow", KZ_DIM(Components))        \
  M(T, KZ_TEMPERATURE, "Temperature")                                                                   \
  M(TFLASH, KZ_TEMPERATURE)                                                                             \
  M(ZPROPS, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                                            \
  M(Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Vapor mole fraction", KZ_DIM(Components))                          \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Liquid mole fraction", KZ_DIM(Components))                         \
  M(X1, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Liquid 1 mole fraction", KZ_DIM(Components))                      \
  M(X2, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Liquid 2 mole fraction", KZ_DIM(Components))                      \
  KZ_STREAM_PHASE_FRACTIONS(M)                                                                          \
  M(MW, KZ_MOLWEIGHT, "Molar weight")                                                                   \
  M(RHO, KZ_DENS_MOL, "Molar density")                                                                  \
  M(RHOM, KZ_DENS_MASS, "Mass density")                                                                 \
  M(RHOMV, KZ_DENS_MASS_VAP, "Vapor mass density")                                                      \
  M(RHOML, KZ_DENS_MASS_LIQ, "Liquid mass density")                                                     \
  M(RHOML1, KZ_DENS_MASS_LIQ, "Liquid1 mass density")                                                   \
  M(RHOML2, KZ_DENS_MASS_LIQ, "Liquid2 mass density")                                                   \
  KZ_STREAM_PHASE_PROPERTIES(M)                                                                         \
  M(SOLMODE, KZ_NOTYPE)                                                                                 \
  KZ_STREAM_PROPERTY_MODELS(M)                                                                          \
  M(POLYMER_IN_STREAM, KZ_YESNO, "Yes if stream contains any polymer")                                  \
  M(SEGMENTS, KZ_STRINGSET, OfOption{"SEGMENTS"})                                                       \
  M(ZMOMC, KZ_ZMOM_MASS)                                                                                \
  M(SFLOWC, KZ_ARRAY_S<KZ_SEG_MASS>, KZ_DIM(SEGMENTS))                                                  \
  M(SMOMC, KZ_SMOM_MASS)

// The assignments are numbered in one sequence over three methods: 1 in GlobalDefaults, 2 to 7 in
// IndexSets and 8 to 49 in Statements. IndexSets decides which sub-model has an element, and the
// other steps address it as element 1, so it must exist before Statements hands segments on and
// before EquationSection links to it. The equations have their own sequence, 1 to 100 for the
// phases and 101 to 142 for the analyses.
class TAVRELO_API KZ_STRMSENSOR : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_STRMSENSOR, KZ_GENERICMODEL)
  void GlobalDefaults(Assigner& a);
  // Gives the index set of the chosen sub-model its element and leaves the others empty. With
  // VALIDPHASES at "Vapor-Liquid" and CALCPHASEPROPS at "Yes", only KZ_PFLASH2_SET1 is filled;
  // with "No", none is. A new phase choice needs a set here, an entry among the phase models and
  // its links in PhaseEquations.
  void IndexSets(Assigner& a);
  // Sets defaults, starting values, specifications and upper bounds, and limits PROPERTYLIST to
  // the names in VALIDPROPERTIES. CALCPHASEPROPS starts at "No", so by default the sensor passes
  // the stream's temperature and composition through without a flash. The chosen flash sub-model
  // gets "ProcedurePH" as its basis, in keeping with the pressure and enthalpy linked into it.
  void Statements(Assigner& a);
  // Checks the chosen sub-model, then calls the two parts below in that order. If the chosen
  // element is missing it reports a failure and returns before any equation is stated, because the
  // parts would otherwise address an element that does not exist. The body is in a source file, so
  // each Walk type used must be instantiated there.
  template <class Walk>
  void EquationSection(Walk& w);
  // States T, ZPROPS, the links to the chosen sub-model and the density closure. For
  // "Vapor-Liquid" the links are statements 35 to 48 in blocks 29 to 42, followed by 91 to 94 and
  // 100 in block 81. For a single phase the sub-model supplies RHO and MW directly, so of the
  // closure only statement 100 remains. EquationSection calls this from another source file, which
  // is why the defining file ends with KZ_EQUATION_PART.
  template <class Walk>
  void PhaseEquations(Walk& w);  // analysis/stream_sensor_phases.cpp
  // States only the analyses found in PROPERTYLIST, using T and ZPROPS as PhaseEquations defines
  // them. A cumulative amount grows by its hourly rate times TIMESCALER / 3600 per time unit: a
  // rate of 10 adds 10 when the unit is an hour and about 0.0028 when it is a second. In solution
  // mode 1 the amount decays instead, with about 5 percent left after three time units. Polymer
  // links cover only the segments that both the sensor and the sub-model hold.
  template <class Walk>
  void AnalysisEquations(Walk& w);  // analysis/stream_sensor_analysis.cpp

  // Whether the options choose the phase sub-model of `phases` (a value of
  // VALIDPHASES): its array then holds element 1.
  template <class Reader>
  bool Calculates(Reader& r, const char* phases) {
    // Both options are read anew at each call, through an Assigner during the assignments and a
    // Walk during the equations. The answers can therefore differ between the two stages, which is
    // the case EquationSection checks for. As VALIDPHASES holds one value, at most one of the
    // distinct phase names gives true.
    return TextIs(r.Val(VALIDPHASES), phases) && TextIs(r.Val(CALCPHASEPROPS), "Yes");
  }
};
