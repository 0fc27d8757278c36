// A polymer feed's flow and composition bases (block 79), the conversions at
// a connected inlet (block 80) and the distribution points (block 81): which
// rows each option sends, their tokens and non-zeros, rows that would read
// an element that does not exist, in both passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "streams/polymer_stream.h"
#include "support/journal_views.h"
#include "support/model_session.h"

namespace {

using Lines = std::vector<std::string>;
using Settings = FactorySession::Settings;

// Each statement once, in the order the equations come.
Lines StatementsInOrder(const Lines& written) {
  // Collapses runs of one name, so KZ_Eqn118 three times and then KZ_Eqn120 twice becomes two
  // entries. Just the last name kept is compared, so a statement that comes back after another is
  // listed again, and rows interleaved by component would show up as a different list.
  Lines statements;
  for (const std::string& name : NamesOf(written))
    if (statements.empty() || statements.back() != name) statements.push_back(name);
  return statements;
}

// The lines of `statement`.
Lines LinesOfStatementOnly(const Lines& written, const std::string& statement) {
  // rfind with position 0 is a prefix test. The comma belongs to the prefix so that a shorter
  // statement name does not also match longer ones that begin with it.
  Lines lines;
  for (const std::string& line : written)
    if (line.rfind(statement + ",", 0) == 0) lines.push_back(line);
  return lines;
}

// The non-zeros the counting pass declared for the first equation of `statement`.
std::vector<std::string> FirstNonZeros(const FactorySession& s, const std::string& statement) {
  // Statement names and counted non-zeros are two parallel lists with one entry per equation, so
  // the index of a name in the first is the index of its members in the second. std::find stops at
  // the first equation of the statement, which for a row per component is the first component's.
  const Lines statements = s.Statements();
  const auto counted = CountedNonZeros(s.model);
  // A non-fatal check, because the ASSERT macros cannot be used in a function that returns a
  // value. The guard below therefore has to handle lists of different length itself: it returns an
  // empty list rather than index with a position that may not exist.
  EXPECT_EQ(counted.size(), statements.size());
  const auto at = std::find(statements.begin(), statements.end(), statement);
  if (at == statements.end() || counted.size() != statements.size()) return {};
  return counted[at - statements.begin()];
}

// ------------------------------------------------------------ block 79

TEST(PolymerStreamFeed, TheDefaultFeedSendsItsRowsInOrder) {
  // Three components give 19 rows: five single ones, four statements with a row for each component
  // (5 + 12 = 17), and two closing ones. The indices used below follow from that: KZ_Eqn118 is at
  // 5 to 7, KZ_Eqn120 at 8 to 10, KZ_Eqn123 at 11 to 13, KZ_Eqn137 at 14 to 16.
  FactorySession s("POLYMERSTREAM", {"A", "B", "C"});
  ASSERT_TRUE(s.SetUp({}));
  const Lines feed = s.Written(79, 79);
  EXPECT_EQ(NamesOf(feed),
            (Lines{"KZ_Eqn102", "KZ_Eqn111", "KZ_Eqn113", "KZ_Eqn114", "KZ_Eqn115", "KZ_Eqn118", "KZ_Eqn118",
                   "KZ_Eqn118", "KZ_Eqn120", "KZ_Eqn120", "KZ_Eqn120", "KZ_Eqn123", "KZ_Eqn123", "KZ_Eqn123",
                   "KZ_Eqn137", "KZ_Eqn137", "KZ_Eqn137", "KZ_Eqn160", "KZ_Eqn163"}));
  // The tokens are in prefix order, each operator ahead of its operands. KZ_Eqn111 thus reads 1 -
  // RHO * (VF / RHOV + (1 - VF) / RHOL): with VF 0.5, RHOV 1 and RHOL 3 the bracket is 2/3 and the
  // row is zero at RHO 1.5.
  const Lines expected = {
      "KZ_Eqn102, 79: opMinus opTimes FR IN_F.AV F",
      "KZ_Eqn111, 79: opMinus 1 opTimes RHO opPlus opDivide VF RHOV opDivide opMinus 1 VF RHOL",
      "KZ_Eqn113, 79: opMinus 1.0 opTimes IN_F.V RHO",
      "KZ_Eqn114, 79: opPlus -1.0 OUT_P.AV",
      "KZ_Eqn115, 79: opMinus FM opTimes F MW",
      "KZ_Eqn118, 79: opMinus opTimes ZMN(A) MW opTimes ZN(A) MWC(A)",
  };
  EXPECT_EQ(Lines(feed.begin(), feed.begin() + 6), expected);
  // opSigma takes operands up to its opEnd, so this row is FCR(A) - (FCR(A) + FCR(B) + FCR(C)) *
  // ZN(A).
  EXPECT_EQ(feed[8], "KZ_Eqn120, 79: opMinus FCR(A) opTimes opSigma FCR(A) FCR(B) FCR(C) opEnd ZN(A)");
  EXPECT_EQ(feed[13], "KZ_Eqn123, 79: opMinus FMCN(C) opTimes FM ZMN(C)");
  // Index 15 is the second of the three KZ_Eqn137 rows, hence component B. With FCR of 1, 2 and 1
  // and F of 8, the row is zero at FCN(B) = 2 * 8 / 4 = 4; through opAbs an F of -8 gives the same
  // 4.
  EXPECT_EQ(feed[15],
            "KZ_Eqn137, 79: opMinus opTimes FCN(B) opSigma FCR(A) FCR(B) FCR(C) opEnd opTimes FCR(B) opAbs F");
  // Both sides are kept as products, so the row divides by nothing. With fractions that sum to 1,
  // a mean of MWC over IN_F.Z of 20, MWV 10 and VFR 0.5, it is zero at VFMR = 0.5 * 10 / 20 =
  // 0.25.
  EXPECT_EQ(feed[17],
            "KZ_Eqn160, 79: opMinus opTimes VFMR opSigma opTimes MWC(A) IN_F.Z(A) opTimes MWC(B) IN_F.Z(B) opTimes "
            "MWC(C) IN_F.Z(C) opEnd opTimes opTimes VFR MWV opSigma IN_F.Z(A) IN_F.Z(B) IN_F.Z(C) opEnd");
  EXPECT_EQ(feed[18], "KZ_Eqn163, 79: opPlus -1.0 OUT_P.SLIP");
  ExpectAgreement(s);
}

// FLOWBASIS chooses the total's row: the specified total times the inlet's
// AV when it is fixed or connected, else equal to the total.
TEST(PolymerStreamFeed, TheFlowBasisChoosesTheTotalsRow) {
  struct Case {
    Settings settings;
    const char* row;
  };
  // The default basis with its AV factor, KZ_Eqn102, is covered by the test above, so the list
  // starts at KZ_Eqn103. The fourth case has the FVR.SPEC value that drops AV for the other
  // totals, and FVR.ISCONNECTED alone brings the factor back. "volume" beside "Volume" pins that
  // the option's case does not matter.
  const Case cases[] = {
      {{{"FR.SPEC", "1"}}, "KZ_Eqn103, 79: opMinus FR F"},
      {{{"FLOWBASIS", "Mass"}}, "KZ_Eqn104, 79: opMinus opTimes FMR IN_F.AV FM"},
      {{{"FLOWBASIS", "Mass"}, {"FMR.SPEC", "1"}}, "KZ_Eqn105, 79: opMinus FMR FM"},
      {{{"FLOWBASIS", "volume"}, {"FVR.SPEC", "1"}, {"FVR.ISCONNECTED", "true"}},
       "KZ_Eqn106, 79: opMinus opTimes FVR IN_F.AV FV"},
      {{{"FLOWBASIS", "Volume"}, {"FVR.SPEC", "2"}}, "KZ_Eqn107, 79: opMinus FVR FV"},
      {{{"FLOWBASIS", "StdVol"}}, "KZ_Eqn108, 79: opMinus opTimes FVLSTDR IN_F.AV FVLSTD"},
      {{{"FLOWBASIS", "StdVol"}, {"FVLSTDR.SPEC", "1"}}, "KZ_Eqn109, 79: opMinus FVLSTDR FVLSTD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // A new session for each case, because settings stay with a session from one SetUp to the
    // next; an FMR.SPEC left from an earlier case could otherwise change a later one.
    FactorySession s("POLYMERSTREAM", {"A", "B"});
    ASSERT_TRUE(s.SetUp(c.settings));
    const Lines feed = s.Written(79, 79);
    // Fatal, since the next check reads element 0.
    ASSERT_FALSE(feed.empty());
    EXPECT_EQ(feed[0], c.row);
    ExpectAgreement(s);
  }
}

// The mixture density from the phases the options allow, the 1s integers,
// the liquid-1 fraction declared twice; the mass vapour fraction with a vapour.
TEST(PolymerStreamFeed, TheMixtureDensityFollowsTheValidPhases) {
  // A null density marks a case where the list of statements alone is checked; its nonZeros are
  // then left empty and not compared.
  struct Case {
    const char* phases;
    Lines statements;  // of 110 to 112 and 160
    const char* density;
    std::vector<std::string> nonZeros;  // of the density row
  };
  // The non-zeros follow the tokens, one entry per occurrence of a variable and none for the
  // constant 1. With three phases the last term is (1 - VF - LF1) / RHOL2, so VF and LF1 are each
  // named a second time, which makes eight entries. Where a single phase is allowed, neither a
  // density row nor KZ_Eqn160 is expected.
  const Case cases[] = {
      {"Liquid-FreeWater",
       {"KZ_Eqn110"},
       "KZ_Eqn110, 79: opMinus 1 opTimes RHO opPlus opDivide LF1 RHOL1 opDivide opMinus 1 LF1 RHOL2",
       {"RHO", "LF1", "RHOL1", "LF1", "RHOL2"}},
      {"Vapor-Liquid-FreeWater",
       {"KZ_Eqn112", "KZ_Eqn160"},
       "KZ_Eqn112, 79: opMinus 1 opTimes RHO opPlus opPlus opDivide VF RHOV opDivide LF1 RHOL1 opDivide opMinus "
       "opMinus 1 VF LF1 RHOL2",
       {"RHO", "VF", "RHOV", "LF1", "RHOL1", "VF", "LF1", "RHOL2"}},
      {"vapor-liquid-liquid", {"KZ_Eqn112", "KZ_Eqn160"}, nullptr, {}},
      {"Vapor-Only", {}, nullptr, {}},
      {"Liquid-Only", {}, nullptr, {}},
      {"Solid-Only", {}, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    FactorySession s("POLYMERSTREAM", {"A", "Water"});
    ASSERT_TRUE(s.SetUp({{"VALIDPHASES", c.phases}}));
    const Lines feed = s.Written(79, 79);
    Lines statements;
    // KZ_Eqn111 is in the filter although no case here expects it, so that the row for another
    // choice of phases fails the comparison instead of passing unseen.
    for (const std::string& name : StatementsInOrder(feed))
      if (name == "KZ_Eqn110" || name == "KZ_Eqn111" || name == "KZ_Eqn112" || name == "KZ_Eqn160")
        statements.push_back(name);
    EXPECT_EQ(statements, c.statements);
    if (c.density) {
      // The density row follows the total's, the first of the block.
      ASSERT_GE(feed.size(), 2u);
      EXPECT_EQ(feed[1], c.density);
      EXPECT_EQ(FirstNonZeros(s, NamesOf({c.density}).front()), c.nonZeros);
    }
    ExpectAgreement(s);
  }
}

// The rows each COMPBASIS selects, without and with assays and blends.
TEST(PolymerStreamFeed, TheCompositionBasisSelectsItsChain) {
  struct Case {
    const char* basis;
    const char* normalised;  // TOTFLOWSPEC
    bool assays;
    Lines chain;  // the statements after KZ_Eqn115, before KZ_Eqn160
  };
  // A flow basis with TOTFLOWSPEC "false" ends in a closing sum (KZ_Eqn141, 148 or 155) after its
  // component rows, where "true" scales by the total instead. Assays put a mixing statement ahead
  // of the component rows, and also swap KZ_Eqn120, 122 and 124 for 121, 123 and 125. The
  // concentration bases keep the same chain with assays as without.
  const Case cases[] = {
      {"Mole-Frac", "true", false, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn128"}},
      {"Mole-Frac", "true", true, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn126", "KZ_Eqn127"}},
      {"Mass-Frac", "true", false, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn131"}},
      {"Mass-Frac", "true", true, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn129", "KZ_Eqn130"}},
      {"StdVol-Frac",
       "true",
       false,
       {"KZ_Eqn116", "KZ_Eqn118", "KZ_Eqn119", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn125", "KZ_Eqn134"}},
      {"StdVol-Frac",
       "true",
       true,
       {"KZ_Eqn116", "KZ_Eqn118", "KZ_Eqn119", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn125", "KZ_Eqn132", "KZ_Eqn133",
        "KZ_Eqn158", "KZ_Eqn159"}},
      {"Mole-Flow", "true", false, {"KZ_Eqn118", "KZ_Eqn120", "KZ_Eqn123", "KZ_Eqn137"}},
      {"Mole-Flow", "true", true, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn135", "KZ_Eqn136"}},
      {"Mole-Flow", "false", false, {"KZ_Eqn118", "KZ_Eqn120", "KZ_Eqn123", "KZ_Eqn140", "KZ_Eqn141"}},
      {"Mole-Flow", "false", true, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn138", "KZ_Eqn139", "KZ_Eqn141"}},
      {"Mass-Flow", "true", false, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn122", "KZ_Eqn144"}},
      {"Mass-Flow", "true", true, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn142", "KZ_Eqn143"}},
      {"Mass-Flow", "false", false, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn122", "KZ_Eqn147", "KZ_Eqn148"}},
      {"Mass-Flow", "false", true, {"KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn145", "KZ_Eqn146", "KZ_Eqn148"}},
      {"StdVol-Flow",
       "true",
       false,
       {"KZ_Eqn116", "KZ_Eqn118", "KZ_Eqn119", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn124", "KZ_Eqn151"}},
      {"StdVol-Flow",
       "true",
       true,
       {"KZ_Eqn116", "KZ_Eqn118", "KZ_Eqn119", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn125", "KZ_Eqn149", "KZ_Eqn150",
        "KZ_Eqn158", "KZ_Eqn159"}},
      {"StdVol-Flow",
       "false",
       false,
       {"KZ_Eqn116", "KZ_Eqn118", "KZ_Eqn119", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn124", "KZ_Eqn154", "KZ_Eqn155"}},
      {"StdVol-Flow",
       "false",
       true,
       {"KZ_Eqn116", "KZ_Eqn118", "KZ_Eqn119", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn125", "KZ_Eqn152", "KZ_Eqn153",
        "KZ_Eqn155", "KZ_Eqn158", "KZ_Eqn159"}},
      {"Mole-Conc", "true", false, {"KZ_Eqn117", "KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn156"}},
      {"Mole-Conc", "false", true, {"KZ_Eqn117", "KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn156"}},
      {"Mass-Conc", "true", false, {"KZ_Eqn117", "KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn157"}},
      {"Mass-Conc", "true", true, {"KZ_Eqn117", "KZ_Eqn118", "KZ_Eqn121", "KZ_Eqn123", "KZ_Eqn157"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.basis) + (c.assays ? " with assays" : "") + " TOTFLOWSPEC " + c.normalised);
    FactorySession s("POLYMERSTREAM", {"A", "B"});
    Settings settings = {{"COMPBASIS", c.basis}, {"TOTFLOWSPEC", c.normalised}};
    // FEEDCOMPS has to name OIL and MIX as well as the components. Without them the mixing rows
    // would read specified values that do not exist and would be left out, and the chains listed
    // above would not match.
    if (c.assays) {
      settings.insert(
          settings.end(),
          {{"ASSAYBLEND", "true"}, {"ASSAYNAMES", "OIL"}, {"BLENDNAMES", "MIX"}, {"FEEDCOMPS", "A,B,OIL,MIX"}});
    }
    ASSERT_TRUE(s.SetUp(settings));
    const Lines statements = StatementsInOrder(s.Written(79, 79));
    // Seven is the total's statement, the four fixed ones and the two closing ones. From that size
    // on the slices below stay in range and do not overlap, and at exactly seven the chain is an
    // empty slice.
    ASSERT_GE(statements.size(), 7u);
    // Statement 0 is skipped here because it depends on the flow basis, which has its own test.
    // For Mole-Frac without assays there are 11 statements: 0 the total's, 1 to 4 these, 5 to 8
    // the chain, 9 and 10 the closing pair.
    EXPECT_EQ(Lines(statements.begin() + 1, statements.begin() + 5),
              (Lines{"KZ_Eqn111", "KZ_Eqn113", "KZ_Eqn114", "KZ_Eqn115"}));
    EXPECT_EQ(Lines(statements.begin() + 5, statements.end() - 2), c.chain);
    EXPECT_EQ(Lines(statements.end() - 2, statements.end()), (Lines{"KZ_Eqn160", "KZ_Eqn163"}));
    ExpectAgreement(s);
  }
}

// Rows whose shape the chain does not show: the mixing of a component's own
// value with every assay's and blend's (none for a component outside
// FEEDINDEX), the normalisations, the inlet's fractions from the mass flows
// and the closing sums.
TEST(PolymerStreamFeed, EachRowOfTheChainHasItsShape) {
  struct Case {
    Settings settings;
    Lines rows;
  };
  // FEEDCOMPS leaves B out on purpose. B still receives a share of OIL and MIX, but the sum over
  // its own specified value has no members, which shows as "opSigma opEnd" in the rows for B.
  const Settings assays = {
      {"ASSAYBLEND", "true"}, {"ASSAYNAMES", "OIL"}, {"BLENDNAMES", "MIX"}, {"FEEDCOMPS", "A,OIL,MIX"}};
  // The first argument is taken by value, so the shared assay settings are extended in a copy and
  // each case starts from the same list.
  auto with = [](Settings settings, const Settings& more) {
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
  };
  // In KZ_Eqn122 the divisor is MWC(A) * (1e-05 + the sum of FMCR / MWC), and the 1e-05 keeps the
  // bracket off zero when all the mass flows are zero. With FMCR 2 and 3 and MWC 2 and 1 the sum
  // is 1 + 3 = 4, so IN_F.Z(A) is 2 / (2 * 4.00001), about 0.25. The normalisations such as
  // KZ_Eqn127 multiply by the sum instead: Z of 1 and 3 gives ZN of 0.25 and 0.75.
  const Case cases[] = {
      {with(assays, {{"COMPBASIS", "Mole-Frac"}}),
       {"KZ_Eqn126, 79: opMinus Z(A) opPlus opPlus opSigma ZR(A) opEnd opSigma opTimes ZR(OIL) ASSAYS(OIL).ZN(A) opEnd "
        "opSigma opTimes ZR(MIX) BLENDS(MIX).ZN(A) opEnd",
        "KZ_Eqn126, 79: opMinus Z(B) opPlus opPlus opSigma opEnd opSigma opTimes ZR(OIL) ASSAYS(OIL).ZN(B) opEnd "
        "opSigma opTimes ZR(MIX) BLENDS(MIX).ZN(B) opEnd",
        "KZ_Eqn127, 79: opMinus opTimes ZN(A) opSigma Z(A) Z(B) opEnd Z(A)",
        "KZ_Eqn127, 79: opMinus opTimes ZN(B) opSigma Z(A) Z(B) opEnd Z(B)"}},
      {with(assays, {{"COMPBASIS", "Mass-Flow"}, {"TOTFLOWSPEC", "false"}}),
       {"KZ_Eqn145, 79: opMinus FMC(A) opPlus opPlus opSigma FMCR(A) opEnd opSigma opTimes FMCR(OIL) "
        "ASSAYS(OIL).ZMN(A) opEnd opSigma opTimes FMCR(MIX) BLENDS(MIX).ZMN(A) opEnd",
        "KZ_Eqn145, 79: opMinus FMC(B) opPlus opPlus opSigma opEnd opSigma opTimes FMCR(OIL) ASSAYS(OIL).ZMN(B) opEnd "
        "opSigma opTimes FMCR(MIX) BLENDS(MIX).ZMN(B) opEnd",
        "KZ_Eqn146, 79: opMinus FMCN(A) FMC(A)", "KZ_Eqn146, 79: opMinus FMCN(B) FMC(B)",
        "KZ_Eqn148, 79: opMinus FM opSigma FMCN(A) FMCN(B) opEnd"}},
      {{{"COMPBASIS", "Mass-Frac"}},
       {"KZ_Eqn131, 79: opMinus opTimes ZMN(A) opSigma ZMR(A) ZMR(B) opEnd ZMR(A)",
        "KZ_Eqn131, 79: opMinus opTimes ZMN(B) opSigma ZMR(A) ZMR(B) opEnd ZMR(B)"}},
      {{{"COMPBASIS", "Mass-Flow"}},
       {"KZ_Eqn122, 79: opMinus IN_F.Z(A) opDivide FMCR(A) opTimes MWC(A) opPlus 1e-05 opSigma opDivide FMCR(A) MWC(A) "
        "opDivide FMCR(B) MWC(B) opEnd",
        "KZ_Eqn122, 79: opMinus IN_F.Z(B) opDivide FMCR(B) opTimes MWC(B) opPlus 1e-05 opSigma opDivide FMCR(A) MWC(A) "
        "opDivide FMCR(B) MWC(B) opEnd",
        "KZ_Eqn144, 79: opMinus opTimes FMCN(A) opSigma FMCR(A) FMCR(B) opEnd opTimes FMCR(A) opAbs FM",
        "KZ_Eqn144, 79: opMinus opTimes FMCN(B) opSigma FMCR(A) FMCR(B) opEnd opTimes FMCR(B) opAbs FM"}},
      {{{"COMPBASIS", "StdVol-Flow"}, {"TOTFLOWSPEC", "false"}},
       {"KZ_Eqn116, 79: opMinus FVLSTD opTimes F opSigma opTimes ZN(A) VLSTDC(A) opTimes ZN(B) VLSTDC(B) opEnd",
        "KZ_Eqn119, 79: opMinus opTimes ZVLSTDN(A) opSigma opTimes ZN(A) VLSTDC(A) opTimes ZN(B) VLSTDC(B) opEnd "
        "opTimes opTimes opSigma ZN(A) ZN(B) opEnd ZN(A) VLSTDC(A)",
        "KZ_Eqn119, 79: opMinus opTimes ZVLSTDN(B) opSigma opTimes ZN(A) VLSTDC(A) opTimes ZN(B) VLSTDC(B) opEnd "
        "opTimes opTimes opSigma ZN(A) ZN(B) opEnd ZN(B) VLSTDC(B)",
        "KZ_Eqn124, 79: opMinus FVLSTDCR(A) opTimes opSigma FVLSTDCR(A) FVLSTDCR(B) opEnd ZVLSTDN(A)",
        "KZ_Eqn124, 79: opMinus FVLSTDCR(B) opTimes opSigma FVLSTDCR(A) FVLSTDCR(B) opEnd ZVLSTDN(B)",
        "KZ_Eqn154, 79: opMinus FVLSTDCN(A) FVLSTDCR(A)", "KZ_Eqn154, 79: opMinus FVLSTDCN(B) FVLSTDCR(B)",
        "KZ_Eqn155, 79: opMinus FVLSTD opSigma FVLSTDCN(A) FVLSTDCN(B) opEnd"}},
      {{{"COMPBASIS", "Mole-Conc"}},
       {"KZ_Eqn117, 79: opMinus opTimes FV RHO F", "KZ_Eqn156, 79: opMinus opTimes C(A) FV FCN(A)",
        "KZ_Eqn156, 79: opMinus opTimes C(B) FV FCN(B)"}},
      {with(assays, {{"FLOWBASIS", "StdVol"}}),
       {"KZ_Eqn125, 79: opMinus FVLSTDCN(A) opTimes FVLSTD ZVLSTDN(A)",
        "KZ_Eqn125, 79: opMinus FVLSTDCN(B) opTimes FVLSTD ZVLSTDN(B)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.front());
    FactorySession s("POLYMERSTREAM", {"A", "B"});
    ASSERT_TRUE(s.SetUp(c.settings));
    // The expected rows also choose what is compared: the loop keeps any row of block 79 whose
    // statement is among them. A case must therefore list all rows of a statement it mentions, in
    // the order sent, and an extra or repeated row of that statement fails it.
    const Lines shown = NamesOf(c.rows);
    Lines rows;
    for (const std::string& line : s.Written(79, 79))
      if (std::find(shown.begin(), shown.end(), NamesOf({line}).front()) != shown.end()) rows.push_back(line);
    EXPECT_EQ(rows, c.rows);
    ExpectAgreement(s);
  }
}

// Each assay's and blend's standard liquid volumes are the stream's: with a
// standard-volume basis and assays, once per record and component.
TEST(PolymerStreamFeed, AssaysAndBlendsTakeTheStreamsStandardVolumes) {
  FactorySession s("POLYMERSTREAM", {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"FLOWBASIS", "StdVol"},
                       {"ASSAYBLEND", "true"},
                       {"ASSAYNAMES", "OIL,CRUDE"},
                       {"BLENDNAMES", "MIX"},
                       {"FEEDCOMPS", "A,B,OIL,CRUDE,MIX"}}));
  const Lines feed = s.Written(79, 79);
  // Two assays times two components give 4 rows, and the single blend times two components gives
  // the 2 below.
  EXPECT_EQ(LinesOfStatementOnly(feed, "KZ_Eqn158").size(), 4u);
  EXPECT_EQ(LinesOfStatementOnly(feed, "KZ_Eqn159").size(), 2u);
  // The records' VLSTDC are the stream's, so each row holds one member twice.
  EXPECT_EQ(LinesOfStatementOnly(feed, "KZ_Eqn158").front(), "KZ_Eqn158, 79: opMinus VLSTDC(A) VLSTDC(A)");
  // The repeated member is counted twice and not merged, in line with the two tokens the row
  // writes.
  EXPECT_EQ(FirstNonZeros(s, "KZ_Eqn158"), (std::vector<std::string>{"VLSTDC(A)", "VLSTDC(A)"}));
  ExpectAgreement(s);
}

// A mixing row reads every assay's and blend's specified value, which
// FEEDINDEX holds only when FEEDCOMPS names them, and on the standard-volume
// basis every component's un-normalised value, which a cut stream with a
// connected inlet lacks. Such a row is not sent, in either pass, and one
// report names the first element missing; the rows around it stay.
TEST(PolymerStreamFeed, AMixingRowThatWouldReadAMissingElementIsNotSentAndReportedOnce) {
  // `missing` is the start of the expected report, `absent` the statement that must have no rows,
  // and `kept` one that must still be there.
  struct Case {
    Settings settings;
    std::string missing, absent, kept;
  };
  // In the second case B is outside FEEDCOMPS too, yet the report names FMCR(MIX): a component
  // without its own value just gives an empty sum, while a blend's value is read for each mixing
  // row. The third case has neither assays nor blends, so the element missing is the component's
  // own ZVLSTD.
  const Case cases[] = {
      {{{"ASSAYBLEND", "true"}, {"ASSAYNAMES", "OIL"}, {"FEEDCOMPS", "A,B"}, {"COMPBASIS", "Mole-Frac"}},
       "\"KZ_Eqn126\" reads ZR(OIL)",
       "KZ_Eqn126",
       "KZ_Eqn127"},
      {{{"ASSAYBLEND", "true"}, {"BLENDNAMES", "MIX"}, {"FEEDCOMPS", "A"}, {"COMPBASIS", "Mass-Flow"}},
       "\"KZ_Eqn142\" reads FMCR(MIX)",
       "KZ_Eqn142",
       "KZ_Eqn143"},
      {{{"ASSAYBLEND", "true"}, {"COMPBASIS", "StdVol-Frac"}, {"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}},
       "\"KZ_Eqn132\" reads ZVLSTD(A)",
       "KZ_Eqn132",
       "KZ_Eqn114"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.absent);
    FactorySession s("POLYMERSTREAM", {"A", "B"});
    // Taken as a baseline because the count runs on across cases and tests; the check below is on
    // the increase alone.
    const int before = host::DiagnosticCount();
    ::testing::internal::CaptureStderr();
    // The result is held until the captured text has been fetched. An ASSERT here could leave the
    // test with the capture still open, and googletest allows one stderr capture at a time, so the
    // next one would abort the run.
    const bool setUp = s.SetUp(c.settings);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(setUp) << reported;
    // One report although there are two components with such a row and two passes that meet it, so
    // a report per row or per pass would exceed the count.
    EXPECT_EQ(host::DiagnosticCount(), before + 1) << reported;
    EXPECT_NE(reported.find(c.missing + ", which does not exist"), std::string::npos) << reported;
    const Lines feed = s.Written(79, 79);
    EXPECT_TRUE(LinesOfStatementOnly(feed, c.absent).empty());
    EXPECT_FALSE(LinesOfStatementOnly(feed, c.kept).empty());
    ExpectAgreement(s);
  }
}

// A cut stream with a connected inlet states block 79 with empty feed sets
// (a sum over them is its code and the end at once) and the outlet's SLIP
// from the inlet's where that is matched; block 80 stays empty.
TEST(PolymerStreamFeed, ACutStreamWithAConnectedInletStatesTheFeedRowsOverEmptySets) {
  for (const char* matched : {"true", "false"}) {
    SCOPED_TRACE(matched);
    FactorySession s("POLYMERSTREAM", {"A", "B"});
    // COMPBASIS and TOTFLOWSPEC are left at their defaults, which select the Mole-Flow chain
    // scaled by the total; with ASSAYBLEND on, its mixing row is KZ_Eqn135.
    ASSERT_TRUE(s.SetUp({{"IN_F.CONNECTED", "true"},
                         {"PASSTHROUGH", "Cut"},
                         {"ASSAYBLEND", "true"},
                         {"IN_F.SLIP.ISMATCHED", matched}}));
    const Lines feed = s.Written(79, 79);
    // The three empty sums stand for the component's own value, the assays and the blends. With
    // nothing to add the row comes down to FC(A) - 0.
    EXPECT_EQ(LinesOfStatementOnly(feed, "KZ_Eqn135").front(),
              "KZ_Eqn135, 79: opMinus FC(A) opPlus opPlus opSigma opEnd opSigma opEnd opSigma opEnd");
    // KZ_Eqn162 is -1.0 + OUT_P.SLIP, which holds the outlet's SLIP at 1 when the inlet's is not
    // matched.
    EXPECT_EQ(feed.back(), std::string(matched) == "true" ? "KZ_Eqn161, 79: opMinus OUT_P.SLIP IN_F.SLIP"
                                                          : "KZ_Eqn162, 79: opPlus -1.0 OUT_P.SLIP");
    EXPECT_EQ(s.Written(80, 80), Lines{});
    ExpectAgreement(s);
  }
  // Not cut, a connected inlet states nothing of block 79.
  for (const char* mode : {"Normal", "Tear_ForwardP", "Tear_ReverseP"}) {
    FactorySession s("POLYMERSTREAM", {"A", "B"});
    ASSERT_TRUE(s.SetUp({{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", mode}}));
    EXPECT_EQ(s.Written(79, 79), Lines{}) << mode;
  }
}

// ------------------------------------------------------------ block 80

TEST(PolymerStreamConnectedInlet, StatesThreeRowsPerComponentAndSixMore) {
  struct Case {
    Settings settings;
    Lines last;  // after KZ_Eqn169
  };
  // The second case reaches the AV form in two ways, FR through its SPEC and FMR through
  // ISCONNECTED, so either is enough. FR needs the explicit SPEC here: with a connected inlet its
  // default gives the plain KZ_Eqn171, unlike the default feed of block 79, whose row has AV.
  const Case cases[] = {
      {{}, {"KZ_Eqn171, 80: opMinus F FR", "KZ_Eqn173, 80: opMinus FM FMR", "KZ_Eqn175, 80: opPlus -1.0 OUT_P.SLIP"}},
      {{{"FR.SPEC", "4"}, {"FMR.ISCONNECTED", "true"}, {"IN_F.SLIP.ISMATCHED", "true"}},
       {"KZ_Eqn170, 80: opMinus F opTimes FR IN_F.AV", "KZ_Eqn172, 80: opMinus FM opTimes FMR IN_F.AV",
        "KZ_Eqn174, 80: opMinus OUT_P.SLIP IN_F.SLIP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last.front());
    FactorySession s("POLYMERSTREAM", {"A", "B", "C"});
    Settings settings = c.settings;
    settings.insert(settings.begin(), {"IN_F.CONNECTED", "true"});
    ASSERT_TRUE(s.SetUp(settings));
    const Lines inlet = s.Written(80, 80);
    // Three statements times three components make 9, and KZ_Eqn167 to 169 with the three rows in
    // `last` make 15. The check is fatal because the slices below cut at 12.
    ASSERT_EQ(inlet.size(), 3u * 3 + 6);
    // KZ_Eqn165 multiplies by the sum instead of dividing by it. With ZN 0.5, 0.5 and 0 and MWC 10
    // and 30 for A and B the sum is 20, so ZMN(A) is 5 / 20 = 0.25.
    EXPECT_EQ(Lines(inlet.begin(), inlet.begin() + 12),
              (Lines{"KZ_Eqn164, 80: opMinus FCN(A) opTimes F ZN(A)", "KZ_Eqn164, 80: opMinus FCN(B) opTimes F ZN(B)",
                     "KZ_Eqn164, 80: opMinus FCN(C) opTimes F ZN(C)",
                     "KZ_Eqn165, 80: opMinus opTimes ZMN(A) opSigma opTimes ZN(A) MWC(A) opTimes ZN(B) MWC(B) opTimes "
                     "ZN(C) MWC(C) opEnd opTimes ZN(A) MWC(A)",
                     "KZ_Eqn165, 80: opMinus opTimes ZMN(B) opSigma opTimes ZN(A) MWC(A) opTimes ZN(B) MWC(B) opTimes "
                     "ZN(C) MWC(C) opEnd opTimes ZN(B) MWC(B)",
                     "KZ_Eqn165, 80: opMinus opTimes ZMN(C) opSigma opTimes ZN(A) MWC(A) opTimes ZN(B) MWC(B) opTimes "
                     "ZN(C) MWC(C) opEnd opTimes ZN(C) MWC(C)",
                     "KZ_Eqn166, 80: opMinus FMCN(A) opTimes FCN(A) MWC(A)",
                     "KZ_Eqn166, 80: opMinus FMCN(B) opTimes FCN(B) MWC(B)",
                     "KZ_Eqn166, 80: opMinus FMCN(C) opTimes FCN(C) MWC(C)",
                     "KZ_Eqn167, 80: opMinus FM opSigma FMCN(A) FMCN(B) FMCN(C) opEnd",
                     "KZ_Eqn168, 80: opMinus F opTimes FV RHO", "KZ_Eqn169, 80: opMinus 1.0 opTimes IN_F.V RHO"}));
    EXPECT_EQ(Lines(inlet.begin() + 12, inlet.end()), c.last);
    // Block 80 takes the place of the feed's rows, so a connected inlet that is not cut must leave
    // block 79 empty, and blocks 1 to 69 as well.
    EXPECT_EQ(s.Written(1, 69), Lines{});
    EXPECT_EQ(s.Written(79, 79), Lines{});
    ExpectAgreement(s);
  }
}

// ------------------------------------------------------------ block 81

// Points 10 and 100: a distributed polymer stream with two points up to 100.
const Settings kTwoPoints = {{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}, {"NPTSMWD", "2"}, {"UPPER", "100"}};

TEST(PolymerStreamDistributionPoints, EachPointGetsItsCoordinateByTheDistributionsType) {
  // `options` go to the session's constructor and `settings` to SetUp, so segments, sites and
  // attributes are in place before the distribution is switched on.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> options;
    Settings settings;
    Lines rows;
    std::vector<std::string> nonZeros;  // of the first row
  };
  // Copies the shared two-point settings and adds the case's own after them, leaving the constant
  // untouched.
  auto withPoints = [](Settings more) {
    Settings settings = kTwoPoints;
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
  };
  // An MWD row divides the point by 1e-05 + N * scale, so an N of zero does not divide by zero;
  // with N(10) of 10 and a scale of 2 the quotient is 10 / 20.00001, about 0.5. With sites the sum
  // runs over the sites inside each segment, 3 * 2 = 6 terms, and the point, N and the scale bring
  // the non-zeros to 9. The last case sets DISTTYPE without DISTRIBUTION, which gives no rows.
  const Case cases[] = {
      // A segment, so that every statement of the attribute equations gives an equation.
      {"CLD",
       {{"Segments", "S1"}, {"POLY-ATT", "ZMOM,SFLOW"}},
       withPoints({{"DISTTYPE", "cld"}}),
       {"KZ_Eqn176, 81: opMinus N(10) #10", "KZ_Eqn176, 81: opMinus N(100) #100"},
       {"N(10)", "#10"}},
      {"MWD without sites",
       {{"Segments", "S1,S2,S3"}, {"POLY-ATT", "ZMOM,SFLOW"}},
       withPoints({}),
       {"KZ_Eqn177, 81: opMinus opSigma IN_F.POLSEG(S1, SFLOW) IN_F.POLSEG(S2, SFLOW) IN_F.POLSEG(S3, SFLOW) opEnd "
        "opDivide #10 opPlus 1e-05 opTimes N(10) POLSCALES(SFLOW)",
        "KZ_Eqn177, 81: opMinus opSigma IN_F.POLSEG(S1, SFLOW) IN_F.POLSEG(S2, SFLOW) IN_F.POLSEG(S3, SFLOW) opEnd "
        "opDivide #100 opPlus 1e-05 opTimes N(100) POLSCALES(SFLOW)"},
       {"IN_F.POLSEG(S1, SFLOW)", "IN_F.POLSEG(S2, SFLOW)", "IN_F.POLSEG(S3, SFLOW)", "#10", "N(10)",
        "POLSCALES(SFLOW)"}},
      {"MWD with sites",
       {{"Segments", "S1,S2,S3"}, {"SITES", "2"}, {"POLY-ATT", "SZMOM,SSFLOW"}},
       withPoints({}),
       {"KZ_Eqn178, 81: opMinus opSigma IN_F.POLSITESEG(S1, 1, SSFLOW) IN_F.POLSITESEG(S1, 2, SSFLOW) "
        "IN_F.POLSITESEG(S2, 1, SSFLOW) IN_F.POLSITESEG(S2, 2, SSFLOW) IN_F.POLSITESEG(S3, 1, SSFLOW) "
        "IN_F.POLSITESEG(S3, 2, SSFLOW) opEnd opDivide #10 opPlus 1e-05 opTimes N(10) POLSCALES(SSFLOW)",
        "KZ_Eqn178, 81: opMinus opSigma IN_F.POLSITESEG(S1, 1, SSFLOW) IN_F.POLSITESEG(S1, 2, SSFLOW) "
        "IN_F.POLSITESEG(S2, 1, SSFLOW) IN_F.POLSITESEG(S2, 2, SSFLOW) IN_F.POLSITESEG(S3, 1, SSFLOW) "
        "IN_F.POLSITESEG(S3, 2, SSFLOW) opEnd opDivide #100 opPlus 1e-05 opTimes N(100) POLSCALES(SSFLOW)"},
       {"IN_F.POLSITESEG(S1, 1, SSFLOW)", "IN_F.POLSITESEG(S1, 2, SSFLOW)", "IN_F.POLSITESEG(S2, 1, SSFLOW)",
        "IN_F.POLSITESEG(S2, 2, SSFLOW)", "IN_F.POLSITESEG(S3, 1, SSFLOW)", "IN_F.POLSITESEG(S3, 2, SSFLOW)", "#10",
        "N(10)", "POLSCALES(SSFLOW)"}},
      {"no distribution", {{"POLY-ATT", "ZMOM,SFLOW"}}, {{"DISTTYPE", "CLD"}, {"POLYMER_IN_STREAM", "Yes"}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("POLYMERSTREAM", {"A", "B"}, c.options);
    ASSERT_TRUE(s.SetUp(c.settings));
    const Lines points = s.Written(81, 81);
    EXPECT_EQ(points, c.rows);
    // Without rows there is no statement name to look up, and front() on an empty list is
    // undefined.
    if (!c.rows.empty()) {
      EXPECT_EQ(FirstNonZeros(s, NamesOf(c.rows).front()), c.nonZeros);
    }
    ExpectAgreement(s);
  }
}

}  // namespace
