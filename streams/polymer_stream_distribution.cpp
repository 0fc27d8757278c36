// The distribution coordinate N at each point of RSET: "KZ_Eqn176" to
// "KZ_Eqn178", block 81. A chain-length distribution takes the point itself;
// a molecular-weight distribution ties it to the inlet's total segment flow,
// over the sites when the stream has any. Those rows read the inlet's
// attribute and its scale, which a selection without the attribute lacks:
// they are not sent then, and the counting pass reports it.
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_shapes.h"
#include "types/data_access.h"

using expr::Idx, expr::Sum;
using polymer_stream::Holds;

template <class Walk>
void KZ_POLYMERSTREAM::DistributionEquations(Walk& w) {
  auto in = Inlet(w);
  const YWValue& points = w.Val(RSET);
  if (ValueSetSize(points) == 0) return;
  if (TextIs(w.Val(*DISTTYPE), "CLD")) {
    w.ForI(points, [&](KZ_IntegerSetIter& i) { w.Eq(81, 176, N(w.Val(i)), Idx(i)); });
    return;
  }

  const bool sites = ValueSetSize(w.Val(SITES)) != 0;
  const int statement = sites ? 178 : 177;
  const char* attribute = sites ? "SSFLOW" : "SFLOW";
  // Every segment's (and site's) attribute of the inlet, sites inside.
  auto eachFlow = [&](auto body) {
    EachName(w.Val(SEGMENTS), [&](const char* j) {
      if (sites)
        EachNumber(w.Val(SITES), [&](int k) { body(IN_F.POLSITESEG, j, k); });
      else
        body(IN_F.POLSEG, j);
    });
  };
  SkippedData skipped(*this, "rows reading elements that do not exist", Walk::kReports);
  bool complete = Holds(skipped, *this, statement, POLSCALES, attribute);
  // The inlet holds the flows where the stream selects their attribute, as
  // it hands its sets to the inlet.
  if (complete && !ValueContains(attribute, w.Val(sites ? SITESEGATTS : SEGATTS)))
    eachFlow([&](auto& flows, auto... index) {
      complete = complete && Holds(skipped, *this, statement, flows, index..., attribute);
    });
  if (!complete) return;

  // The sum of the flows = value(i) / (1e-5 + N(i) * POLSCALES(attribute)).
  w.ForI(points, [&](KZ_IntegerSetIter& i) {
    auto value = Idx(i) / (1e-05_r + N(w.Val(i)) * POLSCALES(attribute));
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
