// Statements 35 to 63 of the electrolyte flashes (properties/eflash_equations.h),
// all in block 5: whether each salt phase exists, its composition and
// properties, the vapour-liquid split, the salts' absence from the liquid,
// and the reaction equilibria with the generation of every component.
#pragma once
#include "properties/eflash_sites.h"

// Statements 35 to 45: each salt phase's slack held against its fraction,
// by the phase-factor routine at ZFACTOR = 1 or smoothed; its pure salt;
// its properties, the density at T_25 and P_1 unless APPROXSOLIDDEN is "No".
template <class M, class Walk>
void EflashSaltPhases(M& m, Walk& w, const EflashSites& sites) {
  using namespace eflash_detail;
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  if (SwitchIs(w, m.FLASHBASIS, "Equation")) {
    IsOne(w, 5, sites.factorIsOne, m.ZFACTOR);
    w.ForI(w.Val(m.NSRXN), [&](KZ_IntegerSetIter& i) {
      const int k = w.Val(i);
      PhaseFactorCall(w, 5, sites.saltFactor, sites.calls(EflashCall::kSaltFactorCall), m.SF(k), m.SFACTOR(k),
                      m.ZFACTOR);
    });
  } else {
    w.ForI(w.Val(m.NSRXN), [&](KZ_IntegerSetIter& i) {
      const int k = w.Val(i);
      SmoothedComplementaritySquared(w, 5, "Salt_Factor", m.SFACTOR(k), m.SF(k), (*m.CHEM).STOL);
    });
  }
  w.ForI(w.Val(m.NSRXN), [&](KZ_IntegerSetIter& i) {
    const int k = w.Val(i);
    w.ForS(w.Val(*list), [&](KZ_StringSetIter& j) {
      const char* c = w.Val(j);
      KZ_CHEMISTRY& chemistry = *m.CHEM;
      if (IsSalt(w, chemistry, c) && SaltReactionOf(w, chemistry, c) == k)
        IsOne(w, 5, "Salt_comp_one", m.W(k, c));
      else
        IsZero(w, 5, "Salt_comp_zero", m.W(k, c));
    });
  });
  w.ForI(w.Val(m.NSRXN), [&](KZ_IntegerSetIter& i) {
    const int k = w.Val(i);
    w.Call(Decl<KZProc_PENTH_MOL_SOL_PK>, 5, "Rig_enth_mol_salt", sites.calls(EflashCall::kSaltEnthalpy), 0, list, m.T,
           m.P, Over(Slice(m.W, k), *list), m.HS(k));
    if (SwitchIs(w, m.ENTROPYCALCULATION, "Yes"))
      w.Call(Decl<KZProc_PENTR_MOL_SOL>, 5, "Rig_entr_mol_salt", sites.calls(EflashCall::kSaltEntropy), 0, list, m.T,
             m.P, Over(Slice(m.W, k), *list), m.SS(k));
    if (SwitchIs(w, m.APPROXSOLIDDEN, "No"))
      w.Call(Decl<KZProc_PDENS_MOL_SOL_PK>, 5, "Rig_dens_mol_salt", sites.calls(EflashCall::kSaltDensity), 0, list, m.T,
             m.P, Over(Slice(m.W, k), *list), m.RHOS(k));
    else
      w.Call(Decl<KZProc_PDENS_MOL_SOL_PK>, 5, "Rig_dens_mol_salt", sites.calls(EflashCall::kSaltDensityStandard), 0,
             list, m.T_25, m.P_1, Over(Slice(m.W, k), *list), m.RHOS(k));
    w.Eq(5, "Rig_dens_mas_salt", m.RHOMS(k) - m.RHOS(k) * m.MWS(k));
    w.Call(Decl<KZProc_PMOLWEIGHT>, 5, "Rig_MW_sol", sites.calls(EflashCall::kSaltMolarWeight), 0, list,
           Over(Slice(m.W, k), *list), m.MWS(k));
  });
}

// Statements 46 to 55, a vapour-liquid flash's only: the salt-free vapour
// and liquid fractions with their slacks, the flash equation and the
// vapour-liquid equilibrium.
template <class M, class Walk>
void EflashPhaseSplit(M& m, Walk& w, const EflashSites& sites) {
  if (!SwitchIs(w, m.VALIDPHASES, "Vapor-Liquid")) return;
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  RequiredVaporFraction(w, 5, m.VFR, m.VF, m.VFACTOR, m.LFACTOR);
  w.Eq(5, "Vapor_Fraction", m.VF1 - m.VF / (m.VF + m.LF));
  w.Eq(5, "Liquid_Fraction", m.LF1 + (-1.0_r + m.VF1));
  if (SwitchIs(w, m.FLASHBASIS, "Equation")) {
    PhaseFactorCall(w, 5, "LFactorEq", sites.calls(EflashCall::kLiquidFactorCall), m.LF1, m.LFACTOR, m.ZFACTOR);
    PhaseFactorCall(w, 5, "VFactorEq", sites.calls(EflashCall::kVapourFactorCall), m.VF1, m.VFACTOR, m.ZFACTOR);
  } else {
    SmoothedComplementarity(w, 5, "Vapor_Factor", m.VFACTOR, m.VF1, m.FLASHSMOOTHTOL);
    SmoothedComplementarity(w, 5, "Liquid_Factor", m.LFACTOR, m.LF1, m.FLASHSMOOTHTOL);
  }
  w.Eq(5, "Flash", (Sum(w.Val(*list), m.Y) + m.VFACTOR) - (Sum(w.Val(*list), m.X) + m.LFACTOR));
  if (VaporizationEfficiency(w, m))
    w.Call(Decl<KZProc_PYKX>, 5, "VLE", sites.calls(EflashCall::kVle), 0, list, Over(m.Y, *list), Over(m.X, *list),
           Over(m.EFF, *list), 0.0, m.T, m.P, m.VALIDPHASES, Over(m.RESID, *list));
  else
    w.Call(Decl<KZProc_PYKX_MURPHREE>, 5, "VLE_Murphree", sites.calls(EflashCall::kVleMurphree), 0, list,
           Over(m.Y, *list), Over(m.X, *list), Over(m.EFF, *list), 0.0, Over(m.YIN, *list), m.T, m.P, m.VALIDPHASES,
           Over(m.RESID, *list));
}

// Statements 56 to 63: X = 0 for every salt that is a reactant of a local
// salt reaction; with the reactions on, one statement per local reaction by
// its type and status, and the generation of each component from the
// extents of its local reactions; otherwise no generation. A coefficient is
// compared with 0 before the component's type.
template <class M, class Walk>
void EflashReactions(M& m, Walk& w, const EflashSites& sites) {
  using expr::Sum;
  using namespace eflash_detail;
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  // Each reactant of reaction r of the given type.
  auto reactantsOfType = [&](int r, const char* type, const char* name) {
    w.ForS(w.Val(*list), [&](KZ_StringSetIter& j) {
      const char* c = w.Val(j);
      KZ_CHEMISTRY& chemistry = *m.CHEM;
      if (CoefficientOf(w, chemistry, r, c) < 0.0 && TextIs(TypeOf(w, chemistry, c), type)) IsZero(w, 5, name, m.X(c));
    });
  };
  w.ForI(w.Val(m.NSRXN), [&](KZ_IntegerSetIter& i) { reactantsOfType(w.Val(i), "Salt", "Salt_comp"); });
  if (!SwitchIs(w, m.TCRXNS, "YES")) {
    w.ForS(w.Val(*list), [&](KZ_StringSetIter& j) { IsZero(w, 5, sites.noGeneration, Ref(m.GEN)(w.Val(j))); });
    return;
  }
  w.ForI(w.Val(m.NRXN), [&](KZ_IntegerSetIter& i) {
    const int r = w.Val(i);
    KZ_CHEMISTRY& chemistry = *m.CHEM;
    const char* type = w.Val(chemistry.RXN_TYPE(r));
    const bool on = SwitchIs(w, chemistry.STATUS, "On") && SwitchIs(w, chemistry.RXN_STATUS(r), "On");
    auto extentIsZero = [&] { IsZero(w, 5, "Equilibrium_off", m.EXT(r)); };
    if (TextIs(type, "Equil")) {
      if (!on) return extentIsZero();
      w.Call(Decl<KZProc_PEQRESID>, 5, "Equilibrium", sites.calls(EflashCall::kEquilibrium), 0, list, m.T, m.P,
             Over(m.X, *list), Over(chemistry.CTYPE, *chemistry.ComponentList()),
             Over(Slice(chemistry.STOIC, r), *list), m.EQRESID(r));
    } else if (TextIs(type, "Dis")) {
      reactantsOfType(r, "Dis", "Dis_Rxn");
    } else if (TextIs(type, "Salt")) {
      if (!on) return extentIsZero();
      w.Call(Decl<KZProc_PSALTRESID>, 5, "SaltEquilibrium", sites.calls(EflashCall::kSaltEquilibrium), 0, list, m.T,
             m.P, Over(m.X, *list), Over(chemistry.CTYPE, *chemistry.ComponentList()),
             Over(Slice(chemistry.STOIC, r), *list), m.SFACTOR(r), m.EQRESID(r));
    }
  });
  // The sum runs over the component's reactions that are local: the others'
  // extents stand in no other equation.
  w.ForS(w.Val(*list), [&](KZ_StringSetIter& j) {
    const char* c = w.Val(j);
    KZ_CHEMISTRY& chemistry = *m.CHEM;
    KZ_SetValue reactions;
    if (KZ_INTEGERSET* taking = Element(chemistry.RXNSET, c)) {
      reactions = w.Val(*taking);
      reactions *= w.Val(m.NRXN);
    }
    w.Eq(5, "Extent", Ref(m.GEN)(c) - Sum(reactions, [&](int r) { return chemistry.STOIC(r, c) * m.EXT(r); }));
  });
}
