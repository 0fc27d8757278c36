#include "properties/points.h"

#include "properties/point_statements.h"

namespace {
constexpr PointCallIds kCallIds{88990112, 88990808, 88991480, 88992648, 88993392, 88993912, 88994408, 88995944,
                                88996720, 88997392, 88998088, 88998656, 88999776, 89000336, 89000984};
}  // namespace

const char* KZ_PROPS_DEW2::KZ_ContainerId() { return "Model PROPS_DEW2\tV7.2"; }

void KZ_PROPS_DEW2::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_DEW2::Statements(Assigner& a) { PointStatements(*this, a); }

// At the dew point the liquid's mole fractions sum to one.
template <class Walk>
void KZ_PROPS_DEW2::EquationSection(Walk& w) {
  PointEquations(*this, w, X, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_DEW2, KZ_GENERICMODEL)
