// Reads values the way each pass must: v() in the assignments and while
// counting, fv() while building expressions; a bound member's from the
// object it is linked to; and a set's as the library builds on it, where
// it refused the set's value, whatever the host shows
// (types/refused_values.h).
#pragma once
#include <type_traits>

#include "kz_set.h"
#include "types/linked.h"
#include "types/refused_values.h"

struct ReadsCurrent {
  template <class X>
  static decltype(auto) Val(X& x) {
    if constexpr (std::is_base_of_v<KZ_Set, X>) {
      // A set read before the statements decide it is built on as it stands.
      refused_values::Take(x);
      return refused_values::Of(x);
    } else {
      return x.v();
    }
  }
  template <class T>
  static decltype(auto) Val(KZ_External<T>& x) {
    return Val(Ref(x));
  }
};
// As ReadsCurrent, but a set without deciding it: a walk that only looks
// (streams/polymer_port_reads.h).
struct ReadsCurrentUndecided {
  template <class X>
  static decltype(auto) Val(X& x) {
    if constexpr (std::is_base_of_v<KZ_Set, X>)
      return refused_values::Of(x);
    else
      return x.v();
  }
  template <class T>
  static decltype(auto) Val(KZ_External<T>& x) {
    return Val(Ref(x));
  }
};
struct ReadsConstant {
  template <class X>
  static decltype(auto) Val(const X& x) {
    if constexpr (std::is_base_of_v<KZ_Set, X>)
      return refused_values::Of(x);
    else
      return x.fv();
  }
  template <class T>
  static decltype(auto) Val(KZ_External<T>& x) {
    return Val(Ref(x));
  }
};
