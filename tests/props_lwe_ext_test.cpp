// The liquid-water equilibrium on its holder's state against the
// liquid-water equilibrium: the same members with eight references after the
// globals, the same assignments and equations on the objects the references
// are linked to (standing alone, those of the host's holder PARENT), and
// call identifiers of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "support/model_session.h"

namespace {

// Water stands neither first nor last, so an expectation that held merely because of its position
// would show up. Four components make the even composition 0.25.
const std::vector<std::string> kLweExtComponents = {"A", "Water", "B", "C"};
// The order counts: it is the order in which the references must be registered.
const std::vector<std::string> kLweExtReferences = {"HL1", "HL2", "LF1", "LF2", "P", "T", "X1", "X2"};

// Removes each "PARENT." (7 characters) until none is left, so "PARENT.LF1 PARENT.X1(A)" becomes
// "LF1 X1(A)". A line without the prefix comes back unchanged.
std::string WithoutParent(std::string line) {
  for (size_t at; (at = line.find("PARENT.")) != std::string::npos;) line.erase(at, 7);
  return line;
}

TEST(LiquidWaterBound, RegistersTheGlobalsThenEightReferencesThenTheOtherMembers) {
  // Flattens each registration into one text of name, description and, for a reference, the word
  // external, so whole lists can be compared at once. ComponentList is dropped because it is not
  // one of the members under comparison.
  auto registered = [](const char* type) {
    FactorySession s(type, kLweExtComponents);
    std::vector<std::string> rows;
    for (const auto& e : Journal::Of(JournalEntry::kRegister, s.model))
      if (e.name != "ComponentList")
        rows.push_back(e.name + " " + e.description.value_or("(none)") + (e.text == "external" ? " external" : ""));
    return rows;
  };
  const auto plain = registered("PROPS_LWE");
  // The expected list is derived from the plain form: its nine globals, the eight references, then
  // what is left of its rows in their own order.
  std::vector<std::string> expected(plain.begin(), plain.begin() + 9);
  const std::set<std::string> references(kLweExtReferences.begin(), kLweExtReferences.end());
  for (const std::string& name : kLweExtReferences) expected.push_back(name + " (none) external");
  // The name is cut at the first blank before the lookup, so a longer name that merely begins with
  // T or P is not mistaken for a reference.
  for (auto row = plain.begin() + 9; row != plain.end(); ++row)
    if (!references.count(row->substr(0, row->find(' ')))) expected.push_back(*row);
  const auto bound = registered("PROPS_LWE_EXT");
  EXPECT_EQ(bound, expected);
  // Nine globals, eight references and 22 other members.
  EXPECT_EQ(bound.size(), 39u);
}

// The same 24 assignments; the bounds of T and P and the even compositions
// of X1 and X2 on the linked objects, over the form's own list.
TEST(LiquidWaterBound, AssignsWhatThePlainFormAssignsToTheLinkedObjects) {
  // The journal is read without a model filter here, and PathFrom gives each target's path as seen
  // from the session's model, so assignments that land on linked objects are listed too.
  auto assigned = [](const char* type) {
    FactorySession s(type, kLweExtComponents);
    EXPECT_TRUE(s.SetUp({{"POLYMERPROP", "Yes"}}));
    std::vector<std::string> rows;
    for (const auto& e : Journal::Of(JournalEntry::kAssign))
      rows.push_back(std::to_string(e.ordinal) + " " + e.PathFrom(s.model) + " " + e.value.Text());
    return rows;
  };
  std::vector<std::string> expected;
  for (std::string row : assigned("PROPS_LWE")) {
    const int ordinal = std::stoi(row);
    // Ordinals 13 to 16 are the bounds of T and P, 17 and 18 the compositions X1 and X2. The
    // prefix goes in after the first blank: "17 X1(A) 0.25" becomes "17 PARENT.X1(A) 0.25".
    if (ordinal >= 13 && ordinal <= 18) row.insert(row.find(' ') + 1, "PARENT.");
    expected.push_back(row);
  }
  const auto bound = assigned("PROPS_LWE_EXT");
  EXPECT_EQ(bound, expected);
  // Written out in full because the comparison above would also pass if both forms assigned the
  // same wrong value. Z, at ordinal 19, has no prefix.
  const std::vector<std::string> compositions = {
      "17 PARENT.X1(A) 0.25", "17 PARENT.X1(Water) 0.25", "17 PARENT.X1(B) 0.25", "17 PARENT.X1(C) 0.25",
      "18 PARENT.X2(A) 0.25", "18 PARENT.X2(Water) 0.25", "18 PARENT.X2(B) 0.25", "18 PARENT.X2(C) 0.25",
      "19 Z(A) 0.25",         "19 Z(Water) 0.25",         "19 Z(B) 0.25",         "19 Z(C) 0.25"};
  for (const std::string& row : compositions) EXPECT_NE(std::find(bound.begin(), bound.end(), row), bound.end()) << row;
}

TEST(LiquidWaterBound, StatesThePlainFormsEquationsOnTheLinkedObjectsInEveryConfiguration) {
  for (const char* basis : {"Equation", "SmoothEquation", "ProcedurePH"})
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* polymer : {"No", "Yes"}) {
        // The segment is given both as a setting and as an option of the session, as the polymer
        // calls need one.
        const FactorySession::Settings settings = {
            {"GLOBALFLASHBASIS", basis}, {"POLYMERPROP", polymer}, {"PROPMODE", mode}, {"SEGMENTS", "S1"}};
        FactorySession plain("PROPS_LWE", kLweExtComponents, {{"SEGMENTS", "S1"}});
        FactorySession bound("PROPS_LWE_EXT", kLweExtComponents, {{"SEGMENTS", "S1"}});
        ASSERT_TRUE(plain.SetUp(settings));
        ASSERT_TRUE(bound.SetUp(settings));
        const std::string label = std::string(basis) + " " + mode + " " + polymer;
        std::vector<std::string> equations, calls, plainCalls;
        // The prefix is stripped from the bound form alone; the plain form is compared as written.
        for (const auto& line : bound.Written()) equations.push_back(WithoutParent(line));
        EXPECT_EQ(equations, plain.Written()) << label;
        // Identifiers are left out of the comparison because the two forms differ in them by
        // design.
        for (const auto& call : bound.Calls()) calls.push_back(call.statement + ": " + WithoutParent(call.arguments));
        for (const auto& call : plain.Calls()) plainCalls.push_back(call.statement + ": " + call.arguments);
        EXPECT_EQ(calls, plainCalls) << label;
        auto agreement = host::CheckPassAgreement(*bound.model);
        EXPECT_TRUE(agreement.Agrees()) << label << agreement.Report();
      }
  // The terms of the references stand on the linked objects.
  FactorySession bound("PROPS_LWE_EXT", {"A", "Water"});
  ASSERT_TRUE(bound.SetUp({}));
  const auto written = bound.Written();
  ASSERT_GE(written.size(), 2u);
  EXPECT_EQ(written[1],
            "Comp_constraint, 2: opMinus Z(A) opPlus opTimes PARENT.LF1 PARENT.X1(A) opTimes PARENT.LF2 "
            "PARENT.X2(A)");
}

TEST(LiquidWaterBound, EveryCallHasItsOwnIdentifier) {
  // The 18 calls that can occur over the four configurations below, each with a different number.
  const std::map<std::string, int> expected = {
      {"Equilibrium3", 88712080},      {"Equilibrium4", 88712688},       {"Rig_enth_mol_liq2", 88713776},
      {"Rig_dens_mol_liq2", 88714384}, {"Rig_molweight1", 88714880},     {"Rig_enth_mol_liq1", 88716712},
      {"Rig_dens_mol_liq1", 88717408}, {"Rig_klwvalues", 88718072},      {"KZ_Eqn21", 88719088},
      {"KZ_Eqn22", 88720024},          {"KZ_Eqn23", 88720936},           {"Loc_lwe_par", 88722544},
      {"Loc_enth_mol_liq1", 88723240}, {"Loc_dens_mass_liq1", 88723840}, {"Loc_molewt_liq1", 88724416},
      {"Loc_enth_mol_liq2", 88725536}, {"Loc_dens_mass_liq2", 88726096}, {"Loc_klwvalues", 88727168}};
  // No single configuration states all the calls, since the mode and the polymer switch exclude
  // one another's. The map gathers them by statement name, and a name met again overwrites its
  // earlier entry.
  std::map<std::string, int> found;
  for (const char* mode : {"Rigorous", "Local"})
    for (const char* polymer : {"No", "Yes"}) {
      FactorySession s("PROPS_LWE_EXT", kLweExtComponents);
      ASSERT_TRUE(s.SetUp({{"POLYMERPROP", polymer}, {"PROPMODE", mode}}));
      for (const auto& call : s.Calls()) found[call.statement] = call.callId;
    }
  // Comparing whole maps reports a missing or additional statement as well as a changed
  // identifier.
  EXPECT_EQ(found, expected);
}

TEST(LiquidWaterBound, AWaterIdThatNamesNoComponentOfItsOwnListFailsEveryConfiguration) {
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure"})
    for (const char* mode : {"Rigorous", "Local"}) {
      // The list leaves out Water, which the other tests in this file include.
      FactorySession s("PROPS_LWE_EXT", {"A", "B"});
      // The count is taken beforehand and compared relatively, because earlier set-ups may already
      // have raised diagnostics.
      const int diagnostics = host::DiagnosticCount();
      EXPECT_FALSE(s.SetUp({{"GLOBALFLASHBASIS", basis}, {"GLOBALPROPMODE", mode}})) << basis << " " << mode;
      EXPECT_GT(host::DiagnosticCount(), diagnostics);
      // A failed set-up must leave the model without equations, not with some of them.
      EXPECT_TRUE(s.model->Equations().empty());
    }
}

}  // namespace
