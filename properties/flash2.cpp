#include "properties/flash2.h"

#include "properties/flash2_statements.h"

namespace {
constexpr Flash2CallIds kCallIds{.equilibrium3 = 87719200,
                                 .equilibrium4 = 87719800,
                                 .rigEnthMolVap = 87722720,
                                 .rigDensMolVap = 87723416,
                                 .rigMolWeightLiq = 87724408,
                                 .rigMolWeightVap = 87724904,
                                 .rigEnthMolLiq = 87725744,
                                 .rigDensMolLiq = 87726440,
                                 .rigEquilibrium1a = 87727536,
                                 .rigEquilibrium1b = 87728672,
                                 .polymerEnthalpy = 87729704,
                                 .polymerDensity = 87730640,
                                 .polymerKValues = 87731624,
                                 .polymerEquilibrium1a = 87732936,
                                 .locParameters = 87735448,
                                 .locParametersDamped = 87737000,
                                 .locEquilibrium1a = 87738240,
                                 .locEquilibrium1b = 87739504,
                                 .locEnthMolVap = 87740320,
                                 .locDensMolVap = 87741000,
                                 .locEnthMolLiq = 87741672,
                                 .locDensMassLiq = 87742280,
                                 .locMolWeightLiq = 87742856,
                                 .locMolWeightVap = 87743928,
                                 .locKValues = 87744648,
                                 .procEquilibrium3 = 87745320,
                                 .procEquilibrium4 = 87745920,
                                 .flashPH = 87747512,
                                 .flashPHPolymer = 87748968,
                                 .flashPV = 87751096,
                                 .flashPVPolymer = 87752472,
                                 .flashTV = 87754576,
                                 .flashTVPolymer = 87755952,
                                 .flash = 87758064,
                                 .flashPolymer = 87759432,
                                 .procDensMolLiq = 87760376,
                                 .procKValues = 87761128,
                                 .procDensMolLiqPolymer = 87762168,
                                 .procKValuesPolymer = 87763176,
                                 .procDensMolVap = 87763880,
                                 .procMolWeightLiq = 87764872,
                                 .procMolWeightVap = 87765368};
}  // namespace

const char* KZ_PROPS_FLASH2::KZ_ContainerId() { return "Model PROPS_FLASH2\tV7.2"; }

void KZ_PROPS_FLASH2::GlobalDefaults(Assigner& a) { DefaultFlashGlobals(*this, a); }
void KZ_PROPS_FLASH2::Statements(Assigner& a) { Flash2Statements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2::EquationSection(Walk& w) {
  Flash2Equations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2, KZ_GENERICMODEL)
