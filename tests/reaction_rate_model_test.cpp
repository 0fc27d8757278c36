// The single-point rate models, ZOVRXNRATE and ZOVRXNRATECUSTOM, over the
// flowsheet's R1: A -> B ("PowerLaw") and R2: B -> C ("Equil") in the
// vapour, and the reaction container: their members, assignments, the
// fourteen statements with their call identifiers, the whole tree they set
// up, and what fills the replaceable members.
#include <gtest/gtest.h>

#include "frame/create.h"
#include "kz_refs.h"
#include "reactions/zovrxncontainer.h"
#include "reactions/zovrxnrate.h"
#include "reactions/zovrxnratecustom.h"
#include "support/assignment_lines.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/rate_model_session.h"

namespace {

// What tells the two forms apart: the call identifiers of KZ_Eqn1, KZ_Eqn8
// and KZ_Eqn9, and the order of the heat-of-reaction statements.
struct RateForm {
  const char* type;
  int molWeights, liquidDensity, vaporDensity;
  bool correctionFirst;
};
const RateForm kPlainRate{"ZOVRXNRATE", 87336560, 87340944, 87341856, false};
const RateForm kCustomRate{"ZOVRXNRATECUSTOM", 87360896, 87364160, 87365072, true};

void PrintTo(const RateForm& form, std::ostream* out) { *out << form.type; }

// The rate model's equations for the fixture in the vapour: three
// molar weights and their links, the reaction model's T, P and holdup, the
// vapour density, the state and rate links over A, B, C, then the two
// heat-of-reaction statements in the form's order.
std::vector<std::string> VaporEquations(const RateForm& form, bool heats = true) {
  std::vector<std::string> lines;
  for (const char* c : {"1", "2", "3"}) lines.push_back(std::string("KZ_Eqn1[1_") + c + "], 1: CALL");
  for (const char* c : {"A", "B", "C"})
    lines.push_back(std::string("KZ_Eqn2, 2: opMinus IRXNCFGMODEL(1).MWS(") + c + ") MWS(" + c + ")");
  lines.insert(lines.end(), {"KZ_Eqn5, 4: opMinus IRXNMODEL.T T", "KZ_Eqn6, 5: opMinus IRXNMODEL.P P",
                             "KZ_Eqn7, 6: opPlus -1.0 IRXNMODEL.HOLDUP(Vapor)", "KZ_Eqn9[1], 7: CALL"});
  for (const char* c : {"A", "B", "C"})
    lines.push_back(std::string("KZ_Eqn10, 8: opMinus IRXNMODEL.Z(Vapor, ") + c + ") Z(" + c + ")");
  lines.push_back("KZ_Eqn11, 9: opMinus IRXNMODEL.RHO(Vapor) RHO");
  for (const char* c : {"A", "B", "C"})
    lines.push_back(std::string("KZ_Eqn12, 10: opMinus RATE(") + c + ") IRXNMODEL.COMPRATE(Vapor, " + c + ")");
  auto references = [&](const std::string& name, int block) {
    if (heats)
      for (const char* r : {"R1", "R2"})
        lines.push_back(name + ", " + std::to_string(block) + ": opMinus DHRXNREF(" + r +
                        ") IRXNCFGMODEL(1).DHRXNREF(" + r + ")");
  };
  auto correction = [&](const std::string& name, int block) {
    lines.push_back(name + ", " + std::to_string(block) + ": opMinus QRXNCORR IRXNMODEL.QRXNCORRPHASE(Vapor)");
  };
  if (form.correctionFirst) {
    correction("KZ_Eqn13", 11);
    references("KZ_Eqn14", 12);
  } else {
    references("KZ_Eqn13", 11);
    correction("KZ_Eqn14", 12);
  }
  return lines;
}

TEST(RateModels, RegisterTheirMembersInTheirOrder) {
  RateModelSession plain("ZOVRXNRATE", ChainedReactions());
  ASSERT_TRUE(plain.SetUp());
  EXPECT_EQ(OwnRegistrations(plain.model),
            (std::vector<Registration>{{"IRXNCFG", std::nullopt, "globalstructure"},
                                       {"PHASE", "Phase in which reaction occurs"},
                                       {"T", "Temperature"},
                                       {"P", "Pressure"},
                                       {"Z", "Mole fractions in specified phase"},
                                       {"MWS", std::nullopt},
                                       {"RHO", "Molar density in specified phase"},
                                       {"SOLIDCATALYSTPRESENT", "Are solid-catalyzed reactions taking place?"},
                                       {"BEDVOIDAGE", "Bed voidage"},
                                       {"CATDENSITY", "Catalyst mass density"},
                                       {"RATE", "Component generation rates per unit phase volume"},
                                       {"DHRXNREF", "Heat of reaction at reference conditions"},
                                       {"QRXNCORR", std::nullopt},
                                       {"KZ_IRXNCFGMODEL_SET1", std::nullopt},
                                       {"IRXNCFGMODEL", std::nullopt},
                                       {"IRXNMODEL", std::nullopt}}));
  RateModelSession custom("ZOVRXNRATECUSTOM", ChainedReactions());
  ASSERT_TRUE(custom.SetUp());
  EXPECT_EQ(OwnRegistrations(custom.model),
            (std::vector<Registration>{{"KZ_IRXNCFGMODEL_SET1", std::nullopt},
                                       {"IRXNCFGMODEL", std::nullopt, "virtual"},
                                       {"IRXNMODEL", std::nullopt, "virtual"},
                                       {"IRXNCFG", std::nullopt, "globalstructure"},
                                       {"PHASE", std::nullopt},
                                       {"T", "Temperature"},
                                       {"P", "Pressure"},
                                       {"Z", "Mole fractions in specified phase"},
                                       {"MWS", std::nullopt},
                                       {"RHO", "Molar density"},
                                       {"SOLIDCATALYSTPRESENT", "Are solid-catalyzed reactions taking place?"},
                                       {"BEDVOIDAGE", "Reactor bed voidage"},
                                       {"CATDENSITY", "Catalyst mass density"},
                                       {"RATE", "Component generation rates per unit phase volume"},
                                       {"DHRXNREF", "Heat of reaction at reference conditions"},
                                       {"QRXNCORR", "Heat of reaction correction to duty"}}));
  RateModelSession container("ZOVRXNCONTAINER", ChainedReactions());
  ASSERT_TRUE(container.FactorySession::SetUp({}));
  EXPECT_EQ(OwnRegistrations(container.model), (std::vector<Registration>{{"KZ_IRXNCFGMODEL_SET1", std::nullopt},
                                                                          {"IRXNCFGMODEL", std::nullopt, "virtual"},
                                                                          {"IRXNMODEL", std::nullopt, "virtual"},
                                                                          {"IMAXCFGS", std::nullopt}}));
  for (const KZ_ModelType* m : {plain.model, custom.model, container.model})
    EXPECT_FALSE(m->ContainerDerivesFrom(m == plain.model ? "Model ZOVRXNRATECUSTOM\tV7.2" : "Model ZOVRXNRATE\tV7.2"));
}

class RateModelForms : public ::testing::TestWithParam<RateForm> {};

// The set of {1}, the catalyst switched off, the configuration named for
// both sub-models; the form with replaceable members starts QRXNCORR at 0.
TEST_P(RateModelForms, AssignTheirIndexSetTheCatalystAndTheConfiguration) {
  const RateForm& form = GetParam();
  RateModelSession s(form.type, ChainedReactions());
  ASSERT_TRUE(s.SetUp());
  std::vector<Assigned> expected = {{1, "KZ_IRXNCFGMODEL_SET1", "set", "1\"  (index set, pass 0)"},
                                    {2, "SOLIDCATALYSTPRESENT", "text", "\"No\""}};
  const int naming = form.correctionFirst ? 4 : 3;
  if (form.correctionFirst) expected.push_back({3, "QRXNCORR", "real", "0"});
  expected.insert(expected.end(), {{naming, "IRXNCFGMODEL(1).IRXNCFG", "text", "\"RXNCFG\""},
                                   {naming + 1, "IRXNMODEL.IRXNCFG", "text", "\"RXNCFG\""},
                                   {1, "KZ_IRXNCFGMODEL_SET1", "set", "1\"  (index set, pass 1)"}});
  ExpectAssignments(OwnAssignmentLines(s.sheet, s.model), expected);
}

TEST_P(RateModelForms, StateTheFourteenStatementsInTheirBlocks) {
  const RateForm& form = GetParam();
  RateModelSession s(form.type, ChainedReactions());
  ASSERT_TRUE(s.SetUp());
  EXPECT_EQ(s.Written(), VaporEquations(form));
  const auto calls = s.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].statement, "KZ_Eqn1");
  EXPECT_EQ(calls[0].callId, form.molWeights);
  EXPECT_EQ(calls[0].arguments, "-> MWS(A) MWS(B) MWS(C)");
  EXPECT_EQ(calls[1].statement, "KZ_Eqn9");
  EXPECT_EQ(calls[1].callId, form.vaporDensity);
  EXPECT_EQ(calls[1].arguments, "T P Z(A) Z(B) Z(C) -> RHO");
  for (const auto& call : calls) EXPECT_EQ(call.mode + call.flag, 0);
  s.ExpectEveryPassAgreement();
}

// A liquid PHASE takes the liquid routine, "Vapor" in any case the vapour
// one, both in block 7. The fixture's only active phase is the vapour, so
// a liquid PHASE has no state, rate or correction to link: reported.
struct PhaseCase {
  const char* phase;
  const char* statement;
  bool liquid;
};
class RateModelPhases : public ::testing::TestWithParam<std::tuple<RateForm, PhaseCase>> {};

TEST_P(RateModelPhases, ChooseTheDensityRoutineByPhase) {
  const auto& [form, c] = GetParam();
  RateModelSession s(form.type, ChainedReactions());
  std::string reported;
  ASSERT_TRUE(s.SetUp({{"PHASE", c.phase}}, reported));
  const auto calls = s.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].statement, c.statement);
  EXPECT_EQ(calls[1].callId, c.liquid ? form.liquidDensity : form.vaporDensity);
  EXPECT_EQ(s.Written(7, 7), std::vector<std::string>{std::string(c.statement) + "[1], 7: CALL"});
  const bool linked = !s.Written(8, 9).empty();
  EXPECT_EQ(linked, !c.liquid);
  if (c.liquid) {
    EXPECT_NE(reported.find("the reaction model has no element of phase " + std::string(c.phase)), std::string::npos)
        << reported;
  }
  s.ExpectEveryPassAgreement();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RateModelPhases,
    ::testing::Combine(::testing::Values(kPlainRate, kCustomRate),
                       ::testing::Values(PhaseCase{"Liquid", "KZ_Eqn8", true}, PhaseCase{"Liquid1", "KZ_Eqn8", true},
                                         PhaseCase{"Liquid2", "KZ_Eqn8", true}, PhaseCase{"vapor", "KZ_Eqn9", false})),
    [](const auto& info) { return std::string(std::get<0>(info.param).type) + "_" + std::get<1>(info.param).phase; });

// A solid catalyst links the bed to the configuration model in block 3; the
// other blocks stay as they are.
TEST_P(RateModelForms, ASolidCatalystLinksTheBedInBlockThree) {
  const RateForm& form = GetParam();
  RateModelSession s(form.type, ChainedReactions());
  ASSERT_TRUE(s.SetUp({{"SOLIDCATALYSTPRESENT", "Yes"}}));
  std::vector<std::string> expected = VaporEquations(form);
  expected.insert(expected.begin() + 6, {"KZ_Eqn3, 3: opMinus IRXNCFGMODEL(1).CATDENSITY CATDENSITY",
                                         "KZ_Eqn4, 3: opMinus IRXNCFGMODEL(1).BEDVOIDAGE BEDVOIDAGE"});
  EXPECT_EQ(s.Written(), expected);
  s.ExpectEveryPassAgreement();
}

// Without heats of reaction in the configuration, DHRXNREF has no link; the
// correction keeps its own.
TEST_P(RateModelForms, WithoutHeatsOfReactionOnlyTheCorrectionIsLinked) {
  const RateForm& form = GetParam();
  ReactionValues values = ChainedReactions();
  values.push_back({"CALCHEATOFREACTION", "No"});
  RateModelSession s(form.type, values);
  ASSERT_TRUE(s.SetUp());
  EXPECT_EQ(s.Written(), VaporEquations(form, false));
  s.ExpectEveryPassAgreement();
}

INSTANTIATE_TEST_SUITE_P(Forms, RateModelForms, ::testing::Values(kPlainRate, kCustomRate),
                         [](const auto& info) { return std::string(info.param.type); });

// The whole tree sets up without a stop: R1's power law and R2's
// equilibrium rate law under the reaction model's dispatch unions, every
// instance with agreeing passes.
TEST(RateModels, TheSinglePointModelSetsUpItsWholeTree) {
  RateModelSession s("ZOVRXNRATE", ChainedReactions());
  ASSERT_TRUE(s.SetUp());
  std::vector<std::string> rateLaws;
  for (KZ_ModelType* m : Flowsheet::Tree(s.model))
    for (const char* type : {"POWERLAWRXNRATE", "LHHWRXNRATE", "GLHHWRXNRATE", "EQUILRXNRATE"})
      if (std::string(m->KZ_DefaultDESCRIPTION()) == std::string("Model ") + type + "\tV7.2")
        rateLaws.push_back(m->PathFrom(s.model));
  EXPECT_EQ(rateLaws,
            (std::vector<std::string>{"IRXNMODEL.RXNDIST(R1).POWERLAW(1)", "IRXNMODEL.RXNDIST(R2).EQUIL(1)"}));
  EXPECT_FALSE(s.At("IRXNMODEL.RXNDIST(R1).POWERLAW(1)")->Equations().empty());
  EXPECT_FALSE(s.At("IRXNMODEL.RXNDIST(R2).EQUIL(1)")->Equations().empty());
  s.ExpectEveryPassAgreement();
}

// By default the slots hold the base types: the reaction model states no
// equation, so RATE is linked to generation rates that nothing determines.
TEST(RateModels, TheCustomModelsDefaultSlotsHoldTheBaseTypes) {
  RateModelSession s("ZOVRXNRATECUSTOM", ChainedReactions());
  ASSERT_TRUE(s.SetUp());
  EXPECT_STREQ(s.At("IRXNMODEL")->KZ_DefaultDESCRIPTION(), "Model ZOVRXNBASEMODEL\tV7.2");
  EXPECT_STREQ(s.At("IRXNCFGMODEL(1)")->KZ_DefaultDESCRIPTION(), "Model ZOVRXNBASECFGMODEL\tV7.2");
  EXPECT_TRUE(s.At("IRXNMODEL")->Equations().empty());
  const std::vector<std::string> rates = s.Written(10, 10);
  ASSERT_FALSE(rates.empty());
  EXPECT_EQ(rates.front(), "KZ_Eqn12, 10: opMinus RATE(A) IRXNMODEL.COMPRATE(Vapor, A)");
  auto& custom = dynamic_cast<KZ_ZOVRXNRATECUSTOM&>(*s.model);
  EXPECT_STREQ(custom.IRXNMODEL.VirtualBaseType(), "Model ZOVRXNBASEMODEL\tV7.2");
  EXPECT_STREQ(custom.IRXNCFGMODEL.VirtualBaseType(), KZ_Matrix::KZ_ContainerId());
}

// Filled with the standard models (an array of standard configuration
// models, a standard reaction model), the custom model states the same
// equations and its reaction model computes the rates.
TEST(RateModels, TheCustomModelTakesDerivedModelsInItsSlots) {
  RateModelSession s("ZOVRXNRATECUSTOM", ChainedReactions());
  auto& custom = dynamic_cast<KZ_ZOVRXNRATECUSTOM&>(*s.model);
  KZ_ModelType* reactionModel = CreateByFactory("ZOVRXNMODEL");
  auto* models = CreateForHost<KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>>();
  ASSERT_TRUE(reactionModel && models);
  HostLinks::FillVirtual(custom.IRXNMODEL, reactionModel);
  HostLinks::FillVirtual(custom.IRXNCFGMODEL, models);
  reactionModel->Release();
  ASSERT_TRUE(s.sheet.SetComponents(s.model, {"A", "B", "C"}));
  ASSERT_TRUE(s.SetUp());
  EXPECT_EQ(s.Written(), VaporEquations(kCustomRate));
  EXPECT_STREQ(s.At("IRXNCFGMODEL(1)")->KZ_DefaultDESCRIPTION(), "Model ZOVRXNCFGMODEL\tV7.2");
  EXPECT_EQ(NamesOf(s.WrittenOf("IRXNMODEL")),
            (std::vector<std::string>{"KZ_Eqn1", "KZ_Eqn2", "KZ_Eqn2", "KZ_Eqn2", "KZ_Eqn3", "KZ_Eqn4"}));
  EXPECT_NE(s.At("IRXNMODEL.RXNDIST(R1).POWERLAW(1)"), nullptr);
  s.ExpectEveryPassAgreement();
}

// IMAXCFGS configuration models, none for a count of 0; a count below 0 or
// too large to build is refused, and the container builds on its default, 0.
TEST(RateModels, TheContainerHoldsIMAXCFGSConfigurationModels) {
  struct Case {
    const char* count;
    int models;
    const char* reported;
  };
  const Case cases[] = {{"3", 3, nullptr},
                        {"0", 0, nullptr},
                        {"-2", 0, "IMAXCFGS is -2, below its lower bound 0"},
                        {"20000", 0, "IMAXCFGS is 20000, above the limit of 10000 elements for any range"}};
  for (const auto& [count, models, expected] : cases) {
    RateModelSession s("ZOVRXNCONTAINER", ChainedReactions());
    std::string reported;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s.FactorySession::SetUp({{"IMAXCFGS", count}})) << count;
    reported = ::testing::internal::GetCapturedStderr();
    std::vector<std::string> elements;
    for (int i = 1; i <= models; ++i) elements.push_back("IRXNCFGMODEL(" + std::to_string(i) + ")");
    std::vector<std::string> found;
    for (KZ_ModelType* m : Flowsheet::Tree(s.model))
      if (m->PathFrom(s.model).rfind("IRXNCFGMODEL(", 0) == 0) found.push_back(m->PathFrom(s.model));
    EXPECT_EQ(found, elements) << count;
    EXPECT_EQ(reported.find("IMAXCFGS is") != std::string::npos, expected != nullptr) << reported;
    if (expected) {
      EXPECT_NE(reported.find(expected), std::string::npos) << reported;
    }
    EXPECT_TRUE(s.model->Equations().empty());
  }
}

}  // namespace
