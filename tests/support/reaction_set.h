// The flowsheet's reaction configuration RXNCFG that the framework's models
// name: the user's values, kept until the configuration's own set-up has made
// their elements.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "kz_flowsheet.h"
#include "reactions/zovrxncfg.h"

using ReactionValues = std::vector<std::pair<std::string, std::string>>;

// The reaction `r` of class 1 in `phase` with its coefficients: the
// reactants' negative, the products' positive ({"A", -1}, {"C", 1}).
ReactionValues Reaction(const std::string& r, const std::string& phase,
                        const std::vector<std::pair<std::string, int>>& coefficients);
// R1: A + 2 B -> C in the liquid, the only reaction of the set, of the one
// power-law class.
ReactionValues ReactionABC();

// Defines RXNCFG over the components with the values given and sets it up;
// null, reported, when it could not be made, a value was refused or the
// set-up failed.
KZ_ZOVRXNCFG* DefineReactionSet(Flowsheet& sheet, const ReactionValues& values,
                                const std::vector<std::string>& components = {"A", "B", "C", "D"});
