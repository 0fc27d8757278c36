// The electrolyte chemistry structure through its factory and the driver:
// members, defaults and the derived tolerances, the reactants and products by
// coefficient magnitude, the reactions of each component, the union
// evaluators, species outside the component list, and a second run after a
// coefficient changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "kz_diagnostic.h"
#include "kz_refs.h"
#include "properties/chemistry.h"
#include "support/assignment_lines.h"
#include "support/host_session.h"

namespace {

using Settings = std::vector<std::pair<const char*, const char*>>;

struct ChemistrySession {
  explicit ChemistrySession(const std::vector<std::string>& components) {
    Journal::Clear();
    HostLinks::Clear();
    chemistry = static_cast<KZ_CHEMISTRY*>(sheet.Add("CHEM", CreateByFactory("CHEMISTRY")));
    EXPECT_TRUE(chemistry && sheet.SetComponents(chemistry, components));
    sheet.Link(chemistry);
  }
  bool Give(const Settings& settings) {
    for (const auto& [path, value] : settings)
      if (!sheet.SetValue(chemistry, path, value)) return false;
    return true;
  }
  bool SetUp(const Settings& settings = {}) { return Give(settings) && sheet.SetUp(chemistry); }
  // A member's value as text: sets as their literal.
  std::string Text(const char* path) const {
    auto* member = dynamic_cast<KZ_VarParamProp*>(chemistry->FindPath(path));
    return member ? member->Value().Text() : "(no member " + std::string(path) + ")";
  }
  // The last round's assignments as "ordinal target value".
  std::vector<std::string> Assignments() const {
    std::vector<std::string> lines;
    const auto& entries = Journal::Entries();
    for (size_t i = sheet.AssignmentsStart(); i < entries.size(); ++i)
      if (entries[i].kind == JournalEntry::kAssign)
        lines.push_back(std::to_string(entries[i].ordinal) + " " + entries[i].PathFrom(chemistry) + " " +
                        entries[i].value.Text());
    return lines;
  }
  ~ChemistrySession() { HostLinks::Clear(); }
  Flowsheet sheet;
  KZ_CHEMISTRY* chemistry = nullptr;
};

// ------------------------------------------------------------------ driver

TEST(ChemistryDriver, OneComponentGivesTheDefaultsAndTheDerivedTolerances) {
  int exitCode = -1;
  const auto transcript = RunDriver("CHEMISTRY --set ComponentList=A", &exitCode);
  EXPECT_EQ(exitCode, 0);
  const std::vector<std::string> members = {
      "  ComponentList  (none)  direction 0",
      "  NRXN  \"Total number of reactions\"  direction 0",
      "  NSRXN  \"Number of salt reactions\"  direction 0",
      "  METHOD  \"Log-transformed formulation option\"  direction 0",
      "  STATUS  \"Reaction Status\"  direction 0",
      "  CTYPE  \"Component types\"  direction 0",
      "  CSALT  \"Index of corresponding salt reaction number by component\"  direction 0",
      "  RXN_STATUS  \"Reaction status\"  direction 0",
      "  RXN_TYPE  \"Reaction type\"  direction 0",
      "  RXN_FORM  \"Reaction form\"  direction 0",
      "  STOIC  \"Reaction stoichiomerty\"  direction 0",
      "  REAC  \"List of reactants\"  direction 0",
      "  PROD  \"List of products\"  direction 0",
      "  ESCALE  \"Equation Scale Factor\"  direction 0",
      "  XTOL  \"Composition smoothing tolerance\"  direction 0",
      "  XTOL2  \"Composition smoothing tolerance squared\"  direction 0",
      "  STOL  \"Salt smoothing tolerance\"  direction 0",
      "  ALOG  \"Log of composition smoothing tolerance\"  direction 0",
      "  DLOG  \"Inverse of Composition smoothing tolerance\"  direction 0",
      "  R1ARRAY  (none)  direction 0",
      "  R2ARRAY  (none)  direction 0",
      "  P1ARRAY  (none)  direction 0",
      "  P2ARRAY  (none)  direction 0",
      "  R1  (none)  direction 0",
      "  R2  (none)  direction 0",
      "  P1  (none)  direction 0",
      "  P2  (none)  direction 0",
      "  GENARRAY  (none)  direction 0",
      "  RXNSET  (none)  direction 0"};
  EXPECT_EQ(Section(transcript, "Members:"), members);

  // With no reactions only the scalars, CSALT(A) and RXNSET(A) are assigned;
  // XTOL2 and DLOG are the double product and quotient of 1e-30, which are
  // not the decimal literals 1e-60 and 1e30.
  const double xtol = 1e-30;
  ASSERT_NE(xtol * xtol, 1e-60);
  ASSERT_NE(1 / xtol, 1e30);
  auto exact = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return std::string(text);
  };
  ExpectAssignments(AssignmentLines(Section(transcript, "Assignments:")), {{1, "NRXN", "set", ""},
                                                                           {2, "NSRXN", "set", ""},
                                                                           {3, "METHOD.VALID", "set", "Log\"NoLog\""},
                                                                           {4, "METHOD", "text", "\"NoLog\""},
                                                                           {5, "CSALT(A)", "integer", "0"},
                                                                           {9, "ESCALE", "real", "1"},
                                                                           {10, "XTOL", "real", "1e-30"},
                                                                           {11, "XTOL2", "real", exact(xtol * xtol)},
                                                                           {12, "STOL", "real", "0.001"},
                                                                           {13, "ALOG", "real", "-69.07755278982137"},
                                                                           {14, "DLOG", "real", exact(1 / xtol)},
                                                                           {29, "RXNSET(A)", "set", ""}});
  EXPECT_TRUE(Section(transcript, "Equations:").empty());
}

// A global structure given on the command line is set up with its element
// values before the instance; an element that never comes fails the set-up.
TEST(ChemistryDriver, AStructureIsGivenThroughTheDriver) {
  const std::string chemistry =
      "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=A,B --set Chemistry.e1.NRXN=1 ";
  int exitCode = -1;
  auto transcript = RunDriver(chemistry + "--set 'Chemistry.E1.STOIC(1, B)=2' WORKSTREAM", &exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(Section(transcript, "Equations:").empty()) << "the instance is set up too";
  RunDriver(chemistry + "--set 'Chemistry.E1.STOIC(2, B)=2' WORKSTREAM", &exitCode);
  EXPECT_EQ(exitCode, 2) << "reaction 2 is not in NRXN: the user's value is refused";
  RunDriver(chemistry + "--set Chemistry.E1.NOSUCH=2 WORKSTREAM", &exitCode);
  EXPECT_EQ(exitCode, 2);
}

// ------------------------------------------------------------- derivations

TEST(ChemistryAssignments, ALaterToleranceShowsInTheNextRun) {
  ChemistrySession s({"A"});
  ASSERT_TRUE(s.SetUp());
  EXPECT_EQ(s.Text("CTYPE(A)"), "VLE");
  ASSERT_TRUE(s.SetUp({{"XTOL", "1e-10"}}));
  EXPECT_EQ(s.chemistry->XTOL2.v(), 1e-10 * 1e-10);
  EXPECT_DOUBLE_EQ(s.chemistry->ALOG.v(), -23.025850929940457);
  EXPECT_EQ(s.chemistry->DLOG.v(), 1 / 1e-10);
}

// The square, logarithm and reciprocal of XTOL take no value of the user's:
// one is refused once, and the derived value built on.
TEST(ChemistryAssignments, TheToleranceDerivativesTakeNoValueOfTheUsers) {
  struct Case {
    const char* path;
    double (*derived)(KZ_CHEMISTRY&);
    double expected;
  };
  const Case cases[] = {
      {"XTOL2", [](KZ_CHEMISTRY& c) { return c.XTOL2.v(); }, 1e-10 * 1e-10},
      {"ALOG", [](KZ_CHEMISTRY& c) { return c.ALOG.v(); }, -23.025850929940457},
      {"DLOG", [](KZ_CHEMISTRY& c) { return c.DLOG.v(); }, 1 / 1e-10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ChemistrySession s({"A"});
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s.SetUp({{"XTOL", "1e-10"}, {c.path, "2"}}));
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(s.sheet.UserValueRefused());
    EXPECT_EQ(reported, "vlnexp: Structure CHEMISTRY: " + std::string(c.path) +
                            " is derived from XTOL: it takes no value of its own\n");
    EXPECT_DOUBLE_EQ(c.derived(*s.chemistry), c.expected);
  }
}

// Components: S "Salt", I1 and I2 "Ion", D "Dis", V and W "VLE", X in no
// reaction. Reactions:
//   0 "Equil": I2 -> (coefficient 0)
//   1 "Salt":  S (-1) -> I1 (1), I2 (-2), D (1)
//   2 "salt":  S (-1), V (2) -> I1 (1)
//   3 "Equil": S (-1), D (-2) -> I1 (2), V (3)
//   4 "Dis":   D (0.5), W (-1) -> V (1.0000001), W (-1)
//   5 "Equil": V (0) ->
const Settings kReactions = {
    {"NRXN", "0,1,2,3,4,5"}, {"CTYPE(S)", "Salt"},    {"CTYPE(I1)", "Ion"},    {"CTYPE(I2)", "Ion"},
    {"CTYPE(D)", "Dis"},     {"RXN_TYPE(1)", "Salt"}, {"RXN_TYPE(2)", "salt"}, {"RXN_TYPE(4)", "Dis"},
    {"REAC(0)", "I2"},       {"REAC(1)", "S"},        {"PROD(1)", "I1,I2,D"},  {"REAC(2)", "S,V"},
    {"PROD(2)", "I1"},       {"REAC(3)", "S,D"},      {"PROD(3)", "I1,V"},     {"REAC(4)", "D,W"},
    {"PROD(4)", "V,W"},      {"REAC(5)", "V"},        {"STOIC(1, S)", "-1"},   {"STOIC(1, I1)", "1"},
    {"STOIC(1, I2)", "-2"},  {"STOIC(1, D)", "1"},    {"STOIC(2, S)", "-1"},   {"STOIC(2, V)", "2"},
    {"STOIC(2, I1)", "1"},   {"STOIC(3, S)", "-1"},   {"STOIC(3, D)", "-2"},   {"STOIC(3, I1)", "2"},
    {"STOIC(3, V)", "3"},    {"STOIC(4, D)", "0.5"},  {"STOIC(4, W)", "-1"},   {"STOIC(4, V)", "1.0000001"}};
const std::vector<std::string> kChemistryComponents = {"S", "I1", "I2", "D", "V", "W", "X"};

TEST(ChemistryAssignments, SpeciesGoByCoefficientMagnitudeAndSaltReactionsLeaveSaltsOut) {
  ChemistrySession s(kChemistryComponents);
  ASSERT_TRUE(s.SetUp(kReactions));
  struct Reaction {
    int i;
    const char *r1, *r2, *p1, *p2;
  };
  const Reaction reactions[] = {{0, "", "", "", ""},           {1, "", "", "I1\"", "I2\""}, {2, "", "V\"", "I1\"", ""},
                                {3, "S\"", "D\"", "", "I1\""}, {4, "W\"", "", "W\"", ""},   {5, "", "", "", ""}};
  for (const Reaction& r : reactions) {
    const std::string i = "(" + std::to_string(r.i) + ")";
    EXPECT_EQ(s.Text(("R1" + i).c_str()), r.r1) << i;
    EXPECT_EQ(s.Text(("R2" + i).c_str()), r.r2) << i;
    EXPECT_EQ(s.Text(("P1" + i).c_str()), r.p1) << i;
    EXPECT_EQ(s.Text(("P2" + i).c_str()), r.p2) << i;
  }
  // Every reaction a component is listed in, whatever its coefficient; never 0.
  const std::vector<std::pair<const char*, const char*>> taking = {
      {"S", "1\"2\"3\""},    {"I1", "1\"2\"3\""}, {"I2", "1\""}, {"D", "1\"3\"4\""},
      {"V", "2\"3\"4\"5\""}, {"W", "4\""},        {"X", ""}};
  for (const auto& [c, reactionsOf] : taking)
    EXPECT_EQ(s.Text(("RXNSET(" + std::string(c) + ")").c_str()), reactionsOf) << c;
  EXPECT_EQ(s.chemistry->GENARRAY(5, "V").v(), 5) << "listed with coefficient 0";
  EXPECT_EQ(s.chemistry->GENARRAY(0, "I2").v(), 0);
  EXPECT_EQ(s.chemistry->GENARRAY(3, "X").v(), 0);
}

// The statements of one reaction run in the order the reactions' loop gives
// them, then those of each component, with their kinds.
TEST(ChemistryAssignments, OneSaltReactionRunsItsStatementsInOrder) {
  ChemistrySession s({"S", "I1", "I2"});
  ASSERT_TRUE(s.SetUp({{"NRXN", "1"},
                       {"NSRXN", "1"},
                       {"RXN_TYPE(1)", "Salt"},
                       {"REAC(1)", "S"},
                       {"PROD(1)", "I1,I2"},
                       {"STOIC(1, S)", "-1"},
                       {"STOIC(1, I1)", "1"},
                       {"STOIC(1, I2)", "-2"},
                       {"CTYPE(S)", "Salt"},
                       {"CTYPE(I1)", "Ion"},
                       {"CTYPE(I2)", "Ion"}}));
  const std::vector<std::string> expected = {"1 NRXN ",
                                             "2 NSRXN ",
                                             "3 METHOD.VALID Log\"NoLog\"",
                                             "4 METHOD NoLog",
                                             "5 CSALT(S) 0",
                                             "5 CSALT(I1) 0",
                                             "5 CSALT(I2) 0",
                                             "6 STOIC(1, S) 0",
                                             "6 STOIC(1, I1) 0",
                                             "6 STOIC(1, I2) 0",
                                             "7 REAC(1) ",
                                             "8 PROD(1) ",
                                             "9 ESCALE 1",
                                             "10 XTOL 1e-30",
                                             "11 XTOL2 1.0000000000000001e-60",
                                             "12 STOL 0.001",
                                             "13 ALOG -69.07755278982137",
                                             "14 DLOG 9.999999999999999e+29",
                                             "19 R1(1) ",
                                             "20 R2(1) ",
                                             "21 P1ARRAY(1, I1) I1",
                                             "23 P2ARRAY(1, I2) I2",
                                             "25 P1(1) I1\"",
                                             "26 P2(1) I2\"",
                                             "27 GENARRAY(1, S) 0",
                                             "27 GENARRAY(1, I1) 0",
                                             "27 GENARRAY(1, I2) 0",
                                             "28 GENARRAY(1, S) 1",
                                             "29 RXNSET(S) 1\"",
                                             "28 GENARRAY(1, I1) 1",
                                             "29 RXNSET(I1) 1\"",
                                             "28 GENARRAY(1, I2) 1",
                                             "29 RXNSET(I2) 1\""};
  EXPECT_EQ(s.Assignments(), expected);
  for (const auto& e : Journal::Of(JournalEntry::kAssign)) {
    const bool integer = e.ordinal == 5 || e.ordinal == 6 || e.ordinal == 27 || e.ordinal == 28;
    EXPECT_EQ(e.value.ValueType() == YWValue::kInteger, integer) << e.ordinal;
  }
}

// The user's list that names a species that is no component is refused,
// once per run for each list, and taken back: nothing is sorted from it, the
// others are sorted as ever.
TEST(ChemistryAssignments, AListNamingASpeciesOutsideTheComponentListIsRefusedAndTakenBack) {
  ChemistrySession s({"A", "B"});
  const int diagnostics = host::DiagnosticCount();
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(s.SetUp({{"NRXN", "1,2"},
                       {"REAC(1)", "A,Q"},
                       {"PROD(1)", "B"},
                       {"PROD(2)", "Z"},
                       {"STOIC(1, A)", "1"},
                       {"STOIC(1, B)", "2"}}));
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(host::DiagnosticCount(), diagnostics + 2);
  EXPECT_TRUE(s.sheet.UserValueRefused());
  EXPECT_NE(reported.find("REAC(1) names Q, which the component list does not hold"), std::string::npos) << reported;
  EXPECT_NE(reported.find("PROD(2) names Z, which the component list does not hold"), std::string::npos) << reported;
  EXPECT_EQ(s.Text("R1(1)"), "");
  EXPECT_EQ(s.Text("P2(1)"), "B\"");
  EXPECT_EQ(s.Text("P1(2)"), "");
  EXPECT_EQ(s.Text("RXNSET(A)"), "");
  EXPECT_EQ(s.Text("RXNSET(B)"), "1\"");
}

// A second run after a coefficient or a reaction type changes clears the
// working-array elements it no longer gives, under their statements'
// ordinals; the first run clears nothing.
TEST(ChemistryAssignments, ASecondRunClearsNamesItNoLongerGives) {
  ChemistrySession s({"A", "B", "S"});
  ASSERT_TRUE(s.SetUp({{"NRXN", "1"},
                       {"CTYPE(S)", "Salt"},
                       {"REAC(1)", "A,S"},
                       {"PROD(1)", "B"},
                       {"STOIC(1, A)", "1"},
                       {"STOIC(1, S)", "1"},
                       {"STOIC(1, B)", "2"}}));
  EXPECT_EQ(s.Text("R1(1)"), "A\"S\"");
  EXPECT_EQ(s.Text("P2(1)"), "B\"");
  std::vector<std::string> working;
  for (const std::string& line : s.Assignments())
    if (line.find("1ARRAY") != std::string::npos || line.find("2ARRAY") != std::string::npos) working.push_back(line);
  EXPECT_EQ(working, (std::vector<std::string>{"16 R1ARRAY(1, A) A", "16 R1ARRAY(1, S) S", "24 P2ARRAY(1, B) B"}));

  // A's coefficient becomes 3 and the reaction a salt reaction: A and S leave
  // R1 (statement 15 now), B moves from P2 to P1.
  ASSERT_TRUE(s.SetUp({{"STOIC(1, A)", "3"}, {"RXN_TYPE(1)", "Salt"}, {"STOIC(1, B)", "-1"}}));
  EXPECT_EQ(s.Text("R1(1)"), "");
  EXPECT_EQ(s.Text("P1(1)"), "B\"");
  EXPECT_EQ(s.Text("P2(1)"), "");
  working.clear();
  for (const std::string& line : s.Assignments())
    if (line.find("1ARRAY") != std::string::npos || line.find("2ARRAY") != std::string::npos) working.push_back(line);
  EXPECT_EQ(working, (std::vector<std::string>{"15 R1ARRAY(1, A) ", "15 R1ARRAY(1, S) ", "21 P1ARRAY(1, B) B",
                                               "23 P2ARRAY(1, B) "}));
}

// What the chemistry derives from its reactions takes no value of the
// user's: GENARRAY(i, c) is i where c is a reactant or product of reaction
// i, else 0, and the working arrays hold c's own name where c goes to their
// set by its coefficient, else the empty text. A value of the user's that
// differs is refused once and the derived one is built on; one that agrees
// is taken without a word.
TEST(ChemistryAssignments, TheDerivedArraysTakeNoValueOfTheUsers) {
  const Settings reaction = {{"NRXN", "1"},          {"REAC(1)", "A"}, {"PROD(1)", "B"}, {"CTYPE(S)", "Salt"},
                             {"STOIC(1, A)", "-1"}, {"STOIC(1, B)", "1"}};
  struct Case {
    const char* path;
    const char* given;
    const char* derived;  // the value built on
    const char* set;      // the set formed from the array
    const char* formed;   // its value
  };
  const Case cases[] = {
      {"GENARRAY(1, W)", "1", "0", "RXNSET(W)", ""},
      {"GENARRAY(1, A)", "0", "1", "RXNSET(A)", "1\""},
      {"GENARRAY(1, A)", "1", "1", "RXNSET(A)", "1\""},
      {"R1ARRAY(1, S)", "S", "", "R1(1)", "A\""},
      {"R1ARRAY(1, A)", "B", "A", "R1(1)", "A\""},
      {"R1ARRAY(1, A)", "a", "a", "R1(1)", "a\""},
      {"R2ARRAY(1, A)", "A", "", "R2(1)", ""},
      {"P2ARRAY(1, B)", "B", "", "P2(1)", ""},
      {"P1ARRAY(1, W)", "W", "", "P1(1)", "B\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + "=" + c.given);
    ChemistrySession s({"A", "B", "S", "W"});
    Settings settings = reaction;
    settings.push_back({c.path, c.given});
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s.SetUp(settings));
    const std::string reported = ::testing::internal::GetCapturedStderr();
    const bool refused = std::string(c.given) != c.derived;
    EXPECT_EQ(s.sheet.UserValueRefused(), refused) << reported;
    if (refused)
      EXPECT_EQ(reported, "vlnexp: Structure CHEMISTRY: " + std::string(c.path) + " is derived from " +
                              (c.path[0] == 'G' ? "the reactions' species" : "its species, their types and coefficients") +
                              ": it takes no value of its own\n");
    else
      EXPECT_EQ(reported, "");
    EXPECT_EQ(s.Text(c.path), c.derived);
    EXPECT_EQ(s.Text(c.set), c.formed);
  }
}

// NSRXN, given with the chemistry, holds reactions of its NRXN whose
// RXN_TYPE is "Salt", in any case: another value is refused once, in words
// naming what it must agree with, and while the host keeps the set as
// given the chemistry builds on no salt reaction in its place, as without
// the value. A value its row refuses is refused once, by the row.
TEST(ChemistryAssignments, SaltReactionsAreReactionsOfNrxnWhoseTypeIsSalt) {
  const std::string words = ": its salt reactions must be reactions of NRXN whose RXN_TYPE is \"Salt\"\n";
  struct Case {
    Settings settings;
    std::string reported;  // empty where the value is taken
    const char* builtOn;   // NSRXN as the library reads it
  };
  const Case cases[] = {
      {{{"NRXN", "1"}, {"NSRXN", "2"}}, "NSRXN holds 2, which NRXN does not hold" + words, ""},
      {{{"NRXN", "1"}, {"NSRXN", "1"}}, "NSRXN holds 1, whose RXN_TYPE is not \"Salt\"" + words, ""},
      {{{"NRXN", "0,1"}, {"RXN_TYPE(0)", "Salt"}, {"NSRXN", "0,1,7"}},
       "NSRXN holds 7, which NRXN does not hold, and 1, whose RXN_TYPE is not \"Salt\"" + words,
       ""},
      {{{"NSRXN", "-1"}}, "NSRXN holds -1, below its lower bound 0\n", ""},
      {{{"NRXN", "1,2"}, {"RXN_TYPE(2)", "SALT"}, {"NSRXN", "2"}}, "", "2\""},
      {{{"NRXN", "0,1"}, {"RXN_TYPE(0)", "Salt"}, {"RXN_TYPE(1)", "salt"}, {"NSRXN", "0,1"}}, "", "0\"1\""},
      {{{"NRXN", "1"}, {"NSRXN", ""}}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.back().second);
    ChemistrySession s({"A", "B"});
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s.SetUp(c.settings));
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.sheet.UserValueRefused(), !c.reported.empty()) << reported;
    EXPECT_EQ(reported, c.reported.empty() ? "" : "vlnexp: Structure CHEMISTRY: " + c.reported);
    EXPECT_EQ(refused_values::Of(s.chemistry->NSRXN).Text(), c.builtOn);
  }
}

// The types of the reactions are read as they stand once every run is over:
// a type given in a later set-up, to an element an earlier one made, makes
// NSRXN's reaction a salt reaction; one changed from "Salt" refuses it then.
TEST(ChemistryAssignments, ASaltReactionsTypeIsReadAsItStandsOnceTheRunsAreOver) {
  ChemistrySession s({"A", "B"});
  ASSERT_TRUE(s.SetUp({{"NRXN", "1"}}));
  EXPECT_EQ(s.Text("RXN_TYPE(1)"), "Equil");
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(s.SetUp({{"RXN_TYPE(1)", "Salt"}, {"NSRXN", "1"}}));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(s.sheet.UserValueRefused());
  EXPECT_EQ(refused_values::Of(s.chemistry->NSRXN).Text(), "1\"");
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(s.SetUp({{"RXN_TYPE(1)", "Dis"}}));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vlnexp: Structure CHEMISTRY: NSRXN holds 1, whose RXN_TYPE is not \"Salt\": its salt reactions must be "
            "reactions of NRXN whose RXN_TYPE is \"Salt\"\n");
  EXPECT_TRUE(s.sheet.UserValueRefused());
  EXPECT_EQ(refused_values::Of(s.chemistry->NSRXN).Text(), "");
  EXPECT_EQ(s.Text("NSRXN"), "1\"");  // the host keeps it as given
}

// Each evaluator hands back its one shared result, cleared for every call.
TEST(ChemistryAssignments, EachUnionEvaluatorClearsItsOneResult) {
  ChemistrySession s(kChemistryComponents);
  ASSERT_TRUE(s.SetUp(kReactions));
  KZ_CHEMISTRY& c = *s.chemistry;
  KZ_IntegerSetIter i(KZ_IntSetValue("1\"3\"5\""));
  ASSERT_TRUE(i.Next());
  KZ_SetValue& first = c.UnionFn78388536(i);
  EXPECT_EQ(first.Text(), "I1\"\"") << "I1, and the empty text of I2 and D";
  ASSERT_TRUE(i.Next());
  KZ_SetValue& second = c.UnionFn78388536(i);
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.Text(), "\"") << "reaction 3 has no product of magnitude 1";
  ASSERT_TRUE(i.Next());
  EXPECT_EQ(c.UnionFn78388536(i).Text(), "") << "reaction 5 has no products";
  EXPECT_EQ(c.UnionFn78366128(i).Text(), "\"");
  KZ_StringSetIter v(KZ_StrSetValue("V\"X\""));
  ASSERT_TRUE(v.Next());
  EXPECT_EQ(c.UnionFn78400176(v).Text(), "0\"2\"3\"4\"5\"");
  ASSERT_TRUE(v.Next());
  EXPECT_EQ(c.UnionFn78400176(v).Text(), "0\"");
}

TEST(ChemistryIdentity, ItDerivesFromItsOwnIdInAnyCaseAndFromItsBase) {
  ChemistrySession s({});
  EXPECT_TRUE(s.chemistry->ContainerDerivesFrom("structure chemistry\tv7.2"));
  EXPECT_TRUE(s.chemistry->ContainerDerivesFrom(KZ_GENERICSTRUCTURE::KZ_ContainerId()));
  EXPECT_FALSE(s.chemistry->ContainerDerivesFrom("Model PROPS_EFLASH\tV7.2"));
}

}  // namespace
