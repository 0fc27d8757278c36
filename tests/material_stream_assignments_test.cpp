// The material stream's assignments as a flowsheet sets it up: the frame
// (globals, the index sets in both passes around the statements), the index
// sets over every option that chooses a sub-model, and the defaults,
// specifications and bounds of a feed, a connected stream, reverse flow and
// the solid substreams.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kz_diagnostic.h"
#include "streams/material_stream.h"
#include "support/assignment_lines.h"
#include "support/host_session.h"
#include "support/journal_views.h"

namespace {

using StreamSettings = std::vector<std::pair<std::string, std::string>>;
using ValueKind = KZ_Value::Kind;

// Sets up one material stream at a time in a flowsheet of its own and compares the assignments
// recorded in the journal with expected rows of ordinal, path, value kind and value text.
// StreamSetUp does the common work: it clears the journal, creates and links the stream, applies
// components and settings, runs the set-up and then filters the last round's entries. Expected
// rows are mostly compared as whole ranges of ordinals, so a statement that runs when it should
// not fails a test as surely as one that is missing. The last test reads the same steps from the
// driver's printed output.
const std::string kThird = RealText(1.0 / 3);

// The journal is shared by all of these, and building another StreamSetUp clears it. Read Steps,
// Own, OwnOrdinals or Holding of one before constructing the next, or they will look at the later
// stream's entries.
struct StreamSetUp {
  // A stream S1 over `components`, the user's settings, then the set-up.
  explicit StreamSetUp(const StreamSettings& settings, const std::vector<std::string>& components = {"A", "B", "C"}) {
    Journal::Clear();
    stream = dynamic_cast<KZ_MATERIALSTREAM*>(sheet.Add("S1", CreateByFactory("MATERIALSTREAM")));
    // A constructor cannot use the ASSERT macros, which return from the function with a value
    // expression. It records a failure and leaves setUp false instead, so the ASSERT_TRUE(s.setUp)
    // in the tests stops them before they follow a null stream.
    if (!stream) {
      ADD_FAILURE() << "no MATERIALSTREAM";
      return;
    }
    sheet.Link(stream);  // the flowsheet's globals exist from here on
    EXPECT_TRUE(sheet.SetComponents(stream, components));
    // Settings are applied in the order given, after the components, because paths such as
    // IN_F.ZREV(B).ISMATCHED name a component. Flowsheet globals such as GLOBALRFLOW are reached
    // by a path from the stream as well.
    for (const auto& [path, value] : settings) EXPECT_TRUE(sheet.SetValue(stream, path, value)) << path;
    setUp = sheet.SetUp(stream);
  }

  // The stream's own steps of the set-up's last round (the host runs the
  // assignments again while the chemistry's name changes): its assignments
  // and index sets, in journal order. Held objects assign at a deeper context.
  std::vector<JournalEntry> Steps() const {
    std::vector<JournalEntry> steps;
    const auto& entries = Journal::Entries();
    // Starting at the last round leaves out rows from earlier rounds, which would otherwise show
    // up as duplicates with values that have since been replaced.
    for (size_t i = sheet.AssignmentsStart(); i < entries.size(); ++i) {
      const JournalEntry e = entries[i];
      if ((e.kind == JournalEntry::kAssign || e.kind == JournalEntry::kInitIndexSet) && e.context == 0 && e.level == 0)
        steps.push_back(e);
    }
    return steps;
  }
  // The stream's own assignments with ordinals in [first, last].
  std::vector<Assignment> Own(int first = 1, int last = 247) const {
    // Both ends of the range count, so Own(69, 69) asks for one statement. Index-set entries are
    // dropped, so ordinals 28 to 48 give nothing here. Values are compared as text together with
    // their kind, which keeps an integer 1 apart from a real 1.
    std::vector<Assignment> found;
    for (const JournalEntry& e : Steps())
      if (e.kind == JournalEntry::kAssign && e.ordinal >= first && e.ordinal <= last)
        found.push_back({e.ordinal, e.PathFrom(stream), KZ_Value::Kind(e.valueKind), e.value.Text()});
    return found;
  }
  std::set<int> OwnOrdinals() const {
    // A statement that assigns one row per component appears once here. Use this where it matters
    // only whether a statement ran, and Own where its rows matter.
    std::set<int> ordinals;
    for (const Assignment& a : Own()) ordinals.insert(a.ordinal);
    return ordinals;
  }
  // The stream's index sets that hold 1 after the given pass.
  std::set<std::string> Holding(int pass = 1) const {
    std::set<std::string> names;
    // The text of a set ends each element with a double quote, so the compared text is the set
    // whose one element is 1. An empty set is left out, and e.a holds the number of the pass.
    for (const JournalEntry& e : Steps())
      if (e.kind == JournalEntry::kInitIndexSet && e.a == pass && e.value.Text() == "1\"")
        names.insert(e.PathFrom(stream));
    return names;
  }

  Flowsheet sheet;
  // Stays null when the factory gives no material stream.
  KZ_MATERIALSTREAM* stream = nullptr;
  // Holds the result of the set-up, and stays false when there was no stream to set up.
  bool setUp = false;
};

// One row per component.
std::vector<Assignment> EachComponentRow(int ordinal, const std::string& array, const std::string& attribute,
                                         ValueKind kind, const std::string& value,
                                         const std::vector<std::string>& names = {"A", "B", "C"}) {
  std::vector<Assignment> rows;
  for (const std::string& c : names) rows.push_back({ordinal, array + "(" + c + ")" + attribute, kind, value});
  return rows;
}

void Append(std::vector<Assignment>& to, const std::vector<Assignment>& rows) {
  to.insert(to.end(), rows.begin(), rows.end());
}

// Global defaults, then the index sets (pass 0), the statements, the index
// sets again (pass 1), and nothing after: ordinals of the stream's own level.
TEST(MaterialStreamFrame, RunsTheGlobalsThenTheIndexSetsAroundTheStatements) {
  StreamSetUp s(StreamSettings{});
  ASSERT_TRUE(s.setUp);
  std::vector<std::string> order;
  // A statement is written as its ordinal alone, as in "49", and an index set with its pass, as in
  // "28/0". The slash is what the loop below looks for to find an index set out of place.
  for (const JournalEntry& e : s.Steps())
    order.push_back(std::to_string(e.ordinal) +
                    (e.kind == JournalEntry::kInitIndexSet ? "/" + std::to_string(e.a) : std::string()));
  std::vector<std::string> expected;
  for (int o = 1; o <= 27; ++o) expected.push_back(std::to_string(o));
  for (int o = 28; o <= 48; ++o) expected.push_back(std::to_string(o) + "/0");
  // This is 48 here: 27 globals and 21 index sets come before the first statement.
  const size_t statementsFrom = expected.size();
  // Requires at least one statement between the two passes of 21 index sets. It also keeps the
  // subtraction of 21 in the loop bound from wrapping round, since sizes are unsigned.
  ASSERT_GT(order.size(), expected.size() + 21);
  // The statements in the middle are checked only for their range and order and then copied into
  // expected. The final comparison therefore tests the head and the tail of the sequence, whatever
  // statements the defaults happen to run.
  for (size_t i = statementsFrom; i < order.size() - 21; ++i) {
    const int ordinal = std::stoi(order[i]);
    ASSERT_EQ(order[i].find('/'), std::string::npos) << "no index set among the statements";
    ASSERT_GE(ordinal, 49);
    ASSERT_LE(ordinal, 247);
    // The first statement has only an index set before it. Equal neighbours are allowed, because a
    // statement such as 70 writes one row for each component under the same ordinal.
    if (i > statementsFrom) {
      EXPECT_LE(std::stoi(order[i - 1]), ordinal) << "ordinals in order";
    }
    expected.push_back(order[i]);
  }
  for (int o = 28; o <= 48; ++o) expected.push_back(std::to_string(o) + "/1");
  EXPECT_EQ(order, expected);
}

// A feed of three components with every option at its default, as the
// statements give it.
TEST(MaterialStreamDefaults, AFeedOfThreeComponents) {
  StreamSetUp s(StreamSettings{});
  ASSERT_TRUE(s.setUp);
  // Rows must stand in the order the statements run. Ordinals without a row, such as 69, belong to
  // statements whose condition the defaults do not meet, and the comparison below fails if one of
  // them appears.
  std::vector<Assignment> expected = {
      {49, "VALIDPHASES", ValueKind::kText, "Vapor-Liquid"}, {50, "FLOWBASIS", ValueKind::kText, "Mole"},
      {51, "COMPBASIS", ValueKind::kText, "Mole-Flow"},      {52, "TOTFLOWSPEC", ValueKind::kLogical, "TRUE"},
      {53, "PDRIVEN", ValueKind::kLogical, "FALSE"},         {54, "SOLVENT.VALID", ValueKind::kSetValue, "A\"B\"C\""},
      {55, "ASSAYBLEND", ValueKind::kLogical, "FALSE"}};
  // The ten sets take ordinals 56 to 65, which is why the next row is 66. FEEDINDEX, VCOMPS and
  // LCOMPS are emptied here and filled again by statements 75, 82 and 83.
  int ordinal = 56;
  for (const char* set : {"FEEDCOMPS", "FEEDINDEX", "FEEDINDEX1", "VCOMPS", "LCOMPS", "SCOMPS", "L1COMPS", "L2COMPS",
                          "ASSAYNAMES", "BLENDNAMES"})
    expected.push_back({ordinal++, set, ValueKind::kSetValue, ""});
  Append(expected, {{66, "SENSORACTIVE", ValueKind::kText, "No"},
                    {67, "TEARSTREAM", ValueKind::kLogical, "FALSE"},
                    {68, "FLASHBASIS", ValueKind::kText, "Equation"}});
  // With three components each fraction starts at 1/3. RealText turns the expected number into the
  // text form used for comparison, so the rows do not depend on a hand-written number of digits.
  Append(expected, EachComponentRow(70, "IN_F.Z", "", ValueKind::kReal, kThird));
  Append(expected, EachComponentRow(71, "OUT_P.Z", "", ValueKind::kReal, kThird));
  Append(expected, {{75, "FEEDINDEX", ValueKind::kSetValue, "A\"B\"C\""},
                    {82, "VCOMPS", ValueKind::kSetValue, "A\"B\"C\""},
                    {83, "LCOMPS", ValueKind::kSetValue, "A\"B\"C\""},
                    {94, "F.RECORD", ValueKind::kLogical, "TRUE"},
                    {95, "FM.RECORD", ValueKind::kLogical, "TRUE"}});
  Append(expected, EachComponentRow(96, "ZR", "", ValueKind::kReal, kThird));
  Append(expected, EachComponentRow(97, "ZMR", "", ValueKind::kReal, kThird));
  Append(expected, EachComponentRow(98, "ZVLSTDR", "", ValueKind::kReal, kThird));
  Append(expected, EachComponentRow(99, "ZN", "", ValueKind::kReal, kThird));
  Append(expected, EachComponentRow(100, "ZMN", "", ValueKind::kReal, kThird));
  Append(expected, {{102, "T.RECORD", ValueKind::kLogical, "TRUE"},
                    {103, "P.RECORD", ValueKind::kLogical, "TRUE"},
                    {104, "VF.RECORD", ValueKind::kLogical, "TRUE"}});
  Append(expected, EachComponentRow(105, "GEN", "", ValueKind::kReal, RealText(0.0)));
  Append(expected, {{106, "GLOBALCHEM", ValueKind::kSetValue, ""},
                    {107, "SIMAPP", ValueKind::kSetValue, ""},
                    {112, "EFLASH", ValueKind::kText, "No"},
                    {113, "TRUECOMPS", ValueKind::kText, "No"},
                    {115, "CHEMISTRYNAME", ValueKind::kText, ""},
                    {116, "MIXEDSUBSTREAM", ValueKind::kText, "Yes"},
                    {122, "PFLASH2(1).FLASHBASIS", ValueKind::kText, "Equation"}});
  // The eight flows take ordinals 144 to 151. The bounds are integer zeros, not reals, and the
  // comparison sees the difference.
  ordinal = 144;
  for (const char* flow : {"F", "FM", "FV", "FVLSTD", "FR", "FMR", "FVR", "FVLSTDR"})
    expected.push_back({ordinal++, std::string(flow) + ".LOWER", ValueKind::kInteger, "0"});
  // Ordinals 154 and 157 are passed over on purpose: no row is expected from them in this feed.
  for (const auto& [o, array] : std::vector<std::pair<int, const char*>>{
           {152, "FC"}, {153, "FMC"}, {155, "FCN"}, {156, "FMCN"}, {158, "FCR"}, {159, "FMCR"}, {160, "FVLSTDCR"}})
    Append(expected, EachComponentRow(o, array, ".LOWER", ValueKind::kInteger, "0"));
  Append(expected, {{165, "FR.SPEC", ValueKind::kSpecification, "4"},
                    {169, "T.SPEC", ValueKind::kSpecification, "4"},
                    {170, "P.SPEC", ValueKind::kSpecification, "4"}});
  Append(expected, EachComponentRow(174, "FCR", ".SPEC", ValueKind::kSpecification, "4"));
  Append(expected, {{180, "IN_F.AV", ValueKind::kReal, RealText(1.0)},
                    {181, "IN_F.AV.SPEC", ValueKind::kSpecification, "4"},
                    {201, "STREAMCLASS", ValueKind::kText, "CONVEN"},
                    {202, "STREAMCLASS.VALID", ValueKind::kSetValue,
                     "CONVEN\"MCINCPSD\"MIXCINC\"MIXCIPSD\"MIXCISLD\"MIXNC\"MIXNCPSD\""},
                    {203, "SOLIDSPRESENT", ValueKind::kText, "No"},
                    {204, "PSDCI", ValueKind::kInteger, "0"},
                    {205, "PSDNC", ValueKind::kInteger, "0"}});
  // The range covers every statement after the first pass of index sets, so this one comparison
  // also proves that no specification or substream row beyond those listed was made.
  EXPECT_EQ(s.Own(49, 247), expected);
  // The flash the defaults choose exists from the second pass of the first
  // round, so the host runs a second round, whose first pass holds it; the
  // electrolyte flash that the types' defaults chose at first is gone.
  EXPECT_EQ(s.Holding(0), std::set<std::string>({"KZ_PFLASH2_SET1"}));
  EXPECT_EQ(s.Holding(1), std::set<std::string>({"KZ_PFLASH2_SET1"}));
  EXPECT_EQ(s.stream->PFLASH2.ElementCount(), 1);
  EXPECT_EQ(s.stream->PEFLASH2.ElementCount(), 0);
}

// The globals are assigned at the stream's own level and context, so Own finds them like any other
// statement, and their paths carry no prefix.
TEST(MaterialStreamDefaults, TheGlobalsDefaults) {
  StreamSetUp s(StreamSettings{});
  ASSERT_TRUE(s.setUp);
  const std::string none = "";
  // Sets list their elements in text order, not numeric order: ELEM10 comes before ELEM2. An added
  // element has to be placed in the expected text by that rule.
  const std::vector<Assignment> expected = {
      {1, "CAUSR1COMPS", ValueKind::kSetValue, none},
      {2, "CAUSR2COMPS", ValueKind::kSetValue, none},
      {3, "CAUSR3COMPS", ValueKind::kSetValue, none},
      {4, "CAUSR4COMPS", ValueKind::kSetValue, none},
      {5, "CAUSR5COMPS", ValueKind::kSetValue, none},
      {6, "CAUSRACOMPS", ValueKind::kSetValue, none},
      {7, "CAUSRATTS", ValueKind::kSetValue, "ELEM1\"ELEM10\"ELEM2\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""},
      {8, "CAUSRBCOMPS", ValueKind::kSetValue, none},
      {9, "CAUSRCCOMPS", ValueKind::kSetValue, none},
      {10, "CAUSRDCOMPS", ValueKind::kSetValue, none},
      {11, "CAUSRECOMPS", ValueKind::kSetValue, none},
      {12, "GENANALATTS", ValueKind::kSetValue,
       "ELEM1\"ELEM10\"ELEM11\"ELEM12\"ELEM13\"ELEM14\"ELEM15\"ELEM16\"ELEM17\"ELEM18\"ELEM19\"ELEM2\"ELEM20\"ELEM3\""
       "ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""},
      {13, "GENANALCOMPS", ValueKind::kSetValue, none},
      {14, "GLOBALFLASHBASIS", ValueKind::kText, "Equation"},
      {15, "GLOBALPDRIVEN", ValueKind::kLogical, "FALSE"},
      {16, "GLOBALRFLOW", ValueKind::kLogical, "FALSE"},
      {17, "GLOBALSTREAMCLASS", ValueKind::kText, "CONVEN"},
      {18, "NINTERVALSCI", ValueKind::kInteger, "10"},
      {19, "NINTERVALSNC", ValueKind::kInteger, "10"},
      {20, "PROXANALATTS", ValueKind::kSetValue, "ASH\"FC\"MOISTURE\"VM\""},
      {21, "PROXANALCOMPS", ValueKind::kSetValue, none},
      {22, "STREAMCLASSSET", ValueKind::kSetValue, "CONVEN\"MCINCPSD\"MIXCINC\"MIXCIPSD\"MIXCISLD\"MIXNC\"MIXNCPSD\""},
      {23, "SULFANALATTS", ValueKind::kSetValue, "ORGANIC\"PYRITIC\"SULFATE\""},
      {24, "SULFANALCOMPS", ValueKind::kSetValue, none},
      {25, "ULTANALATTS", ValueKind::kSetValue, "ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\""},
      {26, "ULTANALCOMPS", ValueKind::kSetValue, none},
      {27, "UPDATEVERSION", ValueKind::kReal, RealText(13.2)},
  };
  EXPECT_EQ(s.Own(1, 27), expected);
}

// Which sub-models exist after the second pass, for every option that
// decides it.
TEST(MaterialStreamIndexSets, ChooseTheSubModelsFromTheOptions) {
  // Both switches are needed before a reverse sub-model appears. The rows that leave out
  // GLOBALRFLOW or set PDRIVEN to false keep only the forward flash.
  const StreamSettings rf = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
  // The base is taken by value, so rf itself stays unchanged between rows. The added settings come
  // after the base's and are applied after them, as with PDRIVEN false following GLOBALPDRIVEN
  // true.
  auto with = [](StreamSettings base, const StreamSettings& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  struct Case {
    const char* name;
    StreamSettings settings;
    std::set<std::string> holding;
  };
  // Each row names the full collection of sets holding 1, so an extra sub-model fails as well as a
  // missing one. A connected inlet drops the forward sub-model and a connected outlet drops the
  // reverse one. The vapour row turns to its electrolyte form through EFLASH, the liquid and
  // two-phase rows through TRUECOMPS.
  const Case cases[] = {
      {"defaults", {}, {"KZ_PFLASH2_SET1"}},
      {"solid, forward literal in other case", {{"VALIDPHASES", "Solid-Only"}}, {"KZ_PSOL_SET1"}},
      {"solid with reverse flow", with(rf, {{"VALIDPHASES", "Solid-Only"}}), {"KZ_PSOL_SET1", "KZ_PSOL_REV_SET1"}},
      {"vapour", with(rf, {{"VALIDPHASES", "Vapor-Only"}}), {"KZ_PVAP_SET1", "KZ_PVAP_REV_SET1"}},
      {"electrolyte vapour",
       with(rf, {{"VALIDPHASES", "Vapor-Only"}, {"EFLASH", "Yes"}}),
       {"KZ_PEVAP_SET1", "KZ_PEVAP_REV_SET1"}},
      {"liquid", with(rf, {{"VALIDPHASES", "Liquid-Only"}}), {"KZ_PLIQ_SET1", "KZ_PLIQ_REV_SET1"}},
      {"true-component liquid",
       with(rf, {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}),
       {"KZ_PELIQ_SET1", "KZ_PELIQ_REV_SET1"}},
      {"free water", with(rf, {{"VALIDPHASES", "Liquid-FreeWater"}}), {"KZ_PLIQW_SET1", "KZ_PLIQW_REV_SET1"}},
      {"two phases", rf, {"KZ_PFLASH2_SET1", "KZ_PFLASH2_REV_SET1"}},
      {"true-component two phases", with(rf, {{"TRUECOMPS", "Yes"}}), {"KZ_PEFLASH2_SET1", "KZ_PEFLASH2_REV_SET1"}},
      {"two phases and free water",
       with(rf, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}),
       {"KZ_PFLASH2W_SET1", "KZ_PFLASH2W_REV_SET1"}},
      {"three phases", with(rf, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}), {"KZ_PFLASH3_SET1", "KZ_PFLASH3_REV_SET1"}},
      {"connected inlet", with(rf, {{"IN_F.CONNECTED", "true"}}), {"KZ_PFLASH2_REV_SET1"}},
      {"connected inlet, solid",
       with(rf, {{"IN_F.CONNECTED", "true"}, {"VALIDPHASES", "Solid-Only"}}),
       {"KZ_PSOL_REV_SET1"}},
      {"connected outlet", with(rf, {{"OUT_P.CONNECTED", "true"}}), {"KZ_PFLASH2_SET1"}},
      {"no reverse flow in the flowsheet", {{"GLOBALPDRIVEN", "true"}}, {"KZ_PFLASH2_SET1"}},
      {"stream not pressure driven", with(rf, {{"PDRIVEN", "false"}}), {"KZ_PFLASH2_SET1"}},
      {"no mixed substream", with(rf, {{"MIXEDSUBSTREAM", "No"}}), {}},
      {"no mixed substream, sensor",
       with(rf, {{"MIXEDSUBSTREAM", "No"}, {"SENSORACTIVE", "Yes"}}),
       {"KZ_SSENSOR_SET1"}},
      {"sensor at a connected stream", {{"IN_F.CONNECTED", "true"}, {"SENSORACTIVE", "Yes"}}, {"KZ_SSENSOR_SET1"}},
  };
  // The stream of one case is gone before the next is built, and reverse flow is not carried over:
  // the row without GLOBALRFLOW follows rows that set it and still expects no reverse flash.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StreamSetUp s(c.settings, {"A", "WATER"});  // the free-water flashes need water
    ASSERT_TRUE(s.setUp);
    EXPECT_EQ(s.Holding(1), c.holding);
    // SubModelExists answers the same question as the index sets by another route. One forward
    // flash, one reverse sub-model and the sensor are compared in each case, whether they exist
    // there or not, so the two answers cannot drift apart unnoticed for these three.
    for (MaterialSubModel which : {MaterialSubModel::PFLASH2, MaterialSubModel::PSOL_REV, MaterialSubModel::SSENSOR}) {
      Assigner reader(*s.stream, 0, 0);
      const bool exists = s.stream->SubModelExists(reader, which);
      const char* set = which == MaterialSubModel::PFLASH2    ? "KZ_PFLASH2_SET1"
                        : which == MaterialSubModel::PSOL_REV ? "KZ_PSOL_REV_SET1"
                                                              : "KZ_SSENSOR_SET1";
      EXPECT_EQ(exists, c.holding.count(set) == 1) << set << ": the equations' test agrees with the set";
    }
  }
}

// The specified total flow on the flow basis: computed (1) where the inlet,
// the pressures, the component flows or a cut decide it, given (4) otherwise.
TEST(MaterialStreamSpecifications, TheTotalFlowOnItsBasis) {
  struct Case {
    StreamSettings settings;
    Assignment spec;
  };
  // The flow basis picks the variable and the ordinal: mole, mass, volume and standard volume take
  // 161 to 164 when computed and 165 to 168 when given. With TOTFLOWSPEC false the default
  // component-flow basis makes the total computed, but the last row shows that mole fractions
  // leave it given, as fractions alone do not fix a total.
  const Case cases[] = {
      {{}, {165, "FR.SPEC", ValueKind::kSpecification, "4"}},
      {{{"GLOBALPDRIVEN", "true"}}, {161, "FR.SPEC", ValueKind::kSpecification, "1"}},
      {{{"FLOWBASIS", "Mass"}}, {166, "FMR.SPEC", ValueKind::kSpecification, "4"}},
      {{{"FLOWBASIS", "Mass"}, {"IN_F.CONNECTED", "true"}}, {162, "FMR.SPEC", ValueKind::kSpecification, "1"}},
      {{{"FLOWBASIS", "Volume"}}, {167, "FVR.SPEC", ValueKind::kSpecification, "4"}},
      {{{"FLOWBASIS", "Volume"}, {"PASSTHROUGH", "Cut"}}, {163, "FVR.SPEC", ValueKind::kSpecification, "1"}},
      {{{"FLOWBASIS", "StdVol"}}, {168, "FVLSTDR.SPEC", ValueKind::kSpecification, "4"}},
      {{{"FLOWBASIS", "StdVol"}, {"TOTFLOWSPEC", "false"}}, {164, "FVLSTDR.SPEC", ValueKind::kSpecification, "1"}},
      {{{"TOTFLOWSPEC", "false"}, {"COMPBASIS", "Mole-Frac"}}, {165, "FR.SPEC", ValueKind::kSpecification, "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec.path + " " + c.spec.value);
    StreamSetUp s(c.settings);
    ASSERT_TRUE(s.setUp);
    // Eight ordinals are compared with a single row, so the other seven statements are shown not
    // to run.
    EXPECT_EQ(s.Own(161, 168), std::vector<Assignment>{c.spec});
  }
  StreamSetUp pressureDriven(StreamSettings{{"GLOBALPDRIVEN", "true"}});
  // Pressure-driven flow also runs statement 69, which sets TOTFLOWSPEC to TRUE again. It has no
  // row in the default feed.
  EXPECT_EQ(pressureDriven.Own(69, 69), (std::vector<Assignment>{{69, "TOTFLOWSPEC", ValueKind::kLogical, "TRUE"}}));
}

// A feed's composition is specified on its composition basis; the standard
// liquid volume bases also fix the components' standard volumes.
TEST(MaterialStreamSpecifications, TheFeedCompositionOnItsBasis) {
  struct Case {
    const char* basis;
    int ordinal;
    const char* array;
    bool standardVolumes;
  };
  // The eight bases take ordinals 171 to 178 in turn, and just one of them may run. Mole-Flow is
  // the default, which is why the default feed shows 174.
  const Case cases[] = {{"Mole-Frac", 171, "ZR", false},       {"Mass-Frac", 172, "ZMR", false},
                        {"StdVol-Frac", 173, "ZVLSTDR", true}, {"Mole-Flow", 174, "FCR", false},
                        {"Mass-Flow", 175, "FMCR", false},     {"StdVol-Flow", 176, "FVLSTDCR", true},
                        {"Mole-Conc", 177, "C", false},        {"Mass-Conc", 178, "CM", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basis);
    StreamSetUp s(StreamSettings{{"COMPBASIS", c.basis}}, {"A", "B"});
    ASSERT_TRUE(s.setUp);
    std::vector<Assignment> expected =
        EachComponentRow(c.ordinal, c.array, ".SPEC", ValueKind::kSpecification, "4", {"A", "B"});
    // Statement 179 follows the composition rows, so its rows are appended last.
    if (c.standardVolumes)
      Append(expected, EachComponentRow(179, "VLSTDC", ".SPEC", ValueKind::kSpecification, "4", {"A", "B"}));
    EXPECT_EQ(s.Own(171, 179), expected);
  }
  // A vapour fraction specified leaves temperature and pressure free.
  for (const char* given : {"VFR.SPEC", "VFMR.SPEC"}) {
    // Ordinals 169 and 170 are the T.SPEC and P.SPEC that an ordinary feed is given. One specified
    // fraction, VFR or VFMR, is enough to hold both back.
    StreamSetUp s(StreamSettings{{given, "4"}});
    ASSERT_TRUE(s.setUp);
    EXPECT_TRUE(s.Own(169, 170).empty()) << given;
  }
}

// Without a mixed substream a feed fixes its outlet and nothing else.
TEST(MaterialStreamSpecifications, NoMixedSubstreamFixesTheOutletOnly) {
  StreamSetUp s(StreamSettings{{"MIXEDSUBSTREAM", "No"}}, {"A", "B"});
  ASSERT_TRUE(s.setUp);
  std::vector<Assignment> expected = {{137, "OUT_P.AV.SPEC", ValueKind::kSpecification, "4"},
                                      {138, "OUT_P.F.SPEC", ValueKind::kSpecification, "4"},
                                      {139, "OUT_P.T.SPEC", ValueKind::kSpecification, "4"},
                                      {140, "OUT_P.P.SPEC", ValueKind::kSpecification, "4"}};
  Append(expected, EachComponentRow(141, "OUT_P.Z", ".SPEC", ValueKind::kSpecification, "4", {"A", "B"}));
  Append(expected, {{142, "OUT_P.H.SPEC", ValueKind::kSpecification, "4"},
                    {143, "OUT_P.V.SPEC", ValueKind::kSpecification, "4"}});
  // The range runs from the hand-over to the flashes at 117 up to the sensor's at 200. It
  // therefore also shows that no flow bounds, total flow or composition specifications are made.
  // It stops short of 201, where the stream class rows begin.
  EXPECT_EQ(s.Own(117, 200), expected);

  // With the inlet connected, even the outlet is left alone.
  StreamSetUp connected(StreamSettings{{"MIXEDSUBSTREAM", "No"}, {"IN_F.CONNECTED", "true"}}, {"A", "B"});
  ASSERT_TRUE(connected.setUp);
  EXPECT_TRUE(connected.Own(117, 200).empty());
}

// A connected inlet: its AV given when nothing matches it, no feed
// specifications, the pressure computed, and the inlet's matched
// reverse-flow variables fixed.
TEST(MaterialStreamSpecifications, AConnectedInlet) {
  // Of the inlet's reverse variables only TREV and the B element of ZREV are matched, so only
  // these two may be fixed below; ZREV(A) must give no row.
  StreamSetUp s(
      StreamSettings{{"IN_F.CONNECTED", "true"}, {"IN_F.TREV.ISMATCHED", "true"}, {"IN_F.ZREV(B).ISMATCHED", "true"}},
      {"A", "B"});
  ASSERT_TRUE(s.setUp);
  // The specification comes before the value, and the value is an integer 1. A feed instead gets a
  // real 1.0 at statement 180 and its specification at 181.
  const std::vector<Assignment> expected = {{90, "IN_F.AV.SPEC", ValueKind::kSpecification, "4"},
                                            {91, "IN_F.AV", ValueKind::kInteger, "1"},
                                            {94, "F.RECORD", ValueKind::kLogical, "TRUE"}};
  // The range takes in 75, 82 and 83, which fill FEEDINDEX, VCOMPS and LCOMPS at a feed, so their
  // absence is checked along with the AV rows.
  EXPECT_EQ(s.Own(74, 94), expected) << "no feed sets";
  // The total flow and the pressure both carry 1, computed, where a feed has 4 for each. The gaps
  // in the ordinals show that no composition, temperature or feed AV specification is made.
  EXPECT_EQ(s.Own(161, 199), (std::vector<Assignment>{{161, "FR.SPEC", ValueKind::kSpecification, "1"},
                                                      {189, "P.SPEC", ValueKind::kSpecification, "1"},
                                                      {196, "IN_F.TREV.SPEC", ValueKind::kSpecification, "4"},
                                                      {198, "IN_F.ZREV(B).SPEC", ValueKind::kSpecification, "4"}}));

  // Once something matches the inlet's AV, neither its specification nor its starting value may be
  // set here.
  StreamSetUp matched(StreamSettings{{"IN_F.CONNECTED", "true"}, {"IN_F.AV.ISMATCHED", "true"}});
  ASSERT_TRUE(matched.setUp);
  EXPECT_TRUE(matched.Own(90, 91).empty());

  // A cut stream takes the feed's specifications and fixes or frees the
  // inlet pressure by PDRIVEN.
  for (const char* driven : {"false", "true"}) {
    StreamSetUp cut(StreamSettings{{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}, {"PDRIVEN", driven}});
    ASSERT_TRUE(cut.setUp);
    const std::set<int> ordinals = cut.OwnOrdinals();
    // These are T.SPEC, P.SPEC, IN_F.AV and IN_F.AV.SPEC, the same statements that a default feed
    // runs.
    for (int o : {169, 170, 180, 181}) EXPECT_EQ(ordinals.count(o), 1u) << o;
    const bool isDriven = std::string(driven) == "true";
    // Exactly one of 190 and 191 runs, chosen by PDRIVEN. They take the place of 188 and 189, the
    // pressure statements of a connected stream that is not cut.
    EXPECT_EQ(ordinals.count(190), isDriven ? 1u : 0u);
    EXPECT_EQ(ordinals.count(191), isDriven ? 0u : 1u);
    EXPECT_EQ(ordinals.count(188) + ordinals.count(189), 0u);
  }
}

// The ports' reverse-flow compositions are specified only for the
// components their own lists hold: a port may hold fewer than the stream.
TEST(MaterialStreamSpecifications, ReverseCompositionsOverThePortsOwnComponents) {
  struct Case {
    StreamSettings settings;
    const char* port;
    std::vector<Assignment> expected;
  };
  // The first case matches B before A, yet the rows come as A, B, because the assignments follow
  // the order of the set and not of the settings. The second case matches every reverse variable
  // at the outlet except ZREV, so that ZREV alone remains to be fixed.
  const Case cases[] = {
      {{{"IN_F.CONNECTED", "true"}, {"IN_F.ZREV(B).ISMATCHED", "true"}, {"IN_F.ZREV(A).ISMATCHED", "true"}},
       "IN_F",
       {{198, "IN_F.ZREV(A).SPEC", ValueKind::kSpecification, "4"},
        {198, "IN_F.ZREV(B).SPEC", ValueKind::kSpecification, "4"}}},
      {{{"GLOBALRFLOW", "true"},
        {"GLOBALPDRIVEN", "true"},
        {"OUT_P.CONNECTED", "true"},
        {"OUT_P.TREV.ISMATCHED", "true"},
        {"OUT_P.HREV.ISMATCHED", "true"},
        {"OUT_P.AVREV.ISMATCHED", "true"}},
       "OUT_P",
       {{193, "OUT_P.ZREV(A).SPEC", ValueKind::kSpecification, "4"},
        {193, "OUT_P.ZREV(B).SPEC", ValueKind::kSpecification, "4"}}},
  };
  for (const Case& c : cases) {
    StreamSetUp s(c.settings, {"A", "B", "C"});
    ASSERT_TRUE(s.setUp) << c.port;
    KZ_MATERIALSTREAM& stream = *s.stream;
    // The cast gives the conditional the ports' base type, to which the other operand then
    // converts, so one reference can stand for either port.
    KZ_PortType& port = std::string(c.port) == "IN_F" ? static_cast<KZ_PortType&>(stream.IN_F) : stream.OUT_P;
    // The stream keeps A, B and C while this port's list is cut to A and B. The change comes after
    // a first full set-up, so elements for C may have been made already and must still get no
    // specification.
    port.ComponentList()->Components().AssignUser(KZ_StrSetValue("A\"B\""));
    // The set-up runs again on the same stream, and Own then reads the last round of this second
    // run.
    ASSERT_TRUE(s.sheet.SetUp(s.stream)) << c.port << ": C is no component of the port";
    EXPECT_EQ(s.Own(192, 199), c.expected) << c.port;
  }
}

// Reverse flow at a free outlet of a connected stream: the outlet's
// composition starts at the stream's normalised one, its temperature at the
// stream's; at a connected outlet the unmatched reverse variables are fixed.
TEST(MaterialStreamSpecifications, ReverseFlow) {
  // Reverse flow and pressure drive are both switched on with the inlet connected and the outlet
  // free. The temperature of 310 is given only so that it can be recognised when it turns up in
  // OUT_P.TREV.
  const StreamSettings rf = {
      {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"IN_F.CONNECTED", "true"}, {"T", "310"}};
  {
    // Each stream lives in a block of its own, so the globals it sets do not stay in force beside
    // the next one.
    StreamSetUp s(rf, {"A", "B"});
    ASSERT_TRUE(s.setUp);
    // The default component-flow basis puts the composition on ZR through statements 184 and 185.
    // With two components each fraction is 1/2.
    std::vector<Assignment> expected = EachComponentRow(184, "ZR", ".SPEC", ValueKind::kSpecification, "4", {"A", "B"});
    Append(expected, EachComponentRow(185, "ZR", "", ValueKind::kReal, RealText(0.5), {"A", "B"}));
    // TREV is both specified and given a value: 310, taken from the stream's T. The pressure is
    // given (4) by statement 188 here, whereas a connected stream without pressure drive has it
    // computed by 189.
    Append(expected, {{186, "OUT_P.TREV.SPEC", ValueKind::kSpecification, "4"},
                      {187, "OUT_P.TREV", ValueKind::kReal, RealText(310.0)},
                      {188, "P.SPEC", ValueKind::kSpecification, "4"}});
    EXPECT_EQ(s.Own(182, 199), expected);
    EXPECT_EQ(s.Own(93, 93), (std::vector<Assignment>{{93, "FEEDINDEX", ValueKind::kSetValue, "A\"B\""}}));
    // Statements 72 and 73 each write one row per component, so two components make four rows.
    EXPECT_EQ(s.Own(72, 73).size(), 4u);
    // The default feed sets its lower bounds of zero in this range. With reverse flow none of them
    // may be set.
    EXPECT_TRUE(s.Own(144, 160).empty()) << "flows may turn negative";
  }
  {
    StreamSettings mass = rf;
    mass.push_back({"COMPBASIS", "Mass-Frac"});
    StreamSetUp s(mass, {"A", "B"});
    ASSERT_TRUE(s.setUp);
    // On a mass-fraction basis statements 182 and 183 act on ZMR in place of 184 and 185 on ZR.
    // The range ends at 185 to show that only one of the two pairs runs.
    std::vector<Assignment> expected =
        EachComponentRow(182, "ZMR", ".SPEC", ValueKind::kSpecification, "4", {"A", "B"});
    Append(expected, EachComponentRow(183, "ZMR", "", ValueKind::kReal, RealText(0.5), {"A", "B"}));
    EXPECT_EQ(s.Own(182, 185), expected);
  }
  {
    StreamSetUp s(StreamSettings{{"GLOBALRFLOW", "true"},
                                 {"GLOBALPDRIVEN", "true"},
                                 {"OUT_P.CONNECTED", "true"},
                                 {"OUT_P.HREV.ISMATCHED", "true"},
                                 {"OUT_P.ZREV(A).ISMATCHED", "true"}},
                  {"A", "B"});
    ASSERT_TRUE(s.setUp);
    // The rule at the outlet is the reverse of the inlet's: what is not matched gets fixed. TREV,
    // ZREV(B) and AVREV have no match and are specified, while HREV and ZREV(A) are matched and
    // give no row.
    EXPECT_EQ(s.Own(182, 199), (std::vector<Assignment>{{192, "OUT_P.TREV.SPEC", ValueKind::kSpecification, "4"},
                                                        {193, "OUT_P.ZREV(B).SPEC", ValueKind::kSpecification, "4"},
                                                        {195, "OUT_P.AVREV.SPEC", ValueKind::kSpecification, "4"}}));
  }
}

// The component list's options decide the true components and name the
// chemistry; the electrolyte flash chosen gets the phases and the chemistry.
// "<none>" is no chemistry, and no value refused, though CHEMID and
// CHEMISTRYNAME name no structure.
TEST(MaterialStreamChemistry, NamesTheChemistryAndHandsItToTheElectrolyteFlash) {
  struct Case {
    const char* phases;
    const char* chemistry;
    std::vector<Assignment> expected;
  };
  // SSIMAPP has two rows under ordinal 108, one for each element of the TRUE-COMP option, No and
  // then Yes, so Yes is what remains. EFLASH becomes Yes in the first two cases, but TRUECOMPS
  // only for the liquid. The vapour flash gets its phases before the chemistry, the liquid flash
  // the chemistry before its phases.
  const Case cases[] = {
      {"Vapor-Only",
       "E1\"",
       {{108, "SSIMAPP", ValueKind::kText, "No"},
        {108, "SSIMAPP", ValueKind::kText, "Yes"},
        {109, "EFLASH", ValueKind::kText, "Yes"},
        {111, "TRUECOMPS", ValueKind::kText, "No"},
        {114, "CHEMID", ValueKind::kText, "Chemistry.E1"},
        {115, "CHEMISTRYNAME", ValueKind::kText, "Chemistry.E1"},
        {116, "MIXEDSUBSTREAM", ValueKind::kText, "Yes"},
        {117, "PEVAP(1).VALIDPHASES", ValueKind::kText, "Vapor-Only"},
        {118, "PEVAP(1).CHEMISTRYNAME", ValueKind::kText, "Chemistry.E1"}}},
      {"Liquid-Only",
       "E1\"",
       {{108, "SSIMAPP", ValueKind::kText, "No"},
        {108, "SSIMAPP", ValueKind::kText, "Yes"},
        {109, "EFLASH", ValueKind::kText, "Yes"},
        {110, "TRUECOMPS", ValueKind::kText, "Yes"},
        {114, "CHEMID", ValueKind::kText, "Chemistry.E1"},
        {115, "CHEMISTRYNAME", ValueKind::kText, "Chemistry.E1"},
        {116, "MIXEDSUBSTREAM", ValueKind::kText, "Yes"},
        {119, "PELIQ(1).CHEMISTRYNAME", ValueKind::kText, "Chemistry.E1"},
        {120, "PELIQ(1).VALIDPHASES", ValueKind::kText, "Liquid-Only"}}},
      // No chemistry named: neither switch, though CHEMID names "<none>".
      {"Vapor-Liquid",
       "<none>\"",
       {{108, "SSIMAPP", ValueKind::kText, "No"},
        {108, "SSIMAPP", ValueKind::kText, "Yes"},
        {112, "EFLASH", ValueKind::kText, "No"},
        {113, "TRUECOMPS", ValueKind::kText, "No"},
        {114, "CHEMID", ValueKind::kText, "Chemistry.<none>"},
        {115, "CHEMISTRYNAME", ValueKind::kText, "Chemistry.<none>"},
        {116, "MIXEDSUBSTREAM", ValueKind::kText, "Yes"},
        {122, "PFLASH2(1).FLASHBASIS", ValueKind::kText, "Equation"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    Journal::Clear();
    Flowsheet sheet;
    // StreamSetUp cannot be used here, since the chemistry structure and the component options
    // must be in place before the set-up. The structure's name has to be "Chemistry." followed by
    // the option's element, which is the text that CHEMID is given.
    KZ_ModelType* chemistry = sheet.AddStructure("Chemistry.E1", CreateByFactory("CHEMISTRY"));
    auto* stream = dynamic_cast<KZ_MATERIALSTREAM*>(sheet.Add("S1", CreateByFactory("MATERIALSTREAM")));
    ASSERT_TRUE(chemistry && stream);
    ASSERT_TRUE(sheet.SetComponents(chemistry, {"A", "B"}));
    ASSERT_TRUE(sheet.SetComponents(stream, {"A", "B"}));
    ASSERT_TRUE(sheet.SetComponentOption(stream, "TRUE-COMP", KZ_StrSetValue("No\"Yes\"")));
    ASSERT_TRUE(sheet.SetComponentOption(stream, "CHEMISTRY", KZ_StrSetValue(c.chemistry)));
    ASSERT_TRUE(sheet.SetValue(stream, "VALIDPHASES", c.phases));
    ASSERT_TRUE(sheet.SetUp(stream));
    // In the third case CHEMID and CHEMISTRYNAME name a structure that was never added, and this
    // must still not count as a refused value.
    EXPECT_FALSE(sheet.UserValueRefused());
    std::vector<Assignment> found;
    const auto& entries = Journal::Entries();
    // The start of the last round matters most here, because the chemistry's name changes during
    // the set-up and the rounds repeat. Earlier rounds would add rows from before the name was
    // known.
    for (size_t i = sheet.AssignmentsStart(); i < entries.size(); ++i) {
      const JournalEntry& e = entries[i];
      if (e.kind == JournalEntry::kAssign && e.context == 0 && e.level == 0 && e.ordinal >= 108 && e.ordinal <= 136)
        found.push_back({e.ordinal, e.PathFrom(stream), KZ_Value::Kind(e.valueKind), e.value.Text()});
    }
    EXPECT_EQ(found, c.expected);
  }
}

// Fractions start at 1/n only when there are components, even over names
// the feed components gave.
TEST(MaterialStreamDefaults, NoStartingFractionsWithoutComponents) {
  // Y comes into the feed's sets through ASSAYNAMES and FEEDCOMPS although the component list is
  // empty. FEEDINDEX therefore has a name to work on while the number of components is zero.
  StreamSetUp s(StreamSettings{{"ASSAYBLEND", "true"}, {"ASSAYNAMES", "Y"}, {"FEEDCOMPS", "Y"}}, {});
  ASSERT_TRUE(s.setUp);
  EXPECT_EQ(s.Own(74, 74), (std::vector<Assignment>{{74, "FEEDINDEX", ValueKind::kSetValue, "Y\""}}));
  const std::set<int> ordinals = s.OwnOrdinals();
  // These are the statements that start fractions at 1/n, in the ports and in the stream.
  for (int o : {70, 71, 72, 73, 96, 97, 98, 99, 100, 101}) EXPECT_EQ(ordinals.count(o), 0u) << o;
  for (const auto& e : Journal::Of(JournalEntry::kAssign))
    if (e.value.ValueType() == YWValue::kReal) {
      // With n zero, 1/n would be infinite. The loop reads the whole journal, so the real values
      // of held objects and of earlier rounds are checked too.
      EXPECT_TRUE(std::isfinite(e.value.Real())) << e.ordinal;
    }
  // With components the same names do start, and on a standard-volume
  // basis every component's.
  StreamSetUp some(
      StreamSettings{{"COMPBASIS", "StdVol-Frac"}, {"ASSAYBLEND", "true"}, {"ASSAYNAMES", "Y"}, {"FEEDCOMPS", "Y"}},
      {"A", "B"});
  ASSERT_TRUE(some.setUp);
  // The share is 1/2 because it counts the components A and B, though the only element started is
  // Y.
  EXPECT_EQ(some.Own(96, 96), (std::vector<Assignment>{{96, "ZR(Y)", ValueKind::kReal, RealText(0.5)}}));
  // Statement 101 goes over the stream's components and not over the feed's names, so it gives A
  // and B but no Y.
  EXPECT_EQ(some.Own(101, 101), (std::vector<Assignment>{{101, "ZVLSTDN(A)", ValueKind::kReal, RealText(0.5)},
                                                         {101, "ZVLSTDN(B)", ValueKind::kReal, RealText(0.5)}}));
}

// The flash chosen for the run's own options gets the flash basis once its
// element exists; one that the first pass did not make is passed over, and
// reached in the host's next round.
TEST(MaterialStreamDefaults, HandsTheFlashBasisToTheChosenFlash) {
  // Statement 126 is the hand-over to PFLASH3. The range covers the hand-overs to the other
  // flashes as well, so the basis is seen to reach the chosen one alone.
  StreamSetUp made(StreamSettings{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"FLASHBASIS", "Procedure"}});
  ASSERT_TRUE(made.setUp);
  EXPECT_EQ(made.Own(117, 136),
            (std::vector<Assignment>{{126, "PFLASH3(1).FLASHBASIS", ValueKind::kText, "Procedure"}}));
  StreamSetUp reverse(
      StreamSettings{{"VALIDPHASES", "Liquid-FreeWater"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
      {"A", "WATER"});
  ASSERT_TRUE(reverse.setUp);
  // A reverse flash is served ten ordinals after its forward one: 121 and 131 here, 122 and 132
  // below.
  EXPECT_EQ(reverse.Own(117, 136),
            (std::vector<Assignment>{{121, "PLIQW(1).FLASHBASIS", ValueKind::kText, "Equation"},
                                     {131, "PLIQW_REV(1).FLASHBASIS", ValueKind::kText, "Equation"}}));
  // The stream in reverse is still alive at this point, unlike the earlier case of a loop or block
  // that has ended. Its reverse-flow setting explains the second row expected below, so moving
  // this stream into a scope of its own would change the result.
  StreamSetUp later(StreamSettings{});
  ASSERT_TRUE(later.setUp);
  // The reverse flash too: the flowsheet's reverse-flow global is still the
  // one the stream before set.
  EXPECT_EQ(later.Own(117, 136),
            (std::vector<Assignment>{{122, "PFLASH2(1).FLASHBASIS", ValueKind::kText, "Equation"},
                                     {132, "PFLASH2_REV(1).FLASHBASIS", ValueKind::kText, "Equation"}}))
      << "the last round";
  size_t handedOver = 0;
  // This counts over every round in the journal, not just the last as Own does. A count of 1 shows
  // that the first round passed statement 122 over because its flash did not exist yet.
  for (const auto& e : Journal::Of(JournalEntry::kAssign))
    handedOver += e.ordinal == 122 && e.context == 0 && e.level == 0;
  EXPECT_EQ(handedOver, 1u) << "PFLASH2(1) did not exist while the first round's statements ran";
  EXPECT_EQ(later.stream->PFLASH2.ElementCount(), 1);

  StreamSetUp sensor(StreamSettings{{"SENSORACTIVE", "Yes"}, {"VALIDPHASES", "Vapor-Only"}});
  ASSERT_TRUE(sensor.setUp);
  // The sensor is handed the stream's valid phases, not the flash basis.
  EXPECT_EQ(sensor.Own(200, 200),
            (std::vector<Assignment>{{200, "SSENSOR(1).VALIDPHASES", ValueKind::kText, "Vapor-Only"}}));
}

// The stream class decides the substreams; present ones are handed to both
// ports and, at a feed, specified.
TEST(MaterialStreamSolids, TheSubstreamsOfTheStreamClass) {
  {
    // No components are given to the solid lists, so only their names are assigned. The substream
    // sets, 207 and 209 in the next block, stay untouched.
    StreamSetUp s(StreamSettings{{"STREAMCLASS", "MIXCINC"}, {"SOLIDSPRESENT", "Yes"}});
    ASSERT_TRUE(s.setUp);
    EXPECT_EQ(s.Own(206, 247), (std::vector<Assignment>{{206, "NCSOLIDS", ValueKind::kText, "NC1"},
                                                        {208, "CISOLIDS", ValueKind::kText, "CI1"}}));
  }
  {
    // The stream and both ports each hold solid lists of their own, and each needs its components
    // before the substream's rows can appear. PROXANALCOMPS and CAUSRECOMPS then open one
    // attribute array each, for COAL and for C1.
    StreamSetUp s(StreamSettings{{"STREAMCLASS", "MCINCPSD"},
                                 {"SOLIDSPRESENT", "Yes"},
                                 {"NCSOLIDS.COMPONENTS", "COAL"},
                                 {"IN_F.NCSOLIDS.COMPONENTS", "COAL"},
                                 {"OUT_P.NCSOLIDS.COMPONENTS", "COAL"},
                                 {"PROXANALCOMPS", "COAL"},
                                 {"CISOLIDS.COMPONENTS", "C1"},
                                 {"IN_F.CISOLIDS.COMPONENTS", "C1"},
                                 {"OUT_P.CISOLIDS.COMPONENTS", "C1"},
                                 {"CAUSRECOMPS", "C1"}});
    ASSERT_TRUE(s.setUp);
    std::vector<Assignment> expected = {{206, "NCSOLIDS", ValueKind::kText, "NC1"},
                                        {207, "NCSOLID", ValueKind::kSetValue, "1\""},
                                        {208, "CISOLIDS", ValueKind::kText, "CI1"},
                                        {209, "CISOLID", ValueKind::kSetValue, "1\""},
                                        {210, "PSDCI", ValueKind::kInteger, "1"},
                                        {211, "PSDNC", ValueKind::kInteger, "1"},
                                        {214, "IN_F.NCSOLIDS", ValueKind::kText, "NC1"},
                                        {215, "IN_F.NCSOLID", ValueKind::kSetValue, "1\""},
                                        {216, "IN_F.PSDNC", ValueKind::kInteger, "1"},
                                        {217, "OUT_P.NCSOLIDS", ValueKind::kText, "NC1"},
                                        {218, "OUT_P.NCSOLID", ValueKind::kSetValue, "1\""},
                                        {219, "OUT_P.PSDNC", ValueKind::kInteger, "1"},
                                        {220, "IN_F.FM_NC(1).SPEC", ValueKind::kSpecification, "4"},
                                        {221, "IN_F.T_NC(1).SPEC", ValueKind::kSpecification, "4"},
                                        {222, "IN_F.ZM_NC(1, COAL).SPEC", ValueKind::kSpecification, "4"}};
    // The distributions' intervals, which the port made in the first round.
    for (int interval = 1; interval <= 10; ++interval)
      expected.push_back(
          {223, "IN_F.PSD_NC(1, " + std::to_string(interval) + ").SPEC", ValueKind::kSpecification, "4"});
    // One row is expected for each attribute of the global PROXANALATTS set, in the set's own
    // order.
    for (const char* item : {"ASH", "FC", "MOISTURE", "VM"})
      expected.push_back(
          {224, std::string("IN_F.PROXANAL(1, COAL, ") + item + ").SPEC", ValueKind::kSpecification, "4"});
    Append(expected, {{228, "IN_F.CISOLIDS", ValueKind::kText, "CI1"},
                      {229, "IN_F.CISOLID", ValueKind::kSetValue, "1\""},
                      {230, "IN_F.PSDCI", ValueKind::kInteger, "1"},
                      {231, "OUT_P.CISOLIDS", ValueKind::kText, "CI1"},
                      {232, "OUT_P.CISOLID", ValueKind::kSetValue, "1\""},
                      {233, "OUT_P.PSDCI", ValueKind::kInteger, "1"},
                      {234, "IN_F.F_CI(1).SPEC", ValueKind::kSpecification, "4"},
                      {235, "IN_F.T_CI(1).SPEC", ValueKind::kSpecification, "4"},
                      {236, "IN_F.Z_CI(1, C1).SPEC", ValueKind::kSpecification, "4"}});
    // The count of 10 is the default of NINTERVALSCI; the nonconventional loop above rests on
    // NINTERVALSNC in the same way.
    for (int interval = 1; interval <= 10; ++interval)
      expected.push_back(
          {237, "IN_F.PSD_CI(1, " + std::to_string(interval) + ").SPEC", ValueKind::kSpecification, "4"});
    // ELEM10 stands second because the set is in text order.
    for (const char* item : {"ELEM1", "ELEM10", "ELEM2", "ELEM3", "ELEM4", "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"})
      expected.push_back({247, std::string("IN_F.CAUSRE(1, C1, ") + item + ").SPEC", ValueKind::kSpecification, "4"});
    // Only COAL's proximate attributes and C1's CAUSRE attributes may give rows. The ordinals
    // between them are in the compared range, so an attribute array whose component set was left
    // empty would fail the test by appearing.
    EXPECT_EQ(s.Own(206, 247), expected);
  }
  // These classes turn on one interval switch each, by statements 212 and 213. MCINCPSD above
  // turns on both, by 210 and 211.
  for (const auto& [streamClass, psd] :
       std::vector<std::pair<const char*, Assignment>>{{"MIXCIPSD", {212, "PSDCI", ValueKind::kInteger, "1"}},
                                                       {"MIXNCPSD", {213, "PSDNC", ValueKind::kInteger, "1"}}}) {
    StreamSetUp s(StreamSettings{{"STREAMCLASS", streamClass}, {"SOLIDSPRESENT", "Yes"}});
    ASSERT_TRUE(s.setUp);
    EXPECT_EQ(s.Own(210, 213), std::vector<Assignment>{psd}) << streamClass;
  }
}

// Interval counts come from the user: a huge one is refused with a message
// and taken back; the set-up goes on with the default's 10 intervals.
TEST(MaterialStreamSolids, AHugeIntervalCountIsRefused) {
  // The count is read before the set-up so that messages left by earlier tests do not satisfy the
  // check below.
  const int diagnostics = host::DiagnosticCount();
  StreamSetUp s(StreamSettings{{"STREAMCLASS", "MIXNCPSD"},
                               {"SOLIDSPRESENT", "Yes"},
                               {"NCSOLIDS.COMPONENTS", "COAL"},
                               {"NINTERVALSNC", "2000000000"}});
  EXPECT_TRUE(s.setUp);
  EXPECT_GT(host::DiagnosticCount(), diagnostics);
  // Ten elements show that the default took effect again, and that the array was not sized by the
  // refused number.
  EXPECT_EQ(s.stream->IN_F.PSD_NC.ElementCount(), 10);
}

// The driver's run of a default feed: every step of the frame, and the
// flash the defaults choose.
TEST(MaterialStreamDriver, SetsUpADefaultFeed) {
  // The driver's exit code must overwrite this, so a run that never reports one cannot pass for a
  // success.
  int exitCode = -1;
  const auto lines =
      AssignmentLines(Section(RunDriver("MATERIALSTREAM --set ComponentList=A,B,C", &exitCode), "Assignments:"));
  EXPECT_EQ(exitCode, 0);
  // Guards the fixed positions read below, which would otherwise run past the end of a short list.
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(lines[6].substr(0, 16), "7 CAUSRATTS set ");
  ExpectAssignments({lines[26]}, {{27, "UPDATEVERSION", "real", "13.2"}});
  // Two searches are needed, since the extra E keeps the first name from matching inside the
  // second. The names of the reverse and free-water sets match neither.
  std::vector<std::string> passes;
  for (const std::string& line : lines)
    if (line.find("KZ_PFLASH2_SET1") != std::string::npos || line.find("KZ_PEFLASH2_SET1") != std::string::npos)
      passes.push_back(line);
  // The last round's: the flash was chosen in the first round's second pass.
  EXPECT_EQ(passes,
            (std::vector<std::string>{
                "34 KZ_PFLASH2_SET1 set 1\"  (index set, pass 0)", "35 KZ_PEFLASH2_SET1 set   (index set, pass 0)",
                "34 KZ_PFLASH2_SET1 set 1\"  (index set, pass 1)", "35 KZ_PEFLASH2_SET1 set   (index set, pass 1)"}));
  // The same feed with pressure drive shows on the driver's side what the journal showed: the
  // total flow is computed by 161 instead of given by 165.
  const auto driven = AssignmentLines(Section(
      RunDriver("MATERIALSTREAM --set ComponentList=A,B,C --set GLOBALPDRIVEN=true", &exitCode), "Assignments:"));
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Ordinals(driven, 161, 168), std::vector<std::string>{"161 FR.SPEC specification 1"});
}

}  // namespace
