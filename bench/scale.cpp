// Set-up at scale: flowsheets of 1, 100 and 1,000 material streams of 10
// components, each stream set up in turn as the host does. Their cost per
// stream should not grow with the flowsheet: the last figure is the cost per
// stream at 1,000 over that at 100. The host's journal, its record for the
// tests, is cleared after each stream's set-up, as a host keeps no log.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "benchmarks.h"
#include "compare.h"
#include "kz_journal.h"
#include "set_up.h"

namespace bench {
namespace {

// Seconds to set up a flowsheet of `streams` streams; the flowsheet goes
// untimed, and so does a first stream set up alone, which meets the memory
// that the last flowsheet gave back.
double SetUpStreams(Factory factory, int streams) {
  {
    Flowsheet settle;
    SetUp(settle, factory, "S0", Settings{});
    Journal::Clear();
  }
  auto sheet = std::make_unique<Flowsheet>();
  const auto start = std::chrono::steady_clock::now();
  for (int k = 1; k <= streams; ++k) {
    SetUp(*sheet, factory, "S" + std::to_string(k), Settings{});
    Journal::Clear();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sheet.reset();
  Journal::Clear();
  return seconds;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

void Measure(benchmark::State& state, const std::vector<int>& sizes) {
  const Factory factory = FactoryOf("MATERIALSTREAM");
  if (!factory) {
    state.SkipWithError("no factory");
    return;
  }
  SetUpStreams(factory, 1);
  // Each sample sets up every size, in an order that turns, so that the
  // load of the machine falls on all of them.
  std::vector<std::vector<double>> perStream(sizes.size());
  size_t first = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < sizes.size(); ++i) {
      const size_t at = (first + i) % sizes.size();
      perStream[at].push_back(SetUpStreams(factory, sizes[at]) / sizes[at]);
    }
    first = (first + 1) % sizes.size();
  }
  auto name = [](int streams) { return "set-up in a flowsheet of " + std::to_string(streams) + " streams, per stream"; };
  for (size_t i = 0; i < sizes.size(); ++i) Record({name(sizes[i]), Median(perStream[i])});
  const size_t last = sizes.size() - 1;
  Figure growth{"per-stream set-up at " + std::to_string(sizes[last]) + " streams / at " +
                std::to_string(sizes[last - 1])};
  growth.library = Median(perStream[last]);
  growth.floor = Median(perStream[last - 1]);
  growth.ratio = growth.library / growth.floor;
  growth.note = "library column: per stream at " + std::to_string(sizes[last]) + ", floor column: at " +
                std::to_string(sizes[last - 1]);
  Record(growth);
}
}  // namespace

void RegisterScale() {
  const std::vector<int> sizes = Once() ? std::vector<int>{1, 10, 100} : std::vector<int>{1, 100, 1000};
  Register("set-up at scale", [sizes](benchmark::State& state) { Measure(state, sizes); }, 3);
}

}  // namespace bench
