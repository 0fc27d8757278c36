#!/usr/bin/env bash
# Checks for the tools and libraries the build needs, with the argument
# "windows" also for the cross compiler of the Windows DLL, and for the
# decimal-comma locale that a test reads numbers under. As root on a Debian
# machine it installs what is missing through apt-get and generates the
# locale; otherwise it names each thing missing and how to get it without
# root, and the build goes on without the locale: its test is skipped.
# Exit status: 0 when all is there; 4 when something is missing (each named on
# standard error).
set -euo pipefail
locale=de_DE.UTF-8
has_locale() { [ "$(LC_ALL=$locale locale -k decimal_point 2>/dev/null)" = 'decimal_point=","' ]; }
# A library's header where CMake finds the library: below /usr, /usr/local or
# a folder of CMAKE_PREFIX_PATH.
has_header() {
  local prefixes prefix
  IFS=: read -ra prefixes <<<"${CMAKE_PREFIX_PATH:-}"
  for prefix in "${prefixes[@]}" /usr/local /usr; do
    [ -f "$prefix/include/$1" ] && return 0
  done
  return 1
}

# What is missing: the Debian packages that give it, and for each what it is
# and how to get it without root.
missing() {
  packages+=("$1")
  ways+=("$2 ($1): $3")
}
# A Debian package unpacked into a folder of one's own.
unpacked() {
  echo "apt-get download $1 and the packages it depends on (apt-cache depends $1)," \
       "unpack each with dpkg -x FILE ~/.local/deb"
}
find_missing() {
  packages=()
  ways=()
  command -v cmake >/dev/null || missing cmake "CMake 3.21 or later" "pip install --user cmake"
  command -v ninja >/dev/null || missing ninja-build Ninja "pip install --user ninja"
  command -v g++ >/dev/null || missing g++ "a C++20 compiler, g++ 12" "conda install -c conda-forge gxx=12"
  command -v python3 >/dev/null || missing python3 "Python 3" "conda (Miniforge) installs it in a folder of your own"
  has_header gtest/gtest.h ||
    missing libgtest-dev GoogleTest "$(unpacked libgtest-dev) and export CMAKE_PREFIX_PATH=~/.local/deb/usr"
  has_header benchmark/benchmark.h ||
    missing libbenchmark-dev "Google Benchmark" "$(unpacked libbenchmark-dev) and export CMAKE_PREFIX_PATH=~/.local/deb/usr"
  if [ "$1" = windows ]; then
    command -v i686-w64-mingw32-g++ >/dev/null ||
      missing g++-mingw-w64-i686-win32 "MinGW-w64's 32-bit cross compiler" \
              "$(unpacked g++-mingw-w64-i686-win32) and put ~/.local/deb/usr/bin on PATH"
  fi
}
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get "$@" >&2; }

can_install=$([ "$(id -u)" -eq 0 ] && command -v apt-get || true)
find_missing "${1:-}"
if [ -n "$can_install" ]; then
  has_locale || [ -f /usr/share/i18n/locales/de_DE ] || packages+=(locales)
  if [ ${#packages[@]} -gt 0 ]; then
    apt_get update -qq && apt_get install -y -qq "${packages[@]}" || true
    find_missing "${1:-}"
  fi
fi
if [ ${#packages[@]} -gt 0 ]; then
  echo "install-deps: missing (as root: apt-get install ${packages[*]}); without root:" >&2
  printf '  %s\n' "${ways[@]}" >&2
  exit 4
fi

if ! has_locale && [ -n "$can_install" ]; then
  localedef -i de_DE -f UTF-8 "$locale" >&2 || true  # warnings give a non-zero status
fi
if ! has_locale; then
  echo "install-deps: no locale $locale, and without it the test that reads numbers under it is skipped" \
       "(without root: mkdir -p ~/.local/locale; localedef -i de_DE -f UTF-8 ~/.local/locale/$locale;" \
       "export LOCPATH=~/.local/locale)" >&2
  [ -z "$can_install" ] || exit 4
fi
