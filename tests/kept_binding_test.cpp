// The bindings a slot's owner keeps for the arrays of the host's own that
// fill its slots (KeptBinding, frame/arrays.h): such an array answers from
// the sets its owner bound it over while it fills its slot and the owner
// keeps the binding, and as the host does otherwise. A slot bound again
// over another array, over the same one or over one of the library's,
// keepers that end one after the other, a binding forgotten and kept again,
// and an array the host makes where one it released was, each leave every
// binding answering for its own array alone.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>

#include "frame/virtual.h"
#include "kz_host_options.h"
#include "kz_refs.h"
#include "support/deadline.h"
#include "types/elements.h"

namespace {

using Parameter = KZ_REALPARAMETER;

// An array of the host's own, made in one of three blocks, the first free
// one first, as an allocator hands out again the block given back last: an array
// made once another has ended takes its address.
class HostArray : public KZ_BASE_I {
 public:
  KZ_Type* NewElement() override { return new Parameter(true); }
  static void* operator new(std::size_t size) {
    for (Block& block : blocks)
      if (!block.used && size <= sizeof block.bytes) {
        block.used = true;
        return block.bytes;
      }
    throw std::bad_alloc();
  }
  static void operator delete(void* memory) {
    for (Block& block : blocks)
      if (block.bytes == memory) block.used = false;
  }
  // The arrays alive.
  static int Alive() {
    int alive = 0;
    for (const Block& block : blocks) alive += block.used;
    return alive;
  }

 private:
  struct Block {
    alignas(std::max_align_t) unsigned char bytes[1024];
    bool used;
  };
  static inline Block blocks[3];
};

// A keeper whose memory, once it has ended, holds nothing a pointer could
// follow, as memory given back may: a binding still linked to it is found
// at the next look-up, which fails.
class Keeper {
 public:
  Keeper() { new (memory_) KeptBinding; }
  ~Keeper() { End(); }
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;
  KeptBinding* operator->() { return std::launder(reinterpret_cast<KeptBinding*>(memory_)); }
  void End() {
    if (ended_) return;
    operator->()->~KeptBinding();
    std::memset(memory_, 0xA5, sizeof memory_);
    ended_ = true;
  }

 private:
  alignas(KeptBinding) unsigned char memory_[sizeof(KeptBinding)];
  bool ended_ = false;
};

class KeptBindings : public ::testing::Test {
 protected:
  KeptBindings() {
    owner.SetOwnerAndName(nullptr, "OWNER");
    low.AddProperty(&owner, "LOW", nullptr, KZ_DirNone, false);
    high.AddProperty(&owner, "HIGH", nullptr, KZ_DirNone, false);
    slot.AddProperty(&owner, "SLOT", nullptr, KZ_DirNone, false);
    other.AddProperty(&owner, "OTHER", nullptr, KZ_DirNone, false);
    third.AddProperty(&owner, "THIRD", nullptr, KZ_DirNone, false);
    low.AssignUser(KZ_IntSetValue(1, 2));
    high.AssignUser(KZ_IntSetValue(3, 4));
    middle.AssignUser(KZ_IntSetValue(5, 6));
    SetsMayChange();  // as each operation of the library's begins
  }

  // `array`, which fills `into`, bound over `set` by the host and kept by
  // `keeper` as the slot's owner keeps it.
  static void Bind(Keeper& keeper, KZ_Virtual<KZ_ARRAY_I<Parameter>>& into, KZ_BASE_I& array, KZ_Set& set) {
    array.SetDim(set);
    KZ_Set* sets[] = {&set};
    keeper->Keep(into, array).RecordSets(sets, 1);
  }
  static bool Holds(const KZ_BASE_I& array, int i) { return ElementIn(array, i) != nullptr; }

  KZ_GENERICMODEL owner;
  KZ_INTEGERSET low;
  KZ_INTEGERSET high;
  KZ_INTEGERSET middle;
  KZ_Virtual<KZ_ARRAY_I<Parameter>> slot;
  KZ_Virtual<KZ_ARRAY_I<Parameter>> other;
  KZ_Virtual<KZ_ARRAY_I<Parameter>> third;
};

// An array the driver's --fill makes: answered from the sets its owner bound
// it over while it fills its slot and the owner keeps the binding, as the
// host does once it leaves the slot or the owner ends, whatever Find makes.
TEST_F(KeptBindings, AnArrayOfTheHostsInASlotAnswersFromTheSetsItsOwnerBoundItOver) {
  const host::ScopedHostOptions options({.findAnyIndex = true});
  auto* array = new HostArray;
  auto* another = new HostArray;
  array->AddRef();  // each outlives its turns in the slot
  another->AddRef();
  HostLinks::FillVirtual(slot, array);
  {
    Keeper keeper;
    Bind(keeper, slot, *array, low);
    EXPECT_TRUE(Holds(*array, 2));
    EXPECT_FALSE(Holds(*array, 3));
    HostLinks::FillVirtual(slot, another);
    EXPECT_TRUE(Holds(*array, 4)) << "out of its slot, the host's to answer";
    EXPECT_TRUE(Holds(*another, 5)) << "bound by no owner";
    HostLinks::FillVirtual(slot, array);
    EXPECT_FALSE(Holds(*array, 6)) << "back in its slot";
  }
  EXPECT_TRUE(Holds(*array, 6)) << "the binding forgotten as its keeper ends";
  HostLinks::FillVirtual(slot, nullptr);
  array->Release();
  another->Release();
}

// The owner binds its slot again, over the array that fills it now: another
// array, or the one it kept, kept again. The binding answers for that array
// from its new set alone, lets go an array it kept before, and answers for
// no other array, nor for any once its keeper ends.
TEST_F(KeptBindings, ASlotBoundAgainAnswersForTheArrayThatFillsItNow) {
  const host::ScopedHostOptions options({.findAnyIndex = true});
  for (const bool sameArray : {true, false}) {
    SCOPED_TRACE(sameArray ? "the same array kept again" : "another array in the slot");
    const Deadline deadline(10, "a look-up among the kept bindings did not end: their list loops");
    auto* first = new HostArray;
    first->AddRef();  // the test's, beside the slot's
    auto* now = sameArray ? first : new HostArray;
    if (!sameArray) now->AddRef();
    auto* unkept = new HostArray;
    unkept->AddRef();
    HostLinks::FillVirtual(other, unkept);
    {
      Keeper keeper;
      HostLinks::FillVirtual(slot, first);
      Bind(keeper, slot, *first, low);
      HostLinks::FillVirtual(slot, now);
      Bind(keeper, slot, *now, high);
      EXPECT_TRUE(Holds(*now, 3));
      EXPECT_FALSE(Holds(*now, 1)) << "answered from the set it is bound over now";
      EXPECT_TRUE(Holds(*unkept, 9)) << "kept by no owner";
      EXPECT_EQ(HostArray::Alive(), sameArray ? 2 : 3);
      if (!sameArray) {
        EXPECT_TRUE(Holds(*first, 9)) << "out of its slot, the host's to answer";
        EXPECT_EQ(first->Release(), 0u) << "the array kept before is let go";
      }
      keeper.End();
      EXPECT_TRUE(Holds(*now, 1)) << "the host's to answer once its keeper ends";
    }
    HostLinks::FillVirtual(slot, nullptr);
    HostLinks::FillVirtual(other, nullptr);
    EXPECT_EQ(now->Release(), 0u) << "no binding holds it once its keeper ends";
    EXPECT_EQ(unkept->Release(), 0u);
  }
}

// The owner binds its slot again over an array of the library's, which
// keeps its own binding: the host's array kept before is let go, and answers
// as the host does.
TEST_F(KeptBindings, ASlotBoundAgainOverAnArrayOfTheLibrarysLetsTheKeptArrayGo) {
  const host::ScopedHostOptions options({.findAnyIndex = true});
  Keeper keeper;
  auto* kept = new HostArray;
  kept->AddRef();  // the test's, beside the slot's
  auto* library = new KZ_ARRAY_I<Parameter>;
  HostLinks::FillVirtual(slot, kept);
  Bind(keeper, slot, *kept, low);
  HostLinks::FillVirtual(slot, library);
  Bind(keeper, slot, *library, high);
  EXPECT_TRUE(Holds(*library, 3));
  EXPECT_FALSE(Holds(*library, 1)) << "answered from its own binding";
  EXPECT_EQ(kept->Release(), 0u) << "let go by its binding";
  HostLinks::FillVirtual(slot, nullptr);
}

// Two slots' bindings, the one kept last at the head of the list: whichever
// keeper ends first, the other answers from its binding, and once both have
// ended each array is the host's to answer.
TEST_F(KeptBindings, KeepersThatEndInTurnLeaveTheOthersBindingsWhole) {
  const host::ScopedHostOptions options({.findAnyIndex = true});
  for (const bool lastKeptEndsFirst : {true, false}) {
    SCOPED_TRACE(lastKeptEndsFirst ? "the one kept last ends first" : "the one kept first ends first");
    auto* lows = new HostArray;
    auto* highs = new HostArray;
    HostLinks::FillVirtual(slot, lows);
    HostLinks::FillVirtual(other, highs);
    {
      Keeper keptFirst;
      Keeper keptLast;
      Bind(keptFirst, slot, *lows, low);
      Bind(keptLast, other, *highs, high);
      KZ_BASE_I& ending = lastKeptEndsFirst ? *highs : *lows;
      KZ_BASE_I& staying = lastKeptEndsFirst ? *lows : *highs;
      (lastKeptEndsFirst ? keptLast : keptFirst).End();
      EXPECT_TRUE(Holds(ending, 9)) << "its keeper ended";
      EXPECT_FALSE(Holds(staying, 9)) << "its keeper stays";
      (lastKeptEndsFirst ? keptFirst : keptLast).End();
      EXPECT_TRUE(Holds(*lows, 9));
      EXPECT_TRUE(Holds(*highs, 9));
    }
    HostLinks::FillVirtual(slot, nullptr);
    HostLinks::FillVirtual(other, nullptr);
    EXPECT_EQ(HostArray::Alive(), 0);
  }
}

// A binding forgotten, as its slot is bound over an array of the library's,
// kept again over its array and forgotten again: at the list's end, at its
// head and between two others. The others answer for their own arrays
// throughout, a look-up of the forgotten one's array ends, and once the
// keepers end each array is the host's to answer.
TEST_F(KeptBindings, ABindingForgottenKeptAgainAndForgottenAgainLeavesTheListWhole) {
  const host::ScopedHostOptions options({.findAnyIndex = true});
  struct Case {
    const char* what;
    int kept;       // bindings, kept in the order of the slots
    int forgotten;  // the one forgotten twice, by that order
  };
  KZ_Virtual<KZ_ARRAY_I<Parameter>>* slots[] = {&slot, &other, &third};
  KZ_Set* sets[] = {&low, &high, &middle};
  const int inside[] = {1, 3, 5};  // an index of each set, in no other
  for (const auto& [what, kept, forgotten] :
       {Case{"the first of two kept, at the list's end", 2, 0}, Case{"the last of two kept, at its head", 2, 1},
        Case{"the second of three kept, between the others", 3, 1}}) {
    SCOPED_TRACE(what);
    const Deadline deadline(10, "a look-up among the kept bindings did not end: their list loops");
    auto* library = new KZ_ARRAY_I<Parameter>;
    library->AddRef();  // the test's, beside the slot's
    HostArray* arrays[3] = {};
    {
      Keeper keepers[3];
      for (int k = 0; k < kept; ++k) {
        arrays[k] = new HostArray;
        arrays[k]->AddRef();  // each outlives its turns in its slot
        HostLinks::FillVirtual(*slots[k], arrays[k]);
        Bind(keepers[k], *slots[k], *arrays[k], *sets[k]);
      }
      // The others, each answered from its own set alone.
      const auto expectOthersKept = [&](const char* when) {
        for (int k = 0; k < kept; ++k)
          if (k != forgotten) {
            EXPECT_TRUE(Holds(*arrays[k], inside[k])) << when << ": slot " << k;
            EXPECT_FALSE(Holds(*arrays[k], 9)) << when << ": slot " << k;
            EXPECT_FALSE(Holds(*arrays[k], inside[forgotten])) << when << ": slot " << k;
          }
      };
      HostArray& again = *arrays[forgotten];
      const auto forget = [&](const char* when) {
        HostLinks::FillVirtual(*slots[forgotten], library);
        Bind(keepers[forgotten], *slots[forgotten], *library, *sets[forgotten]);
        EXPECT_TRUE(Holds(again, 9)) << when << ": out of its slot, the host's to answer";
        expectOthersKept(when);
      };
      forget("forgotten");
      HostLinks::FillVirtual(*slots[forgotten], &again);
      Bind(keepers[forgotten], *slots[forgotten], again, *sets[forgotten]);
      EXPECT_TRUE(Holds(again, inside[forgotten])) << "kept again";
      EXPECT_FALSE(Holds(again, 9)) << "kept again";
      expectOthersKept("kept again");
      forget("forgotten again");
      for (int k = 0; k < kept; ++k) keepers[k].End();
      for (int k = 0; k < kept; ++k) EXPECT_TRUE(Holds(*arrays[k], 9)) << "its keeper ended: slot " << k;
    }
    for (auto* into : slots) HostLinks::FillVirtual(*into, nullptr);
    for (int k = 0; k < kept; ++k) EXPECT_EQ(arrays[k]->Release(), 0u) << "no binding holds it: slot " << k;
    EXPECT_EQ(library->Release(), 0u);
  }
}

// The host releases the kept array from its slot and fills the slot with an
// array it makes then, bound over other sets: that array is the host's to
// answer, whatever address it takes, until the owner binds it, which lets
// the released array go.
TEST_F(KeptBindings, AnArrayMadeOnceTheKeptOneIsReleasedIsTheHostsUntilItsOwnerBindsIt) {
  Keeper keeper;
  auto* released = new HostArray;
  HostLinks::FillVirtual(slot, released);
  Bind(keeper, slot, *released, low);
  HostLinks::FillVirtual(slot, nullptr);
  auto* made = new HostArray;
  HostLinks::FillVirtual(slot, made);
  made->SetDim(high);
  EXPECT_TRUE(Holds(*made, 3)) << "its own set holds 3, the released array's binding not";
  Bind(keeper, slot, *made, high);
  EXPECT_EQ(HostArray::Alive(), 1) << "the released array let go";
  const host::ScopedHostOptions options({.findAnyIndex = true});
  EXPECT_TRUE(Holds(*made, 4));
  EXPECT_FALSE(Holds(*made, 1)) << "bound by its owner";
  HostLinks::FillVirtual(slot, nullptr);
}

}  // namespace
