#!/usr/bin/env bash
# Where a build failed: says in one line, on standard error, whether one of
# the paths given holds a letter that CMake or Ninja takes for its own, which
# their own messages do not name:
#   unbuildable-path.sh PATH ...
for path in "$@"; do
  case $path in
    *[\"\;\\#\<\>\|]* | *$'\n'*)
      echo "CMake and Ninja cannot build at a path that holds a double quote, a semicolon, a backslash, #, <, >, | or a line break: move the checkout (README.md)" >&2
      exit 0 ;;
  esac
done
