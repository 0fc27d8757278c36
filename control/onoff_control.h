// The on/off (relay) controller: drives its output to one end of the output
// range or the other as the filtered process variable leaves a dead band
// around the set point, in automatic or manual, dynamic or at steady state.
#pragma once
#include "frame/global.h"
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/scripts.h"
#include "types/variable_types.h"

// PVS, PVSF, SPS, DBHIS and DBLOWS are percentages of the range PVMIN to PVMAX, and OPS and OPMANS
// of the range OPMIN to OPMAX. The ends of each range must differ, because the scaling divides by
// their difference. With a PV range of 0 to 200, a PV of 50 gives a PVS of 25 and a DBHI of 1
// gives a DBHIS of 0.5.
#define KZ_ONOFFCONTROL_MEMBERS(M)                                                      \
  M(GLOBALTIMESCALER, KZ_Global<KZ_TIMESCALERPARAMETER>, "Seconds per model time unit") \
  M(ACTION, KZ_ACTIONTYPE_ONOFFCONTROL, "Controller action")                            \
  M(PVCLIPPING, KZ_YESNO, "Clip PV between min and max")                                \
  M(SPCLIPPING, KZ_YESNO, "Clip SP between min and max")                                \
  M(OPCLIPPING, KZ_YESNO, "Clip output between min and max")                            \
  M(PVTRACK, KZ_YESNO, "SP tracks PV when in manual")                                   \
  M(TIMESCALER, KZ_TIMESCALERPARAMETER)                                                 \
  M(PV, KZ_CONTROL_SIGNAL, "Process variable")                                          \
  M(OP, KZ_CONTROL_SIGNAL, "Controller output")                                         \
  M(SP, KZ_CONTROL_SIGNAL, "Set point")                                                 \
  M(AUTOMAN, KZ_FRACTION, "0=Auto, 1=Manual")                                           \
  M(SPO, KZ_CONTROL_SIGNAL, "Steady state set point")                                   \
  M(DBLOW, KZ_CONTROL_SIGNAL, "Lower dead band")                                        \
  M(DBHI, KZ_CONTROL_SIGNAL, "Upper dead band")                                         \
  M(OPMAN, KZ_CONTROL_SIGNAL, "Manual/initial output")                                  \
  M(OPSS, KZ_CONTROL_SIGNAL, "Steady state manual output")                              \
  M(OPMIN, KZ_CONTROL_SIGNAL, "Output range minimum")                                   \
  M(OPMAX, KZ_CONTROL_SIGNAL, "Output range maximum")                                   \
  M(PVMIN, KZ_CONTROL_SIGNAL, "PV range minimum")                                       \
  M(PVMAX, KZ_CONTROL_SIGNAL, "PV range maximum")                                       \
  M(PVFILTER, KZ_TIMEMIN, "PV filter time constant")                                    \
  M(SPFILTER, KZ_REALPARAMETER)                                                         \
  M(OPS, KZ_PERCENTU, "Scaled output signal")                                           \
  M(PVS, KZ_PERCENTU, "Scaled input signal")                                            \
  M(PVSF, KZ_PERCENTU)                                                                  \
  M(SPS, KZ_PERCENTU, "Scaled current set point")                                       \
  M(DBHIS, KZ_PERCENTU, "Scaled Upper dead band")                                       \
  M(DBLOWS, KZ_PERCENTU, "Scaled lower dead band")                                      \
  M(TOL, KZ_REALPARAMETER)                                                              \
  M(OPMANS, KZ_PERCENTU)                                                                \
  M(SOLMODE, KZ_NOTYPE)

// The time scale passes through all three methods: GlobalDefaults sets the global value to 3600,
// Statements copies it into TIMESCALER, and EquationSection divides the rates of the filter,
// tracking and relay equations by that copy.
class TAVRELO_API KZ_ONOFFCONTROL : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ONOFFCONTROL, KZ_GENERICMODEL)
  KZ_SCRIPTED
  void GlobalDefaults(Assigner& a);
  // PV first gets specification 4 and, when it is connected, specification 1 in the last step, so
  // that step has to stay after the first.
  void Statements(Assigner& a);
  // The relay compares PVSF with SPS in percent. With SPS at 50 and both scaled dead bands at 1, a
  // PVSF of 49.5 holds OPMAN, while 48.5 leaves the band and drives it toward OPMIN under "Direct"
  // or OPMAX under "Reverse". The comparisons are strict, so a PVSF of exactly 49 already counts
  // as outside.
  template <class Walk>
  void EquationSection(Walk& w);
};
