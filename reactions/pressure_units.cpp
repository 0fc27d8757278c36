/*
 * Turns a pressure unit's name into a scale and offset by a first-match scan of a constant table,
 * assigning defaults first so that an early return leaves them standing.
 */
#include "reactions/pressure_units.h"

namespace {
struct PressureUnit {
  const char* name;
  double scale;
  bool integer;  // the scale is handed over as an integer
  bool gauge;    // offset by 100000 N/sqm
};

// Row order fixes the ordinals: a row inserted or moved renumbers the units after it.
constexpr PressureUnit kUnits[] = {
    {"N/sqm", 1, true, false},
    {"psi", 6894.7573, false, false},
    {"atm", 101325, false, false},
    {"lbf/sqft", 47.880259, false, false},
    {"bar", 100000, false, false},
    {"torr", 133.32237, false, false},
    {"in-water", 249.0889, false, false},
    {"kg/sqcm", 98066.5, false, false},
    {"mmHg", 133.3223684, false, false},
    {"kPa", 1000, false, false},
    {"mm-water", 9.80665, false, false},
    {"mbar", 100, true, false},
    {"psig", 6894.7573, false, true},
    {"atmg", 101325, false, true},
    {"barg", 100000, false, true},
    {"kg/sqcmg", 98066.5, false, true},
};
}  // namespace

void AssignPressureConversion(Assigner& a, int first, const char* basis, const char* unit, KZ_REALVARIABLE& scale,
                              KZ_REALVARIABLE& offset) {
  a.Spec(first, scale, 4);
  a.Set(first + 1, scale, 1.0);
  a.Spec(first + 2, offset, 4);
  a.Set(first + 3, offset, 0.0);
  if (YWValue::CompareCI(basis, "Partial pressure") != 0) return;
  int ordinal = first + 4;
  for (const PressureUnit& u : kUnits) {
    if (YWValue::CompareCI(unit, u.name) == 0) {
      // The cast truncates, so a row marked integer needs a whole scale.
      if (u.integer)
        a.Set(ordinal, scale, static_cast<int>(u.scale));
      else
        a.Set(ordinal, scale, u.scale);
      // With barg, 300000 N/sqm reads (300000 - 100000) / 100000 = 2.
      if (u.gauge) a.Set(ordinal + 1, offset, 100000.0);
      return;
    }
    // Passed-over rows still use up their ordinals, so barg sets scale at first + 20 and offset at
    // first + 21.
    ordinal += u.gauge ? 2 : 1;
  }
}
