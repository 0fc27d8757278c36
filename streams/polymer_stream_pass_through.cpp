// The inlet carried to the outlet, the stream's state taken from the outlet,
// the molar weights and the mass density: "KZ_Eqn70" to "KZ_Eqn101", blocks
// 70 to 78. PASSTHROUGH "Normal" states equalities, the tear modes copy each
// value through a procedure (the pressure backwards in "Tear_ReverseP"), any
// other value decouples the ports through the difference variables.
#include "procedures/declarations.h"
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_shapes.h"

using stream_shapes::CutDifferences;
using stream_shapes::OutletAsInlet;
using stream_shapes::TornCopies;

template <class Walk>
void KZ_POLYMERSTREAM::PassThrough(Walk& w) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  KZ_COMPONENTLISTNAME& outlet = *OUT_P.ComponentList();
  const char* mode = w.Val(PASSTHROUGH);

  if (TextIs(mode, "Normal"))
    OutletAsInlet(w, *this, 70, 70, false);
  else if (TextIs(mode, "Tear_ForwardP") || TextIs(mode, "Tear_ReverseP"))
    TornCopies(w, *this, 70, 77, {91243952, 91244440, 91244928, 91245368, 91245904, 91246408, 91247048, 91247664},
               TextIs(mode, "Tear_ForwardP"));
  else
    CutDifferences(w, *this, 70, 85);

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
