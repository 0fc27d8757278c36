/*
 * Sizes a stage array from NSTAGE and an optional heater from MODE, then writes the stage
 * equations followed by the heater's.
 */
#include "support/spread_type.h"

#include "frame/array_members.h"

const char* KZ_TESTSPREAD::KZ_ContainerId() { return "Model TESTSPREAD\tV7.2"; }

void KZ_TESTSPREAD::IndexSets(Assigner& a) {
  a.IndexSet(1, KZ_TS_SET1, KZ_IntSetValue(1, a.Val(NSTAGE)));
  a.IndexSet(2, KZ_HEATER_SET1, OneIf(Heated(a)));
}

void KZ_TESTSPREAD::Statements(Assigner& a) {
  // These two values are what the index sets read to give the stages and the heater.
  a.Set(3, NSTAGE, 2);
  a.Set(4, MODE, "Heated");
}

template <class Walk>
void KZ_TESTSPREAD::EquationSection(Walk& w) {
  StageEquations(w);
  HeaterLinks(w);
}

//   for each stage i: "KZ_Eqn1", block 1: TS(i) = T
template <class Walk>
void KZ_TESTSPREAD::StageEquations(Walk& w) {
  w.ForI(w.Val(KZ_TS_SET1), [&](KZ_IntegerSetIter& i) {
    // The operator comes before its operands, so the residual is TS(i) - T.
    w.Eq(1, 1, [&] { w.Op(opMinus); w.Var(TS(w.Val(i))); w.Var(T); });
  });
}

KZ_DEFINE_PROTOCOL(KZ_TESTSPREAD, KZ_GENERICMODEL)
