// The two-phase vapour-liquid flash sub-model: from T, P and the overall
// composition Z the phase split (LF, VF, X, Y, the K-values K) and the phase
// properties (HL, HV, RHOL, RHOV, RHOML, MWL, MWV), by an equation flash with
// rigorous or local properties or by a procedure flash. The material and
// polymer streams and the stream sensor link its members by name.
#pragma once
#include "properties/flash2_members.h"
#include "types/form.h"

// The forms, and the operations each forwards to
// properties/flash2_statements.h.
enum class Flash2Form { kPlain, kBound, kEntropy, kCount };
#define KZ_FLASH2_OPERATIONS(A, E, Self)       \
  A(Self, GlobalDefaults, DefaultFlashGlobals) \
  A(Self, Statements, Flash2Statements)        \
  E(Self, Flash2Equations)

#define KZ_PROPS_FLASH2_MEMBERS(M) \
  KZ_FLASH2_SETTINGS(M)            \
  KZ_FLASH2_STATE(M)               \
  KZ_FLASH2_FACTORS(M)             \
  KZ_POLYMER_MEMBERS(M)            \
  KZ_FLASH2_VALIDPHASES(M)

KZ_FORM(PROPS_FLASH2, FLASH2, Flash2Form::kPlain)
