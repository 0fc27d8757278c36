// The options' defaults, the feed's component sets, the ports' and the
// feed's starting compositions, and the records.
#include "streams/feed_assays.h"
#include "streams/free_water_phases.h"
#include "streams/material_stream.h"
#include "streams/phase_components.h"

namespace {

// 1/n to the element of each name in `names`, n the stream's component
// count read now; nothing when the list is empty, also for names a user gave.
template <class Array>
void StartEven(Assigner& a, int ordinal, KZ_COMPONENTLISTNAME& list, Array& fractions, const YWValue& names) {
  const int n = ValueSetSize(a.Val(list));
  if (n == 0) return;
  KZ_StringSetIter c(names);
  while (c.Next()) a.Set(ordinal, fractions(a.Val(c)), 1.0 / static_cast<double>(n));
}

template <class Array>
void StartPortEven(Assigner& a, int ordinal, KZ_COMPONENTLISTNAME& list, KZ_VEPORT& port, Array& fractions) {
  StartEven(a, ordinal, list, fractions, a.Val(*port.ComponentList()));
}

}  // namespace

void KZ_MATERIALSTREAM::DefaultOptions(Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  const KZ_SetValue empty(8);
  a.Set(49, VALIDPHASES, "Vapor-Liquid");
  a.Set(50, FLOWBASIS, "Mole");
  a.Set(51, COMPBASIS, "Mole-Flow");
  a.Set(52, TOTFLOWSPEC, true);
  a.Set(53, PDRIVEN, a.Val(*GLOBALPDRIVEN));
  a.ValidList(54, SOLVENT, a.Val(list));
  a.Set(55, ASSAYBLEND, false);
  a.Set(56, FEEDCOMPS, empty);
  a.Set(57, FEEDINDEX, empty);
  a.Set(58, FEEDINDEX1, empty);
  a.Set(59, VCOMPS, empty);
  a.Set(60, LCOMPS, empty);
  a.Set(61, SCOMPS, empty);
  a.Set(62, L1COMPS, empty);
  a.Set(63, L2COMPS, empty);
  a.Set(64, ASSAYNAMES, empty);
  a.Set(65, BLENDNAMES, empty);
  a.Set(66, SENSORACTIVE, "No");
  a.Set(67, TEARSTREAM, false);
  a.Set(68, FLASHBASIS, a.Val(*GLOBALFLASHBASIS));
  if (a.Val(PDRIVEN)) a.Set(69, TOTFLOWSPEC, true);

  // Free-water phases rest on the water component.
  using Sub = MaterialSubModel;
  const YWValue ownPhases("Vapor-Liquid");
  RefuseFreeWaterWithoutWater(a, VALIDPHASES, ownPhases, PLIQW, SubModelExists(a, Sub::PLIQW), list);
  RefuseFreeWaterWithoutWater(a, VALIDPHASES, ownPhases, PFLASH2W, SubModelExists(a, Sub::PFLASH2W), list);
  RefuseFreeWaterWithoutWater(a, VALIDPHASES, ownPhases, PLIQW_REV, SubModelExists(a, Sub::PLIQW_REV), list);
  RefuseFreeWaterWithoutWater(a, VALIDPHASES, ownPhases, PFLASH2W_REV, SubModelExists(a, Sub::PFLASH2W_REV), list);
}

void KZ_MATERIALSTREAM::DefaultCompositions(Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  StartPortEven(a, 70, list, IN_F, IN_F.Z);
  StartPortEven(a, 71, list, OUT_P, OUT_P.Z);
  if (a.Val(*GLOBALRFLOW) && a.Val(PDRIVEN)) {
    StartPortEven(a, 72, list, IN_F, IN_F.ZREV);
    StartPortEven(a, 73, list, OUT_P, OUT_P.ZREV);
  }

  // A user's FEEDCOMPS names components, assays and blends. The names the
  // feed specifies are FEEDCOMPS's or every component's: each component's
  // composition takes its equation from them, so FEEDINDEX and FEEDINDEX1
  // are derived, and hold none where the statements give them nothing (a
  // connected inlet, a basis other than the standard volume's): no equation
  // would define the elements of the arrays over them.
  YWValue feedNames = a.Val(list);
  feedNames += a.Val(ASSAYNAMES);
  feedNames += a.Val(BLENDNAMES);
  a.Within(FEEDCOMPS, feedNames, "the component list, ASSAYNAMES or BLENDNAMES");
  const bool inletOpen = LogicalNot(a.Val(IN_F.CONNECTED()));
  RefuseAssaysNamingNothing(a, *this, inletOpen || ReverseFlowAtOutlet(a));
  const bool stdVolBasis =
      TextIs(a.Val(FLOWBASIS), "StdVol") ||
      ValueContains(a.Val(COMPBASIS), KZ_StrSetValue("Mass-Conc\"Mole-Conc\"StdVol-Flow\"StdVol-Frac\""));
  PhaseComponents phaseSets(a, a.Val(list));
  if (inletOpen) {
    if (a.Val(ASSAYBLEND)) {
      a.Derive(74, FEEDINDEX, a.Val(FEEDCOMPS), "FEEDCOMPS");
    } else {
      a.Derive(75, FEEDINDEX, a.Val(list), "the component list");
    }
    if (stdVolBasis) a.Derive(76, FEEDINDEX1, a.Val(list), "the component list");
    const char* phases = a.Val(VALIDPHASES);
    if (TextIs(phases, "Vapor-Only")) {
      phaseSets.Give(77, VCOMPS);
    } else if (TextIs(phases, "Liquid-Only")) {
      phaseSets.Give(78, LCOMPS);
    } else if (TextIs(phases, "Solid-Only")) {
      a.Set(79, SCOMPS, a.Val(list));
    } else if (TextIs(phases, "Liquid-FreeWater")) {
      phaseSets.Give(80, L1COMPS);
      phaseSets.Give(81, L2COMPS);
    } else if (TextIs(phases, "Vapor-Liquid")) {
      phaseSets.Give(82, VCOMPS);
      phaseSets.Give(83, LCOMPS);
    } else if (TextIs(phases, "Vapor-Liquid-FreeWater")) {
      phaseSets.Give(84, VCOMPS);
      phaseSets.Give(85, L1COMPS);
      phaseSets.Give(86, L2COMPS);
    } else if (TextIs(phases, "Vapor-Liquid-Liquid")) {
      phaseSets.Give(87, VCOMPS);
      phaseSets.Give(88, L1COMPS);
      phaseSets.Give(89, L2COMPS);
    }
  }
  if (!inletOpen || !stdVolBasis)
    a.TakesDerived(FEEDINDEX1, KZ_SetValue(), inletOpen ? "FLOWBASIS and COMPBASIS" : "IN_F.CONNECTED");
  phaseSets.Decide({&VCOMPS, &LCOMPS, &L1COMPS, &L2COMPS});

  if (a.Val(IN_F.CONNECTED()) && LogicalNot(a.Val(IN_F.AV.ISMATCHED()))) {
    a.Spec(90, IN_F.AV, 4);
    a.Set(91, IN_F.AV, 1);
  }

  const bool reverseFeed = a.Val(*GLOBALRFLOW) && a.Val(PDRIVEN) && LogicalNot(a.Val(OUT_P.CONNECTED()));
  if (reverseFeed) {
    if (a.Val(ASSAYBLEND)) {
      a.Derive(92, FEEDINDEX, a.Val(FEEDCOMPS), "FEEDCOMPS");
    } else {
      a.Derive(93, FEEDINDEX, a.Val(list), "the component list");
    }
  } else if (!inletOpen) {
    a.TakesDerived(FEEDINDEX, KZ_SetValue(), "IN_F.CONNECTED");
  }

  a.Set(94, F.RECORD(), true);
  a.Set(95, FM.RECORD(), true);
  StartEven(a, 96, list, ZR, a.Val(FEEDINDEX));
  StartEven(a, 97, list, ZMR, a.Val(FEEDINDEX));
  StartEven(a, 98, list, ZVLSTDR, a.Val(FEEDINDEX));
  StartEven(a, 99, list, ZN, a.Val(list));
  StartEven(a, 100, list, ZMN, a.Val(list));
  StartEven(a, 101, list, ZVLSTDN, a.Val(FEEDINDEX1));
  a.Set(102, T.RECORD(), true);
  a.Set(103, P.RECORD(), true);
  a.Set(104, VF.RECORD(), true);
  KZ_StringSetIter c(a.Val(list));
  while (c.Next()) a.Set(105, GEN(a.Val(c)), 0.0);
}
