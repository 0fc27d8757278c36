// Row machinery of the variable and parameter type tables.
//
// A row names a type, its base and the defaults the type replaces, e.g.
//   VARTYPE(POWER, REALVARIABLE, VALUE(10.0), LOWER(-1e8), UPPER(1e8),
//           QTY("Power"), UOM("kW"), ROWCOL(19, 3))
// Items:
//   VALUE, LOWER, UPPER, SCALE  the constant of that default: a real, or a
//                               parameter's text or integer default
//   QTY, UOM                    physical quantity and base unit (texts)
//   ROWCOL(row, col)            position in the host's units table
//   VALID(literal)              valid list as a set literal, nullptr for none
//   DESCRIPTION(text)           the type's description
// An accessor without an item is answered by the base. Every replaced default
// lives in a function-local static of its own accessor, exported with the
// class: the accessor is defined inline, so that its static is a symbol of
// its own, but only in the catalogue's .cpp, where the virtual table is.
//
// Each item X(args) is looked up by pasting: KZ_ITEM_X gives its kind and
// arguments, KZ_DECLARE_<kind> writes the member declaration and
// KZ_DEFINE_<kind> its out-of-line definition.
#pragma once
#include <type_traits>

#include "frame/api.h"
#include "kz_varparam.h"

namespace expr {
// Makes the formula operators (types/expression.h) apply to the type: this
// namespace becomes one of its own for argument lookup. Empty, and distinct
// for each base, so that a type never holds it twice.
template <class Base>
struct LibraryTerm {};
}  // namespace expr

// The class of one row, and the definitions of its members.
// The parameterless constructor builds the type complete, as the flag true.
#define KZ_CATALOGUE_CLASS(NAME, BASE, ...)                                             \
  class TAVRELO_API KZ_##NAME : public KZ_##BASE, public expr::LibraryTerm<KZ_##BASE> { \
   public:                                                                              \
    KZ_##NAME();                                                                        \
    explicit KZ_##NAME(bool complete);                                                  \
    ~KZ_##NAME() override;                                                              \
    TAVRELO_INLINE_API KZ_##NAME& operator=(const KZ_##NAME&) = default;                \
    TAVRELO_INLINE_API KZ_##NAME& operator*() { return *this; }                         \
    KZ_EACH_ITEM(KZ_DECLARE, KZ_##NAME, __VA_ARGS__)                                    \
  };

#define KZ_CATALOGUE_MEMBERS(NAME, BASE, ...)                                  \
  KZ_##NAME::KZ_##NAME() : KZ_##NAME(true) {}                                  \
  KZ_##NAME::KZ_##NAME(bool complete) : KZ_##BASE(false) {                     \
    if (complete) InitializeSystemAttributes();                                \
  }                                                                            \
  KZ_##NAME::~KZ_##NAME() = default;                                           \
  TAVRELO_EMIT_INLINE(KZ_##NAME, &KZ_##NAME::operator=, &KZ_##NAME::operator*) \
  KZ_EACH_ITEM(KZ_DEFINE, KZ_##NAME, __VA_ARGS__)

// Applies M(Class, item) to each item of a row.
#define KZ_EACH_ITEM(M, C, ...) __VA_OPT__(KZ_EACH_1(M, C, __VA_ARGS__))
#define KZ_EACH_1(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_2(M, C, __VA_ARGS__))
#define KZ_EACH_2(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_3(M, C, __VA_ARGS__))
#define KZ_EACH_3(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_4(M, C, __VA_ARGS__))
#define KZ_EACH_4(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_5(M, C, __VA_ARGS__))
#define KZ_EACH_5(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_6(M, C, __VA_ARGS__))
#define KZ_EACH_6(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_7(M, C, __VA_ARGS__))
#define KZ_EACH_7(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_8(M, C, __VA_ARGS__))
#define KZ_EACH_8(M, C, X, ...) M(C, X) __VA_OPT__(static_assert(false, "a catalogue row has at most eight items");)

#define KZ_DECLARE(C, X) KZ_APPLY(KZ_DECLARE_, C, KZ_ITEM_##X)
#define KZ_DEFINE(C, X) KZ_APPLY(KZ_DEFINE_, C, KZ_ITEM_##X)
#define KZ_APPLY(Verb, C, ...) KZ_APPLY_KIND(Verb, C, __VA_ARGS__)
#define KZ_APPLY_KIND(Verb, C, Kind, ...) Verb##Kind(C, __VA_ARGS__)

#define KZ_ITEM_VALUE(value) DEFAULT, KZ_DefaultVALUE, value
#define KZ_ITEM_LOWER(value) DEFAULT, KZ_DefaultLOWER, value
#define KZ_ITEM_UPPER(value) DEFAULT, KZ_DefaultUPPER, value
#define KZ_ITEM_SCALE(value) DEFAULT, KZ_DefaultSCALE, value
#define KZ_ITEM_QTY(text) DEFAULT, KZ_DefaultPHYSICALQUANTITY, text
#define KZ_ITEM_UOM(text) DEFAULT, KZ_DefaultBASEUOMNAME, text
#define KZ_ITEM_VALID(literal) VALID, literal
#define KZ_ITEM_ROWCOL(row, col) ROWCOL, row, col
#define KZ_ITEM_DESCRIPTION(text) DESCRIPTION, text

#define KZ_DECLARE_DEFAULT(C, Accessor, value) TAVRELO_INLINE_API KZ_Value* Accessor() const override;
#define KZ_DECLARE_VALID(C, literal) TAVRELO_INLINE_API KZ_Value* KZ_DefaultVALID() const override;
#define KZ_DECLARE_ROWCOL(C, row, col) \
  int KZ_PQRow() const override;       \
  int KZ_PQCol() const override;
#define KZ_DECLARE_DESCRIPTION(C, text) const char* KZ_DefaultDESCRIPTION() const override;

// The literal's own type picks the host constructor: a real, an int or a text.
// An integer literal belongs to integer parameters only, so a real written as
// 1000 instead of 1000.0 fails here.
#define KZ_DEFINE_DEFAULT(C, Accessor, value)                                                       \
  inline KZ_Value* C::Accessor() const {                                                            \
    static_assert(std::is_integral_v<decltype(value)> == std::is_base_of_v<KZ_INTEGERPARAMETER, C>, \
                  "integer literals are for integer parameters, reals are written 1.0");            \
    static KZ_Value Default(value, 0u);                                                             \
    return &Default;                                                                                \
  }
#define KZ_DEFINE_VALID(C, literal)             \
  inline KZ_Value* C::KZ_DefaultVALID() const { \
    static KZ_StrSetValue Value(literal);       \
    static KZ_Value Default(Value, 0u);         \
    return &Default;                            \
  }
#define KZ_DEFINE_ROWCOL(C, row, col)     \
  int C::KZ_PQRow() const { return row; } \
  int C::KZ_PQCol() const { return col; }
#define KZ_DEFINE_DESCRIPTION(C, text) \
  const char* C::KZ_DefaultDESCRIPTION() const { return text; }
