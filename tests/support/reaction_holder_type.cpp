#include "support/reaction_holder_type.h"

#include "reactions/data_access.h"
#include "reactions/names_configuration.h"

const char* KZ_TESTREACTOR::KZ_ContainerId() { return "Model TESTREACTOR\tV7.2"; }

void KZ_TESTREACTOR::SetDims() {
  IRXNCFGMODEL.SetDim(KZ_IRXNCFGMODEL_SET1);
  if (NamesConfiguration(IRXNCFG)) {
    KZ_ZOVRXNCFG& cfg = *IRXNCFG;
    RHO.SetDim(cfg.ACTIVEPHASE);
    MW.SetDim(cfg.ACTIVEPHASE);
    Z.SetDim(cfg.ACTIVEPHASE, *ComponentList());
    DRVFORCE.SetDim(cfg.CONCTYPESET);
  }
  KZ_GENERICMODEL::SetDims();
}

void KZ_TESTREACTOR::IndexSets(Assigner& a) { a.IndexSet(1, KZ_IRXNCFGMODEL_SET1, OneIf(true)); }

void KZ_TESTREACTOR::Statements(Assigner& a) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  const char* name = static_cast<KZ_StructureType&>(cfg).v();
  if (KZ_ZOVRXNCFGMODEL* model = Element(IRXNCFGMODEL, 1)) {
    KZ_StructureType& named = *model->IRXNCFG;
    a.Set(2, named, name);
  }
  KZ_StructureType& bound = *IDRVFORCE.IRXNCFG;
  a.Set(3, bound, name);
  EachNumber(a.Val(cfg.CONCTYPESET), [&](int i) {
    KZ_MF2CONC* concentration = Element(DRVFORCE, i);
    KZ_STRINGPARAMETER* phase = Element(cfg.ACTIVECONCTYPE, i, 1);
    KZ_STRINGPARAMETER* basis = Element(cfg.ACTIVECONCTYPE, i, 2);
    if (!concentration || !phase || !basis) return;
    a.Set(4, concentration->PHASE, a.Val(*phase));
    a.Set(5, concentration->CBASIS, a.Val(*basis));
  });
}

KZ_DEFINE_PROTOCOL(KZ_TESTREACTOR, KZ_GENERICMODEL)
