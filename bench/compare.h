// Cost against a floor. A comparison times the library's way of doing
// something and the least the host must do for the same result, alternately,
// sample by sample, so that the load of a shared machine falls on both; its
// figure is the ratio of the two medians. Samples are timed by the process's
// processor time (user and system), which other work on the machine moves
// less than the wall clock. A comparison may time a limit too,
// the part of the work that no way of doing it avoids, and give the ratio to
// it. Beside the times it gives the calls of the host allocator that one run
// of the library's way and of the floor makes.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

// One line of the table. A time or ratio that does not apply is negative.
struct Figure {
  std::string name;
  double library = -1, floor = -1;  // seconds per run
  double ratio = -1;
  double limit = -1, limitRatio = -1;
  std::string allocations;  // per run, library / floor
  std::string note;
};

// The process's processor time so far, in seconds.
double ProcessorSeconds();

// Keeps a figure for the table; a later one of the same name replaces it.
void Record(Figure figure);
const std::vector<Figure>& Figures();

// Puts a benchmark that could not measure into the table, as a line of its
// own; the program then exits 1.
void RecordFailure(const std::string& what);
bool AnyFailed();

// Every benchmark runs one sample of one run per side (the CI's check that
// they still run); set by main.
bool& Once();

// Registers a benchmark, to run `iterations` times where given (once with
// Once()), else as long as Google Benchmark decides.
void Register(const std::string& name, std::function<void(benchmark::State&)> run, int iterations = 0);

// One side of a comparison: `run` is timed, `after` (tidying up) is not.
struct Side {
  std::function<void()> run;
  std::function<void()> after = [] {};
};

// Runs the sides alternately for as long as the benchmark runs; a sample
// times as many runs of each side as make the library's side last `sample`
// seconds. Records the figure `name`.
void Compare(benchmark::State& state, const std::string& name, Side library, Side floor, double sample = 50e-6,
             const std::string& note = "");
void Compare(benchmark::State& state, const std::string& name, Side library, Side floor, Side limit,
             double sample = 50e-6);

// Calls of the host allocator that `run` makes.
long AllocationsOf(const std::function<void()>& run);

// "1.23 us", "4.5 ms": a time in seconds for the table.
std::string Duration(double seconds);

}  // namespace bench
