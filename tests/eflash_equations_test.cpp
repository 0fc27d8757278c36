// The electrolyte flashes' equations, through their factories, a global
// chemistry and the driver: every statement of a vapour-liquid flash in
// order with its tokens, blocks and calls; the counts of each phase case;
// the flash bases, the density and efficiency switches; the reaction
// statements by type and status and the generation over local reactions;
// the set-ups refused for want of a salt phase or a coefficient; and both
// forms stating the same statements, their passes agreeing, over every
// switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_host_options.h"
#include "support/driver_runs.h"
#include "support/eflash_session.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

const PropertySettings kEverySwitchYes = {{"MATERIALBALANCE", "Yes"},
                                          {"ENERGYBALANCE", "Yes"},
                                          {"ENTROPYCALCULATION", "Yes"},
                                          {"APPROXSOLIDDEN", "Yes"},
                                          {"TCRXNS", "Yes"}};
const std::vector<std::string> kFlashComponents = {"A", "B", "C", "S"};

PropertySettings WithSettings(PropertySettings settings, const PropertySettings& more) {
  settings.insert(settings.end(), more.begin(), more.end());
  return settings;
}

// The lines from the first that begins with `from` on, up to the first
// that begins with `to` (the end when there is none).
Lines Between(const Lines& lines, const std::string& from, const std::string& to = "\x01") {
  auto starts = [](const std::string& prefix) {
    return [prefix](const std::string& line) { return line.compare(0, prefix.size(), prefix) == 0; };
  };
  auto first = std::find_if(lines.begin(), lines.end(), starts(from));
  return Lines(first, std::find_if(first, lines.end(), starts(to)));
}

// ---------------------------------------------------------- the worked case

// The worked chemistry (reaction 1 A -> B, salt reaction 2 S -> B + C,
// reaction 3 A -> D with D no component of the flash), every switch "Yes",
// the basis "Equation", the efficiency "Vaporization".
TEST(EflashEquations, AVapourLiquidFlashStatesEveryStatementInOrder) {
  EflashSession s("PROPS_EFLASH", kFlashComponents, kWorkedChemistry);
  ASSERT_TRUE(s.SetUp(kEverySwitchYes));
  const std::string chem = "Chemistry.E1.";
  const Lines expected = {
      "Material_Bal, 1: opPlus FF opMinus opSigma GEN(A) GEN(B) GEN(C) GEN(S) opEnd TF",
      "Component_Bal, 1: opPlus opTimes FF ZF(A) opMinus GEN(A) opTimes TF ZT(A)",
      "Component_Bal, 1: opPlus opTimes FF ZF(B) opMinus GEN(B) opTimes TF ZT(B)",
      "Component_Bal, 1: opPlus opTimes FF ZF(C) opMinus GEN(C) opTimes TF ZT(C)",
      "Component_Bal, 1: opPlus opTimes FF ZF(S) opMinus GEN(S) opTimes TF ZT(S)",
      "Energy_Bal, 2: opMinus opTimes FF HF opTimes TF HT", "True_Fix, 3: opPlus -1.0 TF",
      "True_mole, 4: opMinus TF opPlus opPlus VF LF opSigma SF(2) opEnd",
      "True_enth, 4: opMinus opTimes TF HT opPlus opPlus opTimes VF HV opTimes LF HL opSigma opTimes SF(2) HS(2) opEnd",
      "True_entr, 4: opMinus opTimes TF ST opPlus opPlus opTimes VF SV opTimes LF SL opSigma opTimes SF(2) SS(2) opEnd",
      "True_comp, 4: opMinus opTimes TF ZT(A) opPlus opTimes VF Y(A) opTimes LF X(A)",
      "True_comp, 4: opMinus opTimes TF ZT(B) opPlus opTimes VF Y(B) opTimes LF X(B)",
      "True_comp, 4: opMinus opTimes TF ZT(C) opPlus opTimes VF Y(C) opTimes LF X(C)",
      "True_comp_salt, 4: opMinus opTimes TF ZT(S) opPlus opPlus opTimes VF Y(S) opTimes LF X(S) SF(2)",
      "Mole_liq_salt, 5: opMinus LSF opPlus LF opSigma SF(2) opEnd",
      "Rig_enth_mol_liq_salt, 5: opMinus opTimes LSF HLS opPlus opTimes LF HL opSigma opTimes SF(2) HS(2) opEnd",
      "Rig_entr_mol_liq_salt, 5: opMinus opTimes LSF SLS opPlus opTimes LF SL opSigma opTimes SF(2) SS(2) opEnd",
      "Rig_dens_mol_liq_salt, 5: opMinus opDivide LSF RHOLS opPlus opDivide LF RHOL opSigma opDivide SF(2) RHOS(2) "
      "opEnd",
      "Rig_dens_mas_liq_salt, 5: opMinus opDivide opTimes 0.05 RHOMLS MWLS opTimes 0.05 RHOLS",
      "Rig_MW_liq_salt[1], 5: CALL",
      "Liq_salt_comp, 5: opNegate opTimes " + chem +
          "ESCALE opMinus opMinus opTimes LSF XS(A) opTimes LF X(A) opSigma "
          "opTimes SF(2) W(2, A) opEnd",
      "Liq_salt_comp, 5: opNegate opTimes " + chem +
          "ESCALE opMinus opMinus opTimes LSF XS(B) opTimes LF X(B) opSigma "
          "opTimes SF(2) W(2, B) opEnd",
      "Liq_salt_comp, 5: opNegate opTimes " + chem +
          "ESCALE opMinus opMinus opTimes LSF XS(C) opTimes LF X(C) opSigma "
          "opTimes SF(2) W(2, C) opEnd",
      "Liq_salt_comp, 5: opNegate opTimes " + chem +
          "ESCALE opMinus opMinus opTimes LSF XS(S) opTimes LF X(S) opSigma "
          "opTimes SF(2) W(2, S) opEnd",
      "Rig_enth_mol_liq[1], 5: CALL", "Rig_entr_mol_liq[1], 5: CALL", "Rig_dens_mol_liq[1], 5: CALL",
      "Rig_dens_mas_liq, 5: opMinus opDivide opTimes 0.05 RHOML MWL opTimes 0.05 RHOL", "Rig_MW_liq[1], 5: CALL",
      "Rig_enth_mol_vap[1], 5: CALL", "Rig_entr_mol_vap[1], 5: CALL", "Rig_dens_mol_vap[1], 5: CALL",
      "Rig_MW_vap[1], 5: CALL", "KZ_Eqn35, 5: opPlus -1.0 ZFACTOR", "KZ_Eqn36[1], 5: CALL",
      "Salt_comp_zero, 5: opUnaryPlus W(2, A)", "Salt_comp_zero, 5: opUnaryPlus W(2, B)",
      "Salt_comp_zero, 5: opUnaryPlus W(2, C)", "Salt_comp_one, 5: opPlus -1.0 W(2, S)",
      "Rig_enth_mol_salt[1], 5: CALL", "Rig_entr_mol_salt[1], 5: CALL", "Rig_dens_mol_salt[1], 5: CALL",
      "Rig_dens_mas_salt, 5: opMinus RHOMS(2) opTimes RHOS(2) MWS(2)", "Rig_MW_sol[1], 5: CALL",
      "Required_VF, 5: opMinus VFR opPlus opMinus VF VFACTOR LFACTOR",
      "Vapor_Fraction, 5: opMinus VF1 opDivide VF opPlus VF LF", "Liquid_Fraction, 5: opPlus LF1 opPlus -1.0 VF1",
      "LFactorEq[1], 5: CALL", "VFactorEq[1], 5: CALL",
      "Flash, 5: opMinus opPlus opSigma Y(A) Y(B) Y(C) Y(S) opEnd VFACTOR opPlus opSigma X(A) X(B) X(C) X(S) opEnd "
      "LFACTOR",
      "VLE[1_1], 5: CALL", "VLE[1_2], 5: CALL", "VLE[1_3], 5: CALL", "VLE[1_4], 5: CALL",
      "Salt_comp, 5: opUnaryPlus X(S)", "Equilibrium[1], 5: CALL", "SaltEquilibrium[1], 5: CALL",
      // A takes part in reactions 1 and 3; 3 is not local.
      "Extent, 5: opMinus GEN(A) opSigma opTimes " + chem + "STOIC(1, A) EXT(1) opEnd",
      "Extent, 5: opMinus GEN(B) opSigma opTimes " + chem + "STOIC(1, B) EXT(1) opTimes " + chem +
          "STOIC(2, B) EXT(2) opEnd",
      "Extent, 5: opMinus GEN(C) opSigma opTimes " + chem + "STOIC(2, C) EXT(2) opEnd",
      "Extent, 5: opMinus GEN(S) opSigma opTimes " + chem + "STOIC(2, S) EXT(2) opEnd"};
  EXPECT_EQ(s.Written(), expected);

  // Each call: its mode, identifier, flag and arguments, inputs then outputs.
  const std::string ctypes =
      chem + "CTYPE(A) " + chem + "CTYPE(B) " + chem + "CTYPE(C) " + chem + "CTYPE(S) " + chem + "CTYPE(D)";
  auto coefficients = [&](int r) {
    std::string all;
    for (const char* c : {"A", "B", "C", "S"}) all += " " + chem + "STOIC(" + std::to_string(r) + ", " + c + ")";
    return all;
  };
  const Lines calls = {
      "Rig_MW_liq_salt mode 0 id 89307056 flag 0: XS(A) XS(B) XS(C) XS(S) -> MWLS",
      "Rig_enth_mol_liq mode 0 id 89309808 flag 0: T P X(A) X(B) X(C) X(S) -> HL",
      "Rig_entr_mol_liq mode 0 id 89310632 flag 0: T P X(A) X(B) X(C) X(S) -> SL",
      "Rig_dens_mol_liq mode 0 id 89311424 flag 0: T P X(A) X(B) X(C) X(S) -> RHOL",
      "Rig_MW_liq mode 0 id 89312376 flag 0: X(A) X(B) X(C) X(S) -> MWL",
      "Rig_enth_mol_vap mode 0 id 89313200 flag 0: T P Y(A) Y(B) Y(C) Y(S) -> HV",
      "Rig_entr_mol_vap mode 0 id 89314048 flag 0: T P Y(A) Y(B) Y(C) Y(S) -> SV",
      "Rig_dens_mol_vap mode 0 id 89314768 flag 0: T P Y(A) Y(B) Y(C) Y(S) -> RHOV",
      "Rig_MW_vap mode 0 id 89315264 flag 0: Y(A) Y(B) Y(C) Y(S) -> MWV",
      "KZ_Eqn36 mode 20 id 89316320 flag 0: SF(2) SFACTOR(2) -> ZFACTOR",
      "Rig_enth_mol_salt mode 0 id 89319104 flag 0: T P W(2, A) W(2, B) W(2, C) W(2, S) -> HS(2)",
      "Rig_entr_mol_salt mode 0 id 89319944 flag 0: T P W(2, A) W(2, B) W(2, C) W(2, S) -> SS(2)",
      "Rig_dens_mol_salt mode 0 id 89321592 flag 0: T_25 P_1 W(2, A) W(2, B) W(2, C) W(2, S) -> RHOS(2)",
      "Rig_MW_sol mode 0 id 89322472 flag 0: W(2, A) W(2, B) W(2, C) W(2, S) -> MWS(2)",
      "LFactorEq mode 20 id 89324792 flag 0: LF1 LFACTOR -> ZFACTOR",
      "VFactorEq mode 20 id 89325392 flag 0: VF1 VFACTOR -> ZFACTOR",
      "VLE mode 0 id 89329128 flag 0: Y(A) Y(B) Y(C) Y(S) X(A) X(B) X(C) X(S) EFF(A) EFF(B) EFF(C) EFF(S) 0.0 T P "
      "VALIDPHASES -> RESID(A) RESID(B) RESID(C) RESID(S)",
      "Equilibrium mode 0 id 89332224 flag 0: T P X(A) X(B) X(C) X(S) " + ctypes + coefficients(1) + " -> EQRESID(1)",
      "SaltEquilibrium mode 0 id 89334600 flag 0: T P X(A) X(B) X(C) X(S) " + ctypes + coefficients(2) +
          " SFACTOR(2) -> EQRESID(2)"};
  EXPECT_EQ(CallLines(*s.flash), calls);

  // The chemistry's parameters are counted as non-zeros like the flash's own.
  const auto agreement = host::CheckPassAgreement(*s.flash);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  EXPECT_EQ(agreement.countedEquations, static_cast<int>(expected.size()));
}

// The other branch of each switch: the smoothed factors, the salt density at
// T and P, the Murphree equilibrium; the salt factor counts its tolerance,
// the chemistry's STOL, squared.
TEST(EflashEquations, TheOtherBasisDensityAndEfficiencyChangeTheirStatementsAlone) {
  EflashSession s("PROPS_EFLASH", kFlashComponents, kWorkedChemistry);
  ASSERT_TRUE(s.SetUp(WithSettings(
      kEverySwitchYes, {{"FLASHBASIS", "SmoothEquation"}, {"APPROXSOLIDDEN", "No"}, {"EFFTYPE", "Murphree"}})));
  const Lines written = s.Written();
  const std::string stol = "Chemistry.E1.STOL";
  EXPECT_EQ(Between(written, "Rig_MW_vap", "Salt_comp_zero"),
            (Lines{"Rig_MW_vap[1], 5: CALL",
                   "Salt_Factor, 5: opMinus SFACTOR(2) opTimes 0.5 opPlus opMinus SFACTOR(2) SF(2) opSqrt opPlus opSqr "
                   "opMinus SFACTOR(2) SF(2) opSqr " +
                       stol}));
  EXPECT_EQ(Between(written, "Liquid_Fraction", "Salt_comp,"),
            (Lines{"Liquid_Fraction, 5: opPlus LF1 opPlus -1.0 VF1",
                   "Vapor_Factor, 5: opMinus VFACTOR opTimes 0.5 opPlus opMinus VFACTOR VF1 opSqrt opPlus opSqr "
                   "opMinus VFACTOR VF1 FLASHSMOOTHTOL",
                   "Liquid_Factor, 5: opMinus LFACTOR opTimes 0.5 opPlus opMinus LFACTOR LF1 opSqrt opPlus opSqr "
                   "opMinus LFACTOR LF1 FLASHSMOOTHTOL",
                   "Flash, 5: opMinus opPlus opSigma Y(A) Y(B) Y(C) Y(S) opEnd VFACTOR opPlus opSigma X(A) X(B) X(C) "
                   "X(S) opEnd LFACTOR",
                   "VLE_Murphree[1_1], 5: CALL", "VLE_Murphree[1_2], 5: CALL", "VLE_Murphree[1_3], 5: CALL",
                   "VLE_Murphree[1_4], 5: CALL"}));
  for (const std::string& line : written)
    for (const char* gone : {"KZ_Eqn35", "KZ_Eqn36", "FactorEq"}) EXPECT_EQ(line.find(gone), std::string::npos) << line;

  const Lines calls = CallLines(*s.flash);
  auto call = [&](const std::string& name) {
    auto found = std::find_if(calls.begin(), calls.end(), [&](const std::string& l) { return l.starts_with(name); });
    return found == calls.end() ? "(no call " + name + ")" : *found;
  };
  EXPECT_EQ(call("Rig_dens_mol_salt"),
            "Rig_dens_mol_salt mode 0 id 89320800 flag 0: T P W(2, A) W(2, B) W(2, C) W(2, S) -> RHOS(2)");
  EXPECT_EQ(call("VLE_Murphree"),
            "VLE_Murphree mode 0 id 89330264 flag 0: Y(A) Y(B) Y(C) Y(S) X(A) X(B) X(C) X(S) EFF(A) EFF(B) EFF(C) "
            "EFF(S) 0.0 YIN(A) YIN(B) YIN(C) YIN(S) T P VALIDPHASES -> RESID(A) RESID(B) RESID(C) RESID(S)");

  const Lines saltFactor = {"SFACTOR(2)", "SFACTOR(2)", "SF(2)", "SFACTOR(2)", "SF(2)", stol};
  const auto counted = CountedNonZeros(s.flash);
  EXPECT_EQ(std::count(counted.begin(), counted.end(), saltFactor), 1) << "six non-zeros, the last STOL";
  const auto agreement = host::CheckPassAgreement(*s.flash);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// ------------------------------------------------------------------ counts

// How many equations stand before the salt phases' first statement (the
// unnamed ZFACTOR = 1 under "Equation"), or in all for a vapour-only flash,
// with n = 4 components and every switch "Yes" but the entropy's.
TEST(EflashEquations, ThePhaseCaseAndTheEntropySwitchDecideTheCounts) {
  struct Case {
    const char* phases;
    const char* entropy;
    int plain, bound;  // before "KZ_Eqn35" ("KZ_Eqn34"), or in all
  };
  const int n = 4;
  const Case cases[] = {{"Vapor-Liquid", "Yes", 3 * n + 21, 3 * n + 21},
                        {"Vapor-Liquid", "No", 3 * n + 17, 3 * n + 17},
                        {"Liquid-Only", "Yes", 3 * n + 17, 3 * n + 17},
                        {"Vapor-Liquid-Liquid", "Yes", 2 * n + 14, 2 * n + 14},
                        {"Solid-Only", "Yes", 2 * n + 14, 2 * n + 14},
                        {"Vapor-Only", "Yes", n + 7, n + 6},
                        {"Vapor-Only", "No", n + 6, n + 6}};
  for (const Case& c : cases)
    for (const char* type : {"PROPS_EFLASH", "PROPS_EFLASH_EXT"}) {
      SCOPED_TRACE(std::string(type) + " " + c.phases + " entropy " + c.entropy);
      const bool bound = std::string(type) == "PROPS_EFLASH_EXT";
      EflashSession s(type, kFlashComponents, kWorkedChemistry);
      ASSERT_TRUE(
          s.SetUp(WithSettings(kEverySwitchYes, {{"VALIDPHASES", c.phases}, {"ENTROPYCALCULATION", c.entropy}})));
      const Lines written = s.Written();
      const size_t before = written.size() - Between(written, bound ? "KZ_Eqn34," : "KZ_Eqn35,").size();
      EXPECT_EQ(static_cast<int>(before), bound ? c.bound : c.plain);
      const bool vapourOnly = std::string(c.phases) == "Vapor-Only";
      EXPECT_EQ(Between(written, "Liq_salt_comp").empty(), vapourOnly);
      const bool vapourEntropy =
          std::string(c.entropy) == "Yes" && (std::string(c.phases) == "Vapor-Liquid" || (vapourOnly && !bound));
      EXPECT_EQ(Between(written, "Rig_entr_mol_vap").empty(), !vapourEntropy);
    }
}

// Through the driver, as the host sees it: a vapour-only flash states the
// balances, the true flow and the vapour calls alone; the bound form states
// no vapour entropy, its generation its parent's.
TEST(EflashDriver, AVapourOnlyFlashStatesTheBalancesAndTheVapourCalls) {
  std::string chemistry = "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=A,B,C,S,D";
  for (const auto& [path, value] : kWorkedChemistry) chemistry += " --set 'Chemistry.E1." + path + "=" + value + "'";
  std::string flash = " --set ComponentList=A,B,C,S --set CHEMISTRYNAME=Chemistry.E1 --set VALIDPHASES=Vapor-Only";
  for (const auto& [path, value] : kEverySwitchYes) flash += " --set " + path + "=" + value;
  for (const char* type : {"PROPS_EFLASH", "PROPS_EFLASH_EXT"}) {
    SCOPED_TRACE(type);
    const bool bound = std::string(type) == "PROPS_EFLASH_EXT";
    const std::string gen = bound ? "PARENT.GEN" : "GEN";
    int exitCode = -1;
    const Lines transcript = RunDriver(chemistry + " " + type + flash, &exitCode);
    EXPECT_EQ(exitCode, 0);
    Lines expected = {"  \"Material_Bal\", block 1: opPlus FF opMinus opSigma " + gen + "(A) " + gen + "(B) " + gen +
                      "(C) " + gen + "(S) opEnd TF"};
    for (const char* c : {"A", "B", "C", "S"})
      expected.push_back("  \"Component_Bal\", block 1: opPlus opTimes FF ZF(" + std::string(c) + ") opMinus " + gen +
                         "(" + c + ") opTimes TF ZT(" + c + ")");
    expected.push_back("  \"Energy_Bal\", block 2: opMinus opTimes FF HF opTimes TF HT");
    expected.push_back("  \"True_Fix\", block 3: opPlus -1.0 TF");
    expected.push_back("  \"Rig_enth_mol_vap\", block 5: CALL KZProc_PENTH_MOL_VAP: \"Rig_enth_mol_vap[1]\"");
    if (!bound)
      expected.push_back("  \"Rig_entr_mol_vap\", block 5: CALL KZProc_PENTR_MOL_VAP: \"Rig_entr_mol_vap[1]\"");
    expected.push_back("  \"Rig_dens_mol_vap\", block 5: CALL KZProc_PDENS_MOL_VAP: \"Rig_dens_mol_vap[1]\"");
    expected.push_back("  \"Rig_molweight\", block 5: CALL KZProc_PMOLWEIGHT: \"Rig_molweight[1]\"");
    EXPECT_EQ(Section(transcript, "Equations:"), expected);
  }
}

// --------------------------------------------------------------- reactions

// Components A, B, C, S, D of the flash; the chemistry's also E. Reactions:
// 1 "Equil" A -> B; 2 "Salt" S -> B + C (S the salt of 2); 3 "Dis"
// D -> B + C with D "Dis"; 4 "Equil" A -> E, not local.
const PropertySettings kReactingChemistry = {
    {"NRXN", "1,2,3,4"},   {"NSRXN", "2"},       {"RXN_TYPE(2)", "Salt"}, {"RXN_TYPE(3)", "Dis"}, {"REAC(1)", "A"},
    {"PROD(1)", "B"},      {"REAC(2)", "S"},     {"PROD(2)", "B,C"},      {"REAC(3)", "D"},       {"PROD(3)", "B,C"},
    {"REAC(4)", "A"},      {"PROD(4)", "E"},     {"CTYPE(B)", "Ion"},     {"CTYPE(C)", "Ion"},    {"CTYPE(S)", "Salt"},
    {"CTYPE(D)", "Dis"},   {"CSALT(S)", "2"},    {"STOIC(1, A)", "-1"},   {"STOIC(1, B)", "1"},   {"STOIC(2, S)", "-1"},
    {"STOIC(2, B)", "1"},  {"STOIC(2, C)", "1"}, {"STOIC(3, D)", "-1"},   {"STOIC(3, B)", "1"},   {"STOIC(3, C)", "1"},
    {"STOIC(4, A)", "-1"}, {"STOIC(4, E)", "1"}};

TEST(EflashEquations, EachLocalReactionHasTheStatementOfItsTypeAndStatus) {
  const std::string stoic = "Chemistry.E1.STOIC";
  const Lines extents = {
      "Extent, 5: opMinus GEN(A) opSigma opTimes " + stoic + "(1, A) EXT(1) opEnd",
      "Extent, 5: opMinus GEN(B) opSigma opTimes " + stoic + "(1, B) EXT(1) opTimes " + stoic +
          "(2, B) EXT(2) opTimes " + stoic + "(3, B) EXT(3) opEnd",
      "Extent, 5: opMinus GEN(C) opSigma opTimes " + stoic + "(2, C) EXT(2) opTimes " + stoic + "(3, C) EXT(3) opEnd",
      "Extent, 5: opMinus GEN(S) opSigma opTimes " + stoic + "(2, S) EXT(2) opEnd",
      "Extent, 5: opMinus GEN(D) opSigma opTimes " + stoic + "(3, D) EXT(3) opEnd"};
  const std::string saltComp = "Salt_comp, 5: opUnaryPlus X(S)";
  const std::string disRxn = "Dis_Rxn, 5: opUnaryPlus X(D)";
  struct Case {
    const char* what;
    PropertySettings chemistry, flash;
    Lines reactions;
  };
  const Case cases[] = {
      {"all on", {}, {}, Join({{saltComp, "Equilibrium[1], 5: CALL", "SaltEquilibrium[1], 5: CALL", disRxn}, extents})},
      {"\"yes\" in any case",
       {},
       {{"TCRXNS", "yes"}},
       Join({{saltComp, "Equilibrium[1], 5: CALL", "SaltEquilibrium[1], 5: CALL", disRxn}, extents})},
      {"the chemistry off",
       {{"STATUS", "Off"}},
       {},
       Join({{saltComp, "Equilibrium_off, 5: opUnaryPlus EXT(1)", "Equilibrium_off, 5: opUnaryPlus EXT(2)", disRxn},
             extents})},
      {"the salt reaction off",
       {{"RXN_STATUS(2)", "Off"}},
       {},
       Join({{saltComp, "Equilibrium[1], 5: CALL", "Equilibrium_off, 5: opUnaryPlus EXT(2)", disRxn}, extents})},
      // A salt that is a product of its reaction is not held out of the liquid.
      {"the salt a product",
       {{"STOIC(2, S)", "1"}},
       {},
       Join({{"Equilibrium[1], 5: CALL", "SaltEquilibrium[1], 5: CALL", disRxn}, extents})},
      {"no reactions",
       {},
       {{"TCRXNS", "No"}},
       {saltComp, "KZ_Eqn63, 5: opUnaryPlus GEN(A)", "KZ_Eqn63, 5: opUnaryPlus GEN(B)",
        "KZ_Eqn63, 5: opUnaryPlus GEN(C)", "KZ_Eqn63, 5: opUnaryPlus GEN(S)", "KZ_Eqn63, 5: opUnaryPlus GEN(D)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S", "D"}, WithSettings(kReactingChemistry, c.chemistry),
                    {"A", "B", "C", "S", "D", "E"});
    ASSERT_TRUE(s.SetUp(WithSettings({{"VALIDPHASES", "Liquid-Only"}}, c.flash)));
    const Lines written = s.Written();
    EXPECT_EQ(Between(written, "Rig_MW_sol"), Join({{"Rig_MW_sol[1], 5: CALL"}, c.reactions}));
    const auto agreement = host::CheckPassAgreement(*s.flash);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
}

// A liquid-only flash states no vapour terms, properties, split or
// equilibrium; without salt reactions, ZFACTOR = 1 still stands and every
// sum over the salt phases is empty.
TEST(EflashEquations, ALiquidOnlyFlashWithoutSaltsKeepsItsFactorAndEmptySums) {
  const PropertySettings noSalts = WithSettings(
      kReactingChemistry, {{"NSRXN", ""}, {"RXN_TYPE(2)", "Equil"}, {"CTYPE(S)", "VLE"}, {"CSALT(S)", "0"}});
  EflashSession s("PROPS_EFLASH", {"A", "B", "C", "S", "D"}, noSalts, {"A", "B", "C", "S", "D", "E"});
  ASSERT_TRUE(s.SetUp({{"VALIDPHASES", "Liquid-Only"}, {"TCRXNS", "No"}}));
  const Lines written = s.Written();
  EXPECT_EQ(Between(written, "True_Fix", "True_comp"),
            (Lines{"True_Fix, 3: opPlus -1.0 TF", "True_mole, 4: opMinus TF opPlus LF opSigma opEnd",
                   "True_enth, 4: opMinus opTimes TF HT opPlus opTimes LF HL opSigma opEnd"}));
  EXPECT_EQ(Between(written, "Rig_MW_liq[1]"),
            (Lines{"Rig_MW_liq[1], 5: CALL", "KZ_Eqn35, 5: opPlus -1.0 ZFACTOR", "KZ_Eqn63, 5: opUnaryPlus GEN(A)",
                   "KZ_Eqn63, 5: opUnaryPlus GEN(B)", "KZ_Eqn63, 5: opUnaryPlus GEN(C)",
                   "KZ_Eqn63, 5: opUnaryPlus GEN(S)", "KZ_Eqn63, 5: opUnaryPlus GEN(D)"}));
}

// A salt reaction the chemistry refuses (its NSRXN holds a reaction whose
// RXN_TYPE is not "Salt", or one outside its NRXN) leaves the chemistry with
// no salt reaction: each form sizes its salt phases over none and builds
// what it builds without the value, assignments and equations alike, also
// on a host that dimensions and assigns the flash before the chemistry's
// check has run.
TEST(EflashEquations, ASaltReactionTheChemistryRefusesSizesNoSaltPhase) {
  const PropertySettings noSalts =
      WithSettings(kReactingChemistry, {{"RXN_TYPE(2)", "Equil"}, {"CTYPE(S)", "VLE"}, {"CSALT(S)", "0"}});
  for (const bool treesFirst : {false, true})
    for (const char* type : {"PROPS_EFLASH", "PROPS_EFLASH_EXT"})
      for (const char* value : {"2", "2,9"}) {
        SCOPED_TRACE(std::string(type) + " NSRXN=" + value + (treesFirst ? ", trees-first" : ""));
        const host::ScopedHostOptions options({.treesFirst = treesFirst});
        Lines assignments, written;  // without the value: a session clears the journal of the one before
        {
          EflashSession before(type, {"A", "B", "C", "S", "D"}, WithSettings(noSalts, {{"NSRXN", ""}}),
                               {"A", "B", "C", "S", "D", "E"});
          ASSERT_TRUE(before.SetUp());
          assignments = before.Assignments();
          written = before.Written();
        }
        EflashSession given(type, {"A", "B", "C", "S", "D"}, WithSettings(noSalts, {{"NSRXN", value}}),
                            {"A", "B", "C", "S", "D", "E"});
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(given.SetUp());
        const std::string reported = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(reported.find("Chemistry.E1: NSRXN holds "), std::string::npos) << reported;
        EXPECT_TRUE(given.sheet.UserValueRefused());
        EXPECT_EQ(given.Assignments(), assignments);
        EXPECT_EQ(given.Written(), written);
        EXPECT_EQ(given.flash->FindPath("SF(2)"), nullptr);
        EXPECT_EQ(given.flash->FindPath("W(2, S)"), nullptr);
        const auto agreement = host::CheckPassAgreement(*given.flash);
        EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
      }
}

// A reaction whose type changes from "Salt" after a set-up sized the salt
// phases over it: the chemistry refuses its NSRXN in the next set-up, which
// the salt-phase arrays follow as the host keeps it; the flash stops, as
// over any refused set its arrays follow, and says so.
TEST(EflashEquations, ASaltPhaseSizedBeforeItsReactionIsRefusedStopsTheFlash) {
  EflashSession s("PROPS_EFLASH", kFlashComponents, kWorkedChemistry);
  ASSERT_TRUE(s.SetUp());
  ASSERT_NE(s.flash->FindPath("SF(2)"), nullptr);
  ASSERT_TRUE(s.sheet.SetValue(s.chemistry, "RXN_TYPE(2)", "Equil"));
  ASSERT_TRUE(s.sheet.SetValue(s.chemistry, "CTYPE(S)", "VLE"));
  ASSERT_TRUE(s.sheet.SetValue(s.chemistry, "CSALT(S)", "0"));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.SetUp());
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(reported,
            "vlnexp: Chemistry.E1: NSRXN holds 2, whose RXN_TYPE is not \"Salt\": its salt reactions must be "
            "reactions of NRXN whose RXN_TYPE is \"Salt\"\n"
            "vlnexp: Model PROPS_EFLASH: Chemistry.E1.NSRXN: the host keeps it as given (2), which arrays follow: "
            "the instance makes no further assignment and builds none of its equations\n");
  EXPECT_LT(s.sheet.EquationCount(s.flash), 0);
}

// --------------------------------------------------------------- refusals

// What the equations cannot state fails the set-up with a diagnostic naming
// it, and stops nothing: a salt whose CSALT is no local salt reaction (its
// true amount would read a salt phase that does not exist), a local salt
// reaction the chemistry's NSRXN lacks (no salt phase is sized for it), a
// component without coefficients in a chemistry with local reactions. Each
// is the user's input, refused (exit 2), and the refusal is all that is said
// of the equations. A vapour-only flash reads none of it.
TEST(EflashEquations, EquationsThatWouldReadMissingDataAreRefused) {
  struct Case {
    const char* what;
    PropertySettings chemistry;
    std::string components, flash, diagnostic;
  };
  const Case cases[] = {
      {"a salt of no salt reaction", {{"CSALT(S)", "0"}}, "A,B,C,S", "", "salt component S has the CSALT 0"},
      {"a salt of no salt reaction, liquid only",
       {{"CSALT(S)", "0"}},
       "A,B,C,S",
       " --set VALIDPHASES=Liquid-Only",
       "salt component S has the CSALT 0"},
      {"a salt reaction the chemistry's NSRXN lacks",
       {{"NSRXN", ""}},
       "A,B,C,S",
       "",
       "local salt reaction 2 is not in the NSRXN"},
      {"a component the chemistry lacks", {}, "A,B,C,S,Z", "", "component Z is not in the component list"},
  };
  for (const Case& c : cases)
    for (const char* phases : {"", " --set VALIDPHASES=Vapor-Only"}) {
      SCOPED_TRACE(std::string(c.what) + phases);
      std::string chemistry = "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=A,B,C,S,D";
      // Each path is given once: the case's values replace the worked ones.
      PropertySettings settings = kWorkedChemistry;
      for (const auto& [path, value] : c.chemistry) {
        auto at = std::find_if(settings.begin(), settings.end(), [&](const auto& s) { return s.first == path; });
        if (at == settings.end())
          settings.push_back({path, value});
        else
          at->second = value;
      }
      for (const auto& [path, value] : settings) chemistry += " --set 'Chemistry.E1." + path + "=" + value + "'";
      const std::string flash = *phases && c.flash.find("VALIDPHASES") != std::string::npos ? phases : c.flash + phases;
      int exitCode = -1;
      const std::string arguments =
          chemistry + " PROPS_EFLASH --set ComponentList=" + c.components + " --set CHEMISTRYNAME=Chemistry.E1" + flash;
      const Lines transcript = RunDriver(arguments + " 2>&1", &exitCode);
      const bool refused = *phases == '\0';
      if (refused) ExpectTheSameOutcomeOnAnyHost(arguments, Drive(arguments));
      EXPECT_EQ(exitCode, refused ? 2 : 0);
      const auto named = std::count_if(transcript.begin(), transcript.end(), [&](const std::string& line) {
        return line.find(c.diagnostic) != std::string::npos;
      });
      EXPECT_EQ(named, refused ? 1 : 0) << "the refusal says why, once";
      EXPECT_TRUE(std::none_of(transcript.begin(), transcript.end(), [](const std::string& line) {
        return line.find("setting up the equations failed") != std::string::npos;
      })) << "and nothing more is said of the equations";
    }

  // Standing alone, the stand-in chemistry has no reactions at all, and the
  // flash makes none of them local: a local reaction of the user's is
  // refused as the derived set it is.
  int exitCode = -1;
  const Lines alone = RunDriver("PROPS_EFLASH --set NRXN=1 2>&1", &exitCode);
  EXPECT_EQ(exitCode, 2);
  EXPECT_TRUE(std::any_of(alone.begin(), alone.end(), [](const std::string& line) {
    return line.find("NRXN is derived from the chemistry's reactions") != std::string::npos;
  }));

  // Both passes fail, and no equation is stated.
  EflashSession s("PROPS_EFLASH_EXT", kFlashComponents, WithSettings(kWorkedChemistry, {{"CSALT(S)", "0"}}));
  const int diagnostics = host::DiagnosticCount();
  EXPECT_FALSE(s.SetUp());
  EXPECT_GT(host::DiagnosticCount(), diagnostics);
  EXPECT_LT(s.sheet.EquationCount(s.flash), 0);
  EXPECT_TRUE(s.flash->Equations().empty());
}

// Without a chemistry every component reads as the chemistry's default one,
// of type "VLE" and in no reaction: the flash states a plain vapour-liquid
// split.
TEST(EflashEquations, AnUnnamedChemistryStandsInWithoutSaltsOrReactions) {
  int exitCode = -1;
  const Lines transcript = RunDriver("PROPS_EFLASH --set ComponentList=A,S", &exitCode);
  EXPECT_EQ(exitCode, 0);
  const Lines equations = Section(transcript, "Equations:");
  EXPECT_EQ(Between(equations, "  \"True_comp", "  \"Mole_liq_salt"),
            (Lines{"  \"True_comp\", block 4: opMinus opTimes TF ZT(A) opPlus opTimes VF Y(A) opTimes LF X(A)",
                   "  \"True_comp\", block 4: opMinus opTimes TF ZT(S) opPlus opTimes VF Y(S) opTimes LF X(S)"}));
  EXPECT_EQ(Between(equations, "  \"Extent"), (Lines{"  \"Extent\", block 5: opMinus GEN(A) opSigma opEnd",
                                                     "  \"Extent\", block 5: opMinus GEN(S) opSigma opEnd"}));
}

// Each form passes its own call identifiers, in statement order, in the
// three runs that between them make every call: every switch "Yes"; the
// density at T and P with the Murphree equilibrium; vapour only.
TEST(EflashEquations, EachFormCallsWithItsOwnIdentifiers) {
  struct Case {
    const char* type;
    std::vector<int> everySwitch, otherBranches, vapourOnly;
  };
  const Case cases[] = {
      {"PROPS_EFLASH",
       {89307056, 89309808, 89310632, 89311424, 89312376, 89313200, 89314048, 89314768, 89315264, 89316320, 89319104,
        89319944, 89321592, 89322472, 89324792, 89325392, 89329128, 89332224, 89334600},
       {89307056, 89309808, 89310632, 89311424, 89312376, 89313200, 89314048, 89314768, 89315264, 89316320, 89319104,
        89319944, 89320800, 89322472, 89324792, 89325392, 89330264, 89332224, 89334600},
       {89299176, 89300024, 89300744, 89301240}},
      {"PROPS_EFLASH_EXT",
       {89163392, 89166152, 89166976, 89167768, 89168720, 89169544, 89170400, 89171120, 89171616, 89172672, 89175456,
        89176296, 89177944, 89178824, 89181144, 89181744, 89185472, 89188560, 89190936},
       {89163392, 89166152, 89166976, 89167768, 89168720, 89169544, 89170400, 89171120, 89171616, 89172672, 89175456,
        89176296, 89177152, 89178824, 89181144, 89181744, 89186600, 89188560, 89190936},
       {89156376, 89157072, 89157568}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string efficiency = std::string(c.type) == "PROPS_EFLASH" ? "EFFTYPE" : "PARENT.EFFTYPE";
    auto ids = [&](const PropertySettings& settings) {
      EflashSession s(c.type, kFlashComponents, kWorkedChemistry);
      EXPECT_TRUE(s.SetUp(WithSettings(kEverySwitchYes, settings)));
      std::vector<int> found;
      for (const std::string& line : CallLines(*s.flash))
        found.push_back(std::stoi(line.substr(line.find(" id ") + 4)));
      return found;
    };
    EXPECT_EQ(ids({}), c.everySwitch);
    EXPECT_EQ(ids({{"APPROXSOLIDDEN", "No"}, {efficiency, "Murphree"}}), c.otherBranches);
    EXPECT_EQ(ids({{"VALIDPHASES", "Vapor-Only"}}), c.vapourOnly);
  }
}

// ------------------------------------------------------------ both forms

// The phases and the flash basis of one run of the switch matrix.
struct PhasesAndBasis {
  const char* phases;
  const char* basis;
};
class EflashForms : public ::testing::TestWithParam<PhasesAndBasis> {};

// Under the phases and the basis, every combination of the five switches
// and the efficiency type: both passes agree, and the bound form states the
// plain form's statements, read through its parent, but the vapour-only
// entropy, its unnamed ones one lower.
TEST_P(EflashForms, StateTheSameStatementsAndTheirPassesAgreeUnderEverySwitch) {
  const auto [phases, basis] = GetParam();
  auto plainOf = [vapourOnly = std::string(phases) == "Vapor-Only"](Lines lines) {
    Lines kept;
    for (std::string& line : lines) {
      if (vapourOnly && line.starts_with("Rig_entr_mol_vap")) continue;
      for (auto [from, to] : {std::pair{"KZ_Eqn35", "KZ_Eqn34"}, {"KZ_Eqn36", "KZ_Eqn35"}, {"KZ_Eqn63", "KZ_Eqn62"}})
        if (line.starts_with(from)) line.replace(0, 8, to);
      kept.push_back(line);
    }
    return kept;
  };
  auto unbound = [](Lines lines) {
    for (std::string& line : lines)
      for (size_t at; (at = line.find("PARENT.")) != std::string::npos;) line.erase(at, 7);
    return lines;
  };
  const char* switchNames[] = {"MATERIALBALANCE", "ENERGYBALANCE", "ENTROPYCALCULATION", "APPROXSOLIDDEN", "TCRXNS"};
  for (const char* efficiency : {"Vaporization", "Murphree"})
    for (int switches = 0; switches < 32; ++switches) {
      PropertySettings settings = {{"VALIDPHASES", phases}, {"FLASHBASIS", basis}};
      for (int k = 0; k < 5; ++k) settings.push_back({switchNames[k], (switches >> k) & 1 ? "No" : "Yes"});
      const std::string label = ::testing::PrintToString(settings) + " " + efficiency;
      EflashSession plain("PROPS_EFLASH", kFlashComponents, kWorkedChemistry);
      ASSERT_TRUE(plain.SetUp(WithSettings(settings, {{"EFFTYPE", efficiency}}))) << label;
      const auto plainAgreement = host::CheckPassAgreement(*plain.flash);
      EXPECT_TRUE(plainAgreement.Agrees()) << label << "\n" << plainAgreement.Report();
      const Lines expected = plainOf(plain.Written());
      EflashSession bound("PROPS_EFLASH_EXT", kFlashComponents, kWorkedChemistry);
      ASSERT_TRUE(bound.SetUp(WithSettings(settings, {{"PARENT.EFFTYPE", efficiency}}))) << label;
      const auto boundAgreement = host::CheckPassAgreement(*bound.flash);
      EXPECT_TRUE(boundAgreement.Agrees()) << label << "\n" << boundAgreement.Report();
      EXPECT_EQ(unbound(bound.Written()), expected) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Eflash, EflashForms,
    ::testing::Values(PhasesAndBasis{"Vapor-Liquid", "Equation"}, PhasesAndBasis{"Vapor-Liquid", "SmoothEquation"},
                      PhasesAndBasis{"Liquid-Only", "Equation"}, PhasesAndBasis{"Liquid-Only", "SmoothEquation"},
                      PhasesAndBasis{"Vapor-Only", "Equation"}, PhasesAndBasis{"Vapor-Only", "SmoothEquation"}),
    [](const auto& info) {
      std::string name = std::string(info.param.phases) + info.param.basis;
      std::erase(name, '-');
      return name;
    });

}  // namespace
