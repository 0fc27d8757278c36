#!/usr/bin/env bash
# Cross-builds the 32-bit Windows DLL (build-windows-x86/bin/Tavrelo240_1.dll),
# stripped as it ships, and inspects it with the native checker: a 32-bit
# Windows program cannot be run here. The checker is built in the build tree
# given (build/ when none is), or taken from it where it is built already:
#   check-windows.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
tree=$(realpath -m "${1:-$root/build}")
"$root/scripts/install-deps.sh" windows
cd "$root"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset windows-x86 -DTAVRELO_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build --preset windows-x86
dll=$root/build-windows-x86/bin/Tavrelo240_1.dll
if i686-w64-mingw32-objdump -f "$dll" | grep -q HAS_SYMS; then
  echo "check-windows: $dll carries a symbol table; the DLL that ships is stripped" >&2
  exit 1
fi
"$root/scripts/build.sh" "$tree" -- check_dll
"$tree/bin/check_dll" "$dll" "$root/frame/resources/content.xml"
