#!/usr/bin/env bash
# Builds the benchmarks in the optimised build and prints one table: the
# library's cost against its floor (procedure calls and set-up) and how set-up
# grows. Arguments go to the benchmark program (Google Benchmark's flags, such
# as --benchmark_filter=REGEX or --benchmark_min_time=SECONDS). bench/README.md
# tells what the figures mean. Below the table it says how it was measured:
# the build, the cores and the load. The build's steps, the benchmark's
# progress and a line on the host's messages go to standard error, the table
# to standard output. Exit status: 0 when measured; 1 when the benchmark
# failed; 3 when the build failed; 4 when a tool or library is missing.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release -DTAVRELO_BUILD_TESTS=ON -DTAVRELO_WERROR=ON "${launcher[@]}" >/dev/null || exec "$root/scripts/build-failed.sh" "$root"
cmake --build --preset release --target library_bench >&2 || exec "$root/scripts/build-failed.sh" "$root"
# The benchmark's progress lines pass as they come; the host's messages, the
# same few kinds again each time a figure's set-up runs, are written once
# each kind, with their count, to a file in the build when the run ends (or
# is interrupted), and a line says where. The table waits for that line, so
# that it and the line on how it was measured come last.
message_kinds() {
  trap '' INT
  MESSAGES_FILE="$root/build-release/benchmark-messages.txt" awk -f "$root/scripts/message-kinds.awk"
}
# The load, uptime's one-minute average, before the run and after it.
load() { cut -d' ' -f1 /proc/loadavg; }
table=$(mktemp)
trap 'rm -f "$table"' EXIT
before=$(load)
status=0
{ "$root/build-release/bin/library_bench" "$@" 2>&1 1>&3 3>&- | message_kinds >&2; } 3>"$table" || status=$?
cat "$table"
# A benchmark that failed is 1; one interrupted keeps its signal's status.
[ $status -eq 0 ] || exit $((status > 128 ? status : 1))
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$root/build-release/CMakeCache.txt")
echo "Measured: the release build (build-release/) of $(git -C "$root" describe --always --dirty 2>/dev/null || echo "a tree outside git")," \
     "$("$compiler" --version | head -n1); on $(nproc) of $(nproc --all) cores" \
     "($(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)); load $before before the run, $(load) after it"
