// The mixture-entropy sub-model: its members and fourteen assignments, and
// for each phase set and property mode its calls (each with a call
// identifier of its own) and the mix of the phase entropies.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/host_session.h"
#include "support/sub_model_session.h"

namespace {

// VALIDPHASES is registered first among the type's own members, without a
// description, and is never assigned; without it no equation is stated.
TEST(MixtureEntropyDriver, TheDefaultsRegisterEverythingAndStateNothing) {
  int exitCode = -1;
  const auto transcript = RunDriver("PROPS_ENTR --set ComponentList=A,B", &exitCode);
  EXPECT_EQ(exitCode, 0);
  // The single liquid phase has no parameter member of its own: there is no DSIDL, and the calls
  // tested below store its parameters in DSIDL1. VALIDPHASES must stay ahead of PROPMODE, since
  // the lines are compared in order.
  const std::vector<std::string> members =
      PropertyMemberLines({"VALIDPHASES", "PROPMODE \"Physical property calculation method\"",
                           "T",           "P",
                           "Y",           "X",
                           "X1",          "X2",
                           "VF",          "LF",
                           "LF1",         "LF2",
                           "SV",          "SL",
                           "SL1",         "SL2",
                           "S",           "DSIDV",
                           "DSIDL1",      "DSIDL2"});
  EXPECT_EQ(Section(transcript, "Members:"), members);

  // Assignments 7 to 10 hand the limits of 2 to 5 on to the variables: T_MIN becomes T.LOWER,
  // T_MAX becomes T.UPPER, and likewise for P. A changed default shows up in both places.
  std::vector<std::string> assignments = {"  1  GLOBALPROPMODE  text  \"Rigorous\"",
                                          "  2  P_MAX  real  500",
                                          "  3  P_MIN  real  1e-05",
                                          "  4  T_MAX  real  1995",
                                          "  5  T_MIN  real  -214",
                                          "  6  PROPMODE  text  \"Rigorous\"",
                                          "  7  T.LOWER  real  -214",
                                          "  8  T.UPPER  real  1995",
                                          "  9  P.LOWER  real  1e-05",
                                          "  10  P.UPPER  real  500"};
  // One ordinal covers a whole composition, so it advances after the inner loop. Ordinals 11 to 14
  // give eight rows for two components, each 1/2, and the ten rows above bring the section to
  // eighteen lines for fourteen assignments.
  int ordinal = 11;
  for (const char* composition : {"Y", "X", "X1", "X2"}) {
    for (const char* component : {"A", "B"})
      assignments.push_back("  " + std::to_string(ordinal) + "  " + composition + "(" + component + ")  real  0.5");
    ++ordinal;
  }
  EXPECT_EQ(Section(transcript, "Assignments:"), assignments);
  EXPECT_TRUE(Section(transcript, "Equations:").empty());
}

// The calls and equations of one phase set in one mode, with two components.
StatementCase Phases(const char* name, const char* phases, const char* mode, std::vector<std::string> equations,
                     std::vector<std::string> calls) {
  // The mode goes in through GLOBALPROPMODE, so these cases also cover its way into PROPMODE. The
  // pass test at the end of the file sets PROPMODE directly instead.
  return {
      name, "PROPS_ENTR", {{"VALIDPHASES", phases}, {"GLOBALPROPMODE", mode}}, std::move(equations), std::move(calls)};
}

class MixtureEntropyPhases : public ::testing::TestWithParam<StatementCase> {};

// The body is the same for every case, so a new phase set needs just another entry in the list
// below.
TEST_P(MixtureEntropyPhases, EachPhaseSetStatesItsCallsAndMix) { ExpectStatements(GetParam()); }

// In infix form this is S = VF * SV + LF * SL. With VF = 0.4, SV = 10, LF = 0.6 and SL = 5 the
// mixture entropy is 4 + 3 = 7.
const char kTwoPhaseMix[] = "Molar_Entropy, 1: opMinus S opPlus opTimes VF SV opTimes LF SL";
// Here S = VF * SV + LF1 * SL1 + LF2 * SL2. Fractions 0.5, 0.3 and 0.2 with entropies 10, 4 and 5
// give 5 + 1.2 + 1 = 7.2. Free water and a second liquid use the same mix and differ just in how
// SL2 is obtained.
const char kThreePhaseMix[] = "Molar_Entropy, 1: opMinus S opPlus opPlus opTimes VF SV opTimes LF1 SL1 opTimes LF2 SL2";

// Two cases share this list, "Vapor-Liquid" and "vapor-LIQUID", which shows that the spelling of
// the phase set has no influence on the call identifiers.
const std::vector<std::string> kTwoPhaseRigorousCalls = {
    "Rig_entr_mol_vap mode 0 id 88925880 flag 0: T P Y(A) Y(B) -> SV",
    "Rig_entr_mol_liq mode 0 id 88926576 flag 0: T P X(A) X(B) -> SL"};
// Each phase takes two calls in a fixed order: the first fits parameters into a DSID member, the
// second evaluates the entropy from them. The fits carry mode 5 and flag 1, the evaluations 0 and
// 0. As in the single-liquid case, the liquid evaluation leaves out P while its fit takes it.
const std::vector<std::string> kTwoPhaseLocalCalls = {
    "Local_Property_Params_v mode 5 id 88927352 flag 1: T P Y(A) Y(B) -> DSIDV",
    "Local_Entropy_v mode 0 id 88928120 flag 0: T P Y(A) Y(B) DSIDV -> SV",
    "Local_Property_Params_l mode 5 id 88928792 flag 1: T P X(A) X(B) -> DSIDL1",
    "Local_Entropy_l mode 0 id 88929456 flag 0: T X(A) X(B) DSIDL1 -> SL"};

// A single phase writes its result straight into S and needs no mix, whereas several phases write
// SV and the SL members and mix them last. Statement names recur between phase sets but their
// identifiers do not, so the numbers must not be copied from one case to another. The trailing
// blank in "Vapor-Liquid " shows that the whole text has to match, although letter case is
// ignored. Case names become test names and so must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    MixtureEntropy, MixtureEntropyPhases,
    ::testing::Values(
        Phases("VaporOnlyRigorous", "Vapor-Only", "Rigorous", {"Rig_entr_mol_vap[1], 1: CALL"},
               {"Rig_entr_mol_vap mode 0 id 88920616 flag 0: T P Y(A) Y(B) -> S"}),
        Phases("VaporOnlyLocal", "Vapor-Only", "Local",
               {"Local_Property_Params[1], 1: CALL", "Local_Entropy[1], 1: CALL"},
               {"Local_Property_Params mode 5 id 88921416 flag 1: T P Y(A) Y(B) -> DSIDV",
                "Local_Entropy mode 0 id 88922184 flag 0: T P Y(A) Y(B) DSIDV -> S"}),
        Phases("LiquidOnlyRigorous", "Liquid-Only", "Rigorous", {"Rig_entr_mol_liq[1], 1: CALL"},
               {"Rig_entr_mol_liq mode 0 id 88923288 flag 0: T P X(A) X(B) -> S"}),
        // The liquid evaluator takes no pressure.
        Phases("LiquidOnlyLocal", "Liquid-Only", "Local",
               {"Local_Property_Params[1], 1: CALL", "Local_Entropy[1], 1: CALL"},
               {"Local_Property_Params mode 5 id 88924088 flag 1: T P X(A) X(B) -> DSIDL1",
                "Local_Entropy mode 0 id 88924776 flag 0: T X(A) X(B) DSIDL1 -> S"}),
        Phases("VaporLiquidRigorous", "Vapor-Liquid", "Rigorous",
               {"Rig_entr_mol_vap[1], 1: CALL", "Rig_entr_mol_liq[1], 1: CALL", kTwoPhaseMix}, kTwoPhaseRigorousCalls),
        Phases("VaporLiquidLocal", "Vapor-Liquid", "Local",
               {"Local_Property_Params_v[1], 1: CALL", "Local_Entropy_v[1], 1: CALL",
                "Local_Property_Params_l[1], 1: CALL", "Local_Entropy_l[1], 1: CALL", kTwoPhaseMix},
               kTwoPhaseLocalCalls),
        Phases("VaporLiquidInAnyCase", "vapor-LIQUID", "Rigorous",
               {"Rig_entr_mol_vap[1], 1: CALL", "Rig_entr_mol_liq[1], 1: CALL", kTwoPhaseMix}, kTwoPhaseRigorousCalls),
        // Free water is pure: its calls take no composition, and X2 takes
        // part in nothing.
        Phases("FreeWaterRigorous", "Vapor-Liquid-FreeWater", "Rigorous",
               {"Rig_entr_mol_vap[1], 1: CALL", "Rig_entr_mol_liq1[1], 1: CALL", "Rig_entr_mol_liq2[1], 1: CALL",
                kThreePhaseMix},
               {"Rig_entr_mol_vap mode 0 id 88931168 flag 0: T P Y(A) Y(B) -> SV",
                "Rig_entr_mol_liq1 mode 0 id 88931864 flag 0: T P X1(A) X1(B) -> SL1",
                "Rig_entr_mol_liq2 mode 0 id 88932456 flag 0: T P -> SL2"}),
        Phases("FreeWaterLocal", "Vapor-Liquid-FreeWater", "Local",
               {"Local_Property_Params_v[1], 1: CALL", "Local_Entropy_v[1], 1: CALL",
                "Local_Property_Params_l1[1], 1: CALL", "Local_Entropy_l1[1], 1: CALL",
                "Local_Property_Params_l2[1], 1: CALL", "Local_Entropy_l2[1], 1: CALL", kThreePhaseMix},
               {"Local_Property_Params_v mode 5 id 88933232 flag 1: T P Y(A) Y(B) -> DSIDV",
                "Local_Entropy_v mode 0 id 88934000 flag 0: T P Y(A) Y(B) DSIDV -> SV",
                "Local_Property_Params_l1 mode 5 id 88934680 flag 1: T P X1(A) X1(B) -> DSIDL1",
                "Local_Entropy_l1 mode 0 id 88935352 flag 0: T X1(A) X1(B) DSIDL1 -> SL1",
                "Local_Property_Params_l2 mode 5 id 88935944 flag 1: T P -> DSIDL2",
                "Local_Entropy_l2 mode 0 id 88936568 flag 0: T DSIDL2 -> SL2"}),
        Phases("TwoLiquidsRigorous", "Vapor-Liquid-Liquid", "Rigorous",
               {"Rig_entr_mol_vap[1], 1: CALL", "Rig_entr_mol_liq1[1], 1: CALL", "Rig_entr_mol_liq2[1], 1: CALL",
                kThreePhaseMix},
               {"Rig_entr_mol_vap mode 0 id 88938536 flag 0: T P Y(A) Y(B) -> SV",
                "Rig_entr_mol_liq1 mode 0 id 88939232 flag 0: T P X1(A) X1(B) -> SL1",
                "Rig_entr_mol_liq2 mode 0 id 88939904 flag 0: T P X2(A) X2(B) -> SL2"}),
        Phases("TwoLiquidsLocal", "Vapor-Liquid-Liquid", "Local",
               {"Local_Property_Params_v[1], 1: CALL", "Local_Entropy_v[1], 1: CALL",
                "Local_Property_Params_l1[1], 1: CALL", "Local_Entropy_l1[1], 1: CALL",
                "Local_Property_Params_l2[1], 1: CALL", "Local_Entropy_l2[1], 1: CALL", kThreePhaseMix},
               {"Local_Property_Params_v mode 5 id 88940680 flag 1: T P Y(A) Y(B) -> DSIDV",
                "Local_Entropy_v mode 0 id 88941448 flag 0: T P Y(A) Y(B) DSIDV -> SV",
                "Local_Property_Params_l1 mode 5 id 88942128 flag 1: T P X1(A) X1(B) -> DSIDL1",
                "Local_Entropy_l1 mode 0 id 88942800 flag 0: T X1(A) X1(B) DSIDL1 -> SL1",
                "Local_Property_Params_l2 mode 5 id 88943480 flag 1: T P X2(A) X2(B) -> DSIDL2",
                "Local_Entropy_l2 mode 0 id 88944168 flag 0: T X2(A) X2(B) DSIDL2 -> SL2"}),
        // A text outside the five, or none, states nothing in either mode.
        Phases("EmptyRigorous", "", "Rigorous", {}, {}), Phases("EmptyLocal", "", "Local", {}, {}),
        Phases("UnknownRigorous", "Foo", "Rigorous", {}, {}), Phases("UnknownLocal", "Foo", "Local", {}, {}),
        Phases("AlmostVaporLiquid", "Vapor-Liquid ", "Rigorous", {}, {})),
    [](const auto& info) { return std::string(info.param.name); });

// Both passes agree for every phase set and mode, with 0 and 3 components;
// the counts do not depend on the number of components.
TEST(MixtureEntropyPasses, BothPassesAgree) {
  // One row serves both modes, with the expected number of equations for each.
  struct Count {
    const char* phases;
    int rigorous, local;
  };
  // The rigorous mode has one call per phase and the local mode two, plus one mix equation once
  // there is more than one phase. Two phases give 2 + 1 = 3 and 4 + 1 = 5, three give 3 + 1 = 4
  // and 6 + 1 = 7.
  const Count counts[] = {{"Vapor-Only", 1, 2},
                          {"Liquid-Only", 1, 2},
                          {"Vapor-Liquid", 3, 5},
                          {"VAPOR-liquid", 3, 5},
                          {"Vapor-Liquid-FreeWater", 4, 7},
                          {"Vapor-Liquid-Liquid", 4, 7},
                          {"", 0, 0},
                          {"Foo", 0, 0}};
  for (const Count& c : counts) {
    for (const char* mode : {"Rigorous", "Local"}) {
      // The trace names the phase set and mode in a failure, which would otherwise point into the
      // shared helper without saying which round of the loops it came from.
      SCOPED_TRACE(std::string(c.phases) + ", " + mode);
      // The last argument holds two component lists, one empty and one of three. A single expected
      // count serves both because composition entries are arguments of a call and add no
      // equations.
      ExpectAgreeingPasses("PROPS_ENTR", {{"VALIDPHASES", c.phases}, {"PROPMODE", mode}},
                           std::string(mode) == "Local" ? c.local : c.rigorous, {{}, {"A", "B", "C"}});
    }
  }
}

}  // namespace
