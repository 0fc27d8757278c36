// Sets up every type the library exports a factory for under each of the
// driver's transcript configurations, one after the other in this one
// process, as the driver does each in a process of its own (`vlnexp --calls
// TYPE --set ...`), and writes each transcript to standard output under a
// line naming the type and the configuration:
//   every_set_up LIBRARY
// Built twice, as it is and with the host's services to the library hidden
// (services.h); compare.cmake compares what the two write, since what the
// library builds may not depend on the services. Ends with 1 when the
// library cannot be loaded, or when the services are not found as the build
// says (hidden or offered).
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "driver/transcript.h"
#include "dynamic_library.h"
#include "every_set_up/library_types.h"
#include "every_set_up/services.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_refs.h"

namespace {

// The configurations of the transcripts, each a list of --set NAME=VALUE.
struct Configuration {
  const char* name;
  std::vector<std::pair<std::string, std::string>> settings;
};
const Configuration kConfigurations[] = {
    {"default", {}},
    {"abc", {{"ComponentList", "A,B,C"}}},
    {"water", {{"ComponentList", "A,Water,B"}}},
    {"local", {{"ComponentList", "A,Water,B"}, {"GLOBALPROPMODE", "Local"}}},
    {"procedure", {{"ComponentList", "A,Water,B"}, {"GLOBALFLASHBASIS", "Procedure"}}},
    {"smooth", {{"ComponentList", "A,Water,B"}, {"GLOBALFLASHBASIS", "SmoothEquation"}}},
    {"polymer", {{"ComponentList", "A,B,P"}, {"POLYMERPROP", "Yes"}}},
    {"one", {{"ComponentList", "A"}}},
    {"empty", {{"ComponentList", ""}}},
};

// One set-up as the driver makes it: the settings given, then, when none was
// refused, the set-up and its transcript.
void SetUp(dynamic_library::Handle library, const std::string& type, const Configuration& configuration) {
  std::printf("== %s %s\n", type.c_str(), configuration.name);
  KZ_ModelType::m_stLastGroup = 0;
  {
    Flowsheet sheet;
    HostLinks::UseFactories([library](const std::string& named) { return FactoryOf(library, named); });
    KZ_ModelType* instance = sheet.Add(type.c_str(), FactoryOf(library, type)());
    if (!instance) return;
    sheet.Link(instance);
    bool given = true;
    for (const auto& [name, value] : configuration.settings) {
      std::vector<std::string> items;
      given &= name == "ComponentList"
                   ? Flowsheet::ListItems(value, "the component list", items) && sheet.SetComponents(instance, items)
                   : sheet.SetValue(instance, name, value);
    }
    if (given) {
      const bool setUp = sheet.SetUp(instance);
      PrintTranscript(stdout, sheet, instance, TranscriptOptions{.calls = true});
      if (!setUp) std::puts("Incomplete: the set-up failed part-way (the messages say why).");
    }
    Journal::Clear();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: every_set_up LIBRARY\n", stderr);
    return 2;
  }
  if (!ServicesAsBuilt("every_set_up")) return 1;
  dynamic_library::Handle library = dynamic_library::Open(argv[1]);
  if (!library) {
    std::fprintf(stderr, "every_set_up: cannot load %s: %s\n", argv[1], dynamic_library::LastError().c_str());
    return 1;
  }
  for (const std::string& type : Types(library))
    for (const Configuration& configuration : kConfigurations) SetUp(library, type, configuration);
  dynamic_library::Close(library);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
