// The variable and parameter type catalogues as a whole: bounds, which static
// answers each default, literal kinds, valid lists and construction. Each
// row's own values are checked by the two catalogue table tests.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/totals.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

namespace {

// Checks the type catalogues as a whole: which object answers each default, what kind and value it
// holds, and what construction does with it. The factory templates reduce every type to a plain
// function pointer, so tables can be generated from the .def lists and loops can build any row
// with either flag. Where a default lives is tested by comparing KZ_Value pointers, what it holds
// by comparing values. Host objects built with false serve as the baseline for both. Each test
// builds its own objects, and the tables they share are const.
template <class T, class Base = KZ_REALVARIABLE>
std::unique_ptr<Base> Make(bool complete) {
  return std::unique_ptr<Base>(new T(complete));
}

// Through the parameterless construction entry.
template <class T>
std::unique_ptr<KZ_VarParam> MakeParameterless() {
  // No argument is passed, so this reaches the constructor a plain declaration such as "KZ_ONOFF
  // onOff;" uses, which Make never does because it always hands over the flag.
  return std::unique_ptr<KZ_VarParam>(new T);
}

// Every type of both tables, listed from the tables themselves.
struct VariableRow {
  const char* type;
  // A function pointer suffices because each Make instantiation has this same signature, whatever
  // type it builds.
  std::unique_ptr<KZ_REALVARIABLE> (*make)(bool);
};
// The macro turns each entry of the list into one row: an entry named DENS_MASS becomes
// {"DENS_MASS", Make<KZ_DENS_MASS>}. The trailing "..." swallows the columns this test does not
// need. A type that does not derive from KZ_REALVARIABLE would fail to compile here.
const VariableRow kAllVariableTypes[] = {
#define VARTYPE(NAME, BASE, ...) {#NAME, Make<KZ_##NAME>},
#include "types/variable_types.def"
};
// Ties the generated table to the library's own total, so an entry added to or dropped from one
// side alone stops the build.
static_assert(std::size(kAllVariableTypes) == totals::kVariableTypes);

template <class T>
std::unique_ptr<KZ_STRINGPARAMETER> MakeIfString(bool complete) {
  // This has to be if constexpr: for a type that is not a string parameter, the discarded branch
  // would not compile, as its pointer does not convert to KZ_STRINGPARAMETER.
  if constexpr (std::is_base_of_v<KZ_STRINGPARAMETER, T>)
    return Make<T, KZ_STRINGPARAMETER>(complete);
  else
    return nullptr;
}
struct StringRow {
  const char* type;
  std::unique_ptr<KZ_STRINGPARAMETER> (*make)(bool);  // null result: not a string type
};
// Keeps a row for the other parameter types too, so that the size can be compared with the full
// total; users must skip rows whose make returns null.
const StringRow kAllParameterTypes[] = {
#define PARAMTYPE(NAME, BASE, ...) {#NAME, MakeIfString<KZ_##NAME>},
#include "types/parameter_types.def"
};
static_assert(std::size(kAllParameterTypes) == totals::kParameterTypes);

// ------------------------------------------------------------ variable types

// Every chain replaces the value and both bounds, and the value lies within
// them; only COMPONENTATTRIBUTE keeps the host's bounds.
TEST(VariableTypes, EveryTypeStartsWithinItsBounds) {
  KZ_REALVARIABLE host(false);
  for (const auto& row : kAllVariableTypes) {
    SCOPED_TRACE(row.type);
    auto v = row.make(true);
    const bool hostBounds = std::string(row.type) == "COMPONENTATTRIBUTE";
    // Pointers are compared here, not values. hostBounds is the expected outcome, so one line
    // demands the host's own object for COMPONENTATTRIBUTE and a different object for every other
    // type.
    EXPECT_EQ(v->KZ_DefaultLOWER() == host.KZ_DefaultLOWER(), hostBounds);
    EXPECT_EQ(v->KZ_DefaultUPPER() == host.KZ_DefaultUPPER(), hostBounds);
    // Has no exception: COMPONENTATTRIBUTE also replaces its value, although it keeps the bounds.
    EXPECT_NE(v->KZ_DefaultVALUE(), host.KZ_DefaultVALUE());
    if (hostBounds) continue;
    const double value = v->KZ_DefaultVALUE()->value().Real();
    // Equality with a bound is allowed. For MASSFRACTION_WIDE the two checks read 0 <= 0.5 <=
    // 1e30.
    EXPECT_LE(v->KZ_DefaultLOWER()->value().Real(), value);
    EXPECT_LE(value, v->KZ_DefaultUPPER()->value().Real());
  }
}

// ------------------------------------------------ where each default lives

enum Relation {
  kShared,    // the very same static: the accessor is inherited
  kOwnEqual,  // a static of its own that holds an equal value
  kOwn,       // a static of its own
};

// One comparison of two defaults. The pointers are borrowed from the accessors and are not freed
// here.
struct Where {
  const char* what;
  KZ_Value* tested;
  KZ_Value* other;
  Relation relation;
};

void ExpectRelation(const Where& w) {
  SCOPED_TRACE(w.what);
  if (w.relation == kShared) {
    // The same object needs no comparison of contents, hence the early return.
    EXPECT_EQ(w.tested, w.other);
    return;
  }
  EXPECT_NE(w.tested, w.other);
  // Only kOwnEqual compares contents. A kOwn row asks for nothing but distinct objects and would
  // pass even if both held the same value.
  if (w.relation == kOwnEqual) {
    EXPECT_EQ(w.tested->kind(), w.other->kind());
    EXPECT_TRUE(w.tested->value() == w.other->value());
  }
}

TEST(VariableTypes, InheritedDefaultsAreTheBasesObjects) {
  KZ_REALVARIABLE host(false);
  KZ_DENS_MASS densMass;
  KZ_DENS_MASS_LIQ densMassLiq;
  KZ_ENTR_MOL entrMol;
  KZ_ENTR_MOL_VAP entrMolVap;
  KZ_GIBBS_MOL gibbsMol;
  KZ_GIBBS_MOL_VAP gibbsMolVap;
  KZ_ACT_COEFF actCoeff;
  KZ_ACT_COEFF_LIQ actCoeffLiq;
  KZ_FRACTION fraction;
  KZ_MASSFRACTION massFraction;
  // Two objects of one type, for the "second object" row: a default belongs to the class, so both
  // must return the same pointer.
  KZ_MASSFRACTION_WIDE massFractionWide, secondMassFractionWide;
  KZ_FLOW_MASS flowMass;
  KZ_FLOW_MASS_REV flowMassRev;
  KZ_FLOW_MASS_LIQ_REV flowMassLiqRev;
  KZ_ANGLE angle;
  KZ_ANGLE_RAD angleRad;
  KZ_COMPONENTATTRIBUTE componentAttribute;
  KZ_POLATTRATES polAttRates;
  KZ_CONC_MASS concMass;

  // Each row names the class expected to supply the default, which need not be the direct base.
  // MASSFRACTION_WIDE takes its quantity from MASSFRACTION but its value and lower bound from
  // FRACTION, and has an upper bound of its own. GIBBS_MOL_VAP repeats its base's five defaults in
  // separate objects, whereas the ENTR_MOL_VAP rows expect inherited ones. Moving a default to
  // another level of a chain therefore fails here even if its value stays the same.
  const Where cases[] = {
      {"DENS_MASS_LIQ value", densMassLiq.KZ_DefaultVALUE(), densMass.KZ_DefaultVALUE(), kShared},
      {"DENS_MASS_LIQ upper", densMassLiq.KZ_DefaultUPPER(), densMass.KZ_DefaultUPPER(), kShared},
      {"ENTR_MOL_VAP lower", entrMolVap.KZ_DefaultLOWER(), entrMol.KZ_DefaultLOWER(), kShared},
      {"ENTR_MOL_VAP quantity", entrMolVap.KZ_DefaultPHYSICALQUANTITY(), entrMol.KZ_DefaultPHYSICALQUANTITY(), kShared},
      {"ENTR_MOL_VAP unit", entrMolVap.KZ_DefaultBASEUOMNAME(), entrMol.KZ_DefaultBASEUOMNAME(), kShared},
      {"ANGLE_RAD unit", angleRad.KZ_DefaultBASEUOMNAME(), angle.KZ_DefaultBASEUOMNAME(), kShared},
      {"GIBBS_MOL_VAP value", gibbsMolVap.KZ_DefaultVALUE(), gibbsMol.KZ_DefaultVALUE(), kOwnEqual},
      {"GIBBS_MOL_VAP lower", gibbsMolVap.KZ_DefaultLOWER(), gibbsMol.KZ_DefaultLOWER(), kOwnEqual},
      {"GIBBS_MOL_VAP upper", gibbsMolVap.KZ_DefaultUPPER(), gibbsMol.KZ_DefaultUPPER(), kOwnEqual},
      {"GIBBS_MOL_VAP quantity", gibbsMolVap.KZ_DefaultPHYSICALQUANTITY(), gibbsMol.KZ_DefaultPHYSICALQUANTITY(),
       kOwnEqual},
      {"GIBBS_MOL_VAP unit", gibbsMolVap.KZ_DefaultBASEUOMNAME(), gibbsMol.KZ_DefaultBASEUOMNAME(), kOwnEqual},
      {"ACT_COEFF_LIQ upper", actCoeffLiq.KZ_DefaultUPPER(), actCoeff.KZ_DefaultUPPER(), kOwnEqual},
      {"FLOW_MASS_LIQ_REV lower", flowMassLiqRev.KZ_DefaultLOWER(), flowMassRev.KZ_DefaultLOWER(), kOwnEqual},
      {"FLOW_MASS_LIQ_REV quantity, two levels up", flowMassLiqRev.KZ_DefaultPHYSICALQUANTITY(),
       flowMass.KZ_DefaultPHYSICALQUANTITY(), kShared},
      {"MASSFRACTION_WIDE upper", massFractionWide.KZ_DefaultUPPER(), massFraction.KZ_DefaultUPPER(), kOwn},
      {"MASSFRACTION_WIDE quantity", massFractionWide.KZ_DefaultPHYSICALQUANTITY(),
       massFraction.KZ_DefaultPHYSICALQUANTITY(), kShared},
      {"MASSFRACTION_WIDE value", massFractionWide.KZ_DefaultVALUE(), fraction.KZ_DefaultVALUE(), kShared},
      {"MASSFRACTION_WIDE lower", massFractionWide.KZ_DefaultLOWER(), fraction.KZ_DefaultLOWER(), kShared},
      {"FRACTION quantity", fraction.KZ_DefaultPHYSICALQUANTITY(), host.KZ_DefaultPHYSICALQUANTITY(), kShared},
      {"COMPONENTATTRIBUTE lower", componentAttribute.KZ_DefaultLOWER(), host.KZ_DefaultLOWER(), kShared},
      {"COMPONENTATTRIBUTE value", componentAttribute.KZ_DefaultVALUE(), host.KZ_DefaultVALUE(), kOwn},
      {"POLATTRATES scale", polAttRates.KZ_DefaultSCALE(), host.KZ_DefaultSCALE(), kOwn},
      {"CONC_MASS scale", concMass.KZ_DefaultSCALE(), host.KZ_DefaultSCALE(), kShared},
      {"second object", secondMassFractionWide.KZ_DefaultUPPER(), massFractionWide.KZ_DefaultUPPER(), kShared},
      {"second call", massFractionWide.KZ_DefaultUPPER(), massFractionWide.KZ_DefaultUPPER(), kShared},
  };
  for (const auto& w : cases) ExpectRelation(w);
  // The kOwn rows for these two defaults do not look at the contents, so their values are pinned
  // separately.
  EXPECT_EQ(polAttRates.KZ_DefaultSCALE()->value().Real(), 1000.0);
  EXPECT_EQ(componentAttribute.KZ_DefaultVALUE()->value().Real(), 1e35);
}

TEST(ParameterTypes, InheritedDefaultsAreTheBasesObjects) {
  KZ_STRINGPARAMETER hostString(false);
  KZ_INTEGERPARAMETER hostInteger(false);
  KZ_REALPARAMETER hostReal(false);
  KZ_ONOFF onOff, secondOnOff;
  KZ_STATUSTYPE statusType;
  KZ_PHASETYPE_ZOVRXNRATE phase;
  KZ_PHASETYPE_ZOVPLUGRXNRATE plugPhase;
  KZ_RPHASEVAL rPhase;
  KZ_VALIDSHORTPHASETYPE shortPhase;
  KZ_COMPONENTS components;
  KZ_INTEGERPARAMETER0_ZOVRXNBASECFG integer;
  KZ_FLASHSMOOTHTOL smoothTol;
  KZ_CPMASSPARAM cpMass;

  // Several rows compare unrelated types instead of a type and its base. ONOFF and STATUSTYPE, for
  // instance, must hold equal lists in separate objects, and each has its own default value. The
  // rows against the host objects show which defaults a parameter type leaves alone.
  const Where cases[] = {
      {"ONOFF and STATUSTYPE lists", onOff.KZ_DefaultVALID(), statusType.KZ_DefaultVALID(), kOwnEqual},
      {"ONOFF and STATUSTYPE values", onOff.KZ_DefaultVALUE(), statusType.KZ_DefaultVALUE(), kOwn},
      {"PHASETYPE values", phase.KZ_DefaultVALUE(), plugPhase.KZ_DefaultVALUE(), kOwnEqual},
      {"PHASETYPE lists", phase.KZ_DefaultVALID(), plugPhase.KZ_DefaultVALID(), kOwnEqual},
      {"RPHASEVAL and VALIDSHORTPHASETYPE lists", rPhase.KZ_DefaultVALID(), shortPhase.KZ_DefaultVALID(), kOwnEqual},
      {"RPHASEVAL and VALIDSHORTPHASETYPE values", rPhase.KZ_DefaultVALUE(), shortPhase.KZ_DefaultVALUE(), kOwn},
      {"COMPONENTS value", components.KZ_DefaultVALUE(), hostString.KZ_DefaultVALUE(), kShared},
      {"COMPONENTS list", components.KZ_DefaultVALID(), hostString.KZ_DefaultVALID(), kOwnEqual},
      {"integer type value", integer.KZ_DefaultVALUE(), hostInteger.KZ_DefaultVALUE(), kOwnEqual},
      {"integer type lower", integer.KZ_DefaultLOWER(), hostInteger.KZ_DefaultLOWER(), kShared},
      {"integer type upper", integer.KZ_DefaultUPPER(), hostInteger.KZ_DefaultUPPER(), kShared},
      {"FLASHSMOOTHTOL quantity", smoothTol.KZ_DefaultPHYSICALQUANTITY(), hostReal.KZ_DefaultPHYSICALQUANTITY(),
       kShared},
      {"CPMASSPARAM unit", cpMass.KZ_DefaultBASEUOMNAME(), hostReal.KZ_DefaultBASEUOMNAME(), kOwn},
      {"second object", secondOnOff.KZ_DefaultVALID(), onOff.KZ_DefaultVALID(), kShared},
      {"second call", onOff.KZ_DefaultVALUE(), onOff.KZ_DefaultVALUE(), kShared},
  };
  for (const auto& w : cases) ExpectRelation(w);
}

// --------------------------------------------------------------- literals

TEST(Catalogues, DefaultsKeepTheKindOfTheirLiteral) {
  // The notes beside these declarations give defaults that look like integers. A whole number such
  // as 1000 must still be stored as kReal in a real type; only the integer parameter may answer
  // kInteger.
  KZ_DENS_MASS densMass;        // 1000
  KZ_CAT_FRACTION catFraction;  // 0
  KZ_TEMPERATURE temperature;
  KZ_POLATTRATES polAttRates;
  KZ_FLASHSMOOTHTOL smoothTol;        // lower 0
  KZ_CPMASSPARAM cpMass;              // 1
  KZ_TIMESCALERPARAMETER timeScaler;  // 3600
  KZ_INTEGERPARAMETER0_ZOVRXNBASECFG integer;
  KZ_ONOFF onOff;
  const std::pair<KZ_Value*, KZ_Value::Kind> cases[] = {
      {densMass.KZ_DefaultVALUE(), KZ_Value::kReal},    {catFraction.KZ_DefaultVALUE(), KZ_Value::kReal},
      {catFraction.KZ_DefaultLOWER(), KZ_Value::kReal}, {temperature.KZ_DefaultPHYSICALQUANTITY(), KZ_Value::kText},
      {polAttRates.KZ_DefaultSCALE(), KZ_Value::kReal}, {smoothTol.KZ_DefaultLOWER(), KZ_Value::kReal},
      {cpMass.KZ_DefaultVALUE(), KZ_Value::kReal},      {timeScaler.KZ_DefaultVALUE(), KZ_Value::kReal},
      {integer.KZ_DefaultVALUE(), KZ_Value::kInteger},  {onOff.KZ_DefaultVALUE(), KZ_Value::kText},
      {onOff.KZ_DefaultVALID(), KZ_Value::kSetValue},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].first->kind(), cases[i].second);
    EXPECT_FALSE(cases[i].first->tagged());
  }
}

// ----------------------------------------------------------- valid lists

// A string type has a default exactly when its list has elements, and the
// default is one of them, spelled alike.
TEST(ParameterTypes, EveryStringDefaultIsAnElementOfItsList) {
  KZ_STRINGPARAMETER host(false);
  // Counts the rows actually checked, since the loop skips the others silently. Without the total
  // at the end, a factory that returned null for every type would let the test pass.
  int stringTypes = 0;
  for (const auto& row : kAllParameterTypes) {
    auto p = row.make(true);
    if (!p) continue;
    ++stringTypes;
    SCOPED_TRACE(row.type);
    const YWValue& list = p->KZ_DefaultVALID()->value();
    EXPECT_TRUE(list.IsSet());
    // Holds for types with an empty list too: they have a list object of their own and do not
    // borrow the host's.
    EXPECT_NE(p->KZ_DefaultVALID(), host.KZ_DefaultVALID());
    const bool ownDefault = p->KZ_DefaultVALUE() != host.KZ_DefaultVALUE();
    // Works in both directions: a type with elements must replace the host's default, and a type
    // without any must not.
    EXPECT_EQ(ownDefault, list.SetSize() > 0);
    if (!ownDefault) continue;
    const std::string value = p->KZ_DefaultVALUE()->value().String();
    bool found = false;
    // found stays true after the first match, so later elements cannot undo it. For ONOFF the
    // default "Off" must turn up in the list built from Off and On.
    for (int i = 0; i < list.SetSize(); ++i) found = found || value == list.String(i);
    EXPECT_TRUE(found) << value;
  }
  EXPECT_EQ(stringTypes, 85);
}

TEST(ParameterTypes, EmptyListTypesKeepTheHostDefault) {
  KZ_STRINGPARAMETER host(false);
  // The second template argument is needed because Make otherwise returns a KZ_REALVARIABLE
  // pointer, to which a string type does not convert.
  std::unique_ptr<KZ_STRINGPARAMETER> (*const types[])(bool) = {
      Make<KZ_COMPONENTS, KZ_STRINGPARAMETER>,
      Make<KZ_SUBSTREAMNAMESTYPE, KZ_STRINGPARAMETER>,
      Make<KZ_SOLVENTTYPE_MATERIALSTREAM, KZ_STRINGPARAMETER>,
      Make<KZ_SOLVENTTYPE_POLYMERSTREAM, KZ_STRINGPARAMETER>,
  };
  for (size_t i = 0; i < std::size(types); ++i) {
    SCOPED_TRACE(i);
    auto p = types[i](true);
    // The value is the host's object while the list is not: an empty list is still a replacement,
    // and only the default is inherited.
    EXPECT_EQ(p->KZ_DefaultVALUE(), host.KZ_DefaultVALUE());
    EXPECT_NE(p->KZ_DefaultVALID(), host.KZ_DefaultVALID());
    EXPECT_TRUE(p->KZ_DefaultVALID()->value().IsSet());
    EXPECT_EQ(p->KZ_DefaultVALID()->value().SetSize(), 0);
    // The line before reads the class default; this one reads the object's own VALID attribute,
    // which shows that initialisation carried the empty list over.
    EXPECT_EQ(p->VALID().Value().SetSize(), 0);
    // p was built complete and host with false, so initialisation must leave the value equal to
    // that of a host that was never initialised.
    EXPECT_TRUE(p->Value() == host.Value());
  }
}

// ------------------------------------------ real and integer parameters

TEST(ParameterTypes, IntegerTypeReplacesOnlyItsValue) {
  KZ_INTEGERPARAMETER host(false);
  KZ_INTEGERPARAMETER0_ZOVRXNBASECFG p;
  EXPECT_EQ(p.KZ_DefaultVALUE()->kind(), KZ_Value::kInteger);
  EXPECT_EQ(p.KZ_DefaultVALUE()->value().Integer(), 0);
  EXPECT_EQ(p.KZ_DefaultLOWER(), host.KZ_DefaultLOWER());
  EXPECT_EQ(p.KZ_DefaultUPPER(), host.KZ_DefaultUPPER());
  // Compares the text, unlike the two lines above, which require the very same object.
  EXPECT_STREQ(p.KZ_DefaultDESCRIPTION(), host.KZ_DefaultDESCRIPTION());
  // Reads the object's current value, after the checks on the class default it starts from.
  EXPECT_EQ(p.v(), 0);
}

// ----------------------------------------------------------- construction

// Built with false, a type leaves every attribute as its host base built with
// false leaves it: no class of the chain initialises. Built with true, it
// holds the defaults of the most derived class, so initialisation ran after
// the whole chain was in place (two and three library classes deep).
struct Construction {
  const char* type;
  std::unique_ptr<KZ_VarParam> (*make)(bool);
  std::unique_ptr<KZ_VarParam> (*makeParameterless)();
  // Builds the host base of this row's type, which differs by family: KZ_REALVARIABLE,
  // KZ_STRINGPARAMETER or KZ_REALPARAMETER. A wrong one would give the partial object a false
  // baseline.
  std::unique_ptr<KZ_VarParam> (*makeHost)(bool);
  std::vector<std::pair<const char*, YWValue>> complete;  // "" names the value itself
  // The units row and column expected once the object is complete. Both are 0 for ONOFF and
  // TIMESCALERPARAMETER, whose lists above name no quantity or unit.
  int row, column;
};

// The expected values are written out instead of read from the class defaults, so they also catch
// a default that is wrong at its source. They may come from different levels of a chain:
// FLOW_MASS_LIQ_REV has a lower bound of its own, while its quantity belongs to FLOW_MASS, two
// levels up.
const Construction kConstructions[] = {
    {"MASSFRACTION_WIDE",
     Make<KZ_MASSFRACTION_WIDE, KZ_VarParam>,
     MakeParameterless<KZ_MASSFRACTION_WIDE>,
     Make<KZ_REALVARIABLE, KZ_VarParam>,
     {{"", YWValue(0.5)},
      {"LOWER", YWValue(0.0)},
      {"UPPER", YWValue(1e30)},
      {"PHYSICALQUANTITY", YWValue("MassFraction")},
      {"BASEUOMNAME", YWValue("kg/kg")}},
     85,
     1},
    {"FLOW_MASS_LIQ_REV",
     Make<KZ_FLOW_MASS_LIQ_REV, KZ_VarParam>,
     MakeParameterless<KZ_FLOW_MASS_LIQ_REV>,
     Make<KZ_REALVARIABLE, KZ_VarParam>,
     {{"", YWValue(1000.0)},
      {"LOWER", YWValue(-1e10)},
      {"UPPER", YWValue(1e10)},
      {"PHYSICALQUANTITY", YWValue("MassFlow")},
      {"BASEUOMNAME", YWValue("kg/hr")}},
     10,
     3},
    {"ONOFF",
     Make<KZ_ONOFF, KZ_VarParam>,
     MakeParameterless<KZ_ONOFF>,
     Make<KZ_STRINGPARAMETER, KZ_VarParam>,
     {{"", YWValue("Off")}, {"VALID", KZ_StrSetValue("Off\"On\"")}},
     0,
     0},
    {"CPMASSPARAM",
     Make<KZ_CPMASSPARAM, KZ_VarParam>,
     MakeParameterless<KZ_CPMASSPARAM>,
     Make<KZ_REALPARAMETER, KZ_VarParam>,
     {{"", YWValue(1.0)},
      {"LOWER", YWValue(1e-30)},
      {"UPPER", YWValue(1e10)},
      {"PHYSICALQUANTITY", YWValue("MassHeatCapacity")},
      {"BASEUOMNAME", YWValue("kJ/kg/K")}},
     49,
     6},
    {"TIMESCALERPARAMETER",
     Make<KZ_TIMESCALERPARAMETER, KZ_VarParam>,
     MakeParameterless<KZ_TIMESCALERPARAMETER>,
     Make<KZ_REALPARAMETER, KZ_VarParam>,
     {{"", YWValue(3600.0)}, {"LOWER", YWValue(1e-9)}, {"UPPER", YWValue(1e9)}},
     0,
     0},
};

// The pointer returned refers into the object, so it must not be used after the object is gone.
const YWValue* Attribute(KZ_VarParam& object, const char* name) {
  if (!*name) return &object.Value();
  // The cast is unchecked and relies on the names in the table denoting attributes of this type. A
  // null result stays null through it and is passed on for the caller to test.
  auto* attribute = static_cast<KZ_VarParamProp*>(object.FindProperty(name));
  return attribute ? &attribute->Value() : nullptr;
}

TEST(Catalogues, ConstructionInitialisesOnlyWhenComplete) {
  for (const auto& c : kConstructions) {
    SCOPED_TRACE(c.type);
    // Three objects for each row: partial is compared with host, attribute by attribute, and
    // complete with the table.
    auto partial = c.make(false);
    auto host = c.makeHost(false);
    auto complete = c.make(true);
    for (const auto& [name, expected] : c.complete) {
      SCOPED_TRACE(name);
      const YWValue* untouched = Attribute(*partial, name);
      const YWValue* initial = Attribute(*host, name);
      const YWValue* value = Attribute(*complete, name);
      // Must be fatal, because the next lines dereference all three pointers. It leaves the whole
      // test, so the remaining rows are not checked either.
      ASSERT_TRUE(untouched && initial && value);
      EXPECT_TRUE(*untouched == *initial) << untouched->Text();
      EXPECT_TRUE(*value == expected) << value->Text();
    }
    EXPECT_EQ(partial->UnitsRow(), host->UnitsRow());
    EXPECT_EQ(partial->UnitsColumn(), host->UnitsColumn());
    EXPECT_EQ(complete->UnitsRow(), c.row);
    EXPECT_EQ(complete->UnitsColumn(), c.column);
    // Only the most derived constructor completes the object, once.
    EXPECT_EQ(partial->InitializationCount(), 0);
    // The values alone would not reveal a second initialisation, as running it again could set the
    // same defaults; the exact count does.
    EXPECT_EQ(complete->InitializationCount(), 1);
  }
}

// The parameterless entry builds what the flag true builds: complete, once.
TEST(Catalogues, TheParameterlessEntryConstructsComplete) {
  // Uses the same table as the test above, so both ways of building a complete object answer to
  // the same expected values, units and count.
  for (const auto& c : kConstructions) {
    SCOPED_TRACE(c.type);
    auto made = c.makeParameterless();
    for (const auto& [name, expected] : c.complete) {
      SCOPED_TRACE(name);
      const YWValue* value = Attribute(*made, name);
      ASSERT_TRUE(value);
      EXPECT_TRUE(*value == expected) << value->Text();
    }
    EXPECT_EQ(made->UnitsRow(), c.row);
    EXPECT_EQ(made->UnitsColumn(), c.column);
    EXPECT_EQ(made->InitializationCount(), 1);
  }
}

}  // namespace
