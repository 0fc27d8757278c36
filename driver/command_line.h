// The driver's command line: its options read and checked before anything
// is loaded.
#pragma once
#include <string>
#include <vector>

#include "library_file.h"
#include "transcript.h"

// A global structure given with --structure NAME=TYPE.
struct StructureOption {
  std::string name, type;
};

// What the command line asks for.
struct CommandLine {
  LibraryFile library;  // the one --lib names; else an empty path
  std::string type;
  // NAME=VALUE of each --set, --list and --fill, and each --script's name,
  // in the order given.
  std::vector<std::string> values, lists, fills, scripts;
  std::vector<StructureOption> structures;
  TranscriptOptions transcript;
  bool help = false, listTypes = false, showVersion = false;
};

// Reads the arguments into `line`: 0, or the exit status of a refusal (or
// of a library --lib names that cannot be looked for), reported. Reading
// stops at --help.
int ReadCommandLine(int argc, char** argv, CommandLine& line);

// Splits NAME=VALUE at the first '='; false, reported with what the option
// `what` wants, when NAME is empty or there is no '='.
bool SplitOption(const char* what, const std::string& option, std::string& name, std::string& value);
