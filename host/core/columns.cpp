/*
 * Keeps one map from a term's address to its column, filled on first request, so the map's size is
 * the next free number.
 */
#include "columns.h"

#include <unordered_map>

#include "kz_model.h"

namespace {
std::unordered_map<const KZ_Containable*, int>& Columns() {
  static std::unordered_map<const KZ_Containable*, int> columns;
  return columns;
}
}  // namespace

int KZ_ModelType::ColumnOf(const KZ_Containable* term) {
  auto& columns = Columns();
  return columns.try_emplace(term, static_cast<int>(columns.size())).first->second;
}

void host::ForgetColumns() { Columns().clear(); }
