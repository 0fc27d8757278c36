// The polymer stream's equations over the options that shape them, as the
// host sets the stream up again when they change.
#include <gtest/gtest.h>

#include <string>

#include "kz_agreement.h"
#include "kz_journal.h"
#include "support/model_session.h"

namespace {

// Over the options that shape the equations, every equation lies in base + 1
// to base + 83 and both passes agree; rows that would read a missing element
// are left out of both alike.
TEST(PolymerStreamEquationFrame, ThePassesAgreeOverTheOptionsThatShapeTheEquations) {
  const char* phases[] = {
      "Vapor-Only",          "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater",
      "Vapor-Liquid-Liquid", "Solid-Only"};
  const char* modes[] = {"Normal", "Tear_ForwardP", "Tear_ReverseP", "Cut"};
  const char* bases[] = {"Mass-Conc", "Mass-Flow", "Mass-Frac",   "Mole-Conc",
                         "Mole-Flow", "Mole-Frac", "StdVol-Flow", "StdVol-Frac"};
  int runs = 0;
  ::testing::internal::CaptureStderr();  // the rows left out are reported
  // One stream set up again for each case, as the host does when options change.
  FactorySession session("POLYMERSTREAM", {"A", "Water"});
  ASSERT_TRUE(session.SetUp({{"ASSAYNAMES", "OIL"}, {"BLENDNAMES", "MIX"}, {"FEEDCOMPS", "A,Water,OIL,MIX"}}));
  for (const char* phase : phases)
    for (const char* connected : {"false", "true"})
      for (const char* mode : modes)
        for (const char* basis : bases)
          for (const char* assays : {"false", "true"})
            for (const char* normalised : {"false", "true"}) {
              // A connected inlet that is not cut has no feed rows to shape.
              const bool feed = std::string(connected) == "false" || std::string(mode) == "Cut";
              if (!feed && (basis != bases[0] || assays[0] == 't' || normalised[0] == 't')) continue;
              SCOPED_TRACE(std::string(phase) + " connected " + connected + " " + mode + " " + basis + " assays " +
                           assays + " TOTFLOWSPEC " + normalised);
              Journal::Clear();
              session.model->m_nonZeroCount = 0;  // the counting pass adds its calls' non-zeros anew
              ASSERT_TRUE(session.SetUp({{"VALIDPHASES", phase},
                                         {"IN_F.CONNECTED", connected},
                                         {"PASSTHROUGH", mode},
                                         {"COMPBASIS", basis},
                                         {"ASSAYBLEND", assays},
                                         {"TOTFLOWSPEC", normalised}}));
              const int base = session.sheet.FirstBlock(session.model);
              for (const RecordedEquation& e : session.model->Equations()) {
                EXPECT_GT(e.block, base) << e.name;
                EXPECT_LE(e.block, base + 83) << e.name;
              }
              auto agreement = host::CheckPassAgreement(*session.model);
              EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
              ++runs;
            }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(runs, 7 * (4 + 1) * 32 + 7 * 3);
}

}  // namespace
