#include "properties/lle_ext.h"

#include "properties/lle_statements.h"

namespace {
constexpr LleCallIds kCallIds{.equilibrium3 = 88870856,
                              .equilibrium4 = 88871464,
                              .stabilityCheck = 88873968,
                              .rigMolWeight1 = 88875968,
                              .rigMolWeight2 = 88876464,
                              .rigEnthMolLiq1 = 88877304,
                              .rigDensMolLiq1 = 88878000,
                              .rigEnthMolLiq2 = 88878672,
                              .rigDensMolLiq2 = 88879352,
                              .rigKValues = 88880232,
                              .polymerKValues = 88882872,
                              .polymerEnthalpy1 = 88883832,
                              .polymerDensity1 = 88884744,
                              .polymerEnthalpy2 = 88885656,
                              .polymerDensity2 = 88886568,
                              .locParameters = 88888712,
                              .locEnthMolLiq1 = 88889408,
                              .locDensMassLiq1 = 88890000,
                              .locMolWeight1 = 88890576,
                              .locEnthMolLiq2 = 88891768,
                              .locDensMassLiq2 = 88892360,
                              .locMolWeight2 = 88892936,
                              .locKValues = 88894216,
                              .locRigKValues = 88895240};
}  // namespace

const char* KZ_PROPS_LLE_EXT::KZ_ContainerId() { return "Model PROPS_LLE_EXT\tV7.2"; }

// X1 and X2 are the holder's arrays.
void KZ_PROPS_LLE_EXT::GlobalDefaults(Assigner& a) { LleGlobalDefaults(*this, a); }
void KZ_PROPS_LLE_EXT::IndexSets(Assigner& a) { LleIndexSets(*this, a); }
void KZ_PROPS_LLE_EXT::Statements(Assigner& a) { LleAssignments(*this, a); }

template <class Walk>
void KZ_PROPS_LLE_EXT::EquationSection(Walk& w) {
  LleStatements(*this, w, kCallIds).Equations();
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LLE_EXT, KZ_GENERICMODEL)
