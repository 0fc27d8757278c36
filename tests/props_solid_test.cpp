// The solid-phase property sub-model: its members (the material stream links
// them by name), its eleven assignments, and its three rigorous calls in
// three blocks whatever the property mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/host_session.h"
#include "support/sub_model_session.h"

namespace {

// The property mode is copied, but the equations are the same in both.
TEST(SolidDriver, BothModesGiveTheSameThreeCallsInThreeBlocks) {
  // The expected members and equations stand outside the loop, so both modes are held to the very
  // same lines; a mode that changed a name, a routine or a block would fail.
  const std::vector<std::string> members =
      PropertyMemberLines({"PROPMODE \"Property calculation method\"", "T", "P", "X", "H", "RHO", "MW"});
  const std::vector<std::string> equations = {
      "  \"Rig_enth_mol_sol\", block 1: CALL KZProc_PENTH_MOL_SOL_PK: \"Rig_enth_mol_sol[1]\"",
      "  \"Rig_dens_mol_sol\", block 2: CALL KZProc_PDENS_MOL_SOL_PK: \"Rig_dens_mol_sol[1]\"",
      "  \"Rig_molweight\", block 3: CALL KZProc_PMOLWEIGHT: \"Rig_molweight[1]\""};
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    // Starts at -1 so that a run which never sets the exit code fails the check for 0.
    int exitCode = -1;
    // Picks both the option given to the driver and the first assignment line expected. The
    // Rigorous run passes no mode at all, so it also checks that Rigorous is the default.
    const bool local = std::string(mode) == "Local";
    const auto transcript =
        RunDriver(std::string("PROPS_SOLID --set ComponentList=A,B,C,D") + (local ? " --set GLOBALPROPMODE=Local" : ""),
                  &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Section(transcript, "Members:"), members);
    // Eleven ordinals give fourteen lines, because ordinal 11 assigns one X per component: four
    // components, so 1/4 = 0.25 each. In the Local run the default of GLOBALPROPMODE is overruled
    // by the user's value, and PROPMODE at ordinal 6 then takes Local.
    const std::vector<std::string> assignments = {
        local ? "  1  GLOBALPROPMODE  text  \"Rigorous\"  (overruled)" : "  1  GLOBALPROPMODE  text  \"Rigorous\"",
        "  2  P_MAX  real  500",
        "  3  P_MIN  real  1e-05",
        "  4  T_MAX  real  1995",
        "  5  T_MIN  real  -214",
        std::string("  6  PROPMODE  text  \"") + mode + "\"",
        "  7  T.LOWER  real  -214",
        "  8  T.UPPER  real  1995",
        "  9  P.LOWER  real  1e-05",
        "  10  P.UPPER  real  500",
        "  11  X(A)  real  0.25",
        "  11  X(B)  real  0.25",
        "  11  X(C)  real  0.25",
        "  11  X(D)  real  0.25"};
    EXPECT_EQ(Section(transcript, "Assignments:"), assignments);
    EXPECT_EQ(Section(transcript, "Equations:"), equations);
  }
}

// What each call passes, in both modes and with no components at all (the
// composition then empty, and no composition default).
TEST(SolidCalls, EachCallPassesTheStateAndTheComposition) {
  struct Case {
    const char* mode;
    std::vector<std::string> components;
    std::vector<std::string> calls;
  };
  // Shared by the Rigorous and Local cases, ids included. The molecular weight takes the
  // composition only, without T or P.
  const std::vector<std::string> twoComponents = {"Rig_enth_mol_sol mode 0 id 87596720 flag 0: T P X(A) X(B) -> H",
                                                  "Rig_dens_mol_sol mode 0 id 87597400 flag 0: T P X(A) X(B) -> RHO",
                                                  "Rig_molweight mode 0 id 87597904 flag 0: X(A) X(B) -> MW"};
  // With no components the X inputs drop out but each call stays, so Rig_molweight has nothing
  // left before its arrow.
  const std::vector<Case> cases = {
      {"Rigorous", {"A", "B"}, twoComponents},
      {"Local", {"A", "B"}, twoComponents},
      {"Local",
       {},
       {"Rig_enth_mol_sol mode 0 id 87596720 flag 0: T P -> H",
        "Rig_dens_mol_sol mode 0 id 87597400 flag 0: T P -> RHO", "Rig_molweight mode 0 id 87597904 flag 0: -> MW"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + ", " + std::to_string(c.components.size()) + " components");
    SubModelSession s("PROPS_SOLID", c.components);
    ASSERT_TRUE(s.SetUp({{"GLOBALPROPMODE", c.mode}}));
    EXPECT_EQ(CallLines(*s.model), c.calls);
    EXPECT_EQ(s.Written(), (std::vector<std::string>{"Rig_enth_mol_sol[1], 1: CALL", "Rig_dens_mol_sol[1], 2: CALL",
                                                     "Rig_molweight[1], 3: CALL"}));
    // Ordinal 11 is the composition default: two assignments for A and B, none for the empty list.
    EXPECT_EQ(s.Assigned(11).size(), c.components.size());
  }
}

TEST(SolidPasses, BothPassesAgreeInEitherMode) {
  // Here PROPMODE is set directly, not through GLOBALPROPMODE; three equations are expected with
  // no components and with three.
  for (const char* mode : {"Rigorous", "Local"})
    ExpectAgreeingPasses("PROPS_SOLID", {{"PROPMODE", mode}}, 3, {{}, {"A", "B", "C"}});
}

}  // namespace
