#!/usr/bin/env python3
"""Checks that the project's folders include one another downward only.

Every #include "..." in the folders below is resolved as the build resolves
it: beside the including file first, then along the include directories. A
folder may include its own files and those of the folders LAYERS lists for
it, and no others; any other include is printed as file:line. A file belongs
to the deepest folder of LAYERS that holds it. Since each folder lists only
folders before it, no cycle can form. Exits with 1 when an include breaks
the order or names no file:
  check-layers.py [ROOT]      the tree at ROOT, the project's own when none
"""
import os
import re
import sys

# The folders bottom first, each with the folders it may include (README.md
# maps them). The model library's folders, frame to library, take nothing of
# host/ but the platform's interface, host/include.
LAYERS = {
    "host/include": [],
    "host": ["host/include"],
    "frame": ["host/include"],
    "types": ["host/include", "frame"],
    "procedures": ["host/include", "frame", "types"],
    "properties": ["host/include", "frame", "types", "procedures"],
    "analysis": ["host/include", "frame", "types", "procedures", "properties"],
    "streams": ["host/include", "frame", "types", "procedures", "properties", "analysis"],
    "reactions": ["host/include", "frame", "types", "procedures"],
    "control": ["host/include", "frame", "types", "procedures"],
    "library": ["host/include", "frame", "types", "procedures", "properties", "analysis", "streams",
                "reactions", "control"],
    "driver": ["host/include", "host"],
    "tools": ["host/include", "host", "frame", "types", "procedures", "properties", "analysis", "streams",
              "reactions", "control", "library"],
    "bench": ["host/include", "host", "frame", "types", "procedures", "properties", "analysis", "streams",
              "reactions", "control", "library"],
    "tests": ["host/include", "host", "frame", "types", "procedures", "properties", "analysis", "streams",
              "reactions", "control", "library", "driver", "tools"],
}
# Where the build looks for a name not found beside the including file.
INCLUDE_DIRS = ["", "host/include", "host/standin", "host/portable", "host/routines", "tests",
                "tools/dll_check", "frame/resources"]
SOURCES = re.compile(r"\.(h|cpp|def|rc|h\.in)$")
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def layer_of(relative):
    """The deepest folder of LAYERS that holds the file, or None."""
    parts = relative.split(os.sep)
    for depth in range(len(parts) - 1, 0, -1):
        folder = "/".join(parts[:depth])
        if folder in LAYERS:
            return folder
    return None


def check(root):
    """The includes that break the order, each as file:line and why, and the
    number of includes checked."""
    order = list(LAYERS)
    for folder, uses in LAYERS.items():
        for used in uses:
            assert order.index(used) < order.index(folder), f"{folder}/ lists {used}/, which is not before it"

    faults = []
    checked = 0
    for folder, uses in LAYERS.items():
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not SOURCES.search(name):
                    continue
                path = os.path.join(directory, name)
                shown = os.path.relpath(path, root)
                if layer_of(shown) != folder:
                    continue  # a deeper layer's file
                with open(path, encoding="utf-8", errors="replace") as lines:
                    for number, line in enumerate(lines, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        checked += 1
                        included = match.group(1)
                        candidates = [os.path.join(directory, included)]
                        candidates += [os.path.join(root, d, included) for d in INCLUDE_DIRS]
                        # A header the build writes from a template stands as its template.
                        candidates += [c + ".in" for c in candidates]
                        target = next((c for c in candidates if os.path.isfile(c)), None)
                        if target is None:
                            faults.append(f"{shown}:{number}: {included} names no file")
                            continue
                        target = os.path.relpath(os.path.realpath(target), os.path.realpath(root))
                        to = layer_of(target)
                        if to == folder:
                            continue
                        if to is None:
                            faults.append(f"{shown}:{number}: {target} is in no layer")
                        elif to not in uses:
                            allowed = ", ".join(f + "/" for f in uses) or "nothing"
                            faults.append(f"{shown}:{number}: {folder}/ includes {target}, which it may not; "
                                          f"it may include {allowed}")
    return faults, checked


def main():
    if len(sys.argv) > 2:
        print("usage: check-layers.py [ROOT]", file=sys.stderr)
        return 2
    root = sys.argv[1] if len(sys.argv) == 2 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if not os.path.isdir(root):
        print(f"check-layers: {root} is no folder", file=sys.stderr)
        return 2
    faults, checked = check(root)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-layers: {len(faults)} of {checked} includes break the order of the folders",
              file=sys.stderr)
        return 1
    print(f"check-layers: {checked} includes keep the order of the folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
