#include "reactions/zovrxncfgmodel.h"

#include "reactions/names_configuration.h"
#include "types/data_access.h"
#include "types/equation_shapes.h"

using expr::Product;

const char* KZ_ZOVRXNCFGMODEL::KZ_ContainerId() { return "Model ZOVRXNCFGMODEL\tV7.2"; }

void KZ_ZOVRXNCFGMODEL::RecordDims() {
  if (NamesConfiguration(IRXNCFG)) {
    KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
    Bind(*this, RXNACT, cfg.RXNACTDEF);
    Bind(*this, TOTALACT, cfg.RXNSET);
    Bind(*this, RXNSTATUS, cfg.RXNSET);
  }
}

void KZ_ZOVRXNCFGMODEL::IndexSets(Assigner& a) { a.IndexSet(1, KZ_CALCDHRXN_SET1, HeatOfReaction(a)); }

void KZ_ZOVRXNCFGMODEL::Statements(Assigner& a) {
  KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
  EachName(a.Val(cfg.RXNACTDEF), [&](const char* c) {
    if (KZ_REALVARIABLE* activity = Element(RXNACT, c)) a.Spec(2, *activity, 4);
  });
  YWValue classes = a.Val(cfg.RXNACTDEF);
  classes *= a.Val(cfg.RXNACTDEF);
  for (int ordinal : {3, 4})
    EachName(classes, [&](const char* c) {
      KZ_REALVARIABLE* activity = Element(RXNACT, c);
      KZ_REALVARIABLE* given = Element(cfg.RXNACT, c);
      if (activity && given) a.Set(ordinal, *activity, a.Val(*given));
    });
  a.Set(5, HOMFRACREAC, 1);
  a.Spec(6, HOMFRACREAC, 4);
  // The switch, whose heat-of-reaction rows the rate models build by the
  // configuration's: another value of the user's is refused.
  a.DeriveFrom(7, CALCHEATOFREACTION, cfg.CALCHEATOFREACTION);
  HandDown(a);
  a.Set(12, POWMETHOD, a.Val(cfg.POWMETHOD));
  a.Set(13, EPSPOW, 0.0001);
  a.Set(14, EPSPOW, a.Val(cfg.EPSPOW));
}

// The sub-model is looked up, not assumed: a configuration that turned
// CALCHEATOFREACTION to "Yes" since the index set was computed has it made in
// the second pass, and the host's next round reaches it.
void KZ_ZOVRXNCFGMODEL::HandDown(Assigner& a) {
  KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
  auto eachSubModel = [&](auto body) {
    EachNumber(HeatOfReaction(a), [&](int k) {
      if (KZ_CALCDHRXN* sub = Element(CALCDHRXN, k)) body(*sub);
    });
  };
  eachSubModel([&](KZ_CALCDHRXN& sub) { NameConfiguration(a, 8, IRXNCFG, sub.IRXNCFG); });
  // The sub-model's rows are this model's by the configuration's option,
  // which decides what this model links to them: another value of the
  // user's is refused.
  eachSubModel([&](KZ_CALCDHRXN& sub) { a.DeriveFrom(9, sub.PROPOPTION, cfg.PROPOPTION); });
  if (!TextIs(a.Val(cfg.PROPOPTION), "Simple")) return;
  EachName(a.Val(*ComponentList()), [&](const char* c) {
    eachSubModel([&](KZ_CALCDHRXN& sub) {
      if (KZ_PRIMARYPHASETYPE* phase = Element(sub.COMPPRIMARYPHASE, c)) a.Set(10, *phase, a.Val(COMPPRIMARYPHASE(c)));
    });
    eachSubModel([&](KZ_CALCDHRXN& sub) {
      if (KZ_CPMASSPARAM* capacity = Element(sub.CPMC, c)) a.Set(11, *capacity, a.Val(CPMC(c)));
    });
  });
}

template <class Walk>
void KZ_ZOVRXNCFGMODEL::EquationSection(Walk& w) {
  KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
  w.ForS(w.Val(cfg.RXNSET),
         [&](KZ_StringSetIter& r) { w.Eq(1, 1, TOTALACT(w.Val(r)), Product(w.Val(cfg.ACTIVEACT(w.Val(r))), RXNACT)); });
  if (!TextIs(w.Val(cfg.PROPOPTION), "Simple")) return;
  w.ForS(w.Val(*ComponentList()), [&](KZ_StringSetIter& c) {
    w.ForI(HeatOfReaction(w),
           [&](KZ_IntegerSetIter& k) { Equal(w, 2, 2, CALCDHRXN(w.Val(k)).MWC(w.Val(c)), MWS(w.Val(c))); });
  });
  w.ForI(HeatOfReaction(w), [&](KZ_IntegerSetIter& k) { Equal(w, 2, 3, CALCDHRXN(w.Val(k)).T, T); });
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNCFGMODEL, KZ_ZOVRXNBASECFGMODEL)
