#include "compare.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "kz_memory.h"

namespace bench {
namespace {
std::vector<Figure>& Table() {
  static std::vector<Figure> figures;
  return figures;
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Seconds per run of `runs` runs of the side.
double Time(const Side& side, int runs) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) side.run();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  side.after();
  return seconds / runs;
}
}  // namespace

void Record(Figure figure) {
  for (Figure& kept : Table())
    if (kept.name == figure.name) {
      kept = std::move(figure);
      return;
    }
  Table().push_back(std::move(figure));
}

const std::vector<Figure>& Figures() { return Table(); }

bool& Once() {
  static bool once = false;
  return once;
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run, int iterations) {
  auto* registered = benchmark::RegisterBenchmark(name.c_str(), [run](benchmark::State& state) { run(state); });
  if (Once() || iterations > 0) registered->Iterations(Once() ? 1 : iterations);
}

long AllocationsOf(const std::function<void()>& run) {
  const long before = host_test::AllocationCalls();
  run();
  return host_test::AllocationCalls() - before;
}

void Compare(benchmark::State& state, const std::string& name, Side library, Side floor, double sample,
             const std::string& note) {
  // A first run of each, untimed, brings both to their steady state (work
  // arrays obtained, libraries loaded); the second counts their allocations.
  for (const Side* side : {&library, &floor}) {
    side->run();
    side->after();
  }
  const long libraryAllocations = AllocationsOf(library.run);
  library.after();
  const long floorAllocations = AllocationsOf(floor.run);
  floor.after();

  int runs = 1;
  if (!Once()) {
    const double one = Time(library, 1);
    runs = one > 0 ? std::clamp(static_cast<int>(sample / one), 1, 1 << 20) : 1;
  }
  std::vector<double> libraryTimes, floorTimes;
  bool libraryFirst = true;
  for (auto _ : state) {
    if (libraryFirst) {
      libraryTimes.push_back(Time(library, runs));
      floorTimes.push_back(Time(floor, runs));
    } else {
      floorTimes.push_back(Time(floor, runs));
      libraryTimes.push_back(Time(library, runs));
    }
    libraryFirst = !libraryFirst;
  }
  Figure figure{name, Median(libraryTimes), Median(floorTimes)};
  figure.ratio = figure.floor > 0 ? figure.library / figure.floor : -1;
  figure.allocations = std::to_string(libraryAllocations) + " / " + std::to_string(floorAllocations);
  figure.note = note;
  state.counters["library_s"] = figure.library;
  state.counters["floor_s"] = figure.floor;
  state.counters["ratio"] = figure.ratio;
  Record(std::move(figure));
}

std::string Duration(double seconds) {
  if (seconds < 0) return "";
  char text[32];
  if (seconds < 1e-6)
    std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
  else if (seconds < 1e-3)
    std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
  else if (seconds < 1)
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  else
    std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

}  // namespace bench
