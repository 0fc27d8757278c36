// The polymer stream's links to its phase sub-model (blocks 1 to 69) and its
// pass-through, outlet state and molar weights (blocks 70 to 78): which
// statements each option sends, their tokens and procedure calls, in both
// passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "streams/polymer_stream.h"
#include "support/model_session.h"

namespace {

using Lines = std::vector<std::string>;

// Statements first to last, each in its own block, the composition ones once
// per component of `n`.
Lines LinkNames(int first, int last, std::initializer_list<int> compositions, int n) {
  Lines names;
  // A composition statement adds its name n times in one insert, any other once, so the list has
  // the order and count of the written rows. LinkNames(1, 5, {3}, 2) gives KZ_Eqn1, KZ_Eqn2,
  // KZ_Eqn3, KZ_Eqn3, KZ_Eqn4, KZ_Eqn5: six names for five statements.
  for (int k = first; k <= last; ++k) {
    const bool composition = std::find(compositions.begin(), compositions.end(), k) != compositions.end();
    names.insert(names.end(), composition ? n : 1, "KZ_Eqn" + std::to_string(k));
  }
  return names;
}

// Each equation of blocks 1 to 69 lies in the block of its statement number.
void ExpectStatementBlocks(const Lines& written) {
  // Both numbers are cut out of the line and compared as text. In "KZ_Eqn13, 13: opMinus ..." the
  // comma stands at 8 and the colon at 12, so the block is the 12 - 8 - 2 = 2 characters after the
  // separator, and dropping the six of "KZ_Eqn" leaves "13" too. A name with an index, such as
  // "KZ_Eqn99[1_1]", would fail here, so the check suits plain equations.
  for (const std::string& line : written) {
    const std::string name = line.substr(0, line.find(", "));
    EXPECT_EQ(name.substr(6), line.substr(line.find(", ") + 2, line.find(':') - line.find(", ") - 2)) << line;
  }
}

// ------------------------------------------------------------ links to the phase sub-model

TEST(PolymerStreamLinks, EachPhaseChoiceOfAFeedLinksItsSubModelOnly) {
  struct Case {
    const char* phases;
    Lines expected;
  };
  // The ranges meet without gap or overlap, 1 to 5, 6 to 10, 11 to 22, 23 to 35, 36 to 52 and 53
  // to 69, so a statement sent under the wrong choice shows up in the comparison. The mixed
  // spellings of the options also need the choice to ignore letter case.
  const Case cases[] = {
      {"Vapor-Only", LinkNames(1, 5, {3}, 2)},
      {"LIQUID-ONLY", LinkNames(6, 10, {8}, 2)},
      {"Liquid-FreeWater", LinkNames(11, 22, {13, 14, 15}, 2)},
      {"vapor-liquid", LinkNames(23, 35, {25, 26, 27}, 2)},
      {"Vapor-Liquid-FreeWater", LinkNames(36, 52, {38, 39, 40, 41}, 2)},
      {"Vapor-Liquid-Liquid", LinkNames(53, 69, {55, 56, 57, 58}, 2)},
      {"Solid-Only", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    FactorySession s("POLYMERSTREAM", {"A", "Water"});
    ASSERT_TRUE(s.SetUp({{"VALIDPHASES", c.phases}}));
    const Lines links = s.Written(1, 69);
    EXPECT_EQ(NamesOf(links), c.expected);
    ExpectStatementBlocks(links);
    ExpectAgreement(s);

    // A connected inlet makes the stream no feed: no sub-model, no link.
    FactorySession connected("POLYMERSTREAM", {"A", "Water"});
    ASSERT_TRUE(connected.SetUp({{"VALIDPHASES", c.phases}, {"IN_F.CONNECTED", "true"}}));
    EXPECT_EQ(connected.Written(1, 69), Lines{});
  }
}

TEST(PolymerStreamLinks, AVapourFeedTakesTheStreamsStateAndGivesItsEnthalpyAndDensity) {
  // Three components turn the five statements into seven rows, with KZ_Eqn3 repeated for A, B and
  // C in component order. In each row the sub-model's value comes first and the stream's second,
  // and an equality is written as their difference.
  FactorySession s("POLYMERSTREAM", {"A", "B", "C"});
  ASSERT_TRUE(s.SetUp({{"VALIDPHASES", "vapor-only"}}));
  EXPECT_EQ(s.Written(1, 69), (Lines{"KZ_Eqn1, 1: opMinus PVAP(1).T T", "KZ_Eqn2, 2: opMinus PVAP(1).P P",
                                     "KZ_Eqn3, 3: opMinus PVAP(1).Y(A) ZN(A)", "KZ_Eqn3, 3: opMinus PVAP(1).Y(B) ZN(B)",
                                     "KZ_Eqn3, 3: opMinus PVAP(1).Y(C) ZN(C)", "KZ_Eqn4, 4: opMinus PVAP(1).H H",
                                     "KZ_Eqn5, 5: opMinus PVAP(1).RHO RHO"}));
  ExpectAgreement(s);
}

// The free-water sub-models take the inlet's composition and enthalpy, the
// others the stream's; phase compositions run over the stream's phase sets.
TEST(PolymerStreamLinks, FreeWaterSubModelsTakeTheInletsCompositionAndEnthalpy) {
  struct Case {
    const char* phases;
    Lines expected;  // the lines of the statements named
    std::vector<std::string> statements;
  };
  const Case cases[] = {
      {"Liquid-FreeWater",
       {"KZ_Eqn13, 13: opMinus PLIQW(1).Z(A) IN_F.Z(A)", "KZ_Eqn13, 13: opMinus PLIQW(1).Z(Water) IN_F.Z(Water)",
        "KZ_Eqn14, 14: opMinus PLIQW(1).X1(A) X1(A)", "KZ_Eqn14, 14: opMinus PLIQW(1).X1(Water) X1(Water)",
        "KZ_Eqn18, 18: opMinus PLIQW(1).H IN_F.H"},
       {"KZ_Eqn13", "KZ_Eqn14", "KZ_Eqn18"}},
      {"Vapor-Liquid-FreeWater",
       {"KZ_Eqn38, 38: opMinus PFLASH2W(1).Z(A) IN_F.Z(A)", "KZ_Eqn38, 38: opMinus PFLASH2W(1).Z(Water) IN_F.Z(Water)",
        "KZ_Eqn41, 41: opMinus PFLASH2W(1).Y(A) Y(A)", "KZ_Eqn41, 41: opMinus PFLASH2W(1).Y(Water) Y(Water)",
        "KZ_Eqn46, 46: opMinus PFLASH2W(1).H IN_F.H"},
       {"KZ_Eqn38", "KZ_Eqn41", "KZ_Eqn46"}},
      {"Vapor-Liquid-Liquid",
       {"KZ_Eqn55, 55: opMinus PFLASH3(1).Z(A) ZN(A)", "KZ_Eqn55, 55: opMinus PFLASH3(1).Z(Water) ZN(Water)",
        "KZ_Eqn58, 58: opMinus PFLASH3(1).Y(A) Y(A)", "KZ_Eqn58, 58: opMinus PFLASH3(1).Y(Water) Y(Water)",
        "KZ_Eqn63, 63: opMinus PFLASH3(1).H H"},
       {"KZ_Eqn55", "KZ_Eqn58", "KZ_Eqn63"}},
      {"Vapor-Liquid",
       {"KZ_Eqn25, 25: opMinus PFLASH2(1).Z(A) ZN(A)", "KZ_Eqn25, 25: opMinus PFLASH2(1).Z(Water) ZN(Water)",
        "KZ_Eqn26, 26: opMinus PFLASH2(1).X(A) X(A)", "KZ_Eqn26, 26: opMinus PFLASH2(1).X(Water) X(Water)",
        "KZ_Eqn31, 31: opMinus PFLASH2(1).H H"},
       {"KZ_Eqn25", "KZ_Eqn26", "KZ_Eqn31"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    FactorySession s("POLYMERSTREAM", {"A", "Water"});
    ASSERT_TRUE(s.SetUp({{"VALIDPHASES", c.phases}}));
    Lines picked;
    // Written rows drive the outer loop, so the picked ones keep the order in which they were
    // written, whatever the order of the statement names. The comma added to a name makes the
    // match exact: without it "KZ_Eqn1" would also take "KZ_Eqn13".
    for (const std::string& line : s.Written(1, 69))
      for (const std::string& statement : c.statements)
        if (line.rfind(statement + ",", 0) == 0) picked.push_back(line);
    EXPECT_EQ(picked, c.expected);
  }
}

// A phase set without components links no phase composition; the statements
// after it keep their blocks.
TEST(PolymerStreamLinks, AnEmptyPhaseSetLinksNoCompositionOfThatPhase) {
  FactorySession s("POLYMERSTREAM", {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"VALIDPHASES", "Vapor-Liquid"}, {"LCOMPS", ""}}));
  const Lines links = s.Written(1, 69);
  // KZ_Eqn26, the X rows over LCOMPS, is absent while KZ_Eqn25 and KZ_Eqn27 keep their two rows:
  // thirteen statements less one, plus two repeats, make fourteen names.
  EXPECT_EQ(NamesOf(links),
            (Lines{"KZ_Eqn23", "KZ_Eqn24", "KZ_Eqn25", "KZ_Eqn25", "KZ_Eqn27", "KZ_Eqn27", "KZ_Eqn28", "KZ_Eqn29",
                   "KZ_Eqn30", "KZ_Eqn31", "KZ_Eqn32", "KZ_Eqn33", "KZ_Eqn34", "KZ_Eqn35"}));
  // KZ_Eqn27 must still lie in block 27: an empty block keeps its number instead of letting later
  // ones move up.
  ExpectStatementBlocks(links);
  ExpectAgreement(s);
}

// Options changed after the assignments chose the sub-model: the one they
// choose now does not exist. Both passes refuse, with one report.
TEST(PolymerStreamLinks, ASubModelTheOptionsChooseButTheAssignmentsDidNotMakeIsRefused) {
  FactorySession s("POLYMERSTREAM", {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"VALIDPHASES", "Vapor-Liquid"}}));
  // The option changes with no new assignments after it, so PFLASH2 still exists and PVAP does
  // not.
  ASSERT_TRUE(s.sheet.SetValue(s.model, "VALIDPHASES", "Vapor-Only"));
  const int before = host::DiagnosticCount();
  EXPECT_LT(s.model->SetUpEquations(), 0);
  EXPECT_EQ(host::DiagnosticCount(), before + 1);
  // Rows and columns share one buffer, rows from its first integer and cols from its second.
  // Passing named pointers lets the check below see whether the pass moved rows: a refusal must
  // leave it at the start.
  int rowsAndCols[2] = {0, 0};
  int* rows = rowsAndCols;
  int* cols = rowsAndCols + 1;
  EXPECT_LT(s.model->JacPattern(rows, cols, nullptr), 0);
  EXPECT_EQ(rows, rowsAndCols);

  // Options that choose no sub-model, or the one that exists, are fine.
  for (const char* phases : {"Solid-Only", "Vapor-Liquid"}) {
    ASSERT_TRUE(s.sheet.SetValue(s.model, "VALIDPHASES", phases));
    EXPECT_GT(s.model->SetUpEquations(), 0) << phases;
  }
}

// ------------------------------------------------------------ pass-through and outlet

TEST(PolymerStreamPassThrough, NormalStatesEqualitiesThenTheOutletStateAndTheMolarWeights) {
  FactorySession s("POLYMERSTREAM", {"A", "B"});
  ASSERT_TRUE(s.SetUp({}));
  // Statement and block numbers part here: KZ_Eqn70 to KZ_Eqn76 share block 70, while KZ_Eqn94 to
  // KZ_Eqn101 lie in blocks 71 to 78, each 23 below its statement number. A procedure writes one
  // row per result, hence two CALL rows for KZ_Eqn99 with A and B. The last row states RHOM = RHO
  // * MW: a RHO of 2 and an MW of 30 need an RHOM of 60.
  EXPECT_EQ(
      s.Written(70, 78),
      (Lines{"KZ_Eqn70, 70: opMinus OUT_P.AV IN_F.AV", "KZ_Eqn71, 70: opMinus OUT_P.F IN_F.F",
             "KZ_Eqn72, 70: opMinus OUT_P.T IN_F.T", "KZ_Eqn73, 70: opMinus OUT_P.P IN_F.P",
             "KZ_Eqn74, 70: opMinus OUT_P.Z(A) IN_F.Z(A)", "KZ_Eqn74, 70: opMinus OUT_P.Z(B) IN_F.Z(B)",
             "KZ_Eqn75, 70: opMinus OUT_P.H IN_F.H", "KZ_Eqn76, 70: opMinus OUT_P.V IN_F.V",
             "KZ_Eqn94, 71: opMinus F OUT_P.F", "KZ_Eqn95, 72: opMinus T OUT_P.T", "KZ_Eqn96, 73: opMinus P OUT_P.P",
             "KZ_Eqn97, 74: opMinus ZN(A) OUT_P.Z(A)", "KZ_Eqn97, 74: opMinus ZN(B) OUT_P.Z(B)",
             "KZ_Eqn98, 75: opMinus H OUT_P.H", "KZ_Eqn99[1_1], 76: CALL", "KZ_Eqn99[1_2], 76: CALL",
             "KZ_Eqn100[1], 77: CALL", "KZ_Eqn101, 78: opMinus RHOM opTimes RHO MW"}));
  const auto calls = s.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].statement, "KZ_Eqn99");
  EXPECT_EQ(calls[0].callId, 91254112);
  EXPECT_EQ(calls[0].flag, 1);
  // Nothing stands before the arrow: the component weights need no stream value, whereas MW below
  // is worked out from the composition.
  EXPECT_EQ(calls[0].arguments, "-> MWC(A) MWC(B)");
  EXPECT_EQ(calls[1].statement, "KZ_Eqn100");
  EXPECT_EQ(calls[1].callId, 91254624);
  EXPECT_EQ(calls[1].flag, 0);
  EXPECT_EQ(calls[1].arguments, "ZN(A) ZN(B) -> MW");
  ExpectAgreement(s);
}

// The tear modes copy every value through a procedure, the pressure forwards
// or backwards; block 70 holds no equality then.
TEST(PolymerStreamPassThrough, TearModesCopyEachValueThroughAProcedure) {
  struct Case {
    const char* mode;
    const char* pressureStatement;
    int pressureId;
    const char* pressureArguments;
  };
  for (const Case& c : {Case{"Tear_ForwardP", "KZ_Eqn83", 91247048, "IN_F.P -> OUT_P.P"},
                        Case{"Tear_ReverseP", "KZ_Eqn84", 91247664, "OUT_P.P -> IN_F.P"},
                        Case{"tear_reversep", "KZ_Eqn84", 91247664, "OUT_P.P -> IN_F.P"}}) {
    SCOPED_TRACE(c.mode);
    FactorySession s("POLYMERSTREAM", {"A", "B", "C"});
    ASSERT_TRUE(s.SetUp({{"PASSTHROUGH", c.mode}}));
    // Seven copies give nine rows for three components, since the composition copy has a row for
    // each result. KZ_Eqn70 to KZ_Eqn76 are missing from the list, so a tear mode replaces the
    // equalities and does not add to them.
    EXPECT_EQ(NamesOf(s.Written(70, 70)),
              (Lines{"KZ_Eqn77[1]", "KZ_Eqn78[1]", "KZ_Eqn79[1]", "KZ_Eqn80[1_1]", "KZ_Eqn80[1_2]", "KZ_Eqn80[1_3]",
                     "KZ_Eqn81[1]", "KZ_Eqn82[1]", std::string(c.pressureStatement) + "[1]"}));
    struct Expected {
      std::string statement;
      int callId;
      std::string arguments;
    };
    const std::vector<Expected> expected = {
        {"KZ_Eqn77", 91243952, "IN_F.AV -> OUT_P.AV"},
        {"KZ_Eqn78", 91244440, "IN_F.F -> OUT_P.F"},
        {"KZ_Eqn79", 91244928, "IN_F.T -> OUT_P.T"},
        {"KZ_Eqn80", 91245368, "IN_F.Z(A) IN_F.Z(B) IN_F.Z(C) -> OUT_P.Z(A) OUT_P.Z(B) OUT_P.Z(C)"},
        {"KZ_Eqn81", 91245904, "IN_F.H -> OUT_P.H"},
        {"KZ_Eqn82", 91246408, "IN_F.V -> OUT_P.V"},
        {c.pressureStatement, c.pressureId, c.pressureArguments},
    };
    const auto calls = s.Calls();
    // A shorter list would let the loop run past its end, so a wrong count ends the test here. The
    // copies come first, which lets index k serve both lists.
    ASSERT_EQ(calls.size(), expected.size() + 2) << "and the two molar-weight calls";
    for (size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(calls[k].statement, expected[k].statement);
      EXPECT_EQ(calls[k].callId, expected[k].callId) << expected[k].statement;
      EXPECT_EQ(calls[k].flag, 1) << expected[k].statement;
      EXPECT_EQ(calls[k].mode, 0) << expected[k].statement;
      EXPECT_EQ(calls[k].arguments, expected[k].arguments);
    }
    ExpectAgreement(s);
  }
}

// "Cut" decouples the ports: each difference variable is the inlet's value
// less the outlet's, and the outlet's AV is 1; the outlet state follows.
TEST(PolymerStreamPassThrough, CutDecouplesThePortsThroughTheDifferences) {
  // The second setting connects the inlet and expects the very same rows, so the connection must
  // not bring back an equality between the ports.
  for (const auto& settings : {FactorySession::Settings{{"PASSTHROUGH", "cut"}},
                               FactorySession::Settings{{"PASSTHROUGH", "Cut"}, {"IN_F.CONNECTED", "true"}}}) {
    FactorySession s("POLYMERSTREAM", {"A", "B"});
    ASSERT_TRUE(s.SetUp(settings));
    // A row is a sum that must be zero. F_DIFF + (OUT_P.F - IN_F.F) = 0 gives F_DIFF = 2 for an
    // inlet of 5 and an outlet of 3, and -1.0 + OUT_P.AV = 0 gives the AV of 1. SLIP takes part
    // here, though neither the equalities nor the tear copies have a row for it.
    EXPECT_EQ(
        s.Written(70, 70),
        (Lines{
            "KZ_Eqn85, 70: opPlus AV_DIFF opMinus OUT_P.AV IN_F.AV", "KZ_Eqn86, 70: opPlus -1.0 OUT_P.AV",
            "KZ_Eqn87, 70: opPlus F_DIFF opMinus OUT_P.F IN_F.F", "KZ_Eqn88, 70: opPlus T_DIFF opMinus OUT_P.T IN_F.T",
            "KZ_Eqn89, 70: opPlus P_DIFF opMinus OUT_P.P IN_F.P",
            "KZ_Eqn90, 70: opPlus Z_DIFF(A) opMinus OUT_P.Z(A) IN_F.Z(A)",
            "KZ_Eqn90, 70: opPlus Z_DIFF(B) opMinus OUT_P.Z(B) IN_F.Z(B)",
            "KZ_Eqn91, 70: opPlus H_DIFF opMinus OUT_P.H IN_F.H", "KZ_Eqn92, 70: opPlus V_DIFF opMinus OUT_P.V IN_F.V",
            "KZ_Eqn93, 70: opPlus SLIP_DIFF opMinus OUT_P.SLIP IN_F.SLIP"}));
    EXPECT_EQ(NamesOf(s.Written(71, 78)), (Lines{"KZ_Eqn94", "KZ_Eqn95", "KZ_Eqn96", "KZ_Eqn97", "KZ_Eqn97", "KZ_Eqn98",
                                                 "KZ_Eqn99[1_1]", "KZ_Eqn99[1_2]", "KZ_Eqn100[1]", "KZ_Eqn101"}));
    ExpectAgreement(s);
  }
}

}  // namespace
