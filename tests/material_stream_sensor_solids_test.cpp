// The material stream's link to its sensor (block 145) and its solid
// substreams (block 146): when the link exists, the NC and CI substreams'
// property calls at a free inlet and the copies from a connected one, what
// passes from inlet to outlet over the substreams, components, intervals and
// attribute items, in their order; bad substream, interval and attribute
// input.
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "support/material_stream_body.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;
using Settings = FactorySession::Settings;

// The lines of `statement` among `written`.
Lines LinesOfStatement(const Lines& written, const std::string& statement) {
  Lines lines;
  for (const std::string& line : written)
    if (line.rfind(statement + ",", 0) == 0 || line.rfind(statement + "[", 0) == 0) lines.push_back(line);
  return lines;
}

// "KZ_Eqn<k>, 146: opMinus OUT_P.<member>(index) IN_F.<member>(index)" for each index.
Lines Copies(int k, const std::string& member, const Lines& indices) {
  Lines lines;
  for (const std::string& index : indices)
    lines.push_back("KZ_Eqn" + std::to_string(k) + ", 146: opMinus OUT_P." + member + "(" + index + ") IN_F." + member +
                    "(" + index + ")");
  return lines;
}

// "1, A", "1, B", ... : the first index fixed, the rest each of `items`.
Lines Prefixed(const std::string& first, const Lines& items) {
  Lines lines;
  for (const std::string& item : items) lines.push_back(first + ", " + item);
  return lines;
}

// A stream with solids: the flowsheet's lists NC1 (COAL, ASH) and CI1 (CAO)
// and the stream class holding both kinds with size distributions.
struct SolidsSession : FactorySession {
  SolidsSession() : FactorySession("MATERIALSTREAM", {"A", "B"}) {
    sheet.DefineComponentList("NC1", {"COAL", "ASH"});
    sheet.DefineComponentList("CI1", {"CAO"});
  }
  static Settings Solids(const Settings& settings) {
    return With({{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MCINCPSD"}}, settings);
  }
  bool SetUp(const Settings& settings) { return FactorySession::SetUp(Solids(settings)); }
  ReportedSetUp SetUpReporting(const Settings& settings) { return ::SetUpReporting(*this, Solids(settings)); }
};

const Lines kIntervals = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// ------------------------------------------------------------ sensor link

// The link exists for an active sensor of a connected stream that computes
// the phase properties of vapour and liquid; options compared ignoring case.
TEST(MaterialStreamSensorLink, TheSensorsVapourFractionIsTheStreamsWhereItComputesBothPhases) {
  struct Case {
    const char* name;
    Settings settings;
    bool linked;
  };
  const Settings active = {{"SENSORACTIVE", "Yes"}, {"IN_F.CONNECTED", "true"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}};
  auto with = [&](const Settings& more) { return With(active, more); };
  const Case cases[] = {
      {"vapour and liquid", active, true},
      {"option texts in any case", with({{"SENSORACTIVE", "yes"}, {"SSENSOR(1).CALCPHASEPROPS", "YES"}}), true},
      {"vapour, liquid and free water", with({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}), true},
      {"two liquids, the sensor's own phases", with({{"SSENSOR(1).VALIDPHASES", "vapor-liquid-liquid"}}), true},
      {"liquid only", with({{"VALIDPHASES", "Liquid-Only"}}), false},
      {"vapour only", with({{"SSENSOR(1).VALIDPHASES", "Vapor-Only"}}), false},
      {"no phase properties", with({{"SSENSOR(1).CALCPHASEPROPS", "No"}}), false},
      {"a free inlet", with({{"IN_F.CONNECTED", "false"}}), false},
      {"no sensor", {{"IN_F.CONNECTED", "true"}}, false},
      {"no mixed substream", with({{"MIXEDSUBSTREAM", "No"}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", {"A", "B"});
    ASSERT_TRUE(s.SetUp(c.settings));
    EXPECT_EQ(s.Written(145, 145), c.linked ? Lines{"KZ_Eqn341, 145: opMinus VF SSENSOR(1).VF"} : Lines{});
    ExpectAgreement(*s.model);
  }
}

// The switch turned on after the assignments: no sensor exists to link; the
// counting pass says so once and neither pass reads it.
TEST(MaterialStreamSensorLink, ASensorTheAssignmentsDidNotMakeIsReportedNotRead) {
  FactorySession s("MATERIALSTREAM", {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"IN_F.CONNECTED", "true"}}));
  auto* stream = dynamic_cast<KZ_MATERIALSTREAM*>(s.model);
  ASSERT_NE(stream, nullptr);
  stream->SENSORACTIVE.AssignUser(YWValue("Yes"));
  const FactorySession::Reported reported = s.EquationsAgain();
  EXPECT_EQ(reported.diagnostics, 1) << reported.text;
  EXPECT_NE(reported.text.find("\"KZ_Eqn341\" reads SSENSOR(1), which does not exist"), std::string::npos)
      << reported.text;
  EXPECT_EQ(s.Written(145, 145), Lines{});
  ExpectAgreement(*s.model);
}

// ------------------------------------------------------------ solids

// A free inlet: the enthalpy and density of substream 1 from the calls, the
// volume of each outlet substream from that density, then what passes from
// inlet to outlet; the analyses copied in the order PROX, ULT, GEN, SULF.
TEST(MaterialStreamSolidEquations, AFreeInletsSubstreamsTakeTheirPropertiesFromTheCalls) {
  SolidsSession s;
  ASSERT_TRUE(s.SetUp({{"PROXANALCOMPS", "COAL,ASH"},
                       {"ULTANALCOMPS", "COAL"},
                       {"SULFANALCOMPS", "ASH"},
                       {"GENANALCOMPS", "COAL"},
                       {"GENANALATTS", "ELEM1,ELEM2"}}));
  const Lines written = s.Written(146, 146);
  const Lines proximate = {"ASH", "FC", "MOISTURE", "VM"};
  const Lines ultimate = {"ASH", "CARBON", "CHLORINE", "HYDROGEN", "NITROGEN", "OXYGEN", "SULFUR"};
  const Lines sulfur = {"ORGANIC", "PYRITIC", "SULFATE"};
  Lines nc = {"KZ_Eqn342[1], 146: CALL", "KZ_Eqn343[1], 146: CALL",
              "KZ_Eqn344, 146: opMinus OUT_P.VM_NC(1) opDivide 0.001 RHOM_NC"};
  nc = Join({nc, Copies(347, "FM_NC", {"1"}), Copies(348, "T_NC", {"1"}), Copies(349, "ZM_NC", {"1, COAL", "1, ASH"}),
             Copies(350, "PSD_NC", Prefixed("1", kIntervals)),
             Copies(351, "PROXANAL", Join({Prefixed("1, COAL", proximate), Prefixed("1, ASH", proximate)})),
             Copies(352, "ULTANAL", Prefixed("1, COAL", ultimate)),
             Copies(353, "GENANAL", {"1, COAL, ELEM1", "1, COAL, ELEM2"}),
             Copies(354, "SULFANAL", Prefixed("1, ASH", sulfur))});
  Lines ci = {"KZ_Eqn355[1], 146: CALL", "KZ_Eqn356[1], 146: CALL",
              "KZ_Eqn357, 146: opMinus OUT_P.V_CI(1) opDivide 1 RHO_CI"};
  ci = Join({ci, Copies(360, "F_CI", {"1"}), Copies(361, "T_CI", {"1"}), Copies(362, "Z_CI", {"1, CAO"}),
             Copies(363, "PSD_CI", Prefixed("1", kIntervals))});
  EXPECT_EQ(written, Join({nc, ci}));

  // Array arguments with the component fastest, the analyses in the order
  // PROX, ULT, SULF, GEN.
  auto analysis = [](const std::string& name, const Lines& components, const Lines& items) {
    std::string text;
    for (const std::string& item : items)
      for (const std::string& c : components) text += " OUT_P." + name + "(1, " + c + ", " + item + ")";
    return text;
  };
  const std::string ncInputs = "IN_F.T_NC(1) P OUT_P.ZM_NC(1, COAL) OUT_P.ZM_NC(1, ASH)" +
                               analysis("PROXANAL", {"COAL", "ASH"}, proximate) +
                               analysis("ULTANAL", {"COAL"}, ultimate) + analysis("SULFANAL", {"ASH"}, sulfur) +
                               analysis("GENANAL", {"COAL"}, {"ELEM1", "ELEM2"});
  const std::string ciInputs = "IN_F.T_CI(1) P OUT_P.Z_CI(1, CAO)";
  std::vector<FactorySession::Call> calls;
  for (const auto& call : s.Calls())
    if (call.statement.rfind("KZ_Eqn3", 0) == 0) calls.push_back(call);
  ASSERT_EQ(calls.size(), 4u);
  const struct {
    const char* statement;
    int callId;
    std::string arguments;
  } expected[] = {
      {"KZ_Eqn342", 91022480, ncInputs + " -> OUT_P.HM_NC(1)"},
      {"KZ_Eqn343", 91023496, ncInputs + " -> RHOM_NC"},
      {"KZ_Eqn355", 91030512, ciInputs + " -> OUT_P.H_CI(1)"},
      {"KZ_Eqn356", 91031136, ciInputs + " -> RHO_CI"},
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(expected[i].statement);
    EXPECT_EQ(calls[i].statement, expected[i].statement);
    EXPECT_EQ(calls[i].callId, expected[i].callId);
    EXPECT_EQ(calls[i].flag, 0);
    EXPECT_EQ(calls[i].mode, 0);
    EXPECT_EQ(calls[i].arguments, expected[i].arguments);
  }
  ExpectAgreement(*s.model);
}

// A connected inlet hands its enthalpies and volumes on, over the
// substreams both ports hold, the stream's, which it hands them; no call.
// A port given other substreams is refused (the driver's tables).
TEST(MaterialStreamSolidEquations, AConnectedInletHandsOnWhatBothPortsHold) {
  SolidsSession s;
  ASSERT_TRUE(s.SetUp(
      {{"IN_F.CONNECTED", "true"}, {"CAUSR1COMPS", "CAO"}, {"CAUSRECOMPS", "CAO"}, {"CAUSRATTS", "ELEM1,ELEM2"}}));
  const Lines written = s.Written(146, 146);
  const Lines nc = Join({Copies(345, "HM_NC", {"1"}), Copies(346, "VM_NC", {"1"}), Copies(347, "FM_NC", {"1"}),
                         Copies(348, "T_NC", {"1"}), Copies(349, "ZM_NC", {"1, COAL", "1, ASH"}),
                         Copies(350, "PSD_NC", Prefixed("1", kIntervals))});
  const Lines ci =
      Join({Copies(358, "H_CI", {"1"}), Copies(359, "V_CI", {"1"}), Copies(360, "F_CI", {"1"}),
            Copies(361, "T_CI", {"1"}), Copies(362, "Z_CI", {"1, CAO"}),
            Copies(363, "PSD_CI", Prefixed("1", kIntervals)), Copies(364, "CAUSR1", {"1, CAO, ELEM1", "1, CAO, ELEM2"}),
            Copies(373, "CAUSRE", {"1, CAO, ELEM1", "1, CAO, ELEM2"})});
  EXPECT_EQ(written, Join({nc, ci}));
  ExpectAgreement(*s.model);
}

// The size distributions pass over the intervals both ports have: each
// port's switch times the flowsheet's count. A port's switch is the one the
// stream gives it: another, outside 0..1 or 0, is refused, and the port
// builds on the stream's, 1, as without the user's value, so the
// distribution passes. A flowsheet count beyond what can be built is
// refused: the default's 10 intervals pass.
TEST(MaterialStreamSolidEquations, SizeDistributionsPassOverTheIntervalsBothPortsHave) {
  struct Case {
    const char* name;
    Settings settings;
    size_t nc, ci;  // copies of each kind's distribution
  };
  const Case cases[] = {
      {"an outlet switch outside 0..1", {{"OUT_P.PSDNC", "2"}, {"OUT_P.PSDCI", "2"}}, 10, 10},
      {"four intervals", {{"NINTERVALSNC", "4"}}, 4, 10},
      {"an inlet's switch of 0", {{"IN_F.PSDNC", "0"}}, 10, 10},
      {"an outlet's switch far beyond 1", {{"OUT_P.PSDCI", "2000"}}, 10, 10},
      {"a flowsheet count beyond what can be built", {{"NINTERVALSNC", "2000000"}}, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolidsSession s;
    const ReportedSetUp reported = s.SetUpReporting(c.settings);
    ASSERT_TRUE(reported.setUp) << reported.text;
    const Lines written = s.Written(146, 146);
    EXPECT_EQ(LinesOfStatement(written, "KZ_Eqn350").size(), c.nc);
    EXPECT_EQ(LinesOfStatement(written, "KZ_Eqn363").size(), c.ci);
    ExpectAgreement(*s.model);
  }
}

// Which groups exist: solids present, then each kind by the stream's own set
// of substreams, whatever the ports hold.
TEST(MaterialStreamSolidEquations, EachKindFollowsTheStreamsOwnSubstreams) {
  struct Case {
    const char* name;
    Settings settings;
    Lines statements;
  };
  const Lines nc = {"KZ_Eqn342[1]", "KZ_Eqn343[1]", "KZ_Eqn344", "KZ_Eqn347",
                    "KZ_Eqn348",    "KZ_Eqn349",    "KZ_Eqn349", "KZ_Eqn350"};
  const Lines ci = {"KZ_Eqn355[1]", "KZ_Eqn356[1]", "KZ_Eqn357", "KZ_Eqn360", "KZ_Eqn361", "KZ_Eqn362", "KZ_Eqn363"};
  const Case cases[] = {
      {"both kinds", {}, Join({nc, ci})},
      {"NC only", {{"GLOBALSTREAMCLASS", "MIXNCPSD"}}, nc},
      {"CI only", {{"GLOBALSTREAMCLASS", "mixcipsd"}}, ci},
      {"no stream NC set, the ports' given", {{"NCSOLID", ""}, {"OUT_P.NCSOLID", "1"}, {"IN_F.NCSOLID", "1"}}, ci},
      {"no solids", {{"SOLIDSPRESENT", "No"}, {"OUT_P.NCSOLID", "1"}, {"IN_F.NCSOLID", "1"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolidsSession s;
    ASSERT_TRUE(s.SetUp(c.settings));
    Lines statements;
    for (const std::string& line : s.Written(146, 146)) {
      const std::string name = line.substr(0, line.find(','));
      if (name == "KZ_Eqn350" || name == "KZ_Eqn363") {
        if (statements.empty() || statements.back() != name) statements.push_back(name);
      } else {
        statements.push_back(name);
      }
    }
    EXPECT_EQ(statements, c.statements);
    ExpectAgreement(*s.model);
  }
}

// A kind's substreams are {1} where the class holds the kind and its list
// names components, else none: the calls give substream 1 alone its
// enthalpy, and a substream without a list has no composition. Any other
// value of the stream's own is refused in words that name what it is derived
// from, and nothing is made over a substream the value adds; the stream
// builds what it builds without the value. One that leaves the kind out is
// taken: it builds what a class without the kind builds.
TEST(MaterialStreamSolidEquations, AStreamsOwnSubstreamsAreOnlyThoseItsClassAndListsDerive) {
  struct Case {
    const char* name;
    Settings run;         // the set-up without the value
    Settings value;       // the stream's own substreams
    const char* refusal;  // null where the value is taken
    const char* unmade;   // an element the value would make, or one it leaves out where taken
  };
  const char* nc = "NCSOLID is derived from SOLIDSPRESENT, STREAMCLASS and NCSOLIDS: it takes no value of its own";
  const char* ci = "CISOLID is derived from SOLIDSPRESENT, STREAMCLASS and CISOLIDS: it takes no value of its own";
  const Settings both = {{"GLOBALSTREAMCLASS", "MCINCPSD"}};
  const Case cases[] = {
      {"an NC substream beside the first", both, {{"NCSOLID", "1,2"}}, nc, "OUT_P.HM_NC(2)"},
      {"an NC substream no list defines", both, {{"NCSOLID", "99"}}, nc, "IN_F.FM_NC(99)"},
      {"NC without substream 1", {{"GLOBALSTREAMCLASS", "MIXNC"}}, {{"NCSOLID", "2"}}, nc, "OUT_P.VM_NC(2)"},
      {"NC in a class without it", {{"GLOBALSTREAMCLASS", "MIXCIPSD"}}, {{"NCSOLID", "1"}}, nc, "OUT_P.HM_NC(1)"},
      {"NC without solids", With(both, {{"SOLIDSPRESENT", "No"}}), {{"NCSOLID", "1"}}, nc, "OUT_P.HM_NC(1)"},
      {"a CI substream beside the first", both, {{"CISOLID", "1,2"}}, ci, "OUT_P.H_CI(2)"},
      {"CI in a class without it", {{"GLOBALSTREAMCLASS", "MIXNCPSD"}}, {{"CISOLID", "1"}}, ci, "OUT_P.H_CI(1)"},
      {"NC left out", both, {{"NCSOLID", ""}}, nullptr, "OUT_P.HM_NC(1)"},
      {"CI left out", both, {{"CISOLID", ""}}, nullptr, "OUT_P.H_CI(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolidsSession without;
    ASSERT_TRUE(without.SetUp(c.run));
    SolidsSession s;
    const ReportedSetUp reported = s.SetUpReporting(With(c.run, c.value));
    ASSERT_TRUE(reported.setUp) << reported.text;
    EXPECT_EQ(s.sheet.UserValueRefused(), c.refusal != nullptr);
    EXPECT_EQ(reported.diagnostics, c.refusal ? 1 : 0) << reported.text;
    if (c.refusal) {
      EXPECT_NE(reported.text.find(c.refusal), std::string::npos) << reported.text;
      EXPECT_EQ(s.Written(), without.Written());
    }
    EXPECT_EQ(s.model->FindPath(c.unmade), nullptr);
    ExpectAgreement(*s.model);
  }
}

// The calls read substream 1 of both ports. The stream hands its ports its
// own substreams, {1}; ports given others after the assignments (a host's
// round that runs no assignment before the equations): the calls are not
// made, one report says why; the volumes still follow the density over the
// outlet's substreams, and the passes agree.
TEST(MaterialStreamSolidEquations, CallsWithoutSubstreamOneAreReportedNotMade) {
  SolidsSession s;
  ASSERT_TRUE(s.SetUp({{"GLOBALSTREAMCLASS", "MIXNC"}}));
  auto* stream = dynamic_cast<KZ_MATERIALSTREAM*>(s.model);
  ASSERT_NE(stream, nullptr);
  for (KZ_VEPORT* port : {&stream->IN_F, &stream->OUT_P}) port->NCSOLID.AssignUser(KZ_IntSetValue("2\""));
  const FactorySession::Reported reported = s.EquationsAgain();
  EXPECT_EQ(reported.diagnostics, 1) << reported.text;
  EXPECT_NE(reported.text.find("\"KZ_Eqn342\" reads IN_F.T_NC(1), which does not exist"), std::string::npos)
      << reported.text;
  const Lines written = s.Written(146, 146);
  EXPECT_TRUE(LinesOfStatement(written, "KZ_Eqn342").empty());
  EXPECT_TRUE(LinesOfStatement(written, "KZ_Eqn343").empty());
  EXPECT_EQ(LinesOfStatement(written, "KZ_Eqn344"),
            Lines{"KZ_Eqn344, 146: opMinus OUT_P.VM_NC(2) opDivide 0.001 RHOM_NC"});
  EXPECT_EQ(LinesOfStatement(written, "KZ_Eqn347"), Copies(347, "FM_NC", {"2"}));
  ExpectAgreement(*s.model);
}

// The sets of the components that carry an attribute or analysis are the
// flowsheet's: the attribute arrays of each port run over them, and the
// stream copies each element from inlet to outlet, whatever components this
// stream's substreams hold (another stream's may hold the others).
TEST(MaterialStreamSolidAttributes, TheComponentSetsAreTheFlowsheetsAndTakenAsGiven) {
  struct Case {
    Settings given;
    std::vector<const char*> copied;  // the elements the copies read
  };
  const Case cases[] = {
      {{{"CAUSR1COMPS", "CAO,MGO"}}, {"(1, CAO, ELEM1)", "(1, MGO, ELEM1)"}},
      {{{"PROXANALCOMPS", "COAL,COKE"}}, {"(1, COAL, FC)", "(1, COKE, FC)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given.front().first);
    SolidsSession s;
    const ReportedSetUp reported = s.SetUpReporting(c.given);
    ASSERT_TRUE(reported.setUp) << reported.text;
    EXPECT_FALSE(s.sheet.UserValueRefused());
    EXPECT_EQ(reported.diagnostics, 0) << reported.text;
    const Lines written = s.Written();
    for (const char* element : c.copied)
      EXPECT_TRUE(std::any_of(written.begin(), written.end(),
                              [&](const std::string& line) { return line.find(element) != std::string::npos; }))
          << element;
  }
}

// The attribute elements and analysis items are those fixed for each: a name
// outside is refused once, though the stream and both its ports read the
// global, and nothing is built on it; the host keeps the flowsheet's set as
// given, which the ports' arrays would follow, and the stream that refused
// it says once that it builds nothing more, its ports with it. The neighbour
// inside is taken and copied.
TEST(MaterialStreamSolidAttributes, ElementsAndItemsOutsideTheFixedOnesAreRefusedOnce) {
  struct Case {
    Settings refused;
    const char* message;
    const char* foreign;  // the element the refused value would build
    Settings taken;
    const char* copied;  // the element the taken value builds
  };
  const Case cases[] = {
      {{{"GENANALCOMPS", "ASH"}, {"GENANALATTS", "ELEM2,Bogus"}},
       "GENANALATTS names Bogus, which is none of the GENANAL items",
       "OUT_P.GENANAL(1, ASH, Bogus)",
       {{"GENANALCOMPS", "ASH"}, {"GENANALATTS", "ELEM2"}},
       "OUT_P.GENANAL(1, ASH, ELEM2)"},
      {{{"CAUSRECOMPS", "CAO"}, {"CAUSRATTS", "ELEM11"}},
       "CAUSRATTS names ELEM11, which is none of the component attribute elements",
       "OUT_P.CAUSRE(1, CAO, ELEM11)",
       {{"CAUSRECOMPS", "CAO"}, {"CAUSRATTS", "ELEM10"}},
       "OUT_P.CAUSRE(1, CAO, ELEM10)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SolidsSession refused;
    const ReportedSetUp reported = refused.SetUpReporting(c.refused);
    EXPECT_TRUE(refused.sheet.UserValueRefused());
    EXPECT_FALSE(reported.setUp);
    EXPECT_EQ(reported.diagnostics, 2) << reported.text;  // the refusal, and the stop
    EXPECT_NE(reported.text.find(c.message), std::string::npos) << reported.text;
    const std::string set = std::string(c.message).substr(0, std::string(c.message).find(' '));
    EXPECT_NE(reported.text.find("MATERIALSTREAM: " + set + ": the host keeps it as given"), std::string::npos)
        << reported.text;
    EXPECT_EQ(refused.model->FindPath(c.foreign), nullptr);
    const std::string name = c.foreign;
    const std::string element = name.substr(name.find('('));
    for (const std::string& line : refused.Written()) EXPECT_EQ(line.find(element), std::string::npos) << line;

    SolidsSession taken;
    const ReportedSetUp accepted = taken.SetUpReporting(c.taken);
    EXPECT_FALSE(taken.sheet.UserValueRefused());
    EXPECT_EQ(accepted.diagnostics, 0) << accepted.text;
    EXPECT_NE(taken.model->FindPath(c.copied), nullptr);
  }
}

}  // namespace
