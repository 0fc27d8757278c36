// A polymer stream's properties per unit polymer flow in block 82: the
// polymer mass flow, the composite moments and averages without sites, and
// the site, live, aggregate, dissociated and catalyst rows with sites.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/polymer_session.h"
#include "support/slopes.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// Each test in this file sets up with both values. The second matters as much as the first: the
// branch table in polymer_stream_routes_test.cpp names KZ_Eqn320 and KZ_Eqn321 as readers only
// where DERIVEDATTRIBUTES is Yes.
const FactorySession::Settings kFeedDeriving = {{"POLYMER_IN_STREAM", "Yes"}, {"DERIVEDATTRIBUTES", "Yes"}};

// x per unit polymer flow, scaled by POLSCALES(a), is the inlet's value:
//   x / (RATE_POL + EPS) / POLSCALES(a) = inlet
std::string PerFlow(const std::string& x, const std::string& a, const std::string& inlet) {
  // The rows are in prefix form, each operator before its two operands, and the outer opMinus
  // makes the row left side less right side. The scale is looked up by the bare attribute name
  // while x may carry indices, so the two are passed apart: SSFLOW(A, 1) is divided by
  // POLSCALES(SSFLOW).
  return "opMinus opDivide opDivide " + x + " opPlus RATE_POL EPS POLSCALES(" + a + ") " + inlet;
}

// One polymer mass flow row per polymer component, none without.
TEST(PolymerStreamPolymerProperties, EachPolymerComponentStatesThePolymerMassFlow) {
  struct Case {
    const char* polymers;
    // Exact text in the order built. The comparison is of whole vectors, so a missing, repeated or
    // reordered row fails.
    Lines rows;
  };
  // Both rows of the first case set the same RATE_POL, each from its own component's fraction, the
  // total flow and the component's weight. The second case has no polymer at all and must give an
  // empty block, not a row with blanks.
  const Case cases[] = {
      {"P1,P2",
       {"KZ_Eqn319: opMinus RATE_POL opTimes opTimes IN_F.Z(P1) IN_F.F MWC(P1)",
        "KZ_Eqn319: opMinus RATE_POL opTimes opTimes IN_F.Z(P2) IN_F.F MWC(P2)"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    // The component list stays W, P1, P2 in both cases and only the Polymer option changes, so the
    // empty case shows that the rows follow the option and not the list.
    PolymerSession s({{"Polymer", c.polymers}, {"Segments", "A"}, {"POLY-ATT", "ZMOM,SFLOW"}}, {"W", "P1", "P2"});
    // A failed set-up ends the whole test here, since the checks below would have no finished
    // block to compare; the cases after it are then not run.
    ASSERT_TRUE(s.SetUp(kFeedDeriving)) << c.polymers;
    EXPECT_EQ(s.Block(82, 319, 319), c.rows) << c.polymers;
    EXPECT_EQ(s.Disagreement(), "") << c.polymers;
  }
}

// Without sites, the least selection gives the mass flow, the zeroth moment,
// the segment flows, the first moment and the number average.
TEST(PolymerStreamPolymerProperties, WithoutSitesTheLeastSelection) {
  // Two segments and no SITES option: KZ_Eqn321 must come once for each segment, and the sum in
  // KZ_Eqn322 must hold both flows.
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  ASSERT_TRUE(s.SetUp(kFeedDeriving));
  // The range runs on to 404 although the last row expected is 323, so a row of the unselected
  // attributes or of the site branch appearing here fails the test.
  EXPECT_EQ(s.Block(82, 319, 404),
            (Lines{
                "KZ_Eqn319: opMinus RATE_POL opTimes opTimes IN_F.Z(P) IN_F.F MWC(P)",
                "KZ_Eqn320: opMinus opDivide opDivide ZMOM opPlus RATE_POL EPS POLSCALES(ZMOM) IN_F.POLSCALAR(ZMOM)",
                "KZ_Eqn321: opMinus opDivide opDivide SFLOW(A) opPlus RATE_POL EPS POLSCALES(SFLOW) "
                "IN_F.POLSEG(A, SFLOW)",
                "KZ_Eqn321: opMinus opDivide opDivide SFLOW(B) opPlus RATE_POL EPS POLSCALES(SFLOW) "
                "IN_F.POLSEG(B, SFLOW)",
                "KZ_Eqn322: opMinus FMOM opSigma SFLOW(A) SFLOW(B) opEnd",
                "KZ_Eqn323: opMinus opDivide opTimes 0.001 MWN opPlus MWSEG EPS opTimes 0.001 DPN",
            }));
  EXPECT_EQ(s.Disagreement(), "");
}

// Without sites, every attribute, one segment.
TEST(PolymerStreamPolymerProperties, CompositeRowsOfEveryAttribute) {
  // With one segment each opSigma holds a single term, so the text below shows the form of each
  // row without repeats.
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A"}, {"POLY-ATT", kCompositeAttributes}});
  ASSERT_TRUE(s.SetUp(kFeedDeriving));
  // Starts at 324 because the test above pins 319 to 323. Some rows lean on others: KZ_Eqn332 and
  // KZ_Eqn339 divide by LMWSEG, which KZ_Eqn334 gives from the segment fractions, so a change to
  // one of them must keep the rest in step.
  EXPECT_EQ(s.Block(82, 324, 339),
            (Lines{
                "KZ_Eqn324: " + PerFlow("SMOM", "SMOM", "IN_F.POLSCALAR(SMOM)"),
                "KZ_Eqn325: opMinus opTimes 0.001 opTimes PDI DPN opTimes 0.001 DPW",
                "KZ_Eqn326: opMinus opDivide opTimes 0.001 MWW opPlus MWSEG EPS opTimes 0.001 DPW",
                "KZ_Eqn327: " + PerFlow("TMOM", "TMOM", "IN_F.POLSCALAR(TMOM)"),
                "KZ_Eqn328: opMinus opDivide opTimes 0.001 MWZ opPlus MWSEG EPS opTimes 0.001 DPZ",
                "KZ_Eqn329: " + PerFlow("LCB", "LCB", "IN_F.POLSCALAR(LCB)"),
                "KZ_Eqn330: " + PerFlow("SCB", "SCB", "IN_F.POLSCALAR(SCB)"),
                "KZ_Eqn331: " + PerFlow("LSMOM", "LSMOM", "IN_F.POLSCALAR(LSMOM)"),
                "KZ_Eqn332: opMinus opDivide opTimes 0.001 LMWW opPlus LMWSEG EPS opTimes 0.001 LDPW",
                "KZ_Eqn333: opMinus opTimes 0.001 opTimes LPDI LDPN opTimes 0.001 LDPW",
                "KZ_Eqn334: opMinus LMWSEG opSigma opTimes LSFRAC(A) MWSEGS(A) opEnd",
                "KZ_Eqn335: " + PerFlow("LEFLOW(A)", "LEFLOW", "IN_F.POLSEG(A, LEFLOW)"),
                "KZ_Eqn336: opMinus LZMOM opSigma LEFLOW(A) opEnd",
                "KZ_Eqn337: " + PerFlow("LSFLOW(A)", "LSFLOW", "IN_F.POLSEG(A, LSFLOW)"),
                "KZ_Eqn338: opMinus LFMOM opSigma LSFLOW(A) opEnd",
                "KZ_Eqn339: opMinus opDivide opTimes 0.001 LMWN opPlus LMWSEG EPS opTimes 0.001 LDPN",
            }));
  EXPECT_EQ(s.Disagreement(), "");
}

// With one site and every test false: the rows without a test of their own.
TEST(PolymerStreamPolymerProperties, WithSitesTheRowsWithoutATest) {
  // SZMOM and SSFLOW alone are selected, so the rows that hang on further attributes stay out. Two
  // catalysts and two segments, with one site, let the number of repeats tell which index a row
  // runs over.
  PolymerSession s(
      {{"Polymer", "P"}, {"Catalyst", "K1,K2"}, {"Segments", "A,B"}, {"SITES", "1"}, {"POLY-ATT", "SZMOM,SSFLOW"}},
      {"W", "P", "K1", "K2"});
  ASSERT_TRUE(s.SetUp(kFeedDeriving));
  // Names only, as the repeats are the point: KZ_Eqn340 comes twice for K1 and K2, and KZ_Eqn343,
  // KZ_Eqn344 and KZ_Eqn350 twice for A and B, while the rows by site come once. No name from 352
  // to 404 may appear.
  EXPECT_EQ(s.Names(82, 319, 404), (Lines{"KZ_Eqn319", "KZ_Eqn340", "KZ_Eqn340", "KZ_Eqn341", "KZ_Eqn342", "KZ_Eqn343",
                                          "KZ_Eqn343", "KZ_Eqn344", "KZ_Eqn344", "KZ_Eqn345", "KZ_Eqn346", "KZ_Eqn347",
                                          "KZ_Eqn348", "KZ_Eqn349", "KZ_Eqn350", "KZ_Eqn350", "KZ_Eqn351"}));
  EXPECT_EQ(s.Disagreement(), "");
}

// One site, one segment, every site and catalyst attribute.
TEST(PolymerStreamPolymerProperties, SiteRowsOfEveryAttribute) {
  // One site, one segment and one catalyst keep each statement to one row and each sum to one
  // term, so the expected text can be set out statement by statement.
  PolymerSession s({{"Polymer", "P"},
                    {"Catalyst", "K"},
                    {"Segments", "A"},
                    {"SITES", "1"},
                    {"POLY-ATT", kSiteAttributes},
                    {"CATA-ATT", "CPSFLOW,CVSFLOW"}},
                   {"W", "P", "K"});
  ASSERT_TRUE(s.SetUp(kFeedDeriving));
  // Like PerFlow, but x is multiplied by a literal factor and no POLSCALES entry is read. The
  // factor is matched as text, so 1000.0 and 1e+09 must be spelt as the row prints them.
  auto fixed = [](const std::string& factor, const std::string& x, const std::string& inlet) {
    return "opMinus opDivide opTimes " + factor + " " + x + " opPlus RATE_POL EPS " + inlet;
  };
  // A molecular weight over the segment weight is the degree, with 0.001 on both sides: a weight
  // of 100 over a segment weight of 50 gives 0.1 / 50 = 0.002, which is 0.001 * 2.
  auto degree = [](const std::string& weight, const std::string& segment, const std::string& dp) {
    return "opMinus opDivide opTimes 0.001 " + weight + " opPlus " + segment + " EPS opTimes 0.001 " + dp;
  };
  // The index times the number degree is the weight degree: an index of 2 and a number degree of
  // 100 give 0.001 * 200 = 0.2, so the weight degree is 200.
  auto dispersity = [](const std::string& index, const std::string& number, const std::string& weight) {
    return "opMinus opTimes 0.001 opTimes " + index + " " + number + " opTimes 0.001 " + weight;
  };
  // The aggregate ("AS") or dissociated ("DS") polymer's rows from statement `first`.
  auto family = [&](const std::string& p, int first) {
    // Offsets 0 to 8 turn `first` into the statement number: 383 gives KZ_Eqn383 to KZ_Eqn391 and
    // 392 gives KZ_Eqn392 to KZ_Eqn400, so the two families meet without a gap or an overlap.
    auto name = [&](int k) { return "KZ_Eqn" + std::to_string(first + k) + ": "; };
    // Both families share these nine forms and differ only in the prefix p, on the variable and on
    // the inlet's attribute alike. The second moment and the two segment flows take fixed factors
    // here, unlike the LS rows of the list below, which divide by POLSCALES.
    return Lines{
        name(0) + fixed("1000.0", p + "SMOM(1)", "IN_F.POLSITE(1, " + p + "SMOM)"),
        name(1) + dispersity(p + "PDI(1)", p + "DPN(1)", p + "DPW(1)"),
        name(2) + degree(p + "MWW(1)", p + "MWSEG(1)", p + "DPW(1)"),
        name(3) + degree(p + "MWN(1)", p + "MWSEG(1)", p + "DPN(1)"),
        name(4) + fixed("1e+09", p + "EFLOW(A, 1)", "IN_F.POLSITESEG(A, 1, " + p + "EFLOW)"),
        name(5) + fixed("1e+06", p + "SFLOW(A, 1)", "IN_F.POLSITESEG(A, 1, " + p + "SFLOW)"),
        name(6) + "opMinus " + p + "ZMOM(1) opSigma " + p + "EFLOW(A, 1) opEnd",
        name(7) + "opMinus " + p + "FMOM(1) opSigma " + p + "SFLOW(A, 1) opEnd",
        name(8) + "opMinus " + p + "MWSEG(1) opSigma opTimes " + p + "SFRAC(A, 1) MWSEGS(A) opEnd",
    };
  };
  // The inlet's segment flows summed over segment and site. It is the numerator in KZ_Eqn348 and
  // the divisor in the weight average, branch and ATFRAC rows; in KZ_Eqn350 it stands on both
  // sides, as the one segment's flow is also the total.
  const std::string flows = "opSigma IN_F.POLSITESEG(A, 1, SSFLOW) opEnd";
  // The composite averages are ratios of the inlet's scaled values, so the scales must be put
  // back: the numerator's multiplies and the divisor's divides. In KZ_Eqn348, flows of 6 over a
  // zeroth moment of 3, with scales of 100 and 10 and EPS left aside, give 0.001 * 6 / 3 * 100 /
  // 10 = 0.02, so DPN is 20. Swapping the two scales would give 0.2 instead.
  const Lines before = {
      "KZ_Eqn340: opMinus RATE_CAT opTimes opTimes IN_F.Z(K) IN_F.F MWC(K)",
      "KZ_Eqn341: " + PerFlow("SZMOM(1)", "SZMOM", "IN_F.POLSITE(1, SZMOM)"),
      "KZ_Eqn342: opMinus ZMOM opSigma SZMOM(1) opEnd",
      "KZ_Eqn343: " + PerFlow("SSFLOW(A, 1)", "SSFLOW", "IN_F.POLSITESEG(A, 1, SSFLOW)"),
      "KZ_Eqn344: opMinus SFLOW(A) opSigma SSFLOW(A, 1) opEnd",
      "KZ_Eqn345: opMinus SFMOM(1) opSigma SSFLOW(A, 1) opEnd",
      "KZ_Eqn346: opMinus FMOM opSigma SFMOM(1) opEnd",
      "KZ_Eqn347: opMinus MWSEG opSigma opTimes MWSEGS(A) SFRAC(A) opEnd",
      "KZ_Eqn348: opMinus opTimes 0.001 DPN opDivide opTimes opDivide opTimes 0.001 " + flows +
          " opPlus EPS opSigma IN_F.POLSITE(1, SZMOM) opEnd POLSCALES(SSFLOW) POLSCALES(SZMOM)",
      "KZ_Eqn349: " + degree("MWN", "MWSEG", "DPN"),
      "KZ_Eqn350: opMinus SFRAC(A) opDivide " + flows + " opPlus EPS " + flows,
      "KZ_Eqn351: " + degree("SMWN(1)", "SMWSEG(1)", "SDPN(1)"),
      "KZ_Eqn352: " + PerFlow("SSMOM(1)", "SSMOM", "IN_F.POLSITE(1, SSMOM)"),
      "KZ_Eqn353: " + dispersity("SPDI(1)", "SDPN(1)", "SDPW(1)"),
      "KZ_Eqn354: " + degree("SMWW(1)", "SMWSEG(1)", "SDPW(1)"),
      "KZ_Eqn355: opMinus SMOM opSigma SSMOM(1) opEnd",
      "KZ_Eqn356: opMinus opTimes 0.001 DPW opDivide opTimes opDivide opTimes 0.001 opSigma "
      "IN_F.POLSITE(1, SSMOM) opEnd opPlus EPS " +
          flows + " POLSCALES(SSMOM) POLSCALES(SSFLOW)",
      "KZ_Eqn357: " + degree("MWW", "MWSEG", "DPW"),
      "KZ_Eqn358: " + dispersity("PDI", "DPN", "DPW"),
      "KZ_Eqn359: " + PerFlow("STMOM(1)", "STMOM", "IN_F.POLSITE(1, STMOM)"),
      "KZ_Eqn360: " + degree("SMWZ(1)", "SMWSEG(1)", "SDPZ(1)"),
      "KZ_Eqn361: opMinus TMOM opSigma STMOM(1) opEnd",
      "KZ_Eqn362: opMinus opTimes 0.001 DPZ opDivide opTimes opDivide opTimes 0.001 opSigma "
      "IN_F.POLSITE(1, STMOM) opEnd opPlus EPS opSigma IN_F.POLSITE(1, SSMOM) opEnd POLSCALES(STMOM) "
      "POLSCALES(SSMOM)",
      "KZ_Eqn363: " + degree("MWZ", "MWSEG", "DPZ"),
      "KZ_Eqn364: " + PerFlow("SLCB(1)", "SLCB", "IN_F.POLSITE(1, SLCB)"),
      "KZ_Eqn365: opMinus LCB opSigma SLCB(1) opEnd",
      "KZ_Eqn366: opMinus FLCB opDivide opTimes opDivide opTimes 1000.0 opSigma IN_F.POLSITE(1, SLCB) opEnd "
      "opPlus EPS " +
          flows + " POLSCALES(SLCB) POLSCALES(SSFLOW)",
      "KZ_Eqn367: " + PerFlow("SSCB(1)", "SSCB", "IN_F.POLSITE(1, SSCB)"),
      "KZ_Eqn368: opMinus SCB opSigma SSCB(1) opEnd",
      "KZ_Eqn369: opMinus FSCB opDivide opTimes opDivide opTimes 1000.0 opSigma IN_F.POLSITE(1, SSCB) opEnd "
      "opPlus EPS " +
          flows + " POLSCALES(SSCB) POLSCALES(SSFLOW)",
      "KZ_Eqn370: " + PerFlow("SATFLOW(1)", "SATFLOW", "IN_F.POLSITE(1, SATFLOW)"),
      "KZ_Eqn371: opMinus ATFLOW opSigma SATFLOW(1) opEnd",
      "KZ_Eqn372: opMinus ATFRAC opDivide opTimes opDivide opSigma IN_F.POLSITE(1, SATFLOW) opEnd opPlus EPS " + flows +
          " POLSCALES(SATFLOW) POLSCALES(SSFLOW)",
      "KZ_Eqn373: " + PerFlow("LSSMOM(1)", "LSSMOM", "IN_F.POLSITE(1, LSSMOM)"),
      "KZ_Eqn374: opMinus LSMOM opSigma LSSMOM(1) opEnd",
      "KZ_Eqn375: " + dispersity("LSPDI(1)", "LSDPN(1)", "LSDPW(1)"),
      "KZ_Eqn376: " + degree("LSMWW(1)", "LSMWSEG(1)", "LSDPW(1)"),
      "KZ_Eqn377: " + degree("LSMWN(1)", "LSMWSEG(1)", "LSDPN(1)"),
      "KZ_Eqn378: " + PerFlow("LSEFLOW(A, 1)", "LSEFLOW", "IN_F.POLSITESEG(A, 1, LSEFLOW)"),
      "KZ_Eqn379: " + PerFlow("LSSFLOW(A, 1)", "LSSFLOW", "IN_F.POLSITESEG(A, 1, LSSFLOW)"),
      "KZ_Eqn380: opMinus LSZMOM(1) opSigma LSEFLOW(A, 1) opEnd",
      "KZ_Eqn381: opMinus LSFMOM(1) opSigma LSSFLOW(A, 1) opEnd",
      "KZ_Eqn382: opMinus LSMWSEG(1) opSigma opTimes LSSFRAC(A, 1) MWSEGS(A) opEnd",
  };
  // The catalyst attributes are divided by RATE_CAT, not RATE_POL, so PerFlow cannot write them.
  // KZ_Eqn402 and KZ_Eqn404 are in the range compared and must not appear for this selection.
  const Lines after = {
      "KZ_Eqn401: opMinus opDivide opDivide CPSFLOW opPlus RATE_CAT EPS POLSCALES(CPSFLOW) "
      "IN_F.CATSCALAR(CPSFLOW)",
      "KZ_Eqn403: opMinus opDivide opDivide CVSFLOW(1) opPlus RATE_CAT EPS POLSCALES(CVSFLOW) "
      "IN_F.CATSITE(1, CVSFLOW)",
  };
  // Joined in statement order: 340 to 382, then the AS rows, the DS rows and the catalyst rows.
  // One comparison over the whole range also catches a row that turns up between two families.
  EXPECT_EQ(s.Block(82, 340, 404), Join({before, family("AS", 383), family("DS", 392), after}));
  EXPECT_EQ(s.Disagreement(), "");
}

// Which family rows each selection gives, over two sites: the moments need
// both flows, the flows need each other, and a site's three sums come site
// by site.
TEST(PolymerStreamPolymerProperties, SiteFamiliesFollowTheirTests) {
  struct Case {
    const char* attributes;
    // Consecutive rows of one statement count as one entry, so KZ_Eqn386 is listed once though
    // there are two sites, while names that alternate between sites are listed again.
    Lines runs;
  };
  // Writes the three names twice because each case has two sites: site 1's three sums, then site
  // 2's. Grouping the sums by statement instead would give a, b, c just once and fail. Changing
  // SITES below means changing this too.
  auto sums = [](const char* a, const char* b, const char* c) { return Lines{a, b, c, a, b, c}; };
  // A second moment with only one of the two flows gives no row of its family, not even the flow's
  // own. Both flows without the moment still give the number average, the flows and the sums,
  // which is why the second case starts at KZ_Eqn386 and not KZ_Eqn383. The last case names its
  // flows in the other order and still expects the rows in statement order.
  const Case cases[] = {
      {"SZMOM,SSFLOW,ASSMOM,ASSFLOW", {}},
      {"SZMOM,SSFLOW,ASEFLOW,ASSFLOW",
       Join({{"KZ_Eqn386", "KZ_Eqn387", "KZ_Eqn388"}, sums("KZ_Eqn389", "KZ_Eqn390", "KZ_Eqn391")})},
      {"SZMOM,SSFLOW,LSSMOM,LSEFLOW,LSSFLOW",
       Join({{"KZ_Eqn373", "KZ_Eqn374", "KZ_Eqn375", "KZ_Eqn376", "KZ_Eqn377", "KZ_Eqn378", "KZ_Eqn379"},
             sums("KZ_Eqn380", "KZ_Eqn381", "KZ_Eqn382")})},
      {"SZMOM,SSFLOW,LSSMOM,LSSFLOW", {}},
      {"SZMOM,SSFLOW,DSSMOM,DSSFLOW,DSEFLOW",
       Join({{"KZ_Eqn392", "KZ_Eqn393", "KZ_Eqn394", "KZ_Eqn395", "KZ_Eqn396", "KZ_Eqn397"},
             sums("KZ_Eqn398", "KZ_Eqn399", "KZ_Eqn400")})},
  };
  for (const Case& c : cases) {
    PolymerSession s({{"Polymer", "P"}, {"Segments", "A"}, {"SITES", "2"}, {"POLY-ATT", c.attributes}});
    ASSERT_TRUE(s.SetUp(kFeedDeriving)) << c.attributes;
    // Starts at 373 to leave out the rows that SZMOM and SSFLOW give in each case, so an empty
    // list means that no family was built.
    EXPECT_EQ(s.Runs(82, 373, 404), c.runs) << c.attributes;
    EXPECT_EQ(s.Disagreement(), "") << c.attributes;
  }
}

// The moments per unit polymer flow and the number average move with each
// of their terms as they read:
//   ZMOM / (RATE_POL + EPS) / POLSCALES("ZMOM") = IN_F.POLSCALAR("ZMOM")
//   0.001 * MWN / (MWSEG + EPS) = 0.001 * DPN
TEST(PolymerStreamPolymerProperties, MomentsAndAveragesMoveWithTheirTermsAsTheyRead) {
  // The least selection is enough, as KZ_Eqn320 and KZ_Eqn323 are both built without sites or
  // further attributes.
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  // Each entry below is a name, its value and the slope expected there. EPS is set to 1 so that
  // its part in the divisor shows: the divisor is 3 + 1 = 4, the slope by ZMOM is 1 / (4 * 0.5) =
  // 0.5, and by RATE_POL or EPS it is -2 / 16 / 0.5 = -0.25. In the second row, the slope by MWSEG
  // is -0.1 / 2500 = -4e-5.
  ASSERT_TRUE(s.SetUp(kFeedDeriving));
  // 2 / 4 / 0.5 = 1
  ExpectSlopes(*s.model, "KZ_Eqn320",
               {{"ZMOM", 2, 0.5},
                {"RATE_POL", 3, -0.25},
                {"EPS", 1, -0.25},
                {"POLSCALES(ZMOM)", 0.5, -2},
                {"IN_F.POLSCALAR(ZMOM)", 1, -1}});
  // 0.001 * 100 / 50 = 0.001 * 2
  ExpectSlopes(*s.model, "KZ_Eqn323",
               {{"MWN", 100, 2e-5}, {"MWSEG", 49, -4e-5}, {"EPS", 1, -4e-5}, {"DPN", 2, -0.001}});
}

}  // namespace
