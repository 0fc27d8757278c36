// Scripts as the host receives them: the script objects built from a table,
// and the "Initialize" script of the control blocks.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "kz_model.h"

// Checks that two instances of one type answer the same script text, built
// once from one table named "Initialize" into two adjacent objects, the
// first from (table, 0, total) and the second from (table, -1, 0), and that
// the text is `total` characters long and ends in a line feed. Returns its
// lines without their line feeds.
std::vector<std::u16string> InitializeScriptLines(KZ_ModelType& first, KZ_ModelType& second, int total);

// The script objects built so far in this process from `table`, as (index,
// total), in the order they were built.
std::vector<std::pair<int, int>> ScriptObjectsFrom(const char* const* table);

// The same for every table whose first entry, the script's name, is `name`;
// the library keeps its tables to itself.
std::vector<std::pair<int, int>> ScriptObjectsNamed(const char* name);

// The table of the first script object built from a table named `name`, or
// null before any is built.
const char* const* ScriptTableNamed(const char* name);
