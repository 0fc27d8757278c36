// The solid substreams: the stream class from the flowsheet, the NC and CI
// substreams it holds, handed to both ports, and at a feed the
// specifications of their flows, states, compositions, size distributions
// and component attributes.
#include "streams/material_stream.h"
#include "types/size_intervals.h"

namespace {

// The specification 4 of each element of a port's array over its
// substreams: one index, then a set, then two sets.
template <class Array>
void FixEach(Assigner& a, int ordinal, KZ_INTEGERSET& substreams, Array& array) {
  KZ_IntegerSetIter s(a.Val(substreams));
  while (s.Next()) a.Spec(ordinal, array(a.Val(s)), 4);
}
template <class Array>
void FixEach(Assigner& a, int ordinal, KZ_INTEGERSET& substreams, const YWValue& names, Array& array) {
  KZ_IntegerSetIter s(a.Val(substreams));
  while (s.Next()) {
    KZ_StringSetIter c(names);
    while (c.Next()) a.Spec(ordinal, array(a.Val(s), a.Val(c)), 4);
  }
}
template <class Array>
void FixEach(Assigner& a, int ordinal, KZ_INTEGERSET& substreams, KZ_STRINGSET& components, KZ_STRINGSET& items,
             Array& array) {
  KZ_IntegerSetIter s(a.Val(substreams));
  while (s.Next()) {
    KZ_StringSetIter c(a.Val(components));
    while (c.Next()) {
      KZ_StringSetIter i(a.Val(items));
      while (i.Next()) a.Spec(ordinal, array(a.Val(s), a.Val(c), a.Val(i)), 4);
    }
  }
}

// Each substream's size-distribution intervals, 1 to the port's switch times
// the flowsheet's interval count, checked as the port checks it. An interval
// the port has not made yet (it builds them from the switch in its own
// assignments, which run after the stream's) is passed over.
template <class Array>
void FixDistribution(Assigner& a, int ordinal, KZ_INTEGERSET& substreams, KZ_INTEGERPARAMETER& psd,
                     KZ_INTEGERPARAMETER& intervals, Array& array) {
  KZ_IntegerSetIter s(a.Val(substreams));
  while (s.Next()) {
    const int count = SwitchedSizeIntervals(a, psd, intervals);
    KZ_IntegerSetIter k(KZ_IntSetValue(1, count));
    while (k.Next())
      if (KZ_Type* interval = Element(array, a.Val(s), a.Val(k))) a.Spec(ordinal, static_cast<KZ_Variable&>(*interval), 4);
  }
}

// A kind's substreams: {1} where the stream holds solids, its class holds
// the kind and the kind's component list names components, else none. The
// calls give the enthalpy and density of substream 1 alone, and a substream
// without a list has no composition, so no other substream is whole. A value
// of the user's that leaves the kind out builds what a class without it
// builds, and is taken; any other is refused, and the stream builds on the
// derived one.
void KeepsDerivedSubstreams(Assigner& a, KZ_INTEGERSET& substreams, bool derived, const char* from) {
  if (ValueSetSize(a.Val(substreams)) == 0) return;
  a.TakesDerived(substreams, derived ? KZ_IntSetValue("1\"") : KZ_SetValue(8), from);
}

}  // namespace

void KZ_MATERIALSTREAM::SolidSubstreams(Assigner& a) {
  const KZ_SetValue empty(8);
  const char* flowsheetClass = a.Val(*GLOBALSTREAMCLASS);
  a.Set(201, STREAMCLASS, flowsheetClass);
  // The flowsheet's set of classes holds the class its streams take: a set
  // that leaves it out is refused, and the stream knows every class.
  if (!(a.Val(*STREAMCLASSSET) >= flowsheetClass))
    a.Refuse(*STREAMCLASSSET, KZ_StrSetValue(kStreamClasses),
             "STREAMCLASSSET leaves out \"%s\", the flowsheet's stream class (GLOBALSTREAMCLASS)",
             Shown(flowsheetClass).text);
  a.ValidList(202, STREAMCLASS, a.Val(*STREAMCLASSSET), YWValue(flowsheetClass));
  a.Set(203, SOLIDSPRESENT, "No");
  a.Set(204, PSDCI, 0);
  a.Set(205, PSDNC, 0);
  const bool solids = TextIs(a.Val(SOLIDSPRESENT), "Yes");
  bool nc = false, ci = false;
  if (solids && ValueContains(a.Val(STREAMCLASS), KZ_StrSetValue("MCINCPSD\"MIXCINC\"MIXNC\"MIXNCPSD\""))) {
    a.Set(206, NCSOLIDS, "NC1");
    nc = ValueSetSize(a.Val(NCSOLIDS)) > 0;
    if (nc) a.Set(207, NCSOLID, KZ_IntSetValue("1\""));
  }
  if (solids && ValueContains(a.Val(STREAMCLASS), KZ_StrSetValue("MCINCPSD\"MIXCINC\"MIXCISLD\"MIXCIPSD\""))) {
    a.Set(208, CISOLIDS, "CI1");
    ci = ValueSetSize(a.Val(CISOLIDS)) > 0;
    if (ci) a.Set(209, CISOLID, KZ_IntSetValue("1\""));
  }
  KeepsDerivedSubstreams(a, NCSOLID, nc, "SOLIDSPRESENT, STREAMCLASS and NCSOLIDS");
  KeepsDerivedSubstreams(a, CISOLID, ci, "SOLIDSPRESENT, STREAMCLASS and CISOLIDS");
  if (!solids) return;
  if (TextIs(a.Val(STREAMCLASS), "MCINCPSD")) {
    a.Set(210, PSDCI, 1);
    a.Set(211, PSDNC, 1);
  } else if (TextIs(a.Val(STREAMCLASS), "MIXCIPSD")) {
    a.Set(212, PSDCI, 1);
  } else if (TextIs(a.Val(STREAMCLASS), "MIXNCPSD")) {
    a.Set(213, PSDNC, 1);
  }

  // A port's substreams and size-distribution switch are the stream's: its
  // equations read the ports' arrays over its own substreams, and carry one
  // port's elements to the other's.
  auto hand = [&](int ordinal, auto& own, auto& port) { a.DeriveFrom(ordinal, port, own); };
  if (a.Val(NCSOLID) != empty) {
    a.Set(214, IN_F.NCSOLIDS, NCSOLIDS.String());
    hand(215, NCSOLID, IN_F.NCSOLID);
    hand(216, PSDNC, IN_F.PSDNC);
    a.Set(217, OUT_P.NCSOLIDS, NCSOLIDS.String());
    hand(218, NCSOLID, OUT_P.NCSOLID);
    hand(219, PSDNC, OUT_P.PSDNC);
    if (LogicalNot(a.Val(IN_F.CONNECTED()))) {
      FixEach(a, 220, IN_F.NCSOLID, IN_F.FM_NC);
      FixEach(a, 221, IN_F.NCSOLID, IN_F.T_NC);
      FixEach(a, 222, IN_F.NCSOLID, a.Val(IN_F.NCSOLIDS), IN_F.ZM_NC);
      FixDistribution(a, 223, IN_F.NCSOLID, IN_F.PSDNC, *NINTERVALSNC, IN_F.PSD_NC);
      FixEach(a, 224, IN_F.NCSOLID, *PROXANALCOMPS, *PROXANALATTS, IN_F.PROXANAL);
      FixEach(a, 225, IN_F.NCSOLID, *ULTANALCOMPS, *ULTANALATTS, IN_F.ULTANAL);
      FixEach(a, 226, IN_F.NCSOLID, *GENANALCOMPS, *GENANALATTS, IN_F.GENANAL);
      FixEach(a, 227, IN_F.NCSOLID, *SULFANALCOMPS, *SULFANALATTS, IN_F.SULFANAL);
    }
  }

  if (a.Val(CISOLID) != empty) {
    a.Set(228, IN_F.CISOLIDS, CISOLIDS.String());
    hand(229, CISOLID, IN_F.CISOLID);
    hand(230, PSDCI, IN_F.PSDCI);
    a.Set(231, OUT_P.CISOLIDS, CISOLIDS.String());
    hand(232, CISOLID, OUT_P.CISOLID);
    hand(233, PSDCI, OUT_P.PSDCI);
    if (LogicalNot(a.Val(IN_F.CONNECTED()))) {
      FixEach(a, 234, IN_F.CISOLID, IN_F.F_CI);
      FixEach(a, 235, IN_F.CISOLID, IN_F.T_CI);
      FixEach(a, 236, IN_F.CISOLID, a.Val(IN_F.CISOLIDS), IN_F.Z_CI);
      FixDistribution(a, 237, IN_F.CISOLID, IN_F.PSDCI, *NINTERVALSCI, IN_F.PSD_CI);
      int ordinal = 238;
#define KZ_FIX_ATTRIBUTE(M, NAME) FixEach(a, ordinal++, IN_F.CISOLID, *NAME##COMPS, *CAUSRATTS, IN_F.NAME);
      KZ_COMPONENT_ATTRIBUTES(KZ_FIX_ATTRIBUTE, )
#undef KZ_FIX_ATTRIBUTE
    }
  }
}
