// The distinct points of the polymer stream's molecular-weight distribution.
#include "streams/polymer_stream.h"
#include "types/data_access.h"
#include "types/skipped_data.h"

// RARRAY(k) over the points, duplicates collapsing. A point whose element is
// not there yet (RARRAY read before its index set is made) adds nothing.
const KZ_SetValue& KZ_POLYMERSTREAM::UnionFn85090544() {
  static KZ_SetValue result(8);
  result.Clear(0);
  ReadsCurrent r;
  EachNumber(DistributionPoints(r), [&](int k) {
    if (KZ_INTEGERPARAMETER* point = Element(RARRAY, k)) {
      const int value = point->v();
      result += KZ_IntSetValue(value, value);
    }
  });
  return result;
}
