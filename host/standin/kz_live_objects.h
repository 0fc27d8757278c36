// The host's table of the objects that exist (KZ_Containable::IsLive).
#pragma once
#include "vlnexp_api.h"

namespace host {
// The slots the table has stepped past so far, beyond each object's home
// slot, in every object made, gone or looked up: tests read it to see that
// the probes stay short wherever the objects lie.
VLNEXP_API unsigned long LiveObjectProbes();
}  // namespace host
