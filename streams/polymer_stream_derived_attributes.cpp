// "KZ_Eqn263" to "KZ_Eqn318" (block 82): a connected polymer stream that
// derives its attributes takes its characterisation from the inlet's: the
// segment molar weights, then the composite averages and fractions without
// sites, or per site those of the site's polymer, its live, aggregate and
// dissociated polymer, the live composites and the catalyst's site
// fractions with sites.
#include "procedures/declarations.h"
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_attribute_rows.h"

using expr::Sum;
using polymer_stream::AggregatePolymer;
using polymer_stream::CatalystSiteFractions;
using polymer_stream::DissociatedPolymer;
using polymer_stream::SitePolymer;

// The two fixed factors of the aggregate and dissociated averages: one step
// below 1.0 and one step above 1e-6.
constexpr expr::Real kJustBelowOne = 0.9999999999999999_r;
constexpr expr::Real kJustAboveMicro = 1.0000000000000002e-6_r;
// The decimal literals must land on these exact doubles. 1.0 itself has the pattern
// 0x3FF0000000000000, and the one asserted here is the last before it. Shortening a literal, say
// to 1e-6, picks the neighbouring double and stops the build.
static_assert(__builtin_bit_cast(unsigned long long, kJustBelowOne.value) == 0x3FEFFFFFFFFFFFFFull);
static_assert(__builtin_bit_cast(unsigned long long, kJustAboveMicro.value) == 0x3EB0C6F7A0B5ED8Eull);

// Rows are sent for one of two shapes of data. Without sites they read the inlet's POLSCALAR and
// POLSEG and the method returns early; with sites they read POLSITE and POLSITESEG, first site by
// site and then over all sites. Most optional rows are sent when Selects finds their attribute in
// the stream's chosen set, so statement numbers may be skipped but are not reused between the two
// shapes.
template <class Walk>
void KZ_POLYMERSTREAM::DerivedAttributes(Walk& w) {
  auto in = Inlet(w);
  // FeedAttributes returns on a connected inlet and this method on an open one, so no inlet gets
  // rows from both. A connected stream that does not derive its attributes gets none from either.
  if (!CarriesPolymer(w) || !DerivesAttributes(w) || !InletConnected(w)) return;
  auto scale = Scales(w);
  auto segments = [&](const YWValue& set, auto body) { w.ForS(set, [&](KZ_StringSetIter& i) { body(w.Val(i)); }); };
  auto sites = [&](auto body) { w.ForI(w.Val(SITES), [&](KZ_IntegerSetIter& i) { body(w.Val(i)); }); };
  // numerator / (EPS + denominator) * its scale / the denominator's.
  auto ratio = [&](auto&& numerator, const char* a, auto&& denominator, const char* b) {
    // An inlet attribute is stored divided by its scale, so the quotient of scales restores the
    // true ratio: 8 stored at 1e-6 over 2 stored at 1e-9 is 4 * 1000 = 4000. EPS is added to the
    // stored denominator, before scaling, and keeps a zero flow from dividing by zero.
    return numerator / (EPS + denominator) * scale(a) / scale(b);
  };
  // 0.001 * average = 0.001 * numerator / (EPS + denominator) * the scales' quotient.
  auto average = [&](int statement, expr::Term x, auto&& numerator, const char* a, auto&& denominator, const char* b) {
    // The 0.001 stands on both sides and cancels, so a degree of 2000 enters the row as 2.
    // Dropping it from one side alone would change the degree a thousandfold.
    w.Eq(82, statement, 0.001_r * x, ratio(0.001_r * numerator, a, denominator, b));
  };

  // Placed ahead of the site test because both shapes weigh by MWSEGS: MWSEG in 265 and SMWSEG in
  // 306.
  w.Call(Decl<KZProc_PMOLWEIGHTS_SEG>, 82, 263, 91638296, 0, ComponentList(), Over(MWSEGS, SEGMENTS));

  if (!HasSites(w)) {
    auto moment = [&](const char* a) -> auto& { return in.POLSCALAR(a); };
    auto segment = [&](const char* g, const char* a) -> auto& { return in.POLSEG(g, a); };
    // The attribute name is captured by value because the Sum is returned: a lambda kept in it
    // must not refer to a parameter of a call that has ended. The sums over sites below do the
    // same.
    auto total = [&](const char* a) {
      return Sum(
          w.Val(SEGMENTS), [&, a ](const char* g) -> auto& { return segment(g, a); });
    };
    // A segment's share of all segments' attribute a, with EPS or without.
    auto share = [&](int statement, auto& fractions, const char* a) {
      // Numerator and denominator are the same attribute, so their scales cancel and none appears.
      segments(w.Val(SEGMENTS),
               [&](const char* g) { w.Eq(82, statement, fractions(g), segment(g, a) / (EPS + total(a))); });
    };
    // A frequency counts branches per 1000 segments: 2 stored against a total of 400, at equal
    // scales, gives 1000 * 2 / 400 = 5.
    auto branches = [&](int statement, expr::Term frequency, const char* a) {
      if (Selects(w, ATTS, a)) w.Eq(82, statement, frequency, ratio(1000.0_r * moment(a), a, total("SFLOW"), "SFLOW"));
    };
    // A segment's attribute a from its fraction and the flow of `flows`.
    auto fromFlows = [&](int statement, const char* a, auto& fractions, auto flows) {
      // Works the other way round from the averages: the fraction is the stream's, and the row
      // yields the inlet's attribute. A fraction of 0.3 of a flow of 50, at equal scales, stores
      // 15.
      if (!Selects(w, SEGATTS, a)) return;
      segments(w.Val(SEGMENTS), [&](const char* g) {
        w.Eq(82, statement, segment(g, a), fractions(g) * flows(g) * scale("SFLOW") / scale(a));
      });
    };

    // Without EPS the fractions add up to 1, which makes MWSEG in 265 a true weighted mean; the
    // row needs a nonzero total segment flow.
    segments(w.Val(SEGMENTS), [&](const char* g) { w.Eq(82, 264, SFRAC(g), segment(g, "SFLOW") / total("SFLOW")); });
    // Weights of 28 and 42 with fractions 0.75 and 0.25 give 21 + 10.5 = 31.5.
    w.Eq(82, 265, MWSEG, Sum(w.Val(SEGMENTS), [&](const char* g) { return MWSEGS(g) * SFRAC(g); }));
    // The degrees are quotients of successive moments, with the total segment flow serving as the
    // first moment: first over zeroth, second over first, third over second.
    average(266, DPN, total("SFLOW"), "SFLOW", moment("ZMOM"), "ZMOM");
    if (Selects(w, ATTS, "SMOM")) average(267, DPW, moment("SMOM"), "SMOM", total("SFLOW"), "SFLOW");
    if (Selects(w, ATTS, "TMOM")) average(268, DPZ, moment("TMOM"), "TMOM", moment("SMOM"), "SMOM");
    branches(269, FLCB, "LCB");
    branches(270, FSCB, "SCB");
    // Both attributes are required together, since 271 divides one by the other. In 272 the live
    // ends are set against ZMOM, so an end counts as one live chain.
    if (Selects(w, SEGATTS, "LSFLOW") && Selects(w, SEGATTS, "LEFLOW")) {
      average(271, LDPN, total("LSFLOW"), "LSFLOW", total("LEFLOW"), "LEFLOW");
      w.Eq(82, 272, LPFRAC, ratio(total("LEFLOW"), "LEFLOW", moment("ZMOM"), "ZMOM"));
      share(273, LSFRAC, "LSFLOW");
      share(274, LEFRAC, "LEFLOW");
    }
    if (Selects(w, ATTS, "LSMOM")) average(275, LDPW, moment("LSMOM"), "LSMOM", total("LSFLOW"), "LSFLOW");
    if (Selects(w, ATTS, "FRAGFLOW")) w.Eq(82, 276, moment("FRAGFLOW"), FRAGFLOW / scale("FRAGFLOW"));
    // Segments less chains is the number of links inside linear chains: 1000 segments in 10 chains
    // have 990, and a fraction of 0.1 makes 99 of them head-to-head. The scales are applied before
    // subtracting, because the two stored numbers may differ in unit.
    if (Selects(w, ATTS, "HTHFLOW"))
      w.Eq(82, 277, moment("HTHFLOW"),
           HTHFRAC * (total("SFLOW") * scale("SFLOW") - moment("ZMOM") * scale("ZMOM")) / scale("HTHFLOW"));
    fromFlows(
        278, "CIS-FLOW", CIS_FRAC, [&](const char* g) -> auto& { return segment(g, "SFLOW"); });
    fromFlows(
        279, "TRANSFLO", TRANSFRA, [&](const char* g) -> auto& { return segment(g, "SFLOW"); });
    // The base is the flow of all segments, so the lambda ignores the segment it is given.
    fromFlows(280, "TDBFLOW", TDBFRAC, [&](const char*) { return total("SFLOW"); });
    // Closes the balance of forms, whose shares add up to 1. With 0.5 cis, 0.3 trans and a
    // crosslink share of 0.05, VINYLFRA is 0.15. XDENSITY is an unscaled flow, hence the division
    // by the stored segment flow and then by its scale.
    if (Selects(w, SEGATTS, "TRANSFLO") && Selects(w, SEGATTS, "CIS-FLOW") && Selects(w, SEGATTS, "XFLOW"))
      segments(w.Val(SEGMENTS), [&](const char* g) {
        w.Eq(82, 281,
             -1.0_r + (VINYLFRA(g) +
                       (CIS_FRAC(g) + TRANSFRA(g) + XDENSITY(g) / (EPS + segment(g, "SFLOW")) / scale("SFLOW"))));
      });
    if (Selects(w, SEGATTS, "XFLOW"))
      segments(w.Val(SEGMENTS),
               [&](const char* g) { w.Eq(82, 282, segment(g, "XFLOW"), XDENSITY(g) / scale("XFLOW")); });
    return;
  }

  auto site = [&](int n, const char* a) -> auto& { return in.POLSITE(n, a); };
  auto siteSegment = [&](const char* g, int n, const char* a) -> auto& { return in.POLSITESEG(g, n, a); };
  // Site n's attribute a summed over the segments, and over every segment and site.
  auto atSite = [&](int n, const char* a) {
    return Sum(
        w.Val(SEGMENTS), [&, n, a ](const char* g) -> auto& { return siteSegment(g, n, a); });
  };
  auto everywhere = [&](const char* a) {
    return Sum(
        w.Val(SEGMENTS), w.Val(SITES), [&, a ](const char* g, int n) -> auto& { return siteSegment(g, n, a); });
  };
  // Site n's segments' shares of its attribute a, over the segments of `set`.
  auto shares = [&](int statement, const YWValue& set, int n, auto& fractions, const char* a) {
    // The denominator runs over all SEGMENTS whatever `set` holds, so a smaller set would send
    // fewer rows but leave their values unchanged.
    segments(set,
             [&](const char* g) { w.Eq(82, statement, fractions(g, n), siteSegment(g, n, a) / (EPS + atSite(n, a))); });
  };
  // Decided once because it governs two places: the rows of a single site, 291 to 294, and those
  // over all sites, 307 to 314.
  const bool live = Selects(w, SITESEGATTS, "LSSFLOW") && Selects(w, SITESEGATTS, "LSEFLOW");
  // The aggregate or dissociated polymer at site n: fixed factors, no scales.
  auto family = [&](int first, int n, const SitePolymer& p) {
    // Takes five statement numbers from `first`, so the two calls use 296 to 300 and 301 to 305. A
    // scale changed from its default does not reach these rows. Stored flows of 6 and 2 give 0.001
    // * degree = 3, a degree of 3000.
    if (Selects(w, SITESEGATTS, p.segmentFlow) && Selects(w, SITESEGATTS, p.endFlow)) {
      w.Eq(82, first, 0.001_r * p.numberDegree(n),
           kJustBelowOne * atSite(n, p.segmentFlow) / (EPS + atSite(n, p.endFlow)));
      w.Eq(82, first + 1, p.polymerFraction(n), kJustAboveMicro * atSite(n, p.endFlow) / (EPS + site(n, "SZMOM")));
      shares(first + 2, w.Val(SEGMENTS), n, p.segmentFractions, p.segmentFlow);
      shares(first + 3, w.Val(SEGMENTS), n, p.endFractions, p.endFlow);
    }
    if (Selects(w, SITEATTS, p.moment))
      w.Eq(82, first + 4, 0.001_r * p.weightDegree(n), site(n, p.moment) / (EPS + atSite(n, p.segmentFlow)));
  };

  sites([&](int n) {
    average(283, SDPN(n), atSite(n, "SSFLOW"), "SSFLOW", site(n, "SZMOM"), "SZMOM");
    // Shares are by segment flow: sites with 30 and 10 get 0.75 and 0.25.
    w.Eq(82, 284, SPFRAC(n), atSite(n, "SSFLOW") / (EPS + everywhere("SSFLOW")));
    shares(285, w.Val(SEGMENTS), n, SSFRAC, "SSFLOW");
    if (Selects(w, SITEATTS, "SSMOM")) average(286, SDPW(n), site(n, "SSMOM"), "SSMOM", atSite(n, "SSFLOW"), "SSFLOW");
    if (Selects(w, SITEATTS, "STMOM")) average(287, SDPZ(n), site(n, "STMOM"), "STMOM", site(n, "SSMOM"), "SSMOM");
    // The branches per the site's segment flows times 1000.0; its atactic fraction.
    if (Selects(w, SITEATTS, "SLCB"))
      w.Eq(82, 288, SFLCB(n), ratio(1000.0_r * site(n, "SLCB"), "SLCB", atSite(n, "SSFLOW"), "SSFLOW"));
    if (Selects(w, SITEATTS, "SSCB"))
      w.Eq(82, 289, SFSCB(n), ratio(1000.0_r * site(n, "SSCB"), "SSCB", atSite(n, "SSFLOW"), "SSFLOW"));
    if (Selects(w, SITEATTS, "SATFLOW"))
      w.Eq(82, 290, SATFRAC(n), ratio(site(n, "SATFLOW"), "SATFLOW", atSite(n, "SSFLOW"), "SSFLOW"));
    if (live) {
      average(291, LSDPN(n), atSite(n, "LSSFLOW"), "LSSFLOW", atSite(n, "LSEFLOW"), "LSEFLOW");
      w.Eq(82, 292, LSPFRAC(n), ratio(atSite(n, "LSEFLOW"), "LSEFLOW", site(n, "SZMOM"), "SZMOM"));
      shares(293, Common(w, SEGMENTS, SEGMENTS), n, LSSFRAC, "LSSFLOW");
      shares(294, Common(w, SEGMENTS, SEGMENTS), n, LSEFRAC, "LSEFLOW");
    }
    if (Selects(w, SITEATTS, "LSSMOM"))
      average(295, LSDPW(n), site(n, "LSSMOM"), "LSSMOM", atSite(n, "LSSFLOW"), "LSSFLOW");
    family(296, n, AggregatePolymer(*this));
    family(301, n, DissociatedPolymer(*this));
    w.Eq(82, 306, SMWSEG(n), Sum(w.Val(SEGMENTS), [&](const char* g) { return MWSEGS(g) * SSFRAC(g, n); }));
  });
  if (live) {
    auto overSites = [&](const char* g, auto& flows) {
      return Sum(
          w.Val(SITES), [&, g ](int n) -> auto& { return flows(g, n); });
    };
    // Segment g's attribute a over the sites, as a share of all segments and sites.
    auto liveShare = [&](int statement, expr::Term x, const char* g, const char* a) {
      w.Eq(82, statement, x,
           Sum(
               w.Val(SITES), [&, g, a ](int n) -> auto& { return siteSegment(g, n, a); }) /
               (EPS + everywhere(a)));
    };
    segments(w.Val(SEGMENTS), [&](const char* g) {
      // 307 and 308 add up the stream's own LSEFLOW and LSSFLOW arrays, while 309 and 310 read the
      // inlet attributes of the same names, as strings, through siteSegment.
      w.Eq(82, 307, LEFLOW(g), overSites(g, LSEFLOW));
      w.Eq(82, 308, LSFLOW(g), overSites(g, LSSFLOW));
      liveShare(309, LSFRAC(g), g, "LSSFLOW");
      liveShare(310, LEFRAC(g), g, "LSEFLOW");
    });
    // Builds on the flows from 307 and 308, so these totals hold the live polymer of all segments
    // and sites.
    w.Eq(82, 311, LZMOM, Sum(w.Val(SEGMENTS), LEFLOW));
    w.Eq(82, 312, LFMOM, Sum(w.Val(SEGMENTS), LSFLOW));
    average(313, LDPN, everywhere("LSSFLOW"), "LSSFLOW", everywhere("LSEFLOW"), "LSEFLOW");
    w.Eq(82, 314, LPFRAC,
         ratio(everywhere("LSEFLOW"), "LSEFLOW",
               Sum(
                   w.Val(SITES), [&](int n) -> auto& { return site(n, "SZMOM"); }),
               "SZMOM"));
  }
  // Outside the `live` test, as catalyst sites do not depend on the live polymer's attributes.
  CatalystSiteFractions(*this, w, 315);
}

KZ_POLYMER_PORT_ROWS(DerivedAttributes)
