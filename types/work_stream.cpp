/*
 * Picks specs by whether the inlet is connected, and equates both ports through the stream's own
 * variables.
 */
#include "types/work_stream.h"

#include "frame/value_helpers.h"

const char* KZ_WORKSTREAM::KZ_ContainerId() { return "Model WORKSTREAM\tV7.2"; }

void KZ_WORKSTREAM::Statements(Assigner& a) {
  a.Set(1, SPEED, 3600);
  // W and SPEED switch together: 4 with the inlet unconnected, otherwise 1.
  if (LogicalNot(a.Val(IN_WS.CONNECTED()))) {
    a.Spec(2, W, 4);
    a.Spec(3, SPEED, 4);
  } else {
    a.Spec(4, W, 1);
    a.Spec(5, SPEED, 1);
  }
}

template <class Walk>
void KZ_WORKSTREAM::EquationSection(Walk& w) {
  // W is the middle term; no equation joins the two ports directly.
  w.Eq(1, 1, W, IN_WS.W);
  w.Eq(2, 2, OUT_WS.W, W);
  w.Eq(3, 3, SPEED, IN_WS.SPEED);
  w.Eq(4, 4, OUT_WS.SPEED, SPEED);
}

KZ_DEFINE_PROTOCOL(KZ_WORKSTREAM, KZ_GENERICSTREAM)
