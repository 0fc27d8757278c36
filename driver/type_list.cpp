/*
 * Finds a library's types through its exported functions whose names end in Factory, and makes,
 * sorts by kind or suggests them. TypeNames supplies the names to both the listing and the
 * suggestions, while FactoryOf looks up a single type directly.
 */
#include "type_list.h"

#include <algorithm>
#include <utility>

#include "counted.h"
#include "kz_model.h"
#include "kz_user_text.h"
#include "pellicon.h"
#include "type_descriptions.h"

namespace {

const std::string kFactory = "Factory";

// The generic base an instance derives from, by the base's own name.
const char* KindOf(KZ_ModelType* instance) {
  // A factory may return null; its type is then still listed, under Other.
  if (!instance) return "Other";
  if (instance->ContainerDerivesFrom(KZ_GENERICSTREAM::KZ_ContainerId())) return "Stream";
  if (instance->ContainerDerivesFrom(KZ_GENERICSTRUCTURE::KZ_ContainerId())) return "Structure";
  if (instance->ContainerDerivesFrom(KZ_GENERICMODEL::KZ_ContainerId())) return "Model";
  return "Other";
}

}  // namespace

std::vector<std::string> TypeNames(dynamic_library::Handle library) {
  std::vector<std::string> types;
  for (const std::string& symbol : dynamic_library::Exports(library)) {
    // A symbol that is just "Factory" is skipped too, as it would leave an empty type name.
    if (symbol.size() <= kFactory.size() ||
        symbol.compare(symbol.size() - kFactory.size(), kFactory.size(), kFactory) != 0)
      continue;
    // Exported data can carry the suffix as well; ListTypes calls what it finds here without a
    // further check.
    if (dynamic_library::IsFunction(dynamic_library::Symbol(library, symbol.c_str())))
      types.push_back(symbol.substr(0, symbol.size() - kFactory.size()));
  }
  std::sort(types.begin(), types.end());
  // std::unique drops only neighbouring repeats, so the sort has to come first.
  types.erase(std::unique(types.begin(), types.end()), types.end());
  return types;
}

HostLinks::TypeFactory FactoryOf(dynamic_library::Handle library, const std::string& type) {
  void* symbol = dynamic_library::Symbol(library, (type + kFactory).c_str());
  return symbol && dynamic_library::IsFunction(symbol) ? reinterpret_cast<HostLinks::TypeFactory>(symbol) : nullptr;
}

int ListTypes(dynamic_library::Handle library, const std::string& libraryFile) {
  using Factory = KZ_ModelType*();
  // The order of the printed groups. Each name KindOf returns must appear here, or its types would
  // be counted in the heading but listed nowhere.
  const char* const kinds[] = {"Model", "Stream", "Structure", "Other"};
  std::vector<std::pair<std::string, std::vector<std::string>>> byKind;
  for (const char* kind : kinds) byKind.emplace_back(kind, std::vector<std::string>{});
  const std::vector<std::string> types = TypeNames(library);
  for (const std::string& type : types) {
    KZ_ModelType* instance = dynamic_library::Function<Factory>(library, (type + kFactory).c_str())();
    const std::string kind = KindOf(instance);
    // The instance is needed only for its kind, so it is released before the next type is made.
    if (instance) instance->Release();
    for (auto& [name, members] : byKind)
      if (name == kind) members.push_back(type);
  }
  if (types.empty()) {
    std::fprintf(stderr, "vlnexp: %s exports no type (no NAMEFactory)\n", libraryFile.c_str());
    return 1;
  }
  std::printf("%s in %s\n", Counted(types.size(), "type").c_str(), libraryFile.c_str());
  for (const auto& [kind, members] : byKind) {
    if (members.empty()) continue;
    std::printf("%s (%zu):\n", kind.c_str(), members.size());
    for (const std::string& type : members) std::printf("  %-22s%s\n", type.c_str(), TypeDescription(type).c_str());
  }
  return 0;
}

void SuggestTypes(std::FILE* out, dynamic_library::Handle library, const std::string& name) {
  const std::vector<std::string> nearest = host::NearestNames(name, TypeNames(library));
  std::string list;
  // Joins the names with commas, for example "ASSAY, BLEND".
  for (const std::string& type : nearest) list += (list.empty() ? "" : ", ") + type;
  if (nearest.empty())
    std::fputs("vlnexp: no type's name is near it; vlnexp --types lists them\n", out);
  else
    std::fprintf(out, "vlnexp: the nearest: %s (vlnexp --types lists them all)\n", list.c_str());
}
