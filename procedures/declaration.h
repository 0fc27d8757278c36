// How one row of a declaration table becomes a class KZProc_<NAME>: the row
// format is described at the top of declarations.def.
#pragma once
#include <array>
#include <initializer_list>

#include "procedures/procedure_template.h"

// ---- options: each declares the operation of its name, answering true. The
// options are marked like the classes they make: a template instance over an
// unmarked class would stay inside the library.

namespace KZ_ProcOption {
struct TAVRELO_API Precall {
  template <class B>
  struct TAVRELO_API Mixin : B {
    TAVRELO_INLINE_API int Precall(bool flag) override { return this->CallFn(KZ_ProcedureType::CallPre, flag); }
  };
};
struct TAVRELO_API Postcall {
  template <class B>
  struct TAVRELO_API Mixin : B {
    TAVRELO_INLINE_API int Postcall(bool flag) override { return this->CallFn(KZ_ProcedureType::CallPost, flag); }
  };
};
struct TAVRELO_API PresetOutputs {
  template <class B>
  struct TAVRELO_API Mixin : B {
    TAVRELO_INLINE_API bool PresetOutputs() { return true; }
  };
};
struct TAVRELO_API PostsetInputs {
  template <class B>
  struct TAVRELO_API Mixin : B {
    TAVRELO_INLINE_API static bool PostsetInputs() { return true; }
  };
};
struct TAVRELO_API AlwaysCall {
  template <class B>
  struct TAVRELO_API Mixin : B {
    TAVRELO_INLINE_API static bool AlwaysCall() { return true; }
  };
};
// A routine that returns derivatives: the host readies its derivative array
// after the measuring walk and negates what it returns after every call.
struct TAVRELO_API ReturnsDerivatives {
  template <class B>
  struct TAVRELO_API Mixin : B {
    TAVRELO_INLINE_API static bool ReturnsDerivatives() { return true; }
    TAVRELO_INLINE_API void CreateDerivatives() { this->HandleDerivatives(false); }
    TAVRELO_INLINE_API void NegateDerivatives() { this->HandleDerivatives(true); }
  };
};
}  // namespace KZ_ProcOption

template <class Base, class... Options>
struct TAVRELO_API KZ_WithOptions : Base {};
template <class Base, class First, class... Rest>
struct TAVRELO_API KZ_WithOptions<Base, First, Rest...> : First::template Mixin<KZ_WithOptions<Base, Rest...>> {};

// ---- table checks

constexpr int KZ_TableLength(std::initializer_list<int> entries) { return static_cast<int>(entries.size()); }
constexpr int KZ_TableSum(std::initializer_list<int> entries) {
  int sum = 0;
  for (int e : entries) sum += e;
  return sum;
}
// Type codes: 2 and 3 integer, 4 real, 5 text; every output is real.
constexpr bool KZ_TypesValid(int inputs, std::initializer_list<int> types) {
  int position = 0;
  for (int t : types) {
    if (position++ < inputs ? (t < 2 || t > 5) : t != 4) return false;
  }
  return true;
}
constexpr bool KZ_DimsValid(std::initializer_list<int> dims) {
  for (int d : dims)
    if (d < 0 || d > 3) return false;
  return true;
}

// ---- row parts

#define ISVAR(...) __VA_ARGS__
#define DIMS(...) __VA_ARGS__
#define TYPES(...) __VA_ARGS__

#define KZ_OPTION_1(a) , KZ_ProcOption::a
#define KZ_OPTION_2(a, ...) KZ_OPTION_1(a) KZ_OPTION_1(__VA_ARGS__)
#define KZ_OPTION_3(a, ...) KZ_OPTION_1(a) KZ_OPTION_2(__VA_ARGS__)
#define KZ_OPTION_4(a, ...) KZ_OPTION_1(a) KZ_OPTION_3(__VA_ARGS__)
#define KZ_OPTION_5(a, ...) KZ_OPTION_1(a) KZ_OPTION_4(__VA_ARGS__)
#define KZ_OPTION_6(a, ...) KZ_OPTION_1(a) KZ_OPTION_5(__VA_ARGS__)
#define KZ_OPTION_PICK(_1, _2, _3, _4, _5, _6, N, ...) N
#define OPTIONS(...)                                                                                      \
  __VA_OPT__(KZ_OPTION_PICK(__VA_ARGS__, KZ_OPTION_6, KZ_OPTION_5, KZ_OPTION_4, KZ_OPTION_3, KZ_OPTION_2, \
                            KZ_OPTION_1)(__VA_ARGS__))

// A declaration without a component list is built from (counting, mode); one
// with a list from (counting, mode, list), and brackets its routine calls
// with the list's properties call.
#define KZ_PROC_NOLIST(CLASS) CLASS(bool counting, int mode);
#define KZ_PROC_LIST(CLASS)                                   \
  CLASS(bool counting, int mode, KZ_COMPONENTLISTNAME* list); \
  KZ_COMPONENTLISTNAME* ComponentListName() const override;   \
  KZ_COMPONENTLISTNAME* m_componentList;

#define KZ_PROC_NOLIST_MEMBERS(CLASS) \
  CLASS::CLASS(bool counting, int mode) { this->SetMode(counting, mode); }
#define KZ_PROC_LIST_MEMBERS(CLASS)                                                           \
  CLASS::CLASS(bool counting, int mode, KZ_COMPONENTLISTNAME* list) : m_componentList(list) { \
    this->SetMode(counting, mode);                                                            \
  }                                                                                           \
  KZ_COMPONENTLISTNAME* CLASS::ComponentListName() const { return m_componentList; }

#define KZ_PROC_TEMPLATE(NAME, NIN, NOUT, NDIMS, BASE, VER) \
  KZ_ProcedureTemplate<KZProc_##NAME, NIN, NOUT, NDIMS, KZ_ProcedureType_##BASE, VER>

// The class of one row.
#define KZ_PROC_CLASS(NAME, NIN, NOUT, NDIMS, BASE, VER, LIBRARY, SYMBOL, LIST, OPTS, IS_VAR, N_DIMS, I_TYPES)        \
  class TAVRELO_API KZProc_##NAME : public KZ_WithOptions<KZ_PROC_TEMPLATE(NAME, NIN, NOUT, NDIMS, BASE, VER) OPTS> { \
   public:                                                                                                            \
    KZ_PROC_##LIST(KZProc_##NAME) KZProc_##NAME(const KZProc_##NAME& other);                                          \
    KZProc_##NAME& operator=(const KZProc_##NAME& other);                                                             \
    ~KZProc_##NAME() override;                                                                                        \
    static constexpr std::array<bool, NIN> bIsVar{IS_VAR};                                                            \
    static constexpr std::array<unsigned char, NIN + NOUT> nDims{N_DIMS};                                             \
    static constexpr std::array<unsigned char, NIN + NOUT> iTypes{I_TYPES};                                           \
    static bool IsVariableInput(int i);                                                                               \
    static int Dimensions(int i);                                                                                     \
    static int Type(int i);                                                                                           \
    const char* ProcedureName() const override;                                                                       \
    const char* DLLName() const override;                                                                             \
  };                                                                                                                  \
  static_assert(KZ_TableLength({IS_VAR}) == NIN, "KZProc_" #NAME ": one bIsVar entry per input");                     \
  static_assert(KZ_TableLength({N_DIMS}) == NIN + NOUT, "KZProc_" #NAME ": one nDims entry per argument");            \
  static_assert(KZ_TableLength({I_TYPES}) == NIN + NOUT, "KZProc_" #NAME ": one iTypes entry per argument");          \
  static_assert(KZ_TableSum({N_DIMS}) == NDIMS, "KZProc_" #NAME ": the nDims entries add up to NDIMS");               \
  static_assert(KZ_DimsValid({N_DIMS}), "KZProc_" #NAME ": an argument has 0 to 3 dimensions");                       \
  static_assert(KZ_TypesValid(NIN, {I_TYPES}), "KZProc_" #NAME ": input types 2 to 5, output type 4");

// The operations of one row's class, defined where its template instance is
// made (declarations.h).
#define KZ_PROC_MEMBERS(NAME, NIN, NOUT, NDIMS, BASE, VER, LIBRARY, SYMBOL, LIST, ...)                        \
  KZ_PROC_##LIST##_MEMBERS(KZProc_##NAME) KZProc_##NAME::KZProc_##NAME(const KZProc_##NAME& other) = default; \
  KZProc_##NAME& KZProc_##NAME::operator=(const KZProc_##NAME& other) = default;                              \
  KZProc_##NAME::~KZProc_##NAME() = default;                                                                  \
  bool KZProc_##NAME::IsVariableInput(int i) { return i >= 0 && i < NIN && bIsVar[i]; }                       \
  int KZProc_##NAME::Dimensions(int i) { return i >= 0 && i < NIN + NOUT ? nDims[i] : 0; }                    \
  int KZProc_##NAME::Type(int i) { return i >= 0 && i < NIN + NOUT ? iTypes[i] : 0; }                         \
  const char* KZProc_##NAME::ProcedureName() const { return SYMBOL; }                                         \
  const char* KZProc_##NAME::DLLName() const { return LIBRARY; }
