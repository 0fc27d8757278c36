#include "reactions/zovrxnmodel.h"

#include <optional>

#include "reactions/configuration_model_of.h"
#include "reactions/listed_reactions.h"
#include "reactions/names_configuration.h"
#include "reactions/reaction_terms.h"
#include "types/data_access.h"
#include "types/equation_shapes.h"
#include "types/skipped_data.h"

using expr::Sum;

const char* KZ_ZOVRXNMODEL::KZ_ContainerId() { return "Model ZOVRXNMODEL\tV7.2"; }

void KZ_ZOVRXNMODEL::RecordDims() {
  if (NamesConfiguration(IRXNCFG)) {
    KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
    Bind(*this, RXNSTATUS, cfg.RXNSET);
    Bind(*this, DRVFORCE, cfg.CONCTYPESET);
    Bind(*this, CLSDIST, cfg.CLSSET);
    Bind(*this, RXNDIST, cfg.RXNSET);
  }
}

// Children over the configuration's sets exist once it is named (see
// SetDims); until the next round binds them they are passed over, as are
// entries the configuration lacks (which it reports itself). What the
// statements hand a child to find its configuration, its reaction, class
// and concentration type by, and the basis of a concentration type, are
// derived from the configuration: a value of the user's other than the
// configuration's is refused.
void KZ_ZOVRXNMODEL::Statements(Assigner& a) {
  KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
  EachNumber(a.Val(cfg.CONCTYPESET), [&](int i) {
    KZ_MF2CONC* concentration = Element(DRVFORCE, i);
    if (!concentration) return;
    if (KZ_STRINGPARAMETER* basis = Element(cfg.ACTIVECONCTYPE, i, 2)) a.DeriveFrom(1, concentration->CBASIS, *basis);
    if (KZ_STRINGPARAMETER* phase = Element(cfg.ACTIVECONCTYPE, i, 1)) a.Set(2, concentration->PHASE, a.Val(*phase));
  });
  NameConfiguration(a, 3, IRXNCFG, IDRVFORCE.IRXNCFG);
  EachNumber(a.Val(cfg.CLSSET), [&](int i) {
    if (KZ_ZOVCLSDISTUNION* dispatch = Element(CLSDIST, i)) NameConfiguration(a, 4, IRXNCFG, dispatch->IRXNCFG);
  });
  EachName(a.Val(cfg.RXNSET), [&](const char* r) {
    if (KZ_ZOVRXNDISTUNION* dispatch = Element(RXNDIST, r)) NameConfiguration(a, 5, IRXNCFG, dispatch->IRXNCFG);
  });
  EachNumber(a.Val(cfg.CLSSET), [&](int i) {
    KZ_ZOVCLSDISTUNION* dispatch = Element(CLSDIST, i);
    if (!dispatch) return;
    a.Set(6, dispatch->ICLS, i);
    a.TakesDerivedFrom(dispatch->ICLS, i, cfg.CLSSET);
    if (KZ_INTEGERPARAMETER* type = Element(cfg.CLSCONCTYPE, i)) a.DeriveFrom(7, dispatch->ICLSCONCTYPE, *type);
  });
  EachNumber(a.Val(cfg.RXNLISTSET), [&](int i) {
    KZ_STRINGPARAMETER* listed = Element(cfg.RXNLIST, i);
    KZ_ZOVRXNDISTUNION* dispatch = listed ? Element(RXNDIST, a.Val(*listed)) : nullptr;
    if (!dispatch) return;
    const char* r = a.Val(*listed);
    a.DeriveFrom(8, dispatch->IRXN, *listed);
    if (KZ_INTEGERPARAMETER* rateLaw = Element(cfg.RXNCLS, r, 1)) a.DeriveFrom(9, dispatch->ICLS, *rateLaw);
    if (KZ_INTEGERPARAMETER* subclass = Element(cfg.RXNCLS, r, 2)) a.DeriveFrom(10, dispatch->ISUBCLS, *subclass);
    if (KZ_INTEGERPARAMETER* type = Element(cfg.RXNCONCTYPE, r)) a.DeriveFrom(11, dispatch->IRXNCONCTYPE, *type);
  });
}

// Every statement reads the configuration model: without it (reported by
// the lookup) the model states none; nor over a configuration that does not
// give each of its reactions a rate law (listed_reactions.h). A component without stoichiometry in a
// phase is generated at no rate there (an empty sum); one whose reactions
// lack a rate or an activity gets no generation equation, reported.
template <class Walk>
void KZ_ZOVRXNMODEL::EquationSection(Walk& w) {
  KZ_ZOVRXNCFGMODEL* cfgm = ConfigurationModelOf(*this, w);
  if (!cfgm) return;
  KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
  Refusal refusal;
  if (!CheckListedReactions(w, cfg, refusal)) return w.Fail("no memory to check the reactions of its configuration");
  if (refusal) return RefuseEquations(w, refusal);
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  const KZ_SetValue weighed = Common(w, *cfgm->ComponentList(), list);
  w.ForS(w.Val(cfg.ACTIVEPHASE), [&](KZ_StringSetIter& pi) {
    const char* p = w.Val(pi);
    w.Eq(1, 1,
         MW(p) * Sum(
                     w.Val(list), [&](const char* c) -> auto& { return Z(p, c); }),
         Sum(weighed, [&](const char* c) { return cfgm->MWS(c) * Z(p, c); }));
  });
  SkippedData skipped(*this, "generation rates", Walk::kReports);
  const KZ_SetValue none;
  w.ForS(w.Val(list), [&](KZ_StringSetIter& ci) {
    const char* c = w.Val(ci);
    w.ForS(w.Val(cfg.ACTIVEPHASE), [&](KZ_StringSetIter& pi) {
      const char* p = w.Val(pi);
      KZ_CSTOICHPARAM* stoichiometry = Element(cfg.CSTOICH, p, c);
      const YWValue& reactions = stoichiometry ? w.Val(stoichiometry->ACTIVERXN) : none;
      // The name is kept as shown: the walk's own copy of it ends with the walk.
      std::optional<ShownText> unknown;
      EachName(reactions, [&](const char* k) {
        if (!unknown && !(Element(cfgm->TOTALACT, k) && Element(RATE, k) && Element(stoichiometry->COEF, k)))
          unknown = Shown(k);
      });
      if (unknown)
        return skipped.Note("CSTOICH(%s,%s).ACTIVERXN names %s, which has no rate, activity or coefficient",
                            Shown(p).text, Shown(c).text, unknown->text);
      w.Eq(2, 2, COMPRATE(p, c), cfgm->HOMFRACREAC * HOLDUP(p) * Sum(reactions, [&](const char* k) {
                                   return cfgm->TOTALACT(k) * RATE(k) * stoichiometry->COEF(k);
                                 }));
    });
  });
  HeatOfReaction(w, *cfgm);
}

// The configuration model's corrections by phase and reaction are read only
// where it has them all, which it has for the configuration this model
// names; otherwise the sums are left out, reported.
template <class Walk>
void KZ_ZOVRXNMODEL::HeatOfReaction(Walk& w, KZ_ZOVRXNCFGMODEL& cfgm) {
  KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
  const YWValue phases = w.Val(cfg.ACTIVEPHASE);
  if (!TextIs(w.Val(cfgm.CALCHEATOFREACTION), "Yes")) {
    w.ForS(phases, [&](KZ_StringSetIter& p) { w.Eq(3, 5, +QRXNCORRPHASE(w.Val(p))); });
    return w.Eq(3, 6, +QRXNCORR);
  }
  SkippedData skipped(*this, "heat-of-reaction corrections", Walk::kReports);
  w.ForS(phases, [&](KZ_StringSetIter& pi) {
    const char* p = w.Val(pi);
    std::optional<ShownText> unknown;
    EachName(w.Val(cfg.RXNSET), [&](const char* j) {
      if (!unknown && !Element(cfgm.DHRXNCORRPHASE, p, j)) unknown = Shown(j);
    });
    if (unknown)
      return skipped.Note("the configuration model has no DHRXNCORRPHASE(%s,%s)", Shown(p).text, unknown->text);
    w.Eq(3, 3, QRXNCORRPHASE(p),
         Sum(w.Val(cfg.RXNSET), [&](const char* j) { return cfgm.DHRXNCORRPHASE(p, j) * RATE(j) * HOLDUP(p); }));
  });
  w.Eq(3, 4, QRXNCORR, Sum(phases, QRXNCORRPHASE));
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNMODEL, KZ_ZOVRXNBASEMODEL)
