/*
 * Prepares the sensor's data and then states its equations. The options VALIDPHASES and
 * CALCPHASEPROPS decide which sub-model index set gets an element, and the assignments then fill
 * in defaults, starting values, bounds and what the chosen sub-model needs. The equation step
 * first checks that the chosen element really exists, because the options may have changed since
 * the index sets were made. Only then does it run the phase equations, followed by the analyses.
 */
#include "analysis/stream_sensor.h"

#include <cstdio>
#include <string>

#include "frame/host_services.h"
#include "properties/conventions.h"

const char* KZ_STRMSENSOR::KZ_ContainerId() { return "Model STRMSENSOR\tV7.2"; }

// 3600 seconds per time unit means that model time runs in hours. The cumulative-flow equations
// divide 3600 by the time scaler, so this default gives them a factor of 1.
void KZ_STRMSENSOR::GlobalDefaults(Assigner& a) { a.Set(1, *GLOBALTIMESCALER, 3600.0); }

void KZ_STRMSENSOR::IndexSets(Assigner& a) {
  a.IndexSet(2, KZ_PVAP_SET1, OneIf(Calculates(a, "Vapor-Only")));
  a.IndexSet(3, KZ_PLIQ_SET1, OneIf(Calculates(a, "Liquid-Only")));
  a.IndexSet(4, KZ_PLIQW_SET1, OneIf(Calculates(a, "Liquid-FreeWater")));
  a.IndexSet(5, KZ_PFLASH2_SET1, OneIf(Calculates(a, "Vapor-Liquid")));
  a.IndexSet(6, KZ_PFLASH2W_SET1, OneIf(Calculates(a, "Vapor-Liquid-FreeWater")));
  a.IndexSet(7, KZ_PFLASH3_SET1, OneIf(Calculates(a, "Vapor-Liquid-Liquid")));
}

void KZ_STRMSENSOR::Statements(Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  // Each component's element of a cumulative amount: its specification,
  // its start (an integer 0) and its upper bound.
  auto cumulative = [&](int ordinal, auto& amounts) {
    KZ_StringSetIter spec(a.Val(list));
    while (spec.Next()) a.Spec(ordinal, amounts(a.Val(spec)), 2);
    KZ_StringSetIter start(a.Val(list));
    while (start.Next()) a.Set(ordinal + 1, amounts(a.Val(start)), 0);
    KZ_StringSetIter upper(a.Val(list));
    while (upper.Next()) a.Set(ordinal + 2, amounts(a.Val(upper)).UPPER(), 1e20);
  };
  // The flash basis of a chosen flash sub-model.
  auto procedureBasis = [&](int ordinal, const char* phases, auto& flash) {
    // Looping over a set that is empty for an unchosen sub-model keeps the assignment from
    // addressing an element that was not made.
    KZ_IntegerSetIter i(OneIf(Calculates(a, phases)));
    while (i.Next()) a.Set(ordinal, flash(a.Val(i)).FLASHBASIS, "ProcedurePH");
  };
  // A polymer stream's segments, handed to the chosen sub-model.
  auto polymerInto = [&](int ordinal, auto& subModel) {
    // Element 1 is addressed without a test here, so the caller must already have matched the
    // options to this sub-model. Each call takes two statement numbers, such as 40 and 41.
    a.Set(ordinal, subModel(1).POLYMERPROP, "yes");
    a.Set(ordinal + 1, subModel(1).SEGMENTS, a.Val(SEGMENTS));
  };

  a.Set(8, TIMESCALER, a.Val(*GLOBALTIMESCALER));
  // AnalysisEquations tests for these names as literal text, so a name changed here has to change
  // there too.
  a.Derive(9, VALIDPROPERTIES,
           KZ_StrSetValue("ASTM D1160 Temperature\"ASTM D86 Temperature\"Cetane Number\"Cumulative flows\"Low Heating "
                          "Values\"pH\"Reid Vapor Pressure\"Specific Gravity (60/60 F)\"True Composition\"Watson UOP "
                          "K-factor\""),
           "the properties the sensor computes");
  a.Within(PROPERTYLIST, a.Val(VALIDPROPERTIES), "VALIDPROPERTIES");
  a.Set(10, CALCPHASEPROPS, "No");
  a.Spec(11, PROPPRESSURE, 4);
  a.Spec(12, PROPLVOLPCDIST, 4);
  a.Set(13, D86T.UPPER(), 1e37);
  a.Set(14, D1160T.UPPER(), 1e37);
  // Each call uses three numbers, 15 to 17 and then 18 to 20, so the next free one is 21.
  cumulative(15, FCCUM);
  cumulative(18, FMCCUM);
  // The two totals get no specification, unlike the component amounts and FVCUM, because equations
  // 126 and 127 compute them as sums.
  a.Set(21, FCUM, 0);
  a.Set(22, FCUM.UPPER(), 1e20);
  a.Set(23, FMCUM, 0);
  a.Set(24, FMCUM.UPPER(), 1e20);
  a.Spec(25, FVCUM, 2);
  a.Set(26, FVCUM, 0);
  a.Set(27, FVCUM.UPPER(), 1e20);
  EvenComposition(a, 28, TRUE_Y, list);
  EvenComposition(a, 29, TRUE_X, list);
  EvenComposition(a, 30, TRUE_S, list);
  EvenComposition(a, 31, ZPROPS, list);
  EvenComposition(a, 32, Y, list);
  EvenComposition(a, 33, X, list);
  EvenComposition(a, 34, X1, list);
  EvenComposition(a, 35, X2, list);
  procedureBasis(36, "Vapor-Liquid", PFLASH2);
  procedureBasis(37, "Vapor-Liquid-FreeWater", PFLASH2W);
  procedureBasis(38, "Vapor-Liquid-Liquid", PFLASH3);
  a.Set(39, POLYMER_IN_STREAM, "No");
  // Vapor-Only has no branch, so nothing is handed on for it; AnalysisEquations links the same
  // five choices.
  if (TextIs(a.Val(POLYMER_IN_STREAM), "Yes") && TextIs(a.Val(CALCPHASEPROPS), "Yes")) {
    const char* phases = a.Val(VALIDPHASES);
    if (TextIs(phases, "Liquid-Only"))
      polymerInto(40, PLIQ);
    else if (TextIs(phases, "Liquid-FreeWater"))
      polymerInto(42, PLIQW);
    else if (TextIs(phases, "Vapor-Liquid"))
      polymerInto(44, PFLASH2);
    else if (TextIs(phases, "Vapor-Liquid-FreeWater"))
      polymerInto(46, PFLASH2W);
    else if (TextIs(phases, "Vapor-Liquid-Liquid"))
      polymerInto(48, PFLASH3);
  }
}

// The equations reach element 1 of the sub-model the options choose; when
// the options changed after the assignments, that element does not exist
// and the sensor states no equations.
template <class Walk>
void KZ_STRMSENSOR::EquationSection(Walk& w) {
  for (const auto& [phases, array] : PhaseModels(*this)) {
    // Passes over sub-models that are not chosen and a chosen one that has its element.
    if (!Calculates(w, phases) || array->Find(1)) continue;
    char why[kMessageLength];
    std::snprintf(why, sizeof why,
                  "the options choose the phase sub-model %s(1) for VALIDPHASES \"%s\", but the assignments did not "
                  "make it: they ran before the options changed",
                  MemberPath(*array, this).text, phases);
    return w.Fail(why);
  }
  PhaseEquations(w);
  AnalysisEquations(w);
}

KZ_DEFINE_PROTOCOL(KZ_STRMSENSOR, KZ_GENERICMODEL)
