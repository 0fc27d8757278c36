// The inlet carried to the outlet, the stream's state taken from the outlet,
// the molar weights and the mass density: "KZ_Eqn70" to "KZ_Eqn101", blocks
// 70 to 78. PASSTHROUGH "Normal" states equalities, the tear modes copy each
// value through a procedure (the pressure backwards in "Tear_ReverseP"), any
// other value decouples the ports through the difference variables.
#include "procedures/declarations.h"
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_shapes.h"

using polymer_stream::Common;
using polymer_stream::Equal;
using polymer_stream::EqualsProduct;
using polymer_stream::IsOne;

template <class Walk>
void KZ_POLYMERSTREAM::PassThrough(Walk& w) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  KZ_COMPONENTLISTNAME& inlet = *IN_F.ComponentList();
  KZ_COMPONENTLISTNAME& outlet = *OUT_P.ComponentList();
  const char* mode = w.Val(PASSTHROUGH);

  if (TextIs(mode, "Normal")) {
    auto equal = [&](int statement, KZ_VarParam& out, KZ_VarParam& in) { Equal(w, 70, statement, out, in); };
    equal(70, OUT_P.AV, IN_F.AV);
    equal(71, OUT_P.F, IN_F.F);
    equal(72, OUT_P.T, IN_F.T);
    equal(73, OUT_P.P, IN_F.P);
    w.ForS(Common(w, outlet, inlet), [&](KZ_StringSetIter& i) { equal(74, OUT_P.Z(w.Val(i)), IN_F.Z(w.Val(i))); });
    equal(75, OUT_P.H, IN_F.H);
    equal(76, OUT_P.V, IN_F.V);
  } else if (TextIs(mode, "Tear_ForwardP") || TextIs(mode, "Tear_ReverseP")) {
    auto copy = [&](int statement, int callId, KZ_VarParam& from, KZ_VarParam& to) {
      w.Call(Decl<KZProc_PCOPY1>, 70, statement, callId, 1, nullptr, from, to);
    };
    copy(77, 91243952, IN_F.AV, OUT_P.AV);
    copy(78, 91244440, IN_F.F, OUT_P.F);
    copy(79, 91244928, IN_F.T, OUT_P.T);
    w.Call(Decl<KZProc_PCOPYZ>, 70, 80, 91245368, 1, nullptr, Over(IN_F.Z, inlet), Over(OUT_P.Z, outlet));
    copy(81, 91245904, IN_F.H, OUT_P.H);
    copy(82, 91246408, IN_F.V, OUT_P.V);
    if (TextIs(mode, "Tear_ForwardP"))
      copy(83, 91247048, IN_F.P, OUT_P.P);
    else
      copy(84, 91247664, OUT_P.P, IN_F.P);
  } else {
    // diff + (out - in): the difference is the inlet's value less the outlet's.
    auto difference = [&](int statement, KZ_VarParam& diff, KZ_VarParam& out, KZ_VarParam& in) {
      w.Eq(70, statement, [&] {
        w.Op(opPlus);
        w.Var(diff);
        w.Op(opMinus);
        w.Var(out);
        w.Var(in);
      });
    };
    difference(85, AV_DIFF, OUT_P.AV, IN_F.AV);
    IsOne(w, 70, 86, OUT_P.AV);
    difference(87, F_DIFF, OUT_P.F, IN_F.F);
    difference(88, T_DIFF, OUT_P.T, IN_F.T);
    difference(89, P_DIFF, OUT_P.P, IN_F.P);
    w.ForS(Common(w, list, outlet, inlet), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      difference(90, Z_DIFF(c), OUT_P.Z(c), IN_F.Z(c));
    });
    difference(91, H_DIFF, OUT_P.H, IN_F.H);
    difference(92, V_DIFF, OUT_P.V, IN_F.V);
    difference(93, SLIP_DIFF, OUT_P.SLIP, IN_F.SLIP);
  }

  Equal(w, 71, 94, F, OUT_P.F);
  Equal(w, 72, 95, T, OUT_P.T);
  Equal(w, 73, 96, P, OUT_P.P);
  w.ForS(Common(w, list, outlet), [&](KZ_StringSetIter& i) { Equal(w, 74, 97, ZN(w.Val(i)), OUT_P.Z(w.Val(i))); });
  Equal(w, 75, 98, H, OUT_P.H);
  w.Call(Decl<KZProc_PMOLWEIGHTS>, 76, 99, 91254112, 1, ComponentList(), Over(MWC, list));
  w.Call(Decl<KZProc_PMOLWEIGHT>, 77, 100, 91254624, 0, ComponentList(), Over(ZN, list), MW);
  EqualsProduct(w, 78, 101, RHOM, RHO, MW);
}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, PassThrough)
