// True components and the electrolyte chemistry, from the component list's
// options: whether the flashes use true components, and which global
// chemistry they read.
#include "streams/material_stream.h"
#include "types/component_list_options.h"

void KZ_MATERIALSTREAM::TrueComponents(Assigner& a) {
  KZ_ComponentListOptionArray& options = ComponentList()->Options();
  // A chemistry the user gave is refused and the option's put in its place:
  // the names and switches below follow the option's.
  a.Derive(106, GLOBALCHEM, options(ListOption("CHEMISTRY")).v(), "the option CHEMISTRY");
  a.Derive(107, SIMAPP, options(ListOption("TRUE-COMP")).v(), "the option TRUE-COMP");
  KZ_StringSetIter s(a.Val(SIMAPP));
  while (s.Next()) a.Set(108, SSIMAPP, a.Val(s));

  if (TextIs(a.Val(SSIMAPP), "Yes") && a.Val(GLOBALCHEM) != KZ_StrSetValue("<none>\"") &&
      a.Val(GLOBALCHEM) != KZ_SetValue(8)) {
    a.Set(109, EFLASH, "Yes");
    if (ValueContains(a.Val(VALIDPHASES), KZ_StrSetValue("Liquid-Only\"Vapor-Liquid\"")))
      a.Set(110, TRUECOMPS, "Yes");
    else
      a.Set(111, TRUECOMPS, "No");
  } else {
    a.Set(112, EFLASH, "No");
    a.Set(113, TRUECOMPS, "No");
  }

  KZ_StringSetIter g(a.Val(GLOBALCHEM));
  while (g.Next()) {
    const KZ_Concat name("Chemistry.", a.Val(g));
    a.Set(114, CHEMID, static_cast<const char*>(name));
  }
  KZ_StructureType& chemistry = *CHEMISTRYNAME;
  a.Set(115, chemistry, a.Val(CHEMID));
  a.Set(116, MIXEDSUBSTREAM, "Yes");
}
