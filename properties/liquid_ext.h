// The liquid-phase property sub-model on another model's state: T, P and the
// composition X are external references to that model's objects; the
// statements are the liquid sub-model's (properties/liquid_statements.h).
#pragma once
#include "properties/liquid.h"

#define KZ_PROPS_LIQUID_EXT_MEMBERS(M) KZ_PROPS_LIQUID_MEMBERS(KZ_BOUND_FORM(M))

KZ_FORM(PROPS_LIQUID_EXT, LIQUID, LiquidForm::kBound)
