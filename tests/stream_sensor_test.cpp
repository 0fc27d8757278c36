// The stream sensor as an object, through its factory and the driver: its
// members in registration order, its defaults, the phase sub-model its
// options choose, and what it hands that sub-model.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/stream_sensor.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/model_session.h"

namespace {

// Expected value of the VALIDPROPERTIES assignment at ordinal 9. It holds ten names, and a double
// quote ends each one, the last included. The names run alphabetically without regard to case,
// which puts "pH" between "Low Heating Values" and "Reid Vapor Pressure". The test compares the
// whole text, so a changed order or a lost closing quote fails it.
const char* const kValidProperties =
    "ASTM D1160 Temperature\"ASTM D86 Temperature\"Cetane Number\"Cumulative flows\"Low Heating Values\"pH\"Reid "
    "Vapor Pressure\"Specific Gravity (60/60 F)\"True Composition\"Watson UOP K-factor\"";

// Gives typed access to members such as PVAP and CALCPHASEPROPS. The session must have been built
// for "STRMSENSOR", because the result of the cast is dereferenced directly.
KZ_STRMSENSOR& Sensor(const FactorySession& s) { return *dynamic_cast<KZ_STRMSENSOR*>(s.model); }

// The sensor's own assignments of the ordinals from `first` to `last`.
std::vector<Assignment> SensorAssignments(const FactorySession& s, int first, int last) {
  // Both bounds are inclusive and the order of OwnAssignments is kept, so a comparison with an
  // expected list also checks sequence. One ordinal can give several entries, one for each
  // element: 28 to 35 with four components give 32.
  std::vector<Assignment> found;
  for (const Assignment& a : OwnAssignments(s.model))
    if (a.ordinal >= first && a.ordinal <= last) found.push_back(a);
  return found;
}

// The index sets the sensor computed, as "ordinal set pass {value}".
std::vector<std::string> SensorIndexSets(const FactorySession& s) {
  // Entries are kept only where the sensor itself owns the set, so index sets belonging to a
  // sub-model inside it do not mix in. A line for a chosen vapour set in the first pass reads: 2
  // KZ_PVAP_SET1 0 {1"}.
  std::vector<std::string> lines;
  for (const auto& e : EntriesIn(s.model, JournalEntry::kInitIndexSet))
    if (e.object->Owner() == s.model)
      lines.push_back(std::to_string(e.ordinal) + " " + e.PathFrom(s.model) + " " + std::to_string(e.a) + " {" +
                      e.value.Text() + "}");
  return lines;
}

// The position in this array carries meaning: entry k has ordinal k + 2, and the same k is the
// `chosen` value in the test cases and the index of the matching sub-model array. Reordering the
// names breaks all three.
const char* const kSets[] = {"KZ_PVAP_SET1",    "KZ_PLIQ_SET1",     "KZ_PLIQW_SET1",
                             "KZ_PFLASH2_SET1", "KZ_PFLASH2W_SET1", "KZ_PFLASH3_SET1"};

// The twelve index-set lines when only `chosen` (an index into kSets, or -1)
// holds 1 in each pass.
std::vector<std::string> SetLines(int chosenInPass0, int chosenInPass1) {
  // SetLines(3, -1) gives "5 KZ_PFLASH2_SET1 0 {1"}" in pass 0 and "{}" on the other eleven lines,
  // since -1 matches no k. Pass is the outer loop, so all six sets of pass 0 come before those of
  // pass 1.
  std::vector<std::string> lines;
  for (int pass : {0, 1})
    for (int k = 0; k < 6; ++k)
      lines.push_back(std::to_string(k + 2) + " " + kSets[k] + " " + std::to_string(pass) + " {" +
                      ((pass == 0 ? chosenInPass0 : chosenInPass1) == k ? "1\"" : "") + "}");
  return lines;
}

TEST(StreamSensor, RegistersItsNinetyTwoMembersTheGlobalAndExternalsFirst) {
  FactorySession s("STRMSENSOR", {"A", "B"});
  // "Solid-Only" chooses no sub-model in either pass, even while CALCPHASEPROPS is "Yes", so the
  // registrations are checked on a sensor that has no phase sub-model.
  ASSERT_TRUE(s.SetUp({{"VALIDPHASES", "Solid-Only"}}));
  // Stands for a member registered without a description. The third field of a row gives the scope
  // and is left out for the sensor's ordinary members.
  const auto none = std::nullopt;
  const std::vector<Registration> expected = {{"GLOBALTIMESCALER", "Seconds per model time unit", "global"},
                                              {"F", none, "external"},
                                              {"FV", none, "external"},
                                              {"H", none, "external"},
                                              {"MWC", none, "external"},
                                              {"P", none, "external"},
                                              {"TSTREAM", none, "external"},
                                              {"Z", none, "external"},
                                              {"TIMESCALER", none},
                                              {"VALIDPROPERTIES", none},
                                              {"VALIDPHASES", "Valid phases"},
                                              {"CALCPHASEPROPS", "Calculate phase properties"},
                                              {"PROPERTYLIST", "Required properties"},
                                              {"PROPPHASE", "Calculate properties for phase"},
                                              {"PROPPRESSURE", "Property pressure"},
                                              {"PROPLVOLPCDIST", "Property liquid volume % distilled"},
                                              {"SG", "Specific Gravity (60/60F)"},
                                              {"WAT", "Watson UOP K-factor"},
                                              {"CETANENO", "Cetane Number"},
                                              {"REIDVP", "Reid Vapor Pressure"},
                                              {"D86T", "ASTM D86 Temperature"},
                                              {"D1160T", "ASTM D1160 Temperature"},
                                              {"QVALGRS", "Gross heating value"},
                                              {"QVALNET", "Net heating value"},
                                              {"PH", "pH"},
                                              {"FCCUM", "Cumulative component mole flow"},
                                              {"FMCCUM", "Cumulative component mass flow"},
                                              {"FCUM", "Cumulative total mole flow"},
                                              {"FMCUM", "Cumulative total mass flow"},
                                              {"FVCUM", "Cumulative total volume flow"},
                                              {"TRUE_Y", "True vapor phase molefraction"},
                                              {"TRUE_X", "True liquid phase molefraction"},
                                              {"TRUE_S", "True solid phase molefraction"},
                                              {"TRUE_VF", "True molar vapor fraction"},
                                              {"TRUE_SF", "True molar solid fraction"},
                                              {"TRUEAPPRATIO", "True to apparent mole ratio"},
                                              {"TRUETOTALFLOW", "True total mole flow"},
                                              {"TRUETOTALLIQUIDFLOW", "True liquid mole flow"},
                                              {"TRUETOTALSOLIDFLOW", "True solid mole flow"},
                                              {"TRUETOTALVAPORFLOW", "True vapor mole flow"},
                                              {"TRUESOLIDFLOW", "True solid component mole flow"},
                                              {"TRUELIQUIDFLOW", "True liquid component mole flow"},
                                              {"TRUEVAPORFLOW", "True vapor component mole flow"},
                                              {"TRUEFLOW", "True total component mole flow"},
                                              {"T", "Temperature"},
                                              {"TFLASH", none},
                                              {"ZPROPS", none},
                                              {"Y", "Vapor mole fraction"},
                                              {"X", "Liquid mole fraction"},
                                              {"X1", "Liquid 1 mole fraction"},
                                              {"X2", "Liquid 2 mole fraction"},
                                              {"VF", "Molar vapor fraction"},
                                              {"LF", "Molar liquid fraction"},
                                              {"LF1", "Molar liquid 1 fraction"},
                                              {"LF2", "Molar liquid 2 fraction"},
                                              {"MW", "Molar weight"},
                                              {"RHO", "Molar density"},
                                              {"RHOM", "Mass density"},
                                              {"RHOMV", "Vapor mass density"},
                                              {"RHOML", "Liquid mass density"},
                                              {"RHOML1", "Liquid1 mass density"},
                                              {"RHOML2", "Liquid2 mass density"},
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
                                              {"SOLMODE", none},
                                              {"KZ_PVAP_SET1", none},
                                              {"PVAP", none},
                                              {"KZ_PLIQ_SET1", none},
                                              {"PLIQ", none},
                                              {"KZ_PLIQW_SET1", none},
                                              {"PLIQW", none},
                                              {"KZ_PFLASH2_SET1", none},
                                              {"PFLASH2", none},
                                              {"KZ_PFLASH2W_SET1", none},
                                              {"PFLASH2W", none},
                                              {"KZ_PFLASH3_SET1", none},
                                              {"PFLASH3", none},
                                              {"POLYMER_IN_STREAM", "Yes if stream contains any polymer"},
                                              {"SEGMENTS", none},
                                              {"ZMOMC", none},
                                              {"SFLOWC", none},
                                              {"SMOMC", none}};
  // Checks the table before the sensor: one global, seven externals and 84 further members. A row
  // lost while editing the table is then reported as a wrong count, not as a long mismatch of two
  // lists.
  ASSERT_EQ(expected.size(), 92u);
  EXPECT_EQ(OwnRegistrations(s.model), expected);
  for (const auto& e : Journal::Of(JournalEntry::kRegister, s.model)) EXPECT_EQ(e.a, 0) << e.name;

  EXPECT_STREQ(s.model->KZ_DefaultDESCRIPTION(), "Model STRMSENSOR\tV7.2");
  // The lower-case spelling shows that the container name is matched without regard to case, while
  // the tab and the version remain part of the name. The last check is the negative case, which a
  // function that accepted any name would fail.
  EXPECT_TRUE(s.model->ContainerDerivesFrom("model strmsensor\tv7.2"));
  EXPECT_TRUE(s.model->ContainerDerivesFrom(KZ_GENERICMODEL::KZ_ContainerId()));
  EXPECT_FALSE(s.model->ContainerDerivesFrom("Model PROPS_FLASH2\tV7.2"));
}

TEST(StreamSensor, DimensionsByComponentBySubModelSetAndBySegment) {
  // The segments are given twice: to the session as it is built, and to the sensor as its own
  // option in SetUp. The driver command at the end of the file shows the same pair as
  // ComponentList.SEGMENTS and SEGMENTS. Three components against two segments make an array
  // dimensioned by the wrong set show up in its count.
  FactorySession s("STRMSENSOR", {"A", "B", "C"}, {{"SEGMENTS", "S1,S2"}});
  ASSERT_TRUE(s.SetUp({{"SEGMENTS", "S1,S2"}, {"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", "Vapor-Only"}}));
  KZ_STRMSENSOR& sensor = Sensor(s);
  // The casts give the braced list a single element type, which the range-for needs to deduce its
  // initializer list.
  for (const KZ_Matrix* byComponent :
       {static_cast<KZ_Matrix*>(&sensor.FCCUM), static_cast<KZ_Matrix*>(&sensor.FMCCUM),
        static_cast<KZ_Matrix*>(&sensor.TRUE_Y), static_cast<KZ_Matrix*>(&sensor.TRUE_X),
        static_cast<KZ_Matrix*>(&sensor.TRUE_S), static_cast<KZ_Matrix*>(&sensor.TRUESOLIDFLOW),
        static_cast<KZ_Matrix*>(&sensor.TRUELIQUIDFLOW), static_cast<KZ_Matrix*>(&sensor.TRUEVAPORFLOW),
        static_cast<KZ_Matrix*>(&sensor.TRUEFLOW), static_cast<KZ_Matrix*>(&sensor.ZPROPS),
        static_cast<KZ_Matrix*>(&sensor.Y), static_cast<KZ_Matrix*>(&sensor.X), static_cast<KZ_Matrix*>(&sensor.X1),
        static_cast<KZ_Matrix*>(&sensor.X2)})
    EXPECT_EQ(byComponent->ElementCount(), 3);
  EXPECT_EQ(sensor.SFLOWC.ElementCount(), 2);
  EXPECT_NE(sensor.SFLOWC.Find("S2"), nullptr);
  // "Vapor-Only" with phase properties on puts 1 in KZ_PVAP_SET1, so PVAP has one element and its
  // index is 1, not 0.
  EXPECT_EQ(sensor.PVAP.ElementCount(), 1);
  EXPECT_NE(sensor.PVAP.Find(1), nullptr);
}

TEST(StreamSensor, DefaultsBoundsStartsAndItsOwnNoForPhaseProperties) {
  FactorySession s("STRMSENSOR", {"A", "B"});
  // No option is given, so each value below comes from the sensor or from the types of its
  // members.
  ASSERT_TRUE(s.SetUp({}));
  // The compositions start at one divided by the number of components: 1/2 here, and 1/4 in the
  // four-component test.
  const std::string half = RealText(0.5);
  // The list starts at 8 because the lower ordinals appear elsewhere: 1 is GLOBALTIMESCALER in the
  // driver's transcript, and 2 to 7 are the index sets of SetLines.
  std::vector<Assignment> expected = {
      {8, "TIMESCALER", kReal, RealText(3600.0)}, {9, "VALIDPROPERTIES", kSet, kValidProperties},
      {10, "CALCPHASEPROPS", kText, "No"},        {11, "PROPPRESSURE.SPEC", kSpec, "4"},
      {12, "PROPLVOLPCDIST.SPEC", kSpec, "4"},    {13, "D86T.UPPER", kReal, RealText(1e37)},
      {14, "D1160T.UPPER", kReal, RealText(1e37)}};
  // Each array takes three ordinals, FCCUM 15 to 17 and FMCCUM 18 to 20. An ordinal covers all
  // components before the next begins, so the specs of A and B come first, then both values, then
  // both upper bounds. That is why there are three loops over the components and not one.
  for (const char* amounts : {"FCCUM", "FMCCUM"}) {
    const int first = std::string(amounts) == "FCCUM" ? 15 : 18;
    for (const char* c : {"A", "B"}) expected.push_back({first, std::string(amounts) + "(" + c + ").SPEC", kSpec, "2"});
    for (const char* c : {"A", "B"})
      expected.push_back({first + 1, std::string(amounts) + "(" + c + ")", kInteger, "0"});
    for (const char* c : {"A", "B"})
      expected.push_back({first + 2, std::string(amounts) + "(" + c + ").UPPER", kReal, RealText(1e20)});
  }
  // FCUM and FMCUM have no spec entry and take two ordinals each. FVCUM has one and takes three,
  // which brings the totals to 27.
  const std::vector<Assignment> totals = {{21, "FCUM", kInteger, "0"},
                                          {22, "FCUM.UPPER", kReal, RealText(1e20)},
                                          {23, "FMCUM", kInteger, "0"},
                                          {24, "FMCUM.UPPER", kReal, RealText(1e20)},
                                          {25, "FVCUM.SPEC", kSpec, "2"},
                                          {26, "FVCUM", kInteger, "0"},
                                          {27, "FVCUM.UPPER", kReal, RealText(1e20)}};
  expected.insert(expected.end(), totals.begin(), totals.end());
  // The order fixes the ordinals: TRUE_Y is 28 and X2, the eighth, is 35.
  const char* const compositions[] = {"TRUE_Y", "TRUE_X", "TRUE_S", "ZPROPS", "Y", "X", "X1", "X2"};
  for (int k = 0; k < 8; ++k)
    for (const char* c : {"A", "B"})
      expected.push_back({28 + k, std::string(compositions[k]) + "(" + c + ")", kReal, half});
  // The step from 35 to 39 is expected. Ordinals 36 to 38 set FLASHBASIS on a chosen flash, and
  // with CALCPHASEPROPS at "No" no flash remains to receive it.
  expected.push_back({39, "POLYMER_IN_STREAM", kText, "No"});
  EXPECT_EQ(OwnAssignments(s.model), expected);

  // The type's own "Yes" chooses the default phases' flash in the first
  // pass; the sensor's "No" empties every set in the second.
  EXPECT_EQ(SensorIndexSets(s), SetLines(3, -1));
  EXPECT_EQ(Sensor(s).PFLASH2.ElementCount(), 0);
  EXPECT_STREQ(Sensor(s).CALCPHASEPROPS.v(), "No");
}

TEST(StreamSensor, FourComponentsStartAtAQuarterAndNoComponentsAssignNoElement) {
  FactorySession four("STRMSENSOR", {"A", "B", "C", "D"});
  ASSERT_TRUE(four.SetUp({}));
  // Eight composition arrays with four elements each make the 32 entries. The count is asserted
  // first because the loop below would pass on an empty list.
  const auto starts = SensorAssignments(four, 28, 35);
  ASSERT_EQ(starts.size(), 32u);
  for (const Assignment& a : starts) EXPECT_EQ(a.value, RealText(0.25)) << a.path;

  // An empty component list must still set up. The ordinals that work by component, 15 to 20 and
  // 28 to 35, then leave no entry, while the scalar ones remain, so the list goes from 14 to 21
  // and from 27 to 39.
  FactorySession none("STRMSENSOR", {});
  ASSERT_TRUE(none.SetUp({}));
  std::vector<int> ordinals;
  for (const Assignment& a : OwnAssignments(none.model)) ordinals.push_back(a.ordinal);
  const std::vector<int> expected = {8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 24, 25, 26, 27, 39};
  EXPECT_EQ(ordinals, expected);
}

// With the sensor's "Yes", each phase text chooses its one sub-model in
// both passes; "Solid-Only" and the sensor's "No" choose none.
TEST(StreamSensor, EachPhaseTextChoosesItsSubModelWhenPhasePropertiesAreCalculated) {
  struct Case {
    const char* phases;
    const char* calculate;
    int chosen;
  };
  // The spellings "yes" and "YES" check that the option is read without regard to case. The last
  // two rows separate the reasons for choosing nothing: the phase text in one, the "No" in the
  // other.
  const Case cases[] = {{"Vapor-Only", "Yes", 0},
                        {"Liquid-Only", "Yes", 1},
                        {"Liquid-FreeWater", "yes", 2},
                        {"Vapor-Liquid", "Yes", 3},
                        {"Vapor-Liquid-FreeWater", "YES", 4},
                        {"Vapor-Liquid-Liquid", "Yes", 5},
                        {"Solid-Only", "Yes", -1},
                        {"Vapor-Liquid-Liquid", "No", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + " " + c.calculate);
    FactorySession s("STRMSENSOR", {"A", "Water", "B"});
    ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", c.calculate}, {"VALIDPHASES", c.phases}}));
    // Both passes must agree here because CALCPHASEPROPS is given explicitly. Without it the
    // passes differ, as in the defaults test, where the first chooses the flash and the second
    // empties the set.
    EXPECT_EQ(SensorIndexSets(s), SetLines(c.chosen, c.chosen));
    KZ_STRMSENSOR& sensor = Sensor(s);
    // Listed in the order of kSets, so that one index serves the array, the set name and `chosen`.
    const KZ_Matrix* arrays[] = {&sensor.PVAP,    &sensor.PLIQ,     &sensor.PLIQW,
                                 &sensor.PFLASH2, &sensor.PFLASH2W, &sensor.PFLASH3};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(arrays[k]->ElementCount(), k == c.chosen ? 1 : 0) << kSets[k];
  }
}

// The flashes solve by the procedure on P and H, which outranks their own
// default; the liquid-water equilibrium keeps its own basis.
TEST(StreamSensor, TheChosenFlashSolvesByTheProcedureOnPressureAndEnthalpy) {
  struct Case {
    const char* phases;
    std::vector<Assignment> pushed;
  };
  // Each flash has its own ordinal: 36 for PFLASH2, 37 for PFLASH2W and 38 for PFLASH3. An empty
  // list says that the sensor must make no such assignment at all.
  const Case cases[] = {{"Vapor-Liquid", {{36, "PFLASH2(1).FLASHBASIS", kText, "ProcedurePH"}}},
                        {"Vapor-Liquid-FreeWater", {{37, "PFLASH2W(1).FLASHBASIS", kText, "ProcedurePH"}}},
                        {"Vapor-Liquid-Liquid", {{38, "PFLASH3(1).FLASHBASIS", kText, "ProcedurePH"}}},
                        {"Liquid-FreeWater", {}},
                        {"Vapor-Only", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    FactorySession s("STRMSENSOR", {"A", "Water", "B"});
    ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", c.phases}}));
    EXPECT_EQ(SensorAssignments(s, 36, 38), c.pushed);
  }
  // The loop looks at the assignments made; these sessions look at the value left after set-up,
  // which would also show a later default overwriting it. The first gives no phase text, so it
  // also covers the default phases, which choose PFLASH2.
  FactorySession s("STRMSENSOR", {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}}));
  EXPECT_STREQ(Sensor(s).PFLASH2(1).FLASHBASIS.v(), "ProcedurePH");
  FactorySession water("STRMSENSOR", {"A", "Water", "B"});
  ASSERT_TRUE(water.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"}}));
  EXPECT_STREQ(Sensor(water).PLIQW(1).FLASHBASIS.v(), "Equation");
}

// A polymer stream's sensor switches on the polymer forms of the sub-model
// it chose and gives it its segments; the vapour sub-model gets neither.
TEST(StreamSensor, APolymerStreamsSegmentsGoToTheChosenSubModel) {
  struct Case {
    const char* phases;
    int ordinal;
    const char* element;
  };
  // Each sub-model has a pair of ordinals, the even one for POLYMERPROP and the next for SEGMENTS:
  // 40 and 41 for PLIQ, up to 48 and 49 for PFLASH3. A null element means that no pair is
  // expected.
  const Case cases[] = {{"Liquid-Only", 40, "PLIQ(1)"},
                        {"Liquid-FreeWater", 42, "PLIQW(1)"},
                        {"Vapor-Liquid", 44, "PFLASH2(1)"},
                        {"Vapor-Liquid-FreeWater", 46, "PFLASH2W(1)"},
                        {"Vapor-Liquid-Liquid", 48, "PFLASH3(1)"},
                        {"Vapor-Only", 0, nullptr},
                        {"Solid-Only", 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    FactorySession s("STRMSENSOR", {"A", "Water", "B"}, {{"SEGMENTS", "S1,S2"}});
    ASSERT_TRUE(s.SetUp(
        {{"POLYMER_IN_STREAM", "yes"}, {"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", c.phases}, {"SEGMENTS", "S1,S2"}}));
    // Stays empty for the vapour and solid cases. The comparison covers the whole range 40 to 49,
    // so a pair sent to a sub-model that was not chosen fails too.
    std::vector<Assignment> expected;
    if (c.element) {
      expected = {{c.ordinal, std::string(c.element) + ".POLYMERPROP", kText, "yes"},
                  {c.ordinal + 1, std::string(c.element) + ".SEGMENTS", kSet, "S1\"S2\""}};
    }
    EXPECT_EQ(SensorAssignments(s, 40, 49), expected);
  }

  FactorySession s("STRMSENSOR", {"A", "B"}, {{"SEGMENTS", "S1,S2"}});
  // The option is spelled "Yes" here, yet the flash must end with "yes". This shows that the
  // sensor assigns its own text and does not copy the option, which the loop above cannot tell
  // because it passes "yes".
  ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"},
                       {"CALCPHASEPROPS", "Yes"},
                       {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                       {"SEGMENTS", "S1,S2"}}));
  KZ_PROPS_FLASH3& flash = Sensor(s).PFLASH3(1);
  EXPECT_STREQ(flash.POLYMERPROP.v(), "yes");
  EXPECT_EQ(flash.SEGMENTS.v(), KZ_StrSetValue("S1\"S2\""));
  // The segments handed over also dimension the flash's own arrays: S1 and S2 give two elements.
  EXPECT_EQ(flash.SFLOWC.ElementCount(), 2);

  FactorySession vapor("STRMSENSOR", {"A", "B"}, {{"SEGMENTS", "S1,S2"}});
  ASSERT_TRUE(vapor.SetUp(
      {{"POLYMER_IN_STREAM", "Yes"}, {"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", "Vapor-Only"}, {"SEGMENTS", "S1,S2"}}));
  EXPECT_STREQ(Sensor(vapor).PVAP(1).POLYMERPROP.v(), "No");

  // CALCPHASEPROPS is not given, so the sensor's "No" holds and no PLIQ is left to receive the
  // pair. A polymer stream alone is not enough to cause these assignments.
  FactorySession off("STRMSENSOR", {"A", "B"}, {{"SEGMENTS", "S1"}});
  ASSERT_TRUE(off.SetUp({{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Liquid-Only"}, {"SEGMENTS", "S1"}}));
  EXPECT_TRUE(SensorAssignments(off, 40, 49).empty());
}

// A sub-model the sensor's options create starts with the sensor's
// component list and its options.
TEST(StreamSensor, TheChosenSubModelTakesTheSensorsComponentListAndOptions) {
  FactorySession s("STRMSENSOR", {"A", "Water", "B"});
  // Has to come before SetUp, which creates the sub-model. The sensor's own SEGMENTS and
  // POLYMER_IN_STREAM are left unset, so the segments found on the liquid below can only have come
  // with the component list, not through the assignments at 40 and 41.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\"")));
  ASSERT_TRUE(s.SetUp({{"CALCPHASEPROPS", "Yes"}, {"VALIDPHASES", "Liquid-Only"}}));
  KZ_PROPS_LIQUID& liquid = Sensor(s).PLIQ(1);
  EXPECT_EQ(liquid.ComponentList()->v(), KZ_StrSetValue("A\"Water\"B\""));
  EXPECT_EQ(liquid.X.ElementCount(), 3);
  EXPECT_EQ(liquid.SEGMENTS.v(), KZ_StrSetValue("S1\"S2\""));
}

TEST(StreamSensorDriver, AssignsTheGlobalAndItsNoForPhasePropertiesAndExitsZero) {
  // Starts at a value other than success, so the check for 0 passes only if the run has set it.
  int exitCode = -1;
  const auto transcript = RunDriver("STRMSENSOR --set ComponentList=A,B,C", &exitCode);
  EXPECT_EQ(exitCode, 0);
  // The component list, then the 92; not the members of the flash that the
  // first pass made for the default phases and the second removed again.
  const auto members = Section(transcript, "Members:");
  EXPECT_EQ(members.size(), 93u);
  const auto assignments = Section(transcript, "Assignments:");
  // Stops the test here if the section is empty, because front() on an empty vector is undefined.
  ASSERT_FALSE(assignments.empty());
  // Whole transcript lines are compared, so the indent, the double spaces between fields and the
  // quotes around text values are part of what is checked.
  EXPECT_EQ(assignments.front(), "  1  GLOBALTIMESCALER  real  3600");
  EXPECT_NE(std::find(assignments.begin(), assignments.end(), "  10  CALCPHASEPROPS  text  \"No\""), assignments.end());

  // Runs the three-phase flash together with a phase choice for the properties and a polymer
  // stream, with the segment given both to the component list and to the sensor. Only the exit
  // code is examined; the transcript is dropped.
  RunDriver(
      "STRMSENSOR --set ComponentList=A,B --set CALCPHASEPROPS=Yes --set VALIDPHASES=Vapor-Liquid-Liquid "
      "--set PROPPHASE=Vapor --set POLYMER_IN_STREAM=Yes --set ComponentList.SEGMENTS=S1 --set SEGMENTS=S1",
      &exitCode);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
