// Rows that several groups of the polymer stream's attribute equations
// state, each under its own statement numbers, and the tests they share.
// A row reads the inlet's attributes and their scales under the tests it
// states and no others; the stream's selection holds what they read
// (streams/polymer_stream_selections.cpp).
#pragma once
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_shapes.h"
#include "types/expression.h"
#include "types/skipped_data.h"

namespace polymer_stream {

// rate = IN_F.Z(c) * IN_F.F * MWC(c), one row per element c of `components`;
// a name that is no component of the stream is skipped and reported.
template <class Walk>
void MassFlowRows(KZ_POLYMERSTREAM& s, Walk& w, int statement, KZ_FLOW_MASS& rate, KZ_STRINGSET& components) {
  SkippedData skipped(s, "polymer or catalyst names outside the component list", Walk::kReports);
  w.ForS(w.Val(components), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    KZ_MOLWEIGHT* weight = Element(s.MWC, c);
    KZ_MOLEFRACTION* fraction = Element(s.IN_F.Z, c);
    if (weight && fraction)
      w.Eq(82, statement, rate, *fraction * s.IN_F.F * *weight);
    else
      skipped.Note("\"KZ_Eqn%d\" leaves out %s", statement, Shown(c).text);
  });
}

// The inlet's catalyst site attributes from the fractions, from `first` on:
// potential and dead sites, then per site vacant and inhibited sites,
// fraction * MAX_SITES / scale, each when its name is selected.
template <class Walk>
void CatalystSiteFractions(KZ_POLYMERSTREAM& s, Walk& w, int first) {
  auto scalar = [&](int statement, const char* name, expr::Term fraction) {
    if (s.Selects(w, s.CATATTS, name))
      w.Eq(82, statement, s.Inlet(w).CATSCALAR(name), fraction * s.MAX_SITES / s.Scales(w)(name));
  };
  auto perSite = [&](int statement, const char* name, auto& fractions) {
    if (!s.Selects(w, s.CATSITEATTS, name)) return;
    w.ForI(w.Val(s.SITES), [&](KZ_IntegerSetIter& i) {
      const int n = w.Val(i);
      w.Eq(82, statement, s.Inlet(w).CATSITE(n, name), fractions(n) * s.MAX_SITES / s.Scales(w)(name));
    });
  };
  scalar(first, "CPSFLOW", s.CPSFRAC);
  scalar(first + 1, "CDSFLOW", s.CDSFRAC);
  perSite(first + 2, "CVSFLOW", s.CVSFRAC);
  perSite(first + 3, "CISFLOW", s.CISFRAC);
}

// The inlet's initiator flows per site, from `first` on: 1e9 * flow, a fixed
// factor whatever the scales hold.
template <class Walk>
void InitiatorFlows(KZ_POLYMERSTREAM& s, Walk& w, int first) {
  auto perSite = [&](int statement, const char* name, auto& flows) {
    if (!s.Selects(w, s.CATSITEATTS, name)) return;
    w.ForI(w.Val(s.SITES), [&](KZ_IntegerSetIter& i) {
      w.Eq(82, statement, s.Inlet(w).CATSITE(w.Val(i), name), 1e9_r * flows(w.Val(i)));
    });
  };
  perSite(first, "P0FLOW", s.P0FLOW);
  perSite(first + 1, "PT0FLOW", s.PT0FLOW);
  perSite(first + 2, "CIONFLOW", s.CIONFLOW);
}

// The catalyst's site flows per unit catalyst flow, from `first` on:
// flow / scale / (RATE_CAT + EPS) = inlet, or with `scaleLast` flow /
// (RATE_CAT + EPS) / scale = inlet.
template <class Walk>
void CatalystFlows(KZ_POLYMERSTREAM& s, Walk& w, int first, bool scaleLast) {
  auto row = [&](int statement, expr::Term flow, const char* name, expr::Term inlet) {
    auto& scale = s.Scales(w)(name);
    auto rate = s.RATE_CAT + s.EPS;
    if (scaleLast)
      w.Eq(82, statement, flow / rate / scale, inlet);
    else
      w.Eq(82, statement, flow / scale / rate, inlet);
  };
  auto perSite = [&](int statement, auto& flows, const char* name) {
    if (!s.Selects(w, s.CATSITEATTS, name)) return;
    w.ForI(w.Val(s.SITES),
           [&](KZ_IntegerSetIter& i) { row(statement, flows(w.Val(i)), name, s.Inlet(w).CATSITE(w.Val(i), name)); });
  };
  if (s.Selects(w, s.CATATTS, "CPSFLOW")) row(first, s.CPSFLOW, "CPSFLOW", s.Inlet(w).CATSCALAR("CPSFLOW"));
  if (s.Selects(w, s.CATATTS, "CDSFLOW")) row(first + 1, s.CDSFLOW, "CDSFLOW", s.Inlet(w).CATSCALAR("CDSFLOW"));
  perSite(first + 2, s.CVSFLOW, "CVSFLOW");
  perSite(first + 3, s.CISFLOW, "CISFLOW");
}

// The mass-based moments from the inlet's attributes, in `block`. Without
// sites: ZMOMC and SFLOWC carry 0.001 on their side, SMOMC no factor.
template <class Walk>
void ZerothFromComposite(KZ_POLYMERSTREAM& s, Walk& w, int block, int statement) {
  w.Eq(block, statement, 0.001_r * s.ZMOMC / s.Scales(w)("ZMOM"), s.Inlet(w).POLSCALAR("ZMOM"));
}
template <class Walk>
void SegmentsFromComposite(KZ_POLYMERSTREAM& s, Walk& w, int block, int statement) {
  w.ForS(w.Val(s.SEGMENTS), [&](KZ_StringSetIter& i) {
    const char* g = w.Val(i);
    w.Eq(block, statement, 0.001_r * s.SFLOWC(g) / s.Scales(w)("SFLOW"), s.Inlet(w).POLSEG(g, "SFLOW"));
  });
}
// Tested on "SMOM" by the caller.
template <class Walk>
void SecondFromComposite(KZ_POLYMERSTREAM& s, Walk& w, int block, int statement) {
  w.Eq(block, statement, s.SMOMC / s.Scales(w)("SMOM"), s.Inlet(w).POLSCALAR("SMOM"));
}
// SMOMC = 0, without a second moment.
template <class Walk>
void NoSecondMoment(KZ_POLYMERSTREAM& s, Walk& w, int block, int statement) {
  w.Eq(block, statement, +s.SMOMC);
}
// With sites: sums over the sites, the zeroth moment and the segment flows
// times 1000.0, the second moment without a factor.
template <class Walk>
void ZerothFromSites(KZ_POLYMERSTREAM& s, Walk& w, int block, int statement) {
  using expr::Sum;
  auto moments = Sum(
      w.Val(s.SITES), [&](int n) -> auto& { return s.Inlet(w).POLSITE(n, "SZMOM"); });
  w.Eq(block, statement, s.ZMOMC, 1000.0_r * (moments * s.Scales(w)("SZMOM")));
}
template <class Walk>
void SegmentsFromSites(KZ_POLYMERSTREAM& s, Walk& w, int block, int statement) {
  using expr::Sum;
  w.ForS(w.Val(s.SEGMENTS), [&](KZ_StringSetIter& i) {
    const char* g = w.Val(i);
    auto flows = Sum(
        w.Val(s.SITES), [&](int n) -> auto& { return s.Inlet(w).POLSITESEG(g, n, "SSFLOW"); });
    w.Eq(block, statement, s.SFLOWC(g), 1000.0_r * (flows * s.Scales(w)("SSFLOW")));
  });
}
// Tested on "SSMOM" by the caller.
template <class Walk>
void SecondFromSites(KZ_POLYMERSTREAM& s, Walk& w, int block, int statement) {
  using expr::Sum;
  auto moments = Sum(
      w.Val(s.SITES), [&](int n) -> auto& { return s.Inlet(w).POLSITE(n, "SSMOM"); });
  w.Eq(block, statement, s.SMOMC, moments * s.Scales(w)("SSMOM"));
}

// The aggregate or the dissociated polymer of the sites: its attribute names
// and the stream's members over it. The families' rows take fixed factors
// where the live polymer's take scales.
struct SitePolymer {
  const char* segmentFlow;  // "ASSFLOW"
  const char* endFlow;      // "ASEFLOW"
  const char* moment;       // "ASSMOM"
  KZ_ARRAY_SI<KZ_FLOW_MOL>& segmentFlows;
  KZ_ARRAY_SI<KZ_FLOW_MOL>& endFlows;
  KZ_ARRAY_SI<KZ_MOLEFRACTION>& segmentFractions;
  KZ_ARRAY_SI<KZ_MOLEFRACTION>& endFractions;
  KZ_ARRAY_I<KZ_MOLEFRACTION>& polymerFraction;
  KZ_ARRAY_I<KZ_FLOW_MOL>& secondMoment;
  KZ_ARRAY_I<KZ_FLOW_MOL>& zerothMoment;
  KZ_ARRAY_I<KZ_FLOW_MOL>& firstMoment;
  KZ_ARRAY_I<KZ_POSITIVE>& numberDegree;
  KZ_ARRAY_I<KZ_POSITIVE>& weightDegree;
  KZ_ARRAY_I<KZ_POSITIVE>& dispersity;
  KZ_ARRAY_I<KZ_MOLWEIGHT>& numberWeight;
  KZ_ARRAY_I<KZ_MOLWEIGHT>& weightWeight;
  KZ_ARRAY_I<KZ_MOLWEIGHT>& segmentWeight;
};

inline SitePolymer AggregatePolymer(KZ_POLYMERSTREAM& s) {
  return {"ASSFLOW", "ASEFLOW", "ASSMOM", s.ASSFLOW, s.ASEFLOW, s.ASSFRAC, s.ASEFRAC, s.ASPFRAC, s.ASSMOM,
          s.ASZMOM,  s.ASFMOM,  s.ASDPN,  s.ASDPW,   s.ASPDI,   s.ASMWN,   s.ASMWW,   s.ASMWSEG};
}
inline SitePolymer DissociatedPolymer(KZ_POLYMERSTREAM& s) {
  return {"DSSFLOW", "DSEFLOW", "DSSMOM", s.DSSFLOW, s.DSEFLOW, s.DSSFRAC, s.DSEFRAC, s.DSPFRAC, s.DSSMOM,
          s.DSZMOM,  s.DSFMOM,  s.DSDPN,  s.DSDPW,   s.DSPDI,   s.DSMWN,   s.DSMWW,   s.DSMWSEG};
}

}  // namespace polymer_stream
