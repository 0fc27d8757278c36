// The inlet attributes that the polymer stream's rows read without a test of
// their own: the composite zeroth moment and segment flows, with sites the
// site ones, and a second moment or segment flow where another attribute is
// selected beside it. A stream carrying polymer whose selection lacks one
// is refused: a value of the user's that would make it lack one as the
// statements run, the option or flowsheet-wide set that leaves one out
// before any equation (polymer_stream_selections.cpp).
#pragma once
#include "streams/polymer_stream.h"

namespace polymer_stream {

// An attribute of the family `names` that rows of a stream with sites, or
// without, read: always, or when the attribute `when` of `whenNames` is
// selected too. A condition names a family assigned no later than the
// attribute's own (ATTS before SEGATTS, SITEATTS before SITESEGATTS).
struct ReadAttribute {
  bool sites;
  KZ_STRINGSET KZ_POLYMERSTREAM::*names;
  const char* name;
  KZ_STRINGSET KZ_POLYMERSTREAM::*whenNames;
  const char* when;
};
inline constexpr ReadAttribute kReadAttributes[] = {
    {false, &KZ_POLYMERSTREAM::ATTS, "ZMOM", nullptr, nullptr},
    {false, &KZ_POLYMERSTREAM::SEGATTS, "SFLOW", nullptr, nullptr},
    {false, &KZ_POLYMERSTREAM::ATTS, "SMOM", &KZ_POLYMERSTREAM::ATTS, "TMOM"},
    {false, &KZ_POLYMERSTREAM::SEGATTS, "LSFLOW", &KZ_POLYMERSTREAM::ATTS, "LSMOM"},
    {true, &KZ_POLYMERSTREAM::SITEATTS, "SZMOM", nullptr, nullptr},
    {true, &KZ_POLYMERSTREAM::SITESEGATTS, "SSFLOW", nullptr, nullptr},
    {true, &KZ_POLYMERSTREAM::SITEATTS, "SSMOM", &KZ_POLYMERSTREAM::SITEATTS, "STMOM"},
    {true, &KZ_POLYMERSTREAM::SITESEGATTS, "LSSFLOW", &KZ_POLYMERSTREAM::SITEATTS, "LSSMOM"},
    {true, &KZ_POLYMERSTREAM::SITESEGATTS, "ASSFLOW", &KZ_POLYMERSTREAM::SITEATTS, "ASSMOM"},
    {true, &KZ_POLYMERSTREAM::SITESEGATTS, "DSSFLOW", &KZ_POLYMERSTREAM::SITEATTS, "DSSMOM"},
};

// Calls `lacking(attribute)`, in the table's order, for each attribute that
// the rows of a stream with sites, or without, read and its family lacks,
// as `holds(names, name)` tells whether the family `names` holds `name`.
template <class Holds, class Lacking>
void EachUnselected(bool sites, Holds holds, Lacking lacking) {
  for (const ReadAttribute& a : kReadAttributes)
    if (a.sites == sites && !holds(a.names, a.name) && (!a.when || holds(a.whenNames, a.when))) lacking(a);
}

}  // namespace polymer_stream
