// The vapour-phase property sub-model with the molar vapour entropy S: every
// member, assignment and equation of the vapour sub-model, then one entropy
// routine, or in local mode an entropy parameter set DSID_ENTR of its own and
// its evaluator, in the blocks after the vapour sub-model's.
#pragma once
#include "properties/vapor.h"

#define KZ_PROPS_VAP_ENTR_MEMBERS(M) \
  M(S, KZ_ENTR_MOL_VAP)              \
  M(DSID_ENTR, KZ_NOTYPE)

class TAVRELO_API KZ_PROPS_VAP_ENTR : public KZ_PROPS_VAPOR {
  KZ_GENERATED_TYPE(KZ_PROPS_VAP_ENTR, KZ_PROPS_VAPOR)
  template <class Walk>
  void EquationSection(Walk& w);
};
