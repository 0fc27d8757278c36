#include "properties/points.h"

#include "properties/point_statements.h"

namespace {
constexpr PointCallIds kCallIds{88963232, 88963928, 88964600, 88965776, 88966520, 88967032, 88967528, 88969064,
                                88969848, 88970520, 88971192, 88971784, 88972904, 88973464, 88974112};
}  // namespace

const char* KZ_PROPS_BUB2::KZ_ContainerId() { return "Model PROPS_BUB2\tV7.2"; }

void KZ_PROPS_BUB2::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_BUB2::Statements(Assigner& a) { PointStatements(*this, a); }

// At the bubble point the vapour's mole fractions sum to one.
template <class Walk>
void KZ_PROPS_BUB2::EquationSection(Walk& w) {
  PointEquations(*this, w, Y, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_BUB2, KZ_GENERICMODEL)
