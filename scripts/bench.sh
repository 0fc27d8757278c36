#!/usr/bin/env bash
# Builds the library and measures how its set-up grows with the size of a
# component list and of a size distribution; prints each pair's cost ratio.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" >/dev/null
"$root/build/bin/setup_scale_bench" "$@"
