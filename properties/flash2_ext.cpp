#include "properties/flash2_ext.h"

#include "properties/flash2_statements.h"

namespace {
constexpr Flash2CallIds kCallIds{.equilibrium3 = 87799360,
                                 .equilibrium4 = 87799960,
                                 .rigEnthMolVap = 87802888,
                                 .rigDensMolVap = 87803584,
                                 .rigMolWeightLiq = 87804576,
                                 .rigMolWeightVap = 87805072,
                                 .rigEnthMolLiq = 87805912,
                                 .rigDensMolLiq = 87806608,
                                 .rigEquilibrium1a = 87807704,
                                 .rigEquilibrium1b = 87808840,
                                 .polymerEnthalpy = 87809872,
                                 .polymerDensity = 87810816,
                                 .polymerKValues = 87811800,
                                 .polymerEquilibrium1a = 87813112,
                                 .locParameters = 87815624,
                                 .locParametersDamped = 87817176,
                                 .locEquilibrium1a = 87818344,
                                 .locEquilibrium1b = 87819608,
                                 .locEnthMolVap = 87820424,
                                 .locDensMolVap = 87821096,
                                 .locEnthMolLiq = 87821768,
                                 .locDensMassLiq = 87822376,
                                 .locMolWeightLiq = 87822952,
                                 .locMolWeightVap = 87824024,
                                 .locKValues = 87824744,
                                 .procEquilibrium3 = 87825416,
                                 .procEquilibrium4 = 87826016,
                                 .flashPH = 87827608,
                                 .flashPHPolymer = 87829064,
                                 .flashPV = 87831192,
                                 .flashPVPolymer = 87832568,
                                 .flashTV = 87834680,
                                 .flashTVPolymer = 87836056,
                                 .flash = 87838160,
                                 .flashPolymer = 87839528,
                                 .procDensMolLiq = 87840472,
                                 .procKValues = 87841224,
                                 .procDensMolLiqPolymer = 87842264,
                                 .procKValuesPolymer = 87843272,
                                 .procDensMolVap = 87843976,
                                 .procMolWeightLiq = 87844968,
                                 .procMolWeightVap = 87845464};
}  // namespace

const char* KZ_PROPS_FLASH2_EXT::KZ_ContainerId() { return "Model PROPS_FLASH2_EXT\tV7.2"; }

void KZ_PROPS_FLASH2_EXT::GlobalDefaults(Assigner& a) { DefaultFlashGlobals(*this, a); }
void KZ_PROPS_FLASH2_EXT::Statements(Assigner& a) { Flash2Statements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2_EXT::EquationSection(Walk& w) {
  Flash2Equations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2_EXT, KZ_GENERICMODEL)
