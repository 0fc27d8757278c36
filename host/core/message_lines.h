// The host's messages on standard error, a line each, each written whole.
// While a set-up runs, which may refuse thousands of values, its lines wait
// and go out together, in their order, when it ends: a call to the system
// for each line would cost more than making it. On a terminal, where someone
// watches them come, they go out as they come. Private to the host.
#pragma once
#include <string_view>

namespace message_lines {
// While held (nested, the outermost decides), lines wait, unless standard
// error is a terminal; released, the lines waiting go out.
void Hold();
void Release();
// A whole line, its newline included: out at once, or waiting while held.
// Those waiting go out first when it would not fit beside them, and before
// the process ends: by exit, by an exception no one catches, or by a signal
// that ends it (an abort, a fault, an interrupt, a termination, a hang-up, a
// quit, a processor-time limit, an alarm, a user's signal, a broken pipe).
void Write(std::string_view line);
// The lines waiting, out now: before anything else is written to standard
// error, and before the process ends.
void Flush();
}  // namespace message_lines
