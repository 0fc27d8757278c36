// A test-only type whose equation section is spread over two files and whose
// conditional sub-model follows a named predicate, read by the index sets
// and by the equations alike.
#pragma once
#include "frame/arrays.h"
#include "support/walker_types.h"
#include "types/variable_types.h"

#define KZ_TESTSPREAD_MEMBERS(M)                               \
  M(MODE, KZ_STRINGPARAMETER)                                  \
  M(NSTAGE, KZ_INTEGERPARAMETER)                               \
  M(T, KZ_TEMPERATURE)                                         \
  M(TS, KZ_ARRAY_I<KZ_TEMPERATURE>, KZ_DIM(KZ_TS_SET1))        \
  M(KZ_TS_SET1, KZ_INTEGERSET)                                 \
  M(HEATER, KZ_ARRAY_I<KZ_TESTCALLER>, KZ_DIM(KZ_HEATER_SET1)) \
  M(KZ_HEATER_SET1, KZ_INTEGERSET)

class KZ_TESTSPREAD : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTSPREAD, KZ_GENERICMODEL)
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

  // Whether the heater exists: MODE is "Heated".
  template <class Reader>
  bool Heated(Reader& r);

  // The parts of the equation section, in statement order.
  template <class Walk>
  void StageEquations(Walk& w);  // spread_type.cpp
  template <class Walk>
  void HeaterLinks(Walk& w);  // spread_type_links.cpp
};

template <class Reader>
bool KZ_TESTSPREAD::Heated(Reader& r) {
  return TextIs(r.Val(MODE), "Heated");
}
