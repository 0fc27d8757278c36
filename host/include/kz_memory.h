// The host allocator. Every block the model library takes comes from here.
#pragma once
#include <cstddef>
#include "vlnexp_api.h"

VLNEXP_API void* MyAllocate(std::size_t size);
VLNEXP_API void MyFree(void* block);

// The stand-in's own hooks for the tests.
namespace host_test {
// Makes the next `count` calls of MyAllocate fail (return null).
VLNEXP_STANDIN VLNEXP_API void FailNextAllocations(int count);
// Makes one call of MyAllocate fail: the one after the next `skip` calls
// (0: the next one). A negative `skip` cancels it.
VLNEXP_STANDIN VLNEXP_API void FailAllocationAfter(long skip);
// Blocks handed out by MyAllocate and not yet freed.
VLNEXP_STANDIN VLNEXP_API long LiveBlocks();
// Calls of MyAllocate so far, failed ones included.
VLNEXP_STANDIN VLNEXP_API long AllocationCalls();
// The largest block asked of MyAllocate since the last call, failed asks
// included; the call starts the count again.
VLNEXP_STANDIN VLNEXP_API std::size_t TakeLargestRequest();
}  // namespace host_test
