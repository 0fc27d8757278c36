#include "properties/free_water_flash.h"

#include "properties/free_water_flash_equations.h"

namespace {
constexpr FreeWaterFlashWalk kWalk{.rest = 4,
                                   .waterWeight = 3,
                                   .openFactors = {88373880, 88374488, 88375040},
                                   .rigorous = {.vapourDensity = 88379072,
                                                .liquid1MolarWeight = 88380592,
                                                .vapourMolarWeight = 88381088,
                                                .vapourEnthalpy = 88381776,
                                                .liquid2Density = 88382360,
                                                .liquid2Enthalpy = 88382944,
                                                .liquid1Density = 88383768,
                                                .liquid1Enthalpy = 88384464,
                                                .liquid1KValues = 88385192,
                                                .waterKValues = 88386032,
                                                .equilibrium1a = 88387008,
                                                .equilibrium1b = 88388576,
                                                .polymerDensity = {32, 88390384},
                                                .polymerEnthalpy = {33, 88391320},
                                                .polymerKValues = {34, 88392312},
                                                .polymerWaterKValues = {35, 88393408},
                                                .polymerEquilibria = {36, 37, 38, 39}},
                                   .local = {.equilibrium1a = 88397496,
                                             .equilibrium1b = 88399240,
                                             .parameters = 88401976,
                                             .vapourEnthalpy = 88402728,
                                             .vapourDensity = 88403400,
                                             .liquids = {88404072, 88404680, 88405256, 88406336, 88406992},
                                             .vapourMolarWeight = 88408024,
                                             .liquid1KValues = 88408672,
                                             .waterKValues = 88409632},
                                   .procedureFactors = {88410344, 88410952, 88411504},
                                   .flashes = {.ph = 88413432,
                                               .phPolymer = 88415144,
                                               .pv = 88417848,
                                               .pvPolymer = 88419472,
                                               .tv = 88422152,
                                               .tvPolymer = 88423776,
                                               .flash = 88426448,
                                               .flashPolymer = 88428064},
                                   .afterFlash = {.vapourDensity = 88428872,
                                                  .liquid2Density = 88429456,
                                                  .liquid1MolarWeight = 88431016,
                                                  .vapourMolarWeight = 88431512,
                                                  .liquid1Density = 88432336,
                                                  .liquid1KValues = 88433088,
                                                  .waterKValues = 88433928,
                                                  .polymerDensity = {82, 88434944},
                                                  .polymerKValues = {83, 88435912},
                                                  .polymerWaterKValues = {84, 88437008}}};
}  // namespace

const char* KZ_PROPS_FLASH2W::KZ_ContainerId() { return "Model PROPS_FLASH2W\tV7.2"; }

void KZ_PROPS_FLASH2W::GlobalDefaults(Assigner& a) { FreeWaterFlashGlobalDefaults(*this, a); }
void KZ_PROPS_FLASH2W::Statements(Assigner& a) { FreeWaterFlashStatements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2W::EquationSection(Walk& w) {
  FreeWaterFlashEquations(*this, w, kWalk);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2W, KZ_GENERICMODEL)
