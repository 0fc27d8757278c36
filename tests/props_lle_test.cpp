// The liquid-liquid split sub-models through their factories and the driver:
// PROPS_LLE's 54 members and 33 assignments, the equilibrium relation on each
// KLLBASIS basis, the phase factors, the property block under every property
// mode, polymer switch, stability check and KLLSPEC, the correlated K-values
// as the host evaluates them; PROPS_LLE_EXT standing alone, its T, P, X1, X2,
// LF1, LF2, HL1 and HL2 PARENT's, stating the same equations with its own
// call identifiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "properties/lle.h"
#include "support/property_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// ------------------------------------------------------------ the driver

TEST(LleDriver, TheDefaultsRegisterTheMembersAndStateTheCheckedRigorousSplit) {
  // Starts at -1, so a run that leaves the code unwritten still fails the comparison with 0 below.
  int exitCode = -1;
  const Lines transcript = RunDriver("--calls PROPS_LLE --set ComponentList=A,B,C", &exitCode);
  EXPECT_EQ(exitCode, 0);

  // The section lists ComponentList ahead of the 54 members, so index 0 is the list and index k is
  // the k-th member. The size is asserted, not merely expected, because the slices and subscripts
  // below would otherwise read past the end.
  const Lines members = Section(transcript, "Members:");
  ASSERT_EQ(members.size(), 1u + 54);
  // These lines pin the start of the order: the list, then the first two of the nine globals,
  // which take indices 1 to 9.
  const Lines head = {"  ComponentList  (none)  direction 0", "  C_TO_K  (none)  direction 0",
                      "  GLOBALFLASHBASIS  \"Global flash calculation method\"  direction 0"};
  EXPECT_EQ(Lines(members.begin(), members.begin() + 3), head);
  // Begins at index 10, right after the globals, and runs through T at index 20. KZ_KEYCOMPSA_SET1
  // has to precede KEYCOMPSA here because the comparison is on order as well as text.
  const Lines options = {"  PROPMODE  \"Physical property calculation method\"  direction 0",
                         "  FLASHBASIS  \"Basis for solving flash\"  direction 0",
                         "  FLASHSMOOTHTOL  \"Tolerance for SmoothEquation Flash\"  direction 0",
                         "  LLSTABILITYCHECK  \"Check for liquid-liquid stability\"  direction 0",
                         "  KLLSPEC  \"KLL calculation option\"  direction 0",
                         "  KLLBASIS  \"KLL basis\"  direction 0",
                         "  KEYCOMPS  \"Key components\"  direction 0",
                         "  KZ_KEYCOMPSA_SET1  (none)  direction 0",
                         "  KEYCOMPSA  (none)  direction 0",
                         "  LIQIDMETHOD  \"Liquid phase identification method\"  direction 0",
                         "  T  (none)  direction 0"};
  EXPECT_EQ(Lines(members.begin() + 10, members.begin() + 21), options);
  // The descriptions are compared letter for letter, "polynominal" included; correcting the
  // spelling on one side alone breaks the match.
  const Lines coefficients = {"  EFF  \"Component equilibrium efficiency\"  direction 0",
                              "  KLL_A  \"First polynominal coefficient\"  direction 0",
                              "  KLL_B  \"Second polynominal coefficient\"  direction 0",
                              "  KLL_C  \"Third polynominal coefficient\"  direction 0",
                              "  KLL_D  \"Fourth polynominal coefficient\"  direction 0"};
  EXPECT_EQ(Lines(members.begin() + 34, members.begin() + 39), coefficients);
  EXPECT_EQ(members[48], "  MWC  \"Component molar weight\"  direction 0");
  EXPECT_EQ(members[49], "  VLSTDC  \"Component std. liq. volume\"  direction 0");
  EXPECT_EQ(members.back(), "  SMOMC  (none)  direction 0");

  // 9 globals, the index set twice, 10 single values, 11 loops over the list.
  const Lines assignments = Section(transcript, "Assignments:");
  // That makes 54 rows for three components: 9 + 2 + 10 + 33. The number of registered members is
  // also 54, but it is reached by another sum, so a change to one does not imply a change to the
  // other.
  ASSERT_EQ(assignments.size(), 9u + 2 + 10 + 11 * 3);
  EXPECT_EQ(assignments[0], "  1  C_TO_K  real  273.15");
  EXPECT_EQ(assignments[3], "  4  GLOBALLLSTABILITYCHECK  text  \"On\"");
  // Up to ordinal 15 each ordinal writes one value here, so the ordinal is the index plus one.
  // Ordinal 16 runs over the key components and writes nothing without them, so from there on the
  // two drift apart.
  EXPECT_EQ(assignments[9], "  10  KZ_KEYCOMPSA_SET1  general  0\"  (index set, pass 0)");
  EXPECT_EQ(assignments[13], "  14  LLSTABILITYCHECK  text  \"On\"");
  EXPECT_EQ(assignments[assignments.size() - 2], "  32  POLYMERPROP  text  \"No\"");
  // Ordinal 10 comes round again in pass 1 after all the others, which is why the last row carries
  // a lower ordinal than the row before it.
  EXPECT_EQ(assignments.back(), "  10  KZ_KEYCOMPSA_SET1  general  0\"  (index set, pass 1)");

  const Lines equations = Section(transcript, "Equations:");
  // One call stands for three equations, one per output after the arrow: DSID, LOCK1 and LOCK2
  // pair with "Loc_lle_par[1]" to "[3]". The inputs expand over the components in list order.
  // KEYCOMPSA(0) is the element passed when no key components are given.
  const std::string check =
      "  \"Loc_lle_par\", block 7: CALL KZProc_PLLEKC_PAR: \"Loc_lle_par[1]\" \"Loc_lle_par[2]\" \"Loc_lle_par[3]\"  "
      "mode 20, call id 88789192, flag 1: T P X1(A) X1(B) X1(C) X2(A) X2(B) X2(C) LF1 LF2 K(A) K(B) K(C) HL1 HL2 "
      "RHOML1 RHOML2 RHOL1 RHOL2 MWL1 MWL2 LIQIDMETHOD KEYCOMPSA(0) -> DSID LOCK1 LOCK2";
  // The second subscript counts the outputs, so three components give [1_1] to [1_3] for K(A) to
  // K(C).
  const std::string kValues =
      "  \"Rig_kllvalues\", block 7: CALL KZProc_PKLLVALUES: \"Rig_kllvalues[1_1]\" \"Rig_kllvalues[1_2]\" "
      "\"Rig_kllvalues[1_3]\"  mode 0, call id 88795448, flag 0: T P X1(A) X1(B) X1(C) X2(A) X2(B) X2(C) -> K(A) "
      "K(B) K(C)";
  // The check is looked up anywhere in the section, while the K-value call must be the last
  // equation stated.
  EXPECT_NE(std::find(equations.begin(), equations.end(), check), equations.end());
  EXPECT_EQ(equations.back(), kValues);
}

// ------------------------------------------------------------ assignments

// Copies and bounds take the globals as the assignments find them; each key
// component's text is its name; a polymer forces the rigorous mode after the
// copy; an empty list assigns no element. Besides the index set, 19 ordinals
// assign one value each (33 only for a polymer), 11 one per component and 16
// one per key component; a value the user gives overrules its default.
TEST(LleAssignments, CopiesKeyComponentsAndTheForcedModeFollowWhatTheyRead) {
  // A case names a few rows that must be present and the total number of rows. The total is what
  // catches an extra or missing assignment that the named rows would not show.
  struct Case {
    const char* what;
    std::vector<std::string> components;
    PropertySettings settings;
    std::vector<AssignedValue> among;
    size_t count;
  };
  // In the totals, 19 are the single values, 11 * n the loops over the components, and the
  // subtractions are defaults the user's settings overrule. The first case has four components and
  // three settings, so 19 + 44 - 3 = 60. Key components add one row each, and the KEYCOMPS setting
  // itself removes one: 19 + 33 + 2 - 1 = 53. The polymer case adds ordinal 33 and loses two
  // defaults: 19 + 11 + 1 - 2 = 29. The even compositions are 1 / n, hence 0.25 for four
  // components.
  const Case cases[] = {
      {"globals changed",
       {"A", "B", "C", "D"},
       {{"GLOBALLLSTABILITYCHECK", "Off"}, {"T_MIN", "-100"}, {"GLOBALFLASHBASIS", "SmoothEquation"}},
       {Text(12, "FLASHBASIS", "SmoothEquation"), Text(14, "LLSTABILITYCHECK", "Off"), Real(17, "T.LOWER", -100),
        Real(21, "X1(D)", 0.25), Real(22, "X2(A)", 0.25), Real(23, "Z(C)", 0.25), Spec4(24, "EFF(B).SPEC"),
        Real(25, "EFF(B)", 1.0), Spec4(29, "KLL_D(D).SPEC"), Spec4(31, "VLSTDC(A).SPEC")},
       19 + 11 * 4 - 3},
      {"key components",
       {"A", "B", "C"},
       {{"KEYCOMPS", "C,A"}},
       {Text(16, "KEYCOMPSA(C)", "C"), Text(16, "KEYCOMPSA(A)", "A")},
       19 + 11 * 3 + 2 - 1},
      {"polymer in any case",
       {"A"},
       {{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", "yes"}},
       {Text(11, "PROPMODE", "Local"), Text(33, "PROPMODE", "Rigorous")},
       19 + 11 + 1 - 2},
      {"empty list", {}, {}, {Text(32, "POLYMERPROP", "No")}, 19},
  };
  for (const Case& c : cases) {
    PropertySession s("PROPS_LLE", c.components);
    ASSERT_TRUE(s.SetUp(c.settings)) << c.what;
    const auto assigned = s.Assignments();
    // Membership is tested without regard to position, so a case may list its rows in whatever
    // order reads best.
    for (const AssignedValue& wanted : c.among)
      EXPECT_NE(std::find(assigned.begin(), assigned.end(), wanted), assigned.end())
          << c.what << ": " << ::testing::PrintToString(wanted);
    EXPECT_EQ(assigned.size(), c.count) << c.what;
  }
  // The index set is left out of the rows counted above, so it is read from the model itself.
  PropertySession keys("PROPS_LLE", {"A", "B", "C"});
  ASSERT_TRUE(keys.SetUp({{"KEYCOMPS", "C,A"}}));
  // The cast is unchecked and relies on the factory name "PROPS_LLE" producing a KZ_PROPS_LLE; the
  // two have to change together.
  auto& lle = *static_cast<KZ_PROPS_LLE*>(keys.model);
  // The set opens with 0 and then holds the key components in the order the user typed them, C
  // before A, not in the order of the component list.
  EXPECT_EQ(lle.KZ_KEYCOMPSA_SET1.v(), KZ_StrSetValue("0\"C\"A\""));
  EXPECT_STREQ(lle.KEYCOMPSA("0").v(), "");
}

// ------------------------------------------------------------ equations

// Two components. Every line below is in the order the host receives it.
const Lines kLleBalances = {"Comp_constraint, 1: opMinus Z(A) opPlus opTimes LF1 X1(A) opTimes LF2 X2(A)",
                            "Comp_constraint, 1: opMinus Z(B) opPlus opTimes LF1 X1(B) opTimes LF2 X2(B)",
                            "Enth_constraint, 2: opMinus H opPlus opTimes LF1 HL1 opTimes LF2 HL2",
                            "Phase_fractions, 3: opMinus 1.0 opPlus LF1 LF2"};
// On the mole basis; both 1s integers.
std::string MoleRelation(const std::string& c) {
  // Tokens are in prefix order, the residual being left side minus right side: X2 * (1 + LOCK2) =
  // (1 + LOCK1) * EFF * K * X1. With both locks at 0 the factors become 1 and X2 = EFF * K * X1
  // remains.
  return "Equilibrium1, 4: opMinus opTimes X2(" + c + ") opPlus 1 LOCK2 opTimes opTimes opPlus 1 LOCK1 EFF(" + c +
         ") opTimes K(" + c + ") X1(" + c + ")";
}
// On the fractions weighted by W, multiplied out by both sums.
std::string WeightedRelation(const std::string& c, const std::string& weight) {
  // opSigma takes a variable number of terms, so opEnd has to close it. The two terms are fixed at
  // A and B, which ties this helper to the two-component sessions.
  auto sum = [&](const char* x) {
    return "opSigma opTimes " + std::string(x) + "(A) " + weight + "(A) opTimes " + x + "(B) " + weight + "(B) opEnd";
  };
  // Multiplied out from X2 * W / sum(X2 * W) = K * X1 * W / sum(X1 * W), so the left side carries
  // the sum over X1 and the right side the sum over X2. For X1 = (0.5, 0.5) and W = (1, 3) the sum
  // is 2 and the weighted fraction of A is 0.5 / 2 = 0.25. The equation contains no division by
  // either sum.
  return "Equilibrium1, 4: opMinus opTimes opTimes X2(" + c + ") " + weight + "(" + c + ") opTimes " + sum("X1") +
         " opPlus 1 LOCK2 opTimes opTimes opPlus 1 LOCK1 EFF(" + c + ") opTimes opTimes K(" + c + ") X1(" + c +
         ") opTimes " + weight + "(" + c + ") " + sum("X2");
}
// States L1FACTOR + sum(X1) = L2FACTOR + sum(X2). When both factors are 0 the two compositions add
// up to the same total; a non-zero factor lets the sum of its own liquid fall short.
const char kClosure[] =
    "Equilibrium2, 5: opMinus opPlus L1FACTOR opSigma X1(A) X1(B) opEnd opPlus L2FACTOR opSigma X2(A) X2(B) opEnd";
// A call is written as the bare word CALL; its arguments are checked through CallLines instead.
// The last line has the residual ZFACTOR - 1, which is what holds ZFACTOR at 1.
const Lines kLleFactors = {"Equilibrium3[1], 6: CALL", "Equilibrium4[1], 6: CALL",
                           "Equilibrium5, 6: opPlus -1.0 ZFACTOR"};
// With d = L1FACTOR - LF1 this reads L1FACTOR = 0.5 * (d + sqrt(d^2 + FLASHSMOOTHTOL)), a smooth
// form of max(0, d). Squaring out gives L1FACTOR * LF1 = FLASHSMOOTHTOL / 4, so one of the two is
// near 0 whenever the other is not: with a tolerance of 4e-6 and LF1 = 1, L1FACTOR is 1e-6. No
// ZFACTOR equation is needed here, which leaves two lines instead of three.
const Lines kLleSmoothed = {
    "Equilibrium3, 6: opMinus L1FACTOR opTimes 0.5 opPlus opMinus L1FACTOR LF1 opSqrt opPlus opSqr opMinus L1FACTOR "
    "LF1 FLASHSMOOTHTOL",
    "Equilibrium4, 6: opMinus L2FACTOR opTimes 0.5 opPlus opMinus L2FACTOR LF2 opSqrt opPlus opSqr opMinus L2FACTOR "
    "LF2 FLASHSMOOTHTOL"};

// The relation on each basis the valid list names, in any case, and none for
// a basis outside it; the phase factors by the routine held at ZFACTOR = 1 on
// every basis but "SmoothEquation".
TEST(LleEquations, TheRelationFollowsItsBasisAndTheFactorsTheFlashBasis) {
  struct Case {
    const char* what;
    PropertySettings settings;
    Lines relation, factors;
  };
  // The second case gives FLASHBASIS itself and the third the global it is copied from, so both
  // ways of choosing the factors are covered. The lower-case values check that the comparisons
  // ignore case.
  const Case cases[] = {
      {"mole", {}, {MoleRelation("A"), MoleRelation("B")}, kLleFactors},
      {"mass, smoothed",
       {{"KLLBASIS", "mass"}, {"FLASHBASIS", "smoothequation"}},
       {WeightedRelation("A", "MWC"), WeightedRelation("B", "MWC")},
       kLleSmoothed},
      {"standard volume, a procedure basis",
       {{"KLLBASIS", "StdVol"}, {"GLOBALFLASHBASIS", "ProcedurePH"}},
       {WeightedRelation("A", "VLSTDC"), WeightedRelation("B", "VLSTDC")},
       kLleFactors},
  };
  for (const Case& c : cases) {
    // No component list is passed, and the expected tokens rely on the session then having exactly
    // A and B.
    PropertySession s("PROPS_LLE");
    ASSERT_TRUE(s.SetUp(c.settings)) << c.what;
    const Lines written = s.Written();
    const size_t factors = c.factors.size();
    // The parts are 4 balances, 2 relations, 1 closure, the factors, and 13 equations of the
    // property block: 3 from the check, 8 for the liquids and 2 K-values. The mole case totals 23,
    // the smoothed one 22. The assertion also keeps the slices below within the list.
    ASSERT_EQ(written.size(), 4 + 2 + 1 + factors + 13) << c.what;
    EXPECT_EQ(Lines(written.begin(), written.begin() + 4), kLleBalances) << c.what;
    EXPECT_EQ(Lines(written.begin() + 4, written.begin() + 6), c.relation) << c.what;
    EXPECT_EQ(written[6], kClosure) << c.what;
    // The factors follow the closure at index 6, so their slice starts at 7 and its length depends
    // on the flash basis.
    EXPECT_EQ(Lines(written.begin() + 7, written.begin() + 7 + factors), c.factors) << c.what;
    auto agreement = host::CheckPassAgreement(*s.model);
    EXPECT_TRUE(agreement.Agrees()) << c.what << "\n" << agreement.Report();
  }
  // The host reports a basis outside the valid list; no relation stands on it.
  PropertySession bogus("PROPS_LLE");
  // The basis goes straight onto the member as a user value, ahead of SetUp, so the equations are
  // stated with it in place.
  static_cast<KZ_PROPS_LLE*>(bogus.model)->KLLBASIS.AssignUser(YWValue("Volume"));
  bogus.SetUp({});
  const Lines written = bogus.Written();
  // rfind with position 0 matches at the start of the line alone, so the count covers the equation
  // name and not a mention further on.
  EXPECT_EQ(std::count_if(written.begin(), written.end(),
                          [](const std::string& line) { return line.rfind("Equilibrium1", 0) == 0; }),
            0);
  // With no relation stated, the closure moves up to index 4, directly behind the four balances.
  EXPECT_EQ(written[4], kClosure);
}

// The argument list for two components, shared by the rigorous and the local fit. Those two calls
// differ in their identifier, not in what they read or return.
const char kLleFitArguments[] =
    "T P X1(A) X1(B) X2(A) X2(B) LF1 LF2 K(A) K(B) HL1 HL2 RHOML1 RHOML2 RHOL1 RHOL2 MWL1 MWL2 LIQIDMETHOD "
    "KEYCOMPSA(0) -> DSID LOCK1 LOCK2";
// One line per output of the fit, in the order DSID, LOCK1, LOCK2.
const Lines kFit = {"Loc_lle_par[1], 7: CALL", "Loc_lle_par[2], 7: CALL", "Loc_lle_par[3], 7: CALL"};
// The residual is the lock itself, so solving it puts the lock at 0 and the factor 1 + LOCK in the
// relation at 1. These two lines stand in for the three of the fit, so DSID has no equation in
// these configurations.
const Lines kLleLocks = {"KZ_Eqn14, 7: opUnaryPlus LOCK1", "KZ_Eqn15, 7: opUnaryPlus LOCK2"};
std::string LleDensity(const char* name, const char* liquid) {
  // States RHOML / MWL = RHOL with both sides scaled by 0.05, so the scale does not shift the
  // solution: RHOML = 1000 and MWL = 50 give 0.05 * 1000 / 50 = 1, and RHOL = 20 gives 0.05 * 20 =
  // 1. The liquid's number ends the equation name as well as the three variables.
  const std::string n(liquid);
  return name + n + ", 7: opMinus opDivide opTimes 0.05 RHOML" + n + " MWL" + n + " opTimes 0.05 RHOL" + n;
}
// The density relations come before the calls that return MWL and RHOL. The equations are solved
// together, so the order matters to the comparison and not to the result.
const Lines kRigorousHead = {LleDensity("Rig_mole_dens_liq", "1"), LleDensity("Rig_mole_dens_liq", "2"),
                             "Rig_molweight1[1], 7: CALL", "Rig_molweight2[1], 7: CALL"};
// The rigorous routines return RHOL, and the density relation then gives RHOML; in local mode it
// works the other way round.
const Lines kLleRigorousLiquids = {"Rig_enth_mol_liq1[1], 7: CALL", "Rig_dens_mol_liq1[1], 7: CALL",
                                   "Rig_enth_mol_liq2[1], 7: CALL", "Rig_dens_mol_liq2[1], 7: CALL"};
const Lines kRigorousKValues = {"Rig_kllvalues[1_1], 7: CALL", "Rig_kllvalues[1_2], 7: CALL"};
// K = exp(KLL_A + KLL_B / T + KLL_C ln T + KLL_D T), T + C_TO_K at each use.
std::string Correlation(const std::string& c) {
  // The sum is grouped as (KLL_A + KLL_B / T) + (KLL_C * ln T + KLL_D * T). The test compares
  // tokens, so regrouping the additions would fail here even though the value stays the same.
  return "Poly_kllvalues, 7: opMinus K(" + c + ") opExp opPlus opPlus KLL_A(" + c + ") opDivide KLL_B(" + c +
         ") opPlus T C_TO_K opPlus opTimes KLL_C(" + c + ") opLn opPlus T C_TO_K opTimes KLL_D(" + c +
         ") opPlus T C_TO_K";
}
const Lines kCorrelated = {Correlation("A"), Correlation("B")};
// Here the routines return RHOML, and the density relation yields RHOL. Liquid 1 is complete, its
// relation included, before liquid 2 begins, unlike the rigorous block, where both relations come
// first.
const Lines kLocalLiquids = {"Loc_enth_mol_liq1[1], 7: CALL", "Loc_dens_mass_liq1[1], 7: CALL",
                             "Loc_molewt_liq1[1], 7: CALL",   LleDensity("Loc_mole_dens_liq", "1"),
                             "Loc_enth_mol_liq2[1], 7: CALL", "Loc_dens_mass_liq2[1], 7: CALL",
                             "Loc_molewt_liq2[1], 7: CALL",   LleDensity("Loc_mole_dens_liq", "2")};

// The molar weight calls take the composition alone, without T or P, and both the plain rigorous
// and the polymer forms use them.
const Lines kLleRigorousCalls = {"Rig_molweight1 mode 0 id 88791192 flag 0: X1(A) X1(B) -> MWL1",
                                 "Rig_molweight2 mode 0 id 88791688 flag 0: X2(A) X2(B) -> MWL2"};
const Lines kLleRigorousLiquidCalls = {"Rig_enth_mol_liq1 mode 0 id 88792528 flag 0: T P X1(A) X1(B) -> HL1",
                                       "Rig_dens_mol_liq1 mode 0 id 88793224 flag 0: T P X1(A) X1(B) -> RHOL1",
                                       "Rig_enth_mol_liq2 mode 0 id 88793896 flag 0: T P X2(A) X2(B) -> HL2",
                                       "Rig_dens_mol_liq2 mode 0 id 88794568 flag 0: T P X2(A) X2(B) -> RHOL2"};
// These calls read DSID, which is an output of the fit, so the local block depends on the fit
// being stated. The literal 1 or 2 matches the number of the liquid; the molar weight calls go
// without it.
const Lines kLleLocalCalls = {"Loc_enth_mol_liq1 mode 0 id 88804616 flag 0: T X1(A) X1(B) DSID 1 -> HL1",
                              "Loc_dens_mass_liq1 mode 0 id 88805208 flag 0: T DSID 1 -> RHOML1",
                              "Loc_molewt_liq1 mode 0 id 88805784 flag 0: X1(A) X1(B) DSID -> MWL1",
                              "Loc_enth_mol_liq2 mode 0 id 88806968 flag 0: T X2(A) X2(B) DSID 2 -> HL2",
                              "Loc_dens_mass_liq2 mode 0 id 88807560 flag 0: T DSID 2 -> RHOML2",
                              "Loc_molewt_liq2 mode 0 id 88808136 flag 0: X2(A) X2(B) DSID -> MWL2"};
// The identifier is a parameter because the fit has one call site under the rigorous mode,
// 88789192, and another under the local mode, 88803920.
std::string LleFit(const char* id) {
  return std::string("Loc_lle_par mode 20 id ") + id + " flag 1: " + kLleFitArguments;
}
// Likewise reached from two places: 88795448 in the rigorous block, and 88810440 when the local
// mode is combined with the rigorous KLLSPEC.
std::string RigorousKValueCall(const char* id) {
  return std::string("Rig_kllvalues mode 0 id ") + id + " flag 0: T P X1(A) X1(B) X2(A) X2(B) -> K(A) K(B)";
}

// The name doubles as the suffix of the generated test's name, so it has to be unique among the
// cases and made of letters and digits.
struct BlockCase {
  const char* name;
  PropertySettings settings;
  Lines equations, calls;
};
// GoogleTest finds this overload by argument-dependent lookup, which is why it sits in the
// namespace of BlockCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }

class LlePropertyBlock : public ::testing::TestWithParam<BlockCase> {};

// Block 7 as each case states it, and every call after the phase factors.
TEST_P(LlePropertyBlock, EachBranchStatesItsPropertiesAndKValues) {
  PropertySession s("PROPS_LLE");
  // The polymer calls take SFLOWC by segment, so S1 has to be an option of SEGMENTS as well as the
  // chosen value below. Entries in the option text each end with a quotation mark, while the
  // setting is the bare name.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
  PropertySettings settings = {{"SEGMENTS", "S1"}};
  // The case's settings are added behind the shared segment, so a case lists just what sets it
  // apart.
  settings.insert(settings.end(), GetParam().settings.begin(), GetParam().settings.end());
  ASSERT_TRUE(s.SetUp(settings));
  Lines block;
  // A written line has the form "name, block: tokens", so the text ", 7: " picks out block 7.
  for (const std::string& line : s.Written())
    if (line.find(", 7: ") != std::string::npos) block.push_back(line);
  EXPECT_EQ(block, GetParam().equations);
  const Lines calls = CallLines(*s.model);
  // None of the cases chooses the smoothed flash basis, so the first two calls are Equilibrium3
  // and Equilibrium4. They are skipped below, and the assertion keeps that step within the list.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(Lines(calls.begin() + 2, calls.end()), GetParam().calls);
  auto agreement = host::CheckPassAgreement(*s.model);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// The cases vary three choices: the fit or the locks, the source of the liquids' properties, and
// the source of K. A correlated K appears among the equations but adds no call, so those cases
// have shorter call lists. The checked case gives 3 + 4 + 4 + 2 = 13 equations, the unchecked ones
// 2 + 4 + 4 + 2 = 12.
INSTANTIATE_TEST_SUITE_P(
    Lle, LlePropertyBlock,
    ::testing::Values(
        BlockCase{
            "Checked",
            {{"LLSTABILITYCHECK", "on"}},
            Join({kFit, kRigorousHead, kLleRigorousLiquids, kRigorousKValues}),
            Join({{LleFit("88789192")}, kLleRigorousCalls, kLleRigorousLiquidCalls, {RigorousKValueCall("88795448")}})},
        BlockCase{"UncheckedRigorousMethod",
                  {{"LLSTABILITYCHECK", "Off"}, {"KLLSPEC", "Property method, rigorous"}},
                  Join({kLleLocks, kRigorousHead, kLleRigorousLiquids, kRigorousKValues}),
                  Join({kLleRigorousCalls, kLleRigorousLiquidCalls, {RigorousKValueCall("88795448")}})},
        BlockCase{"Correlated",
                  {{"GLOBALLLSTABILITYCHECK", "Off"}, {"KLLSPEC", "kll correlation"}},
                  Join({kLleLocks, kRigorousHead, kLleRigorousLiquids, kCorrelated}),
                  Join({kLleRigorousCalls, kLleRigorousLiquidCalls})},
        // The polymer forms take K from their routine whatever KLLSPEC says,
        // and hold the locks at 0 whatever the check says.
        BlockCase{"PolymerCorrelated",
                  {{"POLYMERPROP", "Yes"}, {"LLSTABILITYCHECK", "On"}, {"KLLSPEC", "KLL correlation"}},
                  Join({kLleLocks,
                        kRigorousHead,
                        {"KZ_Eqn26[1_1], 7: CALL", "KZ_Eqn26[1_2], 7: CALL", "KZ_Eqn27[1], 7: CALL",
                         "KZ_Eqn28[1], 7: CALL", "KZ_Eqn29[1], 7: CALL", "KZ_Eqn30[1], 7: CALL"}}),
                  Join({kLleRigorousCalls,
                        {"KZ_Eqn26 mode 0 id 88798088 flag 0: T P X1(A) X1(B) ZMOMC SFLOWC(S1) SMOMC X2(A) X2(B) -> "
                         "K(A) K(B)",
                         "KZ_Eqn27 mode 0 id 88799040 flag 0: T P X1(A) X1(B) ZMOMC SFLOWC(S1) SMOMC -> HL1",
                         "KZ_Eqn28 mode 0 id 88799952 flag 0: T P X1(A) X1(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL1",
                         "KZ_Eqn29 mode 0 id 88800864 flag 0: T P X2(A) X2(B) ZMOMC SFLOWC(S1) SMOMC -> HL2",
                         "KZ_Eqn30 mode 0 id 88801784 flag 0: T P X2(A) X2(B) ZMOMC SFLOWC(S1) SMOMC -> RHOL2"}})},
        // The local fit stands whatever the check says.
        BlockCase{"Local",
                  {{"GLOBALPROPMODE", "Local"}, {"LLSTABILITYCHECK", "Off"}},
                  Join({kFit, kLocalLiquids, {"Loc_kllvalues[1_1], 7: CALL", "Loc_kllvalues[1_2], 7: CALL"}}),
                  Join({{LleFit("88803920")},
                        kLleLocalCalls,
                        {"Loc_kllvalues mode 0 id 88809416 flag 0: T DSID -> K(A) K(B)"}})},
        BlockCase{"LocalRigorousMethod",
                  {{"PROPMODE", "local"}, {"KLLSPEC", "Property method, rigorous"}},
                  Join({kFit, kLocalLiquids, kRigorousKValues}),
                  Join({{LleFit("88803920")}, kLleLocalCalls, {RigorousKValueCall("88810440")}})},
        BlockCase{"LocalCorrelated",
                  {{"PROPMODE", "Local"}, {"KLLSPEC", "KLL correlation"}},
                  Join({kFit, kLocalLiquids, kCorrelated}),
                  Join({{LleFit("88803920")}, kLleLocalCalls})}),
    [](const auto& info) { return std::string(info.param.name); });

// The host evaluates the correlation at the absolute temperature T + C_TO_K:
// with only KLL_B non-zero, at 26.85 C, K = exp(-1000 / 300); with only KLL_A,
// K = exp(KLL_A) at any temperature.
TEST(LleEquations, TheCorrelationHoldsAtTheRatioItsCoefficientsGive) {
  struct Case {
    // Kept as text because they go in as user settings; k is a number because it is formatted and
    // also reported on failure.
    const char *a, *b, *c, *d, *t;
    double k;
  };
  // The third case exercises the last two terms together: at 26.85 + 273.15 = 300 they give 0.1 *
  // ln 300 = 0.5704 and 0.001 * 300 = 0.3, so K is exp(0.8704), about 2.388.
  const Case cases[] = {{"0", "-1000", "0", "0", "26.85", 0.035674},
                        {"0.5", "0", "0", "0", "-100", 1.648721},
                        {"0", "0", "0.1", "0.001", "26.85", std::exp(0.1 * std::log(300.0) + 0.3)}};
  for (const Case& c : cases) {
    PropertySession s("PROPS_LLE", {"A"});
    char k[32];
    // Seventeen significant digits carry a double through text and back unchanged, so formatting
    // adds no error to the residual.
    std::snprintf(k, sizeof k, "%.17g", c.k);
    // K is set to the expected ratio along with all the inputs, which turns the equation into a
    // check: its residual K - exp(...) must come out near 0.
    ASSERT_TRUE(s.SetUp({{"KLLSPEC", "KLL correlation"},
                         {"KLL_A(A)", c.a},
                         {"KLL_B(A)", c.b},
                         {"KLL_C(A)", c.c},
                         {"KLL_D(A)", c.d},
                         {"T", c.t},
                         {"K(A)", k}}))
        << c.k;
    const auto& equations = s.model->Equations();
    // With A as the single component there is one equation of this name, so the first match is the
    // one wanted.
    const auto correlation = std::find_if(equations.begin(), equations.end(),
                                          [](const RecordedEquation& e) { return e.name == "Poly_kllvalues"; });
    // Stops the test before the iterator is dereferenced, should the correlation not have been
    // stated.
    ASSERT_NE(correlation, equations.end());
    const host::EvalResult residual = host::Evaluator().Residual(*correlation);
    ASSERT_TRUE(residual.Ok()) << residual.error;
    // The first two expected ratios are rounded to six decimals, an error of at most 5e-7, which
    // the tolerance of 1e-6 leaves room for.
    EXPECT_NEAR(residual.value, 0.0, 1e-6) << c.k;
  }
}

// An empty list: no balance, relation or correlation per component, the sums
// empty, and the calls whose only output is K make no equation.
TEST(LleEquations, AnEmptyListLeavesThePerComponentStatementsOut) {
  PropertySession s("PROPS_LLE", {});
  // Picks the switches whose statements run over the components, namely a weighted basis and the
  // correlation, so an empty list has something to leave out. Turning the check off brings in the
  // two locks.
  ASSERT_TRUE(s.SetUp({{"KLLBASIS", "Mass"}, {"KLLSPEC", "KLL correlation"}, {"LLSTABILITYCHECK", "Off"}}));
  // The property calls remain because their outputs are single values. The total is 3 + 3 + 2 + 8
  // = 16, the same as LleCount gives for n = 0 with these switches.
  const Lines expected = Join({{"Enth_constraint, 2: opMinus H opPlus opTimes LF1 HL1 opTimes LF2 HL2",
                                "Phase_fractions, 3: opMinus 1.0 opPlus LF1 LF2",
                                "Equilibrium2, 5: opMinus opPlus L1FACTOR opSigma opEnd opPlus L2FACTOR opSigma opEnd"},
                               kLleFactors,
                               kLleLocks,
                               kRigorousHead,
                               kLleRigorousLiquids});
  EXPECT_EQ(s.Written(), expected);
}

// ------------------------------------------------------------ both forms

// The equation count with n components: the balances, closure and phase
// fractions (n + 3), the relation on a valid basis (n), the phase factors (2
// smoothed, else 3), and the property block: the check's three outputs or the
// two locks, the density relations, molar weights and liquids' properties
// (8), K (n); in local mode the fit (3), the local liquids (8) and K (n).
int LleCount(int n, const char* basis, const char* mode, const char* polymer, const char* check) {
  // The basis parameter is the flash basis; the KLLBASIS does not alter the count. These
  // comparisons are case-sensitive, so callers must pass the spellings used here.
  const int factors = std::string(basis) == "SmoothEquation" ? 2 : 3;
  // The fit stands in local mode whatever the other switches say. In rigorous mode it needs both
  // no polymer and the check on; otherwise the two locks take its place.
  const bool checked = std::string(mode) != "Rigorous" || (std::string(polymer) == "No" && std::string(check) == "On");
  // For three components with "Equation", "Rigorous", no polymer and the check on, this is 6 + 3 +
  // 3 + 3 + 8 + 3 = 26.
  return (n + 3) + n + factors + (checked ? 3 : 2) + 8 + n;
}

// Equations come first, then calls, both passed through Unbound so that lines of the two forms can
// be compared directly. The identifiers pile up in ids across calls of this function; they are not
// cleared, and the test relies on that.
Lines Gathered(const PropertySession& s, std::vector<int>& ids) {
  Lines lines;
  for (const std::string& line : s.Written()) lines.push_back(Unbound(line, ids));
  for (const std::string& line : CallLines(*s.model)) lines.push_back(Unbound(line, ids));
  return lines;
}

// Every basis, KLLSPEC, flash basis, property mode, polymer switch and
// stability check, with 0 and 3 components: the counts above, both passes
// agreeing equation by equation in both forms; the bound form states the
// plain form's equations in the same order, the same tokens on PARENT's
// objects, the same declarations, modes, flags and arguments, with call
// identifiers of its own.
TEST(LleEquations, BothFormsAgreeUnderEverySwitch) {
  // Declared outside the loops because the comparison at the end needs the identifiers of all the
  // configurations together.
  std::vector<int> plainIds, boundIds;
  // The loops make 2 * 3 * 3 * 3 * 2 * 2 * 2 = 432 configurations, each with a fresh pair of
  // sessions.
  for (const std::vector<std::string>& components : {std::vector<std::string>{}, {"A", "B", "C"}})
    for (const char* basis : {"Mole", "Mass", "StdVol"})
      for (const char* spec : {"Property method", "Property method, rigorous", "KLL correlation"})
        for (const char* flash : {"Equation", "SmoothEquation", "Procedure"})
          for (const char* mode : {"Rigorous", "Local"})
            for (const char* polymer : {"No", "Yes"})
              for (const char* check : {"On", "Off"}) {
                // With this many combinations in one test, the label is what tells which of them
                // failed.
                const std::string where = std::to_string(components.size()) + " components, " + basis + ", " + spec +
                                          ", " + flash + ", " + mode + ", polymer " + polymer + ", check " + check;
                // Both forms receive the same settings object, so a difference between them cannot
                // come from the input. The key component B stays set even when the component list
                // is empty.
                const PropertySettings settings = {
                    {"KLLBASIS", basis},      {"KLLSPEC", spec},           {"FLASHBASIS", flash}, {"PROPMODE", mode},
                    {"POLYMERPROP", polymer}, {"LLSTABILITYCHECK", check}, {"SEGMENTS", "S1,S2"}, {"KEYCOMPS", "B"}};
                PropertySession plain("PROPS_LLE", components);
                PropertySession bound("PROPS_LLE_EXT", components);
                ASSERT_TRUE(plain.sheet.SetComponentOption(plain.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\"")));
                ASSERT_TRUE(bound.sheet.SetComponentOption(bound.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\"")));
                ASSERT_TRUE(plain.SetUp(settings)) << where;
                ASSERT_TRUE(bound.SetUp(settings)) << where;
                const int n = static_cast<int>(components.size());
                // Counting the plain form is enough: the comparison of the gathered lines below
                // fails if the bound form states more or fewer.
                EXPECT_EQ(plain.Equations(), LleCount(n, flash, mode, polymer, check)) << where;
                for (PropertySession* s : {&plain, &bound}) {
                  auto agreement = host::CheckPassAgreement(*s->model);
                  EXPECT_TRUE(agreement.Agrees()) << where << "\n" << agreement.Report();
                }
                EXPECT_EQ(Gathered(bound, boundIds), Gathered(plain, plainIds)) << where;
              }
  // set_intersection needs both ranges sorted, and so does the removal of duplicates further down.
  std::sort(plainIds.begin(), plainIds.end());
  std::sort(boundIds.begin(), boundIds.end());
  std::vector<int> shared;
  std::set_intersection(plainIds.begin(), plainIds.end(), boundIds.begin(), boundIds.end(), std::back_inserter(shared));
  // GoogleTest evaluates the streamed part when the expectation fails, so front() is not reached
  // on an empty vector.
  EXPECT_TRUE(shared.empty()) << shared.front();
  // An identifier recurs in many configurations, so repeats are dropped before counting. The 24
  // that remain are 2 phase factors, 2 fits, 6 rigorous molar weight and liquid calls, 2 rigorous
  // K-value calls, 5 polymer calls, 6 local liquid calls and 1 local K-value call.
  boundIds.erase(std::unique(boundIds.begin(), boundIds.end()), boundIds.end());
  EXPECT_EQ(boundIds.size(), 24u);
}

// The references right after the globals, without descriptions; the bounds
// and starting compositions land on PARENT's objects, the own Z too.
TEST(LleExtDriver, TheReferencesFollowTheGlobalsAndTheDefaultsLandOnTheLinkedState) {
  int exitCode = -1;
  const Lines transcript = RunDriver("PROPS_LLE_EXT --set ComponentList=A,B", &exitCode);
  EXPECT_EQ(exitCode, 0);
  const Lines members = Section(transcript, "Members:");
  // The total equals the plain form's: the eight references replace the members of the same names
  // and are not added to them.
  ASSERT_EQ(members.size(), 1u + 54);
  const Lines references = {"HL1", "HL2", "LF1", "LF2", "P", "T", "X1", "X2"};
  // The references fill indices 10 to 17 in alphabetical order, which pushes PROPMODE from 10 in
  // the plain form to 18.
  for (size_t k = 0; k < references.size(); ++k)
    EXPECT_EQ(members[10 + k], "  " + references[k] + "  (none)  direction 0");
  EXPECT_EQ(members[18], "  PROPMODE  \"Physical property calculation method\"  direction 0");
  // In the plain form T follows the options; here T, P, X1 and X2 are already registered as
  // references, so Z comes directly after them.
  EXPECT_EQ(members[28], "  Z  (none)  direction 0");
  EXPECT_EQ(members[29], "  H  (none)  direction 0");

  const Lines assignments = Section(transcript, "Assignments:");
  // Two components give even compositions of 0.5. Z has no PARENT prefix because it stays a member
  // of the model itself.
  const Lines linked = {"  17  PARENT.T.LOWER  real  -214",
                        "  18  PARENT.T.UPPER  real  1995",
                        "  19  PARENT.P.LOWER  real  1e-05",
                        "  20  PARENT.P.UPPER  real  500",
                        "  21  PARENT.X1(A)  real  0.5",
                        "  21  PARENT.X1(B)  real  0.5",
                        "  22  PARENT.X2(A)  real  0.5",
                        "  22  PARENT.X2(B)  real  0.5",
                        "  23  Z(A)  real  0.5",
                        "  23  Z(B)  real  0.5"};
  ASSERT_GT(assignments.size(), 25u);
  // Ordinals 1 to 15 occupy indices 0 to 14, and 16 writes nothing without key components, so
  // ordinal 17 sits at index 15.
  EXPECT_EQ(Lines(assignments.begin() + 15, assignments.begin() + 25), linked);
  // A single balance shows both kinds of operand: Z(A) is the model's own, while LF1, X1, LF2 and
  // X2 are reached through PARENT.
  EXPECT_EQ(Section(transcript, "Equations:")[0],
            "  \"Comp_constraint\", block 1: opMinus Z(A) opPlus opTimes PARENT.LF1 PARENT.X1(A) opTimes PARENT.LF2 "
            "PARENT.X2(A)");
}

}  // namespace
