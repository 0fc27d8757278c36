// A test-only configuration with a rate law of its own level for each class:
// CLSLAW follows CLSSET, which the base level's statements derive from NCLS,
// so that its elements are made in the run before this level's check.
#pragma once
#include "reactions/zovrxnbasecfg.h"

#define KZ_TESTCLASSLAWS_MEMBERS(M) M(CLSLAW, KZ_ARRAY_I<KZ_STRINGPARAMETER>, KZ_DIM(CLSSET), kRateLaws)

class KZ_TESTCLASSLAWS : public KZ_ZOVRXNBASECFG {
  KZ_GENERATED_TYPE(KZ_TESTCLASSLAWS, KZ_ZOVRXNBASECFG)
};
