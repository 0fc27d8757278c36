// A polymer feed's inlet attributes in block 82: the segment molar weights'
// procedure call, then the composite rows without sites or the site, live,
// aggregate, dissociated and catalyst rows with sites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/polymer_session.h"
#include "support/slopes.h"

namespace {

using Lines = std::vector<std::string>;

// Runs the same feed with and without SMOM. The rows up to 219 stay the same, and the second
// moment decides whether 220 and 221 or 222 follow.
TEST(PolymerStreamFeedAttributes, TheSegmentWeightsCallGivesOneEquationPerSegment) {
  for (const char* attributes : {"ZMOM,SFLOW,SMOM", "ZMOM,SFLOW"}) {
    PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B,C"}, {"POLY-ATT", attributes}});
    // The inlet is not marked as connected and no derivation is asked for, which is the setup the
    // feed rows from 214 on are read under.
    ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}}));
    const Lines names = s.Names(82, 214, 222);
    // The part common to both attribute lists has 12 names: three indexed equations from the call,
    // 215 and 216 once, 217 for three segments, 218 once and 219 for three segments.
    Lines expected = {"KZ_Eqn214[1_1]", "KZ_Eqn214[1_2]", "KZ_Eqn214[1_3]", "KZ_Eqn215", "KZ_Eqn216", "KZ_Eqn217",
                      "KZ_Eqn217",      "KZ_Eqn217",      "KZ_Eqn218",      "KZ_Eqn219", "KZ_Eqn219", "KZ_Eqn219"};
    // A plain text search is enough for these two lists, but it would also match SSMOM or LSMOM,
    // so take care when adding a list with those names.
    if (std::string(attributes).find("SMOM") != std::string::npos)
      expected.insert(expected.end(), {"KZ_Eqn220", "KZ_Eqn221"});
    else
      expected.push_back("KZ_Eqn222");
    EXPECT_EQ(names, expected) << attributes;

    // The loop below skips calls of other statements, so without this flag a missing KZ_Eqn214
    // call would run none of the checks and go unnoticed.
    bool called = false;
    for (const FactorySession::Call& call : s.Calls()) {
      if (call.statement != "KZ_Eqn214") continue;
      called = true;
      EXPECT_EQ(call.mode, 0);
      // The connected stream's call, KZ_Eqn263, writes the same weights under the id 91638296, so
      // the two ids must not be swapped.
      EXPECT_EQ(call.callId, 91594104);
      EXPECT_EQ(call.flag, 0);
      EXPECT_EQ(call.arguments, "-> MWSEGS(A) MWSEGS(B) MWSEGS(C)");
    }
    EXPECT_TRUE(called) << attributes;
    EXPECT_EQ(s.Disagreement(), "") << attributes;
  }
}

// Every composite attribute selected, segments A and B: each row as the
// feed's characterisation gives it.
TEST(PolymerStreamFeedAttributes, CompositeRowsWithoutSites) {
  // Two segments make the order inside a sum visible, A before B, and show that a per-segment row
  // is finished for both before the next statement starts.
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B"}, {"POLY-ATT", kCompositeAttributes}});
  ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}}));
  // KZ_Eqn227 reads HTHFLOW = 0.001 * HTHFRAC * (sum of SFLOWC - ZMOMC) / scale: with a sum of
  // 5000, ZMOMC 1000, HTHFRAC 0.5 and scale 1 that is 2. KZ_Eqn230 takes the sum over both
  // segments, while 228 and 229 take the segment's own SFLOWC. KZ_Eqn232 multiplies LSFRAC, LDPN,
  // LPFRAC and the unscaled ZMOM: 0.5 * 100 * 0.01 * 2 gives 1 before the division by the scale.
  // KZ_Eqn222 is missing because SMOM is selected, and 235 to 262 because there are no sites.
  EXPECT_EQ(
      s.Block(82, 215, 262),
      (Lines{
          "KZ_Eqn215: opMinus MWSEG opSigma opTimes MWSEGS(A) SFRAC(A) opTimes MWSEGS(B) SFRAC(B) opEnd",
          "KZ_Eqn216: opMinus 1 opTimes opTimes POLSCALES(ZMOM) DPN opTimes MWSEG IN_F.POLSCALAR(ZMOM)",
          "KZ_Eqn217: opMinus SFRAC(A) opTimes opTimes POLSCALES(SFLOW) IN_F.POLSEG(A, SFLOW) MWSEG",
          "KZ_Eqn217: opMinus SFRAC(B) opTimes opTimes POLSCALES(SFLOW) IN_F.POLSEG(B, SFLOW) MWSEG",
          "KZ_Eqn218: opMinus opDivide opTimes 0.001 ZMOMC POLSCALES(ZMOM) IN_F.POLSCALAR(ZMOM)",
          "KZ_Eqn219: opMinus opDivide opTimes 0.001 SFLOWC(A) POLSCALES(SFLOW) IN_F.POLSEG(A, SFLOW)",
          "KZ_Eqn219: opMinus opDivide opTimes 0.001 SFLOWC(B) POLSCALES(SFLOW) IN_F.POLSEG(B, SFLOW)",
          "KZ_Eqn220: opMinus opTimes 0.001 DPW opTimes 0.001 opTimes opTimes IN_F.POLSCALAR(SMOM) POLSCALES(SMOM) "
          "MWSEG",
          "KZ_Eqn221: opMinus opDivide SMOMC POLSCALES(SMOM) IN_F.POLSCALAR(SMOM)",
          "KZ_Eqn223: opMinus opDivide opTimes opTimes DPZ IN_F.POLSCALAR(SMOM) POLSCALES(SMOM) POLSCALES(TMOM) "
          "IN_F.POLSCALAR(TMOM)",
          "KZ_Eqn224: opMinus opDivide FLCB opTimes 1000.0 opTimes POLSCALES(LCB) opPlus MWSEG EPS "
          "IN_F.POLSCALAR(LCB)",
          "KZ_Eqn225: opMinus opDivide FSCB opTimes 1000.0 opTimes POLSCALES(SCB) opPlus MWSEG EPS "
          "IN_F.POLSCALAR(SCB)",
          "KZ_Eqn226: opMinus IN_F.POLSCALAR(FRAGFLOW) opDivide FRAGFLOW POLSCALES(FRAGFLOW)",
          "KZ_Eqn227: opMinus IN_F.POLSCALAR(HTHFLOW) opDivide opTimes 0.001 opTimes HTHFRAC opMinus opSigma "
          "SFLOWC(A) SFLOWC(B) opEnd ZMOMC POLSCALES(HTHFLOW)",
          "KZ_Eqn228: opMinus IN_F.POLSEG(A, CIS-FLOW) opDivide opTimes 0.001 opTimes CIS_FRAC(A) SFLOWC(A) "
          "POLSCALES(CIS-FLOW)",
          "KZ_Eqn228: opMinus IN_F.POLSEG(B, CIS-FLOW) opDivide opTimes 0.001 opTimes CIS_FRAC(B) SFLOWC(B) "
          "POLSCALES(CIS-FLOW)",
          "KZ_Eqn229: opMinus IN_F.POLSEG(A, TRANSFLO) opDivide opTimes 0.001 opTimes TRANSFRA(A) SFLOWC(A) "
          "POLSCALES(TRANSFLO)",
          "KZ_Eqn229: opMinus IN_F.POLSEG(B, TRANSFLO) opDivide opTimes 0.001 opTimes TRANSFRA(B) SFLOWC(B) "
          "POLSCALES(TRANSFLO)",
          "KZ_Eqn230: opMinus IN_F.POLSEG(A, TDBFLOW) opDivide opTimes 0.001 opTimes TDBFRAC(A) opSigma SFLOWC(A) "
          "SFLOWC(B) opEnd POLSCALES(TDBFLOW)",
          "KZ_Eqn230: opMinus IN_F.POLSEG(B, TDBFLOW) opDivide opTimes 0.001 opTimes TDBFRAC(B) opSigma SFLOWC(A) "
          "SFLOWC(B) opEnd POLSCALES(TDBFLOW)",
          "KZ_Eqn231: opMinus IN_F.POLSEG(A, XFLOW) opDivide XDENSITY(A) POLSCALES(XFLOW)",
          "KZ_Eqn231: opMinus IN_F.POLSEG(B, XFLOW) opDivide XDENSITY(B) POLSCALES(XFLOW)",
          "KZ_Eqn232: opMinus IN_F.POLSEG(A, LSFLOW) opDivide opTimes opTimes LSFRAC(A) LDPN opTimes opTimes LPFRAC "
          "IN_F.POLSCALAR(ZMOM) POLSCALES(ZMOM) POLSCALES(LSFLOW)",
          "KZ_Eqn232: opMinus IN_F.POLSEG(B, LSFLOW) opDivide opTimes opTimes LSFRAC(B) LDPN opTimes opTimes LPFRAC "
          "IN_F.POLSCALAR(ZMOM) POLSCALES(ZMOM) POLSCALES(LSFLOW)",
          "KZ_Eqn233: opMinus IN_F.POLSEG(A, LEFLOW) opDivide opTimes opTimes LEFRAC(A) LPFRAC opTimes "
          "IN_F.POLSCALAR(ZMOM) POLSCALES(ZMOM) POLSCALES(LEFLOW)",
          "KZ_Eqn233: opMinus IN_F.POLSEG(B, LEFLOW) opDivide opTimes opTimes LEFRAC(B) LPFRAC opTimes "
          "IN_F.POLSCALAR(ZMOM) POLSCALES(ZMOM) POLSCALES(LEFLOW)",
          "KZ_Eqn234: opMinus IN_F.POLSCALAR(LSMOM) opDivide opTimes opTimes LDPN LPFRAC opTimes opTimes "
          "IN_F.POLSCALAR(ZMOM) POLSCALES(ZMOM) LDPW POLSCALES(LSMOM)",
      }));
  EXPECT_EQ(s.Disagreement(), "");
}

// Only the attributes of a test that holds: "LSFLOW" without "LEFLOW" gives
// neither live segment row, "LSMOM" alone its own; a third moment still
// reads the second.
TEST(PolymerStreamFeedAttributes, EachCompositeRowNeedsItsAttributes) {
  // Here runs is the complete expected sequence for the range, so an extra row fails a case as
  // surely as a missing one.
  struct Case {
    const char* attributes;
    Lines runs;
  };
  // The first case has no SMOM and so gets 222 in place of 220 and 221. The second has SMOM and
  // TMOM, which give 220, 221 and 223, and of the flows only CIS-FLOW and XFLOW, which give 228
  // and 231 with nothing in between.
  const Case cases[] = {
      {"ZMOM,SFLOW,LSFLOW,LSMOM",
       {"KZ_Eqn215", "KZ_Eqn216", "KZ_Eqn217", "KZ_Eqn218", "KZ_Eqn219", "KZ_Eqn222", "KZ_Eqn234"}},
      {"ZMOM,SFLOW,SMOM,TMOM,CIS-FLOW,XFLOW",
       {"KZ_Eqn215", "KZ_Eqn216", "KZ_Eqn217", "KZ_Eqn218", "KZ_Eqn219", "KZ_Eqn220", "KZ_Eqn221", "KZ_Eqn223",
        "KZ_Eqn228", "KZ_Eqn231"}},
  };
  for (const Case& c : cases) {
    // CPSFLOW is selected but SITES is not, and neither list holds a catalyst row from 256 on: the
    // catalyst attribute alone must not bring one in.
    PolymerSession s({{"Polymer", "P"}, {"Segments", "A"}, {"POLY-ATT", c.attributes}, {"CATA-ATT", "CPSFLOW"}});
    ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}}));
    EXPECT_EQ(s.Runs(82, 215, 262), c.runs) << c.attributes;
    EXPECT_EQ(s.Disagreement(), "") << c.attributes;
  }
}

// No segment: the call adds no equation, the sums have no operand and no
// row loops.
TEST(PolymerStreamFeedAttributes, WithoutSegmentsOnlyTheScalarRowsRemain) {
  PolymerSession s(PolymerOptions{{"Polymer", "P"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}}));
  // Starting at 214 shows that the call leaves no equation. The per-segment rows 217 and 219 are
  // gone, while 218 stays because it reads no segment. Without SMOM, KZ_Eqn222 is the bare
  // variable, so it reads SMOMC = 0.
  EXPECT_EQ(s.Block(82, 214, 262),
            (Lines{
                "KZ_Eqn215: opMinus MWSEG opSigma opEnd",
                "KZ_Eqn216: opMinus 1 opTimes opTimes POLSCALES(ZMOM) DPN opTimes MWSEG IN_F.POLSCALAR(ZMOM)",
                "KZ_Eqn218: opMinus opDivide opTimes 0.001 ZMOMC POLSCALES(ZMOM) IN_F.POLSCALAR(ZMOM)",
                "KZ_Eqn222: opUnaryPlus SMOMC",
            }));
  EXPECT_EQ(s.Disagreement(), "");
}

// One site, one segment, every site and catalyst attribute; the fixed
// factors stay whatever the scales hold.
TEST(PolymerStreamFeedAttributes, SiteRowsWithTheirFixedFactors) {
  // A single site and segment keep each sum to one operand and each looping statement to one row,
  // so the full text of every row stays readable.
  PolymerSession s({{"Polymer", "P"},
                    {"Segments", "A"},
                    {"SITES", "1"},
                    {"POLY-ATT", kSiteAttributes},
                    {"CATA-ATT", kCatalystAttributes}});
  // These three scales belong to flows whose rows use a fixed factor. At 2.0, a row that took up
  // its scale would no longer match the expected text.
  ASSERT_TRUE(s.SetUp(
      {{"POLYMER_IN_STREAM", "Yes"}, {"ASSFLOW_SCALE", "2.0"}, {"ASEFLOW_SCALE", "2.0"}, {"P0FLOW_SCALE", "2.0"}}));
  // KZ_Eqn250 reads ASSFLOW = 1000 * ASSFRAC * ASDPN * ASPFRAC * SZMOM: 0.5, 10, 0.1 and 0.02
  // multiply to 0.01 and give 10. KZ_Eqn251 uses 1e+06 instead, which the connected stream's
  // KZ_Eqn297 undoes with its factor near 1e-06. KZ_Eqn252 has no factor at all. Among the
  // catalyst rows, 256 to 259 multiply a fraction by MAX_SITES and divide by a scale, so 0.5 of 4
  // sites at scale 1 is 2, while 260 to 262 multiply the stream's own flow by 1e+09. KZ_Eqn242 is
  // missing because SSMOM is selected.
  EXPECT_EQ(
      s.Block(82, 215, 262),
      (Lines{
          "KZ_Eqn235: opMinus SPFRAC(1) opTimes opTimes SDPN(1) SMWSEG(1) opTimes IN_F.POLSITE(1, SZMOM) "
          "POLSCALES(SZMOM)",
          "KZ_Eqn236: opMinus ZMOMC opTimes 1000.0 opTimes opSigma IN_F.POLSITE(1, SZMOM) opEnd POLSCALES(SZMOM)",
          "KZ_Eqn237: opMinus SFLOWC(A) opTimes 1000.0 opTimes opSigma IN_F.POLSITESEG(A, 1, SSFLOW) opEnd "
          "POLSCALES(SSFLOW)",
          "KZ_Eqn238: opMinus opTimes SSFRAC(A, 1) SPFRAC(1) opTimes opTimes IN_F.POLSITESEG(A, 1, SSFLOW) "
          "POLSCALES(SSFLOW) SMWSEG(1)",
          "KZ_Eqn239: opMinus SMWSEG(1) opSigma opTimes MWSEGS(A) SSFRAC(A, 1) opEnd",
          "KZ_Eqn240: opMinus SMOMC opTimes opSigma IN_F.POLSITE(1, SSMOM) opEnd POLSCALES(SSMOM)",
          "KZ_Eqn241: opMinus opTimes 0.001 opTimes SDPW(1) SPFRAC(1) opTimes 0.001 opTimes opTimes "
          "IN_F.POLSITE(1, SSMOM) POLSCALES(SSMOM) SMWSEG(1)",
          "KZ_Eqn243: opMinus opDivide opTimes opTimes SDPZ(1) IN_F.POLSITE(1, SSMOM) POLSCALES(SSMOM) "
          "POLSCALES(STMOM) IN_F.POLSITE(1, STMOM)",
          "KZ_Eqn244: opMinus opDivide opTimes SFLCB(1) SPFRAC(1) opTimes 1000.0 opTimes POLSCALES(SLCB) opPlus "
          "SMWSEG(1) EPS IN_F.POLSITE(1, SLCB)",
          "KZ_Eqn245: opMinus opDivide opTimes SFSCB(1) SPFRAC(1) opTimes 1000.0 opTimes POLSCALES(SSCB) opPlus "
          "SMWSEG(1) EPS IN_F.POLSITE(1, SSCB)",
          "KZ_Eqn246: opMinus opDivide opTimes SATFRAC(1) SPFRAC(1) opTimes POLSCALES(SATFLOW) opPlus SMWSEG(1) EPS "
          "IN_F.POLSITE(1, SATFLOW)",
          "KZ_Eqn247: opMinus IN_F.POLSITESEG(A, 1, LSSFLOW) opDivide opTimes opTimes LSSFRAC(A, 1) LSDPN(1) opTimes "
          "opTimes LSPFRAC(1) IN_F.POLSITE(1, SZMOM) POLSCALES(SZMOM) POLSCALES(LSSFLOW)",
          "KZ_Eqn248: opMinus IN_F.POLSITESEG(A, 1, LSEFLOW) opDivide opTimes opTimes LSEFRAC(A, 1) LSPFRAC(1) "
          "opTimes IN_F.POLSITE(1, SZMOM) POLSCALES(SZMOM) POLSCALES(LSEFLOW)",
          "KZ_Eqn249: opMinus IN_F.POLSITE(1, LSSMOM) opDivide opTimes opTimes LSDPN(1) LSPFRAC(1) opTimes opTimes "
          "IN_F.POLSITE(1, SZMOM) POLSCALES(SZMOM) LSDPW(1) POLSCALES(LSSMOM)",
          "KZ_Eqn250: opMinus IN_F.POLSITESEG(A, 1, ASSFLOW) opTimes 1000.0 opTimes opTimes ASSFRAC(A, 1) ASDPN(1) "
          "opTimes ASPFRAC(1) IN_F.POLSITE(1, SZMOM)",
          "KZ_Eqn251: opMinus IN_F.POLSITESEG(A, 1, ASEFLOW) opTimes 1e+06 opTimes opTimes ASEFRAC(A, 1) ASPFRAC(1) "
          "IN_F.POLSITE(1, SZMOM)",
          "KZ_Eqn252: opMinus IN_F.POLSITE(1, ASSMOM) opTimes opTimes ASDPN(1) ASPFRAC(1) opTimes "
          "IN_F.POLSITE(1, SZMOM) ASDPW(1)",
          "KZ_Eqn253: opMinus IN_F.POLSITESEG(A, 1, DSSFLOW) opTimes 1000.0 opTimes opTimes DSSFRAC(A, 1) DSDPN(1) "
          "opTimes DSPFRAC(1) IN_F.POLSITE(1, SZMOM)",
          "KZ_Eqn254: opMinus IN_F.POLSITESEG(A, 1, DSEFLOW) opTimes 1e+06 opTimes opTimes DSEFRAC(A, 1) DSPFRAC(1) "
          "IN_F.POLSITE(1, SZMOM)",
          "KZ_Eqn255: opMinus IN_F.POLSITE(1, DSSMOM) opTimes opTimes DSDPN(1) DSPFRAC(1) opTimes "
          "IN_F.POLSITE(1, SZMOM) DSDPW(1)",
          "KZ_Eqn256: opMinus IN_F.CATSCALAR(CPSFLOW) opDivide opTimes CPSFRAC MAX_SITES POLSCALES(CPSFLOW)",
          "KZ_Eqn257: opMinus IN_F.CATSCALAR(CDSFLOW) opDivide opTimes CDSFRAC MAX_SITES POLSCALES(CDSFLOW)",
          "KZ_Eqn258: opMinus IN_F.CATSITE(1, CVSFLOW) opDivide opTimes CVSFRAC(1) MAX_SITES POLSCALES(CVSFLOW)",
          "KZ_Eqn259: opMinus IN_F.CATSITE(1, CISFLOW) opDivide opTimes CISFRAC(1) MAX_SITES POLSCALES(CISFLOW)",
          "KZ_Eqn260: opMinus IN_F.CATSITE(1, P0FLOW) opTimes 1e+09 P0FLOW(1)",
          "KZ_Eqn261: opMinus IN_F.CATSITE(1, PT0FLOW) opTimes 1e+09 PT0FLOW(1)",
          "KZ_Eqn262: opMinus IN_F.CATSITE(1, CIONFLOW) opTimes 1e+09 CIONFLOW(1)",
      }));
  EXPECT_EQ(s.Disagreement(), "");
}

// Two sites and three segments: the sites' rows site by site, each site's
// segment fractions before its segment weight; the live, aggregate and
// dissociated segment rows of a site one family after the other.
TEST(PolymerStreamFeedAttributes, SiteRowsComeSiteBySite) {
  // Two sites against three segments make the counts tell which loop repeats a row: two for sites,
  // three for segments.
  PolymerSession s(
      {{"Polymer", "P"}, {"Segments", "A,B,C"}, {"SITES", "2"}, {"POLY-ATT", "SZMOM,SSFLOW,LSSFLOW,LSEFLOW"}});
  ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}}));
  // KZ_Eqn235 is finished for both sites before anything else, then come the one sum of zeroth
  // moments and a row of 237 for each segment.
  Lines expected = {"KZ_Eqn235", "KZ_Eqn235", "KZ_Eqn236", "KZ_Eqn237", "KZ_Eqn237", "KZ_Eqn237"};
  // The loop over sites encloses both statements, so the second site's 238 rows come after the
  // first site's 239.
  for (int site = 1; site <= 2; ++site)
    expected.insert(expected.end(), {"KZ_Eqn238", "KZ_Eqn238", "KZ_Eqn238", "KZ_Eqn239"});
  // Stated once, not per site, and after both sites' weights: without SSMOM it stands where 240
  // and 241 would be.
  expected.push_back("KZ_Eqn242");
  // Within a site, 247 runs through the three segments before 248 begins. The whole list has 6 + 8
  // + 1 + 12 = 27 names.
  for (int site = 1; site <= 2; ++site)
    expected.insert(expected.end(), {"KZ_Eqn247", "KZ_Eqn247", "KZ_Eqn247", "KZ_Eqn248", "KZ_Eqn248", "KZ_Eqn248"});
  EXPECT_EQ(s.Names(82, 215, 262), expected);
  EXPECT_EQ(s.Disagreement(), "");
}

// A feed's zeroth moment moves with each of its terms as it reads:
//   1 = POLSCALES("ZMOM") * DPN * (MWSEG * IN_F.POLSCALAR("ZMOM"))
TEST(PolymerStreamFeedAttributes, TheZerothMomentMovesWithItsTermsAsItReads) {
  // ZMOM and SFLOW are enough here, since the row under test reads only the zeroth moment, its
  // scale, DPN and MWSEG.
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  // The row is 1 minus a product of four factors, so each slope is minus the product of the other
  // three: for DPN, -(0.5 * 4 * 0.25) = -0.5, and for IN_F.POLSCALAR(ZMOM), -(0.5 * 2 * 4) = -4.
  // The values are chosen so that the product is 1 and the row is met exactly.
  ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}}));
  // 0.5 * 2 * (4 * 0.25) = 1
  ExpectSlopes(
      *s.model, "KZ_Eqn216",
      {{"POLSCALES(ZMOM)", 0.5, -2}, {"DPN", 2, -0.5}, {"MWSEG", 4, -0.25}, {"IN_F.POLSCALAR(ZMOM)", 0.25, -4}});
}

}  // namespace
