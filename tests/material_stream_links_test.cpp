// The material stream's links to its property sub-models: the forward
// sub-model a feed's options choose gets the stream's state and gives back
// its phase results, the reverse-flow one at a free outlet gets the state of
// what enters backwards; statement k in block k, the sub-model's member on
// the left, two non-zeros per equation, composition over the components both
// lists hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_agreement.h"
#include "streams/material_stream.h"
#include "support/journal_views.h"
#include "support/model_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

KZ_MATERIALSTREAM& MaterialStreamOf(FactorySession& s) { return *dynamic_cast<KZ_MATERIALSTREAM*>(s.model); }

// The written equations of the links, blocks 1 to 143.
Lines LinkLines(const FactorySession& s) {
  const Lines written = s.Written();
  Lines lines;
  for (size_t e = 0; e < written.size(); ++e)
    if (s.model->Equations()[e].block - s.sheet.FirstBlock(s.model) <= 143) lines.push_back(written[e]);
  return lines;
}

// "KZ_Eqn<k>, <k>: opMinus <sub>(1).<member>[(j)] <own>[(j)]" for each j.
Lines LinkLines(int k, const std::string& sub, const std::string& own, const Lines& components = {""}) {
  Lines lines;
  for (const std::string& j : components) {
    const std::string index = j.empty() ? "" : "(" + j + ")";
    lines.push_back("KZ_Eqn" + std::to_string(k) + ", " + std::to_string(k) + ": opMinus " + sub + index + " " + own +
                    index);
  }
  return lines;
}

// The feed's defaults choose the two-phase flash: 10 scalar links and three
// compositions, 19 equations with 38 non-zeros in blocks 40 to 52.
TEST(MaterialStreamLinks, TheDefaultFeedLinksItsTwoPhaseFlash) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp({}));
  const std::string f = "PFLASH2(1).";
  const Lines expected =
      Join({LinkLines(40, f + "T", "T"), LinkLines(41, f + "P", "P"), LinkLines(42, f + "Z", "IN_F.Z", kABC),
            LinkLines(43, f + "X", "X", kABC), LinkLines(44, f + "Y", "Y", kABC), LinkLines(45, f + "VF", "VF"),
            LinkLines(46, f + "VFR", "VFR"), LinkLines(47, f + "LF", "LF"), LinkLines(48, f + "H", "IN_F.H"),
            LinkLines(49, f + "RHOV", "RHOV"), LinkLines(50, f + "RHOL", "RHOL"), LinkLines(51, f + "MWV", "MWV"),
            LinkLines(52, f + "MWL", "MWL")});
  EXPECT_EQ(LinkLines(s), expected);

  const auto counted = CountedNonZeros(s.model);
  ASSERT_GE(counted.size(), 19u);
  int nonZeros = 0;
  for (size_t e = 0; e < 19; ++e) nonZeros += static_cast<int>(counted[e].size());
  EXPECT_EQ(nonZeros, 38);
  EXPECT_EQ(counted[2], (Lines{"PFLASH2(1).Z(A)", "IN_F.Z(A)"})) << "the sub-model's member first";
  ExpectAgreement(*s.model);
}

// The electrolyte flash serves vapour, liquid and two phases through
// different members; the liquid-capable uses also take the generation.
TEST(MaterialStreamLinks, TheElectrolyteFlashLinksTheMembersOfItsUse) {
  const Lines ab = {"A", "B"};
  struct Case {
    FactorySession::Settings settings;
    Lines expected;
  };
  const std::string v = "PEVAP(1).", l = "PELIQ(1).", e = "PEFLASH2(1).";
  const Case cases[] = {
      {{{"VALIDPHASES", "Vapor-Only"}, {"EFLASH", "Yes"}},
       Join({LinkLines(11, v + "T", "T"), LinkLines(12, v + "P", "P"), LinkLines(13, v + "Y", "IN_F.Z", ab),
             LinkLines(14, v + "HV", "IN_F.H"), LinkLines(15, v + "RHOV", "RHO")})},
      {{{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}},
       Join({LinkLines(21, l + "T", "T"), LinkLines(22, l + "P", "P"), LinkLines(23, l + "XS", "IN_F.Z", ab),
             LinkLines(24, l + "RHOLS", "RHO"), LinkLines(25, l + "RHOL", "RHO_A"), LinkLines(26, l + "HLS", "IN_F.H"),
             LinkLines(27, l + "GEN", "GEN", ab)})},
      {{{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}},
       Join({LinkLines(53, e + "T", "T"), LinkLines(54, e + "P", "P"), LinkLines(55, e + "ZT", "IN_F.Z", ab),
             LinkLines(56, e + "XS", "X", ab), LinkLines(57, e + "Y", "Y", ab), LinkLines(58, e + "VF", "VF"),
             LinkLines(59, e + "VFR", "VFR"), LinkLines(60, e + "LSF", "LF"), LinkLines(61, e + "HT", "IN_F.H"),
             LinkLines(62, e + "RHOV", "RHOV"), LinkLines(63, e + "RHOLS", "RHOL"), LinkLines(64, e + "RHOL", "RHO_A"),
             LinkLines(65, e + "MWV", "MWV"), LinkLines(66, e + "MWLS", "MWL"), LinkLines(67, e + "GEN", "GEN", ab)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings[0].second);
    FactorySession s("MATERIALSTREAM", ab);
    ASSERT_TRUE(s.SetUp(c.settings));
    EXPECT_EQ(LinkLines(s), c.expected);
    ExpectAgreement(*s.model);
  }
}

// Reverse flow at a free outlet: the reverse sub-model takes the outlet's
// reverse-flow state and the stream's pressure; with the inlet free too, the
// forward sub-model of the same family is linked as well.
TEST(MaterialStreamLinks, ReverseFlowLinksTheOutletsReverseState) {
  const std::string r = "PELIQ_REV(1).";
  FactorySession connected("MATERIALSTREAM", kABC);
  ASSERT_TRUE(connected.SetUp({{"IN_F.CONNECTED", "true"},
                               {"GLOBALRFLOW", "true"},
                               {"GLOBALPDRIVEN", "true"},
                               {"VALIDPHASES", "Liquid-Only"},
                               {"TRUECOMPS", "Yes"}}));
  EXPECT_EQ(LinkLines(connected),
            Join({LinkLines(118, r + "T", "OUT_P.TREV"), LinkLines(119, r + "P", "P"),
                  LinkLines(120, r + "XS", "OUT_P.ZREV", kABC), LinkLines(121, r + "HLS", "OUT_P.HREV"),
                  LinkLines(122, r + "GEN", "GEN", kABC)}));
  // The links come first; the stream's own statements follow them.
  const auto counted = CountedNonZeros(connected.model);
  ASSERT_GE(counted.size(), 9u);
  int nonZeros = 0;
  for (size_t e = 0; e < 9; ++e) nonZeros += static_cast<int>(counted[e].size());
  EXPECT_EQ(nonZeros, 18);
  ExpectAgreement(*connected.model);

  FactorySession free("MATERIALSTREAM", kABC);
  ASSERT_TRUE(free.SetUp({{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}));
  const Lines links = LinkLines(free);
  ASSERT_EQ(links.size(), 19u + 6u);
  const std::string f = "PFLASH2_REV(1).";
  EXPECT_EQ(Lines(links.begin() + 19, links.end()),
            Join({LinkLines(127, f + "T", "OUT_P.TREV"), LinkLines(128, f + "P", "P"),
                  LinkLines(129, f + "Z", "OUT_P.ZREV", kABC), LinkLines(130, f + "H", "OUT_P.HREV")}));
  ExpectAgreement(*free.model);
}

// Which statements link which sub-model, over every choice of phases and
// electrolyte switch and every connection: at most one forward and one
// reverse sub-model, each with the statements and the equation count of its
// row, every equation in its statement's block with two non-zeros.
TEST(MaterialStreamLinks, TheOptionsChooseAtMostOneSubModelEachWay) {
  struct Family {
    const char* phases;
    const char* eflash;
    const char* trueComps;
    int forward[2], forwardScalars, forwardComponentStatements;
    int reverse[2], reverseComponentStatements;
  };
  // Three components in every list: a statement over components gives 3.
  const Family families[] = {
      {"Solid-Only", "No", "No", {1, 5}, 4, 1, {102, 105}, 1},
      {"solid-only", "No", "No", {1, 5}, 4, 1, {102, 105}, 1},
      {"Vapor-Only", "No", "Yes", {6, 10}, 4, 1, {106, 109}, 1},
      {"Vapor-Only", "Yes", "No", {11, 15}, 4, 1, {110, 113}, 1},
      {"Liquid-Only", "Yes", "No", {16, 20}, 4, 1, {114, 117}, 1},
      {"Liquid-Only", "No", "Yes", {21, 27}, 5, 2, {118, 122}, 2},
      {"Liquid-FreeWater", "No", "No", {28, 39}, 9, 3, {123, 126}, 1},
      {"Vapor-Liquid", "Yes", "No", {40, 52}, 10, 3, {127, 130}, 1},
      {"Vapor-Liquid", "No", "Yes", {53, 67}, 11, 4, {131, 135}, 2},
      {"Vapor-Liquid-FreeWater", "No", "No", {68, 84}, 13, 4, {136, 139}, 1},
      {"Vapor-Liquid-Liquid", "Yes", "Yes", {85, 101}, 13, 4, {140, 143}, 1},
  };
  struct Connection {
    const char* name;
    FactorySession::Settings settings;
    bool forward, reverse;
  };
  const Connection connections[] = {
      {"free ports", {}, true, false},
      {"reverse flow", {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, true, true},
      {"inlet connected",
       {{"IN_F.CONNECTED", "true"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
       false,
       true},
      {"outlet connected",
       {{"OUT_P.CONNECTED", "true"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
       true,
       false},
      {"stream not pressure driven",
       {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"PDRIVEN", "false"}},
       true,
       false},
      {"no mixed substream",
       {{"MIXEDSUBSTREAM", "No"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
       false,
       false},
  };
  const Lines components = {"A", "B", "Water"};
  for (const Family& family : families)
    for (const Connection& connection : connections) {
      SCOPED_TRACE(std::string(family.phases) + " EFLASH " + family.eflash + " TRUECOMPS " + family.trueComps + ", " +
                   connection.name);
      FactorySession s("MATERIALSTREAM", components);
      FactorySession::Settings settings = connection.settings;
      settings.insert(settings.end(),
                      {{"VALIDPHASES", family.phases}, {"EFLASH", family.eflash}, {"TRUECOMPS", family.trueComps}});
      ASSERT_TRUE(s.SetUp(settings));

      std::vector<int> expectedStatements;
      int expectedEquations = 0;
      if (connection.forward) {
        for (int k = family.forward[0]; k <= family.forward[1]; ++k) expectedStatements.push_back(k);
        expectedEquations += family.forwardScalars + 3 * family.forwardComponentStatements;
      }
      if (connection.reverse) {
        for (int k = family.reverse[0]; k <= family.reverse[1]; ++k) expectedStatements.push_back(k);
        expectedEquations += 3 + 3 * family.reverseComponentStatements;
      }

      std::vector<int> statements;
      int equations = 0;
      const auto counted = CountedNonZeros(s.model);
      const auto& recorded = s.model->Equations();
      for (size_t e = 0; e < recorded.size(); ++e) {
        const int block = recorded[e].block - s.sheet.FirstBlock(s.model);
        if (block > 143) break;
        ++equations;
        EXPECT_EQ(recorded[e].name, "KZ_Eqn" + std::to_string(block));
        if (statements.empty() || statements.back() != block) statements.push_back(block);
        ASSERT_LT(e, counted.size());
        EXPECT_EQ(counted[e].size(), 2u) << recorded[e].name;
      }
      EXPECT_EQ(statements, expectedStatements);
      EXPECT_EQ(equations, expectedEquations);
      ExpectAgreement(*s.model);
    }
}

// The sub-model's own list, in its own order, against the list of the
// member it is linked to: a component one list lacks gets no link, an empty
// intersection states nothing, and the other statements keep their names
// and blocks.
TEST(MaterialStreamLinks, CompositionLinksRunOverTheComponentsBothListsHold) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp({{"VCOMPS", ""}, {"LCOMPS", "B"}}));
  KZ_MATERIALSTREAM& stream = MaterialStreamOf(s);
  stream.PFLASH2(1).ComponentList()->Components().AssignUser(KZ_StrSetValue("C\"X\"A\"B\""));
  stream.IN_F.ComponentList()->Components().AssignUser(KZ_StrSetValue("A\"C\"D\""));
  stream.m_nonZeroCount = 0;  // the procedure non-zeros of the second set-up alone
  ASSERT_TRUE(s.sheet.SetUp(s.model));
  const std::string f = "PFLASH2(1).";
  EXPECT_EQ(
      LinkLines(s),
      Join({LinkLines(40, f + "T", "T"), LinkLines(41, f + "P", "P"), LinkLines(42, f + "Z", "IN_F.Z", {"C", "A"}),
            LinkLines(43, f + "X", "X", {"B"}), LinkLines(45, f + "VF", "VF"), LinkLines(46, f + "VFR", "VFR"),
            LinkLines(47, f + "LF", "LF"), LinkLines(48, f + "H", "IN_F.H"), LinkLines(49, f + "RHOV", "RHOV"),
            LinkLines(50, f + "RHOL", "RHOL"), LinkLines(51, f + "MWV", "MWV"), LinkLines(52, f + "MWL", "MWL")}));
  ExpectAgreement(*s.model);

  // In reverse, the outlet's list; the generation over the stream's own.
  FactorySession r("MATERIALSTREAM", kABC);
  ASSERT_TRUE(r.SetUp({{"IN_F.CONNECTED", "true"},
                       {"GLOBALRFLOW", "true"},
                       {"GLOBALPDRIVEN", "true"},
                       {"VALIDPHASES", "Vapor-Liquid"},
                       {"TRUECOMPS", "Yes"}}));
  KZ_MATERIALSTREAM& reverse = MaterialStreamOf(r);
  reverse.OUT_P.ComponentList()->Components().AssignUser(KZ_StrSetValue("B\"A\""));
  reverse.ComponentList()->Components().AssignUser(KZ_StrSetValue("C\"A\""));
  // The inlet shares with the stream as many components as the outlet does,
  // so that the run-time branches of the stream's state stay equal.
  reverse.IN_F.ComponentList()->Components().AssignUser(KZ_StrSetValue("B\"A\""));
  reverse.m_nonZeroCount = 0;
  ASSERT_TRUE(r.sheet.SetUp(r.model));
  const std::string e = "PEFLASH2_REV(1).";
  EXPECT_EQ(LinkLines(r), Join({LinkLines(131, e + "T", "OUT_P.TREV"), LinkLines(132, e + "P", "P"),
                                LinkLines(133, e + "ZT", "OUT_P.ZREV", {"A", "B"}),
                                LinkLines(134, e + "HT", "OUT_P.HREV"), LinkLines(135, e + "GEN", "GEN", {"A", "C"})}));
  ExpectAgreement(*r.model);
}

}  // namespace
