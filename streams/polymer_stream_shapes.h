// Shapes that recur in the polymer stream's equations, over either walker;
// those the streams share are stream_shapes' (streams/stream_shapes.h).
#pragma once
#include <string>

#include "properties/skipped_data.h"
#include "streams/polymer_stream.h"
#include "streams/stream_shapes.h"

namespace polymer_stream {

using stream_shapes::Common;
using stream_shapes::Equal;
using stream_shapes::EqualsProduct;
using stream_shapes::IsOne;
using stream_shapes::ProductEquals;
using stream_shapes::Reciprocal;

// A specified total that the user fixed or a connection gives.
template <class Reader>
bool FixedOrConnected(Reader& r, KZ_REALVARIABLE& x) {
  return r.Val(x.SPEC()) == 4 || r.Val(x.ISCONNECTED());
}

inline std::string IndexText(const char* index) { return index; }
inline std::string IndexText(int index) { return std::to_string(index); }

// Whether `array` holds the element of `index`; notes the element that
// statement N of `owner` would read otherwise.
template <class Array, class First, class... Rest>
bool Holds(SkippedData& skipped, const KZ_Type& owner, int statement, Array& array, First first, Rest... rest) {
  if (FindElement(array, first, rest...)) return true;
  std::string index = IndexText(first);
  ((index += ", " + IndexText(rest)), ...);
  skipped.Note("\"KZ_Eqn%d\" reads %s(%s), which does not exist", statement, array.PathFrom(&owner).c_str(),
               index.c_str());
  return false;
}

}  // namespace polymer_stream
