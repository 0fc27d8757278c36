// The statements of the free-water flashes, written once over the form M:
// PROPS_FLASH2W, its entropy form (kEntropy: S, SV, SL1, SL2) and its
// external-bound form (kBound: EFFTYPE, T, P, the phase compositions,
// fractions and enthalpies, RHOV and MWV linked; no polymer part). Each
// statement takes its block and, where the forms differ, its label (a name,
// or the number of an unnamed statement) and call identifier, from the
// family's table below; the forms' walks (properties/free_water_flash_equations.h,
// the external-bound form's own) put them in order.
#pragma once
#include "properties/flash_shapes.h"
#include "properties/free_water.h"
#include "properties/free_water_flash.h"

// The procedure calls and the unnamed statements the forms number each their
// own way, in statement order. The external-bound form states some of them
// at a place of its own: those have a row of their own there (kBound...).
enum class FreeWaterCall {
  // The phase factors of the equation flash.
  kEquilibrium5,
  // The same three names recur as kProcEquilibrium5 to 7. The phase-factor calls are stated once
  // for the "Equation" basis and once for the procedure path, and each place has identifiers of
  // its own.
  kEquilibrium6,
  kEquilibrium7,
  // Rigorous properties; the polymer forms are unnamed statements.
  kBoundRigEquilibrium1a,
  // A kBound row holds zero in the plain and entropy columns, so only the bound form's walk may
  // ask for it.
  kBoundRigEquilibrium1b,
  kRigDensMolVap,
  kBoundRigDensMolLiq1,
  kBoundRigDensMolLiq2,
  kRigMolWeightLiq1,
  kRigMolWeightVap,
  kRigEnthMolVap,
  kBoundRigEnthMolLiq1,
  // Zero in the bound column, where kBoundRigDensMolLiq2 takes its place. The liquid 2 enthalpy
  // just below needs no such twin and has an identifier in all three columns.
  kRigDensMolLiq2,
  kRigEnthMolLiq2,
  kRigEntrMolVap,
  kRigEntrMolLiq2,
  kRigDensMolLiq1,
  kRigEnthMolLiq1,
  kRigKValues1,
  kRigKValues2,
  kRigEntrMolLiq1,
  kRigEquilibrium1a,
  kRigEquilibrium1b,
  // From here to kPolymerEquilibrium2b the rows carry a statement number, and the bound column is
  // zero throughout because that form has no polymer part.
  kPolymerDensity,
  kPolymerEnthalpy,
  kPolymerKValues,
  kPolymerWaterKValues,
  kPolymerEntropy,
  // This row and the next three hold a number but a zero identifier: they are written as
  // equations, not as procedure calls.
  kPolymerEquilibrium1a,
  kPolymerEquilibrium2a,
  kPolymerEquilibrium1b,
  kPolymerEquilibrium2b,
  // Local properties: the equilibria, the parameter fit DSID, its
  // evaluators; the entropy form's three entropy sets and theirs.
  kLocEquilibrium1a,
  kLocEquilibrium1b,
  kLocParameters,
  kLocEnthMolVap,
  kLocDensMolVap,
  kLocalLiquid1Enthalpy,
  kLocalLiquid1MassDensity,
  kLocalLiquid1MolarWeight,
  kLocalLiquid2Enthalpy,
  kLocalLiquid2MassDensity,
  kLocMolWeightVap,
  kLocKValues1,
  kLocKValues2,
  kLocEntropyLiq1Parameters,
  kLocEntropyLiq2Parameters,
  kLocEntropyVapParameters,
  kLocEntrMolVap,
  kLocEntrMolLiq1,
  kLocEntrMolLiq2,
  // The procedure flash: phase factors, the flash, the properties after it.
  kProcEquilibrium5,
  kProcEquilibrium6,
  kProcEquilibrium7,
  // Named "Proc_flashPH" in the plain and entropy forms but unnamed in the bound one, so only the
  // bound column carries a number, 54. kFlash is the same with 60.
  kFlashPH,
  kFlashPHPolymer,
  kFlashPV,
  kFlashPVPolymer,
  kFlashTV,
  kFlashTVPolymer,
  kFlash,
  kFlashPolymer,
  kProcDensMolVap,
  kBoundProcDensMolLiq1,
  kProcDensMolLiq2,
  kProcMolWeightLiq1,
  kProcMolWeightVap,
  kProcEntrMolVap,
  kProcEntrMolLiq2,
  kProcDensMolLiq1,
  kProcKValues1,
  kProcKValues2,
  kProcEntrMolLiq1,
  kProcPolymerDensity,
  kProcPolymerKValues,
  kProcPolymerWaterKValues,
  kProcPolymerEntropy,
  kCount
};

// Each statement's call identifier in the plain, the external-bound and the
// entropy form, and {number, identifier} where the form states it unnamed.
inline constexpr CallRow<FreeWaterCall, FreeWaterForm> kFreeWaterCallRows[] = {
    {FreeWaterCall::kEquilibrium5, {88373880, 88474408, 88567768}},
    {FreeWaterCall::kEquilibrium6, {88374488, 88475016, 88568376}},
    {FreeWaterCall::kEquilibrium7, {88375040, 88475568, 88568928}},
    {FreeWaterCall::kBoundRigEquilibrium1a, {0, 88479936, 0}},
    {FreeWaterCall::kBoundRigEquilibrium1b, {0, 88481480, 0}},
    {FreeWaterCall::kRigDensMolVap, {88379072, 88482952, 88572968}},
    {FreeWaterCall::kBoundRigDensMolLiq1, {0, 88483624, 0}},
    {FreeWaterCall::kBoundRigDensMolLiq2, {0, 88484208, 0}},
    {FreeWaterCall::kRigMolWeightLiq1, {88380592, 88485712, 88574480}},
    {FreeWaterCall::kRigMolWeightVap, {88381088, 88486208, 88574976}},
    {FreeWaterCall::kRigEnthMolVap, {88381776, 88486880, 88575664}},
    {FreeWaterCall::kBoundRigEnthMolLiq1, {0, 88487624, 0}},
    {FreeWaterCall::kRigDensMolLiq2, {88382360, 0, 88576248}},
    {FreeWaterCall::kRigEnthMolLiq2, {88382944, 88488208, 88576832}},
    {FreeWaterCall::kRigEntrMolVap, {0, 0, 88577504}},
    {FreeWaterCall::kRigEntrMolLiq2, {0, 0, 88578160}},
    {FreeWaterCall::kRigDensMolLiq1, {88383768, 0, 88578984}},
    {FreeWaterCall::kRigEnthMolLiq1, {88384464, 0, 88579680}},
    {FreeWaterCall::kRigKValues1, {88385192, 88488936, 88580408}},
    {FreeWaterCall::kRigKValues2, {88386032, 88489776, 88581248}},
    {FreeWaterCall::kRigEntrMolLiq1, {0, 0, 88581920}},
    {FreeWaterCall::kRigEquilibrium1a, {88387008, 0, 88582896}},
    {FreeWaterCall::kRigEquilibrium1b, {88388576, 0, 88584440}},
    {FreeWaterCall::kPolymerDensity, {{32, 88390384}, 0, {36, 88586232}}},
    {FreeWaterCall::kPolymerEnthalpy, {{33, 88391320}, 0, {37, 88587168}}},
    {FreeWaterCall::kPolymerKValues, {{34, 88392312}, 0, {38, 88588152}}},
    {FreeWaterCall::kPolymerWaterKValues, {{35, 88393408}, 0, {39, 88589248}}},
    {FreeWaterCall::kPolymerEntropy, {0, 0, {40, 88590160}}},
    {FreeWaterCall::kPolymerEquilibrium1a, {{36, 0}, 0, {41, 0}}},
    {FreeWaterCall::kPolymerEquilibrium2a, {{37, 0}, 0, {42, 0}}},
    {FreeWaterCall::kPolymerEquilibrium1b, {{38, 0}, 0, {43, 0}}},
    {FreeWaterCall::kPolymerEquilibrium2b, {{39, 0}, 0, {44, 0}}},
    {FreeWaterCall::kLocEquilibrium1a, {88397496, 88491024, 88594184}},
    {FreeWaterCall::kLocEquilibrium1b, {88399240, 88492768, 88595968}},
    {FreeWaterCall::kLocParameters, {88401976, 88495432, 88598704}},
    {FreeWaterCall::kLocEnthMolVap, {88402728, 88496184, 88599456}},
    {FreeWaterCall::kLocDensMolVap, {88403400, 88496856, 88600128}},
    {FreeWaterCall::kLocalLiquid1Enthalpy, {88404072, 88497528, 88600808}},
    {FreeWaterCall::kLocalLiquid1MassDensity, {88404680, 88498136, 88601416}},
    {FreeWaterCall::kLocalLiquid1MolarWeight, {88405256, 88498712, 88601992}},
    {FreeWaterCall::kLocalLiquid2Enthalpy, {88406336, 88499792, 88603072}},
    {FreeWaterCall::kLocalLiquid2MassDensity, {88406992, 88500448, 88603728}},
    {FreeWaterCall::kLocMolWeightVap, {88408024, 88501480, 88604760}},
    {FreeWaterCall::kLocKValues1, {88408672, 88502128, 88605408}},
    {FreeWaterCall::kLocKValues2, {88409632, 88503088, 88606368}},
    {FreeWaterCall::kLocEntropyLiq1Parameters, {0, 0, 88606472}},
    {FreeWaterCall::kLocEntropyLiq2Parameters, {0, 0, 88606576}},
    {FreeWaterCall::kLocEntropyVapParameters, {0, 0, 88606680}},
    {FreeWaterCall::kLocEntrMolVap, {0, 0, 88606784}},
    {FreeWaterCall::kLocEntrMolLiq1, {0, 0, 88606888}},
    {FreeWaterCall::kLocEntrMolLiq2, {0, 0, 88606992}},
    {FreeWaterCall::kProcEquilibrium5, {88410344, 88503800, 88607080}},
    {FreeWaterCall::kProcEquilibrium6, {88410952, 88504408, 88607688}},
    {FreeWaterCall::kProcEquilibrium7, {88411504, 88504960, 88608240}},
    {FreeWaterCall::kFlashPH, {88413432, {54, 88506744}, 88610168}},
    {FreeWaterCall::kFlashPHPolymer, {88415144, 0, 88611880}},
    {FreeWaterCall::kFlashPV, {88417848, 88509264, 88614584}},
    {FreeWaterCall::kFlashPVPolymer, {88419472, 0, 88616208}},
    {FreeWaterCall::kFlashTV, {88422152, 88511760, 88618880}},
    {FreeWaterCall::kFlashTVPolymer, {88423776, 0, 88620504}},
    {FreeWaterCall::kFlash, {88426448, {60, 88514256}, 88623176}},
    {FreeWaterCall::kFlashPolymer, {88428064, 0, 88624792}},
    {FreeWaterCall::kProcDensMolVap, {88428872, 88515032, 88625600}},
    {FreeWaterCall::kBoundProcDensMolLiq1, {0, 88515704, 0}},
    {FreeWaterCall::kProcDensMolLiq2, {88429456, 88516288, 88626184}},
    {FreeWaterCall::kProcMolWeightLiq1, {88431016, 88517808, 88627744}},
    {FreeWaterCall::kProcMolWeightVap, {88431512, 88518304, 88628240}},
    {FreeWaterCall::kProcEntrMolVap, {0, 0, 88628912}},
    {FreeWaterCall::kProcEntrMolLiq2, {0, 0, 88629496}},
    {FreeWaterCall::kProcDensMolLiq1, {88432336, 0, 88630320}},
    {FreeWaterCall::kProcKValues1, {88433088, 88519032, 88631072}},
    {FreeWaterCall::kProcKValues2, {88433928, 88519872, 88631912}},
    {FreeWaterCall::kProcEntrMolLiq1, {0, 0, 88632584}},
    {FreeWaterCall::kProcPolymerDensity, {{82, 88434944}, 0, {90, 88633608}}},
    {FreeWaterCall::kProcPolymerKValues, {{83, 88435912}, 0, {91, 88634576}}},
    {FreeWaterCall::kProcPolymerWaterKValues, {{84, 88437008}, 0, {92, 88635672}}},
    {FreeWaterCall::kProcPolymerEntropy, {0, 0, {93, 88636584}}},
};
// Column(form) picks one form's entries. On a column, ids(row) gives the call identifier alone,
// and ids.Site(row) gives number and identifier together, which the unnamed statements need. For
// kPolymerDensity in the plain form, Site yields number 32 with its identifier. A zero entry means
// the form does not state that row, so a statement added to a form needs its column filled in
// first.
inline constexpr CallSites<FreeWaterCall, FreeWaterForm> kFreeWaterCalls(kFreeWaterCallRows);
using FreeWaterCalls = CallColumn<FreeWaterCall>;

// ---- arrays

// ---- assignments

// Ordinals 1 to 10.
template <class M>
void FreeWaterFlashGlobalDefaults(M& m, Assigner& a) {
  // Takes ordinals 1 to 3, and the limits helper below takes 6 to 9. If a helper assigned one more
  // global, the literal ordinals after it would have to move up.
  DefaultFlashSwitchGlobals(m, a, 1);
  // The per-flash PROPMODE is copied from this global, so a flash is rigorous unless the global or
  // its own switch is changed.
  a.Set(4, *m.GLOBALPROPMODE, "Rigorous");
  // The molar weight of water. It also becomes the starting value of MWL2, and it must be changed
  // together with WATERID if another component plays the part of the free liquid.
  a.Set(5, *m.MWW, 18.01528);
  DefaultLimitGlobals(m, a, 6);
  a.Set(10, *m.WATERID, kDefaultWaterId);
}

// Ordinals 11 to 35; the bound form leaves out EFFTYPE (its holder's), the
// even compositions and the polymer tail, and numbers on (11 to 28).
template <class M>
void FreeWaterFlashStatements(M& m, Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  // A running ordinal, because the forms skip different statements. FLASHBASIS is 13 where EFFTYPE
  // took 12, but 12 in the bound form. The bound form ends at 28 instead of 35: it leaves out one
  // efficiency type, four compositions and two polymer statements.
  int k = 11;
  CopySwitch(a, k++, m.PROPMODE, m.GLOBALPROPMODE);
  if constexpr (!M::kBound) a.Set(k++, m.EFFTYPE, "Vaporization");
  CopySwitch(a, k++, m.FLASHBASIS, m.GLOBALFLASHBASIS);
  a.Set(k++, m.RIGOR, "DECANT");
  CopySwitch(a, k++, m.PROPDAMPING, m.GLOBALPROPDAMPING);
  CopySwitch(a, k++, m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  BoundStateByLimits(m, a, k);
  // The helper gets only the starting ordinal and uses four, so the counter is moved on here: 17
  // to 20, or 16 to 19 in the bound form. The steps of two below do the same for FixEach.
  k += 4;
  if constexpr (!M::kBound) {
    EvenComposition(a, k++, m.X1, list);
    EvenComposition(a, k++, m.X2, list);
    EvenComposition(a, k++, m.Y, list);
    EvenComposition(a, k++, m.Z, list);
  }
  // VFR is not held to the range 0 to 1. Its equation in block 2 also takes in the phase factors,
  // with the product of the liquid factors weighted by 1000, and these bounds leave room for that.
  a.Set(k++, m.VFR.LOWER(), -1);
  a.Set(k++, m.VFR.UPPER(), 1001);
  // Starts MWL2 at the value its own equation, MWW = MWL2, will require. The global default at
  // ordinal 5 precedes this one at 27 (22 in the bound form).
  a.Set(k++, m.MWL2, a.Val(*m.MWW));
  // An efficiency of one leaves plain equilibrium: in the vaporization form (EFF * K) * X = Y
  // becomes K * X = Y.
  FixEach(a, k, m.EFF1, list, 1.0);
  k += 2;
  // EFF2 is a scalar, so its specification and its value are two separate statements here, where
  // FixEach covers both for an array.
  a.Spec(k++, m.EFF2, 4);
  a.Set(k++, m.EFF2, 1.0);
  // The equilibrium routines return their mismatch in RESID. Fixing every element at zero is what
  // turns those calls into equations; a freed element would leave its component's equilibrium
  // unenforced.
  FixEach(a, k, m.RESID, list, 0.0);
  k += 2;
  if constexpr (!M::kBound) {
    a.Set(k++, m.POLYMERPROP, "No");
    RigorousForPolymer(m, a, k);
  }
}

// ---- switches

template <class Reader, class M>
bool OpenEquationBasis(Reader& r, M& m) {
  // Any other value counts as a procedure basis, including one that the flash dispatch then does
  // not recognise.
  return SwitchIs(r, m.FLASHBASIS, "Equation") || SwitchIs(r, m.FLASHBASIS, "SmoothEquation");
}

// ---- balances and phase factors

template <class M, class Walk>
void PhaseFractionsAndRequiredVF(M& m, Walk& w) {
  // This balance also closes the procedure flashes, which return VF and LF2 but not LF1. With VF =
  // 0.6 and LF2 = 0.1 it gives LF1 = 0.3.
  FractionsSumToOne(w, 1, "Phase_fractions", m.VF, m.LF1, m.LF2);
  RequiredVaporFraction(w, 2, m.VFR, m.VF, m.VFACTOR, 1000_i * (m.L1FACTOR * m.L2FACTOR));
}

// H = VF * HV + LF1 * HL1 + LF2 * HL2, per mole of mixture. With fractions 0.5, 0.3 and 0.2 and
// enthalpies -200, -300 and -280, H is -100 - 90 - 56 = -246.
template <class M, class Walk>
void EnthalpyBalance(M& m, Walk& w, int block) {
  PhaseMix(w, block, "Enth_constraint", m.H, m.VF * m.HV, m.LF1 * m.HL1, m.LF2 * m.HL2);
}

// "Equilibrium5" to "Equilibrium7" on the phase-factor routine.
template <class M, class Walk>
void PhaseFactorCalls(M& m, Walk& w, int block, int liquid1Id, int liquid2Id, int vapourId) {
  // Each call ties one phase fraction to that phase's factor, and all three share ZFACTOR.
  PhaseFactorCall(w, block, "Equilibrium5", liquid1Id, m.LF1, m.L1FACTOR, m.ZFACTOR);
  PhaseFactorCall(w, block, "Equilibrium6", liquid2Id, m.LF2, m.L2FACTOR, m.ZFACTOR);
  PhaseFactorCall(w, block, "Equilibrium7", vapourId, m.VF, m.VFACTOR, m.ZFACTOR);
  // Without this equation ZFACTOR would be one unknown too many for the three calls above.
  IsOne(w, block, "Equilibrium8", m.ZFACTOR);
}

// The open-equation bases: the enthalpy and component balances, the relaxed
// summations, the phase-factor conditions and the free-water constraints.
template <class M, class Walk>
void OpenEquationBalances(M& m, Walk& w, int block, const FreeWaterCalls& ids) {
  using K = FreeWaterCall;
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  EnthalpyBalance(m, w, block);
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    // Y, X1 and X2 are links to the holder's arrays in the bound form, hence Ref; Z is not among
    // the linked members. For water with Y = 0.2, X1 = 0.01, X2 = 1 and fractions 0.5, 0.3 and
    // 0.2, Z is 0.1 + 0.003 + 0.2 = 0.303.
    PhaseMix(w, block, "Mole_fractions", m.Z(c), m.VF * Ref(m.Y)(c), m.LF1 * Ref(m.X1)(c), m.LF2 * Ref(m.X2)(c));
  });
  // Each liquid's composition sum is related to the vapour's with the phase factors as weights,
  // rather than each sum being set to one on its own. That lets a phase be absent.
  SumBalance(w, block, "Equilibrium3", m.VFACTOR, m.Y, m.L1FACTOR, m.X1, list);
  SumBalance(w, block, "Equilibrium4", m.VFACTOR, m.Y, m.L2FACTOR, m.X2, list);
  if (SwitchIs(w, m.FLASHBASIS, "Equation")) {
    PhaseFactorCalls(m, w, block, ids(K::kEquilibrium5), ids(K::kEquilibrium6), ids(K::kEquilibrium7));
  } else {
    // The smooth basis replaces the routine calls by one equation per phase between its factor and
    // its fraction, with FLASHSMOOTHTOL as the tolerance. ZFACTOR takes no part, so there is no
    // "Equilibrium8" here.
    SmoothedComplementarity(w, block, "Equilibrium5", m.L1FACTOR, m.LF1, m.FLASHSMOOTHTOL);
    SmoothedComplementarity(w, block, "Equilibrium6", m.L2FACTOR, m.LF2, m.FLASHSMOOTHTOL);
    SmoothedComplementarity(w, block, "Equilibrium7", m.VFACTOR, m.VF, m.FLASHSMOOTHTOL);
  }
  // Leaves out the water component, whose X2 comes from the water equilibrium. For n components
  // the compositions then have n mole balances, n equilibria with liquid 1, one water equilibrium
  // and n - 1 zeros. That is 3n equations for the 3n unknowns in Y, X1 and X2, or 9 for three
  // components. Adding water to this set would give one equation too many.
  w.ForS(NonWaterComponents(w, m),
         [&](KZ_StringSetIter& i) { IsZero(w, block, "FW_Constraint", Ref(m.X2)(w.Val(i))); });
}

// ---- properties: one routine call each (Label: a name, or the number of an
// unnamed statement)

template <class M, class Walk, class Label>
void VapourMolarDensity(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PDENS_MOL_VAP>, block, label, id, 0, &list, m.T, m.P, Over(m.Y, list), m.RHOV);
}
// Needs no T or P: the molar weight follows from the composition alone.
template <class M, class Walk, class Label>
void VapourMolarWeight(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PMOLWEIGHT>, block, label, id, 0, &list, Over(m.Y, list), m.MWV);
}
// Called only on the rigorous open path. After a procedure flash HV comes from the flash itself,
// and a second call would determine it twice.
template <class M, class Walk, class Label>
void VapourEnthalpy(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_VAP>, block, label, id, 0, &list, m.T, m.P, Over(m.Y, list), m.HV);
}
// Fills K1 for the whole list from both compositions. The rigorous polymer equilibria multiply by
// these values, while the plain ones go through a routine that does not take K1.
template <class M, class Walk, class Label>
void Liquid1KValues(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PKVALUES>, block, label, id, 0, &list, m.T, m.P, Over(m.X1, list), Over(m.Y, list),
         Over(m.K1, list));
}
// Returns both K-values of the water component, K1W against liquid 1 and K2W against liquid 2. X2
// is not passed, as it holds water alone. The water equilibrium uses K2W.
template <class M, class Walk, class Label>
void WaterKValues(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PKVALUES_WAT>, block, label, id, 0, &list, m.T, m.P, Over(m.X1, list), Over(m.Y, list), m.K1W,
         m.K2W);
}

// Their polymer forms, each unnamed, with the polymer attributes after X1.
template <class M, class Walk>
void PolymerLiquid1KValues(M& m, Walk& w, int block, const CallSite& call) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PKVALUESP_MOL>, block, call.number, call.id, 0, &list, m.T, m.P, Over(m.X1, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(m.Y, list), Over(m.K1, list));
}
template <class M, class Walk>
void PolymerWaterKValues(M& m, Walk& w, int block, const CallSite& call) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PKVALUESP_WAT>, block, call.number, call.id, 0, &list, m.T, m.P, Over(m.X1, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(m.Y, list), m.K1W, m.K2W);
}

// ---- the procedure flashes: the split and the phase enthalpies at once

template <class M, class Walk, class Label>
void FlashPH(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  // The arguments up to RIGOR are what the flash starts from, and the rest are its results. Here P
  // and H are given and T and VF are found. LF1 is not among the results; "Phase_fractions"
  // supplies it.
  w.Call(Decl<KZProc_PFLASH3PH>, block, label, id, 0, &list, m.P, m.H, Over(m.Z, list), m.RIGOR, m.T, m.VF,
         Over(m.Y, list), Over(m.X1, list), Over(m.X2, list), m.LF2, m.HV, m.HL1, m.HL2);
}
// VF moves to the given side and only T is found. H is not an argument, so the walks state the
// enthalpy balance beside this call.
template <class M, class Walk>
void FlashPV(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3PV>, block, "Proc_flashPV", id, 0, &list, m.P, m.VF, Over(m.Z, list), m.RIGOR, m.T,
         Over(m.Y, list), Over(m.X1, list), Over(m.X2, list), m.LF2, m.HV, m.HL1, m.HL2);
}
// The counterpart with T and VF given and P found.
template <class M, class Walk>
void FlashTV(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3TV>, block, "Proc_flashTV", id, 0, &list, m.T, m.VF, Over(m.Z, list), m.RIGOR, m.P,
         Over(m.Y, list), Over(m.X1, list), Over(m.X2, list), m.LF2, m.HV, m.HL1, m.HL2);
}
// With T and P both given, VF joins LF2 among the results and follows the compositions. The
// argument order therefore differs from the PV and TV routines and cannot be copied from them.
template <class M, class Walk, class Label>
void FlashTP(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3>, block, label, id, 0, &list, m.T, m.P, Over(m.Z, list), m.RIGOR, Over(m.Y, list),
         Over(m.X1, list), Over(m.X2, list), m.VF, m.LF2, m.HV, m.HL1, m.HL2);
}

// Their polymer forms take the polymer attributes instead of RIGOR.
template <class M, class Walk>
void PolymerFlashPH(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  // ZMOMC, SFLOWC over the segments and SMOMC stand where RIGOR did; the results keep the order of
  // the plain PH flash. The other three polymer flashes follow their plain versions in the same
  // way.
  w.Call(Decl<KZProc_PFLASH3PHP>, block, "Proc_flashPHPol", id, 0, &list, m.P, m.H, Over(m.Z, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.T, m.VF, Over(m.Y, list), Over(m.X1, list), Over(m.X2, list), m.LF2,
         m.HV, m.HL1, m.HL2);
}
template <class M, class Walk>
void PolymerFlashPV(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3PVP>, block, "Proc_flashPVPol", id, 0, &list, m.P, m.VF, Over(m.Z, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.T, Over(m.Y, list), Over(m.X1, list), Over(m.X2, list), m.LF2, m.HV,
         m.HL1, m.HL2);
}
template <class M, class Walk>
void PolymerFlashTV(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3TVP>, block, "Proc_flashTVPol", id, 0, &list, m.T, m.VF, Over(m.Z, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.P, Over(m.Y, list), Over(m.X1, list), Over(m.X2, list), m.LF2, m.HV,
         m.HL1, m.HL2);
}
template <class M, class Walk>
void PolymerFlashTP(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3P_MOL>, block, "Proc_flashPol", id, 0, &list, m.T, m.P, Over(m.Z, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(m.Y, list), Over(m.X1, list), Over(m.X2, list), m.VF, m.LF2, m.HV,
         m.HL1, m.HL2);
}

// ---- equilibria

// Vapour and liquid 1, every component, by one routine with its residuals in
// RESID: the vaporization or the Murphree form.
template <class M, class Walk>
void Liquid1Equilibrium(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  // One call covers the whole list, so RESID gets one element per component. The K-values are not
  // passed; the routine works from T, P and the compositions.
  w.Call(Decl<KZProc_PYKX_WAT>, block, "Rig_Equilibrium1a", id, 0, &list, Over(m.Y, list), Over(m.X1, list),
         Over(m.EFF1, list), m.T, m.P, Over(m.RESID, list));
}
// Adds YIN, the composition of the vapour coming in, which the Murphree efficiency is measured
// against.
template <class M, class Walk>
void Liquid1MurphreeEquilibrium(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PYKX_MURPHREE_WAT>, block, "Rig_Equilibrium1b", id, 0, &list, Over(m.Y, list), Over(m.X1, list),
         Over(m.EFF1, list), Over(m.YIN, list), m.T, m.P, Over(m.RESID, list));
}

// Vapour and liquid 2, the water component alone, with EFF2 and K2W:
// (EFF2 * K2W) * X2(WATERID) = Y(WATERID), or the Murphree form.
template <class M, class Walk, class Label>
void WaterEquilibrium(M& m, Walk& w, int block, Label label) {
  // Loops over the set holding just the WATERID component, so EFF2 and K2W can be scalars. With
  // EFF2 = 1, K2W = 0.03 and X2 = 1 the water fraction in the vapour is 0.03.
  w.ForS(WaterComponent(w, m), [&](KZ_StringSetIter& i) {
    const char* water = w.Val(i);
    VaporizationForm(w, block, label, Ref(m.Y)(water), m.EFF2, m.K2W, Ref(m.X2)(water), false);
  });
}
// The label may be a name or a number: the rigorous and local groups pass names, and the polymer
// equilibria pass their statement number.
template <class M, class Walk, class Label>
void WaterMurphreeEquilibrium(M& m, Walk& w, int block, Label label) {
  w.ForS(WaterComponent(w, m), [&](KZ_StringSetIter& i) {
    const char* water = w.Val(i);
    MurphreeRelation(w, block, label, Ref(m.Y)(water), m.YIN(water), m.EFF2, m.K2W, Ref(m.X2)(water));
  });
}

// With the polymer forms every component's equilibrium with liquid 1 is an
// equation of its own, and all four are unnamed.
template <class M, class Walk>
void PolymerEquilibria(M& m, Walk& w, int block, const FreeWaterCalls& ids) {
  using K = FreeWaterCall;
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  if (VaporizationEfficiency(w, m)) {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      VaporizationForm(w, block, ids.Site(K::kPolymerEquilibrium1a).number, Ref(m.Y)(c), m.EFF1(c), m.K1(c),
                       Ref(m.X1)(c), true);
    });
    w.ForS(WaterComponent(w, m), [&](KZ_StringSetIter& i) {
      const char* water = w.Val(i);
      // Written out instead of calling WaterEquilibrium, because the last argument is true in the
      // polymer form and false there.
      VaporizationForm(w, block, ids.Site(K::kPolymerEquilibrium2a).number, Ref(m.Y)(water), m.EFF2, m.K2W,
                       Ref(m.X2)(water), true);
    });
  } else {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      MurphreeRelation(w, block, ids.Site(K::kPolymerEquilibrium1b).number, Ref(m.Y)(c), m.YIN(c), m.EFF1(c), m.K1(c),
                       Ref(m.X1)(c));
    });
    WaterMurphreeEquilibrium(m, w, block, ids.Site(K::kPolymerEquilibrium2b).number);
  }
}

// ---- the local property mode, the same in every form

// One equilibrium call per component before the parameter fit DSID, then
// its evaluators; K1W is K1 at the water component.
template <class M, class Walk>
void FreeWaterLocalGroup(M& m, Walk& w, int block, const FreeWaterCalls& ids) {
  using K = FreeWaterCall;
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  if (VaporizationEfficiency(w, m)) {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      // One call per component, each with its own scalar residual, unlike the rigorous routine
      // that takes the whole list. The component goes in as the iterator itself, next to its own
      // Y, X1 and EFF1.
      w.Call(Decl<KZProc_PYKXL>, block, "Loc_Equilibrium1a", ids(K::kLocEquilibrium1a), 0, &list, Ref(m.Y)(c),
             Ref(m.X1)(c), m.EFF1(c), 0.0, m.T, m.P, i, m.DSID, 1, m.RESID(c));
    });
    // The water equation is the rigorous path's own; only K2W differs, coming from the
    // "Loc_kvalues2" evaluator further down.
    WaterEquilibrium(m, w, block, "Loc_Equilibrium2a");
  } else {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Call(Decl<KZProc_PYKX_MURPHREEL>, block, "Loc_Equilibrium1b", ids(K::kLocEquilibrium1b), 0, &list, Ref(m.Y)(c),
             Ref(m.X1)(c), m.EFF1(c), 0.0, m.YIN(c), m.T, m.P, i, m.DSID, 1, m.RESID(c));
    });
    WaterMurphreeEquilibrium(m, w, block, "Loc_Equilibrium2b");
  }
  // Fits one parameter set to the present state and phase properties, with DSID as its result. The
  // evaluators below read that set, so a property they need has to be among the values passed
  // here. K2W is passed but K1W is not.
  w.Call(Decl<KZProc_PFLASH2W_PAR>, block, "Loc_flash2w_par", ids(K::kLocParameters), 1, &list, m.T, m.P,
         Over(m.X1, list), Over(m.Y, list), m.LF1, m.LF2, Over(m.K1, list), m.K2W, m.HL1, m.HL2, m.HV, m.RHOML1,
         m.RHOML2, m.RHOL1, m.RHOL2, m.RHOV, m.MWL1, m.MWV, m.DSID);
  w.Call(Decl<KZProc_PENTH_MOL_VAPL>, block, "Loc_enth_mol_vap", ids(K::kLocEnthMolVap), 0, &list, m.T, m.P,
         Over(m.Y, list), m.DSID, m.HV);
  w.Call(Decl<KZProc_PDENS_MOL_VAPL>, block, "Loc_dens_mol_vap", ids(K::kLocDensMolVap), 0, &list, m.T, m.P, m.DSID,
         m.RHOV);
  LocalLiquidProperties(m, w, block, ids);
  // The vapour molar weight, too, is read through DSID here, where the rigorous path needs only
  // the composition.
  w.Call(Decl<KZProc_PMOLWEIGHTL>, block, "Loc_molewt_vap", ids(K::kLocMolWeightVap), 0, &list, Over(m.Y, list), m.DSID,
         m.MWV);
  w.Call(Decl<KZProc_PKVALUESL>, block, "Loc_kvalues1", ids(K::kLocKValues1), 0, &list, m.T, m.P, m.DSID, 1,
         Over(m.K1, list));
  // The local water evaluator returns K2W alone, so K1W is taken from the K1 array at the water
  // component. On the rigorous path one routine returns both, and this equation must not be stated
  // there.
  w.ForS(WaterComponent(w, m), [&](KZ_StringSetIter& i) { Equal(w, block, "Loc_K1W", m.K1W, m.K1(w.Val(i))); });
  w.Call(Decl<KZProc_PKVALUES_WATL>, block, "Loc_kvalues2", ids(K::kLocKValues2), 0, &list, m.T, m.P, m.DSID, m.K2W);
}
