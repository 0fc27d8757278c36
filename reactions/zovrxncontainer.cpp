#include "reactions/zovrxncontainer.h"

#include "reactions/rate_model_links.h"
#include "types/counted_range.h"

const char* KZ_ZOVRXNCONTAINER::KZ_ContainerId() { return "Model ZOVRXNCONTAINER\tV7.2"; }

void KZ_ZOVRXNCONTAINER::RecordDims() { BindFilled(IRXNCFGMODEL, KZ_IRXNCFGMODEL_SET1, m_IRXNCFGMODELBinding); }

// A count of 0 gives no configuration model; the count's row bounds it.
void KZ_ZOVRXNCONTAINER::IndexSets(Assigner& a) {
  a.IndexSet(1, KZ_IRXNCFGMODEL_SET1, CountedRange(a.Val(IMAXCFGS)));
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNCONTAINER, KZ_GENERICMODEL)
