/*
 * Derives type names from the library's exported symbols by cutting off the ending Factory, and
 * finds a type's factory by adding it back.
 */
#include "library_types.h"

HostLinks::TypeFactory FactoryOf(dynamic_library::Handle library, const std::string& type) {
  return dynamic_library::Function<KZ_ModelType*()>(library, (type + "Factory").c_str());
}

std::vector<std::string> Types(dynamic_library::Handle library) {
  const std::string suffix = "Factory";
  std::vector<std::string> types;
  for (const std::string& symbol : dynamic_library::Exports(library)) {
    // An empty name would pass the character test below, so a bare Factory is dropped here.
    if (symbol.size() <= suffix.size() || !symbol.ends_with(suffix)) continue;
    const std::string type = symbol.substr(0, symbol.size() - suffix.size());
    if (type.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos &&
        dynamic_library::IsFunction(dynamic_library::Symbol(library, symbol.c_str())))
      types.push_back(type);
  }
  return types;
}
