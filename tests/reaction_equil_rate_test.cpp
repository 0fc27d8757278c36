// The equilibrium rate law of one reaction, A + B -> C in the liquid of an
// "Equil" class, held by the test holder as EQUILRATE(1): its paths and
// activity models, the rate's four forms, its calls, assignments and
// evaluators.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/property_session.h"
#include "support/reaction_session.h"
#include "support/slopes.h"

namespace {

// The reaction configured with `values`, the holder holding its rate law
// with `holderValues`.
struct RateCase {
  // Configures the reaction first and then sets up the holder, so the rate law is built over a
  // finished configuration. A constructor cannot use ASSERT, so the configuration is checked with
  // EXPECT and the outcome of the set-up is kept for the test to judge.
  explicit RateCase(const PathValues& values, const PathValues& holderValues = {}, const char* phase = "Liquid") {
    EXPECT_TRUE(ConfigureOneReaction(s, "Equil", values, phase));
    // These defaults come first and the case's own values after them. A path given twice takes the
    // later value: the "no class record" case adds ICLS 2 behind the 1 here, and its message names
    // class 2.
    PathValues holder = {{"SUBMODEL", "EQUILRXNRATE"}, {"IRXN", "R1"}, {"ICLS", "1"}, {"IRXNCONCTYPE", "1"}};
    holder.insert(holder.end(), holderValues.begin(), holderValues.end());
    // Kept, not asserted, because the configuration faults tested at the end expect this to be
    // false.
    setUp = s.SetUp(holder);
  }
  KZ_EQUILRXNRATE& rate() { return s.holder->EQUILRATE(1); }
  std::vector<std::string> Written() { return WrittenEquations(s.sheet, &rate()); }
  // The equation names in order, each once per run of equal names.
  std::vector<std::string> Names() {
    // Only neighbouring equal names are merged, so a name that came back after another would show
    // twice and a change of order stays visible. Three lines of KZ_Eqn2 give one entry, while
    // LiqFugCoef[1_1] to LiqFugCoef[1_4] differ in their suffix and stay four.
    std::vector<std::string> names;
    for (const std::string& line : Written()) {
      // The name ends at the first comma: "KZ_Eqn2, 2: opMinus ..." gives "KZ_Eqn2", and a call's
      // "[1]" is kept.
      std::string name = line.substr(0, line.find(','));
      if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
  }
  std::vector<std::string> CallIds() {
    std::vector<std::string> ids;
    // Cutting before " flag" keeps statement, mode and id and drops the argument list, which the
    // phase test compares in full instead.
    for (const std::string& line : CallLines(rate())) ids.push_back(line.substr(0, line.find(" flag")));
    return ids;
  }
  void ExpectAgreeingPasses() {
    const host::PassAgreement agreement = host::CheckPassAgreement(rate());
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
  ReactionSession s;
  bool setUp = false;
};

// Held as one-entry lists so that a test can pass one alone or combine several by taking element 0
// of each.
const PathValues kDistinct = {{"CLSPARAM(1).EQUIL(1).USEDISTINCTSSRATEEQN", "Yes"}};
const PathValues kRigorousKeq = {{"RXNPARAM(R1).KEQMETHOD", "Rigorous"}};
// Left open on purpose: the tests append the component and the rest, as in "A).COEF(R1)".
const std::string kCoefficient = "RXNCFG.CSTOICH(Liquid, ";
const std::string kK = "RXNCFG.CLSPARAM(1).EQUIL(1).K";

// With no KEQMETHOD given, the law takes the correlation path: one procedure call in block 1, a
// concentration conversion per reacting component in block 2 and a single rate equation in block
// 3.
TEST(EquilibriumRate, CorrelationConvertsTheConcentrationsAndStatesTheRate) {
  RateCase c({});
  ASSERT_TRUE(c.setUp);
  const std::string record = "RXNCFG.RXNPARAM(R1).";
  std::vector<std::string> expected = {"KZ_Eqn1[1], 1: CALL"};
  // The tokens are in prefix order and read CONCUSER = (CONC - CONCUNITCONV2) / CONCUNITCONV1. D
  // takes no part in the reaction and gets no line.
  for (const char* i : {"A", "B", "C"})
    expected.push_back(std::string("KZ_Eqn2, 2: opMinus CONCUSER(") + i + ") opDivide opMinus DRVFORCE(1).CONC(" + i +
                       ") " + record + "CONCUNITCONV2 " + record + "CONCUNITCONV1");
  // The reactants' coefficients are negative, so opNegate makes their exponents positive: with -1
  // and -1 the forward term is CA * CB. The floor of 1e-35 keeps a power of a zero concentration
  // finite, and the floor of 1e-05 keeps KEQ from being a zero divisor.
  expected.push_back("EquilRate, 3: opMinus RATE(R1) opTimes " + kK + " opMinus opProduct opPower opMax CONCUSER(A) " +
                     "1e-35 opNegate " + kCoefficient + "A).COEF(R1) opPower opMax CONCUSER(B) 1e-35 opNegate " +
                     kCoefficient + "B).COEF(R1) opEnd opDivide opProduct opPower opMax CONCUSER(C) 1e-35 " +
                     kCoefficient + "C).COEF(R1) opEnd opMax KEQ(R1) 1e-05");
  EXPECT_EQ(c.Written(), expected);
  EXPECT_EQ(c.CallIds(), (std::vector<std::string>{"KZ_Eqn1 mode 0 id 87128280"}));
  c.ExpectAgreeingPasses();
}

// With distinct equations the rate is, at run time, at equilibrium in steady
// state (solution mode 1, within 1e-05) and relaxing otherwise, on one number.
TEST(EquilibriumRate, DistinctEquationsChooseSteadyStateOrRelaxationAtRunTime) {
  RateCase c(kDistinct);
  ASSERT_TRUE(c.setUp);
  KZ_EQUILRXNRATE& rate = c.rate();
  // The steady-state form holds neither K nor RATE: it only asks that CONCPROD equal KEQ. The
  // relaxing form gives RATE = K * (KEQ - CONCPROD) / max(KEQ, 1e-05).
  const std::vector<std::string> tail = {
      "SSEquilRate, 3: opMinus KEQ(R1) CONCPROD",
      "DynEquilRate, 3: opMinus RATE(R1) opDivide opTimes " + kK + " opMinus KEQ(R1) CONCPROD opMax KEQ(R1) 1e-05"};
  const std::vector<std::string> written = c.Written();
  // Guards the step back of two from the end in the next comparison.
  ASSERT_GE(written.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(written.end() - 2, written.end()), tail);
  ASSERT_EQ(rate.Conditions().size(), 1u);
  const RecordedCondition& condition = rate.Conditions()[0];
  EXPECT_EQ(condition.name, "KZ_If10");
  EXPECT_EQ(condition.depth, 1);
  // Reads |SOLMODE - 1| < 1e-05, a tolerance around 1 instead of an exact match.
  EXPECT_EQ(host::RenderTokens(condition.tokens, &rate), "opLess opAbs opPlus -1.0 SOLMODE 1e-05");
  const auto& equations = rate.Equations();
  // Equal indices mean that the two forms are alternatives for one row, so the equation count does
  // not change with the mode.
  EXPECT_EQ(equations[equations.size() - 2].index, equations.back().index);
  struct Case {
    const char* mode;
    bool steadyState;
  };
  // 1.000005 is 5e-06 away from 1 and still counts as steady state; 0 is 1 away and relaxes.
  for (const Case& k : {Case{"1", true}, Case{"1.000005", true}, Case{"0", false}}) {
    // The mode is changed without another set-up: both forms are already recorded, and the
    // evaluator picks between them from the current value.
    c.s.sheet.SetValue(c.s.holder, "EQUILRATE(1).SOLMODE", k.mode);
    host::Evaluator evaluator;
    // Both forms are checked for each mode, so neither both nor none of them can be active
    // unnoticed.
    EXPECT_EQ(evaluator.IsActive(rate, equations[equations.size() - 2]).value, k.steadyState ? 1.0 : 0.0) << k.mode;
    EXPECT_EQ(evaluator.IsActive(rate, equations.back()).value, k.steadyState ? 0.0 : 1.0) << k.mode;
  }
  c.ExpectAgreeingPasses();
}

TEST(EquilibriumRate, TheDrivingForceProductByEquationOrPowerProcedure) {
  struct Case {
    const char* name;
    PathValues values;
    const char* powerMethod;
    std::vector<std::string> names, calls;
  };
  // Two equilibrium constant methods crossed with two power methods. The constant's method decides
  // whether the product is built from concentrations or activities; the power method decides
  // between one product equation and a call per reacting component followed by a product. The last
  // case writes "procedure" in lower case, which must select the same path.
  const Case cases[] = {
      {"correlation, standard",
       kDistinct,
       "Standard",
       {"KZ_Eqn1[1]", "KZ_Eqn2", "KZ_Eqn3", "SSEquilRate", "DynEquilRate"},
       {"KZ_Eqn1 mode 0 id 87128280"}},
      {"correlation, procedure",
       kDistinct,
       "Procedure",
       {"KZ_Eqn1[1]", "KZ_Eqn2", "KZ_Eqn4[1]", "KZ_Eqn5", "SSEquilRate", "DynEquilRate"},
       {"KZ_Eqn1 mode 0 id 87128280", "KZ_Eqn4 mode 0 id 87133120", "KZ_Eqn4 mode 0 id 87133120",
        "KZ_Eqn4 mode 0 id 87133120"}},
      {"rigorous, standard",
       {kDistinct[0], kRigorousKeq[0]},
       "Standard",
       {"KZ_Eqn1[1]", "KZ_Eqn6", "LiqFugCoef[1_1]", "LiqFugCoef[1_2]", "LiqFugCoef[1_3]", "LiqFugCoef[1_4]", "LiqAct",
        "KZ_Eqn13", "SSEquilRate", "DynEquilRate"},
       {"KZ_Eqn1 mode 0 id 87128280", "LiqFugCoef mode 0 id 87136864"}},
      {"rigorous, procedure",
       {kDistinct[0], kRigorousKeq[0]},
       "procedure",
       {"KZ_Eqn1[1]", "KZ_Eqn6", "LiqFugCoef[1_1]", "LiqFugCoef[1_2]", "LiqFugCoef[1_3]", "LiqFugCoef[1_4]", "LiqAct",
        "KZ_Eqn14[1]", "KZ_Eqn15", "SSEquilRate", "DynEquilRate"},
       {"KZ_Eqn1 mode 0 id 87128280", "LiqFugCoef mode 0 id 87136864", "KZ_Eqn14 mode 0 id 87142752",
        "KZ_Eqn14 mode 0 id 87142752", "KZ_Eqn14 mode 0 id 87142752"}},
  };
  for (const Case& k : cases) {
    RateCase c(k.values);
    // The constructor has already set the holder up once, and this second set-up adds only the
    // power method. The expected lists hold a single path, so nothing of the first set-up's
    // equations may remain beside it.
    ASSERT_TRUE(c.s.SetUp({{"IRXNCFGMODEL(1).POWMETHOD", k.powerMethod}})) << k.name;
    EXPECT_EQ(c.Names(), k.names) << k.name;
    // Names() merges the three power calls into one entry, so it is this list that proves there is
    // one for each of A, B and C.
    EXPECT_EQ(c.CallIds(), k.calls) << k.name;
    c.ExpectAgreeingPasses();
  }
  RateCase standard(kDistinct);
  const std::vector<std::string> written = standard.Written();
  // Entry 4 follows the call and three conversions. The exponents are not negated here, unlike in
  // EquilRate: reactants keep their negative powers, so concentrations 2, 3 and 4 would give 4 /
  // (2 * 3).
  EXPECT_EQ(written[4], "KZ_Eqn3, 2: opMinus CONCPROD opProduct opPower opMax CONCUSER(A) 1e-35 " + kCoefficient +
                            "A).COEF(R1) opPower opMax CONCUSER(B) 1e-35 " + kCoefficient +
                            "B).COEF(R1) opPower opMax CONCUSER(C) 1e-35 " + kCoefficient + "C).COEF(R1) opEnd");
}

TEST(EquilibriumRate, RigorousActivitiesFollowThePhaseAndTheIons) {
  struct Case {
    const char* name;
    PathValues values;
    const char* phase;
    std::vector<std::string> names;
    std::string activity, call;
  };
  // The phase picks the fugacity procedure and the activity equation, but HASIONS goes before it:
  // the third case is a vapour reaction and still gets activity coefficients, with no pressure in
  // its activity.
  const Case cases[] = {
      {"vapour",
       kRigorousKeq,
       "Vapor",
       {"KZ_Eqn1[1]", "KZ_Eqn6", "VapFugCoef[1_1]", "VapFugCoef[1_2]", "VapFugCoef[1_3]", "VapFugCoef[1_4]", "VapAct",
        "EquilRateRig"},
       "VapAct, 2: opMinus A(A) opDivide opTimes opTimes FUGA_COEFF_VAP(A) P ZEQ(A) P_REF",
       "VapFugCoef mode 0 id 87135424 flag 0: T P ZEQ(A) ZEQ(B) ZEQ(C) ZEQ(D) -> FUGA_COEFF_VAP(A) FUGA_COEFF_VAP(B) "
       "FUGA_COEFF_VAP(C) FUGA_COEFF_VAP(D)"},
      {"liquid",
       kRigorousKeq,
       "Liquid",
       {"KZ_Eqn1[1]", "KZ_Eqn6", "LiqFugCoef[1_1]", "LiqFugCoef[1_2]", "LiqFugCoef[1_3]", "LiqFugCoef[1_4]", "LiqAct",
        "EquilRateRig"},
       "LiqAct, 2: opMinus A(A) opDivide opTimes opTimes FUGA_COEFF_LIQ(A) ZEQ(A) P P_REF",
       "LiqFugCoef mode 0 id 87136864 flag 0: T P ZEQ(A) ZEQ(B) ZEQ(C) ZEQ(D) -> FUGA_COEFF_LIQ(A) FUGA_COEFF_LIQ(B) "
       "FUGA_COEFF_LIQ(C) FUGA_COEFF_LIQ(D)"},
      {"ions",
       {kRigorousKeq[0], {"RXNPARAM(R1).HASIONS", "Yes"}},
       "Vapor",
       {"KZ_Eqn1[1]", "KZ_Eqn6", "ActCoeff[1_1]", "ActCoeff[1_2]", "ActCoeff[1_3]", "ActCoeff[1_4]", "ElecAct",
        "EquilRateRig"},
       "ElecAct, 2: opMinus A(A) opTimes GAMMA(A) ZEQ(A)",
       "ActCoeff mode 0 id 87138408 flag 0: T P ZEQ(A) ZEQ(B) ZEQ(C) ZEQ(D) -> GAMMA(A) GAMMA(B) GAMMA(C) GAMMA(D)"},
  };
  for (const Case& k : cases) {
    RateCase c(k.values, {}, k.phase);
    ASSERT_TRUE(c.setUp) << k.name;
    EXPECT_EQ(c.Names(), k.names) << k.name;
    const std::vector<std::string> written = c.Written();
    // Entry 1 is the first line after the opening call. It is cut before " Z(" because the phase
    // inside that index differs between the cases.
    EXPECT_EQ(written[1].substr(0, written[1].find(" Z(")), "KZ_Eqn6, 2: opMinus ZEQ(A)") << k.name;
    EXPECT_NE(std::find(written.begin(), written.end(), k.activity), written.end()) << k.name;
    // Call 0 is KZ_Eqn1's; the coefficient call follows it and takes the compositions of all four
    // components, D included.
    EXPECT_EQ(CallLines(c.rate())[1], k.call) << k.name;
    // One composition equation for each component of the list, not just the three that react,
    // since the coefficient call reads them all.
    EXPECT_EQ(
        std::count_if(written.begin(), written.end(), [](const std::string& l) { return l.find("KZ_Eqn6") == 0; }), 4)
        << k.name;
    c.ExpectAgreeingPasses();
  }
  // "Rigorous" under the configuration's "Simple" takes the correlation path.
  RateCase simple({kRigorousKeq[0], {"PROPOPTION", "Simple"}});
  EXPECT_EQ(simple.Names(), (std::vector<std::string>{"KZ_Eqn1[1]", "KZ_Eqn2", "EquilRate"}));
}

TEST(EquilibriumRate, AssignmentsNameTheConstantsConfigurationAndStartFromTheState) {
  RateCase c({}, {{"KEQ(R1)", "4"}});
  ASSERT_TRUE(c.setUp);
  KZ_EQUILRXNRATE& rate = c.rate();
  EXPECT_STREQ(rate.EQUILCALC.IRXNCFG.v(), "RXNCFG");
  // The active components are those of the reaction, so D is absent. Each name in the set's text
  // is closed by a quote.
  EXPECT_EQ(rate.ACTIVECOMPS.v().Text(), "A\"B\"C\"");
  // The product starts from KEQ, here the 4 given to the holder, which is its value at
  // equilibrium.
  EXPECT_EQ(c.s.Assigned(&rate, 14), (std::vector<Assignment>{{14, "CONCPROD", kReal, RealText(4.0)}}));
  EXPECT_EQ(rate.CONCPROD.v(), 4.0);  // without distinct equations nothing else assigns it
  // The correlation path starts CONCUSER from the concentrations: (c - 0) / 1.
  RateCase concentrations({}, {{"DRVFORCE(1).CONC(A)", "0.5"}});
  EXPECT_EQ(concentrations.s.Assigned(&concentrations.rate(), 15)[0],
            (Assignment{15, "CONCUSER(A)", kReal, RealText(0.5)}));
  // The rigorous path starts A and ZEQ from the reaction phase's composition.
  RateCase rigorous(kRigorousKeq, {{"Z(Liquid,B)", "0.25"}});
  const std::vector<Assignment> both = {{19, "A(B)", kReal, RealText(0.25)}, {20, "ZEQ(B)", kReal, RealText(0.25)}};
  std::vector<Assignment> ofB;
  // Walking the ordinals in turn keeps A's assignment before ZEQ's, and the filter drops the other
  // components.
  for (int ordinal : {19, 20})
    for (const Assignment& a : rigorous.s.Assigned(&rigorous.rate(), ordinal))
      if (a.path == "A(B)" || a.path == "ZEQ(B)") ofB.push_back(a);
  EXPECT_EQ(ofB, both);
}

TEST(EquilibriumRate, TheEvaluatorsMultiplyOverReactantsAndProductsLeavingOneOut) {
  RateCase c(kDistinct);
  ASSERT_TRUE(c.setUp);
  KZ_EQUILRXNRATE& rate = c.rate();
  for (const auto& [i, value] : {std::pair{"A", "2"}, std::pair{"B", "0"}, std::pair{"C", "3"}})
    c.s.sheet.SetValue(c.s.holder, std::string("EQUILRATE(1).CONCUSER(") + i + ")", value);
  // max(2, 1e-35)^-1 x max(0, 1e-35)^-1 x 3^1, and without A or without B.
  EXPECT_DOUBLE_EQ(rate.Prod77567168(-1), 0.5 * 1e35 * 3);
  EXPECT_DOUBLE_EQ(rate.Prod77567168(0), 1e35 * 3);
  EXPECT_DOUBLE_EQ(rate.Prod77567168(1), 0.5 * 3);
  c.s.sheet.SetValue(c.s.holder, "EQUILRATE(1).COMPDRVFORCETERM(A)", "2");
  c.s.sheet.SetValue(c.s.holder, "EQUILRATE(1).COMPDRVFORCETERM(B)", "5");
  c.s.sheet.SetValue(c.s.holder, "EQUILRATE(1).COMPDRVFORCETERM(C)", "7");
  // 2 * 5 * 7 with nothing left out; below, position 2 drops C's 7 and leaves 10.
  EXPECT_EQ(rate.Prod77577912(-1), 70.0);
  EXPECT_EQ(rate.Prod77621480(2), 10.0);
}

}  // namespace

// A rate law without its class's record, or over a reaction whose
// stoichiometry lacks a coefficient, gets its equations refused with a
// message naming it; so does its equilibrium constant, deeper in the tree.
TEST(EquilibriumRate, AConfigurationWithoutWhatTheEquationsReadIsReported) {
  struct Case {
    const char* fault;
    PathValues values, holder;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"no class record",
       {},
       {{"ICLS", "2"}},
       {"EQUILRATE(1): class 2 of configuration \"RXNCFG\" has no equilibrium record"}},
      {"a coefficient missing",
       {kRigorousKeq[0], {"CSTOICH(Liquid,B).ACTIVERXN", ""}, {"CALCHEATOFREACTION", "No"}},
       {},
       {"EQUILRATE(1): CSTOICH(Liquid, B) of configuration \"RXNCFG\" gives no coefficient in reaction R1",
        "EQUILRATE(1).EQUILCALC: CSTOICH(Liquid, B) of configuration \"RXNCFG\" gives no coefficient in reaction R1"}},
  };
  for (const Case& k : cases) {
    ::testing::internal::CaptureStderr();
    // The constructor runs the set-up, so the capture of stderr has to begin before this line. The
    // configuration itself must still be accepted; only the rate law's set-up fails.
    RateCase c(k.values, k.holder);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(c.setUp) << k.fault;
    for (const std::string& message : k.messages)
      EXPECT_NE(reported.find(message), std::string::npos) << k.fault << ": " << reported;
    // A refusal leaves no equation at all, not those that came before the fault.
    EXPECT_TRUE(c.rate().Equations().empty()) << k.fault;
  }
}

// The rate moves with each of its terms as it reads, A + B -> C with the
// coefficients -1, -1 and 1 at the concentrations 2, 3 and 4:
//   RATE = K * (max(CA, 1e-35)^-nuA * max(CB, 1e-35)^-nuB - max(CC, 1e-35)^nuC / max(KEQ, 1e-05))
// and relaxing, RATE = (K * (KEQ - CONCPROD)) / max(KEQ, 1e-05).
TEST(EquilibriumRate, TheRatesMoveWithTheirTermsAsTheyRead) {
  RateCase c(kDistinct);
  ASSERT_TRUE(c.setUp);
  // Each entry gives a term, the value it is set to and the slope of the residual, left side minus
  // right. With K 0.5, KEQ 2 and CONCPROD 1 the rate is 0.5 * (2 - 1) / 2 = 0.25, and the slope by
  // KEQ is -0.5 * 1 / 2^2 = -0.125.
  ExpectSlopes(c.rate(), "DynEquilRate",
               {{"RATE(R1)", 0.25, 1}, {kK, 0.5, -0.5}, {"KEQ(R1)", 2, -0.125}, {"CONCPROD", 1, 0.25}});
  RateCase plain({});
  ASSERT_TRUE(plain.setUp);
  const double k = 0.5, keq = 2;
  // Here the rate is 0.5 * (6 - 4 / 2) = 2. The exponents are terms as well, so their slopes carry
  // a logarithm. A's is positive because its coefficient enters negated: raising it from -1 lowers
  // the forward term and so raises the residual.
  ExpectSlopes(plain.rate(), "EquilRate",
               {{"RATE(R1)", k * (2 * 3 - 4 / keq), 1},
                {kK, k, -(2 * 3 - 4 / keq)},
                {"CONCUSER(A)", 2, -k * 3},
                {kCoefficient + "A).COEF(R1)", -1, k * std::log(2.0) * 6},
                {"CONCUSER(B)", 3, -k * 2},
                {kCoefficient + "B).COEF(R1)", -1, k * std::log(3.0) * 6},
                {"CONCUSER(C)", 4, k / keq},
                {kCoefficient + "C).COEF(R1)", 1, k * std::log(4.0) * 4 / keq},
                {"KEQ(R1)", keq, -k * 4 / (keq * keq)}});
}
