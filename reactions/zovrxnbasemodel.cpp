/*
 * Sizes a reaction model's arrays by the sets of the configuration it names, then gives their
 * elements starting values and bounds. RecordDims ties each array to the active phases, the
 * reactions, or phases by components. Statements walks those same sets and looks up each element
 * before writing it, so both must agree on the set and key order of an array.
 */
#include "reactions/zovrxnbasemodel.h"

#include "frame/value_helpers.h"
#include "reactions/names_configuration.h"
#include "types/data_access.h"

const char* KZ_ZOVRXNBASEMODEL::KZ_ContainerId() { return "Model ZOVRXNBASEMODEL\tV7.2"; }

void KZ_ZOVRXNBASEMODEL::RecordDims() {
  if (NamesConfiguration(IRXNCFG)) {
    KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
    // The phase is the first key and the component the second; the lookups in Statements rely on
    // that order.
    Bind(*this, Z, cfg.ACTIVEPHASE, *ComponentList());
    Bind(*this, RHO, cfg.ACTIVEPHASE);
    Bind(*this, MW, cfg.ACTIVEPHASE);
    Bind(*this, HOLDUP, cfg.ACTIVEPHASE);
    Bind(*this, CATEFF, cfg.ACTIVEPHASE);
    Bind(*this, K, cfg.RXNSET);
    Bind(*this, KREV, cfg.RXNSET);
    Bind(*this, KEQ, cfg.RXNSET);
    Bind(*this, LNKEQ, cfg.RXNSET);
    Bind(*this, DRVFORCETERM, cfg.RXNSET);
    Bind(*this, DRVFORCETERMREV, cfg.RXNSET);
    Bind(*this, RATE, cfg.RXNSET);
    Bind(*this, COMPRATE, cfg.ACTIVEPHASE, *ComponentList());
    Bind(*this, QRXNCORRPHASE, cfg.ACTIVEPHASE);
  }
}

// The arrays over the configuration's sets are bound once it is named (see
// SetDims): a holder names it in assignments that run after this round's
// SetDims, and its elements are passed over until the next round binds them.
void KZ_ZOVRXNBASEMODEL::Statements(Assigner& a) {
  KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
  const YWValue phases = a.Val(cfg.ACTIVEPHASE);
  const YWValue reactions = a.Val(cfg.RXNSET);
  const YWValue& components = a.Val(*ComponentList());
  // Each element of `array` over the names of `set` that exists.
  auto each = [](const YWValue& set, auto& array, auto body) {
    EachName(set, [&](const char* x) {
      if (auto* element = Element(array, x)) body(*element);
    });
  };
  // The two-key counterpart of `each`: a phase and component pair without an element is skipped,
  // and the walk goes on.
  auto eachByPhaseAndComponent = [&](auto& array, auto body) {
    EachName(phases, [&](const char* p) {
      EachName(components, [&](const char* c) {
        if (auto* element = Element(array, p, c)) body(*element);
      });
    });
  };
  const int n = ValueSetSize(components);
  // An equal split makes each phase's fractions sum to 1: four components start at 0.25 each. With
  // no components the body never runs, so n = 0 is never divided by.
  eachByPhaseAndComponent(Z, [&](KZ_MOLEFRACTION& z) { a.Set(1, z, 1.0 / n); });
  each(phases, HOLDUP, [&](KZ_FRACTION& h) { a.Set(2, h, 0.0); });
  // The bound lies just above 1, so a phase holding everything stays inside it.
  each(phases, HOLDUP, [&](KZ_FRACTION& h) { a.Set(3, h.UPPER(), 1.01); });
  each(phases, CATEFF, [&](KZ_FRACTION& e) { a.Spec(4, e, 4); });
  each(phases, CATEFF, [&](KZ_FRACTION& e) { a.Set(5, e, 1.0); });
  // Only the reverse constant starts at 0; K is bound above but gets no value here.
  each(reactions, KREV, [&](KZ_POS_LARGE& k) { a.Set(6, k, 0.0); });
  each(reactions, KEQ, [&](KZ_NOTYPE& k) { a.Set(7, k.LOWER(), 0); });
  each(reactions, KEQ, [&](KZ_NOTYPE& k) { a.Set(8, k.UPPER(), 1e15); });
  // The log bounds nearly match those of KEQ: ln(1e15) is about 34.5, just inside 35, and exp(-35)
  // is about 6e-16, just above 0.
  each(reactions, LNKEQ, [&](KZ_NOTYPE& k) { a.Set(9, k.LOWER(), -35.0); });
  each(reactions, LNKEQ, [&](KZ_NOTYPE& k) { a.Set(10, k.UPPER(), 35.0); });
  each(reactions, DRVFORCETERMREV, [&](KZ_POS_LARGE& d) { a.Set(11, d, 0.0); });
  each(reactions, RATE, [&](KZ_REACTION& r) { a.Set(12, r, 0.0); });
  eachByPhaseAndComponent(COMPRATE, [&](KZ_REACTION& r) { a.Set(13, r, 0.0); });
  // A single value rather than an array over a set, so it needs no element lookup.
  a.Set(14, QRXNCORR, 0.0);
  each(phases, QRXNCORRPHASE, [&](KZ_HEAT_REACT& q) { a.Set(15, q, 0.0); });
  a.Set(16, QREACTION, 1.5);
  a.Spec(17, QREACTION, 4);
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNBASEMODEL, KZ_GENERICMODEL)
