// The close of a feed's statements, and a connected inlet: "KZ_Eqn304" to
// "KZ_Eqn340", block 144. A free or cut inlet ends its feed statements with
// the mass vapour fraction and the outlet's SLIP. A connected inlet relates
// the true components' specified flow to what enters backwards through the
// outlet (with reverse flow); unless cut, it computes the stream's
// component flows, mass flow, volume flow and density, ties the specified
// total flows FR and FMR to the actual ones (with reverse flow by the sign
// of the specified flow, at run time), gives a free outlet the reverse-flow
// composition of the stream's specification, and carries the inlet's SLIP
// on where it is matched.
//
// Like their forward forms, the mixing statements 330 and 334 are not sent
// when they would read an assay's or blend's value FEEDINDEX lacks; the
// counting pass reports it once. The reverse-flow normalisations 331 to 337
// have no lower bound on their sums.
#include "streams/material_stream_body.h"

using expr::Sum;
using material_stream::Normalised;
using material_stream::SpecifiesFeed;
using material_stream::TrueFeed;
using stream_shapes::BlendSum;
using stream_shapes::FeedClose;
using stream_shapes::kMassFractions;
using stream_shapes::kMoleFractions;

template <class Walk>
void KZ_MATERIALSTREAM::ConnectedInlet(Walk& w) {
  constexpr int block = kBodyBlock;
  if (SpecifiesFeed(*this, w)) FeedClose(w, *this, block, 304);
  if (LogicalNot(w.Val(IN_F.CONNECTED()))) return;

  KZ_COMPONENTLISTNAME& list = *ComponentList();
  KZ_COMPONENTLISTNAME& outlet = *OUT_P.ComponentList();
  const bool trueComps = TextIs(w.Val(TRUECOMPS), "Yes");
  const bool reverse = ReverseFlow(w);

  if (trueComps && reverse) TrueFeed(w, *this, 308, outlet, OUT_P.ZREV, 90969552);
  if (TextIs(w.Val(PASSTHROUGH), "Cut")) return;

  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) { EqualsProduct(w, block, 311, FCN(w.Val(i)), F, ZN(w.Val(i))); });
  // ZMN(i) * SIGMA(j: ZN(j) * MWC(j)) = ZN(i) * MWC(i)
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(block, 312, ZMN(c) * Sum(w.Val(list), [&](const char* j) { return ZN(j) * MWC(j); }), ZN(c) * MWC(c));
  });
  w.ForS(w.Val(list),
         [&](KZ_StringSetIter& i) { EqualsProduct(w, block, 313, FMCN(w.Val(i)), FCN(w.Val(i)), MWC(w.Val(i))); });
  // FM = SIGMA(j: FMCN(j))
  w.Eq(block, 314, FM, Sum(w.Val(list), FMCN));
  EqualsProduct(w, block, 315, F, FV, RHO);
  Reciprocal(w, block, 316, IN_F.V, RHO);

  // The actual flows from the specified ones.
  if (GivenOrConnected(w, FR)) {
    if (reverse) {
      KZ_VarParam& flow = trueComps ? F_T : FR;
      ByFlowDirection(
          w, 139, FR, [&] { EqualsProduct(w, block, trueComps ? 317 : 318, F, flow, IN_F.AV); },
          [&] { EqualsProduct(w, block, trueComps ? 319 : 320, F, flow, OUT_P.AVREV); });
    } else {
      EqualsProduct(w, block, 321, F, FR, IN_F.AV);
    }
  } else if (trueComps && reverse) {
    Equal(w, block, 322, F_T, FR);
  } else {
    Equal(w, block, 323, F, FR);
  }
  if (GivenOrConnected(w, FMR)) {
    if (reverse) {
      ByFlowDirection(
          w, 145, FMR, [&] { EqualsProduct(w, block, 324, FM, FMR, IN_F.AV); },
          [&] { EqualsProduct(w, block, 325, FM, FMR, OUT_P.AVREV); });
      if (trueComps) EqualsProduct(w, block, 326, FMR, FR, MW_A);
    } else {
      EqualsProduct(w, block, 327, FM, FMR, IN_F.AV);
    }
  } else if (trueComps && reverse) {
    ProductEquals(w, block, 328, F_T, MW, FMR);
  } else {
    Equal(w, block, 329, FM, FMR);
  }

  // What enters backwards through a free outlet has the stream's specified
  // composition.
  if (ReverseFlowAtOutlet(w)) {
    const bool assays = w.Val(ASSAYBLEND);
    SkippedData skipped(*this, "mixing statements reading a name that FEEDINDEX (FEEDCOMPS) lacks", Walk::kReports);
    if (ValueContains(w.Val(COMPBASIS), KZ_StrSetValue("Mass-Conc\"Mass-Flow\"Mass-Frac\""))) {
      // SIGMA(j in OUT_P's list: OUT_P.ZREV(j)) * z(i) * (MWC(i) * SIGMA(j in over: v(j)))
      //   = v(i) * SIGMA(j in ComponentList * OUT_P's list: MWC(j) * OUT_P.ZREV(j))
      auto inMoles = [&](int k, const YWValue& set, auto& z, const YWValue& over, auto& v) {
        w.ForS(set, [&](KZ_StringSetIter& i) {
          const char* c = w.Val(i);
          w.Eq(block, k, Sum(w.Val(outlet), OUT_P.ZREV) * z(c) * (MWC(c) * Sum(over, v)),
               v(c) * Sum(Common(w, list, outlet), [&](const char* j) { return MWC(j) * OUT_P.ZREV(j); }));
        });
      };
      if (assays) {
        BlendSum(w, *this, skipped, block, 330, ZM, ZMR, kMassFractions);
        inMoles(331, Common(w, outlet, list, list), OUT_P.ZREV, w.Val(list), ZM);
      } else if (trueComps) {
        inMoles(332, Common(w, list, FEEDINDEX), ZR_N, w.Val(FEEDINDEX), ZMR);
      } else {
        inMoles(333, Common(w, outlet, list, FEEDINDEX), OUT_P.ZREV, w.Val(FEEDINDEX), ZMR);
      }
    } else if (assays) {
      BlendSum(w, *this, skipped, block, 334, Z, ZR, kMoleFractions);
      Normalised(w, 335, Common(w, outlet, list), OUT_P.ZREV, w.Val(list), Z, false);
    } else if (trueComps) {
      Normalised(w, 336, Common(w, list, FEEDINDEX), ZR_N, w.Val(FEEDINDEX), ZR, false);
    } else {
      Normalised(w, 337, Common(w, outlet, FEEDINDEX), OUT_P.ZREV, w.Val(FEEDINDEX), ZR, false);
    }
    IsOne(w, block, 338, OUT_P.AVREV);
  }

  if (w.Val(IN_F.SLIP.ISMATCHED()))
    Equal(w, block, 339, OUT_P.SLIP, IN_F.SLIP);
  else
    IsOne(w, block, 340, OUT_P.SLIP);
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, ConnectedInlet)
