/*
 * Turns a count into the index set 1..n, and reads such a count from an option, reporting one too
 * large, negative or oddly written.
 */
#include "types/counted_range.h"

#include <cstdio>
#include <cstring>

#include "frame/value_helpers.h"

// Above the limit the upper end becomes 0, and 1 to 0 is empty.
KZ_IntSetValue CountedRange(int count) { return KZ_IntSetValue(1, count <= kMaxCountedElements ? count : 0); }

int OptionCount(Assigner& a, const KZ_ComponentListOption& option, const char* setting, const char* what) {
  const KZ_SetValue value = option.v();
  const int count = ValueToInteger(value);
  const ShownText given = Assigner::Listed(value);
  if (count > kMaxCountedElements) {
    a.RefuseInput(option, "%s is %s, above the limit of %d elements for any range; none are built", setting, given.text,
                  kMaxCountedElements);
    return 0;
  }
  // What the value reads as, where it shows something else.
  char decimal[16], readAs[32] = "";
  // A value "3x" reads as 3, and since its text differs from "3" the message gains ", read as 3".
  std::snprintf(decimal, sizeof decimal, "%d", count);
  const char* text = ValueToText(value);
  if (value.SetSize() > 1 || (*text && std::strcmp(text, decimal) != 0))
    std::snprintf(readAs, sizeof readAs, ", read as %s", decimal);
  if (count < 0)
    a.Note(option, "%s is %s%s: the range 1 to %d is empty; no %s are built", setting, given.text, readAs, count, what);
  else if (*readAs)
    a.Note(option, "%s is %s%s", setting, given.text, readAs);
  return count;
}
