// What the free-water sub-models share, written once over the form M: the
// free-water flashes (properties/free_water_flash_statements.h) and the liquid-water
// equilibria (properties/liquid_water_statements.h). Both split off a liquid 2 that
// holds only the water component, the one the global WATERID names, and
// state the two liquids' properties alike. A member that a form may hold as
// an external reference (T, P, X1, X2, LF1, LF2, HL1, HL2) is used as an own
// one.
//
// The water component:
//   WaterComponent(r, m)          {WATERID} within the form's own component
//                                 list (ignoring case): the set a statement
//                                 about the water component alone walks
//   NonWaterComponents(r, m)      the list less {WATERID}
//   LacksWater(r, m)              the list has components, none of them
//                                 WATERID's: a form whose equations hold a
//                                 water statement refuses them
//   ListLacksWater(list, id)      the same of any list and name
//   WaterIdBuiltOn(r, m)          WATERID as the form builds on it, also
//                                 read before its statements (by a holder)
//   RefuseWithoutWater(w, m)      before any statement: the counting pass's
//                                 diagnostic, naming WATERID and the list;
//                                 both passes refuse
// An empty list gives every per-component statement nothing to walk, the
// water statements among them.
#pragma once
#include <cstdio>
#include <string>

#include "frame/host_services.h"
#include "properties/call_sites.h"
#include "properties/conventions.h"

namespace free_water_detail {
inline KZ_StrSetValue NameSet(const char* name) { return KZ_StrSetValue((std::string(name) + "\"").c_str()); }
template <class Reader, class M>
KZ_StrSetValue WaterIdSet(Reader& r, M& m) {
  return NameSet(r.Val(*m.WATERID));
}
}  // namespace free_water_detail

// The default the forms' own statements give the global WATERID.
inline constexpr char kDefaultWaterId[] = "Water";

template <class Reader, class M>
KZ_SetValue WaterComponent(Reader& r, M& m) {
  KZ_SetValue water = r.Val(*m.ComponentList());
  water *= free_water_detail::WaterIdSet(r, m);
  return water;
}

template <class Reader, class M>
KZ_SetValue NonWaterComponents(Reader& r, M& m) {
  KZ_SetValue others = r.Val(*m.ComponentList());
  others -= free_water_detail::WaterIdSet(r, m);
  return others;
}

inline bool ListLacksWater(const YWValue& components, const char* id) {
  KZ_SetValue water(components);
  water *= free_water_detail::NameSet(id);
  return ValueSetSize(components) > 0 && ValueSetSize(water) == 0;
}

template <class Reader, class M>
bool LacksWater(Reader& r, M& m) {
  return ListLacksWater(r.Val(*m.ComponentList()), r.Val(*m.WATERID));
}

// Its value where that names a component of the list, else the default:
// the form's check refuses any other name, and nothing names any before
// the form's statements give the global its default.
template <class Reader, class M>
const char* WaterIdBuiltOn(Reader& r, M& m) {
  const char* id = r.Val(*m.WATERID);
  return ListLacksWater(r.Val(*m.ComponentList()), id) ? kDefaultWaterId : id;
}

template <class Walk, class M>
void RefuseWithoutWater(Walk& w, M& m) {
  std::string names;
  KZ_StringSetIter i(w.Val(*m.ComponentList()));
  while (i.Next()) names += (names.empty() ? "" : ", ") + std::string(w.Val(i));
  char why[kMessageLength];
  std::snprintf(why, sizeof why, "WATERID \"%s\" names no component of the component list {%s}",
                Shown(w.Val(*m.WATERID)).text, Shown(names.c_str()).text);
  w.RefuseInput(*m.WATERID, why);
}

// ---- equation shapes

// Liquid 2 has the molar weight of water: MWW = MWL2, unnamed.
template <class M, class Walk>
void WaterMolarWeight(M& m, Walk& w, int block, int number) {
  w.Eq(block, number, *m.MWW, m.MWL2);
}

// y = (a * b) * x, stated either way round: a component's equilibrium in
// its vaporization form, Y(i) = (EFF * K) * X(i).
template <class Walk, class Label>
void VaporizationForm(Walk& w, int block, Label label, expr::Term y, expr::Term a, expr::Term b, expr::Term x,
                      bool yFirst) {
  if (yFirst)
    w.Eq(block, label, y, a * b * x);
  else
    w.Eq(block, label, a * b * x, y);
}

// Mass density / molar weight = molar density, scaled by 0.05 on both sides;
// liquid 2 divides by the global MWW.
template <class M, class Walk>
void Liquid1DensityRelation(M& m, Walk& w, int block, const char* name) {
  MassDensityRelation(w, block, name, m.RHOML1, m.MWL1, m.RHOL1, 0.05_r);
}
template <class M, class Walk>
void Liquid2DensityRelation(M& m, Walk& w, int block, const char* name) {
  MassDensityRelation(w, block, name, m.RHOML2, *m.MWW, m.RHOL2, 0.05_r);
}

// ---- the liquids' properties by the rigorous routines, one call each
// (Label: a name, or the number of an unnamed statement); liquid 2 is pure
// water

template <class M, class Walk, class Label>
void Liquid1MolarDensity(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PDENS_MOL_LIQ>, block, label, id, 0, &list, m.T, m.P, Over(m.X1, list), m.RHOL1);
}
template <class M, class Walk, class Label>
void Liquid2MolarDensity(M& m, Walk& w, int block, Label label, int id) {
  w.Call(Decl<KZProc_PDENS_MOL_WAT>, block, label, id, 0, m.ComponentList(), m.T, m.P, m.RHOL2);
}
template <class M, class Walk, class Label>
void Liquid1MolarWeight(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PMOLWEIGHT>, block, label, id, 0, &list, Over(m.X1, list), m.MWL1);
}
template <class M, class Walk, class Label>
void Liquid1Enthalpy(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_LIQ>, block, label, id, 0, &list, m.T, m.P, Over(m.X1, list), m.HL1);
}
template <class M, class Walk, class Label>
void Liquid2Enthalpy(M& m, Walk& w, int block, Label label, int id) {
  w.Call(Decl<KZProc_PENTH_MOL_WAT>, block, label, id, 0, m.ComponentList(), m.T, m.P, m.HL2);
}

// The polymer forms, each unnamed, with the polymer attributes after X1.

template <class M, class Walk>
void PolymerLiquid1MolarDensity(M& m, Walk& w, int block, const CallSite& call) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PDENS_MOL_LIQP>, block, call.number, call.id, 0, &list, m.T, m.P, Over(m.X1, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.RHOL1);
}
template <class M, class Walk>
void PolymerLiquid1Enthalpy(M& m, Walk& w, int block, const CallSite& call) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_LIQP>, block, call.number, call.id, 0, &list, m.T, m.P, Over(m.X1, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.HL1);
}

// ---- the liquids' properties from the local parameter set DSID, in the
// order both kinds of sub-model state them; each family's call keys name
// the five calls alike (kLocalLiquid1Enthalpy ...)

template <class M, class Walk, class Key>
void LocalLiquidProperties(M& m, Walk& w, int block, const CallColumn<Key>& ids) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_LIQL>, block, "Loc_enth_mol_liq1", ids(Key::kLocalLiquid1Enthalpy), 0, &list, m.T,
         Over(m.X1, list), m.DSID, 1, m.HL1);
  w.Call(Decl<KZProc_PDENS_MASS_LIQL>, block, "Loc_dens_mass_liq1", ids(Key::kLocalLiquid1MassDensity), 0, &list, m.T,
         m.DSID, 1, m.RHOML1);
  w.Call(Decl<KZProc_PMOLWEIGHTL>, block, "Loc_molewt_liq1", ids(Key::kLocalLiquid1MolarWeight), 0, &list,
         Over(m.X1, list), m.DSID, m.MWL1);
  Liquid1DensityRelation(m, w, block, "Loc_mole_dens_liq1");
  w.Call(Decl<KZProc_PENTH_MOL_WATL>, block, "Loc_enth_mol_liq2", ids(Key::kLocalLiquid2Enthalpy), 0, &list, m.T,
         m.DSID, m.HL2);
  w.Call(Decl<KZProc_PDENS_MASS_WATL>, block, "Loc_dens_mass_liq2", ids(Key::kLocalLiquid2MassDensity), 0, &list, m.T,
         m.DSID, m.RHOML2);
  Liquid2DensityRelation(m, w, block, "Loc_mole_dens_liq2");
}
