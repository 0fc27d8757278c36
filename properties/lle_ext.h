// The external-bound liquid-liquid split: the split of PROPS_LLE stated on the
// enclosing model's own T, P, X1, X2, LF1, LF2, HL1 and HL2, which its
// references are bound to; it also bounds the holder's T and P by the global
// limits and starts the holder's X1 and X2 at 1/n.
#pragma once
#include "properties/lle.h"

#define KZ_PROPS_LLE_EXT_MEMBERS(M)                                              \
  KZ_LLE_GLOBALS(M)                                                              \
  M(HL1, KZ_External<KZ_ENTH_MOL_LIQ>)                                           \
  M(HL2, KZ_External<KZ_ENTH_MOL_LIQ>)                                           \
  M(LF1, KZ_External<KZ_FRACTION>)                                               \
  M(LF2, KZ_External<KZ_FRACTION>)                                               \
  M(P, KZ_External<KZ_PRESSURE>)                                                 \
  M(T, KZ_External<KZ_TEMPERATURE>)                                              \
  M(X1, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)                                \
  M(X2, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)                                \
  KZ_LLE_OPTIONS(M, KZ_KLLSPECTYPE_PROPS_LLE_EXT, KZ_KLLBASISTYPE_PROPS_LLE_EXT) \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components))                             \
  M(H, KZ_ENTH_MOL)                                                              \
  KZ_LLE_PROPERTIES(M)

KZ_FORM(PROPS_LLE_EXT, LLE, LleForm::kBound)
