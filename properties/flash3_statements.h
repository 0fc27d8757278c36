// The equation statements of the three-phase flash sub-models, each body
// written once over the form M: the plain flash, its external-bound variant
// (kBound: T, P, X1, X2, Y, LF1, LF2, VF, HL1, HL2, HV, RHOV, MWV and EFFTYPE
// linked, no polymer group) and its entropy variant (kEntropy: the entropies
// S, SL1, SL2, SV, with a parameter set of their own per phase in local mode).
// Each form lists where its statements stand (number, name, call identifier)
// in a table of its own over the keys below (properties/statement_sites.h).
//
// The plain and entropy flashes walk the statements in one order, the entropy
// flash adding its own among them; the external-bound flash states its
// rigorous properties and its procedure flash in an order of its own.
// Statements stated per liquid run liquid 1 before liquid 2.
#pragma once
#include "properties/flash3.h"
#include "properties/flash_shapes.h"
#include "properties/key_components.h"
#include "properties/statement_sites.h"
#include "properties/two_liquids.h"

enum class Flash3Statement {
  // The phase split, and in the entropy flash the entropy balance.
  kPhaseFractions,
  kRequiredVF,
  kEntropyBalance,
  // The equation flash: balances, then the phase factors by the phase-factor
  // routine held at ZFACTOR = 1, or smoothed.
  kEnthalpyBalance,
  kComponentBalances,
  kSumBalance,
  kLiquidFactor,
  kVapourFactor,
  kFactorIsOne,
  kSmoothedLiquidFactor,
  kSmoothedVapourFactor,
  // Rigorous properties: the stability check (or the locks held at 0), the
  // vapour and liquid properties, the equilibrium relations; the polymer forms.
  kStabilityCheck,
  kStabilityCheckDamped,
  kLockIsZero,
  kVapourEnthalpy,
  kVapourEntropy,
  kVapourDensity,
  kMoleDensity,
  kMolarWeight,
  kVapourMolarWeight,
  kLiquidEnthalpy,
  kLiquidEntropy,
  kLiquidDensity,
  kKValues,
  kEquilibrium,
  kMurphreeEquilibrium,
  kPolymerEnthalpy,
  kPolymerEntropy,
  kPolymerDensity,
  kPolymerKValues,
  kPolymerEquilibrium,
  kPolymerMurphree,
  // Local properties: the parameter set DSID (and the entropy sets), the
  // per-component equilibria, the evaluators.
  kLocalParameters,
  kLocalParametersDamped,
  kLocalEquilibrium,
  kLocalMurphreeEquilibrium,
  kLiquidEntropyParameters,
  kVapourEntropyParameters,
  kLocalVapourEnthalpy,
  kLocalVapourEntropy,
  kLocalVapourDensity,
  kLocalLiquidEnthalpy,
  kLocalLiquidEntropy,
  kLocalMassDensity,
  kLocalMolarWeight,
  kLocalMoleDensity,
  kLocalVapourMolarWeight,
  kLocalKValues,
  // The procedure flash: the phase factors, the flash its basis selects with
  // the enthalpy balance beside it, the properties the flash leaves.
  kProcLiquidFactor,
  kProcVapourFactor,
  kProcFactorIsOne,
  kFlashPH,
  kFlashPHPolymer,
  kFlashPVBalance,
  kFlashPV,
  kFlashPVPolymer,
  kFlashTVBalance,
  kFlashTV,
  kFlashTVPolymer,
  kFlashBalance,
  kFlash,
  kFlashPolymer,
  kProcLiquidDensity,
  kProcKValues,
  kProcLiquidEntropy,
  kProcPolymerDensity,
  kProcPolymerKValues,
  kProcPolymerEntropy,
  kProcVapourDensity,
  kProcMoleDensity,
  kProcVapourEntropy,
  kProcMolarWeight,
  kProcVapourMolarWeight,
  kCount
};
using Flash3Sites = StatementSites<Flash3Statement>;
using Flash3Row = StatementRow<Flash3Statement>;

// The first rows of the plain and the external-bound forms' tables: the phase
// split and the equation flash's balances, which both number and name alike.
inline constexpr Flash3Row kFlash3BalanceRows[] = {
    {Flash3Statement::kPhaseFractions, 0, 1, "Phase_fractions"},
    {Flash3Statement::kRequiredVF, 0, 2, "Required_VF"},
    {Flash3Statement::kEnthalpyBalance, 0, 3, "Enth_constraint"},
    {Flash3Statement::kComponentBalances, 0, 4, "Comp_constraint"},
    {Flash3Statement::kSumBalance, 1, 5, "Equilibrium3"},
    {Flash3Statement::kSumBalance, 2, 6, "Equilibrium4"},
};

// One pass of a form over its statements.
template <class M, class Walk>
class Flash3Statements {
  using K = Flash3Statement;

 public:
  Flash3Statements(M& form, Walk& walk, const Flash3Sites& sites) : m(form), w(walk), sites_(sites) {}

  // "Phase_fractions" in block 1, "Required_VF" in block 2, the entropy
  // flash's "Entr_constraint" in block 3, every other statement in the block
  // after it. FLASHBASIS "Equation" or "SmoothEquation" states the equation
  // flash (balances, phase factors, then the rigorous or the local
  // properties); any other basis the procedure flash.
  void Equations() {
    FractionsSumToOne(w, 1, Site(K::kPhaseFractions).name, m.VF, m.LF1, m.LF2);
    RequiredVF();
    if constexpr (M::kEntropy)
      PhaseMix(w, 3, Site(K::kEntropyBalance).name, m.S, m.VF * m.SV, m.LF1 * m.SL1, m.LF2 * m.SL2);
    if (EquationFlash(w, m)) {
      Balances();
      if (!RigorousMode(w, m))
        LocalProperties();
      else if constexpr (M::kBound)
        BoundRigorousProperties();
      else
        RigorousProperties();
    } else if constexpr (M::kBound) {
      BoundProcedureBasis();
    } else {
      ProcedureBasis();
    }
  }

 private:
  static constexpr int kBlock = M::kEntropy ? 4 : 3;

  const StatementSite& Site(K key, int liquid = 0) const { return sites_(key, liquid); }
  // The component list, taken anew at each use.
  KZ_COMPONENTLISTNAME* List() { return m.ComponentList(); }

  // ---- the phase split and the equation flash

  // VFR = (VF - VFACTOR) + 1000 * (L1FACTOR * L2FACTOR), 1000 an integer.
  void RequiredVF() {
    w.Eq(2, Site(K::kRequiredVF).name, m.VFR, (m.VF - m.VFACTOR) + 1000_i * (m.L1FACTOR * m.L2FACTOR));
  }

  // H = VF * HV + LF1 * HL1 + LF2 * HL2.
  void EnthalpyBalance(K key) { PhaseMix(w, kBlock, Site(key).name, m.H, m.VF * m.HV, m.LF1 * m.HL1, m.LF2 * m.HL2); }

  // The enthalpy and component balances, each liquid's sum against the
  // vapour's, and the phase factors.
  void Balances() {
    EnthalpyBalance(K::kEnthalpyBalance);
    w.ForS(w.Val(*List()), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      PhaseMix(w, kBlock, Site(K::kComponentBalances).name, m.Z(c), m.VF * Ref(m.Y)(c), m.LF1 * Ref(m.X1)(c),
               m.LF2 * Ref(m.X2)(c));
    });
    BothLiquids([&](auto l) {
      using L = decltype(l);
      SumBalance(w, kBlock, Site(K::kSumBalance, L::kNumber).name, m.VFACTOR, m.Y, L::FACTOR(m), L::X(m), *List());
    });
    if (SwitchIs(w, m.FLASHBASIS, "Equation")) {
      PhaseFactors(K::kLiquidFactor, K::kVapourFactor, K::kFactorIsOne);
    } else {
      BothLiquids([&](auto l) {
        using L = decltype(l);
        SmoothedComplementarity(w, kBlock, Site(K::kSmoothedLiquidFactor, L::kNumber).name, L::FACTOR(m), L::LF(m),
                                m.FLASHSMOOTHTOL);
      });
      SmoothedComplementarity(w, kBlock, Site(K::kSmoothedVapourFactor).name, m.VFACTOR, m.VF, m.FLASHSMOOTHTOL);
    }
  }

  // Each phase's fraction and factor tied by the phase-factor routine, which
  // gives ZFACTOR; ZFACTOR = 1.
  void PhaseFactors(K liquid, K vapour, K one) {
    BothLiquids([&](auto l) {
      using L = decltype(l);
      const StatementSite& s = Site(liquid, L::kNumber);
      PhaseFactorCall(w, kBlock, s.name, s.id, L::LF(m), L::FACTOR(m), m.ZFACTOR);
    });
    PhaseFactorCall(w, kBlock, Site(vapour).name, Site(vapour).id, m.VF, m.VFACTOR, m.ZFACTOR);
    IsOne(w, kBlock, Site(one).name, m.ZFACTOR);
  }

  // ---- the stability check and the local parameter set

  // POLYMERPROP is tested first: the polymer forms hold both locks at 0.
  bool ChecksStability() {
    if constexpr (!M::kBound) {
      if (PolymerForms(w, m)) return false;
    }
    return SwitchIs(w, m.LLSTABILITYCHECK, "On");
  }

  // The local three-phase parameter set DSID and the locks LOCK1, LOCK2,
  // damped (integer 1) unless PROPDAMPING is "Off".
  void FlashParameters(K undamped, K damped) {
    const int damping = DampingFlag(w, m);
    const StatementSite& s = Site(damping == 0 ? undamped : damped);
    LocalFlash3Parameters(w, m, kBlock, s.name, s.id, damping);
  }

  void StabilityCheckOrLocks() {
    if (ChecksStability()) {
      FlashParameters(K::kStabilityCheck, K::kStabilityCheckDamped);
      return;
    }
    BothLiquids([&](auto l) {
      using L = decltype(l);
      IsZero(w, kBlock, Site(K::kLockIsZero, L::kNumber).name, L::LOCK(m));
    });
  }

  // ---- rigorous properties

  void VapourEnthalpy() {
    const StatementSite& s = Site(K::kVapourEnthalpy);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PENTH_MOL_VAP>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(m.Y, *list), m.HV);
  }
  void VapourEntropy(K key) {
    const StatementSite& s = Site(key);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PENTR_MOL_VAP>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(m.Y, *list), m.SV);
  }
  void VapourDensity(K key) {
    const StatementSite& s = Site(key);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PDENS_MOL_VAP>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(m.Y, *list), m.RHOV);
  }
  void VapourMolarWeight(K key) {
    const StatementSite& s = Site(key);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PMOLWEIGHT>, kBlock, s.name, s.id, 0, list, Over(m.Y, *list), m.MWV);
  }

  // 0.05 * RHOML / MWL = 0.05 * RHOL.
  template <class L>
  void MoleDensity(K key, L) {
    MassDensityRelation(w, kBlock, Site(key, L::kNumber).name, L::RHOML(m), L::MWL(m), L::RHOL(m), 0.05_r);
  }
  template <class L>
  void MolarWeight(K key, L) {
    const StatementSite& s = Site(key, L::kNumber);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PMOLWEIGHT>, kBlock, s.name, s.id, 0, list, Over(L::X(m), *list), L::MWL(m));
  }
  template <class L>
  void LiquidEnthalpy(L) {
    const StatementSite& s = Site(K::kLiquidEnthalpy, L::kNumber);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PENTH_MOL_LIQ>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(L::X(m), *list), L::HL(m));
  }
  template <class L>
  void LiquidEntropy(K key, L) {
    const StatementSite& s = Site(key, L::kNumber);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PENTR_MOL_LIQ>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(L::X(m), *list), L::SL(m));
  }
  template <class L>
  void LiquidDensity(K key, L) {
    const StatementSite& s = Site(key, L::kNumber);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PDENS_MOL_LIQ>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(L::X(m), *list), L::RHOL(m));
  }
  template <class L>
  void KValues(K key, L) {
    const StatementSite& s = Site(key, L::kNumber);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PKVALUES>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(L::X(m), *list), Over(m.Y, *list),
           Over(L::K(m), *list));
  }

  // Each liquid's equilibrium with the vapour, by the vaporization or the
  // Murphree efficiency (EFFTYPE read once, through the link where bound).
  void Equilibria() {
    const bool vaporization = VaporizationEfficiency(w, m);
    BothLiquids([&](auto l) {
      using L = decltype(l);
      KZ_COMPONENTLISTNAME* list = List();
      if (vaporization) {
        const StatementSite& s = Site(K::kEquilibrium, L::kNumber);
        w.Call(Decl<KZProc_PYKX>, kBlock, s.name, s.id, 0, list, Over(m.Y, *list), Over(L::X(m), *list),
               Over(L::EFF(m), *list), L::LOCK(m), m.T, m.P, m.VALIDPHASES, Over(m.RESID, *list));
      } else {
        const StatementSite& s = Site(K::kMurphreeEquilibrium, L::kNumber);
        w.Call(Decl<KZProc_PYKX_MURPHREE>, kBlock, s.name, s.id, 0, list, Over(m.Y, *list), Over(L::X(m), *list),
               Over(L::EFF(m), *list), L::LOCK(m), Over(m.YIN, *list), m.T, m.P, m.VALIDPHASES, Over(m.RESID, *list));
      }
    });
  }

  template <class L>
  void PolymerEnthalpy(L) {
    const StatementSite& s = Site(K::kPolymerEnthalpy, L::kNumber);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PENTH_MOL_LIQP>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(L::X(m), *list), m.ZMOMC,
           Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, L::HL(m));
  }
  template <class L>
  void PolymerEntropy(K key, L) {
    const StatementSite& s = Site(key, L::kNumber);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PENTR_MOL_LIQP>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(L::X(m), *list), m.ZMOMC,
           Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, L::SL(m));
  }
  template <class L>
  void PolymerDensity(K key, L) {
    const StatementSite& s = Site(key, L::kNumber);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PDENS_MOL_LIQP>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(L::X(m), *list), m.ZMOMC,
           Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, L::RHOL(m));
  }
  template <class L>
  void PolymerKValues(K key, L) {
    const StatementSite& s = Site(key, L::kNumber);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PKVALUESP_MOL>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(L::X(m), *list), m.ZMOMC,
           Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(m.Y, *list), Over(L::K(m), *list));
  }

  // The polymer equilibria: by the routine, or written out for the Murphree
  // efficiency, a loop over the components per liquid:
  //   Y(i) = YIN(i) + EFF(i) * ((1 + LOCK) * K(i) * X(i) - YIN(i)), 1 an integer.
  void PolymerEquilibria() {
    const bool vaporization = VaporizationEfficiency(w, m);
    BothLiquids([&](auto l) {
      using L = decltype(l);
      KZ_COMPONENTLISTNAME* list = List();
      if (vaporization) {
        const StatementSite& s = Site(K::kPolymerEquilibrium, L::kNumber);
        w.Call(Decl<KZProc_PYKXP>, kBlock, s.name, s.id, 0, list, Over(m.Y, *list), Over(L::X(m), *list),
               Over(L::EFF(m), *list), L::LOCK(m), m.T, m.P, m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC,
               m.VALIDPHASES, Over(m.RESID, *list));
        return;
      }
      w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
        const char* c = w.Val(i);
        w.Eq(kBlock, Site(K::kPolymerMurphree, L::kNumber).name, Ref(m.Y)(c),
             m.YIN(c) + L::EFF(m)(c) * ((1_i + L::LOCK(m)) * L::K(m)(c) * Ref(L::X(m))(c) - m.YIN(c)));
      });
    });
  }

  // The stability check, the vapour's properties, the liquids' density
  // relations and molar weights, then the liquids' properties and the
  // equilibria by the plain routines or their polymer forms; the entropy
  // flash states each phase's entropy after its enthalpy.
  void RigorousProperties() {
    StabilityCheckOrLocks();
    VapourEnthalpy();
    if constexpr (M::kEntropy) VapourEntropy(K::kVapourEntropy);
    VapourDensity(K::kVapourDensity);
    BothLiquids([&](auto l) { MoleDensity(K::kMoleDensity, l); });
    BothLiquids([&](auto l) { MolarWeight(K::kMolarWeight, l); });
    VapourMolarWeight(K::kVapourMolarWeight);
    if (!PolymerForms(w, m)) {
      BothLiquids([&](auto l) {
        LiquidEnthalpy(l);
        if constexpr (M::kEntropy) LiquidEntropy(K::kLiquidEntropy, l);
        LiquidDensity(K::kLiquidDensity, l);
      });
      BothLiquids([&](auto l) { KValues(K::kKValues, l); });
      Equilibria();
    } else {
      BothLiquids([&](auto l) {
        PolymerEnthalpy(l);
        if constexpr (M::kEntropy) PolymerEntropy(K::kPolymerEntropy, l);
        PolymerDensity(K::kPolymerDensity, l);
      });
      BothLiquids([&](auto l) { PolymerKValues(K::kPolymerKValues, l); });
      PolymerEquilibria();
    }
  }

  // The external-bound flash: the stability check by LLSTABILITYCHECK alone,
  // the equilibria first, then the vapour's, each liquid's and the molar
  // properties.
  void BoundRigorousProperties() {
    StabilityCheckOrLocks();
    Equilibria();
    VapourEnthalpy();
    VapourDensity(K::kVapourDensity);
    BothLiquids([&](auto l) {
      LiquidEnthalpy(l);
      LiquidDensity(K::kLiquidDensity, l);
      MoleDensity(K::kMoleDensity, l);
    });
    BothLiquids([&](auto l) { KValues(K::kKValues, l); });
    BothLiquids([&](auto l) { MolarWeight(K::kMolarWeight, l); });
    VapourMolarWeight(K::kVapourMolarWeight);
  }

  // ---- local properties

  // For each component, liquid 1's equilibrium call and then liquid 2's, by
  // the vaporization or the Murphree efficiency; one declaration per call.
  void LocalEquilibria() {
    const bool vaporization = VaporizationEfficiency(w, m);
    w.ForS(w.Val(*List()), [&](KZ_StringSetIter& i) {
      BothLiquids([&](auto l) {
        using L = decltype(l);
        const char* c = w.Val(i);
        KZ_COMPONENTLISTNAME* list = List();
        if (vaporization) {
          const StatementSite& s = Site(K::kLocalEquilibrium, L::kNumber);
          w.Call(Decl<KZProc_PYKXL>, kBlock, s.name, s.id, 0, list, Ref(m.Y)(c), Ref(L::X(m))(c), L::EFF(m)(c),
                 L::LOCK(m), m.T, m.P, i, m.DSID, L::kNumber, m.RESID(c));
        } else {
          const StatementSite& s = Site(K::kLocalMurphreeEquilibrium, L::kNumber);
          w.Call(Decl<KZProc_PYKX_MURPHREEL>, kBlock, s.name, s.id, 0, list, Ref(m.Y)(c), Ref(L::X(m))(c), L::EFF(m)(c),
                 L::LOCK(m), m.YIN(c), m.T, m.P, i, m.DSID, L::kNumber, m.RESID(c));
        }
      });
    });
  }

  // The entropy flash's parameter sets: liquid 1, liquid 2, the vapour.
  void EntropyParameters() {
    BothLiquids([&](auto l) {
      using L = decltype(l);
      const StatementSite& s = Site(K::kLiquidEntropyParameters, L::kNumber);
      KZ_COMPONENTLISTNAME* list = List();
      w.Call(Decl<KZProc_PLIQ_ENTR_PAR>, kBlock, s.name, s.id, 1, list, m.T, m.P, Over(L::X(m), *list),
             L::DSID_ENTR(m));
    });
    const StatementSite& s = Site(K::kVapourEntropyParameters);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PVAP_ENTR_PAR>, kBlock, s.name, s.id, 1, list, m.T, m.P, Over(m.Y, *list), m.DSID_ENTR_VAP);
  }

  // The parameter set, the equilibria, then the evaluators on it: the
  // vapour's, each liquid's with its density relation, the K-values; the
  // entropy flash fits its entropy sets after the equilibria and evaluates
  // each phase's entropy after its enthalpy.
  void LocalProperties() {
    FlashParameters(K::kLocalParameters, K::kLocalParametersDamped);
    LocalEquilibria();
    if constexpr (M::kEntropy) EntropyParameters();
    KZ_COMPONENTLISTNAME* list = List();
    const StatementSite& enthalpy = Site(K::kLocalVapourEnthalpy);
    w.Call(Decl<KZProc_PENTH_MOL_VAPL>, kBlock, enthalpy.name, enthalpy.id, 0, list, m.T, m.P, Over(m.Y, *list), m.DSID,
           m.HV);
    if constexpr (M::kEntropy) {
      const StatementSite& s = Site(K::kLocalVapourEntropy);
      w.Call(Decl<KZProc_PENTR_MOL_VAPL>, kBlock, s.name, s.id, 0, list, m.T, m.P, Over(m.Y, *list), m.DSID_ENTR_VAP,
             m.SV);
    }
    const StatementSite& density = Site(K::kLocalVapourDensity);
    w.Call(Decl<KZProc_PDENS_MOL_VAPL>, kBlock, density.name, density.id, 0, list, m.T, m.P, m.DSID, m.RHOV);
    BothLiquids([&](auto l) { LocalLiquid(l); });
    const StatementSite& weight = Site(K::kLocalVapourMolarWeight);
    w.Call(Decl<KZProc_PMOLWEIGHTL>, kBlock, weight.name, weight.id, 0, List(), Over(m.Y, *List()), m.DSID, m.MWV);
    BothLiquids([&](auto l) {
      using L = decltype(l);
      const StatementSite& s = Site(K::kLocalKValues, L::kNumber);
      w.Call(Decl<KZProc_PKVALUESL>, kBlock, s.name, s.id, 0, List(), m.T, m.P, m.DSID, L::kNumber,
             Over(L::K(m), *List()));
    });
  }

  template <class L>
  void LocalLiquid(L) {
    constexpr int n = L::kNumber;
    KZ_COMPONENTLISTNAME* list = List();
    const StatementSite& enthalpy = Site(K::kLocalLiquidEnthalpy, n);
    w.Call(Decl<KZProc_PENTH_MOL_LIQL>, kBlock, enthalpy.name, enthalpy.id, 0, list, m.T, Over(L::X(m), *list), m.DSID,
           n, L::HL(m));
    if constexpr (M::kEntropy) {
      const StatementSite& s = Site(K::kLocalLiquidEntropy, n);
      w.Call(Decl<KZProc_PENTR_MOL_LIQL>, kBlock, s.name, s.id, 0, list, m.T, Over(L::X(m), *list), L::DSID_ENTR(m),
             L::SL(m));
    }
    const StatementSite& mass = Site(K::kLocalMassDensity, n);
    w.Call(Decl<KZProc_PDENS_MASS_LIQL>, kBlock, mass.name, mass.id, 0, list, m.T, m.DSID, n, L::RHOML(m));
    const StatementSite& weight = Site(K::kLocalMolarWeight, n);
    w.Call(Decl<KZProc_PMOLWEIGHTL>, kBlock, weight.name, weight.id, 0, list, Over(L::X(m), *list), m.DSID, L::MWL(m));
    MoleDensity(K::kLocalMoleDensity, L{});
  }

  // ---- the procedure flash

  // The flash a procedure basis selects, by its key-component form, or by
  // its polymer form under the polymer switch; every flash but the PH flash
  // has the enthalpy balance stated before it. None for a basis outside the
  // valid list.
  void SelectedFlash() {
    const ProcedureFlash flash = ProcedureFlashOf(w, m);
    if (BalancesEnthalpy(flash))
      EnthalpyBalance(flash == ProcedureFlash::kPV   ? K::kFlashPVBalance
                      : flash == ProcedureFlash::kTV ? K::kFlashTVBalance
                                                     : K::kFlashBalance);
    if (flash == ProcedureFlash::kNone) return;
    if constexpr (!M::kBound) {
      if (PolymerForms(w, m)) {
        PolymerFlash(flash);
        return;
      }
    }
    KeyComponentFlash(flash);
  }

  // RIGOR, LIQIDMETHOD and the key-component texts after the composition.
  void KeyComponentFlash(ProcedureFlash flash) {
    KZ_COMPONENTLISTNAME* list = List();
    switch (flash) {
      case ProcedureFlash::kPH:
        w.Call(Decl<KZProc_PFLASH3PHKC>, kBlock, Site(K::kFlashPH).name, Site(K::kFlashPH).id, 0, list, m.P, m.H,
               Over(m.Z, *list), m.RIGOR, m.LIQIDMETHOD, Over(m.KEYCOMPSA, KeyComponents(m)), m.T, m.VF,
               Over(m.Y, *list), Over(m.X1, *list), Over(m.X2, *list), m.LF2, m.HV, m.HL1, m.HL2);
        break;
      case ProcedureFlash::kPV:
        w.Call(Decl<KZProc_PFLASH3PVKC>, kBlock, Site(K::kFlashPV).name, Site(K::kFlashPV).id, 0, list, m.P, m.VF,
               Over(m.Z, *list), m.RIGOR, m.LIQIDMETHOD, Over(m.KEYCOMPSA, KeyComponents(m)), m.T, Over(m.Y, *list),
               Over(m.X1, *list), Over(m.X2, *list), m.LF2, m.HV, m.HL1, m.HL2);
        break;
      case ProcedureFlash::kTV:
        w.Call(Decl<KZProc_PFLASH3TVKC>, kBlock, Site(K::kFlashTV).name, Site(K::kFlashTV).id, 0, list, m.T, m.VF,
               Over(m.Z, *list), m.RIGOR, m.LIQIDMETHOD, Over(m.KEYCOMPSA, KeyComponents(m)), m.P, Over(m.Y, *list),
               Over(m.X1, *list), Over(m.X2, *list), m.LF2, m.HV, m.HL1, m.HL2);
        break;
      case ProcedureFlash::kTP:
        w.Call(Decl<KZProc_PFLASH3KC>, kBlock, Site(K::kFlash).name, Site(K::kFlash).id, 0, list, m.T, m.P,
               Over(m.Z, *list), m.RIGOR, m.LIQIDMETHOD, Over(m.KEYCOMPSA, KeyComponents(m)), Over(m.Y, *list),
               Over(m.X1, *list), Over(m.X2, *list), m.VF, m.LF2, m.HV, m.HL1, m.HL2);
        break;
      case ProcedureFlash::kNone:
        break;
    }
  }

  // ZMOMC, SFLOWC and SMOMC after the composition.
  void PolymerFlash(ProcedureFlash flash) {
    KZ_COMPONENTLISTNAME* list = List();
    switch (flash) {
      case ProcedureFlash::kPH:
        w.Call(Decl<KZProc_PFLASH3PHP>, kBlock, Site(K::kFlashPHPolymer).name, Site(K::kFlashPHPolymer).id, 0, list,
               m.P, m.H, Over(m.Z, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.T, m.VF, Over(m.Y, *list),
               Over(m.X1, *list), Over(m.X2, *list), m.LF2, m.HV, m.HL1, m.HL2);
        break;
      case ProcedureFlash::kPV:
        w.Call(Decl<KZProc_PFLASH3PVP>, kBlock, Site(K::kFlashPVPolymer).name, Site(K::kFlashPVPolymer).id, 0, list,
               m.P, m.VF, Over(m.Z, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.T, Over(m.Y, *list),
               Over(m.X1, *list), Over(m.X2, *list), m.LF2, m.HV, m.HL1, m.HL2);
        break;
      case ProcedureFlash::kTV:
        w.Call(Decl<KZProc_PFLASH3TVP>, kBlock, Site(K::kFlashTVPolymer).name, Site(K::kFlashTVPolymer).id, 0, list,
               m.T, m.VF, Over(m.Z, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.P, Over(m.Y, *list),
               Over(m.X1, *list), Over(m.X2, *list), m.LF2, m.HV, m.HL1, m.HL2);
        break;
      case ProcedureFlash::kTP:
        w.Call(Decl<KZProc_PFLASH3P_MOL>, kBlock, Site(K::kFlashPolymer).name, Site(K::kFlashPolymer).id, 0, list, m.T,
               m.P, Over(m.Z, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(m.Y, *list), Over(m.X1, *list),
               Over(m.X2, *list), m.VF, m.LF2, m.HV, m.HL1, m.HL2);
        break;
      case ProcedureFlash::kNone:
        break;
    }
  }

  // The phase factors and the selected flash, then each liquid's density,
  // K-values (and entropy) by the plain routines or their polymer forms, the
  // vapour density, the density relations (the vapour entropy) and the molar
  // weights.
  void ProcedureBasis() {
    PhaseFactors(K::kProcLiquidFactor, K::kProcVapourFactor, K::kProcFactorIsOne);
    SelectedFlash();
    if (!PolymerForms(w, m)) {
      BothLiquids([&](auto l) {
        LiquidDensity(K::kProcLiquidDensity, l);
        KValues(K::kProcKValues, l);
        if constexpr (M::kEntropy) LiquidEntropy(K::kProcLiquidEntropy, l);
      });
    } else {
      BothLiquids([&](auto l) {
        PolymerDensity(K::kProcPolymerDensity, l);
        PolymerKValues(K::kProcPolymerKValues, l);
        if constexpr (M::kEntropy) PolymerEntropy(K::kProcPolymerEntropy, l);
      });
    }
    VapourDensity(K::kProcVapourDensity);
    BothLiquids([&](auto l) { MoleDensity(K::kProcMoleDensity, l); });
    if constexpr (M::kEntropy) VapourEntropy(K::kProcVapourEntropy);
    BothLiquids([&](auto l) { MolarWeight(K::kProcMolarWeight, l); });
    VapourMolarWeight(K::kProcVapourMolarWeight);
  }

  // The external-bound flash: the phase factors and the selected flash, then
  // the vapour density, each liquid's density with its relation, the molar
  // weights and the K-values last.
  void BoundProcedureBasis() {
    PhaseFactors(K::kProcLiquidFactor, K::kProcVapourFactor, K::kProcFactorIsOne);
    SelectedFlash();
    VapourDensity(K::kProcVapourDensity);
    BothLiquids([&](auto l) {
      LiquidDensity(K::kProcLiquidDensity, l);
      MoleDensity(K::kProcMoleDensity, l);
    });
    BothLiquids([&](auto l) { MolarWeight(K::kProcMolarWeight, l); });
    VapourMolarWeight(K::kProcVapourMolarWeight);
    BothLiquids([&](auto l) { KValues(K::kProcKValues, l); });
  }

  M& m;
  Walk& w;
  const Flash3Sites& sites_;
};

// Where the form M's statements stand: a table in the form's .cpp.
template <class M>
extern const Flash3Sites kFlash3Sites;

template <class M, class Walk>
void Flash3Equations(M& m, Walk& w) {
  Flash3Statements<M, Walk>(m, w, kFlash3Sites<M>).Equations();
}
