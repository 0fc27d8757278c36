// What the elements of a reaction configuration cost as their number grows,
// each refusing a set its arrays follow or each given a valid value: twice
// the elements take about twice the steps where the cost would grow with
// their square, counted as the items the library's record of refusals visits
// (from the first set-up to the instance's end), and the kept values and
// their keys that the host's walks read to give each element its value: as
// many as each walk must visit, no fewer and no more.
#include <gtest/gtest.h>

#include <string>

#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "reactions/zovrxncfg.h"
#include "support/host_session.h"
#include "types/refused_values.h"

namespace {

struct Steps {
  long refusals = 0;
  size_t keptValues = 0;
  size_t keptKeys = 0;
  size_t rounds = 0;
};

// A configuration of `count` reactions over A and B, standing alone as the
// driver sets it up, with each reaction's ACTIVECOMPS given `active`: each
// element builds on `builtOn`.
Steps ConfigurationSetUp(int count, const std::string& active, const std::string& builtOn) {
  const long before = refused_values::Visits();
  Steps steps;
  {
    Flowsheet sheet;
    auto* cfg = AddInstance<KZ_ZOVRXNCFG>(sheet);
    EXPECT_TRUE(sheet.SetComponents(cfg, {"A", "B"}));
    std::string names;
    for (int k = 1; k <= count; ++k) names += (k > 1 ? ",R" : "R") + std::to_string(k);
    EXPECT_TRUE(sheet.SetValue(cfg, "RXNSET", names));
    for (int k = 1; k <= count; ++k)
      EXPECT_TRUE(sheet.SetValue(cfg, "RXNPARAM(R" + std::to_string(k) + ").ACTIVECOMPS", active));
    sheet.SetUp(cfg);
    steps.keptValues = sheet.KeptValuesVisited();
    steps.keptKeys = sheet.KeptKeysRead();
    steps.rounds = sheet.RoundsRun();
    for (int k : {1, count}) {
      auto* reaction = static_cast<KZ_ZOVRXNPARAMUNION*>(cfg->RXNPARAM.FindIndex({"R" + std::to_string(k)}));
      EXPECT_TRUE(reaction && refused_values::Of(reaction->ACTIVECOMPS).Text() == builtOn)
          << "R" << k << ".ACTIVECOMPS=" << active;
    }
  }
  Journal::Clear();
  steps.refusals = refused_values::Visits() - before;
  return steps;
}

TEST(RefusalsAtScale, TwiceTheElementsTakeAboutTwiceTheSteps) {
  const struct {
    const char* active;
    const char* builtOn;  // as a set's text holds its names
    bool refused;
  } cases[] = {{"Bogus", "", true}, {"A", "A\"", false}};
  for (const auto& c : cases) {
    const Steps small = ConfigurationSetUp(250, c.active, c.builtOn);
    const Steps large = ConfigurationSetUp(500, c.active, c.builtOn);
    EXPECT_GE(small.refusals, c.refused ? 250 : 0) << c.active << ": each refusal is recorded and looked up";
    EXPECT_GE(small.keptValues, 250u) << c.active << ": each element's value is visited as it is given";
    for (const auto& [count, steps] : {std::pair{250u, small}, std::pair{500u, large}}) {
      // Each value is read by the first walk of each round, as its element
      // takes it, by the last walk and as it is dropped.
      EXPECT_EQ(steps.keptValues, (steps.rounds + 3) * count) << c.active << " at " << count;
      // Each element reads its two owners (RXNPARAM and the configuration),
      // its key and the first at or after it in the configuration's, and
      // steps past the one key under it, its ACTIVECOMPS.
      EXPECT_EQ(steps.keptKeys, 5 * count) << c.active << " at " << count;
    }
    EXPECT_LE(large.refusals, 2.1 * small.refusals) << c.active << ": " << small.refusals << " at 250";
    EXPECT_LE(large.keptValues, 2.1 * small.keptValues) << c.active << ": " << small.keptValues << " at 250";
  }
}

}  // namespace
