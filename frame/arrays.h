// Set-indexed arrays: KZ_ARRAY_<SHAPE><T>, one template per index shape, the
// letters naming the index positions in order (I an integer set, S a string
// set). The host's or the sibling's base does the array work: it binds the
// sets (SetDim), keeps the elements and finds them (Find). The template adds
// how to build an element (NewElement) and the element operator.
//
// The copy operations and the element operator are defined here, since the
// copies of any type that holds an array call them from wherever that type is
// copied. The members that build and destroy an array are defined in
// frame/array_members.h, for the files that make instances: the library makes
// every array of its tables (library/arrays.cpp), so a file that uses an array
// includes no table and makes no instance of its own.
#pragma once
#include <type_traits>

#include "frame/api.h"
#include "frame/create.h"
#include "frame/host_services.h"
#include "kz_array.h"
#include "pellicon.h"

class KZ_VirtualBase;

// What the element operator hands back for what Find gave: the element, or,
// where Find gave none, nothing that a reference could stand for: the
// process stops, naming the array.
inline KZ_Type& ElementOrStop(KZ_Type* found, KZ_Matrix& array) {
  if (!found) StopAbout(array, "the element asked for does not exist");
  return *found;
}

// While a walk runs that only looks at what rows read (a check of the sets
// they read by, streams/polymer_port_reads.h), over sets the arrays do not
// follow yet: an element Find does not give stands in one element of the
// array's type, made for such walks and never sent (where memory for it
// can be had; else the process stops as it would). `handed` counts the
// stand-ins handed out, so that a walk knows whether every element it met
// was the array's own.
struct ElementStandIns {
  ElementStandIns() { ++walks; }
  ~ElementStandIns() { --walks; }
  ElementStandIns(const ElementStandIns&) = delete;
  ElementStandIns& operator=(const ElementStandIns&) = delete;
  static inline int walks = 0;
  static inline unsigned long handed = 0;
};

// The element operator's answer: the element Find gave, or, where it gave
// none, the stand-in of a walk that only looks, else ElementOrStop's.
template <class T>
T& ElementOrStandIn(KZ_Type* found, KZ_Matrix& array) {
  if (found) return static_cast<T&>(*found);
  if constexpr (std::is_constructible_v<T, bool>) {
    if (ElementStandIns::walks > 0) {
      static T* const standIn = CreateForHost<T>(true);
      if (standIn) {
        ++ElementStandIns::handed;
        return *standIn;
      }
    }
  }
  return static_cast<T&>(ElementOrStop(found, array));
}

// The elements the library's arrays have made in the process, counted as
// each is made (NewElement, which CountElementMade counts and gives the count
// with). An array keeps the count at the last element it made (LastMade), so
// that a check finds the arrays that made one since a point of the set-up.
TAVRELO_API unsigned long long ElementsMade();
TAVRELO_API unsigned long long CountElementMade();

// The sets an array of the library follows, as the library bound it over
// them (its SetDim records them); none while it is unbound. The
// host's copy of an array is bound over nothing, and an array assigned keeps
// its own sets, as the host's does.
class ArrayBinding {
 public:
  ArrayBinding() = default;
  ArrayBinding(const ArrayBinding&) {}
  ArrayBinding& operator=(const ArrayBinding&) { return *this; }
  // The number of sets, one per index position; 0 while unbound.
  int Positions() const { return positions_; }
  const KZ_Set& Over(int position) const { return *sets_[position]; }
  // A set argument of SetDim, a component list as its set of names.
  static KZ_Set* Address(KZ_Set& set) { return &set; }
  void RecordSets(KZ_Set* const* sets, int positions) {
    for (int i = 0; i < positions; ++i) sets_[i] = sets[i];
    positions_ = positions;
  }

 private:
  KZ_Set* sets_[3] = {};
  int positions_ = 0;
};

// An array of the library's reached as its host base (a linked array, a
// replaceable member's array) is told by its type: as each array is made,
// it records where the arrays of its type keep their binding. BindingOf
// gives that binding, or that of an array of the host's own which a slot's
// owner bound (KeptBinding), and null for any other array of the host's
// own. The arrays keep the host's base as their only base, whose line the
// host's casts walk fastest.
TAVRELO_API void RecordBindingPlace(const KZ_Matrix& array, const ArrayBinding& binding);
TAVRELO_API ArrayBinding* BindingOf(KZ_Matrix& array);
inline const ArrayBinding* BindingOf(const KZ_Matrix& array) { return BindingOf(const_cast<KZ_Matrix&>(array)); }

// The binding of the array that fills a replaceable member over an array (a
// slot), which the slot's owner binds and keeps, one per array slot. The
// host may fill a slot with an array of a class of its own, which records no
// binding place: while the slot holds the array the owner bound, BindingOf
// gives this binding, so that a part reaching the array through an external
// reference finds the elements of its sets alone, as in an array of the
// library's. The binding holds a reference to its array, so that no other
// takes the array's address while it is kept: an array the host makes once
// it has released the kept one from the slot is the host's to answer until
// the owner binds it.
class KeptBinding {
 public:
  KeptBinding() = default;
  KeptBinding(const KeptBinding&) {}  // a copy keeps no array's binding
  KeptBinding& operator=(const KeptBinding&) { return *this; }
  ~KeptBinding() { Forget(); }
  // The binding BindingOf gives `array`, which fills `slot`: the array's own
  // where it is of the library's, else this one, kept for it from now on. The
  // array kept before, which the slot no longer holds, is let go.
  TAVRELO_API ArrayBinding& Keep(const KZ_VirtualBase& slot, KZ_Matrix& array);
  // The binding kept for `array` where it still fills its slot; else null.
  TAVRELO_API static ArrayBinding* Of(const KZ_Matrix& array);

 private:
  TAVRELO_API void Forget();
  ArrayBinding binding_;
  const KZ_VirtualBase* slot_ = nullptr;
  KZ_Matrix* array_ = nullptr;  // one reference held
  KeptBinding* previous_ = nullptr;  // in the list of those kept
  KeptBinding* next_ = nullptr;
};

// KZ_ARRAY_SHAPES(X) applies X(SHAPE, PARAMETERS, ARGUMENTS) to every shape.
#define KZ_ARRAY_SHAPES(X)                                 \
  X(I, (int i), (i))                                       \
  X(S, (const char* s), (s))                               \
  X(II, (int a, int b), (a, b))                            \
  X(IS, (int a, const char* b), (a, b))                    \
  X(SI, (const char* a, int b), (a, b))                    \
  X(SS, (const char* a, const char* b), (a, b))            \
  X(ISS, (int a, const char* b, const char* c), (a, b, c)) \
  X(SIS, (const char* a, int b, const char* c), (a, b, c))

// Every instance names its element type twice: KZ_ARRAY_S<T, T>.
#define KZ_DECLARE_ARRAY_SHAPE(SHAPE, PARAMETERS, ARGUMENTS)                                                      \
  template <class T, class T2 = T>                                                                                \
  class TAVRELO_API KZ_ARRAY_##SHAPE : public KZ_BASE_##SHAPE {                                                   \
   public:                                                                                                        \
    KZ_ARRAY_##SHAPE();                                                                                           \
    TAVRELO_INLINE_API KZ_ARRAY_##SHAPE(const KZ_ARRAY_##SHAPE& other) : KZ_BASE_##SHAPE(other) {                 \
      RecordBindingPlace(*this, binding_);                                                                        \
    }                                                                                                             \
    ~KZ_ARRAY_##SHAPE() override;                                                                                 \
    TAVRELO_INLINE_API KZ_ARRAY_##SHAPE& operator=(const KZ_ARRAY_##SHAPE& other) {                               \
      KZ_BASE_##SHAPE::operator=(other);                                                                          \
      return *this;                                                                                               \
    }                                                                                                             \
    TAVRELO_INLINE_API KZ_ARRAY_##SHAPE& operator*() { return *this; }                                            \
    /* Binds the array over its sets, one per index, as the base does, and records them */                        \
    template <class... Sets>                                                                                      \
    void SetDim(Sets&... sets) {                                                                                  \
      KZ_BASE_##SHAPE::SetDim(sets...);                                                                           \
      KZ_Set* bound[] = {ArrayBinding::Address(sets)...};                                                         \
      binding_.RecordSets(bound, sizeof...(Sets));                                                                \
    }                                                                                                             \
    TAVRELO_INLINE_API KZ_ARRAY_##SHAPE& v() { return *this; }                                                    \
    /* A new element built complete, or null; the base owns it from then on. */                                   \
    KZ_Type* NewElement() override;                                                                               \
    /* The element that Find gives for the index; none stops the process, naming the array, but, inside a walk */ \
    /* that only looks at what rows read, stands in (ElementOrStandIn) */                                         \
    TAVRELO_INLINE_API T& operator() PARAMETERS { return ElementOrStandIn<T>(Find ARGUMENTS, *this); }            \
    /* ElementsMade as this array made its last element; 0 where it made none */                                  \
    TAVRELO_INLINE_API unsigned long long LastMade() const { return lastMade_; }                                  \
    /* The sets the library bound it over */                                                                      \
    const ArrayBinding& Binding() const { return binding_; }                                                      \
                                                                                                                  \
   private:                                                                                                       \
    ArrayBinding binding_;                                                                                        \
    unsigned long long lastMade_ = 0;                                                                             \
  };
KZ_ARRAY_SHAPES(KZ_DECLARE_ARRAY_SHAPE)
#undef KZ_DECLARE_ARRAY_SHAPE
