#!/usr/bin/env python3
"""Writes the type of types/README.md's walk-through ("A new type, step by
step") into OUT as its steps show it: a file a step makes, as the step gives
it; a file a step edits, as a copy of the project's with the step's line
among the lines of its kind, or with the figures it raises; and the type's
entry points, made from its row as the library makes them. Prints the files
written, one a line, relative to OUT:
  extract_gain.py PROJECT_ROOT OUT
"""
import os
import re
import sys

CODE_INDENT = " " * 7  # a code block within a step


def steps(root):
    """Each step of the walk-through: the file it names, the code it shows
    (or none) and the texts its prose quotes."""
    with open(os.path.join(root, "types", "README.md"), encoding="utf-8") as guide:
        section = guide.read().split("\n## A new type, step by step\n", 1)[1].split("\n## ", 1)[0]
    for path, body in re.findall(r"^\d+\. `([^`]+)`:(.*?)(?=^\d+\. |^\S|\Z)", section, re.MULTILINE | re.DOTALL):
        lines = body.splitlines()
        shown = [i for i, line in enumerate(lines) if line.startswith(CODE_INDENT)]
        code = [line[len(CODE_INDENT):] for line in lines[shown[0]:shown[-1] + 1]] if shown else []
        prose = " ".join(line for line in lines if not line.startswith(CODE_INDENT))
        yield path, code, re.findall(r"`([^`]+)`", prose)


def kind(line):
    """What a line is, as far as its place goes: `LIBRARY_TYPE(`, `#include `, `{`."""
    return re.match(r"[#\w]*.?", line.strip()).group(0)


def add_line(lines, new):
    """Puts `new` among the lines of its kind, before the first that sorts
    after it, indented as they are; false where the file has none of its kind."""
    same = [i for i, line in enumerate(lines) if line.strip() and kind(line) == kind(new)]
    if not (new.strip() and same):
        return False
    if any(line.strip() == new.strip() for line in lines):
        raise SystemExit(f"extract_gain: the project holds the walk-through's {new.strip()} already")
    at = next((i for i in same if lines[i].strip() > new.strip()), same[-1] + 1)
    lines.insert(at, re.match(r"\s*", lines[same[0]]).group(0) + new.strip())
    return True


def raise_figure(lines, name):
    for i, line in enumerate(lines):
        match = re.fullmatch(rf"(inline constexpr int {name} = )(\d+);", line)
        if match:
            lines[i] = f"{match.group(1)}{int(match.group(2)) + 1};"
            return
    raise SystemExit(f"extract_gain: no figure {name}")


def main(root, out):
    files = {}
    row = include = None
    for path, code, quoted in steps(root):
        source = os.path.join(root, path)
        if not os.path.exists(source):
            files[path] = code
            continue
        with open(source, encoding="utf-8") as text:
            lines = text.read().splitlines()
        added = [line for line in code + quoted if add_line(lines, line)]
        for line in added:
            row = line if line.startswith("LIBRARY_TYPE(") else row
            include = line if line.startswith("#include") else include
        if not added:
            # The figures: its kind's, the first named, and one for each shape of its arrays.
            figures = [name for name in quoted if re.search(rf"\bint {re.escape(name)} =", "\n".join(lines))]
            if not (figures and row):
                raise SystemExit(f"extract_gain: the step of {path} adds no line and raises no figure")
            shapes = re.search(r"ARRAYS\(([^)]*)\)", row).group(1).split(",")
            for name in figures[:1] + [f"kArrays{shape.strip()}" for shape in shapes if shape.strip()]:
                raise_figure(lines, name)
        files[path] = lines
    if not (row and include):
        raise SystemExit("extract_gain: the walk-through names no row or no include")
    files["entry_points.cpp"] = ["// Written by extract_gain.py from types/README.md.", '#include "frame/entry_points.h"', include,
                                 "#define LIBRARY_TYPE(NAME, KIND, ...) TAVRELO_ENTRY_POINTS(NAME, KIND)", row]
    for path, lines in files.items():
        os.makedirs(os.path.join(out, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(out, path), "w", encoding="utf-8") as written:
            written.write("\n".join(lines) + "\n")
    print("\n".join(files))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: extract_gain.py PROJECT_ROOT OUT")
    main(*sys.argv[1:])
