// Set-indexed arrays: KZ_ARRAY_<SHAPE><T>, one template per index shape, the
// letters naming the index positions in order (I an integer set, S a string
// set). The host's or the sibling's base does the array work: it binds the
// sets (SetDim), keeps the elements and finds them (Find). The template adds
// how to build an element (NewElement) and the element operator.
#pragma once
#include "frame/default_object.h"
#include "frame/referenced_kinds.h"
#include "kz_array.h"
#include "pellicon.h"

// Every instance names its element type twice: KZ_ARRAY_S<T, T>.
#define KZ_DECLARE_ARRAY_SHAPE(SHAPE, PARAMETERS, ARGUMENTS)                           \
  template <class T, class T2 = T>                                                     \
  class KZ_ARRAY_##SHAPE : public KZ_BASE_##SHAPE {                                    \
   public:                                                                             \
    KZ_ARRAY_##SHAPE();                                                                \
    KZ_ARRAY_##SHAPE(const KZ_ARRAY_##SHAPE& other);                                   \
    ~KZ_ARRAY_##SHAPE() override;                                                      \
    KZ_ARRAY_##SHAPE& operator=(const KZ_ARRAY_##SHAPE& other);                        \
    KZ_ARRAY_##SHAPE& operator*() { return *this; }                                    \
    KZ_ARRAY_##SHAPE& v() { return *this; }                                            \
    /* A new element built complete, or null; the base owns it from then on. */       \
    KZ_Type* NewElement() override;                                                    \
    /* The element at the index; the host stops, naming the array, on a missing one */ \
    T& operator() PARAMETERS { return static_cast<T&>(*Found(Find ARGUMENTS)); }      \
  };                                                                                   \
  /* Defined out of line, so that every instance has them. */                         \
  template <class T, class T2>                                                         \
  KZ_ARRAY_##SHAPE<T, T2>::KZ_ARRAY_##SHAPE() = default;                               \
  template <class T, class T2>                                                         \
  KZ_ARRAY_##SHAPE<T, T2>::KZ_ARRAY_##SHAPE(const KZ_ARRAY_##SHAPE& other) = default;  \
  template <class T, class T2>                                                         \
  KZ_ARRAY_##SHAPE<T, T2>::~KZ_ARRAY_##SHAPE() = default;                              \
  template <class T, class T2>                                                         \
  KZ_ARRAY_##SHAPE<T, T2>& KZ_ARRAY_##SHAPE<T, T2>::operator=(                         \
      const KZ_ARRAY_##SHAPE& other) = default;                                        \
  template <class T, class T2>                                                         \
  KZ_Type* KZ_ARRAY_##SHAPE<T, T2>::NewElement() {                                     \
    return NewDefaultObject<T>();                                                      \
  }

KZ_DECLARE_ARRAY_SHAPE(I, (int i), (i))
KZ_DECLARE_ARRAY_SHAPE(S, (const char* s), (s))
KZ_DECLARE_ARRAY_SHAPE(II, (int a, int b), (a, b))
KZ_DECLARE_ARRAY_SHAPE(IS, (int a, const char* b), (a, b))
KZ_DECLARE_ARRAY_SHAPE(SI, (const char* a, int b), (a, b))
KZ_DECLARE_ARRAY_SHAPE(SS, (const char* a, const char* b), (a, b))
KZ_DECLARE_ARRAY_SHAPE(ISS, (int a, const char* b, const char* c), (a, b, c))
KZ_DECLARE_ARRAY_SHAPE(SIS, (const char* a, int b, const char* c), (a, b, c))
#undef KZ_DECLARE_ARRAY_SHAPE

// The library's instances (frame/arrays.cpp).
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) \
  KZ_IF_ARRAY_##KIND(class CLASS; extern template class __VA_ARGS__;)
#include "frame/referenced_types.def"
