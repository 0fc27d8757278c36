// The physical constants and unit factors each reaction model gives its
// globals and parameters, as the driver prints its assignments, and the
// equilibrium constant at a point where every one of them counts.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "support/assignment_lines.h"
#include "support/model_session.h"
#include "support/reaction_session.h"

namespace {

struct Constants {
  const char* type;
  std::vector<Assigned> assigned;  // ordinals 1 to n, in order
};

const Constants kConstants[] = {
    {"CALCKEQ",
     {{1, "C_TO_K", "real", "273.15"},
      {2, "GJ_TO_KJ", "real", "1000000"},
      {3, "HR_TO_S", "real", "3600"},
      {4, "R", "real", "8.31433"},
      {5, "P_REF", "real", "1.01325"},
      {6, "EPS", "real", "1e-8"}}},
    {"POWERLAWRXNRATE",
     {{1, "BAR_TO_N_M2", "real", "100000"},
      {2, "C_TO_K", "real", "273.15"},
      {3, "HR_TO_S", "real", "3600"},
      {4, "R", "real", "8.31433"}}},
    {"LHHWRXNRATE",
     {{1, "BAR_TO_N_M2", "real", "100000"},
      {2, "C_TO_K", "real", "273.15"},
      {3, "HR_TO_S", "real", "3600"},
      {4, "R", "real", "8.31433"}}},
    {"GLHHWRXNRATE",
     {{1, "BAR_TO_N_M2", "real", "100000"},
      {2, "C_TO_K", "real", "273.15"},
      {3, "HR_TO_S", "real", "3600"},
      {4, "R", "real", "8.31433"}}},
    {"GLHHWCLSDIST", {{1, "BAR_TO_N_M2", "real", "100000"}, {2, "C_TO_K", "real", "273.15"}}},
    {"EQUILRXNRATE", {{1, "P_REF", "real", "1.01325"}, {2, "EPS", "real", "1e-8"}}},
    {"CALCDHRXN", {{1, "C_TO_K", "real", "273.15"}}},
};

// Each model stands alone, without a reaction set: its constants come first
// and do not depend on one.
TEST(ModelConstants, EachModelAssignsItsConstantsFirst) {
  for (const Constants& c : kConstants) {
    SCOPED_TRACE(c.type);
    FactorySession s(c.type, {"A", "B"});
    s.SetUp({});
    const int last = static_cast<int>(c.assigned.size());
    ExpectAssignments(Ordinals(OwnAssignmentLines(s.sheet, s.model), 1, last), c.assigned);
  }
}

// ln K = -DG_0 * GJ_TO_KJ / (R * (T + C_TO_K)), here 0.01e6 / (8.31433 *
// 298.15) = 4.034 at DG_0 = -0.01 GJ/kmol and 25 C: below the cap of 35, so
// a change of any of the three constants moves the result.
TEST(ModelConstants, TheEquilibriumConstantFollowsTheGasConstantAndTheUnitFactors) {
  ReactionSession s({"A", "B", "C"});
  ASSERT_TRUE(ConfigureOneReaction(s, "Equil", {{"RXNPARAM(R1).KEQMETHOD", "Rigorous"}}));
  ASSERT_TRUE(s.SetUp({{"SUBMODEL", "CALCKEQ"}, {"IRXN", "R1"}, {"ICLS", "1"}, {"T", "25"}}));
  KZ_CALCKEQ& keq = s.holder->KEQCALC(1);
  const double lnK = 0.01 * 1e6 / (8.31433 * (25 + 273.15));
  EXPECT_NEAR(lnK, 4.034, 5e-4);
  s.sheet.SetValue(s.holder, "KEQCALC(1).TEQ", "25");
  s.sheet.SetValue(s.holder, "KEQCALC(1).DG_0", "-0.01");
  std::ostringstream text;
  text << std::setprecision(17) << lnK;
  s.sheet.SetValue(s.holder, "LNKEQ(R1)", text.str());
  EXPECT_NEAR(ReactionSession::Residual(keq, "LnKeqTermRig"), 0.0, 1e-9);
}

}  // namespace
