// A holder of replaceable reaction sub-models: IMAXCFGS configuration
// models and one reaction model, over the base types by default. It states
// no equation and assigns nothing but the configuration models' index set;
// its holder, or the types that fill its slots, supply the rest.
#pragma once
#include "frame/virtual.h"
#include "reactions/zovrxnbasecfgmodel.h"
#include "reactions/zovrxnbasemodel.h"

#define KZ_ZOVRXNCONTAINER_MEMBERS(M)                            \
  M(IRXNCFGMODEL, KZ_Virtual<KZ_ARRAY_I<KZ_ZOVRXNBASECFGMODEL>>) \
  M(KZ_IRXNCFGMODEL_SET1, KZ_INTEGERSET)                         \
  M(IRXNMODEL, KZ_Virtual<KZ_ZOVRXNBASEMODEL>)                   \
  M(IMAXCFGS, KZ_INTEGERPARAMETER, kCount)

class TAVRELO_API KZ_ZOVRXNCONTAINER : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVRXNCONTAINER, KZ_GENERICMODEL)
  void RecordDims();
  void IndexSets(Assigner& a);

 private:
  // The bindings of the arrays that fill its array slots (BindFilled).
  KeptBinding m_IRXNCFGMODELBinding;
};
