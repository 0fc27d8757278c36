// Specifications and bounds: a stream without a mixed substream fixes its
// outlet; otherwise the flows' lower bounds, the specified total flow on the
// flow basis, the feed state and composition on the composition basis, and
// the inlet's and outlet's reverse-flow variables.
#include "streams/material_stream.h"

namespace {

// The specification `spec` of each element of `array` over `names`.
template <class Array>
void SpecEach(Assigner& a, int ordinal, Array& array, const YWValue& names, int spec) {
  KZ_StringSetIter c(names);
  while (c.Next()) a.Spec(ordinal, array(a.Val(c)), spec);
}

// The lower bound 0 of each element of `array` over `names`.
template <class Array>
void NoLessThanZero(Assigner& a, int ordinal, Array& array, const YWValue& names) {
  KZ_StringSetIter c(names);
  while (c.Next()) a.Set(ordinal, array(a.Val(c)).LOWER(), 0);
}

// The stream's components that a port's arrays hold too, in the stream's order.
KZ_SetValue SharedWith(Assigner& a, KZ_COMPONENTLISTNAME& stream, KZ_COMPONENTLISTNAME& port) {
  KZ_SetValue shared(a.Val(stream));
  shared *= a.Val(port);
  return shared;
}

}  // namespace

void KZ_MATERIALSTREAM::Specifications(Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  // Every test reads the current values anew.
  auto inletConnected = [&] { return a.Val(IN_F.CONNECTED()); };
  auto reverseFlow = [&] { return a.Val(*GLOBALRFLOW) && a.Val(PDRIVEN); };
  auto cut = [&] { return TextIs(a.Val(PASSTHROUGH), "Cut"); };

  if (TextIs(a.Val(MIXEDSUBSTREAM), "No")) {
    if (!inletConnected()) {
      a.Spec(137, OUT_P.AV, 4);
      a.Spec(138, OUT_P.F, 4);
      a.Spec(139, OUT_P.T, 4);
      a.Spec(140, OUT_P.P, 4);
      SpecEach(a, 141, OUT_P.Z, a.Val(*OUT_P.ComponentList()), 4);
      a.Spec(142, OUT_P.H, 4);
      a.Spec(143, OUT_P.V, 4);
    }
    return;
  }

  if (!reverseFlow()) {
    a.Set(144, F.LOWER(), 0);
    a.Set(145, FM.LOWER(), 0);
    a.Set(146, FV.LOWER(), 0);
    a.Set(147, FVLSTD.LOWER(), 0);
    a.Set(148, FR.LOWER(), 0);
    a.Set(149, FMR.LOWER(), 0);
    a.Set(150, FVR.LOWER(), 0);
    a.Set(151, FVLSTDR.LOWER(), 0);
    NoLessThanZero(a, 152, FC, a.Val(list));
    NoLessThanZero(a, 153, FMC, a.Val(list));
    NoLessThanZero(a, 154, FVLSTDC, a.Val(FEEDINDEX1));
    NoLessThanZero(a, 155, FCN, a.Val(list));
    NoLessThanZero(a, 156, FMCN, a.Val(list));
    NoLessThanZero(a, 157, FVLSTDCN, a.Val(FEEDINDEX1));
    NoLessThanZero(a, 158, FCR, a.Val(FEEDINDEX));
    NoLessThanZero(a, 159, FMCR, a.Val(FEEDINDEX));
    NoLessThanZero(a, 160, FVLSTDCR, a.Val(FEEDINDEX));
  }

  // The specified total flow is given (4) for a feed that states it, and
  // computed (1) where the inlet, the pressures, the component flows or a
  // cut decide the flow.
  auto total = [&](KZ_Variable& flow, int computed, int given) {
    const bool follows = inletConnected() || a.Val(PDRIVEN) ||
                         (LogicalNot(a.Val(TOTFLOWSPEC)) &&
                          ValueContains(a.Val(COMPBASIS), KZ_StrSetValue("Mass-Flow\"Mole-Flow\"StdVol-Flow\""))) ||
                         cut();
    if (follows)
      a.Spec(computed, flow, 1);
    else
      a.Spec(given, flow, 4);
  };
  if (TextIs(a.Val(FLOWBASIS), "Mole"))
    total(FR, 161, 165);
  else if (TextIs(a.Val(FLOWBASIS), "Mass"))
    total(FMR, 162, 166);
  else if (TextIs(a.Val(FLOWBASIS), "Volume"))
    total(FVR, 163, 167);
  else if (TextIs(a.Val(FLOWBASIS), "StdVol"))
    total(FVLSTDR, 164, 168);

  if (!inletConnected() || cut()) {
    if (!(a.Val(VFR.SPEC()) == 4 || a.Val(VFMR.SPEC()) == 4)) {
      a.Spec(169, T, 4);
      a.Spec(170, P, 4);
    }
    const char* compBasis = a.Val(COMPBASIS);
    const YWValue& feed = a.Val(FEEDINDEX);  // the set as it stands
    if (TextIs(compBasis, "Mole-Frac"))
      SpecEach(a, 171, ZR, feed, 4);
    else if (TextIs(compBasis, "Mass-Frac"))
      SpecEach(a, 172, ZMR, feed, 4);
    else if (TextIs(compBasis, "StdVol-Frac"))
      SpecEach(a, 173, ZVLSTDR, feed, 4);
    else if (TextIs(compBasis, "Mole-Flow"))
      SpecEach(a, 174, FCR, feed, 4);
    else if (TextIs(compBasis, "Mass-Flow"))
      SpecEach(a, 175, FMCR, feed, 4);
    else if (TextIs(compBasis, "StdVol-Flow"))
      SpecEach(a, 176, FVLSTDCR, feed, 4);
    else if (TextIs(compBasis, "Mole-Conc"))
      SpecEach(a, 177, C, feed, 4);
    else if (TextIs(compBasis, "Mass-Conc"))
      SpecEach(a, 178, CM, feed, 4);
    if (TextIs(a.Val(FLOWBASIS), "StdVol") ||
        ValueContains(a.Val(COMPBASIS), KZ_StrSetValue("StdVol-Flow\"StdVol-Frac\"")))
      SpecEach(a, 179, VLSTDC, a.Val(list), 4);
    a.Set(180, IN_F.AV, 1.0);
    a.Spec(181, IN_F.AV, 4);
  }

  if (inletConnected()) {
    if (!cut()) {
      if (ReverseFlowAtOutlet(a)) {
        // The outlet's composition, which reverse flow would bring in, starts
        // at the stream's.
        KZ_SetValue known(a.Val(FEEDINDEX));
        known *= a.Val(list);
        if (ValueContains(a.Val(COMPBASIS), KZ_StrSetValue("Mass-Conc\"Mass-Flow\"Mass-Frac\""))) {
          SpecEach(a, 182, ZMR, a.Val(FEEDINDEX), 4);
          KZ_StringSetIter c(known);
          while (c.Next()) a.Set(183, ZMR(a.Val(c)), a.Val(ZMN(a.Val(c))));
        } else {
          SpecEach(a, 184, ZR, a.Val(FEEDINDEX), 4);
          KZ_StringSetIter c(known);
          while (c.Next()) a.Set(185, ZR(a.Val(c)), a.Val(ZN(a.Val(c))));
        }
        a.Spec(186, OUT_P.TREV, 4);
        a.Set(187, OUT_P.TREV, a.Val(T));
      }
      if (a.Val(PDRIVEN) && LogicalNot(a.Val(OUT_P.CONNECTED())))
        a.Spec(188, P, 4);
      else
        a.Spec(189, P, 1);
    } else {
      a.Val(PDRIVEN) ? a.Spec(190, IN_F.P, 4) : a.Spec(191, IN_F.P, 1);
    }
  }

  if (reverseFlow() && a.Val(OUT_P.CONNECTED())) {
    auto unmatched = [&](KZ_REALVARIABLE& v) { return LogicalNot(a.Val(v.ISMATCHED())) != 0; };
    if (unmatched(OUT_P.TREV)) a.Spec(192, OUT_P.TREV, 4);
    KZ_StringSetIter c(SharedWith(a, list, *OUT_P.ComponentList()));
    while (c.Next())
      if (unmatched(OUT_P.ZREV(a.Val(c)))) a.Spec(193, OUT_P.ZREV(a.Val(c)), 4);
    if (unmatched(OUT_P.HREV)) a.Spec(194, OUT_P.HREV, 4);
    if (unmatched(OUT_P.AVREV)) a.Spec(195, OUT_P.AVREV, 4);
  }

  if (!reverseFlow() && inletConnected()) {
    auto matched = [&](KZ_REALVARIABLE& v) { return a.Val(v.ISMATCHED()); };
    if (matched(IN_F.TREV)) a.Spec(196, IN_F.TREV, 4);
    if (matched(IN_F.HREV)) a.Spec(197, IN_F.HREV, 4);
    KZ_StringSetIter c(SharedWith(a, list, *IN_F.ComponentList()));
    while (c.Next())
      if (matched(IN_F.ZREV(a.Val(c)))) a.Spec(198, IN_F.ZREV(a.Val(c)), 4);
    if (matched(IN_F.AVREV)) a.Spec(199, IN_F.AVREV, 4);
  }
}
