// The two-phase flash with entropy through its factory and the driver: its
// 48 members, its 31 assignments, and the flash's equations with the
// mixture entropy in a block of its own and the phase entropies in every
// branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "support/flash_switches.h"
#include "support/property_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// Runs the type through the command-line driver and reads back the printed member table. The names
// are compared as one ordered list, so a member that is moved, renamed or added fails here even if
// nothing else in the output changes. A few whole lines are then compared for their descriptions.
TEST(Flash2EntrDriver, FortyEightMembersWithTheEntropiesAndTheirHandles) {
  // Starts at -1 so that a driver run that never sets the code cannot pass for a success, which is
  // 0.
  int exitCode = -1;
  const Lines transcript = RunDriver("PROPS_FLASH2_ENTR --set ComponentList=A,B,C", &exitCode);
  EXPECT_EQ(exitCode, 0);
  Lines names;
  // A member line is two spaces, the name, two spaces, then the description. For "  EFFTYPE
  // \"Efficiency type\"  direction 0" the search from position 2 finds the next double space at 9,
  // so 9 - 2 = 7 characters are kept: "EFFTYPE". Single spaces inside a description do no harm,
  // because the cut comes at the first double space after the name.
  for (const std::string& line : Section(transcript, "Members:"))
    names.push_back(line.substr(2, line.find("  ", 2) - 2));
  // The list holds 49 names: the component list that was set on the command line, followed by the
  // 48 members. The order is part of the expectation, and the indices used further down count from
  // ComponentList as 0.
  const Lines expected = {"ComponentList",
                          "GLOBALFLASHBASIS",
                          "GLOBALFLASHSMOOTHTOL",
                          "GLOBALPROPDAMPING",
                          "GLOBALPROPMODE",
                          "P_MAX",
                          "P_MIN",
                          "T_MAX",
                          "T_MIN",
                          "PROPMODE",
                          "EFFTYPE",
                          "FLASHBASIS",
                          "PROPDAMPING",
                          "FLASHSMOOTHTOL",
                          "VALIDPHASES",
                          "T",
                          "P",
                          "X",
                          "Y",
                          "Z",
                          "LF",
                          "VF",
                          "VFR",
                          "H",
                          "HL",
                          "HV",
                          "RHOL",
                          "RHOV",
                          "MWL",
                          "MWV",
                          "EFF",
                          "YIN",
                          "RESID",
                          "S",
                          "SL",
                          "SV",
                          "K",
                          "RHOML",
                          "VFACTOR",
                          "LFACTOR",
                          "ZFACTOR",
                          "DSID",
                          "DSID_ENTR_VAP",
                          "DSID_ENTR_LIQ",
                          "POLYMERPROP",
                          "SEGMENTS",
                          "ZMOMC",
                          "SFLOWC",
                          "SMOMC"};
  EXPECT_EQ(names, expected);
  const Lines members = Section(transcript, "Members:");
  // Position 10 is EFFTYPE in the list above, as 14 is VALIDPHASES, 30 is EFF and 33 is S. The
  // four samples cover both forms of the description column: quoted text where the member has one,
  // and "(none)" where it has not. Inserting a member before any of them shifts these indices too.
  EXPECT_EQ(members[10], "  EFFTYPE  \"Efficiency type\"  direction 0");
  EXPECT_EQ(members[14], "  VALIDPHASES  (none)  direction 0");
  EXPECT_EQ(members[30], "  EFF  \"Component VLE efficiency\"  direction 0");
  EXPECT_EQ(members[33], "  S  (none)  direction 0");
}

// VALIDPHASES right after the switches; YIN specified but given no value;
// the entropies and their handles get nothing.
TEST(Flash2EntrAssignments, ThirtyAssignmentsWithThePhasesFirstAndTheReferenceVapourSpecified) {
  // Four components make the starting fractions easy to tell from other constants: each of X, Y
  // and Z gets 1/4 = 0.25 per component.
  PropertySession s("PROPS_FLASH2_ENTR", {"A", "B", "C", "D"});
  // The segment set goes in before SetUp, so it is already there when the assignments run, and it
  // comes back as step 30. Each name in the set string is closed by a double quote, so one segment
  // is S1 followed by a quote.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
  ASSERT_TRUE(s.SetUp({}));
  // The leading number belongs to the statement, not to the single write: a statement over the
  // component list repeats its number for each component, so step 19 appears four times, for X(A)
  // to X(D). The limits come before the bounds that carry the same values, T_MIN in step 8 and
  // T.LOWER in step 15 both being -214. EFF and RESID get their specification first and their
  // value in the next step, while YIN stops at the specification in step 26. The VFR bounds are
  // expected as integers, so they are spelled out instead of using Real.
  const std::vector<AssignedValue> expected = {Text(1, "GLOBALFLASHBASIS", "Equation"),
                                               Real(2, "GLOBALFLASHSMOOTHTOL", 1e-6),
                                               Text(3, "GLOBALPROPDAMPING", "Off"),
                                               Text(4, "GLOBALPROPMODE", "Rigorous"),
                                               Real(5, "P_MAX", 500),
                                               Real(6, "P_MIN", 1e-5),
                                               Real(7, "T_MAX", 1995),
                                               Real(8, "T_MIN", -214),
                                               Text(9, "PROPMODE", "Rigorous"),
                                               Text(10, "EFFTYPE", "Vaporization"),
                                               Text(11, "FLASHBASIS", "Equation"),
                                               Text(12, "PROPDAMPING", "Off"),
                                               Real(13, "FLASHSMOOTHTOL", 1e-6),
                                               Text(14, "VALIDPHASES", "Vapor-Liquid"),
                                               Real(15, "T.LOWER", -214),
                                               Real(16, "T.UPPER", 1995),
                                               Real(17, "P.LOWER", 1e-5),
                                               Real(18, "P.UPPER", 500),
                                               Real(19, "X(A)", 0.25),
                                               Real(19, "X(B)", 0.25),
                                               Real(19, "X(C)", 0.25),
                                               Real(19, "X(D)", 0.25),
                                               Real(20, "Y(A)", 0.25),
                                               Real(20, "Y(B)", 0.25),
                                               Real(20, "Y(C)", 0.25),
                                               Real(20, "Y(D)", 0.25),
                                               Real(21, "Z(A)", 0.25),
                                               Real(21, "Z(B)", 0.25),
                                               Real(21, "Z(C)", 0.25),
                                               Real(21, "Z(D)", 0.25),
                                               {22, "VFR.LOWER", "integer", YWValue(-1)},
                                               {23, "VFR.UPPER", "integer", YWValue(2)},
                                               Spec4(24, "EFF(A).SPEC"),
                                               Spec4(24, "EFF(B).SPEC"),
                                               Spec4(24, "EFF(C).SPEC"),
                                               Spec4(24, "EFF(D).SPEC"),
                                               Real(25, "EFF(A)", 1.0),
                                               Real(25, "EFF(B)", 1.0),
                                               Real(25, "EFF(C)", 1.0),
                                               Real(25, "EFF(D)", 1.0),
                                               Spec4(26, "YIN(A).SPEC"),
                                               Spec4(26, "YIN(B).SPEC"),
                                               Spec4(26, "YIN(C).SPEC"),
                                               Spec4(26, "YIN(D).SPEC"),
                                               Spec4(27, "RESID(A).SPEC"),
                                               Spec4(27, "RESID(B).SPEC"),
                                               Spec4(27, "RESID(C).SPEC"),
                                               Spec4(27, "RESID(D).SPEC"),
                                               Real(28, "RESID(A)", 0.0),
                                               Real(28, "RESID(B)", 0.0),
                                               Real(28, "RESID(C)", 0.0),
                                               Real(28, "RESID(D)", 0.0),
                                               Text(29, "POLYMERPROP", "No"),
                                               {30, "SEGMENTS", "set", KZ_StrSetValue("S1\"")}};
  // Compares the whole log, so number, target, kind, value and order must all match; an extra
  // write anywhere fails as surely as a missing one.
  EXPECT_EQ(s.Assignments(), expected);

  // A second session for the one assignment the default run does not reach. Local properties are
  // asked for together with polymers, and the last write must still be step 31 putting PROPMODE to
  // Rigorous, so polymers win over the global mode. The odd spelling "yEs" shows that the test on
  // POLYMERPROP ignores case.
  PropertySession polymer("PROPS_FLASH2_ENTR");
  ASSERT_TRUE(polymer.SetUp({{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", "yEs"}}));
  EXPECT_EQ(polymer.Assignments().back(), Text(31, "PROPMODE", "Rigorous"));
}

// Two components and one segment.
const Lines kFlash2EntrHead = {"Phase_fractions, 1: opMinus 1.0 opPlus VF LF",
                               "Required_VF, 2: opMinus VFR opPlus opMinus VF VFACTOR LFACTOR",
                               "Entr_constraint, 3: opMinus S opPlus opTimes VF SV opTimes LF SL"};
// Kept apart from the other balances because the Procedure branch states it without the component
// balances, and the PH flash leaves it out altogether.
const char kFlash2EntrEnthalpyBalance[] = "Enth_constraint, 4: opMinus H opPlus opTimes VF HV opTimes LF HL";
// The balances of the equation-based branches, written for components A and B. Each component
// gives Z - (VF * Y + LF * X). Equilibrium2 is (VFACTOR + sum of Y) - (LFACTOR + sum of X), with
// opEnd closing each sum; with both factors at zero it asks for equal sums in the two phases.
const Lines kFlash2EntrBalances = {
    kFlash2EntrEnthalpyBalance, "Comp_constraint, 4: opMinus Z(A) opPlus opTimes VF Y(A) opTimes LF X(A)",
    "Comp_constraint, 4: opMinus Z(B) opPlus opTimes VF Y(B) opTimes LF X(B)",
    "Equilibrium2, 4: opMinus opPlus VFACTOR opSigma Y(A) Y(B) opEnd opPlus LFACTOR opSigma X(A) X(B) opEnd"};
// Equilibrium3 and Equilibrium4 are calls that both return ZFACTOR, one from LF and LFACTOR and
// the other from VF and VFACTOR. Equilibrium5 is -1 + ZFACTOR, so it holds the shared result at 1
// and thereby ties both pairs.
const Lines kFlash2EntrFactors = {"Equilibrium3[1], 4: CALL", "Equilibrium4[1], 4: CALL",
                                  "Equilibrium5, 4: opPlus -1.0 ZFACTOR"};
// Builds the open equation between mass and molar liquid density for the local and procedure
// branches, which differ only in its name. It reads 0.05 * RHOML / MWL - 0.05 * RHOL, so RHOML =
// RHOL * MWL and the 0.05 only scales the residual. With RHOL 10 and MWL 20, RHOML must be 200:
// 0.05 * 200 / 20 = 0.5 = 0.05 * 10.
std::string Flash2EntrDensity(const char* name) {
  return std::string(name) + ", 4: opMinus opDivide opTimes 0.05 RHOML MWL opTimes 0.05 RHOL";
}
// Shared by the three rigorous cases, with or without polymers, since none of these calls takes a
// polymer moment. The liquid molecular weight belongs here as well, in the position where the type
// states it.
const Lines kFlash2EntrRigorousVapour = {"Rig_enth_mol_vap[1], 4: CALL", "Rig_dens_mol_vap[1], 4: CALL",
                                         "Rig_MW_liq[1], 4: CALL", "Rig_MW_vap[1], 4: CALL",
                                         "Rig_entr_mol_vap[1], 4: CALL"};
// A call line gives the name, mode, identifier and flag, then the inputs and, after the arrow, the
// outputs. The argument order is compared literally, so swapping two inputs of a call fails the
// test although the equation list would look the same.
const Lines kFlash2EntrFactorCalls = {"Equilibrium3 mode 20 id 87886184 flag 0: LF LFACTOR -> ZFACTOR",
                                      "Equilibrium4 mode 20 id 87886784 flag 0: VF VFACTOR -> ZFACTOR"};
// One line for each call in kFlash2EntrRigorousVapour and in the same order, so an edit to one
// list usually needs the same edit in the other.
const Lines kFlash2EntrRigorousVapourCalls = {"Rig_enth_mol_vap mode 0 id 87889704 flag 0: T P Y(A) Y(B) -> HV",
                                              "Rig_dens_mol_vap mode 0 id 87890400 flag 0: T P Y(A) Y(B) -> RHOV",
                                              "Rig_MW_liq mode 0 id 87890896 flag 0: X(A) X(B) -> MWL",
                                              "Rig_MW_vap mode 0 id 87891392 flag 0: Y(A) Y(B) -> MWV",
                                              "Rig_entr_mol_vap mode 0 id 87892072 flag 0: T P Y(A) Y(B) -> SV"};
// The procedure branches state the factor pair in a place of their own: names, arguments and mode
// match kFlash2EntrFactorCalls, but the identifiers differ. Using the wrong list in a case
// therefore fails on the identifiers alone.
const Lines kFlash2EntrProcedureFactorCalls = {"Equilibrium3 mode 20 id 87916912 flag 0: LF LFACTOR -> ZFACTOR",
                                               "Equilibrium4 mode 20 id 87917512 flag 0: VF VFACTOR -> ZFACTOR"};
// Four calls against the five equations of kProcedureVapour, because the liquid density relation
// there is an open equation and makes no call.
const Lines kProcedureVapourCalls = {"Proc_dens_mol_vap mode 0 id 87937064 flag 0: T P Y(A) Y(B) -> RHOV",
                                     "Proc_MW_liq mode 0 id 87938056 flag 0: X(A) X(B) -> MWL",
                                     "Proc_MW_vap mode 0 id 87938552 flag 0: Y(A) Y(B) -> MWV",
                                     "Proc_entr_mol_vap mode 0 id 87939296 flag 0: T P Y(A) Y(B) -> SV"};
// Closes both procedure cases, after the calls for the liquid. The density relation stands second,
// between the vapour density and the molecular weights, and that place matters because the lists
// are compared in order.
const Lines kProcedureVapour = {"Proc_dens_mol_vap[1], 4: CALL", Flash2EntrDensity("Proc_mole_dens_liq"),
                                "Proc_MW_liq[1], 4: CALL", "Proc_MW_vap[1], 4: CALL", "Proc_entr_mol_vap[1], 4: CALL"};

// One configuration with what it must produce: the switches to set, the equations as written, and
// the calls behind them. The name also becomes the last part of the test's name, so it must be
// unique within the suite and may hold only characters that GoogleTest accepts there.
struct Flash2EntrBranchCase {
  const char* name;
  PropertySettings settings;
  Lines equations, calls;
};

// GoogleTest finds this overload through the namespace of the type and uses it to print the
// parameter. Without it the struct would be shown as a dump of its bytes.
void PrintTo(const Flash2EntrBranchCase& c, std::ostream* out) { *out << c.name; }

// Carries the parameter only; each test builds its own session, so the cases share no state and
// can run in any order or alone.
class Flash2EntrBranches : public ::testing::TestWithParam<Flash2EntrBranchCase> {};

// Sets up one branch on the session's default components, A and B, and compares both views of the
// model. The equations show one line per scalar output, the calls one line per call. Proc_flash
// makes the difference plain: its single call has the outputs Y, X, VF, HV and HL, which become
// [1_1], [1_2], [2_1], [2_2], [3], [4] and [5], seven equations in all.
TEST_P(Flash2EntrBranches, EachBranchStatesItsEquationsAndCalls) {
  PropertySession s("PROPS_FLASH2_ENTR");
  // One segment is set in every case, also where polymers are off. It shows only in the polymer
  // calls, as SFLOWC(S1); the other calls must stay free of it.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
  ASSERT_TRUE(s.SetUp(GetParam().settings));
  EXPECT_EQ(s.Written(), GetParam().equations);
  EXPECT_EQ(CallLines(*s.model), GetParam().calls);
}

// Each list is joined from the shared pieces in the order the type states them. With polymers on,
// the liquid calls gain ZMOMC, SFLOWC and SMOMC while the vapour calls stay as they are. The
// Murphree case writes its efficiency openly as Y = YIN + EFF * (K * X - YIN): with YIN 0.2, K * X
// 0.4 and EFF 0.5, Y is 0.3. Loc_Equilibrium1a appears once per component, since it is called anew
// for each one, with the same identifier.
INSTANTIATE_TEST_SUITE_P(
    Flash2Entr, Flash2EntrBranches,
    ::testing::Values(
        // No "Rig_mole_dens_liq": RHOML stands in no equation here.
        Flash2EntrBranchCase{
            "Rigorous",
            {},
            Join({kFlash2EntrHead,
                  kFlash2EntrBalances,
                  kFlash2EntrFactors,
                  kFlash2EntrRigorousVapour,
                  {"Rig_enth_mol_liq[1], 4: CALL", "Rig_dens_mol_liq[1], 4: CALL", "Rig_entr_mol_liq[1], 4: CALL",
                   "Rig_Equilibrium1a[1_1], 4: CALL", "Rig_Equilibrium1a[1_2], 4: CALL"}}),
            Join({kFlash2EntrFactorCalls,
                  kFlash2EntrRigorousVapourCalls,
                  {"Rig_enth_mol_liq mode 0 id 87892912 flag 0: T P X(A) X(B) -> HL",
                   "Rig_dens_mol_liq mode 0 id 87893608 flag 0: T P X(A) X(B) -> RHOL",
                   "Rig_entr_mol_liq mode 0 id 87894280 flag 0: T P X(A) X(B) -> SL",
                   "Rig_Equilibrium1a mode 0 id 87895376 flag 0: Y(A) Y(B) X(A) X(B) EFF(A) EFF(B) 0.0 T P "
                   "VALIDPHASES -> RESID(A) RESID(B)"}})},
        Flash2EntrBranchCase{
            "PolymerMurphree",
            {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}},
            Join({kFlash2EntrHead,
                  kFlash2EntrBalances,
                  kFlash2EntrFactors,
                  kFlash2EntrRigorousVapour,
                  {"KZ_Eqn22[1], 4: CALL", "KZ_Eqn23[1], 4: CALL", "KZ_Eqn24[1], 4: CALL", "KZ_Eqn25[1_1], 4: CALL",
                   "KZ_Eqn25[1_2], 4: CALL",
                   "Rig_Equilibrium1b, 4: opMinus Y(A) opPlus YIN(A) opTimes EFF(A) opMinus opTimes K(A) X(A) "
                   "YIN(A)",
                   "Rig_Equilibrium1b, 4: opMinus Y(B) opPlus YIN(B) opTimes EFF(B) opMinus opTimes K(B) X(B) "
                   "YIN(B)"}}),
            Join({kFlash2EntrFactorCalls,
                  kFlash2EntrRigorousVapourCalls,
                  {"KZ_Eqn22 mode 0 id 87897552 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> HL",
                   "KZ_Eqn23 mode 0 id 87898488 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL",
                   "KZ_Eqn24 mode 0 id 87899400 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> SL",
                   "KZ_Eqn25 mode 0 id 87900392 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC Y(A) Y(B) -> K(A) "
                   "K(B)"}})},
        Flash2EntrBranchCase{
            "Polymer",
            {{"POLYMERPROP", "Yes"}},
            Join({kFlash2EntrHead,
                  kFlash2EntrBalances,
                  kFlash2EntrFactors,
                  kFlash2EntrRigorousVapour,
                  {"KZ_Eqn22[1], 4: CALL", "KZ_Eqn23[1], 4: CALL", "KZ_Eqn24[1], 4: CALL", "KZ_Eqn25[1_1], 4: CALL",
                   "KZ_Eqn25[1_2], 4: CALL", "Rig_Equilibrium1a[1_1], 4: CALL", "Rig_Equilibrium1a[1_2], 4: CALL"}}),
            Join({kFlash2EntrFactorCalls,
                  kFlash2EntrRigorousVapourCalls,
                  {"KZ_Eqn22 mode 0 id 87897552 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> HL",
                   "KZ_Eqn23 mode 0 id 87898488 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL",
                   "KZ_Eqn24 mode 0 id 87899400 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> SL",
                   "KZ_Eqn25 mode 0 id 87900392 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC Y(A) Y(B) -> K(A) "
                   "K(B)",
                   "Rig_Equilibrium1a mode 0 id 87901704 flag 0: Y(A) Y(B) X(A) X(B) EFF(A) EFF(B) 0.0 T P "
                   "ZMOMC SFLOWC(S1) SMOMC VALIDPHASES -> RESID(A) RESID(B)"}})},
        // Two entropy parameter fits of their own, then their evaluators,
        // end the local branch; neither takes the damping flag or DSID.
        Flash2EntrBranchCase{
            "LocalDamped",
            {{"GLOBALPROPMODE", "Local"}, {"PROPDAMPING", "On"}},
            Join({kFlash2EntrHead,
                  kFlash2EntrBalances,
                  kFlash2EntrFactors,
                  {"Loc_flash2_par[1], 4: CALL", "Loc_Equilibrium1a[1], 4: CALL", "Loc_Equilibrium1a[1], 4: CALL",
                   "Loc_enth_mol_vap[1], 4: CALL", "Loc_dens_mol_vap[1], 4: CALL", "Loc_enth_mol_liq[1], 4: CALL",
                   "Loc_dens_mass_liq[1], 4: CALL", "Loc_MW_liq[1], 4: CALL", Flash2EntrDensity("Loc_mole_dens_liq"),
                   "Loc_MW_vap[1], 4: CALL", "Loc_kvalues[1_1], 4: CALL", "Loc_kvalues[1_2], 4: CALL",
                   "Loc_entr_liq_par[1], 4: CALL", "Loc_entr_vap_par[1], 4: CALL", "Loc_entr_mol_vap[1], 4: CALL",
                   "Loc_entr_mol_liq[1], 4: CALL"}}),
            Join({kFlash2EntrFactorCalls,
                  {"Loc_flash2_par mode 10 id 87905784 flag 1: T P X(A) X(B) Y(A) Y(B) LF K(A) K(B) HL HV RHOML "
                   "RHOV MWL MWV 1 -> DSID",
                   "Loc_Equilibrium1a mode 0 id 87907024 flag 0: Y(A) X(A) EFF(A) 0.0 T P \"A\" DSID 1 -> "
                   "RESID(A)",
                   "Loc_Equilibrium1a mode 0 id 87907024 flag 0: Y(B) X(B) EFF(B) 0.0 T P \"B\" DSID 1 -> "
                   "RESID(B)",
                   "Loc_enth_mol_vap mode 0 id 87909112 flag 0: T P Y(A) Y(B) DSID -> HV",
                   "Loc_dens_mol_vap mode 0 id 87909784 flag 0: T P DSID -> RHOV",
                   "Loc_enth_mol_liq mode 0 id 87910456 flag 0: T X(A) X(B) DSID 1 -> HL",
                   "Loc_dens_mass_liq mode 0 id 87911064 flag 0: T DSID 1 -> RHOML",
                   "Loc_MW_liq mode 0 id 87911640 flag 0: X(A) X(B) DSID -> MWL",
                   "Loc_MW_vap mode 0 id 87912712 flag 0: Y(A) Y(B) DSID -> MWV",
                   "Loc_kvalues mode 0 id 87913432 flag 0: T P DSID 1 -> K(A) K(B)",
                   "Loc_entr_liq_par mode 5 id 87914136 flag 1: T P X(A) X(B) -> DSID_ENTR_LIQ",
                   "Loc_entr_vap_par mode 5 id 87914816 flag 1: T P Y(A) Y(B) -> DSID_ENTR_VAP",
                   "Loc_entr_mol_vap mode 0 id 87915592 flag 0: T P Y(A) Y(B) DSID_ENTR_VAP -> SV",
                   "Loc_entr_mol_liq mode 0 id 87916272 flag 0: T X(A) X(B) DSID_ENTR_LIQ -> SL"}})},
        Flash2EntrBranchCase{
            "Procedure",
            {{"GLOBALFLASHBASIS", "Procedure"}},
            Join({kFlash2EntrHead,
                  kFlash2EntrFactors,
                  {kFlash2EntrEnthalpyBalance, "Proc_flash[1_1], 4: CALL", "Proc_flash[1_2], 4: CALL",
                   "Proc_flash[2_1], 4: CALL", "Proc_flash[2_2], 4: CALL", "Proc_flash[3], 4: CALL",
                   "Proc_flash[4], 4: CALL", "Proc_flash[5], 4: CALL", "Proc_dens_mol_liq[1], 4: CALL",
                   "Proc_kvalues[1_1], 4: CALL", "Proc_kvalues[1_2], 4: CALL", "Proc_entr_mol_liq[1], 4: CALL"},
                  kProcedureVapour}),
            Join({kFlash2EntrProcedureFactorCalls,
                  {"Proc_flash mode 100 id 87929648 flag 0: T P Z(A) Z(B) -> Y(A) Y(B) X(A) X(B) VF HV HL",
                   "Proc_dens_mol_liq mode 0 id 87931960 flag 0: T P X(A) X(B) -> RHOL",
                   "Proc_kvalues mode 0 id 87932712 flag 0: T P X(A) X(B) Y(A) Y(B) -> K(A) K(B)",
                   "Proc_entr_mol_liq mode 0 id 87933408 flag 0: T P X(A) X(B) -> SL"},
                  kProcedureVapourCalls})},
        // H is an input of the PH flash: no enthalpy balance, but the
        // entropy constraint stands.
        Flash2EntrBranchCase{
            "ProcedurePHPolymer",
            {{"GLOBALFLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash2EntrHead,
                  kFlash2EntrFactors,
                  {"Proc_flashPHPol[1], 4: CALL", "Proc_flashPHPol[2], 4: CALL", "Proc_flashPHPol[3_1], 4: CALL",
                   "Proc_flashPHPol[3_2], 4: CALL", "Proc_flashPHPol[4_1], 4: CALL", "Proc_flashPHPol[4_2], 4: CALL",
                   "Proc_flashPHPol[5], 4: CALL", "Proc_flashPHPol[6], 4: CALL", "Proc_dens_mol_liqPol[1], 4: CALL",
                   "Proc_kvaluesPol[1_1], 4: CALL", "Proc_kvaluesPol[1_2], 4: CALL", "Proc_entr_mol_pol[1], 4: CALL"},
                  kProcedureVapour}),
            Join({kFlash2EntrProcedureFactorCalls,
                  {"Proc_flashPHPol mode 100 id 87920560 flag 0: P H Z(A) Z(B) ZMOMC SFLOWC(S1) SMOMC -> T VF "
                   "Y(A) Y(B) X(A) X(B) HV HL",
                   "Proc_dens_mol_liqPol mode 0 id 87934432 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL",
                   "Proc_kvaluesPol mode 0 id 87935440 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC Y(A) Y(B) -> "
                   "K(A) K(B)",
                   "Proc_entr_mol_pol mode 0 id 87936376 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> SL"},
                  kProcedureVapourCalls})}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is one flash basis with its expected equation counts. The basis is varied by the
// suite and the remaining switches by the loop inside the test, so a failure names the basis in
// the test and the rest in the message.
class Flash2EntrPasses : public ::testing::TestWithParam<BasisCounts> {};

// The plain flash's counts with one more for the entropy constraint and the
// entropy calls of the branch (two rigorous, four local, two after a
// procedure flash), one fewer for the absent "Rig_mole_dens_liq"; the
// entropy constraint stands third in every configuration.
TEST_P(Flash2EntrPasses, BothPassesAgreeUnderEverySwitch) {
  const BasisCounts& counts = GetParam();
  // The assertions sit in a lambda, so a fatal one leaves only the current configuration and the
  // loop goes on to the next. That is why every message carries the description of its
  // configuration.
  ForEverySwitch([&](const std::vector<std::string>& components, const FlashSwitches& switches) {
    const std::string where = switches.Describe(components.size());
    PropertySession s("PROPS_FLASH2_ENTR", components);
    // Two segments here, against one in the branch cases, so that members indexed by segment are
    // met with more than one element. The counts below do not depend on the number of segments.
    ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\""))) << where;
    ASSERT_TRUE(s.SetUp(switches.Under(counts.basis))) << where;
    EXPECT_EQ(s.Equations(), counts.Of(switches, components.size())) << where;
    const Lines written = s.Written();
    // Must be fatal: the next check reads the third line, which exists only if at least three were
    // written.
    ASSERT_GE(written.size(), 3u) << where;
    EXPECT_EQ(written[2], kFlash2EntrHead[2]) << where;
    // Searching backwards from position 0 can match only at the start of the line, so this counts
    // the equations whose name begins so. None may appear under any switch.
    EXPECT_EQ(std::count_if(written.begin(), written.end(),
                            [](const std::string& line) { return line.rfind("Rig_mole_dens_liq", 0) == 0; }),
              0)
        << where;
    auto agreement = host::CheckPassAgreement(*s.model);
    EXPECT_TRUE(agreement.Agrees()) << where << "\n" << agreement.Report();
  });
}

// Each pair is a fixed count and a count per component, for rigorous, rigorous polymer and local
// properties in turn. Two components under Equation give 16 + 2 * 2 = 20, 16 + 3 * 2 = 22 and 20 +
// 3 * 2 = 26, the lengths of the Rigorous, Polymer and LocalDamped lists above. SmoothEquation has
// one fixed equation fewer. The procedure bases repeat one pair because the switches do not change
// their count: 17 + 3 * 2 = 23, with or without polymers.
INSTANTIATE_TEST_SUITE_P(Flash2Entr, Flash2EntrPasses,
                         ::testing::Values(BasisCounts{"Equation", {16, 2}, {16, 3}, {20, 3}},
                                           BasisCounts{"SmoothEquation", {15, 2}, {15, 3}, {19, 3}},
                                           BasisCounts{"Procedure", {17, 3}, {17, 3}, {17, 3}},
                                           BasisCounts{"ProcedurePH", {17, 3}, {17, 3}, {17, 3}},
                                           BasisCounts{"ProcedurePV", {17, 3}, {17, 3}, {17, 3}},
                                           BasisCounts{"ProcedureTV", {17, 3}, {17, 3}, {17, 3}}),
                         [](const auto& info) { return std::string(info.param.basis); });

// Every call statement of the type, met over all branches: its name and its
// own identifier, the two damping forms of the fit and the two phase-factor
// pairs each with their own.
TEST(Flash2EntrCalls, EveryCallStatementPassesItsOwnIdentifier) {
  // A set, because the same call is met again under many switches; repeats collapse, and only
  // distinct pairs count.
  std::set<std::pair<std::string, int>> met;
  for (const char* basis : {"Equation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    ForEverySwitch([&](const std::vector<std::string>& components, const FlashSwitches& switches) {
      // The identifiers do not change with the number of components, so one component is enough
      // and the larger lists are skipped. The return leaves only this configuration.
      if (components.size() != 1) return;
      PropertySession s("PROPS_FLASH2_ENTR", components);
      ASSERT_TRUE(s.SetUp(switches.Under(basis))) << basis << ", " << switches.Describe(1);
      for (const std::string& line : CallLines(*s.model)) {
        // Steps over the four characters of " id " to the first digit. In "Rig_MW_liq mode 0 id
        // 87890896 flag 0: ..." the marker is found at 17, the number starts at 21 and the next
        // space is at 29, so 8 digits are read. The name is whatever stands before the first
        // space. This depends on the format of the call lines, so a change there must be followed
        // here.
        const size_t id = line.find(" id ") + 4;
        met.emplace(line.substr(0, line.find(' ')), std::stoi(line.substr(id, line.find(' ', id) - id)));
      }
    });
  // Four names stand twice with different identifiers: Equilibrium3 and Equilibrium4 for the
  // equation and procedure sides, Rig_Equilibrium1a without and with the polymer arguments, and
  // Loc_flash2_par for its two damping forms. A new call statement in the type needs its own row
  // here and a higher count below.
  const std::set<std::pair<std::string, int>> expected = {
      {"Equilibrium3", 87886184},      {"Equilibrium4", 87886784},
      {"Rig_enth_mol_vap", 87889704},  {"Rig_dens_mol_vap", 87890400},
      {"Rig_MW_liq", 87890896},        {"Rig_MW_vap", 87891392},
      {"Rig_entr_mol_vap", 87892072},  {"Rig_enth_mol_liq", 87892912},
      {"Rig_dens_mol_liq", 87893608},  {"Rig_entr_mol_liq", 87894280},
      {"Rig_Equilibrium1a", 87895376}, {"Rig_Equilibrium1b", 87896520},
      {"KZ_Eqn22", 87897552},          {"KZ_Eqn23", 87898488},
      {"KZ_Eqn24", 87899400},          {"KZ_Eqn25", 87900392},
      {"Rig_Equilibrium1a", 87901704}, {"Loc_flash2_par", 87904232},
      {"Loc_flash2_par", 87905784},    {"Loc_Equilibrium1a", 87907024},
      {"Loc_Equilibrium1b", 87908288}, {"Loc_enth_mol_vap", 87909112},
      {"Loc_dens_mol_vap", 87909784},  {"Loc_enth_mol_liq", 87910456},
      {"Loc_dens_mass_liq", 87911064}, {"Loc_MW_liq", 87911640},
      {"Loc_MW_vap", 87912712},        {"Loc_kvalues", 87913432},
      {"Loc_entr_liq_par", 87914136},  {"Loc_entr_vap_par", 87914816},
      {"Loc_entr_mol_vap", 87915592},  {"Loc_entr_mol_liq", 87916272},
      {"Equilibrium3", 87916912},      {"Equilibrium4", 87917512},
      {"Proc_flashPH", 87919104},      {"Proc_flashPHPol", 87920560},
      {"Proc_flashPV", 87922688},      {"Proc_flashPVOL", 87924064},
      {"Proc_flashTV", 87926168},      {"Proc_flashTVOL", 87927544},
      {"Proc_flash", 87929648},        {"Proc_flashPol", 87931016},
      {"Proc_dens_mol_liq", 87931960}, {"Proc_kvalues", 87932712},
      {"Proc_entr_mol_liq", 87933408}, {"Proc_dens_mol_liqPol", 87934432},
      {"Proc_kvaluesPol", 87935440},   {"Proc_entr_mol_pol", 87936376},
      {"Proc_dens_mol_vap", 87937064}, {"Proc_MW_liq", 87938056},
      {"Proc_MW_vap", 87938552},       {"Proc_entr_mol_vap", 87939296}};
  // The size is checked on its own so that a missing or extra call shows as a plain number before
  // the long difference between the two sets.
  EXPECT_EQ(met.size(), 52u);
  EXPECT_EQ(met, expected);
}

}  // namespace
