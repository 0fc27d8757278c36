// The external-bound three-phase flash through its factory and the driver:
// standing alone, its T, P, X1, X2, Y, LF1, LF2, VF, HL1, HL2, HV, RHOV, MWV
// and EFFTYPE are PARENT's. Its members, its 31 assignments, its statements
// in its own order under every switch, and every statement handing over what
// the plain flash's does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "support/flash_switches.h"
#include "support/property_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// ------------------------------------------------------------ the driver

TEST(Flash3ExtDriver, TheExternalsFollowTheGlobalsAndTheBoundsLandOnTheLinkedState) {
  // Starts at a value no assertion accepts, so a run that never stores an exit code fails instead
  // of passing as 0.
  int exitCode = -1;
  const Lines transcript = RunDriver("PROPS_FLASH3_EXT --set ComponentList=A,B,C", &exitCode);
  EXPECT_EQ(exitCode, 0);

  // ComponentList comes first, followed by 56 members. That is the plain flash's 61 less its five
  // polymer members (POLYMERPROP, SEGMENTS, ZMOMC, SFLOWC, SMOMC), so this number moves whenever
  // the plain list gains or loses a shared member.
  const Lines members = Section(transcript, "Members:");
  ASSERT_EQ(members.size(), 1u + 56);
  const Lines externals = {"EFFTYPE", "HL1", "HL2", "HV", "LF1", "LF2", "MWV", "P", "RHOV", "T", "VF", "X1", "X2", "Y"};
  // ComponentList and the nine global members fill indices 0 to 9, so the fourteen externals stand
  // at 10 to 23, in alphabetical order rather than in the plain flash's order. The neighbours at 9
  // and 24 are checked as well, which shows that the block neither starts early nor runs on.
  for (size_t k = 0; k < externals.size(); ++k)
    EXPECT_EQ(members[10 + k], "  " + externals[k] + "  (none)  direction 0");
  EXPECT_EQ(members[9], "  T_MIN  \"Temperature lower limit (C)\"  direction 0");
  EXPECT_EQ(members[24], "  PROPMODE  \"Property calculation method\"  direction 0");
  // EFFTYPE is external here, so five members instead of six lie between PROPMODE at 24 and
  // KEYCOMPS, which puts KEYCOMPS at 30. Z closes the run because T, P, X1, X2 and Y, which
  // precede it in the plain flash, are declared among the externals.
  const Lines keys = {"  KEYCOMPS  \"Key components\"  direction 0",
                      "  KZ_KEYCOMPSA_SET1  (none)  direction 0",
                      "  KEYCOMPSA  (none)  direction 0",
                      "  LIQIDMETHOD  \"Liquid phase identification method\"  direction 0",
                      "  VALIDPHASES  (none)  direction 0",
                      "  Z  (none)  direction 0"};
  EXPECT_EQ(Lines(members.begin() + 30, members.begin() + 36), keys);
  // DSID is last because the polymer members that follow it in the plain flash do not exist here.
  EXPECT_EQ(members.back(), "  DSID  (none)  direction 0");

  // The index set in both passes; no efficiency type, no composition.
  const Lines assignments = Section(transcript, "Assignments:");
  // Nine globals, two lines for the index set, fourteen single values and six lines for each of
  // three components make 43. The plain flash has ten lines per component. The four fewer here are
  // the starting values of X1, X2, Y and Z, which this flash leaves alone.
  ASSERT_EQ(assignments.size(), 9u + 2 + 14 + 6 * 3);
  // The numbers are the default T_MIN, T_MAX, P_MIN and P_MAX, written to the parent's T and P,
  // while VFR is the flash's own and keeps its integer bounds. Ordinal 20 stands at index 18 and
  // not 19 because one earlier ordinal writes no line when no key component is given.
  const Lines bounds = {"  20  PARENT.T.LOWER  real  -214",  "  21  PARENT.T.UPPER  real  1995",
                        "  22  PARENT.P.LOWER  real  1e-05", "  23  PARENT.P.UPPER  real  500",
                        "  24  VFR.LOWER  integer  -1",      "  25  VFR.UPPER  integer  1001"};
  EXPECT_EQ(Lines(assignments.begin() + 18, assignments.begin() + 24), bounds);
  // A start value or default written to a linked object would overwrite what the parent holds, so
  // none of these names may occur in a line. The two blanks before "Z(" tie the match to the
  // beginning of a name, so that a longer name ending in Z cannot trigger it.
  for (const std::string& line : assignments)
    for (const char* untouched : {"EFFTYPE", "PARENT.X1", "PARENT.X2", "PARENT.Y", "  Z("})
      EXPECT_EQ(line.find(untouched), std::string::npos) << line;
}

// ------------------------------------------------------------ equations

// One component; the linked efficiency type is "Vaporization" unless the
// case says otherwise. Every line below is in the order the host receives it.
const Lines kFlash3ExtHead = {
    "Phase_fractions, 1: opMinus 1.0 opPlus opPlus PARENT.VF PARENT.LF1 PARENT.LF2",
    "Required_VF, 2: opMinus VFR opPlus opMinus PARENT.VF VFACTOR opTimes 1000 opTimes L1FACTOR L2FACTOR"};
// Kept apart from the other balances because the PV, TV and TP procedure flashes state this line
// without them, and the PH flash states none of them. The tokens are in prefix order: the line
// reads H - ((VF*HV + LF1*HL1) + LF2*HL2). The number after the name is the equation's block.
const char kFlash3ExtEnthalpyBalance[] =
    "Enth_constraint, 3: opMinus H opPlus opPlus opTimes PARENT.VF PARENT.HV opTimes PARENT.LF1 PARENT.HL1 opTimes "
    "PARENT.LF2 PARENT.HL2";
// The enthalpy line, one component balance per component and two summation lines, so n + 3 in all.
// Equilibrium3 reads (VFACTOR + sum of Y) - (L1FACTOR + sum of X1), and Equilibrium4 is the same
// with liquid 2. opEnd closes a sum, whose length follows the component list.
const Lines kFlash3ExtBalances = {
    kFlash3ExtEnthalpyBalance,
    "Comp_constraint, 3: opMinus Z(A) opPlus opPlus opTimes PARENT.VF PARENT.Y(A) opTimes PARENT.LF1 PARENT.X1(A) "
    "opTimes PARENT.LF2 PARENT.X2(A)",
    "Equilibrium3, 3: opMinus opPlus VFACTOR opSigma PARENT.Y(A) opEnd opPlus L1FACTOR opSigma PARENT.X1(A) opEnd",
    "Equilibrium4, 3: opMinus opPlus VFACTOR opSigma PARENT.Y(A) opEnd opPlus L2FACTOR opSigma PARENT.X2(A) opEnd"};
// The three calls share one output, ZFACTOR, and Equilibrium8 adds the plain relation -1.0 +
// ZFACTOR. With the two head lines and n + 3 balances this gives the n + 9 equations counted
// further down.
const Lines kFlash3ExtFactors = {"Equilibrium5[1], 3: CALL", "Equilibrium6[1], 3: CALL", "Equilibrium7[1], 3: CALL",
                                 "Equilibrium8, 3: opPlus -1.0 ZFACTOR"};
// Equilibrium5 reads L1FACTOR - 0.5*((L1FACTOR - LF1) + sqrt((L1FACTOR - LF1)^2 +
// FLASHSMOOTHTOL)). Where it is zero, L1FACTOR*LF1 equals a quarter of the tolerance: with 1e-6
// and LF1 = 0.4, L1FACTOR is 6.25e-7. So a phase fraction and its factor cannot both be large.
// Three lines replace the four of the call form, hence n + 8.
const Lines kFlash3ExtSmoothed = {
    "Equilibrium5, 3: opMinus L1FACTOR opTimes 0.5 opPlus opMinus L1FACTOR PARENT.LF1 opSqrt opPlus opSqr opMinus "
    "L1FACTOR PARENT.LF1 FLASHSMOOTHTOL",
    "Equilibrium6, 3: opMinus L2FACTOR opTimes 0.5 opPlus opMinus L2FACTOR PARENT.LF2 opSqrt opPlus opSqr opMinus "
    "L2FACTOR PARENT.LF2 FLASHSMOOTHTOL",
    "Equilibrium7, 3: opMinus VFACTOR opTimes 0.5 opPlus opMinus VFACTOR PARENT.VF opSqrt opPlus opSqr opMinus "
    "VFACTOR PARENT.VF FLASHSMOOTHTOL"};
// One equation for each output of the fit: DSID, LOCK1 and LOCK2.
const Lines kFlash3ExtCheck = {"Loc_flash3_par[1], 3: CALL", "Loc_flash3_par[2], 3: CALL",
                               "Loc_flash3_par[3], 3: CALL"};
// These stand in for the fit when the stability check is off in rigorous mode. Each lock is held
// at zero and DSID gets no equation, so this branch has one equation fewer than the one with the
// fit.
const Lines kFlash3ExtLocks = {"KZ_Eqn16, 3: opUnaryPlus LOCK1", "KZ_Eqn17, 3: opUnaryPlus LOCK2"};
// The line reads 0.05*RHOML/MWL - 0.05*RHOL, the tie between mass and molar density of one liquid.
// With RHOML 900, MWL 18 and RHOL 50 both sides are 2.5. The liquid's number completes the
// equation name as well as the three variables, so the caller passes the name without it.
std::string Flash3ExtDensity(const std::string& name, const char* liquid) {
  const std::string n(liquid);
  return name + liquid + ", 3: opMinus opDivide opTimes 0.05 RHOML" + n + " MWL" + n + " opTimes 0.05 RHOL" + n;
}
// The equilibria (18 and 19, or 20 and 21) first.
Lines Rigorous(const char* equilibrium1, const char* equilibrium2) {
  // Eleven lines stand once and four repeat per component: two equilibria and two K-value sets.
  // That is the 11 + 4n to which the fit adds three equations or the locks two. "[1_1]" is output
  // 1, element 1 of an array output, while "[1]" is a scalar output.
  return {std::string(equilibrium1) + "[1_1], 3: CALL",
          std::string(equilibrium2) + "[1_1], 3: CALL",
          "Rig_enth_mol_vap[1], 3: CALL",
          "Rig_dens_mol_vap[1], 3: CALL",
          "Rig_enth_mol_liq1[1], 3: CALL",
          "Rig_dens_mol_liq1[1], 3: CALL",
          Flash3ExtDensity("Rig_mole_dens_liq", "1"),
          "Rig_enth_mol_liq2[1], 3: CALL",
          "Rig_dens_mol_liq2[1], 3: CALL",
          Flash3ExtDensity("Rig_mole_dens_liq", "2"),
          "Rig_kvalues1[1_1], 3: CALL",
          "Rig_kvalues2[1_1], 3: CALL",
          "Rig_MW_liq1[1], 3: CALL",
          "Rig_MW_liq2[1], 3: CALL",
          "Rig_MW_vap[1], 3: CALL"};
}
// The local routines give mass density, and the molar density follows from it after the molecular
// weight, so each density line comes after its liquid's two calls. In rigorous mode the same
// relation runs the other way, from a molar density call to RHOML.
const Lines kFlash3ExtLocalTail = {"Loc_enth_mol_vap[1], 3: CALL",  "Loc_dens_mol_vap[1], 3: CALL",
                                   "Loc_enth_mol_liq1[1], 3: CALL", "Loc_dens_mass_liq1[1], 3: CALL",
                                   "Loc_MW_liq1[1], 3: CALL",       Flash3ExtDensity("Loc_mole_dens_liq", "1"),
                                   "Loc_enth_mol_liq2[1], 3: CALL", "Loc_dens_mass_liq2[1], 3: CALL",
                                   "Loc_MW_liq2[1], 3: CALL",       Flash3ExtDensity("Loc_mole_dens_liq", "2"),
                                   "Loc_MW_vap[1], 3: CALL",        "Loc_kvalues1[1_1], 3: CALL",
                                   "Loc_kvalues2[1_1], 3: CALL"};
// The vapour density first, the K-values last.
const Lines kFlash3ExtProcedureTail = {"Proc_dens_mol_vap[1], 3: CALL",
                                       "Proc_dens_mol_liq1[1], 3: CALL",
                                       Flash3ExtDensity("Proc_mole_dens_liq", "1"),
                                       "Proc_dens_mol_liq2[1], 3: CALL",
                                       Flash3ExtDensity("Proc_mole_dens_liq", "2"),
                                       "Proc_MW_liq1[1], 3: CALL",
                                       "Proc_MW_liq2[1], 3: CALL",
                                       "Proc_MW_vap[1], 3: CALL",
                                       "Proc_kvalues1[1_1], 3: CALL",
                                       "Proc_kvalues2[1_1], 3: CALL"};
// Turns the output numbers of one flash call into its equation lines, one for each output element,
// all in block 3.
Lines Flash3ExtOutputs(const std::string& call, const Lines& suffixes) {
  Lines lines;
  for (const std::string& suffix : suffixes) lines.push_back(call + suffix + ", 3: CALL");
  return lines;
}
// Position by position these are T, VF, Y, X1, X2, LF2, HV, HL1 and HL2. The three compositions
// carry an element number. LF1 is an output of none of the four flash forms; Phase_fractions
// supplies the relation for it.
const Lines kFlash3ExtPHOutputs = {"[1]", "[2]", "[3_1]", "[4_1]", "[5_1]", "[6]", "[7]", "[8]", "[9]"};
// Shared by the PV and TV flashes. VF is now an input, so only one leading scalar remains and the
// compositions move up to outputs 2 to 4.
const Lines kFlash3ExtVOutputs = {"[1]", "[2_1]", "[3_1]", "[4_1]", "[5]", "[6]", "[7]", "[8]"};
// With T and P both given the compositions come first, and VF is output 4, just ahead of LF2.
const Lines kFlash3ExtTPOutputs = {"[1_1]", "[2_1]", "[3_1]", "[4]", "[5]", "[6]", "[7]", "[8]"};

// Calls are listed separately from equations, with their arguments in order and the outputs after
// the arrow. The identifier belongs to the place of the call: the procedure flashes make the same
// three calls under other numbers.
const Lines kFlash3ExtFactorCalls = {"Equilibrium5 mode 20 id 88116696 flag 0: PARENT.LF1 L1FACTOR -> ZFACTOR",
                                     "Equilibrium6 mode 20 id 88117304 flag 0: PARENT.LF2 L2FACTOR -> ZFACTOR",
                                     "Equilibrium7 mode 20 id 88117856 flag 0: PARENT.VF VFACTOR -> ZFACTOR"};
// The identifier varies with the property mode and with damping, and the damping argument is the
// literal 0 or 1. This is the one call here with flag 1. Without key components the texts shrink
// to KEYCOMPSA(0), since the index set always holds "0".
std::string Flash3ExtFit(const char* id, const char* damping) {
  return std::string("Loc_flash3_par mode 25 id ") + id +
         " flag 1: PARENT.T PARENT.P PARENT.X1(A) PARENT.X2(A) PARENT.Y(A) PARENT.LF1 PARENT.LF2 K1(A) K2(A) "
         "PARENT.HL1 PARENT.HL2 PARENT.HV RHOML1 RHOML2 RHOL1 RHOL2 PARENT.RHOV MWL1 MWL2 PARENT.MWV " +
         damping + " LIQIDMETHOD KEYCOMPSA(0) -> DSID LOCK1 LOCK2";
}
// The locks the fit sets are inputs here, so the equilibria depend on the fit or on the two lock
// equations that replace it.
const Lines kFlash3ExtVaporizationCalls = {
    "Rig_Equilibrium1a mode 0 id 88128072 flag 0: PARENT.Y(A) PARENT.X1(A) EFF1(A) LOCK1 PARENT.T PARENT.P "
    "VALIDPHASES -> RESID(A)",
    "Rig_Equilibrium2a mode 0 id 88129104 flag 0: PARENT.Y(A) PARENT.X2(A) EFF2(A) LOCK2 PARENT.T PARENT.P "
    "VALIDPHASES -> RESID(A)"};
// The same calls as the vaporization pair except for YIN, which enters between the lock and T, and
// for the equation name and identifier. An argument put in another position would be read by the
// routine as something else.
const Lines kMurphreeCalls = {
    "Rig_Equilibrium1b mode 0 id 88130296 flag 0: PARENT.Y(A) PARENT.X1(A) EFF1(A) LOCK1 YIN(A) PARENT.T PARENT.P "
    "VALIDPHASES -> RESID(A)",
    "Rig_Equilibrium2b mode 0 id 88131416 flag 0: PARENT.Y(A) PARENT.X2(A) EFF2(A) LOCK2 YIN(A) PARENT.T PARENT.P "
    "VALIDPHASES -> RESID(A)"};
// Eleven calls against fifteen equations for one component: the two equilibria are listed apart,
// and the two density relations are written out as tokens and make no call.
const Lines kFlash3ExtRigorousCalls = {
    "Rig_enth_mol_vap mode 0 id 88132080 flag 0: PARENT.T PARENT.P PARENT.Y(A) -> PARENT.HV",
    "Rig_dens_mol_vap mode 0 id 88132752 flag 0: PARENT.T PARENT.P PARENT.Y(A) -> PARENT.RHOV",
    "Rig_enth_mol_liq1 mode 0 id 88133424 flag 0: PARENT.T PARENT.P PARENT.X1(A) -> PARENT.HL1",
    "Rig_dens_mol_liq1 mode 0 id 88134112 flag 0: PARENT.T PARENT.P PARENT.X1(A) -> RHOL1",
    "Rig_enth_mol_liq2 mode 0 id 88135280 flag 0: PARENT.T PARENT.P PARENT.X2(A) -> PARENT.HL2",
    "Rig_dens_mol_liq2 mode 0 id 88135952 flag 0: PARENT.T PARENT.P PARENT.X2(A) -> RHOL2",
    "Rig_kvalues1 mode 0 id 88137208 flag 0: PARENT.T PARENT.P PARENT.X1(A) PARENT.Y(A) -> K1(A)",
    "Rig_kvalues2 mode 0 id 88137952 flag 0: PARENT.T PARENT.P PARENT.X2(A) PARENT.Y(A) -> K2(A)",
    "Rig_MW_liq1 mode 0 id 88138464 flag 0: PARENT.X1(A) -> MWL1",
    "Rig_MW_liq2 mode 0 id 88138960 flag 0: PARENT.X2(A) -> MWL2",
    "Rig_MW_vap mode 0 id 88139456 flag 0: PARENT.Y(A) -> PARENT.MWV"};
// DSID, an output of the fit, goes into all eleven local calls, which is why local mode states the
// fit even with the check off. Calls for a liquid's enthalpy, density or K-values also take the
// literal 1 or 2 to tell the liquids apart. The weights do not.
const Lines kFlash3ExtLocalCalls = {
    "Loc_enth_mol_vap mode 0 id 88150224 flag 0: PARENT.T PARENT.P PARENT.Y(A) DSID -> PARENT.HV",
    "Loc_dens_mol_vap mode 0 id 88150896 flag 0: PARENT.T PARENT.P DSID -> PARENT.RHOV",
    "Loc_enth_mol_liq1 mode 0 id 88151568 flag 0: PARENT.T PARENT.X1(A) DSID 1 -> PARENT.HL1",
    "Loc_dens_mass_liq1 mode 0 id 88152176 flag 0: PARENT.T DSID 1 -> RHOML1",
    "Loc_MW_liq1 mode 0 id 88152752 flag 0: PARENT.X1(A) DSID -> MWL1",
    "Loc_enth_mol_liq2 mode 0 id 88153920 flag 0: PARENT.T PARENT.X2(A) DSID 2 -> PARENT.HL2",
    "Loc_dens_mass_liq2 mode 0 id 88154584 flag 0: PARENT.T DSID 2 -> RHOML2",
    "Loc_MW_liq2 mode 0 id 88155160 flag 0: PARENT.X2(A) DSID -> MWL2",
    "Loc_MW_vap mode 0 id 88156192 flag 0: PARENT.Y(A) DSID -> PARENT.MWV",
    "Loc_kvalues1 mode 0 id 88156840 flag 0: PARENT.T PARENT.P DSID 1 -> K1(A)",
    "Loc_kvalues2 mode 0 id 88157504 flag 0: PARENT.T PARENT.P DSID 2 -> K2(A)"};
// Same names and arguments as the calls of the equation flash, with identifiers of their own.
const Lines kFlash3ExtProcedureFactorCalls = {"Equilibrium5 mode 20 id 88158232 flag 0: PARENT.LF1 L1FACTOR -> ZFACTOR",
                                              "Equilibrium6 mode 20 id 88158840 flag 0: PARENT.LF2 L2FACTOR -> ZFACTOR",
                                              "Equilibrium7 mode 20 id 88159392 flag 0: PARENT.VF VFACTOR -> ZFACTOR"};
// The flash call already returns the three enthalpies, so the tail asks for densities, weights and
// K-values and makes no enthalpy call.
const Lines kFlash3ExtProcedureTailCalls = {
    "Proc_dens_mol_vap mode 0 id 88170176 flag 0: PARENT.T PARENT.P PARENT.Y(A) -> PARENT.RHOV",
    "Proc_dens_mol_liq1 mode 0 id 88170848 flag 0: PARENT.T PARENT.P PARENT.X1(A) -> RHOL1",
    "Proc_dens_mol_liq2 mode 0 id 88172016 flag 0: PARENT.T PARENT.P PARENT.X2(A) -> RHOL2",
    "Proc_MW_liq1 mode 0 id 88173040 flag 0: PARENT.X1(A) -> MWL1",
    "Proc_MW_liq2 mode 0 id 88173536 flag 0: PARENT.X2(A) -> MWL2",
    "Proc_MW_vap mode 0 id 88174032 flag 0: PARENT.Y(A) -> PARENT.MWV",
    "Proc_kvalues1 mode 0 id 88174760 flag 0: PARENT.T PARENT.P PARENT.X1(A) PARENT.Y(A) -> K1(A)",
    "Proc_kvalues2 mode 0 id 88175504 flag 0: PARENT.T PARENT.P PARENT.X2(A) PARENT.Y(A) -> K2(A)"};
// The four flash forms differ in their name, identifier, two leading inputs and outputs. Z, RIGOR,
// LIQIDMETHOD and the key component texts follow in the same order in all four.
std::string Flash3ExtFlash(const char* name, const char* id, const char* inputs, const char* outputs) {
  return std::string(name) + " mode 100 id " + id + " flag 0: " + inputs + " Z(A) RIGOR LIQIDMETHOD KEYCOMPSA(0) -> " +
         outputs;
}
// The order must match the numbers in kFlash3ExtPHOutputs: PARENT.Y is the third name here and
// "[3_1]" there.
const char kFlash3ExtPHFlashOutputs[] =
    "PARENT.T PARENT.VF PARENT.Y(A) PARENT.X1(A) PARENT.X2(A) PARENT.LF2 PARENT.HV PARENT.HL1 PARENT.HL2";
// VF is an input of this form and so is missing from the outputs.
const char kPVFlashOutputs[] =
    "PARENT.T PARENT.Y(A) PARENT.X1(A) PARENT.X2(A) PARENT.LF2 PARENT.HV PARENT.HL1 PARENT.HL2";
// As for PV, with P as the unknown in place of T.
const char kTVFlashOutputs[] =
    "PARENT.P PARENT.Y(A) PARENT.X1(A) PARENT.X2(A) PARENT.LF2 PARENT.HV PARENT.HL1 PARENT.HL2";
// Both T and P are inputs, which leaves VF as an unknown and puts it after the compositions.
const char kFlash3ExtTPFlashOutputs[] =
    "PARENT.Y(A) PARENT.X1(A) PARENT.X2(A) PARENT.VF PARENT.LF2 PARENT.HV PARENT.HL1 PARENT.HL2";

// One row of the branch table: the switches to set and everything the flash should then hand to
// the host. Equations and calls are compared as whole lists, so a missing, extra or misplaced line
// fails the row.
struct Flash3ExtBranchCase {
  const char* name;
  PropertySettings settings;
  Lines equations, calls;
};

// Without this the test framework would print the bytes of the struct when a row fails.
void PrintTo(const Flash3ExtBranchCase& c, std::ostream* out) { *out << c.name; }

// Carries no state of its own; the session is built inside the test, so rows cannot influence one
// another.
class Flash3ExtBranches : public ::testing::TestWithParam<Flash3ExtBranchCase> {};

TEST_P(Flash3ExtBranches, EachBranchStatesItsEquationsAndCallsOnTheLinkedState) {
  PropertySession s("PROPS_FLASH3_EXT", {"A"});
  // The linked type gets a base value first and the row's settings are appended after it, so a row
  // that names PARENT.EFFTYPE again must win by coming later. The Murphree rows depend on that
  // order.
  PropertySettings settings = {{"PARENT.EFFTYPE", "Vaporization"}};
  settings.insert(settings.end(), GetParam().settings.begin(), GetParam().settings.end());
  ASSERT_TRUE(s.SetUp(settings));
  EXPECT_EQ(s.Written(), GetParam().equations);
  EXPECT_EQ(CallLines(*s.model), GetParam().calls);
  // Comparing the written lines shows what was stated; this shows that the two passes agree about
  // it.
  auto agreement = host::CheckPassAgreement(*s.model);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

INSTANTIATE_TEST_SUITE_P(
    Flash3Ext, Flash3ExtBranches,
    ::testing::Values(
        // Statements 1 to 10, 14, 18, 19, 22 to 34.
        Flash3ExtBranchCase{"Rigorous",
                            {},
                            Join({kFlash3ExtHead, kFlash3ExtBalances, kFlash3ExtFactors, kFlash3ExtCheck,
                                  Rigorous("Rig_Equilibrium1a", "Rig_Equilibrium2a")}),
                            Join({kFlash3ExtFactorCalls,
                                  {Flash3ExtFit("88123792", "0")},
                                  kFlash3ExtVaporizationCalls,
                                  kFlash3ExtRigorousCalls})},
        Flash3ExtBranchCase{
            "RigorousDampedMurphree",
            {{"PARENT.EFFTYPE", "murphree"}, {"PROPDAMPING", "On"}},
            Join({kFlash3ExtHead, kFlash3ExtBalances, kFlash3ExtFactors, kFlash3ExtCheck,
                  Rigorous("Rig_Equilibrium1b", "Rig_Equilibrium2b")}),
            Join({kFlash3ExtFactorCalls, {Flash3ExtFit("88126360", "1")}, kMurphreeCalls, kFlash3ExtRigorousCalls})},
        Flash3ExtBranchCase{"RigorousWithoutCheck",
                            {{"GLOBALLLSTABILITYCHECK", "Off"}},
                            Join({kFlash3ExtHead, kFlash3ExtBalances, kFlash3ExtFactors, kFlash3ExtLocks,
                                  Rigorous("Rig_Equilibrium1a", "Rig_Equilibrium2a")}),
                            Join({kFlash3ExtFactorCalls, kFlash3ExtVaporizationCalls, kFlash3ExtRigorousCalls})},
        // The fit whatever the check says.
        Flash3ExtBranchCase{
            "Local",
            {{"GLOBALPROPMODE", "Local"}, {"LLSTABILITYCHECK", "off"}},
            Join({kFlash3ExtHead,
                  kFlash3ExtBalances,
                  kFlash3ExtFactors,
                  kFlash3ExtCheck,
                  {"Loc_Equilibrium1a[1], 3: CALL", "Loc_Equilibrium2a[1], 3: CALL"},
                  kFlash3ExtLocalTail}),
            Join({kFlash3ExtFactorCalls,
                  {Flash3ExtFit("88142152", "0"),
                   "Loc_Equilibrium1a mode 0 id 88145992 flag 0: PARENT.Y(A) PARENT.X1(A) EFF1(A) LOCK1 "
                   "PARENT.T PARENT.P \"A\" DSID 1 -> RESID(A)",
                   "Loc_Equilibrium2a mode 0 id 88146992 flag 0: PARENT.Y(A) PARENT.X2(A) EFF2(A) LOCK2 "
                   "PARENT.T PARENT.P \"A\" DSID 2 -> RESID(A)"},
                  kFlash3ExtLocalCalls})},
        Flash3ExtBranchCase{
            "LocalDampedMurphree",
            {{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"PARENT.EFFTYPE", "Murphree"}},
            Join({kFlash3ExtHead,
                  kFlash3ExtBalances,
                  kFlash3ExtFactors,
                  kFlash3ExtCheck,
                  {"Loc_Equilibrium1b[1], 3: CALL", "Loc_Equilibrium2b[1], 3: CALL"},
                  kFlash3ExtLocalTail}),
            Join({kFlash3ExtFactorCalls,
                  {Flash3ExtFit("88144720", "1"),
                   "Loc_Equilibrium1b mode 0 id 88148312 flag 0: PARENT.Y(A) PARENT.X1(A) EFF1(A) LOCK1 YIN(A) "
                   "PARENT.T PARENT.P \"A\" DSID 1 -> RESID(A)",
                   "Loc_Equilibrium2b mode 0 id 88149432 flag 0: PARENT.Y(A) PARENT.X2(A) EFF2(A) LOCK2 YIN(A) "
                   "PARENT.T PARENT.P \"A\" DSID 2 -> RESID(A)"},
                  kFlash3ExtLocalCalls})},
        Flash3ExtBranchCase{
            "Smoothed",
            {{"FLASHBASIS", "SMOOTHEQUATION"}},
            Join({kFlash3ExtHead, kFlash3ExtBalances, kFlash3ExtSmoothed, kFlash3ExtCheck,
                  Rigorous("Rig_Equilibrium1a", "Rig_Equilibrium2a")}),
            Join({{Flash3ExtFit("88123792", "0")}, kFlash3ExtVaporizationCalls, kFlash3ExtRigorousCalls})},
        // Statements 1, 2, 54 to 58 and 65 to 74: no enthalpy balance.
        Flash3ExtBranchCase{"ProcedurePH",
                            {{"GLOBALFLASHBASIS", "ProcedurePH"}},
                            Join({kFlash3ExtHead, kFlash3ExtFactors, Flash3ExtOutputs("KZ_Eqn58", kFlash3ExtPHOutputs),
                                  kFlash3ExtProcedureTail}),
                            Join({kFlash3ExtProcedureFactorCalls,
                                  {Flash3ExtFlash("KZ_Eqn58", "88161368", "PARENT.P H", kFlash3ExtPHFlashOutputs)},
                                  kFlash3ExtProcedureTailCalls})},
        Flash3ExtBranchCase{"ProcedurePV",
                            {{"GLOBALFLASHBASIS", "ProcedurePV"}},
                            Join({kFlash3ExtHead,
                                  kFlash3ExtFactors,
                                  {kFlash3ExtEnthalpyBalance},
                                  Flash3ExtOutputs("Proc_flashPV", kFlash3ExtVOutputs),
                                  kFlash3ExtProcedureTail}),
                            Join({kFlash3ExtProcedureFactorCalls,
                                  {Flash3ExtFlash("Proc_flashPV", "88164072", "PARENT.P PARENT.VF", kPVFlashOutputs)},
                                  kFlash3ExtProcedureTailCalls})},
        Flash3ExtBranchCase{"ProcedureTV",
                            {{"FLASHBASIS", "proceduretv"}},
                            Join({kFlash3ExtHead,
                                  kFlash3ExtFactors,
                                  {kFlash3ExtEnthalpyBalance},
                                  Flash3ExtOutputs("Proc_flashTV", kFlash3ExtVOutputs),
                                  kFlash3ExtProcedureTail}),
                            Join({kFlash3ExtProcedureFactorCalls,
                                  {Flash3ExtFlash("Proc_flashTV", "88166744", "PARENT.T PARENT.VF", kTVFlashOutputs)},
                                  kFlash3ExtProcedureTailCalls})},
        Flash3ExtBranchCase{
            "Procedure",
            {{"GLOBALFLASHBASIS", "Procedure"}, {"PROPMODE", "Local"}, {"PARENT.EFFTYPE", "Murphree"}},
            Join({kFlash3ExtHead,
                  kFlash3ExtFactors,
                  {kFlash3ExtEnthalpyBalance},
                  Flash3ExtOutputs("KZ_Eqn64", kFlash3ExtTPOutputs),
                  kFlash3ExtProcedureTail}),
            Join({kFlash3ExtProcedureFactorCalls,
                  {Flash3ExtFlash("KZ_Eqn64", "88169416", "PARENT.T PARENT.P", kFlash3ExtTPFlashOutputs)},
                  kFlash3ExtProcedureTailCalls})}),
    [](const auto& info) { return std::string(info.param.name); });

// The linked efficiency type is read anew in each set-up: the parent's
// change turns the vaporization relations into the Murphree ones.
TEST(Flash3ExtEquations, TheLinkedEfficiencyTypeIsReadAnewInEachSetUp) {
  PropertySession s("PROPS_FLASH3_EXT", {"A"});
  ASSERT_TRUE(s.SetUp({{"PARENT.EFFTYPE", "Vaporization"}}));
  // Guards the index below. Entries 0 to 2 are the phase-factor calls and 3 is the fit, so the
  // first equilibrium call is entry 4.
  ASSERT_GT(CallLines(*s.model).size(), 4u);
  EXPECT_EQ(CallLines(*s.model)[4], kFlash3ExtVaporizationCalls[0]);
  // Deliberately the same session: a value kept from the first set-up would leave the vaporization
  // call in place.
  ASSERT_TRUE(s.SetUp({{"PARENT.EFFTYPE", "Murphree"}}));
  EXPECT_EQ(CallLines(*s.model)[4], kMurphreeCalls[0]);
}

// Every flash basis, property mode, linked efficiency type, stability check
// and damping switch, with 0, 1 and 3 components: the plain flash's counts
// without its polymer forms, the same in both passes, equation by equation.
TEST(Flash3ExtEquations, BothPassesAgreeUnderEverySwitch) {
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    ForEverySwitch([&](const std::vector<std::string>& components, const FlashSwitches& switches) {
      // The bound flash has no polymer members, so polymer combinations are passed over instead of
      // being set up.
      if (std::string(switches.polymer) != "No") return;
      for (const char* check : {"On", "Off"}) {
        const std::string where = std::string(basis) + ", " + switches.Describe(components.size()) + ", check " + check;
        PropertySession s("PROPS_FLASH3_EXT", components);
        const PropertySettings settings = {{"FLASHBASIS", basis},
                                           {"PROPMODE", switches.mode},
                                           {"PARENT.EFFTYPE", switches.efficiency},
                                           {"PROPDAMPING", switches.damping},
                                           {"LLSTABILITYCHECK", check}};
        // A failed assertion here returns from the lambda alone, so the remaining checks of this
        // combination are dropped while the other combinations still run.
        ASSERT_TRUE(s.SetUp(settings)) << where;
        const int n = static_cast<int>(components.size());
        // A search limited to position 0 is a prefix test; it covers all four procedure names.
        const bool procedure = std::string(basis).rfind("Procedure", 0) == 0;
        // Local mode states the fit whatever the check says, so the check matters in rigorous mode
        // alone.
        const bool checked = std::string(switches.mode) != "Rigorous" || std::string(check) == "On";
        const int balances = std::string(basis) == "Equation" ? n + 9 : n + 8;
        // For three components with the fit, the equation flash has 12 + 14 + 12 = 38 equations,
        // the smoothed one 37, and a procedure flash 35. With an empty list the first is 23 and
        // the last 20.
        EXPECT_EQ(s.Equations(), procedure ? 5 * n + 20 : balances + (checked ? 14 : 13) + 4 * n) << where;
        auto agreement = host::CheckPassAgreement(*s.model);
        EXPECT_TRUE(agreement.Agrees()) << where << "\n" << agreement.Report();
      }
    });
}

// The plain flash's statement a bound statement repeats, by the name the
// bound flash gives it: the four flash calls are named apart.
std::string PlainName(std::string line) {
  // The first entry spells out its type so that the list has one; the braces of the other entries
  // are then read as pairs of the same type.
  for (const auto& [bound, plain] : {std::pair{"KZ_Eqn58", "Proc_flashPHKC"},
                                     {"Proc_flashPV", "Proc_flashPVKC"},
                                     {"Proc_flashTV", "Proc_flashTVKC"},
                                     {"KZ_Eqn64", "Proc_flashKC"}}) {
    const std::string from(bound);
    // The name must end where the match ends. "KZ_Eqn58[1], 3: CALL" becomes "Proc_flashPHKC[1],
    // 3: CALL", but "Proc_flashPVKC[1]" from the plain flash is left as it is, because a letter
    // follows "Proc_flashPV". This lets the same function run over both flashes' lines.
    if (line.compare(0, from.size(), from) == 0 && (line.size() == from.size() || !isalnum(line[from.size()])))
      return plain + line.substr(from.size());
  }
  return line;
}
// Under every switch without the polymer forms, the bound flash states the
// plain flash's statements, in its own order: the same tokens on the linked
// objects, the same declarations, modes, flags and arguments; only the call
// identifiers differ, and no identifier is the plain flash's.
TEST(Flash3ExtEquations, EveryStatementHandsOverWhatThePlainFlashsDoes) {
  // Filled across all combinations and compared once at the end, so an identifier shared between
  // two different switch settings is found too.
  std::vector<int> plainIds, boundIds;
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    ForEverySwitch([&](const std::vector<std::string>& components, const FlashSwitches& switches) {
      // Three components alone are compared here; the count test above covers the shorter lists.
      if (std::string(switches.polymer) != "No" || components.size() != 3) return;
      for (const char* check : {"On", "Off"}) {
        const std::string where = std::string(basis) + ", " + switches.Describe(components.size()) + ", check " + check;
        // B as key component puts a second text beside KEYCOMPSA(0) in the fit and flash calls, so
        // the key texts are compared with more than the "0" element.
        PropertySettings settings = {{"FLASHBASIS", basis},
                                     {"PROPMODE", switches.mode},
                                     {"PROPDAMPING", switches.damping},
                                     {"LLSTABILITYCHECK", check},
                                     {"KEYCOMPS", "B"}};
        PropertySession plain("PROPS_FLASH3", components);
        // Has to be the last entry, because the bound session reuses the list and replaces its
        // final element with the linked name.
        settings.push_back({"EFFTYPE", switches.efficiency});
        ASSERT_TRUE(plain.SetUp(settings)) << where;
        PropertySession bound("PROPS_FLASH3_EXT", components);
        settings.back() = {"PARENT.EFFTYPE", switches.efficiency};
        ASSERT_TRUE(bound.SetUp(settings)) << where;
        // Equations and calls go into one list, with Unbound given the id list to fill. The
        // equality below can hold only once the parent's prefix and the identifiers are out of the
        // text, since those differ between the two flashes.
        auto gather = [](const PropertySession& s, std::vector<int>& ids) {
          Lines lines;
          for (const std::string& line : s.Written()) lines.push_back(PlainName(Unbound(line, ids)));
          for (const std::string& line : CallLines(*s.model)) lines.push_back(PlainName(Unbound(line, ids)));
          // The flashes state the same things in different orders, the bound one putting its
          // rigorous equilibria ahead of the property calls, for example. Sorting removes the
          // order but keeps repeats, so a line stated twice by one flash and once by the other
          // still fails.
          std::sort(lines.begin(), lines.end());
          return lines;
        };
        EXPECT_EQ(gather(bound, boundIds), gather(plain, plainIds)) << where;
      }
    });
  // The intersection needs both ranges sorted; on unsorted input it could miss a shared
  // identifier.
  std::sort(plainIds.begin(), plainIds.end());
  std::sort(boundIds.begin(), boundIds.end());
  std::vector<int> shared;
  std::set_intersection(plainIds.begin(), plainIds.end(), boundIds.begin(), boundIds.end(), std::back_inserter(shared));
  // The message is built only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(shared.empty()) << shared.front();
  // An empty list has nothing in common with anything, so the check above would pass if no
  // identifiers were collected. This rules that out.
  EXPECT_FALSE(boundIds.empty());
}

}  // namespace
