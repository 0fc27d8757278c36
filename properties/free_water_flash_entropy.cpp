#include "properties/free_water_flash_entropy.h"

#include "properties/free_water_flash_equations.h"

namespace {
constexpr FreeWaterFlashWalk kWalk{.rest = 5,
                                   .waterWeight = 4,
                                   .openFactors = {88567768, 88568376, 88568928},
                                   .rigorous = {.vapourDensity = 88572968,
                                                .liquid1MolarWeight = 88574480,
                                                .vapourMolarWeight = 88574976,
                                                .vapourEnthalpy = 88575664,
                                                .liquid2Density = 88576248,
                                                .liquid2Enthalpy = 88576832,
                                                .vapourEntropy = 88577504,
                                                .liquid2Entropy = 88578160,
                                                .liquid1Density = 88578984,
                                                .liquid1Enthalpy = 88579680,
                                                .liquid1KValues = 88580408,
                                                .waterKValues = 88581248,
                                                .liquid1Entropy = 88581920,
                                                .equilibrium1a = 88582896,
                                                .equilibrium1b = 88584440,
                                                .polymerDensity = {36, 88586232},
                                                .polymerEnthalpy = {37, 88587168},
                                                .polymerKValues = {38, 88588152},
                                                .polymerWaterKValues = {39, 88589248},
                                                .polymerEntropy = {40, 88590160},
                                                .polymerEquilibria = {41, 42, 43, 44}},
                                   .local = {.equilibrium1a = 88594184,
                                             .equilibrium1b = 88595968,
                                             .parameters = 88598704,
                                             .vapourEnthalpy = 88599456,
                                             .vapourDensity = 88600128,
                                             .liquids = {88600808, 88601416, 88601992, 88603072, 88603728},
                                             .vapourMolarWeight = 88604760,
                                             .liquid1KValues = 88605408,
                                             .waterKValues = 88606368},
                                   .localEntropy = {.liquid1Parameters = 88606472,
                                                    .liquid2Parameters = 88606576,
                                                    .vapourParameters = 88606680,
                                                    .vapourEntropy = 88606784,
                                                    .liquid1Entropy = 88606888,
                                                    .liquid2Entropy = 88606992},
                                   .procedureFactors = {88607080, 88607688, 88608240},
                                   .flashes = {.ph = 88610168,
                                               .phPolymer = 88611880,
                                               .pv = 88614584,
                                               .pvPolymer = 88616208,
                                               .tv = 88618880,
                                               .tvPolymer = 88620504,
                                               .flash = 88623176,
                                               .flashPolymer = 88624792},
                                   .afterFlash = {.vapourDensity = 88625600,
                                                  .liquid2Density = 88626184,
                                                  .liquid1MolarWeight = 88627744,
                                                  .vapourMolarWeight = 88628240,
                                                  .vapourEntropy = 88628912,
                                                  .liquid2Entropy = 88629496,
                                                  .liquid1Density = 88630320,
                                                  .liquid1KValues = 88631072,
                                                  .waterKValues = 88631912,
                                                  .liquid1Entropy = 88632584,
                                                  .polymerDensity = {90, 88633608},
                                                  .polymerKValues = {91, 88634576},
                                                  .polymerWaterKValues = {92, 88635672},
                                                  .polymerEntropy = {93, 88636584}}};
}  // namespace

const char* KZ_PROPS_FLASH2W_ENTR::KZ_ContainerId() { return "Model PROPS_FLASH2W_ENTR\tV7.2"; }

void KZ_PROPS_FLASH2W_ENTR::GlobalDefaults(Assigner& a) { FreeWaterFlashGlobalDefaults(*this, a); }
void KZ_PROPS_FLASH2W_ENTR::Statements(Assigner& a) { FreeWaterFlashStatements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2W_ENTR::EquationSection(Walk& w) {
  FreeWaterFlashEquations(*this, w, kWalk);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2W_ENTR, KZ_GENERICMODEL)
