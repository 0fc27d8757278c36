// The driver's usage lines, printed when it is run without arguments, and
// its help, printed after them for --help. Every line of the help that
// begins with "  vlnexp " is a command that runs as written, with vlnexp on
// PATH (itself or a link to it), from any folder.
#pragma once

extern const char kUsage[];
extern const char kHelp[];
