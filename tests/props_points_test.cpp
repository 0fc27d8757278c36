// The bubble- and dew-point sub-models through their factories and the
// driver: twenty members, fourteen assignments, and the equations of each
// property mode, which differ between the two only in the summed
// composition and the call identifiers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_agreement.h"
#include "support/property_session.h"

namespace {

using Lines = std::vector<std::string>;

TEST(PointDriver, BothTypesRegisterTwentyMembersAndSumTheirOwnComposition) {
  // There are twenty-one lines for twenty members, as ComponentList heads the section without
  // being counted among them.
  const Lines members = {"  ComponentList  (none)  direction 0",
                         "  GLOBALPROPMODE  \"Global property mode\"  direction 0",
                         "  P_MAX  \"Pressure upper limit (bar)\"  direction 0",
                         "  P_MIN  \"Pressure lower limit (bar)\"  direction 0",
                         "  T_MAX  \"Temperature upper limit (C)\"  direction 0",
                         "  T_MIN  \"Temperature lower limit (C)\"  direction 0",
                         "  PROPMODE  \"Physical property calculation method\"  direction 0",
                         "  T  (none)  direction 0",
                         "  P  (none)  direction 0",
                         "  X  (none)  direction 0",
                         "  Y  (none)  direction 0",
                         "  HALF  (none)  direction 0",
                         "  HL  (none)  direction 0",
                         "  HV  (none)  direction 0",
                         "  RHOL  (none)  direction 0",
                         "  RHOV  (none)  direction 0",
                         "  MWL  (none)  direction 0",
                         "  MWV  (none)  direction 0",
                         "  K  (none)  direction 0",
                         "  RHOML  (none)  direction 0",
                         "  DSID  (none)  direction 0"};
  // At a bubble point the liquid composition is the known one, and the condition is that the
  // vapour fractions from Y = K * X add up to 1. At a dew point the roles are exchanged, so X is
  // summed. The leading -1.0 moves the 1 to the left side.
  const struct {
    const char* type;
    const char* sum;
  } types[] = {{"PROPS_BUB2", "opPlus -1.0 opSigma Y(A) Y(B) opEnd"},
               {"PROPS_DEW2", "opPlus -1.0 opSigma X(A) X(B) opEnd"}};
  for (const auto& t : types) {
    int exitCode = -1;
    const Lines transcript = RunDriver(std::string(t.type) + " --set ComponentList=A,B", &exitCode);
    EXPECT_EQ(exitCode, 0) << t.type;
    EXPECT_EQ(Section(transcript, "Members:"), members) << t.type;
    const Lines equations = Section(transcript, "Equations:");
    // The eleven rows are two equilibrium relations, the sum, the density relation and seven
    // calls, with Rig_kvalues taking one row here. The size is asserted because the lines below
    // index into the list.
    ASSERT_EQ(equations.size(), 11u) << t.type;
    EXPECT_EQ(equations[0], "  \"Equilibrium1\", block 1: opMinus Y(A) opTimes K(A) X(A)");
    EXPECT_EQ(equations[1], "  \"Equilibrium1\", block 1: opMinus Y(B) opTimes K(B) X(B)");
    EXPECT_EQ(equations[2], std::string("  \"Equilibrium2\", block 2: ") + t.sum);
  }
}

TEST(PointAssignments, FourteenAssignmentsEndWithHalfFixedAtOneHalf) {
  for (const char* type : {"PROPS_BUB2", "PROPS_DEW2"}) {
    PropertySession s(type, {"A", "B", "C"});
    ASSERT_TRUE(s.SetUp({{"T_MAX", "300"}}));
    // This is the same double that an even start over three components gives, so the values can be
    // compared without a tolerance.
    const double third = 1.0 / 3;
    // T_MAX's own default stands overruled by the user's value.
    const std::vector<AssignedValue> expected = {{1, "GLOBALPROPMODE", "text", YWValue("Rigorous")},
                                                 Real(2, "P_MAX", 500),
                                                 Real(3, "P_MIN", 1e-5),
                                                 Real(5, "T_MIN", -214),
                                                 {6, "PROPMODE", "text", YWValue("Rigorous")},
                                                 Real(7, "T.LOWER", -214),
                                                 Real(8, "T.UPPER", 300),
                                                 Real(9, "P.LOWER", 1e-5),
                                                 Real(10, "P.UPPER", 500),
                                                 Real(11, "X(A)", third),
                                                 Real(11, "X(B)", third),
                                                 Real(11, "X(C)", third),
                                                 Real(12, "Y(A)", third),
                                                 Real(12, "Y(B)", third),
                                                 Real(12, "Y(C)", third),
                                                 Real(13, "HALF", 0.5),
                                                 {14, "HALF.SPEC", "specification", YWValue(KZ_SpecType(4))}};
    EXPECT_EQ(s.Assignments(), expected) << type;
  }
}

// Two components; everything but the equilibrium relations and the
// summation is in block 3.
const char kPointDensity[] = "opMinus opDivide opTimes 0.05 RHOML MWL opTimes 0.05 RHOL";
// The density call yields the molar RHOL, and the relation after it, RHOML / MWL = RHOL, then
// determines RHOML. Rig_kvalues is a single call but has a line for each component, since it has
// an output for each.
const Lines kPointRigorous = {"Rig_enth_mol_vap[1], 3: CALL",  "Rig_dens_mol_vap[1], 3: CALL",
                              "Rig_dens_mol_liq[1], 3: CALL",  std::string("Rig_mole_dens_liq, 3: ") + kPointDensity,
                              "Rig_enth_mol_liq1[1], 3: CALL", "Rig_kvalues[1_1], 3: CALL",
                              "Rig_kvalues[1_2], 3: CALL",     "Rig_molweight1[1], 3: CALL",
                              "Rig_molweight2[1], 3: CALL"};
// The fit comes first because the calls after it read the DSID it produces. The density relation
// works the other way round from the rigorous list: the call yields RHOML, and the relation gives
// RHOL from it.
const Lines kPointLocal = {"Local_flash2_par[1], 3: CALL",     "Local_enth_mol_vap[1], 3: CALL",
                           "Local_dens_mol_vap[1], 3: CALL",   "Local_enth_mol_liq1[1], 3: CALL",
                           "Local_dens_mass_liq1[1], 3: CALL", std::string("Loc_mole_dens_liq, 3: ") + kPointDensity,
                           "Local_molewt_liq1[1], 3: CALL",    "Local_molewt_vap[1], 3: CALL",
                           "Local_kvalues1[1_1], 3: CALL",     "Local_kvalues1[1_2], 3: CALL"};

// Each call with its call identifier in this type.
Lines RigorousCalls(const std::vector<int>& id) {
  // The seven identifiers follow the order of the statements. The density relation is no call and
  // has no identifier, so the fourth one belongs to the liquid enthalpy. The indexing is
  // unchecked, and a list passed in must not be shorter than seven.
  return {"Rig_enth_mol_vap mode 0 id " + std::to_string(id[0]) + " flag 0: T P Y(A) Y(B) -> HV",
          "Rig_dens_mol_vap mode 0 id " + std::to_string(id[1]) + " flag 0: T P Y(A) Y(B) -> RHOV",
          "Rig_dens_mol_liq mode 0 id " + std::to_string(id[2]) + " flag 0: T P X(A) X(B) -> RHOL",
          "Rig_enth_mol_liq1 mode 0 id " + std::to_string(id[3]) + " flag 0: T P X(A) X(B) -> HL",
          "Rig_kvalues mode 0 id " + std::to_string(id[4]) + " flag 0: T P X(A) X(B) Y(A) Y(B) -> K(A) K(B)",
          "Rig_molweight1 mode 0 id " + std::to_string(id[5]) + " flag 0: X(A) X(B) -> MWL",
          "Rig_molweight2 mode 0 id " + std::to_string(id[6]) + " flag 0: Y(A) Y(B) -> MWV"};
}
// HALF stands where the flash passes its liquid fraction, the integer 0
// where it passes its damping flag.
Lines PointLocalCalls(const std::vector<int>& id) {
  // This needs eight identifiers, one more than the rigorous list because of the fit. The liquid
  // enthalpy, liquid density and K-value calls end with a literal 1 after DSID, while the vapour
  // calls and both molecular weights do not.
  return {"Local_flash2_par mode 10 id " + std::to_string(id[0]) +
              " flag 1: T P X(A) X(B) Y(A) Y(B) HALF K(A) K(B) HL HV RHOML RHOV MWL MWV 0 -> DSID",
          "Local_enth_mol_vap mode 0 id " + std::to_string(id[1]) + " flag 0: T P Y(A) Y(B) DSID -> HV",
          "Local_dens_mol_vap mode 0 id " + std::to_string(id[2]) + " flag 0: T P DSID -> RHOV",
          "Local_enth_mol_liq1 mode 0 id " + std::to_string(id[3]) + " flag 0: T X(A) X(B) DSID 1 -> HL",
          "Local_dens_mass_liq1 mode 0 id " + std::to_string(id[4]) + " flag 0: T DSID 1 -> RHOML",
          "Local_molewt_liq1 mode 0 id " + std::to_string(id[5]) + " flag 0: X(A) X(B) DSID -> MWL",
          "Local_molewt_vap mode 0 id " + std::to_string(id[6]) + " flag 0: Y(A) Y(B) DSID -> MWV",
          "Local_kvalues1 mode 0 id " + std::to_string(id[7]) + " flag 0: T P DSID 1 -> K(A) K(B)"};
}

struct PointCase {
  const char* name;
  const char* type;
  const char* mode;
  // This is the bare name of the summed composition, "Y" or "X". The test appends "(A)" and "(B)"
  // to it, so it must be given without an index.
  const char* summed;
  // The list holds the statements of block 3 alone, since the test itself puts the equilibrium
  // relations and the sum in front of it.
  Lines list, calls;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PointCase. It makes a failure show the case name in place of a dump of the object.
void PrintTo(const PointCase& c, std::ostream* out) { *out << c.name; }

class PointModes : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointModes, EachModeStatesItsListAfterTheEquilibriumAndTheSum) {
  const PointCase& c = GetParam();
  PropertySession s(c.type);
  ASSERT_TRUE(s.SetUp({{"GLOBALPROPMODE", c.mode}}));
  Lines expected = {"Equilibrium1, 1: opMinus Y(A) opTimes K(A) X(A)",
                    "Equilibrium1, 1: opMinus Y(B) opTimes K(B) X(B)",
                    std::string("Equilibrium2, 2: opPlus -1.0 opSigma ") + c.summed + "(A) " + c.summed + "(B) opEnd"};
  // Appending keeps the order of the blocks, 1, 2 and then 3, which matters because the whole list
  // is compared at once.
  expected.insert(expected.end(), c.list.begin(), c.list.end());
  EXPECT_EQ(s.Written(), expected);
  // The statement lines show a call merely as "CALL", so its mode, identifier, flag and arguments
  // have to be checked separately.
  EXPECT_EQ(CallLines(*s.model), c.calls);
}

// The two types share the statement lists and argument texts, and the cases differ in the
// identifiers and the summed composition. Identifiers are specific to type and mode, so each case
// passes its own.
INSTANTIATE_TEST_SUITE_P(
    Points, PointModes,
    ::testing::Values(
        PointCase{"BubbleRigorous", "PROPS_BUB2", "Rigorous", "Y", kPointRigorous,
                  RigorousCalls({88963232, 88963928, 88964600, 88965776, 88966520, 88967032, 88967528})},
        PointCase{"BubbleLocal", "PROPS_BUB2", "Local", "Y", kPointLocal,
                  PointLocalCalls({88969064, 88969848, 88970520, 88971192, 88971784, 88972904, 88973464, 88974112})},
        PointCase{"DewRigorous", "PROPS_DEW2", "Rigorous", "X", kPointRigorous,
                  RigorousCalls({88990112, 88990808, 88991480, 88992648, 88993392, 88993912, 88994408})},
        PointCase{"DewLocal", "PROPS_DEW2", "Local", "X", kPointLocal,
                  PointLocalCalls({88995944, 88996720, 88997392, 88998088, 88998656, 88999776, 89000336, 89000984})}),
    [](const auto& info) { return std::string(info.param.name); });

// 2n + 8 equations in the rigorous list, 2n + 9 in the local one, the same
// in both passes; "rigorous" in any case selects the rigorous list.
TEST(PointPasses, BothPassesAgreeInBothModes) {
  // The empty list checks that the constant part stands by itself, with 8 or 9 equations and no
  // relation for a component.
  for (const char* type : {"PROPS_BUB2", "PROPS_DEW2"})
    for (const std::vector<std::string>& components :
         {std::vector<std::string>{}, std::vector<std::string>{"A"}, std::vector<std::string>{"A", "B", "C"}})
      for (const auto& [mode, constant] : {std::pair{"rigorous", 8}, std::pair{"Local", 9}}) {
        PropertySession s(type, components);
        ASSERT_TRUE(s.SetUp({{"PROPMODE", mode}}));
        const std::string where = std::string(type) + ", " + mode + ", " + std::to_string(components.size());
        // The 2n come from one equilibrium relation and one K value per component. The constant 8
        // is the sum, the density relation and the six other calls, and the local fit adds the
        // ninth. Three components therefore give 6 + 8 = 14 and 6 + 9 = 15.
        EXPECT_EQ(s.Equations(), 2 * static_cast<int>(components.size()) + constant) << where;
        auto agreement = host::CheckPassAgreement(*s.model);
        EXPECT_TRUE(agreement.Agrees()) << where << "\n" << agreement.Report();
      }
}

}  // namespace
