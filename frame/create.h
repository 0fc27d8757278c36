// Creation of objects handed to the host. Their storage comes from the
// library's own operator new over the host allocator, whichever module the
// creating code is compiled into, and may be null: nothing is constructed then.
#pragma once
#include <cstddef>
#include <new>
#include <utility>

#include "frame/api.h"

// Storage from the library's operator new; null when the host allocator has none.
TAVRELO_API void* AllocateForHost(std::size_t size) noexcept;
// Gives storage from AllocateForHost back through the library's operator delete.
TAVRELO_API void FreeForHost(void* block) noexcept;

// Constructs a T from `args` in storage of its size: null when there is no
// storage, and then no constructor runs. Takes no reference. When the
// constructor throws, the storage is freed and the exception passes on.
template <class T, class... A>
T* CreateForHost(A&&... args) {
  static_assert(alignof(T) <= alignof(std::max_align_t), "the host allocator aligns to max_align_t");
  void* storage = AllocateForHost(sizeof(T));
  if (!storage) return nullptr;
  try {
    return ::new (storage) T(std::forward<A>(args)...);
  } catch (...) {
    FreeForHost(storage);
    throw;
  }
}
