// The polymer stream's assignments as the host runs them: the global
// defaults, the internal index sets of both passes, the conventional defaults
// and feed specifications, the attribute selections and scales, start values,
// distribution points, port sets, attribute specifications and the phase
// sub-model's polymer switch, over the options that shape them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kz_diagnostic.h"
#include "streams/polymer_stream.h"
#include "support/assignment_lines.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;
using StreamSettings = std::vector<std::pair<std::string, std::string>>;

// A polymer stream set up in its own flowsheet: its component list, the
// component-list options (NAME=A,B) and the member paths and globals given.
struct PolymerStreamSetUp {
  // Builds the stream and runs its whole set-up inside the constructor, so a test only has to
  // check ok and then read the journal. Failures on the way are recorded with EXPECT, because
  // gtest's fatal assertions cannot be used in a constructor. The order is fixed: component list,
  // list options, linking, settings, set-up.
  explicit PolymerStreamSetUp(const StreamSettings& settings,
                              const std::vector<std::string>& components = {"A", "B", "Water"},
                              const StreamSettings& options = {}) {
    // The journal is shared by successive set-ups and emptied here, so a test that builds two of
    // them should finish reading the first before it constructs the second. The tests below that
    // do so keep to this order.
    Journal::Clear();
    s = dynamic_cast<KZ_POLYMERSTREAM*>(sheet.Add("S1", CreateByFactory("POLYMERSTREAM")));
    // With no stream of the expected type the constructor stops here and leaves ok false. Callers
    // assert ok before they touch s, which is null in that case.
    if (!s) return;
    EXPECT_TRUE(sheet.SetComponents(s, components));
    for (const auto& [option, items] : options) {
      std::string literal;
      // Turns a comma list into the set literal, in which a double quote ends each element: "A,B"
      // becomes A"B". The bound is <= so that the text after the last comma still gets its pass.
      // An empty string therefore yields one empty element, and so does a trailing comma.
      for (size_t at = 0; at <= items.size();) {
        // find gives npos when no comma is left; taking the smaller of it and the length makes the
        // end of the string the last separator. For "A,B" the cuts fall at 1 and 3, and the next
        // start, 4, ends the loop.
        const size_t comma = std::min(items.find(',', at), items.size());
        literal += items.substr(at, comma - at) + "\"";
        at = comma + 1;
      }
      EXPECT_TRUE(sheet.SetComponentOption(s, option, KZ_StrSetValue(literal.c_str()))) << option;
    }
    sheet.Link(s);  // the globals exist from here on
    // A path that is refused is reported by name, and the remaining settings are still applied.
    // Settings naming globals, such as NPTSMWD or the scales, would have nothing to reach before
    // the link above.
    for (const auto& [path, value] : settings) EXPECT_TRUE(sheet.SetValue(s, path, value)) << path;
    ok = sheet.SetUp(s);
  }
  // The stream's own assignments with ordinals in [first, last], in order.
  Lines Between(int first, int last) const { return Ordinals(OwnAssignmentLines(sheet, s), first, last); }

  Flowsheet sheet;
  KZ_POLYMERSTREAM* s = nullptr;
  // Stays false unless the set-up ran and succeeded, so a missing stream and a failed set-up look
  // the same to a test.
  bool ok = false;
};

// The attributes the rows of a stream carrying polymer, without sites, read
// whatever else is selected: a selection without them stops the stream.
const StreamSettings kReadAttributes = {{"POLY-ATT", "ZMOM,SFLOW"}};
// The same list as the constructor's default argument, named so that tests can pass options, the
// third argument, without spelling out the components.
const std::vector<std::string> kComponents = {"A", "B", "Water"};

// ------------------------------------------------------------ the frame

TEST(PolymerStreamFrame, AssignsTheGlobalsOnceAndTheIndexSetsInBothPassesWithNothingElseInTheSecond) {
  // Starts at a value that is not success, so the check below passes only if the run really stored
  // an exit code of 0.
  int exitCode = -1;
  const Lines lines =
      AssignmentLines(Section(RunDriver("POLYMERSTREAM --set ComponentList=A,B,C", &exitCode), "Assignments:"));
  EXPECT_EQ(exitCode, 0);
  // Each row is ordinal, name, kind and value. The rows stand in name order with ordinals 1 to 48
  // and no gaps, and the index sets continue at 49. Set values are written with a closing quote
  // after each element, text values with quotes on both sides.
  const std::vector<Assigned> globals = {
      {1, "ASEFLOW_SCALE", "real", "1e-9"},
      {2, "ASSFLOW_SCALE", "real", "1e-6"},
      {3, "ASSMOM_SCALE", "real", "0.001"},
      {4, "ASTMOM_SCALE", "real", "1000"},
      {5, "ATTSET", "set", "FRAGFLOW\"HTHFLOW\"LCB\"LSMOM\"SCB\"SMOM\"TMOM\"ZMOM\""},
      {6, "CATATTSET", "set", "CDSFLOW\"CPSFLOW\""},
      {7, "CATSITEATTSET", "set", "CIONFLOW\"CISFLOW\"CVSFLOW\"P0FLOW\"PT0FLOW\""},
      {8, "CDSFLOW_SCALE", "real", "1e-6"},
      {9, "CIONFLOW_SCALE", "real", "1e-9"},
      {10, "CIS_FLOW_SCALE", "real", "0.001"},
      {11, "CISFLOW_SCALE", "real", "1e-6"},
      {12, "CPSFLOW_SCALE", "real", "1e-6"},
      {13, "CVSFLOW_SCALE", "real", "1e-6"},
      {14, "DISTRIBUTION", "text", "\"Off\""},
      {15, "DISTTYPE", "text", "\"MWD\""},
      {16, "DSEFLOW_SCALE", "real", "1e-9"},
      {17, "DSSFLOW_SCALE", "real", "1e-6"},
      {18, "DSSMOM_SCALE", "real", "0.001"},
      {19, "DSTMOM_SCALE", "real", "1000"},
      {20, "FRAGFLOW_SCALE", "real", "1e-6"},
      {21, "GLOBALFLASHBASIS", "text", "\"Equation\""},
      {22, "GLOBALMAX_SITES", "real", "1"},
      {23, "GLOBALMAX_SITES.SPEC", "specification", "1"},
      {24, "GLOBALPDRIVEN", "logical", "FALSE"},
      {25, "HTHFLOW_SCALE", "real", "0.001"},
      {26, "LCB_SCALE", "real", "0.001"},
      {27, "LEFLOW_SCALE", "real", "1e-6"},
      {28, "LSFLOW_SCALE", "real", "1e-6"},
      {29, "LSMOM_SCALE", "real", "0.001"},
      {30, "LSTMOM_SCALE", "real", "1000"},
      {31, "NPTSMWD", "integer", "100"},
      {32, "P0FLOW_SCALE", "real", "1e-9"},
      {33, "POLYMERSTREAMATTS", "text", "\"No\""},
      {34, "PT0FLOW_SCALE", "real", "1e-9"},
      {35, "SATFLOW_SCALE", "real", "0.001"},
      {36, "SCB_SCALE", "real", "0.001"},
      {37, "SEGATTSET", "set", "CIS-FLOW\"LEFLOW\"LSFLOW\"SFLOW\"TDBFLOW\"TRANSFLO\"XFLOW\""},
      {38, "SFLOW_SCALE", "real", "0.001"},
      {39, "SITEATTSET", "set",
       "ASSMOM\"ASTMOM\"DSSMOM\"DSTMOM\"LSSMOM\"LSTMOM\"SATFLOW\"SLCB\"SSCB\"SSMOM\"STMOM\"SZMOM\""},
      {40, "SITESEGATTSET", "set", "ASEFLOW\"ASSFLOW\"DSEFLOW\"DSSFLOW\"LSEFLOW\"LSSFLOW\"SSFLOW\""},
      {41, "SMOM_SCALE", "real", "1"},
      {42, "TDBFLOW_SCALE", "real", "0.001"},
      {43, "TMOM_SCALE", "real", "1000"},
      {44, "TRANSFLO_SCALE", "real", "0.001"},
      {45, "UPDATEVERSION", "real", "13.2"},
      {46, "UPPER", "integer", "100000"},
      {47, "XFLOW_SCALE", "real", "0.001"},
      {48, "ZMOM_SCALE", "real", "0.001"},
  };
  // The slice length is the number of rows in the table above; a global added or removed changes
  // both, and the positions 48 and 56 used further down as well.
  ExpectAssignments(Lines(lines.begin(), lines.begin() + 48), globals);

  // Then the index sets of the first pass; the first-pass statements follow.
  const Lines sets = {
      "49 KZ_PVAP_SET1 set   (index set, pass 0)",       "50 KZ_PLIQ_SET1 set   (index set, pass 0)",
      "51 KZ_PLIQW_SET1 set   (index set, pass 0)",      "52 KZ_PFLASH2_SET1 set 1\"  (index set, pass 0)",
      "53 KZ_PFLASH2W_SET1 set   (index set, pass 0)",   "54 KZ_PFLASH3_SET1 set   (index set, pass 0)",
      "55 KZ_SSENSOR_SET1 set 1\"  (index set, pass 0)", "56 KZ_RARRAY_SET1 set   (index set, pass 0)",
  };
  // With the defaults two sets hold 1: the flash set of the phases Vapor-Liquid, and the sensor
  // set, whose switch has not been given its "No" yet. The set for RARRAY is empty because
  // DISTRIBUTION is "Off".
  EXPECT_EQ(Lines(lines.begin() + 48, lines.begin() + 56), sets);
  EXPECT_EQ(lines[56], "57 VALIDPHASES text \"Vapor-Liquid\"");

  // The stream's own statements end with the index sets once more.
  PolymerStreamSetUp st({});
  ASSERT_TRUE(st.ok);
  const Lines own = OwnAssignmentLines(st.sheet, st.s);
  // 56 leading lines and 8 trailing ones are cut out by iterator arithmetic below, so at least 64
  // must be there before any of it is done.
  ASSERT_GE(own.size(), 64u);
  // The driver ran with components A, B, C and this stream has A, B, Water. That the first 56
  // lines agree shows that neither the globals nor the first pass depends on the component list.
  EXPECT_EQ(Lines(own.begin(), own.begin() + 56), Lines(lines.begin(), lines.begin() + 56));
  Lines again = sets;
  // Turns the expected first-pass lines into second-pass ones. Each ends in "pass 0)", so the
  // digit is the last character but one, at size - 2.
  for (std::string& line : again) line.replace(line.size() - 2, 1, "1");
  again[6] = "55 KZ_SSENSOR_SET1 set   (index set, pass 1)";  // SENSORACTIVE is "No" by then
  EXPECT_EQ(Lines(own.end() - 8, own.end()), again);
  // Whatever lies between the two passes must be a statement of the stream itself. std::stoi reads
  // the ordinal at the head of the line and stops at the blank, so a global or index set assigned
  // again here would show as a number below 57.
  for (auto line = own.begin() + 56; line < own.end() - 8; ++line) EXPECT_GE(std::stoi(*line), 57) << *line;
}

TEST(PolymerStreamFrame, PhaseSetsFollowTheValidPhasesOfAnOpenInletAndTheSensorItsSwitchAlone) {
  // The position in this list is also the offset of the ordinal: entry k is assigned at 49 + k.
  // Case::phaseModel indexes the same list, so its order must not change on its own.
  const char* const sets[] = {"KZ_PVAP_SET1",    "KZ_PLIQ_SET1",     "KZ_PLIQW_SET1",
                              "KZ_PFLASH2_SET1", "KZ_PFLASH2W_SET1", "KZ_PFLASH3_SET1"};
  struct Case {
    StreamSettings settings;
    int phaseModel;  // the index among `sets` that holds 1, -1 for none
    bool sensor;
  };
  // The phase names and the sensor switch come in mixed spellings on purpose, since they are
  // compared without regard to case. Solid-Only has no sub-model, and a connected inlet empties
  // all six phase sets even where the phases alone would pick one, while the sensor set still
  // follows SENSORACTIVE.
  const Case cases[] = {
      {{{"VALIDPHASES", "vapor-only"}}, 0, false},
      {{{"VALIDPHASES", "Liquid-Only"}}, 1, false},
      {{{"VALIDPHASES", "Liquid-FreeWater"}}, 2, false},
      {{}, 3, false},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, 4, false},
      {{{"VALIDPHASES", "VAPOR-LIQUID-LIQUID"}}, 5, false},
      {{{"VALIDPHASES", "Solid-Only"}}, -1, false},
      {{{"IN_F.CONNECTED", "true"}}, -1, false},
      {{{"IN_F.CONNECTED", "true"}, {"VALIDPHASES", "Vapor-Only"}, {"SENSORACTIVE", "Yes"}}, -1, true},
      {{{"SENSORACTIVE", "yes"}}, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.settings));
    PolymerStreamSetUp st(c.settings);
    ASSERT_TRUE(st.ok);
    const Lines lines = st.Between(49, 55);
    // Seven sets, 49 to 55, in each of two passes. The eighth, 56, belongs to the distribution
    // points and is left out here; the indexing below relies on the seven.
    ASSERT_EQ(lines.size(), 14u);
    for (int pass = 0; pass < 2; ++pass) {
      // The note begins with two blanks, which follow the one after "set". An empty set therefore
      // reads "set" and three blanks before the bracket, as in the literal lines of the test
      // above.
      const std::string note = "  (index set, pass " + std::to_string(pass) + ")";
      for (int k = 0; k < 6; ++k)
        EXPECT_EQ(lines[7 * pass + k],
                  std::to_string(49 + k) + " " + sets[k] + " set " + (k == c.phaseModel ? "1\"" : "") + note);
      // The type's default "Yes" holds the sensor in the first pass.
      EXPECT_EQ(lines[7 * pass + 6],
                std::string("55 KZ_SSENSOR_SET1 set ") + (pass == 0 || c.sensor ? "1\"" : "") + note);
    }
  }
}

// ------------------------------------------------------------ conventional defaults

TEST(PolymerStreamConventional, AFeedWithTheDefaultsFixesItsFlowStateAndComponentFlows) {
  PolymerStreamSetUp st({});
  ASSERT_TRUE(st.ok);
  // Each of the three components starts with an equal share. The value goes through RealText so
  // that the expected text carries the same digits as the journal and no rounded literal has to be
  // kept here.
  const std::string third = RealText(1.0 / 3);
  // Makes one row per component for an array assigned over the component list, in list order,
  // which is also the order of the journal. A specification is recorded on the element's SPEC
  // member, hence the suffix for that kind alone.
  auto each = [&](int ordinal, const std::string& array, const std::string& kind, const std::string& value) {
    std::vector<Assigned> rows;
    for (const char* c : {"A", "B", "Water"})
      rows.push_back({ordinal, array + "(" + c + ")" + (kind == "specification" ? ".SPEC" : ""), kind, value});
    return rows;
  };
  std::vector<Assigned> expected = {
      {57, "VALIDPHASES", "text", "\"Vapor-Liquid\""},
      {58, "FLOWBASIS", "text", "\"Mole\""},
      {59, "COMPBASIS", "text", "\"Mole-Flow\""},
      {60, "TOTFLOWSPEC", "logical", "TRUE"},
      {61, "PDRIVEN", "logical", "FALSE"},
      {62, "SOLVENT.VALID", "set", "A\"B\"Water\""},
      {63, "ASSAYBLEND", "logical", "FALSE"},
  };
  // These nine sets are emptied at 64 to 72, in this order, before any is filled. FEEDINDEX,
  // VCOMPS and LCOMPS appear again further down with members, so each has two rows in the expected
  // list.
  const char* const emptied[] = {"FEEDCOMPS", "FEEDINDEX", "FEEDINDEX1", "VCOMPS",    "LCOMPS",
                                 "L1COMPS",   "L2COMPS",   "ASSAYNAMES", "BLENDNAMES"};
  for (int k = 0; k < 9; ++k) expected.push_back({64 + k, emptied[k], "set", ""});
  expected.push_back({73, "SENSORACTIVE", "text", "\"No\""});
  expected.push_back({74, "FLASHBASIS", "text", "\"Equation\""});
  // Both ports receive their start composition before the feed sets are built. The rows of one
  // array come together, so all of IN_F.Z at 75 precedes all of OUT_P.Z at 76.
  for (auto rows : {each(75, "IN_F.Z", "real", third), each(76, "OUT_P.Z", "real", third)})
    expected.insert(expected.end(), rows.begin(), rows.end());
  // The component list reaches FEEDINDEX at 78 because ASSAYBLEND is false. VCOMPS and LCOMPS at
  // 84 and 85 belong to the Vapor-Liquid branch; other phases fill their sets at other ordinals,
  // as the next test shows.
  expected.push_back({78, "FEEDINDEX", "set", "A\"B\"Water\""});
  expected.push_back({84, "VCOMPS", "set", "A\"B\"Water\""});
  expected.push_back({85, "LCOMPS", "set", "A\"B\"Water\""});
  expected.push_back({92, "F.RECORD", "logical", "TRUE"});
  expected.push_back({93, "FM.RECORD", "logical", "TRUE"});
  // Mole, mass and standard volume fractions all start from the same third. They are start values
  // for the solution and not a conversion from one basis to another.
  for (auto rows : {each(94, "ZR", "real", third), each(95, "ZMR", "real", third), each(96, "ZVLSTDR", "real", third),
                    each(97, "ZN", "real", third), each(98, "ZMN", "real", third)})
    expected.insert(expected.end(), rows.begin(), rows.end());
  expected.push_back({100, "T.RECORD", "logical", "TRUE"});
  expected.push_back({101, "P.RECORD", "logical", "TRUE"});
  expected.push_back({103, "PFLASH2(1).FLASHBASIS", "text", "\"Equation\""});
  // A specification of 4 marks a value as fixed and 1 marks it as free. With TOTFLOWSPEC true and
  // both bases on moles, the total flow FR and each component flow FCR are fixed, together with
  // temperature and pressure.
  expected.push_back({110, "FR.SPEC", "specification", "4"});
  expected.push_back({114, "T.SPEC", "specification", "4"});
  expected.push_back({115, "P.SPEC", "specification", "4"});
  for (const Assigned& row : each(119, "FCR", "specification", "4")) expected.push_back(row);
  ExpectAssignments(st.Between(57, 129), expected);
}

// Each case: the options, then the statements of 77-129 that differ from the
// defaults' (78, 84, 85, 103, 110, 114, 115, 119 over A, B, C) as whole lines.
TEST(PolymerStreamConventional, OptionsChooseTheFeedSetsTheFlashBasisAndWhatIsFixed) {
  const Lines feedFlows = {"119 FCR(A).SPEC specification 4", "119 FCR(B).SPEC specification 4",
                           "119 FCR(Water).SPEC specification 4"};
  // Takes the head by value and returns it with the tail appended, so the shared component flow
  // lines can follow differing heads without being changed themselves.
  auto feed = [&](Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // The settings are applied on top of the defaults, so a case names just what it changes. The
  // expected lines are whole journal lines in journal order.
  struct Case {
    StreamSettings settings;
    // COMPBASIS picks the array that is fixed: ZR, ZMR and ZVLSTDR at 116 to 118 for fractions,
    // FCR, FMCR and FVLSTDCR at 119 to 121 for flows, C and CM at 122 and 123 for concentrations.
    // FLOWBASIS likewise picks among 110 to 113 for the total flow, unless 106 leaves FR free.
    Lines expected;
  };
  // The phases choose which component sets are filled: 80 Vapor-Only, 81 Liquid-Only, 82 and 83
  // Liquid-FreeWater, 84 and 85 Vapor-Liquid, 86 to 88 with free water added, 89 to 91 for two
  // liquids, none for Solid-Only. FEEDINDEX1 at 79 is filled where standard volumes or
  // concentrations are in use. The flash basis is handed on at 102 to 105 to the sub-models of
  // more than one phase.
  const Case cases[] = {
      // The total flow is free with TOTFLOWSPEC false, the component flows still fixed.
      {{{"TOTFLOWSPEC", "false"}},
       feed({"78 FEEDINDEX set A\"B\"Water\"", "84 VCOMPS set A\"B\"Water\"", "85 LCOMPS set A\"B\"Water\"",
             "103 PFLASH2(1).FLASHBASIS text \"Equation\"", "106 FR.SPEC specification 1", "114 T.SPEC specification 4",
             "115 P.SPEC specification 4"},
            feedFlows)},
      // Standard volumes: FEEDINDEX1, the StdVol flow, mole fractions and every VLSTDC.
      {{{"FLOWBASIS", "StdVol"}, {"COMPBASIS", "Mole-Frac"}, {"VALIDPHASES", "Liquid-Only"}},
       {"78 FEEDINDEX set A\"B\"Water\"", "79 FEEDINDEX1 set A\"B\"Water\"", "81 LCOMPS set A\"B\"Water\"",
        "113 FVLSTDR.SPEC specification 4", "114 T.SPEC specification 4", "115 P.SPEC specification 4",
        "116 ZR(A).SPEC specification 4", "116 ZR(B).SPEC specification 4", "116 ZR(Water).SPEC specification 4",
        "124 VLSTDC(A).SPEC specification 4", "124 VLSTDC(B).SPEC specification 4",
        "124 VLSTDC(Water).SPEC specification 4"}},
      // A fixed vapour fraction leaves T and P free; mass flows of a free-water flash.
      {{{"VFR.SPEC", "4"},
        {"FLOWBASIS", "Mass"},
        {"COMPBASIS", "Mass-Flow"},
        {"VALIDPHASES", "Vapor-Liquid-FreeWater"},
        {"FLASHBASIS", "Procedure"}},
       {"78 FEEDINDEX set A\"B\"Water\"", "86 VCOMPS set A\"B\"Water\"", "87 L1COMPS set A\"B\"Water\"",
        "88 L2COMPS set A\"B\"Water\"", "104 PFLASH2W(1).FLASHBASIS text \"Procedure\"", "111 FMR.SPEC specification 4",
        "120 FMCR(A).SPEC specification 4", "120 FMCR(B).SPEC specification 4",
        "120 FMCR(Water).SPEC specification 4"}},
      {{{"VFMR.SPEC", "4"}, {"FLOWBASIS", "Volume"}, {"COMPBASIS", "Mass-Frac"}, {"VALIDPHASES", "Liquid-FreeWater"}},
       {"78 FEEDINDEX set A\"B\"Water\"", "82 L1COMPS set A\"B\"Water\"", "83 L2COMPS set A\"B\"Water\"",
        "102 PLIQW(1).FLASHBASIS text \"Equation\"", "112 FVR.SPEC specification 4", "117 ZMR(A).SPEC specification 4",
        "117 ZMR(B).SPEC specification 4", "117 ZMR(Water).SPEC specification 4"}},
      {{{"COMPBASIS", "StdVol-Flow"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PDRIVEN", "true"}},
       {"78 FEEDINDEX set A\"B\"Water\"", "79 FEEDINDEX1 set A\"B\"Water\"", "89 VCOMPS set A\"B\"Water\"",
        "90 L1COMPS set A\"B\"Water\"", "91 L2COMPS set A\"B\"Water\"", "105 PFLASH3(1).FLASHBASIS text \"Equation\"",
        "106 FR.SPEC specification 1", "114 T.SPEC specification 4", "115 P.SPEC specification 4",
        "121 FVLSTDCR(A).SPEC specification 4", "121 FVLSTDCR(B).SPEC specification 4",
        "121 FVLSTDCR(Water).SPEC specification 4", "124 VLSTDC(A).SPEC specification 4",
        "124 VLSTDC(B).SPEC specification 4", "124 VLSTDC(Water).SPEC specification 4"}},
      {{{"COMPBASIS", "StdVol-Frac"}, {"VALIDPHASES", "Vapor-Only"}, {"PASSTHROUGH", "Cut"}},
       {"78 FEEDINDEX set A\"B\"Water\"", "79 FEEDINDEX1 set A\"B\"Water\"", "80 VCOMPS set A\"B\"Water\"",
        "106 FR.SPEC specification 1", "114 T.SPEC specification 4", "115 P.SPEC specification 4",
        "118 ZVLSTDR(A).SPEC specification 4", "118 ZVLSTDR(B).SPEC specification 4",
        "118 ZVLSTDR(Water).SPEC specification 4", "124 VLSTDC(A).SPEC specification 4",
        "124 VLSTDC(B).SPEC specification 4", "124 VLSTDC(Water).SPEC specification 4"}},
      {{{"COMPBASIS", "Mole-Conc"}, {"VALIDPHASES", "Solid-Only"}},
       {"78 FEEDINDEX set A\"B\"Water\"", "79 FEEDINDEX1 set A\"B\"Water\"", "110 FR.SPEC specification 4",
        "114 T.SPEC specification 4", "115 P.SPEC specification 4", "122 C(A).SPEC specification 4",
        "122 C(B).SPEC specification 4", "122 C(Water).SPEC specification 4"}},
      {{{"COMPBASIS", "Mass-Conc"}, {"ASSAYBLEND", "true"}, {"FEEDCOMPS", "B"}},
       {"77 FEEDINDEX set B\"", "79 FEEDINDEX1 set A\"B\"Water\"", "84 VCOMPS set A\"B\"Water\"",
        "85 LCOMPS set A\"B\"Water\"", "103 PFLASH2(1).FLASHBASIS text \"Equation\"", "110 FR.SPEC specification 4",
        "114 T.SPEC specification 4", "115 P.SPEC specification 4", "123 CM(B).SPEC specification 4"}},
      // A connected inlet: no feed; P is fixed only when pressure driven with an open outlet.
      {{{"IN_F.CONNECTED", "true"}}, {"106 FR.SPEC specification 1", "126 P.SPEC specification 1"}},
      {{{"IN_F.CONNECTED", "true"}, {"GLOBALPDRIVEN", "true"}},
       {"106 FR.SPEC specification 1", "125 P.SPEC specification 4"}},
      {{{"IN_F.CONNECTED", "true"}, {"PDRIVEN", "true"}, {"OUT_P.CONNECTED", "true"}},
       {"106 FR.SPEC specification 1", "126 P.SPEC specification 1"}},
      // Cut: the feed's state and composition are fixed, the pressure at the inlet.
      {{{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}, {"PDRIVEN", "true"}},
       {"106 FR.SPEC specification 1", "114 T.SPEC specification 4", "115 P.SPEC specification 4",
        "127 IN_F.P.SPEC specification 4"}},
      {{{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}, {"COMPBASIS", "Mole-Frac"}},
       {"106 FR.SPEC specification 1", "114 T.SPEC specification 4", "115 P.SPEC specification 4",
        "128 IN_F.P.SPEC specification 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.settings));
    PolymerStreamSetUp st(c.settings);
    ASSERT_TRUE(st.ok);
    // Collects the lines the case table speaks of. Ordinals 92 to 101 are dropped, so the cases
    // need not repeat the same records and start fractions each time.
    Lines own;
    for (const std::string& line : st.Between(77, 129))
      if (std::stoi(line) < 92 || std::stoi(line) > 101) own.push_back(line);  // records and starts stay
    EXPECT_EQ(own, c.expected);
  }
}

// An empty component list: no start fraction is given, and a feed index from
// FEEDCOMPS gets no 1/0.
TEST(PolymerStreamConventional, AnEmptyComponentListGivesNoStartFractions) {
  // The two settings reach the start values in different ways. With the first everything is empty;
  // with the second FEEDCOMPS puts A and B into the feed while the component list still has no
  // members, so a share of one over the component count would divide by zero.
  for (const StreamSettings& settings :
       {StreamSettings{}, StreamSettings{{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B"}, {"COMPBASIS", "StdVol-Frac"}}}) {
    SCOPED_TRACE(::testing::PrintToString(settings));
    // The empty braces replace the default component list; leaving the argument out would bring A,
    // B and Water back.
    PolymerStreamSetUp st(settings, {});
    ASSERT_TRUE(st.ok);
    for (const std::string& line : st.Between(75, 99)) {
      const int ordinal = std::stoi(line);
      // 75 and 76 are the start compositions of the two ports, 94 to 99 those of the stream's own
      // arrays. Other ordinals in the range, such as the feed sets, may still appear.
      EXPECT_TRUE(ordinal != 75 && ordinal != 76 && (ordinal < 94 || ordinal > 99)) << line;
    }
  }
}

// Concentrations run over FEEDINDEX1: a feed component outside it is skipped
// and reported instead of stopping the set-up.
TEST(PolymerStreamConventional, AFeedComponentWithoutAConcentrationIsReportedNotFixed) {
  ::testing::internal::CaptureStderr();
  // X is in the feed through FEEDCOMPS but is not one of the components A, B, Water, so it has no
  // concentration to fix. B is in both and shows that the rest of the feed is still dealt with.
  // The set-up runs inside this constructor, so the capture has to be open before it.
  PolymerStreamSetUp st(
      StreamSettings{{"ASSAYBLEND", "true"}, {"ASSAYNAMES", "X"}, {"FEEDCOMPS", "B,X"}, {"COMPBASIS", "Mole-Conc"}});
  // The capture is ended before the first fatal assertion. An early return with it still open
  // would leave stderr redirected, and gtest allows a single stderr capture at a time.
  const std::string reported = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(st.ok);
  EXPECT_EQ(st.Between(122, 122), Lines{"122 C(B).SPEC specification 4"});
  EXPECT_NE(reported.find("X is in FEEDINDEX but not in FEEDINDEX1"), std::string::npos) << reported;
}

// ------------------------------------------------------------ attribute selections

TEST(PolymerStreamSelections, TheComponentListOptionsGiveTheSetsAndOnlySelectedAttributesTheirScales) {
  // One attribute of the composite polymer and one of the site and segment kind are chosen, so
  // that the sorting shows: ZMOM is a member of ATTSET and lands in ATTS, SSFLOW is a member of
  // SITESEGATTSET and lands in SITESEGATTS, and ALLATTS holds both. SFLOW may be missing here
  // because the stream carries no polymer.
  PolymerStreamSetUp st({}, {"A", "B", "Water"}, {{"POLY-ATT", "ZMOM,SSFLOW"}});
  ASSERT_TRUE(st.ok);
  const std::vector<Assigned> expected = {
      {130, "EPS", "real", "1e-10"},
      {131, "POLYMER_IN_STREAM", "text", "\"No\""},
      {132, "CATALYST_IN_STREAM", "text", "\"No\""},
      {133, "DERIVEDATTRIBUTES", "text", "\"No\""},
      {134, "POLYMER", "set", ""},
      {135, "CATALYST", "set", ""},
      {136, "SEGMENTS", "set", ""},
      {138, "NSITES", "integer", "0"},
      {139, "SITES", "set", ""},
      {140, "POLYATTSEL", "set", "ZMOM\"SSFLOW\""},
      {141, "CATATTSEL", "set", ""},
      {142, "ATTS", "general", "ZMOM\""},
      {143, "SEGATTS", "general", ""},
      {144, "SITEATTS", "general", ""},
      {145, "SITESEGATTS", "general", "SSFLOW\""},
      {146, "CATATTS", "general", ""},
      {147, "CATSITEATTS", "general", ""},
      {148, "ALLATTS", "general", "ZMOM\"SSFLOW\""},
      {149, "POLSCALES(ZMOM)", "real", "0.001"},
      {165, "POLSCALES(SSFLOW)", "real", "0.001"},
  };
  // The scale ordinals have gaps, since each attribute has a statement of its own. ZMOM comes
  // first at 149 and SSFLOW is the seventeenth name, hence 165; its value 0.001 is that of
  // SFLOW_SCALE.
  ExpectAssignments(st.Between(130, 189), expected);
}

// Every one of the 41 names where it is selected, with the scale global the
// table pairs it with; the user's scale stands where given.
TEST(PolymerStreamSelections, EachSelectedAttributeTakesItsScaleAtItsOwnOrdinal) {
  // The row number fixes the ordinal: row k, counted from 0, is assigned at 149 + k. Several site
  // attributes have no scale of their own and borrow the one of the composite attribute, as SZMOM
  // does with ZMOM_SCALE, so a global can occur in two rows.
  const std::pair<const char*, const char*> table[] = {
      {"ZMOM", "ZMOM_SCALE"},         {"SFLOW", "SFLOW_SCALE"},       {"SMOM", "SMOM_SCALE"},
      {"TMOM", "TMOM_SCALE"},         {"LCB", "LCB_SCALE"},           {"SCB", "SCB_SCALE"},
      {"FRAGFLOW", "FRAGFLOW_SCALE"}, {"HTHFLOW", "HTHFLOW_SCALE"},   {"LSFLOW", "LSFLOW_SCALE"},
      {"LEFLOW", "LEFLOW_SCALE"},     {"CIS-FLOW", "CIS_FLOW_SCALE"}, {"TRANSFLO", "TRANSFLO_SCALE"},
      {"TDBFLOW", "TDBFLOW_SCALE"},   {"XFLOW", "XFLOW_SCALE"},       {"LSMOM", "LSMOM_SCALE"},
      {"SZMOM", "ZMOM_SCALE"},        {"SSFLOW", "SFLOW_SCALE"},      {"SSMOM", "SMOM_SCALE"},
      {"STMOM", "TMOM_SCALE"},        {"SLCB", "LCB_SCALE"},          {"SSCB", "SCB_SCALE"},
      {"LSSFLOW", "LSFLOW_SCALE"},    {"LSEFLOW", "LEFLOW_SCALE"},    {"LSSMOM", "LSMOM_SCALE"},
      {"SATFLOW", "SATFLOW_SCALE"},   {"CPSFLOW", "CPSFLOW_SCALE"},   {"CDSFLOW", "CDSFLOW_SCALE"},
      {"CVSFLOW", "CVSFLOW_SCALE"},   {"CISFLOW", "CISFLOW_SCALE"},   {"LSTMOM", "LSTMOM_SCALE"},
      {"ASSFLOW", "ASSFLOW_SCALE"},   {"ASEFLOW", "ASEFLOW_SCALE"},   {"ASSMOM", "ASSMOM_SCALE"},
      {"ASTMOM", "ASTMOM_SCALE"},     {"DSSFLOW", "DSSFLOW_SCALE"},   {"DSEFLOW", "DSEFLOW_SCALE"},
      {"DSSMOM", "DSSMOM_SCALE"},     {"DSTMOM", "DSTMOM_SCALE"},     {"P0FLOW", "P0FLOW_SCALE"},
      {"PT0FLOW", "PT0FLOW_SCALE"},   {"CIONFLOW", "CIONFLOW_SCALE"},
  };
  std::string polymer, catalyst;
  StreamSettings scales;
  for (int k = 0; k < 41; ++k) {
    // Rows 25 to 28 and 38 to 40 are the catalyst attributes, which are selected by CATA-ATT; the
    // others go to POLY-ATT. A row inserted into the table moves these bounds.
    std::string& list = (k >= 25 && k <= 28) || k >= 38 ? catalyst : polymer;
    list += (list.empty() ? "" : ",") + std::string(table[k].first);
    // Each global a value of its own: the position of the first row naming it.
    int first = 0;
    while (std::string(table[first].second) != table[k].second) ++first;
    // A shared global is set once, by the first row that names it. ZMOM_SCALE gets 1 from row 0,
    // and row 15, SZMOM, finds first = 0 and adds nothing; a second entry would overwrite the
    // value and spoil the expectation below. The search ends at row k at the latest.
    if (first == k) scales.push_back({table[k].second, std::to_string(k + 1)});
  }
  PolymerStreamSetUp st(scales, {"A"}, {{"POLY-ATT", polymer}, {"CATA-ATT", catalyst}});
  ASSERT_TRUE(st.ok);
  const Lines lines = st.Between(149, 189);
  // All 41 must be present before they are read by index, and with none missing the line at
  // position k is the one with ordinal 149 + k.
  ASSERT_EQ(lines.size(), 41u);
  for (int k = 0; k < 41; ++k) {
    int scaleOf = 0;  // the row that names the global first
    while (std::string(table[scaleOf].second) != table[k].second) ++scaleOf;
    // The expected value names the row that set the global. For k = 16, SSFLOW, the global
    // SFLOW_SCALE was first named by row 1, so the line must be "165 POLSCALES(SSFLOW) real 2". A
    // wrong pairing shows the number of the row it was taken from.
    EXPECT_EQ(lines[k], std::to_string(149 + k) + " POLSCALES(" + table[k].first + ") real " + RealText(scaleOf + 1));
  }
}

TEST(PolymerStreamSelections, SegmentsAndSitesGiveTheLastSegmentTheSiteRangeAndTheirStartValues) {
  PolymerStreamSetUp st({}, {"A"}, {{"Segments", "S1,S2"}, {"SITES", "2"}});
  ASSERT_TRUE(st.ok);
  // ASEG is a single text assigned once for each segment, so the last assignment stands and it
  // ends as S2. The site names are not given by the user: the option "2" becomes the range 1 to 2.
  EXPECT_EQ(st.Between(136, 139), (Lines{"136 SEGMENTS set S1\"S2\"", "137 ASEG text \"S1\"", "137 ASEG text \"S2\"",
                                         "138 NSITES integer 2", "139 SITES set 1\"2\""}));
  // Pairs run over the segments outside, the sites inside.
  EXPECT_EQ(st.Between(201, 201), (Lines{"201 ASSFRAC(S1, 1) integer 1", "201 ASSFRAC(S1, 2) integer 1",
                                         "201 ASSFRAC(S2, 1) integer 1", "201 ASSFRAC(S2, 2) integer 1"}));
  EXPECT_EQ(st.Between(190, 190), (Lines{"190 SFRAC(S1) integer 1", "190 SFRAC(S2) integer 1"}));
  EXPECT_EQ(st.Between(203, 203), (Lines{"203 ASMWN(1).LOWER integer 0", "203 ASMWN(2).LOWER integer 0"}));
  // The specification of MAX_SITES is recorded before its value. The site fractions start as equal
  // shares, 1 / 2 for each of two sites.
  ExpectAssignments(st.Between(227, 229), {{227, "MAX_SITES.SPEC", "specification", "4"},
                                           {228, "MAX_SITES", "real", "1"},
                                           {229, "SPFRAC(1)", "real", "0.5"},
                                           {229, "SPFRAC(2)", "real", "0.5"}});
  // Every start value and bound, with its count over two segments and two sites.
  const std::pair<int, int> counts[] = {{190, 2}, {191, 1}, {192, 1}, {193, 1}, {194, 2}, {195, 2}, {196, 1}, {197, 1},
                                        {198, 1}, {199, 2}, {200, 1}, {201, 4}, {202, 4}, {203, 2}, {204, 2}, {205, 2},
                                        {206, 4}, {207, 4}, {208, 2}, {209, 2}, {210, 2}, {211, 4}, {212, 4}, {213, 2},
                                        {214, 2}, {215, 2}, {216, 4}, {217, 2}, {218, 2}, {219, 2}, {220, 1}, {221, 1},
                                        {222, 2}, {223, 2}, {224, 2}, {225, 2}, {226, 2}, {227, 1}, {228, 1}, {229, 2}};
  // A count of 1 is a scalar, 2 an array over segments or over sites, and 4 one over pairs of
  // both. The ordinal is given as the message because the size alone would not tell which
  // statement is off.
  for (const auto& [ordinal, count] : counts) EXPECT_EQ(st.Between(ordinal, ordinal).size(), size_t(count)) << ordinal;
}

// The site count is the option read as a whole number: the digits that lead
// its first element, 0 where none do; the sites are the range 1 to it. A
// value that reads as other than it shows is taken with a note saying what
// it reads as, and a negative count gives no sites, with a note; only a
// count too large to build is refused as input, quoted as given, and gives
// none.
TEST(PolymerStreamSelections, TheSiteOptionIsReadAsAWholeNumberAndRefusedOnlyWhenTooLargeToBuild) {
  // The three outcomes are kept apart: what NSITES ends up holding, whether a message appears, and
  // whether the value counts as refused. A message does not imply a refusal.
  struct Case {
    const char* sites;
    int count;             // NSITES afterwards
    const char* reported;  // null for no message
    bool refused;
  };
  // A negative count remains in NSITES as read, -3 for "-3", while a refused one is replaced by 0.
  // The elements of "1,2" are quoted as "1, 2", and just the first is read. "10001abc" has its
  // leading digits read first and is then measured against the limit, so trailing text does not
  // hide a count that is too large.
  const Case cases[] = {
      {"3", 3, nullptr, false},
      {"12abc", 12, "SITES is 12abc, read as 12\n", false},
      {"1,2", 1, "SITES is 1, 2, read as 1\n", false},
      {"2.5", 2, "SITES is 2.5, read as 2\n", false},
      {"A", 0, "SITES is A, read as 0\n", false},
      {"-3", -3, "SITES is -3: the range 1 to -3 is empty; no sites are built\n", false},
      {"-2x", -2, "SITES is -2x, read as -2: the range 1 to -2 is empty; no sites are built\n", false},
      {"10001abc", 0, "SITES is 10001abc, above the limit of 10000 elements for any range; none are built\n", true},
      {"99999999999", 0, "SITES is 99999999999, above the limit of 10000 elements for any range; none are built\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sites);
    // The host keeps a running total, so the number before the set-up is noted and the difference
    // is checked. The test then does not depend on refusals by cases or tests that ran earlier.
    const int refused = host::UserValuesRefused();
    ::testing::internal::CaptureStderr();
    PolymerStreamSetUp st({}, {"A"}, {{"SITES", c.sites}});
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(st.ok);
    // The number of sites that can be built: a negative count stays negative in NSITES but gives
    // an empty set.
    const int sites = std::max(c.count, 0);
    ASSERT_EQ(st.Between(138, 138), Lines{"138 NSITES integer " + std::to_string(c.count)});
    EXPECT_EQ(st.s->SITES.v().SetSize(), sites);
    // The second proof of the site count, taken from a statement that runs over SITES: "12abc"
    // must give 12 fractions, and "-3" none.
    EXPECT_EQ(st.Between(229, 229).size(), static_cast<size_t>(sites)) << "one site fraction per site";
    EXPECT_EQ(host::UserValuesRefused() - refused, c.refused ? 1 : 0);
    // Each message ends in a line break, so counting the breaks counts the messages. The value
    // must cause a single one, or none at all, and not one for each statement that uses it.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), c.reported ? 1 : 0) << reported;
    if (c.reported) {
      // Only the end of the output is compared, which leaves room for whatever the host prints in
      // front of the message. The pointer must not be null here, since ends_with would read
      // through it.
      EXPECT_TRUE(reported.ends_with(c.reported)) << reported;
    }
  }
}

// ------------------------------------------------------------ distribution points

TEST(PolymerStreamDistribution, PointsLieEvenlyOnALogarithmicScaleAndTheirSetHoldsTheDistinctOnes) {
  // The distribution needs both switches. A stream with polymer must also have ZMOM and SFLOW
  // selected, which is why the options passed here are not left empty.
  PolymerStreamSetUp st(StreamSettings{{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}}, kComponents,
                        kReadAttributes);
  ASSERT_TRUE(st.ok);
  const Lines points = st.Between(231, 231);
  ASSERT_EQ(points.size(), 100u);
  // Point i is 10 to the power log10(100000) * i / 100, cut to a whole number, which makes 20
  // points per decade. i = 6 gives 10^0.3 = 1.995 and so 1, i = 7 gives 10^0.35 = 2.24 and so 2,
  // and i = 20 gives 10. The low points therefore repeat.
  const int first[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5, 5, 6, 7, 7, 8, 10};
  for (int i = 1; i <= 20; ++i)
    EXPECT_EQ(points[i - 1], "231 RARRAY(" + std::to_string(i) + ") integer " + std::to_string(first[i - 1]));
  // The ends of the decades are where cutting to a whole number is most delicate: a power that
  // came out a little short of 100 would be stored as 99.
  for (const auto& [i, value] : {std::pair{40, 100}, {60, 1000}, {80, 10000}, {100, 100000}})
    EXPECT_EQ(points[i - 1], "231 RARRAY(" + std::to_string(i) + ") integer " + std::to_string(value));
  // RSET is assigned twice around the points, empty at 230 and filled at 232, so the first and
  // last lines of the range are the two states of the set.
  const Lines sets = st.Between(230, 232);
  EXPECT_EQ(sets.front(), "230 RSET set ");
  const std::string last = sets.back();
  ASSERT_EQ(last.rfind("232 RSET set 1\"2\"3\"4\"5\"6\"7\"8\"10\"", 0), 0u) << last;
  // A quote ends each element, so the quotes count the members. The first 20 points hold 9
  // distinct values, 11 fewer than there are points, and the other 80 do not repeat: 100 - 11 =
  // 89.
  EXPECT_EQ(std::count(last.begin(), last.end(), '"'), 89);
  // The 19 characters are the last three members with their quotes, 5 + 1 + 5 + 1 + 6 + 1. They
  // show that the set keeps rising up to the upper limit itself.
  EXPECT_EQ(last.substr(last.size() - 19), "79432\"89125\"100000\"");
  // The inlet's weights, given 0 and then fixed, one per distinct point.
  EXPECT_EQ(st.Between(264, 264).size(), 89u);
  // The weights are indexed by the value of a point and not by its number, so duplicates share one
  // weight. The last index is 100000 and not 100.
  EXPECT_EQ(st.Between(265, 265).size(), 89u);
  EXPECT_EQ(st.Between(264, 264).front(), "264 IN_F.W(1) integer 0");
  EXPECT_EQ(st.Between(265, 265).back(), "265 IN_F.W(100000).SPEC specification 4");
}

// A count outside 0 to 10000 is refused and taken back: the default's 100
// points are built.
TEST(PolymerStreamDistribution, NoPointsWithoutTheSwitchOrAPolymerOrACount) {
  struct Case {
    StreamSettings settings;
    size_t points;
    bool reported;
  };
  // A count of 0 lies within the permitted range, so it gives no points and no message. The
  // refused counts, one below the range and one far above it, fall back to 100 and are reported.
  // The switches are again spelled in several ways, as case does not matter.
  const Case cases[] = {
      {{{"DISTRIBUTION", "Off"}, {"POLYMER_IN_STREAM", "Yes"}}, 0, false},
      {{{"DISTRIBUTION", "on"}}, 0, false},  // POLYMER_IN_STREAM takes its default "No"
      {{{"DISTRIBUTION", "ON"}, {"POLYMER_IN_STREAM", "YES"}, {"NPTSMWD", "0"}}, 0, false},
      {{{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}, {"NPTSMWD", "-5"}}, 100, true},
      {{{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}, {"NPTSMWD", "2000000000"}}, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.settings));
    ::testing::internal::CaptureStderr();
    PolymerStreamSetUp st(c.settings, kComponents, kReadAttributes);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(st.ok);
    EXPECT_EQ(st.Between(231, 231).size(), c.points);
    // Without points both assignments of RSET are made all the same and leave it empty. The index
    // set for RARRAY is read from its second-pass line, the last one with ordinal 56, because that
    // pass sees the final switches.
    if (c.points == 0) {
      EXPECT_EQ(st.Between(230, 232), (Lines{"230 RSET set ", "232 RSET set "}));
      EXPECT_EQ(st.Between(56, 56).back(), "56 KZ_RARRAY_SET1 set   (index set, pass 1)");
    }
    // The message is looked for by the name of the global, so other output on stderr would not
    // make a case fail.
    EXPECT_EQ(reported.find("NPTSMWD") != std::string::npos, c.reported) << reported;
  }
}

// An UPPER of 0 has the logarithm minus infinity: every point is 0. A
// negative one has none, and is refused and taken back: the points are
// those of the default 100000.
TEST(PolymerStreamDistribution, AnUpperLimitWithoutALogarithmGivesPointsOfZero) {
  // log10(0) is minus infinity and stays so when multiplied by i / 3, and 10 to that power is 0.
  // All three elements are still assigned, while the set keeps the single distinct value 0.
  PolymerStreamSetUp zero({{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}, {"NPTSMWD", "3"}, {"UPPER", "0"}},
                          kComponents, kReadAttributes);
  ASSERT_TRUE(zero.ok);
  EXPECT_EQ(zero.Between(230, 232), (Lines{"230 RSET set ", "231 RARRAY(1) integer 0", "231 RARRAY(2) integer 0",
                                           "231 RARRAY(3) integer 0", "232 RSET set 0\""}));
  ::testing::internal::CaptureStderr();
  PolymerStreamSetUp negative(
      {{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}, {"NPTSMWD", "3"}, {"UPPER", "-100"}}, kComponents,
      kReadAttributes);
  const std::string reported = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(negative.ok);
  EXPECT_NE(reported.find("UPPER is -100"), std::string::npos) << reported;
  // The default limit has the logarithm 5, so the three points are 10^(5/3) = 46.4, 10^(10/3) =
  // 2154.4 and 10^5, each cut to a whole number. The refused limit leaves NPTSMWD at the 3 that
  // was given.
  EXPECT_EQ(negative.Between(230, 232),
            (Lines{"230 RSET set ", "231 RARRAY(1) integer 46", "231 RARRAY(2) integer 2154",
                   "231 RARRAY(3) integer 100000", "232 RSET set 46\"2154\"100000\""}));
}

// UPPER bounds the values of the points, not how many there are: one at the
// end of an int is taken without a word, its points on the scale up to it.
TEST(PolymerStreamDistribution, AnUpperLimitAtTheEndOfAnIntIsTaken) {
  const double upper = 2147483647.0;
  // Taken before the set-up for the same reason as in the site test: the host's total runs on from
  // one test to the next, and only an unchanged total shows that the limit was accepted.
  const int refusedBefore = host::UserValuesRefused();
  ::testing::internal::CaptureStderr();
  PolymerStreamSetUp st(
      {{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}, {"NPTSMWD", "3"}, {"UPPER", "2147483647"}}, kComponents,
      kReadAttributes);
  const std::string reported = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(st.ok);
  EXPECT_EQ(host::UserValuesRefused(), refusedBefore) << reported;
  EXPECT_EQ(reported.find("UPPER"), std::string::npos) << reported;
  Lines points = {"230 RSET set "};
  std::string distinct;
  for (int i = 1; i <= 3; ++i) {
    // Worked out by the formula instead of written as literals, since rounding in log10 and pow
    // can move the last point by a unit. The first two are 1290 and 1664510. The result is held in
    // a long long, so that a value above the int range would be caught by the next check and not
    // lost in the conversion.
    const auto point = static_cast<long long>(std::pow(10.0, std::log10(upper) * i / 3.0));
    ASSERT_LE(point, 2147483647LL);
    points.push_back("231 RARRAY(" + std::to_string(i) + ") integer " + std::to_string(point));
    // The points are far enough apart to differ, so the expected set simply lists all three.
    distinct += std::to_string(point) + "\"";
  }
  points.push_back("232 RSET set " + distinct);
  EXPECT_EQ(st.Between(230, 232), points);
}

// ------------------------------------------------------------ port sets and specifications

TEST(PolymerStreamSpecifications, AStreamWithoutPolymerOrCatalystLeavesThePortsAlone) {
  // In the second case a catalyst is present and an attribute is selected, but no SITES option is
  // given. That is enough to leave out both the port sets and the specifications, CPSFRAC
  // included, although that one does not run over sites.
  for (const StreamSettings& settings :
       {StreamSettings{}, StreamSettings{{"CATALYST_IN_STREAM", "Yes"}}}) {  // a catalyst without sites
    PolymerStreamSetUp st(settings, {"A"}, {{"CATA-ATT", "CPSFLOW"}});
    ASSERT_TRUE(st.ok);
    EXPECT_TRUE(st.Between(233, 326).empty()) << ::testing::PrintToString(st.Between(233, 326));
  }
}

TEST(PolymerStreamSpecifications, ACatalystFeedHandsOnItsSetsAndFixesTheSelectedCatalystAttributes) {
  // The attributes fall into two groups: CPSFLOW and CDSFLOW describe the catalyst as a whole and
  // go to CATATTS, the other five exist for each site and go to CATSITEATTS.
  const StreamSettings options = {{"SITES", "2"},
                                  {"CATA-ATT", "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW,P0FLOW,PT0FLOW,CIONFLOW"}};
  // The selections keep their own order.
  const Lines sets = {"233 IN_F.SITES set 1\"2\"",
                      "234 IN_F.CATATTS set CPSFLOW\"CDSFLOW\"",
                      "235 IN_F.CATSITEATTS set CVSFLOW\"CISFLOW\"P0FLOW\"PT0FLOW\"CIONFLOW\"",
                      "236 OUT_P.SITES set 1\"2\"",
                      "237 OUT_P.CATATTS set CPSFLOW\"CDSFLOW\"",
                      "238 OUT_P.CATSITEATTS set CVSFLOW\"CISFLOW\"P0FLOW\"PT0FLOW\"CIONFLOW\""};
  // The expected specifications in journal order: first the two scalars, then five arrays with
  // both sites of one array before the next array begins, giving 2 + 5 * 2 = 12 lines.
  Lines fixed = {"239 CPSFRAC.SPEC specification 4", "240 CDSFRAC.SPEC specification 4"};
  for (const auto& [ordinal, array] :
       {std::pair{241, "CVSFRAC"}, {242, "CISFRAC"}, {243, "P0FLOW"}, {244, "PT0FLOW"}, {245, "CIONFLOW"}})
    for (int j : {1, 2})
      fixed.push_back(std::to_string(ordinal) + " " + array + "(" + std::to_string(j) + ").SPEC specification 4");

  PolymerStreamSetUp feed({{"CATALYST_IN_STREAM", "Yes"}}, {"A"}, options);
  ASSERT_TRUE(feed.ok);
  Lines expected = sets;
  expected.insert(expected.end(), fixed.begin(), fixed.end());
  EXPECT_EQ(feed.Between(233, 326), expected);

  // The same stream with a connected inlet still hands the sets to both ports, but fixes none of
  // the values.
  PolymerStreamSetUp connected({{"CATALYST_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"}}, {"A"}, options);
  ASSERT_TRUE(connected.ok);
  EXPECT_EQ(connected.Between(233, 326), sets);

  // With two attributes selected, only their own statements remain, 240 and 243. The ordinals do
  // not close up, so a gap means that a guard did not hold. Filtering to 239 to 245 leaves the
  // port sets out of the comparison.
  PolymerStreamSetUp some({{"CATALYST_IN_STREAM", "Yes"}}, {"A"}, {{"SITES", "1"}, {"CATA-ATT", "CDSFLOW,P0FLOW"}});
  ASSERT_TRUE(some.ok);
  EXPECT_EQ(Ordinals(some.Between(233, 326), 239, 245),
            (Lines{"240 CDSFRAC.SPEC specification 4", "243 P0FLOW(1).SPEC specification 4"}));
}

// The catalyst sets are handed on too, although CATALYST_IN_STREAM keeps its default "No". RSET is
// among the sets while empty, because DISTRIBUTION is off.
TEST(PolymerStreamSpecifications, APolymerHandsAllNineSetsToBothPortsAndAConnectedOneFixesNothing) {
  PolymerStreamSetUp st({{"POLYMER_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"}}, {"A"},
                        {{"Segments", "S1"},
                         {"SITES", "1"},
                         {"POLY-ATT", "ZMOM,SFLOW,SZMOM,SSMOM,SSFLOW"},
                         {"CATA-ATT", "CPSFLOW,P0FLOW"}});
  ASSERT_TRUE(st.ok);
  const std::pair<const char*, const char*> sets[] = {{"SEGMENTS", "S1\""},
                                                      {"RSET", ""},
                                                      {"SITES", "1\""},
                                                      {"ATTS", "ZMOM\""},
                                                      {"SEGATTS", "SFLOW\""},
                                                      {"SITEATTS", "SZMOM\"SSMOM\""},
                                                      {"SITESEGATTS", "SSFLOW\""},
                                                      {"CATATTS", "CPSFLOW\""},
                                                      {"CATSITEATTS", "P0FLOW\""}};
  Lines expected;
  for (const char* port : {"IN_F", "OUT_P"})
    for (const auto& [set, value] : sets)
      expected.push_back(std::to_string(246 + expected.size()) + " " + port + "." + set + " set " + value);
  EXPECT_EQ(st.Between(233, 326), expected);
}

// A polymer feed without sites: DPN and the segment fractions always, the
// rest by the attributes selected.
TEST(PolymerStreamSpecifications, APolymerFeedWithoutSitesFixesWhatItsAttributesName) {
  struct Case {
    const char* selected;
    Lines expected;  // after 266 DPN and 267 SFRAC(S1), SFRAC(S2)
  };
  // The live flows LSFLOW and LEFLOW work only as a pair: LSFLOW alone adds nothing, and both
  // together add 278 to 281. LSMOM has a guard of its own and brings LDPW at 282 without LEFLOW.
  // The last case shows the arrays over segments, with both segments listed for one array before
  // the next.
  const Case cases[] = {
      {"ZMOM,SFLOW", {}},
      {"ZMOM,SFLOW,LSFLOW", {}},  // the live polymer wants both live flows
      {"ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,FRAGFLOW,HTHFLOW,LSMOM,LSFLOW",
       {"268 DPW.SPEC specification 4", "269 DPZ.SPEC specification 4", "270 FLCB.SPEC specification 4",
        "271 FSCB.SPEC specification 4", "272 FRAGFLOW.SPEC specification 4", "273 HTHFRAC.SPEC specification 4",
        "282 LDPW.SPEC specification 4"}},
      {"ZMOM,SFLOW,CIS-FLOW,TRANSFLO,TDBFLOW,XFLOW,LSFLOW,LEFLOW",
       {"274 CIS_FRAC(S1).SPEC specification 4", "274 CIS_FRAC(S2).SPEC specification 4",
        "275 TRANSFRA(S1).SPEC specification 4", "275 TRANSFRA(S2).SPEC specification 4",
        "276 TDBFRAC(S1).SPEC specification 4", "276 TDBFRAC(S2).SPEC specification 4",
        "277 XDENSITY(S1).SPEC specification 4", "277 XDENSITY(S2).SPEC specification 4",
        "278 LEFRAC(S1).SPEC specification 4", "278 LEFRAC(S2).SPEC specification 4",
        "279 LSFRAC(S1).SPEC specification 4", "279 LSFRAC(S2).SPEC specification 4", "280 LPFRAC.SPEC specification 4",
        "281 LDPN.SPEC specification 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    // Solid-Only has no phase sub-model, so none is told of the polymer and the range up to 326
    // holds nothing but the feed's specifications.
    PolymerStreamSetUp st({{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Solid-Only"}}, {"A"},
                          {{"Segments", "S1,S2"}, {"POLY-ATT", c.selected}});
    ASSERT_TRUE(st.ok);
    Lines expected = {"266 DPN.SPEC specification 4", "267 SFRAC(S1).SPEC specification 4",
                      "267 SFRAC(S2).SPEC specification 4"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(st.Between(264, 326), expected);
  }
}

TEST(PolymerStreamSpecifications, APolymerFeedWithSitesFixesEachFamilyWhoseFlowsAreSelected) {
  // The selection mixes complete and incomplete pairs. ASSFLOW with ASEFLOW brings 296 to 299,
  // whereas LSSFLOW and DSSFLOW lack their partners and bring nothing. DSSMOM still fixes DSDPW by
  // itself, and the catalyst attributes are fixed at 307 and 309 under the polymer's statements
  // although no catalyst switch is set.
  PolymerStreamSetUp st({{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Solid-Only"}}, {"A"},
                        {{"Segments", "S1,S2,S3"},
                         {"SITES", "2"},
                         {"POLY-ATT", "SZMOM,SSFLOW,ASSFLOW,ASEFLOW,LSSFLOW,DSSMOM,DSSFLOW,SATFLOW"},
                         {"CATA-ATT", "CDSFLOW,CISFLOW"}});
  ASSERT_TRUE(st.ok);
  auto perSite = [](int ordinal, const std::string& array) {
    return Lines{std::to_string(ordinal) + " " + array + "(1).SPEC specification 4",
                 std::to_string(ordinal) + " " + array + "(2).SPEC specification 4"};
  };
  // Segments form the outer loop and sites the inner one, as in the journal. With three segments
  // and two sites there are six lines, and an exchange of the two index ranges would change the
  // lines.
  auto perPair = [](int ordinal, const std::string& array) {
    Lines lines;
    for (const char* s : {"S1", "S2", "S3"})
      for (int j : {1, 2})
        lines.push_back(std::to_string(ordinal) + " " + array + "(" + s + ", " + std::to_string(j) +
                        ").SPEC specification 4");
    return lines;
  };
  const Lines expected = Join({perSite(283, "SDPN"),
                               perPair(284, "SSFRAC"),
                               perSite(285, "SPFRAC"),
                               perSite(290, "SATFRAC"),
                               perPair(296, "ASSFRAC"),
                               perPair(297, "ASEFRAC"),
                               perSite(298, "ASPFRAC"),
                               perSite(299, "ASDPN"),
                               perSite(305, "DSDPW"),
                               {"307 CDSFRAC.SPEC specification 4"},
                               perSite(309, "CISFRAC")});
  EXPECT_EQ(st.Between(264, 326), expected);
}

// Each specification a polymer feed makes by its attributes, under the names
// that guard it alone: every guard is tried on its own beside the attributes
// every feed reads (with a third moment, the second its row reads too), and
// a feed fixes what each guard that the selection holds names, and nothing
// else.
TEST(PolymerStreamSpecifications, APolymerFeedFixesEachValueUnderItsOwnGuard) {
  // What a specification runs over, which decides how many lines it leaves with two segments and
  // two sites: 1, 2, 2 or 4.
  enum Over { kOnce, kEachSegment, kEachSite, kEachPair };
  // One specification with the attributes that must all be selected before it is made. Names
  // listed together are joined by "and"; the tables have no row with alternatives.
  struct Guarded {
    int ordinal;
    std::vector<std::string> names;  // all of them
    const char* fixed;
    Over over;
  };
  // Specifications of a feed without sites. 278 to 281 share one pair of names, so trying any of
  // these rows must fix all four. DPN and the segment fractions are not listed, since they do not
  // depend on a further attribute.
  const std::vector<Guarded> composite = {
      {268, {"SMOM"}, "DPW", kOnce},
      {269, {"TMOM"}, "DPZ", kOnce},
      {270, {"LCB"}, "FLCB", kOnce},
      {271, {"SCB"}, "FSCB", kOnce},
      {272, {"FRAGFLOW"}, "FRAGFLOW", kOnce},
      {273, {"HTHFLOW"}, "HTHFRAC", kOnce},
      {274, {"CIS-FLOW"}, "CIS_FRAC", kEachSegment},
      {275, {"TRANSFLO"}, "TRANSFRA", kEachSegment},
      {276, {"TDBFLOW"}, "TDBFRAC", kEachSegment},
      {277, {"XFLOW"}, "XDENSITY", kEachSegment},
      {278, {"LSFLOW", "LEFLOW"}, "LEFRAC", kEachSegment},
      {279, {"LSFLOW", "LEFLOW"}, "LSFRAC", kEachSegment},
      {280, {"LSFLOW", "LEFLOW"}, "LPFRAC", kOnce},
      {281, {"LSFLOW", "LEFLOW"}, "LDPN", kOnce},
      {282, {"LSMOM"}, "LDPW", kOnce},
  };
  // The counterpart for a feed with sites, starting at 286 because 283 to 285 come with the
  // attributes each such feed reads. Live, aggregate-like families repeat one pattern: four rows
  // under a pair of flows, followed by one row under a second moment.
  const std::vector<Guarded> onSites = {
      {286, {"SSMOM"}, "SDPW", kEachSite},
      {287, {"STMOM"}, "SDPZ", kEachSite},
      {288, {"SLCB"}, "SFLCB", kEachSite},
      {289, {"SSCB"}, "SFSCB", kEachSite},
      {290, {"SATFLOW"}, "SATFRAC", kEachSite},
      {291, {"LSSFLOW", "LSEFLOW"}, "LSSFRAC", kEachPair},
      {292, {"LSSFLOW", "LSEFLOW"}, "LSEFRAC", kEachPair},
      {293, {"LSSFLOW", "LSEFLOW"}, "LSPFRAC", kEachSite},
      {294, {"LSSFLOW", "LSEFLOW"}, "LSDPN", kEachSite},
      {295, {"LSSMOM"}, "LSDPW", kEachSite},
      {296, {"ASSFLOW", "ASEFLOW"}, "ASSFRAC", kEachPair},
      {297, {"ASSFLOW", "ASEFLOW"}, "ASEFRAC", kEachPair},
      {298, {"ASSFLOW", "ASEFLOW"}, "ASPFRAC", kEachSite},
      {299, {"ASSFLOW", "ASEFLOW"}, "ASDPN", kEachSite},
      {300, {"ASSMOM"}, "ASDPW", kEachSite},
      {301, {"DSSFLOW", "DSEFLOW"}, "DSSFRAC", kEachPair},
      {302, {"DSSFLOW", "DSEFLOW"}, "DSEFRAC", kEachPair},
      {303, {"DSSFLOW", "DSEFLOW"}, "DSPFRAC", kEachSite},
      {304, {"DSSFLOW", "DSEFLOW"}, "DSDPN", kEachSite},
      {305, {"DSSMOM"}, "DSDPW", kEachSite},
  };
  // What a row fixes, segments outside and sites inside.
  auto fixes = [](const Guarded& row) {
    const std::string at = std::to_string(row.ordinal) + " " + row.fixed, spec = ".SPEC specification 4";
    switch (row.over) {
      case kOnce:
        return Lines{at + spec};
      case kEachSegment:
        return Lines{at + "(S1)" + spec, at + "(S2)" + spec};
      case kEachSite:
        return Lines{at + "(1)" + spec, at + "(2)" + spec};
      case kEachPair:
        return Lines{at + "(S1, 1)" + spec, at + "(S1, 2)" + spec, at + "(S2, 1)" + spec, at + "(S2, 2)" + spec};
    }
    // Reached by none of the four enumerators; it gives the function a return value for any other
    // number the enum type could hold.
    return Lines{};
  };
  struct Family {
    // A reference to one of the two tables above, which are locals declared before families and so
    // outlive it.
    const std::vector<Guarded>& rows;
    const char* sites;
    const char* read;  // what every feed of the family reads
    // Attributes that need another one beside them: a third moment is read together with the
    // second, so selecting TMOM without SMOM would stop the set-up.
    std::map<std::string, std::string> alsoRead;
  };
  const Family families[] = {{composite, "", "ZMOM,SFLOW", {{"TMOM", "SMOM"}}},
                             {onSites, "2", "SZMOM,SSFLOW", {{"STMOM", "SSMOM"}}}};
  for (const Family& family : families) {
    // The compared range is taken from the table itself, which keeps the specifications made for
    // each feed, such as 266 and 267, out of it.
    const int first = family.rows.front().ordinal, last = family.rows.back().ordinal;
    for (const Guarded& tried : family.rows) {
      std::vector<std::string> selected = tried.names;
      // Runs over the tried names and not over selected, because appending to the vector being
      // walked would invalidate its iterators.
      for (const std::string& name : tried.names)
        if (family.alsoRead.count(name)) selected.push_back(family.alsoRead.at(name));
      std::string selection = family.read;
      for (const std::string& name : selected) selection += "," + name;
      SCOPED_TRACE(selection);
      StreamSettings options = {{"Segments", "S1,S2"}, {"POLY-ATT", selection}};
      // The family without sites has an empty string here, whose first character is the
      // terminating zero and thus false, so the option is left out altogether instead of being
      // passed as an empty element.
      if (*family.sites) options.push_back({"SITES", family.sites});
      PolymerStreamSetUp st({{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Solid-Only"}}, {"A"}, options);
      ASSERT_TRUE(st.ok);
      Lines expected;
      // The expectation comes from the whole table and not from the tried row alone. Trying TMOM
      // selects "ZMOM,SFLOW,TMOM,SMOM", and both 268 DPW and 269 DPZ must appear; a row whose
      // guard is too loose would show up as an extra line.
      for (const Guarded& row : family.rows)
        if (std::all_of(row.names.begin(), row.names.end(), [&](const std::string& name) {
              return std::find(selected.begin(), selected.end(), name) != selected.end();
            })) {
          const Lines lines = fixes(row);
          expected.insert(expected.end(), lines.begin(), lines.end());
        }
      EXPECT_EQ(st.Between(first, last), expected);
    }
  }
}

// The first phase condition that holds picks the sub-model told of the
// polymer; a connected inlet picks none.
TEST(PolymerStreamSpecifications, ThePhaseSubModelOfAPolymerFeedIsToldOfThePolymerAndItsSegments) {
  // The ordinal is that of the switch; the statement handing over the segments follows at the next
  // one. The models therefore lie two apart, from 313 to 324, and 325 and 326 are left to the
  // sensor.
  struct Case {
    const char* phases;
    const char* model;
    int ordinal;
  };
  const Case cases[] = {{"Vapor-Only", "PVAP", 313},
                        {"Liquid-Only", "PLIQ", 315},
                        {"Liquid-FreeWater", "PLIQW", 317},
                        {"Vapor-Liquid", "PFLASH2", 319},
                        {"Vapor-Liquid-FreeWater", "PFLASH2W", 321},
                        {"Vapor-Liquid-Liquid", "PFLASH3", 323}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    PolymerStreamSetUp st({{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", c.phases}}, {"A", "Water"},
                          {{"Segments", "S1"}, {"POLY-ATT", "ZMOM,SFLOW"}});
    ASSERT_TRUE(st.ok);
    const std::string element = std::string(c.model) + "(1)";
    // Comparing the whole range 313 to 326 shows that one model is told and the other five are
    // not. The stream's switch was given as "Yes", while the model receives the text "yes".
    EXPECT_EQ(st.Between(313, 326), (Lines{std::to_string(c.ordinal) + " " + element + ".POLYMERPROP text \"yes\"",
                                           std::to_string(c.ordinal + 1) + " " + element + ".SEGMENTS set S1\""}));
  }
  PolymerStreamSetUp connected({{"POLYMER_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"}}, {"A"}, kReadAttributes);
  ASSERT_TRUE(connected.ok);
  // With the inlet connected neither the feed's specifications and weights nor the sub-model
  // statements are made; the range starts at 264 to take in all of them.
  EXPECT_TRUE(connected.Between(264, 326).empty());
}

// An active sensor is given the stream's phases, and of a polymer stream its
// segments, whether or not the inlet is connected.
TEST(PolymerStreamSpecifications, AnActiveSensorIsGivenThePhasesAndToldOfThePolymer) {
  PolymerStreamSetUp feed({{"SENSORACTIVE", "Yes"}, {"VALIDPHASES", "Vapor-Only"}}, {"A"});
  ASSERT_TRUE(feed.ok);
  EXPECT_EQ(feed.Between(129, 129), Lines{"129 SSENSOR(1).VALIDPHASES text \"Vapor-Only\""});
  // The phases reach the sensor of any stream, but the polymer switch and the segments need a
  // polymer; this stream has none.
  EXPECT_TRUE(feed.Between(313, 326).empty());

  PolymerStreamSetUp polymer({{"SENSORACTIVE", "yes"}, {"POLYMER_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"}}, {"A"},
                             {{"Segments", "S1,S2"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  ASSERT_TRUE(polymer.ok);
  EXPECT_EQ(polymer.Between(129, 129), Lines{"129 SSENSOR(1).VALIDPHASES text \"Vapor-Liquid\""});
  // Only the sensor's two statements remain in the range. The connected inlet has no phase
  // sub-model to tell, and the sensor is told regardless.
  EXPECT_EQ(polymer.Between(313, 326),
            (Lines{"325 SSENSOR(1).POLYMER_IN_STREAM text \"yes\"", "326 SSENSOR(1).SEGMENTS set S1\"S2\""}));
}

}  // namespace
