// The driver's transcript of one instance: members, assignments, equations.
#pragma once
#include <cstdio>

#include "kz_flowsheet.h"

void PrintTranscript(std::FILE* out, const Flowsheet& flowsheet, KZ_ModelType* instance);
