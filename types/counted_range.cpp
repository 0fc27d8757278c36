#include "types/counted_range.h"

#include <cstdlib>

#include "frame/value_helpers.h"

KZ_IntSetValue CountedRange(int count) { return KZ_IntSetValue(1, count <= kMaxCountedElements ? count : 0); }

int OptionCount(Assigner& a, const KZ_ComponentListOption& option, const char* setting, const char* what) {
  const KZ_SetValue value = option.v();
  const char* text = ValueToText(value);
  if (value.SetSize() == 0 && !*text) return 0;  // none given
  char* end = nullptr;
  const long long count = std::strtoll(text, &end, 10);
  if (end == text || *end || value.SetSize() > 1) {
    a.RefuseInput(option, "%s is %s, which is no whole number; no %s are built", setting, Assigner::Listed(value).text,
                  what);
    return 0;
  }
  if (count < 0) {
    a.RefuseInput(option, "%s is %lld: a count cannot be negative; no %s are built", setting, count, what);
    return 0;
  }
  if (count > kMaxCountedElements) {
    a.RefuseInput(option, "%s is %lld, more than the %d %s that can be built; none are built", setting, count,
                  kMaxCountedElements, what);
    return 0;
  }
  return static_cast<int>(count);
}
