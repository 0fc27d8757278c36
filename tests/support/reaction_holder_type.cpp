/*
 * Sizes a test reaction holder's arrays from its configuration, decides which sub-models exist and
 * hands each its inputs. RecordDims ties the arrays to sets of the structure that IRXNCFG names,
 * IndexSets turns SUBMODEL into sets, and Statements assigns into the elements found. The number
 * passed with each set or assignment is its ordinal, unique across both methods, by which a test
 * picks out journal entries.
 */
#include "support/reaction_holder_type.h"

#include "reactions/names_configuration.h"
#include "reactions/reaction_terms.h"
#include "types/data_access.h"

const char* KZ_TESTREACTOR::KZ_ContainerId() { return "Model TESTREACTOR\tV7.2"; }

void KZ_TESTREACTOR::RecordDims() {
  // The sets belong to the configuration, so the dimensions are recorded only when this test
  // passes.
  if (NamesConfiguration(IRXNCFG)) {
    KZ_ZOVRXNCFG& cfg = *IRXNCFG;
    RHO.SetDim(cfg.ACTIVEPHASE);
    MW.SetDim(cfg.ACTIVEPHASE);
    Z.SetDim(cfg.ACTIVEPHASE, *ComponentList());
    DRVFORCE.SetDim(cfg.CONCTYPESET);
    HOLDUP.SetDim(cfg.ACTIVEPHASE);
    CATEFF.SetDim(cfg.ACTIVEPHASE);
    CLSDIST.SetDim(cfg.CLSSET);
    K.SetDim(cfg.RXNSET);
    KREV.SetDim(cfg.RXNSET);
    KEQ.SetDim(cfg.RXNSET);
    LNKEQ.SetDim(cfg.RXNSET);
    DRVFORCETERM.SetDim(cfg.RXNSET);
    DRVFORCETERMREV.SetDim(cfg.RXNSET);
    RATE.SetDim(cfg.RXNSET);
  }
}

void KZ_TESTREACTOR::IndexSets(Assigner& a) {
  a.IndexSet(1, KZ_IRXNCFGMODEL_SET1, OneIf(true));
  // This set and the four after it each compare SUBMODEL with a different text, so at most one
  // gets an element: "CALCKEQ" fills KZ_KEQCALC_SET1 alone.
  a.IndexSet(2, KZ_EQUILRATE_SET1, OneIf(TextIs(a.Val(SUBMODEL), "EQUILRXNRATE")));
  a.IndexSet(3, KZ_KEQCALC_SET1, OneIf(TextIs(a.Val(SUBMODEL), "CALCKEQ")));
  a.IndexSet(13, KZ_POWERLAW_SET1, OneIf(TextIs(a.Val(SUBMODEL), "POWERLAWRXNRATE")));
  a.IndexSet(14, KZ_LHHW_SET1, OneIf(TextIs(a.Val(SUBMODEL), "LHHWRXNRATE")));
  a.IndexSet(15, KZ_GLHHW_SET1, OneIf(TextIs(a.Val(SUBMODEL), "GLHHWRXNRATE")));
}

void KZ_TESTREACTOR::Statements(Assigner& a) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  if (KZ_ZOVRXNCFGMODEL* model = Element(IRXNCFGMODEL, 1)) NameConfiguration(a, 4, IRXNCFG, model->IRXNCFG);
  NameConfiguration(a, 5, IRXNCFG, IDRVFORCE.IRXNCFG);
  EachNumber(a.Val(cfg.CONCTYPESET), [&](int i) {
    KZ_MF2CONC* concentration = Element(DRVFORCE, i);
    KZ_STRINGPARAMETER* phase = Element(cfg.ACTIVECONCTYPE, i, 1);
    KZ_STRINGPARAMETER* basis = Element(cfg.ACTIVECONCTYPE, i, 2);
    // Phase and basis are assigned together or not at all: a number is skipped until the
    // concentration model and both configuration entries exist.
    if (!concentration || !phase || !basis) return;
    a.Set(6, concentration->PHASE, a.Val(*phase));
    a.Set(7, concentration->CBASIS, a.Val(*basis));
  });
  EachNumber(a.Val(cfg.CLSSET), [&](int v) {
    KZ_ZOVCLSDISTUNION* dispatch = Element(CLSDIST, v);
    if (!dispatch) return;
    NameConfiguration(a, 8, IRXNCFG, dispatch->IRXNCFG);
    // The class number is the element's own index: CLSDIST(2) gets ICLS = 2, even while
    // CLSCONCTYPE(2) does not exist.
    a.Set(9, dispatch->ICLS, v);
    if (KZ_INTEGERPARAMETER* type = Element(cfg.CLSCONCTYPE, v)) a.Set(10, dispatch->ICLSCONCTYPE, a.Val(*type));
  });
  if (KZ_EQUILRXNRATE* rateLaw = Element(EQUILRATE, 1)) NameConfiguration(a, 11, IRXNCFG, rateLaw->IRXNCFG);
  if (KZ_CALCKEQ* constant = Element(KEQCALC, 1)) NameConfiguration(a, 12, IRXNCFG, constant->IRXNCFG);
  if (KZ_POWERLAWRXNRATE* rateLaw = Element(POWERLAW, 1)) NameConfiguration(a, 16, IRXNCFG, rateLaw->IRXNCFG);
  if (KZ_LHHWRXNRATE* rateLaw = Element(LHHW, 1)) NameConfiguration(a, 17, IRXNCFG, rateLaw->IRXNCFG);
  if (KZ_GLHHWRXNRATE* rateLaw = Element(GLHHW, 1)) NameConfiguration(a, 18, IRXNCFG, rateLaw->IRXNCFG);
}

KZ_DEFINE_PROTOCOL(KZ_TESTREACTOR, KZ_GENERICMODEL)
