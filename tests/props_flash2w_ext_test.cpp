// The free-water flash on its holder's state against the free-water flash:
// the same globals and own members with fourteen references between them,
// the same assignments but for those its holder makes, and the same
// equations in an order of its own on the objects its references are linked
// to (standing alone, those of the host's holder PARENT).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "support/host_session.h"
#include "support/model_session.h"
#include "support/test_helpers.h"

namespace {

// Water stands between two other components, so a statement tied to the first or last element of
// the list cannot pass for one tied to the water component. The name is also the default text of
// WATERID, which no test here sets.
const std::vector<std::string> kFlash2wExtComponents = {"A", "Water", "B"};
// The order matters as much as the names: two tests compare it position by position with what is
// registered. It differs from the order in which the plain flash registers the same names.
const std::vector<std::string> kFlash2wExtReferences = {"EFFTYPE", "HL1",  "HL2", "HV", "LF1", "LF2", "MWV",
                                                        "P",       "RHOV", "T",   "VF", "X1",  "X2",  "Y"};

// A line with every PARENT. taken out, and the two flashes it names as its
// plain form does.
std::string Flash2wExtAsPlain(std::string line) {
  // Seven is the length of the prefix. Each turn takes one occurrence out, so the search ends, and
  // PARENT.T PARENT.VF comes out as T VF.
  for (size_t at; (at = line.find("PARENT.")) != std::string::npos;) line.erase(at, 7);
  // Replaces only at the start of the line, where both the equation texts and the call texts built
  // below carry the statement name: KZ_Eqn54[1] becomes Proc_flashPH[1].
  for (const auto& [own, plain] : {std::pair{"KZ_Eqn54", "Proc_flashPH"}, {"KZ_Eqn60", "Proc_flash"}})
    if (line.rfind(own, 0) == 0) line.replace(0, std::string(own).size(), plain);
  return line;
}

// Keeps duplicates, so two sorted lists are equal only if each line occurs equally often in both.
// Statements repeated once per component are therefore still counted.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Derives the expected list from what the plain flash registers, so a member added there is
// expected here too unless it is named among those left out.
TEST(FreeWaterBoundFlash, RegistersTheGlobalsThenFourteenReferencesThenTheFlashsOwnMembers) {
  // A row joins name, description and, for a reference, the word external, so a wrong kind or a
  // lost description shows as a different row. Dropping ComponentList puts the first global at
  // index 0.
  auto registered = [](const char* type) {
    FactorySession s(type, kFlash2wExtComponents);
    std::vector<std::string> rows;
    for (const auto& e : Journal::Of(JournalEntry::kRegister, s.model))
      if (e.name != "ComponentList")
        rows.push_back(e.name + " " + e.description.value_or("(none)") + (e.text == "external" ? " external" : ""));
    return rows;
  };
  const auto plain = registered("PROPS_FLASH2W");
  // The ten globals run from GLOBALFLASHBASIS to WATERID. The offset is fixed, so one more global
  // would have to be counted here and in the loop below.
  std::vector<std::string> expected(plain.begin(), plain.begin() + 10);
  for (const std::string& name : kFlash2wExtReferences) expected.push_back(name + " (none) external");
  // Fourteen names that come back as references, and the five polymer members, which the bound
  // form does not have. The plain flash has 45 members after its globals; less these 19 that
  // leaves 26, and 10 + 14 + 26 gives the 50 checked below.
  const std::set<std::string> left = {"EFFTYPE",     "T",        "P",     "X1",     "X2",   "Y",    "LF1",
                                      "LF2",         "VF",       "HL1",   "HL2",    "HV",   "RHOV", "MWV",
                                      "POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"};
  for (auto row = plain.begin() + 10; row != plain.end(); ++row)
    if (!left.count(row->substr(0, row->find(' ')))) expected.push_back(*row);
  const auto bound = registered("PROPS_FLASH2W_EXT");
  EXPECT_EQ(bound, expected);
  EXPECT_EQ(bound.size(), 50u);
}

// The flash's assignments without EFFTYPE, the compositions and the polymer
// tail, numbered on; the bounds of T and P on the linked objects.
TEST(FreeWaterBoundFlash, AssignsTheFlashsDefaultsButThoseOfItsHoldersObjects) {
  auto assigned = [](const char* type) {
    FactorySession s(type, kFlash2wExtComponents);
    // EXPECT is needed here: a failing ASSERT returns without a value, which does not compile in a
    // lambda that returns rows.
    EXPECT_TRUE(s.SetUp({}));
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& e : Journal::Of(JournalEntry::kAssign))
      rows.emplace_back(e.ordinal, e.PathFrom(s.model) + " " + e.value.Text());
    return rows;
  };
  // These are ordinals of the plain flash; 21 to 24 are X1, X2, Y and Z. Z is left out too,
  // although it is a member of the bound form and not a reference.
  const std::set<int> leftOut = {12, 21, 22, 23, 24, 34, 35};  // EFFTYPE, the compositions, the polymer tail
  std::vector<std::pair<int, std::string>> expected;
  int ordinal = 0, last = 0;
  for (auto [plainOrdinal, row] : assigned("PROPS_FLASH2W")) {
    if (leftOut.count(plainOrdinal)) continue;
    // Rows that share a plain ordinal, one per array element, must share the new one, so the count
    // rises only when the plain ordinal changes. Plain 13 becomes 12, 25 becomes 20 and 33 becomes
    // 28, the last one checked below.
    if (plainOrdinal != last) ++ordinal;
    last = plainOrdinal;
    // The dot in the prefix matters: it selects attributes such as T.UPPER and leaves T_MAX, P_MIN
    // and PROPMODE alone.
    if (row.rfind("T.", 0) == 0 || row.rfind("P.", 0) == 0) row = "PARENT." + row;
    expected.emplace_back(ordinal, row);
  }
  const auto bound = assigned("PROPS_FLASH2W_EXT");
  EXPECT_EQ(bound, expected);
  ASSERT_FALSE(bound.empty());
  EXPECT_EQ(bound.back().first, 28);
}

struct Flash2wExtConfiguration {
  const char* basis;
  const char* mode;
  const char* efficiency;
  std::string Label() const { return std::string(basis) + " " + mode + " " + efficiency; }
};

// Six bases, two modes and two efficiencies give 24 configurations. There is no polymer switch to
// vary, since the bound form has no POLYMERPROP.
std::vector<Flash2wExtConfiguration> Flash2wExtEveryConfiguration() {
  std::vector<Flash2wExtConfiguration> all;
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* efficiency : {"Vaporization", "Murphree"}) all.push_back({basis, mode, efficiency});
  return all;
}

// In every configuration the same equations and calls as the flash, on the
// linked objects, in an order of their own; both passes agree.
TEST(FreeWaterBoundFlash, StatesTheFlashsEquationsOnTheLinkedObjectsInEveryConfiguration) {
  for (const Flash2wExtConfiguration& c : Flash2wExtEveryConfiguration()) {
    FactorySession plain("PROPS_FLASH2W", kFlash2wExtComponents);
    FactorySession bound("PROPS_FLASH2W_EXT", kFlash2wExtComponents);
    ASSERT_TRUE(plain.SetUp({{"GLOBALFLASHBASIS", c.basis}, {"PROPMODE", c.mode}, {"EFFTYPE", c.efficiency}}));
    // The efficiency is set on the holder because EFFTYPE is only a reference in the bound form;
    // the plain flash takes it as its own member.
    ASSERT_TRUE(bound.SetUp({{"GLOBALFLASHBASIS", c.basis}, {"PROPMODE", c.mode}, {"PARENT.EFFTYPE", c.efficiency}}));
    EXPECT_EQ(bound.sheet.EquationCount(bound.model), plain.sheet.EquationCount(plain.model)) << c.Label();
    std::vector<std::string> equations, calls, plainCalls;
    // Only the bound side is translated. Sorting both sides then removes the difference in order,
    // while a missing, extra or differently written equation still shows.
    for (const auto& line : bound.Written()) equations.push_back(Flash2wExtAsPlain(line));
    EXPECT_EQ(Sorted(equations), Sorted(plain.Written())) << c.Label();
    // Equation texts show a call merely as CALL, so the arguments are compared on their own. The
    // statement goes first so that the two renamed flashes are translated here as well.
    for (const auto& call : bound.Calls()) calls.push_back(Flash2wExtAsPlain(call.statement + ": " + call.arguments));
    for (const auto& call : plain.Calls()) plainCalls.push_back(call.statement + ": " + call.arguments);
    EXPECT_EQ(Sorted(calls), Sorted(plainCalls)) << c.Label();
    auto agreement = host::CheckPassAgreement(*bound.model);
    EXPECT_TRUE(agreement.Agrees()) << c.Label() << agreement.Report();
  }
}

TEST(FreeWaterBoundFlash, ItsOwnOrderPutsTheEquilibriumFirstAndNamesTwoFlashesByNumber) {
  struct Case {
    const char* basis;
    const char* efficiency;
    std::vector<std::string> statements;  // from the fourth on
  };
  // Mole_fractions stands twice, once for A and once for Water, while FW_Constraint stands once,
  // for A only. A call stands once however many outputs it has.
  const std::vector<std::string> open = {"Enth_constraint", "Mole_fractions", "Mole_fractions", "Equilibrium3",
                                         "Equilibrium4",    "Equilibrium5",   "Equilibrium6",   "Equilibrium7",
                                         "Equilibrium8",    "FW_Constraint"};
  const std::vector<std::string> rigorous = {"Rig_dens_mol_vap",   "Rig_dens_mol_liq1",  "Rig_dens_mol_liq2",
                                             "Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_MW_liq1",
                                             "Rig_MW_vap",         "Rig_enth_mol_vap",   "Rig_enth_mol_liq1",
                                             "Rig_enth_mol_liq2",  "Rig_kvalues1",       "Rig_kvalues2"};
  const std::vector<std::string> factors = {"Equilibrium5", "Equilibrium6", "Equilibrium7", "Equilibrium8"};
  const std::vector<std::string> after = {"Proc_dens_mol_vap",   "Proc_dens_mol_liq1",  "Proc_dens_mol_liq2",
                                          "Proc_mole_dens_liq1", "Proc_mole_dens_liq2", "Proc_MW_liq1",
                                          "Proc_MW_vap",         "Proc_kvalues1",       "Proc_kvalues2"};
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Each list starts after the three head statements. In the procedure bases the enthalpy balance
  // comes right before the flash, except in ProcedurePH, whose flash takes H as an input.
  const Case cases[] = {
      {"Equation", "Vaporization", join({open, {"Rig_Equilibrium1a", "Rig_Equilibrium2a"}, rigorous})},
      // Any other text the linked EFFTYPE holds takes the Murphree forms.
      {"Equation", "", join({open, {"Rig_Equilibrium1b", "Rig_Equilibrium2b"}, rigorous})},
      {"ProcedurePH", "Vaporization", join({factors, {"KZ_Eqn54"}, after})},
      {"ProcedurePV", "Vaporization", join({factors, {"Enth_constraint", "Proc_flashPV"}, after})},
      {"ProcedureTV", "Vaporization", join({factors, {"Enth_constraint", "Proc_flashTV"}, after})},
      {"Procedure", "Vaporization", join({factors, {"Enth_constraint", "KZ_Eqn60"}, after})}};
  for (const Case& c : cases) {
    FactorySession s("PROPS_FLASH2W_EXT", {"A", "Water"});
    ASSERT_TRUE(s.SetUp({{"GLOBALFLASHBASIS", c.basis}, {"PARENT.EFFTYPE", c.efficiency}}));
    auto statements = s.Statements();
    const std::vector<std::string> head = {"Phase_fractions", "Required_VF", "KZ_Eqn3"};
    ASSERT_GE(statements.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(statements.begin(), statements.begin() + 3), head) << c.basis;
    EXPECT_EQ(std::vector<std::string>(statements.begin() + 3, statements.end()), c.statements)
        << c.basis << " " << c.efficiency;
  }
  // The PH flash's outputs on the linked objects.
  FactorySession ph("PROPS_FLASH2W_EXT", {"A", "Water"});
  ASSERT_TRUE(ph.SetUp({{"GLOBALFLASHBASIS", "ProcedurePH"}}));
  // Stays empty if the statement is never called, and the comparison below then fails. P is read
  // from the holder, while H, Z and RIGOR are the flash's own members.
  std::string arguments;
  for (const auto& call : ph.Calls())
    if (call.statement == "KZ_Eqn54") arguments = call.arguments;
  EXPECT_EQ(arguments,
            "PARENT.P H Z(A) Z(Water) RIGOR -> PARENT.T PARENT.VF PARENT.Y(A) PARENT.Y(Water) PARENT.X1(A) "
            "PARENT.X1(Water) PARENT.X2(A) PARENT.X2(Water) PARENT.LF2 PARENT.HV PARENT.HL1 PARENT.HL2");
}

TEST(FreeWaterBoundFlash, EveryCallHasItsOwnIdentifier) {
  // Equilibrium5 to Equilibrium7 have two identifiers each because they are stated in two places.
  // The lower one belongs to the Equation basis, where it has to come before the 88479936 of
  // Rig_Equilibrium1a; the higher one comes from the procedure bases.
  const std::map<std::string, std::set<int>> expected = {{"Equilibrium5", {88474408, 88503800}},
                                                         {"Equilibrium6", {88475016, 88504408}},
                                                         {"Equilibrium7", {88475568, 88504960}},
                                                         {"Rig_Equilibrium1a", {88479936}},
                                                         {"Rig_Equilibrium1b", {88481480}},
                                                         {"Rig_dens_mol_vap", {88482952}},
                                                         {"Rig_dens_mol_liq1", {88483624}},
                                                         {"Rig_dens_mol_liq2", {88484208}},
                                                         {"Rig_MW_liq1", {88485712}},
                                                         {"Rig_MW_vap", {88486208}},
                                                         {"Rig_enth_mol_vap", {88486880}},
                                                         {"Rig_enth_mol_liq1", {88487624}},
                                                         {"Rig_enth_mol_liq2", {88488208}},
                                                         {"Rig_kvalues1", {88488936}},
                                                         {"Rig_kvalues2", {88489776}},
                                                         {"Loc_Equilibrium1a", {88491024}},
                                                         {"Loc_Equilibrium1b", {88492768}},
                                                         {"Loc_flash2w_par", {88495432}},
                                                         {"Loc_enth_mol_vap", {88496184}},
                                                         {"Loc_dens_mol_vap", {88496856}},
                                                         {"Loc_enth_mol_liq1", {88497528}},
                                                         {"Loc_dens_mass_liq1", {88498136}},
                                                         {"Loc_molewt_liq1", {88498712}},
                                                         {"Loc_enth_mol_liq2", {88499792}},
                                                         {"Loc_dens_mass_liq2", {88500448}},
                                                         {"Loc_molewt_vap", {88501480}},
                                                         {"Loc_kvalues1", {88502128}},
                                                         {"Loc_kvalues2", {88503088}},
                                                         {"KZ_Eqn54", {88506744}},
                                                         {"Proc_flashPV", {88509264}},
                                                         {"Proc_flashTV", {88511760}},
                                                         {"KZ_Eqn60", {88514256}},
                                                         {"Proc_dens_mol_vap", {88515032}},
                                                         {"Proc_dens_mol_liq1", {88515704}},
                                                         {"Proc_dens_mol_liq2", {88516288}},
                                                         {"Proc_MW_liq1", {88517808}},
                                                         {"Proc_MW_vap", {88518304}},
                                                         {"Proc_kvalues1", {88519032}},
                                                         {"Proc_kvalues2", {88519872}}};
  std::map<std::string, std::set<int>> found;
  for (const Flash2wExtConfiguration& c : Flash2wExtEveryConfiguration()) {
    FactorySession s("PROPS_FLASH2W_EXT", kFlash2wExtComponents);
    ASSERT_TRUE(s.SetUp({{"GLOBALFLASHBASIS", c.basis}, {"PROPMODE", c.mode}, {"PARENT.EFFTYPE", c.efficiency}}));
    // The order is checked within one configuration, so it starts again here. Equal neighbours are
    // allowed: Loc_Equilibrium1a is called once per component under one identifier.
    int previous = 0;
    for (const auto& call : s.Calls()) {
      found[call.statement].insert(call.callId);
      EXPECT_GE(call.callId, previous) << c.Label() << " " << call.statement;
      previous = call.callId;
    }
  }
  EXPECT_EQ(found, expected);
}

// The check reads the form's own component list: the linked arrays would
// answer any name.
TEST(FreeWaterBoundFlash, AWaterIdThatNamesNoComponentOfItsOwnListFailsTheOpenEquationBases) {
  for (const char* basis : {"Equation", "SmoothEquation", "ProcedurePV"}) {
    FactorySession s("PROPS_FLASH2W_EXT", {"A", "B"});
    const int diagnostics = host::DiagnosticCount();
    // The three checks below turn on this flag: a procedure basis sets up, has equations and
    // reports nothing, while an open basis fails, has none and reports.
    const bool procedure = std::string(basis) == "ProcedurePV";
    EXPECT_EQ(s.SetUp({{"GLOBALFLASHBASIS", basis}}), procedure) << basis;
    EXPECT_EQ(s.model->Equations().empty(), !procedure) << basis;
    EXPECT_EQ(host::DiagnosticCount() > diagnostics, !procedure) << basis;
  }
}

TEST(FreeWaterBoundFlash, TheDriverRegistersTheReferencesAfterTheGlobals) {
  int exitCode = -1;
  const auto transcript =
      RunDriver("PROPS_FLASH2W_EXT --set ComponentList=A,Water,B --set PARENT.EFFTYPE=Vaporization", &exitCode);
  EXPECT_EQ(exitCode, 0);
  const auto members = Section(transcript, "Members:");
  // Entries 11 to 24 are read below, so at least 25 must exist. ComponentList and the ten globals
  // fill the eleven places ahead of the references.
  ASSERT_GE(members.size(), 25u);
  std::vector<std::string> references;
  for (const std::string& name : kFlash2wExtReferences) references.push_back("  " + name + "  (none)  direction 0");
  EXPECT_EQ(std::vector<std::string>(members.begin() + 11, members.begin() + 25), references);
}

}  // namespace
