# The benchmark's standard error, as scripts/bench.sh shows it: its progress
# lines (indented) pass as they come; the host's messages are counted by kind
# and said when the input ends, each kind once with its count and its first
# message. Messages that differ only in the names and numbers they quote (one
# per index of a refused-values row) are one kind: their quoted texts, their
# parenthesised names and their numbers do not count.
/^  / { print; fflush(); next }
{
  kind = $0
  gsub(/"[^"]*"/, "\002", kind)
  while (gsub(/\([^()]*\)/, "\001", kind)) {}
  gsub(/-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?/, "0", kind)
  if (!(kind in count)) {
    order[++kinds] = kind
    first[kind] = $0
  }
  ++count[kind]
}
END {
  if (kinds) print "Messages on stderr during the run, by kind, each with its count and the first of them:"
  for (i = 1; i <= kinds; ++i) printf "%8d  %s\n", count[order[i]], first[order[i]]
}
