#!/usr/bin/env python3
"""scripts/check-layers.py run over small trees, each a few files of the
project's folders: an include a folder may not make fails the check, which
names its file and line; the includes each folder may make pass. Then a tree
in which every folder of README.md's map includes every folder of it: the
check fails on exactly the includes the map does not allow. Last, the
project's own tree passes:
  layer_check_test.py PROJECT_ROOT
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = None  # the project's tree, from the command line

# The platform's interface and the stand-in's own headers, as each tree has them.
HEADERS = {
    "host/include/kz_model.h": "",
    "host/standin/kz_journal.h": '#include "kz_model.h"\n',
    "host/core/stand_ins.h": "",
    "frame/api.h": "",
    "streams/material_stream.h": "",
}

# Each tree: the files it adds, and the faults the check prints for it, each
# as the start of its line (none: the check passes).
CASES = [
    ("a library source includes a stand-in header by path",
     {"types/report.cpp": '#include "frame/api.h"\n#include "host/standin/kz_journal.h"\n'},
     ["types/report.cpp:2: types/ includes host/standin/kz_journal.h, which it may not"]),
    ("a library source includes a stand-in header by name",
     {"frame/host_services.cpp": '#include "kz_journal.h"\n'},
     ["frame/host_services.cpp:1: frame/ includes host/standin/kz_journal.h, which it may not"]),
    ("the library includes the stand-in host's own sources",
     {"library/external.cpp": '\n\n#include "host/core/stand_ins.h"\n'},
     ["library/external.cpp:3: library/ includes host/core/stand_ins.h, which it may not"]),
    ("a header of the library includes the stand-in, a source includes sideways",
     {"procedures/declarations.h": '#  include "host/standin/kz_journal.h"\n',
      "reactions/chemistry.cpp": '#include "streams/material_stream.h"\n'},
     ["procedures/declarations.h:1: procedures/ includes host/standin/kz_journal.h, which it may not",
      "reactions/chemistry.cpp:1: reactions/ includes streams/material_stream.h, which it may not"]),
    ("an include names no file",
     {"control/gain.cpp": '#include "control/missing.h"\n'},
     ["control/gain.cpp:1: control/missing.h names no file"]),
    ("each folder includes what it may",
     {"types/report.cpp": '#include "frame/api.h"\n#include "kz_model.h"\n#include "host/include/kz_model.h"\n',
      "library/external.cpp": '#include "streams/material_stream.h"\n',
      "driver/main.cpp": '#include "host/standin/kz_journal.h"\n#include "host/core/stand_ins.h"\n',
      "tests/journal_test.cpp": '#include "kz_journal.h"\n#include "streams/material_stream.h"\n'},
     []),
]


def folder_map():
    """The map of README.md's Folders: each folder in its order, with the
    folders its line says it may include ("A/ to B/": A, B and those between)."""
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        section = readme.read().split("\n## Folders\n", 1)[1].split("\n## ", 1)[0]
    lines = re.findall(r"^    (\S+)/ +([^:\n]*):", section, re.MULTILINE)
    order = [folder for folder, _ in lines]
    uses = {}
    for folder, named in lines:
        uses[folder] = []
        for item in named.split(", "):
            if item != "nothing":
                first, _, last = item.rstrip("/").partition("/ to ")
                uses[folder] += order[order.index(first):order.index(last or first) + 1]
    return order, uses


def write_tree(root, files):
    for name, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
        with open(os.path.join(root, name), "w", encoding="utf-8") as out:
            out.write(text)


def run_check(root):
    script = os.path.join(ROOT, "scripts", "check-layers.py")
    return subprocess.run([sys.executable, script, root], capture_output=True, text=True)


class LayerCheck(unittest.TestCase):
    def test_each_tree(self):
        for what, files, faults in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                write_tree(root, {**HEADERS, **files})
                result = run_check(root)
                printed = [line for line in result.stderr.splitlines() if not line.startswith("check-layers:")]
                self.assertEqual(result.returncode, 1 if faults else 0, result.stderr)
                self.assertEqual(len(printed), len(faults), result.stderr)
                for line, fault in zip(sorted(printed), sorted(faults)):
                    self.assertTrue(line.startswith(fault), f"{line!r} does not start with {fault!r}")

    def test_every_folder_includes_every_folder(self):
        order, uses = folder_map()
        self.assertIn("control", order)
        self.assertEqual(uses["control"], ["host/include", "frame", "types", "procedures"])
        files = {f"{folder}/probe.h": "" for folder in order}
        faults = []
        for folder in order:
            files[f"{folder}/probe.cpp"] = "".join(f'#include "{other}/probe.h"\n' for other in order)
            faults += [f"{folder}/probe.cpp:{line}: {folder}/ includes {other}/probe.h, which it may not"
                       for line, other in enumerate(order, 1) if other != folder and other not in uses[folder]]
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            result = run_check(root)
        printed = sorted(line.split("; ")[0] for line in result.stderr.splitlines()
                         if not line.startswith("check-layers:"))
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(printed, sorted(faults))

    def test_the_project_keeps_the_order(self):
        result = run_check(ROOT)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    ROOT = sys.argv.pop(1)
    unittest.main()
