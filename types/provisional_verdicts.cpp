/*
 * Keeps an undo log of what members showed, which Stand discards and TakeBack replays; the
 * assigner's provisional_ points to the innermost live object.
 */
#include "types/provisional_verdicts.h"

ProvisionalVerdicts::ProvisionalVerdicts(Assigner& a) : a_(a), before_(a.provisional_) { a.provisional_ = this; }

// Nested objects must end in reverse order of creation, or provisional_ could point to one already
// gone.
ProvisionalVerdicts::~ProvisionalVerdicts() { a_.provisional_ = before_; }

void ProvisionalVerdicts::Stand() {
  putBack_.Clear();
  held_.Tell();
}

void ProvisionalVerdicts::TakeBack() {
  // The latest first, so that a member put back twice shows its first value.
  for (int i = putBack_.Size() - 1; i >= 0; --i) {
    const PutBack& put = putBack_[i];
    // A set was noted without a value, so only its refusal is withdrawn.
    if (put.shown.ValueType() == YWValue::kText)
      put.member->SetCurrentValue(put.shown.String());
    else if (put.shown.ValueType() == YWValue::kInteger)
      put.member->SetCurrentValue(static_cast<double>(put.shown.Integer()));
    refused_values::Withdraw(a_.keeper_, *put.member);
  }
  putBack_.Clear();
  held_.Drop();
  if (!complete_) Fail(a_.self_, "no memory to take back a value it put back");
}

void ProvisionalVerdicts::Note(KZ_VarParamProp& member, const YWValue& value) {
  YWValue shown;
  if (!dynamic_cast<const KZ_Set*>(&member))
    shown = value.ValueType() == YWValue::kText ? YWValue(member.String()) : YWValue(member.Integer());
  // Add comes first so that it runs even after an earlier failure; one failed Add keeps complete_
  // false.
  complete_ = putBack_.Add({&member, shown}) && complete_;
}
