#!/usr/bin/env bash
# A build step failed: says in one line, on standard error, whether one of
# the paths given holds a letter that CMake or Ninja takes for its own, which
# their own messages do not name, and exits 3, the scripts' status for a
# failed build. A script ends with it: `step || exec build-failed.sh PATH ...`.
for path in "$@"; do
  case $path in
    *[\"\;\\#\<\>\|]* | *$'\n'*)
      echo "CMake and Ninja cannot build at a path that holds a double quote, a semicolon, a backslash, #, <, >, | or a line break: move the checkout (README.md)" >&2
      break ;;
  esac
done
exit 3
