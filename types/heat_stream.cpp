#include "types/heat_stream.h"

#include "frame/value_helpers.h"

const char* KZ_HEATSTREAM::KZ_ContainerId() { return "Model HEATSTREAM\tV7.2"; }

// The heat flow must be given while nothing feeds the inlet.
void KZ_HEATSTREAM::Statements(Assigner& a) {
  if (LogicalNot(a.Val(IN_HS.CONNECTED())))
    a.Spec(1, Q, 4);
  else
    a.Spec(2, Q, 1);
}

template <class Walk>
void KZ_HEATSTREAM::EquationSection(Walk& w) {
  w.Eq(1, 1, Q, IN_HS.Q);
  w.Eq(2, 2, OUT_HS.Q, Q);
}

KZ_DEFINE_PROTOCOL(KZ_HEATSTREAM, KZ_GENERICSTREAM)
