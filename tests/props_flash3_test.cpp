// The three-phase flash sub-model through its factory and the driver: its 61
// members, its assignments with the key-component index set in both passes,
// and its equations and calls under every flash basis, property mode,
// polymer switch, efficiency type, stability check and damping switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/arrays.h"
#include "kz_agreement.h"
#include "properties/flash3.h"
#include "support/flash_switches.h"
#include "support/property_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// ------------------------------------------------------------ the driver

TEST(Flash3Driver, TheDefaultsRegisterTheMembersAssignTheIndexSetTwiceAndStateTheRigorousEquationFlash) {
  // A value the assertion below rejects, in case the run never stores a code.
  int exitCode = -1;
  const Lines transcript = RunDriver("PROPS_FLASH3 --set ComponentList=A,B,C", &exitCode);
  EXPECT_EQ(exitCode, 0);

  // ComponentList followed by the 61 members in the order of registration. The whole list is
  // compared, so inserting a member in the middle fails here and also shifts the indices that the
  // bound flash's driver test uses.
  const Lines members = {
      "  ComponentList  (none)  direction 0",
      "  GLOBALFLASHBASIS  \"Global flash calculation method\"  direction 0",
      "  GLOBALFLASHSMOOTHTOL  \"Global tolerance for SmoothEquation flash\"  direction 0",
      "  GLOBALLLSTABILITYCHECK  \"Check for liquid-liquid stability - requires tearing = Update\"  direction 0",
      "  GLOBALPROPDAMPING  \"Flag for damping local property coefficients\"  direction 0",
      "  GLOBALPROPMODE  \"Global property mode\"  direction 0",
      "  P_MAX  \"Pressure upper limit (bar)\"  direction 0",
      "  P_MIN  \"Pressure lower limit (bar)\"  direction 0",
      "  T_MAX  \"Temperature upper limit (C)\"  direction 0",
      "  T_MIN  \"Temperature lower limit (C)\"  direction 0",
      "  PROPMODE  \"Property calculation method\"  direction 0",
      "  EFFTYPE  \"Efficiency type\"  direction 0",
      "  FLASHBASIS  \"Basis for solving flash\"  direction 0",
      "  RIGOR  (none)  direction 0",
      "  PROPDAMPING  \"Local property damping flag\"  direction 0",
      "  FLASHSMOOTHTOL  \"Tolerance for SmoothEquation Flash\"  direction 0",
      "  LLSTABILITYCHECK  \"Check for liquid-liquid stability\"  direction 0",
      "  KEYCOMPS  \"Key components\"  direction 0",
      "  KZ_KEYCOMPSA_SET1  (none)  direction 0",
      "  KEYCOMPSA  (none)  direction 0",
      "  LIQIDMETHOD  \"Liquid phase identification method\"  direction 0",
      "  VALIDPHASES  (none)  direction 0",
      "  T  (none)  direction 0",
      "  P  (none)  direction 0",
      "  X1  (none)  direction 0",
      "  X2  (none)  direction 0",
      "  Y  (none)  direction 0",
      "  Z  (none)  direction 0",
      "  LF1  (none)  direction 0",
      "  LF2  (none)  direction 0",
      "  VF  (none)  direction 0",
      "  VFR  (none)  direction 0",
      "  H  (none)  direction 0",
      "  HL1  (none)  direction 0",
      "  HL2  (none)  direction 0",
      "  HV  (none)  direction 0",
      "  RHOL1  (none)  direction 0",
      "  RHOL2  (none)  direction 0",
      "  RHOV  (none)  direction 0",
      "  MWL1  (none)  direction 0",
      "  MWL2  (none)  direction 0",
      "  MWV  (none)  direction 0",
      "  EFF1  \"Liquid 1 component efficiency\"  direction 0",
      "  EFF2  \"Liquid 2 component efficiency\"  direction 0",
      "  YIN  (none)  direction 0",
      "  RESID  (none)  direction 0",
      "  K1  (none)  direction 0",
      "  K2  (none)  direction 0",
      "  RHOML1  (none)  direction 0",
      "  RHOML2  (none)  direction 0",
      "  LOCK1  (none)  direction 0",
      "  LOCK2  (none)  direction 0",
      "  VFACTOR  (none)  direction 0",
      "  L1FACTOR  (none)  direction 0",
      "  L2FACTOR  (none)  direction 0",
      "  ZFACTOR  (none)  direction 0",
      "  DSID  (none)  direction 0",
      "  POLYMERPROP  (none)  direction 0",
      "  SEGMENTS  (none)  direction 0",
      "  ZMOMC  (none)  direction 0",
      "  SFLOWC  (none)  direction 0",
      "  SMOMC  (none)  direction 0"};
  EXPECT_EQ(Section(transcript, "Members:"), members);

  // The index set first and last; 1/3 to every element, the bounds of VFR
  // as integers.
  const Lines assignments = Section(transcript, "Assignments:");
  // Nine globals, two index-set lines, sixteen single values and ten lines for each of three
  // components: 57. No key component is set, so ordinal 19 writes nothing.
  ASSERT_EQ(assignments.size(), 9u + 2 + 16 + 10 * 3);
  // Ordinal 10 follows the nine globals and comes before the values that use the set. With no key
  // components the set holds "0" alone.
  EXPECT_EQ(assignments[9], "  10  KZ_KEYCOMPSA_SET1  general  0\"  (index set, pass 0)");
  EXPECT_EQ(assignments.back(), "  10  KZ_KEYCOMPSA_SET1  general  0\"  (index set, pass 1)");
  // Twelve lines: X1, X2, Y and Z, three components each, under ordinals 25 to 28. Line k = 4 is
  // the second element of X2, and 25 + 4/3 gives 26 in integer division. The prefix compared is
  // two blanks, two digits and two blanks.
  for (int k = 0; k < 12; ++k) {
    const std::string& line = assignments[23 + k];
    EXPECT_EQ(line.substr(0, 6), "  " + std::to_string(25 + k / 3) + "  ") << line;
    EXPECT_NE(line.find("real  0.333333"), std::string::npos) << line;
  }
  // Required_VF reads VFR - ((VF - VFACTOR) + 1000*L1FACTOR*L2FACTOR). With VF 0, VFACTOR 1 and a
  // liquid factor of 0 that gives VFR = -1; with VF 1, VFACTOR 0 and both liquid factors 1 it
  // gives 1001. These are the two bounds.
  EXPECT_EQ(assignments[35], "  29  VFR.LOWER  integer  -1");
  EXPECT_EQ(assignments[36], "  30  VFR.UPPER  integer  1001");

  // The driver prints a call once with all its output names, so these 28 lines stand for 38
  // equations: the fit adds two more, and the two K-value sets and two equilibria add two each for
  // three components. The component balance is a written equation and gets a line per component.
  const Lines equations = {
      "  \"Phase_fractions\", block 1: opMinus 1.0 opPlus opPlus VF LF1 LF2",
      "  \"Required_VF\", block 2: opMinus VFR opPlus opMinus VF VFACTOR opTimes 1000 opTimes L1FACTOR L2FACTOR",
      "  \"Enth_constraint\", block 3: opMinus H opPlus opPlus opTimes VF HV opTimes LF1 HL1 opTimes LF2 HL2",
      "  \"Comp_constraint\", block 3: opMinus Z(A) opPlus opPlus opTimes VF Y(A) opTimes LF1 X1(A) opTimes LF2 X2(A)",
      "  \"Comp_constraint\", block 3: opMinus Z(B) opPlus opPlus opTimes VF Y(B) opTimes LF1 X1(B) opTimes LF2 X2(B)",
      "  \"Comp_constraint\", block 3: opMinus Z(C) opPlus opPlus opTimes VF Y(C) opTimes LF1 X1(C) opTimes LF2 X2(C)",
      "  \"Equilibrium3\", block 3: opMinus opPlus VFACTOR opSigma Y(A) Y(B) Y(C) opEnd opPlus L1FACTOR opSigma X1(A) "
      "X1(B) X1(C) opEnd",
      "  \"Equilibrium4\", block 3: opMinus opPlus VFACTOR opSigma Y(A) Y(B) Y(C) opEnd opPlus L2FACTOR opSigma X2(A) "
      "X2(B) X2(C) opEnd",
      "  \"Equilibrium5\", block 3: CALL KZProc_PPHASEFAC: \"Equilibrium5[1]\"",
      "  \"Equilibrium6\", block 3: CALL KZProc_PPHASEFAC: \"Equilibrium6[1]\"",
      "  \"Equilibrium7\", block 3: CALL KZProc_PPHASEFAC: \"Equilibrium7[1]\"",
      "  \"Equilibrium8\", block 3: opPlus -1.0 ZFACTOR",
      "  \"Loc_flash3_par\", block 3: CALL KZProc_PFLASH3KC_PAR: \"Loc_flash3_par[1]\" \"Loc_flash3_par[2]\" "
      "\"Loc_flash3_par[3]\"",
      "  \"Rig_enth_mol_vap\", block 3: CALL KZProc_PENTH_MOL_VAP: \"Rig_enth_mol_vap[1]\"",
      "  \"Rig_dens_mol_vap\", block 3: CALL KZProc_PDENS_MOL_VAP: \"Rig_dens_mol_vap[1]\"",
      "  \"Rig_mole_dens_liq1\", block 3: opMinus opDivide opTimes 0.05 RHOML1 MWL1 opTimes 0.05 RHOL1",
      "  \"Rig_mole_dens_liq2\", block 3: opMinus opDivide opTimes 0.05 RHOML2 MWL2 opTimes 0.05 RHOL2",
      "  \"Rig_MW_liq1\", block 3: CALL KZProc_PMOLWEIGHT: \"Rig_MW_liq1[1]\"",
      "  \"Rig_MW_liq2\", block 3: CALL KZProc_PMOLWEIGHT: \"Rig_MW_liq2[1]\"",
      "  \"Rig_MW_vap\", block 3: CALL KZProc_PMOLWEIGHT: \"Rig_MW_vap[1]\"",
      "  \"Rig_enth_mol_liq1\", block 3: CALL KZProc_PENTH_MOL_LIQ: \"Rig_enth_mol_liq1[1]\"",
      "  \"Rig_dens_mol_liq1\", block 3: CALL KZProc_PDENS_MOL_LIQ: \"Rig_dens_mol_liq1[1]\"",
      "  \"Rig_enth_mol_liq2\", block 3: CALL KZProc_PENTH_MOL_LIQ: \"Rig_enth_mol_liq2[1]\"",
      "  \"Rig_dens_mol_liq2\", block 3: CALL KZProc_PDENS_MOL_LIQ: \"Rig_dens_mol_liq2[1]\"",
      "  \"Rig_kvalues1\", block 3: CALL KZProc_PKVALUES: \"Rig_kvalues1[1_1]\" \"Rig_kvalues1[1_2]\" "
      "\"Rig_kvalues1[1_3]\"",
      "  \"Rig_kvalues2\", block 3: CALL KZProc_PKVALUES: \"Rig_kvalues2[1_1]\" \"Rig_kvalues2[1_2]\" "
      "\"Rig_kvalues2[1_3]\"",
      "  \"Rig_Equilibrium1a\", block 3: CALL KZProc_PYKX: \"Rig_Equilibrium1a[1_1]\" \"Rig_Equilibrium1a[1_2]\" "
      "\"Rig_Equilibrium1a[1_3]\"",
      "  \"Rig_Equilibrium2a\", block 3: CALL KZProc_PYKX: \"Rig_Equilibrium2a[1_1]\" \"Rig_Equilibrium2a[1_2]\" "
      "\"Rig_Equilibrium2a[1_3]\""};
  EXPECT_EQ(Section(transcript, "Equations:"), equations);
}

// ------------------------------------------------------------ assignments

TEST(Flash3Assignments, TheDefaultsFollowTheGlobalsInTheirOrder) {
  PropertySession s("PROPS_FLASH3", {"A", "B"});
  ASSERT_TRUE(s.SetUp({}));
  // The complete list in order, 25 single values and ten per component, 45 for two components.
  // Ordinal 10 is missing because the index set is journalled separately, and 19 because no key
  // component is given. X1, X2, Y and Z start at 1/2, one over the number of components.
  const std::vector<AssignedValue> expected = {Text(1, "GLOBALFLASHBASIS", "Equation"),
                                               Real(2, "GLOBALFLASHSMOOTHTOL", 1e-6),
                                               Text(3, "GLOBALLLSTABILITYCHECK", "On"),
                                               Text(4, "GLOBALPROPDAMPING", "Off"),
                                               Text(5, "GLOBALPROPMODE", "Rigorous"),
                                               Real(6, "P_MAX", 500),
                                               Real(7, "P_MIN", 1e-5),
                                               Real(8, "T_MAX", 1995),
                                               Real(9, "T_MIN", -214),
                                               Text(11, "PROPMODE", "Rigorous"),
                                               Text(12, "EFFTYPE", "Vaporization"),
                                               Text(13, "FLASHBASIS", "Equation"),
                                               Text(14, "RIGOR", "FULL"),
                                               Text(15, "PROPDAMPING", "Off"),
                                               Real(16, "FLASHSMOOTHTOL", 1e-6),
                                               Text(17, "LLSTABILITYCHECK", "On"),
                                               {18, "KEYCOMPS", "set", KZ_SetValue(YWValue::kSet)},
                                               Text(20, "VALIDPHASES", "Vapor-Liquid-Liquid"),
                                               Real(21, "T.LOWER", -214),
                                               Real(22, "T.UPPER", 1995),
                                               Real(23, "P.LOWER", 1e-5),
                                               Real(24, "P.UPPER", 500),
                                               Real(25, "X1(A)", 0.5),
                                               Real(25, "X1(B)", 0.5),
                                               Real(26, "X2(A)", 0.5),
                                               Real(26, "X2(B)", 0.5),
                                               Real(27, "Y(A)", 0.5),
                                               Real(27, "Y(B)", 0.5),
                                               Real(28, "Z(A)", 0.5),
                                               Real(28, "Z(B)", 0.5),
                                               // Integer bounds, the class's own numbers.
                                               Integer(29, "VFR.LOWER", -1),
                                               Integer(30, "VFR.UPPER", 1001),
                                               // Every specification of an array before any of its values.
                                               Spec4(31, "EFF1(A).SPEC"),
                                               Spec4(31, "EFF1(B).SPEC"),
                                               Real(32, "EFF1(A)", 1.0),
                                               Real(32, "EFF1(B)", 1.0),
                                               Spec4(33, "EFF2(A).SPEC"),
                                               Spec4(33, "EFF2(B).SPEC"),
                                               Real(34, "EFF2(A)", 1.0),
                                               Real(34, "EFF2(B)", 1.0),
                                               Spec4(35, "RESID(A).SPEC"),
                                               Spec4(35, "RESID(B).SPEC"),
                                               Real(36, "RESID(A)", 0.0),
                                               Real(36, "RESID(B)", 0.0),
                                               Text(37, "POLYMERPROP", "No")};
  // Compares order as well as content: a copy such as ordinal 11 takes its value from ordinal 5,
  // so it must run after it.
  EXPECT_EQ(s.Assignments(), expected);
}

// The copies and bounds take the globals as they are when the assignments
// run; an empty list assigns no array element and divides by nothing; a
// polymer forces the rigorous mode last. Of the 38 ordinals, 25 assign one
// value each (38 only for a polymer), ten one per component and 19 one per
// key component; a value the user gives overrules its default.
TEST(Flash3Assignments, CopiesBoundsAndTheForcedModeFollowWhatTheyRead) {
  // The values in among may stand at any position and must each be found; count then fixes the
  // total, so that an unexpected extra assignment is noticed too.
  struct Case {
    const char* what;
    std::vector<std::string> components;
    PropertySettings settings;
    std::vector<AssignedValue> among;
    size_t count;
  };
  // In the first case five members come from the user, so their five default lines drop out: 25 +
  // 40 - 5 = 60. In the polymer case two defaults drop out and ordinal 38 is added: 25 + 1 + 10 -
  // 2 = 34. There PROPMODE is written twice, first Local from the global and then Rigorous, and
  // the second must come later to prevail.
  const Case cases[] = {
      {"globals changed",
       {"A", "B", "C", "D"},
       {{"GLOBALFLASHSMOOTHTOL", "0.001"},
        {"GLOBALLLSTABILITYCHECK", "Off"},
        {"T_MIN", "-100"},
        {"P_MAX", "100"},
        {"GLOBALPROPMODE", "Local"}},
       {Text(11, "PROPMODE", "Local"), Real(16, "FLASHSMOOTHTOL", 0.001), Text(17, "LLSTABILITYCHECK", "Off"),
        Real(21, "T.LOWER", -100), Real(24, "P.UPPER", 100), Real(28, "Z(D)", 0.25)},
       25 + 10 * 4 - 5},
      {"empty list", {}, {}, {Integer(29, "VFR.LOWER", -1), Text(37, "POLYMERPROP", "No")}, 25},
      // The user's "yES" stands against the default "No" of ordinal 37.
      {"polymer in any case",
       {"A"},
       {{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", "yES"}},
       {Text(11, "PROPMODE", "Local"), Text(38, "PROPMODE", "Rigorous")},
       25 + 1 + 10 - 2},
  };
  for (const Case& c : cases) {
    PropertySession s("PROPS_FLASH3", c.components);
    // Every case goes through the ordinary set-up with its own session, so the settings of one
    // cannot reach the next.
    ASSERT_TRUE(s.SetUp(c.settings)) << c.what;
    const auto assigned = s.Assignments();
    // Printing the wanted value names the absent assignment; a bare comparison of positions would
    // say only that something was not found.
    for (const AssignedValue& wanted : c.among)
      EXPECT_NE(std::find(assigned.begin(), assigned.end(), wanted), assigned.end())
          << c.what << ": " << ::testing::PrintToString(wanted);
    // With the empty list the ten per-component ordinals write nothing, which leaves the 25 single
    // values.
    EXPECT_EQ(assigned.size(), c.count) << c.what;
  }
}

// ------------------------------------------------------------ key components

// The index set holds "0" besides the key components, in both passes; each
// key component's text is its own name, and the "0" element keeps its
// parameter's default; the flashes and the stability check pass the texts
// over the same set.
TEST(Flash3KeyComponents, TheIndexSetHoldsZeroAndTheKeyComponentsInBothPasses) {
  PropertySession s("PROPS_FLASH3", {"A", "B", "C"});
  // The order C, A differs from the order of the components, so the expected set shows that the
  // user's order is kept after "0".
  ASSERT_TRUE(s.SetUp({{"KEYCOMPS", "C,A"}}));
  const KZ_SetValue keys = KZ_StrSetValue("0\"C\"A\"");
  // Counts the journal entries and serves as the expected pass number of each, so a pass that is
  // missing, repeated or out of order is caught.
  int passes = 0;
  for (const auto& e : Journal::Of(JournalEntry::kInitIndexSet)) {
    EXPECT_EQ(e.ordinal, 10);
    EXPECT_EQ(e.a, passes);
    EXPECT_EQ(e.value, keys) << e.value.Text();
    // The set mixes "0" with component names, and its kind must be the general one in both passes.
    EXPECT_EQ(KZ_Value::KindName(KZ_Value::Kind(e.valueKind)), std::string("general"));
    ++passes;
  }
  EXPECT_EQ(passes, 2);
  const auto assigned = s.Assignments();
  // Two names for the three elements of the set: ordinal 19 runs over the key components and
  // leaves the "0" element alone.
  const std::vector<AssignedValue> names = {Text(19, "KEYCOMPSA(C)", "C"), Text(19, "KEYCOMPSA(A)", "A")};
  // Finds where ordinal 19 starts instead of counting on a fixed index; the check that follows
  // keeps a missing ordinal from being read past the end.
  auto first = std::find_if(assigned.begin(), assigned.end(), [](const auto& a) { return a.ordinal == 19; });
  ASSERT_NE(first, assigned.end());
  EXPECT_EQ(std::vector<AssignedValue>(first, first + 2), names);
  // This cast is not checked at run time. It holds because the session was created under the name
  // PROPS_FLASH3.
  auto& flash = *static_cast<KZ_PROPS_FLASH3*>(s.model);
  EXPECT_EQ(flash.KZ_KEYCOMPSA_SET1.v(), keys);
  EXPECT_STREQ(flash.KEYCOMPSA("0").v(), "");
  // The tail of the fit's call: the texts in the set's order, then the outputs. Only the tail is
  // compared, since the leading arguments are covered by the branch tests.
  const std::string keyTexts = "LIQIDMETHOD KEYCOMPSA(0) KEYCOMPSA(C) KEYCOMPSA(A) -> DSID LOCK1 LOCK2";
  const Lines calls = CallLines(*s.model);
  // Three phase-factor calls come first, so the fit is entry 3. The assertion keeps the index
  // below within the list.
  ASSERT_GT(calls.size(), 3u);
  EXPECT_EQ(calls[3].substr(calls[3].size() - keyTexts.size()), keyTexts) << calls[3];

  // The same set reaches a flash routine here and not the fit. Entry 3 is again the one after the
  // phase-factor calls, and the key texts now sit among the inputs, after LIQIDMETHOD.
  PropertySession procedure("PROPS_FLASH3", {"A"});
  ASSERT_TRUE(procedure.SetUp({{"KEYCOMPS", "A"}, {"FLASHBASIS", "ProcedureTV"}}));
  EXPECT_EQ(CallLines(*procedure.model)[3],
            "Proc_flashTVKC mode 100 id 88055408 flag 0: T VF Z(A) RIGOR LIQIDMETHOD KEYCOMPSA(0) KEYCOMPSA(A) -> P "
            "Y(A) X1(A) X2(A) LF2 HV HL1 HL2");
  // The index set is filled anew in each pass, and the number of text arguments depends on it, so
  // the passes could differ here if the fills did.
  auto agreement = host::CheckPassAgreement(*procedure.model);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// ------------------------------------------------------------ equations

// Two components and one segment. Every line below is in the order the host
// receives it.
const Lines kFlash3Head = {
    "Phase_fractions, 1: opMinus 1.0 opPlus opPlus VF LF1 LF2",
    "Required_VF, 2: opMinus VFR opPlus opMinus VF VFACTOR opTimes 1000 opTimes L1FACTOR L2FACTOR"};
// A line of its own because the PV, TV and TP procedure flashes use it without the other balances.
// Read from the left as prefix tokens it is H - ((VF*HV + LF1*HL1) + LF2*HL2).
const char kFlash3EnthalpyBalance[] =
    "Enth_constraint, 3: opMinus H opPlus opPlus opTimes VF HV opTimes LF1 HL1 opTimes LF2 HL2";
// Here n = 2, so the component balance appears twice and each sum has two terms. The sums end at
// opEnd and need no count.
const Lines kFlash3Balances = {
    kFlash3EnthalpyBalance,
    "Comp_constraint, 3: opMinus Z(A) opPlus opPlus opTimes VF Y(A) opTimes LF1 X1(A) opTimes LF2 X2(A)",
    "Comp_constraint, 3: opMinus Z(B) opPlus opPlus opTimes VF Y(B) opTimes LF1 X1(B) opTimes LF2 X2(B)",
    "Equilibrium3, 3: opMinus opPlus VFACTOR opSigma Y(A) Y(B) opEnd opPlus L1FACTOR opSigma X1(A) X1(B) opEnd",
    "Equilibrium4, 3: opMinus opPlus VFACTOR opSigma Y(A) Y(B) opEnd opPlus L2FACTOR opSigma X2(A) X2(B) opEnd"};
// ZFACTOR is the output of all three calls and is tied to 1 by the last line.
const Lines kFlash3Factors = {"Equilibrium5[1], 3: CALL", "Equilibrium6[1], 3: CALL", "Equilibrium7[1], 3: CALL",
                              "Equilibrium8, 3: opPlus -1.0 ZFACTOR"};
// Each line reads F - 0.5*((F - L) + sqrt((F - L)^2 + FLASHSMOOTHTOL)), with F the factor and L
// the phase fraction. At zero, F*L is FLASHSMOOTHTOL/4, so with the default 1e-6 the product is
// 2.5e-7 and at least one of the two is close to zero. No ZFACTOR line is needed.
const Lines kFlash3Smoothed = {
    "Equilibrium5, 3: opMinus L1FACTOR opTimes 0.5 opPlus opMinus L1FACTOR LF1 opSqrt opPlus opSqr opMinus L1FACTOR "
    "LF1 FLASHSMOOTHTOL",
    "Equilibrium6, 3: opMinus L2FACTOR opTimes 0.5 opPlus opMinus L2FACTOR LF2 opSqrt opPlus opSqr opMinus L2FACTOR "
    "LF2 FLASHSMOOTHTOL",
    "Equilibrium7, 3: opMinus VFACTOR opTimes 0.5 opPlus opMinus VFACTOR VF opSqrt opPlus opSqr opMinus VFACTOR VF "
    "FLASHSMOOTHTOL"};
// The outputs are DSID, LOCK1 and LOCK2, all scalars, so the number of these lines does not depend
// on the component list.
const Lines kFlash3Check = {"Loc_flash3_par[1], 3: CALL", "Loc_flash3_par[2], 3: CALL", "Loc_flash3_par[3], 3: CALL"};
// Two equations for three variables of the fit: DSID is left without one, and the branch counts 13
// where the fit gives 14.
const Lines kFlash3Locks = {"KZ_Eqn16, 3: opUnaryPlus LOCK1", "KZ_Eqn17, 3: opUnaryPlus LOCK2"};
// Reads 0.05*RHOML/MWL - 0.05*RHOL. Both sides carry the factor 0.05, so it scales the residual
// and leaves the relation RHOL = RHOML/MWL unchanged. Passing "Loc_mole_dens_liq" and "2" gives
// the name "Loc_mole_dens_liq2" and the variables of liquid 2.
std::string Flash3Density(const std::string& name, const char* liquid) {
  const std::string n(liquid);
  return name + liquid + ", 3: opMinus opDivide opTimes 0.05 RHOML" + n + " MWL" + n + " opTimes 0.05 RHOL" + n;
}
// An array output of two elements.
Lines Pair(const std::string& name) { return {name + "[1_1], 3: CALL", name + "[1_2], 3: CALL"}; }
// These seven lines are the same with and without a polymer, which is why they are separate from
// the liquid calls. Both density relations stand here, ahead of the calls that supply RHOL1 and
// RHOL2; the order of statement is no order of evaluation.
const Lines kFlash3RigorousVapour = {"Rig_enth_mol_vap[1], 3: CALL",
                                     "Rig_dens_mol_vap[1], 3: CALL",
                                     Flash3Density("Rig_mole_dens_liq", "1"),
                                     Flash3Density("Rig_mole_dens_liq", "2"),
                                     "Rig_MW_liq1[1], 3: CALL",
                                     "Rig_MW_liq2[1], 3: CALL",
                                     "Rig_MW_vap[1], 3: CALL"};
// Four scalars and two arrays, 4 + 2n lines. Objects at namespace scope in one file are
// initialised from top to bottom, so a list built by joining others must stay below whatever it
// joins.
const Lines kFlash3RigorousLiquids = Join({{"Rig_enth_mol_liq1[1], 3: CALL", "Rig_dens_mol_liq1[1], 3: CALL",
                                            "Rig_enth_mol_liq2[1], 3: CALL", "Rig_dens_mol_liq2[1], 3: CALL"},
                                           Pair("Rig_kvalues1"),
                                           Pair("Rig_kvalues2")});
// Takes the place of kFlash3RigorousLiquids line for line, so a polymer changes names and
// arguments but not the number of equations.
const Lines kPolymerLiquids =
    Join({{"KZ_Eqn35[1], 3: CALL", "KZ_Eqn36[1], 3: CALL", "KZ_Eqn37[1], 3: CALL", "KZ_Eqn38[1], 3: CALL"},
          Pair("KZ_Eqn39"),
          Pair("KZ_Eqn40")});
// Called once for each liquid over the whole component list. The local equilibria are called per
// component, so their lines read "[1]" and not "[1_1]" and "[1_2]".
const Lines kVaporization = Join({Pair("Rig_Equilibrium1a"), Pair("Rig_Equilibrium2a")});
// Eleven single lines and two K-value sets, with liquid 1 finished before liquid 2. The two
// equilibria per component come before this list and bring the local branch to 11 + 4n without the
// fit.
const Lines kFlash3LocalTail =
    Join({{"Loc_enth_mol_vap[1], 3: CALL", "Loc_dens_mol_vap[1], 3: CALL", "Loc_enth_mol_liq1[1], 3: CALL",
           "Loc_dens_mass_liq1[1], 3: CALL", "Loc_MW_liq1[1], 3: CALL", Flash3Density("Loc_mole_dens_liq", "1"),
           "Loc_enth_mol_liq2[1], 3: CALL", "Loc_dens_mass_liq2[1], 3: CALL", "Loc_MW_liq2[1], 3: CALL",
           Flash3Density("Loc_mole_dens_liq", "2"), "Loc_MW_vap[1], 3: CALL"},
          Pair("Loc_kvalues1"),
          Pair("Loc_kvalues2")});
// Unlike the rigorous list, density and K-values alternate by liquid. There are no enthalpies,
// which come from the flash call itself.
const Lines kProcedureLiquids = Join({{"Proc_dens_mol_liq1[1], 3: CALL"},
                                      Pair("Proc_kvalues1"),
                                      {"Proc_dens_mol_liq2[1], 3: CALL"},
                                      Pair("Proc_kvalues2")});
// The same four calls in the same order under their polymer names.
const Lines kPolymerProcedureLiquids =
    Join({{"KZ_Eqn83[1], 3: CALL"}, Pair("KZ_Eqn84"), {"KZ_Eqn85[1], 3: CALL"}, Pair("KZ_Eqn86")});
// With the liquids these make the 8 + 2n equations that follow a flash. Adding the two head lines,
// four factor lines and the flash's 6 + 3n, with the enthalpy balance counted in where it is
// stated, gives 5n + 20.
const Lines kFlash3ProcedureTail = {"Proc_dens_mol_vap[1], 3: CALL",
                                    Flash3Density("Proc_mole_dens_liq", "1"),
                                    Flash3Density("Proc_mole_dens_liq", "2"),
                                    "Proc_MW_liq1[1], 3: CALL",
                                    "Proc_MW_liq2[1], 3: CALL",
                                    "Proc_MW_vap[1], 3: CALL"};
// A procedure flash's equations: one per output element, named by output
// and element number.
Lines Flash3Outputs(const std::string& call, const Lines& suffixes) {
  // The suffix carries output and element number, so the lists below decide how many equations a
  // flash has and in which order.
  Lines lines;
  for (const std::string& suffix : suffixes) lines.push_back(call + suffix + ", 3: CALL");
  return lines;
}
// T VF Y X1 X2 LF2 HV HL1 HL2
const Lines kFlash3PHOutputs = {"[1]",   "[2]",   "[3_1]", "[3_2]", "[4_1]", "[4_2]",
                                "[5_1]", "[5_2]", "[6]",   "[7]",   "[8]",   "[9]"};
// T or P, Y X1 X2 LF2 HV HL1 HL2
const Lines kFlash3VOutputs = {"[1]", "[2_1]", "[2_2]", "[3_1]", "[3_2]", "[4_1]", "[4_2]", "[5]", "[6]", "[7]", "[8]"};
// Y X1 X2 VF LF2 HV HL1 HL2
const Lines kFlash3TPOutputs = {"[1_1]", "[1_2]", "[2_1]", "[2_2]", "[3_1]", "[3_2]",
                                "[4]",   "[5]",   "[6]",   "[7]",   "[8]"};

// Each call: name, mode, call id, flag, then its arguments in order.
const Lines kFlash3FactorCalls = {"Equilibrium5 mode 20 id 87991056 flag 0: LF1 L1FACTOR -> ZFACTOR",
                                  "Equilibrium6 mode 20 id 87991664 flag 0: LF2 L2FACTOR -> ZFACTOR",
                                  "Equilibrium7 mode 20 id 87992216 flag 0: VF VFACTOR -> ZFACTOR"};
// Shared by the four placements of the fit, two modes with and without damping. The trailing blank
// separates the damping literal that Flash3Fit appends.
const char kFlash3FitArguments[] =
    "T P X1(A) X1(B) X2(A) X2(B) Y(A) Y(B) LF1 LF2 K1(A) K1(B) K2(A) K2(B) HL1 HL2 HV RHOML1 RHOML2 RHOL1 RHOL2 "
    "RHOV MWL1 MWL2 MWV ";
// Damping reaches the routine as 0 or 1 and also selects another identifier, since the two forms
// are separate calls. Flag 1 appears on this call alone among those listed.
std::string Flash3Fit(const char* id, const char* damping) {
  return std::string("Loc_flash3_par mode 25 id ") + id + " flag 1: " + kFlash3FitArguments + damping +
         " LIQIDMETHOD KEYCOMPSA(0) -> DSID LOCK1 LOCK2";
}
// Five calls for the seven equations of kFlash3RigorousVapour: the two density relations are
// written out and call nothing.
const Lines kFlash3RigorousVapourCalls = {"Rig_enth_mol_vap mode 0 id 88001928 flag 0: T P Y(A) Y(B) -> HV",
                                          "Rig_dens_mol_vap mode 0 id 88002600 flag 0: T P Y(A) Y(B) -> RHOV",
                                          "Rig_MW_liq1 mode 0 id 88004104 flag 0: X1(A) X1(B) -> MWL1",
                                          "Rig_MW_liq2 mode 0 id 88004600 flag 0: X2(A) X2(B) -> MWL2",
                                          "Rig_MW_vap mode 0 id 88005096 flag 0: Y(A) Y(B) -> MWV"};
// Enthalpy and density of a liquid take its own composition, while the K-values also take the
// vapour's and return one value per component.
const Lines kFlash3RigorousLiquidCalls = {
    "Rig_enth_mol_liq1 mode 0 id 88005920 flag 0: T P X1(A) X1(B) -> HL1",
    "Rig_dens_mol_liq1 mode 0 id 88006616 flag 0: T P X1(A) X1(B) -> RHOL1",
    "Rig_enth_mol_liq2 mode 0 id 88007288 flag 0: T P X2(A) X2(B) -> HL2",
    "Rig_dens_mol_liq2 mode 0 id 88007960 flag 0: T P X2(A) X2(B) -> RHOL2",
    "Rig_kvalues1 mode 0 id 88008688 flag 0: T P X1(A) X1(B) Y(A) Y(B) -> K1(A) K1(B)",
    "Rig_kvalues2 mode 0 id 88009448 flag 0: T P X2(A) X2(B) Y(A) Y(B) -> K2(A) K2(B)"};
// Arrays are passed as runs of elements, so the argument count grows with the component list.
// LOCK1 or LOCK2 sits between the efficiencies and T.
const Lines kFlash3VaporizationCalls = {
    "Rig_Equilibrium1a mode 0 id 88010640 flag 0: Y(A) Y(B) X1(A) X1(B) EFF1(A) EFF1(B) LOCK1 T P VALIDPHASES -> "
    "RESID(A) RESID(B)",
    "Rig_Equilibrium2a mode 0 id 88011672 flag 0: Y(A) Y(B) X2(A) X2(B) EFF2(A) EFF2(B) LOCK2 T P VALIDPHASES -> "
    "RESID(A) RESID(B)"};
// ZMOMC, the SFLOWC elements and SMOMC are inserted straight after the liquid composition, ahead
// of the vapour composition where that is passed. With two segments SFLOWC would fill two places.
const Lines kFlash3PolymerLiquidCalls = {
    "KZ_Eqn35 mode 0 id 88014992 flag 0: T P X1(A) X1(B) ZMOMC SFLOWC(S1) SMOMC -> HL1",
    "KZ_Eqn36 mode 0 id 88015928 flag 0: T P X1(A) X1(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL1",
    "KZ_Eqn37 mode 0 id 88016840 flag 0: T P X2(A) X2(B) ZMOMC SFLOWC(S1) SMOMC -> HL2",
    "KZ_Eqn38 mode 0 id 88017752 flag 0: T P X2(A) X2(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL2",
    "KZ_Eqn39 mode 0 id 88018736 flag 0: T P X1(A) X1(B) ZMOMC SFLOWC(S1) SMOMC Y(A) Y(B) -> K1(A) K1(B)",
    "KZ_Eqn40 mode 0 id 88019752 flag 0: T P X2(A) X2(B) ZMOMC SFLOWC(S1) SMOMC Y(A) Y(B) -> K2(A) K2(B)"};
// DSID is passed to all of these calls. The mass densities and K-values take no composition, so
// what they know of the mixture must come through DSID, which the fit sets.
const Lines kLocalTailCalls = {"Loc_enth_mol_vap mode 0 id 88035080 flag 0: T P Y(A) Y(B) DSID -> HV",
                               "Loc_dens_mol_vap mode 0 id 88035760 flag 0: T P DSID -> RHOV",
                               "Loc_enth_mol_liq1 mode 0 id 88036432 flag 0: T X1(A) X1(B) DSID 1 -> HL1",
                               "Loc_dens_mass_liq1 mode 0 id 88037000 flag 0: T DSID 1 -> RHOML1",
                               "Loc_MW_liq1 mode 0 id 88037576 flag 0: X1(A) X1(B) DSID -> MWL1",
                               "Loc_enth_mol_liq2 mode 0 id 88038744 flag 0: T X2(A) X2(B) DSID 2 -> HL2",
                               "Loc_dens_mass_liq2 mode 0 id 88039408 flag 0: T DSID 2 -> RHOML2",
                               "Loc_MW_liq2 mode 0 id 88039984 flag 0: X2(A) X2(B) DSID -> MWL2",
                               "Loc_MW_vap mode 0 id 88041016 flag 0: Y(A) Y(B) DSID -> MWV",
                               "Loc_kvalues1 mode 0 id 88041664 flag 0: T P DSID 1 -> K1(A) K1(B)",
                               "Loc_kvalues2 mode 0 id 88042328 flag 0: T P DSID 2 -> K2(A) K2(B)"};
// The local equilibria of component c for both liquids, liquid 1 first.
Lines LocalEquilibriumCalls(const char* c, bool murphree) {
  // Builds the texts for one component, because the local routine is called once per component and
  // liquid: the call names the component as a quoted text and returns one residual.
  const std::string x(c);
  // Empty for the vaporization form, so that the text closes up without a second blank.
  const std::string yin = murphree ? " YIN(" + x + ")" : "";
  // The liquid's number goes into X, EFF, LOCK and the literal after DSID alike, so one argument
  // keeps all four in step.
  auto call = [&](const char* name, const char* id, const char* n) {
    return std::string(name) + " mode 0 id " + id + " flag 0: Y(" + x + ") X" + n + "(" + x + ") EFF" + n + "(" + x +
           ") LOCK" + n + yin + " T P \"" + x + "\" DSID " + n + " -> RESID(" + x + ")";
  };
  // The two forms differ in name and identifier as well as in YIN, so each has its own pair of
  // numbers. The numbers do not change with the component, since the loop repeats the same call.
  if (murphree) return {call("Loc_Equilibrium1b", "88033168", "1"), call("Loc_Equilibrium2b", "88034288", "2")};
  return {call("Loc_Equilibrium1a", "88030792", "1"), call("Loc_Equilibrium2a", "88031848", "2")};
}
// The procedure flashes state their own phase-factor calls; only the identifiers differ from those
// of the equation flash.
const Lines kFlash3ProcedureFactorCalls = {"Equilibrium5 mode 20 id 88043056 flag 0: LF1 L1FACTOR -> ZFACTOR",
                                           "Equilibrium6 mode 20 id 88043664 flag 0: LF2 L2FACTOR -> ZFACTOR",
                                           "Equilibrium7 mode 20 id 88044216 flag 0: VF VFACTOR -> ZFACTOR"};
// No enthalpy calls appear, as HL1 and HL2 are outputs of the flash.
const Lines kProcedureLiquidCalls = {
    "Proc_dens_mol_liq1 mode 0 id 88062440 flag 0: T P X1(A) X1(B) -> RHOL1",
    "Proc_kvalues1 mode 0 id 88063192 flag 0: T P X1(A) X1(B) Y(A) Y(B) -> K1(A) K1(B)",
    "Proc_dens_mol_liq2 mode 0 id 88063880 flag 0: T P X2(A) X2(B) -> RHOL2",
    "Proc_kvalues2 mode 0 id 88064608 flag 0: T P X2(A) X2(B) Y(A) Y(B) -> K2(A) K2(B)"};
// Replaces the four calls above when POLYMERPROP is "Yes"; the outputs stay the same, which keeps
// the equation count equal.
const Lines kPolymerProcedureLiquidCalls = {
    "KZ_Eqn83 mode 0 id 88065640 flag 0: T P X1(A) X1(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL1",
    "KZ_Eqn84 mode 0 id 88066648 flag 0: T P X1(A) X1(B) ZMOMC SFLOWC(S1) SMOMC Y(A) Y(B) -> K1(A) K1(B)",
    "KZ_Eqn85 mode 0 id 88067576 flag 0: T P X2(A) X2(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL2",
    "KZ_Eqn86 mode 0 id 88068560 flag 0: T P X2(A) X2(B) ZMOMC SFLOWC(S1) SMOMC Y(A) Y(B) -> K2(A) K2(B)"};
// Unaffected by the polymer switch, so both procedure variants end with this list.
const Lines kFlash3ProcedureTailCalls = {"Proc_dens_mol_vap mode 0 id 88069248 flag 0: T P Y(A) Y(B) -> RHOV",
                                         "Proc_MW_liq1 mode 0 id 88070808 flag 0: X1(A) X1(B) -> MWL1",
                                         "Proc_MW_liq2 mode 0 id 88071304 flag 0: X2(A) X2(B) -> MWL2",
                                         "Proc_MW_vap mode 0 id 88071800 flag 0: Y(A) Y(B) -> MWV"};
// Passed by the flashes without a polymer. "0" is the only key element because the branch cases
// set no key components.
const char kKeyFlashSettings[] = "RIGOR LIQIDMETHOD KEYCOMPSA(0)";
// The polymer flashes take these in place of RIGOR, LIQIDMETHOD and the key component texts, not
// in addition to them.
const char kPolymerFlashSettings[] = "ZMOMC SFLOWC(S1) SMOMC";
// The third name is Y, whose two elements are "[3_1]" and "[3_2]" in kFlash3PHOutputs. The two
// must be changed together.
const char kFlash3PHFlashOutputs[] = "T VF Y(A) Y(B) X1(A) X1(B) X2(A) X2(B) LF2 HV HL1 HL2";
// T and P are inputs, so the compositions lead and VF is output 4.
const char kFlash3TPFlashOutputs[] = "Y(A) Y(B) X1(A) X1(B) X2(A) X2(B) VF LF2 HV HL1 HL2";
// The four bases and two polymer variants share this shape. Inputs and settings are separated by
// Z, which all of them receive.
std::string Flash3Flash(const char* name, const char* id, const char* inputs, const char* settings,
                        const char* outputs) {
  return std::string(name) + " mode 100 id " + id + " flag 0: " + inputs + " Z(A) Z(B) " + settings + " -> " + outputs;
}
// VF is an input of this flash and therefore not listed; T is what it solves for.
const std::string kPVOutputs = "T Y(A) Y(B) X1(A) X1(B) X2(A) X2(B) LF2 HV HL1 HL2";
// Differs from the PV outputs in its first name alone, so both fit kFlash3VOutputs.
const std::string kTVOutputs = "P Y(A) Y(B) X1(A) X1(B) X2(A) X2(B) LF2 HV HL1 HL2";

// The expected lists are complete, so a row also states what a branch must not do, such as calling
// the fit when the check is off.
struct Flash3BranchCase {
  const char* name;
  PropertySettings settings;
  Lines equations, calls;
};

// Makes a failing row print its name; otherwise the framework prints raw bytes.
void PrintTo(const Flash3BranchCase& c, std::ostream* out) { *out << c.name; }

// An empty fixture that only carries the parameter. Each test builds its own session.
class Flash3Branches : public ::testing::TestWithParam<Flash3BranchCase> {};

TEST_P(Flash3Branches, EachBranchStatesItsEquationsAndCalls) {
  PropertySession s("PROPS_FLASH3");
  // Gives SEGMENTS its list of choices before the settings pick "S1" from it. SetUp comes after
  // both, because the polymer calls are laid out over the segments.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
  // Segments are set in the rows without a polymer too, which shows that they add nothing to those
  // branches.
  PropertySettings settings = {{"SEGMENTS", "S1"}};
  settings.insert(settings.end(), GetParam().settings.begin(), GetParam().settings.end());
  ASSERT_TRUE(s.SetUp(settings));
  // Equations and calls are two views of the same statements: the first has a line per output, the
  // second shows the arguments and identifiers that the first leaves out.
  EXPECT_EQ(s.Written(), GetParam().equations);
  EXPECT_EQ(CallLines(*s.model), GetParam().calls);
  // The lists above come from what was written in the end; this compares the two passes with each
  // other.
  auto agreement = host::CheckPassAgreement(*s.model);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

INSTANTIATE_TEST_SUITE_P(
    Flash3, Flash3Branches,
    ::testing::Values(
        Flash3BranchCase{"Rigorous",
                         {},
                         Join({kFlash3Head, kFlash3Balances, kFlash3Factors, kFlash3Check, kFlash3RigorousVapour,
                               kFlash3RigorousLiquids, kVaporization}),
                         Join({kFlash3FactorCalls,
                               {Flash3Fit("87998152", "0")},
                               kFlash3RigorousVapourCalls,
                               kFlash3RigorousLiquidCalls,
                               kFlash3VaporizationCalls})},
        // The check damped in any text but "Off"; the Murphree relations by
        // the routine, on YIN.
        Flash3BranchCase{
            "RigorousDampedMurphree",
            {{"PROPDAMPING", "on"}, {"EFFTYPE", "murphree"}},
            Join({kFlash3Head, kFlash3Balances, kFlash3Factors, kFlash3Check, kFlash3RigorousVapour,
                  kFlash3RigorousLiquids, Pair("Rig_Equilibrium1b"), Pair("Rig_Equilibrium2b")}),
            Join({kFlash3FactorCalls,
                  {Flash3Fit("88000720", "1")},
                  kFlash3RigorousVapourCalls,
                  kFlash3RigorousLiquidCalls,
                  {"Rig_Equilibrium1b mode 0 id 88012864 flag 0: Y(A) Y(B) X1(A) X1(B) EFF1(A) EFF1(B) LOCK1 "
                   "YIN(A) YIN(B) T P VALIDPHASES -> RESID(A) RESID(B)",
                   "Rig_Equilibrium2b mode 0 id 88013984 flag 0: Y(A) Y(B) X2(A) X2(B) EFF2(A) EFF2(B) LOCK2 "
                   "YIN(A) YIN(B) T P VALIDPHASES -> RESID(A) RESID(B)"}})},
        Flash3BranchCase{"RigorousWithoutCheck",
                         {{"LLSTABILITYCHECK", "Off"}},
                         Join({kFlash3Head, kFlash3Balances, kFlash3Factors, kFlash3Locks, kFlash3RigorousVapour,
                               kFlash3RigorousLiquids, kVaporization}),
                         Join({kFlash3FactorCalls, kFlash3RigorousVapourCalls, kFlash3RigorousLiquidCalls,
                               kFlash3VaporizationCalls})},
        // The polymer forms hold the locks at 0 whatever the check says.
        Flash3BranchCase{
            "Polymer",
            {{"POLYMERPROP", "Yes"}, {"LLSTABILITYCHECK", "On"}},
            Join({kFlash3Head, kFlash3Balances, kFlash3Factors, kFlash3Locks, kFlash3RigorousVapour, kPolymerLiquids,
                  kVaporization}),
            Join({kFlash3FactorCalls,
                  kFlash3RigorousVapourCalls,
                  kFlash3PolymerLiquidCalls,
                  {"Rig_Equilibrium1a mode 0 id 88021144 flag 0: Y(A) Y(B) X1(A) X1(B) EFF1(A) EFF1(B) LOCK1 "
                   "T P ZMOMC SFLOWC(S1) SMOMC VALIDPHASES -> RESID(A) RESID(B)",
                   "Rig_Equilibrium2a mode 0 id 88022376 flag 0: Y(A) Y(B) X2(A) X2(B) EFF2(A) EFF2(B) LOCK2 "
                   "T P ZMOMC SFLOWC(S1) SMOMC VALIDPHASES -> RESID(A) RESID(B)"}})},
        // Written out per component, all of liquid 1's before liquid 2's.
        Flash3BranchCase{
            "PolymerMurphree",
            {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}},
            Join({kFlash3Head,
                  kFlash3Balances,
                  kFlash3Factors,
                  kFlash3Locks,
                  kFlash3RigorousVapour,
                  kPolymerLiquids,
                  {"KZ_Eqn43, 3: opMinus Y(A) opPlus YIN(A) opTimes EFF1(A) opMinus opTimes opTimes opPlus 1 "
                   "LOCK1 K1(A) X1(A) YIN(A)",
                   "KZ_Eqn43, 3: opMinus Y(B) opPlus YIN(B) opTimes EFF1(B) opMinus opTimes opTimes opPlus 1 "
                   "LOCK1 K1(B) X1(B) YIN(B)",
                   "KZ_Eqn44, 3: opMinus Y(A) opPlus YIN(A) opTimes EFF2(A) opMinus opTimes opTimes opPlus 1 "
                   "LOCK2 K2(A) X2(A) YIN(A)",
                   "KZ_Eqn44, 3: opMinus Y(B) opPlus YIN(B) opTimes EFF2(B) opMinus opTimes opTimes opPlus 1 "
                   "LOCK2 K2(B) X2(B) YIN(B)"}}),
            Join({kFlash3FactorCalls, kFlash3RigorousVapourCalls, kFlash3PolymerLiquidCalls})},
        // The fit always; the equilibria alternate per component.
        Flash3BranchCase{"Local",
                         {{"GLOBALPROPMODE", "Local"}, {"LLSTABILITYCHECK", "Off"}},
                         Join({kFlash3Head,
                               kFlash3Balances,
                               kFlash3Factors,
                               kFlash3Check,
                               {"Loc_Equilibrium1a[1], 3: CALL", "Loc_Equilibrium2a[1], 3: CALL",
                                "Loc_Equilibrium1a[1], 3: CALL", "Loc_Equilibrium2a[1], 3: CALL"},
                               kFlash3LocalTail}),
                         Join({kFlash3FactorCalls,
                               {Flash3Fit("88026952", "0")},
                               LocalEquilibriumCalls("A", false),
                               LocalEquilibriumCalls("B", false),
                               kLocalTailCalls})},
        Flash3BranchCase{"LocalDampedMurphree",
                         {{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"EFFTYPE", "Murphree"}},
                         Join({kFlash3Head,
                               kFlash3Balances,
                               kFlash3Factors,
                               kFlash3Check,
                               {"Loc_Equilibrium1b[1], 3: CALL", "Loc_Equilibrium2b[1], 3: CALL",
                                "Loc_Equilibrium1b[1], 3: CALL", "Loc_Equilibrium2b[1], 3: CALL"},
                               kFlash3LocalTail}),
                         Join({kFlash3FactorCalls,
                               {Flash3Fit("88029520", "1")},
                               LocalEquilibriumCalls("A", true),
                               LocalEquilibriumCalls("B", true),
                               kLocalTailCalls})},
        // No phase-factor call and no "Equilibrium8".
        Flash3BranchCase{"Smoothed",
                         {{"GLOBALFLASHBASIS", "smoothequation"}},
                         Join({kFlash3Head, kFlash3Balances, kFlash3Smoothed, kFlash3Check, kFlash3RigorousVapour,
                               kFlash3RigorousLiquids, kVaporization}),
                         Join({{Flash3Fit("87998152", "0")},
                               kFlash3RigorousVapourCalls,
                               kFlash3RigorousLiquidCalls,
                               kFlash3VaporizationCalls})},
        // H is an input of the PH flash: no enthalpy balance.
        Flash3BranchCase{
            "ProcedurePH",
            {{"GLOBALFLASHBASIS", "ProcedurePH"}},
            Join({kFlash3Head, kFlash3Factors, Flash3Outputs("Proc_flashPHKC", kFlash3PHOutputs), kProcedureLiquids,
                  kFlash3ProcedureTail}),
            Join({kFlash3ProcedureFactorCalls,
                  {Flash3Flash("Proc_flashPHKC", "88046344", "P H", kKeyFlashSettings, kFlash3PHFlashOutputs)},
                  kProcedureLiquidCalls,
                  kFlash3ProcedureTailCalls})},
        Flash3BranchCase{
            "ProcedurePHPolymer",
            {{"FLASHBASIS", "procedureph"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash3Head, kFlash3Factors, Flash3Outputs("Proc_flashPHPol", kFlash3PHOutputs),
                  kPolymerProcedureLiquids, kFlash3ProcedureTail}),
            Join({kFlash3ProcedureFactorCalls,
                  {Flash3Flash("Proc_flashPHPol", "88048040", "P H", kPolymerFlashSettings, kFlash3PHFlashOutputs)},
                  kPolymerProcedureLiquidCalls,
                  kFlash3ProcedureTailCalls})},
        Flash3BranchCase{
            "ProcedurePV",
            {{"FLASHBASIS", "procedurepv"}},
            Join({kFlash3Head,
                  kFlash3Factors,
                  {kFlash3EnthalpyBalance},
                  Flash3Outputs("Proc_flashPVKC", kFlash3VOutputs),
                  kProcedureLiquids,
                  kFlash3ProcedureTail}),
            Join({kFlash3ProcedureFactorCalls,
                  {Flash3Flash("Proc_flashPVKC", "88050936", "P VF", kKeyFlashSettings, kPVOutputs.c_str())},
                  kProcedureLiquidCalls,
                  kFlash3ProcedureTailCalls})},
        Flash3BranchCase{
            "ProcedurePVPolymer",
            {{"GLOBALFLASHBASIS", "ProcedurePV"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash3Head,
                  kFlash3Factors,
                  {kFlash3EnthalpyBalance},
                  Flash3Outputs("Proc_flashPVPol", kFlash3VOutputs),
                  kPolymerProcedureLiquids,
                  kFlash3ProcedureTail}),
            Join({kFlash3ProcedureFactorCalls,
                  {Flash3Flash("Proc_flashPVPol", "88052536", "P VF", kPolymerFlashSettings, kPVOutputs.c_str())},
                  kPolymerProcedureLiquidCalls,
                  kFlash3ProcedureTailCalls})},
        Flash3BranchCase{
            "ProcedureTV",
            {{"GLOBALFLASHBASIS", "ProcedureTV"}},
            Join({kFlash3Head,
                  kFlash3Factors,
                  {kFlash3EnthalpyBalance},
                  Flash3Outputs("Proc_flashTVKC", kFlash3VOutputs),
                  kProcedureLiquids,
                  kFlash3ProcedureTail}),
            Join({kFlash3ProcedureFactorCalls,
                  {Flash3Flash("Proc_flashTVKC", "88055408", "T VF", kKeyFlashSettings, kTVOutputs.c_str())},
                  kProcedureLiquidCalls,
                  kFlash3ProcedureTailCalls})},
        Flash3BranchCase{
            "ProcedureTVPolymer",
            {{"GLOBALFLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash3Head,
                  kFlash3Factors,
                  {kFlash3EnthalpyBalance},
                  Flash3Outputs("Proc_flashTVPol", kFlash3VOutputs),
                  kPolymerProcedureLiquids,
                  kFlash3ProcedureTail}),
            Join({kFlash3ProcedureFactorCalls,
                  {Flash3Flash("Proc_flashTVPol", "88057008", "T VF", kPolymerFlashSettings, kTVOutputs.c_str())},
                  kPolymerProcedureLiquidCalls,
                  kFlash3ProcedureTailCalls})},
        // The procedure flash reads neither the property mode, the check,
        // the efficiency type nor the damping switch.
        Flash3BranchCase{
            "Procedure",
            {{"GLOBALFLASHBASIS", "PROCEDURE"},
             {"PROPMODE", "Local"},
             {"LLSTABILITYCHECK", "Off"},
             {"EFFTYPE", "Murphree"},
             {"PROPDAMPING", "On"}},
            Join({kFlash3Head,
                  kFlash3Factors,
                  {kFlash3EnthalpyBalance},
                  Flash3Outputs("Proc_flashKC", kFlash3TPOutputs),
                  kProcedureLiquids,
                  kFlash3ProcedureTail}),
            Join({kFlash3ProcedureFactorCalls,
                  {Flash3Flash("Proc_flashKC", "88059880", "T P", kKeyFlashSettings, kFlash3TPFlashOutputs)},
                  kProcedureLiquidCalls,
                  kFlash3ProcedureTailCalls})},
        Flash3BranchCase{
            "ProcedurePolymer",
            {{"GLOBALFLASHBASIS", "Procedure"}, {"POLYMERPROP", "Yes"}},
            Join({kFlash3Head,
                  kFlash3Factors,
                  {kFlash3EnthalpyBalance},
                  Flash3Outputs("Proc_flashPol", kFlash3TPOutputs),
                  kPolymerProcedureLiquids,
                  kFlash3ProcedureTail}),
            Join({kFlash3ProcedureFactorCalls,
                  {Flash3Flash("Proc_flashPol", "88061480", "T P", kPolymerFlashSettings, kFlash3TPFlashOutputs)},
                  kPolymerProcedureLiquidCalls,
                  kFlash3ProcedureTailCalls})}),
    [](const auto& info) { return std::string(info.param.name); });

// The equation count of a flash basis and switches with n components: the
// phase split and the equation flash's balances and factors (n + 9, or n + 8
// smoothed) with the property branch (14 + 4n with the stability check or in
// local mode, 13 + 4n without it), or a procedure flash's 5n + 20.
int Flash3Count(const std::string& basis, const FlashSwitches& s, const char* check, int n) {
  // The polymer switch, mode and check are not looked at, since all procedure flashes have the
  // same count: for n = 3, 35 equations.
  if (basis.rfind("Procedure", 0) == 0) return 5 * n + 20;
  const int balances = basis == "Equation" ? n + 9 : n + 8;
  // Tested ahead of the polymer switch, so local mode counts as checked whatever else is set.
  const bool local = std::string(s.mode) != "Rigorous";
  // In rigorous mode the fit needs both no polymer and the check on. Failing either, the two lock
  // equations are stated instead.
  const bool checked = local || (std::string(s.polymer) == "No" && std::string(check) == "On");
  // For "Equation" with n = 3 and the fit this is 12 + 14 + 12 = 38; with a polymer it is 37. The
  // 4n are two equilibria and two K-values per component.
  return balances + (checked ? 14 : 13) + 4 * n;
}

// The parameter is the flash basis, so a failure is reported under the basis concerned, while the
// other switches are told apart by the message text.
class Flash3Passes : public ::testing::TestWithParam<const char*> {};

// Every property mode, polymer switch, efficiency type, stability check and
// damping switch under the basis, with 0, 1 and 3 components: the counts
// above, the same in both passes, equation by equation.
TEST_P(Flash3Passes, BothPassesAgreeUnderEverySwitch) {
  const std::string basis = GetParam();
  ForEverySwitch([&](const std::vector<std::string>& components, const FlashSwitches& switches) {
    // The check is not one of the switches that ForEverySwitch supplies, so it is varied here.
    for (const char* check : {"On", "Off"}) {
      const std::string where = switches.Describe(components.size()) + ", check " + check;
      PropertySession s("PROPS_FLASH3", components);
      // Two segments here against one in the branch tests, so that SFLOWC is passed as a real
      // array.
      ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\"")));
      // Starts from the combination's own settings and adds what it does not cover: the check, the
      // segments and the key component.
      PropertySettings settings = switches.Under(basis.c_str());
      settings.push_back({"LLSTABILITYCHECK", check});
      settings.push_back({"SEGMENTS", "S1,S2"});
      // The first component serves as key component. An empty list has no first element, and
      // front() on it would be undefined, so the setting is left out there.
      if (!components.empty()) settings.push_back({"KEYCOMPS", components.front()});
      // Returns from the lambda on failure, which drops this combination and its second check
      // setting but lets the following combinations run.
      ASSERT_TRUE(s.SetUp(settings)) << where;
      // The count shows that the size is the expected one; the agreement below also compares
      // equation by equation.
      EXPECT_EQ(s.Equations(), Flash3Count(basis, switches, check, static_cast<int>(components.size()))) << where;
      auto agreement = host::CheckPassAgreement(*s.model);
      EXPECT_TRUE(agreement.Agrees()) << where << "\n" << agreement.Report();
    }
  });
}

// One test per basis, so the six can be run and reported separately.
INSTANTIATE_TEST_SUITE_P(Flash3, Flash3Passes,
                         ::testing::Values("Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV",
                                           "ProcedureTV"),
                         [](const auto& info) { return std::string(info.param); });

// A basis outside the valid list, which the host reports, takes the
// procedure flash without a flash call and without an enthalpy balance.
TEST(Flash3Equations, ABasisOutsideTheValidListStatesNoFlash) {
  PropertySession s("PROPS_FLASH3");
  // Assigned on the member itself instead of through the settings, because the value is not one
  // the parameter offers. The cast relies on the session having been made as PROPS_FLASH3.
  static_cast<KZ_PROPS_FLASH3*>(s.model)->FLASHBASIS.AssignUser(YWValue("Bogus"));
  // The result is not asserted, as the set-up is expected to meet an invalid value; what the test
  // asks is which equations are stated all the same.
  s.SetUp({});
  // For two components, 2 + 4 + 6 + 6 = 18 equations. A valid procedure basis would have 30, so
  // the twelve missing ones are the flash's outputs and, where it is stated, the enthalpy balance.
  EXPECT_EQ(s.Written(), Join({kFlash3Head, kFlash3Factors, kProcedureLiquids, kFlash3ProcedureTail}));
  auto agreement = host::CheckPassAgreement(*s.model);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// An empty list: no component balances, empty sums, no equilibrium loop,
// and the calls whose only outputs are over the list make no equation; the
// key-component texts run over "0" alone.
TEST(Flash3Equations, AnEmptyListLeavesTheSumsEmptyAndTheArrayOutputsOut) {
  // The braces give an explicitly empty list; leaving the argument out, as other tests do, gives
  // the two default components.
  PropertySession rigorous("PROPS_FLASH3", {});
  ASSERT_TRUE(rigorous.SetUp({}));
  // Two head lines, three balances, four factors, three from the fit, seven vapour lines and four
  // liquid scalars make 23, which is n + 9 plus 14 + 4n at n = 0. The sums remain as opSigma
  // directly followed by opEnd.
  const Lines expected =
      Join({kFlash3Head,
            {"Enth_constraint, 3: opMinus H opPlus opPlus opTimes VF HV opTimes LF1 HL1 opTimes LF2 HL2",
             "Equilibrium3, 3: opMinus opPlus VFACTOR opSigma opEnd opPlus L1FACTOR opSigma opEnd",
             "Equilibrium4, 3: opMinus opPlus VFACTOR opSigma opEnd opPlus L2FACTOR opSigma opEnd"},
            kFlash3Factors,
            kFlash3Check,
            kFlash3RigorousVapour,
            {"Rig_enth_mol_liq1[1], 3: CALL", "Rig_dens_mol_liq1[1], 3: CALL", "Rig_enth_mol_liq2[1], 3: CALL",
             "Rig_dens_mol_liq2[1], 3: CALL"}});
  EXPECT_EQ(rigorous.Written(), expected);
  // The array arguments vanish from the call and the scalars close up. The 0 is the damping
  // literal, and the "0" key element remains because it does not come from the component list.
  EXPECT_EQ(CallLines(*rigorous.model)[3],
            "Loc_flash3_par mode 25 id 87998152 flag 1: T P LF1 LF2 HL1 HL2 HV RHOML1 RHOML2 RHOL1 RHOL2 RHOV MWL1 "
            "MWL2 MWV 0 LIQIDMETHOD KEYCOMPSA(0) -> DSID LOCK1 LOCK2");

  // Repeated in local mode, where the equilibria come from a loop over the components that here
  // runs no times.
  PropertySession local("PROPS_FLASH3", {});
  ASSERT_TRUE(local.SetUp({{"PROPMODE", "Local"}}));
  // Nine for the phase split, balances and factors, and fourteen for the property branch: the
  // fit's three and the eleven single lines of the local tail.
  EXPECT_EQ(local.Equations(), 9 + 14);
}

// A holder keeps the flash as the one element of a conditional sub-model
// array: the element takes the holder's component list.
class Flash3Holder : public KZ_GENERICMODEL {
 public:
  // The base is built with false and Construct is called here, before the holder's two members are
  // registered. The index set is registered ahead of the array that it dimensions.
  explicit Flash3Holder(bool = true) : KZ_GENERICMODEL(false) {
    KZ_GENERICMODEL::Construct();
    KZ_FLASH_SET1.AddProperty(this, "KZ_FLASH_SET1", nullptr, KZ_DirNone, false);
    FLASH.AddProperty(this, "FLASH", nullptr, KZ_DirNone, false);
  }
  // Ties the array to the set itself and not to its present content, since the set is filled
  // later, in ExecuteAssignments.
  void SetDims() override { FLASH.SetDim(KZ_FLASH_SET1); }
  // Run at each assignment level and context it is called with; both are passed on into the value
  // that fills the set.
  long ExecuteAssignments(int level, int context) override {
    // The integers from 1 to 1, a set with one element. That is what makes FLASH(1) exist and
    // keeps it the only flash.
    KZ_Value one(KZ_IntSetValue(1, 1), context, level, 1);
    InitialiseInternalIndexSet(KZ_FLASH_SET1, &one, 0);
    return 0;
  }
  // Declared before the array, so it is constructed first and destroyed last, and outlives the
  // array that is dimensioned by it.
  KZ_INTEGERSET KZ_FLASH_SET1;
  KZ_ARRAY_I<KZ_PROPS_FLASH3> FLASH;
};

TEST(Flash3Equations, AHolderKeepsTheFlashAsTheElementOfASubModelArray) {
  // The journal is reached through static calls and is shared between tests, so entries of an
  // earlier one are removed before the flowsheet is built by hand.
  Journal::Clear();
  Flowsheet sheet;
  auto* holder = AddInstance<Flash3Holder>(sheet, "H");
  // The list is given to the holder and not to the flash. It must be in place before the set-up,
  // which lays out the flash's arrays over it.
  ASSERT_TRUE(sheet.SetComponents(holder, {"A", "B", "C"}));
  ASSERT_TRUE(sheet.SetUp(holder));
  // Taken after the set-up, because the element depends on the index set that the set-up fills.
  KZ_PROPS_FLASH3& flash = holder->FLASH(1);
  // n + 9 plus 14 + 4n is 23 + 5n, so 38 for three components. Had the holder's list not reached
  // the element, the count would be 23.
  EXPECT_EQ(sheet.EquationCount(&flash), 23 + 5 * 3);
  // The flash answers to its own container name and not to that of the bound form, although the
  // two names begin alike. A comparison of the leading text alone would confuse them.
  EXPECT_TRUE(flash.ContainerDerivesFrom("model props_flash3\tv7.2"));
  EXPECT_FALSE(flash.ContainerDerivesFrom("Model PROPS_FLASH3_EXT\tV7.2"));
}

}  // namespace
