// Default objects that the library builds for the host: array elements,
// defaults of globals, replaceable members and structure references.
#pragma once
#include <type_traits>

#include "frame/create.h"

// A new T built complete: with the complete flag where T takes one, otherwise
// with its default constructor (the host's integer set, arrays, multiport
// companions). Null when the host allocator has no room; nothing is built then.
template <class T>
T* NewDefaultObject() {
  if constexpr (std::is_constructible_v<T, bool>)
    return CreateForHost<T>(true);
  else
    return CreateForHost<T>();
}
