// The liquid-phase property sub-models through their factories and the
// driver: the plain type, its external-bound variant (standing alone, its
// state is PARENT's) and its entropy variant; members, the fourteen
// assignments, and the equations of each property mode.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kz_memory.h"
#include "kz_refs.h"
#include "support/host_session.h"
#include "support/sub_model_session.h"

namespace {

using LiquidSession = SubModelSession;

// Nineteen leaves out ComponentList, which heads the member list as a twentieth line. Thirteen
// counts ordinals, not lines: X is printed once per component, so three components give fifteen
// lines. Ordinal 14 is absent because POLYMERPROP keeps its default "No".
TEST(LiquidDriver, TheDefaultsGiveNineteenMembersThirteenAssignmentsAndFourEquations) {
  int exitCode = -1;
  // The exit code starts at -1, so a run that never fills it in cannot pass for the expected 0.
  const auto transcript = RunDriver("PROPS_LIQUID --set ComponentList=A,B,C", &exitCode);
  EXPECT_EQ(exitCode, 0);

  // Whole lines are compared, so the order, the double spaces and the "(none)" shown for an
  // undescribed member are all fixed here.
  const std::vector<std::string> members = {"  ComponentList  (none)  direction 0",
                                            "  GLOBALPROPMODE  \"Global property mode\"  direction 0",
                                            "  P_MAX  \"Pressure upper limit (bar)\"  direction 0",
                                            "  P_MIN  \"Pressure lower limit (bar)\"  direction 0",
                                            "  T_MAX  \"Temperature upper limit (C)\"  direction 0",
                                            "  T_MIN  \"Temperature lower limit (C)\"  direction 0",
                                            "  PROPMODE  \"Property calculation method\"  direction 0",
                                            "  T  (none)  direction 0",
                                            "  P  (none)  direction 0",
                                            "  X  (none)  direction 0",
                                            "  H  (none)  direction 0",
                                            "  RHO  (none)  direction 0",
                                            "  MW  (none)  direction 0",
                                            "  RHOM  (none)  direction 0",
                                            "  DSID  (none)  direction 0",
                                            "  POLYMERPROP  (none)  direction 0",
                                            "  SEGMENTS  (none)  direction 0",
                                            "  ZMOMC  (none)  direction 0",
                                            "  SFLOWC  (none)  direction 0",
                                            "  SMOMC  (none)  direction 0"};
  EXPECT_EQ(Section(transcript, "Members:"), members);

  // Ordinal, target and value of each line; the globals under their names.
  struct Line {
    // The same number recurs when one assignment fills several elements, as ordinal 11 does for
    // X(A), X(B) and X(C).
    int ordinal;
    std::string target, kind;
    double real;
    std::string text;
  };
  // Ordinals 7 to 10 repeat the limits set by 2 to 5: T.LOWER gets T_MIN's -214 and P.UPPER gets
  // P_MAX's 500. With three components each X is 1/3. Rows that stop at the number leave text
  // empty, and text rows hold a 0 that is not compared.
  const std::vector<Line> expected = {{1, "GLOBALPROPMODE", "text", 0, "\"Rigorous\""},
                                      {2, "P_MAX", "real", 500},
                                      {3, "P_MIN", "real", 1e-5},
                                      {4, "T_MAX", "real", 1995},
                                      {5, "T_MIN", "real", -214},
                                      {6, "PROPMODE", "text", 0, "\"Rigorous\""},
                                      {7, "T.LOWER", "real", -214},
                                      {8, "T.UPPER", "real", 1995},
                                      {9, "P.LOWER", "real", 1e-5},
                                      {10, "P.UPPER", "real", 500},
                                      {11, "X(A)", "real", 1.0 / 3},
                                      {11, "X(B)", "real", 1.0 / 3},
                                      {11, "X(C)", "real", 1.0 / 3},
                                      {12, "POLYMERPROP", "text", 0, "\"No\""},
                                      {13, "SEGMENTS", "set", 0, ""}};
  const auto assignments = Section(transcript, "Assignments:");
  // Fatal on purpose, because the loop below indexes both lists by the same i.
  ASSERT_EQ(assignments.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Line& e = expected[i];
    // The head runs through the two spaces before the value, so for SEGMENTS, an empty set, the
    // line is exactly the head and the rest is an empty string. The fatal prefix check below also
    // ensures that the line is long enough for the second substr, which would throw if it started
    // past the end.
    const std::string head = "  " + std::to_string(e.ordinal) + "  " + e.target + "  " + e.kind + "  ";
    ASSERT_EQ(assignments[i].substr(0, head.size()), head) << assignments[i];
    const std::string value = assignments[i].substr(head.size());
    // Reals are compared as numbers, so 1e-5 may be printed as 1e-05. The comparison is exact,
    // though: 1/3 has to be printed with enough digits to read back as the same double.
    if (e.kind == "real")
      EXPECT_EQ(std::stod(value), e.real) << assignments[i];
    else
      EXPECT_EQ(value, e.text) << assignments[i];
  }

  // Three procedure calls and one plain equation. The last is in prefix form,
  // opMinus(opDivide(RHOM, MW), RHO), which is RHOM / MW - RHO; with RHOM 800 and MW 20 it
  // vanishes at RHO 40.
  const std::vector<std::string> equations = {
      "  \"Rig_enth_mol_liq\", block 1: CALL KZProc_PENTH_MOL_LIQ: \"Rig_enth_mol_liq[1]\"",
      "  \"Rig_dens_mol_liq\", block 1: CALL KZProc_PDENS_MOL_LIQ: \"Rig_dens_mol_liq[1]\"",
      "  \"Rig_molweight\", block 1: CALL KZProc_PMOLWEIGHT: \"Rig_molweight[1]\"",
      "  \"Rig_dens_mass_liq\", block 1: opMinus opDivide RHOM MW RHO"};
  EXPECT_EQ(Section(transcript, "Equations:"), equations);
}

// --calls adds what each call passes; without it the transcript stays as it was.
TEST(LiquidDriver, CallsShowModeIdFlagAndArgumentsInOrder) {
  // Local mode is chosen because its calls differ most from one another: they include a nonzero
  // mode, a set flag, a constant argument and DSID passed from one call to the next.
  const std::string options = "PROPS_LIQUID --set ComponentList=A,B --set GLOBALPROPMODE=Local";
  const auto plain = RunDriver(options);
  const auto withCalls = RunDriver("--calls " + options);
  EXPECT_EQ(Section(withCalls, "Members:"), Section(plain, "Members:"));
  EXPECT_EQ(Section(withCalls, "Assignments:"), Section(plain, "Assignments:"));
  const std::vector<std::string> equations = {
      "  \"Loc_Params\", block 1: CALL KZProc_PLIQUID_PAR: \"Loc_Params[1]\"",
      "  \"Loc_enth_mol_liq\", block 1: CALL KZProc_PENTH_MOL_LIQL: \"Loc_enth_mol_liq[1]\"",
      "  \"Loc_dens_mass_liq\", block 1: CALL KZProc_PDENS_MASS_LIQL: \"Loc_dens_mass_liq[1]\"",
      "  \"Loc_molweight\", block 1: CALL KZProc_PMOLWEIGHTL: \"Loc_molweight[1]\"",
      "  \"Loc_dens_mol_liq\", block 1: opMinus opDivide RHOM MW RHO"};
  // The plain transcript is pinned first, since the lines with call details are then built from
  // the same strings.
  EXPECT_EQ(Section(plain, "Equations:"), equations);
  // One suffix for each equation above, in the same order, and the two lists must stay equally
  // long because they share an index. The last suffix is empty: the density relation is no call,
  // so --calls must leave its line unchanged.
  const std::vector<std::string> details = {"  mode 5, call id 87615016, flag 1: T P X(A) X(B) -> DSID",
                                            "  mode 0, call id 87615712, flag 0: T X(A) X(B) DSID 1 -> H",
                                            "  mode 0, call id 87616304, flag 0: T DSID 1 -> RHOM",
                                            "  mode 0, call id 87616880, flag 0: X(A) X(B) DSID -> MW", ""};
  const auto lines = Section(withCalls, "Equations:");
  ASSERT_EQ(lines.size(), equations.size());
  // Plain line plus suffix must equal the whole line, which shows that the option only appends and
  // rewrites nothing.
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], equations[i] + details[i]);
}

// Standing alone, the external-bound form's P, T and X are PARENT's: the
// bounds and the even composition land there.
TEST(LiquidDriver, TheExternalBoundFormBoundsTheStateItIsLinkedTo) {
  int exitCode = -1;
  const auto transcript = RunDriver("PROPS_LIQUID_EXT --set ComponentList=A,B", &exitCode);
  EXPECT_EQ(exitCode, 0);
  const auto members = Section(transcript, "Members:");
  // The slice taken below ends at the tenth member, so a shorter list has to stop the test here.
  ASSERT_GE(members.size(), 10u);
  // The linked state comes in the order P, T, X, ahead of PROPMODE, whereas the plain form lists
  // PROPMODE first and then T, P, X.
  const std::vector<std::string> externals = {"  P  (none)  direction 0", "  T  (none)  direction 0",
                                              "  X  (none)  direction 0",
                                              "  PROPMODE  \"Property calculation method\"  direction 0"};
  // Index 0 is ComponentList and 1 to 5 are the globals, so the externals and PROPMODE occupy 6 to
  // 9.
  EXPECT_EQ(std::vector<std::string>(members.begin() + 6, members.begin() + 10), externals);
  const auto assignments = Section(transcript, "Assignments:");
  // Thirteen ordinals, with ordinal 11 taking two lines for A and B, make fourteen. It is not the
  // polymer's assignment 14, which does not run here.
  ASSERT_EQ(assignments.size(), 14u);
  // These are compared as printed text, hence 1e-05 and not 1e-5. The composition is 1/2 for each
  // of the two components.
  const std::vector<std::string> linked = {"  7  PARENT.T.LOWER  real  -214",  "  8  PARENT.T.UPPER  real  1995",
                                           "  9  PARENT.P.LOWER  real  1e-05", "  10  PARENT.P.UPPER  real  500",
                                           "  11  PARENT.X(A)  real  0.5",     "  11  PARENT.X(B)  real  0.5"};
  // Six lines before these set the globals and PROPMODE, and two after them set POLYMERPROP and
  // SEGMENTS.
  EXPECT_EQ(std::vector<std::string>(assignments.begin() + 6, assignments.begin() + 12), linked);
}

// Registration order: the five globals, the externals (P, T, X), then the
// rest in declaration order; only the globals and PROPMODE are described.
TEST(LiquidMembers, EachFormRegistersItsMembersInOrder) {
  const std::vector<std::string> globals = {
      "GLOBALPROPMODE \"Global property mode\"", "P_MAX \"Pressure upper limit (bar)\"",
      "P_MIN \"Pressure lower limit (bar)\"", "T_MAX \"Temperature upper limit (C)\"",
      "T_MIN \"Temperature lower limit (C)\""};
  const std::string mode = "PROPMODE \"Property calculation method\"";
  const std::vector<std::string> polymer = {"POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"};
  // Builds a form's full list as globals, then the part that differs, then the polymer members. It
  // works on a copy, so the shared globals stay unchanged from one case to the next.
  auto list = [&](std::vector<std::string> middle) {
    std::vector<std::string> all = globals;
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), polymer.begin(), polymer.end());
    return all;
  };
  // The entropy form differs from the plain one by two insertions: S after MW, and DSID_ENTR after
  // DSID. A new member of a form belongs at its place in this order, as the lists are compared
  // whole.
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"PROPS_LIQUID", list({mode, "T", "P", "X", "H", "RHO", "MW", "RHOM", "DSID"})},
      {"PROPS_LIQUID_EXT", list({"P external", "T external", "X external", mode, "H", "RHO", "MW", "RHOM", "DSID"})},
      {"PROPS_LIQ_ENTR", list({mode, "T", "P", "X", "H", "RHO", "MW", "S", "RHOM", "DSID", "DSID_ENTR"})}};
  for (const auto& [type, expected] : cases) {
    // Entries are picked out by model pointer, and a released model's address may be given to the
    // next one, so each type starts with an empty journal.
    Journal::Clear();
    KZ_ModelType* model = CreateByFactory(type);
    ASSERT_NE(model, nullptr) << type;
    std::vector<std::string> registered;
    for (const auto& e : Journal::Of(JournalEntry::kRegister, model)) {
      // ComponentList is registered too, but the expected lists start at the globals.
      if (e.name == "ComponentList") continue;
      std::string row = e.name;
      // The description is optional, and a member without one yields its bare name. A description
      // added to a member such as T would therefore show up as a mismatch.
      if (e.description) row += " \"" + *e.description + "\"";
      if (e.text == "external") row += " external";
      EXPECT_EQ(e.a, 0) << type << " " << e.name;
      registered.push_back(row);
    }
    EXPECT_EQ(registered, expected) << type;
    model->Release();
  }
}

// The fourteen assignments of every form, in order, with the polymer switch
// given: the external-bound form's bounds and composition on PARENT's objects.
TEST(LiquidAssignments, EveryFormRunsTheSameFourteen) {
  // One component gives X a single row, so each ordinal appears once. PROPMODE is the target
  // twice: 6 sets it from the global mode and 14 sets it again for a polymer, which is why 14 has
  // to come after 6.
  const std::vector<std::pair<int, std::string>> own = {
      {1, "GLOBALPROPMODE"}, {2, "P_MAX"},        {3, "P_MIN"},     {4, "T_MAX"},    {5, "T_MIN"},
      {6, "PROPMODE"},       {7, "T.LOWER"},      {8, "T.UPPER"},   {9, "P.LOWER"},  {10, "P.UPPER"},
      {11, "X(A)"},          {12, "POLYMERPROP"}, {13, "SEGMENTS"}, {14, "PROPMODE"}};
  auto linked = own;
  // Rows are counted from zero, so 6 to 10 hold ordinals 7 to 11: the four bounds and X(A).
  // POLYMERPROP, SEGMENTS and both PROPMODE rows stay the form's own.
  for (int k = 6; k <= 10; ++k) linked[k].second = "PARENT." + linked[k].second;
  // Only the first row spells out std::pair; the type deduced from it applies to the brace-only
  // rows.
  for (const auto& [type, expected] :
       {std::pair{"PROPS_LIQUID", own}, {"PROPS_LIQ_ENTR", own}, {"PROPS_LIQUID_EXT", linked}}) {
    LiquidSession s(type, {"A"});
    // POLYMERPROP has to be "Yes" for assignment 14 to take part. Ordinal 12 is expected as well,
    // although the user has given its target a value.
    ASSERT_TRUE(s.SetUp({{"POLYMERPROP", "Yes"}})) << type;
    std::vector<std::pair<int, std::string>> assigned;
    // No model is named, so every recorded assignment is taken and entries left over from another
    // form would break the comparison. Paths are given relative to the model, which is where the
    // "PARENT." prefix shows.
    for (const auto& e : Journal::Of(JournalEntry::kAssign)) assigned.emplace_back(e.ordinal, e.PathFrom(s.model));
    EXPECT_EQ(assigned, expected) << type;
  }
}

// The user gives PARENT's objects their values; the bound form's defaults
// never overwrite them.
TEST(LiquidAssignments, TheUserSetsTheObjectsTheExternalBoundFormIsLinkedTo) {
  LiquidSession s("PROPS_LIQUID_EXT");
  // Both paths lead through the link: one gives P its value, the other T's lower bound, which
  // assignment 7 would otherwise fill from T_MIN.
  ASSERT_TRUE(s.SetUp({{"PARENT.P", "2.5"}, {"PARENT.T.LOWER", "-50"}}));
  KZ_Containable* parent = HostLinks::Parent();
  ASSERT_NE(parent, nullptr);
  // The casts are unchecked, so each path must lead to an object of the class named: P to the
  // variable itself, T.LOWER to a property of a variable.
  EXPECT_EQ(static_cast<KZ_REALVARIABLE*>(parent->FindPath("P"))->v(), 2.5);
  // The user's text "-50" must have arrived as a real, equal to YWValue(-50.0).
  EXPECT_EQ(static_cast<KZ_VarParamProp*>(parent->FindPath("T.LOWER"))->Value(), YWValue(-50.0));
  EXPECT_TRUE(s.Assigned(7).empty()) << "the user's bound stands";
}

// The equations and calls of each property mode, with two components and
// one segment: every statement in block 1.
using ModeCase = StatementCase;

// A plain char array, so every use wraps the text before it in std::string: two character arrays
// cannot be joined with +.
const char kLiquidDensity[] = "opMinus opDivide RHOM MW RHO";

// An empty fixture that only carries the parameter; each ModeCase becomes a test of its own, named
// by its first field.
class LiquidModes : public ::testing::TestWithParam<ModeCase> {};

// The case holds the type, the user's settings, the expected statements and the expected call
// details, and the shared helper does all the checking.
TEST_P(LiquidModes, EachModeStatesItsCallsAndTheDensityRelation) { ExpectStatements(GetParam()); }

// Calls carry an index, as in "Rig_molweight[1]", while the density relation has none. Here the
// calls yield H, RHO and MW, which leaves RHOM to the relation.
const std::vector<std::string> kLiquidRigorous = {"Rig_enth_mol_liq[1], 1: CALL", "Rig_dens_mol_liq[1], 1: CALL",
                                                  "Rig_molweight[1], 1: CALL",
                                                  std::string("Rig_dens_mass_liq, 1: ") + kLiquidDensity};
// One row per call, so there is one fewer than in the statement list: the density relation has no
// mode, id or flag.
const std::vector<std::string> kLiquidRigorousCalls = {
    "Rig_enth_mol_liq mode 0 id 87610760 flag 0: T P X(A) X(B) -> H",
    "Rig_dens_mol_liq mode 0 id 87611456 flag 0: T P X(A) X(B) -> RHO",
    "Rig_molweight mode 0 id 87613912 flag 0: X(A) X(B) -> MW"};
// The density roles swap against the rigorous mode: the call now yields RHOM, and the same
// relation, under another name, gives RHO. DSID is one more output, hence five statements where
// the rigorous mode has four.
const std::vector<std::string> kLiquidLocal = {"Loc_Params[1], 1: CALL", "Loc_enth_mol_liq[1], 1: CALL",
                                               "Loc_dens_mass_liq[1], 1: CALL", "Loc_molweight[1], 1: CALL",
                                               std::string("Loc_dens_mol_liq, 1: ") + kLiquidDensity};
// DSID: the first call's output, an input of the next three.
const std::vector<std::string> kLiquidLocalCalls = {
    "Loc_Params mode 5 id 87615016 flag 1: T P X(A) X(B) -> DSID",
    "Loc_enth_mol_liq mode 0 id 87615712 flag 0: T X(A) X(B) DSID 1 -> H",
    "Loc_dens_mass_liq mode 0 id 87616304 flag 0: T DSID 1 -> RHOM",
    "Loc_molweight mode 0 id 87616880 flag 0: X(A) X(B) DSID -> MW"};

// Each form has call ids of its own, but within a form a call shared by two branches keeps its id:
// Rig_molweight is 87613912 with and without a polymer. Polymer cases replace the H, RHO and, in
// the entropy form, S calls one for one and add ZMOMC, SFLOWC and SMOMC to the inputs; the
// molecular weight and the density relation stay. The entropy form's local evaluator reads
// DSID_ENTR, not DSID, and so depends on Loc_entr_par.
INSTANTIATE_TEST_SUITE_P(
    Liquid, LiquidModes,
    ::testing::Values(
        ModeCase{"Defaults", "PROPS_LIQUID", {}, kLiquidRigorous, kLiquidRigorousCalls},
        ModeCase{"RigorousInAnyCase",
                 "PROPS_LIQUID",
                 {{"PROPMODE", "rigorous"}, {"POLYMERPROP", "NO"}},
                 kLiquidRigorous,
                 kLiquidRigorousCalls},
        ModeCase{"Polymer",
                 "PROPS_LIQUID",
                 {{"POLYMERPROP", "Yes"}},
                 {"KZ_Eqn3[1], 1: CALL", "KZ_Eqn4[1], 1: CALL", "Rig_molweight[1], 1: CALL",
                  std::string("Rig_dens_mass_liq, 1: ") + kLiquidDensity},
                 {"KZ_Eqn3 mode 0 id 87612464 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> H",
                  "KZ_Eqn4 mode 0 id 87613392 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> RHO",
                  "Rig_molweight mode 0 id 87613912 flag 0: X(A) X(B) -> MW"}},
        ModeCase{"Local", "PROPS_LIQUID", {{"GLOBALPROPMODE", "Local"}}, kLiquidLocal, kLiquidLocalCalls},
        // The user's mode stands against the forced one; the polymer inputs
        // then take part in no equation.
        ModeCase{"LocalWithPolymer",
                 "PROPS_LIQUID",
                 {{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}},
                 kLiquidLocal,
                 kLiquidLocalCalls},
        // The same statements on the linked state, with call identifiers of its own.
        ModeCase{"ExtDefaults",
                 "PROPS_LIQUID_EXT",
                 {},
                 kLiquidRigorous,
                 {"Rig_enth_mol_liq mode 0 id 87629376 flag 0: PARENT.T PARENT.P PARENT.X(A) PARENT.X(B) -> H",
                  "Rig_dens_mol_liq mode 0 id 87630072 flag 0: PARENT.T PARENT.P PARENT.X(A) PARENT.X(B) -> RHO",
                  "Rig_molweight mode 0 id 87632528 flag 0: PARENT.X(A) PARENT.X(B) -> MW"}},
        ModeCase{"ExtPolymer",
                 "PROPS_LIQUID_EXT",
                 {{"POLYMERPROP", "yes"}},
                 {"KZ_Eqn3[1], 1: CALL", "KZ_Eqn4[1], 1: CALL", "Rig_molweight[1], 1: CALL",
                  std::string("Rig_dens_mass_liq, 1: ") + kLiquidDensity},
                 {"KZ_Eqn3 mode 0 id 87631080 flag 0: PARENT.T PARENT.P PARENT.X(A) PARENT.X(B) ZMOMC SFLOWC(S1) "
                  "SMOMC -> H",
                  "KZ_Eqn4 mode 0 id 87632008 flag 0: PARENT.T PARENT.P PARENT.X(A) PARENT.X(B) ZMOMC SFLOWC(S1) "
                  "SMOMC -> RHO",
                  "Rig_molweight mode 0 id 87632528 flag 0: PARENT.X(A) PARENT.X(B) -> MW"}},
        ModeCase{"ExtLocal",
                 "PROPS_LIQUID_EXT",
                 {{"GLOBALPROPMODE", "Local"}},
                 kLiquidLocal,
                 {"Loc_Params mode 5 id 87633632 flag 1: PARENT.T PARENT.P PARENT.X(A) PARENT.X(B) -> DSID",
                  "Loc_enth_mol_liq mode 0 id 87634328 flag 0: PARENT.T PARENT.X(A) PARENT.X(B) DSID 1 -> H",
                  "Loc_dens_mass_liq mode 0 id 87634920 flag 0: PARENT.T DSID 1 -> RHOM",
                  "Loc_molweight mode 0 id 87635496 flag 0: PARENT.X(A) PARENT.X(B) DSID -> MW"}},
        // One entropy call more in each rigorous branch, the polymer calls
        // numbered 4 to 6; in local mode the entropy's own parameter set
        // second and its evaluator last.
        ModeCase{"EntrDefaults",
                 "PROPS_LIQ_ENTR",
                 {},
                 {"Rig_enth_mol_liq[1], 1: CALL", "Rig_dens_mol_liq[1], 1: CALL", "Rig_entr_mol_liq[1], 1: CALL",
                  "Rig_molweight[1], 1: CALL", std::string("Rig_dens_mass_liq, 1: ") + kLiquidDensity},
                 {"Rig_enth_mol_liq mode 0 id 87650392 flag 0: T P X(A) X(B) -> H",
                  "Rig_dens_mol_liq mode 0 id 87651088 flag 0: T P X(A) X(B) -> RHO",
                  "Rig_entr_mol_liq mode 0 id 87651760 flag 0: T P X(A) X(B) -> S",
                  "Rig_molweight mode 0 id 87655120 flag 0: X(A) X(B) -> MW"}},
        ModeCase{"EntrPolymer",
                 "PROPS_LIQ_ENTR",
                 {{"POLYMERPROP", "Yes"}},
                 {"KZ_Eqn4[1], 1: CALL", "KZ_Eqn5[1], 1: CALL", "KZ_Eqn6[1], 1: CALL", "Rig_molweight[1], 1: CALL",
                  std::string("Rig_dens_mass_liq, 1: ") + kLiquidDensity},
                 {"KZ_Eqn4 mode 0 id 87652768 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> H",
                  "KZ_Eqn5 mode 0 id 87653696 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> RHO",
                  "KZ_Eqn6 mode 0 id 87654600 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> S",
                  "Rig_molweight mode 0 id 87655120 flag 0: X(A) X(B) -> MW"}},
        ModeCase{"EntrLocal",
                 "PROPS_LIQ_ENTR",
                 {{"GLOBALPROPMODE", "Local"}},
                 {"Loc_Params[1], 1: CALL", "Loc_entr_par[1], 1: CALL", "Loc_enth_mol_liq[1], 1: CALL",
                  "Loc_dens_mass_liq[1], 1: CALL", "Loc_molweight[1], 1: CALL",
                  std::string("Loc_dens_mol_liq, 1: ") + kLiquidDensity, "Loc_entr_mol_liq[1], 1: CALL"},
                 {"Loc_Params mode 5 id 87656224 flag 1: T P X(A) X(B) -> DSID",
                  "Loc_entr_par mode 5 id 87656928 flag 1: T P X(A) X(B) -> DSID_ENTR",
                  "Loc_enth_mol_liq mode 0 id 87657592 flag 0: T X(A) X(B) DSID 1 -> H",
                  "Loc_dens_mass_liq mode 0 id 87658184 flag 0: T DSID 1 -> RHOM",
                  "Loc_molweight mode 0 id 87658760 flag 0: X(A) X(B) DSID -> MW",
                  "Loc_entr_mol_liq mode 0 id 87659896 flag 0: T X(A) X(B) DSID_ENTR -> S"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bounds from the global limits as they are when the assignments run, 1/n
// per component with nothing for an empty list, the segments from the
// component list's option, and the mode forced for a polymer.
TEST(LiquidAssignments, BoundsFollowTheGlobalLimits) {
  // One limit of each pair is changed, so the bounds show both sources: T.LOWER and P.UPPER follow
  // the user's -100 and 100, while T.UPPER and P.LOWER keep the defaults 1995 and 1e-5.
  LiquidSession s("PROPS_LIQUID");
  ASSERT_TRUE(s.SetUp({{"T_MIN", "-100"}, {"P_MAX", "100"}}));
  const std::vector<std::pair<int, std::pair<std::string, double>>> bounds = {
      {7, {"T.LOWER", -100}}, {8, {"T.UPPER", 1995}}, {9, {"P.LOWER", 1e-5}}, {10, {"P.UPPER", 100}}};
  for (const auto& [ordinal, bound] : bounds) {
    const auto assigned = s.Assigned(ordinal);
    // Exactly one write per bound, and fatal because the element is read right after.
    ASSERT_EQ(assigned.size(), 1u) << ordinal;
    EXPECT_EQ(assigned[0].first, bound.first);
    EXPECT_EQ(assigned[0].second, YWValue(bound.second)) << bound.first;
  }
}

TEST(LiquidAssignments, EachComponentStartsAtOneOverTheirNumber) {
  // With no components the expected list is empty, so no 1/0 is ever written. Otherwise the shares
  // add up to one: 1 for A alone, 1/3 each for A, B and C.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::pair<std::string, YWValue>>>> cases = {
      {{}, {}},
      {{"A"}, {{"X(A)", YWValue(1.0)}}},
      {{"A", "B", "C"}, {{"X(A)", YWValue(1.0 / 3)}, {"X(B)", YWValue(1.0 / 3)}, {"X(C)", YWValue(1.0 / 3)}}}};
  for (const auto& [components, expected] : cases) {
    LiquidSession s("PROPS_LIQUID", components);
    ASSERT_TRUE(s.SetUp({}));
    // The whole list is compared, so an extra element fails as surely as a wrong value, and the
    // empty case is really checked.
    EXPECT_EQ(s.Assigned(11), expected) << components.size() << " components";
  }
}

TEST(LiquidAssignments, SegmentsComeFromTheComponentListsOption) {
  LiquidSession s("PROPS_LIQUID");
  // The option is set on the component list before the set-up, because assignment 13 reads it when
  // the assignments run; set later, it would not reach SEGMENTS.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\"")));
  ASSERT_TRUE(s.SetUp({}));
  const auto assigned = s.Assigned(13);
  ASSERT_EQ(assigned.size(), 1u);
  EXPECT_EQ(assigned[0].first, "SEGMENTS");
  EXPECT_EQ(assigned[0].second, KZ_StrSetValue("S1\"S2\""));
}

TEST(LiquidAssignments, APolymerForcesTheRigorousModeWhateverTheGlobalMode) {
  // Two spellings, since the switch is recognised whatever its case.
  for (const char* polymer : {"Yes", "yes"}) {
    LiquidSession s("PROPS_LIQUID");
    ASSERT_TRUE(s.SetUp({{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", polymer}}));
    // Assignment 6 still copies the global "Local" into PROPMODE, and 14 then replaces it. This
    // works only because PROPMODE was not given by the user; a value of the user's own would
    // stand.
    EXPECT_EQ(s.Assigned(6), (std::vector<std::pair<std::string, YWValue>>{{"PROPMODE", YWValue("Local")}}));
    EXPECT_EQ(s.Assigned(14), (std::vector<std::pair<std::string, YWValue>>{{"PROPMODE", YWValue("Rigorous")}}));
    // Four statements are the rigorous count, where local mode would write five, so the equations
    // followed the forced mode and not the global one.
    EXPECT_EQ(s.Written().size(), 4u) << polymer;
  }
  // The counterpart without a polymer: assignment 14 writes nothing, and the copied "Local"
  // remains.
  LiquidSession plain("PROPS_LIQUID");
  ASSERT_TRUE(plain.SetUp({{"GLOBALPROPMODE", "Local"}}));
  EXPECT_TRUE(plain.Assigned(14).empty());
}

// A declaration that the host allocator cannot supply in the expression
// pass fails the pass, with a diagnostic naming its call; nothing is left
// behind once the flowsheet goes.
TEST(LiquidFailures, ADeclarationWithoutMemoryFailsTheExpressionPass) {
  // Counted before the session exists, so that everything the session allocates must be gone again
  // at the final comparison.
  const long live = host_test::LiveBlocks();
  {
    LiquidSession s("PROPS_LIQUID");
    KZ_ModelType& model = *s.model;
    // The steps of a set-up are run by hand here, in their usual order, so that the failure can be
    // armed between counting the equations and the expression pass.
    model.SetDims();
    model.ExecuteAssignments(0, 0);
    // This counter is static and shared by all models, so it is reset before the equations are set
    // up; otherwise the value would depend on the tests that ran earlier.
    KZ_ModelType::m_stLastGroup = 0;
    // Four is the count for the default rigorous mode, and shows that the first pass succeeded
    // before memory is withheld.
    ASSERT_EQ(model.SetUpEquations(), 4);
    std::vector<int> rows(64), cols(64);
    int* r = rows.data();
    int* c = cols.data();
    // Armed only now, so the one failing allocation falls in the expression pass and not in an
    // earlier step.
    host_test::FailNextAllocations(1);  // the first call's declaration
    ::testing::internal::CaptureStderr();
    const int result = model.JacPattern(r, c, nullptr);
    const std::string diagnostics = ::testing::internal::GetCapturedStderr();
    // Disarmed straight after the pass, so a failure that was not used up cannot hit the checks or
    // the session's teardown.
    host_test::FailNextAllocations(0);
    EXPECT_LT(result, 0);
    // Rig_enth_mol_liq is the first statement of the rigorous mode, so it is the one that meets
    // the failed allocation.
    EXPECT_NE(diagnostics.find("no memory for the procedure call \"Rig_enth_mol_liq\""), std::string::npos)
        << diagnostics;
  }
  // Placed outside the inner block, since the session has to be destroyed before the blocks are
  // counted.
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

// Both passes agree under every mode and polymer switch, with 0, 1 and 3
// components; the counts do not depend on the number of components.
struct PassCase {
  // The first three fields select the form and its branch.
  const char* type;
  const char* mode;
  const char* polymer;
  // The number of statements expected, the same for each component list tried.
  int equations;
};

class LiquidPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(LiquidPasses, BothPassesAgree) {
  // PROPMODE is given directly, not through the global mode, so a polymer cannot force "Rigorous"
  // and the local cases with "Yes" really stay local.
  const PassCase& c = GetParam();
  ExpectAgreeingPasses(c.type, {{"PROPMODE", c.mode}, {"POLYMERPROP", c.polymer}}, c.equations,
                       {{}, {"A"}, {"A", "B", "C"}});
}

// The polymer switch never changes a count, because its calls replace others one for one or, in
// local mode, are not used. The entropy form has one statement more in rigorous mode, 5 against 4,
// and two more in local mode, 7 against 5: a parameter call and an evaluator. An equation added to
// a branch changes every row that uses it.
INSTANTIATE_TEST_SUITE_P(
    Liquid, LiquidPasses,
    ::testing::Values(PassCase{"PROPS_LIQUID", "Rigorous", "No", 4}, PassCase{"PROPS_LIQUID", "Rigorous", "Yes", 4},
                      PassCase{"PROPS_LIQUID", "Local", "No", 5}, PassCase{"PROPS_LIQUID", "Local", "Yes", 5},
                      PassCase{"PROPS_LIQUID_EXT", "Rigorous", "No", 4},
                      PassCase{"PROPS_LIQUID_EXT", "Rigorous", "Yes", 4},
                      PassCase{"PROPS_LIQUID_EXT", "Local", "No", 5}, PassCase{"PROPS_LIQUID_EXT", "Local", "Yes", 5},
                      PassCase{"PROPS_LIQ_ENTR", "Rigorous", "No", 5}, PassCase{"PROPS_LIQ_ENTR", "Rigorous", "Yes", 5},
                      PassCase{"PROPS_LIQ_ENTR", "Local", "No", 7}, PassCase{"PROPS_LIQ_ENTR", "Local", "Yes", 7}));

}  // namespace
