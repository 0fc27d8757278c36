#!/usr/bin/env bash
# The main job: builds the library, the host's stand-ins and the driver (the
# build's steps and errors go to standard error), then the host driver
# creates a type from the library, the work stream unless the first argument
# names another, and prints its members, assignments and equations. The
# other arguments are the driver's options; with --types, --version or
# --help and no type named, the driver does only that:
#   scripts/run.sh [TYPE] [OPTION ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=WORKSTREAM
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  type=$1
  shift
else
  for arg in "$@"; do
    case $arg in --types | --version | --help | -h) type= ;; esac
  done
fi
"$root/scripts/build.sh" "$root/build" -- Tavrelo240_1 vlnexp_driver >&2
status=0
"$root/build/bin/vlnexp" ${type:+"$type"} "$@" || status=$?
echo "More: build/bin/vlnexp --help explains the driver; build/bin/vlnexp --types lists the types it can make." >&2
exit $status
