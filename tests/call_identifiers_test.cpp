// Every call identifier of the property sub-models' call tables, against the
// statement lists of their types: each form, set up under every combination
// of the switches that choose its statements, makes exactly the calls of its
// list, each under its statement's name (an unnamed one "KZ_Eqn" and its
// number) and with its identifier.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kz_procedure.h"
#include "support/eflash_session.h"
#include "support/property_session.h"

namespace {

// A statement's name and its call identifier.
using Call = std::pair<std::string, int>;

// A switch and the values it takes; one value sets it for every set-up.
struct Switch {
  // The setting's name as the session receives it. A "PARENT." prefix addresses the setting on the
  // model's parent instead of on the model itself.
  const char* path;
  // There must be at least one value, because ForEveryCombination reads the first without testing
  // for it. The length multiplies the number of set-ups: a further two-valued switch doubles the
  // work of each form that uses the list.
  std::vector<const char*> values;
};
using Switches = std::vector<Switch>;

// The widest of the shared switches, which makes every list that holds it five times as long to
// run. The names Proc_flashPH, Proc_flashPV and Proc_flashTV in the call lists echo its last three
// values.
const Switch kBasis{"GLOBALFLASHBASIS", {"Equation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"}};
// One set-up has one property mode, so no single set-up can be expected to make a whole list of
// both "Rig_" and "Loc_" calls. That is why the test gathers the calls of all set-ups before it
// compares.
const Switch kMode{"GLOBALPROPMODE", {"Rigorous", "Local"}};
const Switch kPolymer{"POLYMERPROP", {"No", "Yes"}};
// The same choice exists under two paths. Forms that own the setting take this one, and forms that
// read it from their parent take the next; a form listed with the wrong path would not have its
// efficiency switched as intended.
const Switch kEfficiency{"EFFTYPE", {"Vaporization", "Murphree"}};
const Switch kBoundEfficiency{"PARENT.EFFTYPE", {"Vaporization", "Murphree"}};
const Switch kDamping{"GLOBALPROPDAMPING", {"Off", "On"}};
// The order of the values has no effect on the result, since the calls of all set-ups end up in
// one set. It decides only which combination runs first.
const Switch kStabilityCheck{"GLOBALLLSTABILITYCHECK", {"On", "Off"}};

// Two switches of two values make 4 set-ups, for each of the three liquid forms. The lists copy
// their switches, so the constants above must be defined before this line: within one source file,
// initialisation follows the order of definition.
const Switches kLiquid = {kMode, kPolymer};
// 5 * 2 * 2 * 2 * 2 = 80 set-ups for each form that uses the list.
const Switches kFlash2 = {kBasis, kMode, kPolymer, kEfficiency, kDamping};
// The same 80 combinations for the "_EXT" form, with the efficiency set on the parent. The two
// lists have to be kept in step: a switch added to one is most likely needed in the other.
const Switches kFlash2Bound = {kBasis, kMode, kPolymer, kBoundEfficiency, kDamping};
// The bubble and dew point forms vary in the property mode alone, so two set-ups have to produce
// their whole lists.
const Switches kPoint = {kMode};
// 40 set-ups. Unlike the two-phase flash there is no damping switch here.
const Switches kFreeWater = {kBasis, kMode, kPolymer, kEfficiency};
// Besides the parent's path for the efficiency, this list leaves out the polymer switch, which
// brings it down to 20 set-ups. The call list of PROPS_FLASH2W_EXT accordingly holds no name
// ending in "Pol".
const Switches kFreeWaterBound = {kBasis, kMode, kBoundEfficiency};
// Both the plain and the "_EXT" form share this list of 20 set-ups, since no efficiency switch is
// involved that would need a second path.
const Switches kLiquidWater = {kBasis, kMode, kPolymer};
// The longest run of the file: 5 * 2 * 2 * 2 * 2 * 2 = 160 set-ups for each of PROPS_FLASH3 and
// PROPS_FLASH3_ENTR. Think of this product before adding a switch here.
const Switches kFlash3 = {kBasis, kMode, kPolymer, kEfficiency, kDamping, kStabilityCheck};
// As with the free-water forms, the parent-bound version has no polymer switch, which halves the
// run to 80 set-ups.
const Switches kFlash3Bound = {kBasis, kMode, kBoundEfficiency, kDamping, kStabilityCheck};
// The last switch is written in place because no other list uses it. Its three values bring the
// run to 5 * 2 * 2 * 2 * 3 = 120 set-ups, for the plain and the "_EXT" form alike.
const Switches kLiquidLiquid = {kBasis,
                                kMode,
                                kPolymer,
                                kStabilityCheck,
                                {"KLLSPEC", {"Property method", "Property method, rigorous", "KLL correlation"}}};
// The electrolyte flashes over the worked chemistry, every balance switched on.
const Switches kElectrolyteBase = {{"MATERIALBALANCE", {"Yes"}},
                                   {"ENERGYBALANCE", {"Yes"}},
                                   {"ENTROPYCALCULATION", {"Yes"}},
                                   {"TCRXNS", {"Yes"}},
                                   {"VALIDPHASES", {"Vapor-Liquid", "Vapor-Only"}},
                                   {"APPROXSOLIDDEN", {"Yes", "No"}}};
// The list is taken by value, so the push_back changes a copy. The base list stays as it was and
// can be extended twice, once for each path of the efficiency.
Switches WithSwitch(Switches switches, const Switch& more) {
  switches.push_back(more);
  return switches;
}
// The single-valued switches contribute a factor of one: they are set in every combination but
// never vary. What remains is valid phases, solid density and efficiency, so 2 * 2 * 2 = 8
// set-ups. The base list must be defined above this line, because it is copied while the file's
// constants are initialised.
const Switches kElectrolyte = WithSwitch(kElectrolyteBase, kEfficiency);
const Switches kElectrolyteBound = WithSwitch(kElectrolyteBase, kBoundEfficiency);

// One row of the table: the model type to build, the switches to run it under and the calls
// expected from all those runs together. A row claims nothing about which combination makes which
// call, so a call that moves from one combination to another goes unnoticed.
struct Form {
  // This string has three uses: it creates the model, its prefix decides whether a chemistry is
  // supplied, and it becomes the name of the test case. It must therefore be unique in the table
  // and consist of letters, digits and underscores.
  const char* type;
  // Held by reference, so that several rows can share one list without copying it. The list has to
  // outlive the row, as the named constants above do; a list built in place inside the table would
  // not be a fit replacement.
  const Switches& switches;
  // A name can occur more than once with different identifiers, as Loc_flash2_par does in
  // PROPS_FLASH2 with 87735448 and 87737000. Name and identifier therefore form the key together,
  // and neither is enough alone. The order is for the reader: the test puts the calls into a set.
  std::vector<Call> calls;  // the statement list's, in statement order
  // Calls of the form's own where its statement list leaves open how a
  // value is obtained: not the list's, but made all the same.
  std::vector<Call> own = {};
};

// clang-format off
const Form kForms[] = {
    {"PROPS_LIQUID", kLiquid,
     {{"Rig_enth_mol_liq", 87610760}, {"Rig_dens_mol_liq", 87611456}, {"KZ_Eqn3", 87612464}, {"KZ_Eqn4", 87613392},
      {"Rig_molweight", 87613912}, {"Loc_Params", 87615016}, {"Loc_enth_mol_liq", 87615712},
      {"Loc_dens_mass_liq", 87616304}, {"Loc_molweight", 87616880}}},
    {"PROPS_LIQUID_EXT", kLiquid,
     {{"Rig_enth_mol_liq", 87629376}, {"Rig_dens_mol_liq", 87630072}, {"KZ_Eqn3", 87631080}, {"KZ_Eqn4", 87632008},
      {"Rig_molweight", 87632528}, {"Loc_Params", 87633632}, {"Loc_enth_mol_liq", 87634328},
      {"Loc_dens_mass_liq", 87634920}, {"Loc_molweight", 87635496}}},
    {"PROPS_LIQ_ENTR", kLiquid,
     {{"Rig_enth_mol_liq", 87650392}, {"Rig_dens_mol_liq", 87651088}, {"Rig_entr_mol_liq", 87651760},
      {"KZ_Eqn4", 87652768}, {"KZ_Eqn5", 87653696}, {"KZ_Eqn6", 87654600}, {"Rig_molweight", 87655120},
      {"Loc_Params", 87656224}, {"Loc_entr_par", 87656928}, {"Loc_enth_mol_liq", 87657592},
      {"Loc_dens_mass_liq", 87658184}, {"Loc_molweight", 87658760}, {"Loc_entr_mol_liq", 87659896}}},
    {"PROPS_FLASH2", kFlash2,
     {{"Equilibrium3", 87719200}, {"Equilibrium4", 87719800}, {"Rig_enth_mol_vap", 87722720},
      {"Rig_dens_mol_vap", 87723416}, {"Rig_MW_liq", 87724408}, {"Rig_MW_vap", 87724904},
      {"Rig_enth_mol_liq", 87725744}, {"Rig_dens_mol_liq", 87726440}, {"Rig_Equilibrium1a", 87727536},
      {"Rig_Equilibrium1b", 87728672}, {"KZ_Eqn20", 87729704}, {"KZ_Eqn21", 87730640}, {"KZ_Eqn22", 87731624},
      {"Rig_Equilibrium1a", 87732936}, {"Loc_flash2_par", 87735448}, {"Loc_flash2_par", 87737000},
      {"Loc_Equilibrium1a", 87738240}, {"Loc_Equilibrium1b", 87739504}, {"Loc_enth_mol_vap", 87740320},
      {"Loc_dens_mol_vap", 87741000}, {"Loc_enth_mol_liq", 87741672}, {"Loc_dens_mass_liq", 87742280},
      {"Loc_MW_liq1", 87742856}, {"Loc_MW_vap", 87743928}, {"Loc_kvalues1", 87744648}, {"Equilibrium3", 87745320},
      {"Equilibrium4", 87745920}, {"Proc_flashPH", 87747512}, {"Proc_flashPHPol", 87748968},
      {"Proc_flashPV", 87751096}, {"Proc_flashPVOL", 87752472}, {"Proc_flashTV", 87754576},
      {"Proc_flashTVOL", 87755952}, {"Proc_flash", 87758064}, {"Proc_flashPol", 87759432},
      {"Proc_dens_mol_liq", 87760376}, {"Proc_kvalues", 87761128}, {"Proc_dens_mol_liqPol", 87762168},
      {"Proc_kvaluesPol", 87763176}, {"Proc_dens_mol_vap", 87763880}, {"Proc_MW_liq", 87764872},
      {"Proc_MW_vap", 87765368}}},
    {"PROPS_FLASH2_EXT", kFlash2Bound,
     {{"Equilibrium3", 87799360}, {"Equilibrium4", 87799960}, {"Rig_enth_mol_vap", 87802888},
      {"Rig_dens_mol_vap", 87803584}, {"Rig_MW_liq", 87804576}, {"Rig_MW_vap", 87805072},
      {"Rig_enth_mol_liq", 87805912}, {"Rig_dens_mol_liq", 87806608}, {"Rig_Equilibrium1a", 87807704},
      {"Rig_Equilibrium1b", 87808840}, {"KZ_Eqn20", 87809872}, {"KZ_Eqn21", 87810816}, {"KZ_Eqn22", 87811800},
      {"Rig_Equilibrium1a", 87813112}, {"Loc_flash2_par", 87815624}, {"Loc_flash2_par", 87817176},
      {"Loc_Equilibrium1a", 87818344}, {"Loc_Equilibrium1b", 87819608}, {"Loc_enth_mol_vap", 87820424},
      {"Loc_dens_mol_vap", 87821096}, {"Loc_enth_mol_liq", 87821768}, {"Loc_dens_mass_liq", 87822376},
      {"Loc_MW_liq1", 87822952}, {"Loc_MW_vap", 87824024}, {"Loc_kvalues1", 87824744}, {"Equilibrium3", 87825416},
      {"Equilibrium4", 87826016}, {"Proc_flashPH", 87827608}, {"Proc_flashPHPol", 87829064},
      {"Proc_flashPV", 87831192}, {"Proc_flashPVOL", 87832568}, {"Proc_flashTV", 87834680},
      {"Proc_flashTVOL", 87836056}, {"Proc_flash", 87838160}, {"Proc_flashPol", 87839528},
      {"Proc_dens_mol_liq", 87840472}, {"Proc_kvalues", 87841224}, {"Proc_dens_mol_liqPol", 87842264},
      {"Proc_kvaluesPol", 87843272}, {"Proc_dens_mol_vap", 87843976}, {"Proc_MW_liq", 87844968},
      {"Proc_MW_vap", 87845464}}},
    {"PROPS_FLASH2_ENTR", kFlash2,
     {{"Equilibrium3", 87886184}, {"Equilibrium4", 87886784}, {"Rig_enth_mol_vap", 87889704},
      {"Rig_dens_mol_vap", 87890400}, {"Rig_MW_liq", 87890896}, {"Rig_MW_vap", 87891392},
      {"Rig_entr_mol_vap", 87892072}, {"Rig_enth_mol_liq", 87892912}, {"Rig_dens_mol_liq", 87893608},
      {"Rig_entr_mol_liq", 87894280}, {"Rig_Equilibrium1a", 87895376}, {"Rig_Equilibrium1b", 87896520},
      {"KZ_Eqn22", 87897552}, {"KZ_Eqn23", 87898488}, {"KZ_Eqn24", 87899400}, {"KZ_Eqn25", 87900392},
      {"Rig_Equilibrium1a", 87901704}, {"Loc_flash2_par", 87904232}, {"Loc_flash2_par", 87905784},
      {"Loc_Equilibrium1a", 87907024}, {"Loc_Equilibrium1b", 87908288}, {"Loc_enth_mol_vap", 87909112},
      {"Loc_dens_mol_vap", 87909784}, {"Loc_enth_mol_liq", 87910456}, {"Loc_dens_mass_liq", 87911064},
      {"Loc_MW_liq", 87911640}, {"Loc_MW_vap", 87912712}, {"Loc_kvalues", 87913432}, {"Loc_entr_liq_par", 87914136},
      {"Loc_entr_vap_par", 87914816}, {"Loc_entr_mol_vap", 87915592}, {"Loc_entr_mol_liq", 87916272},
      {"Equilibrium3", 87916912}, {"Equilibrium4", 87917512}, {"Proc_flashPH", 87919104},
      {"Proc_flashPHPol", 87920560}, {"Proc_flashPV", 87922688}, {"Proc_flashPVOL", 87924064},
      {"Proc_flashTV", 87926168}, {"Proc_flashTVOL", 87927544}, {"Proc_flash", 87929648},
      {"Proc_flashPol", 87931016}, {"Proc_dens_mol_liq", 87931960}, {"Proc_kvalues", 87932712},
      {"Proc_entr_mol_liq", 87933408}, {"Proc_dens_mol_liqPol", 87934432}, {"Proc_kvaluesPol", 87935440},
      {"Proc_entr_mol_pol", 87936376}, {"Proc_dens_mol_vap", 87937064}, {"Proc_MW_liq", 87938056},
      {"Proc_MW_vap", 87938552}, {"Proc_entr_mol_vap", 87939296}}},
    {"PROPS_BUB2", kPoint,
     {{"Rig_enth_mol_vap", 88963232}, {"Rig_dens_mol_vap", 88963928}, {"Rig_dens_mol_liq", 88964600},
      {"Rig_enth_mol_liq1", 88965776}, {"Rig_kvalues", 88966520}, {"Rig_molweight1", 88967032},
      {"Rig_molweight2", 88967528}, {"Local_flash2_par", 88969064}, {"Local_enth_mol_vap", 88969848},
      {"Local_dens_mol_vap", 88970520}, {"Local_enth_mol_liq1", 88971192}, {"Local_dens_mass_liq1", 88971784},
      {"Local_molewt_liq1", 88972904}, {"Local_molewt_vap", 88973464}, {"Local_kvalues1", 88974112}}},
    {"PROPS_DEW2", kPoint,
     {{"Rig_enth_mol_vap", 88990112}, {"Rig_dens_mol_vap", 88990808}, {"Rig_dens_mol_liq", 88991480},
      {"Rig_enth_mol_liq1", 88992648}, {"Rig_kvalues", 88993392}, {"Rig_molweight1", 88993912},
      {"Rig_molweight2", 88994408}, {"Local_flash2_par", 88995944}, {"Local_enth_mol_vap", 88996720},
      {"Local_dens_mol_vap", 88997392}, {"Local_enth_mol_liq1", 88998088}, {"Local_dens_mass_liq1", 88998656},
      {"Local_molewt_liq1", 88999776}, {"Local_molewt_vap", 89000336}, {"Local_kvalues1", 89000984}}},
    {"PROPS_FLASH2W", kFreeWater,
     {{"Equilibrium5", 88373880}, {"Equilibrium6", 88374488}, {"Equilibrium7", 88375040},
      {"Rig_dens_mol_vap", 88379072}, {"Rig_MW_liq1", 88380592}, {"Rig_MW_vap", 88381088},
      {"Rig_enth_mol_vap", 88381776}, {"Rig_dens_mol_liq2", 88382360}, {"Rig_enth_mol_liq2", 88382944},
      {"Rig_dens_mol_liq1", 88383768}, {"Rig_enth_mol_liq1", 88384464}, {"Rig_kvalues1", 88385192},
      {"Rig_kvalues2", 88386032}, {"Rig_Equilibrium1a", 88387008}, {"Rig_Equilibrium1b", 88388576},
      {"KZ_Eqn32", 88390384}, {"KZ_Eqn33", 88391320}, {"KZ_Eqn34", 88392312}, {"KZ_Eqn35", 88393408},
      {"Loc_Equilibrium1a", 88397496}, {"Loc_Equilibrium1b", 88399240}, {"Loc_flash2w_par", 88401976},
      {"Loc_enth_mol_vap", 88402728}, {"Loc_dens_mol_vap", 88403400}, {"Loc_enth_mol_liq1", 88404072},
      {"Loc_dens_mass_liq1", 88404680}, {"Loc_molewt_liq1", 88405256}, {"Loc_enth_mol_liq2", 88406336},
      {"Loc_dens_mass_liq2", 88406992}, {"Loc_molewt_vap", 88408024}, {"Loc_kvalues1", 88408672},
      {"Loc_kvalues2", 88409632}, {"Equilibrium5", 88410344}, {"Equilibrium6", 88410952}, {"Equilibrium7", 88411504},
      {"Proc_flashPH", 88413432}, {"Proc_flashPHPol", 88415144}, {"Proc_flashPV", 88417848},
      {"Proc_flashPVPol", 88419472}, {"Proc_flashTV", 88422152}, {"Proc_flashTVPol", 88423776},
      {"Proc_flash", 88426448}, {"Proc_flashPol", 88428064}, {"Proc_dens_mol_vap", 88428872},
      {"Proc_dens_mol_liq2", 88429456}, {"Proc_MW_liq1", 88431016}, {"Proc_MW_vap", 88431512},
      {"Proc_dens_mol_liq1", 88432336}, {"Proc_kvalues1", 88433088}, {"Proc_kvalues2", 88433928},
      {"KZ_Eqn82", 88434944}, {"KZ_Eqn83", 88435912}, {"KZ_Eqn84", 88437008}}},
    {"PROPS_FLASH2W_EXT", kFreeWaterBound,
     {{"Equilibrium5", 88474408}, {"Equilibrium6", 88475016}, {"Equilibrium7", 88475568},
      {"Rig_Equilibrium1a", 88479936}, {"Rig_Equilibrium1b", 88481480}, {"Rig_dens_mol_vap", 88482952},
      {"Rig_dens_mol_liq1", 88483624}, {"Rig_dens_mol_liq2", 88484208}, {"Rig_MW_liq1", 88485712},
      {"Rig_MW_vap", 88486208}, {"Rig_enth_mol_vap", 88486880}, {"Rig_enth_mol_liq1", 88487624},
      {"Rig_enth_mol_liq2", 88488208}, {"Rig_kvalues1", 88488936}, {"Rig_kvalues2", 88489776},
      {"Loc_Equilibrium1a", 88491024}, {"Loc_Equilibrium1b", 88492768}, {"Loc_flash2w_par", 88495432},
      {"Loc_enth_mol_vap", 88496184}, {"Loc_dens_mol_vap", 88496856}, {"Loc_enth_mol_liq1", 88497528},
      {"Loc_dens_mass_liq1", 88498136}, {"Loc_molewt_liq1", 88498712}, {"Loc_enth_mol_liq2", 88499792},
      {"Loc_dens_mass_liq2", 88500448}, {"Loc_molewt_vap", 88501480}, {"Loc_kvalues1", 88502128},
      {"Loc_kvalues2", 88503088}, {"Equilibrium5", 88503800}, {"Equilibrium6", 88504408}, {"Equilibrium7", 88504960},
      {"KZ_Eqn54", 88506744}, {"Proc_flashPV", 88509264}, {"Proc_flashTV", 88511760}, {"KZ_Eqn60", 88514256},
      {"Proc_dens_mol_vap", 88515032}, {"Proc_dens_mol_liq1", 88515704}, {"Proc_dens_mol_liq2", 88516288},
      {"Proc_MW_liq1", 88517808}, {"Proc_MW_vap", 88518304}, {"Proc_kvalues1", 88519032},
      {"Proc_kvalues2", 88519872}}},
    {"PROPS_FLASH2W_ENTR", kFreeWater,
     {{"Equilibrium5", 88567768}, {"Equilibrium6", 88568376}, {"Equilibrium7", 88568928},
      {"Rig_dens_mol_vap", 88572968}, {"Rig_MW_liq1", 88574480}, {"Rig_MW_vap", 88574976},
      {"Rig_enth_mol_vap", 88575664}, {"Rig_dens_mol_liq2", 88576248}, {"Rig_enth_mol_liq2", 88576832},
      {"Rig_entr_mol_vap", 88577504}, {"Rig_entr_mol_liq2", 88578160}, {"Rig_dens_mol_liq1", 88578984},
      {"Rig_enth_mol_liq1", 88579680}, {"Rig_kvalues1", 88580408}, {"Rig_kvalues2", 88581248},
      {"Rig_entr_mol_liq1", 88581920}, {"Rig_Equilibrium1a", 88582896}, {"Rig_Equilibrium1b", 88584440},
      {"KZ_Eqn36", 88586232}, {"KZ_Eqn37", 88587168}, {"KZ_Eqn38", 88588152}, {"KZ_Eqn39", 88589248},
      {"KZ_Eqn40", 88590160}, {"Loc_Equilibrium1a", 88594184}, {"Loc_Equilibrium1b", 88595968},
      {"Loc_flash2w_par", 88598704}, {"Loc_enth_mol_vap", 88599456}, {"Loc_dens_mol_vap", 88600128},
      {"Loc_enth_mol_liq1", 88600808}, {"Loc_dens_mass_liq1", 88601416}, {"Loc_molewt_liq1", 88601992},
      {"Loc_enth_mol_liq2", 88603072}, {"Loc_dens_mass_liq2", 88603728}, {"Loc_molewt_vap", 88604760},
      {"Loc_kvalues1", 88605408}, {"Loc_kvalues2", 88606368}, {"Equilibrium5", 88607080}, {"Equilibrium6", 88607688},
      {"Equilibrium7", 88608240}, {"Proc_flashPH", 88610168}, {"Proc_flashPHPol", 88611880},
      {"Proc_flashPV", 88614584}, {"Proc_flashPVPol", 88616208}, {"Proc_flashTV", 88618880},
      {"Proc_flashTVPol", 88620504}, {"Proc_flash", 88623176}, {"Proc_flashPol", 88624792},
      {"Proc_dens_mol_vap", 88625600}, {"Proc_dens_mol_liq2", 88626184}, {"Proc_MW_liq1", 88627744},
      {"Proc_MW_vap", 88628240}, {"Proc_entr_mol_vap", 88628912}, {"Proc_entr_mol_liq2", 88629496},
      {"Proc_dens_mol_liq1", 88630320}, {"Proc_kvalues1", 88631072}, {"Proc_kvalues2", 88631912},
      {"Proc_entr_mol_liq1", 88632584}, {"KZ_Eqn90", 88633608}, {"KZ_Eqn91", 88634576}, {"KZ_Eqn92", 88635672},
      {"KZ_Eqn93", 88636584}},
     // In local property mode its list has no statement that gives the phase
     // entropies: each comes from an entropy parameter set of its own.
     {{"Loc_entr_liq1_par", 88606472}, {"Loc_entr_liq2_par", 88606576}, {"Loc_entr_vap_par", 88606680},
      {"Loc_entr_mol_vap", 88606784}, {"Loc_entr_mol_liq1", 88606888}, {"Loc_entr_mol_liq2", 88606992}}},
    {"PROPS_LWE", kLiquidWater,
     {{"Equilibrium3", 88672120}, {"Equilibrium4", 88672728}, {"Rig_enth_mol_liq2", 88673816},
      {"Rig_dens_mol_liq2", 88674424}, {"Rig_molweight1", 88674920}, {"Rig_enth_mol_liq1", 88676752},
      {"Rig_dens_mol_liq1", 88677448}, {"Rig_klwvalues", 88678112}, {"KZ_Eqn21", 88679128}, {"KZ_Eqn22", 88680064},
      {"KZ_Eqn23", 88680976}, {"Loc_lwe_par", 88682584}, {"Loc_enth_mol_liq1", 88683280},
      {"Loc_dens_mass_liq1", 88683872}, {"Loc_molewt_liq1", 88684448}, {"Loc_enth_mol_liq2", 88685568},
      {"Loc_dens_mass_liq2", 88686128}, {"Loc_klwvalues", 88687200}}},
    {"PROPS_LWE_EXT", kLiquidWater,
     {{"Equilibrium3", 88712080}, {"Equilibrium4", 88712688}, {"Rig_enth_mol_liq2", 88713776},
      {"Rig_dens_mol_liq2", 88714384}, {"Rig_molweight1", 88714880}, {"Rig_enth_mol_liq1", 88716712},
      {"Rig_dens_mol_liq1", 88717408}, {"Rig_klwvalues", 88718072}, {"KZ_Eqn21", 88719088}, {"KZ_Eqn22", 88720024},
      {"KZ_Eqn23", 88720936}, {"Loc_lwe_par", 88722544}, {"Loc_enth_mol_liq1", 88723240},
      {"Loc_dens_mass_liq1", 88723840}, {"Loc_molewt_liq1", 88724416}, {"Loc_enth_mol_liq2", 88725536},
      {"Loc_dens_mass_liq2", 88726096}, {"Loc_klwvalues", 88727168}}},
    {"PROPS_FLASH3", kFlash3,
     {{"Equilibrium5", 87991056}, {"Equilibrium6", 87991664}, {"Equilibrium7", 87992216},
      {"Loc_flash3_par", 87998152}, {"Loc_flash3_par", 88000720}, {"Rig_enth_mol_vap", 88001928},
      {"Rig_dens_mol_vap", 88002600}, {"Rig_MW_liq1", 88004104}, {"Rig_MW_liq2", 88004600}, {"Rig_MW_vap", 88005096},
      {"Rig_enth_mol_liq1", 88005920}, {"Rig_dens_mol_liq1", 88006616}, {"Rig_enth_mol_liq2", 88007288},
      {"Rig_dens_mol_liq2", 88007960}, {"Rig_kvalues1", 88008688}, {"Rig_kvalues2", 88009448},
      {"Rig_Equilibrium1a", 88010640}, {"Rig_Equilibrium2a", 88011672}, {"Rig_Equilibrium1b", 88012864},
      {"Rig_Equilibrium2b", 88013984}, {"KZ_Eqn35", 88014992}, {"KZ_Eqn36", 88015928}, {"KZ_Eqn37", 88016840},
      {"KZ_Eqn38", 88017752}, {"KZ_Eqn39", 88018736}, {"KZ_Eqn40", 88019752}, {"Rig_Equilibrium1a", 88021144},
      {"Rig_Equilibrium2a", 88022376}, {"Loc_flash3_par", 88026952}, {"Loc_flash3_par", 88029520},
      {"Loc_Equilibrium1a", 88030792}, {"Loc_Equilibrium2a", 88031848}, {"Loc_Equilibrium1b", 88033168},
      {"Loc_Equilibrium2b", 88034288}, {"Loc_enth_mol_vap", 88035080}, {"Loc_dens_mol_vap", 88035760},
      {"Loc_enth_mol_liq1", 88036432}, {"Loc_dens_mass_liq1", 88037000}, {"Loc_MW_liq1", 88037576},
      {"Loc_enth_mol_liq2", 88038744}, {"Loc_dens_mass_liq2", 88039408}, {"Loc_MW_liq2", 88039984},
      {"Loc_MW_vap", 88041016}, {"Loc_kvalues1", 88041664}, {"Loc_kvalues2", 88042328}, {"Equilibrium5", 88043056},
      {"Equilibrium6", 88043664}, {"Equilibrium7", 88044216}, {"Proc_flashPHKC", 88046344},
      {"Proc_flashPHPol", 88048040}, {"Proc_flashPVKC", 88050936}, {"Proc_flashPVPol", 88052536},
      {"Proc_flashTVKC", 88055408}, {"Proc_flashTVPol", 88057008}, {"Proc_flashKC", 88059880},
      {"Proc_flashPol", 88061480}, {"Proc_dens_mol_liq1", 88062440}, {"Proc_kvalues1", 88063192},
      {"Proc_dens_mol_liq2", 88063880}, {"Proc_kvalues2", 88064608}, {"KZ_Eqn83", 88065640}, {"KZ_Eqn84", 88066648},
      {"KZ_Eqn85", 88067576}, {"KZ_Eqn86", 88068560}, {"Proc_dens_mol_vap", 88069248}, {"Proc_MW_liq1", 88070808},
      {"Proc_MW_liq2", 88071304}, {"Proc_MW_vap", 88071800}}},
    {"PROPS_FLASH3_EXT", kFlash3Bound,
     {{"Equilibrium5", 88116696}, {"Equilibrium6", 88117304}, {"Equilibrium7", 88117856},
      {"Loc_flash3_par", 88123792}, {"Loc_flash3_par", 88126360}, {"Rig_Equilibrium1a", 88128072},
      {"Rig_Equilibrium2a", 88129104}, {"Rig_Equilibrium1b", 88130296}, {"Rig_Equilibrium2b", 88131416},
      {"Rig_enth_mol_vap", 88132080}, {"Rig_dens_mol_vap", 88132752}, {"Rig_enth_mol_liq1", 88133424},
      {"Rig_dens_mol_liq1", 88134112}, {"Rig_enth_mol_liq2", 88135280}, {"Rig_dens_mol_liq2", 88135952},
      {"Rig_kvalues1", 88137208}, {"Rig_kvalues2", 88137952}, {"Rig_MW_liq1", 88138464}, {"Rig_MW_liq2", 88138960},
      {"Rig_MW_vap", 88139456}, {"Loc_flash3_par", 88142152}, {"Loc_flash3_par", 88144720},
      {"Loc_Equilibrium1a", 88145992}, {"Loc_Equilibrium2a", 88146992}, {"Loc_Equilibrium1b", 88148312},
      {"Loc_Equilibrium2b", 88149432}, {"Loc_enth_mol_vap", 88150224}, {"Loc_dens_mol_vap", 88150896},
      {"Loc_enth_mol_liq1", 88151568}, {"Loc_dens_mass_liq1", 88152176}, {"Loc_MW_liq1", 88152752},
      {"Loc_enth_mol_liq2", 88153920}, {"Loc_dens_mass_liq2", 88154584}, {"Loc_MW_liq2", 88155160},
      {"Loc_MW_vap", 88156192}, {"Loc_kvalues1", 88156840}, {"Loc_kvalues2", 88157504}, {"Equilibrium5", 88158232},
      {"Equilibrium6", 88158840}, {"Equilibrium7", 88159392}, {"KZ_Eqn58", 88161368}, {"Proc_flashPV", 88164072},
      {"Proc_flashTV", 88166744}, {"KZ_Eqn64", 88169416}, {"Proc_dens_mol_vap", 88170176},
      {"Proc_dens_mol_liq1", 88170848}, {"Proc_dens_mol_liq2", 88172016}, {"Proc_MW_liq1", 88173040},
      {"Proc_MW_liq2", 88173536}, {"Proc_MW_vap", 88174032}, {"Proc_kvalues1", 88174760},
      {"Proc_kvalues2", 88175504}}},
    {"PROPS_FLASH3_ENTR", kFlash3,
     {{"Equilibrium5", 88231072}, {"Equilibrium6", 88231680}, {"Equilibrium7", 88232232},
      {"Loc_flash3_par", 88238168}, {"Loc_flash3_par", 88240736}, {"Rig_enth_mol_vap", 88241944},
      {"Rig_entr_mol_vap", 88242616}, {"Rig_dens_mol_vap", 88243288}, {"Rig_MW_liq1", 88244800},
      {"Rig_MW_liq2", 88245296}, {"Rig_MW_vap", 88245792}, {"Rig_enth_mol_liq1", 88246688},
      {"Rig_entr_mol_liq1", 88247384}, {"Rig_dens_mol_liq1", 88248056}, {"Rig_enth_mol_liq2", 88248728},
      {"Rig_entr_mol_liq2", 88249400}, {"Rig_dens_mol_liq2", 88250048}, {"Rig_kvalues1", 88250776},
      {"Rig_kvalues2", 88251520}, {"Rig_Equilibrium1a", 88252712}, {"Rig_Equilibrium2a", 88253744},
      {"Rig_Equilibrium1b", 88254936}, {"Rig_Equilibrium2b", 88256056}, {"KZ_Eqn39", 88257144},
      {"KZ_Eqn40", 88258080}, {"KZ_Eqn41", 88258992}, {"KZ_Eqn42", 88259904}, {"KZ_Eqn43", 88260816},
      {"KZ_Eqn44", 88261704}, {"KZ_Eqn45", 88262688}, {"KZ_Eqn46", 88263688}, {"Rig_Equilibrium1a", 88265080},
      {"Rig_Equilibrium2a", 88266360}, {"Loc_flash3_par", 88270936}, {"Loc_flash3_par", 88273504},
      {"Loc_Equilibrium1a", 88274824}, {"Loc_Equilibrium2a", 88275872}, {"Loc_Equilibrium1b", 88277192},
      {"Loc_Equilibrium2b", 88278312}, {"Loc_entr_liq1_par", 88279040}, {"Loc_entr_liq2_par", 88279720},
      {"Loc_entr_vap_par", 88280400}, {"Loc_enth_mol_vap", 88281128}, {"Loc_entr_mol_vap", 88281912},
      {"Loc_dens_mol_vap", 88282560}, {"Loc_enth_mol_liq1", 88283232}, {"Loc_entr_mol_liq1", 88284008},
      {"Loc_dens_mass_liq1", 88284576}, {"Loc_MW_liq1", 88285152}, {"Loc_enth_mol_liq2", 88286280},
      {"Loc_entr_mol_liq2", 88286984}, {"Loc_dens_mass_liq2", 88287552}, {"Loc_MW_liq2", 88288128},
      {"Loc_MW_vap", 88289200}, {"Loc_kvalues1", 88289848}, {"Loc_kvalues2", 88290512}, {"Equilibrium5", 88291240},
      {"Equilibrium6", 88291848}, {"Equilibrium7", 88292400}, {"Proc_flashPHKC", 88294536},
      {"Proc_flashPHPol", 88296224}, {"Proc_flashPVKC", 88299120}, {"Proc_flashPVPol", 88300720},
      {"Proc_flashTVKC", 88303600}, {"Proc_flashTVPol", 88305200}, {"Proc_flashKC", 88308072},
      {"Proc_flashPol", 88309672}, {"Proc_dens_mol_liq1", 88310632}, {"Proc_kvalues1", 88311384},
      {"Proc_entr_mol_liq1", 88312072}, {"Proc_dens_mol_liq2", 88312744}, {"Proc_kvalues2", 88313472},
      {"Proc_entr_mol_liq2", 88314184}, {"KZ_Eqn97", 88315200}, {"KZ_Eqn98", 88316208}, {"KZ_Eqn99", 88317136},
      {"KZ_Eqn100", 88318056}, {"KZ_Eqn101", 88319040}, {"KZ_Eqn102", 88319984}, {"Proc_dens_mol_vap", 88320656},
      {"Proc_entr_mol_vap", 88322320}, {"Proc_MW_liq1", 88322816}, {"Proc_MW_liq2", 88323312},
      {"Proc_MW_vap", 88323808}}},
    {"PROPS_EFLASH", kElectrolyte,
     {{"Rig_enth_mol_vap", 89299176}, {"Rig_entr_mol_vap", 89300024}, {"Rig_dens_mol_vap", 89300744},
      {"Rig_molweight", 89301240}, {"Rig_MW_liq_salt", 89307056}, {"Rig_enth_mol_liq", 89309808},
      {"Rig_entr_mol_liq", 89310632}, {"Rig_dens_mol_liq", 89311424}, {"Rig_MW_liq", 89312376},
      {"Rig_enth_mol_vap", 89313200}, {"Rig_entr_mol_vap", 89314048}, {"Rig_dens_mol_vap", 89314768},
      {"Rig_MW_vap", 89315264}, {"KZ_Eqn36", 89316320}, {"Rig_enth_mol_salt", 89319104},
      {"Rig_entr_mol_salt", 89319944}, {"Rig_dens_mol_salt", 89320800}, {"Rig_dens_mol_salt", 89321592},
      {"Rig_MW_sol", 89322472}, {"LFactorEq", 89324792}, {"VFactorEq", 89325392}, {"VLE", 89329128},
      {"VLE_Murphree", 89330264}, {"Equilibrium", 89332224}, {"SaltEquilibrium", 89334600}}},
    {"PROPS_EFLASH_EXT", kElectrolyteBound,
     {{"Rig_enth_mol_vap", 89156376}, {"Rig_dens_mol_vap", 89157072}, {"Rig_molweight", 89157568},
      {"Rig_MW_liq_salt", 89163392}, {"Rig_enth_mol_liq", 89166152}, {"Rig_entr_mol_liq", 89166976},
      {"Rig_dens_mol_liq", 89167768}, {"Rig_MW_liq", 89168720}, {"Rig_enth_mol_vap", 89169544},
      {"Rig_entr_mol_vap", 89170400}, {"Rig_dens_mol_vap", 89171120}, {"Rig_MW_vap", 89171616},
      {"KZ_Eqn35", 89172672}, {"Rig_enth_mol_salt", 89175456}, {"Rig_entr_mol_salt", 89176296},
      {"Rig_dens_mol_salt", 89177152}, {"Rig_dens_mol_salt", 89177944}, {"Rig_MW_sol", 89178824},
      {"LFactorEq", 89181144}, {"VFactorEq", 89181744}, {"VLE", 89185472}, {"VLE_Murphree", 89186600},
      {"Equilibrium", 89188560}, {"SaltEquilibrium", 89190936}}},
    {"PROPS_LLE", kLiquidLiquid,
     {{"Equilibrium3", 88786080}, {"Equilibrium4", 88786688}, {"Loc_lle_par", 88789192},
      {"Rig_molweight1", 88791192}, {"Rig_molweight2", 88791688}, {"Rig_enth_mol_liq1", 88792528},
      {"Rig_dens_mol_liq1", 88793224}, {"Rig_enth_mol_liq2", 88793896}, {"Rig_dens_mol_liq2", 88794568},
      {"Rig_kllvalues", 88795448}, {"KZ_Eqn26", 88798088}, {"KZ_Eqn27", 88799040}, {"KZ_Eqn28", 88799952},
      {"KZ_Eqn29", 88800864}, {"KZ_Eqn30", 88801784}, {"Loc_lle_par", 88803920}, {"Loc_enth_mol_liq1", 88804616},
      {"Loc_dens_mass_liq1", 88805208}, {"Loc_molewt_liq1", 88805784}, {"Loc_enth_mol_liq2", 88806968},
      {"Loc_dens_mass_liq2", 88807560}, {"Loc_molewt_liq2", 88808136}, {"Loc_kllvalues", 88809416},
      {"Rig_kllvalues", 88810440}}},
    {"PROPS_LLE_EXT", kLiquidLiquid,
     {{"Equilibrium3", 88870856}, {"Equilibrium4", 88871464}, {"Loc_lle_par", 88873968},
      {"Rig_molweight1", 88875968}, {"Rig_molweight2", 88876464}, {"Rig_enth_mol_liq1", 88877304},
      {"Rig_dens_mol_liq1", 88878000}, {"Rig_enth_mol_liq2", 88878672}, {"Rig_dens_mol_liq2", 88879352},
      {"Rig_kllvalues", 88880232}, {"KZ_Eqn26", 88882872}, {"KZ_Eqn27", 88883832}, {"KZ_Eqn28", 88884744},
      {"KZ_Eqn29", 88885656}, {"KZ_Eqn30", 88886568}, {"Loc_lle_par", 88888712}, {"Loc_enth_mol_liq1", 88889408},
      {"Loc_dens_mass_liq1", 88890000}, {"Loc_molewt_liq1", 88890576}, {"Loc_enth_mol_liq2", 88891768},
      {"Loc_dens_mass_liq2", 88892360}, {"Loc_molewt_liq2", 88892936}, {"Loc_kllvalues", 88894216},
      {"Rig_kllvalues", 88895240}}}
};
// clang-format on

// `body(settings)` for every combination of one value per switch.
template <class Body>
void ForEveryCombination(const Switches& switches, Body body) {
  // One position per switch, together working like the digits of a counter in which each digit has
  // its own base. All start at the first value.
  std::vector<size_t> at(switches.size(), 0);
  // The loop has no condition because the end is known only after the counter has been advanced;
  // the return below leaves it. The body thus runs at least once, and an empty switch list gives a
  // single call with empty settings.
  for (;;) {
    PropertySettings settings;
    // The settings are built anew for each combination and name every switch, including those that
    // stand at their first value. No set-up depends on a model's default for a switch in the list.
    for (size_t k = 0; k < switches.size(); ++k) settings.push_back({switches[k].path, switches[k].values[at[k]]});
    body(settings);
    // Advances the counter by one. A digit that reaches its number of values goes back to zero and
    // carries into the next; the first that does not overflow stops the loop. For kLiquid the
    // positions run (0,0), (1,0), (0,1), (1,1), so the first switch changes fastest.
    size_t k = 0;
    while (k < switches.size() && ++at[k] == switches[k].values.size()) at[k++] = 0;
    // A carry out of the last switch means that the combination just run was the final one. In the
    // example, (1,1) overflows both digits, k becomes 2 and the function returns.
    if (k == switches.size()) return;
  }
}

// The calls an instance's expression pass made, each once.
std::set<Call> CallsOf(KZ_ModelType& model) {
  // A set, because a statement repeated over components or phases yields many equations with one
  // name and identifier, while the lists hold the statement once.
  std::set<Call> made;
  // Equations that are not procedure equations give a null pointer in the cast and are passed
  // over, so the result holds procedure calls alone.
  for (KZ_EquationType* equation : model.ProcedureCalls().Equations())
    if (auto* call = dynamic_cast<KZ_ProcedureEquationType*>(equation)) {
      // An indexed statement carries its index in brackets after its name, which the lists leave
      // out. Cutting at the last '[' turns a name such as "VLE[A]" into "VLE". Without a bracket
      // rfind gives npos, and substr then returns the whole name.
      const std::string name = call->Name();
      made.insert({name.substr(0, name.rfind('[')), call->CallId()});
    }
  return made;
}

// GoogleTest finds this function by the namespace of its argument, so it must stay in the
// namespace of Form. Without it a failing case would print its parameter as raw bytes instead of
// the type name.
void PrintTo(const Form& form, std::ostream* out) { *out << form.type; }

// The fixture has no state of its own. Each row of the table becomes a separate test, so one
// form's failure does not keep the others from running.
class CallIdentifiers : public ::testing::TestWithParam<Form> {};

// Collects the calls of all combinations first and compares afterwards, in both directions. A
// listed call that no combination makes fails, and so does a made call that is not listed. The
// second check catches a new statement that was never entered in the table.
TEST_P(CallIdentifiers, EachStatementMakesItsCallWithItsIdentifier) {
  const Form& form = GetParam();
  // The electrolyte flashes need a chemistry.
  const bool electrolyte = std::string(form.type).starts_with("PROPS_EFLASH");
  // Lives outside the lambda and grows from one combination to the next. It is captured by
  // reference, so what each set-up adds is still there when the comparison starts.
  std::set<Call> made;
  // An ASSERT inside this lambda leaves the lambda and not the test. After a failed set-up the
  // loop goes on with the next combination, and the comparison still runs on what the others
  // collected, so one such failure can bring "not made" messages in its wake.
  ForEveryCombination(form.switches, [&](const PropertySettings& settings) {
    if (electrolyte) {
      // A new session for each combination, so no setting or equation of the previous one carries
      // over. The component list has to fit the worked chemistry given with it, and the two should
      // be changed together.
      EflashSession s(form.type, {"A", "B", "C", "S"}, kWorkedChemistry);
      // The message prints the settings, which is the one place where a failure names its
      // combination; the comparisons at the end can no longer tell which set-up made a call.
      ASSERT_TRUE(s.SetUp(settings)) << ::testing::PrintToString(settings);
      // Moves the new calls over from the temporary set. Those already collected are left behind
      // in it and vanish with it, so repeats across combinations cost nothing.
      made.merge(CallsOf(*s.flash));
    } else {
      // One component list serves all the forms without electrolytes. Water is among the
      // components, between two others, so the forms with a water phase can use the same list as
      // the rest.
      PropertySession s(form.type, {"A", "Water", "B"});
      ASSERT_TRUE(s.SetUp(settings)) << ::testing::PrintToString(settings);
      made.merge(CallsOf(*s.model));
    }
  });
  // Turning the list into a set drops its order and any repeated pair. The test therefore does not
  // check in what sequence the calls are made.
  std::set<Call> listed(form.calls.begin(), form.calls.end());
  // Only PROPS_FLASH2W_ENTR fills this second list, with six entropy calls. Without this line they
  // would be reported as made but not listed; since they join the expected set, they are also
  // required to be made.
  listed.insert(form.own.begin(), form.own.end());
  // ADD_FAILURE does not end the test, so one run reports every missing call. A statement with a
  // wrong identifier shows up twice: here under the listed number and in the next loop under the
  // number actually made.
  for (const auto& [name, id] : listed)
    if (!made.count({name, id})) ADD_FAILURE() << "not made: \"" << name << "\" " << id;
  // The reverse direction. The printed name and identifier have the form of a table entry, which
  // helps to find the row concerned.
  for (const auto& [name, id] : made)
    if (!listed.count({name, id})) ADD_FAILURE() << "made, not listed: \"" << name << "\" " << id;
}

// The generator names each case after its type, as in
// PropertySubModels/CallIdentifiers.EachStatementMakesItsCallWithItsIdentifier/PROPS_LIQUID, so
// that a filter can pick out one form. The default would be the position in the table, which
// shifts when a row is inserted.
INSTANTIATE_TEST_SUITE_P(PropertySubModels, CallIdentifiers, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
