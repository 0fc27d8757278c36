#!/usr/bin/env bash
# Configures and builds one build tree, warnings as errors:
#   build.sh DIR [extra cmake options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
"$root/scripts/install-deps.sh"
# A compiler cache, where the machine has one, shares objects between build trees.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE= -DTAVRELO_WERROR=ON "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir"
