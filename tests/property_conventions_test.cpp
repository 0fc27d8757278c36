// The property sub-models' shared helpers on a test-only three-phase split:
// the flash globals' defaults, switches copied from their globals, the switch
// tests, and the recurring equation shapes as the phase-split equations of
// the flash sub-models write them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "properties/conventions.h"
#include "support/host_session.h"
#include "support/property_types.h"

namespace {

struct SplitTest : ::testing::Test {
  void SetUp() override {
    // AppliedAssignments reads the whole static journal, so entries left by an earlier test have
    // to go before this instance adds its own.
    Journal::Clear();
    split = AddInstance<KZ_TESTSPLIT>(sheet, "S");
    // Two components give each composition constraint an (A) and a (B) instance, and each sigma
    // two terms, in the expected texts below.
    ASSERT_TRUE(sheet.SetComponents(split, {"A", "B"}));
    sheet.Link(split);
  }
  // Each equation as "name, block: tokens"; a procedure equation's tokens as CALL.
  std::vector<std::string> Written() const {
    std::vector<std::string> lines;
    // Blocks are written relative to the model's first block, so the expected texts don't depend
    // on where the sheet places the model. The token list is tested for emptiness before its first
    // token is read.
    for (const auto& e : split->Equations()) {
      bool call = !e.tokens.empty() && e.tokens[0].kind == ExprToken::kProc;
      lines.push_back(e.name + ", " + std::to_string(e.block - split->m_firstBlock) + ": " +
                      (call ? "CALL" : host::RenderTokens(e.tokens, split)));
    }
    return lines;
  }
  Flowsheet sheet;
  KZ_TESTSPLIT* split = nullptr;
};

// No value is set before SetUp, so the switches hold the defaults copied from their globals: basis
// Equation and mode Rigorous. With two components this gives 5 + 2 + 4 = 11 equations.
TEST_F(SplitTest, TheEquationBasisStatesThePhaseFactorsByCallsHeldAtOne) {
  ASSERT_TRUE(sheet.SetUp(split));
  // The tokens are in prefix order: "opMinus 1.0 opPlus opPlus VF LF1 LF2" reads 1.0 - ((VF + LF1)
  // + LF2). The three calls all give ZFACTOR, and Equilibrium8 then holds it at one through -1.0 +
  // ZFACTOR. The order of the lines counts as well as their text.
  const std::vector<std::string> expected = {
      "Phase_fractions, 1: opMinus 1.0 opPlus opPlus VF LF1 LF2",
      "Enth_constraint, 3: opMinus H opPlus opPlus opTimes VF HV opTimes LF1 HL1 opTimes LF2 HL2",
      "Comp_constraint, 3: opMinus Z(A) opPlus opPlus opTimes VF Y(A) opTimes LF1 X1(A) opTimes LF2 X2(A)",
      "Comp_constraint, 3: opMinus Z(B) opPlus opPlus opTimes VF Y(B) opTimes LF1 X1(B) opTimes LF2 X2(B)",
      "Equilibrium3, 3: opMinus opPlus VFACTOR opSigma Y(A) Y(B) opEnd opPlus L1FACTOR opSigma X1(A) X1(B) opEnd",
      "Equilibrium5[1], 3: CALL",
      "Equilibrium6[1], 3: CALL",
      "Equilibrium7[1], 3: CALL",
      "Equilibrium8, 3: opPlus -1.0 ZFACTOR",
      "Rig_mole_dens_liq1, 3: opMinus opDivide opTimes 0.05 RHOML1 MWL1 opTimes 0.05 RHOL1",
      "KZ_Eqn9, 2: opPlus -1.0 opSigma Y(A) Y(B) opEnd"};
  EXPECT_EQ(Written(), expected);
  // The phase-factor routine: a fraction and its factor in, ZFACTOR out,
  // built with the caller-mode table's 20 and passed the flag 0.
  const std::vector<std::string> calls = {"Equilibrium5 mode 20 id 501 flag 0: LF1 L1FACTOR -> ZFACTOR",
                                          "Equilibrium6 mode 20 id 502 flag 0: LF2 L2FACTOR -> ZFACTOR",
                                          "Equilibrium7 mode 20 id 503 flag 0: VF VFACTOR -> ZFACTOR"};
  EXPECT_EQ(CallLines(*split), calls);
}

// With F a factor and L its fraction, each smoothed form states F = 0.5 * ((F - L) + sqrt((F -
// L)^2 + tol)), a rounded max(F - L, 0). Solved for F this is F * L = tol / 4, so with the default
// 1e-6 the product is 2.5e-7: one of the two must be nearly zero while neither reaches it.
TEST_F(SplitTest, TheSmoothedBasisStatesEachFactorAsASmoothedMaximum) {
  // The globals are set before SetUp because the assignments run there copy them into FLASHBASIS
  // and PROPMODE. The lower-case spelling still selects the smoothed basis, as the switch tests
  // ignore case.
  ASSERT_TRUE(sheet.SetValue(split, "GLOBALFLASHBASIS", "smoothequation"));
  ASSERT_TRUE(sheet.SetValue(split, "GLOBALPROPMODE", "Local"));
  ASSERT_TRUE(sheet.SetUp(split));
  const std::vector<std::string> written = Written();
  // This assertion stops the test on a wrong count, before the slice below relies on it: 5 + 2 + 3
  // = 10 equations.
  ASSERT_EQ(written.size(), 10u);
  const std::vector<std::string> expected = {
      "Equilibrium5, 3: opMinus L1FACTOR opTimes 0.5 opPlus opMinus L1FACTOR LF1 opSqrt opPlus opSqr opMinus "
      "L1FACTOR LF1 FLASHSMOOTHTOL",
      "Equilibrium6, 3: opMinus L2FACTOR opTimes 0.5 opPlus opMinus L2FACTOR LF2 opSqrt opPlus opSqr opMinus "
      "L2FACTOR LF2 FLASHSMOOTHTOL",
      "Equilibrium7, 3: opMinus VFACTOR opTimes 0.5 opPlus opMinus VFACTOR VF opSqrt opPlus opSqr opMinus VFACTOR "
      "VF FLASHSMOOTHTOL",
      "Loc_dens_mol_liq, 3: opMinus opDivide RHOML1 MWL1 RHOL1"};
  // The slice leaves out the first five equations and the final sum over Y, which keeps the three
  // smoothed forms and the density equation in Local mode.
  EXPECT_EQ(std::vector<std::string>(written.begin() + 5, written.end() - 1), expected);
  EXPECT_TRUE(CallLines(*split).empty());
  // Each smoothed form declares its six terms, FLASHSMOOTHTOL among them.
  auto agreement = host::CheckPassAgreement(*split);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

struct Journalled {
  int ordinal;
  std::string path;
  YWValue value;
  bool applied;
};

// Keeps journal order and takes ordinals up to and including last. Assignments that did not take
// effect are returned too, with applied false, so a test can tell a default that was skipped from
// one that was never tried.
std::vector<Journalled> AppliedAssignments(const KZ_ModelType* root, int last) {
  std::vector<Journalled> found;
  for (const auto& e : Journal::Of(JournalEntry::kAssign))
    if (e.ordinal <= last) found.push_back({e.ordinal, e.PathFrom(root), e.value, e.a != 0});
  return found;
}

void ExpectAssigned(const std::vector<Journalled>& actual, const std::vector<Journalled>& expected) {
  // A size mismatch returns from this helper before the loop can index past the shorter list; the
  // calling test itself carries on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].ordinal, expected[i].ordinal) << i;
    EXPECT_EQ(actual[i].path, expected[i].path) << i;
    EXPECT_EQ(actual[i].value, expected[i].value) << actual[i].path << " is " << actual[i].value.Text();
    EXPECT_EQ(actual[i].applied, expected[i].applied) << actual[i].path;
  }
}

// Ordinals 1 to 8 give the globals and limits their defaults, and 9 to 13 set the switches. The
// order matters: a switch copied before its global had a value would not receive the default.
TEST_F(SplitTest, TheFlashGlobalsTakeTheirDefaultsAndTheSwitchesCopyThem) {
  ASSERT_TRUE(sheet.SetUp(split));
  ExpectAssigned(AppliedAssignments(split, 13), {{1, "GLOBALFLASHBASIS", YWValue("Equation"), true},
                                                 {2, "GLOBALFLASHSMOOTHTOL", YWValue(1e-6), true},
                                                 {3, "GLOBALPROPDAMPING", YWValue("Off"), true},
                                                 {4, "GLOBALPROPMODE", YWValue("Rigorous"), true},
                                                 {5, "P_MAX", YWValue(500.0), true},
                                                 {6, "P_MIN", YWValue(1e-5), true},
                                                 {7, "T_MAX", YWValue(1995.0), true},
                                                 {8, "T_MIN", YWValue(-214.0), true},
                                                 {9, "PROPMODE", YWValue("Rigorous"), true},
                                                 {10, "EFFTYPE", YWValue("Vaporization"), true},
                                                 {11, "FLASHBASIS", YWValue("Equation"), true},
                                                 {12, "PROPDAMPING", YWValue("Off"), true},
                                                 {13, "FLASHSMOOTHTOL", YWValue(1e-6), true}});
}

TEST_F(SplitTest, ASwitchIsACopyOfItsGlobalWhenTheAssignmentsRun) {
  // Only the first element names std::pair; the list's element type is deduced from it and the
  // other braces convert to it.
  for (auto [global, value] : {std::pair{"GLOBALFLASHBASIS", "ProcedurePH"},
                               {"GLOBALFLASHSMOOTHTOL", "0.001"},
                               {"GLOBALPROPDAMPING", "On"},
                               {"GLOBALPROPMODE", "Local"}})
    ASSERT_TRUE(sheet.SetValue(split, global, value));
  ASSERT_TRUE(sheet.SetUp(split));
  const auto assigned = AppliedAssignments(split, 13);
  // Index 8 holds ordinal 9, the first switch. EFFTYPE keeps its own default, since none of the
  // four globals set above feeds it.
  ExpectAssigned({assigned.begin() + 8, assigned.end()}, {{9, "PROPMODE", YWValue("Local"), true},
                                                          {10, "EFFTYPE", YWValue("Vaporization"), true},
                                                          {11, "FLASHBASIS", YWValue("ProcedurePH"), true},
                                                          {12, "PROPDAMPING", YWValue("On"), true},
                                                          {13, "FLASHSMOOTHTOL", YWValue(0.001), true}});
  // A default does not replace a value the user has set: the assignment is still journalled, but
  // as not applied.
  for (int ordinal = 1; ordinal <= 4; ++ordinal) EXPECT_FALSE(assigned[ordinal - 1].applied) << ordinal;

  // Not a link: a later change of the global reaches the switch only through
  // the next run of the assignments.
  ASSERT_TRUE(sheet.SetValue(split, "GLOBALFLASHBASIS", "Procedure"));
  EXPECT_STREQ(split->FLASHBASIS.v(), "ProcedurePH");
  split->ExecuteAssignments(0, 0);
  EXPECT_STREQ(split->FLASHBASIS.v(), "Procedure");
}

// Each switch against its one literal, ignoring case; any other value, in
// the valid list or not, takes the other branch. Both walkers' readers agree.
struct SwitchCase {
  const char* member;
  const char* value;
  int expected;
};

TEST_F(SplitTest, EachSwitchTestComparesWithOneLiteralIgnoringCase) {
  using Test = std::function<int(KZ_TESTSPLIT&)>;
  // Two of the tests are inverted: PolymerForms and DampingFlag give 0 for their literal ("No",
  // "Off") and 1 for anything else, so "Maybe" counts as 1. The comparison covers the full text
  // without trimming, so "Rigorous " with a trailing space fails, as do "Vapor" and "Equations".
  const std::vector<std::pair<Test, std::vector<SwitchCase>>> tests = {
      {[](KZ_TESTSPLIT& m) {
         ReadsCurrent r;
         return int(RigorousMode(r, m));
       },
       {{"PROPMODE", "Rigorous", 1},
        {"PROPMODE", "rIGOROUS", 1},
        {"PROPMODE", "Local", 0},
        {"PROPMODE", "Rigorous ", 0},
        {"PROPMODE", "", 0}}},
      {[](KZ_TESTSPLIT& m) {
         ReadsConstant r;
         return int(PolymerForms(r, m));
       },
       {{"POLYMERPROP", "No", 0}, {"POLYMERPROP", "NO", 0}, {"POLYMERPROP", "Yes", 1}, {"POLYMERPROP", "Maybe", 1}}},
      {[](KZ_TESTSPLIT& m) {
         ReadsCurrent r;
         return int(VaporizationEfficiency(r, m));
       },
       {{"EFFTYPE", "Vaporization", 1},
        {"EFFTYPE", "vaporization", 1},
        {"EFFTYPE", "Murphree", 0},
        {"EFFTYPE", "Vapor", 0}}},
      {[](KZ_TESTSPLIT& m) {
         ReadsConstant r;
         return DampingFlag(r, m);
       },
       {{"PROPDAMPING", "Off", 0}, {"PROPDAMPING", "oFF", 0}, {"PROPDAMPING", "On", 1}, {"PROPDAMPING", "Damped", 1}}},
      {[](KZ_TESTSPLIT& m) {
         ReadsCurrent r;
         return int(SwitchIs(r, m.FLASHBASIS, "Equation"));
       },
       {{"FLASHBASIS", "EQUATION", 1}, {"FLASHBASIS", "SmoothEquation", 0}, {"FLASHBASIS", "Equations", 0}}}};
  for (const auto& [test, cases] : tests)
    for (const SwitchCase& c : cases) {
      // The value goes straight to the switch and no assignments run before the test reads it. The
      // cast is unchecked, so every member named in the table must exist and be a KZ_VarParamProp.
      static_cast<KZ_VarParamProp*>(split->FindPath(c.member))->AssignUser(YWValue(c.value));
      EXPECT_EQ(test(*split), c.expected) << c.member << " \"" << c.value << "\"";
    }
}

struct SplitCase {
  const char* basis;
  const char* mode;
  int components;
  int equations;
};

// SplitTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SplitPasses : public SplitTest, public ::testing::WithParamInterface<SplitCase> {};

// With n components: the fractions, the enthalpy, n compositions, the sum
// balance, the density and the sum over Y (5 + n), and three calls with
// ZFACTOR = 1 (4) or three smoothed forms (3).
TEST_P(SplitPasses, BothPassesAgree) {
  const SplitCase& c = GetParam();
  std::vector<std::string> names = {"A", "B", "C"};
  // Cuts the list to the first n names, so a case may ask for at most three components; more would
  // add empty names. The result replaces the A and B set by the fixture.
  names.resize(c.components);
  ASSERT_TRUE(sheet.SetComponents(split, names));
  // Here the switches are set themselves, not their globals, and must keep these values through
  // the assignments that SetUp runs.
  ASSERT_TRUE(sheet.SetValue(split, "FLASHBASIS", c.basis));
  ASSERT_TRUE(sheet.SetValue(split, "PROPMODE", c.mode));
  ASSERT_TRUE(sheet.SetUp(split));
  EXPECT_EQ(sheet.EquationCount(split), c.equations);
  auto agreement = host::CheckPassAgreement(*split);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// Three components under Equation give 5 + 3 + 4 = 12, and none under SmoothEquation gives 5 + 0 +
// 3 = 8. The mode changes the form of the density equation but not the count. The cases with no
// components cover sums without terms.
INSTANTIATE_TEST_SUITE_P(
    Conventions, SplitPasses,
    ::testing::Values(SplitCase{"Equation", "Rigorous", 0, 9}, SplitCase{"Equation", "Local", 1, 10},
                      SplitCase{"Equation", "Rigorous", 3, 12}, SplitCase{"SmoothEquation", "Local", 0, 8},
                      SplitCase{"SmoothEquation", "Rigorous", 1, 9}, SplitCase{"SmoothEquation", "Local", 3, 11}));

}  // namespace
