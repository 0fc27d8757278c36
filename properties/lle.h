// The liquid-liquid split sub-model: from T, P and the overall composition Z
// the split into two liquids (LF1, LF2, X1, X2) with the equilibrium ratios K
// from a four-coefficient temperature correlation or the property routines
// (KLLSPEC), the relation written on a mole, mass or standard-volume basis
// (KLLBASIS), and each liquid's enthalpy, densities and molar weight.
#pragma once
#include "properties/lle_members.h"
#include "types/form.h"

// The forms, and the operations each forwards to properties/lle_statements.h.
enum class LleForm { kPlain, kBound, kCount };
#define KZ_LLE_OPERATIONS(A, E, Self)        \
  A(Self, GlobalDefaults, LleGlobalDefaults) \
  A(Self, IndexSets, LleIndexSets)           \
  A(Self, Statements, LleAssignments)        \
  E(Self, LleEquations)

#define KZ_PROPS_LLE_MEMBERS(M) KZ_LLE_MEMBERS(M, KZ_KLLSPECTYPE_PROPS_LLE, KZ_KLLBASISTYPE_PROPS_LLE)

KZ_FORM(PROPS_LLE, LLE, LleForm::kPlain)
