#include "reactions/zovclsdistunion.h"

#include "reactions/names_configuration.h"
#include "reactions/reaction_terms.h"
#include "types/counted_range.h"

const char* KZ_ZOVCLSDISTUNION::KZ_ContainerId() { return "Model ZOVCLSDISTUNION\tV7.2"; }

int KZ_ZOVCLSDISTUNION::Subclasses(Assigner& a) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  KZ_ZOVCLSPARAMUNION* record = Element(cfg.CLSPARAM, a.Val(ICLS));
  return record && TextIs(a.Val(record->RXNCLASS), "GLHHW") ? a.Val(record->NSUBCLS) : 0;
}

void KZ_ZOVCLSDISTUNION::IndexSets(Assigner& a) { a.IndexSet(1, KZ_GLHHW_SET1, CountedRange(Subclasses(a))); }

void KZ_ZOVCLSDISTUNION::Statements(Assigner& a) {
  EachNumber(CountedRange(Subclasses(a)), [&](int s) {
    if (KZ_GLHHWCLSDIST* term = Element(GLHHW, s)) NameConfiguration(a, 2, IRXNCFG, term->IRXNCFG);
  });
  EachNumber(CountedRange(Subclasses(a)), [&](int s) {
    if (KZ_GLHHWCLSDIST* term = Element(GLHHW, s)) a.Set(3, term->ISUBCLS, s);
  });
}

KZ_DEFINE_PROTOCOL(KZ_ZOVCLSDISTUNION, KZ_GENERICMODEL)
