// The host allocator. Every block the model library takes comes from here.
#pragma once
#include <cstddef>

void* MyAllocate(std::size_t size);
void MyFree(void* block);

namespace host_test {
// Makes the next `count` calls of MyAllocate fail (return null).
void FailNextAllocations(int count);
// Makes one call of MyAllocate fail: the one after the next `skip` calls
// (0: the next one). A negative `skip` cancels it.
void FailAllocationAfter(long skip);
// Blocks handed out by MyAllocate and not yet freed.
long LiveBlocks();
// Calls of MyAllocate so far, failed ones included.
long AllocationCalls();
}  // namespace host_test
