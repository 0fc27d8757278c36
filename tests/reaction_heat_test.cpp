// The heat-of-reaction sub-model standing alone over a flowsheet's reaction
// set (its four arrays then the host's stand-ins): its members, its
// dimensions once the configuration is named, the mixtures of A + 2 B -> C,
// and the heats by property option, reference phase and heat option.
#include <gtest/gtest.h>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"
#include "reactions/calcdhrxn.h"
#include "support/journal_views.h"
#include "support/model_session.h"
#include "support/reaction_set.h"
#include "support/slopes.h"

namespace {

// D takes no part in A + 2 B -> C, which makes it the inert of these tests.
const std::vector<std::string> kABCD = {"A", "B", "C", "D"};

// The sub-model over the components, with the reaction set defined by
// `reactions` and named when `named`.
struct HeatSession : FactorySession {
  // The base builds the sheet and the sub-model first, and the reaction set is then defined on
  // that sheet. The sub-model is not bound to it until a test passes IRXNCFG to SetUp.
  explicit HeatSession(const ReactionValues& reactions, const std::vector<std::string>& components = kABCD)
      : FactorySession("CALCDHRXN", components) {
    cfg = DefineReactionSet(sheet, reactions);
  }
  KZ_CALCDHRXN& heat() const { return *dynamic_cast<KZ_CALCDHRXN*>(model); }
  // Returns the first equation of that name; a statement written once per component is therefore
  // reached at its first component.
  const RecordedEquation& Equation(const std::string& name) const {
    for (const auto& e : model->Equations())
      if (e.name == name) return e;
    // A function that returns a reference cannot use ASSERT, so a missing name is recorded as a
    // failure and the first equation stands in. The model must have at least one equation.
    ADD_FAILURE() << "no " << name;
    return model->Equations().front();
  }
  KZ_ZOVRXNCFG* cfg = nullptr;
};

TEST(HeatOfReaction, RegistersTheGlobalTheSortedReferencesThenItsMembers) {
  HeatSession s(ReactionABC());
  const std::string reactants = "Enthalpy of mixture containing reactants at stoichiometric composition";
  const std::string products = "Enthalpy of mixture containing products at stoichiometric composition";
  // Checked without any set-up, as registration is done once the model exists. The global comes
  // first, then the external references and the global structure in one alphabetical run, then the
  // members in an order of their own that must be kept.
  const std::vector<Registration> expected = {
      {"C_TO_K", std::nullopt, "global"},
      {"DHRXNCORR", std::nullopt, "external"},
      {"DHRXNCORRPHASE", std::nullopt, "external"},
      {"DHRXNREF", std::nullopt, "external"},
      {"HREACTION", std::nullopt, "external"},
      {"IRXNCFG", std::nullopt, "globalstructure"},
      {"IRXN", std::nullopt},
      {"DHPROP", std::nullopt},
      {"HREAC", reactants},
      {"HPROD", products},
      {"ZREAC", "Mole fractions in mixture containing reactants at stoichiometric composition"},
      {"ZPROD", "Mole fractions in mixture containing products at stoichiometric composition"},
      {"SUMREAC", "Sum of reactant stoichiometric coefficients"},
      {"SUMPROD", "Sum of product stoichiometric coefficients"},
      {"INERTS", "component id of inerts"},
      {"PROPOPTION", std::nullopt},
      {"CPMC", "component mass capacity"},
      {"MWC", "Component molar weights"},
      {"T", std::nullopt},
      {"COMPPRIMARYPHASE", std::nullopt}};
  EXPECT_EQ(OwnRegistrations(s.model), expected);
  EXPECT_STREQ(s.model->KZ_DefaultDESCRIPTION(), "Model CALCDHRXN\tV7.2");
}

// Unnamed, the configuration binds nothing and stops nothing; named, the
// arrays follow its reactions.
TEST(HeatOfReaction, DimensionsOverTheConfigurationOnceItIsNamed) {
  HeatSession unnamed(ReactionABC());
  ASSERT_TRUE(unnamed.SetUp({}));
  KZ_CALCDHRXN& alone = unnamed.heat();
  // These arrays are dimensioned by the configuration's reactions, so without a configuration they
  // have no elements. Set-up must still succeed in that state.
  for (const KZ_Matrix* array :
       std::vector<const KZ_Matrix*>{&alone.DHPROP, &alone.HREAC, &alone.HPROD, &alone.ZREAC, &alone.ZPROD,
                                     &alone.SUMREAC, &alone.SUMPROD, &alone.INERTS})
    EXPECT_EQ(array->ElementCount(), 0);
  EXPECT_EQ(alone.CPMC.ElementCount(), 4) << "over the component list";
  EXPECT_TRUE(alone.Equations().empty());

  HeatSession named(ReactionABC());
  ASSERT_TRUE(named.SetUp({{"IRXNCFG", "RXNCFG"}}));
  KZ_CALCDHRXN& heat = named.heat();
  // One element for the one reaction. ZREAC and ZPROD are left out of this list because they also
  // run over the components: 1 reaction by 4 components gives 4.
  for (const KZ_Matrix* array : std::vector<const KZ_Matrix*>{&heat.DHPROP, &heat.HREAC, &heat.HPROD, &heat.SUMREAC,
                                                              &heat.SUMPROD, &heat.INERTS})
    EXPECT_EQ(array->ElementCount(), 1);
  EXPECT_EQ(heat.ZREAC.ElementCount(), 4);
  // The inert has its elements too; the mixture equations set them to 0.
  EXPECT_NE(heat.ZPROD.Find("R1", "D"), nullptr);
  // Everything is a reactant, a product or an inert.
  EXPECT_EQ(AssignmentsIn(named.model, 5), (std::vector<Assignment>{{5, "INERTS(R1)", KZ_Value::kSetValue, "D\""}}));
  EXPECT_EQ(AssignmentsIn(named.model, 2).size(), 4u);
  // With no option given, the sub-model works by "Rigorous".
  EXPECT_EQ(AssignmentsIn(named.model, 4), (std::vector<Assignment>{{4, "PROPOPTION", KZ_Value::kText, "Rigorous"}}));
}

TEST(HeatOfReaction, MixturesOfAPlusTwoBToC) {
  HeatSession s(ReactionABC());
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}}));
  // Every component needs one equation in each mixture, or its fraction would be left
  // undetermined. Reactants get a quotient in ZREAC and a zero in ZPROD, products the reverse, and
  // the inert D a zero in both, through statements of its own.
  const std::vector<std::string> mixtures = {
      "KZ_Eqn1, 1: opMinus SUMREAC(R1) opSigma RXNCFG.CSTOICH(Liquid, A).COEF(R1) "
      "RXNCFG.CSTOICH(Liquid, B).COEF(R1) opEnd",
      "KZ_Eqn2, 1: opMinus SUMPROD(R1) opSigma RXNCFG.CSTOICH(Liquid, C).COEF(R1) opEnd",
      "KZ_Eqn3, 1: opMinus ZREAC(R1, A) opDivide RXNCFG.CSTOICH(Liquid, A).COEF(R1) SUMREAC(R1)",
      "KZ_Eqn3, 1: opMinus ZREAC(R1, B) opDivide RXNCFG.CSTOICH(Liquid, B).COEF(R1) SUMREAC(R1)",
      "KZ_Eqn4, 1: opUnaryPlus ZREAC(R1, C)",
      "KZ_Eqn5, 1: opMinus ZPROD(R1, C) opDivide RXNCFG.CSTOICH(Liquid, C).COEF(R1) SUMPROD(R1)",
      "KZ_Eqn6, 1: opUnaryPlus ZPROD(R1, A)",
      "KZ_Eqn6, 1: opUnaryPlus ZPROD(R1, B)",
      "KZ_Eqn7, 1: opUnaryPlus ZREAC(R1, D)",
      "KZ_Eqn8, 1: opUnaryPlus ZPROD(R1, D)"};
  // Block 1 alone, the mixtures; the heats stand in block 2.
  const auto written = s.Written(1, 1);
  EXPECT_EQ(written, mixtures);

  // At the mixtures of the reaction every residual is 0.
  KZ_CALCDHRXN& heat = s.heat();
  // The sums keep the sign of the coefficients: -1 and -2 give -3 for the reactants. The fractions
  // still come out positive, as -1 / -3 = 1/3 and -2 / -3 = 2/3.
  heat.SUMREAC("R1").SetReal(-3.0);
  heat.SUMPROD("R1").SetReal(1.0);
  heat.ZREAC("R1", "A").SetReal(1.0 / 3);
  heat.ZREAC("R1", "B").SetReal(2.0 / 3);
  heat.ZPROD("R1", "C").SetReal(1.0);
  for (const char* zero : {"C", "D"}) heat.ZREAC("R1", zero).SetReal(0.0);
  for (const char* zero : {"A", "B", "D"}) heat.ZPROD("R1", zero).SetReal(0.0);
  host::Evaluator evaluator;
  // The equations carry block numbers that start from the model's first block on the sheet, so its
  // own block 1 is found by offset. The heats are passed over, since no values have been set for
  // them here.
  for (const auto& e : heat.Equations())
    if (s.sheet.FirstBlock(s.model) + 1 == e.block) {
      EXPECT_NEAR(evaluator.Residual(e).value, 0.0, 1e-15) << e.name;
    }
  // Only the sum is moved off its solution, and the residual shows the sign convention, left side
  // minus right: -2 - (-3) = 1.
  heat.SUMREAC("R1").SetReal(-2.0);
  EXPECT_EQ(evaluator.Residual(s.Equation("KZ_Eqn1")).value, 1.0);
  ExpectAgreement(*s.model);
}

// A component on both sides is no inert and gets the two composition
// equations, neither zero equation.
// The mixture fractions and the heat by properties move with each of their
// terms as they read:
//   ZREAC(R1, A) = COEF(A) / SUMREAC(R1)
//   DHPROP(R1) = HREAC(R1) * SUMREAC(R1) + HPROD(R1) * SUMPROD(R1)
TEST(HeatOfReaction, TheMixturesAndHeatsMoveWithTheirTermsAsTheyRead) {
  HeatSession s(ReactionABC());
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}}));
  // Each entry is a term, its value and the slope of the residual ZREAC - COEF / SUMREAC. By COEF
  // that is -1 / -3 = 1/3, and by SUMREAC it is COEF / SUMREAC^2 = -1/9.
  ExpectSlopes(*s.model, "KZ_Eqn3",
               {{"ZREAC(R1, A)", 1.0 / 3, 1},
                {"RXNCFG.CSTOICH(Liquid, A).COEF(R1)", -1, 1.0 / 3},
                {"SUMREAC(R1)", -3, -1.0 / 9}});
  // SUMREAC is negative, so adding the two products amounts to products less reactants: 2 * -3 + 5
  // * 1 = -1. The slopes are the negated partner factors, 3 for HREAC and -2 for SUMREAC.
  ExpectSlopes(*s.model, "KZ_Eqn15",
               {{"DHPROP(R1)", -3 * 2 + 1 * 5, 1},
                {"HREAC(R1)", 2, 3},
                {"SUMREAC(R1)", -3, -2},
                {"HPROD(R1)", 5, -1},
                {"SUMPROD(R1)", 1, -5}});
}

TEST(HeatOfReaction, AComponentOnBothSidesHasBothCompositions) {
  ReactionValues values = {{"RXNSET", "R1"}, {"RXNLIST(1)", "R1"}, {"NCLS", "1"}, {"ACTIVECLS(1)", "PowerLaw"}};
  for (const auto& v : Reaction("R1", "Liquid", {{"A", -1}, {"B", 1}})) values.push_back(v);
  // Puts A among the products although its coefficient stays -1, so A is on both sides and B is a
  // product only.
  values.push_back({"RXNPARAM(R1).PRODUCTS", "A,B"});
  HeatSession s(values, {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}}));
  const auto written = s.Written(1, 1);
  // A gets both quotients, KZ_Eqn3 and KZ_Eqn5. Neither zero equation may be written for it, as
  // that would give one fraction two equations. KZ_Eqn4 is B's, which is no reactant.
  EXPECT_EQ(NamesOf(written),
            (std::vector<std::string>{"KZ_Eqn1", "KZ_Eqn2", "KZ_Eqn3", "KZ_Eqn4", "KZ_Eqn5", "KZ_Eqn5"}));
  // 33 characters reach just past "ZREAC(R1, A) ", so the component is checked and the quotient
  // after it is not.
  EXPECT_EQ(written[2].substr(0, 33), "KZ_Eqn3, 1: opMinus ZREAC(R1, A) ");
  EXPECT_EQ(written[3], "KZ_Eqn4, 1: opUnaryPlus ZREAC(R1, B)") << "B is a product only";
  EXPECT_EQ(written[4].substr(0, 33), "KZ_Eqn5, 1: opMinus ZPROD(R1, A) ");
  // Both components react, so the set of inerts is assigned but holds none.
  EXPECT_EQ(AssignmentsIn(s.model, 5), (std::vector<Assignment>{{5, "INERTS(R1)", KZ_Value::kSetValue, ""}}));
}

// One combination of options. The settings go to the sub-model and the reaction values to the
// configuration, because the property option is read from the former and the phase and heat
// options from the latter.
struct HeatCase {
  const char* name;
  FactorySession::Settings settings;  // the sub-model's
  ReactionValues reaction;            // the reaction's, besides A + 2 B -> C
  std::vector<std::string> heats;     // block 2
  std::vector<int> callIds;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HeatCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HeatCase& c, std::ostream* out) { *out << c.name; }

class HeatOfReactionCases : public ::testing::TestWithParam<HeatCase> {};

TEST_P(HeatOfReactionCases, StateTheHeatsOfTheirOptions) {
  const HeatCase& c = GetParam();
  ReactionValues values = ReactionABC();
  // The case's values go behind those of the base reaction, so that they can override them.
  values.insert(values.end(), c.reaction.begin(), c.reaction.end());
  HeatSession s(values);
  FactorySession::Settings settings = c.settings;
  settings.push_back({"IRXNCFG", "RXNCFG"});
  ASSERT_TRUE(s.SetUp(settings));
  EXPECT_EQ(s.Written(2, 2), c.heats);
  // Collected in call order, which is part of the expectation: the reactants' enthalpy before the
  // products'. An empty list demands that no procedure be called.
  std::vector<int> ids;
  for (const auto& call : s.Calls()) ids.push_back(call.callId);
  EXPECT_EQ(ids, c.callIds);
  for (const auto& call : s.Calls()) {
    EXPECT_EQ(call.mode, 0);
    EXPECT_EQ(call.flag, 0);
  }
  ExpectAgreement(*s.model);
}

// Written under every option of the cases below: only the source of HREAC and HPROD changes, not
// how they combine into the heat by properties.
const std::string kDhprop =
    "KZ_Eqn15, 2: opMinus DHPROP(R1) opPlus opTimes HREAC(R1) SUMREAC(R1) opTimes HPROD(R1) SUMPROD(R1)";
const std::string kPhase = "KZ_Eqn23, 2: opMinus PARENT.DHRXNCORRPHASE(Liquid, R1) PARENT.DHRXNCORR(R1)";
// When the heat is calculated, the reference is the heat by properties itself and nothing is left
// to correct, so the correction is fixed at 0.
const std::string kCalculated[] = {"KZ_Eqn21, 2: opMinus PARENT.DHRXNREF(R1) DHPROP(R1)",
                                   "KZ_Eqn22, 2: opUnaryPlus PARENT.DHRXNCORR(R1)"};

// Builds the expected text of 1e6 * H = sum of z * CPMC * MWC * (T - TREF_DH) over the four
// components. The factor 1e6 brings GJ to the kJ of the right side. D is in the sum although its
// fraction is 0.
std::string Sensible(int statement, const char* h, const char* z) {
  std::string line = "KZ_Eqn" + std::to_string(statement) + ", 2: opMinus opTimes 1e+06 " + h + "(R1) opSigma";
  for (const char* c : {"A", "B", "C", "D"})
    line += std::string(" opTimes opTimes ") + z + "(R1, " + c + ") CPMC(" + c + ") opTimes MWC(" + c +
            ") opMinus T RXNCFG.RXNPARAM(R1).TREF_DH";
  return line + " opEnd";
}

// The cases differ in few places: the phase swaps the pair of enthalpy calls, "Not-Calculated"
// writes the same as the default, and "Simple" replaces the calls by sums. With "User-Specified"
// the correction is DHPROP - DHRXNREF, so a heat of -48 by properties against -50 specified gives
// 2. The name field becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores, so no hyphens or spaces there.
INSTANTIATE_TEST_SUITE_P(
    Options, HeatOfReactionCases,
    ::testing::Values(
        // A liquid reaction's reference phase is the liquid.
        HeatCase{"RigorousLiquid",
                 {},
                 {},
                 {"KZ_Eqn11[1], 2: CALL", "KZ_Eqn12[1], 2: CALL", kDhprop, kCalculated[0], kCalculated[1], kPhase},
                 {86793784, 86794424}},
        HeatCase{"RigorousVapourInLowerCase",
                 {{"PROPOPTION", "rigorous"}},
                 {{"RXNPARAM(R1).PHASE_DH", "VAPOR"}},
                 {"KZ_Eqn9[1], 2: CALL", "KZ_Eqn10[1], 2: CALL", kDhprop, kCalculated[0], kCalculated[1], kPhase},
                 {86792424, 86793064}},
        HeatCase{"NotCalculatedAsCalculated",
                 {},
                 {{"RXNPARAM(R1).DHOPT", "Not-Calculated"}},
                 {"KZ_Eqn11[1], 2: CALL", "KZ_Eqn12[1], 2: CALL", kDhprop, kCalculated[0], kCalculated[1], kPhase},
                 {86793784, 86794424}},
        HeatCase{"UserSpecified",
                 {},
                 {{"RXNPARAM(R1).DHOPT", "User-Specified"}},
                 {"KZ_Eqn11[1], 2: CALL", "KZ_Eqn12[1], 2: CALL", kDhprop,
                  "KZ_Eqn19, 2: opMinus PARENT.DHRXNREF(R1) RXNCFG.RXNPARAM(R1).DHRXNREF",
                  "KZ_Eqn20, 2: opPlus PARENT.DHRXNCORR(R1) opMinus PARENT.DHRXNREF(R1) DHPROP(R1)", kPhase},
                 {86793784, 86794424}},
        // The specified heat is the reference; no call, whatever DHOPT says.
        HeatCase{"Simple",
                 {{"PROPOPTION", "Simple"}},
                 {{"RXNPARAM(R1).DHOPT", "User-Specified"}},
                 {Sensible(13, "HREAC", "ZREAC"), Sensible(14, "HPROD", "ZPROD"), kDhprop,
                  "KZ_Eqn16, 2: opMinus PARENT.DHRXNREF(R1) RXNCFG.RXNPARAM(R1).DHRXNREF",
                  "KZ_Eqn17, 2: opMinus PARENT.HREACTION(R1) opPlus PARENT.DHRXNREF(R1) DHPROP(R1)",
                  "KZ_Eqn18, 2: opUnaryPlus PARENT.DHRXNCORR(R1)", kPhase},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeatOfReaction, TheVapourCallsTakeTheReferenceStateAndTheMixtures) {
  ReactionValues values = ReactionABC();
  values.push_back({"RXNPARAM(R1).PHASE_DH", "VAPOR"});
  HeatSession s(values);
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}}));
  const auto calls = s.Calls();
  // Guards the two indexed reads that follow.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].statement, "KZ_Eqn9");
  // The call takes the reaction's reference temperature and pressure, not the sub-model's own T,
  // and the fractions of all four components in list order.
  EXPECT_EQ(calls[0].arguments,
            "RXNCFG.RXNPARAM(R1).TREF_DH RXNCFG.RXNPARAM(R1).PREF_DH ZREAC(R1, A) ZREAC(R1, B) "
            "ZREAC(R1, C) ZREAC(R1, D) -> HREAC(R1)");
  EXPECT_EQ(calls[1].statement, "KZ_Eqn10");
  EXPECT_EQ(calls[1].arguments,
            "RXNCFG.RXNPARAM(R1).TREF_DH RXNCFG.RXNPARAM(R1).PREF_DH ZPROD(R1, A) ZPROD(R1, B) "
            "ZPROD(R1, C) ZPROD(R1, D) -> HPROD(R1)");
  // The written equations must follow the order of the calls, reactants first.
  EXPECT_EQ(NamesOf(s.Written(2, 2)).front(), "KZ_Eqn9[1]");
  EXPECT_EQ(NamesOf(s.Written(2, 2))[1], "KZ_Eqn10[1]");
}

// Half A and half B, 2 and 4 kJ/kg/K, 10 and 20 kg/kmol, 50 C above the
// reference: 500 + 2000 kJ/kmol, an enthalpy of 0.0025 GJ/kmol.
TEST(HeatOfReaction, SimpleSensibleHeatInGigajoules) {
  HeatSession s(ReactionABC());
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}, {"PROPOPTION", "Simple"}}));
  KZ_CALCDHRXN& heat = s.heat();
  // By hand over 50 degrees: A gives 0.5 * 2 * 10 * 50 = 500 and B gives 0.5 * 4 * 20 * 50 = 2000.
  // C and D have fraction 0, so their heat capacities and molar weights must not matter.
  const struct {
    const char* c;
    double z, cp, mw;
  } components[] = {{"A", 0.5, 2, 10}, {"B", 0.5, 4, 20}, {"C", 0, 1, 30}, {"D", 0, 1, 40}};
  for (const auto& k : components) {
    heat.ZREAC("R1", k.c).SetReal(k.z);
    heat.CPMC(k.c).SetReal(k.cp);
    heat.MWC(k.c).SetReal(k.mw);
  }
  // Set on the configuration, not on the sub-model: the equation reads the reference temperature
  // through its reference to the reaction's record.
  s.cfg->RXNPARAM("R1").TREF_DH.SetReal(25.0);
  heat.T.SetReal(75.0);
  heat.HREAC("R1").SetReal(0.0025);
  host::Evaluator evaluator;
  EXPECT_NEAR(evaluator.Residual(s.Equation("KZ_Eqn13")).value, 0.0, 1e-9);
  // 0.0001 too much, times 1e6, leaves a residual of 100. This shows that the zero above is not
  // just a residual that ignores HREAC.
  heat.HREAC("R1").SetReal(0.0026);
  EXPECT_NEAR(evaluator.Residual(s.Equation("KZ_Eqn13")).value, 100.0, 1e-6);
}

// With the liquid and the vapour active, each reaction's correction stands in
// its own phase; the other phase's is 0.
TEST(HeatOfReaction, TheCorrectionStandsInTheReactionsOwnPhase) {
  // Two reactions in different phases make both phases active, so each reaction has one phase of
  // its own and one foreign phase.
  ReactionValues values = {
      {"RXNSET", "R1,R2"}, {"RXNLIST(1)", "R1"}, {"RXNLIST(2)", "R2"}, {"NCLS", "1"}, {"ACTIVECLS(1)", "PowerLaw"}};
  for (const auto& v : Reaction("R1", "Liquid", {{"A", -1}, {"B", 1}})) values.push_back(v);
  for (const auto& v : Reaction("R2", "Vapor", {{"C", -1}, {"D", 1}})) values.push_back(v);
  HeatSession s(values);
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}}));
  std::vector<std::string> phases;
  // Keeps the two statements that distribute the correction; rfind from position 0 tests for a
  // prefix.
  for (const std::string& line : s.Written(2, 2))
    if (line.rfind("KZ_Eqn23", 0) == 0 || line.rfind("KZ_Eqn24", 0) == 0) phases.push_back(line);
  // Four lines for 2 reactions by 2 phases, the reaction varying slowest. The zero lines matter as
  // much as the others, since they are what settles the correction in the foreign phase.
  EXPECT_EQ(phases,
            (std::vector<std::string>{"KZ_Eqn23, 2: opMinus PARENT.DHRXNCORRPHASE(Liquid, R1) PARENT.DHRXNCORR(R1)",
                                      "KZ_Eqn24, 2: opUnaryPlus PARENT.DHRXNCORRPHASE(Vapor, R1)",
                                      "KZ_Eqn24, 2: opUnaryPlus PARENT.DHRXNCORRPHASE(Liquid, R2)",
                                      "KZ_Eqn23, 2: opMinus PARENT.DHRXNCORRPHASE(Vapor, R2) PARENT.DHRXNCORR(R2)"}));
  ExpectAgreement(*s.model);
}

// A reaction the model cannot form over its own component list is a
// configuration error: the equations are refused, naming the first fault,
// and the host carries on.
TEST(HeatOfReaction, AReactionItCannotFormRefusesTheEquations) {
  // E belongs to the reaction set's component list but not to the sub-model's, so the
  // configuration is sound in itself and the fault appears only when the two meet.
  const ReactionValues outside = Reaction("R1", "Liquid", {{"E", -1}, {"C", 1}});
  // A is a reactant, but only C's stoichiometry is given.
  ReactionValues uncoefficient = Reaction("R1", "Liquid", {{"C", 1}});
  // Names A as a reactant without a coefficient for it, so the sum and the quotient of the
  // reactant mixture have nothing to read.
  uncoefficient.push_back({"RXNPARAM(R1).REACTANTS", "A"});
  struct Case {
    const char* fault;
    ReactionValues reaction;
    const char* message;
  };
  const Case cases[] = {
      {"a reactant outside the list", outside, "component E of reaction R1 is not in the component list"},
      {"a coefficient not given", uncoefficient,
       "CSTOICH(Liquid, A) of configuration \"RXNCFG\" gives no coefficient in reaction R1"},
  };
  for (const Case& k : cases) {
    ReactionValues values = {{"RXNSET", "R1"}, {"RXNLIST(1)", "R1"}, {"NCLS", "1"}, {"ACTIVECLS(1)", "PowerLaw"}};
    for (const auto& v : k.reaction) values.push_back(v);
    // The plain session is used because HeatSession would define the set over its default
    // components, whereas here the set needs E and the sub-model must lack it.
    FactorySession s("CALCDHRXN", {"A", "B", "C"});
    DefineReactionSet(s.sheet, values, {"A", "B", "C", "E"});
    ::testing::internal::CaptureStderr();
    // The result is stored and checked only after the capture has ended, so that an early return
    // cannot leave stderr captured for later tests.
    const bool setUp = s.SetUp({{"IRXNCFG", "RXNCFG"}});
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(setUp) << k.fault;
    // Searched for as a part of the output, so other messages may stand around it.
    EXPECT_NE(reported.find(k.message), std::string::npos) << k.fault << ": " << reported;
    // The refusal covers the whole sub-model: the mixture equations that could have been formed
    // are not kept either.
    EXPECT_TRUE(s.model->Equations().empty()) << k.fault;
  }
}

}  // namespace
