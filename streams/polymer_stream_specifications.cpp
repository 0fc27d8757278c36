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
#include "streams/polymer_stream_feed_specifications.h"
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
  auto fix = [&](int ordinal, KZ_Variable& x) { a.Spec(ordinal, x, 4); };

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
      if (inletOpen()) CatalystSpecifications(a, 239, fix);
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
      FeedSpecifications(a, fix);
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
