// The reaction framework's structures as the host sees them: factories,
// container ids and derivation, member registration in order, and no
// equations of their own.
#include <gtest/gtest.h>

#include "kz_agreement.h"
#include "pellicon.h"
#include "support/host_session.h"
#include "support/journal_views.h"

namespace {

// Checks factory-built structures against one table of expected values. Each test loops over
// Tables(); the fixture's tests create every row's type by name with CreateByFactory, put it on a
// fresh Flowsheet and compare what it reports with the row, while the driver test runs each type
// by name through RunDriver. The member list is compared in order, and the base column decides
// which derivation questions must be answered yes. The tests share two pieces of global state, the
// journal and the forced result of the base's SetUpEquations, and reset both. A type added as a
// row is covered by all the tests.
struct StructureTable {
  const char* type;
  const char* base;  // the framework type it derives from, or null
  std::vector<Registration> members;
};

// A missing description is kept as nullopt, so a row can state that a member was registered with
// no description at all.
Registration M(const char* name) { return {name, std::nullopt}; }
Registration M(const char* name, const char* description) { return {name, description}; }
// The third field is the kind of registration. An external has no description, so a row that used
// M for it would lack the kind and not describe the same registration.
Registration External(const char* name) { return {name, std::nullopt, "external"}; }

const std::vector<Registration> kCoefficients = {
    M("AF", "First coef for calculation of forward driving force constant"),
    M("BF", "Second coef for calculation of forward driving force constant"),
    M("CF", "Third coef for calculation of forward driving force constant"),
    M("DF", "Fourth coef for calculation of forward driving force constant"),
    M("AR", "First coef for calculation of reverse driving force constant"),
    M("BR", "Second coef for calculation of reverse driving force constant"),
    M("CR", "Third coef for calculation of reverse driving force constant"),
    M("DR", "Fourth coef for calculation of reverse driving force constant")};

// Takes the first list by value because it is extended in place; the shared constants passed in
// stay unchanged. The second list's members follow the first's, which is the order the comparison
// expects.
std::vector<Registration> JoinedMembers(std::vector<Registration> a, const std::vector<Registration>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Used twice: as the whole row of ZOVRXNBASECFG and as the first 29 of the 32 members of
// ZOVRXNCFG. A change here therefore changes what both types must register. The texts are compared
// as they stand, down to the blank that ends the description of CLSSET.
const std::vector<Registration> kBaseConfiguration = {
    M("ACTIVEPHASE", "list of active phases"),
    M("RXNSET", "set for reaction names"),
    M("CLSSET", "set for active classes "),
    M("RXNLISTSET", "set for reaction list"),
    M("CONCTYPESET", "set for conctype"),
    M("NRXN", "Total number of reaction"),
    M("NCLS", "Total number of active kinetic classes"),
    M("NCONCTYPE", "Total number of Conc"),
    M("ZOVVERSION"),
    M("CSTOICH"),
    M("KZ_RXNLIST_SET1"),
    M("RXNLIST"),
    M("KZ_ACTIVECLS_SET1"),
    M("ACTIVECLS"),
    M("KZ_RXNCLS_SET2"),
    M("RXNCLS"),
    M("KZ_ACTIVECONCTYPE_SET1"),
    M("KZ_ACTIVECONCTYPE_SET2"),
    M("ACTIVECONCTYPE"),
    M("CLSCONCTYPE"),
    M("RXNCONCTYPE"),
    M("RXNACTDEF", "Reaction activity classes"),
    M("RXNACT", "default Reaction activity value"),
    M("ACTIVEACT", "Active Activity classes for each reaction"),
    M("PROPOPTION", "Property calculation option(Simple or Rigorous)"),
    M("CALCHEATOFREACTION"),
    M("POWMETHOD"),
    M("EPSPOW"),
    M("REACTIONSVALID", "Parameter used by ZOM GUI to validity")};

// Built at the first call and shared from then on. A row lists the base's members again before the
// type's own: RXNCLASS opens the row of ZOVRXNPARAMUNION because RXNCLSDEFSTRUCT, its base,
// registers it. A null base marks either the root itself or a record outside the framework tree.
const std::vector<StructureTable>& Tables() {
  static const std::vector<StructureTable> tables = {
      {"ZOVRXNATTRDEF", nullptr, {}},
      {"RXNCLSDEFSTRUCT", "ZOVRXNATTRDEF", {M("RXNCLASS")}},
      {"ZOVRXNBASECFG", "ZOVRXNATTRDEF", kBaseConfiguration},
      {"ZOVRXNCFG", "ZOVRXNBASECFG", JoinedMembers(kBaseConfiguration, {M("ID"), M("CLSPARAM"), M("RXNPARAM")})},
      {"ZOVRXNPARAMUNION",
       "RXNCLSDEFSTRUCT",
       {M("RXNCLASS"),
        External("ACTIVEPHASE"),
        External("PROPOPTION"),
        M("STATUS"),
        M("PHASE"),
        M("CBASIS"),
        M("RBASIS"),
        M("KMETHOD"),
        M("REVERSIBLE"),
        M("ISUBCLS"),
        M("PRE_EXP", "Pre-exponential constant or rate constant at reference temperature"),
        M("ACT_ENERGY", "Activation energy"),
        M("TEMP_EXP", "Temperature exponent for rate constant"),
        M("TREF", "Reference temperature for kinetic factor"),
        M("ACTIVECOMPS", "Components that contribute to the driving force"),
        M("EXPONENT", "component exponents"),
        M("RATEUNITVOL"),
        M("RATEUNITCATWT"),
        M("PRESUNIT"),
        M("REACTANTS", "component id of reactants"),
        M("PRODUCTS", "component id of products"),
        M("RXNCOMPS", "component id of all species relevant to the reaction"),
        M("REVPARAMCALC"),
        M("ACTIVECOMPSREV", "Components that contribute to the reverse driving force"),
        M("EXPONENTREV", "component exponents for reverse reaction"),
        M("KEQMETHOD"),
        M("KZ_KEQCOEF_SET1"),
        M("KZ_KEQCOEF_SET2"),
        M("KEQCOEF", "Coef for calculating equilibrium constant"),
        M("KZ_DTEQ_SET1"),
        M("DTEQ", "Temperature approach to equilibrium"),
        M("TREF_DH", "Reference temperature for heat of reaction"),
        M("PREF_DH", "Reference pressure for heat of reaction"),
        M("PHASE_DH", "Reference phase for heat of reaction"),
        M("DHOPT", "Option for calculation of heat of reaction"),
        M("DHRXNREF", "Specified heat of reaction at reference conditions"),
        M("ZREAC", "Mole fractions in mixture containing reactants at stoichiometric composition"),
        M("ZPROD", "Mole fractions in mixture containing products at stoichiometric composition"),
        M("SUMREAC", "Sum of reactant stoichiometric coefficients"),
        M("SUMPROD", "Sum of product stoichiometric coefficients"),
        M("HASIONS"),
        M("KZ_POWERLAW_SET1"),
        M("POWERLAW"),
        M("KZ_LHHW_SET1"),
        M("LHHW"),
        M("KZ_GLHHW_SET1"),
        M("GLHHW"),
        M("KZ_EQUIL_SET1"),
        M("EQUIL"),
        M("RATEUNITCONV"),
        M("CONCUNITCONV1"),
        M("CONCUNITCONV2")}},
      {"ZOVCLSPARAMUNION",
       "RXNCLSDEFSTRUCT",
       {M("RXNCLASS"), M("NSUBCLS", "Number of subclasses"), M("KZ_GLHHW_SET1"), M("GLHHW"), M("KZ_EQUIL_SET1"),
        M("EQUIL")}},
      {"POWERLAWRXNPARAM", nullptr, kCoefficients},
      {"GLHHWRXNPARAM", nullptr, kCoefficients},
      {"ADSPARAM",
       nullptr,
       {M("ACTIVECOMPS", "Active adsorption component"), M("EXPONENT", "Exponent for active adsorption components")}},
      {"LHHWRXNPARAM", nullptr,
       JoinedMembers(
           {M("NADSTERM", "Number of term in the Adsoprtion expression"), M("ADSTERMSET", "Set of adsorption terms"),
            M("KZ_KADSCOEF_SET2"), M("KADSCOEF", "Coef for calculating adsorption constants for each adsorption term"),
            M("ADS_POWER", "Adsorption power"), M("ADSPARAM", "Active adsorption component in each adsorption term")},
           kCoefficients)},
      {"GLHHWCLSPARAM",
       "ZOVRXNATTRDEF",
       {M("PHASE"), M("CBASIS"), M("NADSTERM", "Number of terms in the Adsorption expression"),
        M("ADSTERMSET", "Set for adsorption terms"), M("KZ_KADSCOEF_SET2"),
        M("KADSCOEF", "Coef for calculating adsorption constants for each adsorption term"),
        M("ADS_POWER", "Adsorption power"), M("ADSPARAM", "Active adsorption component in each adsorption term"),
        M("PRESUNIT"), M("CONCUNITCONV1"), M("CONCUNITCONV2")}},
      {"EQUILCLSPARAM", nullptr, {M("USEDISTINCTSSRATEEQN"), M("K")}},
      {"EQUILRXNPARAM", nullptr, {}},
      {"CSTOICHPARAM",
       nullptr,
       {M("ACTIVERXN", "Reactions in which component participates"),
        M("COEF", "Stoichiometric coeff of component in reaction")}},
  };
  return tables;
}

// Gives the container id with its tab, for example "Structure ADSPARAM", a tab, then "V7.2". The
// string is returned by value, so a c_str() taken from the call is valid only to the end of that
// full expression.
std::string Id(const std::string& type) { return "Structure " + type + "\tV7.2"; }

// The forced result outlives a single test, so TearDown puts it back to 0 even where an ASSERT has
// left the test before its own reset.
struct ReactionStructureTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  void TearDown() override { sibling_test::SetBaseSetUpResult(0); }
};

// Each member is registered once, by its own level, in the order of the
// type's table; a derived type's members follow its base's.
TEST_F(ReactionStructureTest, RegistersTheMembersOfEachLevelInTheTablesOrder) {
  for (const auto& table : Tables()) {
    // Cleared for each type, so that the journal starts empty before the instance registers its
    // members.
    Journal::Clear();
    Flowsheet sheet;
    KZ_ModelType* instance = sheet.Add(table.type, CreateByFactory(table.type));
    ASSERT_NE(instance, nullptr) << table.type;
    // Compares whole lists, so a missing, repeated, extra or misplaced member fails as well as a
    // wrong description.
    EXPECT_EQ(OwnRegistrations(instance), table.members) << table.type;
    EXPECT_STREQ(instance->KZ_DefaultDESCRIPTION(), Id(table.type).c_str());
  }
}

// Every framework structure derives from the root marker, whose id matches
// ignoring case; the records on the generic structure do not.
TEST_F(ReactionStructureTest, DerivesAlongTheFrameworkTree) {
  // Written in lower case on purpose, while the ids that Id() builds have capitals: a match needs
  // a comparison that ignores case.
  std::string root = "structure zovrxnattrdef\tv7.2";
  for (const auto& table : Tables()) {
    Flowsheet sheet;
    KZ_ModelType* instance = sheet.Add(table.type, CreateByFactory(table.type));
    ASSERT_NE(instance, nullptr);
    // The root has no base in the table yet derives from itself, hence the second condition.
    // GLHHWCLSPARAM names a base and must answer yes; ADSPARAM has none and must answer no.
    bool framework = table.base != nullptr || std::string(table.type) == "ZOVRXNATTRDEF";
    EXPECT_EQ(instance->ContainerDerivesFrom(root.c_str()), framework) << table.type;
    EXPECT_TRUE(instance->ContainerDerivesFrom(KZ_GENERICSTRUCTURE::KZ_ContainerId())) << table.type;
    std::string own = Id(table.type);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : own) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(instance->ContainerDerivesFrom(own.c_str())) << table.type;
    if (table.base) {
      EXPECT_TRUE(instance->ContainerDerivesFrom(Id(table.base).c_str())) << table.type;
    }
  }
  Flowsheet sheet;
  KZ_ModelType* base = sheet.Add("C", CreateByFactory("ZOVRXNBASECFG"));
  // Two limits of the relation: ZOVRXNBASECFG and RXNCLSDEFSTRUCT share a root but are not each
  // other's base, and a base does not derive from ZOVRXNCFG, which is built on it.
  EXPECT_FALSE(base->ContainerDerivesFrom(Id("RXNCLSDEFSTRUCT").c_str()));
  EXPECT_FALSE(base->ContainerDerivesFrom(Id("ZOVRXNCFG").c_str()));
}

// No level adds an equation: the base's result passes through, a negative one
// at once, and the counts of every level stay 0.
TEST_F(ReactionStructureTest, PassTheBaseEquationResultThroughUnchanged) {
  for (const auto& table : Tables()) {
    // 0 stands for a base that succeeds without equations and -3 for one that fails; the level
    // above must return either number as it is.
    for (int base : {0, -3}) {
      Journal::Clear();
      Flowsheet sheet;
      KZ_ModelType* instance = sheet.Add(table.type, CreateByFactory(table.type));
      ASSERT_EQ(sheet.Link(instance), 0) << table.type;  // the assignments read what the references reach
      // The order matters: references are linked first, then dimensions are set, then the
      // assignments run. The base's result is forced after these steps, right before the call it
      // is meant for.
      instance->SetDims();
      instance->ExecuteAssignments(0, 0);
      sibling_test::SetBaseSetUpResult(base);
      EXPECT_EQ(instance->SetUpEquations(), base) << table.type;
      int rows[1], cols[1];
      int* r = rows;
      int* c = cols;
      // Pattern and pass agreement are checked after a successful set-up; with -3 the instance has
      // no usable set-up to compare.
      if (base >= 0) {
        EXPECT_EQ(instance->JacPattern(r, c, nullptr), 0) << table.type;
        // The cursor must still point at the start of rows, which shows that no entry was written
        // through it.
        EXPECT_EQ(r, rows);
        auto agreement = host::CheckPassAgreement(*instance);
        EXPECT_TRUE(agreement.Agrees()) << table.type << agreement.Report();
        EXPECT_EQ(agreement.expressedEquations, 0);
      }
      // Puts the result back before the next pass creates and prepares another instance.
      sibling_test::SetBaseSetUpResult(0);
      EXPECT_TRUE(instance->Equations().empty()) << table.type;
    }
  }
}

// Each type runs through the driver with its defaults.
TEST(ReactionStructureDriver, EveryTypeRunsWithItsDefaults) {
  for (const auto& table : Tables()) {
    // Starts at -1 so that a run that leaves the code unset cannot pass for the expected 0.
    int exitCode = -1;
    auto transcript = RunDriver(table.type, &exitCode);
    EXPECT_EQ(exitCode, 0) << table.type;
    EXPECT_TRUE(Section(transcript, "Equations:").empty()) << table.type;
  }
}

}  // namespace
