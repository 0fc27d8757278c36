#!/usr/bin/env python3
"""The benchmark program's main and table (main.cpp, compare.cpp) over
benchmarks that measure or fail on purpose (failing_benchmarks.cpp),
each run once as CI runs them: the program exits 0 when every benchmark
selected measured, and 1 when one could not, whether it recorded the failure
itself or Google Benchmark ended it with an error; each failure has a line
of its own in the table, which says why:
  exit_status_test.py PROGRAM
"""
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None  # the fixture's program, from the command line
RECORDED = "records a failure: the check it times stopped"
# Google Benchmark's name of a benchmark run a fixed number of times, and its error.
ENDED = "ends with an error/iterations:1: no instance"

# Each case: the benchmarks selected (Google Benchmark's filter), the exit
# status, and the names of the table's lines, in order.
CASES = [
    ("every benchmark selected measures", "^measures/", 0, ["measures"]),
    ("a benchmark records a failure of its own", "^records a failure/", 1, [RECORDED]),
    ("Google Benchmark ends a benchmark with an error", "^ends with an error/", 1, [ENDED]),
    ("two that fail beside one that measures", ".", 1, ["measures", RECORDED, ENDED]),
]


class ExitStatus(unittest.TestCase):
    def test_each_run(self):
        with tempfile.TemporaryDirectory(prefix="bench 'exit' $x: \u00e9 ") as folder:
            for what, selected, status, names in CASES:
                with self.subTest(what):
                    result = subprocess.run([PROGRAM, "--ci", f"--benchmark_filter={selected}"], cwd=folder,
                                            capture_output=True, text=True)
                    self.assertEqual(result.returncode, status, result.stderr)
                    lines = result.stdout.splitlines()
                    self.assertTrue(lines and lines[0].startswith("figure "), result.stdout)
                    self.assertEqual([line[:50].rstrip() for line in lines[1:]], names)
                    measured = [line for line in lines[1:] if line.startswith("measures ")]
                    for line in measured:
                        self.assertRegex(line[50:], r"\d", "the one that measured has its times")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
