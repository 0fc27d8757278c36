/*
 * Finds a type's factory in the library by name and takes one instance through its set-up, from
 * component lists to the final pass.
 */
#include "set_up.h"

#include "build_paths.h"
#include "dynamic_library.h"

namespace bench {

Factory FactoryOf(const std::string& type) {
  // Being static, the library is opened once, at the first call, and its handle serves later ones.
  static dynamic_library::Handle library = dynamic_library::Open(LibraryFile());
  return dynamic_library::Function<KZ_ModelType*()>(library, (type + "Factory").c_str());
}

bool SetUp(Flowsheet& sheet, Factory factory, const std::string& name, const Settings& settings,
           KZ_ModelType** instance) {
  for (const auto& [list, components] : settings.lists) sheet.DefineComponentList(list, components);
  KZ_ModelType* made = sheet.Add(name.c_str(), factory());
  if (instance) *instance = made;
  if (!made) return false;
  sheet.Link(made);  // the flowsheet's globals, which the user may set, exist from here on
  std::vector<std::string> components = settings.names;
  if (components.empty())
    for (int k = 1; k <= settings.components; ++k) components.push_back("C" + std::to_string(k));
  bool ok = sheet.SetComponents(made, components);
  for (const auto& [option, names] : settings.options) {
    std::string literal;
    // Each name ends in a quote mark, the last too: COAL and ASH give COAL"ASH".
    for (const std::string& name : names) literal += name + "\"";
    ok = sheet.SetComponentOption(made, option, KZ_StrSetValue(literal.c_str())) && ok;
  }
  // The call stands before ok, so a failure does not keep later values, or the set-up itself, from
  // running.
  for (const auto& [path, value] : settings.values) ok = sheet.SetValue(made, path, value) && ok;
  return sheet.SetUp(made) && ok;
}

}  // namespace bench
