#include "properties/flash4.h"

#include <cstdio>

#include "properties/flash3_assignments.h"
#include "types/component_list_options.h"

namespace {
// What an element of MONSET reads of the holder, Y, PSAT and CHI by that
// name: the first that has no element of that name, or null.
template <class M>
const char* MissingMonomerArray(M& m, const char* monomer) {
  if (!Element(Ref(m.Y), monomer)) return "Y";
  if (!Element(Ref(m.PSAT), monomer)) return "PSAT";
  if (!Element(Ref(m.CHI), monomer)) return "CHI";
  return nullptr;
}
}  // namespace

const char* KZ_PROPS_FLASH4::KZ_ContainerId() { return "Model PROPS_FLASH4\tV7.2"; }

// Ordinals 1 to 10, in the globals' order: MONSET starts empty.
void KZ_PROPS_FLASH4::GlobalDefaults(Assigner& a) {
  DefaultFlash3SwitchGlobals(*this, a);
  a.Set(6, *MONSET, KZ_StrSetValue(nullptr));
  DefaultLimitGlobals(*this, a, 7);
}

void KZ_PROPS_FLASH4::IndexSets(Assigner& a) { IndexKeyComponents(*this, a, 11); }

// Ordinals 12 to 38: the polymer list's name, the switches from their
// globals, the key components, the bounds of the linked T and P, the fixed
// equilibrium members, then the polymer components (those of the list), the
// bounds of KPC (0 an integer), the segments and TMOMC fixed at the integer 0.
void KZ_PROPS_FLASH4::Statements(Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  a.Set(12, POLYNRTL, "Polymer");
  CopySwitch(a, 13, PROPMODE, GLOBALPROPMODE);
  AssignFlash3Switches(*this, a, 14);
  BoundStateByLimits(*this, a, 21);
  FixFlash3Equilibrium(*this, a, 25);
  a.SetFromOption(33, POLYMER, list, ListOption("POLYMER"));
  KZ_StringSetIter i(a.Val(list));
  while (i.Next()) a.Set(34, KPC(a.Val(i)).LOWER(), 0);
  i.Reset();
  while (i.Next()) a.Set(35, KPC(a.Val(i)).UPPER(), 1e300);
  a.Set(36, SEGMENTS, list.Options()(ListOption("SEGMENTS")).v());
  a.Set(37, TMOMC, 0);
  a.Spec(38, TMOMC, 4);
}

// The vapour-polymer relation of each element of MONSET reads the holder's
// Y, PSAT and CHI by its name, a component or not: an element that one of
// them lacks is refused before the first statement.
template <class Walk>
void KZ_PROPS_FLASH4::EquationSection(Walk& w) {
  KZ_StringSetIter monomer(w.Val(*MONSET));
  while (monomer.Next()) {
    char why[kMessageLength];
    if (const char* array = MissingMonomerArray(*this, w.Val(monomer))) {
      std::snprintf(why, sizeof why, "MONSET holds \"%s\", which the holder's %s has no element for",
                    Shown(w.Val(monomer)).text, array);
      return w.RefuseInput(*MONSET, why);
    }
  }
  VapourAndLiquids(w);
  PolymerPhase(w);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH4, KZ_GENERICMODEL)
