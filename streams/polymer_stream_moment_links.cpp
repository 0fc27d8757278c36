// "KZ_Eqn405" to "KZ_Eqn433" (block 83): a polymer stream's mass-based
// moments ZMOMC, SFLOWC and SMOMC handed to its phase sub-model and its
// sensor, and, with the sensor on at a connected inlet, taken from the
// inlet's attributes (a feed takes them from its characterisation in block
// 82).
#include "analysis/stream_sensor.h"
#include "properties/flash2.h"
#include "properties/flash3.h"
#include "properties/free_water_flash.h"
#include "properties/liquid.h"
#include "properties/liquid_water.h"
#include "properties/vapor.h"
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_attribute_rows.h"
#include "types/data_access.h"

using polymer_stream::NoSecondMoment;
using polymer_stream::SecondFromComposite;
using polymer_stream::SecondFromSites;
using polymer_stream::SegmentsFromComposite;
using polymer_stream::SegmentsFromSites;
using polymer_stream::ZerothFromComposite;
using polymer_stream::ZerothFromSites;

template <class Walk>
void KZ_POLYMERSTREAM::MomentLinks(Walk& w) {
  if (!TextIs(w.Val(POLYMER_IN_STREAM), "Yes")) return;
  // The sub-model's moments are the stream's, its member first.
  auto link = [&](int first, auto& m) {
    Equal(w, 83, first, m.ZMOMC, ZMOMC);
    w.ForS(Common(w, m.SEGMENTS, SEGMENTS),
           [&](KZ_StringSetIter& i) { Equal(w, 83, first + 1, m.SFLOWC(w.Val(i)), SFLOWC(w.Val(i))); });
    Equal(w, 83, first + 2, m.SMOMC, SMOMC);
  };

  if (HoldsPhaseModel(w, "Vapor-Only"))
    link(405, PVAP(1));
  else if (HoldsPhaseModel(w, "Liquid-Only"))
    link(408, PLIQ(1));
  else if (HoldsPhaseModel(w, "Liquid-FreeWater"))
    link(411, PLIQW(1));
  else if (HoldsPhaseModel(w, "Vapor-Liquid"))
    link(414, PFLASH2(1));
  else if (HoldsPhaseModel(w, "Vapor-Liquid-FreeWater"))
    link(417, PFLASH2W(1));
  else if (HoldsPhaseModel(w, "Vapor-Liquid-Liquid"))
    link(420, PFLASH3(1));

  if (!SensorActive(w)) return;
  // The sensor is there when the assignments ran with the switch as it is.
  if (KZ_STRMSENSOR* sensor = Element(SSENSOR, 1))
    link(423, *sensor);
  else
    w.Note(SENSORACTIVE,
           "SENSORACTIVE is \"Yes\" but the assignments made no sensor SSENSOR(1); its links are left out");
}

// With the sensor on at a connected inlet, the moments from the inlet's
// attributes.
template <class Walk>
void KZ_POLYMERSTREAM::SensorMomentsFromInlet(Walk& w) {
  if (!TextIs(w.Val(POLYMER_IN_STREAM), "Yes") || !SensorActive(w) || !InletConnected(w)) return;
  if (!HasSites(w)) {
    ZerothFromComposite(*this, w, 83, 426);
    SegmentsFromComposite(*this, w, 83, 427);
    if (Selects(w, ATTS, "SMOM"))
      SecondFromComposite(*this, w, 83, 428);
    else
      NoSecondMoment(*this, w, 83, 429);
  } else {
    ZerothFromSites(*this, w, 83, 430);
    SegmentsFromSites(*this, w, 83, 431);
    if (Selects(w, SITEATTS, "SSMOM"))
      SecondFromSites(*this, w, 83, 432);
    else
      NoSecondMoment(*this, w, 83, 433);
  }
}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, MomentLinks)
KZ_POLYMER_PORT_ROWS(SensorMomentsFromInlet)
