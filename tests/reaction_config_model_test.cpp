// The configuration models standing alone over a flowsheet's reaction set:
// their members, the settings they copy from the configuration, the
// heat-of-reaction sub-model they hold when it asks for one, and their
// activity and hand-down equations.
#include <gtest/gtest.h>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "reactions/zovrxncfgmodel.h"
#include "support/assignment_lines.h"
#include "support/journal_views.h"
#include "support/model_session.h"
#include "support/reaction_set.h"

namespace {

// A configuration model over A, B and C, named to RXNCFG: A + 2 B -> C with
// the configuration's further values.
struct ConfigurationSession : FactorySession {
  // The base builds the sheet over components A, B and C and makes the model of the given type
  // before the body runs, so the reaction set is defined on a sheet that already exists. IRXNCFG
  // is not given here: a model knows its configuration once a test names it in SetUp.
  explicit ConfigurationSession(const ReactionValues& more = {}, const char* type = "ZOVRXNCFGMODEL")
      : FactorySession(type, {"A", "B", "C"}) {
    ReactionValues values = ReactionABC();
    // The test's values go in after those of ReactionABC, so a path that both give, as RXNSET can
    // be, comes last from the test.
    values.insert(values.end(), more.begin(), more.end());
    cfg = DefineReactionSet(sheet, values);
  }
  // Needs the default type. A model made as ZOVRXNBASECFGMODEL is the base of this class, so the
  // cast would yield null and the dereference would be undefined; tests of the base go through
  // `model` instead.
  KZ_ZOVRXNCFGMODEL& Typed() const { return *dynamic_cast<KZ_ZOVRXNCFGMODEL*>(model); }
  // The configuration itself, kept so that a test can compare its address with what a model refers
  // to, or change a setting on it between two set-ups.
  KZ_ZOVRXNCFG* cfg = nullptr;
};

// Order counts, because the registrations are compared as whole vectors. A nullopt stands for a
// member registered without a description. The derived model must register these same twelve
// first, so a member added to the base belongs here and serves both comparisons.
const std::vector<Registration> kConfigurationBaseMembers = {
    {"IRXNCFG", std::nullopt, "globalstructure"},
    {"MWS", std::nullopt},
    {"BEDVOIDAGE", std::nullopt},
    {"CATDENSITY", std::nullopt},
    {"DHRXNREF", "Heat of reaction at specified reference conditions"},
    {"DHRXNCORR", "Heat of reaction correction(0 if no heat of reaction specified)"},
    {"DHRXNCORRPHASE", "Heat of reaction correction in each phase"},
    {"PROPOPTION", std::nullopt},
    {"CPMC", "component mass capacity"},
    {"T", std::nullopt},
    {"COMPPRIMARYPHASE", std::nullopt},
    {"HREACTION", "Calculated heat of reaction for simple properties"}};

// The expected list of the derived model is the base's 12 entries, then 2 without description,
// HOMFRACREAC with one, and 6 more without, 21 in all. HOMFRACREAC stands between the two loops to
// keep its place in the order.
TEST(ConfigurationModels, RegisterTheBasesMembersThenTheirOwnWithTheIndexSetBeforeItsArray) {
  ConfigurationSession base({}, "ZOVRXNBASECFGMODEL");
  EXPECT_EQ(OwnRegistrations(base.model), kConfigurationBaseMembers);
  ConfigurationSession derived;
  std::vector<Registration> expected = kConfigurationBaseMembers;
  for (const char* name : {"RXNACT", "TOTALACT"}) expected.push_back({name, std::nullopt});
  expected.push_back({"HOMFRACREAC", "Fraction varied by Homotopy when initializing reactions"});
  for (const char* name : {"RXNSTATUS", "CALCHEATOFREACTION", "KZ_CALCDHRXN_SET1", "CALCDHRXN", "POWMETHOD", "EPSPOW"})
    expected.push_back({name, std::nullopt});
  EXPECT_EQ(OwnRegistrations(derived.model), expected);
  KZ_ModelType& model = *derived.model;
  EXPECT_STREQ(model.KZ_DefaultDESCRIPTION(), "Model ZOVRXNCFGMODEL\tV7.2");
  // The lower-case "model" here against "Model" in the description above shows that the name is
  // matched without regard to case.
  EXPECT_TRUE(model.ContainerDerivesFrom("model zovrxnbasecfgmodel\tV7.2"));
  // CALCDHRXN is a sub-model held in an array, not an ancestor, so the derivation check must deny
  // it.
  EXPECT_FALSE(model.ContainerDerivesFrom("Model CALCDHRXN\tV7.2"));
}

// Unnamed, nothing over the configuration is bound and nothing stops; named,
// the arrays follow its sets.
TEST(ConfigurationModels, DimensionOverTheConfigurationOnceItIsNamed) {
  // The reaction set is on the sheet in both halves of the test; what differs is whether IRXNCFG
  // names it. RXNACTDEF defines one activity class, so that RXNACT too has an element to show once
  // the configuration is named.
  ConfigurationSession unnamed(ReactionValues{{"RXNACTDEF", "CAT1"}});
  ASSERT_TRUE(unnamed.SetUp({}));
  KZ_ZOVRXNCFGMODEL& alone = unnamed.Typed();
  for (const KZ_Matrix* array :
       std::vector<const KZ_Matrix*>{&alone.DHRXNREF, &alone.DHRXNCORR, &alone.DHRXNCORRPHASE, &alone.HREACTION,
                                     &alone.RXNACT, &alone.TOTALACT, &alone.RXNSTATUS})
    EXPECT_EQ(array->ElementCount(), 0);
  // MWS runs over the component list, not over a set of the configuration, so it has its three
  // elements for A, B and C even while IRXNCFG is unnamed.
  EXPECT_EQ(alone.MWS.ElementCount(), 3);

  ConfigurationSession named(ReactionValues{{"RXNACTDEF", "CAT1"}});
  ASSERT_TRUE(named.SetUp({{"IRXNCFG", "RXNCFG"}}));
  KZ_ZOVRXNCFGMODEL& model = named.Typed();
  // One element is expected throughout because the sets hold one member apiece: reaction R1,
  // activity class CAT1 and, for DHRXNCORRPHASE, the phase Liquid, giving 1 x 1.
  for (const KZ_Matrix* array :
       std::vector<const KZ_Matrix*>{&model.DHRXNREF, &model.DHRXNCORR, &model.DHRXNCORRPHASE, &model.HREACTION,
                                     &model.RXNACT, &model.TOTALACT, &model.RXNSTATUS})
    EXPECT_EQ(array->ElementCount(), 1);
  EXPECT_NE(model.DHRXNCORRPHASE.Find("Liquid", "R1"), nullptr);
  EXPECT_STREQ(model.RXNSTATUS("R1").v(), "On");
}

TEST(ConfigurationModels, TheBaseZeroesTheCorrectionsAndTakesThePropertyOption) {
  ConfigurationSession s(ReactionValues{{"PROPOPTION", "Simple"}}, "ZOVRXNBASECFGMODEL");
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}}));
  // PROPOPTION is assigned twice: the default "Rigorous" at ordinal 3, then the configuration's
  // "Simple" at 4. The journal keeps both, and the later one stands.
  EXPECT_EQ(OwnAssignments(s.model),
            (std::vector<Assignment>{{1, "DHRXNCORR(R1)", KZ_Value::kReal, RealText(0.0)},
                                     {2, "DHRXNCORRPHASE(Liquid, R1)", KZ_Value::kReal, RealText(0.0)},
                                     {3, "PROPOPTION", kText, "Rigorous"},
                                     {4, "PROPOPTION", kText, "Simple"}}));
  EXPECT_TRUE(s.model->Equations().empty());
}

// A configuration that asks for heats of reaction under "Rigorous"
// properties: the sub-model takes the configuration and the option only.
TEST(ConfigurationModels, CopyTheSettingsAndHandTheConfigurationDown) {
  // CAT1 is left without a value to show the 1 it then takes beside the 0.5 of CAT2. EPSPOW shows
  // a default overwritten: 0.0001 at ordinal 13, then 0.002 at 14. Ordinals 10 and 11 are absent
  // because they hand down component data, which "Rigorous" does not call for.
  ConfigurationSession s(ReactionValues{
      {"RXNACTDEF", "CAT1,CAT2"}, {"RXNACT(CAT2)", "0.5"}, {"EPSPOW", "0.002"}, {"POWMETHOD", "Procedure"}});
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}}));
  ExpectAssignments(OwnAssignmentLines(s.sheet, s.model),
                    {{1, "KZ_CALCDHRXN_SET1", "set", "1\"  (index set, pass 0)"},
                     {2, "RXNACT(CAT1).SPEC", "specification", "4"},
                     {2, "RXNACT(CAT2).SPEC", "specification", "4"},
                     {3, "RXNACT(CAT1)", "real", "1"},
                     {3, "RXNACT(CAT2)", "real", "0.5"},
                     {4, "RXNACT(CAT1)", "real", "1"},
                     {4, "RXNACT(CAT2)", "real", "0.5"},
                     {5, "HOMFRACREAC", "integer", "1"},
                     {6, "HOMFRACREAC.SPEC", "specification", "4"},
                     {7, "CALCHEATOFREACTION", "text", "\"Yes\""},
                     {8, "CALCDHRXN(1).IRXNCFG", "text", "\"RXNCFG\""},
                     {9, "CALCDHRXN(1).PROPOPTION", "text", "\"Rigorous\""},
                     {12, "POWMETHOD", "text", "\"Procedure\""},
                     {13, "EPSPOW", "real", "0.0001"},
                     {14, "EPSPOW", "real", "0.002"},
                     {1, "KZ_CALCDHRXN_SET1", "set", "1\"  (index set, pass 1)"}});
  KZ_ZOVRXNCFGMODEL& model = s.Typed();
  ASSERT_EQ(model.CALCDHRXN.ElementCount(), 1);
  KZ_CALCDHRXN& heat = model.CALCDHRXN(1);
  EXPECT_EQ(&*heat.IRXNCFG, s.cfg);
  EXPECT_EQ(heat.ZREAC.ElementCount(), 3) << "the sub-model dimensioned over the named configuration";
  EXPECT_FALSE(heat.Equations().empty());
  // CAT1 and CAT2 are defined but not active for R1, so the product has no factors and their
  // values do not enter the equation.
  EXPECT_EQ(s.Written(), (std::vector<std::string>{"KZ_Eqn1, 1: opMinus TOTALACT(R1) opProduct opEnd"}));
  ExpectAgreement(*s.model);
  ExpectAgreement(heat);
}

// Given "No", the second pass empties the set: no sub-model, nothing handed
// down, only the activity equations. "yes" in lower case asks for it.
TEST(ConfigurationModels, NoHeatOfReactionSubModelWhenTheConfigurationSaysNo) {
  ConfigurationSession no(ReactionValues{{"CALCHEATOFREACTION", "No"}});
  ASSERT_TRUE(no.SetUp({{"IRXNCFG", "RXNCFG"}}));
  const auto sets = IndexSetsIn(no.model);
  // Stops the test before back() is called on an empty vector, which would be undefined.
  ASSERT_FALSE(sets.empty());
  EXPECT_EQ(sets.back(), (IndexSetValue{"KZ_CALCDHRXN_SET1", 1, ""}));
  EXPECT_EQ(no.Typed().CALCDHRXN.ElementCount(), 0);
  // Ordinals 8 to 11 are the assignments into CALCDHRXN(1), so none may appear when that element
  // does not exist.
  EXPECT_TRUE(Ordinals(OwnAssignmentLines(no.sheet, no.model), 8, 11).empty());
  EXPECT_EQ(NamesOf(no.Written()), std::vector<std::string>{"KZ_Eqn1"});

  ConfigurationSession yes(ReactionValues{{"CALCHEATOFREACTION", "yes"}, {"PROPOPTION", "Simple"}});
  ASSERT_TRUE(yes.SetUp({{"IRXNCFG", "RXNCFG"}}));
  EXPECT_EQ(yes.Typed().CALCDHRXN.ElementCount(), 1);
}

// Under "Simple" properties the sub-model takes each component's primary
// phase and heat capacity, and its molar weights and temperature by equation.
TEST(ConfigurationModels, SimplePropertiesHandTheComponentDataDown) {
  ConfigurationSession s(ReactionValues{{"PROPOPTION", "Simple"}});
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}, {"CPMC(B)", "3.5"}, {"COMPPRIMARYPHASE(C)", "Vapor"}}));
  // B's heat capacity and C's phase are given on the model, while the others show the defaults 1
  // and "Liquid". Ordinals 10 and 11 alternate by component, since both statements belong to one
  // loop over the components.
  ExpectAssignments(Ordinals(OwnAssignmentLines(s.sheet, s.model), 10, 11),
                    {{10, "CALCDHRXN(1).COMPPRIMARYPHASE(A)", "text", "\"Liquid\""},
                     {11, "CALCDHRXN(1).CPMC(A)", "real", "1"},
                     {10, "CALCDHRXN(1).COMPPRIMARYPHASE(B)", "text", "\"Liquid\""},
                     {11, "CALCDHRXN(1).CPMC(B)", "real", "3.5"},
                     {10, "CALCDHRXN(1).COMPPRIMARYPHASE(C)", "text", "\"Vapor\""},
                     {11, "CALCDHRXN(1).CPMC(C)", "real", "1"}});
  EXPECT_EQ(s.Written(2, 2),
            (std::vector<std::string>{
                "KZ_Eqn2, 2: opMinus CALCDHRXN(1).MWC(A) MWS(A)", "KZ_Eqn2, 2: opMinus CALCDHRXN(1).MWC(B) MWS(B)",
                "KZ_Eqn2, 2: opMinus CALCDHRXN(1).MWC(C) MWS(C)", "KZ_Eqn3, 2: opMinus CALCDHRXN(1).T T"}));
  // The sub-model's heats are the holder's arrays.
  const auto& heat = s.Typed().CALCDHRXN(1).Equations();
  // Stays false if the sub-model has no KZ_Eqn17, so a missing equation fails the test as a wrong
  // one does. The tokens are rendered relative to the holder: HREACTION(R1) and DHRXNREF(R1)
  // without a prefix are the holder's own, while DHPROP(R1) carries the sub-model's path.
  bool linked = false;
  for (const auto& e : heat)
    if (e.name == "KZ_Eqn17")
      linked =
          host::RenderTokens(e.tokens, s.model) == "opMinus HREACTION(R1) opPlus DHRXNREF(R1) CALCDHRXN(1).DHPROP(R1)";
  EXPECT_TRUE(linked);
  ExpectAgreement(*s.model);
}

// One product per reaction over its activity classes; none gives the bare
// aggregate.
TEST(ConfigurationModels, TheTotalActivityIsTheProductOfTheReactionsClasses) {
  // Three cases in one set: R1 has two active classes, R2 has one, and R3 is given none, which
  // leaves its product empty.
  ReactionValues values = {
      {"RXNSET", "R1,R2,R3"}, {"RXNACTDEF", "CAT1,CAT2"}, {"ACTIVEACT(R1)", "CAT1,CAT2"}, {"ACTIVEACT(R2)", "CAT2"}};
  ConfigurationSession s(values);
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}}));
  EXPECT_EQ(s.Written(1, 1),
            (std::vector<std::string>{"KZ_Eqn1, 1: opMinus TOTALACT(R1) opProduct RXNACT(CAT1) RXNACT(CAT2) opEnd",
                                      "KZ_Eqn1, 1: opMinus TOTALACT(R2) opProduct RXNACT(CAT2) opEnd",
                                      "KZ_Eqn1, 1: opMinus TOTALACT(R3) opProduct opEnd"}));
  ExpectAgreement(*s.model);
}

// The configuration turns to "Yes" between two set-ups: the first pass finds
// no sub-model to hand anything to, the second makes it, and the host's
// next rounds name and dimension it.
TEST(ConfigurationModels, ASubModelAskedForSinceTheLastSetUpIsReachedInTheNextRound) {
  ConfigurationSession s(ReactionValues{{"CALCHEATOFREACTION", "No"}});
  ASSERT_TRUE(s.SetUp({{"IRXNCFG", "RXNCFG"}}));
  ASSERT_EQ(s.Typed().CALCDHRXN.ElementCount(), 0);
  // The change is made on the configuration, not on the model, whose own CALCHEATOFREACTION is a
  // copy that follows at the next set-up.
  ASSERT_TRUE(s.sheet.SetValue(s.cfg, "CALCHEATOFREACTION", "Yes"));
  ASSERT_TRUE(s.sheet.SetUp(s.model));
  ASSERT_EQ(s.Typed().CALCDHRXN.ElementCount(), 1);
  // Taken after the second set-up, because the array had no element 1 to refer to before it.
  KZ_CALCDHRXN& heat = s.Typed().CALCDHRXN(1);
  EXPECT_STREQ(heat.IRXNCFG.v(), "RXNCFG");
  EXPECT_EQ(heat.HREAC.ElementCount(), 1);
  EXPECT_FALSE(heat.Equations().empty());
}

}  // namespace
