// The base reaction configuration and the global reaction configuration, set
// up through a flowsheet the way a user builds a reaction set: the names and
// counts first, then what the elements those create hold, run after run.
#include <gtest/gtest.h>

#include "kz_diagnostic.h"
#include "kz_refs.h"
#include "reactions/zovrxncfg.h"
#include "support/class_laws_type.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "types/refused_values.h"

namespace {

using ConfigValues = std::vector<std::pair<std::string, std::string>>;

// A configuration in a flowsheet, defined as the global structure "RXNCFG".
template <class T>
struct ConfigurationCase {
  explicit ConfigurationCase(std::vector<std::string> components = {"A", "B", "C", "D"})
      : components(std::move(components)) {
    Journal::Clear();
    HostLinks::Clear();
    cfg = AddInstance<T>(sheet, "RXNCFG");
    HostLinks::DefineGlobalStructure("RXNCFG", cfg);
    sheet.SetComponents(cfg, this->components);
  }
  ~ConfigurationCase() { HostLinks::Clear(); }
  // Gives the values, then runs the set-up.
  void Run(const ConfigValues& values = {}) {
    for (const auto& [path, value] : values) EXPECT_TRUE(sheet.SetValue(cfg, path, value)) << path << "=" << value;
    EXPECT_TRUE(sheet.SetUp(cfg));
  }
  // The last run's journal only.
  void RunAlone(const ConfigValues& values = {}) {
    for (const auto& [path, value] : values) EXPECT_TRUE(sheet.SetValue(cfg, path, value)) << path << "=" << value;
    Journal::Clear();
    Run();
  }
  std::vector<std::string> components;
  Flowsheet sheet;
  T* cfg = nullptr;
};

// ---- the base configuration

TEST(ReactionBaseConfiguration, ThreeReactionNamesGiveTheCountAndRanges) {
  ConfigurationCase<KZ_ZOVRXNBASECFG> c;
  c.Run({{"RXNSET", "R1,R2,R3"}});
  KZ_ZOVRXNBASECFG& cfg = *c.cfg;
  EXPECT_EQ(cfg.NRXN.v(), 3);
  EXPECT_EQ(cfg.RXNLISTSET.v().Text(), "1\"2\"3\"");
  // The list's range is known only after the statements: the second pass
  // makes RXNLIST's elements, and the host runs a second round over them.
  const std::vector<IndexSetValue> sets = {{"KZ_RXNLIST_SET1", 0, ""},
                                           {"KZ_ACTIVECLS_SET1", 0, ""},
                                           {"KZ_RXNCLS_SET2", 0, "1\"2\""},
                                           {"KZ_ACTIVECONCTYPE_SET1", 0, ""},
                                           {"KZ_ACTIVECONCTYPE_SET2", 0, "1\"2\""},
                                           {"KZ_RXNLIST_SET1", 1, "1\"2\"3\""},
                                           {"KZ_ACTIVECLS_SET1", 1, ""},
                                           {"KZ_RXNCLS_SET2", 1, "1\"2\""},
                                           {"KZ_ACTIVECONCTYPE_SET1", 1, ""},
                                           {"KZ_ACTIVECONCTYPE_SET2", 1, "1\"2\""},
                                           {"KZ_RXNLIST_SET1", 0, "1\"2\"3\""},
                                           {"KZ_ACTIVECLS_SET1", 0, ""},
                                           {"KZ_RXNCLS_SET2", 0, "1\"2\""},
                                           {"KZ_ACTIVECONCTYPE_SET1", 0, ""},
                                           {"KZ_ACTIVECONCTYPE_SET2", 0, "1\"2\""},
                                           {"KZ_RXNLIST_SET1", 1, "1\"2\"3\""},
                                           {"KZ_ACTIVECLS_SET1", 1, ""},
                                           {"KZ_RXNCLS_SET2", 1, "1\"2\""},
                                           {"KZ_ACTIVECONCTYPE_SET1", 1, ""},
                                           {"KZ_ACTIVECONCTYPE_SET2", 1, "1\"2\""}};
  EXPECT_EQ(IndexSetsIn(&cfg), sets);
  EXPECT_EQ(cfg.RXNLIST.ElementCount(), 3);
  EXPECT_EQ(cfg.RXNCLS.ElementCount(), 6);
  EXPECT_NE(cfg.RXNCLS.Find("R3", 2), nullptr);
  for (const KZ_Matrix* empty : {static_cast<KZ_Matrix*>(&cfg.ACTIVECLS), static_cast<KZ_Matrix*>(&cfg.CLSCONCTYPE),
                                 static_cast<KZ_Matrix*>(&cfg.ACTIVECONCTYPE), static_cast<KZ_Matrix*>(&cfg.RXNACT)})
    EXPECT_EQ(empty->ElementCount(), 0);
  const std::vector<Assignment> statements = {{6, "ZOVVERSION", kText, "20.0"},
                                              {7, "CLSSET", kSet, ""},
                                              {8, "CONCTYPESET", kSet, ""},
                                              {9, "NRXN", kInteger, "3"},
                                              {10, "RXNLISTSET", kSet, "1\"2\"3\""},
                                              {13, "PROPOPTION", kText, "Rigorous"},
                                              {14, "CALCHEATOFREACTION", kText, "Yes"},
                                              {15, "EPSPOW", kReal, RealText(0.0001)},
                                              {16, "REACTIONSVALID", KZ_Value::kLogical, "TRUE"}};
  std::vector<Assignment> bothRounds = statements;
  bothRounds.insert(bothRounds.end(), statements.begin(), statements.end());
  EXPECT_EQ(AssignmentsIn(&cfg), bothRounds);
  EXPECT_STREQ(cfg.POWMETHOD.v(), "Standard");
  // Grown, the set gives the new count and ranges.
  c.RunAlone({{"RXNSET", "R1,R2,R3,R4"}});
  EXPECT_EQ(cfg.NRXN.v(), 4);
  EXPECT_EQ(cfg.RXNLIST.ElementCount(), 4);
  EXPECT_EQ(cfg.RXNCLS.ElementCount(), 8);
}

TEST(ReactionBaseConfiguration, ClassAndConcentrationCountsSizeTheirArrays) {
  ConfigurationCase<KZ_ZOVRXNBASECFG> c;
  c.Run({{"NCLS", "2"}, {"NCONCTYPE", "1"}, {"RXNACTDEF", "CAT1,CAT2,CAT3"}});
  EXPECT_EQ(c.cfg->CLSSET.v().Text(), "1\"2\"");
  EXPECT_EQ(c.cfg->ACTIVECLS.ElementCount(), 2);
  EXPECT_EQ(c.cfg->CLSCONCTYPE.ElementCount(), 2);
  EXPECT_EQ(c.cfg->CONCTYPESET.v().Text(), "1\"");
  EXPECT_NE(c.cfg->ACTIVECONCTYPE.Find(1, 1), nullptr);
  EXPECT_NE(c.cfg->ACTIVECONCTYPE.Find(1, 2), nullptr);
  EXPECT_EQ(c.cfg->ACTIVECONCTYPE.ElementCount(), 2);
  const std::vector<Assignment> activities = {
      {11, "RXNACT(CAT1)", kInteger, "1"}, {11, "RXNACT(CAT2)", kInteger, "1"}, {11, "RXNACT(CAT3)", kInteger, "1"}};
  EXPECT_EQ(AssignmentsIn(c.cfg, 11), activities);
  EXPECT_EQ(AssignmentsIn(c.cfg, 12).size(), 3u);
  EXPECT_EQ(c.cfg->RXNACT("CAT2").SPEC().v(), 4);
}

// A count below 1 gives empty ranges: a negative class or concentration-type
// count is the empty range 1 to n, taken with a note; one too large to build
// is refused. One message per run, and nothing built.
TEST(ReactionBaseConfiguration, CountsOutsideWhatCanBeBuiltGiveEmptyRanges) {
  struct Case {
    const char* count;
    const char* value;
    int messages;
    bool refused;
  };
  for (const Case& k : {Case{"NCLS", "-4", 1, false}, Case{"NCONCTYPE", "-1", 1, false}, Case{"NCLS", "0", 0, false},
                        Case{"NCLS", "2000000000", 1, true}, Case{"NCONCTYPE", "2000000000", 1, true},
                        Case{"NRXN", "2000000000", 1, true}}) {
    ConfigurationCase<KZ_ZOVRXNBASECFG> c;
    int before = host::DiagnosticCount();
    const int refusedBefore = host::UserValuesRefused();
    c.Run({{k.count, k.value}});
    EXPECT_EQ(host::DiagnosticCount() - before, k.messages) << k.count << "=" << k.value;
    EXPECT_EQ(host::UserValuesRefused() - refusedBefore, k.refused ? 1 : 0) << k.count << "=" << k.value;
    EXPECT_EQ(c.cfg->CLSSET.v().SetSize() + c.cfg->CONCTYPESET.v().SetSize() + c.cfg->RXNLISTSET.v().SetSize(), 0);
    EXPECT_EQ(c.cfg->ACTIVECLS.ElementCount() + c.cfg->ACTIVECONCTYPE.ElementCount() + c.cfg->RXNLIST.ElementCount(),
              0);
  }
}

// Each reaction RXNSET names becomes elements, as each number of a range
// does, and a set of more than a range holds is refused before any array is
// bound over it: the host keeps it as given, the configuration builds on
// none, makes no element over the names and stops, which fails its set-up.
// As many as a range holds are taken, and NRXN counts them.
TEST(ReactionBaseConfiguration, AReactionSetNamesNoMoreThanARangeHolds) {
  for (const int count : {10000, 10001}) {
    const bool taken = count <= 10000;
    std::string names;
    for (int k = 1; k <= count; ++k) names += (k > 1 ? ",R" : "R") + std::to_string(k);
    ConfigurationCase<KZ_ZOVRXNBASECFG> c;
    ASSERT_TRUE(c.sheet.SetValue(c.cfg, "RXNSET", names));
    const int refusedBefore = host::UserValuesRefused();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(c.sheet.SetUp(c.cfg), taken) << count;
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(host::UserValuesRefused() - refusedBefore, taken ? 0 : 2) << reported;  // the set and the stop
    if (!taken) {
      EXPECT_NE(reported.find("RXNSET holds 10001 elements, above the limit of 10000 elements for any range"),
                std::string::npos)
          << reported;
    }
    EXPECT_EQ(refused_values::Of(c.cfg->RXNSET).SetSize(), taken ? count : 0);
    EXPECT_EQ(c.cfg->RXNCONCTYPE.ElementCount(), taken ? count : 0);
    EXPECT_EQ(c.cfg->NRXN.v(), taken ? count : 0);
  }
}

// The elements of the arrays of counts (a reaction's classes and
// concentration type, a class's concentration type) are checked, run after
// run, without making their bounds: the host makes an integer's LOWER and
// UPPER where they are first asked for, and elements given none hold none.
// A bound the user gives one is refused all the same; the others stay
// without.
TEST(ReactionBaseConfiguration, CheckingTheElementsOfCountsMakesNoneOfTheirBounds) {
  ConfigurationCase<KZ_ZOVRXNBASECFG> c;
  const ConfigValues sized = {{"RXNSET", "R1,R2,R3"}, {"NCLS", "2"}, {"NCONCTYPE", "1"}};
  c.Run(sized);
  c.Run();
  KZ_ZOVRXNBASECFG& cfg = *c.cfg;
  auto boundsMade = [&] {
    int made = 0, elements = 0;
    for (const KZ_Matrix* array : {static_cast<KZ_Matrix*>(&cfg.RXNCLS), static_cast<KZ_Matrix*>(&cfg.RXNCONCTYPE),
                                   static_cast<KZ_Matrix*>(&cfg.CLSCONCTYPE)})
      for (int i = 0; i < array->ElementCount(); ++i, ++elements)
        made += static_cast<int>(array->ElementAt(i)->RegisteredMembers().size());
    EXPECT_EQ(elements, 6 + 3 + 2);
    return made;
  };
  EXPECT_EQ(boundsMade(), 0);
  const int refusedBefore = host::UserValuesRefused();
  c.Run({{"RXNCLS(R2,1).UPPER", "5"}});
  EXPECT_EQ(host::UserValuesRefused() - refusedBefore, 1);
  EXPECT_EQ(boundsMade(), 1);
}

// A reaction's set refused, ACTIVEACT(R2), ends with its element once the
// user takes R2 out of RXNSET: the next set-up builds over R1 alone, and
// reads nothing of what ended with R2.
TEST(ReactionBaseConfiguration, ARefusedSetEndsWithTheReactionTakenOut) {
  ConfigurationCase<KZ_ZOVRXNBASECFG> c;
  ASSERT_TRUE(c.sheet.SetValue(c.cfg, "RXNACTDEF", "CAT1"));
  ASSERT_TRUE(c.sheet.SetValue(c.cfg, "RXNSET", "R1,R2"));
  ASSERT_TRUE(c.sheet.SetValue(c.cfg, "ACTIVEACT(R2)", "CAT1,CAT2"));
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(c.sheet.SetUp(c.cfg));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vlnexp: RXNCFG: ACTIVEACT(R2) names CAT2, which RXNACTDEF does not hold\n");
  ASSERT_TRUE(c.sheet.SetValue(c.cfg, "RXNSET", "R1"));
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(c.sheet.SetUp(c.cfg));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(c.sheet.UserValueRefused());
  ASSERT_EQ(c.cfg->ACTIVEACT.ElementCount(), 1);
  EXPECT_NE(c.cfg->ACTIVEACT.FindIndex({"R1"}), nullptr);
}

TEST(ReactionBaseConfiguration, DriverShowsTheCountAndRangesOfThreeReactions) {
  int exitCode = -1;
  auto assignments = Section(RunDriver("ZOVRXNBASECFG --set RXNSET=R1,R2,R3", &exitCode), "Assignments:");
  EXPECT_EQ(exitCode, 0);
  for (const char* line :
       {"  1  KZ_RXNLIST_SET1  set  1\"2\"3\"  (index set, pass 0)", "  6  ZOVVERSION  text  \"20.0\"",
        "  9  NRXN  integer  3", "  10  RXNLISTSET  set  1\"2\"3\"", "  15  EPSPOW  real  0.0001",
        "  1  KZ_RXNLIST_SET1  set  1\"2\"3\"  (index set, pass 1)"})
    EXPECT_NE(std::find(assignments.begin(), assignments.end(), line), assignments.end()) << line;
}

// NRXN counts the reactions RXNSET names, and takes no value of its own: a
// user's, equal to the count or refused, leaves all the configuration builds
// as without it, the first pass of every round and the elements the rounds
// drive among it (the transcript holds the last round's assignments).
TEST(ReactionBaseConfiguration, AUsersReactionCountChangesNothingBuilt) {
  int exitCode = -1;
  const std::vector<std::string> without = RunDriver("ZOVRXNCFG --set RXNSET=R1,R2 2>/dev/null", &exitCode);
  ASSERT_EQ(exitCode, 0);
  ASSERT_FALSE(Section(without, "Assignments:").empty());
  for (const auto& [count, status] : {std::pair{"2", 0}, std::pair{"5", 2}, std::pair{"10000", 2}}) {
    const std::vector<std::string> with =
        RunDriver("ZOVRXNCFG --set RXNSET=R1,R2 --set NRXN=" + std::string(count) + " 2>/dev/null", &exitCode);
    EXPECT_EQ(exitCode, status) << "NRXN=" << count;
    EXPECT_EQ(with, without) << "NRXN=" << count;
  }
}

// ---- the global configuration

// The configuration's own assignments of one ordinal.
std::vector<Assignment> ConfigurationAssignments(const KZ_Containable* cfg, int ordinal) {
  std::vector<Assignment> found;
  for (const auto& a : OwnAssignments(cfg))
    if (a.ordinal == ordinal) found.push_back(a);
  return found;
}

// One reaction R1: A -> B in the liquid, class 1, subclass 1, with the
// reaction union's values given; the stoichiometry of A and B (-1, +1).
ConfigValues OneReaction(const char* rateLaw, const ConfigValues& reaction) {
  ConfigValues values = {
      {"RXNLIST(1)", "R1"},           {"ACTIVECLS(1)", rateLaw},        {"RXNCLS(R1,1)", "1"},
      {"RXNCLS(R1,2)", "1"},          {"RXNPARAM(R1).PHASE", "Liquid"}, {"RXNPARAM(R1).REACTANTS", "A"},
      {"RXNPARAM(R1).PRODUCTS", "B"}, {"RXNPARAM(R1).ACTIVECOMPS", "A"}};
  values.insert(values.end(), reaction.begin(), reaction.end());
  return values;
}
const ConfigValues kStoichiometry = {{"CSTOICH(Liquid,A).ACTIVERXN", "R1"},
                                     {"CSTOICH(Liquid,A).COEF(R1)", "-1"},
                                     {"CSTOICH(Liquid,B).ACTIVERXN", "R1"},
                                     {"CSTOICH(Liquid,B).COEF(R1)", "1"}};

TEST(ReactionConfiguration, ReversibleAutomaticReactionGetsItsReverseExponents) {
  ConfigurationCase<KZ_ZOVRXNCFG> c;
  c.Run({{"RXNSET", "R1"}, {"NCLS", "1"}});
  c.Run(OneReaction("PowerLaw", {{"RXNPARAM(R1).REVERSIBLE", "Yes"}}));
  int before = host::DiagnosticCount();
  c.RunAlone(kStoichiometry);
  EXPECT_EQ(host::DiagnosticCount(), before);
  const std::vector<Assignment> expected = {{1, "ID", kText, "ZOV"},
                                            {2, "CLSPARAM(1).RXNCLASS", kText, "PowerLaw"},
                                            {3, "RXNPARAM(R1).RXNCLASS", kText, "PowerLaw"},
                                            {4, "RXNPARAM(R1).ISUBCLS", kInteger, "1"},
                                            {7, "RXNPARAM(R1).RXNCOMPS", kSet, "A\"B\""},
                                            {8, "ACTIVEPHASE", kSet, "Liquid\""},
                                            {9, "RXNPARAM(R1).EXPONENTREV(A)", kReal, RealText(0.0)},
                                            {10, "RXNPARAM(R1).EXPONENTREV(B)", kReal, RealText(1.0)}};
  EXPECT_EQ(OwnAssignments(c.cfg), expected);
  // The configuration's values outrank the union's own defaults.
  KZ_ZOVRXNPARAMUNION& r1 = c.cfg->RXNPARAM("R1");
  EXPECT_EQ(r1.EXPONENTREV("A").v(), 0.0);
  EXPECT_EQ(r1.EXPONENTREV("B").v(), 1.0);
}

// The configuration's reverse exponents (ordinals 9 to 12), in journal order.
std::vector<Assignment> ReverseExponents(const KZ_Containable* cfg) {
  std::vector<Assignment> found;
  for (const auto& a : OwnAssignments(cfg))
    if (a.ordinal >= 9) found.push_back(a);
  return found;
}

// Each component of ACTIVECOMPSREV takes its forward exponent plus its
// coefficient, its coefficient, its forward exponent, or 0.
TEST(ReactionConfiguration, ReverseExponentOfEachKindOfComponent) {
  ConfigurationCase<KZ_ZOVRXNCFG> c;
  c.Run({{"RXNSET", "R1"}, {"NCLS", "1"}});
  c.Run(OneReaction("PowerLaw", {{"RXNPARAM(R1).REVERSIBLE", "Yes"},
                                 {"RXNPARAM(R1).ACTIVECOMPS", "A,D"},
                                 {"RXNPARAM(R1).ACTIVECOMPSREV", "A,B,C,D"}}));
  c.Run(kStoichiometry);
  c.RunAlone({{"RXNPARAM(R1).EXPONENT(D)", "2"}});
  const std::vector<Assignment> expected = {{9, "RXNPARAM(R1).EXPONENTREV(A)", kReal, RealText(0.0)},
                                            {10, "RXNPARAM(R1).EXPONENTREV(B)", kReal, RealText(1.0)},
                                            {12, "RXNPARAM(R1).EXPONENTREV(C)", kReal, RealText(0.0)},
                                            {11, "RXNPARAM(R1).EXPONENTREV(D)", kReal, RealText(2.0)}};
  EXPECT_EQ(ReverseExponents(c.cfg), expected);
}

TEST(ReactionConfiguration, ReverseExponentsStayForUserSpecifiedAndEquilibriumReactions) {
  struct Case {
    const char* rateLaw;
    ConfigValues reaction;
  };
  const Case cases[] = {
      {"PowerLaw", {{"RXNPARAM(R1).REVERSIBLE", "Yes"}, {"RXNPARAM(R1).REVPARAMCALC", "User-Specified"}}},
      {"Equil", {{"RXNPARAM(R1).REVERSIBLE", "Yes"}}},
      {"PowerLaw", {}},
  };
  for (const Case& k : cases) {
    ConfigurationCase<KZ_ZOVRXNCFG> c;
    c.Run({{"RXNSET", "R1"}, {"NCLS", "1"}});
    c.Run(OneReaction(k.rateLaw, k.reaction));
    c.RunAlone(kStoichiometry);
    EXPECT_TRUE(ReverseExponents(c.cfg).empty()) << k.rateLaw;
  }
}

TEST(ReactionConfiguration, ActivePhasesAreThePhasesOfTheReactions) {
  ConfigurationCase<KZ_ZOVRXNCFG> none;
  none.Run();
  EXPECT_EQ(ConfigurationAssignments(none.cfg, 8), (std::vector<Assignment>{{8, "ACTIVEPHASE", kSet, ""}}));
  ConfigurationCase<KZ_ZOVRXNCFG> three;
  three.Run({{"RXNSET", "R1,R2,R3"}});
  three.RunAlone({{"RXNPARAM(R1).PHASE", "Liquid"}, {"RXNPARAM(R2).PHASE", "Vapor"}, {"RXNPARAM(R3).PHASE", "liquid"}});
  const std::vector<Assignment> phases = {{8, "ACTIVEPHASE", kSet, "Liquid\"Vapor\""}};
  EXPECT_EQ(ConfigurationAssignments(three.cfg, 8), phases);
  EXPECT_EQ(three.cfg->CSTOICH.ElementCount(), 2 * 4);
}

// An LHHW record is created by its union's own assignments, after the
// configuration's: the first run takes no adsorption components and reports
// nothing; the run after it takes them. Each reaction takes only its own.
TEST(ReactionConfiguration, LhhwReactionTakesItsAdsorptionComponentsOnTheNextRun) {
  ConfigurationCase<KZ_ZOVRXNCFG> c;
  c.Run({{"RXNSET", "R1,R2"}, {"NCLS", "1"}});
  int before = host::DiagnosticCount();
  c.RunAlone({{"RXNLIST(1)", "R1"},
              {"RXNLIST(2)", "R2"},
              {"ACTIVECLS(1)", "lhhw"},
              {"RXNCLS(R1,1)", "1"},
              {"RXNCLS(R2,1)", "1"},
              {"RXNPARAM(R1).REACTANTS", "A"},
              {"RXNPARAM(R1).PRODUCTS", "B"},
              {"RXNPARAM(R2).REACTANTS", "C"}});
  EXPECT_EQ(host::DiagnosticCount(), before);
  const std::vector<Assignment> first = {{5, "RXNPARAM(R1).RXNCOMPS", kSet, "A\"B\""},
                                         {5, "RXNPARAM(R2).RXNCOMPS", kSet, "C\""}};
  EXPECT_EQ(ConfigurationAssignments(c.cfg, 5), first);
  EXPECT_STREQ(c.cfg->CLSPARAM(1).RXNCLASS.v(), "lhhw");
  EXPECT_STREQ(c.cfg->RXNPARAM("R1").RXNCLASS.v(), "lhhw");
  ASSERT_EQ(c.cfg->RXNPARAM("R1").LHHW.ElementCount(), 1);
  c.Run({{"RXNPARAM(R1).LHHW(1).NADSTERM", "2"}, {"RXNPARAM(R2).LHHW(1).NADSTERM", "0"}});
  c.RunAlone(
      {{"RXNPARAM(R1).LHHW(1).ADSPARAM(1).ACTIVECOMPS", "A"}, {"RXNPARAM(R1).LHHW(1).ADSPARAM(2).ACTIVECOMPS", "D"}});
  const std::vector<Assignment> second = {{5, "RXNPARAM(R1).RXNCOMPS", kSet, "A\"B\"D\""},
                                          {5, "RXNPARAM(R2).RXNCOMPS", kSet, "C\""}};
  EXPECT_EQ(ConfigurationAssignments(c.cfg, 5), second);
  EXPECT_EQ(host::DiagnosticCount(), before);
}

// Each generalised LHHW reaction takes the adsorption components of its own
// class, however many classes are "GLHHW".
TEST(ReactionConfiguration, GeneralisedReactionsTakeTheirOwnClassesComponents) {
  ConfigurationCase<KZ_ZOVRXNCFG> c;
  c.Run({{"RXNSET", "R1,R2"}, {"NCLS", "2"}});
  int before = host::DiagnosticCount();
  c.Run({{"RXNLIST(1)", "R1"},
         {"RXNLIST(2)", "R2"},
         {"ACTIVECLS(1)", "GLHHW"},
         {"ACTIVECLS(2)", "GLHHW"},
         {"RXNCLS(R1,1)", "1"},
         {"RXNCLS(R1,2)", "1"},
         {"RXNCLS(R2,1)", "2"},
         {"RXNCLS(R2,2)", "1"},
         {"RXNPARAM(R1).REACTANTS", "A"},
         {"RXNPARAM(R2).REACTANTS", "B"}});
  EXPECT_EQ(host::DiagnosticCount(), before);
  c.RunAlone(
      {{"CLSPARAM(1).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "C"}, {"CLSPARAM(2).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "D"}});
  const std::vector<Assignment> expected = {{6, "RXNPARAM(R1).RXNCOMPS", kSet, "A\"C\""},
                                            {6, "RXNPARAM(R2).RXNCOMPS", kSet, "B\"D\""}};
  EXPECT_EQ(ConfigurationAssignments(c.cfg, 6), expected);
  EXPECT_EQ(host::DiagnosticCount(), before);
}

// Given in one go, as a user does, the reaction list's entries are made by
// the first run and named after it: that run reports nothing.
TEST(ReactionConfiguration, OneSetUpOfAWholeConfigurationReportsNothing) {
  ConfigurationCase<KZ_ZOVRXNCFG> c;
  ConfigValues values = {{"RXNSET", "R1"}, {"NCLS", "1"}};
  for (const ConfigValues& more : {OneReaction("PowerLaw", {}), kStoichiometry})
    values.insert(values.end(), more.begin(), more.end());
  const int before = host::DiagnosticCount();
  c.Run(values);
  EXPECT_EQ(host::DiagnosticCount(), before);
  EXPECT_EQ(ConfigurationAssignments(c.cfg, 3),
            (std::vector<Assignment>{{3, "RXNPARAM(R1).RXNCLASS", kText, "PowerLaw"}}));
}

// Given in one go, the adsorbing components of an LHHW reaction's terms, and
// of a generalised LHHW class's subclass, are among the reaction's relevant
// components: the record that holds them is made by the union's or class
// union's own run, after the configuration's, with the user's values in it,
// and the configuration reads them in the next round. However the reaction
// takes its rate law, from its class or given to its union.
TEST(ReactionConfiguration, OneSetUpGivesEachReactionItsAdsorbingComponents) {
  struct Case {
    const char* how;
    ConfigValues values;
    std::vector<std::pair<const char*, const char*>> components;  // RXNCOMPS by reaction
  };
  // R1: A -> B with the driving-force component A, R2: B -> C with B, both
  // in the vapour, listed in that order.
  const ConfigValues reactions = {{"RXNLIST(1)", "R1"},
                                  {"RXNLIST(2)", "R2"},
                                  {"RXNPARAM(R1).PHASE", "Vapor"},
                                  {"RXNPARAM(R1).REACTANTS", "A"},
                                  {"RXNPARAM(R1).PRODUCTS", "B"},
                                  {"RXNPARAM(R1).ACTIVECOMPS", "A"},
                                  {"RXNPARAM(R2).PHASE", "Vapor"},
                                  {"RXNPARAM(R2).REACTANTS", "B"},
                                  {"RXNPARAM(R2).PRODUCTS", "C"},
                                  {"RXNPARAM(R2).ACTIVECOMPS", "B"}};
  const ConfigValues lhhwClass = {
      {"NCLS", "1"}, {"ACTIVECLS(1)", "LHHW"}, {"RXNCLS(R1,1)", "1"}, {"RXNCLS(R2,1)", "1"}};
  const ConfigValues adsorbingC = {{"RXNPARAM(R1).LHHW(1).NADSTERM", "1"},
                                   {"RXNPARAM(R1).LHHW(1).ADSPARAM(1).ACTIVECOMPS", "C"}};
  const ConfigValues adsorbingD = {{"RXNPARAM(R2).LHHW(1).NADSTERM", "2"},
                                   {"RXNPARAM(R2).LHHW(1).ADSPARAM(2).ACTIVECOMPS", "D"}};
  const auto joined = [](std::initializer_list<ConfigValues> parts) {
    ConfigValues all = {{"RXNSET", "R1,R2"}};
    for (const ConfigValues& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const Case cases[] = {
      {"an LHHW class", joined({reactions, lhhwClass, adsorbingC}), {{"R1", "A\"B\"C\""}, {"R2", "B\"C\""}}},
      {"an LHHW class, two reactions adsorbing",
       joined({reactions, lhhwClass, adsorbingC, adsorbingD}),
       {{"R1", "A\"B\"C\""}, {"R2", "B\"C\"D\""}}},
      {"LHHW given to the reaction's union",
       joined({reactions, {{"RXNPARAM(R1).RXNCLASS", "LHHW"}}, adsorbingC}),
       {{"R1", "A\"B\"C\""}, {"R2", "B\"C\""}}},
      {"a generalised LHHW class's subclass",
       joined({reactions,
               {{"NCLS", "1"},
                {"ACTIVECLS(1)", "GLHHW"},
                {"RXNCLS(R1,1)", "1"},
                {"RXNCLS(R1,2)", "1"},
                {"CLSPARAM(1).NSUBCLS", "1"},
                {"CLSPARAM(1).GLHHW(1).NADSTERM", "1"},
                {"CLSPARAM(1).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "C"}}}),
       {{"R1", "A\"B\"C\""}, {"R2", "B\"C\""}}},
  };
  for (const Case& k : cases) {
    ConfigurationCase<KZ_ZOVRXNCFG> c;
    // A reaction given no class is noted; the rest is assigned.
    ::testing::internal::CaptureStderr();
    c.Run(k.values);
    ::testing::internal::GetCapturedStderr();
    for (const auto& [r, components] : k.components)
      EXPECT_EQ(c.cfg->RXNPARAM(r).RXNCOMPS.v().Text(), components) << k.how << ", " << r;
  }
}

// Entries that name what does not exist are skipped with one message per
// run; everything else is still assigned. (A reaction list's name outside
// RXNSET is no such entry: its row refuses it before the statements run.)
TEST(ReactionConfiguration, InconsistentEntriesAreSkippedAndReportedOnce) {
  struct Case {
    const char* fault;
    ConfigValues values;
    std::vector<int> ordinals;  // of the configuration's own statements that remain
  };
  const Case cases[] = {
      {"class outside CLSSET", {{"RXNCLS(R1,1)", "3"}}, {1, 2, 4, 7, 8, 9, 10}},
      {"no stoichiometry", {{"CSTOICH(Liquid,A).ACTIVERXN", ""}}, {1, 2, 3, 4, 7, 8, 10}},
      {"both", {{"RXNCLS(R1,1)", "3"}, {"CSTOICH(Liquid,A).ACTIVERXN", ""}}, {1, 2, 4, 7, 8, 10}},
  };
  for (const Case& k : cases) {
    ConfigurationCase<KZ_ZOVRXNCFG> c;
    c.Run({{"RXNSET", "R1"}, {"NCLS", "1"}});
    c.Run(OneReaction("PowerLaw", {{"RXNPARAM(R1).REVERSIBLE", "Yes"}}));
    c.Run(kStoichiometry);
    int before = host::DiagnosticCount();
    c.RunAlone(k.values);
    EXPECT_EQ(host::DiagnosticCount() - before, 1) << k.fault;
    std::vector<int> ordinals;
    for (const auto& a : OwnAssignments(c.cfg)) ordinals.push_back(a.ordinal);
    EXPECT_EQ(ordinals, k.ordinals) << k.fault;
  }
}

// A value given to an element that the configuration's own run makes, over
// the range of NCLS or over the classes its statements derive, reaches the
// element only after that run: the host runs a further round, where a
// reaction brings one anyway (NRXN's range grows between the passes), and a
// host that runs none gives it the value after the only run, before the
// equations are set up. However it reaches the element, the value is refused
// once, in the same words, and the element holds its default again: the
// class's parameter union takes no rate law.
TEST(ReactionConfiguration, AnElementItsRunMakesIsCheckedHoweverTheValueReachesIt) {
  struct Case {
    const char* path;
    const char* value;
    YWValue given;                          // as a host gives it to the element
    KZ_Type* (*element)(KZ_ZOVRXNCFG& cfg);  // the element the path names
    const char* refusal;
  };
  const Case cases[] = {
      {"ACTIVECLS(1)", "Bogus", YWValue("Bogus"), [](KZ_ZOVRXNCFG& cfg) { return cfg.ACTIVECLS.Find(1); },
       "vlnexp: RXNCFG: ACTIVECLS(1) is \"Bogus\", which is none of the rate laws\n"},
      {"CLSCONCTYPE(1)", "-5", YWValue(-5), [](KZ_ZOVRXNCFG& cfg) { return cfg.CLSCONCTYPE.Find(1); },
       "vlnexp: RXNCFG: CLSCONCTYPE(1) is -5, below its lower bound 0\n"},
  };
  enum Reaches { kInAFurtherRound, kWithAReaction, kAfterTheOnlyRun };
  for (const Case& k : cases)
    for (const Reaches reaches : {kInAFurtherRound, kWithAReaction, kAfterTheOnlyRun}) {
      ConfigurationCase<KZ_ZOVRXNCFG> c;
      ConfigValues values = {{"NCLS", "1"}};
      if (reaches != kAfterTheOnlyRun) values.emplace_back(k.path, k.value);
      if (reaches == kWithAReaction) values.emplace_back("RXNSET", "R1");
      ::testing::internal::CaptureStderr();
      c.Run(values);
      if (reaches == kAfterTheOnlyRun) {
        EXPECT_EQ(c.sheet.RoundsRun(), 1u) << k.path;
        KZ_Type* element = k.element(*c.cfg);
        ASSERT_NE(element, nullptr) << k.path;
        static_cast<KZ_VarParamProp*>(element)->AssignUser(k.given);
        c.cfg->SetUpEquations();
      }
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), k.refusal) << k.path << ", case " << reaches;
      EXPECT_STREQ(c.cfg->ACTIVECLS(1).v(), "") << k.path << ", case " << reaches;
      EXPECT_EQ(c.cfg->CLSCONCTYPE(1).v(), 0) << k.path << ", case " << reaches;
      EXPECT_STREQ(c.cfg->CLSPARAM(1).RXNCLASS.v(), "") << k.path << ", case " << reaches;
    }
}

// An element of a level's array over a set that its base level's statements
// derive is made in the run before that level's check: a value a host gives
// it after the only run is checked as well, refused once where it is none of
// the rate laws, and kept where it is one.
TEST(ReactionConfiguration, AnElementABaseLevelMakesIsCheckedAfterTheOnlyRun) {
  struct Case {
    const char* given;
    const char* refusal;
    const char* held;
  };
  const Case cases[] = {
      {"Bogus", "vlnexp: RXNCFG: CLSLAW(1) is \"Bogus\", which is none of the rate laws\n", ""},
      {"lhhw", "", "lhhw"},
  };
  for (const Case& k : cases) {
    ConfigurationCase<KZ_TESTCLASSLAWS> c;
    ::testing::internal::CaptureStderr();
    c.Run({{"NCLS", "1"}});
    EXPECT_EQ(c.sheet.RoundsRun(), 1u) << k.given;
    KZ_Type* law = c.cfg->CLSLAW.Find(1);
    ASSERT_NE(law, nullptr) << k.given;
    static_cast<KZ_VarParamProp*>(law)->AssignUser(YWValue(k.given));
    c.cfg->SetUpEquations();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), k.refusal) << k.given;
    EXPECT_STREQ(c.cfg->CLSLAW(1).v(), k.held) << k.given;
  }
}

}  // namespace
