// The stream's state from its inlet: "KZ_Eqn188" to "KZ_Eqn205", block 144.
// F and P always come from the inlet; with reverse flow the sign of F
// chooses at run time whether H and ZN (and T at a connected inlet) come
// from the inlet or from what enters backwards through the outlet. Then the
// molar weights and the mass density; a feed or cut stream on true
// components also relates its specified flow and composition to the inlet's
// and the generation.
#include "streams/material_stream_body.h"

using material_stream::SpecifiesFeed;
using material_stream::TrueFeed;

template <class Walk>
void KZ_MATERIALSTREAM::InletState(Walk& w) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  KZ_COMPONENTLISTNAME& inlet = *IN_F.ComponentList();

  Equal(w, kBodyBlock, 188, F, IN_F.F);
  Equal(w, kBodyBlock, 189, P, IN_F.P);
  if (LogicalNot(w.Val(IN_F.CONNECTED()))) {
    Equal(w, kBodyBlock, 190, T, IN_F.T);
  } else if (ReverseFlow(w)) {
    ByFlowDirection(
        w, 29, F, [&] { Equal(w, kBodyBlock, 191, T, IN_F.T); }, [&] { Equal(w, kBodyBlock, 192, T, OUT_P.TREV); });
  } else {
    Equal(w, kBodyBlock, 193, T, IN_F.T);
  }

  // H and ZN from the inlet, as statements h and z.
  auto fromInlet = [&](int h, int z) {
    Equal(w, kBodyBlock, h, H, IN_F.H);
    w.ForS(Common(w, list, inlet),
           [&](KZ_StringSetIter& i) { Equal(w, kBodyBlock, z, ZN(w.Val(i)), IN_F.Z(w.Val(i))); });
  };
  if (ReverseFlow(w)) {
    ByFlowDirection(
        w, 31, F, [&] { fromInlet(194, 195); },
        [&] {
          Equal(w, kBodyBlock, 196, H, OUT_P.HREV);
          w.ForS(Common(w, list, *OUT_P.ComponentList()),
                 [&](KZ_StringSetIter& i) { Equal(w, kBodyBlock, 197, ZN(w.Val(i)), OUT_P.ZREV(w.Val(i))); });
        });
  } else {
    fromInlet(198, 199);
  }

  w.Call(Decl<KZProc_PMOLWEIGHTS>, kBodyBlock, 200, 90841824, 1, &list, Over(MWC, list));
  w.Call(Decl<KZProc_PMOLWEIGHT>, kBodyBlock, 201, 90842336, 0, &list, Over(ZN, list), MW);
  EqualsProduct(w, kBodyBlock, 202, RHOM, RHO, MW);

  if (SpecifiesFeed(*this, w) && TextIs(w.Val(TRUECOMPS), "YES")) TrueFeed(w, *this, 203, inlet, IN_F.Z, 90851272);
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, InletState)
