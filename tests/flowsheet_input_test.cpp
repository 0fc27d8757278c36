// The user's input through the flowsheet: values the host refuses, globals
// set through a port's reference member, texts checked again once the valid
// lists are assigned (the user's and the assignments'), index sets no user
// value reaches, sets derived from the component list, inlets sharing no
// component with their holder, requests outside a valid list, values for
// elements of PARENT that nothing reads, component names, paths compared
// as the host finds them, global-structure names, and interval counts of the
// stream port.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/create.h"
#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "kz_refs.h"
#include "support/host_session.h"
#include "types/refused_values.h"
#include "types/solid_port.h"
#include "types/stream_port.h"

namespace {

struct FlowsheetInput : ::testing::Test {
  void SetUp() override {
    Journal::Clear();
    HostLinks::Clear();
  }
  void TearDown() override { HostLinks::Clear(); }

  template <class T>
  T* Add() {
    T* instance = CreateForHost<T>(true);
    instance->AddRef();
    sheet.Add("X", instance);
    return instance;
  }
  Flowsheet sheet;
};

TEST_F(FlowsheetInput, ValuesOutsideWhatAMemberTakesAreRefusedAndChangeNothing) {
  KZ_ModelType* ws = sheet.Add("WS", CreateByFactory("WORKSTREAM"));
  auto* port = Add<KZ_VEPORT>();
  sheet.Link(port);
  struct Case {
    KZ_ModelType* instance;
    const char* path;
    const char* value;
  };
  const Case refused[] = {
      {ws, "W.SPEC", "1e10"},
      {ws, "W.SPEC", "nan"},
      {ws, "W.SPEC", "4.7"},
      {ws, "W.SPEC", "3"},
      {ws, "W", "nan"},
      {ws, "W", "inf"},
      {ws, "W", "-inf"},
      {ws, "W", "1e999"},
      {ws, "W", ""},
      {ws, "W", "12.5kg"},
      {ws, "W", "1e-999"},
      {ws, "W", "0x10"},
      {ws, "W", " 1"},
      {ws, "IN_WS", "3"},
      {ws, ".", "3"},
      {ws, "IN_WS..W", "3"},
      {ws, "IN_WS.", "3"},
      {ws, ".W", "3"},
      {ws, "", "3"},
      {port, "PSDNC", "4.7"},
      {port, "PSDNC", "1e10"},
      {port, "PSDNC", "nan"},
      {port, "Z(,)", "0.5"},
      {port, "NCSOLID", "1,,2"},
      {port, "NCSOLID", "1,x"},
      {port, "CAUSRATTS", "A\"B"},
  };
  for (const Case& c : refused) {
    KZ_Containable* member = c.instance->FindPath(c.path);
    auto* prop = dynamic_cast<KZ_VarParamProp*>(member);
    const std::string before = prop ? prop->Value().Text() : "";
    const int diagnostics = host::DiagnosticCount();
    EXPECT_FALSE(sheet.SetValue(c.instance, c.path, c.value)) << c.path << "=" << c.value;
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1) << c.path << "=" << c.value;
    if (prop) {
      EXPECT_EQ(prop->Value().Text(), before) << c.path << "=" << c.value;
    }
  }

  struct Accepted {
    KZ_ModelType* instance;
    const char* path;
    const char* value;
    const char* stored;
  };
  const Accepted accepted[] = {
      {ws, "W.SPEC", "8", "8"},           {ws, "W.SPEC", "1.0", "1"},
      {ws, "W", "-12.5", "-12.5"},        {ws, "W", "2.2250738585072014e-308", "2.2250738585072014e-308"},
      {ws, "W", "0e-999", "0"},           {port, "PSDNC", "2e3", "2000"},
      {port, "NCSOLID", "2,1", "1\"2\""},
  };
  for (const Accepted& c : accepted) {
    ASSERT_TRUE(sheet.SetValue(c.instance, c.path, c.value)) << c.path << "=" << c.value;
    EXPECT_EQ(dynamic_cast<KZ_VarParamProp*>(c.instance->FindPath(c.path))->Value().Text(), c.stored) << c.path;
  }
}

TEST_F(FlowsheetInput, AGlobalIsSetThroughThePortsReferenceOfItsName) {
  auto* port = Add<KZ_VEPORT>();
  sheet.Link(port);  // the flowsheet's globals exist from here on
  ASSERT_TRUE(sheet.SetValue(port, "NINTERVALSNC", "3"));
  ASSERT_TRUE(sheet.SetValue(port, "NCSOLID", "1"));
  ASSERT_TRUE(sheet.SetValue(port, "PSDNC", "1"));
  ASSERT_TRUE(sheet.SetUp(port));
  EXPECT_EQ(HostLinks::Global("NINTERVALSNC")->Value().Integer(), 3) << "the user's value beats the default 10";
  EXPECT_EQ(port->KZ_PSD_NC_SET2.v().Text(), "1\"2\"3\"");
  EXPECT_EQ(port->PSD_NC.ElementCount(), 3);
}

// A negative switch builds no intervals, with a message, and is refused as
// the user's value; an interval count outside 0 to 10000 is refused and
// taken back, and the default's 10 intervals are built; both negative made
// a positive product that built intervals of weight -1/3.
TEST_F(FlowsheetInput, ANegativeSwitchOrIntervalCountGivesNoIntervals) {
  struct Case {
    const char* psd;
    const char* intervals;
    int built;
    bool reported;
  };
  for (const Case& c : {Case{"1", "3", 3, false}, Case{"-1", "3", 0, true}, Case{"1", "-3", 10, true},
                        Case{"1", "10001", 10, true}, Case{"-1", "-3", 0, true}, Case{"0", "-3", 0, true}}) {
    Flowsheet local;
    auto* port = CreateForHost<KZ_VEPORT>(true);
    port->AddRef();
    local.Add("X", port);
    local.Link(port);
    ASSERT_TRUE(local.SetValue(port, "NCSOLID", "1"));
    ASSERT_TRUE(local.SetValue(port, "PSDNC", c.psd));
    ASSERT_TRUE(local.SetValue(port, "NINTERVALSNC", c.intervals));
    const int diagnostics = host::DiagnosticCount();
    EXPECT_TRUE(local.SetUp(port));
    const std::string which = std::string(c.psd) + " x " + c.intervals;
    EXPECT_EQ(port->KZ_PSD_NC_SET2.v().SetSize(), c.built) << which;
    EXPECT_EQ(port->PSD_NC.ElementCount(), c.built) << which;
    EXPECT_EQ(host::DiagnosticCount() > diagnostics, c.reported) << which;
    EXPECT_EQ(local.UserValueRefused(), c.reported) << which;
    for (int i = 1; i <= c.built; ++i) EXPECT_DOUBLE_EQ(port->PSD_NC(1, i).v(), 1.0 / c.built) << which;
  }
}

// A solid port's own interval count: a negative one gives the empty range of
// intervals, and of boundaries, with a note, as one its option gives; the
// count beside it builds its intervals.
TEST_F(FlowsheetInput, ASolidPortsNegativeIntervalCountBuildsNoIntervalsWithANote) {
  struct Case {
    const char* intervals;
    int built;
    bool noted;
  };
  for (const Case& c : {Case{"3", 3, false}, Case{"0", 0, false}, Case{"-1", 0, true}}) {
    Flowsheet local;
    auto* port = CreateForHost<KZ_SOLIDPORT>(true);
    port->AddRef();
    local.Add("X", port);
    local.Link(port);
    ASSERT_TRUE(local.SetValue(port, "NINTERVALS", c.intervals));
    const int diagnostics = host::DiagnosticCount();
    EXPECT_TRUE(local.SetUp(port)) << c.intervals;
    EXPECT_EQ(port->INTERVALS.v().SetSize(), c.built) << c.intervals;
    EXPECT_EQ(port->PSDZW.ElementCount(), c.built) << c.intervals;
    EXPECT_EQ(port->SIZES.ElementCount(), c.noted ? 0 : c.built + 1) << c.intervals;
    EXPECT_EQ(host::DiagnosticCount() - diagnostics, c.noted ? 1 : 0) << c.intervals;
    EXPECT_FALSE(local.UserValueRefused()) << c.intervals;
  }
}

// The valid list of SUBSTREAMNAME comes from a component-list option in the
// assignments, after the user's value was taken: a name outside it is
// refused by the port, which builds on no substream's name, and the set-up
// goes on.
TEST_F(FlowsheetInput, AUserTextIsCheckedAgainstTheValidListTheAssignmentsGive) {
  for (const char* name : {"CI1", "XX"}) {
    Flowsheet local;
    auto* port = CreateForHost<KZ_SOLIDPORT>(true);
    port->AddRef();
    local.Add("X", port);
    ASSERT_TRUE(local.SetComponentOption(port, "SUBSTREAM-NAMES", KZ_StrSetValue("CI1\"NC1\"")));
    ASSERT_TRUE(local.SetValue(port, "SUBSTREAMNAME", name)) << "no valid list yet";
    const int diagnostics = host::DiagnosticCount();
    const bool valid = std::string(name) == "CI1";
    EXPECT_TRUE(local.SetUp(port)) << name;
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + !valid) << name;
    EXPECT_EQ(local.UserValueRefused(), !valid) << name;
    EXPECT_STREQ(port->SUBSTREAMNAME.v(), valid ? "CI1" : "") << name;
  }
}

// A stream's class is one of the classes a stream knows, and one of the
// flowsheet's set of them: a class or a set outside is refused by the
// stream, which builds on the class before (the flowsheet's, CONVEN by
// default), once; a valid value of the user's stands over the stream's own
// assignment of it, and the index sets the stream computes take no value at
// all, nor does a text's valid list, which its type gives (one that held a
// class the stream does not know would let it in).
TEST_F(FlowsheetInput, EveryTextIsCheckedOnceAssignedAndComputedIndexSetsTakeNoValue) {
  struct Case {
    const char* path;
    const char* value;
    bool taken;
    std::string reported, streamClass;
    bool builds = true;  // the set-up goes on to its end
  };
  const Case cases[] = {
      {"STREAMCLASS", "MIXNC", true, "", "MIXNC"},
      {"GLOBALSTREAMCLASS", "MIXNC", true, "", "MIXNC"},
      {"STREAMCLASS", "MIXCISDL", true, "STREAMCLASS is \"MIXCISDL\", which its valid list does not hold", "CONVEN"},
      {"GLOBALSTREAMCLASS", "Bogus", true, "GLOBALSTREAMCLASS is \"Bogus\", which is none of the stream classes",
       "CONVEN"},
      {"GLOBALSTREAMCLASS", "", true, "GLOBALSTREAMCLASS is \"\", which is none of the stream classes", "CONVEN"},
      // The flowsheet's set of classes, which the host keeps as given, is
      // only the class's valid list, which no array follows: the stream
      // builds all it builds on the set before.
      {"STREAMCLASSSET", "CONVEN,Bogus", true, "STREAMCLASSSET names Bogus, which is none of the stream classes", "CONVEN"},
      {"STREAMCLASSSET", "", true,
       "STREAMCLASSSET leaves out \"CONVEN\", the flowsheet's stream class (GLOBALSTREAMCLASS)", "CONVEN"},
      {"KZ_PVAP_SET1", "1", false, "KZ_PVAP_SET1 is an index set that the type computes", "CONVEN"},
      {"STREAMCLASS.VALID", "CONVEN,Bogus", false,
       "STREAMCLASS.VALID is the valid list the text's type gives it: it takes no value", "CONVEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + "=" + c.value);
    Journal::Clear();
    Flowsheet local;
    KZ_ModelType* stream = local.Add("S1", CreateByFactory("MATERIALSTREAM"));
    ASSERT_NE(stream, nullptr);
    local.Link(stream);
    ASSERT_TRUE(local.SetComponents(stream, {"A", "B"}));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(local.SetValue(stream, c.path, c.value), c.taken);
    EXPECT_EQ(local.SetUp(stream), c.builds);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    if (c.reported.empty()) {
      EXPECT_EQ(reported, "");
    } else {
      const size_t first = reported.find(c.reported);
      EXPECT_NE(first, std::string::npos) << reported;
      EXPECT_EQ(reported.find(c.reported, first + 1), std::string::npos) << "once: " << reported;
      EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), c.builds ? 1 : 2) << reported;
    }
    EXPECT_EQ(local.UserValueRefused(), c.taken && !c.reported.empty());
    auto* streamClass = dynamic_cast<KZ_VarParamProp*>(stream->FindPath("STREAMCLASS"));
    ASSERT_NE(streamClass, nullptr);
    if (c.builds) {
      EXPECT_STREQ(streamClass->String(), c.streamClass.c_str());
    }
    HostLinks::Clear();
  }
}

// A set the type derives from the component list (or one of its options)
// keeps the user's value, which may name nothing outside what it is derived
// from, where what it builds stays whole (a phase set, the segments); the
// feed's index sets, over which each component's composition is stated,
// take none but the one derived, from the component list or FEEDCOMPS, or
// the empty one where the options derive them nothing (a connected inlet,
// a basis other than the standard volume's); a phase set, which names only
// the list's components, takes none beyond the phases its options give. A
// value refused, the host keeps it, and the type builds on what it gives the
// set: what it derives it from, or nothing where it derives nothing; where
// arrays follow the set, they would follow the user's names, and the type
// builds nothing more (running no statement, it builds on nothing but a
// refused set's type default).
TEST_F(FlowsheetInput, ASetDerivedFromTheComponentListTakesOnlyItsNamesFromTheUser) {
  struct Case {
    const char* type;
    std::vector<std::pair<const char*, const char*>> values;  // the set's own value last
    const char* reported;                                     // null: nothing reported
    const char* holds = nullptr;                              // refused: the value built on, as a literal
    bool builds = true;                                       // no array follows the set
  };
  const Case cases[] = {
      {"MATERIALSTREAM", {{"FEEDINDEX", "A"}}, "FEEDINDEX is derived from the component list", "A\"B\"", false},
      {"MATERIALSTREAM", {{"FEEDINDEX", "A,C"}}, "FEEDINDEX is derived from the component list", "A\"B\"", false},
      {"MATERIALSTREAM",
       {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A"}, {"FEEDINDEX", "C"}},
       "FEEDINDEX is derived from FEEDCOMPS",
       "A\"",
       false},
      {"MATERIALSTREAM",
       {{"IN_F.CONNECTED", "true"}, {"FEEDINDEX", "A"}},
       "FEEDINDEX is derived from IN_F.CONNECTED",
       "",
       false},
      {"MATERIALSTREAM",
       {{"FEEDINDEX1", "C"}},
       "FEEDINDEX1 names C, which the component list does not hold",
       "",
       false},
      {"MATERIALSTREAM", {{"FEEDINDEX1", "B"}}, "FEEDINDEX1 is derived from FLOWBASIS and COMPBASIS", "", false},
      {"MATERIALSTREAM", {{"IN_F.CONNECTED", "true"}, {"FEEDINDEX", ""}}, nullptr},
      {"MATERIALSTREAM",
       {{"FLOWBASIS", "StdVol"}, {"FEEDINDEX1", "C"}},
       "FEEDINDEX1 names C, which the component list does not hold",
       "",
       false},
      {"MATERIALSTREAM",
       {{"VALIDPHASES", "Vapor-Only"}, {"VCOMPS", "X,B,Y"}},
       "VCOMPS names X, Y, which the component list does not hold",
       "",
       false},
      // The phase sets index the phases' compositions: only the list's
      // components, and within a phase the options give it, whose links
      // run over the set.
      {"MATERIALSTREAM", {{"VALIDPHASES", "Vapor-Liquid"}, {"LCOMPS", "B"}}, nullptr},
      {"MATERIALSTREAM",
       {{"VALIDPHASES", "Vapor-Only"}, {"LCOMPS", "B"}},
       "LCOMPS names B, which the set VALIDPHASES and an open inlet give the phase does not hold",
       "",
       false},
      {"MATERIALSTREAM",
       {{"VALIDPHASES", "Vapor-Only"}, {"LCOMPS", "C"}},
       "LCOMPS names C, which the component list does not hold",
       "",
       false},
      {"POLYMERSTREAM",
       {{"IN_F.CONNECTED", "true"}, {"L2COMPS", "C"}},
       "L2COMPS names C, which the component list does not hold",
       "",
       false},
      {"POLYMERSTREAM", {{"FEEDINDEX", "C"}}, "FEEDINDEX is derived from the component list", "A\"B\"", false},
      {"POLYMERSTREAM",
       {{"IN_F.CONNECTED", "true"}, {"FEEDINDEX", "A,B"}},
       "FEEDINDEX is derived from IN_F.CONNECTED",
       "",
       false},
      {"POLYMERSTREAM", {{"SEGMENTS", "S2"}}, nullptr},
      {"POLYMERSTREAM",
       {{"SEGMENTS", "S1,S3"}},
       "SEGMENTS names S3, which the component list's option \"Segments\" does not hold",
       "",
       false},
      {"PROPS_FLASH2", {{"SEGMENTS", "S2,S1"}}, nullptr},
      {"PROPS_FLASH2",
       {{"SEGMENTS", "S9"}},
       "SEGMENTS names S9, which the component list's option \"SEGMENTS\" does not hold",
       "",
       false},
  };
  for (const Case& c : cases) {
    const auto& [set, value] = c.values.back();
    SCOPED_TRACE(std::string(c.type) + " " + set + "=" + value);
    Journal::Clear();
    Flowsheet local;
    KZ_ModelType* instance = local.Add("S1", CreateByFactory(c.type));
    ASSERT_NE(instance, nullptr);
    local.Link(instance);
    ASSERT_TRUE(local.SetComponents(instance, {"A", "B"}));
    ASSERT_TRUE(local.SetComponentOption(instance, "SEGMENTS", KZ_StrSetValue("S1\"S2\"")));
    for (const auto& [path, given] : c.values) ASSERT_TRUE(local.SetValue(instance, path, given));
    ::testing::internal::CaptureStderr();
    const bool setUp = local.SetUp(instance);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(local.UserValueRefused(), c.reported != nullptr);
    if (c.reported)
      EXPECT_NE(reported.find(c.reported), std::string::npos) << reported;
    else
      EXPECT_EQ(reported, "");
    std::vector<std::string> items;
    ASSERT_TRUE(Flowsheet::ListItems(value, "the set", items));
    auto* member = dynamic_cast<KZ_Set*>(instance->FindPath(set));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Value().SetSize(), static_cast<int>(items.size())) << "the host keeps the user's value";
    if (c.reported) {
      EXPECT_TRUE(refused_values::Of(*member) == KZ_StrSetValue(c.holds)) << refused_values::Of(*member).Text();
    }
    EXPECT_EQ(setUp, c.builds);
    EXPECT_EQ(reported.find("which arrays follow: the instance ") == std::string::npos, c.builds)
        << reported;
    HostLinks::Clear();
  }
}

// A port whose component list shares nothing with its holder's lets
// nothing in or out, also when its list is empty: the stream's equations
// run over the components both hold, which is noted, and the port keeps
// its list; one that shares a component, and a holder without components,
// are left be.
TEST_F(FlowsheetInput, APortSharingNoComponentWithItsHolderIsNoted) {
  struct Case {
    std::vector<std::string> holder;
    const char* port;
    std::vector<std::string> portList;
    bool reported;
  };
  const Case cases[] = {
      {{"A", "B"}, "IN_F", {"C"}, true},        {{"A", "B"}, "IN_F", {"C", "A"}, false},
      {{"A", "B"}, "OUT_P", {"C"}, true},       {{"A", "B"}, "OUT_P", {}, true},
      {{"A", "B"}, "OUT_P", {"C", "B"}, false}, {{}, "IN_F", {"C"}, false},
      {{"A", "B"}, "IN_F", {}, true},           {{}, "IN_F", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.port) + " with " + std::to_string(c.portList.size()) + " component(s)");
    Flowsheet local;
    KZ_ModelType* stream = local.Add("S1", CreateByFactory("MATERIALSTREAM"));
    ASSERT_NE(stream, nullptr);
    local.Link(stream);
    ASSERT_TRUE(local.SetComponents(stream, c.holder));
    KZ_ModelType* port = nullptr;
    for (KZ_ModelType* model : Flowsheet::Tree(stream))
      if (model->PathFrom(stream) == c.port) port = model;
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(local.SetComponents(port, c.portList));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(local.SetUp(stream)) << "the set-up goes on";
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(local.UserValueRefused());
    const std::string flow = std::string(": nothing flows ") + (c.port == std::string("IN_F") ? "in" : "out");
    EXPECT_EQ(reported.find("shares no component with its holder's") != std::string::npos, c.reported) << reported;
    EXPECT_EQ(reported.find(flow) != std::string::npos, c.reported) << reported;
    std::vector<std::string> kept;
    const YWValue& list = port->ComponentList()->v();
    for (int i = 0; i < list.SetSize(); ++i) kept.push_back(list.String(i));
    EXPECT_EQ(kept.size(), c.portList.size()) << "the port keeps its list";
    HostLinks::Clear();
  }
}

// The stream sensor only filters its requests by the valid properties: a
// name outside them, which would ask for nothing, is reported; the valid
// names are matched ignoring case, as the requests are.
TEST_F(FlowsheetInput, ARequestOutsideTheValidPropertiesIsReported) {
  struct Case {
    const char* requests;
    const char* reported;  // null: nothing reported
  };
  const Case cases[] = {
      {"pH,Cumulative flows", nullptr},
      {"ph,TRUE COMPOSITION", nullptr},
      {"pH,Bogus", "PROPERTYLIST names Bogus, which VALIDPROPERTIES does not hold"},
      {"Specific Gravity (60/60F)", "PROPERTYLIST names Specific Gravity (60/60F), which VALIDPROPERTIES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requests);
    Flowsheet local;
    KZ_ModelType* sensor = local.Add("S1", CreateByFactory("STRMSENSOR"));
    ASSERT_NE(sensor, nullptr);
    local.Link(sensor);
    ASSERT_TRUE(local.SetComponents(sensor, {"A", "B"}));
    ASSERT_TRUE(local.SetValue(sensor, "PROPERTYLIST", c.requests));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(local.SetUp(sensor)) << "the sensor goes on without the name";
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(local.UserValueRefused(), c.reported != nullptr);
    if (c.reported)
      EXPECT_NE(reported.find(c.reported), std::string::npos) << reported;
    else
      EXPECT_EQ(reported, "");
    HostLinks::Clear();
  }
}

// PARENT makes any element a path names; one that the standalone instance
// never reads keeps the user's value for nothing, which is said in every
// set-up. An element it reads takes a value, or an attribute's, silently.
TEST_F(FlowsheetInput, AValueForAnElementOfParentThatNothingReadsGoesNowhere) {
  struct Case {
    const char* path;
    const char* value;
    bool reported;
  };
  const Case cases[] = {
      {"PARENT.MWC(A)", "3", false},
      {"PARENT.MWC(B).SPEC", "4", false},
      {"PARENT.MWC(NOPE)", "3", true},
      {"PARENT.VLSTDC(C).SPEC", "4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Flowsheet local;
    KZ_ModelType* assay = local.Add("S1", CreateByFactory("ASSAY"));
    ASSERT_NE(assay, nullptr);
    local.Link(assay);
    ASSERT_TRUE(local.SetComponents(assay, {"A", "B"}));
    ASSERT_TRUE(local.SetValue(assay, c.path, c.value)) << "PARENT makes the element";
    for (int setUp = 1; setUp <= 2; ++setUp) {
      ::testing::internal::CaptureStderr();
      EXPECT_TRUE(local.SetUp(assay));
      const std::string reported = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(local.UserValueRefused(), c.reported) << "set-up " << setUp;
      EXPECT_EQ(reported.find("S1 never reads this element of PARENT, so the value given to it goes nowhere") !=
                    std::string::npos,
                c.reported)
          << reported;
    }
    HostLinks::Clear();
  }
}

// A component name is neither empty nor quoted, holds no hidden character
// and no blank at its ends, and a list names each component once, case
// ignored, as the host compares them; each refused list beside one taken.
TEST_F(FlowsheetInput, ComponentNamesArePlainAndNamedOnce) {
  auto* port = Add<KZ_SOLIDPORT>();
  ASSERT_TRUE(sheet.SetComponents(port, {"WATER", "METHANE"}));
  struct Case {
    std::vector<std::string> refused, taken;
  };
  const Case cases[] = {
      {{"WATER", ""}, {"WATER", "W"}},
      {{"WA\"TER"}, {"WA'TER"}},
      {{"A", "B\"C\"D"}, {"A", "B"}},
      {{"Water", "WATER"}, {"Water", "WATERS"}},
      {{"A", "B", "a"}, {"A", "B", "\xc3\xa0"}},
      {{"WATER", " METHANE"}, {"WATER", "ME THANE"}},
      {{"WATER "}, {"WA TER"}},
      {{"\xc2\xa0WATER"}, {"WA\xc2\xa0TER"}},
      {{"WA\xe2\x80\xaeTER"}, {"WA\xe2\x80\xafTER"}},
      {{"WA\xe2\x80\x8bTER"}, {"WA\xe2\x80\x90TER"}},
      {{"WA\xffTER"}, {"WA\xc3\xbfTER"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused.back());
    const int diagnostics = host::DiagnosticCount();
    EXPECT_FALSE(sheet.SetComponents(port, c.refused));
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1);
    EXPECT_EQ(port->ComponentList()->v().Text(), "WATER\"METHANE\"") << "unchanged";
    EXPECT_FALSE(sheet.DefineComponentList("NC1", c.refused));
    EXPECT_TRUE(sheet.DefineComponentList("NC1", c.taken));
  }
  std::vector<std::string> items;
  EXPECT_TRUE(Flowsheet::ListItems("", "the list", items));
  EXPECT_TRUE(items.empty());
  EXPECT_FALSE(Flowsheet::ListItems("A,", "the list", items));
  EXPECT_FALSE(Flowsheet::ListItems(",A", "the list", items));
  EXPECT_FALSE(Flowsheet::ListItems("A, B", "the list", items));
  EXPECT_TRUE(Flowsheet::ListItems("A,B C", "the list", items));
}

// Two paths name one member or element when they differ only in case and in
// the blanks around index texts, as the host finds elements: a later value
// kept for an element replaces the earlier one.
TEST_F(FlowsheetInput, PathsAreComparedAsTheHostFindsWhatTheyName) {
  const std::pair<const char*, const char*> same[] = {
      {"INPUT_(1)", "input_( 1 )"}, {"Z(A, B)", "z( a ,b )"}, {"IN_F.Z(Water)", "in_f.z(WATER)"}, {"W", "w"}};
  for (const auto& [a, b] : same) EXPECT_EQ(Flowsheet::PathKey(a), Flowsheet::PathKey(b)) << a << " " << b;
  const std::pair<const char*, const char*> other[] = {
      {"INPUT_(1)", "INPUT_(01)"}, {"Z(A B)", "Z(AB)"}, {"Z(A,B)", "Z(B,A)"}, {"IN_F.Z(A)", "IN_FZ(A)"}};
  for (const auto& [a, b] : other) EXPECT_NE(Flowsheet::PathKey(a), Flowsheet::PathKey(b)) << a << " " << b;

  KZ_ModelType* gate = sheet.Add("G", CreateByFactory("LOGICGATE"));
  ASSERT_NE(gate, nullptr);
  sheet.Link(gate);
  ASSERT_TRUE(sheet.SetValue(gate, "INPUT_(1)", "1"));
  ASSERT_TRUE(sheet.SetValue(gate, "input_( 1 )", "0"));
  ASSERT_TRUE(sheet.SetUp(gate));
  auto* input = dynamic_cast<KZ_VarParamProp*>(gate->FindPath("INPUT_(1)"));
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Value().Real(), 0.0) << "the later value";
}

// A global-structure reference takes the name of a structure of its type
// that the flowsheet defines, or no name; the name of none, or of one of
// another type, is refused with the nearest names it takes.
TEST_F(FlowsheetInput, AGlobalStructureReferenceTakesOnlyTheNameOfAStructureOfItsType) {
  sheet.AddStructure("RXNCFG", CreateByFactory("ZOVRXNCFG"));
  sheet.AddStructure("E1", CreateByFactory("CHEMISTRY"));
  KZ_ModelType* model = sheet.Add("C", CreateByFactory("CALCCONC"));
  ASSERT_NE(model, nullptr);
  sheet.Link(model);
  struct Case {
    const char* name;
    const char* reported;  // null: taken
  };
  const Case cases[] = {
      {"rxncfg", nullptr},
      {"", nullptr},
      {"RXNCFX",
       "IRXNCFG takes the name of a global structure of type ZOVRXNCFG: \"RXNCFX\" names none; the "
       "nearest: RXNCFG\n"},
      {"E1", "IRXNCFG takes the name of a global structure of type ZOVRXNCFG: \"E1\" names one of type CHEMISTRY\n"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(sheet.SetValue(model, "IRXNCFG", c.name), c.reported == nullptr) << c.name;
    const std::string reported = ::testing::internal::GetCapturedStderr();
    if (c.reported)
      EXPECT_NE(reported.find(c.reported), std::string::npos) << reported;
    else
      EXPECT_EQ(reported, "");
  }
}

TEST_F(FlowsheetInput, AComponentOptionWithoutMemoryIsReportedNotThrown) {
  auto* port = Add<KZ_SOLIDPORT>();
  const long live = host_test::LiveBlocks();
  const int outOfMemory = host::OutOfMemoryCount();
  host_test::FailNextAllocations(1);
  EXPECT_FALSE(sheet.SetComponentOption(port, "CAUSR1", KZ_StrSetValue("COAL\"")));
  EXPECT_EQ(host::OutOfMemoryCount(), outOfMemory + 1);
  EXPECT_EQ(host_test::LiveBlocks(), live);
  EXPECT_EQ(port->ComponentList()->Options()("CAUSR1").v().SetSize(), 0);
  EXPECT_TRUE(sheet.SetComponentOption(port, "CAUSR1", KZ_StrSetValue("COAL\"")));
}

}  // namespace
