#!/usr/bin/env bash
# The main job: builds the library, the host's stand-ins and the driver (the
# build's steps and errors go to standard error), then the host driver
# creates a type from the library, the work stream unless the first argument
# names another, and prints its members, assignments and equations. The
# other arguments are the driver's options; with --types, --version or
# --help and no type named, the driver does only that:
#   scripts/run.sh [TYPE] [OPTION ...]
# It runs from any folder, and through a link to it. Exit status: the
# driver's (0, 1 or 2: README.md); 3 when the build failed; 4 when a tool or
# library is missing.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
type=WORKSTREAM
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  type=$1
  shift
else
  for arg in "$@"; do
    case $arg in --types | --version | --help | -h) type= ;; esac
  done
fi
"$root/scripts/build.sh" "$root/build" -- Tavrelo240_1 vlnexp_launcher >&2
driver=$root/build/bin/vlnexp
status=0
"$driver" ${type:+"$type"} "$@" || status=$?
# The driver as the caller reaches it: relative where it lies below the
# caller's folder, else in full.
driver=${driver#"$PWD"/}
echo "More: $driver --help explains the driver; $driver --types lists the types it can make." >&2
exit $status
