// Every string parameter type answers the default and the valid list of its
// catalogue row, elements in their stored order; the real and integer types
// their value, bounds, description and units. The rows are the catalogue as
// published, typed in here, not read from the library's own tables.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "types/parameter_types.h"

namespace {

template <class T, class Base>
std::unique_ptr<Base> Make(bool complete) {
  return std::make_unique<T>(complete);
}

// ------------------------------------------------------------ string types

struct Default {
  const char* text;  // null: the host's default
};
constexpr Default Own(const char* text) { return {text}; }
constexpr Default Host() { return {nullptr}; }

struct StringRow {
  const char* type;
  std::unique_ptr<KZ_STRINGPARAMETER> (*make)(bool);
  Default value;
  const char* valid;  // the set literal; null: the empty list
};

// clang-format off
#define STRING(NAME, ...) {#NAME, Make<KZ_##NAME, KZ_STRINGPARAMETER>, __VA_ARGS__}
// clang-format on

const StringRow kStringCatalogue[] = {
    STRING(ACTIONTYPE_ONOFFCONTROL, Own("Direct"), "Direct\"Reverse\""),
    STRING(CBASEVAL, Own("Molarity"),
           "Mass concentration\"Mass fraction\"Molality\"Molarity\"Mole fraction\"Partial pressure\""),
    STRING(CBASISDEF, Own("Molarity"),
           "Activity\"Fugacity\"Mass concentration\"Mass fraction\"Molal gamma\"Molality\"Molarity\"Mole "
           "fraction\"Mole gamma\"Partial pressure\""),
    STRING(COMPBASISVAL_MATERIALSTREAM, Own("Mole-Flow"),
           "Mass-Conc\"Mass-Flow\"Mass-Frac\"Mole-Conc\"Mole-Flow\"Mole-Frac\"StdVol-Flow\"StdVol-Frac\""),
    STRING(COMPBASISVAL_POLYMERSTREAM, Own("Mole-Flow"),
           "Mass-Conc\"Mass-Flow\"Mass-Frac\"Mole-Conc\"Mole-Flow\"Mole-Frac\"StdVol-Flow\"StdVol-Frac\""),
    STRING(COMPONENTS, Host(), nullptr),
    STRING(COOLTYPEOPT, Own("Adiabatic"),
           "Adiabatic\"Co-Cool\"Counter-Cool\"QFlux-Prof\"T-Spec\"TCool-Prof\"TCool-Spec\""),
    STRING(CTYPETYPE, Own("VLE"), "Dis\"Ion\"Salt\"VLE\""),
    STRING(DHOPTTYPE_ZOVRXNPARAMUNION, Own("Calculated"), "Calculated\"Not-Calculated\"User-Specified\""),
    STRING(DISTTYPES, Own("MWD"), "CLD\"MWD\""),
    STRING(EFFICTYPE, Own("Vaporization"), "Murphree\"Vaporization\""),
    STRING(EXPORTFLASHTYPE, Own("Pressure & enthalpy"),
           "Do not flash stream\"Pressure & enthalpy\"Pressure & vapor fraction\"Temperature & enthalpy\"Temperature & "
           "pressure\"Temperature & vapor fraction\""),
    STRING(EXPORTPARAM, Own("Ignore"), "Ignore\"MoleFractionPort\"UnknownPort\""),
    STRING(FLASHMODE, Own("Equation"), "Equation\"Procedure\"ProcedurePH\"ProcedurePV\"ProcedureTV\"SmoothEquation\""),
    STRING(FLOODINGCALCMETHOD, Own("Fair"), "Fair\"Kister-Haas\""),
    STRING(FLOWBASISVAL_MATERIALSTREAM, Own("Mole"), "Mass\"Mole\"StdVol\"Volume\""),
    STRING(FLOWBASISVAL_POLYMERSTREAM, Own("Mole"), "Mass\"Mole\"StdVol\"Volume\""),
    STRING(FRICTIONTYPE, Own("Beggs-Brill"),
           "Angel-Welchon-Ros\"Beggs-Brill\"Darcy\"Dukler\"Ergun\"Hagedorn-Brown\"Quellmark\"Lockhart-"
           "Martinelli\"Orkiszewski\"Slack\""),
    STRING(HEADTYPE, Own("Elliptical"), "Elliptical\"Flat\"Hemispherical\""),
    STRING(HEATOPTTYPE, Own("Constant duty"),
           "Condensing\"Constant duty\"Constant temperature\"Dynamic\"Evaporating\"LMTD\""),
    STRING(HOLDUPTYPE, Own("Beggs-Brill"),
           "Angel-Welchon-Ros\"Beggs-Brill\"Darcy\"Eaton\"Flanigan\"Hagedorn-"
           "Brown\"Hoogendorn\"Quellmark\"Hughmark\"Lockhart-Martinelli\"Orkiszewski\"Rouhani\"Slack\""),
    STRING(KEQMETHODDEF_ZOVRXNPARAMUNION, Own("Correlation"), "Correlation\"Rigorous\""),
    STRING(KLLBASISTYPE_PROPS_LLE, Own("Mole"), "Mass\"Mole\"StdVol\""),
    STRING(KLLBASISTYPE_PROPS_LLE_EXT, Own("Mole"), "Mass\"Mole\"StdVol\""),
    STRING(KLLSPECTYPE_PROPS_LLE, Own("Property method"),
           "KLL correlation\"Property method\"Property method, rigorous\""),
    STRING(KLLSPECTYPE_PROPS_LLE_EXT, Own("Property method"),
           "KLL correlation\"Property method\"Property method, rigorous\""),
    STRING(KMETHODDEF, Own("Standard"), "Reference\"Standard\""),
    STRING(LIQIDMETHODPARAM, Own("Density"), "Density\"Key components\""),
    STRING(LMTDFLOWDIRTYPE, Own("Countercurrent"), "Cocurrent\"Countercurrent\""),
    STRING(LOGICCOMPTYPE_LOGICCOMPARE, Own("GT"), "EQ\"GE\"GT\"LE\"LT\"NEQ\""),
    STRING(LOGICGATYPE_LOGICGATE, Own("AND"), "AND\"Latch\"NAND\"NOR\"NOT\"OffDelay\"OnDelay\"OR\"XNOR\"XOR\""),
    STRING(MODEVAL, Own("Instantaneous"), "Dynamic\"Instantaneous\""),
    STRING(ONOFF, Own("Off"), "Off\"On\""),
    STRING(PACKFLOODINGCALCMETHOD, Own("Eckert"), "Eckert\"Kister-Gill\""),
    STRING(PASSTHROUGHVAL_MATERIALSTREAM, Own("Normal"), "Cut\"Normal\"Tear_ForwardP\"Tear_ReverseP\""),
    STRING(PASSTHROUGHVAL_POLYMERSTREAM, Own("Normal"), "Cut\"Normal\"Tear_ForwardP\"Tear_ReverseP\""),
    STRING(PHASETYPE_ZOVPLUGRXNRATE, Own("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(PHASETYPE_ZOVPLUGRXNRATECUSTOM, Own("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(PHASETYPE_ZOVRXNRATE, Own("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(PHASETYPE_ZOVRXNRATECUSTOM, Own("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(PIPEMETHOD, Own("Integrate"), "Const-dp-dl\"Integrate\""),
    STRING(PIPHTOPTION, Own("Constant temperature"),
           "Adiabatic\"Constant temperature\"Linear temperature profile\"Thermal\""),
    STRING(POLKINETICSMETHOD, Own("Procedure"), "Equation\"Procedure\""),
    STRING(POLKINETICSTYPE, Own("Free-Radical"), "\"Free-Radical\"Zeigler Natta\""),
    STRING(POWMETHODDEF, Own("Standard"), "Procedure\"Standard\""),
    STRING(PRESOPTION, Own("Simple-Mixed"), "Linear\"Rigorous\"Simple-Correlation\"Simple-Mixed\"User\""),
    STRING(PRESOPTTYPE, Own("Fixed"), "Calculated\"Fixed\""),
    STRING(PRESUNITDEF, Own("N/sqm"),
           "atm\"atmg\"bar\"barg\"in-water\"kg/sqcm\"kg/sqcmg\"kPa\"lbf/sqft\"mbar\"mm-water\"mmHg\"N/"
           "sqm\"psi\"psig\"torr\""),
    STRING(PRIMARYPHASETYPE, Own("Liquid"), "Liquid\"Solid\"Vapor\""),
    STRING(PROPERTYMODE, Own("Rigorous"), "Local\"Rigorous\""),
    STRING(PROPMODETYPE, Own("Rigorous"), "Rigorous\"Simple\""),
    STRING(PROPPHASETYPE_STRMSENSOR, Own("Total"), "1st liquid\"2nd liquid\"Liquid\"Total\"Vapor\""),
    STRING(RATEUNITCATWTDEF, Own("kmol/kg-s"), "kmol/kg-hr\"kmol/kg-s\"lbmol/lb-hr\"mol/gm-s\""),
    STRING(RATEUNITVOLDEF, Own("kmol/cum-s"), "kmol/cum-hr\"kmol/cum-s\"lbmol/cuft-hr\"mol/cc-s\""),
    STRING(RBASISDEF, Own("Reac-Vol"), "Cat-Wt\"Reac-Vol\""),
    STRING(REBOILERTYPEVAL, Own("Kettle"), "Kettle\"None\"Thermosyphon\""),
    STRING(REVPARAMCALCTYPE_ZOVRXNPARAMUNION, Own("Automatic"), "Automatic\"User-Specified\""),
    STRING(RPHASEVAL, Own("L"), "L\"L1\"L2\"V\""),
    STRING(RXNCLASSDEF_RXNCLSDEFSTRUCT, Own("PowerLaw"), "Equil\"GLHHW\"LHHW\"PowerLaw\""),
    STRING(RXNPHASEDEF, Own("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(RXNSTATUSDEF, Own("On"), "Off\"On\""),
    STRING(RXN_FORMTYPE, Own("SmallK"), "BigK\"SmallK\""),
    STRING(RXN_TYPETYPE, Own("Equil"), "Dis\"Equil\"Salt\""),
    STRING(SOLVENTTYPE_MATERIALSTREAM, Host(), nullptr),
    STRING(SOLVENTTYPE_POLYMERSTREAM, Host(), nullptr),
    STRING(STATUSTYPE, Own("On"), "Off\"On\""),
    STRING(STATUSTYPE_CHEMISTRY, Own("On"), "Off\"On\""),
    STRING(SUBSTREAMNAMESTYPE, Host(), nullptr),
    STRING(SUBSTREAMTYPES, Own("MIXED"), "CISOLID\"MIXED\"NC\""),
    STRING(TEMPDIFFMODELTYPE, Own("Point"), "Approximate-LMTD\"LMTD\"Point\""),
    STRING(THERMALEFFICTYPE, Own("None"), "Liquid\"None\"Vapor\""),
    STRING(TRAYFLOODINGCALCMETHOD, Own("Fair"), "Fair\"Kister-Haas\""),
    STRING(VALIDFLASHPHASETYPE, Own("Vapor-Liquid"), "Vapor-Liquid\"Vapor-Liquid-Liquid\""),
    STRING(VALIDFWFLASHPHASETYPE, Own("Vapor-Liquid"), "Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""),
    STRING(VALIDFWPHASETYPE, Own("Vapor-Liquid"),
           "Liquid-FreeWater\"Liquid-Only\"Solid-Only\"Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-"
           "Liquid\"Vapor-Only\""),
    STRING(VALIDPETFLASHPHASETYPE, Own("Vapor-Liquid"), "Vapor-Liquid\"Vapor-Liquid-FreeWater\""),
    STRING(VALIDPHASETYPE, Own("Vapor-Liquid"),
           "Liquid-Only\"Solid-Only\"Vapor-Liquid\"Vapor-Liquid-Liquid\"Vapor-Only\""),
    STRING(VALIDPOLLIQS, Own("L1-only"), "L1-L2\"L1-only\"L2-only\""),
    STRING(VALIDSHORTPHASETYPE, Own("V"), "L\"L1\"L2\"V\""),
    STRING(VESSTYPE, Own("Vertical"), "Horizontal\"Vertical\""),
    STRING(YESNO, Own("Yes"), "No\"Yes\""),
    STRING(YESNOHIDE, Own("Yes"), "Hide\"No\"Yes\""),
    STRING(ZOVRXNPHASE, Own("Vapor"), "Liquid\"Vapor\""),
    STRING(ZOVRXNSTATUS, Own("On"), "Off\"On\""),
    STRING(ZOVRXNTYPE, Own("Homogeneous"), "Heterogeneous\"Homogeneous\""),
};
#undef STRING

static_assert(std::size(kStringCatalogue) == 85);

// The elements of a set literal: each one ends at its double quote.
std::vector<std::string> Elements(const char* literal) {
  std::vector<std::string> elements;
  if (!literal) return elements;
  std::string element;
  for (const char* c = literal; *c; ++c) {
    if (*c == '"') {
      elements.push_back(element);
      element.clear();
    } else {
      element += *c;
    }
  }
  EXPECT_TRUE(element.empty()) << "a literal ends with its last element's quote";
  return elements;
}

TEST(ParameterTypeCatalogue, EveryStringTypeAnswersItsRow) {
  const KZ_STRINGPARAMETER host(false);
  for (const StringRow& row : kStringCatalogue) {
    SCOPED_TRACE(row.type);
    const auto made = row.make(true);
    const KZ_STRINGPARAMETER& type = *made;
    if (row.value.text) {
      EXPECT_NE(type.KZ_DefaultVALUE(), host.KZ_DefaultVALUE());
      ASSERT_EQ(type.KZ_DefaultVALUE()->kind(), KZ_Value::kText);
      EXPECT_STREQ(type.KZ_DefaultVALUE()->value().String(), row.value.text);
    } else {
      EXPECT_EQ(type.KZ_DefaultVALUE(), host.KZ_DefaultVALUE());
    }
    EXPECT_NE(type.KZ_DefaultVALID(), host.KZ_DefaultVALID());
    ASSERT_EQ(type.KZ_DefaultVALID()->kind(), KZ_Value::kSetValue);
    const YWValue& list = type.KZ_DefaultVALID()->value();
    const std::vector<std::string> expected = Elements(row.valid);
    ASSERT_EQ(list.SetSize(), static_cast<int>(expected.size()));
    for (int i = 0; i < list.SetSize(); ++i) EXPECT_EQ(list.String(i), expected[i]) << "element " << i;
  }
}

// ------------------------------------------------- real and integer types

struct RealRow {
  const char* type;
  std::unique_ptr<KZ_REALPARAMETER> (*make)(bool);
  double value, lower, upper;
  const char* description;  // null: the host's
  const char* quantity;     // null: quantity, unit and position are the host's
  const char* unit;
  int row, column;
};

const RealRow kRealCatalogue[] = {
    {"TIMESCALERPARAMETER", Make<KZ_TIMESCALERPARAMETER, KZ_REALPARAMETER>, 3600, 1e-9, 1e9,
     "Seconds per model time unit", nullptr, nullptr, 0, 0},
    {"FLASHSMOOTHTOL", Make<KZ_FLASHSMOOTHTOL, KZ_REALPARAMETER>, 1e-6, 0, 0.1, nullptr, nullptr, nullptr, 0, 0},
    {"CPMASSPARAM", Make<KZ_CPMASSPARAM, KZ_REALPARAMETER>, 1, 1e-30, 1e10, nullptr, "MassHeatCapacity", "kJ/kg/K", 49,
     6},
};

TEST(ParameterTypeCatalogue, RealTypesAnswerTheirRows) {
  const KZ_REALPARAMETER host(false);
  for (const RealRow& row : kRealCatalogue) {
    SCOPED_TRACE(row.type);
    const auto made = row.make(true);
    const KZ_REALPARAMETER& type = *made;
    const std::pair<KZ_Value*, double> reals[] = {
        {type.KZ_DefaultVALUE(), row.value}, {type.KZ_DefaultLOWER(), row.lower}, {type.KZ_DefaultUPPER(), row.upper}};
    for (const auto& [answer, expected] : reals) {
      ASSERT_EQ(answer->kind(), KZ_Value::kReal);
      EXPECT_EQ(answer->value().Real(), expected);
    }
    EXPECT_STREQ(type.KZ_DefaultDESCRIPTION(), row.description ? row.description : host.KZ_DefaultDESCRIPTION());
    if (row.quantity) {
      EXPECT_STREQ(type.KZ_DefaultPHYSICALQUANTITY()->value().String(), row.quantity);
      EXPECT_STREQ(type.KZ_DefaultBASEUOMNAME()->value().String(), row.unit);
      EXPECT_EQ(type.KZ_PQRow(), row.row);
      EXPECT_EQ(type.KZ_PQCol(), row.column);
    } else {
      EXPECT_EQ(type.KZ_DefaultPHYSICALQUANTITY(), host.KZ_DefaultPHYSICALQUANTITY());
      EXPECT_EQ(type.KZ_DefaultBASEUOMNAME(), host.KZ_DefaultBASEUOMNAME());
      EXPECT_EQ(type.KZ_PQRow(), host.KZ_PQRow());
      EXPECT_EQ(type.KZ_PQCol(), host.KZ_PQCol());
    }
  }
}

}  // namespace
