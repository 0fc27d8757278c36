// The on/off controller driven as the host drives it: members, defaults, the
// "Initialize" script, and both equation passes over every option that
// shapes them, with the branches the host takes at run time.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "control/onoff_control.h"
#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "support/host_session.h"
#include "support/slopes.h"

namespace {

// The members are filled in this order by brace lists such as Options{true, true, true, true}, so
// a reordering silently changes what the tests ask for. PVCLIPPING and ACTION are absent because
// they appear in run-time conditions (KZ_If2, KZ_If13 and KZ_If18): one controller, once set up,
// serves their different values.
struct Options {
  bool spClipping = true, pvTrack = true, opClipping = true, opConnectedAsOutput = false;
};

// A controller set up in `sheet` with the options that shape its equations.
KZ_ONOFFCONTROL* CreateIn(Flowsheet& sheet, const Options& o = {}, const char* name = "C1") {
  auto* ctl = dynamic_cast<KZ_ONOFFCONTROL*>(sheet.Add(name, CreateByFactory("ONOFFCONTROL")));
  // A function that returns a value cannot use ASSERT_NE, so the failure is recorded here and null
  // is returned; callers that go on to use the pointer may assert it themselves.
  EXPECT_NE(ctl, nullptr);
  if (!ctl) return nullptr;
  // The options go in before SetUp because they decide which equations are sent. The spellings
  // differ in case on purpose of coverage: "YES" must still give KZ_Eqn28 and "yes" must still
  // give the rows expected with PVTRACK on.
  EXPECT_TRUE(sheet.SetValue(ctl, "SPCLIPPING", o.spClipping ? "Yes" : "No"));
  EXPECT_TRUE(sheet.SetValue(ctl, "PVTRACK", o.pvTrack ? "yes" : "no"));
  EXPECT_TRUE(sheet.SetValue(ctl, "OPCLIPPING", o.opClipping ? "YES" : "No"));
  EXPECT_TRUE(sheet.SetValue(ctl, "OP.ISCONNECTEDASOUTPUT", o.opConnectedAsOutput ? "true" : "false"));
  EXPECT_TRUE(sheet.SetUp(ctl));
  return ctl;
}

// Google Test builds a new fixture, and so a new sheet, for each test. SetUp runs after the
// members are constructed, so the clearing also drops anything journaled while the sheet was
// built, and a test reads entries from its own controllers.
struct OnOffControlTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  Flowsheet sheet;
  KZ_ONOFFCONTROL* Create(const Options& o = {}, const char* name = "C1") { return CreateIn(sheet, o, name); }
};

TEST_F(OnOffControlTest, RegistersItsThirtyOneMembersInTableOrderWithoutPorts) {
  KZ_ONOFFCONTROL* ctl = Create();
  // A null description means that none may be registered; the comparison below turns both sides
  // into "(none)". The order of the rows matters, since entries are matched by position.
  const std::pair<const char*, const char*> expected[] = {
      {"GLOBALTIMESCALER", "Seconds per model time unit"},
      {"ACTION", "Controller action"},
      {"PVCLIPPING", "Clip PV between min and max"},
      {"SPCLIPPING", "Clip SP between min and max"},
      {"OPCLIPPING", "Clip output between min and max"},
      {"PVTRACK", "SP tracks PV when in manual"},
      {"TIMESCALER", nullptr},
      {"PV", "Process variable"},
      {"OP", "Controller output"},
      {"SP", "Set point"},
      {"AUTOMAN", "0=Auto, 1=Manual"},
      {"SPO", "Steady state set point"},
      {"DBLOW", "Lower dead band"},
      {"DBHI", "Upper dead band"},
      {"OPMAN", "Manual/initial output"},
      {"OPSS", "Steady state manual output"},
      {"OPMIN", "Output range minimum"},
      {"OPMAX", "Output range maximum"},
      {"PVMIN", "PV range minimum"},
      {"PVMAX", "PV range maximum"},
      {"PVFILTER", "PV filter time constant"},
      {"SPFILTER", nullptr},
      {"OPS", "Scaled output signal"},
      {"PVS", "Scaled input signal"},
      {"PVSF", nullptr},
      {"SPS", "Scaled current set point"},
      {"DBHIS", "Scaled Upper dead band"},
      {"DBLOWS", "Scaled lower dead band"},
      {"TOL", nullptr},
      {"OPMANS", nullptr},
      {"SOLMODE", nullptr},
  };
  std::vector<JournalEntry> own;
  // ComponentList is registered along with the controller's own members and is left out here; the
  // driver's listing keeps it, which is why that test expects 32 members where this one expects
  // 31.
  for (const auto& e : Journal::Of(JournalEntry::kRegister, ctl))
    if (e.name != "ComponentList") own.push_back(e);
  // The sizes must match before the loop, which indexes the expected table with positions taken
  // from the journal.
  ASSERT_EQ(own.size(), std::size(expected));
  for (size_t i = 0; i < own.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(own[i].name, expected[i].first);
    EXPECT_EQ(own[i].description.value_or("(none)"), expected[i].second ? expected[i].second : "(none)");
    EXPECT_EQ(own[i].a, 0) << "direction";
    EXPECT_EQ(own[i].text, i == 0 ? "global" : "");
  }
  EXPECT_TRUE(EntriesIn(ctl, JournalEntry::kHostPortType).empty());
  EXPECT_STREQ(ctl->KZ_DefaultDESCRIPTION(), "Model ONOFFCONTROL\tV7.2");
  // The name differs from the registered description in case alone, so this holds only while
  // container names are compared without regard to case. The line after it checks the base model's
  // identifier, and the last one that an unrelated model is refused.
  EXPECT_TRUE(ctl->ContainerDerivesFrom("model OnOffControl\tv7.2"));
  EXPECT_TRUE(ctl->ContainerDerivesFrom(KZ_GENERICMODEL::KZ_ContainerId()));
  EXPECT_FALSE(ctl->ContainerDerivesFrom("Model LOGICGATE\tV7.2"));
}

TEST(OnOffControlDriver, AssignsTheGlobalThenFiftyDefaultsAndAConnectedPvLast) {
  const std::vector<std::string> defaults = {
      "  1  GLOBALTIMESCALER  real  3600",
      "  2  PVCLIPPING  text  \"Yes\"",
      "  3  SPCLIPPING  text  \"Yes\"",
      "  4  OPCLIPPING  text  \"Yes\"",
      "  5  PVTRACK  text  \"Yes\"",
      "  6  TIMESCALER  real  3600",
      "  7  PV.SPEC  specification  4",
      "  8  PV.RECORD  logical  TRUE",
      "  9  OP.RECORD  logical  TRUE",
      "  10  SP.SPEC  specification  2",
      "  11  SP  integer  50",
      "  12  SP.RECORD  logical  TRUE",
      "  13  AUTOMAN.SPEC  specification  4",
      "  14  AUTOMAN  integer  0",
      "  15  SPO.SPEC  specification  4",
      "  16  SPO  integer  50",
      "  17  DBLOW.SPEC  specification  4",
      "  18  DBLOW  integer  1",
      "  19  DBHI.SPEC  specification  4",
      "  20  DBHI  integer  1",
      "  21  OPMAN.SPEC  specification  2",
      "  22  OPMAN  integer  50",
      "  23  OPSS.SPEC  specification  4",
      "  24  OPSS  integer  50",
      "  25  OPMIN.SPEC  specification  4",
      "  26  OPMIN  integer  0",
      "  27  OPMAX.SPEC  specification  4",
      "  28  OPMAX  integer  100",
      "  29  PVMIN.SPEC  specification  4",
      "  30  PVMIN  integer  0",
      "  31  PVMAX.SPEC  specification  4",
      "  32  PVMAX  integer  100",
      "  33  PVFILTER.SPEC  specification  4",
      "  34  PVFILTER  real  0.03333333333333333",
      "  35  PVFILTER.LOWER  real  0.001",
      "  36  SPFILTER  real  0.016666666666666666",
      "  37  OPS  integer  50",
      "  38  OPS.RECORD  logical  TRUE",
      "  39  PVS  integer  50",
      "  40  PVS.RECORD  logical  TRUE",
      "  41  PVSF.SPEC  specification  8",
      "  42  PVSF  integer  50",
      "  43  PVSF.RECORD  logical  TRUE",
      "  44  SPS  integer  50",
      "  45  SPS.RECORD  logical  TRUE",
      "  46  DBHIS  integer  50",
      "  47  DBLOWS  integer  50",
      "  48  TOL  real  0.0001",
      "  49  OPMANS  integer  50",
      "  50  SOLMODE  integer  4",
  };
  struct Case {
    const char* options;
    std::vector<std::string> changed;  // lines that differ from the defaults, by ordinal - 1
    std::vector<std::string> added;
  };
  const Case cases[] = {
      {"", {}, {}},
      {" --set PV.ISCONNECTED=true", {}, {"  51  PV.SPEC  specification  1"}},
      // The user's global stands; TIMESCALER takes the value it holds then.
      {" --set GLOBALTIMESCALER=7200",
       {"  1  GLOBALTIMESCALER  real  3600  (overruled)", "  6  TIMESCALER  real  7200"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    int exitCode = -1;
    auto transcript = RunDriver(std::string("ONOFFCONTROL") + c.options, &exitCode);
    EXPECT_EQ(exitCode, 0);
    std::vector<std::string> expected = defaults;
    // The ordinal that opens the line says which default it replaces: std::stoi skips the leading
    // blanks and stops after the digits, so "  6  TIMESCALER  real  7200" gives 6 and replaces
    // element 5. A changed line must therefore keep its ordinal in front.
    for (const std::string& line : c.changed) expected[std::stoi(line) - 1] = line;
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(Section(transcript, "Assignments:"), expected);
  }
}

TEST(OnOffControlDriver, ListsItsMembersAndElevenEquationsWithEveryOption) {
  int exitCode = -1;
  auto transcript =
      RunDriver("ONOFFCONTROL --set SPCLIPPING=No --set OPCLIPPING=No --set OP.ISCONNECTEDASOUTPUT=true", &exitCode);
  EXPECT_EQ(exitCode, 0);
  auto members = Section(transcript, "Members:");
  // An ASSERT, because members[31] is read below. The count is the 31 members of the table plus
  // ComponentList, which comes first.
  ASSERT_EQ(members.size(), 32u);
  EXPECT_EQ(members[0], "  ComponentList  (none)  direction 0");
  EXPECT_EQ(members[1], "  GLOBALTIMESCALER  \"Seconds per model time unit\"  direction 0");
  EXPECT_EQ(members[31], "  SOLMODE  (none)  direction 0");
  auto equations = Section(transcript, "Equations:");
  EXPECT_EQ(equations.front(), "  \"KZ_Eqn1\", block 1: CALL KZProc_PSOLMODE: \"KZ_Eqn1[1]\"");
  EXPECT_EQ(equations.back(), "  \"KZ_Eqn29\", block 11: opMinus OP OPMAN");
}

// Every row and condition as the host receives it, gathered over two runs
// that between them take every structural branch.
TEST_F(OnOffControlTest, SendsEveryRowAndConditionInItsWrittenForm) {
  // Each row maps to its block, counted from the controller's first, and its expression in prefix
  // form, operator before operands. KZ_Eqn2 reads PVS - max(0, min(100, 100*(PV - PVMIN)/(PVMAX -
  // PVMIN))), a residual that is zero when the equation holds. A "$" marks the rate of change of a
  // variable. Rows that share a block number are alternatives for the same equation.
  const std::map<std::string, std::pair<int, std::string>> rows = {
      {"KZ_Eqn2", {2, "opMinus PVS opMax 0 opMin 100 opDivide opTimes 100 opMinus PV PVMIN opMinus PVMAX PVMIN"}},
      {"KZ_Eqn3", {2, "opMinus PVS opDivide opTimes 100 opMinus PV PVMIN opMinus PVMAX PVMIN"}},
      {"KZ_Eqn4", {3, "opMinus SPS opMax 0 opMin 100 opDivide opTimes 100 opMinus SP PVMIN opMinus PVMAX PVMIN"}},
      {"KZ_Eqn5", {3, "opMinus SPS opDivide opTimes 100 opMinus SP PVMIN opMinus PVMAX PVMIN"}},
      {"KZ_Eqn6", {4, "opMinus DBHIS opDivide opTimes 100 DBHI opMinus PVMAX PVMIN"}},
      {"KZ_Eqn7", {5, "opMinus DBLOWS opDivide opTimes 100 DBLOW opMinus PVMAX PVMIN"}},
      {"KZ_Eqn8", {6, "opMinus OPS opDivide opTimes 100 opMinus OP OPMIN opMinus OPMAX OPMIN"}},
      {"KZ_Eqn9", {7, "opMinus OPMANS opDivide opTimes 100 opMinus OPMAN OPMIN opMinus OPMAX OPMIN"}},
      {"KZ_Eqn10", {8, "opPlus opDivide opTimes 60.0 opTimes PVFILTER $PVSF TIMESCALER opMinus PVSF PVS"}},
      {"KZ_Eqn11",
       {9,
        "opMinus opDivide opDivide opTimes 3600 $SP TIMESCALER opMax 1 PVMAX "
        "opTimes opDivide opDivide 60 SPFILTER opMax 1 PVMAX opMinus PV SP"}},
      {"KZ_Eqn12", {9, "opUnaryPlus $SP"}},
      {"KZ_Eqn13", {9, "opUnaryPlus $SP"}},
      {"KZ_Eqn14", {9, "opMinus SP PV"}},
      {"KZ_Eqn15", {9, "opMinus SP SPO"}},
      {"KZ_Eqn16", {9, "opMinus SP SPO"}},
      {"KZ_Eqn17", {10, "opUnaryPlus $OPMAN"}},
      {"KZ_Eqn18",
       {10,
        "opPlus opDivide opDivide opTimes 0.036000000000000004 $OPMAN TIMESCALER opMinus OPMAX OPMIN "
        "opMinus OPMAN OPMIN"}},
      {"KZ_Eqn19",
       {10,
        "opPlus opDivide opDivide opTimes 0.036000000000000004 $OPMAN TIMESCALER opMinus OPMAX OPMIN "
        "opMinus OPMAN OPMAX"}},
      {"KZ_Eqn20", {10, "opUnaryPlus $OPMAN"}},
      {"KZ_Eqn21", {10, "opUnaryPlus $OPMAN"}},
      {"KZ_Eqn22", {10, "opMinus OP opMin opMax OPMIN OPSS OPMAX"}},
      {"KZ_Eqn23", {10, "opUnaryPlus $OPMAN"}},
      {"KZ_Eqn24",
       {10,
        "opPlus opDivide opDivide opTimes 0.036000000000000004 $OPMAN TIMESCALER opMinus OPMAX OPMIN "
        "opMinus OPMAN OPMIN"}},
      {"KZ_Eqn25",
       {10,
        "opPlus opDivide opDivide opTimes 0.036000000000000004 $OPMAN TIMESCALER opMinus OPMAX OPMIN "
        "opMinus OPMAN OPMAX"}},
      {"KZ_Eqn26", {10, "opUnaryPlus $OPMAN"}},
      {"KZ_Eqn27", {10, "opMinus OP opMin opMax OPMIN OPSS OPMAX"}},
      {"KZ_Eqn28", {11, "opMinus OP opMax OPMIN opMin OPMAX OPMAN"}},
      {"KZ_Eqn29", {11, "opMinus OP OPMAN"}},
  };
  // Despite its name, this is true away from steady state: it reads |SOLMODE - 1| > TOL. With TOL
  // 0.0001, SOLMODE 4 gives 3 and takes the dynamic rows, while 1 and 1.00005 give 0 and 0.00005
  // and take the steady state rows.
  const std::string steadyTest = "opGreater opAbs opPlus -1.0 SOLMODE TOL";
  // Both limits are strict, as is the one in the automatic test below. At AUTOMAN 0.5 neither test
  // holds, and from 1.5 up neither does, so the row taken there is whichever one the block has as
  // its else branch.
  const std::string manual = "opAnd opGreater AUTOMAN 0.5 opLess AUTOMAN 1.5";
  const std::string automatic = "opLess AUTOMAN 0.5";
  // Inside the band means SPS - PVSF < DBLOWS and PVSF - SPS < DBHIS. A value on a limit is
  // outside: with SPS 50, PVSF 49 and a band of 1, the first difference is 1, which is not less
  // than 1.
  const std::string band = "opAnd opLess opMinus SPS PVSF DBLOWS opLess opMinus PVSF SPS DBHIS";
  // True sends OPMAN toward OPMIN, false toward OPMAX. When PVSF equals SPS neither comparison
  // holds, so the result is false for both actions; this can matter only with a zero dead band,
  // since otherwise the band test has already taken the case.
  const std::string direction =
      "opOr opAnd opGreater opMinus SPS PVSF 0 opEqual \"Direct\" ACTION "
      "opAnd opLess opMinus SPS PVSF 0 opEqual \"Reverse\" ACTION";
  // The number is the nesting depth of the condition, 1 for the outermost. The names missing from
  // the numbering belong to choices settled before the equations are sent, so the host gets one
  // side of them and no condition.
  const std::map<std::string, std::pair<int, std::string>> conditions = {
      {"KZ_If2", {1, "opAnd opEqual \"Yes\" PVCLIPPING " + steadyTest}},
      {"KZ_If4", {1, steadyTest}},
      {"KZ_If5", {2, manual}},
      {"KZ_If7", {2, manual}},
      {"KZ_If10", {1, steadyTest}},
      {"KZ_If11", {2, automatic}},
      {"KZ_If12", {3, band}},
      {"KZ_If13", {4, direction}},
      {"KZ_If14", {2, automatic}},
      {"KZ_If15", {1, steadyTest}},
      {"KZ_If16", {2, automatic}},
      {"KZ_If17", {3, band}},
      {"KZ_If18", {4, direction}},
  };

  std::map<std::string, std::pair<int, std::string>> sentRows, sentConditions;
  // The second set turns off the three options that are on by default and turns on the connection.
  // Results are gathered by name, so a row sent in both runs counts once, and comparing whole maps
  // also catches a row or condition that was not expected.
  for (const Options& o : {Options{}, Options{false, false, false, true}}) {
    KZ_ONOFFCONTROL* ctl = Create(o);
    // KZ_Eqn1[1] is a procedure call rather than a formula; its tokens are checked in a test of
    // their own.
    for (const auto& e : ctl->Equations())
      if (e.name != "KZ_Eqn1[1]") sentRows[e.name] = {e.block - ctl->m_firstBlock, host::RenderTokens(e.tokens, ctl)};
    for (const auto& c : ctl->Conditions()) sentConditions[c.name] = {c.depth, host::RenderTokens(c.tokens, ctl)};
  }
  EXPECT_EQ(sentRows, rows);
  EXPECT_EQ(sentConditions, conditions) << "KZ_If1, KZ_If3, KZ_If6, KZ_If8 and KZ_If9 are never sent";
}

TEST_F(OnOffControlTest, TheRelayFactorIsTheDoubleJustAboveTheOneNearest0036) {
  KZ_ONOFFCONTROL* ctl = Create(Options{true, true, true, true});
  int factors = 0;
  for (const auto& e : ctl->Equations())
    for (const auto& t : e.tokens)
      if (t.kind == ExprToken::kReal && t.real > 0.03 && t.real < 0.04) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(t.real), 0x3FA26E978D4FDF3Cu) << e.name;
        ++factors;
      }
  // Two and not four: with OP connected as an output, block 10 sends KZ_Eqn18 and KZ_Eqn19, while
  // KZ_Eqn24 and KZ_Eqn25 belong to the unconnected form.
  EXPECT_EQ(factors, 2) << "KZ_Eqn18 and KZ_Eqn19";
}

// Whatever the options, eleven equations, one per block, and both passes agree.
TEST_F(OnOffControlTest, EveryOptionCombinationAddsElevenEquationsOnePerBlock) {
  for (int bits = 0; bits < 16; ++bits) {
    // One bit per option: 5, for example, clips SP and OP, with PVTRACK off and OP unconnected.
    const Options o{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
    SCOPED_TRACE("options " + std::to_string(bits));
    // The journal is cleared for every combination because the AddConditional calls are counted
    // below; entries left from an earlier controller could otherwise be counted too, should a new
    // one be given the same address.
    Journal::Clear();
    Flowsheet local;
    KZ_ONOFFCONTROL* ctl = CreateIn(local, o);
    ASSERT_NE(ctl, nullptr);

    EXPECT_EQ(local.EquationCount(ctl), 11);
    EXPECT_EQ(ctl->m_localEqnCount, 11);
    std::map<int, std::vector<int>> indicesByBlock;
    for (const auto& e : ctl->Equations()) indicesByBlock[e.block - ctl->m_firstBlock].push_back(e.index);
    ASSERT_EQ(indicesByBlock.size(), 11u);
    // Alternatives in a block share one index, since they stand for one equation: the rows of
    // block 9 have index 8 whichever of them the host takes. If an alternative advanced the
    // counter, the indices of the blocks after it would shift.
    for (const auto& [block, indices] : indicesByBlock) {
      EXPECT_EQ(indices.front(), block - 1) << "block " << block;
      for (int index : indices) EXPECT_EQ(index, indices.front()) << "block " << block;
    }
    EXPECT_EQ(ctl->Equations().front().name, "KZ_Eqn1[1]");
    EXPECT_EQ(ctl->Equations().front().block, ctl->m_firstBlock + 1);
    EXPECT_EQ(ctl->Equations()[1].name, "KZ_Eqn2");
    // Position 3 is block 3's row: block 2 sends both KZ_Eqn2 and KZ_Eqn3, as PVCLIPPING is tested
    // at run time, while SPCLIPPING is settled at set-up and leaves one row.
    EXPECT_EQ(ctl->Equations()[3].name, o.spClipping ? "KZ_Eqn4" : "KZ_Eqn5");
    EXPECT_EQ(ctl->Equations().back().name, o.opClipping ? "KZ_Eqn28" : "KZ_Eqn29");

    // Each pass runs the run-time conditions' sequence: 18 AddConditional
    // calls with OP connected as an output, else 16.
    const size_t conditionals = o.opConnectedAsOutput ? 18 : 16;
    auto calls = Journal::Of(JournalEntry::kAddConditional, ctl);
    EXPECT_EQ(calls.size(), 2 * conditionals);
    // A condition takes two AddConditional calls. Blocks 2 and 9 have four conditions; block 10
    // adds five when OP is connected as an output (KZ_If10 to KZ_If14) and four when it is not
    // (KZ_If15 to KZ_If18). That makes 9 or 8 conditions and 18 or 16 calls a pass.
    EXPECT_EQ(ctl->Conditions().size(), conditionals / 2);

    auto agreement = host::CheckPassAgreement(*ctl);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
}

TEST_F(OnOffControlTest, TheProcedureBlockMakesOneOutputEquationForSolmode) {
  KZ_ONOFFCONTROL* ctl = Create();
  std::vector<JournalEntry> made;
  for (const auto& e : Journal::Of(JournalEntry::kProcedure, ctl))
    if (e.name == "Equation") made.push_back(e);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].text, "KZ_Eqn1[1]");
  EXPECT_EQ(made[0].b, 90094888) << "call identifier";
  EXPECT_EQ(made[0].c, 0) << "flag";
  const auto& call = ctl->Equations().front();
  ASSERT_EQ(call.tokens.size(), 2u) << "SOLMODE is the only argument, an output";
  EXPECT_EQ(call.tokens[0].kind, ExprToken::kProc);
  // The address is compared, so the token must refer to this controller's own SOLMODE and not to a
  // copy or to another term with an equal value.
  EXPECT_EQ(call.tokens[1].term, &ctl->SOLMODE);
}

// Block 10 with OP connected as an output, as the host receives it; c is the
// counter on entry (9: one equation in each of blocks 1 to 9).
TEST_F(OnOffControlTest, TheConnectedOutputBlockRunsItsConditionsInNestingOrder) {
  KZ_ONOFFCONTROL* ctl = Create(Options{true, true, true, true});
  std::vector<std::string> calls;
  bool inBlock10 = false;
  for (const auto& e : Journal::Entries()) {
    if (e.owner != ctl) continue;
    // A reset starts the list over, so what is compared is the sequence that followed the last
    // reset and not several passes run together.
    if (e.kind == JournalEntry::kResetExpressions) calls.clear(), inBlock10 = false;
    if (e.kind == JournalEntry::kAddEquation) {
      // Conditional calls are placed by the equation sent before them, as this test reads a block
      // number from equation entries alone. Block 10 therefore runs from KZ_Eqn17 up to the first
      // equation of another block, which takes in the two closing AddConditional calls after
      // KZ_Eqn22.
      inBlock10 = e.b == ctl->m_firstBlock + 10;
      if (!inBlock10) continue;
      calls.push_back(e.name + " " + std::to_string(e.a));
    } else if (!inBlock10) {
      continue;
    } else if (e.kind == JournalEntry::kAddConditional) {
      calls.push_back("AddConditional");
    } else if (e.kind == JournalEntry::kAddCondExpress) {
      calls.push_back(e.name + " " + std::to_string(e.a) + " level " + std::to_string(e.b));
    }
  }
  // A condition follows the row of its true branch, so inner conditions come before outer ones.
  // Read outward: if KZ_If10, then if KZ_If11, then KZ_Eqn17 when KZ_If12 holds, else KZ_Eqn18
  // when KZ_If13 holds, else KZ_Eqn19; without KZ_If11, KZ_Eqn20. Without KZ_If10, KZ_Eqn21 when
  // KZ_If14 holds, else KZ_Eqn22. The counter stays at 9 throughout.
  const std::vector<std::string> expected = {
      "KZ_Eqn17 9",        "AddConditional", "KZ_If12 9 level 3", "KZ_Eqn18 9",     "AddConditional",
      "KZ_If13 9 level 4", "KZ_Eqn19 9",     "AddConditional",    "AddConditional", "AddConditional",
      "KZ_If11 9 level 2", "KZ_Eqn20 9",     "AddConditional",    "AddConditional", "KZ_If10 9 level 1",
      "KZ_Eqn21 9",        "AddConditional", "KZ_If14 9 level 2", "KZ_Eqn22 9",     "AddConditional",
      "AddConditional",
  };
  EXPECT_EQ(calls, expected);
  // The next equation, block 11's, takes c + 1.
  EXPECT_EQ(ctl->Equations().back().index, 10);
}

// Which row of blocks 2, 9 and 10 the host takes at run time.
TEST_F(OnOffControlTest, TheHostTakesTheBranchTheOperatingStateCallsFor) {
  struct Case {
    const char* what;
    double solmode, automan, sps, pvsf, deadBand;
    const char* action;
    const char* pvClipping;
    const char* block2;
    const char* block9;
    const char* block10;             // OP connected as an output
    const char* block10Unconnected;  // OP not connected as an output
  };
  // Take "below the set point, direct": SPS - PVSF is 2, not less than the band of 1, so the band
  // test fails; 2 is above 0 and the action is Direct, so the relay goes toward OPMIN by KZ_Eqn18
  // or KZ_Eqn24. At AUTOMAN 0.5 and 1.5 the two blocks disagree because block 9 asks for manual
  // and falls back to automatic, while block 10 asks for automatic and falls back to manual.
  const Case cases[] = {
      {"automatic inside the band", 4, 0, 50, 50.5, 1, "Direct", "Yes", "KZ_Eqn2", "KZ_Eqn13", "KZ_Eqn17", "KZ_Eqn23"},
      {"below the set point, direct", 4, 0, 50, 48, 1, "Direct", "Yes", "KZ_Eqn2", "KZ_Eqn13", "KZ_Eqn18", "KZ_Eqn24"},
      {"below the set point, reverse", 4, 0, 50, 48, 1, "reverse", "Yes", "KZ_Eqn2", "KZ_Eqn13", "KZ_Eqn19",
       "KZ_Eqn25"},
      {"above the set point, reverse", 4, 0, 50, 52, 1, "Reverse", "Yes", "KZ_Eqn2", "KZ_Eqn13", "KZ_Eqn18",
       "KZ_Eqn24"},
      {"above the set point, direct", 4, 0, 50, 52, 1, "Direct", "Yes", "KZ_Eqn2", "KZ_Eqn13", "KZ_Eqn19", "KZ_Eqn25"},
      {"on the lower band limit", 4, 0, 50, 49, 1, "Direct", "Yes", "KZ_Eqn2", "KZ_Eqn13", "KZ_Eqn18", "KZ_Eqn24"},
      {"on the upper band limit", 4, 0, 50, 51, 1, "Direct", "Yes", "KZ_Eqn2", "KZ_Eqn13", "KZ_Eqn19", "KZ_Eqn25"},
      {"no band, PVSF on SPS, direct", 4, 0, 50, 50, 0, "Direct", "Yes", "KZ_Eqn2", "KZ_Eqn13", "KZ_Eqn19", "KZ_Eqn25"},
      {"no band, PVSF on SPS, reverse", 4, 0, 50, 50, 0, "Reverse", "Yes", "KZ_Eqn2", "KZ_Eqn13", "KZ_Eqn19",
       "KZ_Eqn25"},
      {"manual", 4, 1, 50, 48, 1, "Direct", "Yes", "KZ_Eqn2", "KZ_Eqn11", "KZ_Eqn20", "KZ_Eqn26"},
      {"AUTOMAN 0.5: automatic for SP, manual for OP", 4, 0.5, 50, 48, 1, "Direct", "Yes", "KZ_Eqn2", "KZ_Eqn13",
       "KZ_Eqn20", "KZ_Eqn26"},
      {"AUTOMAN 1.5: automatic for SP, manual for OP", 4, 1.5, 50, 48, 1, "Direct", "Yes", "KZ_Eqn2", "KZ_Eqn13",
       "KZ_Eqn20", "KZ_Eqn26"},
      {"PV not clipped", 4, 0, 50, 48, 1, "Direct", "No", "KZ_Eqn3", "KZ_Eqn13", "KZ_Eqn18", "KZ_Eqn24"},
      {"steady state, automatic", 1, 0, 50, 48, 1, "Direct", "Yes", "KZ_Eqn3", "KZ_Eqn16", "KZ_Eqn21", "KZ_Eqn27"},
      {"steady state, manual", 1, 1, 50, 48, 1, "Direct", "Yes", "KZ_Eqn3", "KZ_Eqn14", "KZ_Eqn22", "KZ_Eqn27"},
      {"within TOL of steady state", 1.00005, 0, 50, 48, 1, "Direct", "Yes", "KZ_Eqn3", "KZ_Eqn16", "KZ_Eqn21",
       "KZ_Eqn27"},
  };
  // Two controllers are needed because the connection is settled at set-up. What the cases vary is
  // read by the conditions, so the same two serve them all without being set up again.
  KZ_ONOFFCONTROL* connected = Create(Options{true, true, true, true});
  KZ_ONOFFCONTROL* unconnected = Create(Options{}, "C2");
  ASSERT_TRUE(connected && unconnected);

  host::Evaluator evaluator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto [ctl, block10] : {std::pair{connected, c.block10}, std::pair{unconnected, c.block10Unconnected}}) {
      ctl->SOLMODE.SetReal(c.solmode);
      ctl->TOL.SetReal(0.0001);
      ctl->AUTOMAN.SetReal(c.automan);
      // The scaled values are set directly: this test evaluates conditions and does not solve the
      // rows that tie SPS to SP or PVSF to PV.
      ctl->SPS.SetReal(c.sps);
      ctl->PVSF.SetReal(c.pvsf);
      ctl->DBLOWS.SetReal(c.deadBand);
      ctl->DBHIS.SetReal(c.deadBand);
      ASSERT_TRUE(sheet.SetValue(ctl, "ACTION", c.action));
      ASSERT_TRUE(sheet.SetValue(ctl, "PVCLIPPING", c.pvClipping));
      std::map<int, std::vector<std::string>> active;
      for (const auto& e : ctl->Equations()) {
        auto live = evaluator.IsActive(*ctl, e);
        ASSERT_TRUE(live.Ok()) << live.error;
        if (live.value == 1.0) active[e.block - ctl->m_firstBlock].push_back(e.name);
      }
      // Comparing the whole list demands exactly one live row in the block: with none the list is
      // empty, with two it is too long, and both fail.
      EXPECT_EQ(active[2], std::vector<std::string>{c.block2});
      EXPECT_EQ(active[9], std::vector<std::string>{c.block9});
      EXPECT_EQ(active[10], std::vector<std::string>{block10});
    }
  }
}

TEST_F(OnOffControlTest, ScaledRowsVanishAtTheirMeaning) {
  KZ_ONOFFCONTROL* ctl = Create();
  // The numbers are chosen to pass the clip limits and to come out exact: PV gives 100*150/100 =
  // 150, cut to 100; SP gives -20, raised to 0; OP gives 100*(75 - 50)/(100 - 50) = 50. The
  // residuals can thus be compared with 0.0 without a tolerance.
  ctl->PV.SetReal(150.0), ctl->SP.SetReal(-20.0), ctl->PVMIN.SetReal(0.0), ctl->PVMAX.SetReal(100.0);
  ctl->OP.SetReal(75.0), ctl->OPMIN.SetReal(50.0), ctl->OPMAX.SetReal(100.0);
  ctl->PVS.SetReal(100.0);  // clipped from 150
  ctl->SPS.SetReal(0.0);    // clipped from -20
  ctl->OPS.SetReal(50.0);
  host::Evaluator evaluator;
  for (const char* name : {"KZ_Eqn2", "KZ_Eqn4", "KZ_Eqn8"})
    for (const auto& e : ctl->Equations())
      if (e.name == name) {
        EXPECT_EQ(evaluator.Residual(e).value, 0.0) << name;
      }
}

// Each formula moves with its terms as it reads, at a consistent point.
TEST_F(OnOffControlTest, FormulasMoveWithTheirTermsAsTheyRead) {
  KZ_ONOFFCONTROL* ctl = Create();
  ASSERT_NE(ctl, nullptr);
  // DBHIS = 100*DBHI/(PVMAX - PVMIN): 2 in a range of 80 is 2.5 percent.
  ExpectSlopes(*ctl, "KZ_Eqn6",
               {{"DBHIS", 2.5, 1}, {"DBHI", 2, -1.25}, {"PVMAX", 100, 0.03125}, {"PVMIN", 20, -0.03125}});
  // OPS = 100*(OP - OPMIN)/(OPMAX - OPMIN): 30 of a range of 50 from 20 is 60 percent.
  ExpectSlopes(*ctl, "KZ_Eqn8", {{"OPS", 60, 1}, {"OP", 50, -2}, {"OPMIN", 20, 0.8}, {"OPMAX", 70, 1.2}});
  // 60.0*(PVFILTER*$PVSF)/TIMESCALER + (PVSF - PVS), PVSF lagging PVS.
  ExpectSlopes(*ctl, "KZ_Eqn10",
               {{"PVFILTER", 0.5, 60.0 * 2 / 3600},
                {"$PVSF", 2, 60.0 * 0.5 / 3600},
                {"TIMESCALER", 3600, -60.0 * 0.5 * 2 / (3600.0 * 3600)},
                {"PVSF", 40, 1},
                {"PVS", 40 + 60.0 * 0.5 * 2 / 3600, -1}});
  // 3600*$SP/TIMESCALER/max(1, PVMAX) = 60/SPFILTER/max(1, PVMAX)*(PV - SP):
  // SP moves toward PV at 12 percent of the range per hour; PVMAX scales both
  // sides alike.
  ExpectSlopes(*ctl, "KZ_Eqn11",
               {{"$SP", 1200, 0.01},
                {"TIMESCALER", 3600, -1200.0 / 3600 / 100},
                {"PVMAX", 100, 0},
                {"SPFILTER", 0.5, 24},
                {"PV", 60, -1.2},
                {"SP", 50, 1.2}});
  // r*$OPMAN/TIMESCALER/(OPMAX - OPMIN) + (OPMAN - OPMIN): the relay toward OPMIN.
  const double r = 0.036000000000000004, rate = -10 * 3600 * 50 / r;
  // The rate is solved from the row so that the first term is -10 and cancels OPMAN - OPMIN = 30 -
  // 20. It comes to about -50 million per model time unit, which shows how fast the small factor
  // makes the relay: almost a step.
  ExpectSlopes(*ctl, "KZ_Eqn24",
               {{"$OPMAN", rate, r / 3600 / 50},
                {"TIMESCALER", 3600, -r * rate / (3600.0 * 3600) / 50},
                {"OPMAX", 70, -r * rate / 3600 / (50.0 * 50)},
                {"OPMIN", 20, r * rate / 3600 / (50.0 * 50) - 1},
                {"OPMAN", 30, 1}});
  // OP = max(OPMIN, min(OPMAX, OPMAN)), OPMAN within the range.
  ExpectSlopes(*ctl, "KZ_Eqn28", {{"OP", 30, 1}, {"OPMIN", 20, 0}, {"OPMAX", 70, 0}, {"OPMAN", 30, -1}});
}

TEST_F(OnOffControlTest, TheInitializeScriptIsBuiltOnceForAllInstances) {
  KZ_ONOFFCONTROL* first = Create();
  KZ_ONOFFCONTROL* second = Create(Options{}, "C2");
  ASSERT_TRUE(first && second);
  const char16_t* text = first->Script(u"Initialize", 0);
  // The pointers are compared, not the characters, so a second copy of the same text would fail.
  EXPECT_EQ(second->Script(u"Initialize", 0), text) << "one text, from the same script objects";

  // The host built two script objects from the controller's table, adjacent.
  const auto& built = host_test::ScriptObjectsBuilt();
  const char* const* table = nullptr;
  for (const auto& record : built)
    if (record.total == 1287) table = record.table;
  ASSERT_NE(table, nullptr);
  std::vector<std::pair<int, int>> objects;
  for (const auto& record : built)
    if (record.table == table) objects.push_back({record.index, record.total});
  // Two records in all, although two controllers exist: had the second controller built its own,
  // the table would show up more often.
  EXPECT_EQ(objects, (std::vector<std::pair<int, int>>{{0, 1287}, {-1, 0}}));
  EXPECT_STREQ(table[0], "Initialize");

  std::u16string script(text);
  EXPECT_EQ(script.size(), 1287u);
  std::vector<std::u16string> lines;
  // Each step starts just past the last line feed, so two feeds in a row give an empty line. The
  // search must succeed every time, which makes a final line without a feed a failure.
  for (size_t at = 0, end; at < script.size(); at = end + 1) {
    end = script.find(u'\n', at);
    ASSERT_NE(end, std::u16string::npos) << "every line ends in a line feed";
    lines.push_back(script.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 43u);
  for (int empty : {3, 5, 18, 40}) EXPECT_EQ(lines[empty - 1], u"") << "line " << empty;
  EXPECT_EQ(lines[0], u"' Initialize controller parameters using steady state values");
  EXPECT_EQ(lines[23], u"  If (OP.OutputVariables.Item(1).Parent.TypeName = \"Valve\") And _");
  EXPECT_EQ(lines[29], u"    ' Set the output range ");
  EXPECT_EQ(lines[30], u"    If ManipVal>0.0 Then ");
  EXPECT_EQ(lines[41],
            u"  MsgBox \"The range for PV or OP is unusually small.  Please check the values on the Ranges tab.\"");
  EXPECT_EQ(lines[42], u"End If");
}

}  // namespace
