// The host's table of the objects that exist answers IsLive for each object
// through any order of making and destroying, however their slots collide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <sys/mman.h>

#include "kz_live_objects.h"
#include "kz_object.h"
#include "pellicon.h"

namespace {

TEST(LiveObjects, EachObjectIsLiveUntilItGoes) {
  // Enough objects to grow the table several times; they go in a shuffled
  // order, so that runs of colliding slots close up from their middle.
  constexpr int kObjects = 5000;
  std::vector<std::unique_ptr<KZ_REALVARIABLE>> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(std::make_unique<KZ_REALVARIABLE>());
  std::vector<const KZ_Containable*> addresses;
  for (const auto& object : objects) addresses.push_back(object.get());
  for (const KZ_Containable* object : addresses) EXPECT_TRUE(KZ_Containable::IsLive(object));

  std::vector<int> order(kObjects);
  for (int i = 0; i < kObjects; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(65));
  std::vector<bool> gone(kObjects, false);
  for (int step = 0; step < kObjects; ++step) {
    const int i = order[step];
    objects[i].reset();
    gone[i] = true;
    // Checked at a few points on the way: a wrong shift loses an object
    // that still exists, or keeps one that went.
    if (step % 997 == 0 || step == kObjects / 2) {
      for (int j = 0; j < kObjects; ++j) ASSERT_EQ(KZ_Containable::IsLive(addresses[j]), !gone[j]) << step << " " << j;
    }
  }
  for (const KZ_Containable* object : addresses) EXPECT_FALSE(KZ_Containable::IsLive(object));
  EXPECT_FALSE(KZ_Containable::IsLive(nullptr));
}

TEST(LiveObjects, ObjectsWhoseSlotsCollideGoInAnyOrder) {
  // Addresses 64 KiB apart, as an allocator lays out large blocks, differ
  // only in the bits above 16: a table that homed them by their low bits
  // would put them all in one run of probes, which every removal closes up.
  constexpr int kObjects = 200;
  constexpr size_t kStride = 64 * 1024;
  std::vector<unsigned char> room(kObjects * kStride + alignof(std::max_align_t));
  unsigned char* base = room.data() + (-reinterpret_cast<std::uintptr_t>(room.data()) % alignof(std::max_align_t));
  std::vector<KZ_REALVARIABLE*> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(new (base + i * kStride) KZ_REALVARIABLE);
  std::vector<int> order(kObjects);
  for (int i = 0; i < kObjects; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(240));
  std::vector<bool> gone(kObjects, false);
  for (int i : order) {
    objects[i]->~KZ_REALVARIABLE();
    gone[i] = true;
    for (int j = 0; j < kObjects; ++j) ASSERT_EQ(KZ_Containable::IsLive(objects[j]), !gone[j]) << i << " " << j;
  }
}

// Objects that lie a power of two apart, as an allocator lays out blocks of
// one size, are found in a few probes each, as objects spread at random are:
// every bit of the address counts, not only those below the stride.
TEST(LiveObjects, ObjectsARegularStrideApartTakeFewProbes) {
  constexpr int kObjects = 1000;
  for (const size_t stride : {size_t{4} << 10, size_t{64} << 10, size_t{1} << 20}) {
    // Room for them all, of which only the pages the objects lie on are touched.
    const size_t bytes = kObjects * stride;
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(room, MAP_FAILED) << stride;
    std::vector<KZ_REALVARIABLE*> objects;
    const unsigned long before = host::LiveObjectProbes();
    for (int i = 0; i < kObjects; ++i) objects.push_back(new (static_cast<char*>(room) + i * stride) KZ_REALVARIABLE);
    for (const KZ_REALVARIABLE* object : objects) EXPECT_TRUE(KZ_Containable::IsLive(object));
    for (KZ_REALVARIABLE* object : objects) object->~KZ_REALVARIABLE();
    const double perOperation = static_cast<double>(host::LiveObjectProbes() - before) / (3 * kObjects);
    // A table at most two thirds full passes on average about 4 slots for an
    // object made (a miss) and 1 for one looked up or gone (a hit): 2 an
    // operation. Objects that shared a home would pass hundreds.
    EXPECT_LT(perOperation, 3.0) << "objects " << stride << " bytes apart";
    munmap(room, bytes);
  }
}

TEST(LiveObjects, ACopyIsLiveOnItsOwn) {
  auto original = std::make_unique<KZ_REALVARIABLE>();
  auto copy = std::make_unique<KZ_REALVARIABLE>(*original);
  const KZ_Containable* first = original.get();
  original.reset();
  EXPECT_FALSE(KZ_Containable::IsLive(first));
  EXPECT_TRUE(KZ_Containable::IsLive(copy.get()));
}

}  // namespace
