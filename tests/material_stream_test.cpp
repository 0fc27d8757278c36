// The material stream as an object: its members registered in order with
// their descriptions and directions, its identity, its arrays bound to their
// sets, its copy, and the "Reconcile" script it shares with every stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "streams/material_stream.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/script_checks.h"

namespace {

// The registration table: names in registration order (an index set just
// before its array), descriptions exactly as registered, nullptr for none.
struct Row {
  // Compared as exact text and in order, so two rows swapped or a name in another case fails the
  // comparison.
  const char* name;
  // A null pointer becomes an empty optional in ExpectedRegistrations. That is not the same as a
  // description registered as empty text: such a member would not match a nullptr row.
  const char* description;
};

// These come first, at positions 0 to 26, in alphabetical order, and each is expected with the
// mark "global". A row added here moves every later position, so the total of 184, the described
// count of 107 (if the row has a text) and the index checks at 26 and 27 in the registration test
// must move with it.
const Row kGlobalRows[] = {
    {"CAUSR1COMPS", "Components with CAUSR1 attribute"},
    {"CAUSR2COMPS", "Components with CAUSR2 attribute"},
    {"CAUSR3COMPS", "Components with CAUSR3 attribute"},
    {"CAUSR4COMPS", "Components with CAUSR4 attribute"},
    {"CAUSR5COMPS", "Components with CAUSR5 attribute"},
    {"CAUSRACOMPS", "Components with CAUSRA attribute"},
    {"CAUSRATTS", nullptr},
    {"CAUSRBCOMPS", "Components with CAUSRB attribute"},
    {"CAUSRCCOMPS", "Components with CAUSRC attribute"},
    {"CAUSRDCOMPS", "Components with CAUSRD attribute"},
    {"CAUSRECOMPS", "Components with CAUSRE attribute"},
    {"GENANALATTS", nullptr},
    {"GENANALCOMPS", "Components with GENANAL attribute"},
    {"GLOBALFLASHBASIS", "Global flash calculation method"},
    {"GLOBALPDRIVEN", "Simulation is pressure driven"},
    {"GLOBALRFLOW", "Simulation supports reverse flow"},
    {"GLOBALSTREAMCLASS", "Global Stream Class"},
    {"NINTERVALSCI", "Number of intervals for CI substreams"},
    {"NINTERVALSNC", "Number of intervals for NC substreams"},
    {"PROXANALATTS", nullptr},
    {"PROXANALCOMPS", "Components with PROXANAL attribute"},
    {"STREAMCLASSSET", nullptr},
    {"SULFANALATTS", nullptr},
    {"SULFANALCOMPS", "Components with SULFANAL attribute"},
    {"ULTANALATTS", nullptr},
    {"ULTANALCOMPS", "Components with ULTANAL attribute"},
    {"UPDATEVERSION", nullptr},
};

// Positions 27 to 129, 103 rows, starting with the two ports. Descriptions are matched to the
// character: the one for MWV ends in a blank that must stay. CHEMISTRYNAME is the one row here
// expected with a mark of its own, which ExpectedRegistrations picks out by name.
const Row kOwnMembers[] = {
    {"IN_F", "Input, (Optional)"},
    {"OUT_P", "Output, (Optional)"},
    {"VALIDPHASES", "Valid phases"},
    {"FLOWBASIS", "Flow basis"},
    {"COMPBASIS", "Composition basis"},
    {"TOTFLOWSPEC", "Normalize component flows"},
    {"PDRIVEN", "Model is pressure driven"},
    {"SOLVENT", "Component ID of solvent"},
    {"ASSAYBLEND", "Use petroleum assays/blends"},
    {"FEEDCOMPS", nullptr},
    {"FEEDINDEX", nullptr},
    {"FEEDINDEX1", nullptr},
    {"VCOMPS", nullptr},
    {"LCOMPS", nullptr},
    {"SCOMPS", nullptr},
    {"L1COMPS", nullptr},
    {"L2COMPS", nullptr},
    {"ASSAYNAMES", nullptr},
    {"BLENDNAMES", nullptr},
    {"SENSORACTIVE", "Stream sensor is active"},
    {"PASSTHROUGH", "Input to output connection"},
    {"TEARSTREAM", "Tear the stream"},
    {"FLASHBASIS", "Basis for solving flash"},
    {"F", "Total mole flow"},
    {"FM", "Total mass flow"},
    {"FV", "Total volume flow"},
    {"FVLSTD", "Total std. liq. vol. flow"},
    {"FR", "Specified total molar flow"},
    {"FMR", "Specified total mass flow"},
    {"FVR", "Specified total volume flow"},
    {"FVLSTDR", "Specified total std. liq. vol. flow"},
    {"ZR", "Specified mole fraction"},
    {"ZMR", "Specified mass fraction"},
    {"ZVLSTDR", "Specified std. liq. vol. fraction"},
    {"FCR", "Specified component mole flow"},
    {"FMCR", "Specified component mass flow"},
    {"FVLSTDCR", "Specified component std. liq. vol. flow"},
    {"Z", nullptr},
    {"ZM", nullptr},
    {"ZVLSTD", nullptr},
    {"FC", nullptr},
    {"FMC", nullptr},
    {"FVLSTDC", nullptr},
    {"ZN", "Mole fraction"},
    {"ZMN", "Mass fraction"},
    {"ZVLSTDN", "std. liq. vol. fraction"},
    {"FCN", "Component mole flow"},
    {"FMCN", "Component mass flow"},
    {"FVLSTDCN", "Component std. liq. vol. flow"},
    {"C", "Mole concentration"},
    {"CM", "Mass concentration"},
    {"T", "Temperature"},
    {"P", "Pressure"},
    {"VFR", "Specified molar vapor fraction"},
    {"VFMR", "Specified mass vapor fraction"},
    {"H", "Molar enthalpy"},
    {"MW", "Molar weight"},
    {"RHO", "Molar density"},
    {"RHOM", "Mass density"},
    {"Y", "Vapor mole fraction"},
    {"X", "Liquid mole fraction"},
    {"X1", "Liquid 1 mole fraction"},
    {"X2", "Liquid 2 mole fraction"},
    {"VF", "Molar vapor fraction"},
    {"LF", "Molar liquid fraction"},
    {"LF1", "Molar liquid 1 fraction"},
    {"LF2", "Molar liquid 2 fraction"},
    {"BETA", "Molar ratio of the first liquid phase to the total liquid mixture"},
    {"HV", "Vapor molar enthalpy"},
    {"HL", "Liquid molar enthalpy"},
    {"HL1", "Liquid 1 molar enthalpy"},
    {"HL2", "Liquid 2 molar enthalpy"},
    {"RHOV", "Vapor molar density"},
    {"RHOL", "Liquid molar density"},
    {"RHOL1", "Liquid 1 molar density"},
    {"RHOL2", "Liquid 2 molar density"},
    {"MWV", "Vapor molar weight "},
    {"MWL", "Liquid molar weight"},
    {"MWL1", "Liquid 1 molar weight"},
    {"MWL2", "Liquid 2 molar weight"},
    {"MWC", "Component molar weight"},
    {"VLSTDC", "Component std. liq. volume"},
    {"AV_DIFF", "In/Out diff"},
    {"F_DIFF", "In/Out diff"},
    {"T_DIFF", "In/Out diff"},
    {"P_DIFF", "In/Out diff"},
    {"Z_DIFF", "In/Out diff"},
    {"H_DIFF", "In/Out diff"},
    {"V_DIFF", "In/Out diff"},
    {"SLIP_DIFF", "In/Out diff"},
    {"CHEMID", nullptr},
    {"F_T", "True total mole flow"},
    {"GEN", "Electrolyte Chemistry Component Generation"},
    {"GLOBALCHEM", nullptr},
    {"MW_A", "Molar weight of specified feed"},
    {"RHO_A", "Liquid molar density"},
    {"SIMAPP", "Simulation approach"},
    {"SSIMAPP", nullptr},
    {"TRUECOMPS", "Flash uses True Components"},
    {"EFLASH", "Flash uses True Components"},
    {"ZR_N", nullptr},
    {"CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
    {"MIXEDSUBSTREAM", "Mixed substream is present"},
};

// Ten arrays, then the same ten in the same order with the suffix _REV. Each name stands for two
// registrations, its index set and then the array itself, so the 20 names fill positions 130 to
// 169.
const char* const kSubModels[] = {"PSOL",      "PVAP",        "PEVAP",        "PLIQ",         "PELIQ",
                                  "PLIQW",     "PFLASH2",     "PEFLASH2",     "PFLASH2W",     "PFLASH3",
                                  "PSOL_REV",  "PVAP_REV",    "PEVAP_REV",    "PLIQ_REV",     "PELIQ_REV",
                                  "PLIQW_REV", "PFLASH2_REV", "PEFLASH2_REV", "PFLASH2W_REV", "PFLASH3_REV"};

// The last ten registrations, positions 174 to 183, after the sensor array. STREAMCLASS must stay
// first: the registration test uses it to mark the end of what happens around SSENSOR.
const Row kSolids[] = {
    {"STREAMCLASS", "Local stream class"},
    {"SOLIDSPRESENT", "NC or CI solids present?"},
    {"NCSOLID", nullptr},
    {"CISOLID", nullptr},
    {"PSDCI", nullptr},
    {"PSDNC", nullptr},
    {"NCSOLIDS", "Componentlist name of NC substream"},
    {"CISOLIDS", "Componentlist name of CI substream"},
    {"RHOM_NC", nullptr},
    {"RHO_CI", nullptr},
};

// Puts the tables together in registration order: 27 globals, 103 own members, 40 entries for the
// array and set pairs, 4 written out below and 10 for solids, which makes 184. The tests compare
// the whole list at once, so the order of the steps here matters as much as their content.
std::vector<Registration> ExpectedRegistrations() {
  std::vector<Registration> expected;
  auto add = [&](const Row& row, const char* how = "") {
    // The description is wrapped only when there is one, because building a std::string from a
    // null pointer is undefined.
    expected.push_back({row.name, row.description ? std::optional<std::string>(row.description) : std::nullopt, how});
  };
  for (const Row& row : kGlobalRows) add(row, "global");
  // The name is turned into a std::string first, since comparing two const char pointers with ==
  // would compare addresses and not text.
  for (const Row& row : kOwnMembers) add(row, std::string(row.name) == "CHEMISTRYNAME" ? "globalstructure" : "");
  for (const char* array : kSubModels) {
    // The set's name is built from the array's: PSOL gives KZ_PSOL_SET1, which must come directly
    // before PSOL.
    const std::string set = std::string("KZ_") + array + "_SET1";
    expected.push_back({set, std::nullopt, ""});
    expected.push_back({array, std::nullopt, ""});
  }
  // ASSAYS and BLENDS have no KZ_ set before them, unlike the arrays above and SSENSOR below.
  // BLENDS takes its size from BLENDNAMES, registered much earlier among the own members.
  expected.push_back({"ASSAYS", std::nullopt, ""});
  expected.push_back({"BLENDS", std::nullopt, ""});
  expected.push_back({"KZ_SSENSOR_SET1", std::nullopt, ""});
  expected.push_back({"SSENSOR", std::nullopt, ""});
  for (const Row& row : kSolids) add(row);
  return expected;
}

// Gives each test its own flowsheet and an emptied journal. Tests do not release a stream obtained
// from Create, while for one made with CreateForHost they take and give back a reference
// themselves.
struct MaterialStreamTest : ::testing::Test {
  // The journal is shared through static calls, so entries of an earlier test would otherwise be
  // read as this one's. SetUp runs after the fixture's members are constructed, so the journal
  // also starts empty of whatever constructing the flowsheet may have recorded.
  void SetUp() override { Journal::Clear(); }
  // Returns null when the factory's object is not a KZ_MATERIALSTREAM. ASSERT_NE cannot be used in
  // a function that returns a value, so the failure is only recorded here and callers must check
  // the pointer before using it.
  KZ_MATERIALSTREAM* Create(const char* name = "S1") {
    auto* stream = dynamic_cast<KZ_MATERIALSTREAM*>(sheet.Add(name, CreateByFactory("MATERIALSTREAM")));
    EXPECT_NE(stream, nullptr);
    return stream;
  }
  Flowsheet sheet;
};

TEST_F(MaterialStreamTest, RegistersItsMembersInOrderWithTheirDescriptions) {
  KZ_MATERIALSTREAM* stream = Create();
  ASSERT_NE(stream, nullptr);
  const std::vector<Registration> expected = ExpectedRegistrations();
  EXPECT_EQ(OwnRegistrations(stream), expected);
  // The counts and positions below are fixed numbers, so they still catch a row lost from the
  // tables and the class alike, which the comparison above would let pass.
  ASSERT_EQ(expected.size(), 184u);
  // Counts rows that have a description: 20 globals, 83 own members and 4 solids. The array and
  // set pairs and the four entries after them have none.
  EXPECT_EQ(std::count_if(expected.begin(), expected.end(), [](const Registration& r) { return r.description; }), 107);
  EXPECT_EQ(expected[0].name, "CAUSR1COMPS");
  EXPECT_EQ(expected[26].name, "UPDATEVERSION");
  EXPECT_EQ(expected[27].name, "IN_F");
  EXPECT_EQ(expected.back().name, "RHO_CI");

  // Directions: the inlet 4, the outlet 8, everything else 0; both ports are
  // then marked with port type 1, and nothing else is.
  for (const auto& e : Journal::Of(JournalEntry::kRegister)) {
    // The journal holds registrations of every owner; only the stream's own carry the directions
    // listed here.
    if (e.owner != stream) continue;
    const int direction = e.name == "IN_F" ? 4 : e.name == "OUT_P" ? 8 : 0;
    EXPECT_EQ(e.a, direction) << e.name;
  }
  // Whole vectors are compared, so the inlet must be marked before the outlet, and a third mark
  // among the stream's entries fails the test.
  std::vector<std::pair<const KZ_Containable*, int>> marked;
  for (const auto& e : EntriesIn(stream, JournalEntry::kHostPortType)) marked.push_back({e.object, e.a});
  EXPECT_EQ(marked, (std::vector<std::pair<const KZ_Containable*, int>>{{&stream->IN_F, 1}, {&stream->OUT_P, 1}}));

  // The sensor array is told its TSTREAM mapping right after it registers,
  // before STREAMCLASS does.
  std::vector<std::string> around;
  // Walks the full journal rather than one kind of entry, because the order between a registration
  // and a mapping shows only when both kinds are read in one sequence.
  for (const auto& e : Journal::Entries()) {
    if (e.kind == JournalEntry::kRegister && e.owner == stream && (e.name == "SSENSOR" || e.name == "STREAMCLASS"))
      around.push_back(e.name);
    if (e.kind == JournalEntry::kExternalsMap && e.object == &stream->SSENSOR) around.push_back("map " + e.name);
  }
  EXPECT_EQ(around, (std::vector<std::string>{"SSENSOR", "map TSTREAM", "STREAMCLASS"}));
}

// With the flag false, creation leaves the registering to Construct. The list afterwards must
// equal the one a factory-made stream gives, so nothing may be missing or registered twice.
TEST_F(MaterialStreamTest, BuiltWithoutTheFlagRegistersNothingUntilConstruct) {
  auto* stream = CreateForHost<KZ_MATERIALSTREAM>(false);
  ASSERT_NE(stream, nullptr);
  // This stream is not added to the flowsheet, so the test holds its own reference and gives it
  // back at the end.
  stream->AddRef();
  EXPECT_TRUE(OwnRegistrations(stream).empty());
  stream->Construct();
  EXPECT_EQ(OwnRegistrations(stream), ExpectedRegistrations());
  stream->Release();
}

// The id contains a tab between name and version, and the comparison ignores case, as the
// lower-case query shows. A query the stream does not recognise goes on to its base, which accepts
// the generic stream's id but neither the bare name nor another stream type's id.
TEST_F(MaterialStreamTest, IdentifiesItselfByItsFullContainerIdOnly) {
  KZ_MATERIALSTREAM* stream = Create();
  ASSERT_NE(stream, nullptr);
  EXPECT_STREQ(KZ_MATERIALSTREAM::KZ_ContainerId(), "Model MATERIALSTREAM\tV7.2");
  EXPECT_STREQ(stream->KZ_DefaultDESCRIPTION(), "Model MATERIALSTREAM\tV7.2");
  EXPECT_TRUE(stream->ContainerDerivesFrom("model materialstream\tv7.2"));
  EXPECT_TRUE(stream->ContainerDerivesFrom("Model GENERICSTREAM\tV7.2")) << "the base's answer";
  EXPECT_FALSE(stream->ContainerDerivesFrom("MATERIALSTREAM")) << "the bare name is the base's to answer";
  EXPECT_FALSE(stream->ContainerDerivesFrom("Model POLYMERSTREAM\tV7.2"));
  // 7 and 8 are recognisable starting values: both calls must return 0, and the first entry must
  // still be 7 afterwards.
  double values[2] = {7.0, 8.0};
  EXPECT_EQ(stream->Residuals(values, 2, 1), 0);
  EXPECT_EQ(stream->Jacobian(values, 2, 1), 0);
  EXPECT_EQ(values[0], 7.0);
}

// Each array follows the set it is bound to; SetDims may run again.
// FEEDINDEX and VCOMPS take their values from the type's assignments; a
// user's phase set (L2COMPS) waits for them, as a user's FEEDINDEX would,
// before an array is bound over it; the others follow the user's values.
TEST_F(MaterialStreamTest, BindsEachArrayToItsSet) {
  // The sets are given different sizes so that the element counts tell them apart: three
  // components, two entries in FEEDINDEX, one in VCOMPS. All sets must be in place before SetDims,
  // which sizes the arrays from them.
  KZ_MATERIALSTREAM* stream = Create();
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(sheet.Link(stream), 0);
  ASSERT_TRUE(sheet.SetComponents(stream, {"A", "B", "C"}));
  // In a string set's text each item is closed by a quote, so this is the two items A and B.
  KZ_Value assigned(KZ_StrSetValue("A\"B\""), 1, 0, 75);
  stream->FEEDINDEX.Assign(&assigned);
  stream->FEEDINDEX1.AssignUser(KZ_StrSetValue("C\""));
  stream->BLENDNAMES.AssignUser(KZ_StrSetValue("B1\"B2\""));
  KZ_Value vapor(KZ_StrSetValue("A\""), 1, 0, 82);
  stream->VCOMPS.Assign(&vapor);
  stream->L2COMPS.AssignUser(KZ_StrSetValue("B\"C\""));
  // One element for the set of PFLASH3_REV only. PFLASH3, whose set is left alone, must stay at 0,
  // which shows that the two arrays do not share a set.
  stream->KZ_PFLASH3_REV_SET1.AssignUser(KZ_IntSetValue(1, 1));
  stream->KZ_SSENSOR_SET1.AssignUser(KZ_IntSetValue(1, 1));
  struct Case {
    const char* name;
    // A reference, so the count is taken from the stream's live array and nothing is copied.
    const KZ_Matrix& array;
    int elements;
  };
  // Used after both runs of SetDims with the same expected sizes. Examples: ZR is 2 from FEEDINDEX
  // {A, B}, Z is 3 from the component list, Y is 1 from VCOMPS {A}, and X2 is 0 although the user
  // gave L2COMPS two items.
  auto check = [&](const char* when) {
    const Case cases[] = {
        {"ZR", stream->ZR, 2},
        {"CM", stream->CM, 2},
        {"FVLSTDCR", stream->FVLSTDCR, 2},
        {"Z", stream->Z, 3},
        {"FMCN", stream->FMCN, 3},
        {"ZR_N", stream->ZR_N, 3},
        {"GEN", stream->GEN, 3},
        {"Z_DIFF", stream->Z_DIFF, 3},
        {"VLSTDC", stream->VLSTDC, 3},
        {"ZVLSTD", stream->ZVLSTD, 1},
        {"ZVLSTDN", stream->ZVLSTDN, 1},
        {"FVLSTDCN", stream->FVLSTDCN, 1},
        {"Y", stream->Y, 1},
        {"X", stream->X, 0},
        {"X2", stream->X2, 0},
        {"PFLASH3_REV", stream->PFLASH3_REV, 1},
        {"PFLASH3", stream->PFLASH3, 0},
        {"SSENSOR", stream->SSENSOR, 1},
        {"ASSAYS", stream->ASSAYS, 0},
        {"BLENDS", stream->BLENDS, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.array.ElementCount(), c.elements) << c.name << " " << when;
  };
  stream->SetDims();
  check("after the first SetDims");
  // Binding again must replace the elements and not add to them: ZR stays at 2 and does not become
  // 4.
  stream->SetDims();
  check("after SetDims ran again");

  // Adding D changes only what follows the component list: ZN grows from 3 to 4, while ZR stays at
  // 2 because FEEDINDEX still holds A and B.
  ASSERT_TRUE(sheet.SetComponents(stream, {"A", "B", "C", "D"}));
  stream->SetDims();
  EXPECT_EQ(stream->ZN.ElementCount(), 4) << "the component list as it stands";
  EXPECT_EQ(stream->ZR.ElementCount(), 2);
}

// Fills a stream with values of several kinds, assigns it to a second one and reads everything
// back from the copy. It then binds the copy's arrays, to show that they follow the copied sets.
TEST_F(MaterialStreamTest, ACopyCarriesEveryMemberValueAndTheTail) {
  KZ_MATERIALSTREAM* stream = Create();
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(sheet.Link(stream), 0);
  ASSERT_TRUE(sheet.SetComponents(stream, {"A", "B"}));
  KZ_Value assigned(KZ_StrSetValue("B\""), 1, 0, 75);
  stream->FEEDINDEX.Assign(&assigned);
  stream->SetDims();
  // The paths cover a text, a logical, a number and its SPEC attribute, a set, an integer and a
  // value inside a port. RHO_CI is the last registered member, so a copy that stops early shows up
  // there.
  const std::pair<const char*, const char*> given[] = {{"VALIDPHASES", "Vapor-Only"},
                                                       {"PDRIVEN", "true"},
                                                       {"FR", "12.5"},
                                                       {"FR.SPEC", "4"},
                                                       {"NCSOLID", "1"},
                                                       {"PSDNC", "3"},
                                                       {"IN_F.T", "350"},
                                                       {"RHO_CI", "2.5"}};
  for (const auto& [path, value] : given) ASSERT_TRUE(sheet.SetValue(stream, path, value)) << path;
  // These three are plain fields that are not in the registration table, so a copy that only went
  // through the registered members would miss them. Three different numbers also reveal fields
  // copied into one another.
  stream->m_firstBlock = 11;
  stream->m_localEqnCount = 22;
  stream->m_localNonZeroCount = 33;

  // Built with the flag set, so its members are already registered when the assignment below
  // writes to them.
  auto* copy = CreateForHost<KZ_MATERIALSTREAM>(true);
  ASSERT_NE(copy, nullptr);
  copy->AddRef();
  *copy = *stream;
  EXPECT_STREQ(copy->VALIDPHASES.v(), "Vapor-Only");
  EXPECT_TRUE(copy->PDRIVEN.v());
  EXPECT_EQ(copy->FR.v(), 12.5);
  EXPECT_EQ(copy->FR.SPEC().v(), KZ_SpecType(4));
  EXPECT_EQ(copy->FEEDINDEX.v().Text(), "B\"");
  EXPECT_EQ(copy->NCSOLID.v().Text(), "1\"");
  EXPECT_EQ(copy->PSDNC.v(), 3);
  EXPECT_EQ(copy->IN_F.T.v(), 350.0);
  EXPECT_EQ(copy->RHO_CI.v(), 2.5);
  // The copy is linked in its own right before SetDims, the same order as for the source. ZR then
  // has one element, since the copied FEEDINDEX holds only B.
  ASSERT_EQ(sheet.Link(copy), 0);
  copy->SetDims();
  EXPECT_EQ(copy->ZR.ElementCount(), 1) << "bound to the copied FEEDINDEX";
  // Read after Link and SetDims, so the check also shows that neither of them resets these fields.
  EXPECT_EQ(copy->m_firstBlock, 11);
  EXPECT_EQ(copy->m_localEqnCount, 22);
  EXPECT_EQ(copy->m_localNonZeroCount, 33);
  copy->Release();
}

// The twenty lines as the stream stores them, with their lengths.
TEST_F(MaterialStreamTest, TheReconcileScriptHoldsTwentyLinesOf656Characters) {
  KZ_MATERIALSTREAM* stream = Create();
  ASSERT_NE(stream, nullptr);
  // The text is asked for first because the script objects may not exist until some stream has
  // needed them; only then can the table be found by name.
  ASSERT_NE(stream->Script(u"Reconcile", 0), nullptr);
  const char* const* table = ScriptTableNamed("Reconcile");
  ASSERT_NE(table, nullptr);
  const int lengths[] = {10, 1, 19, 40, 27, 43, 36, 47, 38, 49, 46, 47, 38, 47, 40, 49, 48, 10, 7, 14};
  // Lines are numbered from 1 in the table but from 0 in the array of lengths, hence the shift by
  // one. Entry 0 of the table is not checked here.
  for (int line = 1; line <= 20; ++line) {
    ASSERT_NE(table[line], nullptr) << line;
    EXPECT_EQ(std::string(table[line]).size(), size_t(lengths[line - 1])) << line;
    EXPECT_EQ(std::string(table[line]).back(), '\n') << line;
  }
  EXPECT_EQ(table[21], nullptr);
  EXPECT_EQ(ScriptLength(table), 656);
  EXPECT_STREQ(table[6], "   IF (CompBasis.value = \"Mole-Frac\") THEN\n");
  EXPECT_STREQ(table[20], "End Function \n");
}

// Takes the list of script objects before and after the first stream's call and again after the
// second's, so that a rebuild by either stream would show as extra entries.
TEST_F(MaterialStreamTest, TheReconcileScriptIsBuiltOnceForAllStreams) {
  KZ_MATERIALSTREAM* first = Create("S1");
  KZ_MATERIALSTREAM* second = Create("S2");
  ASSERT_TRUE(first && second);
  const auto before = ScriptObjectsNamed("Reconcile");
  const char16_t* text = first->Script(u"Reconcile", 0);
  const auto afterFirst = ScriptObjectsNamed("Reconcile");
  // Both sides are pointers, so this compares addresses: an equal text in a second buffer would
  // fail.
  EXPECT_EQ(second->Script(u"Reconcile", 0), text) << "one text, from the same script objects";
  EXPECT_EQ(ScriptObjectsNamed("Reconcile"), afterFirst) << "the second stream builds nothing";
  // The first call builds the objects, unless an earlier stream of this
  // process did.
  const std::vector<std::pair<int, int>> made(afterFirst.begin() + static_cast<long>(before.size()), afterFirst.end());
  // Empty when an earlier test in the same process has already built the script, so the check
  // depends neither on test order nor on running this test alone.
  if (!made.empty()) {
    EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{0, 656}, {-1, 0}}));
  }
  ASSERT_NE(text, nullptr);
  const std::u16string script(text);
  // The text handed out has as many characters as the stored lines together, so joining them adds
  // no separator and drops no newline.
  EXPECT_EQ(script.size(), 656u);
  EXPECT_EQ(script.substr(0, 10), u"RECONCILE\n");
}

}  // namespace
