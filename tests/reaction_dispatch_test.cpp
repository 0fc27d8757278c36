// The reaction dispatch union inside a single-point rate model over the
// flowsheet's R1: A -> B ("PowerLaw") and R2: B -> C ("Equil"): the rate law
// it makes for each class while the reaction is "On" in all three places,
// the zero rate of a reaction switched off, the status from the components
// present, and the names its rate laws get although they are made after the
// statements that name them.
#include <gtest/gtest.h>

#include "kz_journal.h"
#include "reactions/zovrxndistunion.h"
#include "support/journal_views.h"
#include "support/rate_model_session.h"

namespace {

constexpr const char* kInternal = "ZOV internal parameter; do not modify.";

// The union of R1 and the elements of its four rate-law arrays, in the
// order POWERLAW, LHHW, GLHHW, EQUIL.
KZ_ZOVRXNDISTUNION& UnionOf(const RateModelSession& s, const char* reaction = "R1") {
  auto* dispatch = dynamic_cast<KZ_ZOVRXNDISTUNION*>(s.At(std::string("IRXNMODEL.RXNDIST(") + reaction + ")"));
  if (!dispatch) throw std::runtime_error("no dispatch union");
  return *dispatch;
}
std::vector<int> DispatchedRateLaws(const KZ_ZOVRXNDISTUNION& d) {
  return {d.POWERLAW.ElementCount(), d.LHHW.ElementCount(), d.GLHHW.ElementCount(), d.EQUIL.ElementCount()};
}

TEST(ReactionDispatch, RegistersTheReferencesSortedThenTheIndicesThenEachRateLawAfterItsSet) {
  RateModelSession s("ZOVRXNRATE", ChainedReactions());
  ASSERT_TRUE(s.SetUp());
  std::vector<Registration> expected;
  for (const char* name :
       {"CATEFF", "CLSDIST", "DRVFORCE", "DRVFORCETERM", "DRVFORCETERMREV", "HOLDUP", "ICFG", "IRXNCFGMODEL", "K",
        "KEQ", "KREV", "LNKEQ", "MW", "P", "RATE", "RHO", "RXNSTATUS", "T", "Z"})
    expected.push_back({name, std::nullopt, "external"});
  expected.push_back({"IRXNCFG", std::nullopt, "globalstructure"});
  expected.push_back({"IRXN", kInternal});
  expected.push_back({"RXNCLASS", std::nullopt});
  for (const char* name : {"ICLS", "ISUBCLS", "IRXNCONCTYPE"}) expected.push_back({name, kInternal});
  for (const char* law : {"POWERLAW", "LHHW", "GLHHW", "EQUIL"}) {
    expected.push_back({std::string("KZ_") + law + "_SET1", std::nullopt});
    expected.push_back({law, std::nullopt});
  }
  KZ_ZOVRXNDISTUNION& d = UnionOf(s);
  EXPECT_EQ(OwnRegistrations(&d), expected);
  EXPECT_STREQ(d.KZ_DefaultDESCRIPTION(), "Model ZOVRXNDISTUNION\tV7.2");
  EXPECT_TRUE(d.ContainerDerivesFrom("model zovrxndistunion\tv7.2"));
}

// The class decides the rate law only while the reaction is "On" in the
// configuration, in the configuration model and in the reaction model; an
// "Off" in any of them fixes the rate at 0 instead.
struct SelectionCase {
  const char* name;
  ReactionValues configuration;
  FactorySession::Settings settings;
  std::vector<int> rateLaws;  // elements of POWERLAW, LHHW, GLHHW, EQUIL
  std::vector<std::string> equations;
};

const std::vector<std::string> kZeroRate = {"KZ_Eqn1, 1: opUnaryPlus IRXNMODEL.RATE(R1)"};

class ReactionDispatchSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(ReactionDispatchSelection, MakesTheRateLawOfAReactionSwitchedOnAndFixesTheRateOfOneSwitchedOff) {
  const SelectionCase& c = GetParam();
  ReactionValues configuration = ChainedReactions();
  configuration.insert(configuration.end(), c.configuration.begin(), c.configuration.end());
  RateModelSession s("ZOVRXNRATE", configuration);
  ASSERT_TRUE(s.SetUp(c.settings));
  KZ_ZOVRXNDISTUNION& d = UnionOf(s);
  EXPECT_EQ(DispatchedRateLaws(d), c.rateLaws);
  EXPECT_EQ(s.WrittenOf("IRXNMODEL.RXNDIST(R1)"), c.equations);
  s.ExpectEveryPassAgreement();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionDispatchSelection,
    ::testing::Values(
        SelectionCase{"PowerLaw", {}, {}, {1, 0, 0, 0}, {}},
        SelectionCase{
            "GlhhwInLowerCase", {{"ACTIVECLS(1)", "glhhw"}, {"CLSPARAM(1).NSUBCLS", "1"}}, {}, {0, 0, 1, 0}, {}},
        SelectionCase{"OffInTheConfiguration", {{"RXNPARAM(R1).STATUS", "Off"}}, {}, {0, 0, 0, 0}, kZeroRate},
        SelectionCase{
            "OffInTheConfigurationModel", {}, {{"IRXNCFGMODEL(1).RXNSTATUS(R1)", "Off"}}, {0, 0, 0, 0}, kZeroRate},
        SelectionCase{"OffInTheReactionModel", {}, {{"IRXNMODEL.RXNSTATUS(R1)", "Off"}}, {0, 0, 0, 0}, kZeroRate}),
    [](const auto& info) { return std::string(info.param.name); });

// The class is the reaction record's (ordinal 5): one of the user's other
// than it, of none of the four rate laws, of another or none, would leave the
// reaction without its rate law or give it another's, and nothing would fix
// its rate. It is refused, and the reaction has its record's rate law, as
// without it; the record's own class, in any case, is taken.
TEST(ReactionDispatch, AClassOfTheUsersOtherThanTheRecordsIsRefused) {
  const std::string refusal =
      "vlnexp: IRXNMODEL.RXNDIST(R1): RXNCLASS is derived from its reaction's record: it takes no value of its own\n";
  for (const char* other : {"Other", "Equil", ""}) {
    SCOPED_TRACE(other);
    RateModelSession s("ZOVRXNRATE", ChainedReactions());
    std::string reported;
    ASSERT_TRUE(s.SetUp({{"IRXNMODEL.RXNDIST(R1).RXNCLASS", other}}, reported));
    EXPECT_EQ(reported, refusal);
    KZ_ZOVRXNDISTUNION& d = UnionOf(s);
    EXPECT_STREQ(d.RXNCLASS.v(), "PowerLaw");
    EXPECT_EQ(DispatchedRateLaws(d), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(s.WrittenOf("IRXNMODEL.RXNDIST(R1)"), std::vector<std::string>{});
    s.ExpectEveryPassAgreement();
  }
  RateModelSession s("ZOVRXNRATE", ChainedReactions());
  std::string reported;
  ASSERT_TRUE(s.SetUp({{"IRXNMODEL.RXNDIST(R1).RXNCLASS", "powerlaw"}}, reported));
  EXPECT_EQ(reported, "");
  EXPECT_EQ(DispatchedRateLaws(UnionOf(s)), (std::vector<int>{1, 0, 0, 0}));
}

TEST(ReactionDispatch, TheZeroRateHasOneNonZero) {
  ReactionValues configuration = ChainedReactions();
  configuration.push_back({"RXNPARAM(R1).STATUS", "Off"});
  RateModelSession s("ZOVRXNRATE", configuration);
  ASSERT_TRUE(s.SetUp());
  KZ_ZOVRXNDISTUNION& d = UnionOf(s);
  EXPECT_EQ(CountedNonZeros(&d), (std::vector<std::vector<std::string>>{{"IRXNMODEL.RATE(R1)"}}));
}

// Each union takes its reaction's class and, all of its reaction's
// components being present, "On" for the reaction model's status; its rate
// law, made by the second pass of the union's first run (the first pass
// found none to name), is named by the next round.
TEST(ReactionDispatch, TakesTheClassAndTheStatusAndNamesItsRateLawInTheNextRound) {
  RateModelSession s("ZOVRXNRATE", ChainedReactions());
  ASSERT_TRUE(s.SetUp());
  EXPECT_EQ(s.Assigned(5, "IRXNMODEL.RXNDIST(R1).RXNCLASS"),
            std::vector<std::string>{"IRXNMODEL.RXNDIST(R1).RXNCLASS PowerLaw"});
  EXPECT_EQ(s.Assigned(5, "IRXNMODEL.RXNDIST(R2).RXNCLASS"),
            std::vector<std::string>{"IRXNMODEL.RXNDIST(R2).RXNCLASS Equil"});
  EXPECT_EQ(s.Assigned(7, "IRXNMODEL.RXNSTATUS("),
            (std::vector<std::string>{"IRXNMODEL.RXNSTATUS(R1) On", "IRXNMODEL.RXNSTATUS(R2) On"}));
  const std::vector<std::string> sets = s.IndexSetValues("IRXNMODEL.RXNDIST(R1).KZ_POWERLAW_SET1");
  ASSERT_GE(sets.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(sets.begin(), sets.begin() + 2), (std::vector<std::string>{"0: ", "1: 1\""}));
  EXPECT_EQ(s.Assigned(9, "IRXNMODEL.RXNDIST(R1).POWERLAW(1).IRXNCFG"),
            std::vector<std::string>{"IRXNMODEL.RXNDIST(R1).POWERLAW(1).IRXNCFG RXNCFG"});
  EXPECT_EQ(s.Assigned(12, "IRXNMODEL.RXNDIST(R2).EQUIL(1).IRXNCFG"),
            std::vector<std::string>{"IRXNMODEL.RXNDIST(R2).EQUIL(1).IRXNCFG RXNCFG"});
  EXPECT_EQ(&*UnionOf(s, "R1").POWERLAW(1).IRXNCFG, s.cfg);
  EXPECT_EQ(&*UnionOf(s, "R2").EQUIL(1).IRXNCFG, s.cfg);
  s.ExpectEveryPassAgreement();
}

// C leaves the component list after a first set-up: R2 (B -> C), which had
// its equilibrium rate law, is switched "Off" by the first pass, its rate
// law goes with the second, and its rate is fixed at 0. R1 keeps its own.
TEST(ReactionDispatch, AReactionWithAComponentNotInTheListIsSwitchedOff) {
  ReactionValues configuration = ChainedReactions();
  configuration.push_back({"CALCHEATOFREACTION", "No"});
  RateModelSession s("ZOVRXNRATE", configuration);
  ASSERT_TRUE(s.SetUp());
  ASSERT_EQ(DispatchedRateLaws(UnionOf(s, "R2")), (std::vector<int>{0, 0, 0, 1}));
  ASSERT_TRUE(s.sheet.SetComponents(s.model, {"A", "B"}));
  ASSERT_TRUE(s.SetUp());
  const std::vector<std::string> off = s.Assigned(8, "IRXNMODEL.RXNSTATUS(", true);
  ASSERT_FALSE(off.empty());
  EXPECT_EQ(off.front(), "IRXNMODEL.RXNSTATUS(R2) Off");
  EXPECT_EQ(s.Assigned(7, "IRXNMODEL.RXNSTATUS(R2)", true), std::vector<std::string>{});
  const std::vector<std::string> sets = s.IndexSetValues("IRXNMODEL.RXNDIST(R2).KZ_EQUIL_SET1");
  ASSERT_GE(sets.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(sets.begin(), sets.begin() + 2), (std::vector<std::string>{"0: 1\"", "1: "}));
  EXPECT_EQ(DispatchedRateLaws(UnionOf(s, "R2")), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(s.WrittenOf("IRXNMODEL.RXNDIST(R2)"),
            std::vector<std::string>{"KZ_Eqn1, 1: opUnaryPlus IRXNMODEL.RATE(R2)"});
  EXPECT_EQ(DispatchedRateLaws(UnionOf(s, "R1")), (std::vector<int>{1, 0, 0, 0}));
  s.ExpectEveryPassAgreement();
}

// Without a holder there is no configuration model: reported, its status
// reads as the default "On", and the union still dispatches by class.
TEST(ReactionDispatch, StandingAloneReportsTheMissingConfigurationModel) {
  RateModelSession s("ZOVRXNDISTUNION", ChainedReactions());
  std::string reported;
  ASSERT_TRUE(s.SetUp({{"IRXN", "R1"}}, reported));
  EXPECT_NE(reported.find("IRXNCFGMODEL has no configuration model at 1 (ICFG 0)"), std::string::npos) << reported;
  auto& d = dynamic_cast<KZ_ZOVRXNDISTUNION&>(*s.model);
  EXPECT_EQ(DispatchedRateLaws(d), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_TRUE(s.model->Equations().empty());
}

// A reaction the configuration lacks has no class and no rate law; it is
// reported.
TEST(ReactionDispatch, AReactionTheConfigurationLacksHasNoClass) {
  RateModelSession s("ZOVRXNDISTUNION", ChainedReactions());
  std::string reported;
  ASSERT_TRUE(s.SetUp({{"IRXN", "R9"}}, reported));
  EXPECT_NE(reported.find("the configuration \"RXNCFG\" has no reaction R9"), std::string::npos) << reported;
  auto& d = dynamic_cast<KZ_ZOVRXNDISTUNION&>(*s.model);
  EXPECT_STREQ(d.RXNCLASS.v(), "");
  EXPECT_EQ(DispatchedRateLaws(d), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
