// Sets the same configurations up again and again in one process, as a host
// does that sets its flowsheets up anew: each round sets up every type the
// library exports as the driver does by default, and a material stream of 10
// components, each in a flowsheet of its own, and clears the journal once the
// flowsheet has gone. Something kept per set-up and never given back makes
// the process grow with the rounds: it fails (ends with 1) when the resident
// memory after the last round exceeds that after the tenth of them by more
// than a few megabytes.
//   repeated_set_ups LIBRARY [ROUNDS]      (1,000 rounds unless ROUNDS says)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "every_set_up/library_types.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_refs.h"

namespace {

constexpr long kMegabyte = 1 << 20;
constexpr long kAllowedGrowth = 4 * kMegabyte;

// A type set up with these components.
struct Configuration {
  std::string type;
  std::vector<std::string> components;
};

// The process's resident memory in bytes.
long ResidentBytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// False when the type made no instance.
bool SetUp(dynamic_library::Handle library, const Configuration& configuration) {
  KZ_ModelType::m_stLastGroup = 0;
  bool made = false;
  {
    Flowsheet sheet;
    HostLinks::UseFactories([library](const std::string& named) { return FactoryOf(library, named); });
    KZ_ModelType* instance = sheet.Add(configuration.type.c_str(), FactoryOf(library, configuration.type)());
    made = instance != nullptr;
    if (made) {
      sheet.Link(instance);
      if (sheet.SetComponents(instance, configuration.components)) sheet.SetUp(instance);
    }
  }
  Journal::Clear();
  return made;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: repeated_set_ups LIBRARY [ROUNDS]\n", stderr);
    return 2;
  }
  const long rounds = argc == 3 ? std::atol(argv[2]) : 1000;
  if (rounds < 10) {
    std::fputs("repeated_set_ups: at least 10 rounds\n", stderr);
    return 2;
  }
  dynamic_library::Handle library = dynamic_library::Open(argv[1]);
  if (!library) {
    std::fprintf(stderr, "repeated_set_ups: cannot load %s: %s\n", argv[1], dynamic_library::LastError().c_str());
    return 1;
  }
  std::vector<Configuration> configurations;
  for (const std::string& type : Types(library)) configurations.push_back({type, {}});
  Configuration stream{"MATERIALSTREAM", {}};
  for (int k = 1; k <= 10; ++k) stream.components.push_back("C" + std::to_string(k));
  configurations.push_back(stream);

  long settled = 0;
  for (long round = 1; round <= rounds; ++round) {
    for (const Configuration& configuration : configurations)
      if (!SetUp(library, configuration)) {
        std::printf("%s made no instance\n", configuration.type.c_str());
        return 1;
      }
    if (round == rounds / 10) settled = ResidentBytes();
  }
  const long last = ResidentBytes();
  dynamic_library::Close(library);
  std::printf("%zu set-ups a round; resident after round %ld: %.1f MB, after round %ld: %.1f MB\n",
              configurations.size(), rounds / 10, double(settled) / kMegabyte, rounds, double(last) / kMegabyte);
  if (last - settled > kAllowedGrowth) {
    std::printf("the process grew by %.1f MB over the last %ld rounds: something is kept per set-up\n",
                double(last - settled) / kMegabyte, rounds - rounds / 10);
    return 1;
  }
  return 0;
}
