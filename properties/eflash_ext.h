// The electrolyte flash on a parent's state: T, P, the vapour and
// liquid+salt fractions, compositions and enthalpies, the vapour density and
// molar weight, the generation and the efficiency type are external
// references to the parent's objects; it adds the activity coefficients
// ACTC and the equilibrium terms TERMP, TERMR and KCHELOG, and starts no
// reaction extents; its equations state no vapour entropy when it is
// vapour only. Its statements are the electrolyte flash's
// (properties/eflash_assignments.h, properties/eflash_equations.h).
#pragma once
#include "properties/eflash.h"

// Its own rows: the activity coefficients after the liquid phase, the
// equilibrium terms before EXT.
#define KZ_EFLASH_ACTIVITY(M) M(ACTC, KZ_ARRAY_S<KZ_ACT_COEFF_LIQ>, "Activity coeficients", KZ_DIM(Components))

#define KZ_EFLASH_TERMS(M)                                       \
  M(TERMP, KZ_ARRAY_IS<KZ_NOTYPE>, "Equilibrium product terms")  \
  M(TERMR, KZ_ARRAY_IS<KZ_NOTYPE>, "Equilibrium reaction terms") \
  M(KCHELOG, KZ_ARRAY_I<KZ_NOTYPE>, "Log of the equlibrium constants")

#define KZ_PROPS_EFLASH_EXT_MEMBERS(M) KZ_EFLASH_MEMBERS(KZ_BOUND_FORM(M), KZ_EFLASH_ACTIVITY, KZ_EFLASH_TERMS)

KZ_EFLASH_FORM(PROPS_EFLASH_EXT, EflashForm::kBound, Prod80751704, Prod80752648)
