// How the set-up of a port grows with its component list and with its size
// intervals: each case runs at two sizes, ten times apart, and the program
// ends with the ratio of their costs, which should be near 10 (linear), not
// near 100 (quadratic).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "frame/create.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "types/material_ports.h"
#include "types/solid_port.h"

namespace {

template <class Port>
Port* AddPort(Flowsheet& sheet) {
  Port* port = CreateForHost<Port>(true);
  port->AddRef();
  sheet.Add("P", port);
  return port;
}

// A material port over `count` components: its composition is an array over
// the component list, each element assigned its starting share.
bool SetUpComponents(const std::vector<std::string>& names) {
  Flowsheet sheet;
  auto* port = AddPort<KZ_MATERIALPORT>(sheet);
  sheet.SetComponents(port, names);
  return sheet.SetUp(port);
}

// A solid port with `count` size intervals given by the user: its size and
// weight-fraction arrays run over the intervals.
bool SetUpIntervals(const std::string& count) {
  Flowsheet sheet;
  auto* port = AddPort<KZ_SOLIDPORT>(sheet);
  sheet.SetComponents(port, {"COAL"});
  return sheet.SetValue(port, "NINTERVALS", count) && sheet.SetUp(port);
}

// Runs one set-up before the timed ones, so that the heap has grown to its
// size and each timed run measures the set-up, not the first touch of memory.
template <class SetUp>
void Measure(benchmark::State& state, SetUp setUp) {
  auto once = [&] {
    bool ok = setUp();
    HostLinks::Clear();
    Journal::Clear();
    return ok;
  };
  if (!once()) state.SkipWithError("set-up failed");
  for (auto _ : state)
    if (!once()) state.SkipWithError("set-up failed");
}

void Components(benchmark::State& state) {
  std::vector<std::string> names;
  for (int i = 0; i < state.range(0); ++i) names.push_back("C" + std::to_string(i));
  Measure(state, [&] { return SetUpComponents(names); });
}

void Intervals(benchmark::State& state) {
  const std::string count = std::to_string(state.range(0));
  Measure(state, [&] { return SetUpIntervals(count); });
}

BENCHMARK(Components)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Intervals)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2);

// Keeps the time per iteration of every run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred) seconds[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> seconds;
};

void PrintRatio(const RatioReporter& reporter, const std::string& small, const std::string& large) {
  auto a = reporter.seconds.find(small), b = reporter.seconds.find(large);
  if (a == reporter.seconds.end() || b == reporter.seconds.end() || a->second <= 0) {
    std::printf("%s / %s: not measured\n", large.c_str(), small.c_str());
    return;
  }
  std::printf("%s / %s: cost ratio %.1f\n", large.c_str(), small.c_str(), b->second / a->second);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintRatio(reporter, "Components/2000", "Components/20000");
  PrintRatio(reporter, "Intervals/1000", "Intervals/10000");
  return 0;
}
