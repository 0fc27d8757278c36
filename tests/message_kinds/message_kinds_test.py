#!/usr/bin/env python3
"""scripts/message-kinds.awk, which scripts/bench.sh passes the benchmark's
standard error through, run over the lines of a run: the progress lines pass
as they come, and the host's messages follow, one line per kind with its count
and its first message, where messages that differ only in the names and
numbers they quote are one kind:
  message_kinds_test.py PROJECT_ROOT
"""
import os
import subprocess
import sys
import unittest

ROOT = None  # the project's tree, from the command line
HEADER = "Messages on stderr during the run, by kind, each with its count and the first of them:"


def refused(indices):
    """A refused-values row's messages: one per index, as each sample's set-up gives them."""
    return [f"vlnexp: Structure B1: RXNCONCTYPE(R{k}) is -1, below its lower bound 0" for k in indices]


# Each case: the lines the benchmark writes, and what the fold prints.
CASES = [
    ("one kind per index of a refused-values row, the notes of each set-up again and again",
     ["  set-up of a material stream",
      "vlnexp: Model B1: NSIGNAL is -1: the range 1 to -1 is empty; none are built",
      "vlnexp: Model B1: NSIGNAL is -1: the range 1 to -1 is empty; none are built",
      "  set-up of values refused against values valid",
      *refused(range(1, 1001)), *refused(range(1, 2001)), *refused(range(1, 1001)),
      "vlnexp: Model B1: NSIGNAL is -1: the range 1 to -1 is empty; none are built",
      "  set-up of 100 subclasses"],
     ["  set-up of a material stream",
      "  set-up of values refused against values valid",
      "  set-up of 100 subclasses",
      HEADER,
      "       3  vlnexp: Model B1: NSIGNAL is -1: the range 1 to -1 is empty; none are built",
      "    4000  vlnexp: Structure B1: RXNCONCTYPE(R1) is -1, below its lower bound 0"]),
    ("quoted texts, names within names and numbers of every form",
     ['vlnexp: Model B7: GLOBALSTREAMCLASS is "Bogus", which is not one of "CONVEN"',
      'vlnexp: Model B8: GLOBALSTREAMCLASS is "Other one", which is not one of "CONVEN"',
      "vlnexp: Model B1: X(R1(A)) is 1.5e-3",
      "vlnexp: Model B1: X(R22(BC)) is -20.25e+12"],
     [HEADER,
      '       2  vlnexp: Model B7: GLOBALSTREAMCLASS is "Bogus", which is not one of "CONVEN"',
      "       2  vlnexp: Model B1: X(R1(A)) is 1.5e-3"]),
    ("messages that differ in their words are kinds of their own",
     ["vlnexp: Model B1: NSUBCLS is 0, below its lower bound 1",
      "vlnexp: Model B1: NSUBCLS is 10001, above the limit of 10000 elements for any range",
      "vlnexp: Model B1: NPTS is 0, below its lower bound 1",
      "vlnexp: Model B1: NSUBCLS is -3, below its lower bound 1"],
     [HEADER,
      "       2  vlnexp: Model B1: NSUBCLS is 0, below its lower bound 1",
      "       1  vlnexp: Model B1: NSUBCLS is 10001, above the limit of 10000 elements for any range",
      "       1  vlnexp: Model B1: NPTS is 0, below its lower bound 1"]),
    ("a run without messages says nothing of them",
     ["  call PYKX Residuals", "  call PYKX Residuals+Jacobian"],
     ["  call PYKX Residuals", "  call PYKX Residuals+Jacobian"]),
]


class MessageKinds(unittest.TestCase):
    def test_each_run(self):
        program = os.path.join(ROOT, "scripts", "message-kinds.awk")
        for what, written, printed in CASES:
            with self.subTest(what):
                result = subprocess.run(["awk", "-f", program], input="".join(line + "\n" for line in written),
                                        capture_output=True, text=True, check=True)
                self.assertEqual(result.stdout.splitlines(), printed)


if __name__ == "__main__":
    ROOT = sys.argv.pop(1)
    unittest.main()
