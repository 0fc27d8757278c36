/*
 * Assigns the starting values of an equilibrium reaction's rate law and evaluates the products its
 * driving force is built from. Statements first sets defaults that need no reaction record, then
 * derives ACTIVECOMPS from the record, and hands over to InitialDrivingForces for concentrations
 * or activities. The Prod functions share ProductOverReaction and read current element values, so
 * the elements must be assigned before CONCPROD is computed from them.
 */
#include "reactions/equilrxnrate.h"

#include <cmath>

#include "frame/value_helpers.h"
#include "reactions/configuration_model_of.h"
#include "reactions/names_configuration.h"

const char* KZ_EQUILRXNRATE::KZ_ContainerId() { return "Model EQUILRXNRATE\tV7.2"; }

// The position counter advances for the omitted name too, so n counts places in the whole set; -1
// matches no place. A missing reaction record gives the empty product, 1, and a missing
// coefficient counts as 0, which turns a power into 1.
template <class Factor>
double KZ_EQUILRXNRATE::ProductOverReaction(int n, Factor factor) {
  double product = 1.0;
  ReadsCurrent current;
  const Reaction reaction = ReactionOf(current);
  if (!reaction.record) return product;
  int at = 0;
  EachName(ReactantsAndProducts(current, *reaction.record), [&](const char* i) {
    KZ_REALVARIABLE* nu = Coefficient(current, reaction.cfg, *reaction.record, reaction.name, i);
    if (at++ != n) product *= factor(i, nu ? nu->v() : 0.0);
  });
  return product;
}

// A factor whose element is missing is 1.
namespace {
// The floor keeps a zero base with a negative exponent finite: base 0 and exponent -1 give 1e35
// instead of infinity. It also keeps a negative base from yielding NaN under a fractional
// exponent.
double PowerOfAtLeast(KZ_REALVARIABLE* base, double exponent) {
  return base ? std::pow(MaxOfTwo(base->v(), 1e-35), exponent) : 1.0;
}
double ValueOr1(KZ_REALVARIABLE* factor) { return factor ? factor->v() : 1.0; }
}  // namespace

double KZ_EQUILRXNRATE::Prod77567168(int n) {
  return ProductOverReaction(n, [&](const char* i, double nu) { return PowerOfAtLeast(Element(CONCUSER, i), nu); });
}
double KZ_EQUILRXNRATE::Prod77577912(int n) {
  return ProductOverReaction(n, [&](const char* i, double) { return ValueOr1(Element(COMPDRVFORCETERM, i)); });
}
double KZ_EQUILRXNRATE::Prod77611640(int n) {
  return ProductOverReaction(n, [&](const char* i, double nu) { return PowerOfAtLeast(Element(A, i), nu); });
}
double KZ_EQUILRXNRATE::Prod77621480(int n) {
  return ProductOverReaction(n, [&](const char* i, double) { return ValueOr1(Element(COMPDRVFORCETERM, i)); });
}

void KZ_EQUILRXNRATE::Statements(Assigner& a) {
  DataCheck check(*this);
  const Reaction reaction = ReactionOf(a);
  // The activity equations divide P by this, so at P = 1.01325 a fugacity coefficient of 1 leaves
  // the activity equal to the mole fraction.
  a.Set(1, P_REF, 1.01325);
  a.Set(2, EPS, 1e-8);
  const YWValue components = a.Val(*ComponentList());
  EachName(components, [&](const char* i) { a.Set(3, ZEQ(i), 0.0); });
  EachName(components, [&](const char* i) { a.Set(4, FUGA_COEFF_VAP(i), 1.0); });
  EachName(components, [&](const char* i) { a.Set(5, FUGA_COEFF_LIQ(i), 1.0); });
  EachName(components, [&](const char* i) { a.Set(6, A(i), 0.0); });
  EachName(components, [&](const char* i) { a.Spec(7, A(i), 1); });
  EachName(components, [&](const char* i) { a.Set(8, GAMMA(i), 1.0); });
  // Until a holder names the configuration (the round after the one that
  // made this model) nothing is missing yet.
  if (!reaction.record && !NamesConfiguration(IRXNCFG)) return;
  if (!reaction.record)
    return check.Note("configuration \"%s\" has no reaction \"%s\"", Shown(reaction.cfg.v()).text,
                      Shown(reaction.name).text);
  // Must precede the loops below, which walk this set and index arrays dimensioned over it.
  a.Derive(9, ACTIVECOMPS, KZ_SetValue(ReactantsAndProducts(a, *reaction.record)), "its reaction's record");
  EachName(a.Val(ACTIVECOMPS), [&](const char* i) { a.Set(10, COMPDRVFORCETERM(i).LOWER(), 0); });
  EachName(a.Val(ACTIVECOMPS), [&](const char* i) { a.Set(11, CONCUSER(i).LOWER(), 0); });
  NameConfiguration(a, 12, IRXNCFG, EQUILCALC.IRXNCFG);
  a.Set(13, CONCPROD.LOWER(), 0);
  // Starting CONCPROD at the equilibrium constant makes the difference KEQ - CONCPROD in the
  // dynamic rate equation zero.
  a.Set(14, CONCPROD, a.Val(Ref(KEQ)(reaction.name)));
  InitialDrivingForces(a, reaction, check);
}

// Ordinals 15 to 22: the driving-force variables from the current state, by
// the formulas of the equations.
void KZ_EQUILRXNRATE::InitialDrivingForces(Assigner& a, const Reaction& reaction, DataCheck& check) {
  KZ_ZOVRXNPARAMUNION& record = *reaction.record;
  const KeqPath path = EquilibriumPath(a, reaction.cfg, record);
  const int type = a.Val(IRXNCONCTYPE);
  if (path == KeqPath::kCorrelation && !ConfigurationLacksConcentrationTypeOf(a, reaction.cfg, reaction.name, type)) {
    KZ_MF2CONC* concentrations = Concentrations(a);
    EachName(a.Val(ACTIVECOMPS), [&](const char* i) {
      // Inverts c = CONCUSER * CONCUNITCONV1 + CONCUNITCONV2, the same relation the equation
      // section states.
      if (KZ_POS_LARGE* c = concentrations ? Element(concentrations->CONC, i) : nullptr)
        a.Set(15, CONCUSER(i), (a.Val(*c) - a.Val(record.CONCUNITCONV2)) / a.Val(record.CONCUNITCONV1));
      else
        check.Note("DRVFORCE(%d) holds no concentration of %s, which therefore has no equation", type, Shown(i).text);
    });
  } else if (path == KeqPath::kRigorous) {
    const char* phase = a.Val(record.PHASE);
    // Walks the whole component list, not just ACTIVECOMPS, because the fugacity and activity
    // coefficient procedures take ZEQ over all components.
    EachName(a.Val(*ComponentList()), [&](const char* i) {
      KZ_REALVARIABLE* z = Element(Ref(Z), phase, i);
      if (!z)
        return check.Note("Z(%s, %s) is missing, so ZEQ(%s) has no equation", Shown(phase).text, Shown(i).text,
                          Shown(i).text);
      // The mole fraction serves as the first activity, which amounts to a coefficient of 1.
      a.Set(19, A(i), a.Val(*z));
      a.Set(20, ZEQ(i), a.Val(*z));
    });
  }
  // Without distinct equations the rate equation does not read CONCPROD, so no product is needed.
  if (!reaction.classRecord || !TextIs(a.Val(reaction.classRecord->USEDISTINCTSSRATEEQN), "Yes") ||
      path == KeqPath::kNone)
    return;
  const bool standard = StandardPower(a, ConfigurationModelOf(*this, a));
  if (path == KeqPath::kRigorous)
    return a.Set(standard ? 21 : 22, CONCPROD, standard ? Prod77611640(-1) : Prod77621480(-1));
  if (standard) return a.Set(16, CONCPROD, Prod77567168(-1));
  // These terms must be set before the product below reads them. Concentrations 2 and 8 with
  // coefficients -1 and 1 give terms 0.5 and 8, hence CONCPROD 4. The added 1e-35 keeps a zero
  // concentration finite under a negative coefficient.
  EachName(a.Val(ACTIVECOMPS), [&](const char* i) {
    KZ_REALVARIABLE* nu = Coefficient(a, reaction.cfg, record, reaction.name, i);
    if (nu) a.Set(17, COMPDRVFORCETERM(i), std::pow(a.Val(CONCUSER(i)) + 1e-35, a.Val(*nu)));
  });
  a.Set(18, CONCPROD, Prod77577912(-1));
}

KZ_DEFINE_PROTOCOL(KZ_EQUILRXNRATE, KZ_GENERICMODEL)
