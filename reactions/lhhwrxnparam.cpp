/*
 * Gives a reaction's adsorption terms, their bounds, the power and the driving-force coefficients
 * their defaults.
 */
#include "reactions/lhhwrxnparam.h"

const char* KZ_LHHWRXNPARAM::KZ_ContainerId() { return "Structure LHHWRXNPARAM\tV7.2"; }

void KZ_LHHWRXNPARAM::RecordDims() { BindAdsorptionTerms(*this); }

void KZ_LHHWRXNPARAM::Statements(Assigner& a) {
  AdsorptionTermDefaults(a, *this);
  const KZ_IntSetValue numbers("1\":4\"");
  // All lower bounds are set before the first upper one, which keeps ordinals 6 and 7 in sequence;
  // an empty ADSTERMSET gets neither.
  EachNumber(a.Val(ADSTERMSET),
             [&](int i) { EachNumber(numbers, [&](int j) { a.Set(6, KADSCOEF(i, j).LOWER(), -1e15); }); });
  EachNumber(a.Val(ADSTERMSET),
             [&](int i) { EachNumber(numbers, [&](int j) { a.Set(7, KADSCOEF(i, j).UPPER(), 1e15); }); });
  a.Set(8, ADS_POWER, 0);
  a.Spec(9, ADS_POWER, 4);
  a.Set(10, ADS_POWER.LOWER(), 0);
  a.Set(11, ADS_POWER.UPPER(), 5);
  AssignDrivingForceCoefficients(a, *this, 12);
}

KZ_DEFINE_PROTOCOL(KZ_LHHWRXNPARAM, KZ_GENERICSTRUCTURE)
