// The derived attributes of a connected polymer stream in block 82: the
// segment molar weights' call, then the composite averages and fractions
// without sites, or the per-site rows, the live composites and the catalyst's
// site fractions with sites.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/polymer_session.h"
#include "support/slopes.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// Every test in this file starts from these settings, one of them through a copy with a scale
// added. The feed tests set POLYMER_IN_STREAM alone and read rows 214 to 262; the rows from 263 to
// 318 are read with the inlet connected and the derivation switched on.
const FactorySession::Settings kConnectedDeriving = {
    {"POLYMER_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"}, {"DERIVEDATTRIBUTES", "Yes"}};

// Stands for a row repeated over segments or sites: Times(3, "KZ_Eqn264") is the row for A, B and
// C under one name. The count becomes the vector's unsigned size, so it must not be negative.
Lines Times(int count, const std::string& name) { return Lines(count, name); }

// Segments A, B and C and every attribute: 38 equations in the order given.
TEST(PolymerStreamDerivedAttributes, WithoutSitesEveryAttributeGivesItsRowsInOrder) {
  // With three segments, a row that loops over them shows three times and is told apart from a
  // scalar row, which shows once.
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B,C"}, {"POLY-ATT", kCompositeAttributes}});
  ASSERT_TRUE(s.SetUp(kConnectedDeriving));
  // The call's equations carry an index, [1_1] to [1_3], while a row repeated over segments keeps
  // its plain name. The total is 3 for the call, 3 for 264, 8 for 265 to 272, 6 for 273 and 274, 3
  // for 275 to 277 and 15 for 278 to 282, which makes 38.
  const Lines expected = Join({
      {"KZ_Eqn263[1_1]", "KZ_Eqn263[1_2]", "KZ_Eqn263[1_3]"},
      Times(3, "KZ_Eqn264"),
      {"KZ_Eqn265", "KZ_Eqn266", "KZ_Eqn267", "KZ_Eqn268", "KZ_Eqn269", "KZ_Eqn270", "KZ_Eqn271", "KZ_Eqn272"},
      Times(3, "KZ_Eqn273"),
      Times(3, "KZ_Eqn274"),
      {"KZ_Eqn275", "KZ_Eqn276", "KZ_Eqn277"},
      Times(3, "KZ_Eqn278"),
      Times(3, "KZ_Eqn279"),
      Times(3, "KZ_Eqn280"),
      Times(3, "KZ_Eqn281"),
      Times(3, "KZ_Eqn282"),
  });
  // The range runs on to 318 though the list ends at 282, so a site row given without sites would
  // fail the comparison.
  EXPECT_EQ(s.Names(82, 263, 318), expected);
  // This checks the list written above rather than the model, so a slip in a Times count shows up
  // as a wrong total.
  EXPECT_EQ(expected.size(), 38u);
  for (const FactorySession::Call& call : s.Calls())
    if (call.statement == "KZ_Eqn263") {
      // The feed's call in KZ_Eqn214 has the same argument text but the id 91594104, so the id
      // tells the two calls apart.
      EXPECT_EQ(call.callId, 91638296);
      EXPECT_EQ(call.flag, 0);
      // Nothing stands before the arrow, and the three weights after it follow the segment order,
      // one for each of the equations [1_1] to [1_3].
      EXPECT_EQ(call.arguments, "-> MWSEGS(A) MWSEGS(B) MWSEGS(C)");
    }
  EXPECT_EQ(s.Disagreement(), "");
}

// One segment, every attribute: each row as the inlet's attributes give it.
TEST(PolymerStreamDerivedAttributes, CompositeRowsWithoutSites) {
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A"}, {"POLY-ATT", kCompositeAttributes}});
  ASSERT_TRUE(s.SetUp(kConnectedDeriving));
  // The flow summed over the segments keeps its opSigma and opEnd even with one operand. That is
  // how the text of KZ_Eqn280, which takes the sum, differs from KZ_Eqn278 and KZ_Eqn279, which
  // take the segment's own flow.
  const std::string flow = "opSigma IN_F.POLSEG(A, SFLOW) opEnd";
  // Rows are in prefix form, left side minus right side. KZ_Eqn266 reads 0.001 * DPN = 0.001 *
  // flow / (EPS + ZMOM) * scale of SFLOW / scale of ZMOM: with flow 1000, ZMOM 2, both scales 1
  // and EPS neglected, the right side is 0.5 and DPN is 500. KZ_Eqn281 makes the fractions add up
  // to one: with CIS_FRAC 0.5, TRANSFRA 0.2 and a crosslink term of 0.1, VINYLFRA is 0.2.
  // KZ_Eqn264 divides without EPS, unlike the live fractions in 273 and 274.
  EXPECT_EQ(
      s.Block(82, 264, 318),
      (Lines{
          "KZ_Eqn264: opMinus SFRAC(A) opDivide IN_F.POLSEG(A, SFLOW) " + flow,
          "KZ_Eqn265: opMinus MWSEG opSigma opTimes MWSEGS(A) SFRAC(A) opEnd",
          "KZ_Eqn266: opMinus opTimes 0.001 DPN opDivide opTimes opDivide opTimes 0.001 " + flow +
              " opPlus EPS IN_F.POLSCALAR(ZMOM) POLSCALES(SFLOW) POLSCALES(ZMOM)",
          "KZ_Eqn267: opMinus opTimes 0.001 DPW opDivide opTimes opDivide opTimes 0.001 IN_F.POLSCALAR(SMOM) "
          "opPlus EPS " +
              flow + " POLSCALES(SMOM) POLSCALES(SFLOW)",
          "KZ_Eqn268: opMinus opTimes 0.001 DPZ opDivide opTimes opDivide opTimes 0.001 IN_F.POLSCALAR(TMOM) "
          "opPlus EPS IN_F.POLSCALAR(SMOM) POLSCALES(TMOM) POLSCALES(SMOM)",
          "KZ_Eqn269: opMinus FLCB opDivide opTimes opDivide opTimes 1000.0 IN_F.POLSCALAR(LCB) opPlus EPS " + flow +
              " POLSCALES(LCB) POLSCALES(SFLOW)",
          "KZ_Eqn270: opMinus FSCB opDivide opTimes opDivide opTimes 1000.0 IN_F.POLSCALAR(SCB) opPlus EPS " + flow +
              " POLSCALES(SCB) POLSCALES(SFLOW)",
          "KZ_Eqn271: opMinus opTimes 0.001 LDPN opDivide opTimes opDivide opTimes 0.001 opSigma "
          "IN_F.POLSEG(A, LSFLOW) opEnd opPlus EPS opSigma IN_F.POLSEG(A, LEFLOW) opEnd POLSCALES(LSFLOW) "
          "POLSCALES(LEFLOW)",
          "KZ_Eqn272: opMinus LPFRAC opDivide opTimes opDivide opSigma IN_F.POLSEG(A, LEFLOW) opEnd opPlus EPS "
          "IN_F.POLSCALAR(ZMOM) POLSCALES(LEFLOW) POLSCALES(ZMOM)",
          "KZ_Eqn273: opMinus LSFRAC(A) opDivide IN_F.POLSEG(A, LSFLOW) opPlus EPS opSigma IN_F.POLSEG(A, LSFLOW) "
          "opEnd",
          "KZ_Eqn274: opMinus LEFRAC(A) opDivide IN_F.POLSEG(A, LEFLOW) opPlus EPS opSigma IN_F.POLSEG(A, LEFLOW) "
          "opEnd",
          "KZ_Eqn275: opMinus opTimes 0.001 LDPW opDivide opTimes opDivide opTimes 0.001 IN_F.POLSCALAR(LSMOM) "
          "opPlus EPS opSigma IN_F.POLSEG(A, LSFLOW) opEnd POLSCALES(LSMOM) POLSCALES(LSFLOW)",
          "KZ_Eqn276: opMinus IN_F.POLSCALAR(FRAGFLOW) opDivide FRAGFLOW POLSCALES(FRAGFLOW)",
          "KZ_Eqn277: opMinus IN_F.POLSCALAR(HTHFLOW) opDivide opTimes HTHFRAC opMinus opTimes " + flow +
              " POLSCALES(SFLOW) opTimes IN_F.POLSCALAR(ZMOM) POLSCALES(ZMOM) POLSCALES(HTHFLOW)",
          "KZ_Eqn278: opMinus IN_F.POLSEG(A, CIS-FLOW) opDivide opTimes opTimes CIS_FRAC(A) IN_F.POLSEG(A, SFLOW) "
          "POLSCALES(SFLOW) POLSCALES(CIS-FLOW)",
          "KZ_Eqn279: opMinus IN_F.POLSEG(A, TRANSFLO) opDivide opTimes opTimes TRANSFRA(A) IN_F.POLSEG(A, SFLOW) "
          "POLSCALES(SFLOW) POLSCALES(TRANSFLO)",
          "KZ_Eqn280: opMinus IN_F.POLSEG(A, TDBFLOW) opDivide opTimes opTimes TDBFRAC(A) " + flow +
              " POLSCALES(SFLOW) POLSCALES(TDBFLOW)",
          "KZ_Eqn281: opPlus -1.0 opPlus VINYLFRA(A) opPlus opPlus CIS_FRAC(A) TRANSFRA(A) opDivide opDivide "
          "XDENSITY(A) opPlus EPS IN_F.POLSEG(A, SFLOW) POLSCALES(SFLOW)",
          "KZ_Eqn282: opMinus IN_F.POLSEG(A, XFLOW) opDivide XDENSITY(A) POLSCALES(XFLOW)",
      }));
  EXPECT_EQ(s.Disagreement(), "");
}

// No segment: the call states nothing, the sums have no operand.
TEST(PolymerStreamDerivedAttributes, WithoutSegmentsTheSumsAreEmpty) {
  // The Segments option is left out altogether, and the two attributes are the pair that KZ_Eqn266
  // reads, so the scalar rows still have something to state.
  PolymerSession s(PolymerOptions{{"Polymer", "P"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  ASSERT_TRUE(s.SetUp(kConnectedDeriving));
  // The block starts at 263 so that the call is covered too: neither it nor the per-segment
  // KZ_Eqn264 may leave a row. A sum without terms counts as zero, so KZ_Eqn265 reads MWSEG = 0
  // and the numerator in KZ_Eqn266 vanishes.
  EXPECT_EQ(s.Block(82, 263, 318),
            (Lines{
                "KZ_Eqn265: opMinus MWSEG opSigma opEnd",
                "KZ_Eqn266: opMinus opTimes 0.001 DPN opDivide opTimes opDivide opTimes 0.001 opSigma opEnd opPlus EPS "
                "IN_F.POLSCALAR(ZMOM) POLSCALES(SFLOW) POLSCALES(ZMOM)",
            }));
  EXPECT_EQ(s.Disagreement(), "");
}

// Two sites and two segments, every attribute: 80 equations, site by site,
// then the live composites segment by segment, then the catalyst.
TEST(PolymerStreamDerivedAttributes, WithSitesEveryAttributeGivesItsRowsSiteBySite) {
  PolymerSession s({{"Polymer", "P"},
                    {"Segments", "A,B"},
                    {"SITES", "2"},
                    {"POLY-ATT", kSiteAttributes},
                    {"CATA-ATT", kCatalystAttributes}});
  ASSERT_TRUE(s.SetUp(kConnectedDeriving));
  // The rows of one site. Times(2, ...) counts the segments A and B here, and both come before the
  // next statement of the same site. That makes 31 rows, or 62 for the two sites.
  const Lines site = Join({
      {"KZ_Eqn283", "KZ_Eqn284"},
      Times(2, "KZ_Eqn285"),
      {"KZ_Eqn286", "KZ_Eqn287", "KZ_Eqn288", "KZ_Eqn289", "KZ_Eqn290", "KZ_Eqn291", "KZ_Eqn292"},
      Times(2, "KZ_Eqn293"),
      Times(2, "KZ_Eqn294"),
      {"KZ_Eqn295", "KZ_Eqn296", "KZ_Eqn297"},
      Times(2, "KZ_Eqn298"),
      Times(2, "KZ_Eqn299"),
      {"KZ_Eqn300", "KZ_Eqn301", "KZ_Eqn302"},
      Times(2, "KZ_Eqn303"),
      Times(2, "KZ_Eqn304"),
      {"KZ_Eqn305", "KZ_Eqn306"},
  });
  // The four live composites form one group per segment: A gets 307 to 310 before B gets its own
  // 307. Writing them as Times(2, ...) would state a different order.
  const Lines segment = {"KZ_Eqn307", "KZ_Eqn308", "KZ_Eqn309", "KZ_Eqn310"};
  // The total is 62 site rows, 8 live segment rows, 6 single rows from 311 to 316 and 4 for 317
  // and 318, which makes 80. In those last two the repetition is over sites, not segments, as the
  // row for IN_F.CATSITE(1, CVSFLOW) in the next test shows.
  const Lines expected = Join({site,
                               site,
                               segment,
                               segment,
                               {"KZ_Eqn311", "KZ_Eqn312", "KZ_Eqn313", "KZ_Eqn314", "KZ_Eqn315", "KZ_Eqn316"},
                               Times(2, "KZ_Eqn317"),
                               Times(2, "KZ_Eqn318")});
  // The range starts after the call and takes in 264 to 282, none of which is in the list: with
  // sites, the composite rows of the siteless case must not appear.
  EXPECT_EQ(s.Names(82, 264, 318), expected);
  EXPECT_EQ(expected.size(), 80u);
  EXPECT_EQ(s.Disagreement(), "");
}

// One site, one segment, every attribute: each row as the inlet's site
// attributes give it; the aggregate and dissociated rows carry their two
// constants exactly, whatever the scales hold.
TEST(PolymerStreamDerivedAttributes, SiteRowsWithTheirConstants) {
  // One scalar and one per-site catalyst flow are selected, so 315 and 317 must appear while 316
  // and 318, present under the full catalyst selection, must not.
  PolymerSession s({{"Polymer", "P"},
                    {"Segments", "A"},
                    {"SITES", "1"},
                    {"POLY-ATT", kSiteAttributes},
                    {"CATA-ATT", "CPSFLOW,CVSFLOW"}});
  FactorySession::Settings settings = kConnectedDeriving;
  // The scale is moved off 1 on purpose: the rows with ASSFLOW must keep their constants and show
  // no POLSCALES factor.
  settings.push_back({"ASSFLOW_SCALE", "2.0"});
  ASSERT_TRUE(s.SetUp(settings));
  // Site 1's attribute a summed over the segments, and over every segment and site.
  auto at = [](const char* a) { return std::string("opSigma IN_F.POLSITESEG(A, 1, ") + a + ") opEnd"; };
  // With one site and one segment, a sum over the site's segments and a sum over all sites and
  // segments print alike. That is why numerator and divisor of KZ_Eqn284 share this text, as do
  // those of 309 and 310 with their own flows.
  const std::string flows = at("SSFLOW");
  // The constants 0.9999999999999999 and 1.0000000000000002e-06 are compared as text, so rounding
  // them to 1 or 1e-06 fails. With ASSFLOW 3 and ASEFLOW 2, KZ_Eqn296 gives 0.001 * ASDPN = 1.5,
  // so ASDPN is about 1500. KZ_Eqn300 has no 0.001 over its divisor, unlike the live row 295. The
  // rows 307, 308, 311 and 312 sum the stream's own flows instead of the inlet's, and 311 builds
  // on the LEFLOW that 307 defines.
  EXPECT_EQ(
      s.Block(82, 283, 318),
      (Lines{
          "KZ_Eqn283: opMinus opTimes 0.001 SDPN(1) opDivide opTimes opDivide opTimes 0.001 " + flows +
              " opPlus EPS IN_F.POLSITE(1, SZMOM) POLSCALES(SSFLOW) POLSCALES(SZMOM)",
          "KZ_Eqn284: opMinus SPFRAC(1) opDivide " + flows + " opPlus EPS " + flows,
          "KZ_Eqn285: opMinus SSFRAC(A, 1) opDivide IN_F.POLSITESEG(A, 1, SSFLOW) opPlus EPS " + flows,
          "KZ_Eqn286: opMinus opTimes 0.001 SDPW(1) opDivide opTimes opDivide opTimes 0.001 IN_F.POLSITE(1, SSMOM) "
          "opPlus EPS " +
              flows + " POLSCALES(SSMOM) POLSCALES(SSFLOW)",
          "KZ_Eqn287: opMinus opTimes 0.001 SDPZ(1) opDivide opTimes opDivide opTimes 0.001 IN_F.POLSITE(1, STMOM) "
          "opPlus EPS IN_F.POLSITE(1, SSMOM) POLSCALES(STMOM) POLSCALES(SSMOM)",
          "KZ_Eqn288: opMinus SFLCB(1) opDivide opTimes opDivide opTimes 1000.0 IN_F.POLSITE(1, SLCB) opPlus EPS " +
              flows + " POLSCALES(SLCB) POLSCALES(SSFLOW)",
          "KZ_Eqn289: opMinus SFSCB(1) opDivide opTimes opDivide opTimes 1000.0 IN_F.POLSITE(1, SSCB) opPlus EPS " +
              flows + " POLSCALES(SSCB) POLSCALES(SSFLOW)",
          "KZ_Eqn290: opMinus SATFRAC(1) opDivide opTimes opDivide IN_F.POLSITE(1, SATFLOW) opPlus EPS " + flows +
              " POLSCALES(SATFLOW) POLSCALES(SSFLOW)",
          "KZ_Eqn291: opMinus opTimes 0.001 LSDPN(1) opDivide opTimes opDivide opTimes 0.001 " + at("LSSFLOW") +
              " opPlus EPS " + at("LSEFLOW") + " POLSCALES(LSSFLOW) POLSCALES(LSEFLOW)",
          "KZ_Eqn292: opMinus LSPFRAC(1) opDivide opTimes opDivide " + at("LSEFLOW") +
              " opPlus EPS IN_F.POLSITE(1, SZMOM) POLSCALES(LSEFLOW) POLSCALES(SZMOM)",
          "KZ_Eqn293: opMinus LSSFRAC(A, 1) opDivide IN_F.POLSITESEG(A, 1, LSSFLOW) opPlus EPS " + at("LSSFLOW"),
          "KZ_Eqn294: opMinus LSEFRAC(A, 1) opDivide IN_F.POLSITESEG(A, 1, LSEFLOW) opPlus EPS " + at("LSEFLOW"),
          "KZ_Eqn295: opMinus opTimes 0.001 LSDPW(1) opDivide opTimes opDivide opTimes 0.001 "
          "IN_F.POLSITE(1, LSSMOM) opPlus EPS " +
              at("LSSFLOW") + " POLSCALES(LSSMOM) POLSCALES(LSSFLOW)",
          "KZ_Eqn296: opMinus opTimes 0.001 ASDPN(1) opDivide opTimes 0.9999999999999999 " + at("ASSFLOW") +
              " opPlus EPS " + at("ASEFLOW"),
          "KZ_Eqn297: opMinus ASPFRAC(1) opDivide opTimes 1.0000000000000002e-06 " + at("ASEFLOW") +
              " opPlus EPS IN_F.POLSITE(1, SZMOM)",
          "KZ_Eqn298: opMinus ASSFRAC(A, 1) opDivide IN_F.POLSITESEG(A, 1, ASSFLOW) opPlus EPS " + at("ASSFLOW"),
          "KZ_Eqn299: opMinus ASEFRAC(A, 1) opDivide IN_F.POLSITESEG(A, 1, ASEFLOW) opPlus EPS " + at("ASEFLOW"),
          "KZ_Eqn300: opMinus opTimes 0.001 ASDPW(1) opDivide IN_F.POLSITE(1, ASSMOM) opPlus EPS " + at("ASSFLOW"),
          "KZ_Eqn301: opMinus opTimes 0.001 DSDPN(1) opDivide opTimes 0.9999999999999999 " + at("DSSFLOW") +
              " opPlus EPS " + at("DSEFLOW"),
          "KZ_Eqn302: opMinus DSPFRAC(1) opDivide opTimes 1.0000000000000002e-06 " + at("DSEFLOW") +
              " opPlus EPS IN_F.POLSITE(1, SZMOM)",
          "KZ_Eqn303: opMinus DSSFRAC(A, 1) opDivide IN_F.POLSITESEG(A, 1, DSSFLOW) opPlus EPS " + at("DSSFLOW"),
          "KZ_Eqn304: opMinus DSEFRAC(A, 1) opDivide IN_F.POLSITESEG(A, 1, DSEFLOW) opPlus EPS " + at("DSEFLOW"),
          "KZ_Eqn305: opMinus opTimes 0.001 DSDPW(1) opDivide IN_F.POLSITE(1, DSSMOM) opPlus EPS " + at("DSSFLOW"),
          "KZ_Eqn306: opMinus SMWSEG(1) opSigma opTimes MWSEGS(A) SSFRAC(A, 1) opEnd",
          "KZ_Eqn307: opMinus LEFLOW(A) opSigma LSEFLOW(A, 1) opEnd",
          "KZ_Eqn308: opMinus LSFLOW(A) opSigma LSSFLOW(A, 1) opEnd",
          "KZ_Eqn309: opMinus LSFRAC(A) opDivide " + at("LSSFLOW") + " opPlus EPS " + at("LSSFLOW"),
          "KZ_Eqn310: opMinus LEFRAC(A) opDivide " + at("LSEFLOW") + " opPlus EPS " + at("LSEFLOW"),
          "KZ_Eqn311: opMinus LZMOM opSigma LEFLOW(A) opEnd",
          "KZ_Eqn312: opMinus LFMOM opSigma LSFLOW(A) opEnd",
          "KZ_Eqn313: opMinus opTimes 0.001 LDPN opDivide opTimes opDivide opTimes 0.001 " + at("LSSFLOW") +
              " opPlus EPS " + at("LSEFLOW") + " POLSCALES(LSSFLOW) POLSCALES(LSEFLOW)",
          "KZ_Eqn314: opMinus LPFRAC opDivide opTimes opDivide " + at("LSEFLOW") +
              " opPlus EPS opSigma IN_F.POLSITE(1, SZMOM) opEnd POLSCALES(LSEFLOW) POLSCALES(SZMOM)",
          "KZ_Eqn315: opMinus IN_F.CATSCALAR(CPSFLOW) opDivide opTimes CPSFRAC MAX_SITES POLSCALES(CPSFLOW)",
          "KZ_Eqn317: opMinus IN_F.CATSITE(1, CVSFLOW) opDivide opTimes CVSFRAC(1) MAX_SITES POLSCALES(CVSFLOW)",
      }));
  EXPECT_EQ(s.Disagreement(), "");
}

// A pair of flows selected without its partner gives none of the rows that
// need both; the moments' own rows follow their own tests.
TEST(PolymerStreamDerivedAttributes, SiteRowsFollowTheirTests) {
  // The two lists name the rows that matter to a case, not its whole output; a row in neither list
  // goes unchecked.
  struct Case {
    const char* attributes;
    Lines absent, present;
  };
  // In the first case LSSFLOW lacks LSEFLOW, so 291 to 294, 307 and 314 drop out, while LSSMOM
  // still gives 295. ASSFLOW and ASEFLOW together give 296 to 299, but 300 also needs ASSMOM. In
  // the second, DSSFLOW lacks DSEFLOW, which removes 301 and 302, yet DSSMOM with DSSFLOW keeps
  // 305.
  const Case cases[] = {
      {"SZMOM,SSFLOW,LSSFLOW,LSSMOM,ASSFLOW,ASEFLOW",
       {"KZ_Eqn291", "KZ_Eqn292", "KZ_Eqn293", "KZ_Eqn294", "KZ_Eqn300", "KZ_Eqn307", "KZ_Eqn314"},
       {"KZ_Eqn295", "KZ_Eqn296", "KZ_Eqn297", "KZ_Eqn298", "KZ_Eqn299"}},
      {"SZMOM,SSFLOW,STMOM,SSMOM,DSSMOM,DSSFLOW",
       {"KZ_Eqn288", "KZ_Eqn296", "KZ_Eqn301", "KZ_Eqn302"},
       {"KZ_Eqn286", "KZ_Eqn287", "KZ_Eqn305", "KZ_Eqn306"}},
  };
  for (const Case& c : cases) {
    // One site and one segment mean that a statement whose test holds gives a single row, hence
    // the count of 1 for the names in present.
    PolymerSession s({{"Polymer", "P"}, {"Segments", "A"}, {"SITES", "1"}, {"POLY-ATT", c.attributes}});
    // A failed ASSERT leaves the whole test, so later cases are not tried; the failed EXPECTs
    // below let the loop go on. The attribute list in the message tells which case it was.
    ASSERT_TRUE(s.SetUp(kConnectedDeriving)) << c.attributes;
    const Lines runs = s.Runs(82, 283, 318);
    for (const std::string& name : c.absent)
      EXPECT_EQ(std::count(runs.begin(), runs.end(), name), 0) << c.attributes << " " << name;
    for (const std::string& name : c.present)
      EXPECT_EQ(std::count(runs.begin(), runs.end(), name), 1) << c.attributes << " " << name;
    EXPECT_EQ(s.Disagreement(), "") << c.attributes;
  }
}

// A segment's fraction moves with each of its terms as it reads, the
// divisor without EPS:
//   SFRAC(i) = IN_F.POLSEG(i,"SFLOW") / SIGMA(j in SEGMENTS: IN_F.POLSEG(j,"SFLOW"))
TEST(PolymerStreamDerivedAttributes, ASegmentFractionMovesWithItsTermsAsItReads) {
  // A second segment is needed so that the divisor holds a flow that is not also the numerator;
  // with A alone the fraction would be 1 whatever its flow.
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  // Each entry below gives a variable, its value and the expected slope of left side minus right
  // side. With flows a = 1 and b = 3, the slope in a is -b / (a + b)^2 = -3 / 16 = -0.1875 and in
  // b it is a / (a + b)^2 = 1 / 16 = 0.0625. SFRAC(A) enters alone, so its slope is 1.
  ASSERT_TRUE(s.SetUp(kConnectedDeriving));
  // 1 / (1 + 3) = 0.25
  ExpectSlopes(*s.model, "KZ_Eqn264",
               {{"SFRAC(A)", 0.25, 1}, {"IN_F.POLSEG(A, SFLOW)", 1, -0.1875}, {"IN_F.POLSEG(B, SFLOW)", 3, 0.0625}});
}

}  // namespace
