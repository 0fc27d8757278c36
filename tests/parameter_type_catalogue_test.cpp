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

// Builds a parameter type and hands it over behind its base, so that each instantiation has the
// one plain signature a row's function pointer can hold, whatever T is.
template <class T, class Base>
std::unique_ptr<Base> MakeParameter(bool complete) {
  // The unique_ptr to T converts to one to Base on return, which compiles only while T derives
  // publicly from Base.
  return std::make_unique<T>(complete);
}

// ------------------------------------------------------------ string types

struct Default {
  // Kept as a pointer and not as a string, since an empty text has to stay distinct from no text
  // at all.
  const char* text;  // null: the host's default
};
// The text given here must not be null: the row would then read as one that answers the host's
// default.
constexpr Default OwnDefault(const char* text) { return {text}; }
constexpr Default HostDefault() { return {nullptr}; }

// The STRING macro fills a row by position, so the members' order must match its expansion.
// STRING(YESNO, OwnDefault("Yes"), "No\"Yes\"") becomes {"YESNO", the MakeParameter of KZ_YESNO,
// {"Yes"}, "No\"Yes\""}; the name is written once and cannot differ between the trace and the type
// built.
struct StringParameterRow {
  const char* type;
  // A function and not an object, so the table constructs no parameter type; each is made when its
  // row's turn comes.
  std::unique_ptr<KZ_STRINGPARAMETER> (*make)(bool);
  Default value;
  // The order counts, because the test compares element by element. A leading quote stands for an
  // empty first element, as in the row of POLKINETICSTYPE.
  const char* valid;  // the set literal; null: the empty list
};

// clang-format off
#define STRING(NAME, ...) {#NAME, MakeParameter<KZ_##NAME, KZ_STRINGPARAMETER>, __VA_ARGS__}
// clang-format on

const StringParameterRow kStringCatalogue[] = {
    STRING(ACTIONTYPE_ONOFFCONTROL, OwnDefault("Direct"), "Direct\"Reverse\""),
    STRING(CBASEVAL, OwnDefault("Molarity"),
           "Mass concentration\"Mass fraction\"Molality\"Molarity\"Mole fraction\"Partial pressure\""),
    STRING(CBASISDEF, OwnDefault("Molarity"),
           "Activity\"Fugacity\"Mass concentration\"Mass fraction\"Molal gamma\"Molality\"Molarity\"Mole "
           "fraction\"Mole gamma\"Partial pressure\""),
    STRING(COMPBASISVAL_MATERIALSTREAM, OwnDefault("Mole-Flow"),
           "Mass-Conc\"Mass-Flow\"Mass-Frac\"Mole-Conc\"Mole-Flow\"Mole-Frac\"StdVol-Flow\"StdVol-Frac\""),
    STRING(COMPBASISVAL_POLYMERSTREAM, OwnDefault("Mole-Flow"),
           "Mass-Conc\"Mass-Flow\"Mass-Frac\"Mole-Conc\"Mole-Flow\"Mole-Frac\"StdVol-Flow\"StdVol-Frac\""),
    STRING(COMPONENTS, HostDefault(), nullptr),
    STRING(COOLTYPEOPT, OwnDefault("Adiabatic"),
           "Adiabatic\"Co-Cool\"Counter-Cool\"QFlux-Prof\"T-Spec\"TCool-Prof\"TCool-Spec\""),
    STRING(CTYPETYPE, OwnDefault("VLE"), "Dis\"Ion\"Salt\"VLE\""),
    STRING(DHOPTTYPE_ZOVRXNPARAMUNION, OwnDefault("Calculated"), "Calculated\"Not-Calculated\"User-Specified\""),
    STRING(DISTTYPES, OwnDefault("MWD"), "CLD\"MWD\""),
    STRING(EFFICTYPE, OwnDefault("Vaporization"), "Murphree\"Vaporization\""),
    STRING(EXPORTFLASHTYPE, OwnDefault("Pressure & enthalpy"),
           "Do not flash stream\"Pressure & enthalpy\"Pressure & vapor fraction\"Temperature & enthalpy\"Temperature & "
           "pressure\"Temperature & vapor fraction\""),
    STRING(EXPORTPARAM, OwnDefault("Ignore"), "Ignore\"MoleFractionPort\"UnknownPort\""),
    STRING(FLASHMODE, OwnDefault("Equation"),
           "Equation\"Procedure\"ProcedurePH\"ProcedurePV\"ProcedureTV\"SmoothEquation\""),
    STRING(FLOODINGCALCMETHOD, OwnDefault("Fair"), "Fair\"Kister-Haas\""),
    STRING(FLOWBASISVAL_MATERIALSTREAM, OwnDefault("Mole"), "Mass\"Mole\"StdVol\"Volume\""),
    STRING(FLOWBASISVAL_POLYMERSTREAM, OwnDefault("Mole"), "Mass\"Mole\"StdVol\"Volume\""),
    STRING(FRICTIONTYPE, OwnDefault("Beggs-Brill"),
           "Angel-Welchon-Ros\"Beggs-Brill\"Darcy\"Dukler\"Ergun\"Hagedorn-Brown\"Quellmark\"Lockhart-"
           "Martinelli\"Orkiszewski\"Slack\""),
    STRING(HEADTYPE, OwnDefault("Elliptical"), "Elliptical\"Flat\"Hemispherical\""),
    STRING(HEATOPTTYPE, OwnDefault("Constant duty"),
           "Condensing\"Constant duty\"Constant temperature\"Dynamic\"Evaporating\"LMTD\""),
    STRING(HOLDUPTYPE, OwnDefault("Beggs-Brill"),
           "Angel-Welchon-Ros\"Beggs-Brill\"Darcy\"Eaton\"Flanigan\"Hagedorn-"
           "Brown\"Hoogendorn\"Quellmark\"Hughmark\"Lockhart-Martinelli\"Orkiszewski\"Rouhani\"Slack\""),
    STRING(KEQMETHODDEF_ZOVRXNPARAMUNION, OwnDefault("Correlation"), "Correlation\"Rigorous\""),
    STRING(KLLBASISTYPE_PROPS_LLE, OwnDefault("Mole"), "Mass\"Mole\"StdVol\""),
    STRING(KLLBASISTYPE_PROPS_LLE_EXT, OwnDefault("Mole"), "Mass\"Mole\"StdVol\""),
    STRING(KLLSPECTYPE_PROPS_LLE, OwnDefault("Property method"),
           "KLL correlation\"Property method\"Property method, rigorous\""),
    STRING(KLLSPECTYPE_PROPS_LLE_EXT, OwnDefault("Property method"),
           "KLL correlation\"Property method\"Property method, rigorous\""),
    STRING(KMETHODDEF, OwnDefault("Standard"), "Reference\"Standard\""),
    STRING(LIQIDMETHODPARAM, OwnDefault("Density"), "Density\"Key components\""),
    STRING(LMTDFLOWDIRTYPE, OwnDefault("Countercurrent"), "Cocurrent\"Countercurrent\""),
    STRING(LOGICCOMPTYPE_LOGICCOMPARE, OwnDefault("GT"), "EQ\"GE\"GT\"LE\"LT\"NEQ\""),
    STRING(LOGICGATYPE_LOGICGATE, OwnDefault("AND"), "AND\"Latch\"NAND\"NOR\"NOT\"OffDelay\"OnDelay\"OR\"XNOR\"XOR\""),
    STRING(MODEVAL, OwnDefault("Instantaneous"), "Dynamic\"Instantaneous\""),
    STRING(ONOFF, OwnDefault("Off"), "Off\"On\""),
    STRING(PACKFLOODINGCALCMETHOD, OwnDefault("Eckert"), "Eckert\"Kister-Gill\""),
    STRING(PASSTHROUGHVAL_MATERIALSTREAM, OwnDefault("Normal"), "Cut\"Normal\"Tear_ForwardP\"Tear_ReverseP\""),
    STRING(PASSTHROUGHVAL_POLYMERSTREAM, OwnDefault("Normal"), "Cut\"Normal\"Tear_ForwardP\"Tear_ReverseP\""),
    STRING(PHASETYPE_ZOVPLUGRXNRATE, OwnDefault("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(PHASETYPE_ZOVPLUGRXNRATECUSTOM, OwnDefault("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(PHASETYPE_ZOVRXNRATE, OwnDefault("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(PHASETYPE_ZOVRXNRATECUSTOM, OwnDefault("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(PIPEMETHOD, OwnDefault("Integrate"), "Const-dp-dl\"Integrate\""),
    STRING(PIPHTOPTION, OwnDefault("Constant temperature"),
           "Adiabatic\"Constant temperature\"Linear temperature profile\"Thermal\""),
    STRING(POLKINETICSMETHOD, OwnDefault("Procedure"), "Equation\"Procedure\""),
    STRING(POLKINETICSTYPE, OwnDefault("Free-Radical"), "\"Free-Radical\"Zeigler Natta\""),
    STRING(POWMETHODDEF, OwnDefault("Standard"), "Procedure\"Standard\""),
    STRING(PRESOPTION, OwnDefault("Simple-Mixed"), "Linear\"Rigorous\"Simple-Correlation\"Simple-Mixed\"User\""),
    STRING(PRESOPTTYPE, OwnDefault("Fixed"), "Calculated\"Fixed\""),
    STRING(PRESUNITDEF, OwnDefault("N/sqm"),
           "atm\"atmg\"bar\"barg\"in-water\"kg/sqcm\"kg/sqcmg\"kPa\"lbf/sqft\"mbar\"mm-water\"mmHg\"N/"
           "sqm\"psi\"psig\"torr\""),
    STRING(PRIMARYPHASETYPE, OwnDefault("Liquid"), "Liquid\"Solid\"Vapor\""),
    STRING(PROPERTYMODE, OwnDefault("Rigorous"), "Local\"Rigorous\""),
    STRING(PROPMODETYPE, OwnDefault("Rigorous"), "Rigorous\"Simple\""),
    STRING(PROPPHASETYPE_STRMSENSOR, OwnDefault("Total"), "1st liquid\"2nd liquid\"Liquid\"Total\"Vapor\""),
    STRING(RATEUNITCATWTDEF, OwnDefault("kmol/kg-s"), "kmol/kg-hr\"kmol/kg-s\"lbmol/lb-hr\"mol/gm-s\""),
    STRING(RATEUNITVOLDEF, OwnDefault("kmol/cum-s"), "kmol/cum-hr\"kmol/cum-s\"lbmol/cuft-hr\"mol/cc-s\""),
    STRING(RBASISDEF, OwnDefault("Reac-Vol"), "Cat-Wt\"Reac-Vol\""),
    STRING(REBOILERTYPEVAL, OwnDefault("Kettle"), "Kettle\"None\"Thermosyphon\""),
    STRING(REVPARAMCALCTYPE_ZOVRXNPARAMUNION, OwnDefault("Automatic"), "Automatic\"User-Specified\""),
    STRING(RPHASEVAL, OwnDefault("L"), "L\"L1\"L2\"V\""),
    STRING(RXNCLASSDEF_RXNCLSDEFSTRUCT, OwnDefault("PowerLaw"), "Equil\"GLHHW\"LHHW\"PowerLaw\""),
    STRING(RXNPHASEDEF, OwnDefault("Vapor"), "Liquid\"Liquid1\"Liquid2\"Vapor\""),
    STRING(RXNSTATUSDEF, OwnDefault("On"), "Off\"On\""),
    STRING(RXN_FORMTYPE, OwnDefault("SmallK"), "BigK\"SmallK\""),
    STRING(RXN_TYPETYPE, OwnDefault("Equil"), "Dis\"Equil\"Salt\""),
    STRING(SOLVENTTYPE_MATERIALSTREAM, HostDefault(), nullptr),
    STRING(SOLVENTTYPE_POLYMERSTREAM, HostDefault(), nullptr),
    STRING(STATUSTYPE, OwnDefault("On"), "Off\"On\""),
    STRING(STATUSTYPE_CHEMISTRY, OwnDefault("On"), "Off\"On\""),
    STRING(SUBSTREAMNAMESTYPE, HostDefault(), nullptr),
    STRING(SUBSTREAMTYPES, OwnDefault("MIXED"), "CISOLID\"MIXED\"NC\""),
    STRING(TEMPDIFFMODELTYPE, OwnDefault("Point"), "Approximate-LMTD\"LMTD\"Point\""),
    STRING(THERMALEFFICTYPE, OwnDefault("None"), "Liquid\"None\"Vapor\""),
    STRING(TRAYFLOODINGCALCMETHOD, OwnDefault("Fair"), "Fair\"Kister-Haas\""),
    STRING(VALIDFLASHPHASETYPE, OwnDefault("Vapor-Liquid"), "Vapor-Liquid\"Vapor-Liquid-Liquid\""),
    STRING(VALIDFWFLASHPHASETYPE, OwnDefault("Vapor-Liquid"),
           "Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""),
    STRING(VALIDFWPHASETYPE, OwnDefault("Vapor-Liquid"),
           "Liquid-FreeWater\"Liquid-Only\"Solid-Only\"Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-"
           "Liquid\"Vapor-Only\""),
    STRING(VALIDPETFLASHPHASETYPE, OwnDefault("Vapor-Liquid"), "Vapor-Liquid\"Vapor-Liquid-FreeWater\""),
    STRING(VALIDPHASETYPE, OwnDefault("Vapor-Liquid"),
           "Liquid-Only\"Solid-Only\"Vapor-Liquid\"Vapor-Liquid-Liquid\"Vapor-Only\""),
    STRING(VALIDPOLLIQS, OwnDefault("L1-only"), "L1-L2\"L1-only\"L2-only\""),
    STRING(VALIDSHORTPHASETYPE, OwnDefault("V"), "L\"L1\"L2\"V\""),
    STRING(VESSTYPE, OwnDefault("Vertical"), "Horizontal\"Vertical\""),
    STRING(YESNO, OwnDefault("Yes"), "No\"Yes\""),
    STRING(YESNOHIDE, OwnDefault("Yes"), "Hide\"No\"Yes\""),
    STRING(ZOVRXNPHASE, OwnDefault("Vapor"), "Liquid\"Vapor\""),
    STRING(ZOVRXNSTATUS, OwnDefault("On"), "Off\"On\""),
    STRING(ZOVRXNTYPE, OwnDefault("Homogeneous"), "Heterogeneous\"Homogeneous\""),
};
#undef STRING

// A row added or dropped stops the build until the count is changed with it, so the table cannot
// shrink unnoticed.
static_assert(std::size(kStringCatalogue) == 85);

// The elements of a set literal: each one ends at its double quote.
std::vector<std::string> LiteralElements(const char* literal) {
  std::vector<std::string> elements;
  // A null literal must leave before the loop, which reads through the pointer at once; the empty
  // list is what such a row expects.
  if (!literal) return elements;
  std::string element;
  // For Off"On" the first quote stores "Off" and the second "On": as many elements as quotes.
  // Blanks and commas are ordinary characters, so "Property method, rigorous" stays one element.
  // Literals split over source lines are joined by the compiler beforehand, and a split inside
  // "Mole fraction" leaves no trace.
  for (const char* c = literal; *c; ++c) {
    if (*c == '"') {
      // Stored even when empty: "Free-Radical"Zeigler Natta" with its leading quote gives an empty
      // element, then "Free-Radical", then "Zeigler Natta".
      elements.push_back(element);
      element.clear();
    } else {
      element += *c;
    }
  }
  // Text left over would be missing from the result, so a row typed without its last quote is
  // reported here. The check is an EXPECT because a gtest ASSERT returns without a value and does
  // not compile in a function that returns one.
  EXPECT_TRUE(element.empty()) << "a literal ends with its last element's quote";
  return elements;
}

// Makes the type of each row in turn and compares it with the row and with a plain host parameter.
// An EXPECT that fails lets the remaining rows run, while an ASSERT that fails ends the whole test
// at that row.
TEST(ParameterTypeCatalogue, EveryStringTypeAnswersItsRow) {
  // The yardstick for "the host's default": it is the base itself, and its answers are compared
  // with a type's by identity, so it has to outlive the loop.
  const KZ_STRINGPARAMETER host(false);
  for (const StringParameterRow& row : kStringCatalogue) {
    // The checks are the same lines for every row; the trace puts the type's name into a failure's
    // message.
    SCOPED_TRACE(row.type);
    // Owns the type until the end of the iteration, and the reference below is good only that
    // long.
    const auto made = row.make(true);
    const KZ_STRINGPARAMETER& type = *made;
    if (row.value.text) {
      // Compares the value objects and not their texts, so a type with a default of its own must
      // answer an object other than the host's.
      EXPECT_NE(type.KZ_DefaultVALUE(), host.KZ_DefaultVALUE());
      // The kind is settled before the text is read, since String() is meant for a value that
      // holds text.
      ASSERT_EQ(type.KZ_DefaultVALUE()->kind(), KZ_Value::kText);
      EXPECT_STREQ(type.KZ_DefaultVALUE()->value().String(), row.value.text);
    } else {
      // The very same object is required; a copy of the host's default with an equal text would
      // fail.
      EXPECT_EQ(type.KZ_DefaultVALUE(), host.KZ_DefaultVALUE());
    }
    // Asked of every row, those with a null literal too: COMPONENTS answers the host's default
    // value, yet a valid list of its own that is empty.
    EXPECT_NE(type.KZ_DefaultVALID(), host.KZ_DefaultVALID());
    ASSERT_EQ(type.KZ_DefaultVALID()->kind(), KZ_Value::kSetValue);
    const YWValue& list = type.KZ_DefaultVALID()->value();
    const std::vector<std::string> expected = LiteralElements(row.valid);
    // Has to be an ASSERT: the loop below runs to the list's size and indexes the expected
    // elements with it, so a longer list would read past their end. With a null literal both sizes
    // are 0 and the loop does not run.
    ASSERT_EQ(list.SetSize(), static_cast<int>(expected.size()));
    // Position matters: for ONOFF, "Off" must be element 0 and "On" element 1, and the same two
    // the other way round fail twice.
    for (int i = 0; i < list.SetSize(); ++i) EXPECT_EQ(list.String(i), expected[i]) << "element " << i;
  }
}

// ------------------------------------------------- real and integer types

struct RealRow {
  const char* type;
  std::unique_ptr<KZ_REALPARAMETER> (*make)(bool);
  double value, lower, upper;
  const char* description;  // null: the host's
  // This one pointer decides for all four members from here on; with null the test does not read
  // the unit, row and column, and their null and zeros are only fillers.
  const char* quantity;     // null: quantity, unit and position are the host's
  const char* unit;
  int row, column;
};

// The rows differ in what they take from the host: the first only the quantity, the second the
// description as well, the third only the description. No macro builds them, so the name in quotes
// and the template argument must be kept in step by hand.
const RealRow kRealCatalogue[] = {
    {"TIMESCALERPARAMETER", MakeParameter<KZ_TIMESCALERPARAMETER, KZ_REALPARAMETER>, 3600, 1e-9, 1e9,
     "Seconds per model time unit", nullptr, nullptr, 0, 0},
    {"FLASHSMOOTHTOL", MakeParameter<KZ_FLASHSMOOTHTOL, KZ_REALPARAMETER>, 1e-6, 0, 0.1, nullptr, nullptr, nullptr, 0,
     0},
    {"CPMASSPARAM", MakeParameter<KZ_CPMASSPARAM, KZ_REALPARAMETER>, 1, 1e-30, 1e10, nullptr, "MassHeatCapacity",
     "kJ/kg/K", 49, 6},
};

// Value and bounds are checked against the row for each type, while description and quantity are
// checked against the row or a plain host parameter, as the row's null pointers tell.
TEST(ParameterTypeCatalogue, RealTypesAnswerTheirRows) {
  const KZ_REALPARAMETER host(false);
  for (const RealRow& row : kRealCatalogue) {
    SCOPED_TRACE(row.type);
    const auto made = row.make(true);
    const KZ_REALPARAMETER& type = *made;
    // Puts the three answers through the same two checks; for CPMASSPARAM they are paired with 1,
    // 1e-30 and 1e10.
    const std::pair<KZ_Value*, double> reals[] = {
        {type.KZ_DefaultVALUE(), row.value}, {type.KZ_DefaultLOWER(), row.lower}, {type.KZ_DefaultUPPER(), row.upper}};
    for (const auto& [answer, expected] : reals) {
      ASSERT_EQ(answer->kind(), KZ_Value::kReal);
      // Exact equality needs no tolerance, as the same decimal literal gives the same double on
      // both sides. A bound that had passed through a float, such as 1e-9, would not match.
      EXPECT_EQ(answer->value().Real(), expected);
    }
    // Compared as text in both cases, unlike the value objects, so an equal description held
    // elsewhere passes too.
    EXPECT_STREQ(type.KZ_DefaultDESCRIPTION(), row.description ? row.description : host.KZ_DefaultDESCRIPTION());
    // Quantity, unit and position are taken together: a type either gives all four or leaves all
    // four to the host.
    if (row.quantity) {
      EXPECT_STREQ(type.KZ_DefaultPHYSICALQUANTITY()->value().String(), row.quantity);
      EXPECT_STREQ(type.KZ_DefaultBASEUOMNAME()->value().String(), row.unit);
      EXPECT_EQ(type.KZ_PQRow(), row.row);
      EXPECT_EQ(type.KZ_PQCol(), row.column);
    } else {
      // Quantity and unit must be the host's own objects, not equal copies; the row and column
      // below are compared with whatever the host answers, not with the row's zeros.
      EXPECT_EQ(type.KZ_DefaultPHYSICALQUANTITY(), host.KZ_DefaultPHYSICALQUANTITY());
      EXPECT_EQ(type.KZ_DefaultBASEUOMNAME(), host.KZ_DefaultBASEUOMNAME());
      EXPECT_EQ(type.KZ_PQRow(), host.KZ_PQRow());
      EXPECT_EQ(type.KZ_PQCol(), host.KZ_PQCol());
    }
  }
}

}  // namespace
