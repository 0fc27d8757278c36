// Statements 9 to 24, block 2: per reaction, the enthalpies of the two
// mixtures, the heat of reaction from them, the reference heat of reaction
// with its correction, and the correction in each active phase: the
// reaction's own phase carries it, every other phase none.
#include "reactions/calcdhrxn.h"

#include "procedures/declarations.h"
#include "reactions/reaction_equation_shapes.h"
#include "types/equation_shapes.h"

using expr::Sum;

namespace {
// The property routines' enthalpies of the reactant and product mixtures at
// the reference state, by the reference phase.
struct EnthalpyCalls {
  int reactants, products;
};
constexpr EnthalpyCalls kVapour{86792424, 86793064};
constexpr EnthalpyCalls kLiquid{86793784, 86794424};
}  // namespace

template <class Walk>
void KZ_CALCDHRXN::Heats(Walk& w) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  const bool rigorous = TextIs(w.Val(PROPOPTION), "Rigorous");
  w.ForS(w.Val(cfg.RXNSET), [&](KZ_StringSetIter& ri) {
    const char* r = w.Val(ri);
    KZ_ZOVRXNPARAMUNION& reaction = cfg.RXNPARAM(r);
    if (rigorous) {
      auto enthalpies = [&](auto decl, int first, const EnthalpyCalls& ids) {
        w.Call(decl, 2, first, ids.reactants, 0, ComponentList(), reaction.TREF_DH, reaction.PREF_DH,
               Over(Slice(ZREAC, r), *ComponentList()), HREAC(r));
        w.Call(decl, 2, first + 1, ids.products, 0, ComponentList(), reaction.TREF_DH, reaction.PREF_DH,
               Over(Slice(ZPROD, r), *ComponentList()), HPROD(r));
      };
      if (TextIs(w.Val(reaction.PHASE_DH), "Vapor"))
        enthalpies(Decl<KZProc_PENTH_MOL_VAP>, 9, kVapour);
      else
        enthalpies(Decl<KZProc_PENTH_MOL_LIQ>, 11, kLiquid);
    } else {
      // Sensible heats from the reference temperature, in kJ/kmol; 1000000
      // turns the enthalpy's GJ/kmol into them.
      auto sensible = [&](int statement, KZ_ENTH_MOL& h, KZ_ARRAY_SS<KZ_MOLEFRACTION>& z) {
        w.Eq(2, statement, 1000000.0_r * h, Sum(w.Val(*ComponentList()), [&](const char* c) {
               return z(r, c) * CPMC(c) * (MWC(c) * (T - reaction.TREF_DH));
             }));
      };
      sensible(13, HREAC(r), ZREAC);
      sensible(14, HPROD(r), ZPROD);
    }
    w.Eq(2, 15, DHPROP(r), HREAC(r) * SUMREAC(r) + HPROD(r) * SUMPROD(r));
    auto dhrxnref = Ref(DHRXNREF);
    auto dhrxncorr = Ref(DHRXNCORR);
    if (TextIs(w.Val(PROPOPTION), "Simple")) {
      Equal(w, 2, 16, dhrxnref(r), reaction.DHRXNREF);
      w.Eq(2, 17, Ref(HREACTION)(r), dhrxnref(r) + DHPROP(r));
      FixedAt(w, 2, 18, dhrxncorr(r), 0.0_r);
    } else if (TextIs(w.Val(reaction.DHOPT), "User-Specified")) {
      Equal(w, 2, 19, dhrxnref(r), reaction.DHRXNREF);
      // The correction is the property-based heat less the specified one.
      w.Eq(2, 20, dhrxncorr(r) + (dhrxnref(r) - DHPROP(r)));
    } else {
      Equal(w, 2, 21, dhrxnref(r), DHPROP(r));
      FixedAt(w, 2, 22, dhrxncorr(r), 0.0_r);
    }
    const char* phase = w.Val(reaction.PHASE);
    w.ForS(w.Val(cfg.ACTIVEPHASE), [&](KZ_StringSetIter& p) {
      if (TextIs(w.Val(p), phase))
        Equal(w, 2, 23, Ref(DHRXNCORRPHASE)(phase, r), dhrxncorr(r));
      else
        FixedAt(w, 2, 24, Ref(DHRXNCORRPHASE)(w.Val(p), r), 0.0_r);
    });
  });
}

KZ_EQUATION_PART(KZ_CALCDHRXN, Heats)
