// The polymer stream: a material stream between units that also carries the
// polymer's segment, site and catalyst attributes, their moments and
// averages, and a sampled molecular-weight distribution. It stands on the
// generic stream, not on the material stream; the members the two share are
// its own.
//
// Members, in registration order: the globals (streams/polymer_stream_globals.h),
// the ports IN_F and OUT_P, the conventional stream members
// (streams/polymer_stream_conventional.h) and the polymer members
// (streams/polymer_stream_attributes.h).
//
// Assignments: GlobalDefaults (1-48) and IndexSets (49-56) in
// polymer_stream_defaults.cpp; Statements, first pass only: the conventional
// defaults and specifications (57-129, polymer_stream_conventional.cpp), the
// attribute selections, scales, start values and distribution points
// (130-232, polymer_stream_selections.cpp), the port sets, attribute
// specifications and sub-model switches (233-326,
// polymer_stream_specifications.cpp).
//
// Equations ("KZ_Eqn1" to "KZ_Eqn433", blocks 1 to 83), one group of
// statements per file, walked in statement order:
//   polymer_stream_links.cpp               1-69    links to the phase sub-model
//   polymer_stream_pass_through.cpp        70-101  inlet to outlet, outlet state, molar weights
//   polymer_stream_feed_basis.cpp          102-163 a feed's flow and composition bases
//   polymer_stream_connected_inlet.cpp     164-175 conversions at a connected inlet
//   polymer_stream_distribution.cpp        176-178 the distribution points
//   polymer_stream_attribute_transfer.cpp  179-213 attributes through the stream
//   polymer_stream_feed_attributes.cpp     214-262 a feed's attributes
//   polymer_stream_derived_attributes.cpp  263-318 derived attributes of the inlet
//   polymer_stream_polymer_properties.cpp  319-404 properties per unit polymer flow
//   polymer_stream_moment_links.cpp        405-433 mass-based moments and their links
#pragma once
#include "frame/value_helpers.h"
#include "streams/polymer_port_reads.h"
#include "streams/polymer_stream_attributes.h"
#include "streams/polymer_stream_conventional.h"
#include "streams/polymer_stream_globals.h"
#include "types/counted_range.h"
#include "types/polymer_ports.h"
#include "types/protocol.h"
#include "types/scripts.h"

#define KZ_POLYMERSTREAM_MEMBERS(M)                             \
  KZ_POLYMERSTREAM_GLOBALS(M)                                   \
  M(IN_F, KZ_MATERIALPORTRP, "Input, (Optional)", InPort(1))    \
  M(OUT_P, KZ_MATERIALPORTRP, "Output, (Optional)", OutPort(1)) \
  KZ_POLYMERSTREAM_CONVENTIONAL(M)                              \
  KZ_POLYMERSTREAM_ATTRIBUTES(M)

class TAVRELO_API KZ_POLYMERSTREAM : public KZ_GENERICSTREAM {
  KZ_GENERATED_TYPE(KZ_POLYMERSTREAM, KZ_GENERICSTREAM)
  KZ_SCRIPTED
  void GlobalDefaults(Assigner& a);
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

  // The distinct distribution points: the union of RARRAY(k) over the
  // points (DistributionPoints). The value is the function's own and holds
  // only the last call's result.
  const KZ_SetValue& UnionFn85090544();

  // Conditions shared by the index sets, the statements and the equations,
  // read through the assigner or either equation walker.
  // A phase sub-model exists: VALIDPHASES is `phases` and IN_F is open; the
  // connection is read only when the text matches.
  template <class Reader>
  bool HoldsPhaseModel(Reader& r, const char* phases);
  template <class Reader>
  bool SensorActive(Reader& r);
  // The attribute equations' branches: POLYMER_IN_STREAM is not "No"; IN_F
  // is connected; DERIVEDATTRIBUTES is "YES"; SITES holds a site.
  template <class Reader>
  bool CarriesPolymer(Reader& r);
  template <class Reader>
  bool InletConnected(Reader& r);
  template <class Reader>
  bool DerivesAttributes(Reader& r);
  template <class Reader>
  bool HasSites(Reader& r);
  // The attribute `name` is selected in the family `names` (ATTS, SEGATTS,
  // ...): the set names it.
  template <class Reader>
  bool Selects(Reader& r, KZ_STRINGSET& names, const char* name);
  // DISTRIBUTION is "On" and POLYMER_IN_STREAM "Yes".
  template <class Reader>
  bool Distributed(Reader& r);
  // The points 1..NPTSMWD of a distributed stream, else none (the global's
  // row bounds the count).
  template <class Reader>
  KZ_IntSetValue DistributionPoints(Reader& r);
  // The ports' attribute elements as the walk reads them
  // (streams/polymer_port_reads.h).
  template <class Walk>
  PortReads<Walk> Inlet(Walk& w) {
    return {w, IN_F};
  }
  template <class Walk>
  PortReads<Walk> Outlet(Walk& w) {
    return {w, OUT_P};
  }
  // The scale of each attribute name, POLSCALES(a), as the walk reads it.
  template <class Walk>
  auto Scales(Walk& w) {
    return [this, &w](const char* a) -> KZ_REALPARAMETER& {
      return ReadElement(w, POLSCALES, PortIndex<const char*>{ALLATTS, a});
    };
  }
  // Walks the row groups to check the sets they read by, as `check` reads
  // them: the ports' sets a user gives, or the attribute selection tried;
  // and, at a feed, the specifications that fix what the rows read.
  void CheckReads(PortSetCheck& check);
  // What a feed (an open inlet) of a stream carrying polymer fixes, as its
  // selections ask: fix(ordinal, variable) for each, in ordinal order
  // (streams/polymer_stream_feed_specifications.h). Catalyst from `first`.
  template <class Reader, class Fix>
  void FeedSpecifications(Reader& r, Fix fix);
  template <class Reader, class Fix>
  void CatalystSpecifications(Reader& r, int first, Fix fix);

 private:
  void ConventionalDefaults(Assigner& a);
  void AttributeSelections(Assigner& a);
  void PortSetsAndSpecifications(Assigner& a);
  // A set the stream hands a port, and its own it hands the value of: each
  // port's segments, sites, six attribute families and points.
  struct HandedSet {
    KZ_Set* own;
    KZ_Set* port;
  };
  static constexpr int kHandedSets = 2 * 9;
  void TakeOrRefusePortSets(Assigner& a, const HandedSet* handed, int count);
  // Whether statement 230 has given RSET, in this run of the assignments or
  // an earlier one: from then on, a RSET without a default assignment holds
  // the user's value.
  bool m_pointsGiven = false;

  // The groups of the equation section in statement order, each walked by
  // both passes and by the check of the sets they read by (PortSetCheck).
  template <class Walk>
  void RowGroups(Walk& w);
  template <class Walk>
  void SubModelLinks(Walk& w);
  template <class Walk>
  void PassThrough(Walk& w);
  template <class Walk>
  void FeedBasis(Walk& w);
  template <class Walk>
  void ConnectedInlet(Walk& w);
  template <class Walk>
  void DistributionEquations(Walk& w);
  template <class Walk>
  void AttributeTransfer(Walk& w);
  template <class Walk>
  void FeedAttributes(Walk& w);
  template <class Walk>
  void DerivedAttributes(Walk& w);
  template <class Walk>
  void PolymerProperties(Walk& w);
  template <class Walk>
  void MomentLinks(Walk& w);
  template <class Walk>
  void SensorMomentsFromInlet(Walk& w);
};

// A group of statements that reads the ports' attribute elements or the
// stream's scales: made for both passes and for the check of their sets.
#define KZ_POLYMER_PORT_ROWS(Part)         \
  KZ_EQUATION_PART(KZ_POLYMERSTREAM, Part) \
  template void KZ_POLYMERSTREAM::Part(PortSetCheck&);

// The groups whose rows read none of the ports' attribute elements, made for
// both passes alone (KZ_EQUATION_PART): the check has nothing to look for in
// them. Any other group is made for the check too.
template <>
inline void KZ_POLYMERSTREAM::SubModelLinks(PortSetCheck&) {}
template <>
inline void KZ_POLYMERSTREAM::PassThrough(PortSetCheck&) {}
template <>
inline void KZ_POLYMERSTREAM::FeedBasis(PortSetCheck&) {}
template <>
inline void KZ_POLYMERSTREAM::ConnectedInlet(PortSetCheck&) {}
template <>
inline void KZ_POLYMERSTREAM::MomentLinks(PortSetCheck&) {}

template <class Reader>
bool KZ_POLYMERSTREAM::HoldsPhaseModel(Reader& r, const char* phases) {
  return TextIs(r.Val(VALIDPHASES), phases) && LogicalNot(r.Val(IN_F.CONNECTED()));
}

template <class Reader>
bool KZ_POLYMERSTREAM::SensorActive(Reader& r) {
  return TextIs(r.Val(SENSORACTIVE), "Yes");
}

template <class Reader>
bool KZ_POLYMERSTREAM::CarriesPolymer(Reader& r) {
  return !TextIs(r.Val(POLYMER_IN_STREAM), "No");
}

template <class Reader>
bool KZ_POLYMERSTREAM::InletConnected(Reader& r) {
  return r.Val(IN_F.CONNECTED());
}

template <class Reader>
bool KZ_POLYMERSTREAM::DerivesAttributes(Reader& r) {
  return TextIs(r.Val(DERIVEDATTRIBUTES), "YES");
}

template <class Reader>
bool KZ_POLYMERSTREAM::HasSites(Reader& r) {
  return r.Val(SITES) != KZ_SetValue();
}

template <class Reader>
bool KZ_POLYMERSTREAM::Selects(Reader& r, KZ_STRINGSET& names, const char* name) {
  if constexpr (std::is_same_v<Reader, PortSetCheck>) r.Tested(names, name);
  return ValueContains(name, r.Val(names));
}

template <class Reader>
bool KZ_POLYMERSTREAM::Distributed(Reader& r) {
  return TextIs(r.Val(*DISTRIBUTION), "On") && TextIs(r.Val(POLYMER_IN_STREAM), "Yes");
}

template <class Reader>
KZ_IntSetValue KZ_POLYMERSTREAM::DistributionPoints(Reader& r) {
  return CountedRange(Distributed(r) ? r.Val(*NPTSMWD) : 0);
}
