/*
 * Looks each service up by name in the running process and stops at the first whose presence
 * contradicts the build's setting.
 */
#include "every_set_up/services.h"

#include <dlfcn.h>

#include <cstdio>
#include <initializer_list>

#include "vlnexp_services.h"

// Defined by the build, as services_offered.cpp or services_hidden.cpp.
extern const bool kServicesHidden;

bool ServicesAsBuilt(const char* program) {
  for (const char* service : {kLibraryMessageService, kMemberPathService, kShownTextService})
    if ((dlsym(RTLD_DEFAULT, service) == nullptr) != kServicesHidden) {
      // A mismatch means the opposite of kServicesHidden was found, hence the reversed words.
      std::fprintf(stderr, "%s: the host's %s is %s, which this build is not\n", program, service,
                   kServicesHidden ? "offered" : "hidden");
      return false;
    }
  return true;
}
