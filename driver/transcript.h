// The driver's transcript of one instance: members, assignments, equations,
// and whether its two equation passes agree.
#pragma once
#include <cstdio>
#include <string>

#include "kz_flowsheet.h"

struct TranscriptOptions {
  // Each procedure-call line also gives the declaration's mode, the call
  // identifier, the flag and the registered arguments.
  bool calls = false;
  // Each equation line also gives its residual at the current values, and
  // each run-time condition whether it holds.
  bool residuals = false;
};

void PrintTranscript(std::FILE* out, const Flowsheet& flowsheet, KZ_ModelType* instance,
                     const TranscriptOptions& options);

// The script `name` the instance hands over, with its length in characters;
// false when it hands over none of that name.
bool PrintScript(std::FILE* out, KZ_ModelType* instance, const std::string& name);
