// The external-bound liquid-liquid split: the split of PROPS_LLE stated on the
// enclosing model's own T, P, X1, X2, LF1, LF2, HL1 and HL2, which its
// references are bound to; it also bounds the holder's T and P by the global
// limits and starts the holder's X1 and X2 at 1/n.
#pragma once
#include "properties/lle.h"

#define KZ_PROPS_LLE_EXT_MEMBERS(M) \
  KZ_LLE_MEMBERS(KZ_BOUND_FORM(M), KZ_KLLSPECTYPE_PROPS_LLE_EXT, KZ_KLLBASISTYPE_PROPS_LLE_EXT)

KZ_FORM(PROPS_LLE_EXT, LLE, LleForm::kBound)
