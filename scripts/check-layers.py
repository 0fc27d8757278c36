#!/usr/bin/env python3
"""Checks that the project's folders include one another downward only.

Every #include "..." in the folders below is resolved as the build resolves
it: beside the including file first, then along the include directories. A
folder may include files of the folders up to its ceiling in LAYERS, and only
those; an include of any other folder points up or sideways and is printed
as file:line. A file belongs to the deepest folder of LAYERS that holds it.
Since every ceiling stands before its own folder, no cycle can form. Exits
with 1 when an include breaks the order or names no file.
"""
import os
import re
import sys

# The folders bottom first, each with its ceiling: it may include that folder
# and every folder listed before it (README.md maps the folders).
LAYERS = [
    ("host/include", None),
    ("host", "host/include"),
    ("frame", "host/include"),
    ("types", "frame"),
    ("procedures", "types"),
    ("properties", "procedures"),
    ("analysis", "properties"),
    ("streams", "analysis"),
    ("reactions", "procedures"),
    ("control", "procedures"),
    ("library", "control"),
    ("driver", "host"),
    ("tools", "library"),
    ("bench", "library"),
    ("tests", "tools"),
]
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
        if any(folder == f for f, _ in LAYERS):
            return folder
    return None


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    rank = {folder: i for i, (folder, _) in enumerate(LAYERS)}
    ceiling = {folder: -1 if top is None else rank[top] for folder, top in LAYERS}
    for folder, top in LAYERS:
        assert ceiling[folder] < rank[folder], f"the ceiling of {folder}/ is not below it"

    def allowed(folder):
        return [f for f, _ in LAYERS[: ceiling[folder] + 1]]

    faults = []
    checked = 0
    for folder, _ in LAYERS:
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
                        target = os.path.relpath(os.path.realpath(target), root)
                        to = layer_of(target)
                        if to == folder:
                            continue
                        if to is None:
                            faults.append(f"{shown}:{number}: {target} is in no layer")
                        elif rank[to] > ceiling[folder]:
                            uses = ", ".join(f + "/" for f in allowed(folder)) or "nothing"
                            direction = "up" if rank[to] > rank[folder] else "sideways"
                            faults.append(f"{shown}:{number}: {folder}/ includes {target}, "
                                          f"{direction}; it may use {uses}")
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
