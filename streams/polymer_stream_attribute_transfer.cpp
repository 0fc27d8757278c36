// "KZ_Eqn179" to "KZ_Eqn213" (block 82): a stream of catalyst alone, every
// attribute carried from the inlet to the outlet, and the zero rows of the
// attributes that a connected inlet leaves unmatched. A feed's attributes,
// the derived attributes and the flows per unit polymer follow in the files
// of the next groups, under the same branches.
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_attribute_rows.h"
#include "types/data_access.h"

using polymer_stream::CatalystFlows;
using polymer_stream::CatalystSiteFractions;
using polymer_stream::InitiatorFlows;
using polymer_stream::MassFlowRows;

template <class Walk>
void KZ_POLYMERSTREAM::AttributeTransfer(Walk& w) {
  auto in = Inlet(w), out = Outlet(w);
  auto equal = [&](int statement, expr::Term a, expr::Term b) { Equal(w, 82, statement, a, b); };
  auto zero = [&](int statement, expr::Term x) { w.Eq(82, statement, +x); };
  auto distributed = [&] { return TextIs(w.Val(*DISTRIBUTION), "On"); };
  auto names = [&](const YWValue& set, auto body) { w.ForS(set, [&](KZ_StringSetIter& i) { body(w.Val(i)); }); };
  auto numbers = [&](const YWValue& set, auto body) { w.ForI(set, [&](KZ_IntegerSetIter& i) { body(w.Val(i)); }); };

  // The catalyst's attributes over the names and sites both ports hold.
  auto passCatalyst = [&](int first) {
    names(Common(w, OUT_P.CATATTS, IN_F.CATATTS),
          [&](const char* a) { equal(first, out.CATSCALAR(a), in.CATSCALAR(a)); });
    numbers(Common(w, OUT_P.SITES, IN_F.SITES), [&](int n) {
      names(Common(w, OUT_P.CATSITEATTS, IN_F.CATSITEATTS),
            [&](const char* a) { equal(first + 1, out.CATSITE(n, a), in.CATSITE(n, a)); });
    });
  };

  if (!CarriesPolymer(w)) {
    if (!TextIs(w.Val(CATALYST_IN_STREAM), "Yes") || !HasSites(w)) return;
    passCatalyst(179);
    if (InletConnected(w)) {
      // Each catalyst attribute by its own match.
      names(w.Val(CATATTS), [&](const char* a) {
        if (in.Unmatched(in.CATSCALAR(a), 181, 181)) zero(181, in.CATSCALAR(a));
      });
      numbers(w.Val(SITES), [&](int n) {
        names(w.Val(CATSITEATTS), [&](const char* a) {
          if (in.Unmatched(in.CATSITE(n, a), 182, 182)) zero(182, in.CATSITE(n, a));
        });
      });
    } else {
      CatalystSiteFractions(*this, w, 183);
      InitiatorFlows(*this, w, 187);
    }
    if (DerivesAttributes(w)) {
      if (InletConnected(w)) CatalystSiteFractions(*this, w, 190);
      MassFlowRows(*this, w, 194, RATE_CAT, CATALYST);
      CatalystFlows(*this, w, 195, false);
    }
    return;
  }

  names(Common(w, OUT_P.ATTS, IN_F.ATTS), [&](const char* a) { equal(199, out.POLSCALAR(a), in.POLSCALAR(a)); });
  names(Common(w, OUT_P.SEGMENTS, IN_F.SEGMENTS), [&](const char* g) {
    names(Common(w, OUT_P.SEGATTS, IN_F.SEGATTS),
          [&](const char* a) { equal(200, out.POLSEG(g, a), in.POLSEG(g, a)); });
  });
  numbers(Common(w, OUT_P.SITES, IN_F.SITES), [&](int n) {
    names(Common(w, OUT_P.SITEATTS, IN_F.SITEATTS),
          [&](const char* a) { equal(201, out.POLSITE(n, a), in.POLSITE(n, a)); });
  });
  names(Common(w, OUT_P.SEGMENTS, IN_F.SEGMENTS), [&](const char* g) {
    numbers(Common(w, OUT_P.SITES, IN_F.SITES), [&](int n) {
      names(Common(w, OUT_P.SITESEGATTS, IN_F.SITESEGATTS),
            [&](const char* a) { equal(202, out.POLSITESEG(g, n, a), in.POLSITESEG(g, n, a)); });
    });
  });
  passCatalyst(203);
  if (distributed()) numbers(Common(w, OUT_P.RSET, IN_F.RSET), [&](int r) { equal(205, out.W(r), in.W(r)); });

  if (!InletConnected(w)) return;
  // One match decides for a whole family, over the inlet's own sets: the
  // composite zeroth moment without sites, site 1's with sites.
  if (!HasSites(w)) {
    if (!in.Unmatched(in.POLSCALAR("ZMOM"), 206, 208)) return;
    names(w.Val(IN_F.ATTS), [&](const char* a) { zero(206, in.POLSCALAR(a)); });
    names(w.Val(IN_F.SEGMENTS),
          [&](const char* g) { names(w.Val(IN_F.SEGATTS), [&](const char* a) { zero(207, in.POLSEG(g, a)); }); });
    if (distributed()) numbers(w.Val(IN_F.RSET), [&](int r) { zero(208, in.W(r)); });
    return;
  }
  numbers(KZ_IntSetValue("1\""), [&](int i) {
    if (!in.Unmatched(in.POLSITE(i, "SZMOM"), 209, 213)) return;
    numbers(w.Val(IN_F.SITES),
            [&](int n) { names(w.Val(IN_F.SITEATTS), [&](const char* a) { zero(209, in.POLSITE(n, a)); }); });
    names(w.Val(IN_F.SEGMENTS), [&](const char* g) {
      numbers(w.Val(IN_F.SITES), [&](int n) {
        names(w.Val(IN_F.SITESEGATTS), [&](const char* a) { zero(210, in.POLSITESEG(g, n, a)); });
      });
    });
    names(w.Val(IN_F.CATATTS), [&](const char* a) { zero(211, in.CATSCALAR(a)); });
    numbers(w.Val(IN_F.SITES),
            [&](int n) { names(w.Val(IN_F.CATSITEATTS), [&](const char* a) { zero(212, in.CATSITE(n, a)); }); });
    if (distributed()) numbers(w.Val(IN_F.RSET), [&](int r) { zero(213, in.W(r)); });
  });
}

KZ_POLYMER_PORT_ROWS(AttributeTransfer)
