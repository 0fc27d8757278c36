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

#define KZ_PROPS_EFLASH_MEMBERS(M) KZ_EFLASH_MEMBERS(M, KZ_EFLASH_NO_ROWS, KZ_EFLASH_NO_ROWS)

class TAVRELO_API KZ_PROPS_EFLASH : public KZ_GENERICMODEL {
  KZ_FORM_MEMBERS(PROPS_EFLASH, EFLASH, EflashForm::kPlain)
  void RecordDims();

  // The product over the chemistry's P1(r) of the current X(c), and over its
  // P2(r) of X(c) squared; the element at 0-based position `leaveOut` is
  // passed over (-1 passes over none).
  double Prod81046096(KZ_IntegerSetIter& r, int leaveOut);
  double Prod81047032(KZ_IntegerSetIter& r, int leaveOut);
  static constexpr auto kProductOfSingles = &KZ_PROPS_EFLASH::Prod81046096;
  static constexpr auto kProductOfSquares = &KZ_PROPS_EFLASH::Prod81047032;
};
