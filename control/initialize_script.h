// The lines that open the "Initialize" script of every control block, for
// its line table: the script's name, these lines, the block's own, null.
#pragma once

#define KZ_INITIALIZE_OPENING_LINES                                                                                    \
  "' Initialize controller parameters using steady state values\n", "' of measured and manipulated variables\n", "\n", \
      "On Error Resume Next\n"
