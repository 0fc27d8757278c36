// The sensor's temperature, its property composition, the links to the phase
// sub-model its options chose and the phase properties that close them
// ("KZ_Eqn1" to "KZ_Eqn100", blocks 1 to 81). Each link has the sub-model's
// member on the left and takes block N - 6 for statement N; composition
// links run over the components both lists hold.
#include "analysis/stream_sensor.h"

#include "frame/value_helpers.h"
#include "properties/conventions.h"

using expr::Sum;

namespace {

// sub = own, as statement N in block N - 6.
template <class Walk>
void Link(Walk& w, int statement, expr::Term sub, expr::Term own) {
  Equal(w, statement - 6, statement, sub, own);
}

// sub(j) = j for each component j of both lists, in the order that the
// sub-model's list intersected with the sensor's gives.
template <class Walk, class SubModel, class SubArray, class OwnArray>
void CompositionLink(Walk& w, int statement, SubModel& subModel, SubArray& sub, OwnArray& own,
                     KZ_COMPONENTLISTNAME& list) {
  KZ_SetValue common = w.Val(*subModel.ComponentList());
  common *= w.Val(list);
  auto&& subElements = Ref(sub);
  auto&& ownElements = Ref(own);
  w.ForS(common, [&](KZ_StringSetIter& j) { Link(w, statement, subElements(w.Val(j)), ownElements(w.Val(j))); });
}

// MW as the stream's mean molar weight, in block 81.
template <class Walk, class S>
void MeanMolarWeight(Walk& w, S& s, int statement) {
  w.Eq(81, statement, s.MW,
       Sum(w.Val(*s.ComponentList()), [&](const char* i) { return expr::Term(Ref(s.MWC)(i)) * Ref(s.Z)(i); }));
}

// mass = molar * weight, in block 81.
template <class Walk>
void MassDensity(Walk& w, int statement, expr::Term mass, expr::Term molar, expr::Term weight) {
  EqualsProduct(w, 81, statement, mass, molar, weight);
}

}  // namespace

template <class Walk>
void KZ_STRMSENSOR::PhaseEquations(Walk& w) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  const bool calculates = TextIs(w.Val(CALCPHASEPROPS), "Yes");
  const char* phases = w.Val(VALIDPHASES);

  if (calculates)
    w.Eq(1, 1, T, TFLASH);
  else
    w.Eq(1, 2, T, TSTREAM);

  // The property composition: the first row that holds, one equation per component.
  auto propertyComposition = [&](int statement, auto&& residual) {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) { w.Eq(2, statement, residual(w.Val(i))); });
  };
  auto equalTo = [&](int statement, auto& source) {
    auto&& elements = Ref(source);
    propertyComposition(statement, [&](const char* i) { return ZPROPS(i) - elements(i); });
  };
  const char* phase = w.Val(PROPPHASE);
  auto inLiquidSet = [&] {
    return ValueContains(phases, KZ_StrSetValue("Liquid-FreeWater\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"")) != 0;
  };
  if (TextIs(w.Val(CALCPHASEPROPS), "No") || TextIs(phases, "Vapor-Only") || TextIs(phases, "Liquid-Only") ||
      TextIs(phase, "Total"))
    equalTo(3, Z);
  else if (TextIs(phase, "Vapor"))
    equalTo(4, Y);
  else if (TextIs(phase, "1st liquid") && inLiquidSet())
    equalTo(5, X1);
  else if (TextIs(phase, "2nd liquid") && inLiquidSet())
    equalTo(6, X2);
  else if (TextIs(phase, "Liquid") && TextIs(phases, "Vapor-Liquid"))
    equalTo(7, X);
  else if (TextIs(phase, "Liquid") && inLiquidSet())
    propertyComposition(8, [&](const char* i) { return (LF1 + LF2) * ZPROPS(i) - (LF1 * X1(i) + LF2 * X2(i)); });

  // The links: the stream's pressure, enthalpy and composition go in; the
  // temperature, the phase split and the phase properties come back.
  w.ForI(OneIf(Calculates(w, "Vapor-Only")), [&](KZ_IntegerSetIter& i) {
    KZ_PROPS_VAPOR& s = (*PVAP)(w.Val(i));
    Link(w, 9, s.T, TFLASH);
    Link(w, 10, s.P, P);
    CompositionLink(w, 11, s, s.Y, Z, list);
    Link(w, 12, s.H, H);
    Link(w, 13, s.RHO, RHO);
    Link(w, 14, s.MW, MW);
  });
  w.ForI(OneIf(Calculates(w, "Liquid-Only")), [&](KZ_IntegerSetIter& i) {
    KZ_PROPS_LIQUID& s = (*PLIQ)(w.Val(i));
    Link(w, 15, s.T, TFLASH);
    Link(w, 16, s.P, P);
    CompositionLink(w, 17, s, s.X, Z, list);
    Link(w, 18, s.H, H);
    Link(w, 19, s.RHO, RHO);
    Link(w, 20, s.MW, MW);
  });
  w.ForI(OneIf(Calculates(w, "Liquid-FreeWater")), [&](KZ_IntegerSetIter& i) {
    KZ_PROPS_LWE& s = (*PLIQW)(w.Val(i));
    Link(w, 21, s.T, TFLASH);
    Link(w, 22, s.P, P);
    CompositionLink(w, 23, s, s.Z, Z, list);
    CompositionLink(w, 24, s, s.X1, X1, list);
    CompositionLink(w, 25, s, s.X2, X2, list);
    Link(w, 26, s.LF1, LF1);
    Link(w, 27, s.LF2, LF2);
    Link(w, 28, s.H, H);
    Link(w, 29, s.HL1, HL1);
    Link(w, 30, s.HL2, HL2);
    Link(w, 31, s.RHOL1, RHOL1);
    Link(w, 32, s.RHOL2, RHOL2);
    Link(w, 33, s.MWL1, MWL1);
    Link(w, 34, s.MWL2, MWL2);
  });
  w.ForI(OneIf(Calculates(w, "Vapor-Liquid")), [&](KZ_IntegerSetIter& i) {
    KZ_PROPS_FLASH2& s = (*PFLASH2)(w.Val(i));
    Link(w, 35, s.T, TFLASH);
    Link(w, 36, s.P, P);
    CompositionLink(w, 37, s, s.Z, Z, list);
    CompositionLink(w, 38, s, s.X, X, list);
    CompositionLink(w, 39, s, s.Y, Y, list);
    Link(w, 40, s.VF, VF);
    Link(w, 41, s.LF, LF);
    Link(w, 42, s.H, H);
    Link(w, 43, s.HL, HL);
    Link(w, 44, s.HV, HV);
    Link(w, 45, s.RHOV, RHOV);
    Link(w, 46, s.RHOL, RHOL);
    Link(w, 47, s.MWV, MWV);
    Link(w, 48, s.MWL, MWL);
  });
  // The free-water and the three-phase flash link the same members.
  auto threePhaseLinks = [&](auto& s, int first) {
    Link(w, first, s.T, TFLASH);
    Link(w, first + 1, s.P, P);
    CompositionLink(w, first + 2, s, s.Z, Z, list);
    CompositionLink(w, first + 3, s, s.X1, X1, list);
    CompositionLink(w, first + 4, s, s.X2, X2, list);
    CompositionLink(w, first + 5, s, s.Y, Y, list);
    Link(w, first + 6, s.VF, VF);
    Link(w, first + 7, s.LF1, LF1);
    Link(w, first + 8, s.LF2, LF2);
    Link(w, first + 9, s.H, H);
    Link(w, first + 10, s.HL1, HL1);
    Link(w, first + 11, s.HL2, HL2);
    Link(w, first + 12, s.HV, HV);
    Link(w, first + 13, s.RHOV, RHOV);
    Link(w, first + 14, s.RHOL1, RHOL1);
    Link(w, first + 15, s.RHOL2, RHOL2);
    Link(w, first + 16, s.MWV, MWV);
    Link(w, first + 17, s.MWL1, MWL1);
    Link(w, first + 18, s.MWL2, MWL2);
  };
  w.ForI(OneIf(Calculates(w, "Vapor-Liquid-FreeWater")),
         [&](KZ_IntegerSetIter& i) { threePhaseLinks((*PFLASH2W)(w.Val(i)), 49); });
  w.ForI(OneIf(Calculates(w, "Vapor-Liquid-Liquid")),
         [&](KZ_IntegerSetIter& i) { threePhaseLinks((*PFLASH3)(w.Val(i)), 68); });

  // The phase-property closure: the mixture density from the phase fractions
  // (the last liquid's fraction written from the others, the literal 1 an
  // integer on the left), the phase and mixture mass densities.
  if (!calculates) return;
  if (TextIs(phases, "Liquid-FreeWater")) {
    MeanMolarWeight(w, *this, 87);
    MixtureDensity(w, 81, 88, RHO, LF1, RHOL1, RHOL2);
    MassDensity(w, 89, RHOML1, RHOL1, MWL1);
    MassDensity(w, 90, RHOML2, RHOL2, MWL2);
  } else if (TextIs(phases, "Vapor-Liquid")) {
    MeanMolarWeight(w, *this, 91);
    MixtureDensity(w, 81, 92, RHO, VF, RHOV, RHOL);
    MassDensity(w, 93, RHOML, RHOL, MWL);
    MassDensity(w, 94, RHOMV, RHOV, MWV);
  } else if (TextIs(phases, "Vapor-Liquid-Liquid") || TextIs(phases, "Vapor-Liquid-FreeWater")) {
    MeanMolarWeight(w, *this, 95);
    MixtureDensity(w, 81, 96, RHO, VF, RHOV, LF1, RHOL1, RHOL2);
    MassDensity(w, 97, RHOML1, RHOL1, MWL1);
    MassDensity(w, 98, RHOML2, RHOL2, MWL2);
    MassDensity(w, 99, RHOMV, RHOV, MWV);
  }
  MassDensity(w, 100, RHOM, RHO, MW);
}

KZ_EQUATION_PART(KZ_STRMSENSOR, PhaseEquations)
