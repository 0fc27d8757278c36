// The component-list options the library's types read, exported for a host
// that checks the options it is given (host/include/option_names.h).
#include <type_traits>

#include "frame/api.h"
#include "option_names.h"
#include "types/component_list_options.h"

extern "C" TAVRELO_API const char* const* TavreloComponentListOptions() {
  return kComponentListOptionsExported.data();
}

static_assert(std::is_same_v<decltype(TavreloComponentListOptions), ComponentListOptionsExport>);
