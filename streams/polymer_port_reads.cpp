#include "streams/polymer_port_reads.h"

#include <string>

void PortSetCheck::Look(const KZ_Set& set, const char* name) {
  if (!(Val(set) >= name)) Remember(set, KZ_StrSetValue((std::string(name) + '"').c_str()));
}

void PortSetCheck::Look(const KZ_Set& set, int number) {
  if (!(Val(set) >= number)) Remember(set, KZ_IntSetValue(number, number));
}

void PortSetCheck::Remember(const KZ_Set& set, const KZ_SetValue& element) {
  for (int i = 0; i < lackingSets_; ++i)
    if (lacked_[i].set == &set) {
      lacked_[i].elements += element;
      return;
    }
  if (lackingSets_ < kPortSets) lacked_[lackingSets_++] = {&set, element};
}

KZ_SetValue PortSetCheck::Lacking(const KZ_Set& set) const {
  for (int i = 0; i < lackingSets_; ++i)
    if (lacked_[i].set == &set) return lacked_[i].elements;
  return KZ_SetValue();
}
