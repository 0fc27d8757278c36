/*
 * Equates density, composition and molar weight in each DRVFORCE element with the holder's arrays
 * at the phase its concentration type names. EquationSection runs CheckStates first and writes
 * equations only if nothing was noted. That order matters because the check looks elements up by
 * pointer and tolerates gaps, while the equation loop indexes the same arrays directly.
 */
#include "reactions/calcconc.h"

#include "types/data_access.h"
#include "types/equation_shapes.h"

const char* KZ_CALCCONC::KZ_ContainerId() { return "Model CALCCONC\tV7.2"; }

template <class Walk>
void KZ_CALCCONC::CheckStates(Walk& w, Refusal& refusal) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  const ShownText configuration = Shown(cfg.v());
  const YWValue& components = w.Val(*ComponentList());
  EachNumber(w.Val(cfg.CONCTYPESET), [&](int i) {
    // The walk over the types goes on after a refusal, so later types return at once and the first
    // gap found is the one reported.
    if (refusal) return;
    KZ_STRINGPARAMETER* named = Element(cfg.ACTIVECONCTYPE, i, 1);
    if (!named)
      return refusal.Note("concentration type %d of configuration \"%s\" has no phase", i, configuration.text);
    const char* phase = w.Val(*named);
    KZ_MF2CONC* concentration = Element(Ref(DRVFORCE), i);
    if (!concentration) return refusal.Note("DRVFORCE(%d) does not exist", i);
    if (!Element(Ref(RHO), phase) || !Element(Ref(MW), phase))
      return refusal.Note(
          "ACTIVECONCTYPE(%d, 1) of configuration \"%s\" names phase \"%s\", in which the holder has no "
          "state",
          i, configuration.text, Shown(phase).text);
    // Both sides of statement 2 are looked up for every listed component, even one that takes no
    // part in a reaction, because the equations run over the whole component list.
    EachName(components, [&](const char* c) {
      if (!refusal && (!Element(concentration->Z, c) || !Element(Ref(Z), phase, c)))
        refusal.Note(
            "component %s has no composition in phase \"%s\", which ACTIVECONCTYPE(%d, 1) of configuration "
            "\"%s\" names",
            Shown(c).text, Shown(phase).text, i, configuration.text);
    });
  });
}

// A concentration type whose model or phase the arrays do not hold refuses
// the equations, naming the first element missing.
template <class Walk>
void KZ_CALCCONC::EquationSection(Walk& w) {
  Refusal refusal;
  CheckStates(w, refusal);
  if (refusal) return RefuseEquations(w, refusal);
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  w.ForI(w.Val(cfg.CONCTYPESET), [&](KZ_IntegerSetIter& ii) {
    const int i = w.Val(ii);
    const char* phase = w.Val(cfg.ACTIVECONCTYPE(i, 1));
    KZ_MF2CONC& concentration = Ref(DRVFORCE)(i);
    Equal(w, 1, 1, concentration.RHO, Ref(RHO)(phase));
    w.ForS(w.Val(*ComponentList()),
           [&](KZ_StringSetIter& c) { Equal(w, 1, 2, concentration.Z(w.Val(c)), Ref(Z)(phase, w.Val(c))); });
    Equal(w, 1, 3, concentration.MW, Ref(MW)(phase));
  });
}

KZ_DEFINE_PROTOCOL(KZ_CALCCONC, KZ_GENERICMODEL)
