#!/usr/bin/env bash
# Installs the Debian packages the build needs, where they are missing, and
# generates the decimal-comma locale that a test reads numbers under. With the
# argument "windows", also the cross compiler of the Windows DLL.
set -euo pipefail
locale=de_DE.UTF-8
has_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; }
needed=()
command -v cmake >/dev/null || needed+=(cmake)
command -v ninja >/dev/null || needed+=(ninja-build)
command -v g++ >/dev/null || needed+=(g++)
command -v python3 >/dev/null || needed+=(python3)
[ -f /usr/include/gtest/gtest.h ] || needed+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || needed+=(libbenchmark-dev)
has_locale || [ -f /usr/share/i18n/locales/de_DE ] || needed+=(locales)
if [ "${1:-}" = windows ]; then
  command -v i686-w64-mingw32-g++ >/dev/null || needed+=(g++-mingw-w64-i686-win32)
fi
if [ ${#needed[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${needed[@]}"
fi
if ! has_locale; then
  localedef -i de_DE -f UTF-8 "$locale" || true  # warnings give a non-zero status
  has_locale || { echo "install-deps: could not generate $locale" >&2; exit 1; }
fi
