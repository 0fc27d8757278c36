#!/usr/bin/env bash
# The main job: builds the library, the host's stand-ins and the driver (the
# build's steps and errors go to standard error), then the host driver
# creates a work stream from the library and prints its members, assignments
# and equations.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" -- Tavrelo240_1 vlnexp_driver >&2
status=0
"$root/build/bin/vlnexp" --lib "$root/build/lib/libTavrelo240_1.so" WORKSTREAM "$@" || status=$?
echo "More: build/bin/vlnexp --help explains the driver; build/bin/vlnexp --types lists the types it can make." >&2
exit $status
