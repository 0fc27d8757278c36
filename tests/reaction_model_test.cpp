// The reaction base model and the standard reaction model: their members,
// the base's initial values and bounds, what the reaction model tells its
// children, and its molar weights, generation rates and heat-of-reaction
// corrections over the configuration model its holder gives it.
#include <gtest/gtest.h>

#include "reactions/zovrxnmodel.h"
#include "support/assignment_lines.h"
#include "support/journal_views.h"
#include "support/rate_model_session.h"

namespace {

// R1: A -> B in the vapour and R2: B -> C in the liquid, both power laws.
ReactionValues TwoPhaseReactions() {
  return ReactionSetOf(
      {{"R1", "PowerLaw", "Vapor", {{"A", -1}, {"B", 1}}}, {"R2", "PowerLaw", "Liquid", {{"B", -1}, {"C", 1}}}});
}

const std::vector<Registration> kBaseMembers = {
    {"IRXNCFG", std::nullopt, "globalstructure"},
    {"ICFG", "ZOV internal parameter; do not modify."},
    {"T", "Temperature"},
    {"P", "Pressure"},
    {"Z", "Mole fraction"},
    {"RHO", "Mixed molar density"},
    {"MW", "Total molar weight"},
    {"HOLDUP", "Holdup for each phase"},
    {"CATEFF", "Catalyst efficiency for each phase"},
    {"K", "Rate constant"},
    {"KREV", "Reverse reaction rate constant"},
    {"KEQ", "Equilibrium constant"},
    {"LNKEQ", "Natural log of equilibrium constant"},
    {"DRVFORCETERM", std::nullopt},
    {"DRVFORCETERMREV", std::nullopt},
    {"RATE", "Reaction rate"},
    {"COMPRATE", "Species net generation rate"},
    {"QRXNCORR", "Heat of reaction correction to duty"},
    {"QRXNCORRPHASE", "Heat of reaction correction to duty in a given phase"},
    {"QREACTION", "Heat of reaction calculated for simple properties only"}};

TEST(ReactionModels, RegisterTheBasesTwentyMembersThenTheModelsSix) {
  RateModelSession base("ZOVRXNBASEMODEL", ChainedReactions());
  ASSERT_TRUE(base.SetUp());
  EXPECT_EQ(OwnRegistrations(base.model), kBaseMembers);
  RateModelSession model("ZOVRXNMODEL", ChainedReactions());
  ASSERT_TRUE(model.SetUp());
  std::vector<Registration> expected = kBaseMembers;
  expected.push_back({"IRXNCFGMODEL", std::nullopt, "external"});
  for (const char* name : {"RXNSTATUS", "DRVFORCE", "IDRVFORCE", "CLSDIST", "RXNDIST"})
    expected.push_back({name, std::nullopt});
  EXPECT_EQ(OwnRegistrations(model.model), expected);
  EXPECT_STREQ(model.model->KZ_DefaultDESCRIPTION(), "Model ZOVRXNMODEL\tV7.2");
  EXPECT_TRUE(model.model->ContainerDerivesFrom("Model ZOVRXNBASEMODEL\tV7.2"));
  EXPECT_FALSE(base.model->ContainerDerivesFrom("Model ZOVRXNMODEL\tV7.2"));
}

// Over the active phases, the reactions and the components, in loop order;
// the base states no equation.
TEST(ReactionModels, TheBaseGivesTheInitialValuesBoundsAndSpecifications) {
  RateModelSession s("ZOVRXNBASEMODEL", ChainedReactions());
  ASSERT_TRUE(s.SetUp());
  std::vector<Assigned> expected;
  for (const char* c : {"A", "B", "C"})
    expected.push_back({1, std::string("Z(Vapor, ") + c + ")", "real", RealText(1.0 / 3)});
  expected.insert(expected.end(), {{2, "HOLDUP(Vapor)", "real", "0"},
                                   {3, "HOLDUP(Vapor).UPPER", "real", "1.01"},
                                   {4, "CATEFF(Vapor).SPEC", "specification", "4"},
                                   {5, "CATEFF(Vapor)", "real", "1"}});
  auto byReaction = [&](int ordinal, const std::string& member, const char* kind, const char* value) {
    for (const char* r : {"R1", "R2"}) {
      std::string target = member;
      target.insert(target.find('.') == std::string::npos ? target.size() : target.find('.'),
                    std::string("(") + r + ")");
      expected.push_back({ordinal, target, kind, value});
    }
  };
  byReaction(6, "KREV", "real", "0");
  byReaction(7, "KEQ.LOWER", "integer", "0");
  byReaction(8, "KEQ.UPPER", "real", "1e15");
  byReaction(9, "LNKEQ.LOWER", "real", "-35");
  byReaction(10, "LNKEQ.UPPER", "real", "35");
  byReaction(11, "DRVFORCETERMREV", "real", "0");
  byReaction(12, "RATE", "real", "0");
  for (const char* c : {"A", "B", "C"})
    expected.push_back({13, std::string("COMPRATE(Vapor, ") + c + ")", "real", "0"});
  expected.insert(expected.end(), {{14, "QRXNCORR", "real", "0"},
                                   {15, "QRXNCORRPHASE(Vapor)", "real", "0"},
                                   {16, "QREACTION", "real", "1.5"},
                                   {17, "QREACTION.SPEC", "specification", "4"}});
  ExpectAssignments(OwnAssignmentLines(s.sheet, s.model), expected);
  EXPECT_TRUE(s.model->Equations().empty());
}

// Before a holder names the configuration nothing over its sets is bound,
// and only the scalars get their values.
TEST(ReactionModels, TheBaseBindsNothingOverAConfigurationNotNamed) {
  RateModelSession s("ZOVRXNBASEMODEL", ChainedReactions());
  ASSERT_TRUE(s.FactorySession::SetUp({}));
  auto& base = dynamic_cast<KZ_ZOVRXNBASEMODEL&>(*s.model);
  for (const KZ_Matrix* array : std::vector<const KZ_Matrix*>{&base.Z, &base.HOLDUP, &base.RATE, &base.COMPRATE})
    EXPECT_EQ(array->ElementCount(), 0);
  ExpectAssignments(
      OwnAssignmentLines(s.sheet, s.model),
      {{14, "QRXNCORR", "real", "0"}, {16, "QREACTION", "real", "1.5"}, {17, "QREACTION.SPEC", "specification", "4"}});
}

// No component, no initial mole fraction: nothing is divided by 0.
TEST(ReactionModels, TheBaseOverNoComponentsGivesNoMoleFraction) {
  RateModelSession s("ZOVRXNBASEMODEL", ChainedReactions(), {}, {"A", "B", "C"});
  ASSERT_TRUE(s.SetUp());
  EXPECT_TRUE(Ordinals(OwnAssignmentLines(s.sheet, s.model), 1, 1).empty());
  EXPECT_EQ(Ordinals(OwnAssignmentLines(s.sheet, s.model), 16, 16).size(), 1u);
}

// Each concentration type's phase and basis, the configuration for every
// child, and each class's and reaction's indices from the configuration.
TEST(ReactionModels, TheModelTellsItsChildrenTheConfigurationAndTheirIndices) {
  RateModelSession s("ZOVRXNRATE", ChainedReactions());
  ASSERT_TRUE(s.SetUp());
  ExpectAssignments(OwnAssignmentLines(s.sheet, s.At("IRXNMODEL")),
                    {{1, "DRVFORCE(1).CBASIS", "text", "\"Mole fraction\""},
                     {2, "DRVFORCE(1).PHASE", "text", "\"Vapor\""},
                     {3, "IDRVFORCE.IRXNCFG", "text", "\"RXNCFG\""},
                     {4, "CLSDIST(1).IRXNCFG", "text", "\"RXNCFG\""},
                     {4, "CLSDIST(2).IRXNCFG", "text", "\"RXNCFG\""},
                     {5, "RXNDIST(R1).IRXNCFG", "text", "\"RXNCFG\""},
                     {5, "RXNDIST(R2).IRXNCFG", "text", "\"RXNCFG\""},
                     {6, "CLSDIST(1).ICLS", "integer", "1"},
                     {7, "CLSDIST(1).ICLSCONCTYPE", "integer", "1"},
                     {6, "CLSDIST(2).ICLS", "integer", "2"},
                     {7, "CLSDIST(2).ICLSCONCTYPE", "integer", "1"},
                     {8, "RXNDIST(R1).IRXN", "text", "\"R1\""},
                     {9, "RXNDIST(R1).ICLS", "integer", "1"},
                     {10, "RXNDIST(R1).ISUBCLS", "integer", "1"},
                     {11, "RXNDIST(R1).IRXNCONCTYPE", "integer", "1"},
                     {8, "RXNDIST(R2).IRXN", "text", "\"R2\""},
                     {9, "RXNDIST(R2).ICLS", "integer", "2"},
                     {10, "RXNDIST(R2).ISUBCLS", "integer", "1"},
                     {11, "RXNDIST(R2).IRXNCONCTYPE", "integer", "1"}});
}

// Two active phases: a molar weight for each, each component's generation
// in each phase (none where it takes part in no reaction of the phase), and
// the corrections summed over the reactions, then over the phases.
TEST(ReactionModels, TheModelStatesMolarWeightsGenerationRatesAndCorrections) {
  RateModelSession s("ZOVRXNRATE", TwoPhaseReactions());
  ASSERT_TRUE(s.SetUp());
  const std::string mws = "IRXNCFGMODEL(1).MWS(";
  auto weight = [&](const std::string& p) {
    return "KZ_Eqn1, 1: opMinus opTimes MW(" + p + ") opSigma Z(" + p + ", A) Z(" + p + ", B) Z(" + p +
           ", C) opEnd opSigma opTimes " + mws + "A) Z(" + p + ", A) opTimes " + mws + "B) Z(" + p + ", B) opTimes " +
           mws + "C) Z(" + p + ", C) opEnd";
  };
  auto generation = [&](const std::string& p, const std::string& c, const std::vector<std::string>& reactions) {
    std::string line = "KZ_Eqn2, 2: opMinus COMPRATE(" + p + ", " + c +
                       ") opTimes opTimes IRXNCFGMODEL(1).HOMFRACREAC HOLDUP(" + p + ") opSigma";
    for (const std::string& k : reactions)
      line += " opTimes opTimes IRXNCFGMODEL(1).TOTALACT(" + k + ") RATE(" + k + ") RXNCFG.CSTOICH(" + p + ", " + c +
              ").COEF(" + k + ")";
    return line + " opEnd";
  };
  auto correction = [&](const std::string& p) {
    std::string line = "KZ_Eqn3, 3: opMinus QRXNCORRPHASE(" + p + ") opSigma";
    for (const char* j : {"R1", "R2"})
      line += " opTimes opTimes IRXNCFGMODEL(1).DHRXNCORRPHASE(" + p + ", " + j + ") RATE(" + j + ") HOLDUP(" + p + ")";
    return line + " opEnd";
  };
  EXPECT_EQ(s.WrittenOf("IRXNMODEL"),
            (std::vector<std::string>{
                weight("Vapor"), weight("Liquid"), generation("Vapor", "A", {"R1"}), generation("Liquid", "A", {}),
                generation("Vapor", "B", {"R1"}), generation("Liquid", "B", {"R2"}), generation("Vapor", "C", {}),
                generation("Liquid", "C", {"R2"}), correction("Vapor"), correction("Liquid"),
                "KZ_Eqn4, 3: opMinus QRXNCORR opSigma QRXNCORRPHASE(Vapor) QRXNCORRPHASE(Liquid) opEnd"}));
  s.ExpectEveryPassAgreement();
}

// The configuration model's CALCHEATOFREACTION decides, which it takes from
// the configuration: "No" zeroes every correction.
TEST(ReactionModels, WithoutHeatsOfReactionInTheConfigurationModelTheCorrectionsAreZero) {
  ReactionValues values = TwoPhaseReactions();
  values.push_back({"CALCHEATOFREACTION", "No"});
  RateModelSession s("ZOVRXNRATE", values);
  ASSERT_TRUE(s.SetUp());
  const auto* configurationModel = dynamic_cast<KZ_ZOVRXNCFGMODEL*>(s.At("IRXNCFGMODEL(1)"));
  ASSERT_NE(configurationModel, nullptr);
  EXPECT_STREQ(configurationModel->CALCHEATOFREACTION.v(), "No");
  EXPECT_EQ(s.WrittenOf("IRXNMODEL").size(), 11u);
  const std::vector<std::string> written = s.WrittenOf("IRXNMODEL");
  EXPECT_EQ(
      std::vector<std::string>(written.end() - 3, written.end()),
      (std::vector<std::string>{"KZ_Eqn5, 3: opUnaryPlus QRXNCORRPHASE(Vapor)",
                                "KZ_Eqn5, 3: opUnaryPlus QRXNCORRPHASE(Liquid)", "KZ_Eqn6, 3: opUnaryPlus QRXNCORR"}));
  s.ExpectEveryPassAgreement();
}

// D is a component of the model but not of the configuration model, nor of
// the configuration: it counts in the mixture but has no molar weight of
// the configuration model, and no stoichiometry, so no generation.
TEST(ReactionModels, AComponentTheConfigurationLacksHasNoWeightAndNoGeneration) {
  ReactionValues values = ChainedReactions();
  values.push_back({"CALCHEATOFREACTION", "No"});
  RateModelSession s("ZOVRXNRATE", values, {"A", "B", "C", "D"}, {"A", "B", "C"});
  ASSERT_TRUE(s.SetUp());
  ASSERT_TRUE(s.sheet.SetComponents(s.At("IRXNCFGMODEL(1)"), {"A", "B", "C"}));
  ASSERT_TRUE(s.SetUp());
  const std::vector<std::string> written = s.WrittenOf("IRXNMODEL");
  ASSERT_GE(written.size(), 5u);
  EXPECT_EQ(written[0],
            "KZ_Eqn1, 1: opMinus opTimes MW(Vapor) opSigma Z(Vapor, A) Z(Vapor, B) Z(Vapor, C) Z(Vapor, D) opEnd "
            "opSigma opTimes IRXNCFGMODEL(1).MWS(A) Z(Vapor, A) opTimes IRXNCFGMODEL(1).MWS(B) Z(Vapor, B) opTimes "
            "IRXNCFGMODEL(1).MWS(C) Z(Vapor, C) opEnd");
  EXPECT_EQ(written[4],
            "KZ_Eqn2, 2: opMinus COMPRATE(Vapor, D) opTimes opTimes IRXNCFGMODEL(1).HOMFRACREAC "
            "HOLDUP(Vapor) opSigma opEnd");
  s.ExpectEveryPassAgreement();
}

// Standing alone it has no configuration model to read: reported, and no
// equation; its children still get the configuration.
TEST(ReactionModels, StandingAloneTheModelStatesNothingAndSaysWhy) {
  RateModelSession s("ZOVRXNMODEL", ChainedReactions());
  std::string reported;
  ASSERT_TRUE(s.SetUp({}, reported));
  EXPECT_NE(reported.find("IRXNCFGMODEL has no configuration model at 1 (ICFG 0)"), std::string::npos) << reported;
  EXPECT_TRUE(s.model->Equations().empty());
  for (const std::string r : {"R1", "R2"})
    EXPECT_EQ(s.Assigned(5, "RXNDIST(" + r + ").IRXNCFG"),
              std::vector<std::string>{"RXNDIST(" + r + ").IRXNCFG RXNCFG"});
}

}  // namespace
