// The plug-flow rate models, ZOVPLUGRXNRATE and ZOVPLUGRXNRATECUSTOM: their
// members, the point sets and NPOINTS, the configuration named for every
// sub-model, and the equations in the order of emission, point by point,
// over a configuration with reactions in two phases; the custom form's two
// slots filled with arrays of the host's own.
#include <gtest/gtest.h>

#include "kz_host_options.h"
#include "reactions/zovplugrxnratecustom.h"
#include "support/assignment_lines.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/rate_model_session.h"
#include "types/elements.h"

namespace {

// What tells the two forms apart: the call identifiers of the molar weights
// and of the liquid and vapour densities, and the catalyst statements of
// the plain form, which move every later statement by two and its block by
// one.
struct PlugForm {
  const char* type;
  int molWeights, liquidDensity, vaporDensity;
  bool catalyst;
};
const PlugForm kPlainPlugRate{"ZOVPLUGRXNRATE", 87277496, 87282064, 87282952, true};
const PlugForm kCustomPlugRate{"ZOVPLUGRXNRATECUSTOM", 87310424, 87311832, 87312720, false};
void PrintTo(const PlugForm& form, std::ostream* out) { *out << form.type; }

// R1: A -> B and R2: B -> A in the vapour, R3: A -> B in the liquid: two
// active phases, three reactions.
ReactionValues ThreeReactions() {
  return ReactionSetOf({{"R1", "PowerLaw", "Vapor", {{"A", -1}, {"B", 1}}},
                        {"R2", "PowerLaw", "Vapor", {{"B", -1}, {"A", 1}}},
                        {"R3", "PowerLaw", "Liquid", {{"A", -1}, {"B", 1}}}});
}

std::string Eqn(int statement, int block) {
  return "KZ_Eqn" + std::to_string(statement) + ", " + std::to_string(block) + ": ";
}

// The plug-flow rate model's equations, in the order of emission, over the
// points, the components A and B, the phases Vapor and Liquid and the
// reactions R1 to R3, PHASE "Vapor", heats of reaction asked for.
std::vector<std::string> PlugEquations(const PlugForm& form, int points, bool catalystLinked = false) {
  const int shift = form.catalyst ? 1 : 0;
  const std::vector<std::string> components = {"A", "B"};
  std::vector<std::string> lines = {"KZ_Eqn1[1_1], 1: CALL", "KZ_Eqn1[1_2], 1: CALL"};
  for (const std::string& c : components)
    lines.push_back(Eqn(2, 2) + "opMinus IRXNCFGMODEL(1).MWS(" + c + ") MWS(" + c + ")");
  if (catalystLinked)
    lines.insert(lines.end(), {Eqn(3, 3) + "opMinus IRXNCFGMODEL(1).CATDENSITY CATDENSITY",
                               Eqn(4, 3) + "opMinus IRXNCFGMODEL(1).BEDVOIDAGE BEDVOIDAGE"});
  const int block = 3 + shift, first = 3 + 2 * shift;
  for (int p = 1; p <= points; ++p) {
    const std::string i = std::to_string(p), model = "IRXNMODEL(" + i + ").";
    lines.push_back("KZ_Eqn" + std::to_string(first + 1) + "[1], " + std::to_string(block) + ": CALL");
    lines.push_back(Eqn(first + 2, block) + "opMinus " + model + "T T(" + i + ")");
    lines.push_back(Eqn(first + 3, block) + "opMinus " + model + "P P(" + i + ")");
    for (const std::string& c : components)
      lines.push_back(Eqn(first + 4, block) + "opMinus " + model + "Z(Vapor, " + c + ") Z(" + c + ", " + i + ")");
    lines.push_back(Eqn(first + 5, block) + "opMinus " + model + "RHO(Vapor) RHO(" + i + ")");
    for (const char* k : {"Vapor", "Liquid"})
      lines.push_back(Eqn(first + 6, block) + "opPlus -1.0 " + model + "HOLDUP(" + k + ")");
  }
  for (int p = 1; p <= points; ++p)
    for (const std::string& c : components) {
      const std::string i = std::to_string(p);
      lines.push_back(Eqn(first + 7, block + 1) + "opMinus RATE(" + c + ", " + i + ") IRXNMODEL(" + i +
                      ").COMPRATE(Vapor, " + c + ")");
    }
  for (const char* r : {"R1", "R2", "R3"})
    lines.push_back(Eqn(first + 8, block + 2) + "opMinus DHRXNREF(" + r + ") IRXNCFGMODEL(1).DHRXNREF(" + r + ")");
  for (int p = 1; p <= points; ++p) {
    const std::string i = std::to_string(p);
    lines.push_back(Eqn(first + 9, block + 3) + "opMinus QRXNCORR(" + i + ") IRXNMODEL(" + i +
                    ").QRXNCORRPHASE(Vapor)");
  }
  return lines;
}

TEST(PlugFlowRateModels, RegisterTheirMembersEachIndexSetBeforeItsArray) {
  RateModelSession plain("ZOVPLUGRXNRATE", ThreeReactions(), {"A", "B"});
  ASSERT_TRUE(plain.SetUp());
  EXPECT_EQ(OwnRegistrations(plain.model),
            (std::vector<Registration>{{"IRXNCFG", std::nullopt, "globalstructure"},
                                       {"NPOINTS", "Number of points at which rates are calculated"},
                                       {"PHASE", "Phase in which reaction occurs"},
                                       {"KZ_T_SET1", std::nullopt},
                                       {"T", "Temperature at each point"},
                                       {"KZ_P_SET1", std::nullopt},
                                       {"P", "Pressure at each point"},
                                       {"KZ_Z_SET2", std::nullopt},
                                       {"Z", "Mole fractions in specified phase"},
                                       {"MWS", std::nullopt},
                                       {"KZ_RHO_SET1", std::nullopt},
                                       {"RHO", "Molar density of specified phase at each point"},
                                       {"SOLIDCATALYSTPRESENT", "Are solid-catalyzed reactions taking place?"},
                                       {"BEDVOIDAGE", "Reactor bed voidage"},
                                       {"CATDENSITY", "Catalyst mass density"},
                                       {"KZ_RATE_SET2", std::nullopt},
                                       {"RATE", "Component generation rates per unit phase volume at each point"},
                                       {"DHRXNREF", std::nullopt},
                                       {"KZ_QRXNCORR_SET1", std::nullopt},
                                       {"QRXNCORR", std::nullopt},
                                       {"KZ_IRXNCFGMODEL_SET1", std::nullopt},
                                       {"IRXNCFGMODEL", std::nullopt},
                                       {"KZ_IRXNMODEL_SET1", std::nullopt},
                                       {"IRXNMODEL", std::nullopt}}));
  RateModelSession custom("ZOVPLUGRXNRATECUSTOM", ThreeReactions(), {"A", "B"});
  ASSERT_TRUE(custom.SetUp());
  EXPECT_EQ(OwnRegistrations(custom.model),
            (std::vector<Registration>{{"KZ_IRXNCFGMODEL_SET1", std::nullopt},
                                       {"IRXNCFGMODEL", std::nullopt, "virtual"},
                                       {"KZ_IRXNMODEL_SET1", std::nullopt},
                                       {"IRXNMODEL", std::nullopt, "virtual"},
                                       {"IRXNCFG", std::nullopt, "globalstructure"},
                                       {"NPOINTS", std::nullopt},
                                       {"PHASE", std::nullopt},
                                       {"KZ_T_SET1", std::nullopt},
                                       {"T", "Temperature"},
                                       {"KZ_P_SET1", std::nullopt},
                                       {"P", "Pressure"},
                                       {"KZ_Z_SET2", std::nullopt},
                                       {"Z", "Mole fractions"},
                                       {"MWS", std::nullopt},
                                       {"KZ_RHO_SET1", std::nullopt},
                                       {"RHO", "Molar density in specified phase"},
                                       {"SOLIDCATALYSTPRESENT", std::nullopt},
                                       {"BEDVOIDAGE", "Reactor bed voidage"},
                                       {"CATDENSITY", "Catalyst mass density"},
                                       {"KZ_RATE_SET2", std::nullopt},
                                       {"RATE", "Component generation rates per unit phase volume at each point"},
                                       {"DHRXNREF", "Heat of reaction at reference conditions"},
                                       {"KZ_QRXNCORR_SET1", std::nullopt},
                                       {"QRXNCORR", "Heat of reaction correction to duty"}}));
}

class PlugFlowForms : public ::testing::TestWithParam<PlugForm> {};

// Three points, "Vapor", two components, two active phases, no catalyst,
// three reactions with heats: 4 + 3 x 8 + 12 = 40 equations.
TEST_P(PlugFlowForms, StateTheEquationsPointByPointInTheirOrder) {
  const PlugForm& form = GetParam();
  RateModelSession s(form.type, ThreeReactions(), {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"NPOINTS", "3"}}));
  const std::vector<std::string> expected = PlugEquations(form, 3);
  EXPECT_EQ(expected.size(), 40u);
  EXPECT_EQ(s.Written(), expected);
  const auto calls = s.Calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].callId, form.molWeights);
  EXPECT_EQ(calls[0].arguments, "-> MWS(A) MWS(B)");
  for (int i = 1; i <= 3; ++i) {
    const std::string p = std::to_string(i);
    EXPECT_EQ(calls[i].callId, form.vaporDensity);
    EXPECT_EQ(calls[i].arguments, "T(" + p + ") P(" + p + ") Z(A, " + p + ") Z(B, " + p + ") -> RHO(" + p + ")");
  }
  s.ExpectEveryPassAgreement();
}

// No point: no point member, no reaction model, only the molar weights,
// their links and the reference heats; still one configuration model.
TEST_P(PlugFlowForms, NoPointLeavesTheMolarWeightsAndTheReferenceHeats) {
  const PlugForm& form = GetParam();
  RateModelSession s(form.type, ThreeReactions(), {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"NPOINTS", "0"}}));
  EXPECT_EQ(s.Written(), PlugEquations(form, 0));
  for (const char* set :
       {"KZ_T_SET1", "KZ_P_SET1", "KZ_Z_SET2", "KZ_RHO_SET1", "KZ_RATE_SET2", "KZ_QRXNCORR_SET1", "KZ_IRXNMODEL_SET1"})
    EXPECT_EQ(s.IndexSetValues(set).back(), "1: ") << set;
  EXPECT_EQ(s.IndexSetValues("KZ_IRXNCFGMODEL_SET1").back(), "1: 1\"");
  EXPECT_EQ(s.At("IRXNMODEL(1)"), nullptr);
  EXPECT_NE(s.At("IRXNCFGMODEL(1)"), nullptr);
  s.ExpectEveryPassAgreement();
}

// NPOINTS given by nobody is 1: the first pass builds the sets from the
// value before (none), finds no reaction model to name yet, and the second
// pass's point makes the host run again, which names it.
TEST_P(PlugFlowForms, OnePointByDefaultNamedInTheNextRound) {
  const PlugForm& form = GetParam();
  RateModelSession s(form.type, ThreeReactions(), {"A", "B"});
  ASSERT_TRUE(s.SetUp());
  const std::vector<std::string> sets = s.IndexSetValues("KZ_T_SET1");
  ASSERT_GE(sets.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(sets.begin(), sets.begin() + 2), (std::vector<std::string>{"0: ", "1: 1\""}));
  EXPECT_EQ(sets.back(), "1: 1\"");
  EXPECT_EQ(s.Assigned(9, "NPOINTS", true).front(), "NPOINTS 1");
  const int naming = form.catalyst ? 12 : 13;
  EXPECT_EQ(s.Assigned(naming, "IRXNMODEL(1).IRXNCFG"), std::vector<std::string>{"IRXNMODEL(1).IRXNCFG RXNCFG"});
  EXPECT_EQ(s.Written(), PlugEquations(form, 1));
  s.ExpectEveryPassAgreement();
}

// A solid catalyst links the bed in the plain form only, in block 3.
TEST_P(PlugFlowForms, ASolidCatalystIsLinkedByThePlainFormOnly) {
  const PlugForm& form = GetParam();
  RateModelSession s(form.type, ThreeReactions(), {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"NPOINTS", "2"}, {"SOLIDCATALYSTPRESENT", "Yes"}}));
  EXPECT_EQ(s.Written(), PlugEquations(form, 2, form.catalyst));
  s.ExpectEveryPassAgreement();
}

// A liquid PHASE takes the liquid routine at every point; the reaction
// models are linked where their configuration has the phase.
TEST_P(PlugFlowForms, ALiquidPhaseTakesTheLiquidRoutineAtEveryPoint) {
  const PlugForm& form = GetParam();
  RateModelSession s(form.type, ThreeReactions(), {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"NPOINTS", "2"}, {"PHASE", "Liquid"}}));
  const auto calls = s.Calls();
  ASSERT_EQ(calls.size(), 3u);
  const std::string statement = form.catalyst ? "KZ_Eqn5" : "KZ_Eqn3";
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(calls[i].statement, statement);
    EXPECT_EQ(calls[i].callId, form.liquidDensity);
  }
  bool linked = false;
  for (const std::string& line : s.Written())
    linked = linked || line.find("IRXNMODEL(2).RHO(Liquid) RHO(2)") != std::string::npos;
  EXPECT_TRUE(linked);
  s.ExpectEveryPassAgreement();
}

INSTANTIATE_TEST_SUITE_P(Forms, PlugFlowForms, ::testing::Values(kPlainPlugRate, kCustomPlugRate),
                         [](const auto& info) { return std::string(info.param.type); });

// The form with replaceable members starts each point's correction at 0;
// by default its slots hold base models, which state nothing.
TEST(PlugFlowRateModels, TheCustomFormStartsEveryCorrectionAtZero) {
  RateModelSession s("ZOVPLUGRXNRATECUSTOM", ThreeReactions(), {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"NPOINTS", "2"}}));
  ExpectAssignments(Ordinals(OwnAssignmentLines(s.sheet, s.model), 9, 13),
                    {{9, "NPOINTS", "integer", "1  (overruled)"},
                     {10, "SOLIDCATALYSTPRESENT", "text", "\"No\""},
                     {11, "QRXNCORR(1)", "real", "0"},
                     {11, "QRXNCORR(2)", "real", "0"},
                     {12, "IRXNCFGMODEL(1).IRXNCFG", "text", "\"RXNCFG\""},
                     {13, "IRXNMODEL(1).IRXNCFG", "text", "\"RXNCFG\""},
                     {13, "IRXNMODEL(2).IRXNCFG", "text", "\"RXNCFG\""}});
  EXPECT_STREQ(s.At("IRXNMODEL(2)")->KZ_DefaultDESCRIPTION(), "Model ZOVRXNBASEMODEL\tV7.2");
  EXPECT_TRUE(s.At("IRXNMODEL(2)")->Equations().empty());

  RateModelSession plain("ZOVPLUGRXNRATE", ThreeReactions(), {"A", "B"});
  ASSERT_TRUE(plain.SetUp({{"NPOINTS", "2"}}));
  EXPECT_EQ(plain.Assigned(11, "QRXNCORR("), std::vector<std::string>{});
}

// An array of the host's own, whose elements the library's factory of a
// type makes, as the driver's --fill makes one for a slot over an array.
class FilledArray : public KZ_BASE_I {
 public:
  explicit FilledArray(const char* type) : type_(type) {}
  KZ_Type* NewElement() override { return CreateByFactory(type_); }

 private:
  const char* type_;
};

// Both slots of the custom form filled with such arrays, which keep no
// binding of their own: each answers from the set its owner bound it over,
// with the elements the set-up made and no other, whatever the host's Find
// would make, and the equations stay those over the base models.
TEST(PlugFlowRateModels, TheCustomFormsSlotsEachAnswerForTheirOwnArray) {
  RateModelSession s("ZOVPLUGRXNRATECUSTOM", ThreeReactions(), {"A", "B"});
  auto& custom = dynamic_cast<KZ_ZOVPLUGRXNRATECUSTOM&>(*s.model);
  HostLinks::FillVirtual(custom.IRXNCFGMODEL, new FilledArray("ZOVRXNCFGMODEL"));
  HostLinks::FillVirtual(custom.IRXNMODEL, new FilledArray("ZOVRXNMODEL"));
  ASSERT_TRUE(s.sheet.SetComponents(s.model, {"A", "B"}));
  ASSERT_TRUE(s.SetUp({{"NPOINTS", "3"}}));
  EXPECT_EQ(s.Written(), PlugEquations(kCustomPlugRate, 3));
  s.ExpectEveryPassAgreement();
  struct Slot {
    const char* name;
    KZ_VirtualBase& slot;
    const KZ_Set& set;
    int elements;
    const char* type;
  };
  const host::ScopedHostOptions options({.findAnyIndex = true});
  for (const auto& [name, slot, set, elements, type] :
       {Slot{"IRXNCFGMODEL", custom.IRXNCFGMODEL, custom.KZ_IRXNCFGMODEL_SET1, 1, "Model ZOVRXNCFGMODEL\tV7.2"},
        Slot{"IRXNMODEL", custom.IRXNMODEL, custom.KZ_IRXNMODEL_SET1, 3, "Model ZOVRXNMODEL\tV7.2"}}) {
    SCOPED_TRACE(name);
    auto* array = dynamic_cast<KZ_BASE_I*>(slot.VirtualLink());
    ASSERT_NE(array, nullptr);
    const ArrayBinding* binding = BindingOf(*array);
    EXPECT_NE(binding, nullptr) << "the binding its owner keeps for it";
    if (binding) {
      EXPECT_TRUE(binding->Positions() == 1 && &binding->Over(0) == &set) << "over its own set alone";
    }
    for (int i = 1; i <= elements; ++i) {
      const std::string path = std::string(name) + "(" + std::to_string(i) + ")";
      KZ_ModelType* made = s.At(path);
      ASSERT_NE(made, nullptr) << path;
      EXPECT_STREQ(made->KZ_DefaultDESCRIPTION(), type) << path;
      EXPECT_EQ(ElementIn(*array, i), made) << path;
    }
    EXPECT_EQ(ElementIn(*array, elements + 1), nullptr) << "beyond its set";
  }
}

// A count below none, or one too large to build, is refused, and the model
// builds on its own one point.
TEST(PlugFlowRateModels, ANegativeOrTooLargeCountIsRefusedAndTheModelsOwnTaken) {
  struct Case {
    const char* count;
    const char* reported;
  };
  for (const auto& [count, expected] :
       {Case{"-4", "NPOINTS is -4, below its lower bound 0"},
        Case{"50000", "NPOINTS is 50000, above the limit of 10000 elements for any range"}}) {
    RateModelSession s("ZOVPLUGRXNRATE", ThreeReactions(), {"A", "B"});
    std::string reported;
    ASSERT_TRUE(s.SetUp({{"NPOINTS", count}}, reported)) << count;
    EXPECT_EQ(s.Written(), PlugEquations(kPlainPlugRate, 1)) << count;
    EXPECT_NE(reported.find(expected), std::string::npos) << reported;
  }
}

// The deepest chain a configuration builds: a generalised LHHW class, its
// subclass, an adsorption term, its component and the component's exponent,
// given in one go. The configuration's first run makes the elements over the
// counts, whose values come after it; the second dispatches the class, and
// the class union's run makes the subclass's record, which takes the user's
// values as it is made; the third reads them into the reaction's relevant
// components and changes nothing. A plug-flow rate model over it sets it up
// again in one round, then its own tree: the point's reaction model, its
// dispatchers and their rate laws are each made in one round and named in
// the next, and a fifth round changes nothing. Both stay under the bound.
TEST(PlugFlowRateModels, TheDeepestChainOfAConfigurationSettlesUnderTheBound) {
  constexpr size_t kConfigurationRounds = 3, kModelRounds = 5;
  static_assert(kModelRounds < Flowsheet::kRoundsAtMost, "the deepest chain has room under the bound");
  ReactionValues chain = ReactionSetOf({{"R1", "GLHHW", "Vapor", {{"A", -1}, {"B", 1}}}});
  chain.insert(chain.end(), {{"RXNPARAM(R1).ACTIVECOMPS", "A"},
                             {"CLSPARAM(1).NSUBCLS", "1"},
                             {"CLSPARAM(1).GLHHW(1).CBASIS", "Mole fraction"},
                             {"CLSPARAM(1).GLHHW(1).NADSTERM", "1"},
                             {"CLSPARAM(1).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "C"},
                             {"CLSPARAM(1).GLHHW(1).ADSPARAM(1).EXPONENT(C)", "2"}});
  RateModelSession s("ZOVPLUGRXNRATE", chain, {"A", "B", "C"});
  ASSERT_NE(s.cfg, nullptr);
  EXPECT_EQ(s.sheet.RoundsRun(), kConfigurationRounds);
  EXPECT_EQ(s.cfg->RXNPARAM("R1").RXNCOMPS.v().Text(), "A\"B\"C\"");
  EXPECT_EQ(s.cfg->CLSPARAM(1).GLHHW(1).ADSPARAM(1).EXPONENT("C").v(), 2.0);
  std::string reported;
  ASSERT_TRUE(s.SetUp({}, reported)) << reported;
  EXPECT_EQ(s.sheet.RoundsRun(), 1 + kModelRounds);
  EXPECT_NE(s.At("IRXNMODEL(1).RXNDIST(R1).GLHHW(1)"), nullptr) << "R1, all of whose components the model has, is on";
  s.ExpectEveryPassAgreement();
}

}  // namespace
