// The declarations that calling types build with a mode other than 0 (procedures/caller_mode.h).
#pragma once
#include "procedures/caller_mode.h"
#include "procedures/declarations.h"

KZ_CALLER_MODE(PPHASEFAC, 20)
