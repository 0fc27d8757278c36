// The driver's transcript of one instance: members, assignments, equations.
#pragma once
#include <cstdio>

#include "kz_flowsheet.h"

// With `calls`, each procedure-call line also gives the declaration's mode,
// the call identifier, the flag and the registered arguments.
void PrintTranscript(std::FILE* out, const Flowsheet& flowsheet, KZ_ModelType* instance, bool calls);
