#include "support/failing_new.h"

#include <cstdlib>
#include <new>

namespace {
long failAfter = -1;
long calls = 0;
}  // namespace

namespace failing_new {
long FailAfter(long skip) {
  const long pending = failAfter;
  failAfter = skip < 0 ? -1 : skip;
  return pending;
}
bool Armed() { return failAfter >= 0; }
long Calls() { return calls; }
}  // namespace failing_new

void* operator new(std::size_t size) {
  ++calls;
  if (failAfter >= 0 && failAfter-- == 0) throw std::bad_alloc();
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
