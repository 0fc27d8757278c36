// The driver as a user runs it: input it refuses with a message and a
// failing exit, the types it lists and the names it offers for one it does
// not know, component lists defined by name or given to a port, the
// passes' agreement, residuals and scripts, where it looks for a library
// given by name, output it cannot write, and memory that runs out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Result {
  int exitCode = -1;   // -1: ended by a signal, never an exit code a test expects
  std::string output;  // standard output and standard error
};

// Runs a command with its standard error, and then `redirect` of its output.
Result Shell(const std::string& command, const std::string& redirect = "") {
  Result result;
  FILE* pipe = popen((command + " 2>&1" + redirect).c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string Driver() { return VLNEXP_DRIVER_PATH; }
std::string Library() { return std::string(" --lib ") + TAVRELO_LIBRARY_PATH + " "; }

// The exit statuses the driver's help promises.
constexpr int kFailed = 1;   // the library, the type or its set-up failed
constexpr int kRefused = 2;  // a usage error, or an option the instance refuses

TEST(Driver, RefusesBadInputWithAMessageAndItsExitStatus) {
  struct Case {
    std::string arguments;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {Library() + "WORKSTREAM --set W.SPEC=1e10", kRefused, "is not a specification"},
      {Library() + "WORKSTREAM --set W.SPEC=nan", kRefused, "is not a specification"},
      {Library() + "WORKSTREAM --set W.SPEC=4.7", kRefused, "is not a specification"},
      {Library() + "WORKSTREAM --set W=nan", kRefused, "is not a value W can take"},
      {Library() + "WORKSTREAM --set W=inf", kRefused, "is not a value W can take"},
      {Library() + "WORKSTREAM --set W=1e999", kRefused, "is not a value W can take"},
      {Library() + "WORKSTREAM --set W=abc", kRefused, "\"abc\" is not a value W can take"},
      {Library() + "WORKSTREAM --set NOSUCH=1", kRefused, "no member \"NOSUCH\" to set"},
      {Library() + "WORKSTREAM --set W", kRefused, "--set wants NAME=VALUE, not \"W\""},
      {Library() + "WORKSTREAM --set IN_WS=3", kRefused, "IN_WS takes no value"},
      {Library() + "WORKSTREAM --set .=3", kRefused, "is not a member path"},
      {Library() + "WORKSTREAM --set IN_WS..W=3", kRefused, "is not a member path"},
      {Library() + "WORKSTREAM --set IN_WS.=3", kRefused, "is not a member path"},
      {Library() + "WORKSTREAM --set ComponentList=WATER,,METHANE", kRefused, "an empty name"},
      {Library() + "WORKSTREAM --set 'ComponentList=WA\"TER'", kRefused, "a double quote"},
      {Library() + "WORKSTREAM --set 'ComponentList.PSD=1,\"'", kRefused, "a double quote"},
      {Library() + "WORKSTREAM --bogus", kRefused, "unknown option --bogus\nusage: vlnexp"},
      {Library() + "WORKSTREAM --set", kRefused, "--set needs a value\nusage: vlnexp"},
      {Library() + "WORKSTREAM HEATSTREAM", kRefused, "one type at a time (got WORKSTREAM and HEATSTREAM)"},
      {Library(), kRefused, "usage: vlnexp"},
      {" --lib '' WORKSTREAM", kRefused, "empty path"},
      {Library() + "NOSUCHTYPE", kFailed, "has no type NOSUCHTYPE (no NOSUCHTYPEFactory)"},
      {" --lib no_such_library.so WORKSTREAM", kFailed, "no no_such_library.so in the current directory"},
      {std::string(" --lib ") + DATA_FACTORY_PATH + " DATA", kFailed, "DATAFactory in"},
      {Library() + "--structure C WORKSTREAM", kRefused, "--structure wants NAME=VALUE, not \"C\""},
      {Library() + "--structure C= WORKSTREAM", kRefused, "--structure C= names no type"},
      {Library() + "--structure WORKSTREAM", kRefused, "--structure wants NAME=VALUE"},
      {Library() + "WORKSTREAM --structure", kRefused, "--structure needs a value\nusage: vlnexp"},
      {Library() + "--structure C=HEATSTREAM WORKSTREAM", kRefused, "HEATSTREAM is no structure type"},
      {Library() + "--structure C=NOSUCH WORKSTREAM", kFailed, "has no type NOSUCH (no NOSUCHFactory)"},
      {Library() + "--structure C=X --structure c=Y WORKSTREAM", kRefused, "two structures named c"},
      {Library() + "--list NC1 WORKSTREAM", kRefused, "--list wants NAME=VALUE, not \"NC1\""},
      {Library() + "--list =COAL WORKSTREAM", kRefused, "--list wants NAME=VALUE"},
      {Library() + "--list 'N\"C=COAL' WORKSTREAM", kRefused, "a component-list name may be neither empty"},
      {Library() + "--list NC1=COAL,,ASH WORKSTREAM", kRefused, "an empty name"},
      {Library() + "WORKSTREAM --list", kRefused, "--list needs a value\nusage: vlnexp"},
      {Library() + "--list WORKSTREAM", kRefused, "--list wants NAME=VALUE, not \"WORKSTREAM\""},
      {Library() + "--set W=1", kRefused, "no TYPE given (vlnexp --types lists them)\nusage: vlnexp"},
      {Library() + "WORKSTREAM --script", kRefused, "--script needs a value\nusage: vlnexp"},
      {Library() + "VELTAFEED --set NOPE.ComponentList=A", kRefused,
       "NOPE is no port or model that holds a component list"},
      {Library() + "VELTAFEED --set FEED.ComponentList=A,,B", kRefused, "an empty name"},
      {Library() + "ZOVRXNCONTAINER --fill IRXNMODEL", kRefused, "--fill wants NAME=VALUE"},
      {Library() + "ZOVRXNCONTAINER --fill", kRefused, "--fill needs a value\nusage: vlnexp"},
      {Library() + "ZOVRXNCONTAINER --fill IMAXCFGS=ZOVRXNMODEL", kRefused, "IMAXCFGS is no replaceable member"},
      {Library() + "ZOVRXNCONTAINER --fill IRXNMODEL=NOSUCH", kRefused, "IRXNMODEL: the library has no type NOSUCH"},
      {Library() + "ZOVRXNCONTAINER --fill IRXNMODEL=ZOVRXNCFGMODEL", kRefused,
       "IRXNMODEL takes a type derived from Model ZOVRXNBASEMODEL; ZOVRXNCFGMODEL is not one"},
      {Library() + "ZOVRXNCONTAINER --fill IRXNCFGMODEL=ZOVRXNMODEL", kRefused,
       "IRXNCFGMODEL takes a type derived from Model ZOVRXNBASECFGMODEL; ZOVRXNMODEL is not one"},
      {Library() + "ZOVRXNCONTAINER --fill IRXNMODEL=ZOVRXNMODEL --fill irxnmodel=ZOVRXNMODEL", kRefused,
       "--fill irxnmodel is given twice"},
      // Control characters in names, and structure names that are no paths.
      {Library() + "WORKSTREAM --set \"$(printf 'ComponentList=WA\\nTER')\"", kRefused,
       "a name with a control character"},
      {Library() + "WORKSTREAM --set \"$(printf 'ComponentList=A,B\\tC')\"", kRefused,
       "a name with a control character"},
      {Library() + "--list \"$(printf 'N\\tC=COAL')\" WORKSTREAM", kRefused,
       "nor hold a double quote or a control character"},
      {Library() + "WORKSTREAM --set \"$(printf 'W\\n=3')\"", kRefused,
       "is not a member path: it holds a control character"},
      {Library() + "--structure .=CHEMISTRY WORKSTREAM", kRefused, "--structure name \".\" is not a path"},
      {Library() + "--structure 'E 1=CHEMISTRY' WORKSTREAM", kRefused, "--structure name \"E 1\" is not a path"},
      {Library() + "--structure E1.=CHEMISTRY WORKSTREAM", kRefused, "is not a path of names between dots"},
      {Library() + "--structure \"$(printf 'E\\t1=CHEMISTRY')\" WORKSTREAM", kRefused,
       "is not a path of names between dots"},
      {Library() + "MATERIALSTREAM --set KZ_PVAP_SET1=1", kRefused,
       "KZ_PVAP_SET1 is an index set that the type computes"},
  };
  for (const Case& c : cases) {
    Result result = Shell(Driver() + c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n" << result.output;
    EXPECT_EQ(result.output.find("Members:"), std::string::npos) << c.arguments << ": no transcript";
  }
}

// What the set-up finds wrong in the user's input once the assignments have
// run: reported once, however many rounds meet it, with a valid list written
// as a list; a refused user value exits 2 with the transcript, a count
// below its bound is reported and bounded (2 when the user gave it), and
// what the assignments made of the user's input fails the set-up.
TEST(Driver, WhatTheSetUpFindsIsReportedOnceWithItsExitStatus) {
  struct Case {
    std::string arguments;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {"MATERIALSTREAM --set 'PFLASH2(1).GLOBALPROPMODE=Bogus'", kRefused,
       "\"Bogus\" is not one of the valid values of PFLASH2(1).GLOBALPROPMODE: Local, Rigorous\n"},
      {"MATERIALSTREAM --set NINTERVALSCI=-1", 0, "a negative switch or count gives no size intervals\n"},
      {"LOGICGATE --set NINPUTS=-1", kRefused, "NINPUTS is -1, below its lower bound 1\n"},
      {"SIGNALSELECTOR --set NSIGNAL=-1", 0, "NSIGNAL is -1: no signal is built, and the output is 0\n"},
      {"SIGNALSELECTOR --set NSIGNAL=0", 0, "NSIGNAL is 0: no signal is built, and the output is 0\n"},
      {"MATERIALSTREAM --set ComponentList=A,B --set FEEDINDEX=A,C", kRefused,
       "Model MATERIALSTREAM: FEEDINDEX names C, which the component list does not hold\n"},
      {"MATERIALSTREAM --set ComponentList=A,B --set IN_F.ComponentList=C", kRefused,
       "IN_F: its component list (C) shares no component with that of MATERIALSTREAM (A, B): nothing flows in\n"},
      {"VELTAFEED --set ComponentList=A,B --set EXPORT.ComponentList=C,D", kRefused,
       "EXPORT: its component list (C, D) shares no component with that of VELTAFEED (A, B)"},
      {"STRMSENSOR --set 'PROPERTYLIST=pH,Bogus'", kRefused,
       "Model STRMSENSOR: PROPERTYLIST names Bogus, which VALIDPROPERTIES does not hold: it asks for nothing\n"},
      {"MATERIALSTREAM --set SENSORACTIVE=Yes --set 'SSENSOR(1).PROPERTYLIST=Bogus'", kRefused,
       "SSENSOR(1): PROPERTYLIST names Bogus, which VALIDPROPERTIES does not hold"},
      {"ASSAY --set ComponentList=A,B --set 'PARENT.MWC(NOPE)=3' --set 'PARENT.MWC(A)=3'", kRefused,
       "PARENT.MWC(NOPE): ASSAY never reads this element of PARENT, so the value given to it goes nowhere\n"},
      {"MATERIALSTREAM --set GLOBALSTREAMCLASS=Bogus", kFailed,
       "\"Bogus\", which the assignments gave STREAMCLASS, is not one of its valid values: CONVEN, MCINCPSD"},
  };
  for (const Case& c : cases) {
    const Result result = Shell(Driver() + Library() + c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    const size_t first = result.output.find(c.message);
    EXPECT_NE(first, std::string::npos) << c.arguments << "\n" << result.output;
    EXPECT_EQ(result.output.find(c.message, first + 1), std::string::npos) << c.arguments << ": reported once";
    EXPECT_NE(result.output.find("Members:"), std::string::npos) << c.arguments << ": the transcript follows";
  }
}

// A value written @FILE is read from the file, so that a list longer than
// one argument may be (30,000 names, about 190 KiB) can be given; the
// file's last line end is left out, and a file that cannot be read is
// refused.
TEST(Driver, AValueIsReadFromAFile) {
  const std::string folder = ::testing::TempDir();
  const std::string longList = folder + "vlnexp_long_list.txt", shortList = folder + "vlnexp_short_list.txt";
  {
    std::string names;
    for (int i = 0; i < 30000; ++i) names += (i ? ",C" : "C") + std::to_string(i);
    std::FILE* file = std::fopen(longList.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fprintf(file, "%s\n", names.c_str());
    std::fclose(file);
    file = std::fopen(shortList.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("WATER,METHANE\n", file);
    std::fclose(file);
  }
  Result result = Shell(Driver() + Library() + "--list Big=@" + longList + " WORKSTREAM");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  result = Shell(Driver() + Library() + "PROPS_VAPOR --set ComponentList=@" + shortList);
  EXPECT_EQ(result.exitCode, 0) << result.output << "a line end kept would be a control character in METHANE";
  EXPECT_NE(result.output.find("(METHANE)"), std::string::npos) << result.output;
  result = Shell(Driver() + Library() + "PROPS_VAPOR --set ComponentList=@" + folder + "no_such_file");
  EXPECT_EQ(result.exitCode, kRefused);
  EXPECT_NE(result.output.find("cannot be read"), std::string::npos) << result.output;
  std::remove(longList.c_str());
  std::remove(shortList.c_str());
}

// The words of `text` from `first` on up to the next line that ends with a
// colon (the next heading), or to the end.
std::vector<std::string> WordsUnder(const std::string& text, const std::string& first) {
  std::vector<std::string> words;
  size_t at = text.find(first);
  if (at == std::string::npos) return words;
  std::istringstream lines(text.substr(at + first.size()));
  std::string line;
  while (std::getline(lines, line) && (line.empty() || line.back() != ':')) {
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

TEST(Driver, ListsEveryTypeTheLibraryMakesUnderItsKind) {
  Result result = Shell(Driver() + Library() + "--types");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output.rfind("74 types in ", 0), 0u) << result.output;
  const std::vector<std::string> streams = WordsUnder(result.output, "Stream (4):\n");
  EXPECT_EQ(streams, (std::vector<std::string>{"HEATSTREAM", "MATERIALSTREAM", "POLYMERSTREAM", "WORKSTREAM"}));
  const std::vector<std::string> structures = WordsUnder(result.output, "Structure (15):\n");
  const std::vector<std::string> models = WordsUnder(result.output, "Model (55):\n");
  EXPECT_EQ(structures.size(), 15u) << result.output;
  EXPECT_EQ(models.size(), 55u) << result.output;
  auto holds = [](const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const char* structure : {"ADSPARAM", "CHEMISTRY", "ZOVRXNCFG"})
    EXPECT_TRUE(holds(structures, structure)) << structure << "\n" << result.output;
  for (const char* model : {"ASSAY", "PROPS_FLASH2", "ZOVRXNCFGMODEL", "ZOVRXNRATECUSTOM"})
    EXPECT_TRUE(holds(models, model)) << model << "\n" << result.output;
  EXPECT_EQ(result.output.find("Other"), std::string::npos) << result.output;

  // A library without a factory function, whatever else it exports.
  Result none = Shell(Driver() + " --lib " + DATA_FACTORY_PATH + " --types");
  EXPECT_EQ(none.exitCode, kFailed) << none.output;
  EXPECT_NE(none.output.find("exports no type"), std::string::npos) << none.output;
}

TEST(Driver, ATypeItDoesNotKnowGetsTheNearestNamesCaseIgnored) {
  struct Case {
    std::string arguments;
    const char* nearest;  // what follows "the nearest: "; null for none near
  };
  const Case cases[] = {
      {"materialstream", "MATERIALSTREAM (vlnexp --types lists them all)"},
      {"Props_Flash2w_Ext", "PROPS_FLASH2W_EXT ("},
      {"MATERIALSTREEM", "MATERIALSTREAM"},
      {"PROPS_FLAHS2", "PROPS_FLASH2, "},
      {"flash2", "PROPS_FLASH2, "},
      {"--structure C=chemestry WORKSTREAM", "CHEMISTRY ("},
      {"XYZZY", nullptr},
  };
  for (const Case& c : cases) {
    Result result = Shell(Driver() + Library() + c.arguments);
    EXPECT_EQ(result.exitCode, kFailed) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find("has no type"), std::string::npos) << c.arguments << "\n" << result.output;
    const size_t nearest = result.output.find("the nearest: ");
    if (c.nearest) {
      ASSERT_NE(nearest, std::string::npos) << c.arguments << "\n" << result.output;
      EXPECT_EQ(result.output.compare(nearest + 13, std::strlen(c.nearest), c.nearest), 0) << c.arguments << "\n"
                                                                                           << result.output;
    } else {
      EXPECT_EQ(nearest, std::string::npos) << c.arguments << "\n" << result.output;
      EXPECT_NE(result.output.find("vlnexp --types lists"), std::string::npos) << result.output;
    }
  }
}

// A list defined with --list is what a component-list member named by an
// assignment holds: the material stream's substream "NC1" indexes the
// ports' solid compositions by its components. Without it the stream says
// that the flowsheet lacks the list, and the set-up goes on.
TEST(Driver, AComponentListDefinedByNameIsTakenByTheMemberAssignedThatName) {
  const std::string stream =
      Library() + "MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASS=MIXNC --set SOLIDSPRESENT=Yes";
  Result defined = Shell(Driver() + " --list nc1=COAL,ASH" + stream);
  EXPECT_EQ(defined.exitCode, 0) << defined.output;
  for (const char* line : {"206  NCSOLIDS  text  \"NC1\"", "222  IN_F.ZM_NC(1, COAL).SPEC  specification  4",
                           "222  IN_F.ZM_NC(1, ASH).SPEC  specification  4"})
    EXPECT_NE(defined.output.find(line), std::string::npos) << line;
  EXPECT_EQ(defined.output.find("no component list"), std::string::npos);

  Result missing = Shell(Driver() + stream);
  EXPECT_EQ(missing.exitCode, 0) << missing.output;
  EXPECT_NE(missing.output.find("NCSOLIDS: the flowsheet has no component list \"NC1\""), std::string::npos);
  EXPECT_EQ(missing.output.find("ZM_NC(1,"), std::string::npos);
}

// A port's own list, given before or after the instance's, is the port's:
// the feed adapter converts the mole fractions of the components both ports
// carry, in the incoming port's order.
TEST(Driver, APortsOwnComponentListOutlastsTheInstances) {
  for (const std::string& order : {std::string(" --set ComponentList=A,B,C,D --set EXPORT.ComponentList=A,B,C"),
                                   std::string(" --set export.ComponentList=A,B,C --set ComponentList=A,B,C,D")}) {
    Result result = Shell(Driver() + Library() + "VELTAFEED --set FEED.ComponentList=B,C,D" + order);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const std::string rows =
        "  \"KZ_Eqn6\", block 6: opMinus EXPORT.Z(B) FEED.Z(B)\n"
        "  \"KZ_Eqn6\", block 6: opMinus EXPORT.Z(C) FEED.Z(C)\nPasses:\n";
    EXPECT_NE(result.output.find(rows), std::string::npos) << order << "\n" << result.output;
  }
}

// The Passes section: per model with equations its counts and whether the
// counting and the expression pass agree, or what differs. A connected
// material stream whose inlet shares three components with it and whose
// outlet two gives "KZ_If31" branches of unequal length.
TEST(Driver, ThePassesOfEachModelAreCheckedAgainstEachOther) {
  Result adapter = Shell(Driver() + Library() + "VELTAFEED --set ComponentList=A,B");
  EXPECT_NE(adapter.output.find("Passes:\n  7 equations, 14 non-zeros: the passes agree\n"), std::string::npos)
      << adapter.output;

  Result stream = Shell(Driver() + Library() +
                        "MATERIALSTREAM --set ComponentList=A,B,C --set OUT_P.ComponentList=A,B "
                        "--set IN_F.CONNECTED=true --set GLOBALRFLOW=true --set GLOBALPDRIVEN=true");
  EXPECT_EQ(stream.exitCode, 0) << stream.output;
  EXPECT_NE(stream.output.find(": the passes disagree\n    condition \"KZ_If31\": THEN holds 4 equation(s), "
                               "OTHERWISE 3\n"),
            std::string::npos)
      << stream.output;
  EXPECT_NE(stream.output.find(" of PFLASH2_REV(1):\n  20 equations"), std::string::npos) << stream.output;
}

// --residuals: each equation's residual and each condition's truth at the
// values given. A cut stream's inlet-minus-outlet difference of AV, and a
// comparison whose first input is the greater.
TEST(Driver, ResidualsAndConditionsAreEvaluatedAtTheValuesGiven) {
  struct Case {
    std::string arguments;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"MATERIALSTREAM --set ComponentList=A --set PASSTHROUGH=Cut --set IN_F.CONNECTED=true "
       "--set IN_F.AV=0.25 --set OUT_P.AV=1 --set AV_DIFF=-0.75",
       {"\"KZ_Eqn168\", block 144: opPlus AV_DIFF opMinus OUT_P.AV IN_F.AV  [residual 0]\n",
        "\"KZ_Eqn169\", block 144: opPlus -1.0 OUT_P.AV  [residual 0]\n"}},
      {"MATERIALSTREAM --set ComponentList=A --set PASSTHROUGH=Cut --set IN_F.CONNECTED=true "
       "--set IN_F.AV=0.25 --set OUT_P.AV=1 --set AV_DIFF=-0.5",
       {"opMinus OUT_P.AV IN_F.AV  [residual 0.25]\n"}},
      {"LOGICCOMPARE --set INPUT1=2 --set INPUT2=1 --set OUTPUT_=1",
       {"WHEN 2: opGreater INPUT1 INPUT2  [holds]\n", "\"KZ_Eqn1\", block 1: opPlus -1.0 OUTPUT_  [residual 0]\n",
        "\"KZ_Eqn2\", block 1: opUnaryPlus OUTPUT_  [residual 1]\n"}},
      {"LOGICCOMPARE --set INPUT1=1 --set INPUT2=1", {"WHEN 2: opGreater INPUT1 INPUT2  [fails]\n"}},
  };
  for (const Case& c : cases) {
    Result result = Shell(Driver() + Library() + c.arguments + " --residuals");
    EXPECT_EQ(result.exitCode, 0) << c.arguments << "\n" << result.output;
    for (const auto& line : c.lines)
      EXPECT_NE(result.output.find(line), std::string::npos) << c.arguments << "\n" << line << result.output;
  }
  Result plain = Shell(Driver() + Library() + "LOGICCOMPARE");
  EXPECT_EQ(plain.output.find("[residual"), std::string::npos) << "only when asked for";
}

// A reaction sub-model standing alone reads the models its holder would
// hold: the holder PARENT makes them through their types' factories, with
// the instance's component list. Molality at water fraction 0.5, water's
// molar weight 18 and fraction 0.1 is 0.1 * 1000 / 9 mol/kg; two
// concentration types over three components bind ten variables.
TEST(Driver, AStandaloneSubModelReadsTheModelsItsHolderWouldHold) {
  Result molality = Shell(Driver() + Library() +
                          "MF2CONC --set \"PARENT.IRXNCFGMODEL(1).MWS(Water)=18\" --set ComponentList=A,B,Water "
                          "--set CBASIS=Molality --set \"Z(A)=0.1\" --set \"Z(Water)=0.5\" "
                          "--set \"CONC(A)=11.111111111111111\" --residuals");
  EXPECT_EQ(molality.exitCode, 0) << molality.output;
  for (const char* line : {"  WHEN 5: opGreater Z(Water) 0  [holds]\n",
                           "\"KZ_Eqn4\", block 1: opMinus CONC(A) opDivide opTimes Z(A) KMOLE_TO_MOLE opTimes Z(Water) "
                           "PARENT.IRXNCFGMODEL(1).MWS(Water)  [residual 0]\n"})
    EXPECT_NE(molality.output.find(line), std::string::npos) << line << molality.output;

  Result binding =
      Shell(Driver() + Library() +
            "--structure RXNCFG=ZOVRXNCFG --set RXNCFG.ComponentList=A,B,C --set RXNCFG.NCONCTYPE=2 "
            "--set \"RXNCFG.ACTIVECONCTYPE(1,1)=Vapor\" --set \"RXNCFG.ACTIVECONCTYPE(1,2)=Molarity\" "
            "--set \"RXNCFG.ACTIVECONCTYPE(2,1)=Liquid\" --set \"RXNCFG.ACTIVECONCTYPE(2,2)=Activity\" "
            "CALCCONC --set ComponentList=A,B,C --set IRXNCFG=RXNCFG --set \"PARENT.DRVFORCE(1).CBASIS=Molarity\"");
  EXPECT_EQ(binding.exitCode, 0) << binding.output;
  for (const char* line : {"\"KZ_Eqn2\", block 1: opMinus PARENT.DRVFORCE(1).Z(C) PARENT.Z(Vapor, C)\n",
                           "\"KZ_Eqn1\", block 1: opMinus PARENT.DRVFORCE(2).RHO PARENT.RHO(Liquid)\n",
                           "Passes:\n  10 equations, 20 non-zeros: the passes agree\n"})
    EXPECT_NE(binding.output.find(line), std::string::npos) << line << binding.output;
  // What a held model assigns itself is its own, not the instance's.
  EXPECT_EQ(binding.output.find("PARENT.DRVFORCE(1).P_REF"), std::string::npos) << binding.output;
}

// --fill puts a derived type in a replaceable member, an array of it in a
// member that holds an array, and --set reaches into what fills a member.
// The container's reaction model reads the configuration model its ICFG
// selects; the custom rate model links a standard reaction model as it links
// the base one, and that one now states its generation rates.
TEST(Driver, AReplaceableMemberTakesADerivedTypeAndPathsReachIntoIt) {
  const std::string reaction =
      Library() +
      "--structure RXNCFG=ZOVRXNCFG --set RXNCFG.ComponentList=A,B --set RXNCFG.RXNSET=R1 --set RXNCFG.NCLS=1 "
      "--set RXNCFG.NCONCTYPE=1 --set \"RXNCFG.RXNLIST(1)=R1\" --set \"RXNCFG.ACTIVECLS(1)=PowerLaw\" "
      "--set \"RXNCFG.RXNCLS(R1,1)=1\" --set \"RXNCFG.RXNCLS(R1,2)=1\" --set \"RXNCFG.RXNPARAM(R1).PHASE=Vapor\" "
      "--set \"RXNCFG.ACTIVECONCTYPE(1,1)=Vapor\" --set \"RXNCFG.ACTIVECONCTYPE(1,2)=Mole fraction\" "
      "--set \"RXNCFG.CLSCONCTYPE(1)=1\" --set \"RXNCFG.RXNCONCTYPE(R1)=1\" "
      "--set \"RXNCFG.CSTOICH(Vapor,A).ACTIVERXN=R1\" --set \"RXNCFG.CSTOICH(Vapor,A).COEF(R1)=-1\" "
      "--set RXNCFG.CALCHEATOFREACTION=No ";
  const std::string standard =
      " --fill IRXNMODEL=ZOVRXNMODEL --fill IRXNCFGMODEL=ZOVRXNCFGMODEL --set ComponentList=A,B";
  Result container = Shell(Driver() + reaction + "ZOVRXNCONTAINER" + standard +
                           " --set IMAXCFGS=3 --set IRXNMODEL.IRXNCFG=RXNCFG --set \"IRXNCFGMODEL(2).IRXNCFG=RXNCFG\""
                           " --set IRXNMODEL.ICFG=2");
  EXPECT_EQ(container.exitCode, 0) << container.output;
  for (const char* line :
       {"  IRXNCFGMODEL(3).MWS  (none)  direction 0\n",
        " of IRXNMODEL:\n  \"KZ_Eqn1\", block 1: opMinus opTimes MW(Vapor) opSigma Z(Vapor, A) Z(Vapor, B) opEnd "
        "opSigma opTimes IRXNCFGMODEL(2).MWS(A) Z(Vapor, A) opTimes IRXNCFGMODEL(2).MWS(B) Z(Vapor, B) opEnd\n"})
    EXPECT_NE(container.output.find(line), std::string::npos) << line << container.output;

  Result custom = Shell(Driver() + reaction + "ZOVRXNRATECUSTOM" + standard + " --set IRXNCFG=RXNCFG");
  EXPECT_EQ(custom.exitCode, 0) << custom.output;
  for (const char* line :
       {"  \"KZ_Eqn12\", block 10: opMinus RATE(A) IRXNMODEL.COMPRATE(Vapor, A)\n",
        "  \"KZ_Eqn13\", block 11: opMinus QRXNCORR IRXNMODEL.QRXNCORRPHASE(Vapor)\n",
        "  \"KZ_Eqn2\", block 2: opMinus COMPRATE(Vapor, A) opTimes opTimes IRXNCFGMODEL(1).HOMFRACREAC HOLDUP(Vapor) "
        "opSigma opTimes opTimes IRXNCFGMODEL(1).TOTALACT(R1) RATE(R1) RXNCFG.CSTOICH(Vapor, A).COEF(R1) opEnd\n"})
    EXPECT_NE(custom.output.find(line), std::string::npos) << line << custom.output;
  EXPECT_EQ(custom.output.find("differ"), std::string::npos) << custom.output;
}

// --script: the text a type hands over under a name, with its length; a
// name the type has no script of fails the run.
TEST(Driver, AScriptIsPrintedWithItsLength) {
  const std::pair<const char*, const char*> scripts[] = {
      {"LOGICGATE", "Script Initialize: 585 characters\n  ' Initialize controller parameters"},
      {"LOGICCOMPARE", "Script Initialize: 485 characters\n"},
      {"SIGNALSELECTOR", "Script Initialize: 321 characters\n"}};
  for (const auto& [type, heading] : scripts) {
    Result result = Shell(Driver() + Library() + type + " --script Initialize");
    EXPECT_EQ(result.exitCode, 0) << type << "\n" << result.output;
    EXPECT_NE(result.output.find(heading), std::string::npos) << type << "\n" << result.output;
  }
  Result none = Shell(Driver() + Library() + "TIMEDATA --script Initialize");
  EXPECT_EQ(none.exitCode, kFailed) << none.output;
  EXPECT_NE(none.output.find("TIMEDATA hands over no script Initialize"), std::string::npos) << none.output;
}

TEST(Driver, ALibraryGivenByNameIsLookedForHereFirstThenBesideTheDriver) {
  namespace fs = std::filesystem;
  const fs::path here = fs::temp_directory_path() / ("vlnexp_lookup_" + std::to_string(getpid()));
  fs::create_directories(here);
  const std::string name = fs::path(TAVRELO_LIBRARY_PATH).filename();

  // Nothing of that name here: the one beside the driver (in its lib folder).
  Result beside = Shell("cd " + here.string() + " && " + Driver() + " --lib " + name + " WORKSTREAM");
  EXPECT_EQ(beside.exitCode, 0) << beside.output;
  EXPECT_NE(beside.output.find("KZ_Eqn1"), std::string::npos);

  // A library of that name here is taken first: it has no WORKSTREAM.
  fs::copy_file(DATA_FACTORY_PATH, here / name);
  Result first = Shell("cd " + here.string() + " && " + Driver() + " --lib " + name + " WORKSTREAM");
  EXPECT_EQ(first.exitCode, kFailed);
  EXPECT_NE(first.output.find("./" + name + " has no type WORKSTREAM"), std::string::npos) << first.output;
  fs::remove_all(here);
}

TEST(Driver, OutputThatCannotBeWrittenFailsTheRun) {
  for (const char* redirect : {" >/dev/full", " >&-"}) {
    for (const std::string& arguments : {Library() + "WORKSTREAM", std::string(" --help"), Library() + "--types"}) {
      Result result = Shell(Driver() + arguments, redirect);
      EXPECT_EQ(result.exitCode, kFailed) << arguments << redirect;
      EXPECT_NE(result.output.find("the output could not be written"), std::string::npos) << arguments << redirect;
    }
  }
}

// Memory that runs out at any one allocation of the driver's process (a
// preloaded operator new fails the chosen call): the run reports it and
// fails, or recovers and prints what a run without the failure prints. It
// never ends by a signal, nor blames the input. At most 40 calls per run,
// evenly spread, the first and the last among them.
TEST(Driver, MemoryThatRunsOutIsReportedOrRecoveredNeverAnAbort) {
  // The sanitizers' runtime wants to come first; its order check is waived
  // so that the preloaded operator new is the one the process calls.
  const std::string preload =
      std::string("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 LD_PRELOAD=") + FAILING_NEW_PATH + " ";
  for (const char* arguments : {"HEATSTREAM", "PROPS_VAPOR --set ComponentList=A,B",
                                "MATERIALSTREAM --set ComponentList=A,B --set GLOBALSTREAMCLASS=MIXNC"}) {
    const std::string run = Driver() + Library() + arguments;
    const Result clean = Shell(run);
    ASSERT_EQ(clean.exitCode, 0) << arguments << clean.output;
    const Result counted = Shell("FAILING_NEW_COUNT=1 " + preload + run);
    const size_t at = counted.output.rfind("operator new calls: ");
    ASSERT_NE(at, std::string::npos) << arguments << counted.output;
    const long calls = std::atol(counted.output.c_str() + at + std::strlen("operator new calls: "));
    ASSERT_GT(calls, 100) << arguments;
    const long samples = 40;
    for (long i = 0; i < samples; ++i) {
      const long call = 1 + i * (calls - 1) / (samples - 1);
      const Result failed = Shell("FAILING_NEW_AT=" + std::to_string(call) + " " + preload + run);
      if (failed.exitCode == 0)
        EXPECT_EQ(failed.output, clean.output) << arguments << ", call " << call;
      else {
        EXPECT_EQ(failed.exitCode, kFailed) << arguments << ", call " << call << "\n" << failed.output;
        EXPECT_NE(failed.output.find("no memory left"), std::string::npos) << arguments << ", call " << call;
      }
    }
  }
}

}  // namespace
