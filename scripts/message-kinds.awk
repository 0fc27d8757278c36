# The benchmark's standard error, as scripts/bench.sh and scripts/test.sh show
# it: the host's messages (the lines that start "vlnexp: "), which the
# figures' set-ups provoke on purpose, are counted by kind and, when the input
# ends, written to the file the environment's MESSAGES_FILE names, each kind
# once with its count and its first message, and said in one line; every other
# line (a progress line, a failure's report) passes as it comes. The file is
# left empty where there were none. Messages that differ only in the names and
# numbers they quote (one per index of a refused-values row) are one kind:
# their quoted texts, their parenthesised names and their numbers do not count.
/^vlnexp: / {
  kind = $0
  gsub(/"[^"]*"/, "\002", kind)
  while (gsub(/\([^()]*\)/, "\001", kind)) {}
  gsub(/-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?/, "0", kind)
  if (!(kind in count)) {
    order[++kinds] = kind
    first[kind] = $0
  }
  ++count[kind]
  ++messages
  next
}
{ print; fflush() }
END {
  file = ENVIRON["MESSAGES_FILE"]
  printf "" > file
  if (!kinds) exit
  print "Messages on stderr during the run, by kind, each with its count and the first of them:" > file
  for (i = 1; i <= kinds; ++i) printf "%8d  %s\n", count[order[i]], first[order[i]] > file
  close(file)
  printf "The host's messages: %d, of %d %s, each kind with its count and the first of them in %s\n", messages, kinds,
         kinds == 1 ? "kind" : "kinds", file
}
