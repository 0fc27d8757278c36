#!/usr/bin/env python3
"""scripts/build-failed.sh, which ends a build script whose step failed, run
over paths, and scripts/build.sh, which ends with it, run on a failing
configuration and a failing build: each exits 3, the scripts' status for a
failed build, and says in one line on standard error that CMake and Ninja
cannot build at the path where one path given holds a letter they take for
their own, and nothing of the kind otherwise:
  failed_build_test.py PROJECT_ROOT
"""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = None  # the project's tree, from the command line
SAID = "CMake and Ninja cannot build at a path"

# Each letter of a path that CMake or Ninja takes for its own.
LETTERS = ['"', ";", "\\", "#", "<", ">", "|", "\n"]
# What a shell, a glob, the loader or NAME=VALUE reads as its own, at which
# they build.
BUILDABLE = "/work/Mes Prøjets ü/l'été à $HOME `id` 10:30 [x]*? a=b"

# Each case: the paths given, and whether the line is said.
CASES = [
    ("no path", [], False),
    ("paths CMake and Ninja build at", [BUILDABLE, "/work/plain"], False),
    *((f"a path with {letter!r}", [f"/work/a{letter}b"], True) for letter in LETTERS),
    ("the letter in the second path", ["/work/plain", "/work/a;b"], True),
    ("the letters in two paths, said once", ["/work/a#b", "/work/c|d"], True),
]


def said_lines(stderr):
    return [line for line in stderr.splitlines() if SAID in line]


class BuildFailed(unittest.TestCase):
    def test_paths(self):
        script = os.path.join(ROOT, "scripts", "build-failed.sh")
        for what, paths, named in CASES:
            with self.subTest(what):
                result = subprocess.run([script, *paths], capture_output=True, text=True)
                self.assertEqual(result.returncode, 3)
                self.assertEqual(result.stdout, "")
                if named:
                    self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                    self.assertEqual(len(said_lines(result.stderr)), 1, result.stderr)
                    self.assertIn("README.md", result.stderr)
                else:
                    self.assertEqual(result.stderr, "")

    def test_build_script_ends_with_it(self):
        script = os.path.join(ROOT, "scripts", "build.sh")
        # Each case: the build tree's name, build.sh's arguments after it,
        # what the failing step says, and whether the line is said.
        no_compiler = ["-DCMAKE_CXX_COMPILER=/no/such/compiler"]
        cases = [
            ("the configuration fails", "tree", no_compiler, "/no/such/compiler", False),
            ("the configuration fails at a path with #", "tree #1", no_compiler, "/no/such/compiler", True),
            ("the build fails", "tree", ["--", "no_such_target"], "no_such_target", False),
        ]
        with tempfile.TemporaryDirectory(prefix="build 'failed' $x: \u00e9 ") as folder:
            for what, tree, arguments, step, named in cases:
                with self.subTest(what):
                    result = subprocess.run([script, os.path.join(folder, what, tree), *arguments],
                                            capture_output=True, text=True, stdin=subprocess.DEVNULL)
                    self.assertEqual(result.returncode, 3, result.stderr)
                    self.assertIn(step, result.stderr)
                    self.assertEqual(len(said_lines(result.stderr)), 1 if named else 0, result.stderr)


if __name__ == "__main__":
    ROOT = sys.argv.pop(1)
    unittest.main()
