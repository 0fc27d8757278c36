// A count as the driver writes it, its noun agreeing with the number.
#pragma once
#include <string>

// "1 equation", "2 equations", "0 equations".
inline std::string Counted(long long count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}
