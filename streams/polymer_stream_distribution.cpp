// The distribution coordinate N at each point of RSET: "KZ_Eqn176" to
// "KZ_Eqn178", block 81. A chain-length distribution takes the point itself;
// a molecular-weight distribution ties it to the inlet's total segment flow,
// over the sites when the stream has any.
#include "streams/polymer_stream.h"

using expr::Idx, expr::Sum;

template <class Walk>
void KZ_POLYMERSTREAM::DistributionEquations(Walk& w) {
  auto in = Inlet(w);
  auto scale = Scales(w);
  auto coordinate = [&](int i) -> auto& { return ReadElement(w, N, PortIndex<int>{RSET, i}); };
  const YWValue& points = w.Val(RSET);
  if (ValueSetSize(points) == 0) return;
  if (TextIs(w.Val(*DISTTYPE), "CLD")) {
    w.ForI(points, [&](KZ_IntegerSetIter& i) { w.Eq(81, 176, coordinate(w.Val(i)), Idx(i)); });
    return;
  }

  const bool sites = ValueSetSize(w.Val(SITES)) != 0;
  const int statement = sites ? 178 : 177;
  const char* attribute = sites ? "SSFLOW" : "SFLOW";
  // The sum of the flows = value(i) / (1e-5 + N(i) * POLSCALES(attribute)).
  w.ForI(points, [&](KZ_IntegerSetIter& i) {
    auto value = Idx(i) / (1e-05_r + coordinate(w.Val(i)) * scale(attribute));
    if (sites)
      w.Eq(81, statement,
           Sum(
               w.Val(SEGMENTS),
               w.Val(SITES), [&](const char* j, int k) -> auto& { return in.POLSITESEG(j, k, attribute); }),
           value);
    else
      w.Eq(81, statement,
           Sum(
               w.Val(SEGMENTS), [&](const char* j) -> auto& { return in.POLSEG(j, attribute); }),
           value);
  });
}

KZ_POLYMER_PORT_ROWS(DistributionEquations)
