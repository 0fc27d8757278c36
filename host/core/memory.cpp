/*
 * Hands out heap blocks with a marked header in front, by which MyFree recognises them, and keeps
 * counts of calls, live blocks and refusals. The host_test functions read these counts and can
 * make chosen allocations fail.
 */
#include "kz_memory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "kz_diagnostic.h"
#include "message_lines.h"

namespace {
constexpr std::uint64_t kLiveMark = 0x4b5a4d454d4c4956ull;
constexpr std::uint64_t kFreedMark = 0x4b5a4d454d465245ull;
// The alignment makes the header's size a multiple of the strictest one, so the block just after
// it is aligned as malloc's own.
struct alignas(std::max_align_t) Header {
  std::uint64_t mark;
  std::size_t size;
};
int failuresPending = 0;
long failAfter = -1;
long liveBlocks = 0;
long allocationCalls = 0;
long blocksRefused = 0;
std::size_t largestRequest = 0;

// Whether a test makes this call fail.
bool FailedByATest() {
  if (failuresPending > 0) {
    --failuresPending;
    return true;
  }
  // With `failAfter` at 2, two calls pass and the third fails; it then rests at -1, which means
  // off. Calls failed by `failuresPending` do not count it down.
  return failAfter >= 0 && failAfter-- == 0;
}
}  // namespace

void* MyAllocate(std::size_t size) {
  ++allocationCalls;
  if (size > largestRequest) largestRequest = size;
  // A size so large that its header would wrap it around gets no block.
  const bool fits = size <= SIZE_MAX - sizeof(Header);
  auto* header = FailedByATest() || !fits ? nullptr : static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (!header) {
    ++blocksRefused;
    return nullptr;
  }
  header->mark = kLiveMark;
  header->size = size;
  ++liveBlocks;
  return header + 1;
}

void MyFree(void* block) {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->mark != kLiveMark) {
    // Lines still waiting go out first, so that they precede this last message.
    message_lines::Flush();
    std::fprintf(stderr, "vlnexp: MyFree of a block the host allocator did not hand out\n");
    std::abort();
  }
  header->mark = kFreedMark;
  --liveBlocks;
  std::free(header);
}

long host::BlocksRefused() { return blocksRefused; }

namespace host_test {
void FailNextAllocations(int count) { failuresPending = count < 0 ? 0 : count; }
void FailAllocationAfter(long skip) { failAfter = skip < 0 ? -1 : skip; }
long LiveBlocks() { return liveBlocks; }
long AllocationCalls() { return allocationCalls; }
std::size_t TakeLargestRequest() { return std::exchange(largestRequest, 0); }
}  // namespace host_test
