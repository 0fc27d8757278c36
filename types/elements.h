// Whether there is such an element: the one answer every check and row
// takes before it reads an element that may be missing.
//
// An array follows the sets it is bound over: it holds an element for each
// index they hold, and none elsewhere. So the answer comes from those sets,
// never from what a host's Find does outside them (a host may make the
// element of any index it is asked for, as a holder PARENT's arrays do): an
// element is looked up only where the sets hold its index, and an array of
// the library's that it has not bound (its sets not named yet, or held back
// from a set not taken) holds none. An array of the host's own that fills a
// replaceable member answers from the sets the member's owner bound it over
// (KeptBinding); any other of the host's own is the host's to answer.
//
//   Element(array, index...)  the element of an array of the library's, or null
//   ElementIn(base, index...) the same of an array reached as its host base
//                             (a linked array, a replaceable member's array)
#pragma once
#include "frame/arrays.h"
#include "types/set_membership.h"

// Whether the sets `binding` follows hold the index, one per position.
template <class... Index>
bool BindingHolds(const ArrayBinding& binding, Index... index) {
  if (binding.Positions() != static_cast<int>(sizeof...(Index))) return false;
  int position = 0;
  return (SetHolds(binding.Over(position++), index) && ...);
}

template <template <class, class> class Array, class T, class T2, class... Index>
requires requires(const Array<T, T2>& array) { array.Binding(); }
T* Element(Array<T, T2>& array, Index... index) {
  return BindingHolds(array.Binding(), index...) ? static_cast<T*>(array.Find(index...)) : nullptr;
}

template <class Base, class... Index>
KZ_Type* ElementIn(const Base& array, Index... index) {
  const ArrayBinding* binding;
  if constexpr (requires { array.Binding(); })
    binding = &array.Binding();
  else
    binding = BindingOf(array);
  if (binding && !BindingHolds(*binding, index...)) return nullptr;
  return array.Find(index...);
}
