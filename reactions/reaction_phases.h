// The phases a reaction can take place in, those of RXNPHASEDEF: the only
// elements of a configuration's ACTIVEPHASE, which indexes its
// stoichiometry.
#pragma once
#include "types/member_list.h"

inline constexpr Among kReactionPhases{"Liquid\"Liquid1\"Liquid2\"Vapor\"", "reaction phases"};
