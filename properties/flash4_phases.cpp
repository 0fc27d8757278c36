// The vapour and the two liquids: their phase fractions and factors, the
// local three-phase flash that gives the parameter set DSID and the locks,
// each non-polymer component's equilibrium with both liquids, no vapour and
// no liquid for a polymer component, then each phase's properties on DSID.
// Statement s stands in block s up to 7, the flash in block 8, the
// equilibria in block 9, statement s in block s - 2 from 12 on.
#include "properties/flash4.h"
#include "properties/flash_shapes.h"
#include "properties/two_liquids.h"

template <class Walk>
void KZ_PROPS_FLASH4::VapourAndLiquids(Walk& w) {
  KZ_COMPONENTLISTNAME* list = ComponentList();
  FractionsSumToOne(w, 1, "Phase_fractions", VF, LF1, LF2);
  SumBalance(w, 2, "Equilibrium3", VFACTOR, Y, L1FACTOR, X1, *list);
  SumBalance(w, 3, "Equilibrium4", VFACTOR, Y, L2FACTOR, X2, *list);
  PhaseFactorCall(w, 4, "Equilibrium5", 89037616, LF1, L1FACTOR, ZFACTOR);
  PhaseFactorCall(w, 5, "Equilibrium6", 89038200, LF2, L2FACTOR, ZFACTOR);
  PhaseFactorCall(w, 6, "Equilibrium7", 89038752, VF, VFACTOR, ZFACTOR);
  IsOne(w, 7, "Equilibrium8", ZFACTOR);
  const int damping = DampingFlag(w, *this);
  LocalFlash3Parameters(w, *this, 8, "Loc_flash3_par", damping == 0 ? 89041560 : 89044136, damping);

  // Each non-polymer component's equilibrium with liquid 1, then liquid 2.
  YWValue nonPolymer = w.Val(*list);
  nonPolymer -= w.Val(POLYMER);
  w.ForS(nonPolymer, [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    constexpr const char* kNames[] = {"Loc_Equilibrium1a", "Loc_Equilibrium2a"};
    constexpr int kIds[] = {89045280, 89046328};
    BothLiquids([&](auto l) {
      using L = decltype(l);
      w.Call(Decl<KZProc_PYKXL>, 9, kNames[L::kNumber - 1], kIds[L::kNumber - 1], 0, list, Ref(Y)(c),
             Ref(L::X(*this))(c), L::EFF(*this)(c), L::LOCK(*this), T, P, i, DSID, L::kNumber, RESID(c));
    });
  });
  // Y, X1 and X2 of each polymer component are 0: statements 12 to 14.
  int statement = 12;
  for (auto* composition : {&Y, &X1, &X2}) {
    w.ForS(w.Val(POLYMER),
           [&](KZ_StringSetIter& i) { IsZero(w, statement - 2, statement, Ref(*composition)(w.Val(i))); });
    ++statement;
  }

  // On DSID: the vapour's enthalpy and density, each liquid's enthalpy, mass
  // density and molar weight, liquid 2's molar density, the vapour's molar
  // weight, both liquids' K-values.
  w.Call(Decl<KZProc_PENTH_MOL_VAPL>, 13, "Loc_enth_mol_vap", 89047600, 0, nullptr, T, P, Over(Y, *list), DSID, HV);
  w.Call(Decl<KZProc_PDENS_MOL_VAPL>, 14, "Loc_dens_mol_vap", 89048272, 0, nullptr, T, P, DSID, RHOV);
  BothLiquids([&](auto l) {
    using L = decltype(l);
    constexpr int n = L::kNumber;
    constexpr const char* kNames[2][3] = {{"Loc_enth_mol_liq1", "Loc_dens_mass_liq1", "Loc_MW_liq1"},
                                          {"Loc_enth_mol_liq2", "Loc_dens_mass_liq2", "Loc_MW_liq2"}};
    constexpr int kIds[2][3] = {{89048944, 89049536, 89050112}, {89050784, 89051384, 89051960}};
    const int block = 15 + 3 * (n - 1);
    w.Call(Decl<KZProc_PENTH_MOL_LIQL>, block, kNames[n - 1][0], kIds[n - 1][0], 0, nullptr, T,
           Over(L::X(*this), *list), DSID, n, L::HL(*this));
    w.Call(Decl<KZProc_PDENS_MASS_LIQL>, block + 1, kNames[n - 1][1], kIds[n - 1][1], 0, nullptr, T, DSID, n,
           L::RHOML(*this));
    w.Call(Decl<KZProc_PMOLWEIGHTL>, block + 2, kNames[n - 1][2], kIds[n - 1][2], 0, nullptr, Over(L::X(*this), *list),
           DSID, L::MWL(*this));
  });
  MassDensityRelation(w, 21, "Loc_mole_dens_liq2", RHOML2, MWL2, RHOL2, 0.05_r);
  w.Call(Decl<KZProc_PMOLWEIGHTL>, 22, "Loc_MW_vap", 89053032, 0, nullptr, Over(Y, *list), DSID, MWV);
  BothLiquids([&](auto l) {
    using L = decltype(l);
    constexpr const char* kNames[] = {"Loc_kvalues1", "Loc_kvalues2"};
    constexpr int kIds[] = {89053680, 89054344};
    w.Call(Decl<KZProc_PKVALUESL>, 22 + L::kNumber, kNames[L::kNumber - 1], kIds[L::kNumber - 1], 0, nullptr, T, P,
           DSID, L::kNumber, Over(L::K(*this), *list));
  });
}

KZ_EQUATION_PART(KZ_PROPS_FLASH4, VapourAndLiquids)
