// The generalised LHHW rate law of R1, A + B -> C, held by the test holder
// beside its class's adsorption expression CLSDIST(1).GLHHW(1): its six
// blocks, the rate divided by the class term's expression, its procedure
// calls and a holder without the class term.
#include <gtest/gtest.h>

#include <cmath>

#include "support/host_session.h"
#include "support/rate_law_session.h"
#include "support/test_helpers.h"

namespace {

const std::string kTerm = "CLSDIST(1).GLHHW(1).";

RateLawCase Glhhw(const PathValues& values, const PathValues& holder = {}) {
  return RateLawCase("GLHHWRXNRATE", values, holder);
}

const PathValues kPascal = {{"RXNPARAM(R1).CBASIS", "Partial pressure"}, {"RXNPARAM(R1).PRESUNIT", "N/sqm"}};

// "Standard", partial pressures in N/sqm, two forward components of
// exponent 1, irreversible: the scaled rate constant first, the driving
// force scaled by 100000^2, and the rate over the class term's expression.
TEST(Glhhw, StatesItsBlocksAndDividesTheRateByTheClassTerm) {
  RateLawCase c = Glhhw(kPascal);
  ASSERT_TRUE(c.setUp);
  const std::string tk = "opPlus T C_TO_K";
  std::vector<std::string> expected = {"RateConstantP, 1: opMinus opDivide K(R1) opPlus 1e-35 " + kRec +
                                       "PRE_EXP opTimes opPower " + tk + " " + kRec +
                                       "TEMP_EXP opExp opDivide "
                                       "opTimes -1e+06 " +
                                       kRec + "ACT_ENERGY opTimes R " + tk};
  for (const char* comp : {"A", "B"})
    expected.push_back("ConcU, 2: opMinus CONCUSER(" + std::string(comp) + ") opDivide opMinus DRVFORCE(1).CONC(" +
                       comp + ") " + kRec + "CONCUNITCONV2 " + kRec + "CONCUNITCONV1");
  for (const char* comp : {"A", "B"})
    expected.push_back("KZ_Eqn7, 3: opMinus 1 opDivide COMPDRVFORCETERM(" + std::string(comp) +
                       ") opPower opMax CONCUSER(" + comp + ") 1e-35 " + kRec + "EXPONENT(" + comp + ")");
  expected.push_back(
      "DFTerm, 4: opMinus DRVFORCETERM(R1) opTimes opTimes opDivide 1.0 DRVSCALE DFC opProduct COMPDRVFORCETERM(A) "
      "COMPDRVFORCETERM(B) opEnd");
  expected.push_back("KZ_Eqn19, 5: opPlus -1.0 DFC");
  expected.push_back("KZ_Eqn20, 5: opUnaryPlus DRVFORCETERMREV(R1)");
  expected.push_back("KZ_Eqn21, 5: opUnaryPlus KREV(R1)");
  expected.push_back("ReactionRate, 6: opMinus opTimes RATE(R1) " + kTerm +
                     "ADSEXPRESS opTimes opTimes opDivide "
                     "DRVSCALE " +
                     kTerm + "ADSSCALE HR_TO_S opTimes " + kRec +
                     "RATEUNITCONV opMinus opTimes K(R1) "
                     "DRVFORCETERM(R1) opTimes KREV(R1) DRVFORCETERMREV(R1)");
  EXPECT_EQ(c.Written(), expected);
  EXPECT_EQ(c.Assigned(20), (std::vector<Assignment>{{20, "DRVSCALE", kReal, RealText(1e10)}}));
  for (const std::string& line : expected) EXPECT_EQ(line.find("DFCREV"), std::string::npos) << line;
  ExpectPassesAgree(c);
}

// The initial rate divides the kinetic term by the class term's ADSEXPRESS
// plus 1e-5, and scales it by DRVSCALE / ADSSCALE, on either basis.
TEST(Glhhw, TheInitialRateReadsTheClassTermsExpressionAndScale) {
  struct Case {
    const char* basis;
    int ordinal;
    double catalyst;  // CATEFF · CATDENSITY · (1 - BEDVOIDAGE), 1 on the volume basis
    double holdup;    // the divisor's factor of ADSEXPRESS
  };
  for (const Case& k : {Case{"Reac-Vol", 33, 1.0, 1.0}, Case{"Cat-Wt", 34, 0.5 * 800 * (1 - 0.25), 0.5}}) {
    PathValues values = kPascal;
    values.push_back({"RXNPARAM(R1).RBASIS", k.basis});
    values.push_back({"RXNPARAM(R1).PRE_EXP", "2"});
    RateLawCase c = Glhhw(values, {{"HOLDUP(Liquid)", "0.5"},
                                   {"CATEFF(Liquid)", "0.5"},
                                   {"IRXNCFGMODEL(1).CATDENSITY", "800"},
                                   {"IRXNCFGMODEL(1).BEDVOIDAGE", "0.25"}});
    ASSERT_TRUE(c.setUp) << k.basis;
    const double expression = c.Value(kTerm + "ADSEXPRESS"), scale = c.Value(kTerm + "ADSSCALE");
    const double net = 2.0 * c.Value("DRVFORCETERM(R1)") - c.Value("KREV(R1)") * c.Value("DRVFORCETERMREV(R1)");
    const double conversion = c.s.cfg->RXNPARAM("R1").RATEUNITCONV.v();
    const double rate = net * k.catalyst * conversion * 3600 * (1e10 / scale) / (k.holdup * expression + 1e-5);
    const std::vector<Assignment> assigned = c.Assigned(k.ordinal);
    ASSERT_EQ(assigned.size(), 1u) << k.basis;
    EXPECT_EQ(assigned[0].path, "RATE(R1)");
    EXPECT_NEAR(std::stod(assigned[0].value), rate, 1e-12 * std::fabs(rate)) << k.basis;
    ExpectPassesAgree(c);
  }
}

// "Procedure" powers: each forward and reverse factor through the power
// procedure, with the ids of statements 8 and 17.
TEST(Glhhw, ProcedurePowersCallThePowerProcedureWithTheirIds) {
  PathValues values = kPascal;
  values.push_back({"RXNPARAM(R1).REVERSIBLE", "Yes"});
  values.push_back({"POWMETHOD", "Procedure"});
  RateLawCase c = Glhhw(values);
  ASSERT_TRUE(c.setUp);
  const std::vector<std::string> written = c.Written();
  EXPECT_EQ(written[4], "KZ_Eqn8[1], 3: CALL");  // after the concentrations of A, B and C
  EXPECT_EQ(written[5], "KZ_Eqn8[1], 3: CALL");
  const std::string eps = " IRXNCFGMODEL(1).EPSPOW -> ";
  const std::vector<std::string> calls = {
      "KZ_Eqn8 mode 0 id 87083864 flag 0: CONCUSER(A) " + kRec + "EXPONENT(A)" + eps + "COMPDRVFORCETERM(A)",
      "KZ_Eqn8 mode 0 id 87083864 flag 0: CONCUSER(B) " + kRec + "EXPONENT(B)" + eps + "COMPDRVFORCETERM(B)",
      "KZ_Eqn17 mode 0 id 87091320 flag 0: CONCUSER(A) " + kRec + "EXPONENTREV(A)" + eps + "COMPDRVFORCETERMREV(A)",
      "KZ_Eqn17 mode 0 id 87091320 flag 0: CONCUSER(B) " + kRec + "EXPONENTREV(B)" + eps + "COMPDRVFORCETERMREV(B)",
      "KZ_Eqn17 mode 0 id 87091320 flag 0: CONCUSER(C) " + kRec + "EXPONENTREV(C)" + eps + "COMPDRVFORCETERMREV(C)"};
  EXPECT_EQ(CallLines(c.law()), calls);
  ExpectPassesAgree(c);
}

// A holder whose class dispatch has no adsorption expression for the
// reaction's class and subclass: reported, and the rate has neither its
// equation nor its initial value.
TEST(Glhhw, WithoutTheClassTermTheRateIsReportedAndLeftOut) {
  ::testing::internal::CaptureStderr();
  RateLawCase c = Glhhw({}, {{"ISUBCLS", "2"}});
  const std::string reported = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(c.setUp);
  EXPECT_NE(reported.find("CLSDIST(1) holds no adsorption expression of subclass 2"), std::string::npos) << reported;
  const std::vector<std::string> names = c.Names();
  EXPECT_EQ(names.back(), "KZ_Eqn21");
  EXPECT_TRUE(c.Assigned(33).empty());
  ExpectPassesAgree(c);
}

}  // namespace
