// True components and the electrolyte chemistry, from the component list's
// options: whether the flashes use true components, and which global
// chemistry they read.
#include "streams/material_stream.h"
#include "types/component_list_options.h"

namespace {
// The names of the option CHEMISTRY, each naming a chemistry, the global
// structure "Chemistry.<name>" that `reference` takes, or "<none>" alone, no
// chemistry. An option with a name that names none is refused as input (the
// option is the list's, and cannot be put back), and nothing is built over
// it: it names none.
KZ_SetValue NamedChemistries(Assigner& a, KZ_ComponentListOption& option, KZ_GlobalStructureRefBase& reference) {
  KZ_SetValue named(option.v());
  if (named == KZ_StrSetValue("<none>\"")) return named;
  KZ_SetValue unnamed(named.ValueType());
  KZ_StringSetIter g(option.v());
  while (g.Next())
    if (!Assigner::Designates(reference, KZ_Concat("Chemistry.", g.v())))
      unnamed += KZ_StrSetValue(KZ_Concat(g.v(), "\""));
  if (unnamed.SetSize() == 0) return named;
  a.RefuseInput(option,
                "the component list's option \"CHEMISTRY\" names %s, for which no global structure "
                "\"Chemistry.<name>\" of type CHEMISTRY is defined: nothing is built over the option",
                Assigner::Listed(unnamed).text);
  named.Clear(0);
  return named;
}
}  // namespace

void KZ_MATERIALSTREAM::TrueComponents(Assigner& a) {
  KZ_ComponentListOptionArray& options = ComponentList()->Options();
  // A chemistry the user gave is refused and the option's put in its place:
  // the names and switches below follow the option's.
  a.Derive(106, GLOBALCHEM, NamedChemistries(a, options(ListOption("CHEMISTRY")), CHEMISTRYNAME),
           "the option CHEMISTRY");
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

  YWValue named = Assigner::TypeDefault<KZ_STRINGPARAMETER>();
  KZ_StringSetIter g(a.Val(GLOBALCHEM));
  while (g.Next()) {
    const KZ_Concat name("Chemistry.", a.Val(g));
    a.Set(114, CHEMID, static_cast<const char*>(name));
    named = YWValue(static_cast<const char*>(name));
  }
  // A name of the user's names a chemistry, as the option's do.
  if (!CHEMID.IsDefaultAssignment()) a.NamesStructure(CHEMID, CHEMISTRYNAME, "CHEMISTRY", named);
  KZ_StructureType& chemistry = *CHEMISTRYNAME;
  a.Set(115, chemistry, a.Val(CHEMID));
  a.Set(116, MIXEDSUBSTREAM, "Yes");
}
