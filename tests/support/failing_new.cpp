/*
 * Replaces the program's global allocation functions with ones over malloc that count calls and
 * throw on demand. The single failure and the lasting one are separate countdowns, and CountCall
 * consults them before memory is taken. Array forms go through the scalar ones, so each counts
 * once.
 */
#include "support/failing_new.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
// In both countdowns -1 means nothing is armed and 0 means the next call fails.
long failAfter = -1;
long failEveryCallAfter = -1;
long calls = 0;
}  // namespace

namespace failing_new {
long FailAfter(long skip) {
  const long pending = failAfter;
  failAfter = skip < 0 ? -1 : skip;
  return pending;
}
void FailEveryCallAfter(long skip) { failEveryCallAfter = skip < 0 ? -1 : skip; }
bool Armed() { return failAfter >= 0; }
long Calls() { return calls; }
}  // namespace failing_new

namespace {
// Counts the call, and fails it where one is to fail.
void CountCall() {
  ++calls;
  // The decrement disarms the failure as it throws: after FailAfter(2) the counter goes 2, 1, 0,
  // and the third call throws and leaves -1.
  if (failAfter >= 0 && failAfter-- == 0) throw std::bad_alloc();
  // This counter stays at 0, so later calls keep throwing until it is set again.
  if (failEveryCallAfter == 0) throw std::bad_alloc();
  if (failEveryCallAfter > 0) --failEveryCallAfter;
}
}  // namespace

void* operator new(std::size_t size) {
  CountCall();
  // malloc(0) may return null, which would look like exhausted memory.
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

// Over-aligned blocks, which memory resources ask their upstream for, count
// and fail the same way.
void* operator new(std::size_t size, std::align_val_t alignment) {
  CountCall();
  void* block = nullptr;
  // posix_memalign refuses alignments below a pointer's size, so smaller ones are raised.
  if (posix_memalign(&block, std::max(static_cast<std::size_t>(alignment), sizeof(void*)), size ? size : 1) == 0)
    return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
