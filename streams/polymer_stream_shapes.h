// Shapes that recur in the polymer stream's equations, over either walker;
// those the streams share are stream_shapes' (streams/stream_shapes.h).
#pragma once
#include "streams/polymer_stream.h"
#include "streams/stream_shapes.h"

namespace polymer_stream {

// A specified total that the user fixed or a connection gives.
template <class Reader>
bool FixedOrConnected(Reader& r, KZ_REALVARIABLE& x) {
  return r.Val(x.SPEC()) == 4 || r.Val(x.ISCONNECTED());
}

}  // namespace polymer_stream
