// The three-phase flash sub-model: from T, P, the overall composition Z and
// the mixture enthalpy H the split into a vapour and two liquids (VF, LF1,
// LF2, Y, X1, X2), each phase's enthalpy, molar density and molar weight, the
// liquids' mass densities and K-values K1, K2, by an equation flash with
// rigorous or local properties or by one procedure flash. The liquids are told
// apart by density or by the key components KEYCOMPS. The material and
// polymer streams and the stream sensor link its members by name.
#pragma once
#include "properties/flash3_members.h"
#include "types/form.h"

// The forms, and the operations each forwards to
// properties/flash3_assignments.h and properties/flash3_statements.h.
enum class Flash3Form { kPlain, kBound, kEntropy };
#define KZ_FLASH3_OPERATIONS(A, E, Self)        \
  A(Self, GlobalDefaults, Flash3GlobalDefaults) \
  A(Self, IndexSets, Flash3IndexSets)           \
  A(Self, Statements, Flash3Assignments)        \
  E(Self, Flash3Equations)

#define KZ_PROPS_FLASH3_MEMBERS(M) \
  KZ_FLASH3_SPLIT(M)               \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_FLASH3, FLASH3, Flash3Form::kPlain)
