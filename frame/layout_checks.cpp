// Sizes the host and the routine libraries rely on, checked when the library
// is compiled. The library is a 32-bit Windows DLL, whose C-convention text
// arrays start with 4-byte pointer slots; the Linux build keeps the
// platform's own widths (pointers, pointer slots, long and size_t of 8 bytes).
#include <cstddef>

#include "frame/entry_points.h"

static_assert(sizeof(JacDataBlock) == 92, "a _JacData block is a count and 22 values of 32 bits");

#ifdef _WIN32
static_assert(sizeof(void*) == 4, "the library is a 32-bit DLL");
static_assert(sizeof(long) == 4, "the host's long results are 32 bits");
static_assert(sizeof(std::size_t) == 4, "sizes are 32 bits");
#endif
