// Inlet to outlet: "KZ_Eqn153" to "KZ_Eqn187", block 144. Without reverse
// flow the outlet equals the inlet (normal), or copy procedures state the
// same (torn: the pressure forward, or from the outlet back to the inlet for
// "Tear_ReverseP"), or nothing ties them and the differences inlet minus
// outlet are computed (cut). With reverse flow the outlet equals the inlet
// in its forward and its reverse-flow members, whatever the options say.
#include "procedures/declarations.h"
#include "streams/material_stream_body.h"

using material_stream::Common;
using material_stream::Equal;
using material_stream::OutletAsInlet;
using stream_shapes::IsOne;

template <class Walk>
void KZ_MATERIALSTREAM::PassThrough(Walk& w) {
  KZ_COMPONENTLISTNAME& inlet = *IN_F.ComponentList();
  KZ_COMPONENTLISTNAME& outlet = *OUT_P.ComponentList();

  if (ReverseFlow(w)) {
    Equal(w, kBodyBlock, 177, OUT_P.F, IN_F.F);
    Equal(w, kBodyBlock, 178, OUT_P.P, IN_F.P);
    Equal(w, kBodyBlock, 179, OUT_P.T, IN_F.T);
    w.ForS(Common(w, outlet, inlet),
           [&](KZ_StringSetIter& i) { Equal(w, kBodyBlock, 180, OUT_P.Z(w.Val(i)), IN_F.Z(w.Val(i))); });
    Equal(w, kBodyBlock, 181, OUT_P.H, IN_F.H);
    Equal(w, kBodyBlock, 182, OUT_P.V, IN_F.V);
    Equal(w, kBodyBlock, 183, OUT_P.AV, IN_F.AV);
    Equal(w, kBodyBlock, 184, OUT_P.TREV, IN_F.TREV);
    Equal(w, kBodyBlock, 185, OUT_P.HREV, IN_F.HREV);
    w.ForS(Common(w, outlet, inlet),
           [&](KZ_StringSetIter& i) { Equal(w, kBodyBlock, 186, OUT_P.ZREV(w.Val(i)), IN_F.ZREV(w.Val(i))); });
    Equal(w, kBodyBlock, 187, OUT_P.AVREV, IN_F.AVREV);
    return;
  }

  const char* passThrough = w.Val(PASSTHROUGH);
  if (TextIs(passThrough, "Normal") && !w.Val(TEARSTREAM)) {
    OutletAsInlet(w, *this, 153, false);
  } else if (TextIs(passThrough, "Tear_ForwardP") || TextIs(passThrough, "Tear_ReverseP") || w.Val(TEARSTREAM)) {
    auto copy = [&](int k, int callId, KZ_VarParam& from, KZ_VarParam& to) {
      w.Call(Decl<KZProc_PCOPY1>, kBodyBlock, k, callId, 1, nullptr, from, to);
    };
    copy(160, 90825432, IN_F.AV, OUT_P.AV);
    copy(161, 90825920, IN_F.F, OUT_P.F);
    copy(162, 90826408, IN_F.T, OUT_P.T);
    w.Call(Decl<KZProc_PCOPYZ>, kBodyBlock, 163, 90826848, 1, nullptr, Over(IN_F.Z, inlet), Over(OUT_P.Z, outlet));
    copy(164, 90827384, IN_F.H, OUT_P.H);
    copy(165, 90827888, IN_F.V, OUT_P.V);
    if (TextIs(passThrough, "Tear_ForwardP") || w.Val(TEARSTREAM))
      copy(166, 90828528, IN_F.P, OUT_P.P);
    else
      copy(167, 90829144, OUT_P.P, IN_F.P);
  } else {
    // difference + (outlet - inlet) = 0
    auto difference = [&](int k, KZ_VarParam& d, KZ_VarParam& out, KZ_VarParam& in) {
      w.Eq(kBodyBlock, k, [&] {
        w.Op(opPlus);
        w.Var(d);
        w.Op(opMinus);
        w.Var(out);
        w.Var(in);
      });
    };
    difference(168, AV_DIFF, OUT_P.AV, IN_F.AV);
    IsOne(w, kBodyBlock, 169, OUT_P.AV);
    difference(170, F_DIFF, OUT_P.F, IN_F.F);
    difference(171, T_DIFF, OUT_P.T, IN_F.T);
    difference(172, P_DIFF, OUT_P.P, IN_F.P);
    w.ForS(Common(w, *ComponentList(), outlet, inlet),
           [&](KZ_StringSetIter& i) { difference(173, Z_DIFF(w.Val(i)), OUT_P.Z(w.Val(i)), IN_F.Z(w.Val(i))); });
    difference(174, H_DIFF, OUT_P.H, IN_F.H);
    difference(175, V_DIFF, OUT_P.V, IN_F.V);
    difference(176, SLIP_DIFF, OUT_P.SLIP, IN_F.SLIP);
  }
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, PassThrough)
