// The polymer stream's port sets, attribute specifications and sub-model
// switches: both ports take the stream's segment, site, attribute and point
// sets; a feed (an open inlet) fixes its distribution weights and the
// attributes its selections name; the phase sub-model is told that the
// stream carries polymer.
#include <optional>

#include "analysis/stream_sensor.h"
#include "properties/flash2.h"
#include "properties/flash3.h"
#include "properties/free_water_flash.h"
#include "properties/liquid.h"
#include "properties/liquid_water.h"
#include "properties/vapor.h"
#include "streams/polymer_stream.h"
#include "types/data_access.h"
#include "types/skipped_data.h"

namespace {
// Element 1 of a phase sub-model, where the pass's index set made it, is
// told the stream carries polymer and which segments.
template <class Array>
void SwitchPolymerOn(Assigner& a, int ordinal, Array& models, KZ_STRINGSET& segments) {
  if (auto* model = Element(models, 1)) {
    a.Set(ordinal, model->POLYMERPROP, "yes");
    a.Set(ordinal + 1, model->SEGMENTS, a.Val(segments));
  }
}
}  // namespace

// Each set handed a port is taken where it holds the stream's value, or one
// of the user's in which the rows find every element they read of the port
// (the rows are walked once, where any differs); any other is refused.
void KZ_POLYMERSTREAM::TakeOrRefusePortSets(Assigner& a, const HandedSet* handed, int count) {
  auto differs = [&](const HandedSet& h) {
    return !h.port->IsDefaultAssignment() && !Assigner::Holds(*h.port, a.Val(*h.own));
  };
  std::optional<PortSetCheck> check;
  for (int i = 0; i < count && !check; ++i)
    if (differs(handed[i])) CheckReads(check.emplace());
  // What the sets lack is not known, and arrays would follow them: the
  // stream builds nothing.
  if (check && check->OutOfMemory()) {
    Fail(*this, "no memory to check the sets its ports are given");
    if (!refused_values::Stop(*this, true)) Fail(*this, "no memory to stop the set-up");
    throw Assigner::Stops{};
  }
  for (int i = 0; i < count; ++i)
    a.TakeHanded(*handed[i].port, *handed[i].own, check ? check->Lacking(*handed[i].port) : KZ_SetValue());
}

void KZ_POLYMERSTREAM::PortSetsAndSpecifications(Assigner& a) {
  auto is = [&](KZ_STRINGPARAMETER& option, const char* literal) { return TextIs(a.Val(option), literal); };
  auto inletOpen = [&] { return LogicalNot(a.Val(IN_F.CONNECTED())) != 0; };
  auto holds = [&](KZ_STRINGSET& names, const char* name) { return ValueContains(name, a.Val(names)) != 0; };
  auto fix = [&](int ordinal, KZ_Variable& x) { a.Spec(ordinal, x, 4); };
  auto fixEachSegment = [&](int ordinal, auto& array) {
    EachName(a.Val(SEGMENTS), [&](const char* s) { fix(ordinal, array(s)); });
  };
  auto fixEachSite = [&](int ordinal, auto& array) {
    EachNumber(a.Val(SITES), [&](int j) { fix(ordinal, array(j)); });
  };
  auto fixEachPair = [&](int ordinal, auto& array) {
    EachName(a.Val(SEGMENTS),
             [&](const char* s) { EachNumber(a.Val(SITES), [&](int j) { fix(ordinal, array(s, j)); }); });
  };
  // The catalyst's attributes, from ordinal `first`: the same statements for
  // a stream of catalyst alone and for a polymer with sites.
  auto fixCatalyst = [&](int first) {
    if (holds(CATATTS, "CPSFLOW")) fix(first, CPSFRAC);
    if (holds(CATATTS, "CDSFLOW")) fix(first + 1, CDSFRAC);
    if (holds(CATSITEATTS, "CVSFLOW")) fixEachSite(first + 2, CVSFRAC);
    if (holds(CATSITEATTS, "CISFLOW")) fixEachSite(first + 3, CISFRAC);
    if (holds(CATSITEATTS, "P0FLOW")) fixEachSite(first + 4, P0FLOW);
    if (holds(CATSITEATTS, "PT0FLOW")) fixEachSite(first + 5, PT0FLOW);
    if (holds(CATSITEATTS, "CIONFLOW")) fixEachSite(first + 6, CIONFLOW);
  };

  // A port's set is the stream's, or one of the user's in which the
  // stream's rows find every element they read of the port: the rows carry
  // what both ports hold from one to the other, and read the inlet over its
  // own sets and over the stream's.
  HandedSet handed[kHandedSets];
  int count = 0;
  auto hand = [&](int ordinal, KZ_Set& own, KZ_Set& port) {
    a.Set(ordinal, port, a.Val(own));
    handed[count++] = {&own, &port};
  };
  if (is(POLYMER_IN_STREAM, "No")) {
    if (is(CATALYST_IN_STREAM, "Yes") && a.Val(SITES) != KZ_SetValue()) {
      hand(233, SITES, IN_F.SITES);
      hand(234, CATATTS, IN_F.CATATTS);
      hand(235, CATSITEATTS, IN_F.CATSITEATTS);
      hand(236, SITES, OUT_P.SITES);
      hand(237, CATATTS, OUT_P.CATATTS);
      hand(238, CATSITEATTS, OUT_P.CATSITEATTS);
      TakeOrRefusePortSets(a, handed, count);
      if (inletOpen()) fixCatalyst(239);
    }
  } else {
    auto giveSets = [&](int first, KZ_MATERIALPORTRP& port) {
      hand(first, SEGMENTS, port.SEGMENTS);
      hand(first + 1, RSET, port.RSET);
      hand(first + 2, SITES, port.SITES);
      hand(first + 3, ATTS, port.ATTS);
      hand(first + 4, SEGATTS, port.SEGATTS);
      hand(first + 5, SITEATTS, port.SITEATTS);
      hand(first + 6, SITESEGATTS, port.SITESEGATTS);
      hand(first + 7, CATATTS, port.CATATTS);
      hand(first + 8, CATSITEATTS, port.CATSITEATTS);
    };
    giveSets(246, IN_F);
    giveSets(255, OUT_P);
    TakeOrRefusePortSets(a, handed, count);
    if (inletOpen()) {
      if (TextIs(a.Val(*DISTRIBUTION), "On")) {
        EachNumber(a.Val(IN_F.RSET), [&](int r) { a.Set(264, IN_F.W(r), 0); });
        EachNumber(a.Val(IN_F.RSET), [&](int r) { fix(265, IN_F.W(r)); });
      }
      if (a.Val(SITES) == KZ_SetValue()) {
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
      } else {
        fixEachSite(283, SDPN);
        fixEachPair(284, SSFRAC);
        fixEachSite(285, SPFRAC);
        if (holds(SITEATTS, "SSMOM")) fixEachSite(286, SDPW);
        if (holds(SITEATTS, "STMOM")) fixEachSite(287, SDPZ);
        if (holds(SITEATTS, "SLCB")) fixEachSite(288, SFLCB);
        if (holds(SITEATTS, "SSCB")) fixEachSite(289, SFSCB);
        if (holds(SITEATTS, "SATFLOW")) fixEachSite(290, SATFRAC);
        // Each polymer of a site (live, aggregate, dissociated) by its
        // segment and end-segment flows, from ordinal `first`.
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
        fixCatalyst(306);
      }
    }
  }

  if (!is(POLYMER_IN_STREAM, "Yes")) return;
  if (HoldsPhaseModel(a, "Vapor-Only"))
    SwitchPolymerOn(a, 313, PVAP, SEGMENTS);
  else if (HoldsPhaseModel(a, "Liquid-Only"))
    SwitchPolymerOn(a, 315, PLIQ, SEGMENTS);
  else if (HoldsPhaseModel(a, "Liquid-FreeWater"))
    SwitchPolymerOn(a, 317, PLIQW, SEGMENTS);
  else if (HoldsPhaseModel(a, "Vapor-Liquid"))
    SwitchPolymerOn(a, 319, PFLASH2, SEGMENTS);
  else if (HoldsPhaseModel(a, "Vapor-Liquid-FreeWater"))
    SwitchPolymerOn(a, 321, PFLASH2W, SEGMENTS);
  else if (HoldsPhaseModel(a, "Vapor-Liquid-Liquid"))
    SwitchPolymerOn(a, 323, PFLASH3, SEGMENTS);
  if (SensorActive(a)) {
    if (KZ_STRMSENSOR* sensor = Element(SSENSOR, 1)) {
      a.Set(325, sensor->POLYMER_IN_STREAM, "yes");
      a.Set(326, sensor->SEGMENTS, a.Val(SEGMENTS));
    }
  }
}
