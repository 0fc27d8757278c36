// A feed's composition: "KZ_Eqn249" to "KZ_Eqn303", block 144, for a free
// or cut inlet only. The specified component flows in proportion to the
// composition, or the component flows from the totals; then the chain on
// COMPBASIS (the first basis that matches, each with its first matching
// branch) that turns the specification on that basis into the inlet's
// composition (or ZR_N with true components), with ASSAYBLEND mixed from
// assays and blends first; then the concentrations and the specified
// fractions on the bases the user does not give.
//
// A mixing statement reads the specified value of every assay and blend,
// which FEEDINDEX holds only when FEEDCOMPS names them (at a cut stream's
// connected inlet FEEDINDEX stays empty), and on the standard-volume basis
// every component's value, which FEEDINDEX1 lacks there. Such a statement
// is not sent when an element it reads does not exist; the counting pass
// reports it once.
#include "streams/material_stream_body.h"

using expr::Sum;
using material_stream::MassFractions;
using material_stream::Normalised;
using material_stream::OnStdVolumeBasis;
using material_stream::SpecifiesFeed;
using stream_shapes::BlendSum;
using stream_shapes::InletFractionsFromMassFlows;
using stream_shapes::kMassFractions;
using stream_shapes::kMoleFractions;
using stream_shapes::kStdVolFractions;
using stream_shapes::ShareOfSum;

template <class Walk>
void KZ_MATERIALSTREAM::ComponentSpecifications(Walk& w) {
  if (!SpecifiesFeed(*this, w)) return;
  constexpr int block = kBodyBlock;
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  KZ_COMPONENTLISTNAME& inlet = *IN_F.ComponentList();
  auto compBasis = [&](const char* basis) { return TextIs(w.Val(COMPBASIS), basis); };
  auto trueComps = [&] { return TextIs(w.Val(TRUECOMPS), "Yes"); };
  auto noTrueComps = [&] { return TextIs(w.Val(TRUECOMPS), "No"); };
  const bool assays = w.Val(ASSAYBLEND);
  const bool totalGiven = w.Val(TOTFLOWSPEC);
  SkippedData skipped(*this, "mixing statements reading a name that FEEDINDEX (FEEDCOMPS) or FEEDINDEX1 lacks",
                      Walk::kReports);

  // One row per component of `set`.
  auto each = [&](const YWValue& set, auto row) { w.ForS(set, [&](KZ_StringSetIter& i) { row(w.Val(i)); }); };
  // Statement k: total = SIGMA(j in set: v(j)).
  auto sum = [&](int k, expr::Term total, const YWValue& set, auto& v) { w.Eq(block, k, total, Sum(set, v)); };
  // Statement k for i in `set`, a basis turned into moles by `factor`:
  //   z(i) * SIGMA(j in over: v(j) / factor(j)) * factor(i) = v(i)
  // with `floored` the sum no less than 0.01 / MAX(j in ComponentList: MWC(j)).
  auto inMoles = [&](int k, const YWValue& set, auto& z, const YWValue& over, auto& v, auto& factor, bool floored) {
    each(set, [&](const char* i) {
      auto total = Sum(over, [&](const char* j) { return v(j) / factor(j); });
      if (floored)
        w.Eq(block, k, z(i) * Max(total, 0.01_r / Greatest(w.Val(list), MWC)) * factor(i), v(i));
      else
        w.Eq(block, k, z(i) * total * factor(i), v(i));
    });
  };
  // Statement k for i in ComponentList: v(i) = z(i) * SIGMA(j in ComponentList: v(j)).
  auto shareOfComponents = [&](int k, auto& v, auto& z) {
    each(w.Val(list), [&](const char* i) { w.Eq(block, k, v(i), z(i) * Sum(w.Val(list), v)); });
  };
  auto blend = [&](int k, auto& v, auto& vr, auto fraction) { BlendSum(w, *this, skipped, block, k, v, vr, fraction); };

  // Component flows: the specified ones in proportion to the composition,
  // else the stream's from its totals.
  if (compBasis("Mole-Flow") && !assays) {
    if (trueComps())
      ShareOfSum(w, block, 249, Common(w, FEEDINDEX, list), w.Val(FEEDINDEX), FCR, ZR_N);
    else
      ShareOfSum(w, block, 250, Common(w, FEEDINDEX, inlet), w.Val(FEEDINDEX), FCR, IN_F.Z);
  } else {
    each(w.Val(list), [&](const char* i) { EqualsProduct(w, block, 251, FCN(i), F, ZN(i)); });
  }
  if (compBasis("Mass-Flow") && !assays) {
    if (trueComps())
      inMoles(252, Common(w, list, FEEDINDEX), ZR_N, Common(w, FEEDINDEX, list), FMCR, MWC, false);
    else
      InletFractionsFromMassFlows(w, *this, block, 253);
  } else {
    each(w.Val(list), [&](const char* i) { EqualsProduct(w, block, 254, FMCN(i), FM, ZMN(i)); });
  }
  if (OnStdVolumeBasis(*this, w)) {
    if (compBasis("StdVol-Flow") && !assays) {
      if (trueComps())
        inMoles(255, Common(w, list, FEEDINDEX), ZR_N, Common(w, FEEDINDEX, list), FVLSTDCR, VLSTDC, false);
      else
        inMoles(256, Common(w, inlet, list, FEEDINDEX), IN_F.Z, Common(w, FEEDINDEX, list), FVLSTDCR, VLSTDC, false);
    } else if (noTrueComps()) {
      each(w.Val(FEEDINDEX1), [&](const char* i) { EqualsProduct(w, block, 257, FVLSTDCN(i), FVLSTD, ZVLSTDN(i)); });
    }
  }

  // The composition on COMPBASIS. Without assays on the mass and
  // standard-volume fractions, the specified fractions turned into moles:
  // into ZR_N with true components (statement k), else into the inlet's
  // (k + 1).
  auto specifiedInMoles = [&](int k, auto& vr, auto& factor, bool floored) {
    if (trueComps())
      inMoles(k, Common(w, list, FEEDINDEX), ZR_N, Common(w, FEEDINDEX, list), vr, factor, floored);
    else
      inMoles(k + 1, Common(w, inlet, list, FEEDINDEX), IN_F.Z, Common(w, FEEDINDEX, list), vr, factor, floored);
  };
  // The mole or mass flows from statement k on. With the total given: the
  // blended flows in proportion to the composition (k, k + 1), or the flows
  // from the total (k + 2). Otherwise the flows as blended (k + 3, k + 4),
  // or with true components the specified total their sum and the flows
  // from the total (k + 5, k + 6), or the specified flows (k + 7); then,
  // without true components, the total the flows' sum (k + 8).
  auto flowBasis = [&](int k, auto& blended, auto& specified, auto& z, auto& flows, expr::Term total,
                       expr::Term specifiedTotal, auto fraction) {
    if (totalGiven) {
      if (assays) {
        blend(k, blended, specified, fraction);
        shareOfComponents(k + 1, blended, z);
      } else {
        each(w.Val(list), [&](const char* i) { EqualsProduct(w, block, k + 2, flows(i), z(i), total); });
      }
      return;
    }
    if (assays) {
      blend(k + 3, blended, specified, fraction);
      each(w.Val(list), [&](const char* i) { Equal(w, block, k + 4, flows(i), blended(i)); });
    } else if (trueComps()) {
      sum(k + 5, specifiedTotal, w.Val(FEEDINDEX), specified);
      each(w.Val(list), [&](const char* i) { EqualsProduct(w, block, k + 6, flows(i), z(i), total); });
    } else {
      each(Common(w, list, FEEDINDEX), [&](const char* i) { Equal(w, block, k + 7, flows(i), specified(i)); });
    }
    if (noTrueComps()) sum(k + 8, total, w.Val(list), flows);
  };
  if (compBasis("Mole-Frac")) {
    if (assays) {
      blend(258, Z, ZR, kMoleFractions);
      Normalised(w, 259, Common(w, inlet, list), IN_F.Z, w.Val(list), Z, true);
    } else if (trueComps()) {
      Normalised(w, 260, Common(w, list, FEEDINDEX), ZR_N, w.Val(FEEDINDEX), ZR, true);
    } else {
      Normalised(w, 261, Common(w, inlet, FEEDINDEX), IN_F.Z, w.Val(FEEDINDEX), ZR, true);
    }
  } else if (compBasis("Mass-Frac")) {
    if (assays) {
      blend(262, ZM, ZMR, kMassFractions);
      inMoles(263, Common(w, inlet, list), IN_F.Z, w.Val(list), ZM, MWC, true);
    } else {
      specifiedInMoles(264, ZMR, MWC, true);
    }
  } else if (compBasis("StdVol-Frac")) {
    if (assays) {
      blend(266, ZVLSTD, ZVLSTDR, kStdVolFractions);
      inMoles(267, Common(w, inlet, list, FEEDINDEX1), IN_F.Z, Common(w, FEEDINDEX1, list), ZVLSTD, VLSTDC, false);
    } else {
      specifiedInMoles(268, ZVLSTDR, VLSTDC, false);
    }
  } else if (compBasis("Mole-Flow")) {
    flowBasis(270, FC, FCR, ZN, FCN, F, FR, kMoleFractions);
  } else if (compBasis("Mass-Flow")) {
    flowBasis(279, FMC, FMCR, ZMN, FMCN, FM, FMR, kMassFractions);
  } else if (compBasis("StdVol-Flow")) {
    // Like the mole and mass flows, but over FEEDINDEX1, the total as the
    // first factor, nothing from the total with true components.
    if (totalGiven) {
      if (assays) {
        blend(288, FVLSTDC, FVLSTDCR, kStdVolFractions);
        ShareOfSum(w, block, 289, w.Val(FEEDINDEX1), w.Val(FEEDINDEX1), FVLSTDC, ZVLSTDN);
      } else if (noTrueComps()) {
        each(w.Val(FEEDINDEX1), [&](const char* i) { EqualsProduct(w, block, 290, FVLSTDCN(i), FVLSTD, ZVLSTDN(i)); });
      }
    } else {
      if (assays) {
        blend(291, FVLSTDC, FVLSTDCR, kStdVolFractions);
        each(w.Val(FEEDINDEX1), [&](const char* i) { Equal(w, block, 292, FVLSTDCN(i), FVLSTDC(i)); });
      } else if (trueComps()) {
        sum(293, FVLSTDR, w.Val(FEEDINDEX), FVLSTDCR);
      } else {
        each(Common(w, FEEDINDEX1, FEEDINDEX), [&](const char* i) { Equal(w, block, 294, FVLSTDCN(i), FVLSTDCR(i)); });
      }
      if (noTrueComps()) sum(295, FVLSTD, w.Val(FEEDINDEX1), FVLSTDCN);
    }
  }

  // Concentrations, over the specified components.
  const KZ_SetValue specified = Common(w, FEEDINDEX, list);
  if (trueComps() && compBasis("Mole-Conc"))
    each(specified, [&](const char* i) { EqualsProduct(w, block, 296, C(i), ZR_N(i), RHO_A); });
  else
    each(specified, [&](const char* i) { EqualsProduct(w, block, 297, C(i), ZN(i), RHO); });
  if (trueComps() && compBasis("Mass-Conc")) {
    // CM(i) = ZR_N(i) * MWC(i) * RHO_A
    each(specified, [&](const char* i) { w.Eq(block, 298, CM(i), ZR_N(i) * MWC(i) * RHO_A); });
  } else {
    each(specified, [&](const char* i) { EqualsProduct(w, block, 299, CM(i), ZMN(i), RHOM); });
  }

  // The specified fractions on the bases the user does not give.
  if (!compBasis("Mass-Frac")) {
    if (trueComps())
      MassFractions(w, *this, 300, specified, ZMR, ZR_N);
    else
      each(specified, [&](const char* i) { Equal(w, block, 301, ZMR(i), ZMN(i)); });
  }
  if (!compBasis("Mole-Frac")) {
    if (trueComps())
      each(specified, [&](const char* i) { Equal(w, block, 302, ZR(i), ZR_N(i)); });
    else
      each(specified, [&](const char* i) { Equal(w, block, 303, ZR(i), ZN(i)); });
  }
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, ComponentSpecifications)
