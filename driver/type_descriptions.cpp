/*
 * Finds the one-line explanation of a model type by the type's exact name. A constant table pairs
 * names with texts, and TypeDescription walks it from the top and copies out the first match.
 * ListTypes asks once for each type it prints, with the name left after cutting the Factory suffix
 * from an exported symbol, so a row shows up there only if its name is spelt as that symbol is.
 * The table is fixed at compile time, so a lookup needs no set-up and calls may come in any order.
 */
#include "type_descriptions.h"

namespace {
// One entry of the table. Both members are plain pointers to string literals, which last as long
// as the program, so the table can be constexpr and nothing has to be freed. The rows fill the
// members by position, name first; as both have the same type, a row written the other way round
// would still compile, but its type would no longer be found.
struct Row {
  // The key, which has to be unique: a second row with the same name would never be reached.
  // ListTypes pads names to 22 columns; the longest here, ZOVPLUGRXNRATECUSTOM, has 20 characters
  // and so leaves two spaces before its text, while a name of 22 or more would run into it.
  const char* type;
  // Has to be one line without a line break, since ListTypes prints it behind the name and ends
  // the line itself. It must not be null, because the lookup builds a std::string from it.
  const char* description;
};

// In the words an engineer who builds flowsheets looks for.
constexpr Row kDescriptions[] = {
    // Streams.
    {"HEATSTREAM", "heat stream: a heat duty passed between units"},
    {"MATERIALSTREAM", "material stream: flow, temperature, pressure, composition and phases, with its flashes"},
    {"POLYMERSTREAM", "polymer stream: a material stream with polymer, segment, site and catalyst attributes"},
    {"WORKSTREAM", "work stream: shaft power and speed passed between units"},
    // Phase properties and flashes.
    {"PROPS_VAPOR", "vapour phase properties: enthalpy, density, molar weight"},
    {"PROPS_VAP_ENTR", "vapour phase properties with entropy"},
    {"PROPS_LIQUID", "liquid phase properties: enthalpy, densities, molar weight"},
    {"PROPS_LIQUID_EXT", "liquid phase properties on its holder's state"},
    {"PROPS_LIQ_ENTR", "liquid phase properties with entropy"},
    {"PROPS_SOLID", "solid phase properties: enthalpy, density, molar weight"},
    {"PROPS_ENTR", "mixture entropy over the phases chosen"},
    {"PROPS_FLASH2", "two-phase flash: vapour and liquid"},
    {"PROPS_FLASH2_EXT", "two-phase flash on its holder's state"},
    {"PROPS_FLASH2_ENTR", "two-phase flash with entropies"},
    {"PROPS_BUB2", "bubble point: vapour-liquid"},
    {"PROPS_DEW2", "dew point: vapour-liquid"},
    {"PROPS_FLASH2W", "free-water flash: vapour, liquid and free water"},
    {"PROPS_FLASH2W_EXT", "free-water flash on its holder's state"},
    {"PROPS_FLASH2W_ENTR", "free-water flash with entropies"},
    {"PROPS_LWE", "liquid and free-water equilibrium"},
    {"PROPS_LWE_EXT", "liquid and free-water equilibrium on its holder's state"},
    {"PROPS_FLASH3", "three-phase flash: vapour and two liquids"},
    {"PROPS_FLASH3_EXT", "three-phase flash on its holder's state"},
    {"PROPS_FLASH3_ENTR", "three-phase flash with entropies"},
    {"PROPS_LLE", "liquid-liquid split into two liquids"},
    {"PROPS_LLE_EXT", "liquid-liquid split on its holder's state"},
    {"PROPS_FLASH4", "polymer four-phase equilibrium: vapour, two liquids and polymer"},
    {"PROPS_EFLASH", "electrolyte flash: vapour, liquid and salts, with reaction equilibria"},
    {"PROPS_EFLASH_EXT", "electrolyte flash on its holder's state"},
    {"CHEMISTRY", "electrolyte chemistry: reactions, salts and their stoichiometry"},
    // Stream analysis.
    {"STRMSENSOR", "stream sensor: phase split, true composition and petroleum properties of a stream"},
    {"ASSAY", "petroleum assay of a stream: its composition on mole, mass and volume bases"},
    {"BLEND", "petroleum blend of a stream: its composition on mole, mass and volume bases"},
    // Reactions.
    {"ZOVRXNRATE", "reaction rate at one point: component generation and heat of reaction"},
    {"ZOVRXNRATECUSTOM", "reaction rate at one point, with replaceable sub-models"},
    {"ZOVPLUGRXNRATE", "reaction rates along a plug-flow reactor"},
    {"ZOVPLUGRXNRATECUSTOM", "reaction rates along a plug-flow reactor, with replaceable sub-models"},
    {"ZOVRXNCONTAINER", "holder of a replaceable reaction model and its configuration models"},
    {"ZOVRXNBASEMODEL", "reaction model interface at one point (states no equation)"},
    {"ZOVRXNMODEL", "reaction model: component generation rates from the reaction rates"},
    {"ZOVRXNBASECFGMODEL", "reaction configuration data at one place: catalyst, molar weights, heats"},
    {"ZOVRXNCFGMODEL", "reaction configuration data at one place, with activities and heats of reaction"},
    {"ZOVRXNDISTUNION", "dispatch of one reaction to its rate law"},
    {"ZOVCLSDISTUNION", "dispatch of one kinetic class to its adsorption terms"},
    {"POWERLAWRXNRATE", "reaction rate by the power law"},
    {"LHHWRXNRATE", "reaction rate by the LHHW (adsorption) law"},
    {"GLHHWRXNRATE", "reaction rate by the generalised LHHW law"},
    {"GLHHWCLSDIST", "adsorption expression of a generalised LHHW kinetic class"},
    {"EQUILRXNRATE", "reaction rate that drives a reaction to equilibrium"},
    {"CALCKEQ", "equilibrium constant of a reaction"},
    {"CALCDHRXN", "heats of reaction of a reaction set"},
    {"MF2CONC", "concentrations of a phase on one basis (molarity, partial pressure, ...)"},
    {"CALCCONC", "phase state for the reaction concentrations"},
    {"ZOVRXNCFG", "reaction set of the flowsheet: reactions, classes and rate-law parameters"},
    {"ZOVRXNBASECFG", "reaction set without its rate-law parameters: reactions, classes, stoichiometry"},
    {"ZOVRXNPARAMUNION", "parameters of one reaction"},
    {"ZOVCLSPARAMUNION", "parameters of one kinetic class"},
    {"CSTOICHPARAM", "stoichiometry of one component in one phase"},
    {"POWERLAWRXNPARAM", "power-law rate parameters of a reaction"},
    {"LHHWRXNPARAM", "LHHW rate parameters of a reaction, with its adsorption terms"},
    {"ADSPARAM", "adsorption term of an LHHW rate: components and exponents"},
    {"GLHHWRXNPARAM", "generalised LHHW rate parameters of a reaction"},
    {"GLHHWCLSPARAM", "generalised LHHW parameters of a kinetic subclass: its adsorption expression"},
    {"EQUILCLSPARAM", "equilibrium kinetic class parameters: its rate constant"},
    {"EQUILRXNPARAM", "equilibrium reaction record (no members)"},
    {"RXNCLSDEFSTRUCT", "base of the reaction records: the kinetic class's name"},
    {"ZOVRXNATTRDEF", "base of every reaction structure (no members)"},
    // Control and exchange.
    {"ONOFFCONTROL", "on/off controller with dead band, auto and manual"},
    {"LOGICGATE", "logic gate on control signals: AND, OR, NOT, timers, latch"},
    {"LOGICCOMPARE", "comparison of two control signals"},
    {"SIGNALSELECTOR", "signal selector: passes one of several control signals"},
    {"TIMEDATA", "time-data table: a signal from data points over time"},
    {"VELTAFEED", "feed from an outside simulator's stream, converted from SI units"},
    {"VELTAPRODUCT", "product to an outside simulator's stream, converted to SI units"},
};
}  // namespace

// An empty result is the only sign of an unknown name, so a row with an empty text could not be
// told from a missing one. ListTypes prints such a type with nothing after its name, so a new type
// in the library is still listed before it has a row.
std::string TypeDescription(const std::string& type) {
  // The row order does not affect the result while names are unique, which leaves the table free
  // to be grouped by subject. Names are compared whole and with case: "PROPS_LLE" passes over
  // PROPS_LLE_EXT, and "assay" does not match ASSAY.
  for (const Row& row : kDescriptions)
    if (type == row.type) return row.description;
  // Also the answer for an empty name, as no row has one.
  return {};
}
