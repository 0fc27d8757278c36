// The solid port, the polymer and stream ports, the reverse-flow, external-
// condenser and SI ports driven as the host drives a port: registration,
// dimensioning, both assignment passes and the (empty) equation passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/create.h"
#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_refs.h"
#include "support/host_session.h"
#include "types/exchange_port.h"
#include "types/heat_port.h"
#include "types/polymer_ports.h"
#include "types/reverse_ports.h"
#include "types/solid_port.h"
#include "types/stream_port.h"

namespace {

// Journal and HostLinks are static and outlive a test, while the flowsheet is a fixture member and
// so starts new with each test.
struct PortTest : ::testing::Test {
  // The journal has to be emptied before a port is created, because the registration tests read
  // back what the port's construction wrote there.
  void SetUp() override {
    Journal::Clear();
    HostLinks::Clear();
  }
  void TearDown() override { HostLinks::Clear(); }

  // Creates a port as the host would, holds a reference to it and enters it in the fixture's
  // sheet. The name is fixed as P1, so a test that wants a second port under another name adds it
  // by hand, as PortsWithoutReverseFlowKeepTheirOwnFlowBound does with P2.
  template <class Port>
  Port* Add() {
    Port* port = CreateForHost<Port>(true);
    port->AddRef();
    sheet.Add("P1", port);
    return port;
  }
  Flowsheet sheet;
};

// What a port registers for one member. The optional keeps "no description given" apart from an
// empty description, and the tests compare the two as different.
struct PortRegistration {
  std::string name;
  std::optional<std::string> description;  // none: registered without one
};

// Reads the journal back in the order of registration. The owner test leaves out what the members
// register for themselves, such as the parts of an array or the bounds of a variable, so only the
// port's direct members remain.
std::vector<PortRegistration> PortRegistrations(const KZ_Containable* port) {
  std::vector<PortRegistration> found;
  for (const auto& e : Journal::Of(JournalEntry::kRegister))
    if (e.owner == port) found.push_back({e.name, e.description});
  return found;
}

// `from` skips leading entries. The reverse-flow test passes 2 to step over ComponentList and
// CONNECTED, which come first on the ports checked here; a `from` beyond the end gives an empty
// list.
std::vector<std::string> NamesFrom(const std::vector<PortRegistration>& registrations, size_t from = 0) {
  std::vector<std::string> names;
  for (size_t i = from; i < registrations.size(); ++i) names.push_back(registrations[i].name);
  return names;
}

// Assignments and internal index sets of one class level, in journal order.
std::vector<JournalEntry> AtLevel(int level) {
  // The entries are not filtered by owner, so a caller must have just one port's run in the
  // journal, or clear it first. The level is the one handed to ExecuteAssignments for the port's
  // own class, and base classes write at lower levels.
  std::vector<JournalEntry> found;
  for (const auto& e : Journal::Entries())
    if ((e.kind == JournalEntry::kAssign || e.kind == JournalEntry::kInitIndexSet) && e.level == level)
      found.push_back(e);
  return found;
}

// Ordinals in journal order, each run of one ordinal given once.
std::vector<int> OrdinalRuns(const std::vector<JournalEntry>& entries) {
  // Only neighbours are merged: ordinals 1, 1, 2, 2, 1 give 1, 2, 1. A set of the first pass that
  // comes back in the second therefore shows up again, which is what the pass-order tests look
  // for.
  std::vector<int> runs;
  for (const auto& e : entries)
    if (runs.empty() || runs.back() != e.ordinal) runs.push_back(e.ordinal);
  return runs;
}

// Both ends are included, so Range(1, 30) has thirty values; a last below first gives none.
std::vector<int> Range(int first, int last) {
  std::vector<int> values;
  for (int i = first; i <= last; ++i) values.push_back(i);
  return values;
}

// Twenty names in text order, not number order: ELEM10 to ELEM19 stand between ELEM1 and ELEM2.
// Each name is closed by a double quote, the last one too, which is the form in which the host
// writes a set as text.
const char kGenanalItems[] =
    "ELEM1\"ELEM10\"ELEM11\"ELEM12\"ELEM13\"ELEM14\"ELEM15\"ELEM16\"ELEM17\"ELEM18\"ELEM19\"ELEM2\"ELEM20\""
    "ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\"";
// The ten-element set is sorted the same way and so is not the beginning of the twenty: here ELEM2
// follows ELEM10 directly.
const char kTenElements[] = "ELEM1\"ELEM10\"ELEM2\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\"";

// ------------------------------------------------------------------ solid port

const char* const kAttributeArrays[] = {"CAUSR1", "CAUSR2", "CAUSR3", "CAUSR4", "CAUSR5",  "CAUSRA",
                                        "CAUSRB", "CAUSRC", "CAUSRD", "CAUSRE", "CACLASS0"};
// The order of both lists matters, since the tests derive ordinals from it. The eleven arrays
// above have one internal index set each and these four have two each, which gives 11 + 2 * 4 = 19
// sets, ordinals 1 to 19.
const char* const kAnalyses[] = {"PROXANAL", "ULTANAL", "SULFANAL", "GENANAL"};

// The expected list is built from the inherited members, the port's own single members and then
// the arrays with their sets, and is compared first by name and then by description.
TEST_F(PortTest, SolidPortRegistersItsFortySevenMembersAfterTheMoleFractionPorts) {
  auto* port = Add<KZ_SOLIDPORT>();
  // The first eight entries are inherited; the thirteen from SUBSTREAMTYPE on belong to the solid
  // port itself. A nullopt demands that the member was registered without a description.
  std::vector<PortRegistration> expected = {{"ComponentList", std::nullopt},
                                            {"CONNECTED", std::nullopt},
                                            {"F", "Molar flow rate"},
                                            {"Z", "Mole fractions"},
                                            {"T", "Temperature"},
                                            {"P", "Pressure"},
                                            {"H", "Molar enthalpy"},
                                            {"V", "Molar Volume"},
                                            {"SUBSTREAMTYPE", "Substream type"},
                                            {"SUBSTREAMNAME", "Substream Name"},
                                            {"FM", "Mass flow rate"},
                                            {"ZM", "Mass fractions"},
                                            {"VM", "Mass specific volume"},
                                            {"HM", "Mass specific enthalpy"},
                                            {"PSDNAME", "Name of the PSD"},
                                            {"NINTERVALS", "Number of PSD intervals"},
                                            {"INTERVALS", std::nullopt},
                                            {"INTERVALS1", std::nullopt},
                                            {"SIZES", "PSD size range"},
                                            {"PSDZW", "PSD weight fractions"},
                                            {"CAUSRELEMENTS", "Names of Comp. Attr. Elements"}};
  // Each internal index set just before its array; an array's description is its name.
  for (const char* name : kAttributeArrays) {
    expected.push_back({std::string("KZ_") + name + "_SET1", std::nullopt});
    expected.push_back({name, name});
  }
  // An analysis array has two dimensions with an internal set each, while the second dimension of
  // the arrays above is the registered member CAUSRELEMENTS and needs no set of its own.
  for (const char* name : kAnalyses) {
    expected.push_back({std::string("KZ_") + name + "_SET1", std::nullopt});
    expected.push_back({std::string("KZ_") + name + "_SET2", std::nullopt});
    expected.push_back({name, name});
  }
  // Checks the table itself before the port: 8 inherited, then 13 single members, 11 * 2 for the
  // attribute arrays and 4 * 3 for the analyses, which makes 47.
  ASSERT_EQ(expected.size(), 8u + 47u);
  const auto registered = PortRegistrations(port);
  // The names are compared as whole lists first, so a missing or moved member is reported by name.
  // The size must then match before the loop below may index both lists.
  EXPECT_EQ(NamesFrom(registered), NamesFrom(expected));
  ASSERT_EQ(registered.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(registered[i].description, expected[i].description) << expected[i].name;
  EXPECT_STREQ(KZ_SOLIDPORT::KZ_ContainerId(), "Port SOLIDPORT\tV7.2");
  // The lookup goes up the chain of base classes and ignores case. The next check shows that the
  // chain passes through the mole fraction port and not through the material port.
  EXPECT_TRUE(port->ContainerDerivesFrom("port molefractionport\tv7.2"));
  EXPECT_FALSE(port->ContainerDerivesFrom("Port MATERIALPORT\tV7.2"));
}

// The worked example: substream CI1 with the PSD "PSD" of three intervals.
struct SolidPortExample : PortTest {
  // The option keys are chained: the substream name gives the key CI1_PSDNAME, and the
  // distribution name found there gives PSD_INTERVALS and PSD_SIZEOFINTERVAL_n. Renaming the
  // substream or the distribution means changing the keys that start with it.
  KZ_SOLIDPORT* port = nullptr;
  // The base SetUp must run first, since it clears the journal into which Add then registers the
  // port. If the last assertion fails, googletest does not run the test body.
  void SetUp() override {
    PortTest::SetUp();
    port = Add<KZ_SOLIDPORT>();
    sheet.SetComponents(port, {"COAL", "CHAR", "ASH1"});
    sheet.SetComponentOption(port, "SUBSTREAM-NAMES", KZ_StrSetValue("CI1\"NC1\""));
    sheet.SetComponentOption(port, "CI1_PSDNAME", YWValue("PSD"));
    sheet.SetComponentOption(port, "PSD_INTERVALS", YWValue(3));
    // Three intervals have four boundaries, so four sizes are given. They are given as text, and
    // the port's statements turn them into reals.
    const char* sizes[] = {"0.25", "0.5", "1.5", "4"};
    for (int i = 0; i < 4; ++i)
      sheet.SetComponentOption(port, "PSD_SIZEOFINTERVAL_" + std::to_string(i + 1), YWValue(sizes[i]));
    // A component outside the list carries CAUSR1 too; PROXANAL is carried by one listed component.
    sheet.SetComponentOption(port, "CAUSR1", KZ_StrSetValue("CHAR\"PEAT\"COAL\""));
    sheet.SetComponentOption(port, "PROXANAL", KZ_StrSetValue("COAL\""));
    ASSERT_TRUE(sheet.SetValue(port, "SUBSTREAMNAME", "CI1"));
  }
};

// Runs the passes with level 4 and context 2, values unlike the defaults elsewhere, so that the
// entries prove the port hands both numbers on to its index sets.
TEST_F(SolidPortExample, InternalIndexSetsComeFirstInBothPasses) {
  port->SetDims();
  port->ExecuteAssignments(4, 2);
  auto sets = Journal::Of(JournalEntry::kInitIndexSet, port);
  // Nineteen sets in each of two passes. The loop below relies on this size when it indexes pass *
  // 19 + k.
  ASSERT_EQ(sets.size(), 38u);
  struct Expected {
    const char* set;
    std::string value;
  };
  // The expected sets in ordinal order, in pairs for the analyses: first the components that carry
  // the analysis, then its items.
  std::vector<Expected> expected;
  for (const char* name : kAttributeArrays)
    expected.push_back({name, std::string(name) == "CAUSR1" ? "CHAR\"COAL\"" : ""});
  const std::string items[] = {"ASH\"FC\"MOISTURE\"VM\"", "ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\"",
                               "ORGANIC\"PYRITIC\"SULFATE\"", kGenanalItems};
  // Only PROXANAL has a component that carries it, but the item sets are expected in full for all
  // four. An item set does not depend on whether a component uses it.
  for (int k = 0; k < 4; ++k) {
    expected.push_back({kAnalyses[k], k == 0 ? "COAL\"" : ""});
    expected.push_back({kAnalyses[k], items[k]});
  }
  // The same table is checked for both passes, so a second pass that computed another value would
  // fail here.
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 0; k < 19; ++k) {
      const JournalEntry& e = sets[pass * 19 + k];
      SCOPED_TRACE(testing::Message() << "pass " << pass << ", ordinal " << k + 1);
      // From k = 11 on the sets come in pairs, and the odd offsets are the second of a pair: k =
      // 11 is KZ_PROXANAL_SET1, k = 12 is KZ_PROXANAL_SET2, k = 13 is KZ_ULTANAL_SET1.
      const bool second = k >= 11 && (k - 11) % 2 == 1;
      EXPECT_EQ(e.PathFrom(port), std::string("KZ_") + expected[k].set + (second ? "_SET2" : "_SET1"));
      EXPECT_EQ(e.ordinal, k + 1);
      // The journal's `a` holds the number of the pass for an index set, 0 in the first and 1 in
      // the second.
      EXPECT_EQ(e.a, pass);
      EXPECT_EQ(e.level, 4);
      EXPECT_EQ(e.context, 2);
      EXPECT_EQ(e.value.Text(), expected[k].value);
    }
  // The option's values are intersected with the components, in the option's order.
  EXPECT_EQ(port->CAUSR1.ElementCount(), 2 * 10);
  // An array has the product of its set sizes as elements. CAUSR1 has CHAR and COAL times ten
  // attribute elements, since PEAT is not a component and ASH1 is not in the option; CAUSR2 has no
  // component and so no element.
  EXPECT_EQ(port->CAUSR2.ElementCount(), 0);
  EXPECT_EQ(port->PROXANAL.ElementCount(), 1 * 4);
  EXPECT_EQ(port->GENANAL.ElementCount(), 0);
  // The item set holds twenty names even though GENANAL itself is empty, because its component set
  // has none: 0 * 20.
  EXPECT_EQ(port->KZ_GENANAL_SET2.v().SetSize(), 20);
  // String counts from 0, so position 1 is the second name in text order, ELEM10 and not ELEM2.
  EXPECT_STREQ(port->KZ_GENANAL_SET2.v().String(1), "ELEM10");
}

// Here the host's own SetUp drives the port instead of separate calls, and the port's class is at
// level 0.
TEST_F(SolidPortExample, FirstPassStatementsGiveTheSizeDistribution) {
  ASSERT_TRUE(sheet.SetUp(port));
  // Ordinals 1 to 19 are index sets; leaving them out keeps just the assignments made by the
  // port's statements, 20 to 30.
  std::vector<JournalEntry> own;
  for (const auto& e : AtLevel(0))
    if (e.kind == JournalEntry::kAssign) own.push_back(e);
  struct Expected {
    int ordinal;
    std::string path;
    KZ_Value::Kind kind;
    std::string value;
  };
  // Formatted by the same class that formats the journal's values, so the comparison does not
  // depend on how many digits it writes.
  const std::string third = YWValue(1.0 / 3.0).Text();
  // The order carries the dependencies: the distribution name (22) leads to the count (23, 24),
  // the count to the interval sets (25, 26), and the sets to the bounds and values of SIZES (27 to
  // 29). NINTERVALS is first set to 0 and then to the option's 3, so both assignments appear.
  const std::vector<Expected> expected = {
      {20, "SUBSTREAMNAME.VALID", KZ_Value::kSetValue, "CI1\"NC1\""},
      {21, "ZM(COAL)", KZ_Value::kReal, third},
      {21, "ZM(CHAR)", KZ_Value::kReal, third},
      {21, "ZM(ASH1)", KZ_Value::kReal, third},
      {22, "PSDNAME", KZ_Value::kText, "PSD"},
      {23, "NINTERVALS", KZ_Value::kInteger, "0"},
      {24, "NINTERVALS", KZ_Value::kInteger, "3"},
      {25, "INTERVALS", KZ_Value::kSetValue, "1\"2\"3\""},
      {26, "INTERVALS1", KZ_Value::kSetValue, "1\"2\"3\"4\""},
      {27, "SIZES(1).LOWER", KZ_Value::kInteger, "0"},
      {27, "SIZES(2).LOWER", KZ_Value::kInteger, "0"},
      {27, "SIZES(3).LOWER", KZ_Value::kInteger, "0"},
      {27, "SIZES(4).LOWER", KZ_Value::kInteger, "0"},
      {28, "SIZES(1).UPPER", KZ_Value::kInteger, "10"},
      {28, "SIZES(2).UPPER", KZ_Value::kInteger, "10"},
      {28, "SIZES(3).UPPER", KZ_Value::kInteger, "10"},
      {28, "SIZES(4).UPPER", KZ_Value::kInteger, "10"},
      {29, "SIZES(1)", KZ_Value::kReal, "0.25"},
      {29, "SIZES(2)", KZ_Value::kReal, "0.5"},
      {29, "SIZES(3)", KZ_Value::kReal, "1.5"},
      {29, "SIZES(4)", KZ_Value::kReal, "4"},
      {30, "CAUSRELEMENTS", KZ_Value::kSetValue, kTenElements},
  };
  // Sizes must match before the loop indexes both lists; a statement that assigns once too often
  // stops the test here.
  ASSERT_EQ(own.size(), expected.size());
  for (size_t i = 0; i < own.size(); ++i) {
    SCOPED_TRACE(expected[i].path);
    EXPECT_EQ(own[i].ordinal, expected[i].ordinal);
    EXPECT_EQ(own[i].PathFrom(port), expected[i].path);
    EXPECT_EQ(own[i].valueKind, expected[i].kind);
    EXPECT_EQ(own[i].value.Text(), expected[i].value);
  }
  // Sets first, the statements in the first pass only, then the sets again.
  std::vector<int> order = Range(1, 30);
  // The second pass adds only the nineteen sets, so the whole run reads 1 to 30 and then 1 to 19.
  for (int k = 1; k <= 19; ++k) order.push_back(k);
  EXPECT_EQ(OrdinalRuns(AtLevel(0)), order);

  EXPECT_STREQ(port->PSDNAME.v(), "PSD");
  EXPECT_EQ(port->NINTERVALS.v(), 3);
  // PSDZW runs over the three intervals and SIZES over the four boundaries, one more than there
  // are intervals.
  EXPECT_EQ(port->PSDZW.ElementCount(), 3);
  EXPECT_EQ(port->SIZES.ElementCount(), 4);
  EXPECT_EQ(port->SIZES(3).v(), 1.5);
  EXPECT_EQ(port->CAUSRELEMENTS.v().SetSize(), 10);
  EXPECT_EQ(port->ZM("CHAR").v(), 1.0 / 3.0);
  // The inherited composition keeps its own level and ordinal.
  auto base = AtLevel(-2);
  // With the port at level 0 its inherited composition is written at level -2. Ordinals are
  // counted per class level: this ordinal 1 is Z, while ordinal 1 at level 0 is the port's first
  // index set.
  ASSERT_EQ(base.size(), 3u);
  EXPECT_EQ(base[0].PathFrom(port), "Z(COAL)");
  EXPECT_EQ(base[0].ordinal, 1);
}

// The port keeps its values from the first run. The second must assign them again and not skip
// what is already assigned.
TEST_F(SolidPortExample, ASecondRunRepeatsTheSetsInBothPassesAndTheStatementsOnce) {
  port->SetDims();
  port->ExecuteAssignments(0, 0);
  // Drops the first run's entries so that the order below is the second run's alone.
  Journal::Clear();
  port->ExecuteAssignments(0, 0);
  std::vector<int> order = Range(1, 30);
  for (int k = 1; k <= 19; ++k) order.push_back(k);
  EXPECT_EQ(OrdinalRuns(AtLevel(0)), order);
}

// The attribute elements, which the port's statements name and a user may
// name in their place, are each an element of every attribute array, as
// each number of a range is: 10,000 are taken; 10,001 are refused before
// any array is bound over them, and the port, whose arrays follow them,
// stops.
TEST_F(PortTest, SolidPortTakesTenThousandAttributeElementsAndRefusesOneMore) {
  // Takes the last count that is allowed and the first that is not. A new port is made for each,
  // so the refused list does not meet arrays built by the earlier turn.
  for (const int count : {10000, 10001}) {
    const bool taken = count <= 10000;
    auto* port = Add<KZ_SOLIDPORT>();
    sheet.SetComponents(port, {"COAL"});
    sheet.SetComponentOption(port, "CAUSR1", KZ_StrSetValue("COAL\""));
    std::string elements;
    // Builds the list as a user would type it, separated by commas: E1,E2,E3 and so on.
    for (int k = 1; k <= count; ++k) elements += (k > 1 ? ",E" : "E") + std::to_string(k);
    // Entering the value succeeds even for 10,001 elements. The limit is applied when the port is
    // set up, which is why the refusal is counted only from here on.
    ASSERT_TRUE(sheet.SetValue(port, "CAUSRELEMENTS", elements));
    // The counter runs on through the whole process, so only its difference across SetUp tells
    // anything.
    const int refusedBefore = host::UserValuesRefused();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(sheet.SetUp(port), taken) << count;
    // The capture has to be ended in each turn, since googletest allows only one capture of stderr
    // at a time.
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(host::UserValuesRefused() - refusedBefore, taken ? 0 : 2) << reported;  // the set and the stop
    if (!taken) {
      EXPECT_NE(reported.find("CAUSRELEMENTS holds 10001 elements, above the limit of 10000 elements for any range"),
                std::string::npos)
          << reported;
    }
    // One component times the element count gives 10,000 elements. In the refused case the array
    // has none, because the port stopped before binding it.
    EXPECT_EQ(port->CAUSR1.ElementCount(), taken ? count : 0);
  }
}

// The substream NC1 is given no distribution name, so the port has to build on zero intervals. A
// count of zero still leaves one boundary, as N + 1 is 1.
TEST_F(PortTest, SolidPortWithoutAPsdHasOneBoundaryAndReadsNoIntervalOption) {
  auto* port = Add<KZ_SOLIDPORT>();
  sheet.SetComponents(port, {"COAL"});
  sheet.SetComponentOption(port, "SUBSTREAM-NAMES", KZ_StrSetValue("NC1\""));
  ASSERT_TRUE(sheet.SetValue(port, "SUBSTREAMNAME", "NC1"));
  sheet.SetComponentOption(port, "_INTERVALS", YWValue(5));  // what an empty name would read
  ASSERT_TRUE(sheet.SetUp(port));
  EXPECT_STREQ(port->PSDNAME.v(), "");
  EXPECT_EQ(port->NINTERVALS.v(), 0);
  EXPECT_EQ(port->INTERVALS.v().SetSize(), 0);
  EXPECT_EQ(port->INTERVALS1.v().Text(), "1\"");
  EXPECT_EQ(port->PSDZW.ElementCount(), 0);
  ASSERT_EQ(port->SIZES.ElementCount(), 1);
  EXPECT_EQ(port->SIZES(1).LOWER().Value().Integer(), 0);
  EXPECT_EQ(port->SIZES(1).UPPER().Value().Integer(), 10);
  // The single boundary gets its bounds, 0 and 10, but no value, as no size option is read without
  // a distribution.
  EXPECT_FALSE(port->SIZES(1).IsAssigned());
  std::vector<int> ordinals;
  for (const auto& e : AtLevel(0))
    if (e.kind == JournalEntry::kAssign) ordinals.push_back(e.ordinal);
  // Ordinals 24 and 29, which read the count and the sizes from the distribution's options, are
  // missing. The others run whether or not there is a distribution.
  EXPECT_EQ(ordinals, (std::vector<int>{20, 21, 22, 23, 25, 26, 27, 28, 30}));
}

// A solid port of the substream CI1, whose size distribution PSD the
// flowsheet gives `intervals` intervals, in a flowsheet of its own.
KZ_SOLIDPORT* PortWithADistribution(Flowsheet& flowsheet, const YWValue& intervals) {
  // Does by hand what PortTest::Add does, because the port goes into the caller's flowsheet and
  // not into the fixture's.
  auto* port = CreateForHost<KZ_SOLIDPORT>(true);
  port->AddRef();
  flowsheet.Add("P1", port);
  flowsheet.SetComponentOption(port, "SUBSTREAM-NAMES", KZ_StrSetValue("CI1\""));
  // An EXPECT and not an ASSERT, since googletest's fatal assertions return without a value and so
  // cannot be used in a function that returns one.
  EXPECT_TRUE(flowsheet.SetValue(port, "SUBSTREAMNAME", "CI1"));
  flowsheet.SetComponentOption(port, "CI1_PSDNAME", YWValue("PSD"));
  // The count is taken as a YWValue so that callers can pass text such as "3 cuts" as well as a
  // number.
  flowsheet.SetComponentOption(port, "PSD_INTERVALS", intervals);
  return port;
}

// The interval count is its option read as a whole number, noted where it
// reads as other than it shows: N intervals and N + 1 boundaries, both
// empty for a negative N (noted). Only a count above what can be built is
// refused, before any interval is built, and gives none.
TEST_F(PortTest, SolidPortReadsItsIntervalCountAsAWholeNumberAndRefusesOnlyOneTooLargeToBuild) {
  // One option text and what the port makes of it. `noted` counts values read as other than shown,
  // `refused` those turned down; no case has both.
  struct Case {
    const char* option;  // PSD_INTERVALS
    int count;           // NINTERVALS afterwards
    int boundaries;      // the elements of INTERVALS1 and SIZES
    int noted, refused;
  };
  // "2.5" reads as 2 and "3 cuts" as 3, each noted; "x" reads as 0. For "-1" the count stays -1
  // and N + 1 gives 0 boundaries. The refused ones fall back to 0 intervals and 1 boundary; among
  // them is 2147483647, for which N + 1 would not fit in 32 bits.
  const Case cases[] = {
      {"0", 0, 1, 0, 0},          {"2", 2, 3, 0, 0},           {"x", 0, 1, 1, 0},   {"2.5", 2, 3, 1, 0},
      {"3 cuts", 3, 4, 1, 0},     {"-1", -1, 0, 1, 0},         {"-3", -3, 0, 1, 0}, {"10001", 0, 1, 0, 1},
      {"2147483647", 0, 1, 0, 1}, {"99999999999", 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Journal::Clear();
    // A flowsheet for each case, so that no option or value of the case before is still in force.
    Flowsheet flowsheet;
    auto* port = PortWithADistribution(flowsheet, YWValue(c.option));
    // Taken after the port is built, so that only what SetUp reports is counted.
    const int diagnostics = host::DiagnosticCount(), refused = host::UserValuesRefused();
    ASSERT_TRUE(flowsheet.SetUp(port));
    // A refusal is also a diagnostic, so the two counts add up here, while the next line counts
    // the refusals alone.
    EXPECT_EQ(host::DiagnosticCount() - diagnostics, c.noted + c.refused);
    EXPECT_EQ(host::UserValuesRefused() - refused, c.refused);
    EXPECT_EQ(port->NINTERVALS.v(), c.count);
    // NINTERVALS keeps a negative count as read, but the set and the array made from it can only
    // be empty.
    EXPECT_EQ(port->INTERVALS.v().SetSize(), std::max(c.count, 0));
    EXPECT_EQ(port->PSDZW.ElementCount(), std::max(c.count, 0));
    EXPECT_EQ(port->INTERVALS1.v().SetSize(), c.boundaries);
    EXPECT_EQ(port->SIZES.ElementCount(), c.boundaries);
  }
}

// An interval count the user gives outside its bounds is refused, and the
// port builds on its own count, none without a distribution named.
TEST_F(PortTest, SolidPortChecksAnIntervalCountTheUserGaveToo) {
  auto* port = Add<KZ_SOLIDPORT>();
  // The value is accepted as input and checked later, when the port is set up.
  ASSERT_TRUE(sheet.SetValue(port, "NINTERVALS", "2000000000"));
  const int refused = host::UserValuesRefused();
  ::testing::internal::CaptureStderr();
  // SetUp succeeds, unlike with too many attribute elements: a refused count can be replaced by
  // the port's own, so there is one refusal and no stop.
  ASSERT_TRUE(sheet.SetUp(port));
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(host::UserValuesRefused() - refused, 1);
  EXPECT_NE(reported.find("NINTERVALS is 2000000000, above the limit of 10000 elements for any range"),
            std::string::npos)
      << reported;
  // The user's value is really replaced, not just reported: the port computes 0 as no distribution
  // is named, and so has one boundary.
  EXPECT_EQ(port->NINTERVALS.v(), 0);
  EXPECT_EQ(port->INTERVALS.v().SetSize(), 0);
  EXPECT_EQ(port->SIZES.ElementCount(), 1);
}

// The interval count given builds what the same count from the option
// builds: the port has no equations, and its intervals and boundaries follow
// the count alone, whatever count the option gives, or with no distribution
// named. It is taken without a word.
TEST_F(PortTest, SolidPortBuildsOnAnIntervalCountGivenWhatTheOptionsCountBuilds) {
  // In {"5", 3} the user's 3 must win over the option's 5, giving 3 intervals and 4 boundaries.
  // {"2", 0} shows that a given 0 counts as a value and does not fall back to the option.
  const struct {
    const char* option;  // PSD_INTERVALS; null where the substream names no distribution
    int given;           // NINTERVALS
  } cases[] = {{"5", 3}, {"2", 0}, {"0", 4}, {nullptr, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option ? c.option : "no distribution") + ", given " + std::to_string(c.given));
    // The reference port: the same count reaches it through the option and no value is given by
    // the user. The checks below compare against it, not against fixed numbers.
    Flowsheet reaching;
    auto* reached = PortWithADistribution(reaching, YWValue(c.given));
    ASSERT_TRUE(reaching.SetUp(reached));
    Flowsheet flowsheet;
    auto* port = PortWithADistribution(flowsheet, YWValue(c.option ? c.option : ""));
    // Replaces the distribution name that PortWithADistribution has set, so this port names none
    // and the count can only come from the user.
    if (!c.option) flowsheet.SetComponentOption(port, "CI1_PSDNAME", YWValue(""));
    ASSERT_TRUE(flowsheet.SetValue(port, "NINTERVALS", std::to_string(c.given)));
    const int diagnostics = host::DiagnosticCount(), refused = host::UserValuesRefused();
    ASSERT_TRUE(flowsheet.SetUp(port));
    // Makes sure the case is what it claims to be, with or without a distribution, before the
    // counts are compared.
    EXPECT_STREQ(port->PSDNAME.v(), c.option ? "PSD" : "");
    EXPECT_EQ(host::DiagnosticCount() - diagnostics, 0);
    EXPECT_EQ(host::UserValuesRefused() - refused, 0);
    // The sets are compared by content, the arrays by their number of elements. The sizes
    // themselves are not part of the comparison, as no size option is given.
    EXPECT_EQ(port->NINTERVALS.v(), reached->NINTERVALS.v());
    EXPECT_EQ(port->INTERVALS.v().Text(), reached->INTERVALS.v().Text());
    EXPECT_EQ(port->INTERVALS1.v().Text(), reached->INTERVALS1.v().Text());
    EXPECT_EQ(port->PSDZW.ElementCount(), reached->PSDZW.ElementCount());
    EXPECT_EQ(port->SIZES.ElementCount(), reached->SIZES.ElementCount());
  }
}

// The interval sets follow the count: a user's set equal to what the count
// gives is taken; another is refused in words that name the count, and the
// port, whose size arrays would follow the set the host keeps, stops.
TEST_F(PortTest, SolidPortTakesAnIntervalSetOnlyAsItsCountGivesIt) {
  // With a count of 2 the derived sets are 1,2 and 1,2,3. The sets tried here are either exactly
  // those or off by one element, too short for INTERVALS and too long for INTERVALS1.
  const struct {
    const char* set;
    const char* value;
    bool taken;
  } cases[] = {{"INTERVALS", "1,2", true},
               {"INTERVALS", "1", false},
               {"INTERVALS1", "1,2,3", true},
               {"INTERVALS1", "1,2,3,4", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.set) + "=" + c.value);
    Journal::Clear();
    Flowsheet flowsheet;
    auto* port = PortWithADistribution(flowsheet, YWValue(2));
    // As with the count, entering the set succeeds even when SetUp will refuse it.
    ASSERT_TRUE(flowsheet.SetValue(port, c.set, c.value));
    const int refused = host::UserValuesRefused();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(flowsheet.SetUp(port), c.taken);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(host::UserValuesRefused() - refused, c.taken ? 0 : 2) << reported;  // the set and the stop
    const std::string words = std::string(c.set) + " is derived from NINTERVALS: it takes no value of its own";
    // Compares two truth values, so the words must appear when the set is refused and must be
    // absent when it is taken.
    EXPECT_EQ(reported.find(words) != std::string::npos, !c.taken) << reported;
    if (c.taken) {
      EXPECT_EQ(port->PSDZW.ElementCount(), 2);
      EXPECT_EQ(port->SIZES.ElementCount(), 3);
    }
  }
}

// ----------------------------------------------------------------- stream port

struct StreamPortTest : PortTest {
  // The tests of this fixture call Build themselves, as they need different switches and substream
  // counts.
  KZ_VEPORT* port = nullptr;
  // One NC and one CI substream with their component lists and PSD switches.
  void Build(int ncSubstreams, int psdnc, int psdci) {
    // The port's tree is linked before anything else, so that the tests can reach its globals
    // through HostLinks::Global, for example to change an interval count.
    port = Add<KZ_VEPORT>();
    HostLinks::LinkTree(*port);
    sheet.SetComponents(port, {"WATER", "AIR"});
    port->NCSOLIDS.Components().AssignUser(KZ_StrSetValue("A\"B\"C\"D\""));
    port->CISOLIDS.Components().AssignUser(KZ_StrSetValue("X\"Y\""));
    // A count of 0 makes this the empty set 1..0, with which the arrays over the NC substreams
    // have no elements. The CI substream is fixed at one.
    port->NCSOLID.AssignUser(KZ_IntSetValue(1, ncSubstreams));
    port->CISOLID.AssignUser(KZ_IntSetValue(1, 1));
    port->PSDNC.AssignUser(YWValue(psdnc));
    port->PSDCI.AssignUser(YWValue(psdci));
  }
};

// Expects inherited members first, then the port's globals, then its own members, each group in a
// fixed order.
TEST_F(StreamPortTest, RegistersGlobalsFirstAndEachIndexSetBeforeItsArray) {
  Build(1, 1, 1);
  // Twenty-one names in alphabetical order. The order is also that of the statements: CAUSRATTS is
  // seventh here and has ordinal 7 in the next test, GENANALATTS is twelfth and has ordinal 12.
  const std::vector<std::string> globals = {
      "CAUSR1COMPS",  "CAUSR2COMPS",  "CAUSR3COMPS",   "CAUSR4COMPS",  "CAUSR5COMPS",   "CAUSRACOMPS",  "CAUSRATTS",
      "CAUSRBCOMPS",  "CAUSRCCOMPS",  "CAUSRDCOMPS",   "CAUSRECOMPS",  "GENANALATTS",   "GENANALCOMPS", "NINTERVALSCI",
      "NINTERVALSNC", "PROXANALATTS", "PROXANALCOMPS", "SULFANALATTS", "SULFANALCOMPS", "ULTANALATTS",  "ULTANALCOMPS"};
  std::vector<std::string> expected = {"ComponentList",
                                       "CONNECTED",
                                       "F",
                                       "Z",
                                       "T",
                                       "P",
                                       "H",
                                       "V",
                                       "AV",
                                       "SLIP",
                                       "SEGMENTS",
                                       "SITES",
                                       "ATTS",
                                       "SEGATTS",
                                       "SITEATTS",
                                       "SITESEGATTS",
                                       "CATATTS",
                                       "CATSITEATTS",
                                       "POLSCALAR",
                                       "POLSEG",
                                       "POLSITE",
                                       "POLSITESEG",
                                       "CATSCALAR",
                                       "CATSITE",
                                       "RSET",
                                       "W",
                                       "AVREV",
                                       "TREV",
                                       "HREV",
                                       "ZREV"};
  expected.insert(expected.end(), globals.begin(), globals.end());
  // Only the two distribution arrays have an internal set, registered directly before them; the
  // other arrays run over sets that are members or globals.
  for (const char* name : {"NCSOLIDS", "CISOLIDS",       "NCSOLID", "CISOLID", "PSDCI",          "PSDNC",  "T_NC",
                           "FM_NC",    "ZM_NC",          "VM_NC",   "HM_NC",   "KZ_PSD_NC_SET2", "PSD_NC", "PROXANAL",
                           "ULTANAL",  "SULFANAL",       "GENANAL", "T_CI",    "F_CI",           "Z_CI",   "V_CI",
                           "H_CI",     "KZ_PSD_CI_SET2", "PSD_CI",  "CAUSR1",  "CAUSR2",         "CAUSR3", "CAUSR4",
                           "CAUSR5",   "CAUSRA",         "CAUSRB",  "CAUSRC",  "CAUSRD",         "CAUSRE"})
    expected.push_back(name);
  const auto registered = PortRegistrations(port);
  EXPECT_EQ(NamesFrom(registered), expected);
  // The globals register as globals; descriptions as the port declares them.
  for (const auto& e : Journal::Of(JournalEntry::kRegister))
    if (e.owner == port && e.name.find("COMPS") != std::string::npos) {
      EXPECT_EQ(e.text, "global") << e.name;
      // Cutting the five letters of COMPS leaves the attribute's name: CAUSR1COMPS gives
      // "Components with CAUSR1 attribute".
      EXPECT_EQ(*e.description, "Components with " + e.name.substr(0, e.name.size() - 5) + " attribute");
    }
  EXPECT_STREQ(port->NINTERVALSNC.Description(), "Number of intervals for NC substreams");
  EXPECT_EQ(port->CAUSRATTS.Description(), nullptr);
  EXPECT_STREQ(port->CAUSRD.Description(), "CAUSRD attributes");
  EXPECT_STREQ(port->V_CI.Description(), "Molar volume");
  EXPECT_EQ(port->KZ_PSD_CI_SET2.Description(), nullptr);
}

// Ordinals 1 to 21 fill the globals, 22 and 23 are the internal sets of the NC and CI
// distributions, and 24 to 27 spread the starting fractions evenly.
TEST_F(StreamPortTest, TwentySevenOrdinalsInOrder) {
  Build(1, 1, 1);
  port->SetDims();
  port->ExecuteAssignments(6, 1);
  // Only the two internal sets come back in the second pass. They follow the globals because their
  // sizes are computed from NINTERVALSNC and NINTERVALSCI.
  std::vector<int> order = Range(1, 27);
  order.push_back(22);
  order.push_back(23);
  const auto own = AtLevel(6);
  EXPECT_EQ(OrdinalRuns(own), order);

  struct Expected {
    int ordinal;
    KZ_Value::Kind kind;
    std::string value;  // a set or an integer as the host writes it
    int count;          // assignments of that ordinal in the first pass
    double real = 0;    // a real: the number
  };
  const auto real = KZ_Value::kReal;
  // A sample of the ordinals, at least one of each kind. Each fraction is one over the number of
  // elements it is spread over, and `count` is that number because there is one substream of each
  // kind.
  const Expected expected[] = {
      {1, KZ_Value::kSetValue, "", 1},
      {7, KZ_Value::kSetValue, kTenElements, 1},
      {12, KZ_Value::kSetValue, kGenanalItems, 1},
      {14, KZ_Value::kInteger, "10", 1},
      {15, KZ_Value::kInteger, "10", 1},
      {16, KZ_Value::kSetValue, "ASH\"FC\"MOISTURE\"VM\"", 1},
      {18, KZ_Value::kSetValue, "ORGANIC\"PYRITIC\"SULFATE\"", 1},
      {20, KZ_Value::kSetValue, "ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\"", 1},
      {21, KZ_Value::kSetValue, "", 1},
      {22, KZ_Value::kSetValue, "1\"2\"3\"4\"5\"6\"7\"8\"9\"10\"", 1},
      {24, real, "", 4, 1.0 / 4},    // four NC components
      {25, real, "", 10, 1.0 / 10},  // ten NC intervals
      {26, real, "", 2, 1.0 / 2},    // two CI components
      {27, real, "", 10, 1.0 / 10},  // ten CI intervals
  };
  for (const Expected& x : expected) {
    SCOPED_TRACE(x.ordinal);
    int count = 0;
    // Written as i + 2 < size and not as i < size - 2, because the size is unsigned and the
    // subtraction would wrap if there were fewer than two entries.
    for (size_t i = 0; i + 2 < own.size(); ++i)  // the first pass: all but the second pass's two sets
      if (own[i].ordinal == x.ordinal) {
        ++count;
        EXPECT_EQ(own[i].valueKind, x.kind);
        // Reals are compared as numbers, sets and integers as the host's text.
        if (x.kind == real)
          EXPECT_EQ(own[i].value.Real(), x.real);
        else
          EXPECT_EQ(own[i].value.Text(), x.value);
      }
    EXPECT_EQ(count, x.count);
  }
  EXPECT_EQ(HostLinks::Global("GENANALATTS")->Value().SetSize(), 20);
  EXPECT_EQ(port->ZM_NC(1, "C").v(), 0.25);
  EXPECT_EQ(port->PSD_NC(1, 10).v(), 0.1);
  EXPECT_EQ(port->Z_CI(1, "Y").v(), 0.5);
  EXPECT_EQ(port->PSD_CI.ElementCount(), 10);

  // One level down: the reverse-flow additions of the polymer reverse port.
  std::vector<std::string> below;
  // The base class numbers its statements from 1 again at level 5, so 1 to 3 here are apart from 1
  // to 3 at level 6.
  for (const auto& e : AtLevel(5)) below.push_back(std::to_string(e.ordinal) + " " + e.PathFrom(port));
  EXPECT_EQ(below, (std::vector<std::string>{"1 AVREV", "2 ZREV(WATER)", "2 ZREV(AIR)", "3 F.LOWER"}));
}

// The NC side has neither a substream nor its distribution switched on, while the CI side has
// both. The empty side must not disturb the other.
TEST_F(StreamPortTest, SwitchedOffDistributionsAndMissingSubstreams) {
  Build(0, 0, 1);
  port->SetDims();
  port->ExecuteAssignments(0, 0);
  EXPECT_EQ(port->KZ_PSD_NC_SET2.v().SetSize(), 0);
  EXPECT_EQ(port->KZ_PSD_CI_SET2.v().SetSize(), 10);
  EXPECT_EQ(port->PSD_NC.ElementCount(), 0);
  EXPECT_EQ(port->ZM_NC.ElementCount(), 0);
  std::vector<int> runs = OrdinalRuns(AtLevel(0));
  // Statements over empty arrays leave no entry, but the internal set 22 is still formed in both
  // passes, as an empty set.
  EXPECT_EQ(std::count(runs.begin(), runs.end(), 24), 0);
  EXPECT_EQ(std::count(runs.begin(), runs.end(), 25), 0);
  EXPECT_EQ(std::count(runs.begin(), runs.end(), 22), 2);

  // Five CI intervals on the next run: the set follows in both passes.
  HostLinks::Global("NINTERVALSCI")->AssignUser(YWValue(5));
  Journal::Clear();
  port->ExecuteAssignments(0, 0);
  auto sets = Journal::Of(JournalEntry::kInitIndexSet, port);
  // Two sets in two passes, NC before CI in each, so positions 1 and 3 are the CI set.
  ASSERT_EQ(sets.size(), 4u);
  EXPECT_EQ(sets[1].value.Text(), "1\"2\"3\"4\"5\"");
  EXPECT_EQ(sets[3].value.Text(), "1\"2\"3\"4\"5\"");
  // The array has shrunk from ten to five elements, and the fractions are spread anew: 1 / 5 is
  // 0.2.
  EXPECT_EQ(port->PSD_CI.ElementCount(), 5);
  EXPECT_EQ(port->PSD_CI(1, 5).v(), 0.2);
}

// The size of a distribution is its switch, 0 or 1, times the interval
// count: a switch outside 0..1 is refused and the port builds none; a count
// beyond its bounds is refused and the port builds its ten. No product
// overflows (2^30 + 1 times 4 is 2^32 + 4, 4 in 32 bits).
TEST_F(StreamPortTest, DistributionSizeIsFormedWithoutOverflow) {
  // `size` is the expected number of elements of the NC distribution's index set, and `reported`
  // tells whether a diagnostic must appear.
  struct Case {
    int psd, intervals;
    int size;
    bool reported;
  };
  // A bad switch gives 0, so {2, 3} does not give 6 and {1073741825, 4} does not give the 4 that a
  // 32-bit product would leave. A bad count with a good switch falls back to ten: {1, 10001} gives
  // 10.
  const Case cases[] = {
      {0, 10, 0, false}, {1, 10, 10, false},  {1, 10000, 10000, false}, {2, 3, 0, true},
      {-1, 10, 0, true}, {10001, 1, 0, true}, {1073741825, 4, 0, true}, {1, 10001, 10, true},
  };
  Build(0, 0, 0);
  port->SetDims();
  KZ_Type* intervals = HostLinks::Global("NINTERVALSNC");
  ASSERT_NE(intervals, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.psd << " x " << c.intervals);
    // One port serves all cases. Both user values are written anew in each turn, so that nothing
    // of the case before enters the product.
    port->PSDNC.AssignUser(YWValue(c.psd));
    intervals->AssignUser(YWValue(c.intervals));
    const int diagnostics = host::DiagnosticCount();
    port->ExecuteAssignments(0, 0);
    // The set is checked and not the array PSD_NC, which has no elements here because there is no
    // NC substream.
    EXPECT_EQ(port->KZ_PSD_NC_SET2.v().SetSize(), c.size);
    // Asks only whether something was reported, not how often, since the number of messages is not
    // part of this rule.
    EXPECT_EQ(host::DiagnosticCount() > diagnostics, c.reported);
  }
}

// ---------------------------------------------------- reverse-flow additions

struct ReverseFlowCase {
  const char* type;
  // A function and not a finished port, so that each port is created inside the loop, after the
  // journal has been cleared for it.
  std::function<KZ_ModelType*()> create;
  std::vector<std::string> ownMembers;  // after the generic port's
};

std::vector<ReverseFlowCase> ReverseFlowPorts() {
  // The four members that each reverse port registers last. `with` appends them to the names that
  // the port has from its base.
  const std::vector<std::string> rev = {"AVREV", "TREV", "HREV", "ZREV"};
  auto with = [&](std::vector<std::string> names) {
    names.insert(names.end(), rev.begin(), rev.end());
    return names;
  };
  std::vector<std::string> polymer = {"F",        "Z",           "T",         "P",           "H",         "V",
                                      "AV",       "SLIP",        "SEGMENTS",  "SITES",       "ATTS",      "SEGATTS",
                                      "SITEATTS", "SITESEGATTS", "CATATTS",   "CATSITEATTS", "POLSCALAR", "POLSEG",
                                      "POLSITE",  "POLSITESEG",  "CATSCALAR", "CATSITE",     "RSET",      "W"};
  return {
      {"MATERIALPORTREV", [] { return CreateForHost<KZ_MATERIALPORTREV>(true); },
       with({"F", "Z", "T", "P", "H", "V", "AV"})},
      {"MATERIALPORTRREV", [] { return CreateForHost<KZ_MATERIALPORTRREV>(true); },
       with({"F", "Z", "T", "P", "H", "V", "AV", "SLIP"})},
      {"MATERIALPORTRPREV", [] { return CreateForHost<KZ_MATERIALPORTRPREV>(true); }, with(polymer)},
  };
}

TEST_F(PortTest, ReverseFlowAdditionsAreTheSameOnEveryReversePort) {
  for (const auto& c : ReverseFlowPorts()) {
    SCOPED_TRACE(c.type);
    Journal::Clear();
    Flowsheet flowsheet;
    KZ_ModelType* port = c.create();
    port->AddRef();
    flowsheet.Add("P1", port);
    flowsheet.SetComponents(port, {"A", "B", "C", "D"});
    // Dimensions and assignments are driven directly here, and with level 3 and context 1, so the
    // checks below can tell that both numbers are handed through.
    port->SetDims();
    port->ExecuteAssignments(3, 1);

    const auto registered = PortRegistrations(port);
    // Skips ComponentList and CONNECTED, the two leading entries that `ownMembers` leaves out.
    EXPECT_EQ(NamesFrom(registered, 2), c.ownMembers);
    for (size_t i = registered.size() - 4; i < registered.size(); ++i)
      EXPECT_EQ(registered[i].description, std::nullopt) << registered[i].name;

    struct Expected {
      int ordinal;
      std::string path;
      double value;
    };
    // Four components share the reverse composition evenly, 1 / 4 each. The negative lower bound
    // on F is what lets the flow run backwards.
    const std::vector<Expected> expected = {{1, "AVREV", 1.0},    {2, "ZREV(A)", 0.25}, {2, "ZREV(B)", 0.25},
                                            {2, "ZREV(C)", 0.25}, {2, "ZREV(D)", 0.25}, {3, "F.LOWER", -1e8}};
    const auto own = AtLevel(3);
    ASSERT_EQ(own.size(), expected.size());
    for (size_t i = 0; i < own.size(); ++i) {
      EXPECT_EQ(own[i].ordinal, expected[i].ordinal);
      EXPECT_EQ(own[i].PathFrom(port), expected[i].path);
      EXPECT_EQ(own[i].valueKind, KZ_Value::kReal);
      EXPECT_EQ(own[i].value.Real(), expected[i].value);
      EXPECT_EQ(own[i].context, 1);
    }
    // The port is held here by its common base, which has no F, so the flow is looked up by name
    // and cast to its own type.
    auto* flow = dynamic_cast<KZ_FLOW_MOL*>(port->FindProperty("F"));
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->LOWER().Value().Real(), -1e8);
  }
}

// Without components there is nothing to divide by: ZREV has no elements and ordinal 2 leaves no
// entry, but the reverse flow fraction and the flow bound are still assigned.
TEST_F(PortTest, ReverseCompositionNeedsComponents) {
  auto* port = Add<KZ_MATERIALPORTRREV>();
  port->SetDims();
  port->ExecuteAssignments(0, 0);
  EXPECT_EQ(port->ZREV.ElementCount(), 0);
  std::vector<int> ordinals;
  for (const auto& e : AtLevel(0)) ordinals.push_back(e.ordinal);
  EXPECT_EQ(ordinals, (std::vector<int>{1, 3}));
}

// Both blocks start at level 10 and read from the entries how far down each base class writes.
TEST_F(PortTest, EachClassLevelAssignsOneLevelBelowTheNext) {
  struct Expected {
    const char* path;
    int level;
    int ordinal;
  };
  {
    auto* port = Add<KZ_MATERIALPORTREV_EXT>();
    sheet.SetComponents(port, {"A"});
    port->SetDims();
    port->ExecuteAssignments(10, 0);
    // The port's own class, at level 10, assigns nothing. The reverse additions are at 9, AV is at
    // 8 and the composition at 6.
    const Expected expected[] = {{"Z(A)", 6, 1}, {"AV", 8, 1}, {"AVREV", 9, 1}, {"ZREV(A)", 9, 2}, {"F.LOWER", 9, 3}};
    auto assigned = EntriesIn(port, JournalEntry::kAssign);
    ASSERT_EQ(assigned.size(), std::size(expected));
    for (size_t i = 0; i < assigned.size(); ++i) {
      EXPECT_EQ(assigned[i].PathFrom(port), expected[i].path);
      EXPECT_EQ(assigned[i].level, expected[i].level);
      EXPECT_EQ(assigned[i].ordinal, expected[i].ordinal);
    }
    // EXTRA is only declared by the port; its value is left for someone else to give.
    EXPECT_FALSE(port->EXTRA.IsAssigned());
    EXPECT_STREQ(port->EXTRA.Description(), "Extra constraint variable for external condenser option in Tarvix");
  }
  {
    Journal::Clear();
    Flowsheet flowsheet;
    auto* port = CreateForHost<KZ_MATERIALPORTRPREV>(true);
    port->AddRef();
    flowsheet.Add("P2", port);
    // The points a user gives a port wait for what a holding stream hands
    // it: no stream holds this one, and its statements take them.
    port->RSET.AssignUser(KZ_IntSetValue(1, 3));
    port->SetDims();
    // The array does not follow the user's points at SetDims; it gets its three elements when the
    // statements run.
    EXPECT_EQ(port->W.ElementCount(), 0);
    port->ExecuteAssignments(10, 0);
    // The first run was needed only to build W. Clearing the journal leaves the second run to be
    // compared, with a value now in W(2).
    Journal::Clear();
    port->W(2).SetReal(7.0);
    port->ExecuteAssignments(10, 0);
    // No Z or ZREV entry appears, and ordinal 2 of level 10 is missing, because this port was
    // given no components.
    const Expected expected[] = {{"AV", 7, 1},         {"SLIP", 8, 1},   {"W(1).LOWER", 9, 1}, {"W(2).LOWER", 9, 1},
                                 {"W(3).LOWER", 9, 1}, {"AVREV", 10, 1}, {"F.LOWER", 10, 3}};
    auto assigned = EntriesIn(port, JournalEntry::kAssign);
    ASSERT_EQ(assigned.size(), std::size(expected));
    for (size_t i = 0; i < assigned.size(); ++i) {
      EXPECT_EQ(assigned[i].PathFrom(port), expected[i].path);
      EXPECT_EQ(assigned[i].level, expected[i].level);
      EXPECT_EQ(assigned[i].ordinal, expected[i].ordinal);
    }
    // Entry 2 is W(1).LOWER. Its bound is written as an integer, unlike the flow's bound, which is
    // a real.
    EXPECT_EQ(assigned[2].valueKind, KZ_Value::kInteger);
    EXPECT_EQ(port->W(2).LOWER().Value().Integer(), -1);
    EXPECT_EQ(port->W(2).v(), 7.0);  // the bound only
  }
}

TEST_F(PortTest, PortsWithoutReverseFlowKeepTheirOwnFlowBound) {
  auto* slip = Add<KZ_MATERIALPORTR>();
  auto* polymer = CreateForHost<KZ_MATERIALPORTRP>(true);
  polymer->AddRef();
  sheet.Add("P2", polymer);
  ASSERT_TRUE(sheet.SetUp(slip));
  ASSERT_TRUE(sheet.SetUp(polymer));
  // The casts to the common base give the list a single type, so one loop can read F on both
  // ports.
  for (KZ_MAINPORT* port : {static_cast<KZ_MAINPORT*>(slip), static_cast<KZ_MAINPORT*>(polymer)}) {
    // Checks both that nothing was assigned and that the bound in force is not the reverse-flow
    // one, which a default could supply without an assignment.
    EXPECT_FALSE(port->F.LOWER().IsAssigned());
    EXPECT_NE(port->F.LOWER().Value().Real(), -1e8);
  }
  EXPECT_EQ(polymer->W.ElementCount(), 0);
  EXPECT_EQ(EntriesIn(polymer, JournalEntry::kAssign).size(), 2u);  // AV and SLIP
}

// ------------------------------------------------------------- the SI port

TEST_F(PortTest, SiPortExportsItselfAsAMoleFractionPort) {
  auto* port = Add<KZ_MOLEFRACTIONPORT_SI>();
  const std::vector<PortRegistration> expected = {
      {"EXPORTAS", std::nullopt}, {"F", "Molar flow rate"}, {"T", "Temperature"},   {"P", "Pressure"},
      {"H", "Molar enthalpy"},    {"V", "Molar volume"},    {"Z", "Mole fractions"}};
  const auto registered = PortRegistrations(port);
  // The two entries before the expected ones are those each port starts with, hence the offset of
  // 2 below.
  ASSERT_EQ(registered.size(), 2 + expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(registered[i + 2].name, expected[i].name);
    EXPECT_EQ(registered[i + 2].description, expected[i].description);
  }
  ASSERT_TRUE(sheet.SetUp(port));
  auto assigned = EntriesIn(port, JournalEntry::kAssign);
  // One assignment in the whole run: the port sets no starting composition, as no component is
  // given, and leaves the flow alone.
  ASSERT_EQ(assigned.size(), 1u);
  EXPECT_EQ(assigned[0].PathFrom(port), "EXPORTAS");
  EXPECT_EQ(assigned[0].valueKind, KZ_Value::kText);
  EXPECT_EQ(assigned[0].ordinal, 1);
  EXPECT_STREQ(port->EXPORTAS.v(), "MoleFractionPort");
  EXPECT_EQ(port->Z.ElementCount(), 0);
  EXPECT_FALSE(port->F.IsAssigned());
}

// --------------------------------------------------- what every port shares

struct AnyPort {
  // Pairs the id a port must report with the means to create it. The id has a tab between name and
  // version.
  const char* id;
  std::function<KZ_ModelType*()> create;
};

// ContainerIdsAndTheirChains refers to these entries by position, so a new port belongs at the
// end; one inserted earlier would shift the cases there. The list is built once, at the first
// call.
const std::vector<AnyPort>& TenPorts() {
  static const std::vector<AnyPort> ports = {
      {"Port SOLIDPORT\tV7.2", [] { return CreateForHost<KZ_SOLIDPORT>(true); }},
      {"Port MATERIALPORTRP\tV7.2", [] { return CreateForHost<KZ_MATERIALPORTRP>(true); }},
      {"Port MATERIALPORTRPREV\tV7.2", [] { return CreateForHost<KZ_MATERIALPORTRPREV>(true); }},
      {"Port VEPORT\tV7.2", [] { return CreateForHost<KZ_VEPORT>(true); }},
      {"Port MATERIALPORTREV\tV7.2", [] { return CreateForHost<KZ_MATERIALPORTREV>(true); }},
      {"Port MATERIALPORTRREV\tV7.2", [] { return CreateForHost<KZ_MATERIALPORTRREV>(true); }},
      {"Port MATERIALPORT_EXT\tV7.2", [] { return CreateForHost<KZ_MATERIALPORT_EXT>(true); }},
      {"Port MATERIALPORTREV_EXT\tV7.2", [] { return CreateForHost<KZ_MATERIALPORTREV_EXT>(true); }},
      {"Port MOLEFRACTIONPORT_SI\tV7.2", [] { return CreateForHost<KZ_MOLEFRACTIONPORT_SI>(true); }},
      {"Port HEATPORT\tV7.2", [] { return CreateForHost<KZ_HEATPORT>(true); }},
  };
  return ports;
}

TEST_F(PortTest, NoPortAddsAnEquationAndBothPassesAgree) {
  for (const AnyPort& p : TenPorts()) {
    SCOPED_TRACE(p.id);
    Journal::Clear();
    Flowsheet flowsheet;
    KZ_ModelType* port = p.create();
    port->AddRef();
    flowsheet.Add("P1", port);
    // Links the port's globals as StreamPortTest does, since VEPORT is among the ports tested
    // here.
    HostLinks::LinkTree(*port);
    flowsheet.SetComponents(port, {"A", "B"});
    ASSERT_TRUE(flowsheet.SetUp(port));
    // Asked in three ways, the flowsheet's count, the port's own list and the journal, so that an
    // equation group that was opened but left empty is noticed as well.
    EXPECT_EQ(flowsheet.EquationCount(port), 0);
    EXPECT_TRUE(port->Equations().empty());
    EXPECT_TRUE(Journal::Of(JournalEntry::kSetGroupLimits, port).empty());
    auto agreement = host::CheckPassAgreement(*port);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
    // With no equations there is nothing to write, so null storage is passed and a result of 0 is
    // expected.
    EXPECT_EQ(port->Residuals(nullptr, 0, 0), 0);
    EXPECT_EQ(port->Jacobian(nullptr, 0, 0), 0);

    // Makes the base class's equation setup report -5, to show that a port returns the base's
    // result and does not replace it with its own success.
    sibling_test::SetBaseSetUpResult(-5);
    EXPECT_EQ(port->SetUpEquations(), -5);
    // The setting lasts beyond this turn, so it must be put back before the next port is set up.
    sibling_test::SetBaseSetUpResult(0);
  }
}

TEST_F(PortTest, ContainerIdsAndTheirChains) {
  struct Case {
    int port;  // position in TenPorts()
    const char* name;
    bool derives;
  };
  // The negative cases tell similar names apart. VEPORT (3) comes through MATERIALPORTRPREV and
  // not through MATERIALPORTREV, although both add the same reverse-flow members, and the SI port
  // (8) is a GENERICPORT but not a MAINPORT.
  const Case cases[] = {
      {0, "port solidport\tv7.2", true},
      {2, "PORT MATERIALPORTRP\tV7.2", true},
      {2, "port mainport\tv7.2", true},
      {3, "Port MATERIALPORTRPREV\tV7.2", true},
      {3, "port materialportr\tv7.2", true},
      {3, "Port MOLEFRACTIONPORT\tV7.2", true},
      {3, "Port MATERIALPORTREV\tV7.2", false},
      {5, "Port MATERIALPORTR\tV7.2", true},
      {5, "Port MATERIALPORTREV\tV7.2", false},
      {7, "Port MATERIALPORTREV\tV7.2", true},
      {7, "Port MATERIALPORT\tV7.2", true},
      {7, "Port MATERIALPORT_EXT\tV7.2", false},
      {8, "port molefractionport_si\tV7.2", true},
      {8, "Port MAINPORT\tV7.2", false},
      {8, "Port GENERICPORT\tV7.2", true},
      {9, "Port HEATPORT\tV7.2", true},
      {9, "Model HEATSTREAM\tV7.2", false},
  };
  // These ports are in no flowsheet, so the test holds the reference taken here and gives it back
  // at the end.
  std::vector<KZ_ModelType*> ports;
  for (const AnyPort& p : TenPorts()) {
    ports.push_back(p.create());
    ports.back()->AddRef();
    EXPECT_STREQ(ports.back()->KZ_DefaultDESCRIPTION(), p.id);
    // A port counts as derived from its own id, too.
    EXPECT_TRUE(ports.back()->ContainerDerivesFrom(p.id));
  }
  for (const Case& c : cases) EXPECT_EQ(ports[c.port]->ContainerDerivesFrom(c.name), c.derives) << c.name;
  for (KZ_ModelType* port : ports) port->Release();
}

}  // namespace
