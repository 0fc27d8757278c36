#!/usr/bin/env python3
"""The gain of types/README.md's walk-through, built as its steps show it
(extract_gain.py), set up by the driver as the guide does: its members,
assignments and equations are the gain's, and the passes agree:
  walk_through_test.py DRIVER LIBRARY MODULE
"""
import os
import subprocess
import sys
import unittest

DRIVER = LIBRARY = MODULE = None  # from the command line

# OUTPUT_ = GAIN * INPUT_, GAIN 1 by default and specified.
TRANSCRIPT = """Members:
  ComponentList  (none)  direction 0
  GAIN  "Gain"  direction 0
  INPUT_  "Input signal"  direction 0
  OUTPUT_  "Output signal"  direction 0
Assignments:
  1  GAIN  real  1
  2  GAIN.SPEC  specification  4
Equations:
  "KZ_Eqn1", block 1: opMinus OUTPUT_ opTimes GAIN INPUT_
Passes:
"""


class WalkThrough(unittest.TestCase):
    def test_the_gain_sets_up_as_shown(self):
        # The driver loads the module through /proc, as the file it checked,
        # where the loader knows no folder of the module's own to look for
        # the model library it links from: it is found along LD_LIBRARY_PATH,
        # from the driver's folder, which the loader knows ($ORIGIN), to the
        # library's (a colon in the tree's path would cut a full path).
        real = os.path.realpath
        way = os.path.relpath(os.path.dirname(real(LIBRARY)), os.path.dirname(real(DRIVER)))
        result = subprocess.run([DRIVER, "--lib", MODULE, "SIGNALGAIN", "--set", "INPUT_=2"],
                                capture_output=True, text=True, env=dict(os.environ, LD_LIBRARY_PATH="$ORIGIN/" + way))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        shown, passes = result.stdout.split("Passes:\n")
        self.assertEqual(shown + "Passes:\n", TRANSCRIPT)
        self.assertRegex(passes, r"^  1 equations?, 3 non-zeros: the passes agree\n$")


if __name__ == "__main__":
    MODULE = sys.argv.pop()
    LIBRARY = sys.argv.pop()
    DRIVER = sys.argv.pop()
    unittest.main()
