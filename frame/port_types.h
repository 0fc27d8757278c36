// The classes of the port types listed in frame/port_types.def.
#pragma once
#include "types/material_ports.h"
#include "types/work_port.h"
