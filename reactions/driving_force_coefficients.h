// The eight coefficients of a reaction's forward and reverse driving-force
// constants, exp(A + B/T + C ln T + D T) with T absolute, as the power-law,
// generalised LHHW and LHHW parameter records hold them: the same members
// with the same descriptions, and the same four assignments each (value,
// specification 4, bounds -1e15 and 1e15), ordinals counted from a first one.
#pragma once
#include "types/assigner.h"

#define KZ_DRIVING_FORCE_COEFFICIENTS(M)                                                  \
  M(AF, KZ_REALVARIABLE, "First coef for calculation of forward driving force constant")  \
  M(BF, KZ_REALVARIABLE, "Second coef for calculation of forward driving force constant") \
  M(CF, KZ_REALVARIABLE, "Third coef for calculation of forward driving force constant")  \
  M(DF, KZ_REALVARIABLE, "Fourth coef for calculation of forward driving force constant") \
  M(AR, KZ_REALVARIABLE, "First coef for calculation of reverse driving force constant")  \
  M(BR, KZ_REALVARIABLE, "Second coef for calculation of reverse driving force constant") \
  M(CR, KZ_REALVARIABLE, "Third coef for calculation of reverse driving force constant")  \
  M(DR, KZ_REALVARIABLE, "Fourth coef for calculation of reverse driving force constant")

// AF to DR in member order, ordinals first to first + 31: each 0 but AR -10.
template <class Record>
void AssignDrivingForceCoefficients(Assigner& a, Record& r, int first) {
  KZ_REALVARIABLE* const coefficients[] = {&r.AF, &r.BF, &r.CF, &r.DF, &r.AR, &r.BR, &r.CR, &r.DR};
  int ordinal = first;
  for (KZ_REALVARIABLE* c : coefficients) {
    a.Set(ordinal++, *c, c == &r.AR ? -10.0 : 0.0);
    a.Spec(ordinal++, *c, 4);
    a.Set(ordinal++, c->LOWER(), -1e15);
    a.Set(ordinal++, c->UPPER(), 1e15);
  }
}
