// A stream's free-water phases: the phase sub-model chosen for them splits
// off a liquid that holds the water component alone, the one the
// flowsheet's WATERID names. Over a component list without it that
// sub-model cannot be built (it refuses its water statements), so the
// stream refuses the valid phases that would choose it, and builds on the
// phases it gives itself.
#pragma once
#include "properties/free_water.h"
#include "types/assigner.h"

// Where element 1 of `models`, a free-water sub-model, is `chosen` and the
// stream's component list lacks the water component, `phases` is refused,
// the stream holding `before`.
template <class Model>
void RefuseFreeWaterWithoutWater(Assigner& a, KZ_STRINGPARAMETER& phases, const YWValue& before,
                                 KZ_ARRAY_I<Model>& models, bool chosen, KZ_COMPONENTLISTNAME& list) {
  if (!chosen) return;
  // The index sets computed before the statements made the element, save a
  // reverse one whose switches the statements gave: that one reads the
  // default.
  KZ_Type* element = Element(models, 1);
  const char* water = element ? WaterIdBuiltOn(a, static_cast<Model&>(*element)) : kDefaultWaterId;
  const YWValue components = a.Val(list);
  if (!ListLacksWater(components, water)) return;
  a.Refuse(phases, before,
           "VALIDPHASES is \"%s\", but WATERID \"%s\" names no component of the component list {%s}: its free "
           "water would hold none",
           Shown(a.Val(phases)).text, Shown(water).text, Assigner::Listed(components).text);
}
