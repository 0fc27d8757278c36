#include "properties/lle.h"

#include "properties/lle_statements.h"

namespace {
constexpr LleCallIds kCallIds{.equilibrium3 = 88786080,
                              .equilibrium4 = 88786688,
                              .stabilityCheck = 88789192,
                              .rigMolWeight1 = 88791192,
                              .rigMolWeight2 = 88791688,
                              .rigEnthMolLiq1 = 88792528,
                              .rigDensMolLiq1 = 88793224,
                              .rigEnthMolLiq2 = 88793896,
                              .rigDensMolLiq2 = 88794568,
                              .rigKValues = 88795448,
                              .polymerKValues = 88798088,
                              .polymerEnthalpy1 = 88799040,
                              .polymerDensity1 = 88799952,
                              .polymerEnthalpy2 = 88800864,
                              .polymerDensity2 = 88801784,
                              .locParameters = 88803920,
                              .locEnthMolLiq1 = 88804616,
                              .locDensMassLiq1 = 88805208,
                              .locMolWeight1 = 88805784,
                              .locEnthMolLiq2 = 88806968,
                              .locDensMassLiq2 = 88807560,
                              .locMolWeight2 = 88808136,
                              .locKValues = 88809416,
                              .locRigKValues = 88810440};
}  // namespace

const char* KZ_PROPS_LLE::KZ_ContainerId() { return "Model PROPS_LLE\tV7.2"; }

void KZ_PROPS_LLE::GlobalDefaults(Assigner& a) { LleGlobalDefaults(*this, a); }
void KZ_PROPS_LLE::IndexSets(Assigner& a) { LleIndexSets(*this, a); }
void KZ_PROPS_LLE::Statements(Assigner& a) { LleAssignments(*this, a); }

template <class Walk>
void KZ_PROPS_LLE::EquationSection(Walk& w) {
  LleStatements(*this, w, kCallIds).Equations();
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LLE, KZ_GENERICMODEL)
