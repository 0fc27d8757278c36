#!/usr/bin/env bash
# Builds the benchmarks in the optimised build and prints one table: the
# library's cost against its floor (procedure calls and set-up) and how set-up
# grows. Arguments go to the benchmark program (Google Benchmark's flags, such
# as --benchmark_filter=REGEX or --benchmark_min_time=SECONDS). bench/README.md
# tells what the figures mean.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release -DTAVRELO_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build --preset release --target library_bench >&2
# The benchmark's progress lines pass as they come; the host's messages, the
# same few again each time a figure's set-up runs, are said once each, with
# their count, when the run ends (or is interrupted).
once_each() {
  trap '' INT
  awk '/^  / { print; fflush(); next }
       !($0 in count) { order[++n] = $0 }
       { ++count[$0] }
       END {
         if (n) print "Messages on stderr during the run, each once, with the times it came:"
         for (i = 1; i <= n; ++i) printf "%8d  %s\n", count[order[i]], order[i]
       }'
}
{ "$root/build-release/bin/library_bench" "$@" 2>&1 1>&3 3>&- | once_each >&2; } 3>&1
