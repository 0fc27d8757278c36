#!/usr/bin/env bash
# Cross-builds the 32-bit Windows DLL (build-windows-x86/bin/Tavrelo240_1.dll),
# stripped as it ships, and inspects it with the native checker: a 32-bit
# Windows program cannot be run here. The checker is built in the build tree
# given (build/ when none is), or taken from it where it is built already:
#   check-windows.sh [BUILD_DIR]
# The builds' steps go to standard error, the checker's findings to standard
# output. Exit status: 0 when the DLL passes every check; 1 when it fails one;
# 3 when a build failed; 4 when a tool or library is missing.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
tree=$(realpath -m "${1:-$root/build}")
"$root/scripts/install-deps.sh" windows
cd "$root"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset windows-x86 -DTAVRELO_WERROR=ON "${launcher[@]}" >/dev/null || exec "$root/scripts/build-failed.sh" "$root"
cmake --build --preset windows-x86 >&2 || exec "$root/scripts/build-failed.sh" "$root"
dll=$root/build-windows-x86/bin/Tavrelo240_1.dll
if i686-w64-mingw32-objdump -f "$dll" | grep -q HAS_SYMS; then
  echo "check-windows: $dll carries a symbol table; the DLL that ships is stripped" >&2
  exit 1
fi
"$root/scripts/build.sh" "$tree" -- check_dll
"$tree/bin/check_dll" "$dll" "$root/frame/resources/content.xml" || exit 1
