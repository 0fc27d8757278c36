#include "type_list.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "kz_model.h"
#include "pellicon.h"

namespace {

const std::string kFactory = "Factory";

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The number of single-character edits that turn `a` into `b`.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The generic base an instance derives from, by the base's own name.
const char* KindOf(KZ_ModelType* instance) {
  if (!instance) return "Other";
  if (instance->ContainerDerivesFrom(KZ_GENERICSTREAM::KZ_ContainerId())) return "Stream";
  if (instance->ContainerDerivesFrom(KZ_GENERICSTRUCTURE::KZ_ContainerId())) return "Structure";
  if (instance->ContainerDerivesFrom(KZ_GENERICMODEL::KZ_ContainerId())) return "Model";
  return "Other";
}

// Names in lines of at most 80 characters, each line indented.
void PrintWrapped(std::FILE* out, const std::vector<std::string>& names) {
  size_t width = 0;
  for (const std::string& name : names) {
    if (width > 0 && width + 1 + name.size() > 80) {
      std::fputc('\n', out);
      width = 0;
    }
    width += std::fprintf(out, "%s%s", width == 0 ? "  " : " ", name.c_str());
  }
  if (width > 0) std::fputc('\n', out);
}

// Of `names`, those nearest to `name`, case ignored, nearest first.
std::vector<std::string> NearestNames(const std::string& name, const std::vector<std::string>& names) {
  const std::string wanted = Upper(name);
  for (const std::string& candidate : names)
    if (Upper(candidate) == wanted) return {candidate};
  // A few edits, a third of the name's length at most; a name of four or
  // more characters also finds the names that hold it.
  const size_t reach = std::max<size_t>(1, std::min<size_t>(3, wanted.size() / 3));
  std::vector<std::pair<size_t, std::string>> near;
  for (const std::string& candidate : names) {
    const std::string upper = Upper(candidate);
    const size_t distance = EditDistance(wanted, upper);
    if (distance <= reach || (wanted.size() >= 4 && upper.find(wanted) != std::string::npos))
      near.emplace_back(distance, candidate);
  }
  std::sort(near.begin(), near.end());
  std::vector<std::string> nearest;
  for (const auto& [distance, candidate] : near)
    if (nearest.size() < 5) nearest.push_back(candidate);
  return nearest;
}

}  // namespace

std::vector<std::string> TypeNames(dynamic_library::Handle library) {
  std::vector<std::string> types;
  for (const std::string& symbol : dynamic_library::Exports(library)) {
    if (symbol.size() <= kFactory.size() ||
        symbol.compare(symbol.size() - kFactory.size(), kFactory.size(), kFactory) != 0)
      continue;
    if (dynamic_library::IsFunction(dynamic_library::Symbol(library, symbol.c_str())))
      types.push_back(symbol.substr(0, symbol.size() - kFactory.size()));
  }
  std::sort(types.begin(), types.end());
  types.erase(std::unique(types.begin(), types.end()), types.end());
  return types;
}

int ListTypes(const std::string& libraryFile) {
  dynamic_library::Handle library = dynamic_library::Open(libraryFile);
  if (!library) {
    std::fprintf(stderr, "vlnexp: cannot load %s: %s\n", libraryFile.c_str(), dynamic_library::LastError().c_str());
    return 1;
  }
  using Factory = KZ_ModelType*();
  const char* const kinds[] = {"Model", "Stream", "Structure", "Other"};
  std::vector<std::pair<std::string, std::vector<std::string>>> byKind;
  for (const char* kind : kinds) byKind.emplace_back(kind, std::vector<std::string>{});
  const std::vector<std::string> types = TypeNames(library);
  for (const std::string& type : types) {
    KZ_ModelType* instance = dynamic_library::Function<Factory>(library, (type + kFactory).c_str())();
    const std::string kind = KindOf(instance);
    if (instance) instance->Release();
    for (auto& [name, members] : byKind)
      if (name == kind) members.push_back(type);
  }
  dynamic_library::Close(library);
  if (types.empty()) {
    std::fprintf(stderr, "vlnexp: %s exports no type (no NAMEFactory)\n", libraryFile.c_str());
    return 1;
  }
  std::printf("%zu types in %s\n", types.size(), libraryFile.c_str());
  for (const auto& [kind, members] : byKind) {
    if (members.empty()) continue;
    std::printf("%s (%zu):\n", kind.c_str(), members.size());
    PrintWrapped(stdout, members);
  }
  return 0;
}

void SuggestTypes(std::FILE* out, dynamic_library::Handle library, const std::string& name) {
  const std::vector<std::string> nearest = NearestNames(name, TypeNames(library));
  std::string list;
  for (const std::string& type : nearest) list += (list.empty() ? "" : ", ") + type;
  if (nearest.empty())
    std::fputs("vlnexp: no type's name is near it; vlnexp --types lists them\n", out);
  else
    std::fprintf(out, "vlnexp: the nearest: %s (vlnexp --types lists them all)\n", list.c_str());
}
