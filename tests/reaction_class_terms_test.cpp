// The class dispatch unions that the test holder keeps per kinetic class,
// and the adsorption expression each holds per subclass of a generalised
// LHHW class: their subclasses, assignments, scaling and statements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/property_session.h"
#include "support/reaction_session.h"

namespace {

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

void ExpectAgreeingModelPasses(const KZ_ModelType& model) {
  const host::PassAgreement agreement = host::CheckPassAgreement(model);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// ---- the class dispatch union

// Class 1 of rate law `rateLaw` with `subclasses` given as NSUBCLS. Its
// bounds, 1 and 1, are its type's to give: the subclasses follow the count
// given, whatever the host makes of one outside them.
struct ClassCase {
  ClassCase(const char* rateLaw, const char* subclasses) {
    EXPECT_TRUE(s.Configure({{"RXNSET", "R1"}, {"NCLS", "1"}}));
    EXPECT_TRUE(s.Configure({{"ACTIVECLS(1)", rateLaw}, {"CLSPARAM(1).NSUBCLS", subclasses}}));
    EXPECT_TRUE(s.SetUp());
  }
  KZ_ZOVCLSDISTUNION& dispatch() { return s.holder->CLSDIST(1); }
  ReactionSession s;
};

TEST(ClassDispatch, AGeneralisedLhhwClassGetsOneAdsorptionExpressionPerSubclass) {
  ClassCase c("glhhw", "3");
  KZ_ZOVCLSDISTUNION& dispatch = c.dispatch();
  EXPECT_EQ(dispatch.KZ_GLHHW_SET1.v().Text(), "1\"2\"3\"");
  ASSERT_EQ(dispatch.GLHHW.ElementCount(), 3);
  const std::vector<Assignment> numbers = {{3, "GLHHW(1).ISUBCLS", kInteger, "1"},
                                           {3, "GLHHW(2).ISUBCLS", kInteger, "2"},
                                           {3, "GLHHW(3).ISUBCLS", kInteger, "3"}};
  EXPECT_EQ(c.s.Assigned(&dispatch, 3), numbers);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_STREQ(dispatch.GLHHW(s).IRXNCFG.v(), "RXNCFG") << s;
    EXPECT_EQ(dispatch.GLHHW(s).ISUBCLS.v(), s);
  }
  EXPECT_EQ(c.s.sheet.EquationCount(&dispatch), 0);
  ExpectAgreeingModelPasses(dispatch);
}

TEST(ClassDispatch, AClassOfAnyOtherRateLawOrWithoutSubclassesGetsNone) {
  for (const auto& [rateLaw, subclasses] :
       {std::pair{"LHHW", "3"}, std::pair{"PowerLaw", "3"}, std::pair{"Equil", "3"}, std::pair{"GLHHW", "0"}}) {
    ClassCase c(rateLaw, subclasses);
    EXPECT_EQ(c.dispatch().KZ_GLHHW_SET1.v().Text(), "") << rateLaw;
    EXPECT_EQ(c.dispatch().GLHHW.ElementCount(), 0) << rateLaw;
  }
}

// ---- the adsorption expression

// One "GLHHW" class with one subclass whose record CLSPARAM(1).GLHHW(1) is
// on `basis` in the liquid with the adsorption terms `terms` gives: each
// term's adsorbing components, then the values.
struct AdsorptionCase {
  AdsorptionCase(const char* basis, const std::vector<const char*>& terms, const PathValues& values,
                 const PathValues& holderValues = {}) {
    const std::string record = "CLSPARAM(1).GLHHW(1).";
    EXPECT_TRUE(s.Configure({{"RXNSET", "R1"}, {"NCLS", "1"}, {"NCONCTYPE", "1"}}));
    // R1 puts the liquid among the active phases, whose state the
    // concentration types take.
    EXPECT_TRUE(s.Configure({{"ACTIVECLS(1)", "GLHHW"},
                             {"RXNLIST(1)", "R1"},
                             {"RXNCLS(R1,1)", "1"},
                             {"RXNCLS(R1,2)", "1"},
                             {"RXNPARAM(R1).PHASE", "Liquid"},
                             {"CLSCONCTYPE(1)", "1"},
                             {"ACTIVECONCTYPE(1,1)", "Liquid"},
                             {"ACTIVECONCTYPE(1,2)", "Partial pressure"}}));
    EXPECT_TRUE(s.Configure({{record + "PHASE", "Liquid"},
                             {record + "CBASIS", basis},
                             {record + "NADSTERM", std::to_string(terms.size())}}));
    PathValues components;
    for (size_t t = 0; t < terms.size(); ++t)
      components.push_back({record + "ADSPARAM(" + std::to_string(t + 1) + ").ACTIVECOMPS", terms[t]});
    termsConfigured = s.Configure(components);
    PathValues given;
    for (const auto& [path, value] : values) given.push_back({record + path, value});
    // A record that stops over its terms fails every set-up after.
    EXPECT_EQ(s.Configure(given), termsConfigured);
    setUp = s.SetUp(holderValues) && termsConfigured;
  }
  KZ_GLHHWCLSDIST& expression() { return s.holder->CLSDIST(1).GLHHW(1); }
  std::vector<std::string> Written() { return WrittenEquations(s.sheet, &expression()); }
  ReactionSession s;
  bool termsConfigured = false;  // the record took the terms' components
  bool setUp = false;
};

// One term of component A with exponent 1, its four coefficients 0.
const PathValues kOneTermOfA = {{"ADSPARAM(1).EXPONENT(A)", "1"}, {"ADS_POWER", "2"}};

TEST(AdsorptionExpression, PartialPressuresInPascalScaleByTheExpressionAt25CAndOneBar) {
  AdsorptionCase c("Partial pressure", {"A"}, kOneTermOfA);
  ASSERT_TRUE(c.setUp);
  KZ_GLHHWCLSDIST& e = c.expression();
  // exp(0) at 25 C, and (1 x 100000^1)^2.
  EXPECT_EQ(c.s.Assigned(&e, 14), (std::vector<Assignment>{{14, "KADTERMSCALE(1)", kReal, RealText(1.0)}}));
  EXPECT_EQ(c.s.Assigned(&e, 17), (std::vector<Assignment>{{17, "ADSSCALE", kReal, RealText(1e10)}}));
  EXPECT_EQ(e.ADSSCALE.v(), 1e10);
  const std::vector<Assignment> start = {{3, "ADSTERMSET", KZ_Value::kSetValue, "1\""},
                                         {4, "ACTIVECOMPS", KZ_Value::kSetValue, "A\""},
                                         {5, "CONCUSER(A).LOWER", kInteger, "0"},
                                         {6, "ICLSCONCTYPE", kInteger, "1"}};
  for (const Assignment& a : start) EXPECT_EQ(c.s.Assigned(&e, a.ordinal), std::vector<Assignment>{a});
  EXPECT_EQ(c.s.Assigned(&e, 16),
            (std::vector<Assignment>{{16, "ADSCOMPDRVFORCETERM(1, A).SPEC", KZ_Value::kSpecification, "1"}}));
  EXPECT_EQ(c.s.Assigned(&e, 12).size(), 4u);  // every component of the list starts fixed at 1
}

TEST(AdsorptionExpression, OtherBasesAndUnitsKeepTheScalesAt1) {
  struct Case {
    const char* basis;
    PathValues values;
  };
  for (const Case& k : {Case{"Partial pressure", {{"PRESUNIT", "bar"}}}, Case{"Mole fraction", {}}}) {
    PathValues values = kOneTermOfA;
    values.insert(values.end(), k.values.begin(), k.values.end());
    AdsorptionCase c(k.basis, {"A"}, values);
    EXPECT_EQ(c.s.Assigned(&c.expression(), 15), (std::vector<Assignment>{{15, "KADTERMSCALE(1)", kInteger, "1"}}))
        << k.basis;
    EXPECT_EQ(c.s.Assigned(&c.expression(), 18), (std::vector<Assignment>{{18, "ADSSCALE", kReal, RealText(1.0)}}))
        << k.basis;
  }
}

TEST(AdsorptionExpression, StatesEachTermsConstantTheConcentrationsTheFactorsAndTheExpression) {
  AdsorptionCase c("Partial pressure", {"A", "A,B"}, {{"ADSPARAM(1).EXPONENT(A)", "1"}});
  ASSERT_TRUE(c.setUp);
  const std::string record = "RXNCFG.CLSPARAM(1).GLHHW(1).";
  std::vector<std::string> expected;
  for (const char* t : {"1", "2"}) {
    const std::string k = record + "KADSCOEF(" + t + ", ";
    expected.push_back(std::string("LnKadsTerm, 1: opMinus LNKADS(") + t + ") opPlus opPlus " + k + "1) opDivide " + k +
                       "2) opPlus T C_TO_K opPlus opTimes " + k + "3) opLn opPlus T C_TO_K opTimes " + k +
                       "4) opPlus T C_TO_K");
    expected.push_back(std::string("KadsTerm, 1: opMinus KADS(") + t + ") opExp LNKADS(" + t + ")");
  }
  for (const char* i : {"A", "B"})
    expected.push_back(std::string("KZ_Eqn3, 2: opMinus CONCUSER(") + i + ") opDivide opMinus DRVFORCE(1).CONC(" + i +
                       ") " + record + "CONCUNITCONV2 " + record + "CONCUNITCONV1");
  for (const auto& [t, i] : {std::pair{"1", "A"}, std::pair{"2", "A"}, std::pair{"2", "B"}})
    expected.push_back(std::string("KZ_Eqn4, 3: opMinus 1 opDivide ADSCOMPDRVFORCETERM(") + t + ", " + i +
                       ") opPower opMax CONCUSER(" + i + ") 1e-35 " + record + "ADSPARAM(" + t + ").EXPONENT(" + i +
                       ")");
  expected.push_back(
      "AdsExpressTerm, 4: opMinus ADSEXPRESS opTimes opDivide 1.0 ADSSCALE opPower opSigma opTimes "
      "KADS(1) opProduct ADSCOMPDRVFORCETERM(1, A) opEnd opTimes KADS(2) opProduct "
      "ADSCOMPDRVFORCETERM(2, A) ADSCOMPDRVFORCETERM(2, B) opEnd opEnd " +
      record + "ADS_POWER");
  EXPECT_EQ(c.Written(), expected);
  ExpectAgreeingModelPasses(c.expression());
}

TEST(AdsorptionExpression, ThePowerProcedureGivesEachFactorWhenThePowerMethodSaysSo) {
  AdsorptionCase c("Partial pressure", {"A,B"}, {});
  ASSERT_TRUE(c.s.SetUp({{"IRXNCFGMODEL(1).POWMETHOD", "Procedure"}}));
  const std::vector<std::string> calls = {
      "KZ_Eqn5 mode 0 id 86899184 flag 0: CONCUSER(A) RXNCFG.CLSPARAM(1).GLHHW(1).ADSPARAM(1).EXPONENT(A) "
      "IRXNCFGMODEL(1).EPSPOW -> ADSCOMPDRVFORCETERM(1, A)",
      "KZ_Eqn5 mode 0 id 86899184 flag 0: CONCUSER(B) RXNCFG.CLSPARAM(1).GLHHW(1).ADSPARAM(1).EXPONENT(B) "
      "IRXNCFGMODEL(1).EPSPOW -> ADSCOMPDRVFORCETERM(1, B)"};
  EXPECT_EQ(CallLines(c.expression()), calls);
  std::vector<std::string> blocks;
  for (const std::string& line : c.Written()) blocks.push_back(line.substr(0, line.find(':')));
  EXPECT_EQ(blocks, (std::vector<std::string>{"LnKadsTerm, 1", "KadsTerm, 1", "KZ_Eqn3, 2", "KZ_Eqn3, 2",
                                              "KZ_Eqn5[1], 3", "KZ_Eqn5[1], 3", "AdsExpressTerm, 4"}));
  ExpectAgreeingModelPasses(c.expression());
}

// Without the configuration model the power method is its default
// "Standard": the factors are equations, and the missing model is reported.
TEST(AdsorptionExpression, WithoutTheConfigurationModelTheFactorsTakeTheStandardPowerMethod) {
  ::testing::internal::CaptureStderr();
  AdsorptionCase c("Partial pressure", {"A"}, kOneTermOfA, {{"ICFG", "2"}});
  const std::string reported = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(c.setUp);
  EXPECT_NE(reported.find("CLSDIST(1).GLHHW(1): IRXNCFGMODEL has no configuration model at 2 (ICFG 2)"),
            std::string::npos)
      << reported;
  EXPECT_TRUE(CallLines(c.expression()).empty());
  const std::vector<std::string> written = c.Written();
  EXPECT_EQ(std::count_if(written.begin(), written.end(),
                          [](const std::string& line) { return line.rfind("KZ_Eqn4, 3:", 0) == 0; }),
            1);
  ExpectAgreeingModelPasses(c.expression());
}

TEST(AdsorptionExpression, WithoutTermsTheExpressionIsOne) {
  AdsorptionCase c("Partial pressure", {}, {});
  ASSERT_TRUE(c.setUp);
  EXPECT_EQ(c.Written(), (std::vector<std::string>{"KZ_Eqn6, 4: opPlus -1.0 ADSEXPRESS"}));
  EXPECT_EQ(c.expression().ADSTERMSET.v().Text(), "");
  EXPECT_EQ(c.expression().ACTIVECOMPS.v().Text(), "");
  EXPECT_EQ(c.s.Assigned(&c.expression(), 18), (std::vector<Assignment>{{18, "ADSSCALE", kReal, RealText(1.0)}}));
  ExpectAgreeingModelPasses(c.expression());
}

// No concentration type in the record's phase and basis: ICLSCONCTYPE is
// left as it is, and the adsorbing components' factors would read
// concentrations in the class's units that nothing states, so the class's
// equations are refused, once per set-up however many rounds the host
// runs. A class that adsorbs nothing reads none, and states its expression.
TEST(AdsorptionExpression, WithoutAConcentrationTypeOfItsPhaseAndBasisTheEquationsAreRefused) {
  ::testing::internal::CaptureStderr();
  AdsorptionCase c("Mole fraction", {"A"}, kOneTermOfA);
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(c.setUp);
  const std::string message =
      "CLSDIST(1).GLHHW(1): no concentration type of configuration \"RXNCFG\" is in phase \"Liquid\" on basis "
      "\"Mole fraction\", the PHASE and CBASIS of RXNCFG.CLSPARAM(1).GLHHW(1)";
  EXPECT_NE(reported.find(message), std::string::npos) << reported;
  EXPECT_EQ(Occurrences(reported, "no concentration type"), 1) << reported;
  EXPECT_TRUE(c.s.Assigned(&c.expression(), 6).empty());
  EXPECT_TRUE(c.Written().empty());

  AdsorptionCase none("Mole fraction", {}, {});
  ASSERT_TRUE(none.setUp);
  EXPECT_EQ(none.Written(), (std::vector<std::string>{"KZ_Eqn6, 4: opPlus -1.0 ADSEXPRESS"}));
}

// A term whose adsorbing component is no component of the list has no
// factor to state: the record refuses the user's list, which the host keeps
// and the record's exponents would follow, so that the record builds
// nothing more; nothing is stated over the foreign name.
TEST(AdsorptionExpression, AnAdsorbingComponentOutsideTheComponentListIsRefused) {
  ::testing::internal::CaptureStderr();
  const int refused = host::UserValuesRefused();
  AdsorptionCase c("Partial pressure", {"A,E"}, {});
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(c.termsConfigured);
  EXPECT_EQ(host::UserValuesRefused(), refused + 2) << reported;  // the value and the stop
  EXPECT_NE(reported.find("GLHHW(1).ADSPARAM(1): ACTIVECOMPS names E, which the component list does not hold"),
            std::string::npos)
      << reported;
  for (const std::string& line : c.Written()) EXPECT_EQ(line.find("(E"), std::string::npos) << line;
  for (const std::string& line : c.Written()) EXPECT_EQ(line.find(",E)"), std::string::npos) << line;
}

// ---- the evaluators

TEST(AdsorptionExpression, TheEvaluatorsUniteTheComponentsAndSumTheScaledProducts) {
  AdsorptionCase c("Partial pressure", {"A,B", "B,C", ""},
                   {{"ADSPARAM(1).EXPONENT(A)", "1"}, {"ADSPARAM(1).EXPONENT(B)", "1"}});
  ASSERT_TRUE(c.setUp);
  KZ_GLHHWCLSDIST& e = c.expression();
  KZ_SetValue& first = e.UnionFn74673392();
  EXPECT_EQ(first.Text(), "A\"B\"C\"");
  EXPECT_EQ(&e.UnionFn74673392(), &first);
  EXPECT_EQ(first.Text(), "A\"B\"C\"");
  // Term 1: 1e5^1 x 1e5^1; leaving out A or B: 1e5; term 3 has no component.
  struct Case {
    int term, position;
    double product;
  };
  for (const Case& k : {Case{1, -1, 1e10}, Case{1, 0, 1e5}, Case{1, 1, 1e5}, Case{3, -1, 1.0}}) {
    KZ_IntegerSetIter i(KZ_IntSetValue(k.term, k.term));
    ASSERT_TRUE(i.Next());
    EXPECT_EQ(e.Prod74733920(i, k.position), k.product) << k.term << " " << k.position;
  }
  // KADTERMSCALE(1) 2, the others 0: 2 x 1e10.
  c.s.sheet.SetValue(c.s.holder, "CLSDIST(1).GLHHW(1).KADTERMSCALE(1)", "2");
  c.s.sheet.SetValue(c.s.holder, "CLSDIST(1).GLHHW(1).KADTERMSCALE(2)", "0");
  c.s.sheet.SetValue(c.s.holder, "CLSDIST(1).GLHHW(1).KADTERMSCALE(3)", "0");
  EXPECT_EQ(e.Sigma74734128(), 2e10);
}

}  // namespace
