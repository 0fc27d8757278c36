// The LHHW rate law of R1, A + B -> C, held by the test holder: its nine
// blocks with the adsorption expression, its equation count over the
// options, its procedure calls, its initial adsorption values and scales,
// and a reaction without adsorption terms.
#include <gtest/gtest.h>

#include <cmath>

#include "support/host_session.h"
#include "support/rate_law_session.h"
#include "support/test_helpers.h"

namespace {

const std::string kLp = "RXNCFG.RXNPARAM(R1).LHHW(1).";

// R1 with `terms` adsorption terms, the first adsorbing A and the second B
// and C, then `values`.
RateLawCase Lhhw(int terms, const PathValues& values, const PathValues& holder = {}) {
  PathValues configuration = {{"RXNPARAM(R1).LHHW(1).NADSTERM", std::to_string(terms)}};
  if (terms >= 1) configuration.push_back({"RXNPARAM(R1).LHHW(1).ADSPARAM(1).ACTIVECOMPS", "A"});
  if (terms >= 2) configuration.push_back({"RXNPARAM(R1).LHHW(1).ADSPARAM(2).ACTIVECOMPS", "B,C"});
  configuration.insert(configuration.end(), values.begin(), values.end());
  return RateLawCase("LHHWRXNRATE", configuration, holder);
}

std::string Tk() { return "opPlus T C_TO_K"; }
std::string AdsorptionConstants(int i) {
  const std::string k = kLp + "KADSCOEF(" + std::to_string(i) + ", ";
  const std::string n = std::to_string(i);
  return "LnKadsTerm, 2: opMinus LNKADS(" + n + ") opPlus opPlus " + k + "1) opDivide " + k + "2) " + Tk() +
         " opPlus opTimes " + k + "3) opLn " + Tk() + " opTimes " + k + "4) " + Tk();
}
std::string PowerOne(const std::string& statement, const std::string& factor, const char* c,
                     const std::string& exponent) {
  return statement + "opMinus 1 opDivide " + factor + " opPower opMax CONCUSER(" + c + ") 1e-35 " + exponent;
}

// Two terms, a reversible reaction with "Automatic" reverse parameters, the
// default "Molarity" and "Reac-Vol": every block in the order of the
// statements.
TEST(Lhhw, StatesTheAdsorptionExpressionAndTheRateOverIt) {
  RateLawCase c = Lhhw(2, {{"RXNPARAM(R1).REVERSIBLE", "Yes"}});
  ASSERT_TRUE(c.setUp);
  std::vector<std::string> expected;
  for (const char* comp : {"A", "B", "C"})
    expected.push_back("KZ_Eqn1, 1: opMinus CONCUSER(" + std::string(comp) + ") opDivide opMinus DRVFORCE(1).CONC(" +
                       comp + ") " + kRec + "CONCUNITCONV2 " + kRec + "CONCUNITCONV1");
  for (int i : {1, 2}) {
    expected.push_back(AdsorptionConstants(i));
    expected.push_back("KadsTerm, 2: opMinus KADS(" + std::to_string(i) + ") opExp LNKADS(" + std::to_string(i) + ")");
  }
  expected.push_back(PowerOne("KZ_Eqn4, 3: ", "ADSCOMPDRVFORCETERM(1, A)", "A", kLp + "ADSPARAM(1).EXPONENT(A)"));
  expected.push_back(PowerOne("KZ_Eqn4, 3: ", "ADSCOMPDRVFORCETERM(2, B)", "B", kLp + "ADSPARAM(2).EXPONENT(B)"));
  expected.push_back(PowerOne("KZ_Eqn4, 3: ", "ADSCOMPDRVFORCETERM(2, C)", "C", kLp + "ADSPARAM(2).EXPONENT(C)"));
  expected.push_back(
      "AdsExpressTerm, 4: opMinus ADSEXPRESS opTimes opDivide 1.0 ADSSCALE opPower opSigma opTimes KADS(1) opProduct "
      "ADSCOMPDRVFORCETERM(1, A) opEnd opTimes KADS(2) opProduct ADSCOMPDRVFORCETERM(2, B) ADSCOMPDRVFORCETERM(2, C) "
      "opEnd opEnd " +
      kLp + "ADS_POWER");
  expected.push_back("RateConstant, 5: opMinus K(R1) opTimes opTimes " + kRec + "PRE_EXP opPower " + Tk() + " " + kRec +
                     "TEMP_EXP opExp opDivide opTimes -1e+06 " + kRec + "ACT_ENERGY opTimes R " + Tk());
  for (const char* comp : {"A", "B"})
    expected.push_back(PowerOne("KZ_Eqn13, 6: ", "COMPDRVFORCETERM(" + std::string(comp) + ")", comp,
                                kRec + "EXPONENT(" + comp + ")"));
  expected.push_back(
      "DFTerm, 7: opMinus DRVFORCETERM(R1) opTimes opTimes opDivide 1.0 DRVSCALE DFC opProduct COMPDRVFORCETERM(A) "
      "COMPDRVFORCETERM(B) opEnd");
  expected.push_back("KZ_Eqn19, 8: opPlus -1.0 DFC");
  expected.push_back("KZ_Eqn20, 8: opPlus -1.0 DFCREV");
  expected.push_back("KZ_Eqn21, 8: opMinus opTimes KREV(R1) KEQ(R1) K(R1)");
  for (const char* comp : {"A", "B", "C"})
    expected.push_back(PowerOne("KZ_Eqn22, 8: ", "COMPDRVFORCETERMREV(" + std::string(comp) + ")", comp,
                                kRec + "EXPONENTREV(" + comp + ")"));
  expected.push_back(
      "DFTermrev, 8: opMinus DRVFORCETERMREV(R1) opTimes opTimes opDivide 1.0 DRVSCALE DFCREV opProduct "
      "COMPDRVFORCETERMREV(A) COMPDRVFORCETERMREV(B) COMPDRVFORCETERMREV(C) opEnd");
  expected.push_back(
      "ReactionRate, 9: opMinus opTimes RATE(R1) ADSEXPRESS opTimes opTimes opDivide DRVSCALE ADSSCALE "
      "HR_TO_S opTimes " +
      kRec +
      "RATEUNITCONV opMinus opTimes K(R1) DRVFORCETERM(R1) opTimes KREV(R1) "
      "DRVFORCETERMREV(R1)");
  EXPECT_EQ(c.Written(), expected);
  ExpectPassesAgree(c);
}

// The count of the description: |ACTIVECOMPS| + 2 |ADSTERMSET| + the terms'
// adsorbing components + 1 + 1 + |forward components| + 1 + (3 + |reverse
// components| + 1 for a reversible reaction, 4 otherwise) + 1, with the
// forward components A and B and the reverse ones A, B and C; a procedure
// call counts as its one output equation.
TEST(Lhhw, TheEquationCountFollowsTheTermsTheReverseOptionsAndThePowerMethod) {
  struct Reverse {
    const char *reversible, *method;
  };
  for (int terms : {0, 1, 2})
    for (const Reverse& reverse :
         {Reverse{"No", "Automatic"}, Reverse{"Yes", "Automatic"}, Reverse{"Yes", "User-Specified"}})
      for (const char* power : {"Standard", "Procedure"}) {
        RateLawCase c = Lhhw(terms, {{"RXNPARAM(R1).REVERSIBLE", reverse.reversible},
                                     {"RXNPARAM(R1).REVPARAMCALC", reverse.method},
                                     {"POWMETHOD", power}});
        ASSERT_TRUE(c.setUp);
        const bool reversible = std::string(reverse.reversible) == "Yes";
        const int adsorbing = terms == 0 ? 0 : terms == 1 ? 1 : 3;  // {A}, then {B, C}
        const int components = reversible || terms == 2 ? 3 : 2;
        const int expected = components + 2 * terms + adsorbing + 1 + 1 + 2 + 1 + (reversible ? 3 + 3 + 1 : 4) + 1;
        EXPECT_EQ(static_cast<int>(c.law().Equations().size()), expected)
            << terms << " terms, " << reverse.reversible << " " << reverse.method << ", " << power;
        ExpectPassesAgree(c);
      }
}

// "Procedure" powers: the adsorbing components', the forward and the reverse
// factors each through the power procedure, with the ids of statements 5,
// 14 and 23.
TEST(Lhhw, ProcedurePowersCallThePowerProcedureWithTheirIds) {
  RateLawCase c = Lhhw(1, {{"RXNPARAM(R1).REVERSIBLE", "Yes"}, {"POWMETHOD", "Procedure"}});
  ASSERT_TRUE(c.setUp);
  const std::string eps = " IRXNCFGMODEL(1).EPSPOW -> ";
  const std::vector<std::string> calls = {
      "KZ_Eqn5 mode 0 id 87018776 flag 0: CONCUSER(A) " + kLp + "ADSPARAM(1).EXPONENT(A)" + eps +
          "ADSCOMPDRVFORCETERM(1, A)",
      "KZ_Eqn14 mode 0 id 87031848 flag 0: CONCUSER(A) " + kRec + "EXPONENT(A)" + eps + "COMPDRVFORCETERM(A)",
      "KZ_Eqn14 mode 0 id 87031848 flag 0: CONCUSER(B) " + kRec + "EXPONENT(B)" + eps + "COMPDRVFORCETERM(B)",
      "KZ_Eqn23 mode 0 id 87039616 flag 0: CONCUSER(A) " + kRec + "EXPONENTREV(A)" + eps + "COMPDRVFORCETERMREV(A)",
      "KZ_Eqn23 mode 0 id 87039616 flag 0: CONCUSER(B) " + kRec + "EXPONENTREV(B)" + eps + "COMPDRVFORCETERMREV(B)",
      "KZ_Eqn23 mode 0 id 87039616 flag 0: CONCUSER(C) " + kRec + "EXPONENTREV(C)" + eps + "COMPDRVFORCETERMREV(C)"};
  EXPECT_EQ(CallLines(c.law()), calls);
  const std::vector<std::string> written = c.Written();
  EXPECT_EQ(written[5], "KZ_Eqn5[1], 3: CALL");
  EXPECT_EQ(written[8], "KZ_Eqn14[1], 6: CALL");
  EXPECT_EQ(written[14], "KZ_Eqn23[1], 8: CALL");
  ExpectPassesAgree(c);
}

// No adsorption term (NADSTERM 0): ADSEXPRESS = 1 by
// statement 6, no constants or factors, ADSSCALE 1; ordinal 31 does not run,
// so the initial rate divides by the ADSEXPRESS held before, here the
// user's 2. The reaction is irreversible, and the rate reads the holder's
// KREV and DRVFORCETERMREV as they are, which no assignment gives.
TEST(Lhhw, WithoutAdsorptionTermsTheExpressionIsFixedAtOne) {
  for (const char* count : {"0"}) {
    RateLawCase c("LHHWRXNRATE", {{"RXNPARAM(R1).LHHW(1).NADSTERM", count}, {"RXNPARAM(R1).PRE_EXP", "2"}},
                  {{"LHHW(1).ADSEXPRESS", "2"}});
    ASSERT_TRUE(c.setUp) << count;
    const std::vector<std::string> names = c.Names();
    EXPECT_EQ(names,
              (std::vector<std::string>{"KZ_Eqn1", "KZ_Eqn1", "KZ_Eqn6", "RateConstant", "KZ_Eqn13", "KZ_Eqn13",
                                        "DFTerm", "KZ_Eqn25", "KZ_Eqn26", "KZ_Eqn27", "KZ_Eqn28", "ReactionRate"}))
        << count;
    EXPECT_EQ(c.Written()[2], "KZ_Eqn6, 4: opPlus -1.0 ADSEXPRESS");
    EXPECT_EQ(c.Assigned(30), (std::vector<Assignment>{{30, "ADSSCALE", kReal, RealText(1.0)}}));
    EXPECT_TRUE(c.Assigned(31).empty());
    const double conversion = c.s.cfg->RXNPARAM("R1").RATEUNITCONV.v();
    const double net = 2.0 * c.Value("DRVFORCETERM(R1)") - c.Value("KREV(R1)") * c.Value("DRVFORCETERMREV(R1)");
    const double rate = net * conversion * 3600 * (1.0 / 1.0) * (1 / 2.0);
    EXPECT_NEAR(c.Value("RATE(R1)"), rate, 1e-12 * std::fabs(rate)) << count;
    ExpectPassesAgree(c);
  }
}

// An irreversible reaction fixes DFC at 1 and DFCREV, the reverse driving
// force and KREV at 0, in four statements.
TEST(Lhhw, AnIrreversibleReactionFixesTheReverseConstantToo) {
  RateLawCase c = Lhhw(1, {{"RXNPARAM(R1).REVERSIBLE", "No"}});
  ASSERT_TRUE(c.setUp);
  const std::vector<std::string> written = c.Written();
  const std::vector<std::string> reverse = {"KZ_Eqn25, 8: opPlus -1.0 DFC", "KZ_Eqn26, 8: opUnaryPlus DFCREV",
                                            "KZ_Eqn27, 8: opUnaryPlus DRVFORCETERMREV(R1)",
                                            "KZ_Eqn28, 8: opUnaryPlus KREV(R1)"};
  ASSERT_GE(written.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(written.end() - 5, written.end() - 1), reverse);
  for (int ordinal = 39; ordinal <= 46; ++ordinal) EXPECT_TRUE(c.Assigned(ordinal).empty()) << ordinal;
  ExpectPassesAgree(c);
}

// Partial pressures in N/sqm: each term's scale is its constant at 25 C,
// ADSSCALE the scaled terms' sum at one bar (100000 N/sqm per unit
// exponent) raised to ADS_POWER, and ADSEXPRESS the expression divided by
// it. One term adsorbing A and B (exponents 1) with KADSCOEF(1, 1) = 1 and
// ADS_POWER 1: KADTERMSCALE(1) = e, ADSSCALE = e · 1e10; the initial values
// satisfy the adsorption equations. A second term with no component and
// coefficients 0 adds KADS(2) = 1 alone.
TEST(Lhhw, PartialPressuresInPascalScaleTheExpressionByItsValueAtOneBar) {
  RateLawCase c = Lhhw(2,
                       {{"RXNPARAM(R1).CBASIS", "Partial pressure"},
                        {"RXNPARAM(R1).PRESUNIT", "N/sqm"},
                        {"RXNPARAM(R1).LHHW(1).ADSPARAM(1).ACTIVECOMPS", "A,B"},
                        {"RXNPARAM(R1).LHHW(1).ADSPARAM(1).EXPONENT(A)", "1"},
                        {"RXNPARAM(R1).LHHW(1).ADSPARAM(1).EXPONENT(B)", "1"},
                        {"RXNPARAM(R1).LHHW(1).ADSPARAM(2).ACTIVECOMPS", ""},
                        {"RXNPARAM(R1).LHHW(1).KADSCOEF(1,1)", "1"},
                        {"RXNPARAM(R1).LHHW(1).ADS_POWER", "1"}},
                       {{"T", "80"}});
  ASSERT_TRUE(c.setUp);
  const double e = std::exp(1.0);
  EXPECT_EQ(c.Assigned(24), (std::vector<Assignment>{{24, "KADTERMSCALE(1)", kReal, RealText(e)},
                                                     {24, "KADTERMSCALE(2)", kReal, RealText(1.0)}}));
  // (e · 1e5 · 1e5 + 1 · 1) ^ 1
  EXPECT_NEAR(c.Own("ADSSCALE"), e * 1e10 + 1, 1e-12 * e * 1e10);
  const double a = c.Own("CONCUSER(A)") + 1e-35, b = c.Own("CONCUSER(B)") + 1e-35;
  EXPECT_NEAR(c.Own("ADSEXPRESS"), (e * a * b + 1) / (e * 1e10 + 1), 1e-12);
  for (const char* name : {"LnKadsTerm", "KadsTerm", "AdsExpressTerm"})
    EXPECT_NEAR(c.Residual(name), 0.0, 1e-12) << name;
  ExpectPassesAgree(c);
}

// The catalyst-weight rate: RATE · ADSEXPRESS · HOLDUP against the scaled
// kinetic term times the bed's catalyst; the initial rate divides by
// HOLDUP · ADSEXPRESS + 1e-05.
TEST(Lhhw, TheCatalystWeightRateCarriesTheBedAndTheHoldup) {
  RateLawCase c = Lhhw(0, {{"RXNPARAM(R1).RBASIS", "Cat-Wt"}, {"RXNPARAM(R1).PRE_EXP", "2"}},
                       {{"HOLDUP(Liquid)", "0.5"},
                        {"CATEFF(Liquid)", "0.5"},
                        {"IRXNCFGMODEL(1).CATDENSITY", "800"},
                        {"IRXNCFGMODEL(1).BEDVOIDAGE", "0.25"}});
  ASSERT_TRUE(c.setUp);
  EXPECT_EQ(
      c.Written().back(),
      "ReactionRate, 9: opMinus opTimes opTimes RATE(R1) ADSEXPRESS HOLDUP(Liquid) opTimes opTimes opDivide DRVSCALE "
      "ADSSCALE HR_TO_S opTimes opTimes " +
          kRec +
          "RATEUNITCONV opMinus 1.0 IRXNCFGMODEL(1).BEDVOIDAGE opTimes "
          "opTimes IRXNCFGMODEL(1).CATDENSITY CATEFF(Liquid) opMinus opTimes K(R1) DRVFORCETERM(R1) opTimes KREV(R1) "
          "DRVFORCETERMREV(R1)");
  const double conversion = c.s.cfg->RXNPARAM("R1").RATEUNITCONV.v();
  const double expression = c.Own("ADSEXPRESS");
  const double net = 2.0 * c.Value("DRVFORCETERM(R1)") - c.Value("KREV(R1)") * c.Value("DRVFORCETERMREV(R1)");
  const double rate = net * 0.5 * 800 * (1 - 0.25) * conversion * 3600 * (1.0 / 1.0) * (1 / (0.5 * expression + 1e-05));
  EXPECT_NEAR(c.Value("RATE(R1)"), rate, 1e-12 * std::fabs(rate));
  ExpectPassesAgree(c);
}

}  // namespace
