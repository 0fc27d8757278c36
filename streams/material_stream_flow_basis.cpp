// A feed's total flow on its flow basis, and the densities and flows on
// every basis: "KZ_Eqn206" to "KZ_Eqn248", block 144, for a free or cut
// inlet only. A given or connected specified flow, times the inlet's AV,
// is the actual flow (with reverse flow, times the outlet's AVREV while the
// specified flow is negative); otherwise the two are equal. True components
// tie the true total flow F_T instead.
#include "streams/material_stream_body.h"

namespace {

// The total flow on the standard-liquid-volume basis is wanted.
template <class Reader>
bool OnStdVolumeBasis(KZ_MATERIALSTREAM& s, Reader& r) {
  return TextIs(r.Val(s.FLOWBASIS), "StdVol") ||
         ValueContains(r.Val(s.COMPBASIS), KZ_StrSetValue("StdVol-Flow\"StdVol-Frac\""));
}

}  // namespace

template <class Walk>
void KZ_MATERIALSTREAM::FlowBasis(Walk& w) {
  if (!SpecifiesFeed(*this, w)) return;
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  auto trueComps = [&] { return TextIs(w.Val(TRUECOMPS), "Yes"); };

  // Statement k: flow * factor = actual.
  auto scaled = [&](int k, KZ_VarParam& flow, KZ_VarParam& factor, KZ_VarParam& actual) {
    w.Eq(kBodyBlock, k, [&] {
      w.Op(opMinus);
      w.Op(opTimes);
      w.Var(flow);
      w.Var(factor);
      w.Var(actual);
    });
  };
  // flow * IN_F.AV = actual while `sign` >= 0 (statement k), else
  // flow * OUT_P.AVREV = actual (statement k + 1).
  auto byDirection = [&](int number, KZ_VarParam& sign, int k, KZ_VarParam& flow, KZ_VarParam& actual) {
    ByFlowDirection(
        w, number, sign, [&] { scaled(k, flow, IN_F.AV, actual); },
        [&] { scaled(k + 1, flow, OUT_P.AVREV, actual); });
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
        scaled(210, F_T, IN_F.AV, F);
      } else {
        scaled(211, FR, IN_F.AV, F);
      }
    } else if (trueComps()) {
      BodyEquation(w, 212, F_T, F);
    } else {
      BodyEquation(w, 213, FR, F);
    }
    if (trueComps() && TextIs(w.Val(COMPBASIS), "Mass-Flow") && LogicalNot(w.Val(TOTFLOWSPEC)))
      BodyProduct(w, 214, FMR, FR, MW_A);
    else
      BodyProduct(w, 215, FMR, FR, MW);
    BodyProduct(w, 216, FR, FVR, RHO);
  } else if (TextIs(basis, "Mass")) {
    if (GivenOrConnected(w, FMR)) {
      if (ReverseFlow(w))
        byDirection(57, FMR, 217, FMR, FM);
      else
        scaled(219, FMR, IN_F.AV, FM);
    } else if (trueComps()) {
      BodyEquation(w, 220, F_T, F);
    } else {
      BodyEquation(w, 221, FMR, FM);
    }
    if (trueComps())
      BodyProduct(w, 222, FMR, FR, MW_A);
    else
      BodyProduct(w, 223, FMR, FR, MW);
    BodyProduct(w, 224, FR, FVR, RHO);
  } else if (TextIs(basis, "Volume")) {
    // With reverse flow a given or connected FVR is tied to nothing.
    if (GivenOrConnected(w, FVR)) {
      if (!ReverseFlow(w)) scaled(225, FVR, IN_F.AV, FV);
    } else {
      BodyEquation(w, 226, FVR, FV);
    }
    BodyProduct(w, 227, FMR, FR, MW);
    BodyProduct(w, 228, FR, FVR, RHO);
  } else if (TextIs(basis, "StdVol")) {
    // No conversion to FMR or FVR on this basis.
    if (GivenOrConnected(w, FVLSTDR)) {
      if (ReverseFlow(w)) {
        if (trueComps())
          byDirection(67, FVLSTDR, 229, F_T, F);
        else
          byDirection(68, FVLSTDR, 231, FVLSTDR, FVLSTD);
      } else if (trueComps()) {
        scaled(233, F_T, IN_F.AV, F);
      } else {
        scaled(234, FVLSTDR, IN_F.AV, FVLSTD);
      }
    } else if (trueComps()) {
      BodyEquation(w, 235, F_T, F);
    } else {
      BodyEquation(w, 236, FVLSTDR, FVLSTD);
    }
  }

  // The molar density from the phases: 1 = RHO * (fraction / first density
  // + (1 - fraction) / second density), the ones integers.
  auto twoPhases = [&](int k, KZ_VarParam& fraction, KZ_VarParam& first, KZ_VarParam& second) {
    w.Eq(kBodyBlock, k, [&] {
      w.Op(opMinus);
      w.Int(1);
      w.Op(opTimes);
      w.Var(RHO);
      w.Op(opPlus);
      w.Op(opDivide);
      w.Var(fraction);
      w.Var(first);
      w.Op(opDivide);
      w.Op(opMinus);
      w.Int(1);
      w.Var(fraction);
      w.Var(second);
    });
  };
  const char* phases = w.Val(VALIDPHASES);
  if (TextIs(phases, "Liquid-FreeWater")) {
    twoPhases(237, LF1, RHOL1, RHOL2);
  } else if (TextIs(phases, "Vapor-Liquid")) {
    twoPhases(238, VF, RHOV, RHOL);
  } else if (TextIs(phases, "Vapor-Liquid-FreeWater") || TextIs(phases, "Vapor-Liquid-Liquid")) {
    // 1 = RHO * (VF / RHOV + LF1 / RHOL1 + (1 - VF - LF1) / RHOL2)
    w.Eq(kBodyBlock, 239, [&] {
      w.Op(opMinus);
      w.Int(1);
      w.Op(opTimes);
      w.Var(RHO);
      w.Op(opPlus);
      w.Op(opPlus);
      w.Op(opDivide);
      w.Var(VF);
      w.Var(RHOV);
      w.Op(opDivide);
      w.Var(LF1);
      w.Var(RHOL1);
      w.Op(opDivide);
      w.Op(opMinus);
      w.Op(opMinus);
      w.Int(1);
      w.Var(VF);
      w.Var(LF1);
      w.Var(RHOL2);
    });
  }

  // 1 = IN_F.V * RHO
  w.Eq(kBodyBlock, 240, [&] {
    w.Op(opMinus);
    w.Real(1.0);
    w.Op(opTimes);
    w.Var(IN_F.V);
    w.Var(RHO);
  });
  BodyProduct(w, 241, F, FV, RHO);
  BodyProduct(w, 242, FM, F, MW);

  // Statement k: total = flow * SIGMA(i: fractions(i) * VLSTDC(i)).
  auto standardVolume = [&](int k, KZ_VarParam& total, KZ_VarParam& flow, auto& fractions) {
    w.Eq(kBodyBlock, k, [&] {
      w.Op(opMinus);
      w.Var(total);
      w.Op(opTimes);
      w.Var(flow);
      w.AggS(opSigma, w.Val(list), [&](KZ_StringSetIter& i) {
        w.Op(opTimes);
        w.Var(fractions(w.Val(i)));
        w.Var(VLSTDC(w.Val(i)));
      });
    });
  };
  if (OnStdVolumeBasis(*this, w)) {
    if (trueComps()) {
      standardVolume(243, FVLSTDR, FR, ZR_N);
      if (TextIs(w.Val(COMPBASIS), "StdVol-Flow") && LogicalNot(w.Val(TOTFLOWSPEC)) && LogicalNot(w.Val(PDRIVEN)))
        BodyEquation(w, 244, F, F_T);
    } else {
      standardVolume(245, FVLSTD, F, ZN);
    }
  }

  if (trueComps()) {
    // ZMN(i) * SIGMA(j: MWC(j) * ZN(j)) = SIGMA(j: ZN(j)) * ZN(i) * MWC(i)
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      w.Eq(kBodyBlock, 246, [&] {
        w.Op(opMinus);
        w.Op(opTimes);
        w.Var(ZMN(w.Val(i)));
        w.AggS(opSigma, w.Val(list), [&](KZ_StringSetIter& j) {
          w.Op(opTimes);
          w.Var(MWC(w.Val(j)));
          w.Var(ZN(w.Val(j)));
        });
        w.Op(opTimes);
        w.Op(opTimes);
        w.AggS(opSigma, w.Val(list), [&](KZ_StringSetIter& j) { w.Var(ZN(w.Val(j))); });
        w.Var(ZN(w.Val(i)));
        w.Var(MWC(w.Val(i)));
      });
    });
  } else {
    // ZMN(i) * MW = ZN(i) * MWC(i)
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      w.Eq(kBodyBlock, 247, [&] {
        w.Op(opMinus);
        w.Op(opTimes);
        w.Var(ZMN(w.Val(i)));
        w.Var(MW);
        w.Op(opTimes);
        w.Var(ZN(w.Val(i)));
        w.Var(MWC(w.Val(i)));
      });
    });
  }

  // Tested on "No" itself, not as the other value of "Yes".
  if (TextIs(w.Val(TRUECOMPS), "No") && OnStdVolumeBasis(*this, w)) {
    // ZN(i) * SIGMA(j: ZVLSTDN(j) / VLSTDC(j)) * VLSTDC(i) = abs(ZVLSTDN(i))
    w.ForS(Intersection(w, list, FEEDINDEX1), [&](KZ_StringSetIter& i) {
      w.Eq(kBodyBlock, 248, [&] {
        w.Op(opMinus);
        w.Op(opTimes);
        w.Op(opTimes);
        w.Var(ZN(w.Val(i)));
        w.AggS(opSigma, Intersection(w, FEEDINDEX1, list), [&](KZ_StringSetIter& j) {
          w.Op(opDivide);
          w.Var(ZVLSTDN(w.Val(j)));
          w.Var(VLSTDC(w.Val(j)));
        });
        w.Var(VLSTDC(w.Val(i)));
        w.Op(opAbs);
        w.Var(ZVLSTDN(w.Val(i)));
      });
    });
  }
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, FlowBasis)
