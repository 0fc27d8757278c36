// A feed's total flow on its flow basis, and the densities and flows on
// every basis: "KZ_Eqn206" to "KZ_Eqn248", block 144, for a free or cut
// inlet only. A given or connected specified flow, times the inlet's AV,
// is the actual flow (with reverse flow, times the outlet's AVREV while the
// specified flow is negative); otherwise the two are equal. True components
// tie the true total flow F_T instead.
#include "streams/material_stream_body.h"

using expr::Sum;
using material_stream::MassFractions;
using material_stream::OnStdVolumeBasis;
using material_stream::SpecifiesFeed;
using stream_shapes::MassFractionsFromMoleFractions;
using stream_shapes::PhaseDensity;

template <class Walk>
void KZ_MATERIALSTREAM::FlowBasis(Walk& w) {
  if (!SpecifiesFeed(*this, w)) return;
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  auto trueComps = [&] { return TextIs(w.Val(TRUECOMPS), "Yes"); };

  // flow * IN_F.AV = actual while `sign` >= 0 (statement k), else
  // flow * OUT_P.AVREV = actual (statement k + 1).
  auto byDirection = [&](int number, expr::Term sign, int k, expr::Term flow, expr::Term actual) {
    ByFlowDirection(
        w, number, sign, [&] { ProductEquals(w, kBodyBlock, k, flow, IN_F.AV, actual); },
        [&] { ProductEquals(w, kBodyBlock, k + 1, flow, OUT_P.AVREV, actual); });
  };

  const char* basis = w.Val(FLOWBASIS);
  if (TextIs(basis, "Mole")) {
    if (GivenOrConnected(w, FR)) {
      if (ReverseFlow(w)) {
        if (trueComps())
          byDirection(49, FR, 206, F_T, F);
        else
          byDirection(50, FR, 208, FR, F);
      } else if (trueComps()) {
        ProductEquals(w, kBodyBlock, 210, F_T, IN_F.AV, F);
      } else {
        ProductEquals(w, kBodyBlock, 211, FR, IN_F.AV, F);
      }
    } else if (trueComps()) {
      Equal(w, kBodyBlock, 212, F_T, F);
    } else {
      Equal(w, kBodyBlock, 213, FR, F);
    }
    if (trueComps() && TextIs(w.Val(COMPBASIS), "Mass-Flow") && LogicalNot(w.Val(TOTFLOWSPEC)))
      EqualsProduct(w, kBodyBlock, 214, FMR, FR, MW_A);
    else
      EqualsProduct(w, kBodyBlock, 215, FMR, FR, MW);
    EqualsProduct(w, kBodyBlock, 216, FR, FVR, RHO);
  } else if (TextIs(basis, "Mass")) {
    if (GivenOrConnected(w, FMR)) {
      if (ReverseFlow(w))
        byDirection(57, FMR, 217, FMR, FM);
      else
        ProductEquals(w, kBodyBlock, 219, FMR, IN_F.AV, FM);
    } else if (trueComps()) {
      Equal(w, kBodyBlock, 220, F_T, F);
    } else {
      Equal(w, kBodyBlock, 221, FMR, FM);
    }
    if (trueComps())
      EqualsProduct(w, kBodyBlock, 222, FMR, FR, MW_A);
    else
      EqualsProduct(w, kBodyBlock, 223, FMR, FR, MW);
    EqualsProduct(w, kBodyBlock, 224, FR, FVR, RHO);
  } else if (TextIs(basis, "Volume")) {
    // With reverse flow a given or connected FVR is tied to nothing.
    if (GivenOrConnected(w, FVR)) {
      if (!ReverseFlow(w)) ProductEquals(w, kBodyBlock, 225, FVR, IN_F.AV, FV);
    } else {
      Equal(w, kBodyBlock, 226, FVR, FV);
    }
    EqualsProduct(w, kBodyBlock, 227, FMR, FR, MW);
    EqualsProduct(w, kBodyBlock, 228, FR, FVR, RHO);
  } else if (TextIs(basis, "StdVol")) {
    // No conversion to FMR or FVR on this basis.
    if (GivenOrConnected(w, FVLSTDR)) {
      if (ReverseFlow(w)) {
        if (trueComps())
          byDirection(67, FVLSTDR, 229, F_T, F);
        else
          byDirection(68, FVLSTDR, 231, FVLSTDR, FVLSTD);
      } else if (trueComps()) {
        ProductEquals(w, kBodyBlock, 233, F_T, IN_F.AV, F);
      } else {
        ProductEquals(w, kBodyBlock, 234, FVLSTDR, IN_F.AV, FVLSTD);
      }
    } else if (trueComps()) {
      Equal(w, kBodyBlock, 235, F_T, F);
    } else {
      Equal(w, kBodyBlock, 236, FVLSTDR, FVLSTD);
    }
  }

  PhaseDensity(w, *this, kBodyBlock, 237);

  Reciprocal(w, kBodyBlock, 240, IN_F.V, RHO);
  EqualsProduct(w, kBodyBlock, 241, F, FV, RHO);
  EqualsProduct(w, kBodyBlock, 242, FM, F, MW);

  // Statement k: total = flow * SIGMA(i: fractions(i) * VLSTDC(i)).
  auto standardVolume = [&](int k, expr::Term total, expr::Term flow, auto& fractions) {
    w.Eq(kBodyBlock, k, total, flow * Sum(w.Val(list), [&](const char* i) { return fractions(i) * VLSTDC(i); }));
  };
  if (OnStdVolumeBasis(*this, w)) {
    if (trueComps()) {
      standardVolume(243, FVLSTDR, FR, ZR_N);
      if (TextIs(w.Val(COMPBASIS), "StdVol-Flow") && LogicalNot(w.Val(TOTFLOWSPEC)) && LogicalNot(w.Val(PDRIVEN)))
        Equal(w, kBodyBlock, 244, F, F_T);
    } else {
      standardVolume(245, FVLSTD, F, ZN);
    }
  }

  if (trueComps()) {
    MassFractions(w, *this, 246, w.Val(list), ZMN, ZN);
  } else {
    MassFractionsFromMoleFractions(w, *this, kBodyBlock, 247);
  }

  // Tested on "No" itself, not as the other value of "Yes".
  if (TextIs(w.Val(TRUECOMPS), "No") && OnStdVolumeBasis(*this, w)) {
    // ZN(i) * SIGMA(j: ZVLSTDN(j) / VLSTDC(j)) * VLSTDC(i) = abs(ZVLSTDN(i))
    w.ForS(Common(w, list, FEEDINDEX1), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Eq(kBodyBlock, 248,
           ZN(c) * Sum(Common(w, FEEDINDEX1, list), [&](const char* j) { return ZVLSTDN(j) / VLSTDC(j); }) * VLSTDC(c),
           Abs(ZVLSTDN(c)));
    });
  }
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, FlowBasis)
