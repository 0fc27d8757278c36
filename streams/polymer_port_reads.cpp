#include "streams/polymer_port_reads.h"

#include <charconv>

namespace {
// A number as the name a set of numbers is kept by.
struct NumberName {
  explicit NumberName(int number) { *std::to_chars(text, text + sizeof text - 1, number).ptr = '\0'; }
  char text[16];
};
}  // namespace

void PortSetCheck::Look(const KZ_Set& set, const char* name) { LookIn(RecordOf(set, false), name); }

void PortSetCheck::Look(const KZ_Set& set, int number) { LookIn(RecordOf(set, true), NumberName(number).text); }

void PortSetCheck::LookIn(PortSet* record, const char* name) {
  if (record && !record->held.Holds(name) && !record->lacking.Add(name)) outOfMemory_ = true;
}

PortSetCheck::PortSet* PortSetCheck::RecordOf(const KZ_Set& set, bool numbers) {
  if (outOfMemory_) return nullptr;
  for (int i = 0; i < count_; ++i)
    if (sets_[i].set == &set) return &sets_[i];
  if (count_ == kPortSets) return nullptr;
  PortSet& record = sets_[count_++];
  record.set = &set;
  record.numbers = numbers;
  const YWValue& value = Val(set);
  // A set whose kind has neither of the bits 1 and 4 holds numbers.
  const bool names = (value.ValueType() & 5) != 0;
  for (int i = 0; i < value.SetSize() && !outOfMemory_; ++i)
    outOfMemory_ = !record.held.Add(names ? value.String(i) : NumberName(value.Integer(i)).text);
  return outOfMemory_ ? nullptr : &record;
}

KZ_SetValue PortSetCheck::Lacking(const KZ_Set& set) const {
  for (int i = 0; i < count_; ++i)
    if (sets_[i].set == &set && sets_[i].lacking.Size() > 0)
      return sets_[i].numbers ? KZ_SetValue(KZ_IntSetValue(sets_[i].lacking.Literal()))
                              : KZ_SetValue(KZ_StrSetValue(sets_[i].lacking.Literal()));
  return KZ_SetValue();
}
