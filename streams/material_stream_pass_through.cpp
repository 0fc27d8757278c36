// Inlet to outlet: "KZ_Eqn153" to "KZ_Eqn187", block 144. Without reverse
// flow the outlet equals the inlet (normal), or copy procedures state the
// same (torn: the pressure forward, or from the outlet back to the inlet for
// "Tear_ReverseP"), or nothing ties them and the differences inlet minus
// outlet are computed (cut). With reverse flow the outlet equals the inlet
// in its forward and its reverse-flow members, whatever the options say.
#include "streams/material_stream_body.h"

using stream_shapes::CutDifferences;
using stream_shapes::OutletAsInlet;
using stream_shapes::TornCopies;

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
  if (TextIs(passThrough, "Normal") && !w.Val(TEARSTREAM))
    OutletAsInlet(w, *this, kBodyBlock, 153, false);
  else if (TextIs(passThrough, "Tear_ForwardP") || TextIs(passThrough, "Tear_ReverseP") || w.Val(TEARSTREAM))
    TornCopies(w, *this, kBodyBlock, 160,
               {90825432, 90825920, 90826408, 90826848, 90827384, 90827888, 90828528, 90829144},
               TextIs(passThrough, "Tear_ForwardP") || w.Val(TEARSTREAM));
  else
    CutDifferences(w, *this, kBodyBlock, 168);
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, PassThrough)
