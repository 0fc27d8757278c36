#!/usr/bin/env bash
# Builds the benchmarks in the optimised build and prints one table: the
# library's cost against its floor (procedure calls and set-up) and how set-up
# grows. Arguments go to the benchmark program (Google Benchmark's flags, such
# as --benchmark_filter=REGEX or --benchmark_min_time=SECONDS). bench/README.md
# tells what the figures mean. Below the table it says how it was measured:
# the build, the cores and the load.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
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
# The load, uptime's one-minute average, before the run and after it.
load() { cut -d' ' -f1 /proc/loadavg; }
before=$(load)
{ "$root/build-release/bin/library_bench" "$@" 2>&1 1>&3 3>&- | once_each >&2; } 3>&1
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$root/build-release/CMakeCache.txt")
echo "Measured: the release build (build-release/) of $(git -C "$root" describe --always --dirty 2>/dev/null || echo "a tree outside git")," \
     "$("$compiler" --version | head -n1); on $(nproc) of $(nproc --all) cores" \
     "($(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)); load $before before the run, $(load) after it"
