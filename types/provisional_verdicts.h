// Verdicts on the user's values that a run of an instance's statements
// reaches over what it cannot know yet (a polymer stream's points, before
// its statements first give RSET): while one lives, what the instance tells
// waits and what its assigner puts back is noted, until the run knows
// whether the verdicts stand (Stand) or rest on what does not hold
// (TakeBack). One that ends undecided lets them stand.
#pragma once
#include "frame/host_services.h"
#include "types/assigner.h"
#include "types/growing.h"

class ProvisionalVerdicts {
 public:
  explicit ProvisionalVerdicts(Assigner& a);
  ~ProvisionalVerdicts();
  ProvisionalVerdicts(const ProvisionalVerdicts&) = delete;
  ProvisionalVerdicts& operator=(const ProvisionalVerdicts&) = delete;

  // The verdicts stand: what waits is told.
  void Stand();
  // The verdicts are taken back: each value put back holds what it showed
  // before again, its refusal forgotten, and what waits is dropped. What the
  // run built on them stands no more: the caller stops the instance.
  void TakeBack();

 private:
  friend class Assigner;
  // Notes `member`, whose value the assigner is about to put back to
  // `value`, with what it shows now.
  void Note(KZ_VarParamProp& member, const YWValue& value);

  struct PutBack {
    KZ_VarParamProp* member;
    YWValue shown;  // a number's or a text's value before; none for a set
  };
  Assigner& a_;
  ProvisionalVerdicts* before_;
  HeldMessages held_;
  Growing<PutBack> putBack_;
  bool complete_ = true;  // whether every value put back was noted
};
