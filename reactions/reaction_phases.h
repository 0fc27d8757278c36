// The phases a reaction can take place in, those of RXNPHASEDEF: the only
// elements of a configuration's ACTIVEPHASE, which indexes its
// stoichiometry. A base configuration takes its ACTIVEPHASE from the user; a
// configuration derives it from its reactions' phases.
#pragma once
#include "types/member_list.h"

inline constexpr Among kReactionPhases{"Liquid\"Liquid1\"Liquid2\"Vapor\"", "reaction phases"};
inline constexpr char kReactionConfigurationId[] = "Structure ZOVRXNCFG\tV7.2";
