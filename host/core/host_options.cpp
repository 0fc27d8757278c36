#include "kz_host_options.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kz_user_text.h"

namespace host {
namespace {
HostOptions FromEnvironment() {
  HostOptions options;
  const char* listed = std::getenv("VLNEXP_STANDIN_HOST");
  std::string_view rest = listed ? listed : "";
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view word = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? "" : rest.substr(comma + 1);
    if (word == "trees-first")
      options.treesFirst = true;
    else if (word == "find-any-index")
      options.findAnyIndex = true;
    else if (word == "instance-first")
      options.instanceFirst = true;
    else if (!word.empty())
      // Not a diagnostic of a set-up: the run's outcome is the same.
      std::fprintf(stderr,
                   "vlnexp: VLNEXP_STANDIN_HOST: \"%s\" is no option of the stand-in host (trees-first, "
                   "find-any-index, instance-first): ignored\n",
                   Printable(std::string(word)).c_str());
  }
  return options;
}

HostOptions& InForce() {
  static HostOptions options = FromEnvironment();
  return options;
}

// The look-ups find-any-index would answer otherwise, written to the file
// VLNEXP_STANDIN_LOOKUPS names as the process exits; no file where it ends
// otherwise (a signal), and none is written where the variable names none.
struct LookUpsOutsideTheSets {
  long count = 0;
  ~LookUpsOutsideTheSets() {
    const char* file = std::getenv("VLNEXP_STANDIN_LOOKUPS");
    if (FILE* out = file && *file ? std::fopen(file, "w") : nullptr) {
      std::fprintf(out, "%ld\n", count);
      std::fclose(out);
    }
  }
} lookUpsOutsideTheSets;
}  // namespace

const HostOptions& Options() { return InForce(); }
void SetHostOptions(const HostOptions& options) { InForce() = options; }
void LookedUpOutsideTheSets() { ++lookUpsOutsideTheSets.count; }
long LookUpsOutsideTheSets() { return lookUpsOutsideTheSets.count; }
}  // namespace host
