#!/usr/bin/env python3
"""scripts/message-kinds.awk, which scripts/bench.sh and scripts/test.sh pass
the benchmark's standard error through, run over the lines of a run: every
line but the host's messages (a progress line, a failure's report) passes as
it comes; the messages go to the file MESSAGES_FILE names, one line per kind
with its count and its first message, where messages that differ only in the
names and numbers they quote are one kind, and one line says how many and
where:
  message_kinds_test.py PROJECT_ROOT
"""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = None  # the project's tree, from the command line
HEADER = "Messages on stderr during the run, by kind, each with its count and the first of them:"


def refused(indices):
    """A refused-values row's messages: one per index, as each sample's set-up gives them."""
    return [f"vlnexp: Structure B1: RXNCONCTYPE(R{k}) is -1, below its lower bound 0" for k in indices]


def said(messages, kinds):
    """The line that says where the messages went, MESSAGES_FILE standing for the file."""
    return (f"The host's messages: {messages}, of {kinds} {'kind' if kinds == 1 else 'kinds'}, each kind with its "
            "count and the first of them in MESSAGES_FILE")


# Each case: the lines the benchmark writes, what passes (the file's name as
# MESSAGES_FILE), and what the file holds.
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
      said(4003, 2)],
     [HEADER,
      "       3  vlnexp: Model B1: NSIGNAL is -1: the range 1 to -1 is empty; none are built",
      "    4000  vlnexp: Structure B1: RXNCONCTYPE(R1) is -1, below its lower bound 0"]),
    ("quoted texts, names within names and numbers of every form",
     ['vlnexp: Model B7: GLOBALSTREAMCLASS is "Bogus", which is not one of "CONVEN"',
      'vlnexp: Model B8: GLOBALSTREAMCLASS is "Other one", which is not one of "CONVEN"',
      "vlnexp: Model B1: X(R1(A)) is 1.5e-3",
      "vlnexp: Model B1: X(R22(BC)) is -20.25e+12"],
     [said(4, 2)],
     [HEADER,
      '       2  vlnexp: Model B7: GLOBALSTREAMCLASS is "Bogus", which is not one of "CONVEN"',
      "       2  vlnexp: Model B1: X(R1(A)) is 1.5e-3"]),
    ("messages that differ in their words are kinds of their own",
     ["vlnexp: Model B1: NSUBCLS is 0, below its lower bound 1",
      "vlnexp: Model B1: NSUBCLS is 10001, above the limit of 10000 elements for any range",
      "vlnexp: Model B1: NPTS is 0, below its lower bound 1",
      "vlnexp: Model B1: NSUBCLS is -3, below its lower bound 1"],
     [said(4, 3)],
     [HEADER,
      "       2  vlnexp: Model B1: NSUBCLS is 0, below its lower bound 1",
      "       1  vlnexp: Model B1: NSUBCLS is 10001, above the limit of 10000 elements for any range",
      "       1  vlnexp: Model B1: NPTS is 0, below its lower bound 1"]),
    # A failure's report is no message of the host's, whatever it starts with.
    ("a sanitizer's report among the messages",
     ["vlnexp: Model B1: NPTS is 0, below its lower bound 1",
      "=================================================================",
      "==4711==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010",
      "    #0 0x4f2b3c in KZ_Matrix::Follow() host/core/array.cpp:211",
      "SUMMARY: AddressSanitizer: heap-use-after-free host/core/array.cpp:211",
      "terminate called after throwing an instance of 'std::bad_alloc'",
      " vlnexp: not at the start of the line"],
     ["=================================================================",
      "==4711==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010",
      "    #0 0x4f2b3c in KZ_Matrix::Follow() host/core/array.cpp:211",
      "SUMMARY: AddressSanitizer: heap-use-after-free host/core/array.cpp:211",
      "terminate called after throwing an instance of 'std::bad_alloc'",
      " vlnexp: not at the start of the line",
      said(1, 1)],
     [HEADER, "       1  vlnexp: Model B1: NPTS is 0, below its lower bound 1"]),
    ("a run without messages says nothing of them and leaves the file empty",
     ["  call PYKX Residuals", "  call PYKX Residuals+Jacobian"],
     ["  call PYKX Residuals", "  call PYKX Residuals+Jacobian"],
     []),
]


class MessageKinds(unittest.TestCase):
    def test_each_run(self):
        program = os.path.join(ROOT, "scripts", "message-kinds.awk")
        # A folder of a name the scripts must take: blanks, quotes, a dollar,
        # a colon, a letter beyond ASCII and a backslash.
        with tempfile.TemporaryDirectory(prefix="kinds 'of' \"$x\": \u00e9\\ ") as folder:
            file = os.path.join(folder, "benchmark-messages.txt")
            for what, written, passed, kept in CASES:
                with self.subTest(what):
                    with open(file, "w", encoding="utf-8") as before:
                        before.write("a message of a run before\n")
                    result = subprocess.run(["awk", "-f", program], input="".join(line + "\n" for line in written),
                                            capture_output=True, text=True, check=True,
                                            env={**os.environ, "MESSAGES_FILE": file})
                    self.assertEqual(result.stdout.replace(file, "MESSAGES_FILE").splitlines(), passed)
                    with open(file, encoding="utf-8") as messages:
                        self.assertEqual(messages.read().splitlines(), kept)


if __name__ == "__main__":
    ROOT = sys.argv.pop(1)
    unittest.main()
