// Equation shapes that recur in the streams' equations, over either walker:
// each states one statement in the block given, its terms in the order
// written, or the statements a stream's ports share; and the check of the
// elements a statement reads. Equal, IsOne and Common, which other folders
// write too, are in types/equation_shapes.h.
#pragma once
#include <string>

#include "kz_value.h"
#include "kz_varparam.h"
#include "procedures/declarations.h"
#include "properties/conventions.h"
#include "types/data_access.h"
#include "types/equation_shapes.h"
#include "types/protocol.h"
#include "types/skipped_data.h"

namespace stream_shapes {

// The molar density RHO of the stream `s` from its phases, by VALIDPHASES:
// the two liquids' for "Liquid-FreeWater" (statement k), vapour and liquid
// for "Vapor-Liquid" (k + 1), all three for "Vapor-Liquid-FreeWater" or
// "Vapor-Liquid-Liquid" (k + 2); none for a single phase.
template <class Walk, class Stream>
void PhaseDensity(Walk& w, Stream& s, int block, int k) {
  const char* phases = w.Val(s.VALIDPHASES);
  if (TextIs(phases, "Liquid-FreeWater"))
    MixtureDensity(w, block, k, s.RHO, s.LF1, s.RHOL1, s.RHOL2);
  else if (TextIs(phases, "Vapor-Liquid"))
    MixtureDensity(w, block, k + 1, s.RHO, s.VF, s.RHOV, s.RHOL);
  else if (TextIs(phases, "Vapor-Liquid-FreeWater") || TextIs(phases, "Vapor-Liquid-Liquid"))
    MixtureDensity(w, block, k + 2, s.RHO, s.VF, s.RHOV, s.LF1, s.RHOL1, s.RHOL2);
}

// Statement k of the stream `s`, for each component i: the mass fractions
// from the mole fractions,
//   ZMN(i) * MW = ZN(i) * MWC(i)
template <class Walk, class Stream>
void MassFractionsFromMoleFractions(Walk& w, Stream& s, int block, int k) {
  w.ForS(w.Val(*s.ComponentList()), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(block, k, s.ZMN(c) * s.MW, s.ZN(c) * s.MWC(c));
  });
}

// Statement k for i in `set`: a share of the sum over `over`,
//   a(i) = SIGMA(j in over: a(j)) * z(i)
template <class Walk, class Value, class Fractions>
void ShareOfSum(Walk& w, int block, int k, const YWValue& set, const YWValue& over, Value& a, Fractions& z) {
  w.ForS(set, [&](KZ_StringSetIter& i) { w.Eq(block, k, a(w.Val(i)), Sum(over, a) * z(w.Val(i))); });
}

// Statement k of the stream `s`: the inlet's mole fractions from the
// specified component mass flows, for i in (IN_F's list * FEEDINDEX) * the
// stream's list:
//   IN_F.Z(i) = FMCR(i) / (MWC(i) * (1e-05 + SIGMA(j in FEEDINDEX * list: FMCR(j) / MWC(j))))
template <class Walk, class Stream>
void InletFractionsFromMassFlows(Walk& w, Stream& s, int block, int k) {
  KZ_COMPONENTLISTNAME& list = *s.ComponentList();
  w.ForS(Common(w, *s.IN_F.ComponentList(), s.FEEDINDEX, list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(block, k, s.IN_F.Z(c),
         s.FMCR(c) / (s.MWC(c) * (1e-05_r + Sum(Common(w, s.FEEDINDEX, list),
                                                [&](const char* j) { return s.FMCR(j) / s.MWC(j); }))));
  });
}

// The close of a feed's statements of the stream `s`, from statement k on.
// With vapour and liquid phases, statement k: the specified mass vapour
// fraction from the molar one,
//   VFMR * SIGMA(j in list * IN_F's list: MWC(j) * IN_F.Z(j)) = VFR * MWV * SIGMA(j in IN_F's list: IN_F.Z(j))
// Then the outlet's SLIP: the inlet's where the inlet is connected and its
// SLIP matched (k + 1), else 1 (k + 2 at a connected inlet, k + 3 at a free
// one).
template <class Walk, class Stream>
void FeedClose(Walk& w, Stream& s, int block, int k) {
  using expr::Sum;
  KZ_COMPONENTLISTNAME& inlet = *s.IN_F.ComponentList();
  if (ValueContains(w.Val(s.VALIDPHASES),
                    KZ_StrSetValue("Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""))) {
    w.Eq(block, k,
         s.VFMR * Sum(Common(w, *s.ComponentList(), inlet), [&](const char* j) { return s.MWC(j) * s.IN_F.Z(j); }),
         s.VFR * s.MWV * Sum(w.Val(inlet), s.IN_F.Z));
  }
  if (LogicalNot(w.Val(s.IN_F.CONNECTED())))
    IsOne(w, block, k + 3, s.OUT_P.SLIP);
  else if (w.Val(s.IN_F.SLIP.ISMATCHED()))
    Equal(w, block, k + 1, s.OUT_P.SLIP, s.IN_F.SLIP);
  else
    IsOne(w, block, k + 2, s.OUT_P.SLIP);
}

// The outlet of the stream `s` equals its inlet, from statement `first` on:
// AV, F, T, P, Z over the components both ports hold (the outlet's order),
// H, V; with `ownPressure` the outlet's P also equals the stream's, right
// after the inlet's.
template <class Walk, class Stream>
void OutletAsInlet(Walk& w, Stream& s, int block, int first, bool ownPressure) {
  auto& in = s.IN_F;
  auto& out = s.OUT_P;
  int k = first;
  Equal(w, block, k++, out.AV, in.AV);
  Equal(w, block, k++, out.F, in.F);
  Equal(w, block, k++, out.T, in.T);
  Equal(w, block, k++, out.P, in.P);
  if (ownPressure) Equal(w, block, k++, out.P, s.P);
  w.ForS(Common(w, *out.ComponentList(), *in.ComponentList()),
         [&](KZ_StringSetIter& i) { Equal(w, block, k, out.Z(w.Val(i)), in.Z(w.Val(i))); });
  ++k;
  Equal(w, block, k++, out.H, in.H);
  Equal(w, block, k, out.V, in.V);
}

// A torn stream `s`: copy procedures state that the outlet equals the inlet,
// statements `first` to first + 5 for AV, F, T, Z, H and V, then the pressure
// forward (first + 6) or, without `forwardPressure`, from the outlet back to
// the inlet (first + 7). `callIds` holds the call id of each of the eight.
template <class Walk, class Stream>
void TornCopies(Walk& w, Stream& s, int block, int first, const int (&callIds)[8], bool forwardPressure) {
  auto& in = s.IN_F;
  auto& out = s.OUT_P;
  auto copy = [&](int offset, expr::Term from, expr::Term to) {
    w.Call(Decl<KZProc_PCOPY1>, block, first + offset, callIds[offset], 1, nullptr, from, to);
  };
  copy(0, in.AV, out.AV);
  copy(1, in.F, out.F);
  copy(2, in.T, out.T);
  w.Call(Decl<KZProc_PCOPYZ>, block, first + 3, callIds[3], 1, nullptr, Over(in.Z, *in.ComponentList()),
         Over(out.Z, *out.ComponentList()));
  copy(4, in.H, out.H);
  copy(5, in.V, out.V);
  if (forwardPressure)
    copy(6, in.P, out.P);
  else
    copy(7, out.P, in.P);
}

// A cut stream `s`: nothing ties its ports, and from statement `first` on
// each difference is the inlet's value less the outlet's,
//   diff + (out - in) = 0
// for AV (then the outlet's AV is 1), F, T, P, Z over the components the
// stream and both ports hold, H, V and SLIP.
template <class Walk, class Stream>
void CutDifferences(Walk& w, Stream& s, int block, int first) {
  auto& in = s.IN_F;
  auto& out = s.OUT_P;
  auto difference = [&](int offset, expr::Term diff, expr::Term outlet, expr::Term inlet) {
    w.Eq(block, first + offset, diff + (outlet - inlet));
  };
  difference(0, s.AV_DIFF, out.AV, in.AV);
  IsOne(w, block, first + 1, out.AV);
  difference(2, s.F_DIFF, out.F, in.F);
  difference(3, s.T_DIFF, out.T, in.T);
  difference(4, s.P_DIFF, out.P, in.P);
  w.ForS(Common(w, *s.ComponentList(), *out.ComponentList(), *in.ComponentList()), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    difference(5, s.Z_DIFF(c), out.Z(c), in.Z(c));
  });
  difference(6, s.H_DIFF, out.H, in.H);
  difference(7, s.V_DIFF, out.V, in.V);
  difference(8, s.SLIP_DIFF, out.SLIP, in.SLIP);
}

inline std::string IndexText(const char* index) { return index; }
inline std::string IndexText(int index) { return std::to_string(index); }

// Whether `array` holds the element of `index`; notes the element that
// statement N of `owner` would read otherwise.
template <class Array, class First, class... Rest>
bool Holds(SkippedData& skipped, const KZ_Type& owner, int statement, Array& array, First first, Rest... rest) {
  if (Element(array, first, rest...)) return true;
  std::string index = IndexText(first);
  ((index += ", " + IndexText(rest)), ...);
  skipped.Note("\"KZ_Eqn%d\" reads %s(%s), which does not exist", statement, MemberPath(array, &owner).text,
               Shown(index.c_str()).text);
  return false;
}

// The assays' and blends' fractions on each basis.
inline constexpr auto kMoleFractions = [](auto& record) -> auto& { return record.ZN; };
inline constexpr auto kMassFractions = [](auto& record) -> auto& { return record.ZMN; };
inline constexpr auto kStdVolFractions = [](auto& record) -> auto& { return record.ZVLSTDN; };

// A value mixed from assays and blends, statement N in `block`, for each
// component i of the stream `s`:
//   v(i) = sum(j in {i} * FEEDINDEX: vr(j)) + sum(j in ASSAYNAMES: vr(j) * fraction(ASSAYS(j))(i))
//          + sum(j in BLENDNAMES: vr(j) * fraction(BLENDS(j))(i))
// vr is read at every assay's and blend's name, which FEEDINDEX holds only
// when the user names them, and v, on the standard-volume basis, at every
// component, which FEEDINDEX1 lacks at a connected inlet. When an element the
// statement reads does not exist, none of its rows is sent and `skipped`
// notes the first such element; both passes check alike.
template <class Walk, class Stream, class Value, class Specified, class Fraction>
void BlendSum(Walk& w, Stream& s, SkippedData& skipped, int block, int statement, Value& v, Specified& vr,
              Fraction fraction) {
  KZ_COMPONENTLISTNAME& list = *s.ComponentList();
  bool complete = true;
  EachName(w.Val(list), [&](const char* c) { complete = complete && Holds(skipped, s, statement, v, c); });
  auto records = [&](auto& array, KZ_STRINGSET& names) {
    EachName(w.Val(names), [&](const char* j) {
      if (!complete || !Holds(skipped, s, statement, vr, j) || !Holds(skipped, s, statement, array, j)) {
        complete = false;
        return;
      }
      auto& fractions = fraction(*Element(array, j));
      EachName(w.Val(list), [&](const char* c) { complete = complete && Holds(skipped, s, statement, fractions, c); });
    });
  };
  records(s.ASSAYS, s.ASSAYNAMES);
  records(s.BLENDS, s.BLENDNAMES);
  if (!complete) return;

  // The specified value of c itself, if FEEDINDEX names it, and its share
  // of each assay and blend.
  auto own = [&](const char* c) {
    return Sum(w.Val(s.FEEDINDEX),
               [&, c](KZ_StringSetIter& j) { return OptionalTerm(TextIs(w.Val(j), c) ? &vr(w.Val(j)) : nullptr); });
  };
  auto share = [&](auto& array, KZ_STRINGSET& names, const char* c) {
    return Sum(w.Val(names), [&, c](const char* j) { return vr(j) * fraction(array(j))(c); });
  };
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(block, statement, v(c), own(c) + share(s.ASSAYS, s.ASSAYNAMES, c) + share(s.BLENDS, s.BLENDNAMES, c));
  });
}

}  // namespace stream_shapes
