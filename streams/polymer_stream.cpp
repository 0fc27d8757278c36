#include "streams/polymer_stream.h"

#include <cstdio>

#include "frame/host_services.h"
#include "streams/polymer_stream_feed_specifications.h"
#include "streams/reconcile_script.h"

const char* KZ_POLYMERSTREAM::KZ_ContainerId() { return "Model POLYMERSTREAM\tV7.2"; }

// The links reach element 1 of the phase sub-model the options choose; when
// the options changed after the assignments, that element does not exist and
// the stream states no equations.
template <class Walk>
void KZ_POLYMERSTREAM::EquationSection(Walk& w) {
  for (const auto& [phases, array] : PhaseModels(*this)) {
    if (!HoldsPhaseModel(w, phases) || array->Find(1)) continue;
    char why[kMessageLength];
    std::snprintf(why, sizeof why,
                  "VALIDPHASES \"%s\" and an open inlet choose the phase sub-model %s(1), but the assignments did "
                  "not make it: they ran before the options changed",
                  phases, MemberPath(*array).text);
    return w.Fail(why);
  }
  RowGroups(w);
}

template <class Walk>
void KZ_POLYMERSTREAM::RowGroups(Walk& w) {
  SubModelLinks(w);
  PassThrough(w);
  FeedBasis(w);
  ConnectedInlet(w);
  DistributionEquations(w);
  AttributeTransfer(w);
  FeedAttributes(w);
  DerivedAttributes(w);
  PolymerProperties(w);
  MomentLinks(w);
  SensorMomentsFromInlet(w);
}

// The check reads the rows over sets the stream's arrays may not follow yet
// (the sites of a count tried).
void KZ_POLYMERSTREAM::CheckReads(PortSetCheck& check) {
  const ElementStandIns standIns;
  RowGroups(check);
  if (CarriesPolymer(check) && !InletConnected(check))
    FeedSpecifications(check, [&](int ordinal, KZ_Variable& x) { check.Fix(ordinal, x); });
}

KZ_DEFINE_SCRIPT(KZ_POLYMERSTREAM, kReconcileScript)
KZ_DEFINE_PROTOCOL(KZ_POLYMERSTREAM, KZ_GENERICSTREAM)
