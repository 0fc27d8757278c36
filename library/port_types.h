// The classes of the port types listed in library/port_types.def.
#pragma once
#include "types/exchange_port.h"
#include "types/heat_port.h"
#include "types/material_ports.h"
#include "types/polymer_ports.h"
#include "types/reverse_ports.h"
#include "types/solid_port.h"
#include "types/stream_port.h"
#include "types/work_port.h"
