// A growing array in the memory of the module that uses it. The library's
// operator new gives null where the host has none: Add is false then, and
// nothing held is lost.
#pragma once
#include <cstddef>
#include <new>
#include <utility>

template <class T>
class Growing {
 public:
  Growing() = default;
  Growing(const Growing&) = delete;
  Growing& operator=(const Growing&) = delete;
  ~Growing() {
    Clear();
    operator delete(items_);
  }
  int Size() const { return size_; }
  T& operator[](int i) { return items_[i]; }
  const T& operator[](int i) const { return items_[i]; }
  bool Add(T&& item) {
    if (size_ == capacity_ && !Grow()) return false;
    new (items_ + size_++) T(std::move(item));
    return true;
  }
  // Keeps the items for which `keep` holds, in their order.
  template <class Keep>
  void Filter(Keep keep) {
    int kept = 0;
    for (int i = 0; i < size_; ++i)
      if (keep(items_[i])) {
        if (kept != i) items_[kept] = std::move(items_[i]);
        ++kept;
      }
    while (size_ > kept) items_[--size_].~T();
  }
  void Clear() {
    while (size_ > 0) items_[--size_].~T();
  }
  // Gives the memory back where nothing is held.
  void ReleaseWhenEmpty() {
    if (size_ > 0) return;
    operator delete(items_);
    items_ = nullptr;
    capacity_ = 0;
  }

 private:
  bool Grow() {
    const int capacity = capacity_ ? 2 * capacity_ : 8;
    T* items = static_cast<T*>(operator new(sizeof(T) * static_cast<std::size_t>(capacity)));
    if (!items) return false;
    for (int i = 0; i < size_; ++i) {
      new (items + i) T(std::move(items_[i]));
      items_[i].~T();
    }
    operator delete(items_);
    items_ = items;
    capacity_ = capacity;
    return true;
  }
  T* items_ = nullptr;
  int size_ = 0;
  int capacity_ = 0;
};
