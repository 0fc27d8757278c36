// The polymer four-phase flash sub-model through its factory and the driver:
// its 79 members, the globals and the references first; its 38 ordinals with
// the key-component index set in both passes; its 31 statements, the same
// under every option but the damping switch, over the polymer components,
// the segments and the flowsheet-wide MONSET; the polymer enthalpy over the
// flowsheet's list "Polymer"; and an element of MONSET that the holder's
// arrays lack, refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_procedure.h"
#include "kz_refs.h"
#include "properties/flash4.h"
#include "support/property_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// A flash standing alone over `components`, with the list's options POLYMER
// and SEGMENTS.
struct Flash4Session : PropertySession {
  // Builds the model by name over the component list and sets both options here, so that they are
  // in place before a test calls SetUp. The segments default to an empty list.
  Flash4Session(const Lines& components, const char* polymer, const char* segments = "")
      : PropertySession("PROPS_FLASH4", components) {
    Option("POLYMER", polymer);
    Option("SEGMENTS", segments);
  }
  // Sets one option of the component list. It is a separate void function because ASSERT_TRUE
  // returns from the function it stands in, which a constructor does not allow. A failed assertion
  // therefore ends only this call, and the constructor goes on.
  void Option(const char* name, const std::string& items) {
    std::vector<std::string> names;
    ASSERT_TRUE(Flowsheet::ListItems(items, "the option", names));
    // The set literal ends each name with a quote character, the last one included: "S1,S2"
    // becomes S1"S2", which is the form the assignment test expects for ordinal 36.
    std::string literal;
    for (const auto& n : names) literal += n + "\"";
    ASSERT_TRUE(sheet.SetComponentOption(model, name, KZ_StrSetValue(literal.c_str())));
  }
  // The cast is unchecked and holds because the constructor always creates the model under the
  // name PROPS_FLASH4.
  KZ_PROPS_FLASH4& Flash() { return static_cast<KZ_PROPS_FLASH4&>(*model); }
};

// The 38 equations over A, B and P with POLYMER {P} and MONSET {A}.
const Lines kEquations = {
    "Phase_fractions, 1: opMinus 1.0 opPlus opPlus PARENT.VF PARENT.LF1 PARENT.LF2",
    "Equilibrium3, 2: opMinus opPlus VFACTOR opSigma PARENT.Y(A) PARENT.Y(B) PARENT.Y(P) opEnd opPlus L1FACTOR "
    "opSigma PARENT.X1(A) PARENT.X1(B) PARENT.X1(P) opEnd",
    "Equilibrium4, 3: opMinus opPlus VFACTOR opSigma PARENT.Y(A) PARENT.Y(B) PARENT.Y(P) opEnd opPlus L2FACTOR "
    "opSigma PARENT.X2(A) PARENT.X2(B) PARENT.X2(P) opEnd",
    "Equilibrium5[1], 4: CALL",
    "Equilibrium6[1], 5: CALL",
    "Equilibrium7[1], 6: CALL",
    "Equilibrium8, 7: opPlus -1.0 ZFACTOR",
    "Loc_flash3_par[1], 8: CALL",
    "Loc_flash3_par[2], 8: CALL",
    "Loc_flash3_par[3], 8: CALL",
    "Loc_Equilibrium1a[1], 9: CALL",
    "Loc_Equilibrium2a[1], 9: CALL",
    "Loc_Equilibrium1a[1], 9: CALL",
    "Loc_Equilibrium2a[1], 9: CALL",
    "KZ_Eqn12, 10: opUnaryPlus PARENT.Y(P)",
    "KZ_Eqn13, 11: opUnaryPlus PARENT.X1(P)",
    "KZ_Eqn14, 12: opUnaryPlus PARENT.X2(P)",
    "Loc_enth_mol_vap[1], 13: CALL",
    "Loc_dens_mol_vap[1], 14: CALL",
    "Loc_enth_mol_liq1[1], 15: CALL",
    "Loc_dens_mass_liq1[1], 16: CALL",
    "Loc_MW_liq1[1], 17: CALL",
    "Loc_enth_mol_liq2[1], 18: CALL",
    "Loc_dens_mass_liq2[1], 19: CALL",
    "Loc_MW_liq2[1], 20: CALL",
    "Loc_mole_dens_liq2, 21: opMinus opDivide opTimes 0.05 RHOML2 PARENT.MWL2 opTimes 0.05 PARENT.RHOL2",
    "Loc_MW_vap[1], 22: CALL",
    "Loc_kvalues1[1_1], 23: CALL",
    "Loc_kvalues1[1_2], 23: CALL",
    "Loc_kvalues1[1_3], 23: CALL",
    "Loc_kvalues2[1_1], 24: CALL",
    "Loc_kvalues2[1_2], 24: CALL",
    "Loc_kvalues2[1_3], 24: CALL",
    "hlp_pr[1], 25: CALL",
    "Mwp_pr[1], 26: CALL",
    "KZ_Eqn29, 27: opPlus -1.0 opSigma PARENT.XP(A) PARENT.XP(B) PARENT.XP(P) opEnd",
    "KZ_Eqn30, 28: opMinus PARENT.XP(B) opTimes opDivide opTimes opTimes opPlus 1 LOCK2 PARENT.KP2(B) PARENT.MWP "
    "PARENT.MWL2 PARENT.X2(B)",
    "KZ_Eqn31, 29: opMinus opLn opDivide opDivide opTimes PARENT.Y(A) PARENT.P PARENT.PSAT(A) opMinus 1 PARENT.PHIP "
    "opPlus PARENT.PHIP opTimes PARENT.CHI(A) opSqr PARENT.PHIP"};

// Its calls, with the key component A and the segment S1.
const std::string kFlashArguments =
    "PARENT.T PARENT.P PARENT.X1(A) PARENT.X1(B) PARENT.X1(P) PARENT.X2(A) PARENT.X2(B) PARENT.X2(P) PARENT.Y(A) "
    "PARENT.Y(B) PARENT.Y(P) PARENT.LF1 PARENT.LF2 K1(A) K1(B) K1(P) K2(A) K2(B) K2(P) PARENT.HL1 PARENT.HL2 "
    "PARENT.HV PARENT.RHOML1 RHOML2 PARENT.RHOL1 PARENT.RHOL2 PARENT.RHOV PARENT.MWL1 PARENT.MWL2 MWV ";
// Kept apart from kFlashArguments because the damping integer stands between the two. The
// arguments end with a space and this tail begins with one, so the joined text reads "MWV 0
// LIQIDMETHOD" or "MWV 1 LIQIDMETHOD". The three names after the arrow are outputs, which is why
// the flash counts as three equations.
const std::string kFlashTail = " LIQIDMETHOD KEYCOMPSA(0) KEYCOMPSA(A) -> DSID LOCK1 LOCK2";
// Must stay below the two strings it joins, since constants at namespace scope are initialised in
// the order of their definition within a file. One line stands for one call, whatever its number
// of outputs, so the 21 lines here account for 27 of the 38 equations. The flash call has to
// remain at index 3, where the damping test replaces it.
const Lines kFlash4Calls = {
    "Equilibrium5 mode 20 id 89037616 flag 0: PARENT.LF1 L1FACTOR -> ZFACTOR",
    "Equilibrium6 mode 20 id 89038200 flag 0: PARENT.LF2 L2FACTOR -> ZFACTOR",
    "Equilibrium7 mode 20 id 89038752 flag 0: PARENT.VF VFACTOR -> ZFACTOR",
    "Loc_flash3_par mode 25 id 89041560 flag 1: " + kFlashArguments + "0" + kFlashTail,
    "Loc_Equilibrium1a mode 0 id 89045280 flag 0: PARENT.Y(A) PARENT.X1(A) EFF1(A) LOCK1 PARENT.T PARENT.P \"A\" "
    "DSID 1 -> RESID(A)",
    "Loc_Equilibrium2a mode 0 id 89046328 flag 0: PARENT.Y(A) PARENT.X2(A) EFF2(A) LOCK2 PARENT.T PARENT.P \"A\" "
    "DSID 2 -> RESID(A)",
    "Loc_Equilibrium1a mode 0 id 89045280 flag 0: PARENT.Y(B) PARENT.X1(B) EFF1(B) LOCK1 PARENT.T PARENT.P \"B\" "
    "DSID 1 -> RESID(B)",
    "Loc_Equilibrium2a mode 0 id 89046328 flag 0: PARENT.Y(B) PARENT.X2(B) EFF2(B) LOCK2 PARENT.T PARENT.P \"B\" "
    "DSID 2 -> RESID(B)",
    "Loc_enth_mol_vap mode 0 id 89047600 flag 0: PARENT.T PARENT.P PARENT.Y(A) PARENT.Y(B) PARENT.Y(P) DSID -> "
    "PARENT.HV",
    "Loc_dens_mol_vap mode 0 id 89048272 flag 0: PARENT.T PARENT.P DSID -> PARENT.RHOV",
    "Loc_enth_mol_liq1 mode 0 id 89048944 flag 0: PARENT.T PARENT.X1(A) PARENT.X1(B) PARENT.X1(P) DSID 1 -> "
    "PARENT.HL1",
    "Loc_dens_mass_liq1 mode 0 id 89049536 flag 0: PARENT.T DSID 1 -> PARENT.RHOML1",
    "Loc_MW_liq1 mode 0 id 89050112 flag 0: PARENT.X1(A) PARENT.X1(B) PARENT.X1(P) DSID -> PARENT.MWL1",
    "Loc_enth_mol_liq2 mode 0 id 89050784 flag 0: PARENT.T PARENT.X2(A) PARENT.X2(B) PARENT.X2(P) DSID 2 -> "
    "PARENT.HL2",
    "Loc_dens_mass_liq2 mode 0 id 89051384 flag 0: PARENT.T DSID 2 -> RHOML2",
    "Loc_MW_liq2 mode 0 id 89051960 flag 0: PARENT.X2(A) PARENT.X2(B) PARENT.X2(P) DSID -> PARENT.MWL2",
    "Loc_MW_vap mode 0 id 89053032 flag 0: PARENT.Y(A) PARENT.Y(B) PARENT.Y(P) DSID -> MWV",
    "Loc_kvalues1 mode 0 id 89053680 flag 0: PARENT.T PARENT.P DSID 1 -> K1(A) K1(B) K1(P)",
    "Loc_kvalues2 mode 0 id 89054344 flag 0: PARENT.T PARENT.P DSID 2 -> K2(A) K2(B) K2(P)",
    "hlp_pr mode 0 id 89055272 flag 0: PARENT.T PARENT.P PARENT.XP(A) PARENT.XP(B) PARENT.XP(P) PARENT.ZMOMC "
    "PARENT.SFLOWC(S1) PARENT.SMOMC -> PARENT.HLP",
    "Mwp_pr mode 0 id 89055760 flag 0: PARENT.XP(A) PARENT.XP(B) PARENT.XP(P) -> PARENT.MWP"};

// n components, p of them in POLYMER, `partitioned` outside POLYMER and
// MONSET, m elements of MONSET: the scalar equations, the polymer zeros,
// the partitions and the monomer relations, then the calls' outputs: three
// phase factors, three of the flash, two equilibria per non-polymer
// component, nine scalar properties, two K-values per component, the polymer
// enthalpy and molar weight.
int Flash4Count(int n, int p, int partitioned, int m) {
  // For A, B and P with POLYMER {P} and MONSET {A}, n = 3 and p, partitioned and m are 1: 6 + 3 +
  // 1 + 1 + 3 + 3 + 4 + 9 + 6 + 2 = 38, the length of kEquations. With no component and no
  // monomer, 6 + 3 + 3 + 9 + 2 = 23 remain. The factor 3 on p is for the zeros in Y, X1 and X2.
  return 6 + 3 * p + partitioned + m + 3 + 3 + 2 * (n - p) + 9 + 2 * n + 2;
}

// ------------------------------------------------------------ the driver

TEST(Flash4Driver, TheMembersTheLocalFlashAndTheMonomerRelationAsTheHostSeesThem) {
  // Starts at a value other than the expected 0, so a run that never stores an exit code cannot
  // pass.
  int exitCode = -1;
  const Lines transcript = RunDriver(
      "--calls PROPS_FLASH4 --set ComponentList=A,B,P --set ComponentList.POLYMER=P --set MONSET=A", &exitCode);
  EXPECT_EQ(exitCode, 0);

  const Lines members = Section(transcript, "Members:");
  // Index 0 is not compared below. The ten globals take indices 1 to 10, the 35 references 11 to
  // 45 and the 34 remaining members 46 to 79. The check is an ASSERT because the loops index the
  // transcript up to 79 without testing its length.
  ASSERT_EQ(members.size(), 1u + 79);
  const Lines globals = {"GLOBALFLASHBASIS  \"Global flash calculation method\"",
                         "GLOBALFLASHSMOOTHTOL  \"Global tolerance for SmoothEquation flash\"",
                         "GLOBALLLSTABILITYCHECK  \"Check for liquid-liquid stability - requires tearing = Update\"",
                         "GLOBALPROPDAMPING  \"Flag for damping local property coefficients\"",
                         "GLOBALPROPMODE  \"Global property mode\"",
                         "MONSET  (none)",
                         "P_MAX  \"Pressure upper limit (bar)\"",
                         "P_MIN  \"Pressure lower limit (bar)\"",
                         "T_MAX  \"Temperature upper limit (C)\"",
                         "T_MIN  \"Temperature lower limit (C)\""};
  for (size_t k = 0; k < globals.size(); ++k) EXPECT_EQ(members[1 + k], "  " + globals[k] + "  direction 0");
  const Lines references = {"CHI",   "HL1",   "HL2",    "HLP",  "HV",     "KP2",       "LF1",  "LF2",     "LFP",
                            "MWC",   "MWL1",  "MWL2",   "MWP",  "P",      "PARTITION", "PHIP", "PSAT",    "RHOL1",
                            "RHOL2", "RHOLP", "RHOML1", "RHOV", "SFLOWC", "SMOMC",     "T",    "TAU_KPY", "VF",
                            "X1",    "X2",    "XMA",    "XMM",  "XMP",    "XP",        "Y",    "ZMOMC"};
  // The offsets 11 and 46 are fixed numbers, so a name added to or dropped from this table would
  // leave a gap or an overlap between the groups. The size check stops the test before that.
  ASSERT_EQ(references.size(), 35u);
  for (size_t k = 0; k < references.size(); ++k)
    EXPECT_EQ(members[11 + k], "  " + references[k] + "  (none)  direction 0");
  const Lines others = {"POLYNRTL  (none)",
                        "PROPMODE  \"Property calculation method\"",
                        "FLASHBASIS  \"Basis for solving flash\"",
                        "RIGOR  (none)",
                        "PROPDAMPING  \"Local property damping flag\"",
                        "FLASHSMOOTHTOL  \"Tolerance for SmoothEquation Flash\"",
                        "LLSTABILITYCHECK  \"Check for liquid-liquid stability\"",
                        "KEYCOMPS  \"Key components\"",
                        "KZ_KEYCOMPSA_SET1  (none)",
                        "KEYCOMPSA  (none)",
                        "LIQIDMETHOD  \"Liquid phase identification method\"",
                        "Z  (none)",
                        "VFR  (none)",
                        "H  (none)",
                        "MWV  (none)",
                        "EFF1  \"Liquid 1 component efficiency\"",
                        "EFF2  \"Liquid 2 component efficiency\"",
                        "YIN  (none)",
                        "RESID  (none)",
                        "POLYMER  (none)",
                        "K1  (none)",
                        "K2  (none)",
                        "KPC  (none)",
                        "RHOML2  (none)",
                        "LOCK1  (none)",
                        "LOCK2  (none)",
                        "VFACTOR  (none)",
                        "L1FACTOR  (none)",
                        "L2FACTOR  (none)",
                        "PFACTOR  (none)",
                        "ZFACTOR  (none)",
                        "DSID  (none)",
                        "SEGMENTS  (none)",
                        "TMOMC  (none)"};
  // With 34 entries the loop ends at 46 + 33 = 79, the last member line, so together the three
  // tables cover the whole section.
  ASSERT_EQ(others.size(), 34u);
  for (size_t k = 0; k < others.size(); ++k) EXPECT_EQ(members[46 + k], "  " + others[k] + "  direction 0");

  const Lines equations = Section(transcript, "Equations:");
  // The 31 statements have two forms of the flash call, undamped and damped, and a set-up states
  // one of them, hence the minus 1. The two equilibrium statements repeat for the second
  // non-polymer component, hence the plus 2. The driver prints a call once even when it yields
  // several equations, so this total is 32 and not 38.
  ASSERT_EQ(equations.size(), 31u - 1 + 2) << "one flash call; the equilibrium calls for A and B";
  // The expected text stops after the first input. The remaining arguments are compared in full
  // against kFlash4Calls in the equation tests.
  const std::string flash =
      "  \"Loc_flash3_par\", block 8: CALL KZProc_PFLASH3KC_PAR: \"Loc_flash3_par[1]\" \"Loc_flash3_par[2]\" "
      "\"Loc_flash3_par[3]\"  mode 25, call id 89041560, flag 1: PARENT.T ";
  // Index 7 follows the phase fraction sum, the two phase sums, the three phase factor calls and
  // the ZFACTOR equation, which come first whatever the components are.
  EXPECT_EQ(equations[7].substr(0, flash.size()), flash);
  // The 0 between MWV and LIQIDMETHOD is the damping integer, so this shows that the call is
  // undamped when no damping option is given.
  EXPECT_NE(equations[7].find(" MWV 0 LIQIDMETHOD"), std::string::npos);
  // MONSET holds one element, so the single monomer relation is also the last equation printed.
  EXPECT_EQ(equations.back(),
            "  \"KZ_Eqn31\", block 29: opMinus opLn opDivide opDivide opTimes PARENT.Y(A) PARENT.P PARENT.PSAT(A) "
            "opMinus 1 PARENT.PHIP opPlus PARENT.PHIP opTimes PARENT.CHI(A) opSqr PARENT.PHIP");
}

// --list Polymer=P gives POLYNRTL its components; without it the host says
// so and the set-up goes on. (The driver's messages are read with its
// output.)
TEST(Flash4Driver, ThePolymerListComesFromTheFlowsheet) {
  int exitCode = -1;
  const Lines named = RunDriver("--list Polymer=P PROPS_FLASH4 --set ComponentList=A,P 2>&1", &exitCode);
  EXPECT_EQ(exitCode, 0);
  const Lines assignments = Section(named, "Assignments:");
  // The 12 is the ordinal of the assignment, the same one that the assignment test below expects
  // for POLYNRTL.
  EXPECT_NE(std::find(assignments.begin(), assignments.end(), "  12  POLYNRTL  text  \"Polymer\""), assignments.end());
  // The assignment line alone does not show that the list was found, so the output is also
  // searched for the complaint that the second run expects.
  for (const std::string& line : named) EXPECT_EQ(line.find("no component list"), std::string::npos) << line;

  const Lines missing = RunDriver("PROPS_FLASH4 --set ComponentList=A,P 2>&1", &exitCode);
  EXPECT_EQ(exitCode, 0);
  // std::find compares whole lines, so the message has to match exactly, with its prefix and
  // punctuation.
  EXPECT_NE(std::find(missing.begin(), missing.end(),
                      "vlnexp: POLYNRTL: the flowsheet has no component list \"Polymer\"; the list keeps its "
                      "components"),
            missing.end());
}

// ------------------------------------------------------------ assignments

TEST(Flash4Assignments, TheGlobalsTheSwitchesTheFixedMembersAndThePolymerOptionsInOrdinalOrder) {
  Flash4Session s({"A", "B"}, "B", "S1,S2");
  // The two globals are given values that differ from the model's own, so that the local members
  // at ordinals 13 and 16 show whether they follow them.
  ASSERT_TRUE(s.SetUp({{"KEYCOMPS", "A"}, {"GLOBALPROPMODE", "Local"}, {"GLOBALPROPDAMPING", "On"}}));
  using V = AssignedValue;
  // The literal element "0" comes first and the key component A after it, in the same
  // quote-terminated form that Option builds.
  const KZ_StrSetValue indexSet("0\"A\"");
  // The comparison is by position, so the order of the entries is checked as well as their values.
  // The limits set at ordinals 7 to 10 appear again at 21 to 24 as bounds of the holder's T and P,
  // and the user's "Local" and "On" reach PROPMODE and PROPDAMPING. An ordinal over the components
  // appears once for A and once for B. Ordinal 11 is missing here because it initialises an index
  // set, which the journal check below covers.
  const std::vector<AssignedValue> expected = {V{1, "GLOBALFLASHBASIS", "text", YWValue("Equation")},
                                               V{2, "GLOBALFLASHSMOOTHTOL", "real", YWValue(1e-6)},
                                               V{3, "GLOBALLLSTABILITYCHECK", "text", YWValue("On")},
                                               V{6, "MONSET", "set", KZ_StrSetValue(nullptr)},
                                               V{7, "P_MAX", "real", YWValue(500.0)},
                                               V{8, "P_MIN", "real", YWValue(1e-5)},
                                               V{9, "T_MAX", "real", YWValue(1995.0)},
                                               V{10, "T_MIN", "real", YWValue(-214.0)},
                                               V{12, "POLYNRTL", "text", YWValue("Polymer")},
                                               V{13, "PROPMODE", "text", YWValue("Local")},
                                               V{14, "FLASHBASIS", "text", YWValue("Equation")},
                                               V{15, "RIGOR", "text", YWValue("FULL")},
                                               V{16, "PROPDAMPING", "text", YWValue("On")},
                                               V{17, "FLASHSMOOTHTOL", "real", YWValue(1e-6)},
                                               V{18, "LLSTABILITYCHECK", "text", YWValue("On")},
                                               V{20, "KEYCOMPSA(A)", "text", YWValue("A")},
                                               V{21, "PARENT.T.LOWER", "real", YWValue(-214.0)},
                                               V{22, "PARENT.T.UPPER", "real", YWValue(1995.0)},
                                               V{23, "PARENT.P.LOWER", "real", YWValue(1e-5)},
                                               V{24, "PARENT.P.UPPER", "real", YWValue(500.0)},
                                               V{25, "VFR.LOWER", "integer", YWValue(-1)},
                                               V{26, "VFR.UPPER", "integer", YWValue(1001)},
                                               V{27, "EFF1(A).SPEC", "specification", YWValue(KZ_SpecType(4))},
                                               V{27, "EFF1(B).SPEC", "specification", YWValue(KZ_SpecType(4))},
                                               V{28, "EFF1(A)", "real", YWValue(1.0)},
                                               V{28, "EFF1(B)", "real", YWValue(1.0)},
                                               V{29, "EFF2(A).SPEC", "specification", YWValue(KZ_SpecType(4))},
                                               V{29, "EFF2(B).SPEC", "specification", YWValue(KZ_SpecType(4))},
                                               V{30, "EFF2(A)", "real", YWValue(1.0)},
                                               V{30, "EFF2(B)", "real", YWValue(1.0)},
                                               V{31, "RESID(A).SPEC", "specification", YWValue(KZ_SpecType(4))},
                                               V{31, "RESID(B).SPEC", "specification", YWValue(KZ_SpecType(4))},
                                               V{32, "RESID(A)", "real", YWValue(0.0)},
                                               V{32, "RESID(B)", "real", YWValue(0.0)},
                                               V{33, "POLYMER", "set", KZ_StrSetValue("B\"")},
                                               V{34, "KPC(A).LOWER", "integer", YWValue(0)},
                                               V{34, "KPC(B).LOWER", "integer", YWValue(0)},
                                               V{35, "KPC(A).UPPER", "real", YWValue(1e300)},
                                               V{35, "KPC(B).UPPER", "real", YWValue(1e300)},
                                               V{36, "SEGMENTS", "set", KZ_StrSetValue("S1\"S2\"")},
                                               V{37, "TMOMC", "integer", YWValue(0)},
                                               V{38, "TMOMC.SPEC", "specification", YWValue(KZ_SpecType(4))}};
  // The user's globals and key components overrule ordinals 4, 5 and 19.
  EXPECT_EQ(s.Assignments(), expected);

  // The index set "0" with the key components, in both passes.
  std::vector<JournalEntry> passes = Journal::Of(JournalEntry::kInitIndexSet, s.model);
  // An ASSERT, because the entries at indices 0 and 1 are read directly further down.
  ASSERT_EQ(passes.size(), 2u);
  for (const JournalEntry& pass : passes) {
    EXPECT_EQ(pass.ordinal, 11);
    EXPECT_EQ(pass.value, indexSet);
  }
  // The field a tells the two passes apart: 0 for the first and 1 for the second.
  EXPECT_EQ(passes[0].a, 0);
  EXPECT_EQ(passes[1].a, 1);
  KZ_PROPS_FLASH4& flash = s.Flash();
  // Two elements, "0" and the key component A. Ordinal 20 assigns A only, so "0" is left as it was
  // created, although the flash call passes both of them.
  EXPECT_EQ(flash.KEYCOMPSA.ElementCount(), 2);
  EXPECT_STREQ(flash.KEYCOMPSA("0").v(), "") << "the literal's element keeps its default";
  // Z and YIN receive no assignment in the list above, so their size over A and B is the one thing
  // checked about them here.
  for (auto* array : {&flash.Z, &flash.YIN}) EXPECT_EQ(array->ElementCount(), 2);
  EXPECT_EQ(flash.KPC.ElementCount(), 2);
}

// No component: no per-component assignment, empty own arrays.
TEST(Flash4Assignments, AnEmptyListAssignsNothingPerComponent) {
  Flash4Session s({}, "");
  ASSERT_TRUE(s.SetUp({}));
  // Ordinals 27 to 32, 34 and 35 loop over the components and must not appear. Ordinal 33 sets
  // POLYMER, and 36 to 38 set SEGMENTS and TMOMC, so these remain even without components.
  for (const AssignedValue& assigned : s.Assignments())
    EXPECT_TRUE(assigned.ordinal < 27 || assigned.ordinal == 33 || assigned.ordinal > 35) << assigned.ordinal;
  KZ_PROPS_FLASH4& flash = s.Flash();
  // Element counts are not negative, so a sum of 0 means that each of the eight arrays is empty.
  EXPECT_EQ(flash.Z.ElementCount() + flash.EFF1.ElementCount() + flash.EFF2.ElementCount() + flash.YIN.ElementCount() +
                flash.RESID.ElementCount() + flash.K1.ElementCount() + flash.K2.ElementCount() +
                flash.KPC.ElementCount(),
            0);
  // The equations that do not depend on components or sets remain: 6 + 3 + 3 + 9 + 2 = 23.
  EXPECT_EQ(s.Equations(), Flash4Count(0, 0, 0, 0));
}

// ------------------------------------------------------------ equations

TEST(Flash4Equations, EveryStatementWithItsBlockTokensAndCallArguments) {
  // With a polymer, two other components, a segment and one monomer, each loop has at least one
  // element, so no statement is skipped. B alone is outside both POLYMER and MONSET and gives the
  // single partition equation.
  Flash4Session s({"A", "B", "P"}, "P", "S1");
  ASSERT_TRUE(s.SetUp({{"MONSET", "A"}, {"KEYCOMPS", "A"}}));
  // Written has one line per equation and shows a call's outputs merely as CALL. The arguments
  // behind them are compared through CallLines, which has one line per call.
  EXPECT_EQ(s.Written(), kEquations);
  EXPECT_EQ(s.Equations(), 38);
  EXPECT_EQ(CallLines(*s.model), kFlash4Calls);
}

// Property mode, flash basis, smoothing tolerance, stability check and rigor
// change nothing; the damping switch, ignoring case, only the flash call's
// damping integer and identifier.
TEST(Flash4Equations, OnlyTheDampingSwitchChangesAStatement) {
  struct Case {
    PropertySettings settings;
    int damping, id;
  };
  // Nine rows expect the undamped call and the last two the damped one. The row with
  // GLOBALPROPDAMPING leaves PROPDAMPING unset, so it shows that the global value reaches the
  // local switch. The spellings "off", "OFF", "On" and "ON" cover the comparison that ignores
  // case.
  const Case cases[] = {
      {{{"GLOBALPROPMODE", "Local"}}, 0, 89041560},
      {{{"PROPMODE", "Local"}, {"FLASHBASIS", "SmoothEquation"}}, 0, 89041560},
      {{{"GLOBALFLASHBASIS", "Procedure"}}, 0, 89041560},
      {{{"FLASHBASIS", "ProcedurePH"}, {"FLASHSMOOTHTOL", "0.01"}}, 0, 89041560},
      {{{"FLASHBASIS", "ProcedurePV"}, {"LLSTABILITYCHECK", "Off"}}, 0, 89041560},
      {{{"FLASHBASIS", "ProcedureTV"}, {"RIGOR", "PARTIAL"}}, 0, 89041560},
      {{{"GLOBALLLSTABILITYCHECK", "Off"}, {"GLOBALFLASHSMOOTHTOL", "0.001"}}, 0, 89041560},
      {{{"PROPDAMPING", "off"}}, 0, 89041560},
      {{{"PROPDAMPING", "OFF"}}, 0, 89041560},
      {{{"GLOBALPROPDAMPING", "On"}}, 1, 89044136},
      {{{"PROPDAMPING", "ON"}, {"PROPMODE", "Local"}}, 1, 89044136},
  };
  for (const Case& c : cases) {
    std::string where;
    for (const auto& [path, value] : c.settings) where += path + "=" + value + " ";
    // Each row gets a new session, so the options of one row cannot carry over into the next.
    Flash4Session s({"A", "B", "P"}, "P", "S1");
    PropertySettings settings = c.settings;
    // MONSET and KEYCOMPS have to match the sets that kEquations and kFlash4Calls were written
    // for, so they are added to the settings of each row.
    settings.push_back({"MONSET", "A"});
    settings.push_back({"KEYCOMPS", "A"});
    ASSERT_TRUE(s.SetUp(settings)) << where;
    // The written equations do not change with damping, because both forms of the call use the
    // name Loc_flash3_par in block 8. The difference shows only in the call lines.
    EXPECT_EQ(s.Written(), kEquations) << where;
    Lines calls = kFlash4Calls;
    // Rebuilds the flash line with this row's identifier and damping integer. The other 20 calls
    // must equal the common table.
    calls[3] = "Loc_flash3_par mode 25 id " + std::to_string(c.id) + " flag 1: " + kFlashArguments +
               std::to_string(c.damping) + kFlashTail;
    EXPECT_EQ(CallLines(*s.model), calls) << where;
  }
}

// The polymer components, MONSET and the component list decide the loops:
// no polymer gives no zeros and every component its equilibria; the
// partition runs over the non-polymer components outside MONSET; each
// element of MONSET has its relation, read by its name. Both passes agree,
// damped or not.
TEST(Flash4Equations, ThePolymerAndMonomerSetsDecideTheLoopsAndThePassesAgree) {
  // The four lists name the components or monomers expected in each loop. Their sizes also feed
  // Flash4Count, with zeros standing for the number of polymer components.
  struct Case {
    Lines components;
    const char* polymer;
    const char* monomers;
    Lines zeros, equilibria, partitioned, related;
  };
  // The third row overlaps the sets. P is both polymer and monomer and gets its zeros and its
  // relation, while B, the one non-polymer, lies in MONSET, so no partition equation is left. The
  // count is 6 + 6 + 0 + 2 + 3 + 3 + 2 + 9 + 6 + 2 = 39.
  const Case cases[] = {
      {{"A", "B", "P"}, "", "A", {}, {"A", "B", "P"}, {"B", "P"}, {"A"}},
      {{"A", "B", "P"}, "P", "", {"P"}, {"A", "B"}, {"A", "B"}, {}},
      {{"A", "B", "P"}, "A,P", "B,P", {"A", "P"}, {"B"}, {}, {"B", "P"}},
      {{"A"}, "", "", {}, {"A"}, {"A"}, {}},
  };
  for (const Case& c : cases) {
    for (const char* damping : {"Off", "On"}) {
      const std::string where = std::to_string(c.components.size()) + " components, POLYMER {" + c.polymer +
                                "}, MONSET {" + c.monomers + "}, damping " + damping;
      Flash4Session s(c.components, c.polymer);
      ASSERT_TRUE(s.SetUp({{"MONSET", c.monomers}, {"PROPDAMPING", damping}})) << where;
      const int n = static_cast<int>(c.components.size());
      EXPECT_EQ(s.Equations(), Flash4Count(n, static_cast<int>(c.zeros.size()), static_cast<int>(c.partitioned.size()),
                                           static_cast<int>(c.related.size())))
          << where;
      Lines zeros, equilibria, partitioned, related;
      for (const std::string& line : s.Written()) {
        // Drops the name and block in front of the first ": ", so that the searches below see only
        // the tokens of the equation.
        const std::string tail = line.substr(line.find(": ") + 2);
        // Takes the one character after "Y(", so "opUnaryPlus PARENT.Y(P)" gives P. The component
        // names in the table must therefore be single letters. Only the zeros in Y are read by
        // name; those in X1 and X2 are covered by the total count.
        if (line.rfind("KZ_Eqn12, 10: ", 0) == 0) zeros.push_back(tail.substr(tail.find("Y(") + 2, 1));
        if (line.rfind("KZ_Eqn30, 28: ", 0) == 0) partitioned.push_back(tail.substr(tail.find("XP(") + 3, 1));
        if (line.rfind("KZ_Eqn31, 29: ", 0) == 0) related.push_back(tail.substr(tail.find("Y(") + 2, 1));
      }
      // The equilibria are read from the call lines because Written shows them as CALL without a
      // component. The name is taken from the output, RESID(A) for example.
      for (const std::string& call : CallLines(*s.model))
        if (call.rfind("Loc_Equilibrium1a", 0) == 0) equilibria.push_back(call.substr(call.find("RESID(") + 6, 1));
      EXPECT_EQ(zeros, c.zeros) << where;
      EXPECT_EQ(equilibria, c.equilibria) << where;
      EXPECT_EQ(partitioned, c.partitioned) << where;
      EXPECT_EQ(related, c.related) << where;
      auto agreement = host::CheckPassAgreement(*s.model);
      EXPECT_TRUE(agreement.Agrees()) << where << "\n" << agreement.Report();
    }
  }
}

// The polymer enthalpy's declaration holds POLYNRTL, which the assignments
// give the flowsheet's list "Polymer"; the calls that take a list hold the
// model's own, the others none.
TEST(Flash4Equations, ThePolymerEnthalpyTakesTheFlowsheetsPolymerList) {
  Flash4Session s({"A", "B", "P"}, "P");
  // The list has to exist before SetUp, because the assignment at ordinal 12 looks it up there.
  ASSERT_TRUE(s.sheet.DefineComponentList("Polymer", {"P"}));
  ASSERT_TRUE(s.SetUp({}));
  KZ_PROPS_FLASH4& flash = s.Flash();
  // POLYNRTL was assigned the text "Polymer" but holds the components of that list, here P.
  ASSERT_EQ(flash.POLYNRTL.v(), KZ_StrSetValue("P\""));
  for (KZ_EquationType* made : flash.ProcedureCalls().Equations()) {
    auto* equation = dynamic_cast<KZ_ProcedureEquationType*>(made);
    ASSERT_NE(equation, nullptr);
    const std::string name = equation->Name();
    // Stays null for the calls that take no list, so the comparison below also fails if one of
    // them has been given a list.
    const KZ_COMPONENTLISTNAME* expected = nullptr;
    if (name == "hlp_pr[1]")
      expected = &flash.POLYNRTL;
    else if (name == "Mwp_pr[1]" || name.rfind("Loc_flash3_par", 0) == 0 || name.rfind("Loc_Equilibrium", 0) == 0)
      expected = flash.ComponentList();
    // This compares addresses and not contents: the declaration must refer to the model's own
    // member, and an equal copy of the list would not pass.
    EXPECT_EQ(equation->Procedure()->ComponentListName(), expected) << name;
  }
}

// An array of the holder over the names given.
class ParentArray : public KZ_BASE_S {
 public:
  // Takes the names in quote-terminated form, such as A"B", and fills the index set before SetDim
  // is given it.
  ParentArray(const char* name, const char* names) {
    SetOwnerAndName(nullptr, name);
    names_.AssignUser(KZ_StrSetValue(names));
    SetDim(names_);
  }
  // Uses the nothrow form of new, so a failed allocation returns null instead of throwing an
  // exception.
  KZ_Type* NewElement() override { return new (std::nothrow) KZ_REALVARIABLE(true); }

 private:
  // The index set is a member and not a local of the constructor, so it lives as long as the array
  // that is dimensioned over it.
  KZ_STRINGSET names_;
};

// A monomer the component list does not hold still gets its vapour-polymer
// relation, "KZ_Eqn31", while the holder's Y, PSAT and CHI hold it (PARENT's
// arrays hold every name looked up); "KZ_Eqn30" covers the components only.
TEST(Flash4Equations, AMonomerOutsideTheComponentListStillGetsItsRelation) {
  struct Case {
    Lines components;
    const char* monomers;
    const char* outside;
  };
  // In the third case the component list is empty, so even A is outside it and the relation must
  // come from MONSET alone.
  for (const Case& c : {Case{{"A", "B", "P"}, "Q", "Q"}, Case{{"A", "B", "P"}, "A,Q", "Q"}, Case{{}, "A", "A"}}) {
    SCOPED_TRACE(c.monomers);
    Flash4Session s(c.components, "");
    ASSERT_TRUE(s.SetUp({{"MONSET", c.monomers}}));
    // A monomer that is missing from the component list is still an accepted value for MONSET.
    EXPECT_FALSE(s.sheet.UserValueRefused());
    const std::string y = std::string("PARENT.Y(") + c.outside + ")";
    // Counts the lines that mention the outside monomer's Y. Exactly one is expected: 0 would mean
    // a dropped relation, and 2 a repeated one or a loop over components that picked the monomer
    // up. With "A,Q" the relation of A is skipped, since it holds PARENT.Y(A) and not PARENT.Y(Q).
    int relations = 0;
    for (const std::string& line : WrittenEquations(s.sheet, s.model)) {
      if (line.find(y) == std::string::npos) continue;
      EXPECT_EQ(line.rfind("KZ_Eqn31,", 0), 0u) << line;
      ++relations;
    }
    EXPECT_EQ(relations, 1);
  }
}

// The monomer relation reads Y, PSAT and CHI of the holder by the element's
// name: when one of them lacks it (the holder's arrays over fewer components
// than the flash's), both passes refuse with a message that names the
// element and the array, rather than the host stopping; without that
// element, and over arrays that hold every component, the counting pass
// states the relations of the others.
TEST(Flash4Equations, AMonomerTheHoldersArraysLackIsRefusedWithAMessage) {
  for (const std::string lacking : {"Y", "PSAT", "CHI"}) {
    Flash4Session s({"A", "B", "Q"}, "");
    // The set-up succeeds here because Q is a component and the session's own holder is still
    // linked. The shorter arrays are linked afterwards, and the passes are then called directly.
    ASSERT_TRUE(s.SetUp({{"MONSET", "A,Q"}}));
    KZ_PROPS_FLASH4& flash = s.Flash();
    // Leaves Q out of the one array under test. With lacking equal to "PSAT", PSAT covers A and B
    // while Y and CHI cover A, B and Q, so the message can only be about PSAT.
    auto names = [&](const char* array) { return lacking == array ? "A\"B\"" : "A\"B\"Q\""; };
    ParentArray y("Y", names("Y")), psat("PSAT", names("PSAT")), chi("CHI", names("CHI"));
    HostLinks::LinkExternal(flash.Y, &y);
    HostLinks::LinkExternal(flash.PSAT, &psat);
    HostLinks::LinkExternal(flash.CHI, &chi);

    // Taken before the two passes, because the check below is on the increase and not on the
    // total, which may already include messages from earlier tests.
    const int diagnostics = host::DiagnosticCount();
    ::testing::internal::CaptureStderr();
    EXPECT_LT(flash.SetUpEquations(), 0) << lacking;
    // One block serves both index lists, 32 entries each, with the columns starting halfway. The
    // start of the block is kept in storage, so that the position of rows can be compared with it
    // after the pass.
    int storage[64] = {};
    int* rows = storage;
    int* cols = storage + 32;
    EXPECT_LT(flash.JacPattern(rows, cols, nullptr), 0) << lacking;
    const std::string reported = ::testing::internal::GetCapturedStderr();
    // Both passes refuse, yet the count rises by one, so the same problem is reported once and not
    // once per pass.
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1) << lacking;
    EXPECT_NE(reported.find("MONSET holds \"Q\", which the holder's " + lacking + " has no element for"),
              std::string::npos)
        << reported;
    EXPECT_EQ(rows, storage) << "no term written";
    // A refused set-up leaves no equations behind, not even those stated before the monomer
    // relations.
    EXPECT_TRUE(flash.Equations().empty());

    // The same model is used again with complete arrays, which shows that a refusal does not block
    // a later counting pass.
    ParentArray yAll("Y", "A\"B\"Q\""), psatAll("PSAT", "A\"B\"Q\""), chiAll("CHI", "A\"B\"Q\"");
    HostLinks::LinkExternal(flash.Y, &yAll);
    HostLinks::LinkExternal(flash.PSAT, &psatAll);
    HostLinks::LinkExternal(flash.CHI, &chiAll);
    ASSERT_TRUE(s.sheet.SetValue(s.model, "MONSET", "A"));
    // No polymer, B and Q partitioned and one relation for A: 6 + 0 + 2 + 1 + 3 + 3 + 6 + 9 + 6 +
    // 2 = 38. Q has left MONSET, so it moves from the relations to the partition equations.
    EXPECT_EQ(flash.SetUpEquations(), Flash4Count(3, 0, 2, 1)) << lacking;
  }
}

}  // namespace
