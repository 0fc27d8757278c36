// Whether a set, as the host shows it, holds an element: what an array bound
// over it follows (types/elements.h).
//
// The host answers membership by a walk of the set. A set of many names is
// indexed here instead, its names found in constant time: an index is built
// at the set's first question and kept while it can be trusted. A name it
// finds is taken only where the set still holds it at the place the index
// gives, so that an answer "held" is always the set's own. An answer "not
// held" is trusted until anything may have changed the set's value: the
// library's own assignments to a set (SetChanged), and anything the host
// does between the library's operations (SetsMayChange, at each one's start,
// and where an instance of the library ends, whose sets may be made again at
// the same address). An index that cannot be trusted so is built again at
// the next such answer.
#pragma once
#include "frame/api.h"
#include "kz_set.h"

TAVRELO_API bool SetHolds(const KZ_Set& set, const char* name);
TAVRELO_API bool SetHolds(const KZ_Set& set, int number);

// The library gave `set` a value.
TAVRELO_API void SetChanged(const KZ_Set& set);
// The host may have given any set a value since.
TAVRELO_API void SetsMayChange();
