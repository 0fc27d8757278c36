// The electrolyte flash: one mole of true mixture at T and P distributed
// over a vapour phase, a liquid phase and one pure salt phase per salt
// reaction of the electrolyte chemistry that CHEM names, with the properties
// of every phase and the reaction equilibria; with its balance switches on
// it ties the true mixture to an apparent feed through the generation of the
// reaction extents. Its assignments and equations are written once for it
// and its external-bound variant (properties/eflash_assignments.h,
// properties/eflash_equations.h).
#pragma once
#include "properties/eflash_members.h"
#include "types/form.h"

// The forms, and the operations each forwards to
// properties/eflash_assignments.h and properties/eflash_equations.h.
enum class EflashForm { kPlain, kBound, kCount };
#define KZ_EFLASH_OPERATIONS(A, E, Self) \
  A(Self, GlobalDefaults, EflashGlobals) \
  A(Self, Statements, EflashStatements)  \
  E(Self, EflashEquations)

// A form's class: the form's members, the dimensions its chemistry gives
// (RecordDims), and the product over the chemistry's P1(r) of the current
// X(c) and over its P2(r) of X(c) squared, by the numbered names of the form;
// the element at 0-based position `leaveOut` is passed over (-1 passes over
// none). Defined by KZ_DEFINE_EFLASH_FORM (properties/eflash_form.h).
#define KZ_EFLASH_FORM(NAME, FORM, SINGLES, SQUARES)               \
  class TAVRELO_API KZ_##NAME : public KZ_GENERICMODEL {           \
    KZ_FORM_MEMBERS(NAME, EFLASH, FORM)                            \
    void RecordDims();                                             \
    double SINGLES(KZ_IntegerSetIter& r, int leaveOut);            \
    double SQUARES(KZ_IntegerSetIter& r, int leaveOut);            \
    static constexpr auto kProductOfSingles = &KZ_##NAME::SINGLES; \
    static constexpr auto kProductOfSquares = &KZ_##NAME::SQUARES; \
  };

#define KZ_PROPS_EFLASH_MEMBERS(M) KZ_EFLASH_MEMBERS(M, KZ_EFLASH_NO_ROWS, KZ_EFLASH_NO_ROWS)

KZ_EFLASH_FORM(PROPS_EFLASH, EflashForm::kPlain, Prod81046096, Prod81047032)
