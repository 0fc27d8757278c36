// The link to the stream sensor: "KZ_Eqn341", block 145. A connected
// stream's vapour fraction is its sensor's when the sensor computes the
// phase properties of vapour and liquid.
#include "streams/material_stream.h"
#include "streams/stream_shapes.h"

using stream_shapes::Holds;

template <class Walk>
void KZ_MATERIALSTREAM::SensorLink(Walk& w) {
  if (!SubModelExists(w, MaterialSubModel::SSENSOR) || !w.Val(IN_F.CONNECTED())) return;
  // A sensor switched on since the assignments ran is not there yet.
  SkippedData skipped(*this, "sensor links to a sensor not made", Walk::kReports);
  if (!Holds(skipped, *this, 341, SSENSOR, 1)) return;
  KZ_STRMSENSOR& sensor = SSENSOR(1);
  if (ValueContains(w.Val(sensor.VALIDPHASES),
                    KZ_StrSetValue("Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"")) &&
      TextIs(w.Val(sensor.CALCPHASEPROPS), "Yes"))
    Equal(w, kSensorBlock, 341, VF, sensor.VF);
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, SensorLink)
