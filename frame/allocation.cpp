// The library's allocation operators. They draw on the host allocator and stay
// inside the library (frame/local_symbols.map), so they take over allocation
// for nothing else in the process. A null result is passed on unchanged: every place that
// creates an object for the host checks it before constructing.
#include <cstddef>
#include <new>

#include "kz_memory.h"

void* operator new(std::size_t size) { return MyAllocate(size); }
void* operator new[](std::size_t size) { return MyAllocate(size); }
void operator delete(void* block) noexcept { MyFree(block); }
void operator delete[](void* block) noexcept { MyFree(block); }
void operator delete(void* block, std::size_t) noexcept { MyFree(block); }
void operator delete[](void* block, std::size_t) noexcept { MyFree(block); }
