#!/usr/bin/env bash
# Configures and builds one build tree, warnings as errors, showing each step
# and any compiler error on standard error as it happens:
#   build.sh DIR [extra cmake options] [-- TARGET ...]
# With no targets, everything is built. Exit status: 0 when built; 3 when the
# configuration or the build failed; 4 when a tool or library is missing
# (scripts/install-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
dir=$1
shift
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  options+=("$1")
  shift
done
[ $# -gt 0 ] && shift
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
"$root/scripts/install-deps.sh"
# Its steps are progress, on standard error.
exec >&2
# A compiler cache, where the machine has one, shares objects between build trees.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE= -DTAVRELO_WERROR=ON "${launcher[@]}" "${options[@]}" >/dev/null ||
  exec "$root/scripts/build-failed.sh" "$root" "$dir"
cmake --build "$dir" "${targets[@]}" || exec "$root/scripts/build-failed.sh" "$root" "$dir"
