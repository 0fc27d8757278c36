/*
 * Supplies the plain electrolyte flash with its own site numbers and call identifiers, then
 * defines the form.
 */
#include "properties/eflash.h"

#include "properties/eflash_form.h"

template <>
constexpr EflashSites kEflashSites<KZ_PROPS_EFLASH>{
    .factorIsOne = 35, .saltFactor = 36, .noGeneration = 63, .calls = kEflashCalls.Column(EflashForm::kPlain)};

// Product names keep the header's order: P1's plain product first, P2's squared one second.
KZ_DEFINE_EFLASH_FORM(PROPS_EFLASH, Prod81046096, Prod81047032)
