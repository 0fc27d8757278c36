// The driver as a user runs it: input it refuses with a message and a
// failing exit, component lists defined by name, where it looks for a
// library given by name, and output it cannot write.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Result {
  int exitCode = -1;  // -1: ended by a signal, never an exit code a test expects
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
constexpr int kFailed = 1;    // the library, the type or its set-up failed
constexpr int kRefused = 2;   // a usage error, or an option the instance refuses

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
  };
  for (const Case& c : cases) {
    Result result = Shell(Driver() + c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n" << result.output;
    EXPECT_EQ(result.output.find("Members:"), std::string::npos) << c.arguments << ": no transcript";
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
    for (const std::string& arguments : {Library() + "WORKSTREAM", std::string(" --help")}) {
      Result result = Shell(Driver() + arguments, redirect);
      EXPECT_EQ(result.exitCode, kFailed) << arguments << redirect;
      EXPECT_NE(result.output.find("the output could not be written"), std::string::npos) << arguments << redirect;
    }
  }
}

}  // namespace
