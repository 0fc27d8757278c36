/*
 * States the equations that turn the fractions Z into the concentrations CONC on the basis CBASIS
 * names. EquationSection picks one basis and states an equation per component, either directly
 * through EachConcentration or through Molality and Fugacity, which each serve two bases by a
 * flag. Where a basis needs activity or fugacity coefficients, the procedure call that yields them
 * is stated ahead of the equations that read them.
 */
#include "reactions/mf2conc.h"

#include "frame/value_helpers.h"
#include "procedures/declarations.h"
#include "reactions/configuration_model_of.h"

const char* KZ_MF2CONC::KZ_ContainerId() { return "Model MF2CONC\tV7.2"; }

void KZ_MF2CONC::GlobalDefaults(Assigner& a) {
  a.Set(1, *BAR_TO_N_M2, 100000.0);
  a.Set(2, *KMOLE_TO_MOLE, 1000.0);
  a.Set(3, *WATERID, "Water");
}

// The reference is one standard atmosphere in bar, so a P of 2.0265 bar makes P / P_REF equal 2.
void KZ_MF2CONC::Statements(Assigner& a) { a.Set(4, P_REF, 1.01325); }

namespace {
// The concentration of every component: CONC(c) = value(c).
template <class Walk, class Model, class Value>
void EachConcentration(Walk& w, Model& m, int statement, Value value) {
  w.ForS(w.Val(*m.ComponentList()),
         [&](KZ_StringSetIter& c) { w.Eq(1, statement, m.CONC(w.Val(c)), value(w.Val(c))); });
}
}  // namespace

// Per mol of water, where there is water: the THEN branch divides by its
// mass, the OTHERWISE branch takes the molarity, or the mole-fraction
// activity with coefficients.
template <class Walk>
void KZ_MF2CONC::Molality(Walk& w, bool gamma) {
  KZ_ZOVRXNCFGMODEL* cfg = ConfigurationModelOf(*this, w);
  // MWS belongs to the configuration model, so without that model neither branch gets an equation.
  if (!cfg) return;
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  if (gamma) w.Call(Decl<KZProc_PACT_COEFF_LIQ>, 1, 10, 86865440, 0, &list, T, P, Over(Z, list), Over(GAMMA, list));
  const char* water = w.Val(*WATERID);
  w.ForS(w.Val(list), [&](KZ_StringSetIter& ci) {
    const char* c = w.Val(ci);
    // With Z(water) 0.9 and MWS(water) 18 this is 16.2, and a Z(c) of 0.0162 gives 0.0162 * 1000 /
    // 16.2 = 1. Water is in the loop too: without coefficients its own fraction cancels, leaving
    // 1000 / 18, about 55.6.
    const auto perWater = Z(water) * cfg->MWS(water);
    w.When(
        gamma ? 10 : 5, Z(water) > 0_i,
        [&] {
          if (gamma)
            w.Eq(1, 11, CONC(c), GAMMA(c) * (Z(c) * *KMOLE_TO_MOLE) / perWater);
          else
            w.Eq(1, 4, CONC(c), Z(c) * *KMOLE_TO_MOLE / perWater);
        },
        [&] {
          if (gamma)
            w.Eq(1, 12, CONC(c), Z(c) * GAMMA(c));
          else
            w.Eq(1, 5, CONC(c), Z(c) * RHO);
        });
  });
}

// From the fugacity coefficients of the phase: in N/m2, or as an activity
// against P_REF.
template <class Walk>
void KZ_MF2CONC::Fugacity(Walk& w, bool activity) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  // Any PHASE text other than "Vapor" takes the liquid procedure and its coefficients.
  if (TextIs(w.Val(PHASE), "Vapor")) {
    const int call = activity ? 17 : 13;
    w.Call(Decl<KZProc_PFUGA_VAP>, 1, call, activity ? 86871304 : 86868144, 0, &list, T, P, Over(Z, list),
           Over(FUGA_COEFF_VAP, list));
    // A coefficient of 0.9 with P 10 and Z(c) 0.5 gives 4.5 bar: about 4.44 as an activity against
    // 1.01325, or 450000 as a fugacity in N/m2.
    if (activity)
      EachConcentration(w, *this, 18, [&](const char* c) { return FUGA_COEFF_VAP(c) * P * Z(c) / P_REF; });
    else
      EachConcentration(w, *this, 14, [&](const char* c) { return FUGA_COEFF_VAP(c) * P * (Z(c) * *BAR_TO_N_M2); });
  } else {
    const int call = activity ? 19 : 15;
    w.Call(Decl<KZProc_PFUGA_LIQ>, 1, call, activity ? 86872712 : 86869560, 0, &list, T, P, Over(Z, list),
           Over(FUGA_COEFF_LIQ, list));
    if (activity)
      EachConcentration(w, *this, 20, [&](const char* c) { return FUGA_COEFF_LIQ(c) * Z(c) * P / P_REF; });
    else
      EachConcentration(w, *this, 16, [&](const char* c) { return FUGA_COEFF_LIQ(c) * Z(c) * (P * *BAR_TO_N_M2); });
  }
}

// One basis, the first of the chain that CBASIS names; a basis that the
// component list cannot serve, or none, leaves CONC without equations.
template <class Walk>
void KZ_MF2CONC::EquationSection(Walk& w) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  const char* basis = w.Val(CBASIS);
  // Worked out before the chain because both molal bases test it: without water they fall through
  // to the last named branch, which notes the reason.
  const bool water = ValueContains(w.Val(*WATERID), w.Val(list));
  auto is = [&](const char* name) { return TextIs(basis, name); };
  if (is("Mole fraction")) {
    // The auto& return passes on the variable Z(c) itself; without it the lambda would deduce a
    // value type and return a copy.
    EachConcentration(
        w, *this, 1, [&](const char* c) -> auto& { return Z(c); });
  } else if (is("Mass fraction")) {
    if (KZ_ZOVRXNCFGMODEL* cfg = ConfigurationModelOf(*this, w))
      EachConcentration(w, *this, 2, [&](const char* c) { return Z(c) * cfg->MWS(c) / MW; });
  } else if (is("Molarity")) {
    EachConcentration(w, *this, 3, [&](const char* c) { return Z(c) * RHO; });
  } else if (is("Molality") && water) {
    Molality(w, false);
  } else if (is("Partial pressure")) {
    // A Z(c) of 0.2 at a P of 5 bar gives 1 bar, stated as 100000 N/m2.
    EachConcentration(w, *this, 6, [&](const char* c) { return Z(c) * P * *BAR_TO_N_M2; });
  } else if (is("Mass concentration")) {
    if (KZ_ZOVRXNCFGMODEL* cfg = ConfigurationModelOf(*this, w))
      EachConcentration(w, *this, 7, [&](const char* c) { return Z(c) * RHO * cfg->MWS(c); });
  } else if (is("Mole gamma")) {
    // The call fills GAMMA for the whole list at once, so it stands outside the loop over the
    // components.
    w.Call(Decl<KZProc_PACT_COEFF_LIQ>, 1, 8, 86864128, 0, &list, T, P, Over(Z, list), Over(GAMMA, list));
    EachConcentration(w, *this, 9, [&](const char* c) { return Z(c) * GAMMA(c); });
  } else if (is("Molal gamma") && water) {
    Molality(w, true);
  } else if (is("Fugacity")) {
    Fugacity(w, false);
  } else if (is("Activity")) {
    Fugacity(w, true);
  } else if (is("Molality") || is("Molal gamma")) {
    // Reached only when the water component is absent, since the branches above take these two
    // names when it is there.
    w.Note(CBASIS, "CBASIS \"%s\" needs the water component \"%s\" in the component list: CONC gets no equation",
             Shown(basis).text, Shown(w.Val(*WATERID)).text);
  } else {
    w.Note(CBASIS, "CBASIS \"%s\" is no concentration basis: CONC gets no equation", Shown(basis).text);
  }
}

KZ_DEFINE_PROTOCOL(KZ_MF2CONC, KZ_GENERICMODEL)
