/*
 * Gives the bound electrolyte flash its statement numbers and call identifiers, then defines its
 * operations with the shared macro.
 */
#include "properties/eflash_ext.h"

#include "properties/eflash_form.h"

template <>
constexpr EflashSites kEflashSites<KZ_PROPS_EFLASH_EXT>{
    .factorIsOne = 34, .saltFactor = 35, .noGeneration = 62, .calls = kEflashCalls.Column(EflashForm::kBound)};

KZ_DEFINE_EFLASH_FORM(PROPS_EFLASH_EXT, Prod80751704, Prod80752648)
