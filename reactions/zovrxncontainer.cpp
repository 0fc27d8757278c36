#include "reactions/zovrxncontainer.h"

#include "reactions/rate_model_links.h"
#include "types/counted_range.h"

const char* KZ_ZOVRXNCONTAINER::KZ_ContainerId() { return "Model ZOVRXNCONTAINER\tV7.2"; }

void KZ_ZOVRXNCONTAINER::RecordDims() { BindFilled(IRXNCFGMODEL, KZ_IRXNCFGMODEL_SET1); }

// A count below 1 gives no configuration model; one too large to build is
// reported (once, in the first pass) and gives none.
void KZ_ZOVRXNCONTAINER::IndexSets(Assigner& a) {
  a.IndexSet(1, KZ_IRXNCFGMODEL_SET1, CountedRange(a.Val(IMAXCFGS), *this, IMAXCFGS, a.Pass() == 0));
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNCONTAINER, KZ_GENERICMODEL)
