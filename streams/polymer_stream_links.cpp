// The links to the phase sub-model of a feed: "KZ_Eqn1" to "KZ_Eqn69",
// statement k in block k. Each has the sub-model's member on the left;
// compositions run over the components the sub-model shares with the
// stream's set. The free-water sub-models take the inlet's composition and
// enthalpy, the others the stream's.
#include "properties/flash2.h"
#include "properties/flash3.h"
#include "properties/free_water_flash.h"
#include "properties/liquid.h"
#include "properties/liquid_water.h"
#include "properties/vapor.h"
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_shapes.h"

template <class Walk>
void KZ_POLYMERSTREAM::SubModelLinks(Walk& w) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  KZ_COMPONENTLISTNAME& inlet = *IN_F.ComponentList();
  auto link = [&](int statement, expr::Term sub, expr::Term own) { Equal(w, statement, statement, sub, own); };
  // sub(j) = own(j) over the components of the sub-model `m` in `set`.
  auto composition = [&](int statement, auto& m, auto& sub, auto& own, auto& set) {
    w.ForS(Common(w, *m.ComponentList(), set),
           [&](KZ_StringSetIter& j) { link(statement, sub(w.Val(j)), own(w.Val(j))); });
  };
  // The element of the sub-model that `phases` chooses, when the stream holds it.
  auto each = [&](const char* phases, auto& models, auto statements) {
    w.ForI(OneIf(HoldsPhaseModel(w, phases)), [&](KZ_IntegerSetIter& i) { statements(models(w.Val(i))); });
  };

  // The vapour and the liquid: the stream's composition as theirs.
  auto onePhase = [&](auto& m, int first, auto& composed) {
    link(first, m.T, T);
    link(first + 1, m.P, P);
    composition(first + 2, m, composed, ZN, list);
    link(first + 3, m.H, H);
    link(first + 4, m.RHO, RHO);
  };
  each("Vapor-Only", PVAP, [&](KZ_PROPS_VAPOR& m) { onePhase(m, 1, m.Y); });
  each("Liquid-Only", PLIQ, [&](KZ_PROPS_LIQUID& m) { onePhase(m, 6, m.X); });

  each("Liquid-FreeWater", PLIQW, [&](KZ_PROPS_LWE& m) {
    link(11, m.T, T);
    link(12, m.P, P);
    composition(13, m, m.Z, IN_F.Z, inlet);
    composition(14, m, m.X1, X1, L1COMPS);
    composition(15, m, m.X2, X2, L2COMPS);
    link(16, m.LF1, LF1);
    link(17, m.LF2, LF2);
    link(18, m.H, IN_F.H);
    link(19, m.RHOL1, RHOL1);
    link(20, m.RHOL2, RHOL2);
    link(21, m.MWL1, MWL1);
    link(22, m.MWL2, MWL2);
  });

  each("Vapor-Liquid", PFLASH2, [&](KZ_PROPS_FLASH2& m) {
    link(23, m.T, T);
    link(24, m.P, P);
    composition(25, m, m.Z, ZN, list);
    composition(26, m, m.X, X, LCOMPS);
    composition(27, m, m.Y, Y, VCOMPS);
    link(28, m.VF, VF);
    link(29, m.VFR, VFR);
    link(30, m.LF, LF);
    link(31, m.H, H);
    link(32, m.RHOV, RHOV);
    link(33, m.RHOL, RHOL);
    link(34, m.MWV, MWV);
    link(35, m.MWL, MWL);
  });

  // The free-water and the three-phase flash link the same members.
  auto threePhases = [&](auto& m, int first, auto& overall, KZ_COMPONENTLISTNAME& overallSet, expr::Term h) {
    link(first, m.T, T);
    link(first + 1, m.P, P);
    composition(first + 2, m, m.Z, overall, overallSet);
    composition(first + 3, m, m.X1, X1, L1COMPS);
    composition(first + 4, m, m.X2, X2, L2COMPS);
    composition(first + 5, m, m.Y, Y, VCOMPS);
    link(first + 6, m.VF, VF);
    link(first + 7, m.VFR, VFR);
    link(first + 8, m.LF1, LF1);
    link(first + 9, m.LF2, LF2);
    link(first + 10, m.H, h);
    link(first + 11, m.RHOV, RHOV);
    link(first + 12, m.RHOL1, RHOL1);
    link(first + 13, m.RHOL2, RHOL2);
    link(first + 14, m.MWV, MWV);
    link(first + 15, m.MWL1, MWL1);
    link(first + 16, m.MWL2, MWL2);
  };
  each("Vapor-Liquid-FreeWater", PFLASH2W, [&](KZ_PROPS_FLASH2W& m) { threePhases(m, 36, IN_F.Z, inlet, IN_F.H); });
  each("Vapor-Liquid-Liquid", PFLASH3, [&](KZ_PROPS_FLASH3& m) { threePhases(m, 53, ZN, list, H); });
}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, SubModelLinks)
