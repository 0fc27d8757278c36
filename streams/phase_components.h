// The components each phase of a stream may hold (VCOMPS, LCOMPS, L1COMPS,
// L2COMPS): the component list where the stream's statements give it to the
// phase (VALIDPHASES holds the phase, the inlet is open), else none. The
// phase's fractions follow the set, and the links of its sub-model run over
// it: a value of the user's within what the statements give only narrows the
// links, and is taken; one naming another component would keep that
// component's fraction without a link, and is refused, the stream stopping,
// as the fractions follow the set.
#pragma once
#include <algorithm>
#include <initializer_list>

#include "types/assigner.h"

class PhaseComponents {
 public:
  PhaseComponents(Assigner& a, const KZ_SetValue& components) : a_(a), components_(components) {}
  // The statement `ordinal` gives `phase` the component list.
  void Give(int ordinal, KZ_STRINGSET& phase) {
    a_.Set(ordinal, phase, components_);
    given_[count_++] = &phase;
  }
  // Once the statements gave theirs, takes or refuses the value of each.
  void Decide(std::initializer_list<KZ_STRINGSET*> phases) {
    for (KZ_STRINGSET* phase : phases) {
      const bool given = std::find(given_, given_ + count_, phase) != given_ + count_;
      const KZ_SetValue derived = given ? components_ : KZ_SetValue(components_.ValueType());
      a_.Within(*phase, derived, "the set VALIDPHASES and an open inlet give the phase", derived);
    }
  }

 private:
  Assigner& a_;
  const KZ_SetValue components_;
  KZ_STRINGSET* given_[4] = {};
  int count_ = 0;
};
