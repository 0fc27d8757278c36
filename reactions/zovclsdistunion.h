// The dispatch union of one kinetic class ICLS: for a "GLHHW" class one
// adsorption expression per subclass (GLHHW(s), numbered ISUBCLS = s), for a
// class of any other rate law nothing. It carries its holder's references
// down to them under the same names, and states no equations.
#pragma once
#include "reactions/glhhwclsdist.h"

#define KZ_ZOVCLSDISTUNION_MEMBERS(M)                                                            \
  KZ_CLASS_TERM_REFERENCES_TO_ICFG(M)                                                            \
  KZ_CLASS_TERM_REFERENCES_FROM_IRXNCFGMODEL(M)                                                  \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                                            \
  M(ICLS, KZ_INTEGERPARAMETER, "ZOV internal parameter; do not modify.", kElementNumber)         \
  M(ICLSCONCTYPE, KZ_INTEGERPARAMETER, "ZOV internal parameter; do not modify.", kElementNumber) \
  M(GLHHW, KZ_ARRAY_I<KZ_GLHHWCLSDIST>, KZ_DIM(KZ_GLHHW_SET1))                                   \
  M(KZ_GLHHW_SET1, KZ_INTEGERSET)

class TAVRELO_API KZ_ZOVCLSDISTUNION : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVCLSDISTUNION, KZ_GENERICMODEL)
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);

 private:
  // The class record when its rate law is "GLHHW", else null.
  KZ_ZOVCLSPARAMUNION* GlhhwRecord(Assigner& a);
  // NSUBCLS of that record, else 0.
  int Subclasses(Assigner& a);
};
