// The stream sensor's first hundred statements: its temperature, its property
// composition, the links to the phase sub-model its options chose and the
// phase-property closure, with their blocks, tokens and non-zeros, in both
// passes; and a sub-model that the options choose but that does not exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/stream_sensor.h"
#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "support/host_session.h"
#include "support/model_session.h"
#include "support/test_helpers.h"

namespace {

// The session must have been made for "STRMSENSOR": for another type the cast gives null, and
// there would be no object to refer to. The reference is valid only while the session lives.
KZ_STRMSENSOR& PhaseSensor(const FactorySession& s) { return *dynamic_cast<KZ_STRMSENSOR*>(s.model); }

// The statements of the written equations ("KZ_Eqn9, 3: ..." gives "KZ_Eqn9").
std::vector<std::string> StatementNames(const std::vector<std::string>& written) {
  // Repeated statements are kept, so a statement written for three components appears three times
  // and the result also shows how many equations it gave.
  std::vector<std::string> names;
  for (const auto& line : written) names.push_back(line.substr(0, line.find(',')));
  return names;
}

// The lines of `written` in `block`.
std::vector<std::string> InBlock(const std::vector<std::string>& written, int block) {
  std::vector<std::string> lines;
  // The comma before and the colon after the number make the match exact: ", 2: " is not found in
  // ", 12: " or ", 22: ".
  const std::string tag = ", " + std::to_string(block) + ": ";
  for (const auto& line : written)
    if (line.find(tag) != std::string::npos) lines.push_back(line);
  return lines;
}

// How many non-zeros the counting pass declared for each equation, in order.
std::vector<int> NonZerosPerEquation(const KZ_ModelType* model) {
  // Each SetGroupLimits entry opens a new equation with a count of zero, and the AddNonZero
  // entries after it raise that last count. An equation that declares none still keeps its place
  // as a zero.
  std::vector<int> counts;
  for (const auto& e : Journal::Entries()) {
    // This test comes first so that a sub-model's entries neither add to the counts nor, through a
    // reset of its own, end the loop early.
    if (e.owner != model) continue;
    if (e.kind == JournalEntry::kSetGroupLimits) counts.push_back(0);
    if (e.kind == JournalEntry::kAddNonZero && !counts.empty()) ++counts.back();
    // The model's first ResetExpressions ends the part of interest; whatever is journalled
    // afterwards must not be added to the counts.
    if (e.kind == JournalEntry::kResetExpressions) break;
  }
  return counts;
}

TEST(StreamSensorPhases, WithoutPhasePropertiesTheStreamGivesTemperatureAndComposition) {
  const std::vector<std::string> expected = {
      "KZ_Eqn2, 1: opMinus T PARENT.TSTREAM", "KZ_Eqn3, 2: opMinus ZPROPS(A) PARENT.Z(A)",
      "KZ_Eqn3, 2: opMinus ZPROPS(B) PARENT.Z(B)", "KZ_Eqn3, 2: opMinus ZPROPS(C) PARENT.Z(C)"};
  // CALCPHASEPROPS is not set, so none of the sixteen combinations may change anything: the phases
  // and the property phase only matter once phase properties are calculated. The temperature then
  // comes from PARENT.TSTREAM by KZ_Eqn2, not from TFLASH by KZ_Eqn1.
  for (const char* phases : {"Vapor-Liquid", "Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"})
    for (const char* phase : {"Total", "Vapor", "1st liquid", "Liquid"}) {
      SCOPED_TRACE(std::string(phases) + " " + phase);
      FactorySession s("STRMSENSOR", {"A", "B", "C"});
      ASSERT_TRUE(s.SetUp({{"VALIDPHASES", phases}, {"PROPPHASE", phase}}));
      EXPECT_EQ(s.Written(), expected);
      // One temperature and three compositions, each with one variable on either side, give four
      // equations of two non-zeros.
      EXPECT_EQ(NonZerosPerEquation(s.model), std::vector<int>(4, 2));
    }
}

// Which statement gives the property composition, with phase properties
// calculated: the first row of the table whose condition holds.
TEST(StreamSensorPhases, ThePropertyPhaseAndThePhasesChooseThePropertyComposition) {
  struct Case {
    const char* phases;
    const char* phase;
    const char* statement;  // null: no property-composition equation
  };
  // The order of the conditions shows in the first rows: with a single fluid phase the stream's
  // own composition is used even if the property phase names the other one. "Liquid" leads to
  // KZ_Eqn7 where there is one liquid and to KZ_Eqn8 where there are two. Asking for the first or
  // second liquid when there is only one gives no equation at all.
  const Case cases[] = {{"Vapor-Only", "Liquid", "KZ_Eqn3"},
                        {"Liquid-Only", "Vapor", "KZ_Eqn3"},
                        {"Vapor-Liquid", "total", "KZ_Eqn3"},
                        {"Vapor-Liquid", "Vapor", "KZ_Eqn4"},
                        {"Liquid-FreeWater", "Vapor", "KZ_Eqn4"},
                        {"Solid-Only", "Vapor", "KZ_Eqn4"},
                        {"Vapor-Liquid-Liquid", "1st liquid", "KZ_Eqn5"},
                        {"Liquid-FreeWater", "1ST LIQUID", "KZ_Eqn5"},
                        {"Vapor-Liquid-FreeWater", "2nd liquid", "KZ_Eqn6"},
                        {"Vapor-Liquid", "Liquid", "KZ_Eqn7"},
                        {"Vapor-Liquid-Liquid", "Liquid", "KZ_Eqn8"},
                        {"Liquid-FreeWater", "liquid", "KZ_Eqn8"},
                        {"Vapor-Liquid", "1st liquid", nullptr},
                        {"Vapor-Liquid", "2nd liquid", nullptr},
                        {"Solid-Only", "Liquid", nullptr},
                        {"Solid-Only", "2nd liquid", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + " " + c.phase);
    FactorySession s("STRMSENSOR", {"A", "Water", "B"});
    ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "yes"}, {"VALIDPHASES", c.phases}, {"PROPPHASE", c.phase}}));
    // A composition statement is written once for each of the three components, so its name is
    // expected three times; a null statement means block 2 must be empty.
    const std::vector<std::string> expected =
        c.statement ? std::vector<std::string>(3, c.statement) : std::vector<std::string>{};
    EXPECT_EQ(StatementNames(InBlock(s.Written(), 2)), expected);
  }
}

TEST(StreamSensorPhases, EachPropertyCompositionReadsItsPhase) {
  struct Case {
    const char* phases;
    const char* phase;
    std::string first;
  };
  // KZ_Eqn8 averages the two liquids by their fractions: (LF1 + LF2) * ZPROPS = LF1 * X1 + LF2 *
  // X2. With fractions 0.3 and 0.1 and compositions 0.2 and 0.6 it reads 0.4 * ZPROPS = 0.12, so
  // ZPROPS is 0.3. Keeping the sum as a factor avoids a division that would fail when both
  // fractions are zero.
  const Case cases[] = {
      {"Vapor-Liquid", "Total", "KZ_Eqn3, 2: opMinus ZPROPS(A) PARENT.Z(A)"},
      {"Vapor-Liquid", "Vapor", "KZ_Eqn4, 2: opMinus ZPROPS(A) Y(A)"},
      {"Vapor-Liquid-Liquid", "1st liquid", "KZ_Eqn5, 2: opMinus ZPROPS(A) X1(A)"},
      {"Vapor-Liquid-Liquid", "2nd liquid", "KZ_Eqn6, 2: opMinus ZPROPS(A) X2(A)"},
      {"Vapor-Liquid", "Liquid", "KZ_Eqn7, 2: opMinus ZPROPS(A) X(A)"},
      {"Vapor-Liquid-Liquid", "Liquid",
       "KZ_Eqn8, 2: opMinus opTimes opPlus LF1 LF2 ZPROPS(A) opPlus opTimes LF1 X1(A) opTimes LF2 X2(A)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + " " + c.phase);
    FactorySession s("STRMSENSOR", {"A", "B"});
    ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", c.phases}, {"PROPPHASE", c.phase}}));
    const auto block = InBlock(s.Written(), 2);
    // Both components must have an equation, but only the text for A is compared. The check on the
    // size also protects the access to block[0].
    ASSERT_EQ(block.size(), 2u);
    EXPECT_EQ(block[0], c.first);
  }
}

// With the lists A, B: every link of each sub-model, then the closure.
TEST(StreamSensorPhases, EachSubModelIsLinkedMemberByMemberAndClosed) {
  struct Case {
    const char* phases;
    std::vector<std::string> links, closure;
  };
  // The mixture's molecular weight is the same sum in each closure that has one, so it is written
  // once here, with the component names A and B.
  const std::string mw = "opMinus MW opSigma opTimes PARENT.MWC(A) PARENT.Z(A) opTimes PARENT.MWC(B) PARENT.Z(B) opEnd";
  // A link's block is its statement number less six, so 9 is in block 3 and 48 in block 42,
  // whereas the closure shares block 81. Vapor-Only and Liquid-Only link RHO and MW directly and
  // need no closure of their own. KZ_Eqn88 adds volumes: with LF1 0.5, RHOL1 4 and RHOL2 12, 1 =
  // RHO * (0.125 + 0.0417), so RHO is 6.
  const Case cases[] = {
      {"Vapor-Only",
       {"KZ_Eqn9, 3: opMinus PVAP(1).T TFLASH", "KZ_Eqn10, 4: opMinus PVAP(1).P PARENT.P",
        "KZ_Eqn11, 5: opMinus PVAP(1).Y(A) PARENT.Z(A)", "KZ_Eqn11, 5: opMinus PVAP(1).Y(B) PARENT.Z(B)",
        "KZ_Eqn12, 6: opMinus PVAP(1).H PARENT.H", "KZ_Eqn13, 7: opMinus PVAP(1).RHO RHO",
        "KZ_Eqn14, 8: opMinus PVAP(1).MW MW"},
       {}},
      {"Liquid-Only",
       {"KZ_Eqn15, 9: opMinus PLIQ(1).T TFLASH", "KZ_Eqn16, 10: opMinus PLIQ(1).P PARENT.P",
        "KZ_Eqn17, 11: opMinus PLIQ(1).X(A) PARENT.Z(A)", "KZ_Eqn17, 11: opMinus PLIQ(1).X(B) PARENT.Z(B)",
        "KZ_Eqn18, 12: opMinus PLIQ(1).H PARENT.H", "KZ_Eqn19, 13: opMinus PLIQ(1).RHO RHO",
        "KZ_Eqn20, 14: opMinus PLIQ(1).MW MW"},
       {}},
      {"Liquid-FreeWater",
       {"KZ_Eqn21, 15: opMinus PLIQW(1).T TFLASH", "KZ_Eqn22, 16: opMinus PLIQW(1).P PARENT.P",
        "KZ_Eqn23, 17: opMinus PLIQW(1).Z(A) PARENT.Z(A)", "KZ_Eqn23, 17: opMinus PLIQW(1).Z(Water) PARENT.Z(Water)",
        "KZ_Eqn24, 18: opMinus PLIQW(1).X1(A) X1(A)", "KZ_Eqn24, 18: opMinus PLIQW(1).X1(Water) X1(Water)",
        "KZ_Eqn25, 19: opMinus PLIQW(1).X2(A) X2(A)", "KZ_Eqn25, 19: opMinus PLIQW(1).X2(Water) X2(Water)",
        "KZ_Eqn26, 20: opMinus PLIQW(1).LF1 LF1", "KZ_Eqn27, 21: opMinus PLIQW(1).LF2 LF2",
        "KZ_Eqn28, 22: opMinus PLIQW(1).H PARENT.H", "KZ_Eqn29, 23: opMinus PLIQW(1).HL1 HL1",
        "KZ_Eqn30, 24: opMinus PLIQW(1).HL2 HL2", "KZ_Eqn31, 25: opMinus PLIQW(1).RHOL1 RHOL1",
        "KZ_Eqn32, 26: opMinus PLIQW(1).RHOL2 RHOL2", "KZ_Eqn33, 27: opMinus PLIQW(1).MWL1 MWL1",
        "KZ_Eqn34, 28: opMinus PLIQW(1).MWL2 MWL2"},
       {"KZ_Eqn87, 81: " + mw,
        "KZ_Eqn88, 81: opMinus 1 opTimes RHO opPlus opDivide LF1 RHOL1 opDivide opMinus 1 LF1 RHOL2",
        "KZ_Eqn89, 81: opMinus RHOML1 opTimes RHOL1 MWL1", "KZ_Eqn90, 81: opMinus RHOML2 opTimes RHOL2 MWL2"}},
      {"Vapor-Liquid",
       {"KZ_Eqn35, 29: opMinus PFLASH2(1).T TFLASH", "KZ_Eqn36, 30: opMinus PFLASH2(1).P PARENT.P",
        "KZ_Eqn37, 31: opMinus PFLASH2(1).Z(A) PARENT.Z(A)", "KZ_Eqn37, 31: opMinus PFLASH2(1).Z(B) PARENT.Z(B)",
        "KZ_Eqn38, 32: opMinus PFLASH2(1).X(A) X(A)", "KZ_Eqn38, 32: opMinus PFLASH2(1).X(B) X(B)",
        "KZ_Eqn39, 33: opMinus PFLASH2(1).Y(A) Y(A)", "KZ_Eqn39, 33: opMinus PFLASH2(1).Y(B) Y(B)",
        "KZ_Eqn40, 34: opMinus PFLASH2(1).VF VF", "KZ_Eqn41, 35: opMinus PFLASH2(1).LF LF",
        "KZ_Eqn42, 36: opMinus PFLASH2(1).H PARENT.H", "KZ_Eqn43, 37: opMinus PFLASH2(1).HL HL",
        "KZ_Eqn44, 38: opMinus PFLASH2(1).HV HV", "KZ_Eqn45, 39: opMinus PFLASH2(1).RHOV RHOV",
        "KZ_Eqn46, 40: opMinus PFLASH2(1).RHOL RHOL", "KZ_Eqn47, 41: opMinus PFLASH2(1).MWV MWV",
        "KZ_Eqn48, 42: opMinus PFLASH2(1).MWL MWL"},
       {"KZ_Eqn91, 81: " + mw, "KZ_Eqn92, 81: opMinus 1 opTimes RHO opPlus opDivide VF RHOV opDivide opMinus 1 VF RHOL",
        "KZ_Eqn93, 81: opMinus RHOML opTimes RHOL MWL", "KZ_Eqn94, 81: opMinus RHOMV opTimes RHOV MWV"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    const bool water = std::string(c.phases) == "Liquid-FreeWater";
    // The free-water case has Water as its second component, and its links are spelled with that
    // name in the table.
    FactorySession s("STRMSENSOR", water ? std::vector<std::string>{"A", "Water"} : std::vector<std::string>{"A", "B"});
    ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", c.phases}}));
    auto written = s.Written();
    // Three equations precede the links: the temperature and a property composition for each of
    // the two components. The check keeps the iterators in the next comparison within the list.
    ASSERT_GE(written.size(), 3 + c.links.size());
    EXPECT_EQ(std::vector<std::string>(written.begin() + 3, written.begin() + 3 + c.links.size()), c.links);
    auto closure = InBlock(written, 81);
    auto expectedClosure = c.closure;
    // KZ_Eqn100 ends the closure for each row, including the two whose own list is empty, so it is
    // added here and not repeated in the table.
    expectedClosure.push_back("KZ_Eqn100, 81: opMinus RHOM opTimes RHO MW");
    if (water) {
      // Only the first closure line names components. The loop turns "(B)" into "(Water)" by
      // replacing the one character between the parentheses, and it ends because the new text no
      // longer contains "(B)".
      for (std::string* line : {&expectedClosure[0]}) {
        const std::string from = "B", to = "Water";
        for (size_t at = line->find("(B)"); at != std::string::npos; at = line->find("(B)"))
          line->replace(at + 1, from.size(), to);
      }
    }
    EXPECT_EQ(closure, expectedClosure);
    // With phase properties calculated the sensor takes its temperature from TFLASH, the same
    // variable to which the sub-model's T is linked.
    EXPECT_EQ(written.front(), "KZ_Eqn1, 1: opMinus T TFLASH");
  }
}

// The free-water and the three-phase flash link the same nineteen members,
// and the closure writes the last liquid's fraction from the others.
TEST(StreamSensorPhases, BothThreePhaseFlashesLinkNineteenMembersAndTheirClosure) {
  struct Case {
    const char* phases;
    std::string array;
    int first;
  };
  // The statements of the two flashes follow each other without a gap: 49 to 67 for the first and
  // 68 to 86 for the second. The closure, from 95 on, is common to both.
  for (const Case& c : {Case{"Vapor-Liquid-FreeWater", "PFLASH2W", 49}, Case{"Vapor-Liquid-Liquid", "PFLASH3", 68}}) {
    const int first = c.first;
    SCOPED_TRACE(c.phases);
    FactorySession s("STRMSENSOR", {"A", "Water"});
    ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", c.phases}}));
    const std::string e = c.array + "(1).";
    // The block follows from the statement number, so statement 49 is in block 43 and statement 86
    // in block 80, the last before the closure's 81.
    auto eq = [&](int statement, const std::string& tokens) {
      return "KZ_Eqn" + std::to_string(statement) + ", " + std::to_string(statement - 6) + ": opMinus " + e + tokens;
    };
    // The four composition members are written for each component under one statement number, so
    // nineteen statements give 15 + 4 * 2 = 23 equations.
    const std::vector<std::string> links = {eq(first, "T TFLASH"),
                                            eq(first + 1, "P PARENT.P"),
                                            eq(first + 2, "Z(A) PARENT.Z(A)"),
                                            eq(first + 2, "Z(Water) PARENT.Z(Water)"),
                                            eq(first + 3, "X1(A) X1(A)"),
                                            eq(first + 3, "X1(Water) X1(Water)"),
                                            eq(first + 4, "X2(A) X2(A)"),
                                            eq(first + 4, "X2(Water) X2(Water)"),
                                            eq(first + 5, "Y(A) Y(A)"),
                                            eq(first + 5, "Y(Water) Y(Water)"),
                                            eq(first + 6, "VF VF"),
                                            eq(first + 7, "LF1 LF1"),
                                            eq(first + 8, "LF2 LF2"),
                                            eq(first + 9, "H PARENT.H"),
                                            eq(first + 10, "HL1 HL1"),
                                            eq(first + 11, "HL2 HL2"),
                                            eq(first + 12, "HV HV"),
                                            eq(first + 13, "RHOV RHOV"),
                                            eq(first + 14, "RHOL1 RHOL1"),
                                            eq(first + 15, "RHOL2 RHOL2"),
                                            eq(first + 16, "MWV MWV"),
                                            eq(first + 17, "MWL1 MWL1"),
                                            eq(first + 18, "MWL2 MWL2")};
    const auto written = s.Written();
    ASSERT_GE(written.size(), 3 + links.size());
    EXPECT_EQ(std::vector<std::string>(written.begin() + 3, written.begin() + 3 + links.size()), links);
    // In KZ_Eqn96 the second liquid's share is written as (1 - VF) - LF1 and LF2 does not appear.
    // With VF 0.5 and LF1 0.3 the remaining share is 0.2.
    const std::vector<std::string> closure = {
        "KZ_Eqn95, 81: opMinus MW opSigma opTimes PARENT.MWC(A) PARENT.Z(A) opTimes PARENT.MWC(Water) "
        "PARENT.Z(Water) opEnd",
        "KZ_Eqn96, 81: opMinus 1 opTimes RHO opPlus opPlus opDivide VF RHOV opDivide LF1 RHOL1 opDivide opMinus "
        "opMinus 1 VF LF1 RHOL2",
        "KZ_Eqn97, 81: opMinus RHOML1 opTimes RHOL1 MWL1",
        "KZ_Eqn98, 81: opMinus RHOML2 opTimes RHOL2 MWL2",
        "KZ_Eqn99, 81: opMinus RHOMV opTimes RHOV MWV",
        "KZ_Eqn100, 81: opMinus RHOM opTimes RHO MW"};
    EXPECT_EQ(InBlock(written, 81), closure);
    // The total of 1 + 2 + 23 + 6 = 32 shows that nothing is written besides the temperature, the
    // compositions, the links and the closure.
    EXPECT_EQ(written.size(), 1 + 2 + links.size() + closure.size());
  }
}

// Equations of this part for n components in the sensor's list, m of them
// in the sub-model's, and z = n when a property-composition row applies.
TEST(StreamSensorPhases, CountsOfEachPhaseChoice) {
  struct Case {
    const char* phases;
    const char* phase;
    int fixed, perComponent, perCommon;
  };
  // The fixed part is the temperature, the links that don't depend on components and the closure:
  // 1 + 5 + 1 = 7 for a single phase, 1 + 11 + 5 = 17 for two phases and 1 + 15 + 6 = 22 for
  // three. Solid-Only has no links, so only the temperature and KZ_Eqn100 remain. The
  // per-component entry is 0 where no property-composition row applies.
  const Case cases[] = {{"Vapor-Only", "Total", 7, 1, 1},
                        {"Liquid-Only", "Liquid", 7, 1, 1},
                        {"Liquid-FreeWater", "Total", 17, 1, 3},
                        {"Vapor-Liquid", "Total", 17, 1, 3},
                        {"Vapor-Liquid", "2nd liquid", 17, 0, 3},
                        {"Vapor-Liquid-FreeWater", "Liquid", 22, 1, 4},
                        {"Vapor-Liquid-Liquid", "1st liquid", 22, 1, 4},
                        {"Solid-Only", "Vapor", 2, 1, 0},
                        {"Solid-Only", "Liquid", 2, 0, 0}};
  for (const Case& c : cases)
    for (const std::vector<std::string>& list :
         {std::vector<std::string>{"Water"}, {"A", "Water", "B"}, {"A", "Water", "B", "C", "D"}}) {
      SCOPED_TRACE(std::string(c.phases) + " " + c.phase + " " + std::to_string(list.size()));
      FactorySession s("STRMSENSOR", list);
      ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", c.phases}, {"PROPPHASE", c.phase}}));
      const int n = static_cast<int>(list.size());
      // The sub-model keeps the sensor's list here, so n also stands for the common components.
      // Vapor-Liquid-Liquid with five of them gives 22 + 5 + 4 * 5 = 47.
      EXPECT_EQ(s.sheet.EquationCount(s.model), c.fixed + c.perComponent * n + c.perCommon * n);
    }
}

// Links declare 2 non-zeros; the closure declares what its leaves are.
TEST(StreamSensorPhases, NonZerosFollowTheLeavesOfEachEquation) {
  FactorySession s("STRMSENSOR", {"A", "B", "C"});
  ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PROPPHASE", "Liquid"}}));
  // Leaves are counted as often as they appear, and constants not at all. KZ_Eqn8 has five
  // different variables, but LF1 and LF2 appear twice, which makes seven. Likewise KZ_Eqn96 has
  // eight, with VF and LF1 counted twice. The molecular weight has MW plus two leaves for each
  // component.
  const std::vector<int> expected = Join({{2}, Repeat(7, 3), Repeat(2, 15 + 4 * 3), {1 + 2 * 3, 8, 3, 3, 3, 3}});
  EXPECT_EQ(NonZerosPerEquation(s.model), expected);

  FactorySession water("STRMSENSOR", {"A", "Water"});
  ASSERT_TRUE(water.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"}}));
  // With two components the molecular weight has 1 + 2 * 2 = 5 leaves. The volume equation also
  // has five, as RHO, LF1 twice and the two densities, so the equal numbers come from different
  // sums.
  EXPECT_EQ(NonZerosPerEquation(water.model), Join({Repeat(2, 1 + 2 + 11 + 3 * 2), {5, 5, 3, 3, 3}}));

  FactorySession vl("STRMSENSOR", {"A", "B"});
  ASSERT_TRUE(vl.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", "Vapor-Liquid"}}));
  EXPECT_EQ(NonZerosPerEquation(vl.model), Join({Repeat(2, 1 + 2 + 11 + 3 * 2), {5, 5, 3, 3, 3}}));
}

// The links run over the components both lists hold, in the sub-model's order.
TEST(StreamSensorPhases, ASubModelsOwnListLimitsItsCompositionLinks) {
  FactorySession s("STRMSENSOR", {"A", "B", "C"});
  ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", "Vapor-Only"}}));
  KZ_PROPS_VAPOR& vapor = PhaseSensor(s).PVAP(1);
  // X is unknown to the sensor and B is missing from the sub-model, so C and A are the common
  // components. Listing C first tells the sub-model's order apart from the sensor's.
  vapor.ComponentList()->Components().AssignUser(KZ_StrSetValue("C\"X\"A\""));
  ASSERT_TRUE(s.sheet.SetUp(s.model));
  EXPECT_EQ(InBlock(s.Written(), 5), (std::vector<std::string>{"KZ_Eqn11, 5: opMinus PVAP(1).Y(C) PARENT.Z(C)",
                                                               "KZ_Eqn11, 5: opMinus PVAP(1).Y(A) PARENT.Z(A)"}));
  // Only the links shrink with the sub-model's list. The seven fixed equations and the three
  // property compositions still follow the sensor's own list, so the count is 12.
  EXPECT_EQ(s.sheet.EquationCount(s.model), 7 + 3 + 2);

  // With nothing in common the link statement writes no equation, and set-up must still succeed
  // rather than treat the empty overlap as an error.
  vapor.ComponentList()->Components().AssignUser(KZ_StrSetValue("X\""));
  ASSERT_TRUE(s.sheet.SetUp(s.model));
  EXPECT_TRUE(InBlock(s.Written(), 5).empty());
  EXPECT_EQ(s.sheet.EquationCount(s.model), 7 + 3);
}

// Both passes agree over every choice of phases, phase properties and
// property phase, for the sensor and the sub-model it holds.
TEST(StreamSensorPhases, BothPassesAgreeOverEveryOptionCombination) {
  for (const char* phases : {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater",
                             "Vapor-Liquid-Liquid", "Solid-Only"})
    for (const char* calculate : {"Yes", "No"})
      for (const char* phase : {"Total", "Vapor", "Liquid", "1st liquid", "2nd liquid"}) {
        SCOPED_TRACE(std::string(phases) + " " + calculate + " " + phase);
        FactorySession s("STRMSENSOR", {"A", "Water", "B"});
        ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", calculate}, {"VALIDPHASES", phases}, {"PROPPHASE", phase}}));
        // The tree holds the sensor and any sub-model below it, so each model's counting pass and
        // writing pass are compared separately.
        for (KZ_ModelType* model : Flowsheet::Tree(s.model)) {
          const auto agreement = host::CheckPassAgreement(*model);
          EXPECT_TRUE(agreement.Agrees()) << model->PathFrom(nullptr) << "\n" << agreement.Report();
        }
        // The size proves that the sub-model was really there to be checked: two models when phase
        // properties are calculated, and the sensor alone when they are not or when the stream is
        // Solid-Only.
        EXPECT_EQ(Flowsheet::Tree(s.model).size(),
                  std::string(calculate) == "Yes" && std::string(phases) != "Solid-Only" ? 2u : 1u);
      }
}

// Options changed after the assignments chose the sub-model: the one they
// choose now does not exist. Both passes refuse, with one report.
TEST(StreamSensorPhases, ASubModelTheOptionsChooseButTheAssignmentsDidNotMakeIsRefused) {
  FactorySession s("STRMSENSOR", {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", "Vapor-Liquid"}}));
  // SetValue changes the option without running the assignments again. The sensor therefore still
  // holds PFLASH2(1) while its options now ask for PFLASH3(1).
  ASSERT_TRUE(s.sheet.SetValue(s.model, "VALIDPHASES", "Vapor-Liquid-Liquid"));
  // The counter is compared with its value from just before, because reports made earlier in the
  // same process would otherwise be included.
  const int before = host::DiagnosticCount();
  EXPECT_LT(s.model->SetUpEquations(), 0);
  EXPECT_EQ(host::DiagnosticCount(), before + 1);
  // Rows and columns each get a place of one integer, which is enough because a refused pass must
  // write no entry. The later comparison of rows with the start of the array checks that the
  // pointer was not moved on.
  int rowsAndCols[2] = {0, 0};
  int* rows = rowsAndCols;
  int* cols = rowsAndCols + 1;
  EXPECT_LT(s.model->JacPattern(rows, cols, nullptr), 0);
  EXPECT_EQ(rows, rowsAndCols);

  // Options that choose no sub-model, or the one that exists, are fine.
  ASSERT_TRUE(s.sheet.SetValue(s.model, "VALIDPHASES", "Solid-Only"));
  // PFLASH2(1) still exists but is no longer chosen. A sub-model left over does no harm; only one
  // that is chosen and absent stops the set-up.
  EXPECT_GT(s.model->SetUpEquations(), 0);
}

TEST(StreamSensorPhasesDriver, TheTwoPhaseFlashSolvesByProcedureAndIsLinkedInItsBlocks) {
  int exitCode = -1;
  const auto transcript = RunDriver(
      "STRMSENSOR --set ComponentList=A,B,C --set CALCPHASEPROPS=Yes --set VALIDPHASES=Vapor-Liquid", &exitCode);
  EXPECT_EQ(exitCode, 0);
  const auto equations = Section(transcript, "Equations:");
  // The transcript lists the sensor's equations first and then each sub-model under a heading, so
  // the position of this heading equals the number of lines for the sensor.
  const auto sub = std::find(equations.begin(), equations.end(), " of PFLASH2(1):");
  ASSERT_NE(sub, equations.end());
  // The 29 lines are one temperature, three compositions, 11 + 3 * 3 = 20 links and five closure
  // equations.
  EXPECT_EQ(sub - equations.begin(), 29);
  bool procedureFlash = false;
  // The search begins at the sub-model's heading, so a matching line among the sensor's own
  // equations could not satisfy it. Once found, the flag stays set for the remaining lines.
  for (auto line = sub; line != equations.end(); ++line)
    procedureFlash =
        procedureFlash || line->find("\"Proc_flashPH\", block 3: CALL KZProc_PFLASHPH") != std::string::npos;
  EXPECT_TRUE(procedureFlash);
}

}  // namespace
