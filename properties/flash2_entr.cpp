#include "properties/flash2_entr.h"

#include "properties/flash2_statements.h"

namespace {
constexpr Flash2CallIds kCallIds{.equilibrium3 = 87886184,
                                 .equilibrium4 = 87886784,
                                 .rigEnthMolVap = 87889704,
                                 .rigDensMolVap = 87890400,
                                 .rigMolWeightLiq = 87890896,
                                 .rigMolWeightVap = 87891392,
                                 .rigEntrMolVap = 87892072,
                                 .rigEnthMolLiq = 87892912,
                                 .rigDensMolLiq = 87893608,
                                 .rigEntrMolLiq = 87894280,
                                 .rigEquilibrium1a = 87895376,
                                 .rigEquilibrium1b = 87896520,
                                 .polymerEnthalpy = 87897552,
                                 .polymerDensity = 87898488,
                                 .polymerEntropy = 87899400,
                                 .polymerKValues = 87900392,
                                 .polymerEquilibrium1a = 87901704,
                                 .locParameters = 87904232,
                                 .locParametersDamped = 87905784,
                                 .locEquilibrium1a = 87907024,
                                 .locEquilibrium1b = 87908288,
                                 .locEnthMolVap = 87909112,
                                 .locDensMolVap = 87909784,
                                 .locEnthMolLiq = 87910456,
                                 .locDensMassLiq = 87911064,
                                 .locMolWeightLiq = 87911640,
                                 .locMolWeightVap = 87912712,
                                 .locKValues = 87913432,
                                 .locEntropyLiqParameters = 87914136,
                                 .locEntropyVapParameters = 87914816,
                                 .locEntrMolVap = 87915592,
                                 .locEntrMolLiq = 87916272,
                                 .procEquilibrium3 = 87916912,
                                 .procEquilibrium4 = 87917512,
                                 .flashPH = 87919104,
                                 .flashPHPolymer = 87920560,
                                 .flashPV = 87922688,
                                 .flashPVPolymer = 87924064,
                                 .flashTV = 87926168,
                                 .flashTVPolymer = 87927544,
                                 .flash = 87929648,
                                 .flashPolymer = 87931016,
                                 .procDensMolLiq = 87931960,
                                 .procKValues = 87932712,
                                 .procEntrMolLiq = 87933408,
                                 .procDensMolLiqPolymer = 87934432,
                                 .procKValuesPolymer = 87935440,
                                 .procEntrMolPolymer = 87936376,
                                 .procDensMolVap = 87937064,
                                 .procMolWeightLiq = 87938056,
                                 .procMolWeightVap = 87938552,
                                 .procEntrMolVap = 87939296};
}  // namespace

const char* KZ_PROPS_FLASH2_ENTR::KZ_ContainerId() { return "Model PROPS_FLASH2_ENTR\tV7.2"; }

void KZ_PROPS_FLASH2_ENTR::GlobalDefaults(Assigner& a) { DefaultFlashGlobals(*this, a); }
void KZ_PROPS_FLASH2_ENTR::Statements(Assigner& a) { Flash2Statements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2_ENTR::EquationSection(Walk& w) {
  Flash2Equations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2_ENTR, KZ_GENERICMODEL)
