/*
 * Expands one row list three times: for the definitions, then for two compile-time counts.
 */
#include "types/variable_types.h"

#define VARTYPE KZ_CATALOGUE_MEMBERS
#include "types/variable_types.def"

// A missing or doubled row fails here.
#define VARTYPE(NAME, BASE, ...) +1
constexpr int kVariableTypes = 0
#include "types/variable_types.def"
    ;
// A row on any other base adds 0: 188 - 101 = 87 such rows.
#define VARTYPE(NAME, BASE, ...) +std::is_same_v<KZ_##BASE, KZ_REALVARIABLE>
constexpr int kOnRealVariable = 0
#include "types/variable_types.def"
    ;
static_assert(kVariableTypes == 188);
static_assert(kOnRealVariable == 101);
