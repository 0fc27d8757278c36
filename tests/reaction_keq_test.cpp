// The equilibrium constant of one reaction, A + B -> C in the liquid, held by
// the test holder as KEQCALC(1): its paths, their statements and procedure
// calls, the values the equations hold at, and the configurations it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/property_session.h"
#include "support/reaction_session.h"
#include "support/slopes.h"
#include "support/test_helpers.h"

namespace {

// The reaction configured with `values`, the holder holding the equilibrium
// constant of R1 with `holderValues`.
struct KeqCase {
  explicit KeqCase(const PathValues& values, const PathValues& holderValues = {},
                   const std::vector<std::string>& components = {"A", "B", "C", "D"})
      : s(components) {
    EXPECT_TRUE(ConfigureOneReaction(s, "Equil", values));
    PathValues holder = {{"SUBMODEL", "CALCKEQ"}, {"IRXN", "R1"}, {"ICLS", "1"}};
    holder.insert(holder.end(), holderValues.begin(), holderValues.end());
    setUp = s.SetUp(holder);
  }
  KZ_CALCKEQ& keq() { return s.holder->KEQCALC(1); }
  std::vector<std::string> Written() { return WrittenEquations(s.sheet, &keq()); }
  double Residual(const char* name) { return ReactionSession::Residual(keq(), name); }
  ReactionSession s;
  bool setUp = false;
};

// The heat of reaction, which a missing coefficient would stop, is not asked for.
const std::pair<std::string, std::string> kNoHeatOfReaction = {"CALCHEATOFREACTION", "No"};

const char* const kTeq = "KZ_Eqn1, 1: opMinus TEQ opPlus T RXNCFG.RXNPARAM(R1).DTEQ(1)";
const char* const kBound = ", 2: opMinus KEQ(R1) opMin opExp LNKEQ(R1) 1e+15";

TEST(EquilibriumConstant, CorrelationStatesTheLogarithmAndTheBoundedConstant) {
  const std::vector<std::string> expected = {
      kTeq,
      "LnKeqTermCorr, 2: opMinus LNKEQ(R1) opPlus opPlus RXNCFG.RXNPARAM(R1).KEQCOEF(1, 1) opDivide "
      "RXNCFG.RXNPARAM(R1).KEQCOEF(1, 2) opPlus TEQ C_TO_K opPlus opTimes RXNCFG.RXNPARAM(R1).KEQCOEF(1, 3) opLn "
      "opPlus TEQ C_TO_K opTimes RXNCFG.RXNPARAM(R1).KEQCOEF(1, 4) opPlus TEQ C_TO_K",
      std::string("KeqTermCorr") + kBound};
  // "Rigorous" under the configuration's "Simple" takes the correlation too.
  for (const PathValues& method : {PathValues{{"RXNPARAM(R1).KEQMETHOD", "Correlation"}},
                                   PathValues{{"RXNPARAM(R1).KEQMETHOD", "rigorous"}, {"PROPOPTION", "simple"}}}) {
    KeqCase c(method);
    ASSERT_TRUE(c.setUp);
    EXPECT_EQ(c.Written(), expected);
    EXPECT_TRUE(CallLines(c.keq()).empty());
    const host::PassAgreement agreement = host::CheckPassAgreement(c.keq());
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
}

TEST(EquilibriumConstant, CorrelationHoldsAtItsValueAndCapsTheConstantAt1e15) {
  KeqCase c({{"RXNPARAM(R1).KEQCOEF(1,1)", "1"}}, {{"T", "100"}});
  ASSERT_TRUE(c.setUp);
  struct Case {
    const char* lnkeq;
    double keq;
  };
  // (1, 0, 0, 0) gives ln K = 1 and K = e at any temperature; above
  // ln 1e15 = 34.538776394910684 the constant stays at 1e15.
  for (const Case& k : {Case{"1", std::exp(1.0)}, Case{"40", 1e15}}) {
    c.s.sheet.SetValue(c.s.holder, "LNKEQ(R1)", k.lnkeq);
    c.s.sheet.SetValue(c.s.holder, "KEQ(R1)", std::to_string(k.keq));
    c.s.sheet.SetValue(c.s.holder, "KEQCALC(1).TEQ", "100");
    EXPECT_NEAR(c.Residual("KeqTermCorr"), 0.0, 1e-6 * k.keq) << k.lnkeq;
  }
  c.s.sheet.SetValue(c.s.holder, "LNKEQ(R1)", "1");
  EXPECT_NEAR(c.Residual("LnKeqTermCorr"), 0.0, 1e-12);
  EXPECT_NEAR(c.Residual("KZ_Eqn1"), 0.0, 1e-12);  // TEQ = T + DTEQ(1) = 100 + 0
}

TEST(EquilibriumConstant, TemperatureIsTheHoldersPlusTheApproach) {
  KeqCase c({{"RXNPARAM(R1).DTEQ(1)", "10"}}, {{"T", "100"}});
  ASSERT_TRUE(c.setUp);
  EXPECT_EQ(c.s.Assigned(&c.keq(), 10).back(), (Assignment{10, "TEQ", kReal, RealText(100.0)}));
  c.s.sheet.SetValue(c.s.holder, "KEQCALC(1).TEQ", "110");
  EXPECT_NEAR(c.Residual("KZ_Eqn1"), 0.0, 1e-12);
}

TEST(EquilibriumConstant, RigorousWithoutIonsTakesTheGibbsEnergiesAtAnEvenComposition) {
  KeqCase c(PathValues{{"RXNPARAM(R1).KEQMETHOD", "Rigorous"}}, {}, {"A", "B", "C"});
  ASSERT_TRUE(c.setUp);
  const std::string coefficient = "RXNCFG.CSTOICH(Liquid, ";
  const std::vector<std::string> expected = {
      kTeq,
      "KZ_Eqn4[1_1], 2: CALL",
      "KZ_Eqn4[1_2], 2: CALL",
      "KZ_Eqn4[1_3], 2: CALL",
      "KZ_Eqn5, 2: opMinus DG_0 opSigma opTimes G_0(A) " + coefficient + "A).COEF(R1) opTimes G_0(B) " + coefficient +
          "B).COEF(R1) opTimes G_0(C) " + coefficient + "C).COEF(R1) opEnd",
      "LnKeqTermRig, 2: opMinus LNKEQ(R1) opMin opNegate opDivide opTimes DG_0 GJ_TO_KJ opTimes R opPlus TEQ C_TO_K 35",
      std::string("KZ_Eqn10") + kBound};
  EXPECT_EQ(c.Written(), expected);
  const std::vector<std::string> calls = {
      "KZ_Eqn4 mode 0 id 86931544 flag 0: TEQ ZEQ(A) ZEQ(B) ZEQ(C) -> G_0(A) G_0(B) G_0(C)"};
  EXPECT_EQ(CallLines(c.keq()), calls);
  const double third = 0.3333333333333333;
  const std::vector<Assignment> even = {{11, "ZEQ(A)", kReal, RealText(third)},
                                        {11, "ZEQ(B)", kReal, RealText(third)},
                                        {11, "ZEQ(C)", kReal, RealText(third)}};
  EXPECT_EQ(c.s.Assigned(&c.keq(), 11), even);
  const host::PassAgreement agreement = host::CheckPassAgreement(c.keq());
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  // DG_0 0 gives ln K 0 and K 1; a large negative DG_0 caps ln K at 35 and K
  // at 1e15, not exp(35).
  struct Case {
    const char* dg0;
    const char* lnkeq;
    double keq;
  };
  for (const Case& k : {Case{"0", "0", 1.0}, Case{"-1", "35", 1e15}}) {
    c.s.sheet.SetValue(c.s.holder, "KEQCALC(1).DG_0", k.dg0);
    c.s.sheet.SetValue(c.s.holder, "LNKEQ(R1)", k.lnkeq);
    c.s.sheet.SetValue(c.s.holder, "KEQ(R1)", std::to_string(k.keq));
    EXPECT_NEAR(c.Residual("LnKeqTermRig"), 0.0, 1e-9) << k.dg0;
    EXPECT_NEAR(c.Residual("KZ_Eqn10"), 0.0, 1e-6 * k.keq) << k.dg0;
  }
}

TEST(EquilibriumConstant, RigorousWithIonsHandsTheCoefficientsToTheElectrolyteRoutine) {
  KeqCase c(PathValues{{"RXNPARAM(R1).KEQMETHOD", "Rigorous"}, {"RXNPARAM(R1).HASIONS", "Yes"}});
  ASSERT_TRUE(c.setUp);
  const std::string coefficient = "RXNCFG.CSTOICH(Liquid, ";
  const std::vector<std::string> expected = {kTeq,
                                             "KZ_Eqn7, 2: opMinus STOIC_COEF(A) " + coefficient + "A).COEF(R1)",
                                             "KZ_Eqn7, 2: opMinus STOIC_COEF(B) " + coefficient + "B).COEF(R1)",
                                             "KZ_Eqn7, 2: opMinus STOIC_COEF(C) " + coefficient + "C).COEF(R1)",
                                             "KZ_Eqn8, 2: opUnaryPlus STOIC_COEF(D)",
                                             "LnKeqTermRigElec[1], 2: CALL",
                                             std::string("KZ_Eqn10") + kBound};
  EXPECT_EQ(c.Written(), expected);
  const std::vector<std::string> calls = {
      "LnKeqTermRigElec mode 0 id 86936424 flag 0: TEQ STOIC_COEF(A) STOIC_COEF(B) STOIC_COEF(C) STOIC_COEF(D) -> "
      "KEQ(R1)"};
  EXPECT_EQ(CallLines(c.keq()), calls);
  EXPECT_EQ(c.s.Assigned(&c.keq(), 11).size(), 4u);  // 1/4 each, as on any rigorous path
  const host::PassAgreement agreement = host::CheckPassAgreement(c.keq());
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// A reaction the configuration does not hold has nothing to state; one whose
// stoichiometry lacks a component's coefficient, or a correlation
// coefficient, gets its equations refused. Both are reported.
TEST(EquilibriumConstant, AConfigurationWithoutWhatTheEquationsReadIsReported) {
  struct Case {
    const char* fault;
    PathValues values, holder;
    const char* message;
    bool setUp;
  };
  const Case cases[] = {
      {"no such reaction", {}, {{"IRXN", "R9"}}, "configuration \"RXNCFG\" has no reaction \"R9\"", true},
      {"a coefficient missing",
       {{"RXNPARAM(R1).KEQMETHOD", "Rigorous"}, {"CSTOICH(Liquid,B).ACTIVERXN", ""}, kNoHeatOfReaction},
       {},
       "CSTOICH(Liquid, B) of configuration \"RXNCFG\" gives no coefficient in reaction R1",
       false},
  };
  for (const Case& k : cases) {
    ::testing::internal::CaptureStderr();
    KeqCase c(k.values, k.holder);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.setUp, k.setUp) << k.fault;
    EXPECT_NE(reported.find(k.message), std::string::npos) << k.fault << ": " << reported;
    EXPECT_TRUE(c.keq().Equations().empty()) << k.fault;
  }
}

// The correlation and the bound move with each of their terms as they read:
//   LNKEQ = (c1 + c2 / TK) + (c3 * ln TK + c4 * TK), TK = TEQ + C_TO_K
//   KEQ = min(exp(LNKEQ), 1e15)
TEST(EquilibriumConstant, TheCorrelationMovesWithItsTermsAsItReads) {
  KeqCase c(PathValues{{"RXNPARAM(R1).KEQMETHOD", "Correlation"}});
  ASSERT_TRUE(c.setUp);
  const double c1 = 1, c2 = -1000, c3 = 0.5, c4 = 0.001, teq = 100, ctok = 273.15, tk = teq + ctok;
  const double lnk = (c1 + c2 / tk) + (c3 * std::log(tk) + c4 * tk);
  const double dTk = -(-c2 / (tk * tk) + c3 / tk + c4);
  const std::string coef = "RXNCFG.RXNPARAM(R1).KEQCOEF(1, ";
  ExpectSlopes(c.keq(), "LnKeqTermCorr",
               {{"LNKEQ(R1)", lnk, 1},
                {coef + "1)", c1, -1},
                {coef + "2)", c2, -1 / tk},
                {"TEQ", teq, dTk},
                {"C_TO_K", ctok, dTk},
                {coef + "3)", c3, -std::log(tk)},
                {coef + "4)", c4, -tk}});
  ExpectSlopes(c.keq(), "KeqTermCorr", {{"KEQ(R1)", std::exp(1.0), 1}, {"LNKEQ(R1)", 1, -std::exp(1.0)}});
}

}  // namespace
