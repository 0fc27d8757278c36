// The two-phase flash sub-model through its factory and the driver: its 43
// members, its 31 assignments, and its equations under every flash basis,
// property mode, polymer switch, efficiency type and damping switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/arrays.h"
#include "kz_agreement.h"
#include "kz_memory.h"
#include "properties/flash2.h"
#include "support/flash_switches.h"
#include "support/property_session.h"
#include "support/slopes.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// ------------------------------------------------------------ the driver

TEST(Flash2Driver, TheDefaultsRegisterTheMembersInOrderAndStateTheRigorousEquationFlash) {
  // Starts at a value other than success, so a run that never sets it fails the check.
  int exitCode = -1;
  const Lines transcript = RunDriver("PROPS_FLASH2 --set ComponentList=A,B", &exitCode);
  EXPECT_EQ(exitCode, 0);

  // ComponentList and the globals come first, the globals by name, and the model's own members
  // follow in the order they are registered. ComponentList is not among the 43 members that belong
  // to the flash itself.
  const Lines members = {"  ComponentList  (none)  direction 0",
                         "  GLOBALFLASHBASIS  \"Global flash calculation method\"  direction 0",
                         "  GLOBALFLASHSMOOTHTOL  \"Global tolerance for SmoothEquation flash\"  direction 0",
                         "  GLOBALPROPDAMPING  \"Flag for damping local property coefficients\"  direction 0",
                         "  GLOBALPROPMODE  \"Global property mode\"  direction 0",
                         "  P_MAX  \"Pressure upper limit (bar)\"  direction 0",
                         "  P_MIN  \"Pressure lower limit (bar)\"  direction 0",
                         "  T_MAX  \"Temperature upper limit (C)\"  direction 0",
                         "  T_MIN  \"Temperature lower limit (C)\"  direction 0",
                         "  PROPMODE  \"Property calculation method\"  direction 0",
                         "  EFFTYPE  \"Efficiency type\"  direction 0",
                         "  FLASHBASIS  \"Basis for solving flash\"  direction 0",
                         "  PROPDAMPING  \"Local property damping flag\"  direction 0",
                         "  FLASHSMOOTHTOL  \"Tolerance for SmoothEquation Flash\"  direction 0",
                         "  T  (none)  direction 0",
                         "  P  (none)  direction 0",
                         "  X  (none)  direction 0",
                         "  Y  (none)  direction 0",
                         "  Z  (none)  direction 0",
                         "  LF  (none)  direction 0",
                         "  VF  (none)  direction 0",
                         "  VFR  (none)  direction 0",
                         "  H  (none)  direction 0",
                         "  HL  (none)  direction 0",
                         "  HV  (none)  direction 0",
                         "  RHOL  (none)  direction 0",
                         "  RHOV  (none)  direction 0",
                         "  MWL  (none)  direction 0",
                         "  MWV  (none)  direction 0",
                         "  EFF  \"Component VLE efficiency\"  direction 0",
                         "  YIN  (none)  direction 0",
                         "  RESID  (none)  direction 0",
                         "  K  (none)  direction 0",
                         "  RHOML  (none)  direction 0",
                         "  VFACTOR  (none)  direction 0",
                         "  LFACTOR  (none)  direction 0",
                         "  ZFACTOR  (none)  direction 0",
                         "  DSID  (none)  direction 0",
                         "  POLYMERPROP  (none)  direction 0",
                         "  SEGMENTS  (none)  direction 0",
                         "  ZMOMC  (none)  direction 0",
                         "  SFLOWC  (none)  direction 0",
                         "  SMOMC  (none)  direction 0",
                         "  VALIDPHASES  (none)  direction 0"};
  EXPECT_EQ(Section(transcript, "Members:"), members);

  // Operators precede their operands: "opMinus 1.0 opPlus VF LF" is 1.0 - (VF + LF). A sum of
  // variable length runs from opSigma to opEnd. A call names one equation per output element, so
  // the last line has [1_1] and [1_2] for the two elements of its first output. The density line
  // is no call, since it needs only RHOML, MWL and RHOL.
  const Lines equations = {
      "  \"Phase_fractions\", block 1: opMinus 1.0 opPlus VF LF",
      "  \"Required_VF\", block 2: opMinus VFR opPlus opMinus VF VFACTOR LFACTOR",
      "  \"Enth_constraint\", block 3: opMinus H opPlus opTimes VF HV opTimes LF HL",
      "  \"Comp_constraint\", block 3: opMinus Z(A) opPlus opTimes VF Y(A) opTimes LF X(A)",
      "  \"Comp_constraint\", block 3: opMinus Z(B) opPlus opTimes VF Y(B) opTimes LF X(B)",
      "  \"Equilibrium2\", block 3: opMinus opPlus VFACTOR opSigma Y(A) Y(B) opEnd opPlus LFACTOR opSigma X(A) X(B) "
      "opEnd",
      "  \"Equilibrium3\", block 3: CALL KZProc_PPHASEFAC: \"Equilibrium3[1]\"",
      "  \"Equilibrium4\", block 3: CALL KZProc_PPHASEFAC: \"Equilibrium4[1]\"",
      "  \"Equilibrium5\", block 3: opPlus -1.0 ZFACTOR",
      "  \"Rig_enth_mol_vap\", block 3: CALL KZProc_PENTH_MOL_VAP: \"Rig_enth_mol_vap[1]\"",
      "  \"Rig_dens_mol_vap\", block 3: CALL KZProc_PDENS_MOL_VAP: \"Rig_dens_mol_vap[1]\"",
      "  \"Rig_mole_dens_liq\", block 3: opMinus opDivide opTimes 0.05 RHOML MWL opTimes 0.05 RHOL",
      "  \"Rig_MW_liq\", block 3: CALL KZProc_PMOLWEIGHT: \"Rig_MW_liq[1]\"",
      "  \"Rig_MW_vap\", block 3: CALL KZProc_PMOLWEIGHT: \"Rig_MW_vap[1]\"",
      "  \"Rig_enth_mol_liq\", block 3: CALL KZProc_PENTH_MOL_LIQ: \"Rig_enth_mol_liq[1]\"",
      "  \"Rig_dens_mol_liq\", block 3: CALL KZProc_PDENS_MOL_LIQ: \"Rig_dens_mol_liq[1]\"",
      "  \"Rig_Equilibrium1a\", block 3: CALL KZProc_PYKX: \"Rig_Equilibrium1a[1_1]\" \"Rig_Equilibrium1a[1_2]\""};
  EXPECT_EQ(Section(transcript, "Equations:"), equations);
}

// ------------------------------------------------------------ assignments

TEST(Flash2Assignments, ThirtyAssignmentsFollowTheGlobalsInTheirOrder) {
  // With three components the starting compositions are 1/3, which no fixed default such as 0.5
  // could imitate.
  PropertySession s("PROPS_FLASH2", {"A", "B", "C"});
  // The segments have to be there before SetUp, since ordinal 29 copies them into the flash.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\"")));
  // Nothing is set by the user, so no default is overruled and ordinals 1 to 30 all appear. Number
  // 31 needs a polymer.
  ASSERT_TRUE(s.SetUp({}));
  const double third = 1.0 / 3;
  // The order carries meaning. The globals (1 to 8) come before the parameters that copy them (9
  // and 11 to 13) and the bounds that read them (14 to 17): T.LOWER can be -214 only because T_MIN
  // was assigned at 8. The eight statements over the components give three entries each, so there
  // are 22 + 8 * 3 = 46 entries in all.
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
                                               Real(14, "T.LOWER", -214),
                                               Real(15, "T.UPPER", 1995),
                                               Real(16, "P.LOWER", 1e-5),
                                               Real(17, "P.UPPER", 500),
                                               Real(18, "X(A)", third),
                                               Real(18, "X(B)", third),
                                               Real(18, "X(C)", third),
                                               Real(19, "Y(A)", third),
                                               Real(19, "Y(B)", third),
                                               Real(19, "Y(C)", third),
                                               Real(20, "Z(A)", third),
                                               Real(20, "Z(B)", third),
                                               Real(20, "Z(C)", third),
                                               // Integer bounds, narrower than the class's -1 and 1001.
                                               Integer(21, "VFR.LOWER", -1),
                                               Integer(22, "VFR.UPPER", 2),
                                               // Every specification before any value.
                                               Spec4(23, "EFF(A).SPEC"),
                                               Spec4(23, "EFF(B).SPEC"),
                                               Spec4(23, "EFF(C).SPEC"),
                                               Real(24, "EFF(A)", 1.0),
                                               Real(24, "EFF(B)", 1.0),
                                               Real(24, "EFF(C)", 1.0),
                                               Real(25, "YIN(A)", third),
                                               Real(25, "YIN(B)", third),
                                               Real(25, "YIN(C)", third),
                                               Spec4(26, "RESID(A).SPEC"),
                                               Spec4(26, "RESID(B).SPEC"),
                                               Spec4(26, "RESID(C).SPEC"),
                                               Real(27, "RESID(A)", 0.0),
                                               Real(27, "RESID(B)", 0.0),
                                               Real(27, "RESID(C)", 0.0),
                                               Text(28, "POLYMERPROP", "No"),
                                               {29, "SEGMENTS", "set", KZ_StrSetValue("S1\"S2\"")},
                                               Text(30, "VALIDPHASES", "Vapor-Liquid")};
  // Compares order and length too, so an additional or repeated assignment fails as well as a
  // wrong value.
  EXPECT_EQ(s.Assignments(), expected);
}

// The copies and bounds take the globals as they are when the assignments
// run; an empty list assigns no array element and divides by nothing; a
// polymer forces the rigorous mode last. Of the 31 ordinals, 22 assign one
// value each (31 only for a polymer) and eight one per component; the
// globals' defaults that the user's values overrule do not count.
TEST(Flash2Assignments, CopiesBoundsAndTheForcedModeFollowWhatTheyRead) {
  // The entries in among are searched for in any position, and count is the total number of values
  // assigned. Together they check the interesting entries without writing out the full list, while
  // an unexpected extra assignment still shows in the total.
  struct Case {
    const char* what;
    std::vector<std::string> components;
    PropertySettings settings;
    std::vector<AssignedValue> among;
    size_t count;
  };
  // The first case overrules four global defaults: 22 + 8 - 4 = 26 values for one component, whose
  // X is 1/1. The empty list leaves the 22 single values. The polymer case adds ordinal 31 and
  // loses 4 and 28 to the user: 23 + 16 - 2 = 37. It expects PROPMODE twice, first "Local" as
  // copied at 9 and then "Rigorous" as forced at 31.
  const Case cases[] = {
      {"globals changed",
       {"A"},
       {{"GLOBALFLASHSMOOTHTOL", "0.001"}, {"T_MIN", "-50"}, {"P_MAX", "100"}, {"GLOBALPROPMODE", "Local"}},
       {Text(9, "PROPMODE", "Local"), Real(13, "FLASHSMOOTHTOL", 0.001), Real(14, "T.LOWER", -50),
        Real(17, "P.UPPER", 100), Real(18, "X(A)", 1.0)},
       22 + 8 - 4},
      {"empty list", {}, {}, {Integer(21, "VFR.LOWER", -1), Text(30, "VALIDPHASES", "Vapor-Liquid")}, 22},
      // The user's "yes" stands against the default "No" of ordinal 28.
      {"polymer in any case",
       {"A", "B"},
       {{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", "yes"}},
       {Text(9, "PROPMODE", "Local"), Text(31, "PROPMODE", "Rigorous")},
       23 + 2 * 8 - 2},
  };
  for (const Case& c : cases) {
    // A new session for each case, so that no user value carries over to the next.
    PropertySession s("PROPS_FLASH2", c.components);
    ASSERT_TRUE(s.SetUp(c.settings)) << c.what;
    const auto assigned = s.Assignments();
    for (const AssignedValue& wanted : c.among)
      EXPECT_NE(std::find(assigned.begin(), assigned.end(), wanted), assigned.end())
          << c.what << ": " << ::testing::PrintToString(wanted);
    // For the empty list this is the check that no array element was assigned, which the search
    // above cannot tell.
    EXPECT_EQ(assigned.size(), c.count) << c.what;
  }
}

// ------------------------------------------------------------ equations

// Two components and one segment. Every line below is in the order the
// host receives it.
const Lines kFlash2Head = {"Phase_fractions, 1: opMinus 1.0 opPlus VF LF",
                           "Required_VF, 2: opMinus VFR opPlus opMinus VF VFACTOR LFACTOR"};
// Kept apart from the balances because the PV, TV and TP procedure flashes state it without any
// component balance, and the PH flash does not state it at all.
const char kFlash2EnthalpyBalance[] = "Enth_constraint, 3: opMinus H opPlus opTimes VF HV opTimes LF HL";
// One component balance per component. The last line says (VFACTOR + sum of Y) - (LFACTOR + sum of
// X) = 0, so the two sums may differ by as much as the two factors do.
const Lines kFlash2Balances = {
    kFlash2EnthalpyBalance, "Comp_constraint, 3: opMinus Z(A) opPlus opTimes VF Y(A) opTimes LF X(A)",
    "Comp_constraint, 3: opMinus Z(B) opPlus opTimes VF Y(B) opTimes LF X(B)",
    "Equilibrium2, 3: opMinus opPlus VFACTOR opSigma Y(A) Y(B) opEnd opPlus LFACTOR opSigma X(A) X(B) opEnd"};
// Both calls give ZFACTOR, one from the liquid pair and one from the vapour pair, and
// "Equilibrium5" holds it at 1 through -1.0 + ZFACTOR = 0.
const Lines kFlash2Factors = {"Equilibrium3[1], 3: CALL", "Equilibrium4[1], 3: CALL",
                              "Equilibrium5, 3: opPlus -1.0 ZFACTOR"};
// These two replace the three lines of the phase factors. With d = LFACTOR - LF the first reads
// LFACTOR = 0.5 * (d + sqrt(d * d + FLASHSMOOTHTOL)), a smooth form of max(d, 0). For positive
// values it comes to LFACTOR * LF = FLASHSMOOTHTOL / 4: with LF = 0.5 and a tolerance of 1e-6,
// LFACTOR is 5e-7. So a factor stays near zero while its phase is present and can grow only as the
// phase vanishes.
const Lines kFlash2Smoothed = {
    "Equilibrium3, 3: opMinus LFACTOR opTimes 0.5 opPlus opMinus LFACTOR LF opSqrt opPlus opSqr opMinus LFACTOR LF "
    "FLASHSMOOTHTOL",
    "Equilibrium4, 3: opMinus VFACTOR opTimes 0.5 opPlus opMinus VFACTOR VF opSqrt opPlus opSqr opMinus VFACTOR VF "
    "FLASHSMOOTHTOL"};
// The rigorous, local and procedure branches share this shape under names of their own. It reads
// 0.05 * RHOML / MWL - 0.05 * RHOL, so RHOL is RHOML / MWL and the 0.05 only scales both sides.
// With RHOML 900 and MWL 18, RHOL is 50 and both sides are 2.5.
std::string Flash2Density(const char* name) {
  return std::string(name) + ", 3: opMinus opDivide opTimes 0.05 RHOML MWL opTimes 0.05 RHOL";
}
// Stated with or without a polymer. The liquid enthalpy and density are left out because the
// polymer switch changes them.
const Lines kFlash2RigorousVapour = {"Rig_enth_mol_vap[1], 3: CALL", "Rig_dens_mol_vap[1], 3: CALL",
                                     Flash2Density("Rig_mole_dens_liq"), "Rig_MW_liq[1], 3: CALL",
                                     "Rig_MW_vap[1], 3: CALL"};
// The liquid pair without a polymer; kPolymerLiquid takes its place otherwise.
const Lines kRigorousLiquid = {"Rig_enth_mol_liq[1], 3: CALL", "Rig_dens_mol_liq[1], 3: CALL"};
// Four equations where the plain liquid has two: the third call also gives K for each component.
// The polymer Murphree form reads that K.
const Lines kPolymerLiquid = {"KZ_Eqn20[1], 3: CALL", "KZ_Eqn21[1], 3: CALL", "KZ_Eqn22[1_1], 3: CALL",
                              "KZ_Eqn22[1_2], 3: CALL"};
// The first three entries must remain the fit and the two equilibrium lines: the damped Murphree
// case replaces them and takes the rest from begin() + 3. The equilibrium line appears twice with
// the same [1] because it is a separate call for each component, each with one output, whereas the
// K-values come as two elements of a single call.
const Lines kFlash2Local = {
    "Loc_flash2_par[1], 3: CALL",    "Loc_Equilibrium1a[1], 3: CALL", "Loc_Equilibrium1a[1], 3: CALL",
    "Loc_enth_mol_vap[1], 3: CALL",  "Loc_dens_mol_vap[1], 3: CALL",  "Loc_enth_mol_liq[1], 3: CALL",
    "Loc_dens_mass_liq[1], 3: CALL", "Loc_MW_liq1[1], 3: CALL",       Flash2Density("Loc_mole_dens_liq"),
    "Loc_MW_vap[1], 3: CALL",        "Loc_kvalues1[1_1], 3: CALL",    "Loc_kvalues1[1_2], 3: CALL"};
// The first three entries, the liquid density and the K-values, are those the polymer switch
// changes. kPolymerTail drops them by position, so their place at the front matters.
const Lines kFlash2ProcedureTail = {
    "Proc_dens_mol_liq[1], 3: CALL", "Proc_kvalues[1_1], 3: CALL",        "Proc_kvalues[1_2], 3: CALL",
    "Proc_dens_mol_vap[1], 3: CALL", Flash2Density("Proc_mole_dens_liq"), "Proc_MW_liq[1], 3: CALL",
    "Proc_MW_vap[1], 3: CALL"};

// Built from kFlash2ProcedureTail when the program starts, so it has to stay below it: objects of
// one source file are initialised in the order of their definitions.
const Lines kPolymerTail =
    Join({{"Proc_dens_mol_liqPol[1], 3: CALL", "Proc_kvaluesPol[1_1], 3: CALL", "Proc_kvaluesPol[1_2], 3: CALL"},
          Lines(kFlash2ProcedureTail.begin() + 3, kFlash2ProcedureTail.end())});
// A procedure flash's equations: one per output element, named by output
// and element number.
Lines Flash2Outputs(const std::string& call, const Lines& suffixes) {
  // For example, "Proc_flashPH" with the suffix "[3_1]" gives "Proc_flashPH[3_1], 3: CALL". An
  // empty list of suffixes gives no lines.
  Lines lines;
  for (const std::string& suffix : suffixes) lines.push_back(call + suffix + ", 3: CALL");
  return lines;
}
// A single-valued output has one number, its place in the call's output list. An array output adds
// the element, so [3_2] is Y(B). The flash that leaves both T and VF open has one output more than
// the others, eight here instead of seven.
const Lines kFlash2PHOutputs = {"[1]", "[2]", "[3_1]", "[3_2]", "[4_1]", "[4_2]", "[5]", "[6]"};  // T VF Y X HV HL
// Shared by the PV and TV flashes, which differ only in whether the first output is T or P.
const Lines kFlash2VOutputs = {"[1]", "[2_1]", "[2_2]", "[3_1]", "[3_2]", "[4]", "[5]"};          // T or P, Y X HV HL
// The arrays come first here, so VF is output [3] and not [2] as in the PH flash.
const Lines kFlash2TPOutputs = {"[1_1]", "[1_2]", "[2_1]", "[2_2]", "[3]", "[4]", "[5]"};         // Y X VF HV HL

// Each call: name, mode, call id, flag, then its arguments in order.
const Lines kFlash2FactorCalls = {"Equilibrium3 mode 20 id 87719200 flag 0: LF LFACTOR -> ZFACTOR",
                                  "Equilibrium4 mode 20 id 87719800 flag 0: VF VFACTOR -> ZFACTOR"};
// Four calls for the five equations of kFlash2RigorousVapour: the density line is an ordinary
// equation and makes no call.
const Lines kFlash2RigorousVapourCalls = {"Rig_enth_mol_vap mode 0 id 87722720 flag 0: T P Y(A) Y(B) -> HV",
                                          "Rig_dens_mol_vap mode 0 id 87723416 flag 0: T P Y(A) Y(B) -> RHOV",
                                          "Rig_MW_liq mode 0 id 87724408 flag 0: X(A) X(B) -> MWL",
                                          "Rig_MW_vap mode 0 id 87724904 flag 0: Y(A) Y(B) -> MWV"};
// The same arguments as the vapour calls but with X in place of Y.
const Lines kFlash2RigorousLiquidCalls = {"Rig_enth_mol_liq mode 0 id 87725744 flag 0: T P X(A) X(B) -> HL",
                                          "Rig_dens_mol_liq mode 0 id 87726440 flag 0: T P X(A) X(B) -> RHOL"};
// The polymer arguments ZMOMC, SFLOWC and SMOMC follow the mole fractions. SFLOWC has one element
// per segment, hence the single SFLOWC(S1). The K-value call takes Y after them.
const Lines kFlash2PolymerLiquidCalls = {
    "KZ_Eqn20 mode 0 id 87729704 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> HL",
    "KZ_Eqn21 mode 0 id 87730640 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL",
    "KZ_Eqn22 mode 0 id 87731624 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC Y(A) Y(B) -> K(A) K(B)"};
// The fit, one equilibrium call per component, the evaluators.
Lines Flash2LocalCalls(const std::string& fit, const std::string& equilibriumA, const std::string& equilibriumB) {
  // The fit depends on the damping switch and the equilibrium calls on the efficiency type, so
  // they are passed in; the seven evaluators are the same throughout. The ten calls give eleven of
  // the twelve local equations, with two from the K-value call, and the twelfth is the density
  // line. The fit comes first because its output DSID is an input of the nine others.
  return {fit,
          equilibriumA,
          equilibriumB,
          "Loc_enth_mol_vap mode 0 id 87740320 flag 0: T P Y(A) Y(B) DSID -> HV",
          "Loc_dens_mol_vap mode 0 id 87741000 flag 0: T P DSID -> RHOV",
          "Loc_enth_mol_liq mode 0 id 87741672 flag 0: T X(A) X(B) DSID 1 -> HL",
          "Loc_dens_mass_liq mode 0 id 87742280 flag 0: T DSID 1 -> RHOML",
          "Loc_MW_liq1 mode 0 id 87742856 flag 0: X(A) X(B) DSID -> MWL",
          "Loc_MW_vap mode 0 id 87743928 flag 0: Y(A) Y(B) DSID -> MWV",
          "Loc_kvalues1 mode 0 id 87744648 flag 0: T P DSID 1 -> K(A) K(B)"};
}
// The last input, 0, says that damping is off. K, HL, HV and the densities are inputs of the fit
// although the evaluators further down give them from DSID, so the equations depend on each other
// in both directions.
const char kLocalFit[] =
    "Loc_flash2_par mode 10 id 87735448 flag 1: T P X(A) X(B) Y(A) Y(B) LF K(A) K(B) HL HV RHOML RHOV MWL MWV 0 -> "
    "DSID";
// Only the identifier and the last input, 1 in place of 0, differ from the undamped fit.
const char kDampedLocalFit[] =
    "Loc_flash2_par mode 10 id 87737000 flag 1: T P X(A) X(B) Y(A) Y(B) LF K(A) K(B) HL HV RHOML RHOV MWL MWV 1 -> "
    "DSID";
// The same arguments as under the equation basis, but the procedure branch states these calls
// itself and so has other identifiers. The written equations are equal in both, which is why
// kFlash2Factors serves for either.
const Lines kFlash2ProcedureFactorCalls = {"Equilibrium3 mode 20 id 87745320 flag 0: LF LFACTOR -> ZFACTOR",
                                           "Equilibrium4 mode 20 id 87745920 flag 0: VF VFACTOR -> ZFACTOR"};
// Five calls for seven equations: the K-value call gives two, and the density line is no call.
const Lines kFlash2ProcedureTailCalls = {"Proc_dens_mol_liq mode 0 id 87760376 flag 0: T P X(A) X(B) -> RHOL",
                                         "Proc_kvalues mode 0 id 87761128 flag 0: T P X(A) X(B) Y(A) Y(B) -> K(A) K(B)",
                                         "Proc_dens_mol_vap mode 0 id 87763880 flag 0: T P Y(A) Y(B) -> RHOV",
                                         "Proc_MW_liq mode 0 id 87764872 flag 0: X(A) X(B) -> MWL",
                                         "Proc_MW_vap mode 0 id 87765368 flag 0: Y(A) Y(B) -> MWV"};
// The last three calls keep the identifiers of the plain tail, because the polymer switch changes
// only the liquid density and the K-values.
const Lines kPolymerTailCalls = {
    "Proc_dens_mol_liqPol mode 0 id 87762168 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL",
    "Proc_kvaluesPol mode 0 id 87763176 flag 0: T P X(A) X(B) ZMOMC SFLOWC(S1) SMOMC Y(A) Y(B) -> K(A) K(B)",
    "Proc_dens_mol_vap mode 0 id 87763880 flag 0: T P Y(A) Y(B) -> RHOV",
    "Proc_MW_liq mode 0 id 87764872 flag 0: X(A) X(B) -> MWL",
    "Proc_MW_vap mode 0 id 87765368 flag 0: Y(A) Y(B) -> MWV"};

// The settings are applied as user values. Both lists are compared in full and in order, so a case
// fails on an equation too many as well as on one missing.
struct Flash2BranchCase {
  const char* name;
  PropertySettings settings;
  Lines equations, calls;
};

// Found by the test library through the type's namespace, so a failing case is printed by its name
// and not as a dump of its contents.
void PrintTo(const Flash2BranchCase& c, std::ostream* out) { *out << c.name; }

class Flash2Branches : public ::testing::TestWithParam<Flash2BranchCase> {};

TEST_P(Flash2Branches, EachBranchStatesItsEquationsAndCalls) {
  PropertySession s("PROPS_FLASH2");
  // One segment, so SFLOWC has the single element S1 in the polymer calls. It is set for the other
  // cases too, whose calls do not read it.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
  ASSERT_TRUE(s.SetUp(GetParam().settings));
  // The equations show which branch was taken, and the calls checked next show its arguments and
  // identifiers, which the written lines leave out.
  EXPECT_EQ(s.Written(), GetParam().equations);
  EXPECT_EQ(CallLines(*s.model), GetParam().calls);
  // Compares the pass that counts with the pass that builds the expressions. The two must take the
  // same branches, or the storage counted would not match what is written.
  auto agreement = host::CheckPassAgreement(*s.model);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// A user value stands against a later assignment. "LocalDampedMurphree" therefore sets PROPMODE
// itself: the local branch is then kept although the polymer switch asks for the rigorous mode.
// Set through GLOBALPROPMODE, "Local" would have been replaced by the forced assignment.
// Lower-case texts such as "murphree" and "procedureph" show that the switches are compared
// without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Flash2, Flash2Branches,
    ::testing::Values(
        Flash2BranchCase{
            "Rigorous",
            {},
            Join({kFlash2Head,
                  kFlash2Balances,
                  kFlash2Factors,
                  kFlash2RigorousVapour,
                  kRigorousLiquid,
                  {"Rig_Equilibrium1a[1_1], 3: CALL", "Rig_Equilibrium1a[1_2], 3: CALL"}}),
            Join({kFlash2FactorCalls,
                  kFlash2RigorousVapourCalls,
                  kFlash2RigorousLiquidCalls,
                  {"Rig_Equilibrium1a mode 0 id 87727536 flag 0: Y(A) Y(B) X(A) X(B) EFF(A) EFF(B) 0.0 T P "
                   "VALIDPHASES -> RESID(A) RESID(B)"}})},
        Flash2BranchCase{
            "RigorousMurphree",
            {{"EFFTYPE", "murphree"}},
            Join({kFlash2Head,
                  kFlash2Balances,
                  kFlash2Factors,
                  kFlash2RigorousVapour,
                  kRigorousLiquid,
                  {"Rig_Equilibrium1b[1_1], 3: CALL", "Rig_Equilibrium1b[1_2], 3: CALL"}}),
            Join({kFlash2FactorCalls,
                  kFlash2RigorousVapourCalls,
                  kFlash2RigorousLiquidCalls,
                  {"Rig_Equilibrium1b mode 0 id 87728672 flag 0: Y(A) Y(B) X(A) X(B) EFF(A) EFF(B) 0.0 YIN(A) "
                   "YIN(B) T P VALIDPHASES -> RESID(A) RESID(B)"}})},
        Flash2BranchCase{
            "Polymer",
            {{"POLYMERPROP", "Yes"}},
            Join({kFlash2Head,
                  kFlash2Balances,
                  kFlash2Factors,
                  kFlash2RigorousVapour,
                  kPolymerLiquid,
                  {"Rig_Equilibrium1a[1_1], 3: CALL", "Rig_Equilibrium1a[1_2], 3: CALL"}}),
            Join({kFlash2FactorCalls,
                  kFlash2RigorousVapourCalls,
                  kFlash2PolymerLiquidCalls,
                  {"Rig_Equilibrium1a mode 0 id 87732936 flag 0: Y(A) Y(B) X(A) X(B) EFF(A) EFF(B) 0.0 T P "
                   "ZMOMC SFLOWC(S1) SMOMC VALIDPHASES -> RESID(A) RESID(B)"}})},
        // The polymer Murphree form is stated per component, on K from KZ_Eqn22.
        Flash2BranchCase{
            "PolymerMurphree",
            {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}},
            Join({kFlash2Head,
                  kFlash2Balances,
                  kFlash2Factors,
                  kFlash2RigorousVapour,
                  kPolymerLiquid,
                  {"Rig_Equilibrium1b, 3: opMinus Y(A) opPlus YIN(A) opTimes EFF(A) opMinus opTimes K(A) X(A) "
                   "YIN(A)",
                   "Rig_Equilibrium1b, 3: opMinus Y(B) opPlus YIN(B) opTimes EFF(B) opMinus opTimes K(B) X(B) "
                   "YIN(B)"}}),
            Join({kFlash2FactorCalls, kFlash2RigorousVapourCalls, kFlash2PolymerLiquidCalls})},
        Flash2BranchCase{
            "Local",
            {{"GLOBALPROPMODE", "Local"}},
            Join({kFlash2Head, kFlash2Balances, kFlash2Factors, kFlash2Local}),
            Join({kFlash2FactorCalls, Flash2LocalCalls(kLocalFit,
                                                       "Loc_Equilibrium1a mode 0 id 87738240 flag 0: Y(A) X(A) EFF(A) "
                                                       "0.0 T P \"A\" DSID 1 -> RESID(A)",
                                                       "Loc_Equilibrium1a mode 0 id 87738240 flag 0: Y(B) X(B) EFF(B) "
                                                       "0.0 T P \"B\" DSID 1 -> RESID(B)")})},
        // Damping in any text but "Off" passes 1 through a statement of its
        // own; the local branch reads no polymer switch.
        Flash2BranchCase{
            "LocalDampedMurphree",
            {{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"EFFTYPE", "Murphree"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash2Head,
                  kFlash2Balances,
                  kFlash2Factors,
                  {"Loc_flash2_par[1], 3: CALL", "Loc_Equilibrium1b[1], 3: CALL", "Loc_Equilibrium1b[1], 3: CALL"},
                  Lines(kFlash2Local.begin() + 3, kFlash2Local.end())}),
            Join({kFlash2FactorCalls, Flash2LocalCalls(kDampedLocalFit,
                                                       "Loc_Equilibrium1b mode 0 id 87739504 flag 0: Y(A) X(A) EFF(A) "
                                                       "0.0 YIN(A) T P \"A\" DSID 1 -> RESID(A)",
                                                       "Loc_Equilibrium1b mode 0 id 87739504 flag 0: Y(B) X(B) EFF(B) "
                                                       "0.0 YIN(B) T P \"B\" DSID 1 -> RESID(B)")})},
        // No phase-factor call and no "Equilibrium5".
        Flash2BranchCase{
            "Smoothed",
            {{"GLOBALFLASHBASIS", "smoothequation"}},
            Join({kFlash2Head,
                  kFlash2Balances,
                  kFlash2Smoothed,
                  kFlash2RigorousVapour,
                  kRigorousLiquid,
                  {"Rig_Equilibrium1a[1_1], 3: CALL", "Rig_Equilibrium1a[1_2], 3: CALL"}}),
            Join({kFlash2RigorousVapourCalls,
                  kFlash2RigorousLiquidCalls,
                  {"Rig_Equilibrium1a mode 0 id 87727536 flag 0: Y(A) Y(B) X(A) X(B) EFF(A) EFF(B) 0.0 T P "
                   "VALIDPHASES -> RESID(A) RESID(B)"}})},
        // H is an input of the PH flash: no enthalpy balance.
        Flash2BranchCase{
            "ProcedurePH",
            {{"GLOBALFLASHBASIS", "ProcedurePH"}},
            Join({kFlash2Head, kFlash2Factors, Flash2Outputs("Proc_flashPH", kFlash2PHOutputs), kFlash2ProcedureTail}),
            Join({kFlash2ProcedureFactorCalls,
                  {"Proc_flashPH mode 100 id 87747512 flag 0: P H Z(A) Z(B) -> T VF Y(A) Y(B) X(A) X(B) HV HL"},
                  kFlash2ProcedureTailCalls})},
        Flash2BranchCase{
            "ProcedurePHPolymer",
            {{"FLASHBASIS", "procedureph"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash2Head, kFlash2Factors, Flash2Outputs("Proc_flashPHPol", kFlash2PHOutputs), kPolymerTail}),
            Join({kFlash2ProcedureFactorCalls,
                  {"Proc_flashPHPol mode 100 id 87748968 flag 0: P H Z(A) Z(B) ZMOMC SFLOWC(S1) SMOMC -> T VF "
                   "Y(A) Y(B) X(A) X(B) HV HL"},
                  kPolymerTailCalls})},
        Flash2BranchCase{
            "ProcedurePV",
            {{"GLOBALFLASHBASIS", "ProcedurePV"}},
            Join({kFlash2Head,
                  kFlash2Factors,
                  {kFlash2EnthalpyBalance},
                  Flash2Outputs("Proc_flashPV", kFlash2VOutputs),
                  kFlash2ProcedureTail}),
            Join({kFlash2ProcedureFactorCalls,
                  {"Proc_flashPV mode 100 id 87751096 flag 0: P VF Z(A) Z(B) -> T Y(A) Y(B) X(A) X(B) HV HL"},
                  kFlash2ProcedureTailCalls})},
        Flash2BranchCase{
            "ProcedurePVPolymer",
            {{"GLOBALFLASHBASIS", "ProcedurePV"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash2Head,
                  kFlash2Factors,
                  {kFlash2EnthalpyBalance},
                  Flash2Outputs("Proc_flashPVOL", kFlash2VOutputs),
                  kPolymerTail}),
            Join({kFlash2ProcedureFactorCalls,
                  {"Proc_flashPVOL mode 100 id 87752472 flag 0: P VF Z(A) Z(B) ZMOMC SFLOWC(S1) SMOMC -> T Y(A) "
                   "Y(B) X(A) X(B) HV HL"},
                  kPolymerTailCalls})},
        Flash2BranchCase{
            "ProcedureTV",
            {{"GLOBALFLASHBASIS", "ProcedureTV"}},
            Join({kFlash2Head,
                  kFlash2Factors,
                  {kFlash2EnthalpyBalance},
                  Flash2Outputs("Proc_flashTV", kFlash2VOutputs),
                  kFlash2ProcedureTail}),
            Join({kFlash2ProcedureFactorCalls,
                  {"Proc_flashTV mode 100 id 87754576 flag 0: T VF Z(A) Z(B) -> P Y(A) Y(B) X(A) X(B) HV HL"},
                  kFlash2ProcedureTailCalls})},
        Flash2BranchCase{
            "ProcedureTVPolymer",
            {{"GLOBALFLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash2Head,
                  kFlash2Factors,
                  {kFlash2EnthalpyBalance},
                  Flash2Outputs("Proc_flashTVOL", kFlash2VOutputs),
                  kPolymerTail}),
            Join({kFlash2ProcedureFactorCalls,
                  {"Proc_flashTVOL mode 100 id 87755952 flag 0: T VF Z(A) Z(B) ZMOMC SFLOWC(S1) SMOMC -> P Y(A) "
                   "Y(B) X(A) X(B) HV HL"},
                  kPolymerTailCalls})},
        // The procedure flash reads neither the property mode, the
        // efficiency type nor the damping switch.
        Flash2BranchCase{
            "Procedure",
            {{"GLOBALFLASHBASIS", "Procedure"}, {"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}, {"PROPDAMPING", "On"}},
            Join({kFlash2Head,
                  kFlash2Factors,
                  {kFlash2EnthalpyBalance},
                  Flash2Outputs("Proc_flash", kFlash2TPOutputs),
                  kFlash2ProcedureTail}),
            Join({kFlash2ProcedureFactorCalls,
                  {"Proc_flash mode 100 id 87758064 flag 0: T P Z(A) Z(B) -> Y(A) Y(B) X(A) X(B) VF HV HL"},
                  kFlash2ProcedureTailCalls})},
        Flash2BranchCase{
            "ProcedurePolymer",
            {{"GLOBALFLASHBASIS", "Procedure"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash2Head,
                  kFlash2Factors,
                  {kFlash2EnthalpyBalance},
                  Flash2Outputs("Proc_flashPol", kFlash2TPOutputs),
                  kPolymerTail}),
            Join({kFlash2ProcedureFactorCalls,
                  {"Proc_flashPol mode 100 id 87759432 flag 0: T P Z(A) Z(B) ZMOMC SFLOWC(S1) SMOMC -> Y(A) "
                   "Y(B) "
                   "X(A) X(B) VF HV HL"},
                  kPolymerTailCalls})}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter holds the basis together with the equation counts expected under it.
class Flash2Passes : public ::testing::TestWithParam<BasisCounts> {};

// Every property mode, polymer switch, efficiency type and damping switch
// under the basis, with 0, 1 and 3 components: the counts of the table, the
// same in both passes, equation by equation.
TEST_P(Flash2Passes, BothPassesAgreeUnderEverySwitch) {
  const BasisCounts& counts = GetParam();
  // An ASSERT that fails in here leaves the callback for this combination only.
  ForEverySwitch([&](const std::vector<std::string>& components, const FlashSwitches& switches) {
    const std::string where = switches.Describe(components.size());
    PropertySession s("PROPS_FLASH2", components);
    // Two segments, where the branch cases have one, so the polymer arguments are checked at
    // another length.
    ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\""))) << where;
    ASSERT_TRUE(s.SetUp(switches.Under(counts.basis))) << where;
    // The expected number depends on the switches as well as on the number of components; the
    // table below holds the figures.
    EXPECT_EQ(s.Equations(), counts.Of(switches, components.size())) << where;
    auto agreement = host::CheckPassAgreement(*s.model);
    EXPECT_TRUE(agreement.Agrees()) << where << "\n" << agreement.Report();
  });
}

// Each pair is a fixed number and a number per component, for the rigorous mode, the rigorous mode
// with a polymer and the local mode. Two components under "Equation" give 14 + 2 * 2 = 18, 14 + 3
// * 2 = 20 and 15 + 3 * 2 = 21, the lengths of the lists above. The smoothed basis has one less
// because two equations replace the three phase factor lines. The procedure bases read no property
// mode, and the polymer forms have as many outputs, so their three pairs are equal.
INSTANTIATE_TEST_SUITE_P(Flash2, Flash2Passes,
                         ::testing::Values(BasisCounts{"Equation", {14, 2}, {14, 3}, {15, 3}},
                                           BasisCounts{"SmoothEquation", {13, 2}, {13, 3}, {14, 3}},
                                           BasisCounts{"Procedure", {14, 3}, {14, 3}, {14, 3}},
                                           BasisCounts{"ProcedurePH", {14, 3}, {14, 3}, {14, 3}},
                                           BasisCounts{"ProcedurePV", {14, 3}, {14, 3}, {14, 3}},
                                           BasisCounts{"ProcedureTV", {14, 3}, {14, 3}, {14, 3}}),
                         [](const auto& info) { return std::string(info.param.basis); });

// A basis outside the valid list, which the host reports, takes the
// procedure flash without a flash call: the phase factors and the tail only.
TEST(Flash2Equations, ABasisOutsideTheValidListStatesNoFlash) {
  PropertySession s("PROPS_FLASH2");
  // Given as a user value before the set-up, so the copy of the global basis does not replace it.
  static_cast<KZ_PROPS_FLASH2*>(s.model)->FLASHBASIS.AssignUser(YWValue("Bogus"));
  // The host reports the value during this call, so its result is not asserted. The equations are
  // expected all the same.
  s.SetUp({});
  EXPECT_EQ(s.Written(), Join({kFlash2Head, kFlash2Factors, kFlash2ProcedureTail}));
  // Two from the head, three phase factors and seven from the tail make 12. Only the K-values of
  // the tail grow with the components, hence 10 + 2.
  EXPECT_EQ(s.Equations(), 10 + 2);
  auto agreement = host::CheckPassAgreement(*s.model);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// An empty list: no component balances, empty sums, and the calls whose only
// outputs are over the list make no equation.
TEST(Flash2Equations, AnEmptyListLeavesTheSumsEmptyAndTheArrayOutputsOut) {
  PropertySession s("PROPS_FLASH2", {});
  ASSERT_TRUE(s.SetUp({}));
  // The sums remain as opSigma directly followed by opEnd, so "Equilibrium2" still holds VFACTOR
  // equal to LFACTOR. The list has 14 equations, the fixed part of the "Equation" row in the table
  // above.
  const Lines expected = Join({kFlash2Head,
                               {"Enth_constraint, 3: opMinus H opPlus opTimes VF HV opTimes LF HL",
                                "Equilibrium2, 3: opMinus opPlus VFACTOR opSigma opEnd opPlus LFACTOR opSigma opEnd"},
                               kFlash2Factors,
                               kFlash2RigorousVapour,
                               kRigorousLiquid});
  EXPECT_EQ(s.Written(), expected);
  // The last call is the liquid density, so the equilibrium call, whose only output is RESID, is
  // missing from the calls as well as from the equations. X has no elements, which leaves T and P
  // as the only inputs.
  EXPECT_EQ(CallLines(*s.model).back(), "Rig_dens_mol_liq mode 0 id 87726440 flag 0: T P -> RHOL");
}

// A holder keeps the flash as the one element of a conditional sub-model
// array: the element takes the holder's component list.
class Flash2Holder : public KZ_GENERICMODEL {
 public:
  // The set and the array are registered here, but the array has no element yet: SetDims ties it
  // to the set, and ExecuteAssignments fills the set.
  explicit Flash2Holder(bool = true) : KZ_GENERICMODEL(false) {
    KZ_GENERICMODEL::Construct();
    KZ_FLASH_SET1.AddProperty(this, "KZ_FLASH_SET1", nullptr, KZ_DirNone, false);
    FLASH.AddProperty(this, "FLASH", nullptr, KZ_DirNone, false);
  }
  // Dimensioned over the set and not by a fixed size, so the set's contents decide whether the
  // flash exists.
  void SetDims() override { FLASH.SetDim(KZ_FLASH_SET1); }
  // Assigns the range from 1 to 1, a set with the single element 1. This is what brings FLASH(1)
  // into being.
  long ExecuteAssignments(int level, int context) override {
    KZ_Value one(KZ_IntSetValue(1, 1), context, level, 1);
    InitialiseInternalIndexSet(KZ_FLASH_SET1, &one, 0);
    return 0;
  }
  // Declared before the array it dimensions, so it is constructed first and destroyed last.
  KZ_INTEGERSET KZ_FLASH_SET1;
  KZ_ARRAY_I<KZ_PROPS_FLASH2> FLASH;
};

TEST(Flash2Equations, AHolderKeepsTheFlashAsTheElementOfASubModelArray) {
  Journal::Clear();
  Flowsheet sheet;
  auto* holder = AddInstance<Flash2Holder>(sheet, "H");
  // The components are given to the holder alone. The flash can know them only by taking over the
  // holder's list.
  ASSERT_TRUE(sheet.SetComponents(holder, {"A", "B", "C"}));
  ASSERT_TRUE(sheet.SetUp(holder));
  // The index is the element of the set, 1, and not a position counted from zero. It is valid only
  // after the set-up has filled the set.
  KZ_PROPS_FLASH2& flash = holder->FLASH(1);
  // The count 14 + 2 * 3 = 20 is that of the rigorous equation flash with three components, which
  // shows that the list reached the element.
  EXPECT_EQ(sheet.EquationCount(&flash), 14 + 2 * 3);
  // Matches although the case differs, while the externally bound flash is a type of its own and
  // not a base of this one.
  EXPECT_TRUE(flash.ContainerDerivesFrom("model props_flash2\tv7.2"));
  EXPECT_FALSE(flash.ContainerDerivesFrom("Model PROPS_FLASH2_EXT\tV7.2"));
}

}  // namespace

// A flash over 27,000 components: its equilibrium call alone has more
// Jacobian non-zeros than the count holds. The counting pass refuses it with
// a message and the set-up fails without an expression pass; one asked for
// all the same fails too, and asks for no storage for what was refused.
TEST(Flash2Equations, ACallTooLargeToCountIsRefusedWithoutBuildingItsEquations) {
  std::vector<std::string> components;
  // The equilibrium call has one output per component, and Y, X and EFF each give one input per
  // component. That makes 3 * 27,000 * 27,000 = 2,187,000,000 pairs, just over the 2,147,483,647
  // that a 32-bit int holds. With 26,000 components the product would still fit, so a smaller list
  // would not reach the refusal.
  for (int i = 0; i < 27000; ++i) components.push_back("C" + std::to_string(i));
  PropertySession s("PROPS_FLASH2", components);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.SetUp({}));
  // Ends the capture begun before the set-up, so later messages go to the error stream again.
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("Jacobian non-zeros, more than the count can hold"), std::string::npos) << reported;
  // A negative number is the sign of a failed count and not a number of equations.
  EXPECT_LT(s.Equations(), 0);
  EXPECT_TRUE(s.model->Equations().empty()) << "no expression pass ran";

  // Room for 1,048,576 entries, far fewer than the refused call would need.
  std::vector<int> rows(1 << 20), cols(rows.size());
  int* r = rows.data();
  int* c = cols.data();
  // Gives the pass the ends of both arrays, so it can tell when the room it may write to is used
  // up.
  s.model->SetCursorLimits(rows.data() + rows.size(), cols.data() + cols.size());
  // Called for its effect: it discards the largest request so far, so the two arrays above and the
  // set-up do not enter the figure read below. It has to come after the arrays are allocated and
  // right before the pass.
  host_test::TakeLargestRequest();
  EXPECT_LT(s.model->JacPattern(r, c, nullptr), 0);
  // The arrays are destroyed before the session, which was declared earlier, so the model must not
  // keep pointers to their ends.
  s.model->SetCursorLimits(nullptr, nullptr);
  // The limit is 1 GiB. Storage for the refused non-zeros, at four bytes each, would be more than
  // 8 GB.
  EXPECT_LT(host_test::TakeLargestRequest(), std::size_t{1} << 30);
}

// The equilibrium call's routine gives its derivatives, one per output and
// input element: over n components its K-values against mole fractions alone
// are n * n. Set-up makes no call and asks for no such block (over 10,000
// components one took gigabytes); the array waits for the first call.
TEST(Flash2Equations, SetUpLeavesTheRoutinesDerivativeArrayToItsFirstCall) {
  // Gives a limit of 300 * 300 * 8 = 720,000 bytes below. The number must be large enough that the
  // ordinary requests of the set-up stay under the square.
  constexpr std::size_t n = 300;
  std::vector<std::string> components;
  for (std::size_t i = 0; i < n; ++i) components.push_back("C" + std::to_string(i));
  PropertySession s("PROPS_FLASH2", components);
  // Discards what building the session asked for, so that only the set-up is measured.
  host_test::TakeLargestRequest();
  ASSERT_TRUE(s.SetUp({}));
  // A single derivative block for the K-values against one array of mole fractions would already
  // reach this size, so staying below it shows that none was requested.
  EXPECT_LT(host_test::TakeLargestRequest(), n * n * sizeof(double));
}

// The shapes the flashes share move with each of their terms as they read:
//   1.0 = VF + LF, VFR = (VF - VFACTOR) + LFACTOR, H = VF * HV + LF * HL,
//   VFACTOR + SIGMA(Y) = LFACTOR + SIGMA(X)
TEST(Flash2, ItsSharedShapesMoveWithTheirTermsAsTheyRead) {
  // The slopes are those of the left side minus the right side. Each entry gives a term, its value
  // and the slope expected for it.
  PropertySession s("PROPS_FLASH2");
  ASSERT_TRUE(s.SetUp({}));
  // The values satisfy the equation: 1.0 - (0.3 + 0.7) = 0. Both terms are subtracted, hence -1
  // for each.
  ExpectSlopes(*s.model, "Phase_fractions", {{"VF", 0.3, -1}, {"LF", 0.7, -1}});
  // Here (0.3 - 0.1) + 0.05 = 0.25. VFACTOR is subtracted twice over and so has the slope +1,
  // unlike VF and LFACTOR.
  ExpectSlopes(*s.model, "Required_VF",
               {{"VFR", 0.25, 1}, {"VF", 0.3, -1}, {"VFACTOR", 0.1, 1}, {"LFACTOR", 0.05, -1}});
  // The balance holds with 0.3 * -100 + 0.7 * -200 = -170. The slope of a factor is minus its
  // partner's value, so VF has 100 and HV has -0.3. The two phases have different numbers, so an
  // exchange of HV and HL would show.
  ExpectSlopes(*s.model, "Enth_constraint",
               {{"H", -170, 1}, {"VF", 0.3, 100}, {"HV", -100, -0.3}, {"LF", 0.7, 200}, {"HL", -200, -0.7}});
  // Both sides are 0.1 + 1.0 = 1.1. The vapour side has slopes of 1 and the liquid side of -1, for
  // the factor and for each element of the sum.
  ExpectSlopes(*s.model, "Equilibrium2",
               {{"VFACTOR", 0.1, 1},
                {"Y(A)", 0.6, 1},
                {"Y(B)", 0.4, 1},
                {"LFACTOR", 0.1, -1},
                {"X(A)", 0.5, -1},
                {"X(B)", 0.5, -1}});
}
