#!/usr/bin/env bash
# Checks that the library's sources compile each on its own, as the unity
# batches of the build never show: a source that uses what only an earlier
# source of its batch includes compiles there and fails here. Each is compiled
# for its syntax and semantics only, with the library's own flags:
#   check-alone.sh              every source
#   check-alone.sh REV          the sources and headers changed since REV, and
#                               those that include a list (.def) changed since
#   check-alone.sh --headers    every header of the library's folders
# Exit status: 0 when each compiles on its own; 1 when one does not.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
cd "$root"
folders=(frame types procedures properties analysis streams reactions control library)
flags=(-std=c++20 -fsyntax-only -fPIC -fvisibility=hidden -Wall -Wextra -Wno-unused-parameter
       -Wno-missing-field-initializers -Werror -fcheck-new -DTAVRELO_BUILDING
       -Ihost/include)
# The version header the build writes from its template and the project's
# version, written here the same way.
generated=$(mktemp -d)
trap 'rm -rf "$generated"' EXIT
# The library's folders linked in a folder of their own, as the build's include
# path holds them: it reaches none of the stand-in host's own files.
mkdir "$generated/library_include"
for folder in "${folders[@]}"; do ln -s "$root/$folder" "$generated/library_include/$folder"; done
flags+=(-I"$generated/library_include")
mkdir -p "$generated/frame/resources"
IFS=. read -r major minor patch tweak < <(sed -n 's/^project(Tavrelo240_1 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
sed -e "s/@PROJECT_VERSION_MAJOR@/$major/g" -e "s/@PROJECT_VERSION_MINOR@/$minor/g" \
    -e "s/@PROJECT_VERSION_PATCH@/$patch/g" -e "s/@PROJECT_VERSION_TWEAK@/$tweak/g" \
    frame/resources/version.h.in >"$generated/frame/resources/version.h"
flags+=(-I"$generated")
# The resources' source is the Windows build's resource script elsewhere.
sources() { find "${folders[@]}" -name '*.cpp' | sort; }

if [ "${1:-}" = --headers ]; then
  mapfile -t units < <(find "${folders[@]}" -name '*.h' | sort)
elif [ $# -gt 0 ]; then
  changed=$(git diff --name-only --diff-filter=d "$1" -- "${folders[@]}")
  lists=$(grep -E '\.def$' <<<"$changed" | sed 's|.*|#include "&"|' || true)
  including=$([ -z "$lists" ] || grep -rlF --include='*.h' --include='*.cpp' -f <(printf '%s\n' "$lists") "${folders[@]}" || true)
  mapfile -t units < <(printf '%s\n%s\n' "$changed" "$including" | { grep -E '\.(h|cpp)$' || true; } | sort -u)
else
  mapfile -t units < <(sources)
fi
[ ${#units[@]} -eq 0 ] && { echo "check-alone: nothing to check"; exit 0; }
# Each through an include line, as a source includes a header.
printf '%s\n' "${units[@]}" |
  xargs -P "$(nproc)" -I{} sh -c 'echo "#include \"{}\"" | g++ "$@" -x c++ - || { echo "check-alone: {} does not compile on its own" >&2; exit 1; }' _ "${flags[@]}" ||
  exit 1
echo "check-alone: ${#units[@]} files compile on their own"
