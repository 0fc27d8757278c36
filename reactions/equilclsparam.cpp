/*
 * Assigns K 1000, then assigns it again by USEDISTINCTSSRATEEQN, defaulted to "No" beforehand:
 * 1000 for "Yes", otherwise 100000.
 */
#include "reactions/equilclsparam.h"

const char* KZ_EQUILCLSPARAM::KZ_ContainerId() { return "Structure EQUILCLSPARAM\tV7.2"; }

void KZ_EQUILCLSPARAM::Statements(Assigner& a) {
  a.Set(1, USEDISTINCTSSRATEEQN, "No");
  a.Spec(2, K, 4);
  a.Set(3, K, 1000.0);
  if (TextIs(a.Val(USEDISTINCTSSRATEEQN), "Yes"))
    a.Set(4, K, 1000.0);
  else
    a.Set(5, K, 100000.0);
}

KZ_DEFINE_PROTOCOL(KZ_EQUILCLSPARAM, KZ_GENERICSTRUCTURE)
