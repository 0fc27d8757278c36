// The state of a stream whose inlet is connected, from its total flow and
// composition: "KZ_Eqn164" to "KZ_Eqn175", block 80, unless the stream is
// cut. The stream's total comes first in the specified-flow rows.
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_shapes.h"

using expr::Sum;
using polymer_stream::FixedOrConnected;

template <class Walk>
void KZ_POLYMERSTREAM::ConnectedInlet(Walk& w) {
  if (!w.Val(IN_F.CONNECTED()) || TextIs(w.Val(PASSTHROUGH), "Cut")) return;
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  auto product = [&](int statement, expr::Term a, expr::Term b, expr::Term c) {
    EqualsProduct(w, 80, statement, a, b, c);
  };
  // The total as specified, times the inlet's AV when fixed or connected.
  auto specified = [&](int fixed, expr::Term flow, KZ_REALVARIABLE& given) {
    if (FixedOrConnected(w, given))
      product(fixed, flow, given, IN_F.AV);
    else
      Equal(w, 80, fixed + 1, flow, given);
  };

  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) { product(164, FCN(w.Val(i)), F, ZN(w.Val(i))); });
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(80, 165, ZMN(c) * Sum(w.Val(list), [&](const char* j) { return ZN(j) * MWC(j); }), ZN(c) * MWC(c));
  });
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) { product(166, FMCN(w.Val(i)), FCN(w.Val(i)), MWC(w.Val(i))); });
  w.Eq(80, 167, FM, Sum(w.Val(list), FMCN));
  product(168, F, FV, RHO);
  Reciprocal(w, 80, 169, IN_F.V, RHO);
  specified(170, F, FR);
  specified(172, FM, FMR);
  if (w.Val(IN_F.SLIP.ISMATCHED()))
    Equal(w, 80, 174, OUT_P.SLIP, IN_F.SLIP);
  else
    IsOne(w, 80, 175, OUT_P.SLIP);
}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, ConnectedInlet)
