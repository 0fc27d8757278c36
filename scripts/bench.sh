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
"$root/build-release/bin/library_bench" "$@"
