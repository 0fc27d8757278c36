#!/usr/bin/env bash
# Checks that the folders include one another downward only, then builds the
# project twice (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test in both, and each benchmark once in the plain build,
# printing the wall time of each step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

# Runs a step and prints how long it took.
timed() {
  local what=$1 start
  shift
  start=$(date +%s%N)
  "$@"
  printf '== %s: %.1f s\n' "$what" "$(( ($(date +%s%N) - start) / 1000000 ))e-3"
}

begin=$(date +%s%N)
"$root/scripts/install-deps.sh"
timed "layer check" "$root/scripts/check-layers.py"
timed "plain build" "$root/scripts/build.sh" "$root/build"
timed "plain tests" ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
# Each benchmark runs once, so that they keep working; their figures mean
# nothing here (scripts/bench.sh measures).
timed "benchmarks, once each" "$root/build/bin/library_bench" --ci
timed "sanitizer build" "$root/scripts/build.sh" "$root/build-sanitize" -DTAVRELO_SANITIZE=ON
timed "sanitizer tests" env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
printf '== all: %.1f s\n' "$(( ($(date +%s%N) - begin) / 1000000 ))e-3"
