#!/usr/bin/env bash
# Checks that the folders include one another downward only and that the
# sources the last change reached compile on their own, then builds every
# target with AddressSanitizer and UndefinedBehaviorSanitizer at -O1 and runs
# every test and each benchmark once in that build. Prints the time of each
# step, and a line at least each minute while a step runs, on standard error.
# Exit status: 0 when every check and test passed; 1 when one failed; 3 when
# the build failed; 4 when a tool or library is missing.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
jobs=$(nproc)
exec >&2

# Passes a step's output on as it comes; after a minute without a line, says
# that the step goes on, how long it has run and how far its last line said it
# was. Ninja prints a step of the build when it ends, not when it starts,
# where its output is no terminal, and under the sanitizers a batch of the
# library's sources compiles for one to five minutes on two cores.
progress() {
  local what=$1 begin=$SECONDS line= part reached=
  while :; do
    if IFS= read -r -t 60 part; then
      line+=$part
      printf '%s\n' "$line"
      [[ $line =~ ^\ *\[?([0-9]+/[0-9]+)[]\ ] ]] && reached=${BASH_REMATCH[1]}
      line=
    elif [ $? -gt 128 ]; then
      line+=$part
      echo "== $what: going on after $((SECONDS - begin)) s${reached:+, $reached done}"
    else
      [ -n "$line$part" ] && printf '%s\n' "$line$part"
      return 0
    fi
  done
}

# Runs a step and prints how long it took, and the processor time it took
# (on a machine of N idle cores, a build's wall time is about that over N).
timed() {
  local what=$1 TIMEFORMAT
  shift
  TIMEFORMAT="== $what: %1R s, processor %1U s user + %1S s system"
  time { "$@" 2>&1 | progress "$what"; }
}

begin=$(date +%s%N)
"$root/scripts/install-deps.sh"
timed "layer check" "$root/scripts/check-layers.py" || exit 1
# The sources and headers the last change touched, each compiled on its own
# (every source takes about 280 processor seconds: scripts/check-alone.sh with
# no argument).
if git -C "$root" rev-parse -q --verify HEAD^ >/dev/null; then
  timed "compile-alone check" "$root/scripts/check-alone.sh" HEAD^ || exit 1
fi
timed "sanitizer build" "$root/scripts/build.sh" "$root/build-sanitize" -DTAVRELO_SANITIZE=ON
timed "sanitizer tests" env ASAN_OPTIONS=detect_leaks=1:handle_sigill=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" || exit 1
# Each benchmark runs once, so that they keep working; their figures mean
# nothing here (scripts/bench.sh measures). The host's messages that their
# set-ups provoke on purpose go by kind to a file in the build, said in one
# line; anything else on standard error (a sanitizer's report) shows.
benchmarks_once() {
  { ASAN_OPTIONS=detect_leaks=1:handle_sigill=1 "$root/build-sanitize/bin/library_bench" --ci 2>&1 1>&3 3>&- |
      MESSAGES_FILE="$root/build-sanitize/benchmark-messages.txt" awk -f "$root/scripts/message-kinds.awk"; } 3>&1
}
timed "benchmarks, once each" benchmarks_once || exit 1
printf '== all: %.1f s\n' "$(( ($(date +%s%N) - begin) / 1000000 ))e-3"
