#include "types/set_membership.h"

#include <cstring>
#include <new>

#include "types/address_index.h"
#include "types/growing.h"

namespace {

// A set of fewer names is walked, as the host walks it.
constexpr int kIndexedFrom = 16;
// Past this many sets indexed, the indexes are let go at the next change
// anywhere, their sets asking again as they need.
constexpr int kSetsIndexedAtMost = 4096;

// A name's hash, one for all the ways of writing it in upper and lower
// case: each byte is taken with its bit 0x20 set, which lower-cases an
// ASCII letter (and makes a few other bytes alike, which the comparison
// with the set's own name tells apart).
unsigned HashOf(const char* name) {
  unsigned hash = 2166136261u;
  for (; *name; ++name) hash = (hash ^ (static_cast<unsigned char>(*name) | 0x20u)) * 16777619u;
  return hash ^ (hash >> 16);
}

// The place of each name of a set by its hash, and until when an answer
// "not held" can be trusted. Open addressing over a power of two of slots,
// at most half of them used; the names are the set's own.
struct SetIndex {
  struct Slot {
    unsigned hash;
    int place;  // in the set, from 0; -1 where the slot is free
  };
  SetIndex() = default;
  SetIndex(const SetIndex&) = delete;
  SetIndex& operator=(const SetIndex&) = delete;
  ~SetIndex() { operator delete(slots); }

  // Whether a slot of `name`'s hash gives a place where the set holds it:
  // the name there written alike, or alike but for case.
  bool Finds(const KZ_SetValue& value, int size, const char* name, unsigned hash) const {
    for (unsigned at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots[at];
      if (slot.place < 0) return false;
      if (slot.hash != hash || slot.place >= size) continue;
      const char* held = value.String(slot.place);
      if (std::strcmp(held, name) == 0 || YWValue::CompareCI(held, name) == 0) return true;
    }
  }

  Slot* slots = nullptr;
  unsigned mask = 0;                 // the number of slots less one
  unsigned long long trustedIn = 0;  // the round of changes it was built in; 0 never
};

class SetIndexes {
 public:
  ~SetIndexes() { Release(); }

  bool Holds(const KZ_Set& set, const char* name) {
    const KZ_SetValue& value = set.v();
    const int size = value.SetSize();
    // A set whose kind has neither of the bits 1 and 4 holds numbers.
    if (size < kIndexedFrom || (value.ValueType() & 5) == 0) return value >= name;
    SetIndex* index = &set == lastSet_ ? lastIndex_ : IndexOf(set);
    if (!index) return value >= name;
    const unsigned hash = HashOf(name);
    if (index->slots && index->Finds(value, size, name, hash)) return true;
    if (index->slots && index->trustedIn == round_) return false;
    if (!Build(*index, value, size)) return value >= name;
    return index->Finds(value, size, name, hash);
  }
  void Changed(const KZ_Set& set) {
    const int at = positions_.Find(&set);
    if (at >= 0) indexes_[at]->trustedIn = 0;
  }
  void MayChange() {
    ++round_;
    if (indexes_.Size() > kSetsIndexedAtMost) Release();
  }

 private:
  // The index of `set`, made empty at its first question; null where no
  // memory could be had.
  SetIndex* IndexOf(const KZ_Set& set) {
    const int at = positions_.Find(&set);
    SetIndex* index = at >= 0 ? indexes_[at] : Made(set);
    if (index) {
      lastSet_ = &set;
      lastIndex_ = index;
    }
    return index;
  }
  SetIndex* Made(const KZ_Set& set) {
    void* memory = operator new(sizeof(SetIndex));
    if (!memory) return nullptr;
    auto* index = new (memory) SetIndex;
    if (!indexes_.Add(std::move(index))) {
      Drop(index);
      return nullptr;
    }
    if (!positions_.Put(&set, indexes_.Size() - 1)) {
      indexes_.Filter([&](SetIndex* kept) { return kept != index; });
      Drop(index);
      return nullptr;
    }
    return index;
  }
  // The places of the set's `size` names, afresh; false where memory ran
  // out or an element is no name.
  bool Build(SetIndex& index, const KZ_SetValue& value, int size) {
    index.trustedIn = 0;
    unsigned capacity = 16;
    while (capacity < 2u * static_cast<unsigned>(size)) capacity *= 2;
    if (!index.slots || index.mask + 1 != capacity) {
      operator delete(index.slots);
      index.slots = static_cast<SetIndex::Slot*>(operator new(sizeof(SetIndex::Slot) * capacity));
      if (!index.slots) return false;
      index.mask = capacity - 1;
    }
    for (unsigned at = 0; at < capacity; ++at) index.slots[at].place = -1;
    for (int place = 0; place < size; ++place) {
      const char* name = value.String(place);
      if (!name) return false;
      const unsigned hash = HashOf(name);
      unsigned at = hash & index.mask;
      while (index.slots[at].place >= 0) at = (at + 1) & index.mask;
      index.slots[at] = {hash, place};
    }
    index.trustedIn = round_;
    return true;
  }
  static void Drop(SetIndex* index) {
    index->~SetIndex();
    operator delete(index);
  }
  void Release() {
    for (int i = 0; i < indexes_.Size(); ++i) Drop(indexes_[i]);
    indexes_.Clear();
    indexes_.ReleaseWhenEmpty();
    positions_.Release();
    lastSet_ = nullptr;
    lastIndex_ = nullptr;
  }

  AddressIndex positions_;  // of each set indexed, its place in indexes_
  Growing<SetIndex*> indexes_;
  const KZ_Set* lastSet_ = nullptr;  // the set asked last, whose index is found without a search
  SetIndex* lastIndex_ = nullptr;
  unsigned long long round_ = 1;
};

// Built at the first question, not as the library is loaded, which runs
// nothing of the library's own.
SetIndexes& Indexes() {
  static SetIndexes indexes;
  return indexes;
}

}  // namespace

bool SetHolds(const KZ_Set& set, const char* name) { return name && Indexes().Holds(set, name); }
bool SetHolds(const KZ_Set& set, int number) { return set.v() >= number; }
void SetChanged(const KZ_Set& set) { Indexes().Changed(set); }
void SetsMayChange() { Indexes().MayChange(); }
