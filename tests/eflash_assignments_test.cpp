// The electrolyte flashes' members and assignments, through their factories
// and a global chemistry: registration, dimensioning over the chemistry's
// sets, the settings and starting values of both forms with their ordinals
// and kinds, the local reaction sets, the salt phases' starting state and the
// starting extents, and the statements skipped where the chemistry lacks what
// they read.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "properties/eflash.h"
#include "properties/eflash_ext.h"
#include "support/assignment_lines.h"
#include "support/eflash_session.h"
#include "support/host_session.h"

namespace {

// --------------------------------------------------------------- members

std::vector<std::string> RegisteredNames(const char* type) {
  // Members are registered while the factory creates the model, so the journal has to be emptied
  // before the creation; clearing it afterwards would throw away the very entries read below.
  Journal::Clear();
  KZ_ModelType* model = CreateByFactory(type);
  std::vector<std::string> rows;
  // A type the factory does not know gives an empty list, so the caller's comparison fails with a
  // readable difference instead of a null model being dereferenced.
  if (!model) return rows;
  for (const auto& e : Journal::Of(JournalEntry::kRegister, model)) {
    // ComponentList is registered too, but the expected lists leave it out, so it is dropped here;
    // without this line both comparisons and both counts would be off by one entry.
    if (e.name == "ComponentList") continue;
    // A row is the name, then the description in quotes if there is one, then the remaining text
    // if it is not empty. P_MAX thus becomes P_MAX "Pressure upper limit (bar)" global, while
    // CHEM, without a description, becomes CHEM globalstructure. The expected lists have to follow
    // this format to the letter.
    std::string row = e.name;
    if (e.description) row += " \"" + *e.description + "\"";
    if (!e.text.empty()) row += " " + e.text;
    EXPECT_EQ(e.a, 0) << type << " " << e.name;
    rows.push_back(row);
  }
  // The model is released only after its entries are read, because the journal is asked for them
  // by the model's pointer.
  model->Release();
  return rows;
}

TEST(EflashMembers, BothFormsRegisterTheirMembersInOrder) {
  // The members are cut into blocks at the places where the two forms differ, so that a block
  // common to both is written once. Inside a block the order is the registration order, and a
  // member inserted in the wrong block or place fails the comparison of one form or both.
  const std::vector<std::string> globals = {"GLOBALFLASHBASIS \"Global flash calculation method\" global",
                                            "GLOBALFLASHSMOOTHTOL \"Global tolerance for SmoothEquation flash\" global",
                                            "P_MAX \"Pressure upper limit (bar)\" global",
                                            "P_MIN \"Pressure lower limit (bar)\" global",
                                            "T_MAX \"Temperature upper limit (C)\" global",
                                            "T_MIN \"Temperature lower limit (C)\" global"};
  const std::vector<std::string> chemistry = {"CHEMISTRYNAME",
                                              "CHEM globalstructure",
                                              "NRXN \"Set of all local reactions\"",
                                              "NSRXN \"Set of local salt reactions\"",
                                              "VALIDPHASES",
                                              "FLASHSMOOTHTOL \"Tolerance for SmoothEquation Flash\""};
  const std::vector<std::string> settings = {"FLASHBASIS \"Basis for solving flash\"",
                                             "METHOD \"Log-transformed formulation option\"",
                                             "T_25",
                                             "P_1",
                                             "APPROXSOLIDDEN \"Yes to calculate solid density at std. T & P\"",
                                             "ENTROPYCALCULATION \"Flag for perform entropy calculation\"",
                                             "MATERIALBALANCE \"Flag for perform material balance\"",
                                             "ENERGYBALANCE \"Flag for perform energy balance\"",
                                             "TCRXNS \"'NO' to disable electrolyte reactions\"",
                                             "FF \"Feed fraction\"",
                                             "ZF \"Feed mole fractions\"",
                                             "HF \"Feed enthalpy\""};
  const std::vector<std::string> liquid = {"SLS \"Liquid+salt entropy\"",
                                           "RHOLS \"Liquid+salt density\"",
                                           "RHOMLS \"Liquid+salt mass density\"",
                                           "MWLS \"Liquid+salt mole weight\"",
                                           "LF \"Liquid fraction\"",
                                           "X \"Liquid mole fractions\"",
                                           "XT",
                                           "XLOG \"Log of liquid mole fractions\"",
                                           "HL \"Liquid enthalpy\"",
                                           "SL \"Liquid entropy\"",
                                           "RHOL \"Liquid density\"",
                                           "RHOML \"Liquid mass density\"",
                                           "MWL \"Liquid mole weight\""};
  const std::vector<std::string> phases = {"TF \"True fraction\"",
                                           "ZT \"True mole fractions\"",
                                           "HT \"True enthalpy\"",
                                           "ST \"True entropy\"",
                                           "W \"Salt phase compositions\"",
                                           "HS \"Salt phase enthalpies\"",
                                           "SS \"Salt phase entropies\"",
                                           "RHOS \"Salt phase densities\"",
                                           "RHOMS \"Salt phase mass densities\"",
                                           "MWS \"Salt phase mole weights\"",
                                           "SF \"Salt phase fractions\"",
                                           "SFACTOR \"Salt phase slack\"",
                                           "SFACTORLOG \"Log of salt phase slack\"",
                                           "VF1 \"Vapor fraction (salt free)\"",
                                           "LF1 \"Liquid fraction (salt free)\"",
                                           "VFACTOR \"Vapor phase slack\"",
                                           "LFACTOR \"Liquid phase slack\"",
                                           "ZFACTOR"};
  const std::vector<std::string> equilibrium = {"KVLE \"Phase equilibrium K-values\"",
                                                "EFF \"Component VLE efficiency\"",
                                                "YIN",
                                                "RESID \"Phase equilibrium residuals\"",
                                                "KTOL \"Minimum value for equilibrium K value\"",
                                                "EQRESID \"Phase equilibrium residuals\""};
  // Concatenates the blocks as given, without sorting or removing duplicates, so the order of the
  // arguments is itself part of the expectation.
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const auto plain =
      join({globals,
            chemistry,
            {"EFFTYPE \"Efficiency type\""},
            settings,
            {"LSF \"Liquid+salt fraction\"", "XS \"Liquid+salt mole fractions\"", "HLS \"Liquid+salt enthalpy\""},
            liquid,
            {"VF \"Vapor fraction\"", "VFR", "Y \"Vapor mole fractions\"", "HV \"Vapor enthalpy\"",
             "SV \"Vapor entropy\"", "RHOV \"Vapor density\"", "MWV \"Vapor mole weight\""},
            phases,
            {"GEN \"Component generation\""},
            equilibrium,
            {"EXT \"Extent of reaction\"", "T \"Temperature\"", "P \"Pressure\"", "PT", "XSALT", "XIONPROD"}});
  // The twelve members the bound form borrows are registered as externals directly after the
  // globals and in alphabetical order. They are therefore absent from the places where the plain
  // form has them: no EFFTYPE before the settings, no LSF, XS and HLS before the liquid block, no
  // GEN before the equilibrium block. VFR and SV stay the bound form's own members and keep their
  // place after the liquid block.
  const auto bound =
      join({globals,
            {"EFFTYPE external", "GEN external", "HLS external", "HV external", "LSF external", "MWV external",
             "P external", "RHOV external", "T external", "VF external", "XS external", "Y external"},
            chemistry,
            settings,
            liquid,
            {"ACTC \"Activity coeficients\"", "VFR", "SV \"Vapor entropy\""},
            phases,
            equilibrium,
            {"TERMP \"Equilibrium product terms\"", "TERMR \"Equilibrium reaction terms\"",
             "KCHELOG \"Log of the equlibrium constants\"", "EXT \"Extent of reaction\"", "PT", "XSALT", "XIONPROD"}});
  // The totals check the expected lists themselves, so a row lost while editing a block is noticed
  // even if the code lost the same member. The bound form swaps twelve own members for twelve
  // externals and adds ACTC, TERMP, TERMR and KCHELOG, hence 79 + 4 = 83.
  EXPECT_EQ(plain.size(), 79u);
  EXPECT_EQ(bound.size(), 83u);
  EXPECT_EQ(RegisteredNames("PROPS_EFLASH"), plain);
  EXPECT_EQ(RegisteredNames("PROPS_EFLASH_EXT"), bound);
}

// The plain form's fractions have no quantity; the bound form reaches its
// parent's liquid and vapour fractions, and objects of the plain form's own
// member types through its other references.
TEST(EflashMembers, TheBoundFormReachesALiquidAndAVapourFraction) {
  // These are compile-time checks: a changed member type stops the build of this test, and at run
  // time the body does nothing. The contrast matters for LSF and VF, which are plain untyped
  // variables in one form and references to a liquid and a vapour fraction in the other.
  static_assert(std::is_same_v<decltype(KZ_PROPS_EFLASH::LSF), KZ_NOTYPE>);
  static_assert(std::is_same_v<decltype(KZ_PROPS_EFLASH::VF), KZ_NOTYPE>);
  static_assert(std::is_same_v<decltype(KZ_PROPS_EFLASH_EXT::LSF), KZ_External<KZ_LIQFRACTION>>);
  static_assert(std::is_same_v<decltype(KZ_PROPS_EFLASH_EXT::VF), KZ_External<KZ_VAPFRACTION>>);
  static_assert(std::is_same_v<decltype(KZ_PROPS_EFLASH_EXT::HLS), KZ_External<KZ_ENTH_MOL>>);
  static_assert(std::is_same_v<decltype(KZ_PROPS_EFLASH_EXT::GEN), KZ_External<KZ_ARRAY_S<KZ_NOTYPE>>>);
  static_assert(std::is_same_v<decltype(KZ_PROPS_EFLASH_EXT::ACTC), KZ_ARRAY_S<KZ_ACT_COEFF_LIQ>>);
}

TEST(EflashMembers, EachFormDerivesFromItsOwnIdInAnyCaseOnly) {
  KZ_ModelType* plain = CreateByFactory("PROPS_EFLASH");
  KZ_ModelType* bound = CreateByFactory("PROPS_EFLASH_EXT");
  // Both pointers are needed by every line below, so the test stops here if either creation
  // failed.
  ASSERT_TRUE(plain && bound);
  // The id is the word Model, the type name, a tab and the version as one string. The checks vary
  // only the case of its letters, and the two negative checks show that the longer name is not
  // taken for the shorter one or the other way round, although one is a prefix of the other.
  EXPECT_TRUE(plain->ContainerDerivesFrom("model props_eflash\tv7.2"));
  EXPECT_TRUE(bound->ContainerDerivesFrom("MODEL PROPS_EFLASH_EXT\tV7.2"));
  EXPECT_FALSE(plain->ContainerDerivesFrom("Model PROPS_EFLASH_EXT\tV7.2"));
  EXPECT_FALSE(bound->ContainerDerivesFrom("Model PROPS_EFLASH\tV7.2"));
  EXPECT_TRUE(bound->ContainerDerivesFrom("Model GENERICMODEL\tV7.2"));
  plain->Release();
  bound->Release();
}

// The salt-phase arrays follow the chemistry's NSRXN, the reaction arrays
// its NRXN, whether or not the reactions are local.
TEST(EflashMembers, ChemistryArraysAreDimensionedOverTheChemistrysSets) {
  // The counts are those expected of the chemistry's sets: salts is the size of its NSRXN and
  // reactions the size of its NRXN.
  struct Case {
    const char* type;
    PropertySettings chemistry;
    int salts, reactions;
  };
  // The third case has a reaction but no salt set, so the salt arrays must be empty while the
  // reaction arrays are not, which shows that the two sizes are taken from separate sets. The
  // fourth has neither, and the component arrays must still have their four elements.
  const Case cases[] = {{"PROPS_EFLASH", kWorkedChemistry, 1, 3},
                        {"PROPS_EFLASH_EXT", kWorkedChemistry, 1, 3},
                        {"PROPS_EFLASH", {{"NRXN", "1"}, {"REAC(1)", "A"}}, 0, 1},
                        {"PROPS_EFLASH_EXT", {}, 0, 0}};
  for (const Case& c : cases) {
    EflashSession s(c.type, {"A", "B", "C", "S"}, c.chemistry);
    ASSERT_TRUE(s.SetUp()) << c.type;
    // Looks the array up by its registered name. The cast is unchecked, so only names of array
    // members of the form under test may be passed, which is why the four arrays peculiar to the
    // bound form are asked for under a condition below.
    auto count = [&](const char* array) {
      return static_cast<KZ_Matrix*>(s.flash->FindProperty(array))->ElementCount();
    };
    const bool bound = std::string(c.type) == "PROPS_EFLASH_EXT";
    // W has one element for each pair of salt reaction and component: 4 * 1 = 4 with the worked
    // chemistry and 0 without salts.
    EXPECT_EQ(count("W"), 4 * c.salts) << c.type;
    for (const char* salt : {"HS", "SS", "RHOS", "RHOMS", "MWS", "SF", "SFACTOR", "SFACTORLOG", "XSALT", "XIONPROD"})
      EXPECT_EQ(count(salt), c.salts) << c.type << " " << salt;
    for (const char* reaction : {"EQRESID", "EXT"}) EXPECT_EQ(count(reaction), c.reactions) << c.type << reaction;
    for (const char* component : {"ZF", "X", "XT", "XLOG", "ZT", "KVLE", "EFF", "YIN", "RESID"})
      EXPECT_EQ(count(component), 4) << c.type << " " << component;
    // TERMP and TERMR are sized by component and reaction, 4 * 3 = 12 with the worked chemistry,
    // while KCHELOG has one element per reaction and ACTC one per component. The plain form
    // registers none of them.
    if (bound) {
      EXPECT_EQ(count("ACTC"), 4);
      EXPECT_EQ(count("TERMP"), 4 * c.reactions);
      EXPECT_EQ(count("TERMR"), 4 * c.reactions);
      EXPECT_EQ(count("KCHELOG"), c.reactions);
    }
  }
}

// ------------------------------------------------------- settings, 1 to 70

// One component and a chemistry without reactions: every setting, bound and
// starting value once, in order, with its kind.
const std::vector<Assigned> kSettingsOfOne = {{1, "GLOBALFLASHBASIS", "text", "Equation"},
                                              {2, "GLOBALFLASHSMOOTHTOL", "real", "1e-6"},
                                              {3, "P_MAX", "real", "500"},
                                              {4, "P_MIN", "real", "1e-5"},
                                              {5, "T_MAX", "real", "1995"},
                                              {6, "T_MIN", "real", "-214"},
                                              {7, "CHEMISTRYNAME", "text", ""},
                                              {8, "CHEM", "text", "Chemistry.E1"},
                                              {9, "NRXN", "set", ""},
                                              {10, "NSRXN", "set", ""},
                                              {11, "FLASHSMOOTHTOL", "real", "1e-6"},
                                              {12, "EFFTYPE", "text", "Vaporization"},
                                              {13, "FLASHBASIS", "text", "Equation"},
                                              {14, "METHOD.VALID", "set", "Log\"NoLog\""},
                                              {15, "METHOD", "text", "NoLog"},
                                              {16, "T_25", "integer", "25"},
                                              {17, "P_1", "real", "1.01325"},
                                              {18, "APPROXSOLIDDEN", "text", "No"},
                                              {19, "ENTROPYCALCULATION", "text", "No"},
                                              {20, "MATERIALBALANCE", "text", "No"},
                                              {21, "ENERGYBALANCE", "text", "No"},
                                              {22, "FF", "real", "1"},
                                              {23, "LSF", "real", "1"},
                                              {24, "XS(A)", "real", "1"},
                                              {25, "LF", "real", "1"},
                                              {26, "X(A)", "real", "1"},
                                              {27, "XT(A)", "real", "1"},
                                              {28, "XLOG(A)", "real", "0"},
                                              {29, "VF", "real", "1"},
                                              {30, "VFR.LOWER", "integer", "-1"},
                                              {31, "VFR.UPPER", "integer", "2"},
                                              {32, "TF", "real", "1"},
                                              {39, "VF1.LOWER", "real", "0"},
                                              {40, "VF1.UPPER", "real", "1"},
                                              {41, "VF1", "real", "0.5"},
                                              {42, "LF1.LOWER", "real", "0"},
                                              {43, "LF1.UPPER", "real", "1"},
                                              {44, "LF1", "real", "0.5"},
                                              {45, "VFACTOR.LOWER", "real", "0"},
                                              {46, "VFACTOR.UPPER", "real", "1"},
                                              {47, "VFACTOR", "real", "0"},
                                              {48, "LFACTOR.LOWER", "real", "0"},
                                              {49, "LFACTOR.UPPER", "real", "1"},
                                              {50, "LFACTOR", "real", "0"},
                                              {51, "ZFACTOR", "real", "1"},
                                              {52, "GEN(A)", "real", "0"},
                                              {53, "KVLE(A).SPEC", "specification", "4"},
                                              {54, "KVLE(A)", "real", "1"},
                                              {55, "EFF(A).SPEC", "specification", "4"},
                                              {56, "EFF(A)", "real", "1"},
                                              {57, "YIN(A)", "real", "1"},
                                              {58, "RESID(A).SPEC", "specification", "4"},
                                              {59, "RESID(A)", "real", "0"},
                                              {60, "KTOL", "real", "1e-30"},
                                              {64, "T.LOWER", "real", "-214"},
                                              {65, "T.UPPER", "real", "1995"},
                                              {66, "P.LOWER", "real", "1e-5"},
                                              {67, "P.UPPER", "real", "500"},
                                              {68, "PT", "real", "1"},
                                              {69, "PT.LOWER", "real", "1e-5"},
                                              {70, "PT.UPPER", "real", "500"}};

// The gaps in the expected ordinals are part of the test. 33 to 38 belong to the salt phases and
// 61 to 63 to the reactions, and with both sets empty they must not appear. The kinds count as
// well: T_25 and the bounds of VFR are integers, while the neighbouring values are reals.
TEST(EflashAssignments, OneComponentGetsEverySettingInOrder) {
  EflashSession s("PROPS_EFLASH", {"A"}, {}, {"A"});
  ASSERT_TRUE(s.SetUp());
  ExpectAssignments(s.Assignments(), kSettingsOfOne);
}

// The bound form: ACTC's value and bound follow XLOG (29, 30) and move every
// later ordinal two on; EFFTYPE, LSF, XS, VF, GEN and the bounds of T and P
// land on PARENT's objects, and PT reads PARENT's P.
TEST(EflashAssignments, TheBoundFormShiftsByTwoAndAssignsWhatItIsLinkedTo) {
  std::vector<Assigned> expected;
  // The line is copied on purpose, since its ordinal, target and value are rewritten while the
  // shared table has to stay as it is for the plain form.
  for (Assigned line : kSettingsOfOne) {
    // The shift comes before the insertion test at the end of the loop, and the two do not
    // collide: the old 29 is already 31 by then, so 28 still stands for XLOG(A) alone.
    if (line.ordinal >= 29) line.ordinal += 2;
    // Targets are compared as whole names, so VF gains the prefix but VF1, VFR and VFACTOR do not.
    // The bounds of T and P have to be listed separately for the same reason.
    for (const char* linked : {"EFFTYPE", "LSF", "XS(A)", "VF", "GEN(A)", "T.LOWER", "T.UPPER", "P.LOWER", "P.UPPER"})
      if (line.target == linked) line.target = "PARENT." + line.target;
    // Only the value of PT depends on the parent's pressure; PT.LOWER and PT.UPPER are other
    // targets and keep the limits of the plain form.
    if (line.target == "PT") line.value = "2.5";
    expected.push_back(line);
    // The two extra statements go in directly after XLOG, because the comparison is made in
    // execution order and not merely by ordinal.
    if (line.ordinal == 28) {
      expected.push_back({29, "ACTC(A)", "real", "1"});
      expected.push_back({30, "ACTC(A).UPPER", "real", "1e30"});
    }
  }
  EflashSession s("PROPS_EFLASH_EXT", {"A"}, {}, {"A"});
  // The parent's P is given a value other than the 1 that PT gets in the plain form. With 1 on
  // both sides the test could not tell a read of the parent's pressure from a fixed starting
  // value.
  ASSERT_TRUE(s.SetUp({{"PARENT.P", "2.5"}}));
  ExpectAssignments(s.Assignments(), expected);
}

// ----------------------------------------------- the worked chemistry, 33 on

TEST(EflashAssignments, TheWorkedChemistryGivesLocalSetsSaltStartAndExtents) {
  // Four components make each starting fraction 1 / 4 = 0.25, and this is where the later numbers
  // come from: the ion product of B and C is 0.25 * 0.25 = 0.0625, and the share of salt S is
  // 0.25.
  EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S"}, kWorkedChemistry);
  ASSERT_TRUE(s.SetUp());
  // The lines are in execution order, so ordinals can go back: 73 comes before 72, and 83 for one
  // component before 77 for the next. The local sets grow by whole reassignment. Reaction 1 gives
  // NRXN = 1, reaction 2 gives 1,2 by statement 71 and then enters NSRXN by 73, and reaction 3 is
  // not local, so statement 72 writes 1,2 again unchanged.
  const auto lines = s.Assignments();
  // Salt reaction 2 is the only member of the chemistry's NSRXN, so the elements are indexed by
  // the reaction's number and not by a position starting at 1.
  ExpectAssignments(Ordinals(lines, 33, 38), {{33, "SF(2).LOWER", "real", "0"},
                                              {34, "SF(2).UPPER", "real", "1"},
                                              {35, "SF(2)", "real", "0"},
                                              {36, "SFACTOR(2).LOWER", "real", "0"},
                                              {37, "SFACTOR(2).UPPER", "real", "1"},
                                              {38, "SFACTOR(2)", "real", "0"}});
  // Reaction 3 is not local, but its residual and extent are the chemistry's.
  ExpectAssignments(Ordinals(lines, 61, 63), {{61, "EQRESID(1).SPEC", "specification", "4"},
                                              {61, "EQRESID(2).SPEC", "specification", "4"},
                                              {61, "EQRESID(3).SPEC", "specification", "4"},
                                              {62, "EQRESID(1)", "real", "0"},
                                              {62, "EQRESID(2)", "real", "0"},
                                              {62, "EQRESID(3)", "real", "0"},
                                              {63, "EXT(1)", "real", "0"},
                                              {63, "EXT(2)", "real", "0"},
                                              {63, "EXT(3)", "real", "0"}});
  // C and S are each in reaction 2 alone: GEN / STOIC, 0 / 1 then 0 / -1.
  ExpectAssignments(Ordinals(lines, 71, 90), {{71, "NRXN", "general", "1\""},
                                              {71, "NRXN", "general", "1\"2\""},
                                              {73, "NSRXN", "general", "2\""},
                                              {72, "NRXN", "general", "1\"2\""},
                                              {75, "XIONPROD(2)", "real", "0.0625"},
                                              {83, "W(2, A)", "real", "0"},
                                              {77, "Y(B)", "real", "0"},
                                              {83, "W(2, B)", "real", "0"},
                                              {77, "Y(C)", "real", "0"},
                                              {83, "W(2, C)", "real", "0"},
                                              {76, "X(S)", "real", "0"},
                                              {77, "Y(S)", "real", "0"},
                                              {78, "W(2, S)", "real", "1"},
                                              {79, "XSALT(2)", "real", "0.25"},
                                              {80, "SFACTOR(2)", "integer", "0"},
                                              {84, "EXT(2)", "real", "0"},
                                              {84, "EXT(2)", "real", "-0"}});
}

TEST(EflashAssignments, TheBoundFormStartsNoExtentsAndEndsAtOrdinal85) {
  EflashSession s("PROPS_EFLASH_EXT", {"A", "B", "C", "S"}, kWorkedChemistry);
  ASSERT_TRUE(s.SetUp());
  // These are the plain form's ordinals plus two, for instance 71 becomes 73 and 83 becomes 85.
  // The extents, 84 in the plain form, would be 86 here, and the range runs on to 90 so that any
  // such statement would show up as an extra line. Y belongs to the parent, while X, W, XSALT and
  // SFACTOR are the flash's own.
  ExpectAssignments(Ordinals(s.Assignments(), 73, 90), {{73, "NRXN", "general", "1\""},
                                                        {73, "NRXN", "general", "1\"2\""},
                                                        {75, "NSRXN", "general", "2\""},
                                                        {74, "NRXN", "general", "1\"2\""},
                                                        {77, "XIONPROD(2)", "real", "0.0625"},
                                                        {85, "W(2, A)", "real", "0"},
                                                        {79, "PARENT.Y(B)", "real", "0"},
                                                        {85, "W(2, B)", "real", "0"},
                                                        {79, "PARENT.Y(C)", "real", "0"},
                                                        {85, "W(2, C)", "real", "0"},
                                                        {78, "X(S)", "real", "0"},
                                                        {79, "PARENT.Y(S)", "real", "0"},
                                                        {80, "W(2, S)", "real", "1"},
                                                        {81, "XSALT(2)", "real", "0.25"},
                                                        {82, "SFACTOR(2)", "integer", "0"}});
}

// The salt phase's slack: 0 when its salt's share exceeds 1e-5, else 1 when
// the ion product is below 1e-10, else 0.1; both limits belong to the next
// test. Two salts of one reaction: the later one's share decides.
TEST(EflashAssignments, TheSaltSlackFollowsTheSaltsShareThenTheIonProduct) {
  // One row per branch. The settings are applied to the flash and not to the chemistry, and the
  // expected ordinal tells which branch ran: 80 for slack 0, 81 for 1 and 82 for 0.1.
  struct Case {
    const char* what;
    PropertySettings flash;
    std::vector<Assigned> slack;
  };
  // The second and third rows put values exactly on the limits. A share of 1e-5 does not exceed
  // 1e-5, so the ion product decides: 1e-10 * 1 = 1e-10 is not below 1e-10 and gives 0.1, whereas
  // 1e-10 * 0.5 = 5e-11 is below and gives 1.
  const Case cases[] = {
      {"a share above 1e-5", {}, {{79, "XSALT(2)", "real", "0.25"}, {80, "SFACTOR(2)", "integer", "0"}}},
      {"a share of 1e-5 and an ion product of 1e-10",
       {{"XS(S)", "1e-5"}, {"X(B)", "1e-10"}, {"X(C)", "1"}},
       {{79, "XSALT(2)", "real", "1e-5"}, {82, "SFACTOR(2)", "real", "0.1"}}},
      {"an ion product below 1e-10",
       {{"XS(S)", "1e-5"}, {"X(B)", "1e-10"}, {"X(C)", "0.5"}},
       {{79, "XSALT(2)", "real", "1e-5"}, {81, "SFACTOR(2)", "integer", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S"}, kWorkedChemistry);
    // Values handed to the set-up prevail over the starting values: XS(S) would otherwise start at
    // 0.25 and the first branch would be taken in all three rows.
    ASSERT_TRUE(s.SetUp(c.flash));
    ExpectAssignments(Ordinals(s.Assignments(), 79, 82), c.slack);
  }

  // Works on a copy, so the shared chemistry stays unchanged for the other tests. S2 is declared a
  // second salt of the same reaction 2, and both salts then write the same XSALT(2) and
  // SFACTOR(2).
  PropertySettings twoSalts = kWorkedChemistry;
  twoSalts.push_back({"CTYPE(S2)", "Salt"});
  twoSalts.push_back({"CSALT(S2)", "2"});
  EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S", "S2"}, twoSalts, {"A", "B", "C", "S", "S2", "D"});
  // With five components S keeps the share 1 / 5 = 0.2 and sets the slack to 0. S2 comes later
  // with 1e-6, which is not above 1e-5, and the ion product 0.2 * 0.2 = 0.04 is not below 1e-10,
  // so the slack ends at 0.1. The order of the component list therefore decides the result.
  ASSERT_TRUE(s.SetUp({{"XS(S2)", "1e-6"}}));
  ExpectAssignments(Ordinals(s.Assignments(), 78, 82), {{78, "W(2, S)", "real", "1"},
                                                        {79, "XSALT(2)", "real", "0.2"},
                                                        {80, "SFACTOR(2)", "integer", "0"},
                                                        {78, "W(2, S2)", "real", "1"},
                                                        {79, "XSALT(2)", "real", "1e-6"},
                                                        {82, "SFACTOR(2)", "real", "0.1"}});
}

// The ion product multiplies X over P1 and X squared over P2; the product
// evaluators pass over the element at the position they are given.
TEST(EflashAssignments, TheIonProductTakesSinglesAndSquaresAndMayLeaveOneOut) {
  // With C's magnitude at 2 it moves from the singles to the squares, so that each set holds
  // exactly one species and each evaluator can be checked by itself.
  PropertySettings squared = kWorkedChemistry;
  squared.push_back({"STOIC(2, C)", "2"});  // P1(2) = {B}, P2(2) = {C}
  squared.push_back({"PROD(2)", "B,C,A"});  // A of magnitude 0 is in neither
  for (const char* type : {"PROPS_EFLASH", "PROPS_EFLASH_EXT"}) {
    SCOPED_TRACE(type);
    EflashSession s(type, {"A", "B", "C", "S"}, squared);
    // The two fractions differ so that a mix-up shows: 0.5 * 0.25 * 0.25 = 0.03125, while squaring
    // B instead of C would give 0.5 * 0.5 * 0.25 = 0.0625.
    ASSERT_TRUE(s.SetUp({{"X(B)", "0.5"}, {"X(C)", "0.25"}}));
    const int ordinal = std::string(type) == "PROPS_EFLASH" ? 75 : 77;
    ExpectAssignments(Ordinals(s.Assignments(), ordinal, ordinal), {{ordinal, "XIONPROD(2)", "real", "0.03125"}});
    // The evaluators take the reaction as an iterator, so a one-element range 2 to 2 is built and
    // advanced once; it has to stand on reaction 2 before it is passed on.
    KZ_IntegerSetIter r(KZ_IntSetValue(2, 2));
    ASSERT_TRUE(r.Next());
    // The two forms have evaluators of different names and classes. A failed dynamic cast means
    // the bound form, since the loop creates no third type, and this is what justifies the
    // unchecked cast in the second return.
    auto singles = [&](int leaveOut) {
      if (auto* plain = dynamic_cast<KZ_PROPS_EFLASH*>(s.flash)) return plain->Prod81046096(r, leaveOut);
      return static_cast<KZ_PROPS_EFLASH_EXT*>(s.flash)->Prod80751704(r, leaveOut);
    };
    auto squares = [&](int leaveOut) {
      if (auto* plain = dynamic_cast<KZ_PROPS_EFLASH*>(s.flash)) return plain->Prod81047032(r, leaveOut);
      return static_cast<KZ_PROPS_EFLASH_EXT*>(s.flash)->Prod80752648(r, leaveOut);
    };
    // Position -1 leaves nothing out, so the singles give X(B) = 0.5. Position 0 removes the only
    // element and leaves the empty product 1. Position 1 lies beyond the set, removes nothing and
    // gives 0.5 again.
    EXPECT_EQ(singles(-1), 0.5);
    EXPECT_EQ(singles(0), 1.0);
    EXPECT_EQ(singles(1), 0.5);
    // The squares hold C alone: 0.25 * 0.25 = 0.0625 in full, and the empty product 1 once C is
    // left out.
    EXPECT_EQ(squares(-1), 0.0625);
    EXPECT_EQ(squares(0), 1.0);
  }
}

// A salt reaction without products has the ion product 1; one that is no
// salt's CSALT gets W 0 throughout and keeps the slack of ordinal 38.
TEST(EflashAssignments, SaltReactionsWithoutIonsOrWithoutTheirSalt) {
  PropertySettings noIons = kWorkedChemistry;
  noIons.push_back({"PROD(2)", ""});
  EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S"}, noIons);
  // The share is put below 1e-5 so that the ion product gets to decide. The empty product 1 is not
  // below 1e-10, so the slack is 0.1 and not 1, where a product starting at 0 would have given 1.
  ASSERT_TRUE(s.SetUp({{"XS(S)", "1e-6"}}));
  ExpectAssignments(Ordinals(s.Assignments(), 75, 82), {{75, "XIONPROD(2)", "real", "1"},
                                                        {77, "Y(B)", "real", "0"},
                                                        {77, "Y(C)", "real", "0"},
                                                        {76, "X(S)", "real", "0"},
                                                        {77, "Y(S)", "real", "0"},
                                                        {78, "W(2, S)", "real", "1"},
                                                        {79, "XSALT(2)", "real", "1e-6"},
                                                        {82, "SFACTOR(2)", "real", "0.1"}});

  PropertySettings noSalt = kWorkedChemistry;
  // S stays a salt component, but no longer points at reaction 2, so that reaction has a salt
  // phase which no component claims.
  noSalt.push_back({"CSALT(S)", "0"});
  EflashSession t("PROPS_EFLASH", {"A", "B", "C", "S"}, noSalt);
  EXPECT_FALSE(t.SetUp()) << "the assignments run; the equations refuse a salt of no salt phase";
  const auto lines = t.Assignments();
  // Statements 78 to 82 are reached only through the salt of a reaction, so W = 1, the share and
  // the slack all fall away together.
  EXPECT_TRUE(Ordinals(lines, 78, 82).empty()) << ::testing::PrintToString(lines);
  // One zero of W for each of the four components, S included.
  EXPECT_EQ(Ordinals(lines, 83, 83).size(), 4u);
}

// Which switches start the extents, and which phases zero the vapour of
// non-"VLE" components; type tests ignore case.
TEST(EflashAssignments, SwitchesDecideTheExtentsAndTheVapourZeros) {
  // The extents are counted at ordinal 84 and the vapour zeros at 77. In the worked chemistry the
  // full numbers are 2, for C and S, and 3, for B, C and S.
  struct Case {
    PropertySettings flash;
    size_t extents, vapourZeros;
  };
  // The two switches act on different things. TCRXNS stops the extents but not the vapour zeros,
  // and is read without regard to case. Vapor-Only stops both, while Liquid-Only keeps the extents
  // and drops only the vapour zeros.
  const Case cases[] = {{{{"TCRXNS", "No"}}, 0, 3},
                        {{{"TCRXNS", "yes"}}, 2, 3},
                        {{{"TCRXNS", "YES"}}, 2, 3},
                        {{{"VALIDPHASES", "Vapor-Only"}}, 0, 0},
                        {{{"VALIDPHASES", "Liquid-Only"}}, 2, 0}};
  for (const Case& c : cases) {
    // The trace reads the first setting of a case, so each row needs at least one.
    SCOPED_TRACE(c.flash[0].first + "=" + c.flash[0].second);
    EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S"}, kWorkedChemistry);
    ASSERT_TRUE(s.SetUp(c.flash));
    const auto lines = s.Assignments();
    EXPECT_EQ(Ordinals(lines, 84, 84).size(), c.extents);
    EXPECT_EQ(Ordinals(lines, 77, 77).size(), c.vapourZeros);
  }
  // Both type words are written in small letters, the reaction's and the component's, because
  // separate statements test them: 73 for the reaction, 76 and 78 for the component.
  PropertySettings lower = kWorkedChemistry;
  lower.push_back({"CTYPE(S)", "salt"});
  lower.push_back({"RXN_TYPE(2)", "salt"});
  EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S"}, lower);
  ASSERT_TRUE(s.SetUp());
  const auto lines = s.Assignments();
  EXPECT_EQ(Ordinals(lines, 73, 73).size(), 1u) << "a salt reaction";
  EXPECT_EQ(Ordinals(lines, 76, 76).size(), 1u) << "a salt component";
  EXPECT_EQ(Ordinals(lines, 78, 78).size(), 1u);
}

// An empty component list: no per-component statement; a reaction with no
// species at all is complete, one with any species is not.
TEST(EflashAssignments, AnEmptyComponentListKeepsOnlyReactionsWithoutSpecies) {
  PropertySettings chemistry = kWorkedChemistry;
  // The first entry is overwritten by position, so NRXN has to remain the first setting of the
  // worked chemistry. Reaction 4 is only named here and given no species, which makes it complete
  // even with no components.
  chemistry[0] = {"NRXN", "1,2,3,4"};
  EflashSession s("PROPS_EFLASH", {}, chemistry);
  ASSERT_TRUE(s.SetUp());
  // Reactions 1 to 3 have species the empty list lacks, so each rewrites NRXN as empty by 72.
  // Reaction 2 also writes NSRXN as empty by 74, being a salt reaction that is not local. Reaction
  // 4 alone is added by 71.
  const auto lines = s.Assignments();
  ExpectAssignments(Ordinals(lines, 71, 90), {{72, "NRXN", "general", ""},
                                              {72, "NRXN", "general", ""},
                                              {74, "NSRXN", "general", ""},
                                              {72, "NRXN", "general", ""},
                                              {71, "NRXN", "general", "4\""}});
  for (const std::string& line : lines) EXPECT_EQ(line.find("(A)"), std::string::npos) << line;
}

// ------------------------------------------------------------- skipped data

// A coefficient of 0 starts no extent (its 0 of ordinal 63 stays); a local
// salt reaction the chemistry's NSRXN lacks, and a component the chemistry
// does not list, skip the statements that would reach their missing
// elements. The equations then refuse what they cannot state, and the
// set-up fails with their refusal alone.
TEST(EflashAssignments, StatementsThatWouldReachMissingElementsAreSkipped) {
  PropertySettings zero = kWorkedChemistry;
  // C's coefficient becomes 0, and an extent is started as GEN / STOIC, so the statement for C
  // would divide by zero. Only S is left, with 0 / -1 = -0.
  zero.push_back({"STOIC(2, C)", "0"});
  {
    EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S"}, zero);
    // The count is taken before the set-up and compared afterwards, since the skipped statement
    // has to pass without any report.
    const int diagnostics = host::DiagnosticCount();
    ASSERT_TRUE(s.SetUp());
    EXPECT_EQ(host::DiagnosticCount(), diagnostics);
    ExpectAssignments(Ordinals(s.Assignments(), 84, 84), {{84, "EXT(2)", "real", "-0"}});
  }
  // Salt reaction 2 is local, but the chemistry's NSRXN lacks it: no ion
  // product, no salt phase composition, share or slack.
  PropertySettings notListed = kWorkedChemistry;
  // Again replaced by position: NSRXN has to remain the second entry of the worked chemistry.
  // Reaction 2 keeps its salt type, so the flash still finds it by its own test of the reactions.
  notListed[1] = {"NSRXN", ""};
  {
    EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S"}, notListed);
    const int diagnostics = host::DiagnosticCount();
    EXPECT_FALSE(s.SetUp());
    // Exactly one new diagnostic is allowed. A statement that tried to reach a missing element and
    // reported it would raise the count further.
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1) << "the refusal alone";
    const auto lines = s.Assignments();
    EXPECT_EQ(Ordinals(lines, 73, 73).size(), 1u) << "still a local salt reaction";
    EXPECT_TRUE(Ordinals(lines, 75, 75).empty());
    EXPECT_TRUE(Ordinals(lines, 78, 83).empty()) << ::testing::PrintToString(lines);
    EXPECT_EQ(Ordinals(lines, 76, 77).size(), 4u) << "X(S), and Y of B, C and S";
  }
  // Component Z is unknown to the chemistry: none of its per-component
  // statements from 71 on.
  {
    // Z is in the flash's component list only. The chemistry's arrays therefore have no element
    // for it, and the statements that read them have to pass it over while the other four
    // components are handled as usual.
    EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S", "Z"}, kWorkedChemistry);
    const int diagnostics = host::DiagnosticCount();
    EXPECT_FALSE(s.SetUp());
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1) << "the refusal alone";
    const auto lines = s.Assignments();
    // Searching for Z with the closing bracket finds it as a single index, as in Y(Z), and as the
    // last of two, as in W(2, Z).
    for (const std::string& line : Ordinals(lines, 71, 90)) EXPECT_EQ(line.find("Z)"), std::string::npos) << line;
    // The extra component lowers S's share to 1 / 5 = 0.2, which is still above 1e-5, so the slack
    // takes branch 80.
    EXPECT_EQ(Ordinals(lines, 80, 80).size(), 1u) << "S is still the salt of reaction 2";
  }
}

// Unnamed, the flash sets up against the empty stand-in without a report; a
// name that designates no chemistry is the user's, refused once, and the
// set-up goes on against the stand-in.
TEST(EflashAssignments, AnUnnamedOrUnknownChemistryStandsInEmpty) {
  // The flag is also the number of diagnostics expected: added to the earlier count it gives 0 or
  // 1. Only the first pair spells out its type, and the second takes it from there.
  for (const auto& [name, refused] : {std::pair{"", false}, {"NoSuchChemistry", true}}) {
    // The sheet is put together by hand because no chemistry may be on it. The components are set
    // and the flash linked before the name is given and the set-up run.
    Flowsheet sheet;
    KZ_ModelType* flash = sheet.Add("F", CreateByFactory("PROPS_EFLASH"));
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(sheet.SetComponents(flash, {"A", "S"}));
    sheet.Link(flash);
    ASSERT_TRUE(sheet.SetValue(flash, "CHEMISTRYNAME", name));
    const int diagnostics = host::DiagnosticCount();
    // The set-up has to succeed in both cases: the unknown name is reported as a refused user
    // value, not as a failure of the flash.
    EXPECT_TRUE(sheet.SetUp(flash)) << name;
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + refused) << name;
    EXPECT_EQ(sheet.UserValueRefused(), refused) << name;
    EXPECT_EQ(static_cast<KZ_Matrix*>(flash->FindProperty("W"))->ElementCount(), 0) << name;
    // The links are state outside the sheet, so they are cleared at the end of each pass and the
    // second flash starts without those of the first.
    HostLinks::Clear();
  }
}

}  // namespace
