/*
 * Gives one reaction's parameter record its index sets, default values, bounds and unit factors.
 * IndexSets sizes the arrays from the reaction's class and switches with ordinals 1 to 7, and
 * Statements carries on from 8 through four groups of assignments. The tests for an equilibrium
 * constant and for the correlation decide both which elements exist and which get defaults, so
 * both places must use the same condition. Within a group order matters: a general default comes
 * first, and a later statement replaces it where the unit or phase calls for another value.
 */
#include "reactions/zovrxnparamunion.h"

#include "frame/value_helpers.h"
#include "reactions/pressure_units.h"
#include "types/data_access.h"

namespace {
// A rate unit and the size of one unit in kmol/(m3 s) or kmol/(kg s).
struct RateUnit {
  const char* name;
  double factor;
  bool integer;  // the factor is handed over as an integer
};
// Factors are worked out from the unit names: one kmol/cum-hr is 1/3600 = 0.00027777778 kmol/(m3
// s), and one mol/cc-s is 0.001 kmol over 0.000001 m3, which is 1000.
constexpr RateUnit kVolumeRateUnits[] = {{"kmol/cum-s", 1, true},
                                         {"lbmol/cuft-hr", 0.004449573, false},
                                         {"kmol/cum-hr", 0.00027777778, false},
                                         {"mol/cc-s", 1000, false}};
// Numerator and denominator scale alike here, so the mass units cancel: lbmol/lb-hr keeps only the
// 1/3600 of the hour, and mol/gm-s is exactly 1.
constexpr RateUnit kCatalystRateUnits[] = {{"kmol/kg-s", 1, true},
                                           {"lbmol/lb-hr", 0.00027777778, false},
                                           {"kmol/kg-hr", 0.00027777778, false},
                                           {"mol/gm-s", 1, false}};

// The first unit of the table that `unit` names assigns the factor, with the
// ordinals from `first` on.
template <size_t N>
void AssignRateUnit(Assigner& a, int first, const RateUnit (&units)[N], const char* unit, KZ_REALVARIABLE& factor) {
  for (size_t k = 0; k < N; ++k) {
    if (!TextIs(unit, units[k].name)) continue;
    // The ordinal follows the table position, so reordering a table renumbers its statements: with
    // first = 54, "mol/cc-s" at k = 3 becomes statement 57.
    const int ordinal = first + static_cast<int>(k);
    if (units[k].integer)
      a.Set(ordinal, factor, static_cast<int>(units[k].factor));
    else
      a.Set(ordinal, factor, units[k].factor);
    // A unit that matches no entry falls out of the loop without an assignment, which leaves the
    // factor at the 1.0 of statement 53.
    return;
  }
}
}  // namespace

const char* KZ_ZOVRXNPARAMUNION::KZ_ContainerId() { return "Structure ZOVRXNPARAMUNION\tV7.2"; }

// ZREAC is declared without a KZ_DIM, unlike ZPROD, so it gets its index set here; statements 45
// and 46 index it by the same component list.
void KZ_ZOVRXNPARAMUNION::RecordDims() { Bind(*this, ZREAC, *ComponentList()); }

bool KZ_ZOVRXNPARAMUNION::NeedsEquilibriumConstant(Assigner& a) {
  return (TextIs(a.Val(REVERSIBLE), "Yes") && TextIs(a.Val(REVPARAMCALC), "Automatic")) ||
         TextIs(a.Val(RXNCLASS), "Equil");
}

// PROPOPTION is the configuration's option; a union that stands alone reads
// what the host links it to.
bool KZ_ZOVRXNPARAMUNION::UsesCorrelation(Assigner& a) {
  return TextIs(a.Val(KEQMETHOD), "Correlation") || TextIs(a.Val(*PROPOPTION), "Simple");
}

void KZ_ZOVRXNPARAMUNION::IndexSets(Assigner& a) {
  a.IndexSet(1, KZ_KEQCOEF_SET1, OneIf(NeedsEquilibriumConstant(a) && UsesCorrelation(a)));
  a.IndexSet(2, KZ_KEQCOEF_SET2, KZ_IntSetValue("1\":4\""));
  a.IndexSet(3, KZ_DTEQ_SET1, OneIf(NeedsEquilibriumConstant(a)));
  a.IndexSet(4, KZ_POWERLAW_SET1, OneIf(TextIs(a.Val(RXNCLASS), "PowerLaw")));
  a.IndexSet(5, KZ_LHHW_SET1, OneIf(TextIs(a.Val(RXNCLASS), "LHHW")));
  a.IndexSet(6, KZ_GLHHW_SET1, OneIf(TextIs(a.Val(RXNCLASS), "GLHHW")));
  a.IndexSet(7, KZ_EQUIL_SET1, OneIf(TextIs(a.Val(RXNCLASS), "Equil")));
}

void KZ_ZOVRXNPARAMUNION::Statements(Assigner& a) {
  KineticDefaults(a);
  EquilibriumDefaults(a);
  HeatOfReactionDefaults(a);
  UnitConversions(a);
}

// Ordinals 8 to 29: switches, kinetic factor and the exponents.
void KZ_ZOVRXNPARAMUNION::KineticDefaults(Assigner& a) {
  a.Set(8, REVERSIBLE, "No");
  a.Set(9, ISUBCLS, 1);
  a.Spec(10, PRE_EXP, 4);
  a.Set(11, PRE_EXP, 0);
  a.Set(12, PRE_EXP.LOWER(), 0);
  a.Spec(13, ACT_ENERGY, 4);
  a.Set(14, ACT_ENERGY, 0);
  a.Spec(15, TEMP_EXP, 4);
  a.Set(16, TEMP_EXP, 0);
  a.Set(17, TEMP_EXP.LOWER(), 0);
  a.Set(18, TEMP_EXP.UPPER(), 3);
  a.Spec(19, TREF, 4);
  a.Set(20, TREF, 25);
  EachName(a.Val(ACTIVECOMPS), [&](const char* i) { a.Spec(21, EXPONENT(i), 4); });
  EachName(a.Val(ACTIVECOMPS), [&](const char* i) { a.Set(22, EXPONENT(i), 1); });
  EachName(a.Val(ACTIVECOMPS), [&](const char* i) { a.Set(23, EXPONENT(i).LOWER(), 0); });
  EachName(a.Val(ACTIVECOMPS), [&](const char* i) { a.Set(24, EXPONENT(i).UPPER(), 5); });
  // The reverse driving force starts from all components of the reaction: reactants A and B,
  // product C and active component A give A, B and C. Otherwise statement 25 is not issued, and
  // the loops below run over what ACTIVECOMPSREV already holds.
  if (TextIs(a.Val(REVERSIBLE), "Yes") && !TextIs(a.Val(RXNCLASS), "Equil")) {
    YWValue components = a.Val(REACTANTS);
    components += a.Val(PRODUCTS);
    components += a.Val(ACTIVECOMPS);
    a.Set(25, ACTIVECOMPSREV, KZ_SetValue(components));
  }
  EachName(a.Val(ACTIVECOMPSREV), [&](const char* i) { a.Spec(26, EXPONENTREV(i), 4); });
  EachName(a.Val(ACTIVECOMPSREV), [&](const char* i) { a.Set(27, EXPONENTREV(i), 0); });
  EachName(a.Val(ACTIVECOMPSREV), [&](const char* i) { a.Set(28, EXPONENTREV(i).LOWER(), -5); });
  EachName(a.Val(ACTIVECOMPSREV), [&](const char* i) { a.Set(29, EXPONENTREV(i).UPPER(), 5); });
}

// Ordinals 30 to 35: the correlation coefficients and the temperature approach.
void KZ_ZOVRXNPARAMUNION::EquilibriumDefaults(Assigner& a) {
  const KZ_IntSetValue needed = OneIf(NeedsEquilibriumConstant(a) && UsesCorrelation(a));
  const KZ_IntSetValue numbers("1\":4\"");
  // Visits KEQCOEF(1,1) to KEQCOEF(1,4), or nothing when `needed` is empty, so no element outside
  // KZ_KEQCOEF_SET1 is touched. Each call is a full pass, which keeps one ordinal per pass.
  auto eachCoefficient = [&](auto body) {
    EachNumber(needed, [&](int i) { EachNumber(numbers, [&](int j) { body(KEQCOEF(i, j)); }); });
  };
  eachCoefficient([&](KZ_REALVARIABLE& k) { a.Set(30, k, 0); });
  eachCoefficient([&](KZ_REALVARIABLE& k) { a.Spec(31, k, 4); });
  eachCoefficient([&](KZ_REALVARIABLE& k) { a.Set(32, k.LOWER(), -1e15); });
  eachCoefficient([&](KZ_REALVARIABLE& k) { a.Set(33, k.UPPER(), 1e15); });
  const KZ_IntSetValue approach = OneIf(NeedsEquilibriumConstant(a));
  EachNumber(approach, [&](int i) { a.Set(34, DTEQ(i), 0.0); });
  EachNumber(approach, [&](int i) { a.Spec(35, DTEQ(i), 4); });
}

// Ordinals 36 to 51: the reference data of the heat of reaction.
void KZ_ZOVRXNPARAMUNION::HeatOfReactionDefaults(Assigner& a) {
  a.Spec(36, TREF_DH, 4);
  a.Set(37, TREF_DH, 25.0);
  a.Spec(38, PREF_DH, 4);
  a.Set(39, PREF_DH, 1.01325);
  a.Set(40, PHASE_DH, "Vapor");
  // Numbered liquid phases share one reference phase: a PHASE of "Liquid2" gives "Liquid", and a
  // phase outside the three names gives "Vapor".
  if (ValueContains(a.Val(PHASE), KZ_StrSetValue("Liquid\"Liquid1\"Liquid2\"")))
    a.Set(41, PHASE_DH, "Liquid");
  else
    a.Set(42, PHASE_DH, "Vapor");
  a.Set(43, DHOPT, "Calculated");
  a.Spec(44, DHRXNREF, 4);
  EachName(a.Val(*ComponentList()), [&](const char* i) { a.Spec(45, ZREAC(i), 4); });
  EachName(a.Val(*ComponentList()), [&](const char* i) { a.Set(46, ZREAC(i), 0.0); });
  EachName(a.Val(*ComponentList()), [&](const char* i) { a.Spec(47, ZPROD(i), 4); });
  EachName(a.Val(*ComponentList()), [&](const char* i) { a.Set(48, ZPROD(i), 0.0); });
  a.Spec(49, SUMREAC, 4);
  a.Spec(50, SUMPROD, 4);
  a.Set(51, HASIONS, "No");
}

// Ordinals 52 to 85: the rate-unit factor and the pressure-unit factors.
void KZ_ZOVRXNPARAMUNION::UnitConversions(Assigner& a) {
  a.Spec(52, RATEUNITCONV, 4);
  a.Set(53, RATEUNITCONV, 1.0);
  // Only "Reac-Vol" reads RATEUNITVOL; every other basis is taken as per catalyst mass and reads
  // RATEUNITCATWT. Each table has four units, so the ordinals 54 to 57 and 58 to 61 do not
  // overlap.
  if (TextIs(a.Val(RBASIS), "Reac-Vol"))
    AssignRateUnit(a, 54, kVolumeRateUnits, a.Val(RATEUNITVOL), RATEUNITCONV);
  else
    AssignRateUnit(a, 58, kCatalystRateUnits, a.Val(RATEUNITCATWT), RATEUNITCONV);
  AssignPressureConversion(a, 62, a.Val(CBASIS), a.Val(PRESUNIT), CONCUNITCONV1, CONCUNITCONV2);
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNPARAMUNION, KZ_RXNCLSDEFSTRUCT)
