// The members of the set-indexed arrays (frame/arrays.h) that make an
// instance: for the library's instance file, and for a file that builds an
// array over a type of its own.
#pragma once
#include "frame/arrays.h"
#include "frame/default_object.h"

#define KZ_DEFINE_ARRAY_SHAPE(SHAPE, ...)                 \
  template <class T, class T2>                            \
  KZ_ARRAY_##SHAPE<T, T2>::KZ_ARRAY_##SHAPE() {           \
    RecordBindingPlace(*this, binding_);                  \
  }                                                       \
  template <class T, class T2>                            \
  KZ_ARRAY_##SHAPE<T, T2>::~KZ_ARRAY_##SHAPE() = default; \
  template <class T, class T2>                            \
  KZ_Type* KZ_ARRAY_##SHAPE<T, T2>::NewElement() {        \
    lastMade_ = CountElementMade();                       \
    return NewDefaultObject<T>();                         \
  }
KZ_ARRAY_SHAPES(KZ_DEFINE_ARRAY_SHAPE)
#undef KZ_DEFINE_ARRAY_SHAPE
