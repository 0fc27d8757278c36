// The power-law rate law of R1, A + B -> C, held by the test holder: its six
// blocks under each option, the scaled residuals of its forward factors, its
// procedure calls, its reverse part and its initial values.
#include <gtest/gtest.h>

#include <cmath>

#include "support/host_session.h"
#include "support/rate_law_session.h"
#include "support/test_helpers.h"

namespace {

// Both lists hold path and value pairs: the first sets the reaction's configuration, the second
// the holder of the rate law, such as its HOLDUP or CATEFF. Leaving the second out keeps the
// holder's defaults.
RateLawCase PowerLaw(const PathValues& values, const PathValues& holder = {}) {
  return RateLawCase("POWERLAWRXNRATE", values, holder);
}

// Expected text of one unit conversion, written as name, block number and residual in prefix
// order, where each operator precedes its operands. It reads CONCUSER - (CONC - CONCUNITCONV2) /
// CONCUNITCONV1, so the offset is taken off before the division.
std::string Concentration(const char* c) {
  return "KZ_Eqn6, 2: opMinus CONCUSER(" + std::string(c) + ") opDivide opMinus DRVFORCE(1).CONC(" + c + ") " + kRec +
         "CONCUNITCONV2 " + kRec + "CONCUNITCONV1";
}
// Here the residual is relative: 1 - COMPDRVFORCETERMREV / max(CONCUSER, 1e-35)^EXPONENTREV. With
// a concentration of 3 and an exponent of 2, a factor of 9 gives 1 - 9 / 9 = 0. The floor keeps
// the base of the power above zero when a concentration is zero or negative.
std::string ReverseFactor(const char* c) {
  return "KZ_Eqn17, 5: opMinus 1 opDivide COMPDRVFORCETERMREV(" + std::string(c) + ") opPower opMax CONCUSER(" + c +
         ") 1e-35 " + kRec + "EXPONENTREV(" + c + ")";
}
// Reads K - PRE_EXP * TK^TEMP_EXP * exp(-1e6 * ACT_ENERGY / (R * TK)) with TK = T + C_TO_K. The
// basis test expects this same text wherever the "Standard" form is not divided by PRE_EXP.
const std::string kStandardConstant =
    "RateConstant, 1: opMinus K(R1) opTimes opTimes " + kRec + "PRE_EXP opPower opPlus T C_TO_K " + kRec +
    "TEMP_EXP opExp opDivide opTimes -1e+06 " + kRec + "ACT_ENERGY opTimes R opPlus T C_TO_K";
// The product runs over A and B only, since C takes no part in the forward direction. opEnd closes
// the operand list of opProduct, whose length varies with the components.
const std::string kDrivingForce =
    "DFTerm, 4: opMinus DRVFORCETERM(R1) opTimes opTimes opDivide 1.0 DRVSCALE DFC opProduct COMPDRVFORCETERM(A) "
    "COMPDRVFORCETERM(B) opEnd";
// Forward minus reverse term. It can be appended as the last operand of either rate equation,
// because prefix order needs no brackets around it.
const std::string kNet = "opMinus opTimes K(R1) DRVFORCETERM(R1) opTimes KREV(R1) DRVFORCETERMREV(R1)";
// Multiplying by DRVSCALE undoes the 1 / DRVSCALE inside the driving-force terms, so the scale
// changes the size of those variables but not the rate.
const std::string kVolumeRate =
    "ReactionRate, 6: opMinus RATE(R1) opTimes opTimes HR_TO_S " + kRec + "RATEUNITCONV opTimes DRVSCALE " + kNet;

// A reversible reaction with "Automatic" reverse parameters on the default
// basis "Molarity": every block, the reverse part over A, B and C (the
// configuration's reactants, products and forward components).
TEST(PowerLaw, AnAutomaticReversibleReactionStatesEveryBlock) {
  RateLawCase c = PowerLaw({{"RXNPARAM(R1).REVERSIBLE", "Yes"}});
  ASSERT_TRUE(c.setUp);
  // The order matters as well as the text, and other tests index into it. Entry 0 is the rate
  // constant, 1 to 3 the concentrations, 4 and 5 the forward factors, 6 the driving force, 7 to 9
  // the reverse constants, 10 to 12 the reverse factors, 13 the reverse driving force and 14 the
  // rate.
  const std::vector<std::string> expected = {
      kStandardConstant,
      Concentration("A"),
      Concentration("B"),
      Concentration("C"),
      "KZ_Eqn8, 3: opNegate opTimes 100 opMinus COMPDRVFORCETERM(A) opPower opMax CONCUSER(A) 1e-35 " + kRec +
          "EXPONENT(A)",
      "KZ_Eqn8, 3: opNegate opTimes 100 opMinus COMPDRVFORCETERM(B) opPower opMax CONCUSER(B) 1e-35 " + kRec +
          "EXPONENT(B)",
      kDrivingForce,
      "KZ_Eqn14, 5: opPlus -1.0 DFC",
      "KZ_Eqn15, 5: opPlus -1.0 DFCREV",
      "KZ_Eqn16, 5: opMinus opTimes KREV(R1) KEQ(R1) K(R1)",
      ReverseFactor("A"),
      ReverseFactor("B"),
      ReverseFactor("C"),
      "DFTermrev, 5: opMinus DRVFORCETERMREV(R1) opTimes opTimes opDivide 1.0 DRVSCALE DFCREV opProduct "
      "COMPDRVFORCETERMREV(A) COMPDRVFORCETERMREV(B) COMPDRVFORCETERMREV(C) opEnd",
      kVolumeRate};
  EXPECT_EQ(c.Written(), expected);
  EXPECT_TRUE(CallLines(c.law()).empty());
  ExpectPassesAgree(c);
}

// The rate-constant form and the forward factors' residual follow the
// concentration basis, its pressure unit and KMETHOD.
TEST(PowerLaw, TheBasisChoosesTheRateConstantFormAndTheFactorsScale) {
  struct Case {
    const char *basis, *unit, *method;
    std::string constant, factorA;
  };
  // The constant multipliers only rescale the residual. Its root is still COMPDRVFORCETERM =
  // max(CONCUSER, 1e-35)^EXPONENT, as in the form scaled by 100.
  const std::string scaledByPressure = "KZ_Eqn7, 3: opNegate opTimes 0.001 opTimes " + kRec +
                                       "CONCUNITCONV1 opMinus COMPDRVFORCETERM(A) opPower opMax CONCUSER(A) 1e-35 " +
                                       kRec + "EXPONENT(A)";
  // Reads exp(-(1e6 * ACT_ENERGY / R) * (1 / TK - 1 / TR)), with TR = TREF + C_TO_K. At T = TREF
  // the exponent is 0 and the temperature ratio beside it is 1, which leaves K = PRE_EXP.
  const std::string referenceExponent = "opExp opNegate opTimes opDivide opTimes 1e+06 " + kRec +
                                        "ACT_ENERGY R opMinus "
                                        "opDivide 1 opPlus T C_TO_K opDivide 1 opPlus " +
                                        kRec + "TREF C_TO_K";
  // RateConstantP needs both "Partial pressure" and "N/sqm"; changing either one brings back
  // RateConstant. The factor's scale depends on the basis alone here, as bar and "Fugacity" still
  // take the pressure scaling. The 1e-35 added to PRE_EXP keeps the division defined when PRE_EXP
  // is zero.
  const Case cases[] = {
      {"Partial pressure", "N/sqm", "Standard",
       "RateConstantP, 1: opMinus opDivide K(R1) opPlus 1e-35 " + kRec + "PRE_EXP opTimes opPower opPlus T C_TO_K " +
           kRec + "TEMP_EXP opExp opDivide opTimes -1e+06 " + kRec + "ACT_ENERGY opTimes R opPlus T C_TO_K",
       scaledByPressure},
      {"Partial pressure", "bar", "Standard", kStandardConstant, scaledByPressure},
      {"Fugacity", "N/sqm", "Standard", kStandardConstant, scaledByPressure},
      {"Partial pressure", "N/sqm", "Reference",
       "RateConstantP, 1: opMinus opDivide K(R1) opPlus 1e-35 " + kRec + "PRE_EXP opTimes opPower opDivide opPlus T " +
           "C_TO_K opPlus " + kRec + "TREF C_TO_K " + kRec + "TEMP_EXP " + referenceExponent,
       scaledByPressure},
      {"Molarity", "N/sqm", "Reference",
       "RateConstant, 1: opMinus K(R1) opTimes opTimes " + kRec + "PRE_EXP opPower opDivide opPlus T C_TO_K opPlus " +
           kRec + "TREF C_TO_K " + kRec + "TEMP_EXP " + referenceExponent,
       "KZ_Eqn8, 3: opNegate opTimes 100 opMinus COMPDRVFORCETERM(A) opPower opMax CONCUSER(A) 1e-35 " + kRec +
           "EXPONENT(A)"},
  };
  for (const Case& k : cases) {
    RateLawCase c = PowerLaw(
        {{"RXNPARAM(R1).CBASIS", k.basis}, {"RXNPARAM(R1).PRESUNIT", k.unit}, {"RXNPARAM(R1).KMETHOD", k.method}});
    ASSERT_TRUE(c.setUp) << k.basis;
    const std::vector<std::string> written = c.Written();
    // REVERSIBLE is not set, and the count is that of an irreversible reaction: one constant, two
    // concentrations, two factors, the driving force, three fixed reverse values and the rate. The
    // check must stop the test before the entries are indexed.
    ASSERT_EQ(written.size(), 10u) << k.basis << " " << k.unit << " " << k.method;
    EXPECT_EQ(written[0], k.constant) << k.basis << " " << k.unit << " " << k.method;
    // Without a reverse part C has no concentration equation, so the factor of A stands at 3
    // rather than 4.
    EXPECT_EQ(written[3], k.factorA) << k.basis << " " << k.unit << " " << k.method;
    ExpectPassesAgree(c);
  }
}

// "Procedure" powers: each forward and reverse factor is one call of the
// power procedure in the block of the equation it replaces; nothing else
// changes.
TEST(PowerLaw, ProcedurePowersCallThePowerProcedurePerComponent) {
  const PathValues reversible = {{"RXNPARAM(R1).REVERSIBLE", "Yes"}};
  // The baseline comes from a run with the default power method. Only the replaced entries are
  // then overwritten, so a change in another equation fails the comparison.
  std::vector<std::string> expected = PowerLaw(reversible).Written();
  PathValues procedure = reversible;
  procedure.push_back({"POWMETHOD", "Procedure"});
  RateLawCase c = PowerLaw(procedure);
  ASSERT_TRUE(c.setUp);
  expected[4] = "KZ_Eqn9[1], 3: CALL";
  expected[5] = "KZ_Eqn9[1], 3: CALL";
  // These are the reverse factors of A, B and C, in the order the reversible test lists them.
  for (int i : {10, 11, 12}) expected[i] = "KZ_Eqn18[1], 5: CALL";
  EXPECT_EQ(c.Written(), expected);
  const std::string rec = "RXNCFG.RXNPARAM(R1).";
  // Each line gives the inputs before the arrow and the output after it. Forward calls share one
  // id and reverse calls another, and C appears only among the reverse calls.
  const std::vector<std::string> calls = {"KZ_Eqn9 mode 0 id 86966592 flag 0: CONCUSER(A) " + rec +
                                              "EXPONENT(A) IRXNCFGMODEL(1).EPSPOW -> COMPDRVFORCETERM(A)",
                                          "KZ_Eqn9 mode 0 id 86966592 flag 0: CONCUSER(B) " + rec +
                                              "EXPONENT(B) IRXNCFGMODEL(1).EPSPOW -> COMPDRVFORCETERM(B)",
                                          "KZ_Eqn18 mode 0 id 86974288 flag 0: CONCUSER(A) " + rec +
                                              "EXPONENTREV(A) IRXNCFGMODEL(1).EPSPOW -> COMPDRVFORCETERMREV(A)",
                                          "KZ_Eqn18 mode 0 id 86974288 flag 0: CONCUSER(B) " + rec +
                                              "EXPONENTREV(B) IRXNCFGMODEL(1).EPSPOW -> COMPDRVFORCETERMREV(B)",
                                          "KZ_Eqn18 mode 0 id 86974288 flag 0: CONCUSER(C) " + rec +
                                              "EXPONENTREV(C) IRXNCFGMODEL(1).EPSPOW -> COMPDRVFORCETERMREV(C)"};
  EXPECT_EQ(CallLines(c.law()), calls);
  ExpectPassesAgree(c);
}

// An irreversible reaction: block 5 is DFC = 1, DRVFORCETERMREV = 0 and
// KREV = 0, which ordinals 31 to 33 also assign; DFCREV keeps the 0 of
// ordinal 7 and is in no equation.
TEST(PowerLaw, AnIrreversibleReactionFixesTheReversePartAtNothing) {
  RateLawCase c = PowerLaw({{"RXNPARAM(R1).REVERSIBLE", "No"}});
  ASSERT_TRUE(c.setUp);
  const std::vector<std::string> written = c.Written();
  // Each residual is zero at the fixed value: -1.0 + DFC at DFC = 1, and the bare variable at 0.
  const std::vector<std::string> reverse = {"KZ_Eqn20, 5: opPlus -1.0 DFC",
                                            "KZ_Eqn21, 5: opUnaryPlus DRVFORCETERMREV(R1)",
                                            "KZ_Eqn22, 5: opUnaryPlus KREV(R1)"};
  ASSERT_EQ(written.size(), 10u);
  // Six entries come first: the constant, two concentrations, two factors and the driving force.
  EXPECT_EQ(std::vector<std::string>(written.begin() + 6, written.begin() + 9), reverse);
  // The rate keeps its reverse product even here; with KREV and DRVFORCETERMREV both 0 it
  // contributes nothing.
  EXPECT_EQ(written.back(), kVolumeRate);
  for (const std::string& line : written) EXPECT_EQ(line.find("DFCREV "), std::string::npos) << line;
  EXPECT_EQ(c.Assigned(31), (std::vector<Assignment>{{31, "DFC", kReal, RealText(1.0)}}));
  EXPECT_EQ(c.Assigned(32), (std::vector<Assignment>{{32, "DRVFORCETERMREV(R1)", kReal, RealText(0.0)}}));
  EXPECT_EQ(c.Assigned(33), (std::vector<Assignment>{{33, "KREV(R1)", kReal, RealText(0.0)}}));
  EXPECT_EQ(c.Assigned(7), (std::vector<Assignment>{{7, "DFCREV", kReal, RealText(0.0)}}));
  ExpectPassesAgree(c);
}

// The catalyst-weight rate: the kinetic term times the bed's catalyst and
// the phase's efficiency equals RATE · HOLDUP; the initial rate divides by
// HOLDUP + 0.00001, so a zero holdup gives a finite start.
TEST(PowerLaw, TheCatalystWeightRateDividesByTheHoldupPlusAGuard) {
  const PathValues values = {{"RXNPARAM(R1).RBASIS", "Cat-Wt"}, {"RXNPARAM(R1).PRE_EXP", "2"}};
  // The catalyst factor from these values is 0.5 * 800 * (1 - 0.25) = 300.
  const PathValues holder = {{"HOLDUP(Liquid)", "0"},
                             {"CATEFF(Liquid)", "0.5"},
                             {"IRXNCFGMODEL(1).CATDENSITY", "800"},
                             {"IRXNCFGMODEL(1).BEDVOIDAGE", "0.25"}};
  RateLawCase c = PowerLaw(values, holder);
  ASSERT_TRUE(c.setUp);
  EXPECT_EQ(c.Written().back(), "ReactionRate, 6: opMinus opTimes RATE(R1) HOLDUP(Liquid) opTimes opTimes HR_TO_S " +
                                    kRec +
                                    "RATEUNITCONV opTimes opTimes DRVSCALE opMinus 1.0 IRXNCFGMODEL(1).BEDVOIDAGE "
                                    "opTimes opTimes IRXNCFGMODEL(1).CATDENSITY CATEFF(Liquid) " +
                                    kNet);
  // K = 2 at any temperature (no activation energy or temperature
  // exponent), DRVFORCETERM = product of the factors, no reverse part.
  const double net = 2.0 * c.Value("DRVFORCETERM(R1)");
  const double conversion = c.s.cfg->RXNPARAM("R1").RATEUNITCONV.v();
  // With a zero holdup the last factor is 3600 / 0.00001 = 3.6e8, so the start is finite but very
  // large. That is why the comparison below uses a tolerance relative to the rate.
  const double rate = net * 0.5 * (800 * (1 - 0.25)) * (1.0 * conversion) * (3600 / (0 + 0.00001));
  // The catalyst-weight start has its own ordinal, 35, and must be assigned exactly once before
  // its value is read.
  ASSERT_EQ(c.Assigned(35).size(), 1u);
  EXPECT_NEAR(std::stod(c.Assigned(35)[0].value), rate, 1e-9 * std::fabs(rate));
  ExpectPassesAgree(c);
}

}  // namespace
