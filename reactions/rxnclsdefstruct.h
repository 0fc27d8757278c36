// The kinetic class, that is the rate law, of a reaction or of a class of
// reactions: "PowerLaw", "LHHW", "GLHHW" or "Equil". The parameter unions
// derive from it and hold the one record of their class.
#pragma once
#include "reactions/zovrxnattrdef.h"
#include "types/parameter_types.h"

// The classes a configuration's ACTIVECLS names.
inline constexpr Among kRateLaws{"PowerLaw\"LHHW\"GLHHW\"Equil\"", "rate laws"};

#define KZ_RXNCLSDEFSTRUCT_MEMBERS(M) M(RXNCLASS, KZ_RXNCLASSDEF_RXNCLSDEFSTRUCT)

class TAVRELO_API KZ_RXNCLSDEFSTRUCT : public KZ_ZOVRXNATTRDEF {
  KZ_GENERATED_TYPE(KZ_RXNCLSDEFSTRUCT, KZ_ZOVRXNATTRDEF)
};
