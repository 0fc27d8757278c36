/*
 * Expands one list of parameter types four times: first for the classes' members, then to count
 * its rows by base class while compiling.
 */
#include "types/parameter_types.h"

#define PARAMTYPE KZ_CATALOGUE_MEMBERS
#include "types/parameter_types.def"

// A missing or doubled row fails here.
#define PARAMTYPE(NAME, BASE, ...) +std::is_same_v<KZ_##BASE, KZ_STRINGPARAMETER>
constexpr int kStringParameters = 0
#include "types/parameter_types.def"
    ;
#define PARAMTYPE(NAME, BASE, ...) +std::is_same_v<KZ_##BASE, KZ_REALPARAMETER>
constexpr int kRealParameters = 0
#include "types/parameter_types.def"
    ;
#define PARAMTYPE(NAME, BASE, ...) +std::is_same_v<KZ_##BASE, KZ_INTEGERPARAMETER>
constexpr int kIntegerParameters = 0
#include "types/parameter_types.def"
    ;
// Adding a row means raising its base's count here; swapping one row for another of the same base
// passes unnoticed.
static_assert(kStringParameters == 85);
static_assert(kRealParameters == 3);
static_assert(kIntegerParameters == 1);
