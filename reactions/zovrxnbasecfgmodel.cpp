/*
 * Binds the heat-of-reaction arrays over the configuration's reactions and phases, then starts the
 * corrections at 0 and takes over the property option. RecordDims binds only when IRXNCFG names a
 * configuration, and Statements relies on those bindings for its elements.
 */
#include "reactions/zovrxnbasecfgmodel.h"

#include "reactions/names_configuration.h"
#include "types/data_access.h"

const char* KZ_ZOVRXNBASECFGMODEL::KZ_ContainerId() { return "Model ZOVRXNBASECFGMODEL\tV7.2"; }

void KZ_ZOVRXNBASECFGMODEL::RecordDims() {
  const bool named = NamesConfiguration(IRXNCFG);
  if (named) {
    KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
    Bind(*this, DHRXNREF, cfg.RXNSET);
    Bind(*this, DHRXNCORR, cfg.RXNSET);
    Bind(*this, DHRXNCORRPHASE, cfg.ACTIVEPHASE, cfg.RXNSET);
  }
  if (named) Bind(*this, HREACTION, (*IRXNCFG).RXNSET);
}

// Elements over the configuration's sets exist once it is named (see
// SetDims); until then they are passed over.
void KZ_ZOVRXNBASECFGMODEL::Statements(Assigner& a) {
  KZ_ZOVRXNBASECFG& cfg = *IRXNCFG;
  EachName(a.Val(cfg.RXNSET), [&](const char* r) {
    if (KZ_ENTH_MOL* correction = Element(DHRXNCORR, r)) a.Set(1, *correction, 0.0);
  });
  // Indexed by phase first, then reaction: two phases and three reactions give six corrections.
  EachName(a.Val(cfg.ACTIVEPHASE), [&](const char* p) {
    EachName(a.Val(cfg.RXNSET), [&](const char* r) {
      if (KZ_ENTH_MOL* correction = Element(DHRXNCORRPHASE, p, r)) a.Set(2, *correction, 0.0);
    });
  });
  a.Set(3, PROPOPTION, "Rigorous");
  // Follows the default at 3, so the configuration's option replaces it: "Simple" there becomes
  // "Simple" here.
  a.Set(4, PROPOPTION, a.Val(cfg.PROPOPTION));
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNBASECFGMODEL, KZ_GENERICMODEL)
