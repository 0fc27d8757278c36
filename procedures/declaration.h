// How one row of a declaration table becomes a class KZProc_<NAME>: the row
// format is described at the top of declarations.def.
#pragma once
#include <initializer_list>

#include "procedures/procedure_template.h"

// ---- options: a declaration declares the operations of the options its row
// names, each answering true, and hides the host base's defaults of those
// names; ReturnsDerivatives brings the host's readying of the routine's
// derivative array after the measuring walk and its negating of what the
// routine returns after every call.

#define KZ_DECLARE_OPTION_Precall(C) int Precall(bool flag) override;
#define KZ_DECLARE_OPTION_Postcall(C) int Postcall(bool flag) override;
#define KZ_DECLARE_OPTION_PresetOutputs(C) bool PresetOutputs();
#define KZ_DECLARE_OPTION_PostsetInputs(C) static bool PostsetInputs();
#define KZ_DECLARE_OPTION_AlwaysCall(C) static bool AlwaysCall();
#define KZ_DECLARE_OPTION_ReturnsDerivatives(C) \
  static bool ReturnsDerivatives();             \
  void CreateDerivatives();                     \
  void NegateDerivatives();

#define KZ_DEFINE_OPTION_Precall(C) \
  int C::Precall(bool flag) { return this->CallFn(KZ_ProcedureType::CallPre, flag); }
#define KZ_DEFINE_OPTION_Postcall(C) \
  int C::Postcall(bool flag) { return this->CallFn(KZ_ProcedureType::CallPost, flag); }
#define KZ_DEFINE_OPTION_PresetOutputs(C) \
  bool C::PresetOutputs() { return true; }
#define KZ_DEFINE_OPTION_PostsetInputs(C) \
  bool C::PostsetInputs() { return true; }
#define KZ_DEFINE_OPTION_AlwaysCall(C) \
  bool C::AlwaysCall() { return true; }
#define KZ_DEFINE_OPTION_ReturnsDerivatives(C)                    \
  bool C::ReturnsDerivatives() { return true; }                   \
  void C::CreateDerivatives() { this->HandleDerivatives(false); } \
  void C::NegateDerivatives() { this->HandleDerivatives(true); }

// Applies VERB<option>(C) to each option of a row's OPTIONS(...).
#define KZ_EACH_OPTION(VERB, C, OPTS) KZ_EACH_OPTION_LIST(VERB, C, KZ_ENTRIES OPTS)
#define KZ_EACH_OPTION_LIST(VERB, C, ...) KZ_EACH_OPTION_0(VERB, C, __VA_ARGS__)
#define KZ_EACH_OPTION_0(V, C, ...) __VA_OPT__(KZ_EACH_OPTION_1(V, C, __VA_ARGS__))
#define KZ_EACH_OPTION_1(V, C, X, ...) V##X(C) __VA_OPT__(KZ_EACH_OPTION_2(V, C, __VA_ARGS__))
#define KZ_EACH_OPTION_2(V, C, X, ...) V##X(C) __VA_OPT__(KZ_EACH_OPTION_3(V, C, __VA_ARGS__))
#define KZ_EACH_OPTION_3(V, C, X, ...) V##X(C) __VA_OPT__(KZ_EACH_OPTION_4(V, C, __VA_ARGS__))
#define KZ_EACH_OPTION_4(V, C, X, ...) V##X(C) __VA_OPT__(KZ_EACH_OPTION_5(V, C, __VA_ARGS__))
#define KZ_EACH_OPTION_5(V, C, X, ...) V##X(C) __VA_OPT__(KZ_EACH_OPTION_6(V, C, __VA_ARGS__))
#define KZ_EACH_OPTION_6(V, C, X, ...) \
  V##X(C) __VA_OPT__(static_assert(false, "a declaration has at most six options");)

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

// ---- row parts: each a parenthesised list, its entries KZ_ENTRIES LIST

#define OPTIONS(...) (__VA_ARGS__)
#define ISVAR(...) (__VA_ARGS__)
#define DIMS(...) (__VA_ARGS__)
#define TYPES(...) (__VA_ARGS__)
#define KZ_ENTRIES(...) __VA_ARGS__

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
  class TAVRELO_API KZProc_##NAME : public KZ_PROC_TEMPLATE(NAME, NIN, NOUT, NDIMS, BASE, VER) {                      \
   public:                                                                                                            \
    KZ_PROC_##LIST(KZProc_##NAME) KZProc_##NAME(const KZProc_##NAME& other);                                          \
    KZProc_##NAME& operator=(const KZProc_##NAME& other);                                                             \
    ~KZProc_##NAME() override;                                                                                        \
    TAVRELO_INLINE_API static bool IsVariableInput(int i);                                                            \
    TAVRELO_INLINE_API static int Dimensions(int i);                                                                  \
    TAVRELO_INLINE_API static int Type(int i);                                                                        \
    const char* ProcedureName() const override;                                                                       \
    const char* DLLName() const override;                                                                             \
    KZ_EACH_OPTION(KZ_DECLARE_OPTION_, KZProc_##NAME, OPTS)                                                           \
  };                                                                                                                  \
  static_assert(KZ_TableLength({KZ_ENTRIES IS_VAR}) == NIN, "KZProc_" #NAME ": one bIsVar entry per input");          \
  static_assert(KZ_TableLength({KZ_ENTRIES N_DIMS}) == NIN + NOUT, "KZProc_" #NAME ": one nDims entry per argument"); \
  static_assert(KZ_TableLength({KZ_ENTRIES I_TYPES}) == NIN + NOUT,                                                   \
                "KZProc_" #NAME ": one iTypes entry per argument");                                                   \
  static_assert(KZ_TableSum({KZ_ENTRIES N_DIMS}) == NDIMS, "KZProc_" #NAME ": the nDims entries add up to NDIMS");    \
  static_assert(KZ_DimsValid({KZ_ENTRIES N_DIMS}), "KZProc_" #NAME ": an argument has 0 to 3 dimensions");            \
  static_assert(KZ_TypesValid(NIN, {KZ_ENTRIES I_TYPES}), "KZProc_" #NAME ": input types 2 to 5, output type 4");

// The descriptor tables, each a function-local static of its accessor: the
// accessor is defined inline, so that its table is a symbol of its own,
// exported with the class, but only where the template instance is made. A
// declaration without inputs has no bIsVar: no input is variable-typed.
#define KZ_PROC_TABLE(TYPE, TABLE, ...)                        \
  [[gnu::used]] static constexpr TYPE TABLE[] = {__VA_ARGS__}; \
  return i >= 0 && i < static_cast<int>(sizeof TABLE / sizeof *TABLE) ? TABLE[i] : 0;
#define KZ_PROC_IS_VAR_TABLE(...) __VA_OPT__(KZ_PROC_TABLE(bool, bIsVar, __VA_ARGS__)) return false;
#define KZ_PROC_TABLES(C, IS_VAR, N_DIMS, I_TYPES)                                                    \
  inline bool C::IsVariableInput(int i) { KZ_PROC_TABLE_OF(KZ_PROC_IS_VAR_TABLE, KZ_ENTRIES IS_VAR) } \
  inline int C::Dimensions(int i) { KZ_PROC_TABLE(unsigned char, nDims, KZ_ENTRIES N_DIMS) }          \
  inline int C::Type(int i) { KZ_PROC_TABLE(unsigned char, iTypes, KZ_ENTRIES I_TYPES) }
#define KZ_PROC_TABLE_OF(M, ...) M(__VA_ARGS__)

// The operations of one row's class, defined where its template instance is
// made (declarations.h).
#define KZ_PROC_MEMBERS(NAME, NIN, NOUT, NDIMS, BASE, VER, LIBRARY, SYMBOL, LIST, OPTS, IS_VAR, N_DIMS, I_TYPES) \
  KZ_PROC_##LIST##_MEMBERS(KZProc_##NAME) KZProc_##NAME::KZProc_##NAME(const KZProc_##NAME& other) = default;    \
  KZProc_##NAME& KZProc_##NAME::operator=(const KZProc_##NAME& other) = default;                                 \
  KZProc_##NAME::~KZProc_##NAME() = default;                                                                     \
  KZ_PROC_TABLES(KZProc_##NAME, IS_VAR, N_DIMS, I_TYPES)                                                         \
  TAVRELO_EMIT_INLINE(KZProc_##NAME, &KZProc_##NAME::IsVariableInput, &KZProc_##NAME::Dimensions,                \
                      &KZProc_##NAME::Type)                                                                      \
  const char* KZProc_##NAME::ProcedureName() const { return SYMBOL; }                                            \
  const char* KZProc_##NAME::DLLName() const { return LIBRARY; }                                                 \
  KZ_EACH_OPTION(KZ_DEFINE_OPTION_, KZProc_##NAME, OPTS)
