/*
 * Checks the host's allocator, and the objects and reference counts that rest on it, by how far
 * shared counters move. Each test reads its counters first and compares against those readings, so
 * what ran earlier does not matter. Refusals are armed as a count that the next allocations use
 * up, so each test spends what it arms before it expects a block.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <new>

#include "kz_diagnostic.h"
#include "kz_memory.h"
#include "kz_varparam.h"

namespace {

TEST(HostAllocator, InjectedFailuresReturnNullThenRecover) {
  long live = host_test::LiveBlocks();
  long calls = host_test::AllocationCalls();
  host_test::FailNextAllocations(2);
  EXPECT_EQ(MyAllocate(16), nullptr);
  EXPECT_EQ(MyAllocate(16), nullptr);
  void* block = MyAllocate(16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(host_test::AllocationCalls(), calls + 3);  // failed calls count too
  EXPECT_EQ(host_test::LiveBlocks(), live + 1);
  // Only the real block lowers the live count; freeing null leaves it alone.
  MyFree(block);
  MyFree(nullptr);
  EXPECT_EQ(host_test::LiveBlocks(), live);

  host_test::FailNextAllocations(-3);  // nothing pending
  block = MyAllocate(8);
  EXPECT_NE(block, nullptr);
  MyFree(block);
}

// Every block the allocator has none for counts as memory that ran out,
// whoever asked for it: one a test refuses, and one so large that its
// bookkeeping would wrap its size around.
TEST(HostAllocator, EveryBlockRefusedIsCounted) {
  const long live = host_test::LiveBlocks(), refused = host::BlocksRefused();
  host_test::FailNextAllocations(1);
  EXPECT_EQ(MyAllocate(16), nullptr);
  EXPECT_EQ(MyAllocate(SIZE_MAX), nullptr);
  EXPECT_EQ(MyAllocate(SIZE_MAX - 8), nullptr);
  EXPECT_EQ(host::BlocksRefused(), refused + 3);
  void* block = MyAllocate(16);
  EXPECT_NE(block, nullptr);
  MyFree(block);
  EXPECT_EQ(host::BlocksRefused(), refused + 3);
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST(HostAllocator, HostObjectsLiveInItAndFailCleanly) {
  long live = host_test::LiveBlocks();
  // The one refusal falls on the object's own block, so new throws before any constructor runs and
  // nothing is left to free.
  host_test::FailNextAllocations(1);
  EXPECT_THROW(new KZ_REALPARAMETER(true), std::bad_alloc);
  EXPECT_EQ(host_test::LiveBlocks(), live);

  auto* p = new KZ_REALPARAMETER(true);
  EXPECT_EQ(host_test::LiveBlocks(), live + 1);
  delete p;
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST(ReferenceCounting, LastReleaseDestroys) {
  long live = host_test::LiveBlocks();
  auto* p = new KZ_REALPARAMETER(true);
  // A new object holds no reference: the count goes 0, 1, 2, then 1, and the Release that reaches
  // 0 destroys it.
  EXPECT_EQ(p->AddRef(), 1u);
  EXPECT_EQ(p->AddRef(), 2u);
  EXPECT_EQ(p->Release(), 1u);
  EXPECT_TRUE(KZ_Containable::IsLive(p));
  EXPECT_EQ(p->Release(), 0u);
  // Here p dangles; only its address is asked about.
  EXPECT_FALSE(KZ_Containable::IsLive(p));
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST(ReferenceCounting, ReleaseWithoutReferenceIsReportedNotFatal) {
  auto* p = new KZ_REALPARAMETER(true);
  int before = host::DiagnosticCount();
  // With the count already at 0, Release destroys nothing, so the test still owns the object and
  // must delete it.
  EXPECT_EQ(p->Release(), 0u);
  EXPECT_EQ(host::DiagnosticCount(), before + 1);
  EXPECT_TRUE(KZ_Containable::IsLive(p));
  delete p;
}

}  // namespace
