// The library's cost against its floor, in one table (bench/README.md).
//   library_bench [--ci] [Google Benchmark flags]
// --ci runs every benchmark for one sample of one run, at the smallest sizes.
// Exit status: 0 when every benchmark measured; 1 when one could not (its
// line in the table says why) or an argument is not known.
#include <cstdio>
#include <cstring>
#include <string>

#include "benchmarks.h"
#include "build_paths.h"
#include "compare.h"
#include "kz_procedure.h"

namespace {

// Prints nothing of its own but a line per benchmark on stderr (not with
// --ci), so that a long run shows how far it is; failures go into the table.
class Progress : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!bench::Once()) std::fprintf(stderr, "  %s\n", run.benchmark_name().c_str());
      if (run.error_occurred) bench::RecordFailure(run.benchmark_name() + ": " + run.error_message);
    }
  }
};

// The figures in the order they were measured, each request with the
// Jacobian followed by the Jacobian alone: that request less the residual
// request before it.
std::vector<bench::Figure> Table() {
  const std::string both = " Residuals+Jacobian", alone = " Residuals";
  std::vector<bench::Figure> table;
  for (const bench::Figure& f : bench::Figures()) {
    table.push_back(f);
    if (f.name.size() <= both.size() || f.name.compare(f.name.size() - both.size(), both.size(), both) != 0) continue;
    const std::string stem = f.name.substr(0, f.name.size() - both.size());
    for (const bench::Figure& r : bench::Figures())
      if (r.name == stem + alone && f.library > r.library && f.floor > r.floor) {
        bench::Figure jacobian{stem + " Jacobian", f.library - r.library, f.floor - r.floor};
        jacobian.ratio = jacobian.library / jacobian.floor;
        if (f.limit > r.limit && r.limit > 0) {
          jacobian.limit = f.limit - r.limit;
          jacobian.limitRatio = jacobian.library / jacobian.limit;
        }
        table.push_back(jacobian);
      }
  }
  return table;
}

std::string Ratio(double ratio) {
  char text[16] = "";
  if (ratio >= 0) std::snprintf(text, sizeof text, "%.2f", ratio);
  return text;
}

void PrintTable() {
  std::printf("%-50s %11s %11s %6s %11s %6s  %s\n", "figure", "library", "floor", "ratio", "limit", "ratio",
              "host allocations per run (library / floor)");
  for (const bench::Figure& f : Table())
    std::printf("%-50s %11s %11s %6s %11s %6s  %s%s%s\n", f.name.c_str(), bench::Duration(f.library).c_str(),
                bench::Duration(f.floor).c_str(), Ratio(f.ratio).c_str(), bench::Duration(f.limit).c_str(),
                Ratio(f.limitRatio).c_str(), f.allocations.c_str(), f.allocations.empty() || f.note.empty() ? "" : "; ",
                f.note.c_str());
}
}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--ci") == 0) {
      bench::Once() = true;
      std::memmove(argv + i, argv + i + 1, sizeof(char*) * (argc - i));
      --argc;
      break;
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  KZ_RoutineLibraries::SetSearchFolder(bench::RoutineFolder());
  bench::RegisterProcedureCalls();
  bench::RegisterSetUps();
  bench::RegisterGrowth();
  Progress progress;
  benchmark::RunSpecifiedBenchmarks(&progress);
  benchmark::Shutdown();
  PrintTable();
  return bench::AnyFailed() ? 1 : 0;
}
