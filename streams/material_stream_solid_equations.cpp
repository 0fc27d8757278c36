// The solid substreams: "KZ_Eqn342" to "KZ_Eqn373", block 146, when solids
// are present. At a free inlet procedures give the outlet's enthalpy and the
// density of substream 1, and every outlet substream its volume from that
// density; a connected inlet hands its enthalpies and volumes on. Flow,
// temperature, composition, size distribution and the component attributes
// pass from inlet to outlet over the substreams both ports hold. First the
// non-conventional (NC) substreams on a mass basis, then the
// conventional-inert (CI) ones on a molar basis.
//
// The size distributions are copied over the intervals both ports have made,
// each port's 1 to its PSDNC (PSDCI) times the flowsheet's interval count as
// the port bounds it. The procedures read substream 1 of both ports; where a
// port lacks it (the substream sets were given otherwise) they are not
// called and the counting pass reports it.
#include "procedures/declarations.h"
#include "streams/material_stream.h"
#include "streams/stream_shapes.h"

using stream_shapes::Holds;

template <class Walk>
void KZ_MATERIALSTREAM::SolidEquations(Walk& w) {
  if (!TextIs(w.Val(SOLIDSPRESENT), "Yes")) return;
  const KZ_SetValue empty(8);
  const bool connected = w.Val(IN_F.CONNECTED());
  SkippedData skipped(*this, "pairs of solid property calls without substream 1", Walk::kReports);

  // OUT_P.member(index) = IN_F.member(index).
  auto copy = [&](int k, auto KZ_VEPORT::*member, auto... index) {
    Equal(w, kSolidsBlock, k, (OUT_P.*member)(index...), (IN_F.*member)(index...));
  };
  // Over the substreams both ports hold, from statement k: flow,
  // temperature, composition over the components both lists hold, size
  // distribution over the intervals both ports have.
  auto carried = [&](int k, const YWValue& substreams, auto KZ_VEPORT::*flow, auto KZ_VEPORT::*temperature,
                     auto KZ_VEPORT::*fractions, KZ_COMPONENTLISTNAME KZ_VEPORT::*components,
                     auto KZ_VEPORT::*distribution, KZ_INTEGERSET KZ_VEPORT::*intervals) {
    w.ForI(substreams, [&](KZ_IntegerSetIter& i) { copy(k, flow, w.Val(i)); });
    w.ForI(substreams, [&](KZ_IntegerSetIter& i) { copy(k + 1, temperature, w.Val(i)); });
    w.ForI(substreams, [&](KZ_IntegerSetIter& i) {
      w.ForS(Common(w, OUT_P.*components, IN_F.*components),
             [&](KZ_StringSetIter& j) { copy(k + 2, fractions, w.Val(i), w.Val(j)); });
    });
    w.ForI(substreams, [&](KZ_IntegerSetIter& i) {
      w.ForI(Common(w, OUT_P.*intervals, IN_F.*intervals),
             [&](KZ_IntegerSetIter& j) { copy(k + 3, distribution, w.Val(i), w.Val(j)); });
    });
  };
  // An attribute over the substreams both ports hold, its components and
  // its items.
  auto attribute = [&](int k, const YWValue& substreams, auto KZ_VEPORT::*member, KZ_STRINGSET& components,
                       KZ_STRINGSET& items) {
    w.ForI(substreams, [&](KZ_IntegerSetIter& i) {
      w.ForS(w.Val(components), [&](KZ_StringSetIter& j) {
        w.ForS(w.Val(items), [&](KZ_StringSetIter& a) { copy(k, member, w.Val(i), w.Val(j), w.Val(a)); });
      });
    });
  };
  // Statements k to k + 4 of a kind. At a free inlet the calls of k and
  // k + 1, made when both ports hold substream 1, which they read, and each
  // outlet substream's volume from the density (k + 2):
  // volume(i) = numerator / density, the numerator a literal. At a connected
  // inlet its enthalpies (k + 3) and volumes (k + 4) over the substreams both
  // ports hold.
  auto state = [&](int k, KZ_INTEGERSET KZ_VEPORT::*substreams, const YWValue& both, auto KZ_VEPORT::*temperature,
                   auto KZ_VEPORT::*enthalpy, auto KZ_VEPORT::*volume, expr::Term density, auto numerator, auto calls) {
    if (connected) {
      w.ForI(both, [&](KZ_IntegerSetIter& i) { copy(k + 3, enthalpy, w.Val(i)); });
      w.ForI(both, [&](KZ_IntegerSetIter& i) { copy(k + 4, volume, w.Val(i)); });
      return;
    }
    if (Holds(skipped, *this, k, IN_F.*temperature, 1) && Holds(skipped, *this, k, OUT_P.*temperature, 1)) calls();
    w.ForI(w.Val(OUT_P.*substreams),
           [&](KZ_IntegerSetIter& i) { w.Eq(kSolidsBlock, k + 2, (OUT_P.*volume)(w.Val(i)), numerator / density); });
  };

  if (empty != w.Val(NCSOLID)) {
    const KZ_SetValue both = Common(w, OUT_P.NCSOLID, IN_F.NCSOLID);
    auto call = [&](auto decl, int k, int callId, KZ_VarParam& result) {
      w.Call(decl, kSolidsBlock, k, callId, 0, &NCSOLIDS, IN_F.T_NC(1), P, Over(Slice(OUT_P.ZM_NC, 1), OUT_P.NCSOLIDS),
             Over(Slice(OUT_P.PROXANAL, 1), *PROXANALCOMPS, *PROXANALATTS),
             Over(Slice(OUT_P.ULTANAL, 1), *ULTANALCOMPS, *ULTANALATTS),
             Over(Slice(OUT_P.SULFANAL, 1), *SULFANALCOMPS, *SULFANALATTS),
             Over(Slice(OUT_P.GENANAL, 1), *GENANALCOMPS, *GENANALATTS), result);
    };
    state(342, &KZ_VEPORT::NCSOLID, both, &KZ_VEPORT::T_NC, &KZ_VEPORT::HM_NC, &KZ_VEPORT::VM_NC, RHOM_NC, 0.001_r,
          [&] {
            call(Decl<KZProc_PENTH_MASS_NCSOLID>, 342, 91022480, OUT_P.HM_NC(1));
            call(Decl<KZProc_PDENS_MASS_NCSOLID>, 343, 91023496, RHOM_NC);
          });
    carried(347, both, &KZ_VEPORT::FM_NC, &KZ_VEPORT::T_NC, &KZ_VEPORT::ZM_NC, &KZ_VEPORT::NCSOLIDS, &KZ_VEPORT::PSD_NC,
            &KZ_VEPORT::KZ_PSD_NC_SET2);
    attribute(351, both, &KZ_VEPORT::PROXANAL, *PROXANALCOMPS, *PROXANALATTS);
    attribute(352, both, &KZ_VEPORT::ULTANAL, *ULTANALCOMPS, *ULTANALATTS);
    attribute(353, both, &KZ_VEPORT::GENANAL, *GENANALCOMPS, *GENANALATTS);
    attribute(354, both, &KZ_VEPORT::SULFANAL, *SULFANALCOMPS, *SULFANALATTS);
  }

  if (empty != w.Val(CISOLID)) {
    const KZ_SetValue both = Common(w, OUT_P.CISOLID, IN_F.CISOLID);
    auto call = [&](auto decl, int k, int callId, KZ_VarParam& result) {
      w.Call(decl, kSolidsBlock, k, callId, 0, &CISOLIDS, IN_F.T_CI(1), P, Over(Slice(OUT_P.Z_CI, 1), OUT_P.CISOLIDS),
             result);
    };
    state(355, &KZ_VEPORT::CISOLID, both, &KZ_VEPORT::T_CI, &KZ_VEPORT::H_CI, &KZ_VEPORT::V_CI, RHO_CI, 1_i, [&] {
      call(Decl<KZProc_PENTH_MOL_CISOL>, 355, 91030512, OUT_P.H_CI(1));
      call(Decl<KZProc_PDENS_MOL_CISOL>, 356, 91031136, RHO_CI);
    });
    carried(360, both, &KZ_VEPORT::F_CI, &KZ_VEPORT::T_CI, &KZ_VEPORT::Z_CI, &KZ_VEPORT::CISOLIDS, &KZ_VEPORT::PSD_CI,
            &KZ_VEPORT::KZ_PSD_CI_SET2);
    int k = 364;
#define KZ_COPY_ATTRIBUTE(M, NAME) attribute(k++, both, &KZ_VEPORT::NAME, *NAME##COMPS, *CAUSRATTS);
    KZ_COMPONENT_ATTRIBUTES(KZ_COPY_ATTRIBUTE, )
#undef KZ_COPY_ATTRIBUTE
  }
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, SolidEquations)
