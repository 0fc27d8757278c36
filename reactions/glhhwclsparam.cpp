/*
 * Binds and defaults a class record's adsorption arrays, sets ADS_POWER to 0, and last derives the
 * two concentration factors from the held CBASIS and PRESUNIT.
 */
#include "reactions/glhhwclsparam.h"

#include "reactions/pressure_units.h"

const char* KZ_GLHHWCLSPARAM::KZ_ContainerId() { return "Structure GLHHWCLSPARAM\tV7.2"; }

void KZ_GLHHWCLSPARAM::RecordDims() { BindAdsorptionTerms(*this); }

void KZ_GLHHWCLSPARAM::Statements(Assigner& a) {
  AdsorptionTermDefaults(a, *this);
  a.Set(6, ADS_POWER, 0);
  a.Spec(7, ADS_POWER, 4);
  AssignPressureConversion(a, 8, a.Val(CBASIS), a.Val(PRESUNIT), CONCUNITCONV1, CONCUNITCONV2);
}

KZ_DEFINE_PROTOCOL(KZ_GLHHWCLSPARAM, KZ_ZOVRXNATTRDEF)
