// The "Initialize" script of the control blocks as the host receives it.
#pragma once
#include <string>
#include <vector>

#include "kz_model.h"

// Checks that two instances of one type answer the same script text, built
// once from one table named "Initialize" into two adjacent objects, the
// first from (table, 0, total) and the second from (table, -1, 0), and that
// the text is `total` characters long and ends in a line feed. Returns its
// lines without their line feeds.
std::vector<std::u16string> InitializeScriptLines(KZ_ModelType& first, KZ_ModelType& second, int total);
