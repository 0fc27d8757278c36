// A feed's specified flow and composition turned into its state:
// "KZ_Eqn102" to "KZ_Eqn163", block 79, for an open inlet or a cut stream.
// The total on FLOWBASIS, the mixture density from the phases, the totals
// and fractions on the other bases, the component flows, the composition on
// COMPBASIS (mixed from assays and blends with ASSAYBLEND), the assays' and
// blends' standard liquid volumes, the mass vapour fraction and the outlet's
// SLIP.
//
// A mixing row reads the specified value of every assay and blend, which
// FEEDINDEX holds only when FEEDCOMPS names them, and on the standard-volume
// basis the value of every component, which FEEDINDEX1 lacks at a connected
// inlet. Such a row is not sent when an element it reads does not exist; the
// counting pass reports it.
#include "analysis/assay.h"
#include "analysis/blend.h"
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_shapes.h"
#include "types/data_access.h"

using expr::Abs, expr::Sum;
using polymer_stream::FixedOrConnected;
using stream_shapes::BlendSum;
using stream_shapes::FeedClose;
using stream_shapes::InletFractionsFromMassFlows;
using stream_shapes::kMassFractions;
using stream_shapes::kMoleFractions;
using stream_shapes::kStdVolFractions;
using stream_shapes::MassFractionsFromMoleFractions;
using stream_shapes::PhaseDensity;
using stream_shapes::ShareOfSum;

template <class Walk>
void KZ_POLYMERSTREAM::FeedBasis(Walk& w) {
  if (!LogicalNot(w.Val(IN_F.CONNECTED())) && !TextIs(w.Val(PASSTHROUGH), "Cut")) return;

  KZ_COMPONENTLISTNAME& list = *ComponentList();
  auto flowBasis = [&](const char* basis) { return TextIs(w.Val(FLOWBASIS), basis); };
  auto compBasis = [&](const char* basis) { return TextIs(w.Val(COMPBASIS), basis); };
  const bool assays = w.Val(ASSAYBLEND);
  const bool stdVol =
      flowBasis("StdVol") || ValueContains(w.Val(COMPBASIS), KZ_StrSetValue("StdVol-Flow\"StdVol-Frac\""));
  SkippedData skipped(*this, "rows reading elements that do not exist", Walk::kReports);

  auto product = [&](int statement, expr::Term a, expr::Term b, expr::Term c) {
    ProductEquals(w, 79, statement, a, b, c);
  };
  auto equal = [&](int statement, expr::Term a, expr::Term b) { Equal(w, 79, statement, a, b); };
  // The specified total times the inlet's AV when fixed or connected.
  auto total = [&](int fixed, KZ_REALVARIABLE& specified, expr::Term flow) {
    if (FixedOrConnected(w, specified))
      product(fixed, specified, IN_F.AV, flow);
    else
      equal(fixed + 1, specified, flow);
  };
  // For i in `set`: a(i) = factor * b(i).
  auto scaled = [&](int statement, const YWValue& set, auto& a, expr::Term factor, auto& b) {
    w.ForS(set, [&](KZ_StringSetIter& i) { EqualsProduct(w, 79, statement, a(w.Val(i)), factor, b(w.Val(i))); });
  };
  // sum(j in ComponentList: ZN(j) * VLSTDC(j)).
  auto stdVolume = [&] { return Sum(w.Val(list), [&](const char* j) { return ZN(j) * VLSTDC(j); }); };

  if (flowBasis("Mole"))
    total(102, FR, F);
  else if (flowBasis("Mass"))
    total(104, FMR, FM);
  else if (flowBasis("Volume"))
    total(106, FVR, FV);
  else if (flowBasis("StdVol"))
    total(108, FVLSTDR, FVLSTD);

  PhaseDensity(w, *this, 79, 110);

  Reciprocal(w, 79, 113, IN_F.V, RHO);
  IsOne(w, 79, 114, OUT_P.AV);
  EqualsProduct(w, 79, 115, FM, F, MW);

  if (stdVol) {
    w.Eq(79, 116, FVLSTD, F * stdVolume());
  }
  if (flowBasis("Volume") || ValueContains(w.Val(COMPBASIS), KZ_StrSetValue("Mass-Conc\"Mole-Conc\"")))
    product(117, FV, RHO, F);
  MassFractionsFromMoleFractions(w, *this, 79, 118);
  if (stdVol) {
    w.ForS(Common(w, FEEDINDEX1, list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Eq(79, 119, ZVLSTDN(c) * stdVolume(), Sum(w.Val(list), ZN) * ZN(c) * VLSTDC(c));
    });
  }

  if (compBasis("Mole-Flow") && !assays)
    ShareOfSum(w, 79, 120, Common(w, FEEDINDEX, list), w.Val(FEEDINDEX), FCR, ZN);
  else
    scaled(121, w.Val(list), FCN, F, ZN);
  if (compBasis("Mass-Flow") && !assays) {
    InletFractionsFromMassFlows(w, *this, 79, 122);
  } else {
    scaled(123, w.Val(list), FMCN, FM, ZMN);
  }
  if (stdVol) {
    if (compBasis("StdVol-Flow") && !assays)
      ShareOfSum(w, 79, 124, Common(w, FEEDINDEX, FEEDINDEX1), w.Val(FEEDINDEX), FVLSTDCR, ZVLSTDN);
    else
      scaled(125, w.Val(FEEDINDEX1), FVLSTDCN, FVLSTD, ZVLSTDN);
  }

  // The composition on COMPBASIS, with ASSAYBLEND mixed from the assays and
  // blends first.
  // For i in `set`: n(i) * sum(j in `over`: v(j)) = v(i) (* abs(total)).
  auto normalise = [&](int statement, const YWValue& set, auto& n, const YWValue& over, auto& v, KZ_VarParam* scale) {
    w.ForS(set, [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      const auto total = n(c) * Sum(over, v);
      if (scale)
        w.Eq(79, statement, total, v(c) * Abs(*scale));
      else
        w.Eq(79, statement, total, v(c));
    });
  };
  // For i in `set`: n(i) = v(i).
  auto equalEach = [&](int statement, const YWValue& set, auto& n, auto& v) {
    w.ForS(set, [&](KZ_StringSetIter& i) { equal(statement, n(w.Val(i)), v(w.Val(i))); });
  };
  // Fractions, or component flows scaled to abs(total): the mixing row and
  // its normalisation over `over` (the components, or FEEDINDEX1 on the
  // standard-volume basis), or the specified values normalised.
  auto normalised = [&](int first, auto& v, auto& vr, auto& n, auto fraction, auto& over, KZ_VarParam* scale) {
    if (assays) {
      BlendSum(w, *this, skipped, 79, first, v, vr, fraction);
      normalise(first + 1, w.Val(over), n, w.Val(over), v, scale);
    } else {
      normalise(first + 2, Common(w, over, FEEDINDEX), n, w.Val(FEEDINDEX), vr, scale);
    }
  };
  // Component flows as given, their total their sum.
  auto summed = [&](int first, auto& v, auto& vr, auto& n, auto fraction, auto& over, expr::Term sum) {
    if (assays) {
      BlendSum(w, *this, skipped, 79, first, v, vr, fraction);
      equalEach(first + 1, w.Val(over), n, v);
    } else {
      equalEach(first + 2, Common(w, over, FEEDINDEX), n, vr);
    }
    w.Eq(79, first + 3, sum, Sum(w.Val(over), n));
  };
  // For i in FEEDINDEX1 * ComponentList: c(i) * FV = flow(i).
  auto concentration = [&](int statement, auto& c, auto& flow) {
    w.ForS(Common(w, FEEDINDEX1, list),
           [&](KZ_StringSetIter& i) { product(statement, c(w.Val(i)), FV, flow(w.Val(i))); });
  };
  const bool normalisedFlows = w.Val(TOTFLOWSPEC);
  if (compBasis("Mole-Frac"))
    normalised(126, Z, ZR, ZN, kMoleFractions, list, nullptr);
  else if (compBasis("Mass-Frac"))
    normalised(129, ZM, ZMR, ZMN, kMassFractions, list, nullptr);
  else if (compBasis("StdVol-Frac"))
    normalised(132, ZVLSTD, ZVLSTDR, ZVLSTDN, kStdVolFractions, FEEDINDEX1, nullptr);
  else if (compBasis("Mole-Flow") && normalisedFlows)
    normalised(135, FC, FCR, FCN, kMoleFractions, list, &F);
  else if (compBasis("Mole-Flow"))
    summed(138, FC, FCR, FCN, kMoleFractions, list, F);
  else if (compBasis("Mass-Flow") && normalisedFlows)
    normalised(142, FMC, FMCR, FMCN, kMassFractions, list, &FM);
  else if (compBasis("Mass-Flow"))
    summed(145, FMC, FMCR, FMCN, kMassFractions, list, FM);
  else if (compBasis("StdVol-Flow") && normalisedFlows)
    normalised(149, FVLSTDC, FVLSTDCR, FVLSTDCN, kStdVolFractions, FEEDINDEX1, &FVLSTD);
  else if (compBasis("StdVol-Flow"))
    summed(152, FVLSTDC, FVLSTDCR, FVLSTDCN, kStdVolFractions, FEEDINDEX1, FVLSTD);
  else if (compBasis("Mole-Conc"))
    concentration(156, C, FCN);
  else if (compBasis("Mass-Conc"))
    concentration(157, CM, FMCN);

  // Each assay's and blend's standard liquid volumes are the stream's.
  if (assays && stdVol) {
    auto volumes = [&](int statement, auto& array, KZ_STRINGSET& names) {
      w.ForS(w.Val(names), [&](KZ_StringSetIter& i) {
        auto* record = Element(array, w.Val(i));
        if (!record || !record->VLSTDC.ExternalLink()) {
          skipped.Note("\"KZ_Eqn%d\" reads %s(%s).VLSTDC, which is not there", statement, MemberPath(array, this).text,
                       Shown(w.Val(i)).text);
          return;
        }
        w.ForS(w.Val(list),
               [&](KZ_StringSetIter& j) { equal(statement, Ref(record->VLSTDC)(w.Val(j)), VLSTDC(w.Val(j))); });
      });
    };
    volumes(158, ASSAYS, ASSAYNAMES);
    volumes(159, BLENDS, BLENDNAMES);
  }

  FeedClose(w, *this, 79, 160);
}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, FeedBasis)
