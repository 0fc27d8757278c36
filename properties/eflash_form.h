// What each electrolyte-flash form defines in its .cpp, beside its statement
// sites: its dimensions, its two products and the form's operations.
#pragma once
#include "properties/eflash_assignments.h"
#include "properties/eflash_dimensions.h"
#include "properties/eflash_equations.h"
#include "types/form.h"

#define KZ_DEFINE_EFLASH_FORM(NAME, SINGLES, SQUARES)                                                                \
  void KZ_##NAME::RecordDims() { EflashSetDims(*this); }                                                             \
  double KZ_##NAME::SINGLES(KZ_IntegerSetIter& r, int leaveOut) { return EflashProduct(*this, r, leaveOut, false); } \
  double KZ_##NAME::SQUARES(KZ_IntegerSetIter& r, int leaveOut) { return EflashProduct(*this, r, leaveOut, true); }  \
  KZ_DEFINE_FORM(NAME, EFLASH)
