// The parameter records and the two parameter unions of the reaction
// framework: defaults, specifications, bounds, the record chosen by the rate
// law, unit conversion factors and user counts. Each is set up alone, but the
// reaction union inside a configuration, which links its references.
#include <gtest/gtest.h>

#include "kz_diagnostic.h"
#include "reactions/cstoichparam.h"
#include "reactions/zovclsparamunion.h"
#include "reactions/zovrxncfg.h"
#include "support/host_session.h"
#include "support/journal_views.h"

namespace {

using RecordValues = std::vector<std::pair<std::string, std::string>>;

// The journal is shared static state, so it is emptied before each test. Tests that run several
// instances also clear it between runs, because they compare whole lists of entries.
struct ReactionRecordTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  // A new instance of the type in its own flowsheet, with the user's
  // component list and values, set up once.
  template <class T>
  T* Run(const char* type, const RecordValues& values = {}, const std::vector<std::string>& components = {}) {
    // Each call adds a flowsheet of its own and keeps it, so a test can go on using earlier
    // instances while it builds more.
    sheets.push_back(std::make_unique<Flowsheet>());
    // The cast checks that the type name given to the factory and the class the caller asks for
    // belong together.
    auto* instance = dynamic_cast<T*>(sheets.back()->Add(type, CreateByFactory(type)));
    EXPECT_NE(instance, nullptr) << type;
    // An empty list leaves the component list untouched. Components go in before the values, which
    // may name them, as ACTIVECOMPS "A,D" does in the adsorption test.
    if (!components.empty()) {
      EXPECT_TRUE(sheets.back()->SetComponents(instance, components));
    }
    for (const auto& [path, value] : values) EXPECT_TRUE(sheets.back()->SetValue(instance, path, value)) << path;
    EXPECT_TRUE(sheets.back()->SetUp(instance));
    return instance;
  }
  // The union of the one reaction R1 of a configuration, set up with the
  // user's values for it and for the configuration; the journal holds the
  // last run only.
  KZ_ZOVRXNPARAMUNION* Union(const RecordValues& values = {}, const RecordValues& configuration = {},
                             const std::vector<std::string>& components = {}) {
    // The set comes first, so the configuration has its element R1. Values for the configuration
    // itself follow it in the same list and take effect in the first run.
    RecordValues given = {{"RXNSET", "R1"}};
    given.insert(given.end(), configuration.begin(), configuration.end());
    // The work takes two runs. This first one builds RXNPARAM(R1) from RXNSET; only then is there
    // an element to which the paths "RXNPARAM(R1)." can refer. The second run below applies the
    // reaction's values.
    auto* cfg = Run<KZ_ZOVRXNCFG>("ZOVRXNCFG", given, components);
    for (const auto& [path, value] : values)
      EXPECT_TRUE(sheets.back()->SetValue(cfg, "RXNPARAM(R1)." + path, value)) << path;
    // The first run journalled the assignments of a reaction with default values. Left in place,
    // they would mix with the second run's: a test expecting only ordinal 56 for RATEUNITCONV
    // would also find 54, the default unit's.
    Journal::Clear();
    EXPECT_TRUE(sheets.back()->SetUp(cfg));
    // The pointer leads into the configuration, which belongs to the last flowsheet in the list;
    // the caller does not own it.
    return &cfg->RXNPARAM("R1");
  }
  // Holds the flowsheets until the fixture goes. Growing the vector moves only the unique_ptrs,
  // not the flowsheets, so pointers handed out by earlier calls of Run and Union are not
  // disturbed.
  std::vector<std::unique_ptr<Flowsheet>> sheets;
};

// The driving-force coefficients in member order: value, SPEC 4, -1e15,
// 1e15 per coefficient from `first` on, all 0 but AR -10.
std::vector<Assignment> Coefficients(int first, const std::string& prefix = "") {
  std::vector<Assignment> expected;
  // The ordinal rises by one per entry, so eight coefficients of four entries take 32 ordinals in
  // a row. From 1, AR's value has 1 + 4 * 4 = 17; from 12, the block ends at 43.
  int ordinal = first;
  for (const char* name : {"AF", "BF", "CF", "DF", "AR", "BR", "CR", "DR"}) {
    const std::string path = prefix + name;
    // The prefix is part of the path, so AR must be recognised with it: under "(1)." the path that
    // gets -10 is "(1).AR".
    expected.push_back({ordinal++, path, kReal, RealText(path == prefix + "AR" ? -10.0 : 0.0)});
    expected.push_back({ordinal++, path + ".SPEC", kSpec, "4"});
    expected.push_back({ordinal++, path + ".LOWER", kReal, RealText(-1e15)});
    expected.push_back({ordinal++, path + ".UPPER", kReal, RealText(1e15)});
  }
  return expected;
}

// Both types are run through the common base class, since the check needs nothing but their
// journal entries, which must agree in ordinal, path, kind and text.
TEST_F(ReactionRecordTest, PowerLawAndGeneralisedRecordsMakeTheSame32Assignments) {
  for (const char* type : {"POWERLAWRXNPARAM", "GLHHWRXNPARAM"}) {
    Journal::Clear();
    auto* record = Run<KZ_ModelType>(type);
    auto first = AssignmentsIn(record);
    EXPECT_EQ(first, Coefficients(1)) << type;
    // Index 16 is the 17th entry: AF, BF, CF and DF take the first sixteen, four each, and AR's
    // value follows. It pins the one value that is not 0 without relying on the helper.
    EXPECT_EQ(first[16], (Assignment{17, "AR", kReal, RealText(-10.0)}));
    // A second run makes them again, whatever the record holds.
    Journal::Clear();
    // This calls the record directly, without the flowsheet. As the journal was just cleared, a
    // full list afterwards proves that values already present do not suppress an assignment.
    record->ExecuteAssignments(0, 0);
    EXPECT_EQ(AssignmentsIn(record), first) << type;
  }
}

TEST_F(ReactionRecordTest, AdsorptionTermGivesEachComponentAFixedBoundedExponent) {
  // Without components and ACTIVECOMPS there is nothing to index, so the indexed statements make
  // no entry.
  auto* none = Run<KZ_ADSPARAM>("ADSPARAM");
  EXPECT_TRUE(AssignmentsIn(none).empty());
  Journal::Clear();
  auto* two = Run<KZ_ADSPARAM>("ADSPARAM", {{"ACTIVECOMPS", "A,D"}}, {"A", "B", "D"});
  // The journal goes statement by statement, and within a statement through the active components.
  // Two components under four statements give eight entries; B is in the component list but not
  // active, so it must not appear.
  const std::vector<Assignment> expected = {
      {1, "EXPONENT(A)", kInteger, "0"},       {1, "EXPONENT(D)", kInteger, "0"},
      {2, "EXPONENT(A).SPEC", kSpec, "4"},     {2, "EXPONENT(D).SPEC", kSpec, "4"},
      {3, "EXPONENT(A).LOWER", kInteger, "0"}, {3, "EXPONENT(D).LOWER", kInteger, "0"},
      {4, "EXPONENT(A).UPPER", kInteger, "5"}, {4, "EXPONENT(D).UPPER", kInteger, "5"}};
  EXPECT_EQ(AssignmentsIn(two), expected);
}

// The LHHW record's terms follow NADSTERM; its 32 coefficient assignments are
// the power-law record's from ordinal 12 on. A negative count is refused, and
// the record builds on its own one term.
TEST_F(ReactionRecordTest, LhhwRecordSizesItsTermsByNadsterm) {
  // The number of terms expected after the run, which differs from the count given when that is
  // refused: "-2" ends with 1, while "0" is accepted and leaves no terms.
  struct Case {
    const char* nadsterm;  // null: the default
    int terms;
  };
  for (const Case& c : {Case{nullptr, 1}, Case{"3", 3}, Case{"0", 0}, Case{"-2", 1}}) {
    Journal::Clear();
    RecordValues values;
    // For the null case NADSTERM is not set at all, so the record's own value decides.
    if (c.nadsterm) values.push_back({"NADSTERM", c.nadsterm});
    auto* record = Run<KZ_LHHWRXNPARAM>("LHHWRXNPARAM", values);
    EXPECT_EQ(record->ADSTERMSET.v().SetSize(), c.terms);
    // Each term has four coefficients and one ADSPARAM element: a count of 3 gives 12 and 3, a
    // count of 0 gives none of either.
    EXPECT_EQ(record->KADSCOEF.ElementCount(), 4 * c.terms);
    EXPECT_EQ(record->ADSPARAM.ElementCount(), c.terms);
    // These statements run over the elements of KADSCOEF, so each makes 4 entries with one term,
    // 12 with three and none with zero.
    for (int ordinal = 4; ordinal <= 7; ++ordinal)
      EXPECT_EQ(AssignmentsIn(record, ordinal).size(), 4u * c.terms) << ordinal;
    auto assigned = AssignmentsIn(record);
    // The slices below count back from the end, because the number of entries in front varies with
    // the terms. The last 36 are 4 for ADS_POWER and 32 for the coefficients; a shorter list must
    // stop the test before the iterators leave it.
    ASSERT_GE(assigned.size(), 36u);
    const std::vector<Assignment> power(assigned.end() - 36, assigned.end() - 32);
    const std::vector<Assignment> expectedPower = {{8, "ADS_POWER", kInteger, "0"},
                                                   {9, "ADS_POWER.SPEC", kSpec, "4"},
                                                   {10, "ADS_POWER.LOWER", kInteger, "0"},
                                                   {11, "ADS_POWER.UPPER", kInteger, "5"}};
    EXPECT_EQ(power, expectedPower);
    // The ordinals go on from ADS_POWER.UPPER at 11, so the same block as in the power-law record
    // is expected here from 12 to 43.
    EXPECT_EQ(std::vector<Assignment>(assigned.end() - 32, assigned.end()), Coefficients(12));
    // The second pass only recomputes the coefficient numbers.
    const std::vector<IndexSetValue> sets = {{"KZ_KADSCOEF_SET2", 0, "1\"2\"3\"4\""},
                                             {"KZ_KADSCOEF_SET2", 1, "1\"2\"3\"4\""}};
    // The set of coefficient numbers is 1 to 4 whatever NADSTERM is, and the comparison covers the
    // whole list, so a set journalled under another name would fail too. In the text a quotation
    // mark ends each element.
    EXPECT_EQ(IndexSetsIn(record), sets);
  }
  Journal::Clear();
  auto* three = Run<KZ_LHHWRXNPARAM>("LHHWRXNPARAM", {{"NADSTERM", "3"}});
  const std::vector<Assignment> bounds = {{6, "KADSCOEF(3, 4).LOWER", kReal, RealText(-1e15)}};
  // The first index is the term and the second the coefficient, so with three terms the last lower
  // bound belongs to (3, 4).
  EXPECT_EQ(AssignmentsIn(three, 6).back(), bounds[0]);
  // Reads the specification from the element itself, where the checks above see only what was
  // journalled.
  EXPECT_EQ(three->KADSCOEF(2, 3).SPEC().v(), 4);
}

// A count of terms too large to build is refused, once, and the record
// builds on the one term it gives itself.
TEST_F(ReactionRecordTest, AdsorptionTermCountTooLargeToBuildIsRefused) {
  for (const char* type : {"LHHWRXNPARAM", "GLHHWCLSPARAM"}) {
    Journal::Clear();
    // The counter of refused values is compared with its earlier reading, since it is a running
    // total and other tests may have raised it.
    const int refused = host::UserValuesRefused();
    auto* record = Run<KZ_ModelType>(type, {{"NADSTERM", "2000000000"}});
    EXPECT_EQ(host::UserValuesRefused(), refused + 1) << type;
    // The refusal must leave the set at its single element. Both types assign it at ordinal 3, and
    // the four entries at ordinal 4 are that one term's coefficients.
    EXPECT_EQ(AssignmentsIn(record, 3), (std::vector<Assignment>{{3, "ADSTERMSET", kSet, "1\""}}));
    EXPECT_EQ(AssignmentsIn(record, 4).size(), 4u);
  }
}

TEST_F(ReactionRecordTest, GeneralisedClassRecordConvertsPartialPressureUnits) {
  auto* fresh = Run<KZ_GLHHWCLSPARAM>("GLHHWCLSPARAM");
  EXPECT_EQ(fresh->CONCUNITCONV1.v(), 1.0);
  EXPECT_EQ(fresh->CONCUNITCONV2.v(), 0.0);
  EXPECT_EQ(fresh->NADSTERM.v(), 1);
  EXPECT_EQ(fresh->KADSCOEF.ElementCount(), 4);
  EXPECT_EQ(fresh->ADSPARAM.ElementCount(), 1);
  // No bounds on the coefficients or the power.
  for (const auto& a : AssignmentsIn(fresh))
    EXPECT_EQ(a.path.find(".LOWER") == std::string::npos && a.path.find(".UPPER") == std::string::npos, true) << a.path;
  // The complete list of a fresh record, 16 entries. The two conversion values come last, at 9 and
  // 11, so a unit statement with a later ordinal overrides them.
  const std::vector<Assignment> head = {
      {2, "NADSTERM", kInteger, "1"},         {3, "ADSTERMSET", kSet, "1\""},
      {4, "KADSCOEF(1, 1)", kInteger, "0"},   {4, "KADSCOEF(1, 2)", kInteger, "0"},
      {4, "KADSCOEF(1, 3)", kInteger, "0"},   {4, "KADSCOEF(1, 4)", kInteger, "0"},
      {5, "KADSCOEF(1, 1).SPEC", kSpec, "4"}, {5, "KADSCOEF(1, 2).SPEC", kSpec, "4"},
      {5, "KADSCOEF(1, 3).SPEC", kSpec, "4"}, {5, "KADSCOEF(1, 4).SPEC", kSpec, "4"},
      {6, "ADS_POWER", kInteger, "0"},        {7, "ADS_POWER.SPEC", kSpec, "4"},
      {8, "CONCUNITCONV1.SPEC", kSpec, "4"},  {9, "CONCUNITCONV1", kReal, RealText(1.0)},
      {10, "CONCUNITCONV2.SPEC", kSpec, "4"}, {11, "CONCUNITCONV2", kReal, RealText(0.0)}};
  EXPECT_EQ(AssignmentsIn(fresh), head);

  // Only the entries a unit adds are listed. An absolute unit sets the scale alone; a gauge unit,
  // such as PSIG, also sets an offset of 100000 in CONCUNITCONV2.
  struct Case {
    const char* basis;
    const char* unit;
    std::vector<Assignment> units;  // after ordinal 11
  };
  // The first case is written in another letter case and must still match. "N/sqm" assigns 1
  // although the scale is 1 already, so only the journal shows that its statement ran. "Mole
  // fraction" must add nothing, even with a pressure unit. Ordinals here are 54 below the reaction
  // union's: PSIG has 24, there 78.
  const Case cases[] = {
      {"partial pressure",
       "PSIG",
       {{24, "CONCUNITCONV1", kReal, RealText(6894.7573)}, {25, "CONCUNITCONV2", kReal, RealText(100000.0)}}},
      {"Partial pressure", "N/sqm", {{12, "CONCUNITCONV1", kInteger, "1"}}},
      {"Partial pressure",
       "kg/sqcmg",
       {{30, "CONCUNITCONV1", kReal, RealText(98066.5)}, {31, "CONCUNITCONV2", kReal, RealText(100000.0)}}},
      {"Mole fraction", "atm", {}},
  };
  for (const Case& c : cases) {
    Journal::Clear();
    auto* record = Run<KZ_GLHHWCLSPARAM>("GLHHWCLSPARAM", {{"CBASIS", c.basis}, {"PRESUNIT", c.unit}});
    auto assigned = AssignmentsIn(record);
    // The basis and unit do not alter the 16 leading entries, so skipping as many as the fresh
    // record made leaves just the unit statements.
    EXPECT_EQ(std::vector<Assignment>(assigned.begin() + head.size(), assigned.end()), c.units) << c.unit;
  }
}

TEST_F(ReactionRecordTest, EquilibriumClassRateConstantFollowsTheDistinctEquationsOption) {
  auto* defaults = Run<KZ_EQUILCLSPARAM>("EQUILCLSPARAM");
  // K is assigned twice by default: 1000 at ordinal 3, then 100000 at 5, which stands because it
  // comes later. Ordinal 4 belongs to the other choice of the option and must be absent.
  const std::vector<Assignment> expected = {{1, "USEDISTINCTSSRATEEQN", kText, "No"},
                                            {2, "K.SPEC", kSpec, "4"},
                                            {3, "K", kReal, RealText(1000.0)},
                                            {5, "K", kReal, RealText(100000.0)}};
  EXPECT_EQ(AssignmentsIn(defaults), expected);
  EXPECT_EQ(defaults->K.v(), 100000.0);
  Journal::Clear();
  auto* distinct = Run<KZ_EQUILCLSPARAM>("EQUILCLSPARAM", {{"USEDISTINCTSSRATEEQN", "yes"}});
  // The ordinal matters here, as the value alone would not tell this statement from the one at 3,
  // which also gives 1000. Being last, it also shows that 5 did not run. The option is matched in
  // lower case.
  EXPECT_EQ(AssignmentsIn(distinct).back(), (Assignment{4, "K", kReal, RealText(1000.0)}));
  EXPECT_EQ(distinct->K.v(), 1000.0);
}

TEST_F(ReactionRecordTest, StoichiometryFixesOneCoefficientPerReaction) {
  auto* none = Run<KZ_CSTOICHPARAM>("CSTOICHPARAM");
  EXPECT_TRUE(AssignmentsIn(none).empty());
  Journal::Clear();
  auto* three = Run<KZ_CSTOICHPARAM>("CSTOICHPARAM", {{"ACTIVERXN", "R1,R2,R3"}});
  // Only the specification is assigned. COEF gets no value from the record, so none is expected in
  // the list.
  const std::vector<Assignment> expected = {
      {1, "COEF(R1).SPEC", kSpec, "4"}, {1, "COEF(R2).SPEC", kSpec, "4"}, {1, "COEF(R3).SPEC", kSpec, "4"}};
  EXPECT_EQ(AssignmentsIn(three), expected);
}

TEST_F(ReactionRecordTest, ClassUnionHoldsTheRecordOfItsRateLaw) {
  // The element counts expected in the union's two record arrays. Power-law and LHHW reactions
  // have no record in either, so both counts are 0 for them.
  struct Case {
    const char* rateLaw;  // null: the default "PowerLaw"
    int glhhw, equil;
  };
  for (const Case& c : {Case{nullptr, 0, 0}, Case{"GLHHW", 1, 0}, Case{"equil", 0, 1}, Case{"LHHW", 0, 0}}) {
    Journal::Clear();
    RecordValues values;
    if (c.rateLaw) values.push_back({"RXNCLASS", c.rateLaw});
    auto* u = Run<KZ_ZOVCLSPARAMUNION>("ZOVCLSPARAMUNION", values);
    EXPECT_EQ(u->GLHHW.ElementCount(), c.glhhw) << (c.rateLaw ? c.rateLaw : "default");
    EXPECT_EQ(u->EQUIL.ElementCount(), c.equil);
    EXPECT_EQ(u->GLHHW.Find(1) != nullptr, c.glhhw == 1);
    const std::vector<Assignment> subclasses = {
        {3, "NSUBCLS", kInteger, "1"}, {4, "NSUBCLS.LOWER", kInteger, "1"}, {5, "NSUBCLS.UPPER", kInteger, "1"}};
    auto own = AssignmentsIn(u);
    // Only the first three entries are compared, because what follows depends on the rate law and
    // its record.
    EXPECT_EQ(std::vector<Assignment>(own.begin(), own.begin() + 3), subclasses);
  }
  // A subclass count too large to build is refused, once, by the type
  // alone, which builds on its own one subclass.
  Journal::Clear();
  const int refused = host::UserValuesRefused();
  // GLHHW is chosen so that the subclass count shows in an array; under the default rate law the
  // array would be empty whatever the count.
  auto* many = Run<KZ_ZOVCLSPARAMUNION>("ZOVCLSPARAMUNION", {{"RXNCLASS", "GLHHW"}, {"NSUBCLS", "50000"}});
  EXPECT_EQ(host::UserValuesRefused(), refused + 1);
  EXPECT_EQ(many->GLHHW.ElementCount(), 1);
}

// ---- the reaction union alone

// The union's own assignments of one ordinal, without its record's.
std::vector<Assignment> RecordAssignments(const KZ_Containable* u, int ordinal) {
  // Own entries are needed because the nested records number theirs from 1 as well: ordinal 20
  // would otherwise also find the power-law record's. An ordinal that made no assignment gives an
  // empty list.
  std::vector<Assignment> found;
  for (const auto& a : OwnAssignments(u))
    if (a.ordinal == ordinal) found.push_back(a);
  return found;
}

TEST_F(ReactionRecordTest, FreshReactionUnionHoldsThePowerLawRecordAndItsDefaults) {
  // Run is used instead of Union because Union clears the journal after its first run, and this
  // test needs the entries of that run, with REVERSIBLE still at its initial value.
  auto* u = &Run<KZ_ZOVRXNCFG>("ZOVRXNCFG", {{"RXNSET", "R1"}})->RXNPARAM("R1");
  // REVERSIBLE is still "Yes" when pass 0 computes the sets, "No" in pass 1.
  const std::vector<IndexSetValue> sets = {{"KZ_KEQCOEF_SET1", 0, "1\""},
                                           {"KZ_KEQCOEF_SET2", 0, "1\"2\"3\"4\""},
                                           {"KZ_DTEQ_SET1", 0, "1\""},
                                           {"KZ_POWERLAW_SET1", 0, "1\""},
                                           {"KZ_LHHW_SET1", 0, ""},
                                           {"KZ_GLHHW_SET1", 0, ""},
                                           {"KZ_EQUIL_SET1", 0, ""},
                                           {"KZ_KEQCOEF_SET1", 1, ""},
                                           {"KZ_KEQCOEF_SET2", 1, "1\"2\"3\"4\""},
                                           {"KZ_DTEQ_SET1", 1, ""},
                                           {"KZ_POWERLAW_SET1", 1, "1\""},
                                           {"KZ_LHHW_SET1", 1, ""},
                                           {"KZ_GLHHW_SET1", 1, ""},
                                           {"KZ_EQUIL_SET1", 1, ""}};
  auto own = IndexSetsIn(u);
  EXPECT_EQ(std::vector<IndexSetValue>(own.begin(), own.begin() + 14), sets);
  EXPECT_NE(u->POWERLAW.Find(1), nullptr);
  EXPECT_EQ(u->POWERLAW.ElementCount(), 1);
  // The arrays have different element types, so they are cast to their common base to share one
  // loop.
  for (const KZ_Matrix* empty :
       {static_cast<KZ_Matrix*>(&u->LHHW), static_cast<KZ_Matrix*>(&u->GLHHW), static_cast<KZ_Matrix*>(&u->EQUIL),
        static_cast<KZ_Matrix*>(&u->KEQCOEF), static_cast<KZ_Matrix*>(&u->DTEQ)})
    EXPECT_EQ(empty->ElementCount(), 0);
  EXPECT_EQ(u->RATEUNITCONV.v(), 1.0);
  EXPECT_EQ(u->CONCUNITCONV1.v(), 1.0);
  EXPECT_EQ(u->CONCUNITCONV2.v(), 0.0);
  EXPECT_STREQ(u->PHASE_DH.v(), "Vapor");
  EXPECT_STREQ(u->DHOPT.v(), "Calculated");
  EXPECT_EQ(u->TREF.v(), 25.0);
  EXPECT_EQ(u->PREF_DH.v(), 1.01325);
  // The reference temperatures equal a temperature's own default: only the
  // assignments, made in each of the host's rounds, show that they are given.
  for (const Assignment& reference :
       {Assignment{20, "TREF", kInteger, "25"}, Assignment{37, "TREF_DH", kReal, RealText(25.0)},
        Assignment{39, "PREF_DH", kReal, RealText(1.01325)}}) {
    // The number of entries depends on how many rounds the host makes, so the test asks for at
    // least one and requires each to be the same.
    const std::vector<Assignment> made = RecordAssignments(u, reference.ordinal);
    EXPECT_FALSE(made.empty()) << reference.path;
    for (const Assignment& a : made) EXPECT_EQ(a, reference);
  }
  EXPECT_STREQ(u->REVERSIBLE.v(), "No");
  // The power-law record made its 32 assignments, in each of the host's
  // rounds (the configuration's list gains its elements in the first).
  const std::vector<Assignment> made = AssignmentsIn(&u->POWERLAW);
  // Two rounds of 32 assignments. The length is asserted first, since the halves are cut out by
  // position; their paths start with "(1)." because the array is asked, not its element.
  ASSERT_EQ(made.size(), 64u);
  EXPECT_EQ(std::vector<Assignment>(made.begin(), made.begin() + 32), Coefficients(1, "(1)."));
  EXPECT_EQ(std::vector<Assignment>(made.begin() + 32, made.end()), Coefficients(1, "(1)."));
}

TEST_F(ReactionRecordTest, ReactionUnionConvertsRateUnitsOnItsBasis) {
  // A case expects exactly one conversion statement. Ordinals 54 to 57 serve the volume basis and
  // 58 to 61 the catalyst basis.
  struct Case {
    RecordValues values;
    std::vector<Assignment> expected;  // after ordinal 53
  };
  // The factors lead to kmol, cubic metres or kilograms, and seconds: per hour gives 1 / 3600 =
  // 0.00027777778, and mol/cc-s gives 1e6 / 1000 = 1000. "mol/gm-s" gives a real 1 at 61, the
  // default catalyst unit an integer 1 at 58, so the branches stay distinguishable.
  const Case cases[] = {
      {{}, {{54, "RATEUNITCONV", kInteger, "1"}}},
      {{{"RATEUNITVOL", "KMOL/CUM-HR"}}, {{56, "RATEUNITCONV", kReal, RealText(0.00027777778)}}},
      {{{"RATEUNITVOL", "lbmol/cuft-hr"}}, {{55, "RATEUNITCONV", kReal, RealText(0.004449573)}}},
      {{{"RATEUNITVOL", "mol/cc-s"}}, {{57, "RATEUNITCONV", kReal, RealText(1000.0)}}},
      // The volume unit is ignored on the catalyst basis.
      {{{"RBASIS", "Cat-Wt"}, {"RATEUNITVOL", "mol/cc-s"}, {"RATEUNITCATWT", "lbmol/lb-hr"}},
       {{59, "RATEUNITCONV", kReal, RealText(0.00027777778)}}},
      {{{"RBASIS", "Cat-Wt"}}, {{58, "RATEUNITCONV", kInteger, "1"}}},
      {{{"RBASIS", "Cat-Wt"}, {"RATEUNITCATWT", "mol/gm-s"}}, {{61, "RATEUNITCONV", kReal, RealText(1.0)}}},
      {{{"RBASIS", "Cat-Wt"}, {"RATEUNITCATWT", "kmol/kg-hr"}}, {{60, "RATEUNITCONV", kReal, RealText(0.00027777778)}}},
  };
  for (const Case& c : cases) {
    Journal::Clear();
    auto* u = Union(c.values);
    std::vector<Assignment> units;
    // The whole range is gathered, not just the expected ordinal, so a second conversion that ran
    // by mistake would make the lists differ.
    for (int ordinal = 54; ordinal <= 61; ++ordinal)
      for (const auto& a : RecordAssignments(u, ordinal)) units.push_back(a);
    EXPECT_EQ(units, c.expected) << c.expected[0].ordinal;
  }
}

TEST_F(ReactionRecordTest, ReactionUnionConvertsPressureUnitsOnlyForPartialPressures) {
  // Besides the journal entries, each case gives the final scale and offset, which shows that
  // units without an offset statement leave it at 0.
  struct Case {
    const char* basis;
    const char* unit;
    std::vector<Assignment> expected;  // from ordinal 66 on
    double scale, offset;
  };
  // The cases take up each ordinal from 66 to 85: twelve units with a scale alone up to 77, then
  // four gauge units with a pair each. "torr" and "mmHg" differ only in their digits, so they must
  // not be merged. "Fugacity" keeps 1 and 0 despite its pressure unit.
  const Case cases[] = {
      {"Partial pressure",
       "psig",
       {{78, "CONCUNITCONV1", kReal, RealText(6894.7573)}, {79, "CONCUNITCONV2", kReal, RealText(100000.0)}},
       6894.7573,
       100000.0},
      {"Partial pressure", "mbar", {{77, "CONCUNITCONV1", kInteger, "100"}}, 100.0, 0.0},
      {"Partial pressure", "psi", {{67, "CONCUNITCONV1", kReal, RealText(6894.7573)}}, 6894.7573, 0.0},
      {"Partial pressure", "atm", {{68, "CONCUNITCONV1", kReal, RealText(101325.0)}}, 101325.0, 0.0},
      {"Partial pressure", "lbf/sqft", {{69, "CONCUNITCONV1", kReal, RealText(47.880259)}}, 47.880259, 0.0},
      {"Partial pressure", "bar", {{70, "CONCUNITCONV1", kReal, RealText(100000.0)}}, 100000.0, 0.0},
      {"Partial pressure", "in-water", {{72, "CONCUNITCONV1", kReal, RealText(249.0889)}}, 249.0889, 0.0},
      {"Partial pressure", "kg/sqcm", {{73, "CONCUNITCONV1", kReal, RealText(98066.5)}}, 98066.5, 0.0},
      {"Partial pressure", "kPa", {{75, "CONCUNITCONV1", kReal, RealText(1000.0)}}, 1000.0, 0.0},
      {"Partial pressure", "mm-water", {{76, "CONCUNITCONV1", kReal, RealText(9.80665)}}, 9.80665, 0.0},
      {"Partial pressure",
       "kg/sqcmg",
       {{84, "CONCUNITCONV1", kReal, RealText(98066.5)}, {85, "CONCUNITCONV2", kReal, RealText(100000.0)}},
       98066.5,
       100000.0},
      {"Partial pressure", "N/sqm", {{66, "CONCUNITCONV1", kInteger, "1"}}, 1.0, 0.0},
      {"Partial pressure", "torr", {{71, "CONCUNITCONV1", kReal, RealText(133.32237)}}, 133.32237, 0.0},
      {"Partial pressure", "mmHg", {{74, "CONCUNITCONV1", kReal, RealText(133.3223684)}}, 133.3223684, 0.0},
      {"Partial pressure",
       "atmg",
       {{80, "CONCUNITCONV1", kReal, RealText(101325.0)}, {81, "CONCUNITCONV2", kReal, RealText(100000.0)}},
       101325.0,
       100000.0},
      {"Partial pressure",
       "barg",
       {{82, "CONCUNITCONV1", kReal, RealText(100000.0)}, {83, "CONCUNITCONV2", kReal, RealText(100000.0)}},
       100000.0,
       100000.0},
      {"Fugacity", "psi", {}, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    Journal::Clear();
    auto* u = Union({{"CBASIS", c.basis}, {"PRESUNIT", c.unit}});
    std::vector<Assignment> units;
    for (int ordinal = 66; ordinal <= 85; ++ordinal)
      for (const auto& a : RecordAssignments(u, ordinal)) units.push_back(a);
    EXPECT_EQ(units, c.expected) << c.unit;
    EXPECT_EQ(u->CONCUNITCONV1.v(), c.scale) << c.unit;
    EXPECT_EQ(u->CONCUNITCONV2.v(), c.offset) << c.unit;
  }
}

TEST_F(ReactionRecordTest, ReactionUnionDerivesReverseComponentsAndReferencePhase) {
  struct Case {
    const char* rateLaw;
    const char* phase;
    std::string reverse;  // ACTIVECOMPSREV afterwards
    const char* phaseDh;
    int phaseOrdinal;
  };
  // For the reversible power law the reverse set holds A, B and C, although ACTIVECOMPS names only
  // A and C. The equilibrium law leaves it empty in spite of REVERSIBLE "Yes". "Liquid2" also
  // shows a numbered liquid phase reduced to "Liquid".
  const Case cases[] = {{"PowerLaw", "Liquid2", "A\"B\"C\"", "Liquid", 41}, {"Equil", "Vapor", "", "Vapor", 42}};
  for (const Case& c : cases) {
    Journal::Clear();
    auto* u = Union({{"RXNCLASS", c.rateLaw},
                     {"PHASE", c.phase},
                     {"REVERSIBLE", "Yes"},
                     {"REACTANTS", "A"},
                     {"PRODUCTS", "B"},
                     {"ACTIVECOMPS", "A,C"}},
                    {}, {"A", "B", "C"});
    EXPECT_EQ(u->ACTIVECOMPSREV.v().Text(), c.reverse) << c.rateLaw;
    // When the rate law needs no reverse set, its statement is skipped altogether instead of
    // assigning an empty set.
    EXPECT_EQ(RecordAssignments(u, 25).size(), c.reverse.empty() ? 0u : 1u);
    EXPECT_EQ(u->EXPONENTREV.ElementCount(), c.reverse.empty() ? 0 : 3);
    if (!c.reverse.empty()) {
      const std::vector<Assignment> exponents = {{26, "EXPONENTREV(A).SPEC", kSpec, "4"},
                                                 {26, "EXPONENTREV(B).SPEC", kSpec, "4"},
                                                 {26, "EXPONENTREV(C).SPEC", kSpec, "4"}};
      EXPECT_EQ(RecordAssignments(u, 26), exponents);
      // Reverse exponents may be negative, down to -5, unlike the adsorption exponents, whose
      // lower bound is 0.
      EXPECT_EQ(RecordAssignments(u, 28).back(), (Assignment{28, "EXPONENTREV(C).LOWER", kInteger, "-5"}));
    }
    EXPECT_EQ(RecordAssignments(u, c.phaseOrdinal),
              (std::vector<Assignment>{{c.phaseOrdinal, "PHASE_DH", kText, c.phaseDh}}));
    // The forward exponents follow ACTIVECOMPS alone, so there are two, for A and C, in both
    // cases.
    EXPECT_EQ(u->EXPONENT.ElementCount(), 2);
    EXPECT_EQ(RecordAssignments(u, 22).size(), 2u);
  }
  // No driving-force components, no exponent assignments.
  Journal::Clear();
  auto* bare = Union();
  for (int ordinal = 21; ordinal <= 24; ++ordinal) EXPECT_TRUE(RecordAssignments(bare, ordinal).empty());
}

TEST_F(ReactionRecordTest, EquilibriumReactionHasItsRecordAndCorrelationCoefficients) {
  // REVERSIBLE is not given, yet the equilibrium law gets DTEQ and the coefficients; the fresh
  // power-law reaction has neither.
  auto* u = Union({{"RXNCLASS", "equil"}});
  EXPECT_EQ(u->EQUIL.ElementCount(), 1);
  EXPECT_EQ(u->POWERLAW.ElementCount(), 0);
  EXPECT_EQ(u->DTEQ.ElementCount(), 1);
  // Asserted because element (1, 4) is read further down.
  ASSERT_EQ(u->KEQCOEF.ElementCount(), 4);
  std::vector<Assignment> expected;
  for (int j = 1; j <= 4; ++j) expected.push_back({30, "KEQCOEF(1, " + std::to_string(j) + ")", kInteger, "0"});
  EXPECT_EQ(RecordAssignments(u, 30), expected);
  EXPECT_EQ(RecordAssignments(u, 32).size(), 4u);
  EXPECT_EQ(u->KEQCOEF(1, 4).UPPER().Value().Real(), 1e15);
  EXPECT_EQ(RecordAssignments(u, 34), (std::vector<Assignment>{{34, "DTEQ(1)", kReal, RealText(0.0)}}));
}

// The property option is the configuration's: under "Simple" a rigorous
// equilibrium constant still takes correlation coefficients.
TEST_F(ReactionRecordTest, CorrelationCoefficientsFollowTheConfigurationsPropertyOption) {
  const RecordValues reaction = {{"RXNCLASS", "LHHW"}, {"REVERSIBLE", "Yes"}, {"KEQMETHOD", "Rigorous"}};
  // DTEQ is there under either option; only the four coefficients depend on it.
  for (auto [option, coefficients] : {std::pair{"Rigorous", 0}, std::pair{"Simple", 4}}) {
    // The option goes to the configuration and the rest to the reaction, so the test shows that
    // the union reads it from its parent.
    auto* u = Union(reaction, {{"PROPOPTION", option}});
    EXPECT_EQ(u->DTEQ.ElementCount(), 1) << option;
    EXPECT_EQ(u->KEQCOEF.ElementCount(), coefficients) << option;
    EXPECT_EQ(u->LHHW.ElementCount(), 1);
  }
  // A union alone reads the property option of the holder PARENT, an empty
  // text: not "Simple".
  Flowsheet sheet;
  auto* alone = dynamic_cast<KZ_ZOVRXNPARAMUNION*>(sheet.Add("U", CreateByFactory("ZOVRXNPARAMUNION")));
  ASSERT_NE(alone, nullptr);
  // One run is enough here: the values belong to the union itself, not to an element that a first
  // run must create.
  for (const auto& [path, value] : reaction) ASSERT_TRUE(sheet.SetValue(alone, path, value));
  ASSERT_TRUE(sheet.SetUp(alone));
  EXPECT_EQ(alone->DTEQ.ElementCount(), 1);
  EXPECT_EQ(alone->KEQCOEF.ElementCount(), 0);
}

// Alone, a union's references link to the host's holder.
TEST(ReactionUnionDriver, ShowsTheRateAndPressureConversions) {
  struct Case {
    const char* options;
    std::vector<std::string> lines;
    // Four is the least: a value and a specification for each of the two factors. "psig" adds its
    // scale and offset, which makes 6; "Fugacity" adds nothing.
    int conversions;  // assignments to CONCUNITCONV1 and 2, specifications included
  };
  const Case cases[] = {
      {"--set RBASIS=Reac-Vol --set RATEUNITVOL=KMOL/CUM-HR",
       {"  56  RATEUNITCONV  real  " + RealText(0.00027777778)},
       4},
      {"--set \"CBASIS=Partial pressure\" --set PRESUNIT=psig",
       {"  78  CONCUNITCONV1  real  " + RealText(6894.7573), "  79  CONCUNITCONV2  real  100000"},
       6},
      {"--set CBASIS=Fugacity --set PRESUNIT=psi", {"  63  CONCUNITCONV1  real  1", "  65  CONCUNITCONV2  real  0"}, 4},
  };
  for (const Case& c : cases) {
    // Starts at a value that is not success, so the check below passes only if the driver's result
    // was stored.
    int exitCode = -1;
    auto assignments = Section(RunDriver(std::string("ZOVRXNPARAMUNION ") + c.options, &exitCode), "Assignments:");
    EXPECT_EQ(exitCode, 0) << c.options;
    // A whole line must match, with its ordinal, spacing and kind, so these cases also fix the
    // driver's output format.
    for (const auto& line : c.lines)
      EXPECT_NE(std::find(assignments.begin(), assignments.end(), line), assignments.end()) << line;
    int conversions = 0;
    // The name without its digit matches both factors and their specifications; each matching line
    // adds 1.
    for (const auto& line : assignments) conversions += line.find("CONCUNITCONV") != std::string::npos;
    EXPECT_EQ(conversions, c.conversions) << c.options;
  }
}

}  // namespace
