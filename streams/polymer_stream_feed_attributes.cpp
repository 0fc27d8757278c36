// "KZ_Eqn214" to "KZ_Eqn262" (block 82): the attributes of a feed's inlet
// (a polymer stream whose inlet is open) from the stream's characterisation,
// for one unit of polymer mass: the segment molar weights, then the
// composite attributes without sites, or the site, live, aggregate,
// dissociated and catalyst attributes with sites.
#include "procedures/declarations.h"
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_attribute_rows.h"

using expr::Sum;
using polymer_stream::AggregatePolymer;
using polymer_stream::CatalystSiteFractions;
using polymer_stream::DissociatedPolymer;
using polymer_stream::InitiatorFlows;
using polymer_stream::NoSecondMoment;
using polymer_stream::SecondFromComposite;
using polymer_stream::SecondFromSites;
using polymer_stream::SegmentsFromComposite;
using polymer_stream::SegmentsFromSites;
using polymer_stream::SitePolymer;
using polymer_stream::ZerothFromComposite;
using polymer_stream::ZerothFromSites;

// Writes the characterisation of an open inlet as inlet attributes, reversing the averages that
// DerivedAttributes takes. The amount follows from the mass: chains times segments per chain times
// weight per segment is 1 for the whole polymer, or SPFRAC(n) for site n, and the other attributes
// are built on the moments and segment flows this gives. Streams without sites are finished in the
// first half and return there; those with sites repeat the scheme for each site. Rows for optional
// attributes are sent when the attribute is selected, and shared helpers are handed the statement
// number to start from.
template <class Walk>
void KZ_POLYMERSTREAM::FeedAttributes(Walk& w) {
  auto in = Inlet(w);
  // A connected inlet already receives its attributes through the connection; rows here would
  // determine them a second time.
  if (!CarriesPolymer(w) || InletConnected(w)) return;
  auto scale = Scales(w);
  auto segments = [&](auto body) { w.ForS(w.Val(SEGMENTS), [&](KZ_StringSetIter& i) { body(w.Val(i)); }); };
  auto sites = [&](auto body) { w.ForI(w.Val(SITES), [&](KZ_IntegerSetIter& i) { body(w.Val(i)); }); };

  w.Call(Decl<KZProc_PMOLWEIGHTS_SEG>, 82, 214, 91594104, 0, ComponentList(), Over(MWSEGS, SEGMENTS));

  if (!HasSites(w)) {
    const bool second = Selects(w, ATTS, "SMOM");
    auto moment = [&](const char* a) -> auto& { return in.POLSCALAR(a); };
    auto segment = [&](const char* g, const char* a) -> auto& { return in.POLSEG(g, a); };
    // The rows using SFLOWC and ZMOMC carry a factor of 0.001 that rows on stored attributes lack,
    // so these arrays are in a unit a thousand times finer.
    auto totalFlowC = [&] { return Sum(w.Val(SEGMENTS), SFLOWC); };

    w.Eq(82, 215, MWSEG, Sum(w.Val(SEGMENTS), [&](const char* g) { return MWSEGS(g) * SFRAC(g); }));
    // Fixes the number of chains. With DPN = 1000 and MWSEG = 50 the unscaled moment is 1 / 50000
    // = 2e-5, stored as 0.02 at a scale of 0.001.
    w.Eq(82, 216, 1_i, scale("ZMOM") * DPN * (MWSEG * moment("ZMOM")));
    // A unit mass holds 1 / MWSEG segments. For a fraction of 0.25 and MWSEG = 50 the flow is
    // 0.005, stored as 5 at a scale of 0.001.
    segments([&](const char* g) { w.Eq(82, 217, SFRAC(g), scale("SFLOW") * segment(g, "SFLOW") * MWSEG); });
    ZerothFromComposite(*this, w, 82, 218);
    SegmentsFromComposite(*this, w, 82, 219);
    // One branch or the other runs, so a stream sends either 220 and 221 or 222.
    if (second) {
      w.Eq(82, 220, 0.001_r * DPW, 0.001_r * (moment("SMOM") * scale("SMOM") * MWSEG));
      SecondFromComposite(*this, w, 82, 221);
    } else {
      NoSecondMoment(*this, w, 82, 222);
    }
    if (Selects(w, ATTS, "TMOM")) w.Eq(82, 223, DPZ * moment("SMOM") * scale("SMOM") / scale("TMOM"), moment("TMOM"));
    auto branches = [&](int statement, expr::Term frequency, const char* a) {
      // Undoes the count per 1000 segments: FLCB = 5 with MWSEG = 50 and a scale of 0.001 stores 5
      // / (1000 * 0.001 * 50) = 0.1. EPS covers a segment weight of zero.
      if (Selects(w, ATTS, a)) w.Eq(82, statement, frequency / (1000.0_r * (scale(a) * (MWSEG + EPS))), moment(a));
    };
    branches(224, FLCB, "LCB");
    branches(225, FSCB, "SCB");
    if (Selects(w, ATTS, "FRAGFLOW")) w.Eq(82, 226, moment("FRAGFLOW"), FRAGFLOW / scale("FRAGFLOW"));
    if (Selects(w, ATTS, "HTHFLOW"))
      w.Eq(82, 227, moment("HTHFLOW"), 0.001_r * (HTHFRAC * (totalFlowC() - ZMOMC)) / scale("HTHFLOW"));
    // Isomers of a segment's own flow; terminal double bonds of all segments' flow.
    auto isomers = [&](int statement, const char* a, auto& fractions) {
      if (!Selects(w, SEGATTS, a)) return;
      segments(
          [&](const char* g) { w.Eq(82, statement, segment(g, a), 0.001_r * (fractions(g) * SFLOWC(g)) / scale(a)); });
    };
    isomers(228, "CIS-FLOW", CIS_FRAC);
    isomers(229, "TRANSFLO", TRANSFRA);
    if (Selects(w, SEGATTS, "TDBFLOW"))
      segments([&](const char* g) {
        w.Eq(82, 230, segment(g, "TDBFLOW"), 0.001_r * (TDBFRAC(g) * totalFlowC()) / scale("TDBFLOW"));
      });
    if (Selects(w, SEGATTS, "XFLOW"))
      segments([&](const char* g) { w.Eq(82, 231, segment(g, "XFLOW"), XDENSITY(g) / scale("XFLOW")); });
    // LPFRAC times the unscaled ZMOM is the number of live chains, and LDPN the segments in each.
    // With 0.01 chains, a tenth of them live and LDPN = 200, the live segments are 0.001 * 200 =
    // 0.2, which LSFRAC then divides among the segments.
    if (Selects(w, SEGATTS, "LSFLOW") && Selects(w, SEGATTS, "LEFLOW")) {
      segments([&](const char* g) {
        w.Eq(82, 232, segment(g, "LSFLOW"),
             LSFRAC(g) * LDPN * (LPFRAC * moment("ZMOM") * scale("ZMOM")) / scale("LSFLOW"));
      });
      segments([&](const char* g) {
        w.Eq(82, 233, segment(g, "LEFLOW"), LEFRAC(g) * LPFRAC * (moment("ZMOM") * scale("ZMOM")) / scale("LEFLOW"));
      });
    }
    if (Selects(w, ATTS, "LSMOM"))
      w.Eq(82, 234, moment("LSMOM"), LDPN * LPFRAC * (moment("ZMOM") * scale("ZMOM") * LDPW) / scale("LSMOM"));
    return;
  }

  const bool second = Selects(w, SITEATTS, "SSMOM");
  auto site = [&](int n, const char* a) -> auto& { return in.POLSITE(n, a); };
  auto siteSegment = [&](const char* g, int n, const char* a) -> auto& { return in.POLSITESEG(g, n, a); };
  // Site n's zeroth moment, unscaled.
  auto zerothAt = [&](int n) { return site(n, "SZMOM") * scale("SZMOM"); };

  // The counterpart of 216, with the site's mass in place of 1: SPFRAC = 0.4, SDPN = 1000 and
  // SMWSEG = 50 give a zeroth moment of 0.4 / 50000 = 8e-6.
  sites([&](int n) { w.Eq(82, 235, SPFRAC(n), SDPN(n) * SMWSEG(n) * zerothAt(n)); });
  ZerothFromSites(*this, w, 82, 236);
  SegmentsFromSites(*this, w, 82, 237);
  sites([&](int n) {
    segments([&](const char* g) {
      w.Eq(82, 238, SSFRAC(g, n) * SPFRAC(n), siteSegment(g, n, "SSFLOW") * scale("SSFLOW") * SMWSEG(n));
    });
    w.Eq(82, 239, SMWSEG(n), Sum(w.Val(SEGMENTS), [&](const char* g) { return MWSEGS(g) * SSFRAC(g, n); }));
  });
  if (second) {
    SecondFromSites(*this, w, 82, 240);
    sites([&](int n) {
      // SPFRAC(n) / SMWSEG(n) is the site's number of segments, so SPFRAC multiplies the degree
      // here where the composite row 220 needs no such factor.
      w.Eq(82, 241, 0.001_r * (SDPW(n) * SPFRAC(n)), 0.001_r * (site(n, "SSMOM") * scale("SSMOM") * SMWSEG(n)));
    });
  } else {
    NoSecondMoment(*this, w, 82, 242);
  }
  if (Selects(w, SITEATTS, "STMOM"))
    sites(
        [&](int n) { w.Eq(82, 243, SDPZ(n) * site(n, "SSMOM") * scale("SSMOM") / scale("STMOM"), site(n, "STMOM")); });
  auto branches = [&](int statement, auto& frequencies, const char* a) {
    if (!Selects(w, SITEATTS, a)) return;
    sites([&](int n) {
      // As for the composite, but only the site's share of the mass carries these branches, hence
      // SPFRAC(n).
      w.Eq(82, statement, frequencies(n) * SPFRAC(n) / (1000.0_r * (scale(a) * (SMWSEG(n) + EPS))), site(n, a));
    });
  };
  branches(244, SFLCB, "SLCB");
  branches(245, SFSCB, "SSCB");
  if (Selects(w, SITEATTS, "SATFLOW"))
    sites([&](int n) {
      w.Eq(82, 246, SATFRAC(n) * SPFRAC(n) / (scale("SATFLOW") * (SMWSEG(n) + EPS)), site(n, "SATFLOW"));
    });
  if (Selects(w, SITESEGATTS, "LSSFLOW") && Selects(w, SITESEGATTS, "LSEFLOW"))
    sites([&](int n) {
      segments([&](const char* g) {
        w.Eq(82, 247, siteSegment(g, n, "LSSFLOW"),
             LSSFRAC(g, n) * LSDPN(n) * (LSPFRAC(n) * site(n, "SZMOM") * scale("SZMOM")) / scale("LSSFLOW"));
      });
      segments([&](const char* g) {
        w.Eq(82, 248, siteSegment(g, n, "LSEFLOW"), LSEFRAC(g, n) * LSPFRAC(n) * zerothAt(n) / scale("LSEFLOW"));
      });
    });
  if (Selects(w, SITEATTS, "LSSMOM"))
    sites([&](int n) {
      w.Eq(82, 249, site(n, "LSSMOM"),
           LSDPN(n) * LSPFRAC(n) * (site(n, "SZMOM") * scale("SZMOM") * LSDPW(n)) / scale("LSSMOM"));
    });
  // The aggregate and the dissociated polymer: fixed factors, no scales.
  auto family = [&](int first, const SitePolymer& p) {
    // Inverts the rows of the same name in DerivedAttributes, so the factors must be changed in
    // both places together. There the end flow is about 1e6 times fraction times SZMOM, and the
    // segment flow 0.001 * degree times that, which leaves the 1000.0 here.
    if (Selects(w, SITESEGATTS, p.segmentFlow) && Selects(w, SITESEGATTS, p.endFlow))
      sites([&](int n) {
        segments([&](const char* g) {
          w.Eq(82, first, siteSegment(g, n, p.segmentFlow),
               1000.0_r * (p.segmentFractions(g, n) * p.numberDegree(n) * (p.polymerFraction(n) * site(n, "SZMOM"))));
        });
        segments([&](const char* g) {
          w.Eq(82, first + 1, siteSegment(g, n, p.endFlow),
               1e6_r * (p.endFractions(g, n) * p.polymerFraction(n) * site(n, "SZMOM")));
        });
      });
    // Tested apart from the two flows, since this row is written from the moment SZMOM and the
    // averages alone. The factors cancel: 0.001 from the weight degree against 1000.0 from the
    // segment flow.
    if (Selects(w, SITEATTS, p.moment))
      sites([&](int n) {
        w.Eq(82, first + 2, site(n, p.moment),
             p.numberDegree(n) * p.polymerFraction(n) * (site(n, "SZMOM") * p.weightDegree(n)));
      });
  };
  family(250, AggregatePolymer(*this));
  family(253, DissociatedPolymer(*this));
  CatalystSiteFractions(*this, w, 256);
  // Reached with sites alone, because the composite half has returned by then. DerivedAttributes
  // shares the catalyst helper but makes no such call for initiators.
  InitiatorFlows(*this, w, 260);
}

KZ_POLYMER_PORT_ROWS(FeedAttributes)
