// What the power-law, LHHW and generalised LHHW rate laws do alike, each held
// by the test holder for R1, A + B -> C: their members, their equilibrium
// constant under "Automatic" reverse parameters, the user's reverse
// correlations, the initial rate constant and driving-force scale, and what
// they do with a configuration or holder that lacks what they read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "support/host_session.h"
#include "support/model_session.h"
#include "support/rate_law_session.h"
#include "support/reaction_set.h"
#include "support/slopes.h"
#include "support/test_helpers.h"
#include "types/refused_values.h"

namespace {

// Each rate law: its type and kinetic class, the record of its driving-force
// coefficients, the ordinals that name EQUILCALC's configuration and give
// the first K, the concentrations in the reaction's units and the first
// rate, the statement of KREV · KEQ = K, and its members after those every
// rate law begins with.
struct RateLaw {
  const char* type;
  const char* kineticClass;
  const char* coefficients;
  int namingOrdinal, rateConstantOrdinal, concentrationOrdinal, rateOrdinal;
  const char* equilibriumStatement;
  std::vector<Registration> own;
};

const std::vector<RateLaw>& RateLaws() {
  static const std::vector<RateLaw> laws = {
      {"POWERLAWRXNRATE",
       "PowerLaw",
       "POWERLAW(1)",
       8,
       15,
       18,
       34,
       "KZ_Eqn16",
       {{"DFC", "Driving force constant for forward reaction"},
        {"DFCREV", "Driving force constant for reverse reaction"},
        {"KZ_EQUILCALC_SET1", std::nullopt},
        {"EQUILCALC", std::nullopt},
        {"COMPDRVFORCETERM", "Driving force contribution for a component"},
        {"COMPDRVFORCETERMREV", "Reverse driving force contribution for a component"},
        {"ACTIVECOMPS", std::nullopt},
        {"CONCUSER", "Concentration in user-specified units"},
        {"DRVSCALE", "Scaling factor for driving force"}}},
      {"LHHWRXNRATE",
       "LHHW",
       "LHHW(1)",
       22,
       32,
       23,
       47,
       "KZ_Eqn21",
       {{"DFC", "Driving force constant for forward reaction"},
        {"DFCREV", "Driving force constant for reverse reaction"},
        {"ADSTERMSET", "Set of LHHW adsorption terms"},
        {"ACTIVECOMPS", std::nullopt},
        {"DRVSCALE", "Scaling factor for driving force"},
        {"ADSSCALE", "Scaling factor for the adsorption expression"},
        {"KADTERMSCALE", "Scaling factor for kadterm"},
        {"LNKADS", std::nullopt},
        {"KADS", std::nullopt},
        {"ADSEXPRESS", std::nullopt},
        {"COMPDRVFORCETERM", "Driving force contribution of a component"},
        {"COMPDRVFORCETERMREV", "Reverse driving force contribution of a component"},
        {"CONCUSER", "Concentration in user-specified units"},
        {"ADSCOMPDRVFORCETERM", std::nullopt},
        {"KZ_EQUILCALC_SET1", std::nullopt},
        {"EQUILCALC", std::nullopt}}},
      {"GLHHWRXNRATE",
       "GLHHW",
       "GLHHW(1)",
       14,
       15,
       18,
       33,
       "KZ_Eqn15",
       {{"DFC", "Driving force constant for forward reaction"},
        {"DFCREV", "Driving force constant for reverse reaction"},
        {"COMPDRVFORCETERM", "Driving force contribution of a component"},
        {"COMPDRVFORCETERMREV", "Reverse driving force contribution of a component"},
        {"ACTIVECOMPS", std::nullopt},
        {"CONCUSER", "Concentration in user-specified units"},
        {"DRVSCALE", "Scaling factor for driving force"},
        {"KZ_EQUILCALC_SET1", std::nullopt},
        {"EQUILCALC", std::nullopt}}},
  };
  return laws;
}

KZ_CALCKEQ* EquilibriumConstantOf(const RateLawCase& c) {
  return dynamic_cast<KZ_CALCKEQ*>(c.law().FindPath("EQUILCALC(1)"));
}

TEST(RateLaws, RegisterTheGlobalsTheReferencesAndIRXNCFGThenTheirOwnMembers) {
  for (const RateLaw& law : RateLaws()) {
    FactorySession s(law.type, {"A", "B", "C"});
    ASSERT_NE(s.model, nullptr) << law.type;
    std::vector<Registration> expected = RateLawReferences();
    expected.insert(expected.end(), law.own.begin(), law.own.end());
    EXPECT_EQ(OwnRegistrations(s.model), expected) << law.type;
    EXPECT_EQ(s.model->KZ_DefaultDESCRIPTION(), "Model " + std::string(law.type) + "\tV7.2");
  }
}

// "Automatic" reverse parameters: one equilibrium constant named to the
// same configuration, K / (KEQ + 0.00001) to start KREV from, and
// KREV · KEQ = K. "User-Specified" ones and an irreversible reaction have
// none.
TEST(RateLaws, AutomaticReverseParametersHoldTheEquilibriumConstant) {
  for (const RateLaw& law : RateLaws()) {
    RateLawCase c(law.type, {{"RXNPARAM(R1).REVERSIBLE", "Yes"}, {"RXNPARAM(R1).PRE_EXP", "2"}}, {{"KEQ(R1)", "4"}});
    ASSERT_TRUE(c.setUp) << law.type;
    KZ_CALCKEQ* keq = EquilibriumConstantOf(c);
    ASSERT_NE(keq, nullptr) << law.type;
    EXPECT_EQ(&*keq->IRXNCFG, c.s.cfg) << law.type;
    EXPECT_EQ(c.Assigned(law.namingOrdinal),
              (std::vector<Assignment>{{law.namingOrdinal, "EQUILCALC(1).IRXNCFG", KZ_Value::kText, "RXNCFG"}}));
    const std::vector<IndexSetValue> sets = {{"KZ_EQUILCALC_SET1", 0, "1\""}, {"KZ_EQUILCALC_SET1", 1, "1\""}};
    std::vector<IndexSetValue> own;
    for (const IndexSetValue& set : IndexSetsIn(&c.law()))
      if (set.path == "KZ_EQUILCALC_SET1") own.push_back(set);
    ASSERT_GE(own.size(), 2u) << law.type;
    EXPECT_EQ(std::vector<IndexSetValue>(own.end() - 2, own.end()), sets) << law.type;
    const std::vector<std::string> names = c.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), law.equilibriumStatement), names.end()) << law.type;
    // K = PRE_EXP without activation energy or temperature exponent.
    EXPECT_EQ(c.Value("K(R1)"), 2.0) << law.type;
    EXPECT_NEAR(c.Value("KREV(R1)"), 2 / (4 + 0.00001), 1e-15) << law.type;
    EXPECT_NEAR(c.Residual(law.equilibriumStatement), 2 / (4 + 0.00001) * 4 - 2, 1e-15) << law.type;
    ExpectPassesAgree(c);
  }
  for (const RateLaw& law : RateLaws())
    for (const PathValues& values :
         {PathValues{{"RXNPARAM(R1).REVERSIBLE", "No"}},
          PathValues{{"RXNPARAM(R1).REVERSIBLE", "Yes"}, {"RXNPARAM(R1).REVPARAMCALC", "User-Specified"}}}) {
      RateLawCase c(law.type, values);
      ASSERT_TRUE(c.setUp) << law.type;
      EXPECT_EQ(EquilibriumConstantOf(c), nullptr) << law.type << " " << values.back().second;
      for (const std::string& line : c.Written()) EXPECT_EQ(line.find("KEQ"), std::string::npos) << line;
    }
}

// "User-Specified" reverse parameters: the driving-force constants by the
// four-coefficient correlations of the rate law's record, KREV = K.
TEST(RateLaws, UserSpecifiedReverseParametersTakeTheCorrelations) {
  for (const RateLaw& law : RateLaws()) {
    const std::string coefficients = "RXNPARAM(R1)." + std::string(law.coefficients) + ".";
    RateLawCase c(law.type,
                  {{"RXNPARAM(R1).REVERSIBLE", "Yes"},
                   {"RXNPARAM(R1).REVPARAMCALC", "User-Specified"},
                   {coefficients + "AF", "1"},
                   {coefficients + "BF", "-100"},
                   {coefficients + "AR", "0.5"},
                   {coefficients + "DR", "0.001"}},
                  {{"T", "126.85"}});
    ASSERT_TRUE(c.setUp) << law.type;
    const std::string k = "RXNCFG." + coefficients;
    const auto correlation = [&](const char* a, const char* b, const char* c3, const char* d) {
      return "opExp opPlus opPlus " + k + a + " opDivide " + k + b + " opPlus T C_TO_K opPlus opTimes " + k + c3 +
             " opLn opPlus T C_TO_K opTimes " + k + d + " opPlus T C_TO_K";
    };
    const std::vector<std::string> written = c.Written();
    const auto line = [&](const std::string& name) {
      for (const std::string& w : written)
        if (w.rfind(name + ",", 0) == 0) return w.substr(w.find(':') + 2);
      return std::string("none");
    };
    EXPECT_EQ(line("DFConst"), "opMinus DFC " + correlation("AF", "BF", "CF", "DF")) << law.type;
    EXPECT_EQ(line("DFConstRev"), "opMinus DFCREV " + correlation("AR", "BR", "CR", "DR")) << law.type;
    EXPECT_EQ(line("RateConstantRev"), "opMinus KREV(R1) K(R1)") << law.type;
    // At 400 K: DFC = exp(1 - 100 / 400), DFCREV = exp(0.5 + 0.001 · 400).
    const double tk = 126.85 + 273.15;
    EXPECT_NEAR(c.Own("DFC"), std::exp(1 - 100 / tk), 1e-12) << law.type;
    EXPECT_NEAR(c.Own("DFCREV"), std::exp(0.5 + 0.001 * tk), 1e-12) << law.type;
    EXPECT_NEAR(c.Residual("DFConst"), 0.0, 1e-12) << law.type;
    EXPECT_NEAR(c.Residual("DFConstRev"), 0.0, 1e-12) << law.type;
    EXPECT_NEAR(c.Value("KREV(R1)"), c.Value("K(R1)"), 0.0) << law.type;
    ExpectPassesAgree(c);
  }
}

// The initial K by each method, with PRE_EXP a factor even where the
// equation divides by it; each form's residual then vanishes. At 1000 C with
// PRE_EXP 2, TEMP_EXP 1, ACT_ENERGY 1 GJ/kmol (1e6 kJ/kmol) and TREF 1100 C:
//   "Standard": 2 · 1273.15 · exp(-1e6 / (1273.15 · R))
//   "Reference": 2 · (1273.15 / 1373.15) · exp(-(1 / 1273.15 - 1 / 1373.15) · 1e6 / R)
TEST(RateLaws, TheInitialRateConstantSatisfiesItsEquationInEveryForm) {
  const double r = 8.31433, tk = 1273.15, reference = 1373.15;
  struct Case {
    const char *method, *basis;
    int ordinal;
    double k;
    const char* name;
  };
  const Case cases[] = {
      {"Standard", "Molarity", 0, 2 * tk * std::exp(-1e6 / (tk * r)), "RateConstant"},
      {"Standard", "Partial pressure", 0, 2 * tk * std::exp(-1e6 / (tk * r)), "RateConstantP"},
      {"Reference", "Molarity", 1, 2 * (tk / reference) * std::exp(-(1 / tk - 1 / reference) * 1e6 / r),
       "RateConstant"},
      {"Reference", "Partial pressure", 1, 2 * (tk / reference) * std::exp(-(1 / tk - 1 / reference) * 1e6 / r),
       "RateConstantP"},
  };
  for (const RateLaw& law : RateLaws())
    for (const Case& k : cases) {
      RateLawCase c(law.type,
                    {{"RXNPARAM(R1).KMETHOD", k.method},
                     {"RXNPARAM(R1).CBASIS", k.basis},
                     {"RXNPARAM(R1).PRESUNIT", "N/sqm"},
                     {"RXNPARAM(R1).PRE_EXP", "2"},
                     {"RXNPARAM(R1).TEMP_EXP", "1"},
                     {"RXNPARAM(R1).ACT_ENERGY", "1"},
                     {"RXNPARAM(R1).TREF", "1100"}},
                    {{"T", "1000"}});
      ASSERT_TRUE(c.setUp) << law.type;
      const std::vector<Assignment> assigned = c.Assigned(law.rateConstantOrdinal + k.ordinal);
      ASSERT_EQ(assigned.size(), 1u) << law.type << " " << k.method;
      EXPECT_EQ(assigned[0].path, "K(R1)");
      EXPECT_NEAR(std::stod(assigned[0].value), k.k, 1e-12 * k.k) << law.type << " " << k.method;
      const std::vector<std::string> names = c.Names();
      EXPECT_EQ(std::count(names.begin(), names.end(), "RateConstant") +
                    std::count(names.begin(), names.end(), "RateConstantP"),
                1)
          << law.type;
      EXPECT_EQ(std::count(names.begin(), names.end(), k.name), 1) << law.type << " " << k.method << " " << k.basis;
      // Both sides of the scaled form are K / PRE_EXP.
      const double scale = std::string(k.name) == "RateConstantP" ? k.k / 2 : k.k;
      EXPECT_NEAR(c.Residual(k.name), 0.0, 1e-12 * scale) << law.type << " " << k.method << " " << k.basis;
      ExpectPassesAgree(c);
    }
}

// With partial pressures in N/sqm the driving forces are scaled by
// BAR_TO_N_M2 raised to each forward exponent: 100000^(1 + 2) = 1e15. In any
// other unit the scale stays 1.
TEST(RateLaws, PartialPressuresInPascalScaleTheDrivingForce) {
  for (const RateLaw& law : RateLaws())
    for (const char* unit : {"N/sqm", "bar"}) {
      RateLawCase c(law.type, {{"RXNPARAM(R1).CBASIS", "Partial pressure"},
                               {"RXNPARAM(R1).PRESUNIT", unit},
                               {"RXNPARAM(R1).EXPONENT(B)", "2"}});
      ASSERT_TRUE(c.setUp) << law.type;
      EXPECT_EQ(c.Own("DRVSCALE"), std::string(unit) == "bar" ? 1.0 : 1e15) << law.type << " " << unit;
      ExpectPassesAgree(c);
    }
}

// A rate law that its holder has not yet named a configuration for binds
// nothing over the reaction's record and states nothing; one whose reaction
// the configuration lacks is reported and states nothing either.
TEST(RateLaws, StandingAloneTheyBindTheRecordsArraysOnlyOnceTheReactionIsNamed) {
  for (const RateLaw& law : RateLaws()) {
    struct Case {
      FactorySession::Settings settings;
      int factors;
      const char* message;
    };
    const Case cases[] = {
        {{}, 0, ""},
        {{{"IRXNCFG", "RXNCFG"}, {"PARENT.IRXN", "R9"}}, 0, "configuration \"RXNCFG\" has no reaction \"R9\""},
        {{{"IRXNCFG", "RXNCFG"}, {"PARENT.IRXN", "R1"}}, 2, ""},
    };
    for (const Case& k : cases) {
      FactorySession s(law.type, {"A", "B", "C"});
      ReactionValues reaction = ReactionABC();
      reaction.push_back({"ACTIVECLS(1)", law.kineticClass});
      reaction.push_back({"RXNPARAM(R1).ACTIVECOMPS", "A,B"});
      ASSERT_NE(DefineReactionSet(s.sheet, reaction, {"A", "B", "C"}), nullptr);
      ::testing::internal::CaptureStderr();
      const bool setUp = s.SetUp(k.settings);
      const std::string reported = ::testing::internal::GetCapturedStderr();
      ASSERT_TRUE(setUp) << law.type << reported;
      EXPECT_NE(reported.find(k.message), std::string::npos) << law.type << ": " << reported;
      const auto& factors = dynamic_cast<KZ_Matrix&>(*s.model->FindPath("COMPDRVFORCETERM"));
      EXPECT_EQ(factors.ElementCount(), k.factors) << law.type;
      EXPECT_EQ(s.model->Equations().empty(), k.factors == 0) << law.type;
      const host::PassAgreement agreement = host::CheckPassAgreement(*s.model);
      EXPECT_TRUE(agreement.Agrees()) << law.type << agreement.Report();
    }
  }
}

// ACTIVECOMPS is derived from the reaction's record, over the components of
// the list: a value of the user's is refused, as derived where it names
// only components of the list (the rate law builds on the record's A and
// B), as naming one the list lacks where it does (before the statements
// derive it). The host keeps it, and the rate law's arrays would follow it:
// the rate law builds nothing more, and no element over the user's names.
TEST(RateLaws, TheActiveComponentsTakeNoValueOfTheirOwn) {
  struct Case {
    const char* given;
    const char* reported;
    const char* builtOn;
    const char* kept;  // as the stop lists it
  };
  for (const RateLaw& law : RateLaws()) {
    for (const auto& [given, expected, builtOn, kept] :
         {Case{"A", "ACTIVECOMPS is derived from its reaction's record", "A\"B\"", "A"},
          Case{"A,E", "ACTIVECOMPS names E, which the component list does not hold", "", "A, E"}}) {
      SCOPED_TRACE(std::string(law.type) + " ACTIVECOMPS=" + given);
      // The holder holds the rate law where the record holds its coefficients.
      const std::string path = std::string(law.coefficients) + ".ACTIVECOMPS";
      const int refusedBefore = host::UserValuesRefused();
      ::testing::internal::CaptureStderr();
      RateLawCase c(law.type, {}, {{path, given}});
      const std::string reported = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(host::UserValuesRefused() - refusedBefore, 2) << reported;  // the value and the stop
      EXPECT_NE(reported.find(expected), std::string::npos) << reported;
      EXPECT_NE(reported.find("ACTIVECOMPS: the host keeps it as given (" + std::string(kept) +
                              "), which arrays follow: the instance makes no further assignment, builds none of its "
                              "equations and gives its index sets no element"),
                std::string::npos)
          << reported;
      const auto& active = dynamic_cast<KZ_STRINGSET&>(*c.law().FindPath("ACTIVECOMPS"));
      EXPECT_EQ(refused_values::Of(active).Text(), builtOn);
      EXPECT_TRUE(c.law().Equations().empty());
      for (const std::string& line : c.Written()) EXPECT_EQ(line.find("(E)"), std::string::npos) << line;
    }
  }
}

// A concentration the holder's concentration model lacks is reported, and
// its equation in the reaction's units is left out, in both passes.
TEST(RateLaws, AConcentrationTypeTheHolderLacksIsReportedAndLeftOut) {
  for (const RateLaw& law : RateLaws()) {
    ::testing::internal::CaptureStderr();
    RateLawCase c(law.type, {}, {{"IRXNCONCTYPE", "2"}});
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(c.setUp) << law.type;
    EXPECT_NE(reported.find("DRVFORCE(2) holds no concentration of A"), std::string::npos) << reported;
    for (const std::string& line : c.Written()) EXPECT_EQ(line.find("DRVFORCE("), std::string::npos) << line;
    EXPECT_EQ(c.Assigned(law.concentrationOrdinal), std::vector<Assignment>{}) << law.type;
    ExpectPassesAgree(c);
  }
}

// Without the configuration model the power method is its default
// "Standard": every power factor is an equation, and the missing model is
// reported; the catalyst-weight rate, which reads the catalyst bed, is left
// out.
TEST(RateLaws, WithoutTheConfigurationModelThePowersAreStandardAndTheBedIsNotRead) {
  for (const RateLaw& law : RateLaws()) {
    ::testing::internal::CaptureStderr();
    RateLawCase c(law.type,
                  {{"RXNPARAM(R1).REVERSIBLE", "Yes"}, {"POWMETHOD", "Procedure"}, {"RXNPARAM(R1).RBASIS", "Cat-Wt"}},
                  {{"ICFG", "2"}});
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(c.setUp) << law.type;
    EXPECT_NE(reported.find("IRXNCFGMODEL has no configuration model at 2 (ICFG 2)"), std::string::npos) << reported;
    EXPECT_TRUE(CallLines(c.law()).empty()) << law.type;
    const std::vector<std::string> names = c.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ReactionRate"), 0) << law.type;
    EXPECT_TRUE(c.Assigned(law.rateOrdinal + 1).empty()) << law.type;
    ExpectPassesAgree(c);
  }
}

// The rate constant, the forward driving force and the rate move with each
// of their terms as they read. "Reference" at 1000 C against 1100 C:
//   K = PRE_EXP * (TK / TR)^TEMP_EXP * exp(-(1000000 * ACT_ENERGY / R * (1 / TK - 1 / TR)))
TEST(RateLaws, TheirFormulasMoveWithTheirTermsAsTheyRead) {
  const double pre = 2, e = 1.5, act = 0.01, r = 8.31433, t = 1000, tref = 1100, ctok = 273.15;
  const double tk = t + ctok, tr = tref + ctok, u = 1 / tk - 1 / tr, a = 1e6 * act / r;
  const double k = pre * std::pow(tk / tr, e) * std::exp(-(a * u));
  const double dT = -k * (e / tk + a / (tk * tk)), dTref = k * (e / tr + a / (tr * tr));
  const std::vector<TermAt> rateConstant = {
      {"K(R1)", k, 1},
      {"RXNCFG.RXNPARAM(R1).PRE_EXP", pre, -k / pre},
      {"T", t, dT},
      {"C_TO_K", ctok, dT + dTref},
      {"RXNCFG.RXNPARAM(R1).TREF", tref, dTref},
      {"RXNCFG.RXNPARAM(R1).TEMP_EXP", e, -k * std::log(tk / tr)},
      {"RXNCFG.RXNPARAM(R1).ACT_ENERGY", act, k * 1e6 / r * u},
      {"R", r, -k * 1e6 * act / (r * r) * u},
  };
  // DRVFORCETERM = ((1 / DRVSCALE) * DFC) * COMPDRVFORCETERM(A) * COMPDRVFORCETERM(B)
  const std::vector<TermAt> drivingForce = {
      {"DRVFORCETERM(R1)", 30, 1},    {"DRVSCALE", 2, 15}, {"DFC", 3, -10}, {"COMPDRVFORCETERM(A)", 4, -7.5},
      {"COMPDRVFORCETERM(B)", 5, -6},
  };
  // The net driving force K * DRVFORCETERM - KREV * DRVFORCETERMREV is
  // 4 * 5 - 1 * 2 = 18, and the rate is scaled by 0.5 (HR_TO_S), 2
  // (RATEUNITCONV) and 3 (DRVSCALE):
  //   RATE = (HR_TO_S * RATEUNITCONV) * (DRVSCALE * net) = 54
  // or, over an adsorption expression 2 with its scale 1.5,
  //   RATE * ADSEXPRESS = ((DRVSCALE / ADSSCALE) * HR_TO_S) * (RATEUNITCONV * net) = 36
  const auto rate = [](const char* ads, const char* adsScale) -> std::vector<TermAt> {
    if (!ads)
      return {{"RATE(R1)", 54, 1},
              {"HR_TO_S", 0.5, -108},
              {"RXNCFG.RXNPARAM(R1).RATEUNITCONV", 2, -27},
              {"DRVSCALE", 3, -18},
              {"K(R1)", 4, -15},
              {"DRVFORCETERM(R1)", 5, -12},
              {"KREV(R1)", 1, 6},
              {"DRVFORCETERMREV(R1)", 2, 3}};
    return {{"RATE(R1)", 18, 2},   {ads, 2, 18},
            {"DRVSCALE", 3, -12},  {adsScale, 1.5, 24},
            {"HR_TO_S", 0.5, -72}, {"RXNCFG.RXNPARAM(R1).RATEUNITCONV", 2, -18},
            {"K(R1)", 4, -10},     {"DRVFORCETERM(R1)", 5, -8},
            {"KREV(R1)", 1, 4},    {"DRVFORCETERMREV(R1)", 2, 2}};
  };
  const std::map<std::string, std::vector<TermAt>> rates = {
      {"POWERLAWRXNRATE", rate(nullptr, nullptr)},
      {"LHHWRXNRATE", rate("ADSEXPRESS", "ADSSCALE")},
      {"GLHHWRXNRATE", rate("CLSDIST(1).GLHHW(1).ADSEXPRESS", "CLSDIST(1).GLHHW(1).ADSSCALE")},
  };
  for (const RateLaw& law : RateLaws()) {
    SCOPED_TRACE(law.type);
    RateLawCase c(law.type, {{"RXNPARAM(R1).KMETHOD", "Reference"}, {"RXNPARAM(R1).CBASIS", "Molarity"}},
                  {{"T", "1000"}});
    ASSERT_TRUE(c.setUp);
    ExpectSlopes(c.law(), "RateConstant", rateConstant);
    ExpectSlopes(c.law(), "DFTerm", drivingForce);
    ExpectSlopes(c.law(), "ReactionRate", rates.at(law.type));
  }
}

}  // namespace
