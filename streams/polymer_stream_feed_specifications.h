// What a polymer stream's feed (an open inlet) fixes of its polymer's and
// catalyst's characterisation: the statements 266 to 311 (and 239 to 245
// for a stream of catalyst alone), read through the assigner where they run
// and through a check of a selection (PortSetCheck), which learns from them
// what a feed gives its rows.
#pragma once
#include "streams/polymer_stream.h"
#include "types/data_access.h"

// The catalyst's attributes, from ordinal `first`: the same statements for a
// stream of catalyst alone and for a polymer with sites.
template <class Reader, class Fix>
void KZ_POLYMERSTREAM::CatalystSpecifications(Reader& r, int first, Fix fix) {
  auto fixEachSite = [&](int ordinal, auto& array) {
    EachNumber(r.Val(SITES), [&](int j) { fix(ordinal, array(j)); });
  };
  if (Selects(r, CATATTS, "CPSFLOW")) fix(first, CPSFRAC);
  if (Selects(r, CATATTS, "CDSFLOW")) fix(first + 1, CDSFRAC);
  if (Selects(r, CATSITEATTS, "CVSFLOW")) fixEachSite(first + 2, CVSFRAC);
  if (Selects(r, CATSITEATTS, "CISFLOW")) fixEachSite(first + 3, CISFRAC);
  if (Selects(r, CATSITEATTS, "P0FLOW")) fixEachSite(first + 4, P0FLOW);
  if (Selects(r, CATSITEATTS, "PT0FLOW")) fixEachSite(first + 5, PT0FLOW);
  if (Selects(r, CATSITEATTS, "CIONFLOW")) fixEachSite(first + 6, CIONFLOW);
}

template <class Reader, class Fix>
void KZ_POLYMERSTREAM::FeedSpecifications(Reader& r, Fix fix) {
  auto holds = [&](KZ_STRINGSET& names, const char* name) { return Selects(r, names, name); };
  auto fixEachSegment = [&](int ordinal, auto& array) {
    EachName(r.Val(SEGMENTS), [&](const char* s) { fix(ordinal, array(s)); });
  };
  auto fixEachSite = [&](int ordinal, auto& array) {
    EachNumber(r.Val(SITES), [&](int j) { fix(ordinal, array(j)); });
  };
  auto fixEachPair = [&](int ordinal, auto& array) {
    EachName(r.Val(SEGMENTS),
             [&](const char* s) { EachNumber(r.Val(SITES), [&](int j) { fix(ordinal, array(s, j)); }); });
  };

  if (!HasSites(r)) {
    fix(266, DPN);
    fixEachSegment(267, SFRAC);
    if (holds(ATTS, "SMOM")) fix(268, DPW);
    if (holds(ATTS, "TMOM")) fix(269, DPZ);
    if (holds(ATTS, "LCB")) fix(270, FLCB);
    if (holds(ATTS, "SCB")) fix(271, FSCB);
    if (holds(ATTS, "FRAGFLOW")) fix(272, FRAGFLOW);
    if (holds(ATTS, "HTHFLOW")) fix(273, HTHFRAC);
    if (holds(SEGATTS, "CIS-FLOW")) fixEachSegment(274, CIS_FRAC);
    if (holds(SEGATTS, "TRANSFLO")) fixEachSegment(275, TRANSFRA);
    if (holds(SEGATTS, "TDBFLOW")) fixEachSegment(276, TDBFRAC);
    if (holds(SEGATTS, "XFLOW")) fixEachSegment(277, XDENSITY);
    if (holds(SEGATTS, "LSFLOW") && holds(SEGATTS, "LEFLOW")) {
      fixEachSegment(278, LEFRAC);
      fixEachSegment(279, LSFRAC);
      fix(280, LPFRAC);
      fix(281, LDPN);
    }
    if (holds(ATTS, "LSMOM")) fix(282, LDPW);
    return;
  }
  fixEachSite(283, SDPN);
  fixEachPair(284, SSFRAC);
  fixEachSite(285, SPFRAC);
  if (holds(SITEATTS, "SSMOM")) fixEachSite(286, SDPW);
  if (holds(SITEATTS, "STMOM")) fixEachSite(287, SDPZ);
  if (holds(SITEATTS, "SLCB")) fixEachSite(288, SFLCB);
  if (holds(SITEATTS, "SSCB")) fixEachSite(289, SFSCB);
  if (holds(SITEATTS, "SATFLOW")) fixEachSite(290, SATFRAC);
  // Each polymer of a site (live, aggregate, dissociated) by its segment and
  // end-segment flows, from ordinal `first`.
  auto fixFamily = [&](int first, const char* segmentFlow, const char* endFlow, auto& segmentFractions,
                       auto& endFractions, auto& polymerFraction, auto& numberAverage) {
    if (!holds(SITESEGATTS, segmentFlow) || !holds(SITESEGATTS, endFlow)) return;
    fixEachPair(first, segmentFractions);
    fixEachPair(first + 1, endFractions);
    fixEachSite(first + 2, polymerFraction);
    fixEachSite(first + 3, numberAverage);
  };
  fixFamily(291, "LSSFLOW", "LSEFLOW", LSSFRAC, LSEFRAC, LSPFRAC, LSDPN);
  if (holds(SITEATTS, "LSSMOM")) fixEachSite(295, LSDPW);
  fixFamily(296, "ASSFLOW", "ASEFLOW", ASSFRAC, ASEFRAC, ASPFRAC, ASDPN);
  if (holds(SITEATTS, "ASSMOM")) fixEachSite(300, ASDPW);
  fixFamily(301, "DSSFLOW", "DSEFLOW", DSSFRAC, DSEFRAC, DSPFRAC, DSDPN);
  if (holds(SITEATTS, "DSSMOM")) fixEachSite(305, DSDPW);
  CatalystSpecifications(r, 306, fix);
}
