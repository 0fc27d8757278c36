// The names of the polymer's attributes of each kind: those the flowsheet's
// attribute-name sets hold (ATTSET and the like, by default) and the most the
// sets of one kind may name, a port's or the polymer stream's.
#pragma once
#include "types/member_list.h"

namespace polymer_attributes {
inline constexpr Among kScalar{"FRAGFLOW\"HTHFLOW\"LCB\"LSMOM\"SCB\"SMOM\"TMOM\"ZMOM\"", "scalar polymer attributes"};
inline constexpr Among kSegment{"CIS-FLOW\"LEFLOW\"LSFLOW\"SFLOW\"TDBFLOW\"TRANSFLO\"XFLOW\"", "segment attributes"};
inline constexpr Among kSite{
    "ASSMOM\"ASTMOM\"DSSMOM\"DSTMOM\"LSSMOM\"LSTMOM\"SATFLOW\"SLCB\"SSCB\"SSMOM\"STMOM\"SZMOM\"", "site attributes"};
inline constexpr Among kSiteSegment{"ASEFLOW\"ASSFLOW\"DSEFLOW\"DSSFLOW\"LSEFLOW\"LSSFLOW\"SSFLOW\"",
                                    "site segment attributes"};
inline constexpr Among kCatalyst{"CDSFLOW\"CPSFLOW\"", "catalyst attributes"};
inline constexpr Among kCatalystSite{"CIONFLOW\"CISFLOW\"CVSFLOW\"P0FLOW\"PT0FLOW\"", "catalyst site attributes"};
}  // namespace polymer_attributes
