// The logic comparison: OUTPUT_ is 1 while INPUT1 and INPUT2 stand in the
// relation LOGICCOMP names ("GT", "LT", "GE", "LE", "EQ" or "NEQ"), else 0.
#pragma once
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/scripts.h"
#include "types/variable_types.h"

#define KZ_LOGICCOMPARE_MEMBERS(M)                                     \
  M(LOGICCOMP, KZ_LOGICCOMPTYPE_LOGICCOMPARE, "Logic comparison type") \
  M(INPUT1, KZ_CONTROL_SIGNAL, "Input signal 1")                       \
  M(INPUT2, KZ_CONTROL_SIGNAL, "Input signal 2")                       \
  M(OUTPUT_, KZ_CONTROL_SIGNAL, "Logic output")

class TAVRELO_API KZ_LOGICCOMPARE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_LOGICCOMPARE, KZ_GENERICMODEL)
  KZ_SCRIPTED
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
