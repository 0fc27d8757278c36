// The vapour-phase property sub-model and its entropy variant, derived from
// it: members (the streams link them by name), the fourteen assignments and
// the level they carry, the calls of each property mode and polymer switch,
// the blocks each level counts from, and the object tail of each level.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "properties/vapor_entropy.h"
#include "support/host_session.h"
#include "support/sub_model_session.h"

namespace {

const std::vector<std::string> kVaporMembers =
    PropertyMemberLines({"PROPMODE \"Property calculation method\"", "T", "P", "Y", "H", "RHO", "MW", "DSID",
                         "POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"});

// The driver's transcript: the members, the assignments and the equations
// with their blocks, for each type and property mode.
struct DriverCase {
  const char* options;
  std::vector<std::string> ownMembers;  // after the vapour sub-model's
  std::vector<std::string> equations;
};

TEST(VaporDriver, MembersAssignmentsAndEquationsOfEachTypeAndMode) {
  const std::vector<std::string> entropyMembers = {"  S  (none)  direction 0", "  DSID_ENTR  (none)  direction 0"};
  const std::vector<DriverCase> cases = {
      {"PROPS_VAPOR --set ComponentList=A,B",
       {},
       {"  \"Rig_enth_mol_vap\", block 1: CALL KZProc_PENTH_MOL_VAP: \"Rig_enth_mol_vap[1]\"",
        "  \"Rig_dens_mol_vap\", block 1: CALL KZProc_PDENS_MOL_VAP: \"Rig_dens_mol_vap[1]\"",
        "  \"Rig_molweight\", block 2: CALL KZProc_PMOLWEIGHT: \"Rig_molweight[1]\""}},
      {"PROPS_VAPOR --set ComponentList=A,B --set GLOBALPROPMODE=Local",
       {},
       {"  \"Loc_vapor_par\", block 1: CALL KZProc_PVAPOR_PAR: \"Loc_vapor_par[1]\"",
        "  \"Loc_enth_mol_vap\", block 1: CALL KZProc_PENTH_MOL_VAPL: \"Loc_enth_mol_vap[1]\"",
        "  \"Loc_dens_mol_vap\", block 1: CALL KZProc_PDENS_MOL_VAPL: \"Loc_dens_mol_vap[1]\"",
        "  \"Rig_molweight\", block 2: CALL KZProc_PMOLWEIGHT: \"Rig_molweight[1]\""}},
      // The entropy's block is the first after the vapour sub-model's two.
      {"PROPS_VAP_ENTR --set ComponentList=A,B",
       entropyMembers,
       {"  \"Rig_enth_mol_vap\", block 1: CALL KZProc_PENTH_MOL_VAP: \"Rig_enth_mol_vap[1]\"",
        "  \"Rig_dens_mol_vap\", block 1: CALL KZProc_PDENS_MOL_VAP: \"Rig_dens_mol_vap[1]\"",
        "  \"Rig_molweight\", block 2: CALL KZProc_PMOLWEIGHT: \"Rig_molweight[1]\"",
        "  \"Rig_entr_mol_vap\", block 3: CALL KZProc_PENTR_MOL_VAP: \"Rig_entr_mol_vap[1]\""}},
      {"PROPS_VAP_ENTR --set ComponentList=A,B --set GLOBALPROPMODE=Local",
       entropyMembers,
       {"  \"Loc_vapor_par\", block 1: CALL KZProc_PVAPOR_PAR: \"Loc_vapor_par[1]\"",
        "  \"Loc_enth_mol_vap\", block 1: CALL KZProc_PENTH_MOL_VAPL: \"Loc_enth_mol_vap[1]\"",
        "  \"Loc_dens_mol_vap\", block 1: CALL KZProc_PDENS_MOL_VAPL: \"Loc_dens_mol_vap[1]\"",
        "  \"Rig_molweight\", block 2: CALL KZProc_PMOLWEIGHT: \"Rig_molweight[1]\"",
        "  \"Loc_entr_par\", block 3: CALL KZProc_PVAP_ENTR_PAR: \"Loc_entr_par[1]\"",
        "  \"Loc_entr_mol_vap\", block 3: CALL KZProc_PENTR_MOL_VAPL: \"Loc_entr_mol_vap[1]\""}},
  };
  for (const DriverCase& c : cases) {
    SCOPED_TRACE(c.options);
    int exitCode = -1;
    const auto transcript = RunDriver(c.options, &exitCode);
    EXPECT_EQ(exitCode, 0);
    std::vector<std::string> members = kVaporMembers;
    members.insert(members.end(), c.ownMembers.begin(), c.ownMembers.end());
    EXPECT_EQ(Section(transcript, "Members:"), members);
    // Both types assign the vapour sub-model's defaults, 1/2 to each Y.
    const bool local = std::string(c.options).find("Local") != std::string::npos;
    const std::vector<std::string> assignments = {
        local ? "  1  GLOBALPROPMODE  text  \"Rigorous\"  (overruled)" : "  1  GLOBALPROPMODE  text  \"Rigorous\"",
        "  2  P_MAX  real  500",
        "  3  P_MIN  real  1e-05",
        "  4  T_MAX  real  1995",
        "  5  T_MIN  real  -214",
        local ? "  6  PROPMODE  text  \"Local\"" : "  6  PROPMODE  text  \"Rigorous\"",
        "  7  T.LOWER  real  -214",
        "  8  T.UPPER  real  1995",
        "  9  P.LOWER  real  1e-05",
        "  10  P.UPPER  real  500",
        "  11  Y(A)  real  0.5",
        "  11  Y(B)  real  0.5",
        "  12  POLYMERPROP  text  \"No\"",
        "  13  SEGMENTS  set  "};
    EXPECT_EQ(Section(transcript, "Assignments:"), assignments);
    EXPECT_EQ(Section(transcript, "Equations:"), c.equations);
  }
}

// The equations and calls of each mode and polymer switch, with two
// components and one segment.
class VaporModes : public ::testing::TestWithParam<StatementCase> {};

TEST_P(VaporModes, EachModeStatesItsCallsInTheirBlocks) { ExpectStatements(GetParam()); }

const std::vector<std::string> kVaporRigorous = {"Rig_enth_mol_vap[1], 1: CALL", "Rig_dens_mol_vap[1], 1: CALL",
                                                 "Rig_molweight[1], 2: CALL"};
const std::vector<std::string> kVaporRigorousCalls = {
    "Rig_enth_mol_vap mode 0 id 87673984 flag 0: T P Y(A) Y(B) -> H",
    "Rig_dens_mol_vap mode 0 id 87674680 flag 0: T P Y(A) Y(B) -> RHO",
    "Rig_molweight mode 0 id 87679352 flag 0: Y(A) Y(B) -> MW"};
const std::vector<std::string> kVaporPolymer = {"KZ_Eqn3[1], 1: CALL", "KZ_Eqn4[1], 1: CALL",
                                                "Rig_molweight[1], 2: CALL"};
const std::vector<std::string> kPolymerCalls = {
    "KZ_Eqn3 mode 0 id 87675688 flag 0: T P Y(A) Y(B) ZMOMC SFLOWC(S1) SMOMC -> H",
    "KZ_Eqn4 mode 0 id 87676616 flag 0: T P Y(A) Y(B) ZMOMC SFLOWC(S1) SMOMC -> RHO",
    "Rig_molweight mode 0 id 87679352 flag 0: Y(A) Y(B) -> MW"};
const std::vector<std::string> kVaporLocal = {"Loc_vapor_par[1], 1: CALL", "Loc_enth_mol_vap[1], 1: CALL",
                                              "Loc_dens_mol_vap[1], 1: CALL", "Rig_molweight[1], 2: CALL"};
// DSID: the fit's output, an input of both evaluators; the density takes no
// composition.
const std::vector<std::string> kVaporLocalCalls = {
    "Loc_vapor_par mode 5 id 87677408 flag 1: T P Y(A) Y(B) -> DSID",
    "Loc_enth_mol_vap mode 0 id 87678184 flag 0: T P Y(A) Y(B) DSID -> H",
    "Loc_dens_mol_vap mode 0 id 87678856 flag 0: T P DSID -> RHO",
    "Rig_molweight mode 0 id 87679352 flag 0: Y(A) Y(B) -> MW"};

template <class T>
std::vector<T> Plus(std::vector<T> first, const std::vector<T>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

INSTANTIATE_TEST_SUITE_P(
    Vapor, VaporModes,
    ::testing::Values(
        StatementCase{"Defaults", "PROPS_VAPOR", {}, kVaporRigorous, kVaporRigorousCalls},
        StatementCase{"RigorousInAnyCase",
                      "PROPS_VAPOR",
                      {{"PROPMODE", "rigorous"}, {"POLYMERPROP", "NO"}},
                      kVaporRigorous,
                      kVaporRigorousCalls},
        StatementCase{"Polymer", "PROPS_VAPOR", {{"POLYMERPROP", "Yes"}}, kVaporPolymer, kPolymerCalls},
        StatementCase{"PolymerInAnyCase", "PROPS_VAPOR", {{"POLYMERPROP", "yes"}}, kVaporPolymer, kPolymerCalls},
        StatementCase{"Local", "PROPS_VAPOR", {{"GLOBALPROPMODE", "Local"}}, kVaporLocal, kVaporLocalCalls},
        // The user's mode stands against the forced one: the polymer switch
        // is not consulted in local mode.
        StatementCase{"LocalWithPolymer",
                      "PROPS_VAPOR",
                      {{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}},
                      kVaporLocal,
                      kVaporLocalCalls},
        // The vapour sub-model's statements first, unchanged; then the
        // entropy in the next block.
        StatementCase{"EntrDefaults",
                      "PROPS_VAP_ENTR",
                      {},
                      Plus(kVaporRigorous, {"Rig_entr_mol_vap[1], 3: CALL"}),
                      Plus(kVaporRigorousCalls, {"Rig_entr_mol_vap mode 0 id 87687320 flag 0: T P Y(A) Y(B) -> S"})},
        // The entropy routine has no polymer form.
        StatementCase{"EntrPolymer",
                      "PROPS_VAP_ENTR",
                      {{"POLYMERPROP", "Yes"}},
                      Plus(kVaporPolymer, {"Rig_entr_mol_vap[1], 3: CALL"}),
                      Plus(kPolymerCalls, {"Rig_entr_mol_vap mode 0 id 87687320 flag 0: T P Y(A) Y(B) -> S"})},
        // Two parameter sets: DSID in the first block, DSID_ENTR in the third.
        StatementCase{
            "EntrLocal",
            "PROPS_VAP_ENTR",
            {{"GLOBALPROPMODE", "Local"}},
            Plus(kVaporLocal, {"Loc_entr_par[1], 3: CALL", "Loc_entr_mol_vap[1], 3: CALL"}),
            Plus(kVaporLocalCalls, {"Loc_entr_par mode 5 id 87688128 flag 1: T P Y(A) Y(B) -> DSID_ENTR",
                                    "Loc_entr_mol_vap mode 0 id 87688928 flag 0: T P Y(A) Y(B) DSID_ENTR -> S"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Without components every call stays, with an empty composition, and no
// composition default is assigned.
TEST(VaporModes, AnEmptyComponentListKeepsEveryCall) {
  SubModelSession s("PROPS_VAP_ENTR", {});
  ASSERT_TRUE(s.SetUp({}));
  const std::vector<std::string> calls = {
      "Rig_enth_mol_vap mode 0 id 87673984 flag 0: T P -> H", "Rig_dens_mol_vap mode 0 id 87674680 flag 0: T P -> RHO",
      "Rig_molweight mode 0 id 87679352 flag 0: -> MW", "Rig_entr_mol_vap mode 0 id 87687320 flag 0: T P -> S"};
  EXPECT_EQ(CallLines(*s.model), calls);
  EXPECT_TRUE(s.Assigned(11).empty());
}

// The entropy variant runs the vapour sub-model's fourteen assignments, one
// level down, and none of its own.
TEST(VaporAssignments, TheEntropyVariantRunsTheVapourOnesOneLevelDown) {
  struct Tagged {
    int ordinal;
    std::string target;
    YWValue value;
    int level;
    bool operator==(const Tagged&) const = default;
  };
  auto run = [](const char* type) {
    SubModelSession s(type);
    EXPECT_TRUE(s.SetUp({{"POLYMERPROP", "Yes"}, {"GLOBALPROPMODE", "Local"}})) << type;
    std::vector<Tagged> tagged;
    for (const auto& e : Journal::Of(JournalEntry::kAssign))
      tagged.push_back({e.ordinal, e.PathFrom(s.model), e.value, e.level});
    return tagged;
  };
  const std::vector<Tagged> vapor = run("PROPS_VAPOR");
  std::vector<std::pair<int, std::string>> order;
  for (const Tagged& t : vapor) order.emplace_back(t.ordinal, t.target);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "GLOBALPROPMODE"}, {2, "P_MAX"},   {3, "P_MIN"},        {4, "T_MAX"},     {5, "T_MIN"},
      {6, "PROPMODE"},       {7, "T.LOWER"}, {8, "T.UPPER"},      {9, "P.LOWER"},   {10, "P.UPPER"},
      {11, "Y(A)"},          {11, "Y(B)"},   {12, "POLYMERPROP"}, {13, "SEGMENTS"}, {14, "PROPMODE"}};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(vapor.back().value, YWValue("Rigorous")) << "a polymer forces the rigorous mode";

  std::vector<Tagged> shifted = vapor;
  for (Tagged& t : shifted) --t.level;
  EXPECT_EQ(run("PROPS_VAP_ENTR"), shifted);
}

// Registration: the vapour sub-model's members, then the entropy variant's
// two, none described; only the globals and PROPMODE carry descriptions.
TEST(VaporMembers, TheEntropyVariantRegistersItsTwoAfterAllOfTheVapourOnes) {
  auto registered = [](const char* type) {
    Journal::Clear();
    KZ_ModelType* model = CreateByFactory(type);
    EXPECT_NE(model, nullptr) << type;
    std::vector<std::string> rows;
    if (!model) return rows;
    for (const auto& e : Journal::Of(JournalEntry::kRegister, model)) {
      EXPECT_EQ(e.a, 0) << type << " " << e.name;
      rows.push_back(e.description ? e.name + " \"" + *e.description + "\"" : e.name);
    }
    model->Release();
    return rows;
  };
  const std::vector<std::string> vapor = registered("PROPS_VAPOR");
  ASSERT_EQ(vapor.size(), 19u) << "the component list and 18 members";
  EXPECT_EQ(vapor[6], "PROPMODE \"Property calculation method\"");
  std::vector<std::string> entropy = vapor;
  entropy.push_back("S");
  entropy.push_back("DSID_ENTR");
  EXPECT_EQ(registered("PROPS_VAP_ENTR"), entropy);
}

// Each level answers for its own container id and asks its base otherwise.
TEST(VaporMembers, TheEntropyVariantDerivesFromTheVapourSubModel) {
  struct Case {
    const char* type;
    const char* name;
    bool derives;
  };
  const Case cases[] = {
      {"PROPS_VAPOR", "Model PROPS_VAPOR\tV7.2", true},
      {"PROPS_VAPOR", "model props_vapor\tv7.2", true},
      {"PROPS_VAPOR", "Model PROPS_VAP_ENTR\tV7.2", false},
      {"PROPS_VAPOR", KZ_GENERICMODEL::KZ_ContainerId(), true},
      {"PROPS_VAP_ENTR", "Model PROPS_VAP_ENTR\tV7.2", true},
      {"PROPS_VAP_ENTR", "MODEL PROPS_VAPOR\tV7.2", true},
      {"PROPS_VAP_ENTR", KZ_GENERICMODEL::KZ_ContainerId(), true},
      {"PROPS_VAP_ENTR", "Model PROPS_LIQ_ENTR\tV7.2", false},
      {"PROPS_VAP_ENTR", "Model PROPS_VAPOR", false},
  };
  for (const Case& c : cases) {
    KZ_ModelType* model = CreateByFactory(c.type);
    ASSERT_NE(model, nullptr) << c.type;
    EXPECT_EQ(model->ContainerDerivesFrom(c.name), c.derives) << c.type << " / " << c.name;
    EXPECT_STREQ(model->KZ_DefaultDESCRIPTION(), (std::string("Model ") + c.type + "\tV7.2").c_str());
    model->Release();
  }
}

// Each level keeps its own first block, equation count and non-zero count:
// the vapour level's as a vapour sub-model alone has them, the entropy
// level's from the block after the vapour level's.
TEST(VaporTails, EachLevelKeepsItsOwnBlockBaseAndCounts) {
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    SubModelSession alone("PROPS_VAPOR");
    ASSERT_TRUE(alone.SetUp({{"PROPMODE", mode}}));
    const auto& vapor = dynamic_cast<KZ_PROPS_VAPOR&>(*alone.model);

    SubModelSession s("PROPS_VAP_ENTR");
    ASSERT_TRUE(s.SetUp({{"PROPMODE", mode}}));
    const auto& derived = dynamic_cast<KZ_PROPS_VAP_ENTR&>(*s.model);
    const KZ_PROPS_VAPOR& base = derived;
    const int first = s.sheet.FirstBlock(s.model);
    const bool local = std::string(mode) == "Local";

    EXPECT_EQ(base.m_firstBlock, first);
    EXPECT_EQ(base.m_localEqnCount, local ? 4 : 3);
    EXPECT_EQ(base.m_localEqnCount, vapor.m_localEqnCount);
    EXPECT_EQ(base.m_localNonZeroCount, vapor.m_localNonZeroCount);
    EXPECT_EQ(derived.m_firstBlock, first + 2);
    EXPECT_EQ(derived.m_localEqnCount, local ? 2 : 1);
    EXPECT_GT(derived.m_localNonZeroCount, 0);
    EXPECT_EQ(s.sheet.EquationCount(s.model), local ? 6 : 4);

    // A copy takes both levels' tails.
    KZ_ModelType* other = CreateByFactory("PROPS_VAP_ENTR");
    ASSERT_NE(other, nullptr);
    auto& copy = dynamic_cast<KZ_PROPS_VAP_ENTR&>(*other);
    copy = derived;
    const KZ_PROPS_VAPOR& copiedBase = copy;
    EXPECT_EQ(copiedBase.m_firstBlock, base.m_firstBlock);
    EXPECT_EQ(copiedBase.m_localNonZeroCount, base.m_localNonZeroCount);
    EXPECT_EQ(copy.m_firstBlock, derived.m_firstBlock);
    EXPECT_EQ(copy.m_localEqnCount, derived.m_localEqnCount);
    EXPECT_EQ(copy.m_localNonZeroCount, derived.m_localNonZeroCount);
    other->Release();
  }
}

// Both passes agree under every mode and polymer switch, with 0 and 3
// components; the polymer switch changes no count.
TEST(VaporPasses, BothPassesAgree) {
  struct Count {
    const char* type;
    int rigorous, local;
  };
  for (const Count& c : {Count{"PROPS_VAPOR", 3, 4}, Count{"PROPS_VAP_ENTR", 4, 6}}) {
    for (const char* mode : {"Rigorous", "Local"}) {
      for (const char* polymer : {"No", "Yes"}) {
        SCOPED_TRACE(std::string(mode) + ", polymer " + polymer);
        ExpectAgreeingPasses(c.type, {{"PROPMODE", mode}, {"POLYMERPROP", polymer}},
                             std::string(mode) == "Local" ? c.local : c.rigorous, {{}, {"A", "B", "C"}});
      }
    }
  }
}

}  // namespace
