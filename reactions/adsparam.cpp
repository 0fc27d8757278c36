/*
 * Gives each exponent of an adsorption term the value 0, specification 4 and bounds 0 to 5, in one
 * pass over ACTIVECOMPS per assignment; EXPONENT is dimensioned by that same set.
 */
#include "reactions/adsparam.h"

#include "types/data_access.h"

const char* KZ_ADSPARAM::KZ_ContainerId() { return "Structure ADSPARAM\tV7.2"; }

// The term's active components are components of the list (their row).
void KZ_ADSPARAM::Statements(Assigner& a) {
  EachName(a.Val(ACTIVECOMPS), [&](const char* c) { a.Set(1, EXPONENT(c), 0); });
  EachName(a.Val(ACTIVECOMPS), [&](const char* c) { a.Spec(2, EXPONENT(c), 4); });
  EachName(a.Val(ACTIVECOMPS), [&](const char* c) { a.Set(3, EXPONENT(c).LOWER(), 0); });
  EachName(a.Val(ACTIVECOMPS), [&](const char* c) { a.Set(4, EXPONENT(c).UPPER(), 5); });
}

KZ_DEFINE_PROTOCOL(KZ_ADSPARAM, KZ_GENERICSTRUCTURE)
