#!/usr/bin/env bash
# The main job: the host driver creates a work stream from the built library
# and prints its members, assignments and equations.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" >/dev/null
"$root/build/bin/vlnexp" --lib "$root/build/lib/libTavrelo240_1.so" WORKSTREAM "$@"
