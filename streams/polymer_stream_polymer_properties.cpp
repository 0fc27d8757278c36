// "KZ_Eqn319" to "KZ_Eqn404" (block 82): a polymer stream that derives its
// attributes turns the inlet's attributes per unit polymer flow back into
// its own moments and flows, sums site quantities into composite ones and
// ties its molar-weight averages to its degrees of polymerization: the
// polymer mass flow, then the composite rows without sites, or the site,
// live, aggregate, dissociated and catalyst rows with sites.
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_attribute_rows.h"

using expr::Sum;
using polymer_stream::AggregatePolymer;
using polymer_stream::CatalystFlows;
using polymer_stream::DissociatedPolymer;
using polymer_stream::MassFlowRows;
using polymer_stream::SitePolymer;

// Writes the rows that tie a stream's own polymer quantities to the attribute values at its inlet.
// Small lambdas first define the row shapes (scaled value, degree, dispersity, sum, ratio), and
// the body then applies them with explicit statement numbers, all in block 82. A polymer without
// sites gets the composite rows and returns; one with sites gets site rows, from which the
// composites are summed or averaged. The attribute sets decide which optional rows are written,
// while the statement numbers stay fixed whatever is selected.
template <class Walk>
void KZ_POLYMERSTREAM::PolymerProperties(Walk& w) {
  auto in = Inlet(w);
  // Both conditions must hold; otherwise no row is written here, not even the one for the polymer
  // mass flow.
  if (!CarriesPolymer(w) || !DerivesAttributes(w)) return;
  auto scale = Scales(w);
  auto segments = [&](auto body) { w.ForS(w.Val(SEGMENTS), [&](KZ_StringSetIter& i) { body(w.Val(i)); }); };
  auto sites = [&](auto body) { w.ForI(w.Val(SITES), [&](KZ_IntegerSetIter& i) { body(w.Val(i)); }); };
  auto pairs = [&](auto body) { segments([&](const char* g) { sites([&](int n) { body(g, n); }); }); };
  // EPS keeps the quotient defined when the polymer flow is zero: a zero amount then gives 0
  // instead of 0/0.
  auto perPolymer = [&](auto&& amount) { return amount / (RATE_POL + EPS); };
  // x per unit polymer flow, scaled by attribute a's scale, is the inlet's value.
  auto perScaledPolymer = [&](int statement, expr::Term x, const char* a, expr::Term inlet) {
    // With x = 100, a polymer flow of 10 and a scale of 5, the inlet's value is about 100 / 10 / 5
    // = 2. The inlet thus holds scaled values, and ratios built directly from them must put the
    // scales back.
    w.Eq(82, statement, perPolymer(x) / scale(a), inlet);
  };
  // 0.001 * weight / (segment weight + EPS) = 0.001 * degree.
  auto degree = [&](int statement, expr::Term weight, expr::Term segmentWeight, expr::Term degreeOf) {
    // A segment weight of 28 and a degree of 1000 give a weight of about 28000, and both sides of
    // the row are then about 1. The factor 0.001 stands on both sides, so it changes the row's
    // magnitude and not its solution.
    w.Eq(82, statement, 0.001_r * weight / (segmentWeight + EPS), 0.001_r * degreeOf);
  };
  // 0.001 * (dispersity * number degree) = 0.001 * weight degree.
  auto dispersity = [&](int statement, expr::Term index, expr::Term number, expr::Term weight) {
    // A dispersity of 2 and a number degree of 1000 give a weight degree of 2000, with 2 on both
    // sides. Written as a product, the row needs no division and so no EPS.
    w.Eq(82, statement, 0.001_r * (index * number), 0.001_r * weight);
  };
  auto overSegments = [&](auto&& body) { return Sum(w.Val(SEGMENTS), body); };
  auto overSites = [&](auto&& body) { return Sum(w.Val(SITES), body); };

  MassFlowRows(*this, w, 319, RATE_POL, POLYMER);

  if (!HasSites(w)) {
    // The explicit reference return hands back the inlet's member itself; plain auto would drop
    // the reference and return a copy.
    auto moment = [&](const char* a) -> KZ_VarParam& { return in.POLSCALAR(a); };
    // A composite moment X of attribute a, and the flows X(g) of segment attribute a.
    auto composite = [&](int statement, expr::Term x, const char* a) { perScaledPolymer(statement, x, a, moment(a)); };
    auto flows = [&](int statement, auto& x, const char* a) {
      segments([&](const char* g) { perScaledPolymer(statement, x(g), a, in.POLSEG(g, a)); });
    };
    composite(320, ZMOM, "ZMOM");
    flows(321, SFLOW, "SFLOW");
    // Sums the stream's own SFLOW, which row 321 has tied to the inlet, so no scale appears here.
    w.Eq(82, 322, FMOM, overSegments(SFLOW));
    degree(323, MWN, MWSEG, DPN);
    if (Selects(w, ATTS, "SMOM")) {
      composite(324, SMOM, "SMOM");
      dispersity(325, PDI, DPN, DPW);
      degree(326, MWW, MWSEG, DPW);
    }
    if (Selects(w, ATTS, "TMOM")) {
      composite(327, TMOM, "TMOM");
      degree(328, MWZ, MWSEG, DPZ);
    }
    if (Selects(w, ATTS, "LCB")) composite(329, LCB, "LCB");
    if (Selects(w, ATTS, "SCB")) composite(330, SCB, "SCB");
    if (Selects(w, ATTS, "LSMOM")) {
      composite(331, LSMOM, "LSMOM");
      degree(332, LMWW, LMWSEG, LDPW);
      dispersity(333, LPDI, LDPN, LDPW);
    }
    if (Selects(w, SEGATTS, "LEFLOW") && Selects(w, SEGATTS, "LSFLOW")) {
      // An average weighted by the live segment fractions: 0.75 and 0.25 of segments weighing 28
      // and 56 give 0.75 * 28 + 0.25 * 56 = 35.
      w.Eq(82, 334, LMWSEG, overSegments([&](const char* g) { return LSFRAC(g) * MWSEGS(g); }));
      flows(335, LEFLOW, "LEFLOW");
      w.Eq(82, 336, LZMOM, overSegments(LEFLOW));
      flows(337, LSFLOW, "LSFLOW");
      w.Eq(82, 338, LFMOM, overSegments(LSFLOW));
      degree(339, LMWN, LMWSEG, LDPN);
    }
    // The rows from 340 on read site members, so a polymer without sites must leave here.
    return;
  }

  auto site = [&](int n, const char* a) -> auto& { return in.POLSITE(n, a); };
  auto siteSegment = [&](const char* g, int n, const char* a) -> auto& { return in.POLSITESEG(g, n, a); };
  // Attribute a summed over the sites, and the segment flows over every segment and site.
  auto totalAtSites = [&](const char* a) { return overSites([&, a ](int n) -> auto& { return site(n, a); }); };
  // A sum of the inlet's values, still divided by SSFLOW's scale, unlike FMOM, which sums the
  // stream's own flows.
  auto allSegmentFlows = [&] {
    return Sum(
        w.Val(SEGMENTS), w.Val(SITES), [&](const char* g, int n) -> auto& { return siteSegment(g, n, "SSFLOW"); });
  };
  // A site moment x(n) of attribute a, its composite sum, and the composite from the inlet's sums.
  auto siteMoments = [&](int statement, auto& x, const char* a) {
    sites([&](int n) { perScaledPolymer(statement, x(n), a, in.POLSITE(n, a)); });
  };
  // Takes the stream's own x(n), not the inlet's values, so each total relies on the rows that
  // give x(n) for every site.
  auto sumOfSites = [&](int statement, expr::Term total, auto& x) { w.Eq(82, statement, total, overSites(x)); };
  // 0.001 * x = 0.001 * numerator / (EPS + denominator) * a's scale / b's.
  auto average = [&](int statement, expr::Term x, const char* a, auto&& denominator, const char* b) {
    // Each inlet sum has been divided by its own attribute's scale, so the ratio is multiplied by
    // a's scale and divided by b's. Sums of 600 and 20 with scales 10 and 1 give x = 600 / 20 * 10
    // = 300.
    w.Eq(82, statement, 0.001_r * x, 0.001_r * totalAtSites(a) / (EPS + denominator) * scale(a) / scale(b));
  };
  // x = 1000.0 * the sites' attribute a per all segment flows.
  auto frequency = [&](int statement, expr::Term x, const char* a) {
    // Counts per thousand segments: a sum of 2 against segment flows of 1000, at equal scales,
    // gives 2.
    w.Eq(82, statement, x, 1000.0_r * totalAtSites(a) / (EPS + allSegmentFlows()) * scale(a) / scale("SSFLOW"));
  };

  MassFlowRows(*this, w, 340, RATE_CAT, CATALYST);
  siteMoments(341, SZMOM, "SZMOM");
  sumOfSites(342, ZMOM, SZMOM);
  pairs([&](const char* g, int n) { perScaledPolymer(343, SSFLOW(g, n), "SSFLOW", in.POLSITESEG(g, n, "SSFLOW")); });
  // Rows 344 and 345 sum the same SSFLOW two ways, by segment and by site. With flows 1 and 2 for
  // one segment at two sites and 3 and 4 for the other, SFLOW is 3 and 7, SFMOM is 4 and 6, and
  // both total 10, the value of FMOM.
  segments([&](const char* g) { w.Eq(82, 344, SFLOW(g), overSites([&](int n) -> auto& { return SSFLOW(g, n); })); });
  sites([&](int n) { w.Eq(82, 345, SFMOM(n), overSegments([&](const char* g) -> auto& { return SSFLOW(g, n); })); });
  sumOfSites(346, FMOM, SFMOM);
  // SFRAC has its own row only at 350, below: the rows are equations that hold together, not
  // assignments carried out in this order.
  w.Eq(82, 347, MWSEG, overSegments([&](const char* g) { return MWSEGS(g) * SFRAC(g); }));
  w.Eq(82, 348, 0.001_r * DPN,
       0.001_r * allSegmentFlows() / (EPS + totalAtSites("SZMOM")) * scale("SSFLOW") / scale("SZMOM"));
  degree(349, MWN, MWSEG, DPN);
  segments([&](const char* g) {
    // Numerator and denominator both carry SSFLOW's scale, so it cancels. Flows of 30 and 10 give
    // fractions 0.75 and 0.25; with no flow at all the fractions are 0 and do not sum to 1.
    w.Eq(82, 350, SFRAC(g),
         overSites([&](int n) -> auto& { return siteSegment(g, n, "SSFLOW"); }) / (EPS + allSegmentFlows()));
  });
  sites([&](int n) { degree(351, SMWN(n), SMWSEG(n), SDPN(n)); });
  if (Selects(w, SITEATTS, "SSMOM")) {
    siteMoments(352, SSMOM, "SSMOM");
    sites([&](int n) { dispersity(353, SPDI(n), SDPN(n), SDPW(n)); });
    sites([&](int n) { degree(354, SMWW(n), SMWSEG(n), SDPW(n)); });
    sumOfSites(355, SMOM, SSMOM);
    // Each average degree divides one moment by the moment before it: SSFLOW by SZMOM for DPN,
    // SSMOM by SSFLOW for DPW, STMOM by SSMOM for DPZ.
    average(356, DPW, "SSMOM", allSegmentFlows(), "SSFLOW");
    degree(357, MWW, MWSEG, DPW);
    dispersity(358, PDI, DPN, DPW);
  }
  if (Selects(w, SITEATTS, "STMOM")) {
    siteMoments(359, STMOM, "STMOM");
    sites([&](int n) { degree(360, SMWZ(n), SMWSEG(n), SDPZ(n)); });
    sumOfSites(361, TMOM, STMOM);
    average(362, DPZ, "STMOM", totalAtSites("SSMOM"), "SSMOM");
    degree(363, MWZ, MWSEG, DPZ);
  }
  if (Selects(w, SITEATTS, "SLCB")) {
    siteMoments(364, SLCB, "SLCB");
    sumOfSites(365, LCB, SLCB);
    frequency(366, FLCB, "SLCB");
  }
  if (Selects(w, SITEATTS, "SSCB")) {
    siteMoments(367, SSCB, "SSCB");
    sumOfSites(368, SCB, SSCB);
    frequency(369, FSCB, "SSCB");
  }
  if (Selects(w, SITEATTS, "SATFLOW")) {
    siteMoments(370, SATFLOW, "SATFLOW");
    sumOfSites(371, ATFLOW, SATFLOW);
    w.Eq(82, 372, ATFRAC, totalAtSites("SATFLOW") / (EPS + allSegmentFlows()) * scale("SATFLOW") / scale("SSFLOW"));
  }
  // The moment alone is not enough: rows 375 and 376 use LSDPN and LSMWSEG, whose rows 377 and 382
  // are written only when both live flows are selected.
  if (Selects(w, SITEATTS, "LSSMOM") && Selects(w, SITESEGATTS, "LSSFLOW") && Selects(w, SITESEGATTS, "LSEFLOW")) {
    siteMoments(373, LSSMOM, "LSSMOM");
    sumOfSites(374, LSMOM, LSSMOM);
    sites([&](int n) { dispersity(375, LSPDI(n), LSDPN(n), LSDPW(n)); });
    sites([&](int n) { degree(376, LSMWW(n), LSMWSEG(n), LSDPW(n)); });
  }
  // The zeroth and first moments and the segment weight of each site's polymer.
  auto siteSums = [&](int first, auto& zeroth, auto& ends, auto& firstMoment, auto& flows, auto& segmentWeight,
                      auto& fractions) {
    // Uses three consecutive statements from first: 380 to 382 for the live polymer, 389 to 391
    // for the aggregate and 398 to 400 for the dissociated.
    sites([&](int n) {
      w.Eq(82, first, zeroth(n), overSegments([&](const char* g) -> auto& { return ends(g, n); }));
      w.Eq(82, first + 1, firstMoment(n), overSegments([&](const char* g) -> auto& { return flows(g, n); }));
      w.Eq(82, first + 2, segmentWeight(n), overSegments([&](const char* g) { return fractions(g, n) * MWSEGS(g); }));
    });
  };
  if (Selects(w, SITESEGATTS, "LSEFLOW") && Selects(w, SITESEGATTS, "LSSFLOW")) {
    sites([&](int n) { degree(377, LSMWN(n), LSMWSEG(n), LSDPN(n)); });
    pairs(
        [&](const char* g, int n) { perScaledPolymer(378, LSEFLOW(g, n), "LSEFLOW", in.POLSITESEG(g, n, "LSEFLOW")); });
    pairs(
        [&](const char* g, int n) { perScaledPolymer(379, LSSFLOW(g, n), "LSSFLOW", in.POLSITESEG(g, n, "LSSFLOW")); });
    siteSums(380, LSZMOM, LSEFLOW, LSFMOM, LSSFLOW, LSMWSEG, LSSFRAC);
  }
  // The aggregate and the dissociated polymer: fixed factors, no scales.
  auto family = [&](int first, const SitePolymer& p) {
    if (Selects(w, SITEATTS, p.moment) && Selects(w, SITESEGATTS, p.segmentFlow) &&
        Selects(w, SITESEGATTS, p.endFlow)) {
      sites([&](int n) { w.Eq(82, first, perPolymer(1000.0_r * p.secondMoment(n)), site(n, p.moment)); });
      sites([&](int n) { dispersity(first + 1, p.dispersity(n), p.numberDegree(n), p.weightDegree(n)); });
      sites([&](int n) { degree(first + 2, p.weightWeight(n), p.segmentWeight(n), p.weightDegree(n)); });
    }
    // Without the second moment, only the family's first three statements are left out; the other
    // six need just the two flows.
    if (!Selects(w, SITESEGATTS, p.endFlow) || !Selects(w, SITESEGATTS, p.segmentFlow)) return;
    sites([&](int n) { degree(first + 3, p.numberWeight(n), p.segmentWeight(n), p.numberDegree(n)); });
    pairs([&](const char* g, int n) {
      // An end flow of 4e-9 at a polymer flow of 2 gives an inlet value of about 1e9 * 4e-9 / 2 =
      // 2. The factors differ by kind: 1e9 for end flows, 1e6 for segment flows and 1000 for the
      // second moment.
      w.Eq(82, first + 4, perPolymer(1e9_r * p.endFlows(g, n)), siteSegment(g, n, p.endFlow));
    });
    pairs([&](const char* g, int n) {
      w.Eq(82, first + 5, perPolymer(1e6_r * p.segmentFlows(g, n)), siteSegment(g, n, p.segmentFlow));
    });
    siteSums(first + 6, p.zerothMoment, p.endFlows, p.firstMoment, p.segmentFlows, p.segmentWeight, p.segmentFractions);
  };
  // A family spans nine statements, 383 to 391 here and 392 to 400 for the next, so a row added to
  // it would run into the numbers that follow.
  family(383, AggregatePolymer(*this));
  family(392, DissociatedPolymer(*this));
  CatalystFlows(*this, w, 401, true);
}

KZ_POLYMER_PORT_ROWS(PolymerProperties)
