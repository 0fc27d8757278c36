// The type the command line names, set up in a flowsheet with its
// structures and options, and its transcript.
#pragma once
#include <string>

#include "command_line.h"
#include "dynamic_library.h"

// Makes the type and the structures through the library's factories,
// applies the options, runs the set-up and prints the transcript and the
// scripts asked for; the exit status. `file` is the library's file as
// messages show it.
int SetUpAndPrint(const CommandLine& line, dynamic_library::Handle library, const std::string& file);
