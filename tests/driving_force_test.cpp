// The driving-force concentration models inside a test reaction model that
// holds them as a reaction model does: each basis's equations and calls, the
// molality forms under their run-time conditions, what a basis cannot serve,
// and the binding model that feeds each concentration model its phase.
#include <gtest/gtest.h>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"
#include "support/assignment_lines.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/model_session.h"
#include "support/reaction_holder_type.h"
#include "support/reaction_set.h"
#include "support/test_helpers.h"

namespace {

// A + 2 B -> C in the liquid and D -> A in the vapour, so that both phases are
// active, without heats of reaction; concentration types as given.
ReactionValues TwoPhases(const ReactionValues& concentrationTypes) {
  // Both reactions are always present; a caller varies only the rows appended at the end. With no
  // rows the set has reactions but no NCONCTYPE entry.
  ReactionValues values = {{"RXNSET", "R1,R2"}, {"RXNLIST(1)", "R1"},         {"RXNLIST(2)", "R2"},
                           {"NCLS", "1"},       {"ACTIVECLS(1)", "PowerLaw"}, {"CALCHEATOFREACTION", "No"}};
  for (const auto& v : Reaction("R1", "Liquid", {{"A", -1}, {"B", -2}, {"C", 1}})) values.push_back(v);
  for (const auto& v : Reaction("R2", "Vapor", {{"D", -1}, {"A", 1}})) values.push_back(v);
  values.insert(values.end(), concentrationTypes.begin(), concentrationTypes.end());
  return values;
}

// The test reaction model R over the components, its configuration named.
struct ReactorSession {
  // The checks in here are EXPECT and not ASSERT, because the ASSERT macros return from the
  // function they stand in, which a constructor does not allow. A refused component list is
  // therefore reported, and the test goes on.
  explicit ReactorSession(const ReactionValues& concentrationTypes,
                          const std::vector<std::string>& components = {"A", "B", "Water"}) {
    Journal::Clear();
    reactor = AddInstance<KZ_TESTREACTOR>(sheet, "R");
    EXPECT_TRUE(sheet.SetComponents(reactor, components));
    // The set has to stand before SetUp names RXNCFG on the reactor, so it is defined here and not
    // with the settings.
    DefineReactionSet(sheet, TwoPhases(concentrationTypes));
    sheet.Link(reactor);
  }
  // Names the configuration first, then applies the settings in the order given, and only then
  // sets up, so the equations are already built from them. Paths are relative to the reactor, as
  // in DRVFORCE(1).CBASIS. The first value refused ends it with false and nothing is set up, which
  // is why callers wrap it in ASSERT_TRUE.
  bool SetUp(const std::vector<std::pair<std::string, std::string>>& settings = {}) {
    if (!sheet.SetValue(reactor, "IRXNCFG", "RXNCFG")) return false;
    for (const auto& [path, value] : settings)
      if (!sheet.SetValue(reactor, path, value)) return false;
    return sheet.SetUp(reactor);
  }
  // The equations of a model of the reactor, "name, block: tokens", terms
  // named from the reactor.
  std::vector<std::string> Written(const KZ_ModelType& model) const {
    std::vector<std::string> lines;
    for (const auto& e : model.Equations()) {
      // The emptiness test must come first, since tokens[0] of an equation without tokens does not
      // exist. A call is reduced to the word CALL, so its arguments are not compared through
      // Written; CallLines gives them.
      const bool call = !e.tokens.empty() && e.tokens[0].kind == ExprToken::kProc;
      // The block is counted from the model's own first block, so the expected texts do not change
      // with the number of blocks that come before it on the sheet.
      lines.push_back(e.name + ", " + std::to_string(e.block - sheet.FirstBlock(&model)) + ": " +
                      (call ? "CALL" : host::RenderTokens(e.tokens, reactor)));
    }
    return lines;
  }
  KZ_MF2CONC& Concentration(int i = 1) const { return reactor->DRVFORCE(i); }
  Flowsheet sheet;
  KZ_TESTREACTOR* reactor = nullptr;
};

// One concentration type in the liquid, by molarity.
const ReactionValues kOneType = {
    {"NCONCTYPE", "1"}, {"ACTIVECONCTYPE(1,1)", "Liquid"}, {"ACTIVECONCTYPE(1,2)", "Molarity"}};

// The call ids of the model's procedure calls, in order.
std::vector<int> CallIds(KZ_ModelType& model) {
  std::vector<int> ids;
  // " id " is four characters long, hence the 4; stoi then stops at the first character that is
  // not a digit. "KZ_Eqn8 mode 0 id 86864128 flag 0: ..." gives 86864128. Each line has to contain
  // " id " for this to hold.
  for (const std::string& line : CallLines(model)) ids.push_back(std::stoi(line.substr(line.find(" id ") + 4)));
  return ids;
}

TEST(DrivingForce, RegistersTheGlobalsTheSortedReferencesThenItsMembers) {
  FactorySession s("MF2CONC", {"A"});
  // The vectors are compared element by element, so the order counts as much as the names:
  // globals, then references marked external, then the model's own members, which carry no kind
  // here. nullopt stands where no description is expected.
  const std::vector<Registration> expected = {{"BAR_TO_N_M2", std::nullopt, "global"},
                                              {"KMOLE_TO_MOLE", std::nullopt, "global"},
                                              {"WATERID", "Water component ID", "global"},
                                              {"ICFG", std::nullopt, "external"},
                                              {"IRXNCFGMODEL", std::nullopt, "external"},
                                              {"P", std::nullopt, "external"},
                                              {"T", std::nullopt, "external"},
                                              {"P_REF", std::nullopt},
                                              {"PHASE", "Phase of Conc"},
                                              {"CBASIS", "Concentration basis used in Conc"},
                                              {"Z", std::nullopt},
                                              {"CONC", std::nullopt},
                                              {"RHO", std::nullopt},
                                              {"MW", std::nullopt},
                                              {"FUGA_COEFF_VAP", std::nullopt},
                                              {"FUGA_COEFF_LIQ", std::nullopt},
                                              {"GAMMA", std::nullopt}};
  EXPECT_EQ(OwnRegistrations(s.model), expected);
  ASSERT_TRUE(s.SetUp({}));
  // The value tests further down rest on these numbers: 1000 in the molality, 100000 in the
  // partial pressure and 1.01325 in the activity.
  ExpectAssignments(OwnAssignmentLines(s.sheet, s.model), {{1, "BAR_TO_N_M2", "real", "100000"},
                                                           {2, "KMOLE_TO_MOLE", "real", "1000"},
                                                           {3, "WATERID", "text", "\"Water\""},
                                                           {4, "P_REF", "real", "1.01325"}});
}

// One row of the parameterised test: the basis and phase to set, and what DRVFORCE(1) must then
// hold. Equations are in the form that ReactorSession::Written gives, calls included.
struct BasisCase {
  const char* basis;
  const char* phase;
  std::vector<std::string> equations;  // DRVFORCE(1)'s, over A and Water
  std::vector<int> callIds;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BasisCase. It gives a failing case a readable name in the output.
void PrintTo(const BasisCase& c, std::ostream* out) { *out << c.basis << " / " << c.phase; }

class DrivingForceBases : public ::testing::TestWithParam<BasisCase> {};

TEST_P(DrivingForceBases, StateTheConcentrationsOfTheirBasis) {
  const BasisCase& c = GetParam();
  ReactorSession s(kOneType, {"A", "Water"});
  // kOneType says Liquid and Molarity, while these settings name another basis or phase. The
  // expected equations follow the settings, so a value set on DRVFORCE(1) must win over the one
  // from the concentration type.
  ASSERT_TRUE(s.SetUp({{"DRVFORCE(1).CBASIS", c.basis}, {"DRVFORCE(1).PHASE", c.phase}}));
  EXPECT_EQ(s.Written(s.Concentration()), c.equations);
  EXPECT_EQ(CallIds(s.Concentration()), c.callIds);
  ExpectAgreement(s.Concentration());
}

// The lines of one statement over A and Water: `form` with % for the
// component.
std::vector<std::string> EachComponentLines(int statement, const std::string& form) {
  std::vector<std::string> lines;
  for (const std::string c : {"A", "Water"}) {
    std::string line = "KZ_Eqn" + std::to_string(statement) + ", 1: " + form;
    // Replaces one % at a time until none is left, which ends because no component name contains a
    // %. Statement 1 with "DRVFORCE(1).Z(%)" gives "KZ_Eqn1, 1: DRVFORCE(1).Z(A)" and the same
    // line for Water.
    for (size_t at; (at = line.find('%')) != std::string::npos;) line.replace(at, 1, c);
    lines.push_back(line);
  }
  return lines;
}
// One call appears as two equations, one for each component it returns a value for, told apart by
// the index [1_1] or [1_2]. That is why a case lists two CALL lines but a single call id.
std::vector<std::string> CallLinesOf(int statement) {
  const std::string name = "KZ_Eqn" + std::to_string(statement);
  return {name + "[1_1], 1: CALL", name + "[1_2], 1: CALL"};
}

// Tokens are in prefix order: opMinus takes CONC and then the whole expression that follows, so
// the residual is CONC less that expression and is zero when the equation holds. The trailing
// space separates it from what is appended.
const std::string kConc = "opMinus DRVFORCE(1).CONC(%) ";

// Statement numbers run through all the bases, so a statement added in the middle shifts every
// later number here. Numbers 4, 5 and 10 to 12 are the molality forms, tested on their own below.
// The text is compared exactly, operand order included: 14 and 16 multiply the same kinds of
// factor in a different order. MOLARITY and VAPOR in capitals must work like the mixed-case names,
// and Liquid1 and Liquid2 must take the liquid coefficient.
INSTANTIATE_TEST_SUITE_P(
    Chain, DrivingForceBases,
    ::testing::Values(
        BasisCase{"Mole fraction", "Liquid", EachComponentLines(1, kConc + "DRVFORCE(1).Z(%)"), {}},
        BasisCase{
            "Mass fraction",
            "Liquid",
            EachComponentLines(2, kConc + "opDivide opTimes DRVFORCE(1).Z(%) IRXNCFGMODEL(1).MWS(%) DRVFORCE(1).MW"),
            {}},
        BasisCase{"MOLARITY", "Liquid", EachComponentLines(3, kConc + "opTimes DRVFORCE(1).Z(%) DRVFORCE(1).RHO"), {}},
        BasisCase{"Partial pressure",
                  "Liquid",
                  EachComponentLines(6, kConc + "opTimes opTimes DRVFORCE(1).Z(%) P BAR_TO_N_M2"),
                  {}},
        BasisCase{
            "Mass concentration",
            "Liquid",
            EachComponentLines(7, kConc + "opTimes opTimes DRVFORCE(1).Z(%) DRVFORCE(1).RHO IRXNCFGMODEL(1).MWS(%)"),
            {}},
        BasisCase{
            "Mole gamma",
            "Liquid",
            Join({CallLinesOf(8), EachComponentLines(9, kConc + "opTimes DRVFORCE(1).Z(%) DRVFORCE(1).GAMMA(%)")}),
            {86864128}},
        BasisCase{"Fugacity",
                  "VAPOR",
                  Join({CallLinesOf(13),
                        EachComponentLines(14, kConc + "opTimes opTimes DRVFORCE(1).FUGA_COEFF_VAP(%) P opTimes "
                                                       "DRVFORCE(1).Z(%) BAR_TO_N_M2")}),
                  {86868144}},
        BasisCase{"Fugacity",
                  "Liquid1",
                  Join({CallLinesOf(15),
                        EachComponentLines(16, kConc + "opTimes opTimes DRVFORCE(1).FUGA_COEFF_LIQ(%) DRVFORCE(1).Z(%) "
                                                       "opTimes P BAR_TO_N_M2")}),
                  {86869560}},
        BasisCase{"Activity",
                  "Vapor",
                  Join({CallLinesOf(17),
                        EachComponentLines(18, kConc + "opDivide opTimes opTimes DRVFORCE(1).FUGA_COEFF_VAP(%) P "
                                                       "DRVFORCE(1).Z(%) DRVFORCE(1).P_REF")}),
                  {86871304}},
        BasisCase{"Activity",
                  "Liquid2",
                  Join({CallLinesOf(19),
                        EachComponentLines(20, kConc + "opDivide opTimes opTimes DRVFORCE(1).FUGA_COEFF_LIQ(%) "
                                                       "DRVFORCE(1).Z(%) P DRVFORCE(1).P_REF")}),
                  {86872712}}));

TEST(DrivingForce, TheCallsTakeTheStateAndTheCompositionOfThePhase) {
  ReactorSession s(kOneType, {"A", "Water"});
  // PHASE is left unset, so it is the Liquid of kOneType that applies.
  ASSERT_TRUE(s.SetUp({{"DRVFORCE(1).CBASIS", "Mole gamma"}}));
  EXPECT_EQ(CallLines(s.Concentration()),
            std::vector<std::string>{"KZ_Eqn8 mode 0 id 86864128 flag 0: T P Z(A) Z(Water) -> GAMMA(A) GAMMA(Water)"});
}

// Per component: the molality while there is water, else the molarity (or
// the mole-fraction activity): THEN on a number, OTHERWISE on the same.
TEST(DrivingForce, MolalityStandsUnderTheWaterCondition) {
  // The three integers are statement numbers, used to build the KZ_If and KZ_Eqn names. `calls` is
  // the number of CALL lines that come before the conditional equations: none for Molality, two
  // for Molal gamma, whose calls share the number of the condition.
  struct Case {
    const char* basis;
    int condition, then, otherwise;
    std::string thenForm, otherwiseForm;
    size_t calls;
  };
  // Has no %, so it refers to Water in the equation of every component.
  const std::string perWater = "opTimes DRVFORCE(1).Z(Water) IRXNCFGMODEL(1).MWS(Water)";
  for (const Case& c :
       {Case{"Molality", 5, 4, 5, kConc + "opDivide opTimes DRVFORCE(1).Z(%) KMOLE_TO_MOLE " + perWater,
             kConc + "opTimes DRVFORCE(1).Z(%) DRVFORCE(1).RHO", 0},
        Case{"Molal gamma", 10, 11, 12,
             kConc + "opDivide opTimes DRVFORCE(1).GAMMA(%) opTimes DRVFORCE(1).Z(%) KMOLE_TO_MOLE " + perWater,
             kConc + "opTimes DRVFORCE(1).Z(%) DRVFORCE(1).GAMMA(%)", 2}}) {
    SCOPED_TRACE(c.basis);
    ReactorSession s(kOneType, {"A", "Water"});
    ASSERT_TRUE(s.SetUp({{"DRVFORCE(1).CBASIS", c.basis}}));
    KZ_MF2CONC& m = s.Concentration();
    std::vector<std::string> expected;
    for (size_t k = 0; k < c.calls; ++k) expected.push_back(CallLinesOf(c.condition)[k]);
    const auto thens = EachComponentLines(c.then, c.thenForm),
               otherwises = EachComponentLines(c.otherwise, c.otherwiseForm);
    // Both branches are recorded whether or not there is water, and they alternate by component:
    // for Molality KZ_Eqn4 and KZ_Eqn5 for A, then the same two for Water.
    for (size_t k = 0; k < thens.size(); ++k) {
      expected.push_back(thens[k]);
      expected.push_back(otherwises[k]);
    }
    EXPECT_EQ(s.Written(m), expected);
    ASSERT_EQ(m.Conditions().size(), 2u);
    for (const auto& condition : m.Conditions()) {
      EXPECT_EQ(condition.name, "KZ_If" + std::to_string(c.condition));
      EXPECT_EQ(condition.depth, 1);
      // The comparison is strict, so a water fraction of exactly 0 takes the OTHERWISE branch and
      // the division by water is not used.
      EXPECT_EQ(host::RenderTokens(condition.tokens, s.reactor), "opGreater DRVFORCE(1).Z(Water) 0");
    }
    ExpectAgreement(m);
  }
}

// With half water of 18 kg/kmol, 0.1 of A is 0.1 x 1000 / 9 mol/kg; without
// water the molarity holds.
TEST(DrivingForce, TheMolalityOfAComponentAndItsFallBack) {
  ReactorSession s(kOneType, {"A", "Water"});
  ASSERT_TRUE(s.SetUp({{"DRVFORCE(1).CBASIS", "Molality"}}));
  KZ_MF2CONC& m = s.Concentration();
  m.Z("Water").SetReal(0.5);
  m.Z("A").SetReal(0.1);
  s.reactor->IRXNCFGMODEL(1).MWS("Water").SetReal(18.0);
  // 0.1 x 1000 / (0.5 x 18) = 100 / 9, about 11.11 mol/kg.
  m.CONC("A").SetReal(100.0 / 9);
  host::Evaluator evaluator;
  // The first two equations are A's THEN and OTHERWISE, by the alternating order checked in the
  // test above.
  const RecordedEquation& then = m.Equations()[0];
  const RecordedEquation& otherwise = m.Equations()[1];
  EXPECT_EQ(evaluator.IsActive(m, then).value, 1.0);
  EXPECT_NEAR(evaluator.Residual(then).value, 0.0, 1e-12);
  // The values change after set-up and the same recorded equations are asked again, so the branch
  // must follow the current water fraction. The THEN residual is not evaluated from here on, as
  // its divisor is now 0.
  m.Z("Water").SetReal(0.0);
  EXPECT_EQ(evaluator.IsActive(m, then).value, 0.0);
  EXPECT_EQ(evaluator.IsActive(m, otherwise).value, 1.0);
  // The density is chosen so that the molarity, 0.1 x 1000 / 9, equals the molality set before;
  // CONC can stay as it is.
  m.RHO.SetReal(1000.0 / 9);
  EXPECT_NEAR(evaluator.Residual(otherwise).value, 0.0, 1e-12);
}

// 0.25 of a component at 2 bar is 50000 N/m2; as a vapour activity with a
// fugacity coefficient of 1 at the reference pressure it is 0.25.
TEST(DrivingForce, PartialPressureAndActivityValues) {
  struct Case {
    const char* basis;
    double p, conc;
  };
  for (const Case& c : {Case{"Partial pressure", 2.0, 50000.0}, Case{"Activity", 1.01325, 0.25}}) {
    SCOPED_TRACE(c.basis);
    ReactorSession s(kOneType, {"A", "Water"});
    ASSERT_TRUE(s.SetUp({{"DRVFORCE(1).CBASIS", c.basis}, {"DRVFORCE(1).PHASE", "Vapor"}}));
    KZ_MF2CONC& m = s.Concentration();
    // Partial pressure: 0.25 x 2 x 100000 = 50000. Activity: 1 x 1.01325 x 0.25 / 1.01325 = 0.25.
    // The fugacity coefficient set below enters only the second.
    s.reactor->P.SetReal(c.p);
    m.Z("A").SetReal(0.25);
    m.FUGA_COEFF_VAP("A").SetReal(1.0);
    m.CONC("A").SetReal(c.conc);
    // Activity records its two CALL equations first, so a fixed index would not serve both bases.
    // The first equation that is not a call is A's, because the components come in order.
    const RecordedEquation* concentration = nullptr;
    for (const auto& e : m.Equations())
      if (e.tokens[0].kind != ExprToken::kProc && !concentration) concentration = &e;
    ASSERT_NE(concentration, nullptr);
    host::Evaluator evaluator;
    // One rounding step of a double near 50000 is about 7e-12, so the 1e-12 used for the molality
    // would be too tight here.
    EXPECT_NEAR(evaluator.Residual(*concentration).value, 0.0, 1e-9);
  }
}

// Molality without the water component, or a basis outside the chain: CONC
// gets no equation, and the counting pass says so once.
TEST(DrivingForce, ABasisThatCannotBeServedLeavesTheConcentrationsWithoutEquations) {
  struct Case {
    const char* basis;
    std::vector<std::string> components;
  };
  for (const Case& c : {Case{"Molality", {"A", "B"}}, Case{"Molal gamma", {"A"}}, Case{"Molar", {"A", "Water"}}}) {
    SCOPED_TRACE(c.basis);
    ReactorSession s(kOneType, c.components);
    // The counter runs on across tests and cases, so only the difference counts.
    const int before = host::DiagnosticCount();
    // Set-up still succeeds: a basis that cannot be served is a diagnostic and not an error. For
    // Molal gamma the empty list also means that the activity coefficient call is left out.
    ASSERT_TRUE(s.SetUp({{"DRVFORCE(1).CBASIS", c.basis}}));
    EXPECT_EQ(host::DiagnosticCount() - before, 1);
    EXPECT_TRUE(s.Concentration().Equations().empty());
  }
}

// A configuration model that the array does not hold is reported and not
// read; a basis that needs no molar weight does not look for it.
TEST(DrivingForce, AMissingConfigurationModelIsReportedAndNotRead) {
  for (const char* basis : {"Mass fraction", "Mass concentration", "Molality", "Mole fraction"}) {
    SCOPED_TRACE(basis);
    ReactorSession s(kOneType, {"A", "Water"});
    const int before = host::DiagnosticCount();
    ASSERT_TRUE(s.SetUp({{"ICFG", "2"}, {"DRVFORCE(1).CBASIS", basis}}));
    // The other three bases take a molar weight from IRXNCFGMODEL. Water is among the components,
    // so Molality here can only fail on the configuration model. One diagnostic is expected per
    // set-up, not one per component.
    const bool reads = std::string(basis) != "Mole fraction";
    EXPECT_EQ(host::DiagnosticCount() - before, reads ? 1 : 0);
    EXPECT_EQ(s.Concentration().Equations().empty(), reads);
  }
}

TEST(ConcentrationBinding, RegistersTheSortedReferencesThenTheConfiguration) {
  FactorySession s("CALCCONC", {"A"});
  std::vector<Registration> expected;
  // The names are in alphabetical order, and IRXNCFG follows them although it would sort among
  // them, since it is registered as another kind.
  for (const char* name : {"DRVFORCE", "ICFG", "IRXNCFGMODEL", "MW", "P", "RHO", "Z"})
    expected.push_back({name, std::nullopt, "external"});
  expected.push_back({"IRXNCFG", std::nullopt, "globalstructure"});
  EXPECT_EQ(OwnRegistrations(s.model), expected);
  EXPECT_STREQ(s.model->KZ_DefaultDESCRIPTION(), "Model CALCCONC\tV7.2");
}

// Two concentration types over three components: ten equations, type by
// type; both types in the liquid take the liquid's state.
TEST(ConcentrationBinding, EachConcentrationTypeTakesTheStateOfItsPhase) {
  ReactorSession s({{"NCONCTYPE", "2"},
                    {"ACTIVECONCTYPE(1,1)", "Liquid"},
                    {"ACTIVECONCTYPE(1,2)", "Molarity"},
                    {"ACTIVECONCTYPE(2,1)", "Liquid"},
                    {"ACTIVECONCTYPE(2,2)", "Activity"}});
  ASSERT_TRUE(s.SetUp());
  std::vector<std::string> expected;
  // The type is the outer loop, so the three statements repeat with the same numbers for each
  // type. Per type that is one RHO, three Z and one MW equation, and 2 x 5 = 10.
  for (const std::string i : {"1", "2"}) {
    const std::string to = "opMinus DRVFORCE(" + i + ").";
    expected.push_back("KZ_Eqn1, 1: " + to + "RHO RHO(Liquid)");
    for (const std::string c : {"A", "B", "Water"})
      expected.push_back("KZ_Eqn2, 1: " + to + "Z(" + c + ") Z(Liquid, " + c + ")");
    expected.push_back("KZ_Eqn3, 1: " + to + "MW MW(Liquid)");
  }
  EXPECT_EQ(s.Written(s.reactor->IDRVFORCE), expected);
  EXPECT_EQ(s.sheet.EquationCount(&s.reactor->IDRVFORCE), 10);
  // The basis was not set by the test; it must have come from ACTIVECONCTYPE(2,2).
  EXPECT_STREQ(s.Concentration(2).CBASIS.v(), "Activity");
  ExpectAgreement(s.reactor->IDRVFORCE);
}

TEST(ConcentrationBinding, NoConcentrationTypeNoEquation) {
  ReactorSession s({});
  ASSERT_TRUE(s.SetUp());
  EXPECT_TRUE(s.reactor->IDRVFORCE.Equations().empty());
}

// A concentration type in a phase that no reaction takes place in: the
// holder has no state for it, and the equations are refused, naming it.
TEST(ConcentrationBinding, APhaseWithoutStateRefusesTheEquations) {
  // The reactions take place in Liquid and Vapor, so Liquid1 matches neither and does not count as
  // Liquid.
  ReactorSession s({{"NCONCTYPE", "1"}, {"ACTIVECONCTYPE(1,1)", "Liquid1"}, {"ACTIVECONCTYPE(1,2)", "Molarity"}});
  ::testing::internal::CaptureStderr();
  // The result is kept and checked only after the capture has ended. An ASSERT between the two
  // capture calls could return early and leave stderr captured, and GoogleTest allows only one
  // such capture at a time.
  const bool setUp = s.SetUp();
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(setUp);
  EXPECT_NE(reported.find("ACTIVECONCTYPE(1, 1) of configuration \"RXNCFG\" names phase \"Liquid1\", in which the "
                          "holder has no state"),
            std::string::npos)
      << reported;
  // The refusal is complete: not even the density equation, the first of the type, may remain.
  EXPECT_TRUE(s.reactor->IDRVFORCE.Equations().empty());
}

}  // namespace
