/*
 * Times the library's side of a benchmark against a floor and, if given, a limit, and keeps the
 * results as figures for a report. Each side is run once to warm up, the first two are run again
 * to count allocations, and one timed run sets how many runs make a sample. The samples then take
 * turns over the sides, and their medians and ratios go into a table shared by the whole process.
 */
#include "compare.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "kz_memory.h"

namespace bench {
namespace {
bool anyFailed = false;

std::vector<Figure>& Table() {
  static std::vector<Figure> figures;
  return figures;
}

// Takes a copy because nth_element reorders it. An even count gives the upper middle value, so 1,
// 2, 3, 4 yields 3; no values yield -1, which Duration prints as empty text.
double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Processor seconds per run of `runs` runs of the side.
double Time(const Side& side, int runs) {
  const double start = ProcessorSeconds();
  for (int i = 0; i < runs; ++i) side.run();
  const double seconds = ProcessorSeconds() - start;
  // Runs after the clock is read, so its cost stays out of the sample.
  side.after();
  return seconds / runs;
}
}  // namespace

double ProcessorSeconds() {
  timespec now{};
  // Counts processor time of all the process's threads, not time spent waiting.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Record(Figure figure) {
  // A benchmark function can run more than once, so a repeated name replaces its figure in place
  // and keeps the table's order.
  for (Figure& kept : Table())
    if (kept.name == figure.name) {
      kept = std::move(figure);
      return;
    }
  Table().push_back(std::move(figure));
}

const std::vector<Figure>& Figures() { return Table(); }

void RecordFailure(const std::string& what) {
  anyFailed = true;
  Record({what});
}

bool AnyFailed() { return anyFailed; }

// Returns a reference so that the caller can set it, which has to happen before Register reads it.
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

namespace {
// The sides in turn, each sample starting with the next side.
void CompareSides(benchmark::State& state, const std::string& name, const std::vector<const Side*>& sides,
                  double sample, const std::string& note) {
  // A first run of each, untimed, brings each to its steady state (work
  // arrays obtained, libraries loaded); the second counts the allocations of
  // the library's side and of the floor.
  for (const Side* side : sides) {
    side->run();
    side->after();
  }
  // Counts only the library and the floor; a limit is not counted.
  long allocations[2];
  for (int i = 0; i < 2; ++i) {
    allocations[i] = AllocationsOf(sides[i]->run);
    sides[i]->after();
  }

  int runs = 1;
  if (!Once()) {
    const double one = Time(*sides[0], 1);
    // A sample of 0.05 s with runs of 0.002 s gives 25 runs; the count stays between 1 and
    // 1048576.
    runs = one > 0 ? std::clamp(static_cast<int>(sample / one), 1, 1 << 20) : 1;
  }
  std::vector<std::vector<double>> times(sides.size());
  size_t first = 0;
  for (auto _ : state) {
    for (size_t k = 0; k < sides.size(); ++k) {
      // With three sides and first at 1, the order is 1, 2, 0, so no side always runs first.
      const size_t i = (first + k) % sides.size();
      times[i].push_back(Time(*sides[i], runs));
    }
    first = (first + 1) % sides.size();
  }
  Figure figure{name, Median(times[0]), Median(times[1])};
  figure.ratio = figure.floor > 0 ? figure.library / figure.floor : -1;
  if (sides.size() > 2) {
    figure.limit = Median(times[2]);
    figure.limitRatio = figure.limit > 0 ? figure.library / figure.limit : -1;
    state.counters["limit_s"] = figure.limit;
  }
  figure.allocations = std::to_string(allocations[0]) + " / " + std::to_string(allocations[1]);
  figure.note = note;
  state.counters["library_s"] = figure.library;
  state.counters["floor_s"] = figure.floor;
  state.counters["ratio"] = figure.ratio;
  Record(std::move(figure));
}
}  // namespace

void Compare(benchmark::State& state, const std::string& name, Side library, Side floor, double sample,
             const std::string& note) {
  // The pointers refer to this function's own parameters, which outlive the call.
  CompareSides(state, name, {&library, &floor}, sample, note);
}

void Compare(benchmark::State& state, const std::string& name, Side library, Side floor, Side limit, double sample) {
  CompareSides(state, name, {&library, &floor, &limit}, sample, "");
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
