// The polymer stream's conventional defaults and specifications: option
// defaults and empty sets, start compositions, the component sets of a feed
// (an open inlet), the flash basis of the flash sub-models, which total flow,
// state and composition a feed fixes, the pressure of a connected stream and
// the sensor's phases.
#include "analysis/stream_sensor.h"
#include "properties/flash2.h"
#include "properties/flash3.h"
#include "properties/free_water_flash.h"
#include "properties/liquid_water.h"
#include "streams/feed_assays.h"
#include "streams/free_water_phases.h"
#include "streams/phase_components.h"
#include "streams/polymer_stream.h"
#include "types/data_access.h"
#include "types/skipped_data.h"

namespace {
// Element 1 of a conditional sub-model, where the pass's index set made it,
// gets the stream's flash basis.
template <class Array>
void GiveFlashBasis(Assigner& a, int ordinal, Array& models, bool exists, KZ_FLASHMODE& basis) {
  EachNumber(OneIf(exists), [&](int i) {
    if (auto* model = Element(models, i)) a.Set(ordinal, model->FLASHBASIS, a.Val(basis));
  });
}
}  // namespace

void KZ_POLYMERSTREAM::ConventionalDefaults(Assigner& a) {
  KZ_COMPONENTLISTNAME& components = *ComponentList();
  auto n = [&] { return ValueSetSize(a.Val(components)); };
  auto inletOpen = [&] { return LogicalNot(a.Val(IN_F.CONNECTED())) != 0; };
  auto is = [&](KZ_STRINGPARAMETER& option, const char* literal) { return TextIs(a.Val(option), literal); };
  // 1/n to each element over `set`; nothing while the component list is
  // empty, whatever the set holds.
  auto even = [&](int ordinal, auto& array, const YWValue& set) {
    if (n() == 0) return;
    EachName(set, [&](const char* c) { a.Set(ordinal, array(c), 1.0 / n()); });
  };

  a.Set(57, VALIDPHASES, "Vapor-Liquid");
  a.Set(58, FLOWBASIS, "Mole");
  a.Set(59, COMPBASIS, "Mole-Flow");
  a.Set(60, TOTFLOWSPEC, true);
  a.Set(61, PDRIVEN, a.Val(*GLOBALPDRIVEN));
  a.ValidList(62, SOLVENT, a.Val(components));
  a.Set(63, ASSAYBLEND, false);
  a.Set(64, FEEDCOMPS, KZ_SetValue());
  a.Set(65, FEEDINDEX, KZ_SetValue());
  a.Set(66, FEEDINDEX1, KZ_SetValue());
  a.Set(67, VCOMPS, KZ_SetValue());
  a.Set(68, LCOMPS, KZ_SetValue());
  a.Set(69, L1COMPS, KZ_SetValue());
  a.Set(70, L2COMPS, KZ_SetValue());
  a.Set(71, ASSAYNAMES, KZ_SetValue());
  a.Set(72, BLENDNAMES, KZ_SetValue());
  a.Set(73, SENSORACTIVE, "No");
  a.Set(74, FLASHBASIS, a.Val(*GLOBALFLASHBASIS));
  // Free-water phases rest on the water component.
  const YWValue ownPhases("Vapor-Liquid");
  RefuseFreeWaterWithoutWater(a, VALIDPHASES, ownPhases, PLIQW, HoldsPhaseModel(a, "Liquid-FreeWater"), components);
  RefuseFreeWaterWithoutWater(a, VALIDPHASES, ownPhases, PFLASH2W, HoldsPhaseModel(a, "Vapor-Liquid-FreeWater"),
                              components);

  even(75, IN_F.Z, a.Val(*IN_F.ComponentList()));
  even(76, OUT_P.Z, a.Val(*OUT_P.ComponentList()));

  // A user's FEEDCOMPS names components, assays and blends. The names the
  // feed specifies are FEEDCOMPS's or every component's: each component's
  // composition takes its equation from them, so FEEDINDEX and FEEDINDEX1
  // are derived, and hold none where the statements give them nothing (a
  // connected inlet, a basis other than the standard volume's): no equation
  // would define the elements of the arrays over them.
  YWValue feedNames = a.Val(components);
  feedNames += a.Val(ASSAYNAMES);
  feedNames += a.Val(BLENDNAMES);
  a.Within(FEEDCOMPS, feedNames, "the component list, ASSAYNAMES or BLENDNAMES");
  RefuseAssaysNamingNothing(a, *this, inletOpen());
  const bool stdVolBasis =
      is(FLOWBASIS, "StdVol") ||
      ValueContains(a.Val(COMPBASIS), KZ_StrSetValue("Mass-Conc\"Mole-Conc\"StdVol-Flow\"StdVol-Frac\""));
  PhaseComponents phaseSets(a, a.Val(components));
  if (inletOpen()) {
    if (a.Val(ASSAYBLEND)) {
      a.Derive(77, FEEDINDEX, a.Val(FEEDCOMPS), "FEEDCOMPS");
    } else {
      a.Derive(78, FEEDINDEX, a.Val(components), "the component list");
    }
    if (stdVolBasis) a.Derive(79, FEEDINDEX1, a.Val(components), "the component list");
    if (is(VALIDPHASES, "Vapor-Only")) {
      phaseSets.Give(80, VCOMPS);
    } else if (is(VALIDPHASES, "Liquid-Only")) {
      phaseSets.Give(81, LCOMPS);
    } else if (is(VALIDPHASES, "Liquid-FreeWater")) {
      phaseSets.Give(82, L1COMPS);
      phaseSets.Give(83, L2COMPS);
    } else if (is(VALIDPHASES, "Vapor-Liquid")) {
      phaseSets.Give(84, VCOMPS);
      phaseSets.Give(85, LCOMPS);
    } else if (is(VALIDPHASES, "Vapor-Liquid-FreeWater")) {
      phaseSets.Give(86, VCOMPS);
      phaseSets.Give(87, L1COMPS);
      phaseSets.Give(88, L2COMPS);
    } else if (is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
      phaseSets.Give(89, VCOMPS);
      phaseSets.Give(90, L1COMPS);
      phaseSets.Give(91, L2COMPS);
    }
  }
  if (!inletOpen()) a.TakesDerived(FEEDINDEX, KZ_SetValue(), "IN_F.CONNECTED");
  if (!inletOpen() || !stdVolBasis)
    a.TakesDerived(FEEDINDEX1, KZ_SetValue(), inletOpen() ? "FLOWBASIS and COMPBASIS" : "IN_F.CONNECTED");
  phaseSets.Decide({&VCOMPS, &LCOMPS, &L1COMPS, &L2COMPS});

  a.Set(92, F.RECORD(), true);
  a.Set(93, FM.RECORD(), true);
  even(94, ZR, a.Val(FEEDINDEX));
  even(95, ZMR, a.Val(FEEDINDEX));
  even(96, ZVLSTDR, a.Val(FEEDINDEX));
  even(97, ZN, a.Val(components));
  even(98, ZMN, a.Val(components));
  even(99, ZVLSTDN, a.Val(FEEDINDEX1));
  a.Set(100, T.RECORD(), true);
  a.Set(101, P.RECORD(), true);

  GiveFlashBasis(a, 102, PLIQW, HoldsPhaseModel(a, "Liquid-FreeWater"), FLASHBASIS);
  GiveFlashBasis(a, 103, PFLASH2, HoldsPhaseModel(a, "Vapor-Liquid"), FLASHBASIS);
  GiveFlashBasis(a, 104, PFLASH2W, HoldsPhaseModel(a, "Vapor-Liquid-FreeWater"), FLASHBASIS);
  GiveFlashBasis(a, 105, PFLASH3, HoldsPhaseModel(a, "Vapor-Liquid-Liquid"), FLASHBASIS);

  const bool flowFree =
      !inletOpen() || a.Val(PDRIVEN) ||
      (!a.Val(TOTFLOWSPEC) && ValueContains(a.Val(COMPBASIS), KZ_StrSetValue("Mass-Flow\"Mole-Flow\"StdVol-Flow\""))) ||
      is(PASSTHROUGH, "Cut");
  // The flow of the basis: 1 when free (ordinals 106-109), else 4 (110-113).
  auto specifyFlow = [&](int freeOrdinal, KZ_Variable& flow) {
    if (flowFree)
      a.Spec(freeOrdinal, flow, 1);
    else
      a.Spec(freeOrdinal + 4, flow, 4);
  };
  if (is(FLOWBASIS, "Mole"))
    specifyFlow(106, FR);
  else if (is(FLOWBASIS, "Mass"))
    specifyFlow(107, FMR);
  else if (is(FLOWBASIS, "Volume"))
    specifyFlow(108, FVR);
  else if (is(FLOWBASIS, "StdVol"))
    specifyFlow(109, FVLSTDR);

  if (inletOpen() || is(PASSTHROUGH, "Cut")) {
    if (a.Val(VFR.SPEC()) != 4 && a.Val(VFMR.SPEC()) != 4) {
      a.Spec(114, T, 4);
      a.Spec(115, P, 4);
    }
    auto fixFeed = [&](int ordinal, auto& array) {
      EachName(a.Val(FEEDINDEX), [&](const char* c) { a.Spec(ordinal, array(c), 4); });
    };
    // The concentrations run over FEEDINDEX1: a feed component outside it
    // (one of FEEDCOMPS) has no concentration to fix.
    SkippedData skipped(*this, "feed components without a concentration");
    auto fixConcentration = [&](int ordinal, auto& array) {
      EachName(a.Val(FEEDINDEX), [&](const char* c) {
        if (auto* x = Element(array, c))
          a.Spec(ordinal, *x, 4);
        else
          skipped.Note("%s is in FEEDINDEX but not in FEEDINDEX1", Shown(c).text);
      });
    };
    if (is(COMPBASIS, "Mole-Frac"))
      fixFeed(116, ZR);
    else if (is(COMPBASIS, "Mass-Frac"))
      fixFeed(117, ZMR);
    else if (is(COMPBASIS, "StdVol-Frac"))
      fixFeed(118, ZVLSTDR);
    else if (is(COMPBASIS, "Mole-Flow"))
      fixFeed(119, FCR);
    else if (is(COMPBASIS, "Mass-Flow"))
      fixFeed(120, FMCR);
    else if (is(COMPBASIS, "StdVol-Flow"))
      fixFeed(121, FVLSTDCR);
    else if (is(COMPBASIS, "Mole-Conc"))
      fixConcentration(122, C);
    else if (is(COMPBASIS, "Mass-Conc"))
      fixConcentration(123, CM);
    if (is(FLOWBASIS, "StdVol") || ValueContains(a.Val(COMPBASIS), KZ_StrSetValue("StdVol-Flow\"StdVol-Frac\"")))
      EachName(a.Val(components), [&](const char* c) { a.Spec(124, VLSTDC(c), 4); });
  }

  if (!inletOpen()) {
    if (!is(PASSTHROUGH, "Cut")) {
      if (a.Val(PDRIVEN) && LogicalNot(a.Val(OUT_P.CONNECTED())))
        a.Spec(125, P, 4);
      else
        a.Spec(126, P, 1);
    } else if (a.Val(PDRIVEN)) {
      a.Spec(127, IN_F.P, 4);
    } else {
      a.Spec(128, IN_F.P, 1);
    }
  }

  EachNumber(OneIf(SensorActive(a)), [&](int i) {
    if (KZ_STRMSENSOR* sensor = Element(SSENSOR, i)) a.Set(129, sensor->VALIDPHASES, a.Val(VALIDPHASES));
  });
}
