// The classes of the types listed in frame/library_types.def.
#pragma once
#include "properties/flash2.h"
#include "properties/liquid.h"
#include "properties/liquid_entropy.h"
#include "properties/liquid_ext.h"
#include "properties/mixture_entropy.h"
#include "properties/points.h"
#include "properties/solid.h"
#include "properties/vapor.h"
#include "properties/vapor_entropy.h"
#include "types/heat_stream.h"
#include "types/work_stream.h"
