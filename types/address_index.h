// Positions found by an address, in the memory of the module that uses it:
// open addressing over a power of two of slots, at most half of them used.
// A key is never taken out on its own; Clear empties the index, keeping its
// memory, so that putting back at most as many keys as before always fits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

class AddressIndex {
 public:
  AddressIndex() = default;
  AddressIndex(const AddressIndex&) = delete;
  AddressIndex& operator=(const AddressIndex&) = delete;
  ~AddressIndex() { operator delete(slots_); }

  // The position put for `key`, or -1.
  int Find(const void* key) const {
    if (!capacity_) return -1;
    for (std::size_t at = Hash(key) & Mask();; at = (at + 1) & Mask()) {
      if (!slots_[at].key) return -1;
      if (slots_[at].key == key) return slots_[at].position;
    }
  }
  // Puts `position` for `key`, in place of any put before; false where no
  // memory could be had.
  bool Put(const void* key, int position) {
    if (2 * (used_ + 1) > capacity_ && !Grow()) return false;
    Slot& slot = SlotOf(key);
    if (!slot.key) ++used_;
    slot = {key, position};
    return true;
  }
  void Clear() {
    for (int i = 0; i < capacity_; ++i) slots_[i] = {};
    used_ = 0;
  }
  // Gives the memory back.
  void Release() {
    operator delete(slots_);
    slots_ = nullptr;
    capacity_ = used_ = 0;
  }

 private:
  struct Slot {
    const void* key = nullptr;
    int position = -1;
  };
  static std::size_t Hash(const void* key) {
    auto bits = reinterpret_cast<std::uintptr_t>(key);
    bits ^= bits >> 17;
    bits *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(bits >> 20);
  }
  std::size_t Mask() const { return static_cast<std::size_t>(capacity_) - 1; }
  // The slot of `key`, or the empty one where it would go.
  Slot& SlotOf(const void* key) {
    std::size_t at = Hash(key) & Mask();
    while (slots_[at].key && slots_[at].key != key) at = (at + 1) & Mask();
    return slots_[at];
  }
  bool Grow() {
    const int capacity = capacity_ ? 2 * capacity_ : 16;
    auto* slots = static_cast<Slot*>(operator new(sizeof(Slot) * static_cast<std::size_t>(capacity)));
    if (!slots) return false;
    Slot* old = slots_;
    const int oldCapacity = capacity_;
    slots_ = slots;
    capacity_ = capacity;
    Clear();
    for (int i = 0; i < oldCapacity; ++i)
      if (old[i].key) {
        SlotOf(old[i].key) = old[i];
        ++used_;
      }
    operator delete(old);
    return true;
  }

  Slot* slots_ = nullptr;
  int capacity_ = 0;
  int used_ = 0;
};
