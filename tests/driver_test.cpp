// The driver as a user runs it: input it refuses with a message and the
// exit status of its one rule (2 for input the user gave, 1 for what failed
// inside), each refusal beside the input it takes at the bound, and what
// the set-up builds on a refused value the same with the host's services
// to the library hidden; messages that quote the user's text; the types it lists and the names it offers
// for one it does not know; the examples of its help and of the README, run
// as a user runs them; component lists defined by name or given to a port,
// and the exchange adapters' ports; the passes' agreement, residuals and
// scripts; where it finds its library, one given by name, a path that holds
// none, a library file cut short or built for another machine, one the
// system loader cannot map, one replaced between its check and its load,
// the file it loads in a PID namespace of its own, without /proc, where
// /proc names another file and under a memory limit, the paths and reasons it shows, and the version the
// library carries; output it cannot write, or whose reader leaves; a type
// that fails inside; memory that runs out, also while many values are set;
// every set that arrays follow, held to the 10,000 elements of a range; and
// a refused value of a member its holder hands one, which holds the
// holder's value again.
#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver/shown_path.h"
#include "kz_user_text.h"
#include "library/totals.h"
#include "support/build_paths.h"
#include "support/driver_runs.h"
#include "support/shell_quoted.h"

namespace {

// A folder of this test process's own (two suites may run side by side),
// removed with it.
struct TempFolder {
  std::filesystem::path path;
  explicit TempFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
};

// A copy of the driver and of the program it starts in the folder `bin`,
// with links to the libraries it links (not the model library) in
// `bin`/../lib, where it finds them.
void CopyTheDriver(const std::filesystem::path& bin) {
  namespace fs = std::filesystem;
  fs::create_directories(bin);
  fs::create_directories(bin.parent_path() / "lib");
  fs::copy_file(DriverFile(), bin / "vlnexp");
  fs::copy_file(build_paths::DriverProgram(), bin / fs::path(build_paths::DriverProgram()).filename());
  for (const fs::path library : {build_paths::PlatformLibrary(), build_paths::SiblingLibrary()})
    fs::create_symlink(library, bin.parent_path() / "lib" / library.filename());
}

// A value file as a command gives it: "@" and its path.
std::string ValueFile(const std::string& path) { return "@" + ShellQuoted(path); }

// A run of elements, as a set holds them: `prefix` and the numbers from
// `from` on ("R1", "R2", ..., or 0, 1, ...); element `k` counts from 0.
struct Elements {
  std::string prefix;
  int from = 1;
  std::string operator[](int k) const { return prefix + std::to_string(from + k); }
  // A value file of the first `count` of them in `folder`, between commas,
  // as a command gives it (ValueFile).
  std::string File(const TempFolder& folder, int count) const {
    const std::string path =
        (folder.path / ("elements_" + prefix + std::to_string(from) + "_" + std::to_string(count))).string();
    std::string value;
    for (int k = 0; k < count; ++k) value += (k ? "," : "") + (*this)[k];
    std::ofstream(path) << value << "\n";
    return ValueFile(path);
  }
};

// The messages in a run's output: the lines the driver begins with its name.
size_t Messages(const std::string& output) {
  size_t messages = 0;
  for (size_t at = output.find("vlnexp: "); at != std::string::npos; at = output.find("vlnexp: ", at + 1)) ++messages;
  return messages;
}

// A byte sequence for the shell: "$(printf '...')" of printf escapes.
std::string Printed(const char* escapes) { return std::string("\"$(printf '") + escapes + "')\""; }

// A global chemistry over the components A and B.
const std::string kChemistryE1 = "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=A,B ";

// A reaction configuration of one power-law reaction R1 in the vapour, all
// but its subclass and concentration type given; it sets up without a word.
const std::string kOneReaction =
    "ZOVRXNCFG --set ComponentList=A,B --set RXNSET=R1 --set NCLS=1 --set NCONCTYPE=1 --set 'RXNLIST(1)=R1' "
    "--set 'ACTIVECLS(1)=PowerLaw' --set 'RXNCLS(R1,1)=1' --set 'RXNPARAM(R1).PHASE=Vapor' "
    "--set 'ACTIVECONCTYPE(1,1)=Vapor' --set 'ACTIVECONCTYPE(1,2)=Mole fraction' --set 'CLSCONCTYPE(1)=1' ";

// A chemistry of one reaction A -> B among the components A, B and W.
const std::string kChemistryOfOneReaction =
    "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=A,B,W --set Chemistry.E1.NRXN=1 "
    "--set 'Chemistry.E1.REAC(1)=A' --set 'Chemistry.E1.PROD(1)=B' --set 'Chemistry.E1.STOIC(1,A)=-1' "
    "--set 'Chemistry.E1.STOIC(1,B)=1' ";

// A chemistry of one salt reaction, S -> B + C, among the ions B and C and
// the salt S; neither NSRXN nor the salt's CSALT given.
const std::string kChemistryOfOneSalt =
    "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=B,C,S --set Chemistry.E1.NRXN=1 "
    "--set 'Chemistry.E1.RXN_TYPE(1)=Salt' --set 'Chemistry.E1.REAC(1)=S' --set 'Chemistry.E1.PROD(1)=B,C' "
    "--set 'Chemistry.E1.CTYPE(B)=Ion' --set 'Chemistry.E1.CTYPE(C)=Ion' --set 'Chemistry.E1.CTYPE(S)=Salt' "
    "--set 'Chemistry.E1.STOIC(1,S)=-1' --set 'Chemistry.E1.STOIC(1,B)=1' --set 'Chemistry.E1.STOIC(1,C)=1' ";

// Input the driver refuses before any set-up: the message, the exit status,
// no transcript. Where the refusal has a bound (a limit, the last allowed
// character, a case, a form), the row also gives the accepted input next to
// it, which must set up: so an off-by-one at a bound fails the row.
TEST(Driver, RefusesBadInputWithAMessageAndItsExitStatus) {
  struct Case {
    std::string arguments;  // without --lib
    int exitCode;
    const char* message;
    std::string accepted;  // the neighbour that is taken; empty for none
  };
  const Case cases[] = {
      // Values: specifications, reals in decimal notation that a double holds
      // in full, whole numbers.
      {"WORKSTREAM --set W.SPEC=1e10", kRefused, "\"1e10\" is not a specification (1, 2, 4 or 8) for W.SPEC",
       "WORKSTREAM --set W.SPEC=8"},
      {"WORKSTREAM --set W.SPEC=4.7", kRefused, "is not a specification", "WORKSTREAM --set W.SPEC=4.0"},
      {"WORKSTREAM --set W.SPEC=nan", kRefused, "is not a specification", ""},
      {"WORKSTREAM --set W=nan", kRefused, "\"nan\" is not a value W can take: it is no number in decimal notation",
       ""},
      {"WORKSTREAM --set W=inf", kRefused, "is not a value W can take", ""},
      {"WORKSTREAM --set W=1.7976931348623159e308", kRefused,
       "is not a value W can take: it is larger than the largest real", "WORKSTREAM --set W=-1.7976931348623157e308"},
      {"WORKSTREAM --set W=2.225073858507201e-308", kRefused,
       "is not a value W can take: it is nearer 0 than the least normal real",
       "WORKSTREAM --set W=2.2250738585072014e-308"},
      {"WORKSTREAM --set W=1e-400", kRefused, "\"1e-400\" is not a value W can take: it is nearer 0",
       "WORKSTREAM --set W=0e-400"},
      {"WORKSTREAM --set W=0x10", kRefused, "\"0x10\" is not a value W can take: it is no number in decimal notation",
       "WORKSTREAM --set W=16."},
      {"WORKSTREAM --set 'W= 1'", kRefused, "\" 1\" is not a value W can take", "WORKSTREAM --set W=+1"},
      {"WORKSTREAM --set W=abc", kRefused, "\"abc\" is not a value W can take", ""},
      {"LOGICGATE --set NINPUTS=0x10", kRefused, "\"0x10\" is not a value NINPUTS can take",
       "LOGICGATE --set NINPUTS=16"},
      {"LOGICGATE --set NINPUTS=2.5", kRefused, "\"2.5\" is not a value NINPUTS can take: it is no whole number",
       "LOGICGATE --set NINPUTS=2.0"},
      {"LOGICGATE --set NINPUTS=2147483648", kRefused, "within -2147483648..2147483647", ""},
      // Members and paths; a misspelt name gets the nearest.
      {"WORKSTREAM --set NOSUCH=1", kRefused, "no member \"NOSUCH\" to set\n", ""},
      {"WORKSTREAM --set COMPONENTLIS=A", kRefused, "no member \"COMPONENTLIS\" to set; the nearest: ComponentList\n",
       "WORKSTREAM --set componentlist=A"},
      {"WORKSTREAM --set IN_WS.WW=1", kRefused, "no member \"IN_WS.WW\" to set; the nearest: IN_WS.W\n",
       "WORKSTREAM --set IN_WS.W=1"},
      {"WORKSTREAM --set W", kRefused, "--set wants NAME=VALUE, not \"W\"", "WORKSTREAM --set W=1"},
      {"WORKSTREAM --set IN_WS=3", kRefused, "IN_WS takes no value", ""},
      {"WORKSTREAM --set .=3", kRefused, "is not a member path", ""},
      {"WORKSTREAM --set IN_WS..W=3", kRefused, "is not a member path", ""},
      {"WORKSTREAM --set IN_WS.=3", kRefused, "is not a member path", ""},
      {"MATERIALSTREAM --set KZ_PVAP_SET1=1", kRefused, "KZ_PVAP_SET1 is an index set that the type computes", ""},
      {"ZOVRXNCONTAINER --set IRXNMODEL=Bogus", kRefused,
       "IRXNMODEL is a replaceable member: it is filled with an object of a type, not given a value",
       "ZOVRXNCONTAINER --set IRXNMODEL.ICFG=1"},
      // Names: neither empty nor quoted, no blank at either end, and no
      // hidden character: the controls up to blank, DEL and U+0080 to
      // U+009F, invisible and bidirectional characters (U+200B to U+200F,
      // U+2028 to U+202E, U+2060 to U+206F, U+FEFF), bytes that are no
      // UTF-8; the character next to each is taken. A list names each
      // component once, case ignored.
      {"WORKSTREAM --set ComponentList=WATER,,METHANE", kRefused, "has a name that is empty",
       "WORKSTREAM --set ComponentList=WATER,METHANE"},
      {"WORKSTREAM --set 'ComponentList=WA\"TER'", kRefused, "a double quote", ""},
      {"WORKSTREAM --set 'ComponentList.SITES=1,\"'", kRefused, "a double quote", "WORKSTREAM --set ComponentList.SITES=1"},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\037TER"), kRefused, "has a name that holds a control",
       "WORKSTREAM --set 'ComponentList=WA TER'"},
      {"WORKSTREAM --set " + Printed("ComponentList=A,B\\tC"), kRefused,
       "\"A,B\\tC\" has a name that holds a control or invisible character or a byte that is no UTF-8: \"B\\tC\"\n",
       ""},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\177TER"), kRefused, "\"WA\\x7fTER\" has a name that holds",
       "WORKSTREAM --set ComponentList=WA~TER"},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\302\\237TER"), kRefused, "\"WA\\u009fTER\" has a name that",
       "WORKSTREAM --set " + Printed("ComponentList=WA\\302\\240TER")},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\342\\200\\213TER"), kRefused,
       "\"WA\\u200bTER\" has a name that", "WORKSTREAM --set " + Printed("ComponentList=WA\\342\\200\\212TER")},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\342\\200\\217TER"), kRefused,
       "\"WA\\u200fTER\" has a name that", "WORKSTREAM --set " + Printed("ComponentList=WA\\342\\200\\220TER")},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\342\\200\\250TER"), kRefused,
       "\"WA\\u2028TER\" has a name that", "WORKSTREAM --set " + Printed("ComponentList=WA\\342\\200\\247TER")},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\342\\200\\251TER"), kRefused,
       "\"WA\\u2029TER\" has a name that", ""},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\342\\200\\256TER"), kRefused,
       "\"WA\\u202eTER\" has a name that", "WORKSTREAM --set " + Printed("ComponentList=WA\\342\\200\\257TER")},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\342\\201\\251TER"), kRefused,
       "\"WA\\u2069TER\" has a name that", "WORKSTREAM --set " + Printed("ComponentList=WA\\342\\201\\260TER")},
      {"WORKSTREAM --set " + Printed("ComponentList=\\357\\273\\277WATER"), kRefused,
       "\"\\ufeffWATER\" has a name that holds a control or invisible character or a byte that is no UTF-8\n",
       "WORKSTREAM --set " + Printed("ComponentList=\\357\\273\\276WATER")},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\355\\240\\200TER"), kRefused,
       "\"WA\\xed\\xa0\\x80TER\" has a name that", "WORKSTREAM --set " + Printed("ComponentList=WA\\355\\237\\277TER")},
      {"WORKSTREAM --set " + Printed("ComponentList=WA\\377TER"), kRefused, "\"WA\\xffTER\" has a name that",
       "WORKSTREAM --set " + Printed("ComponentList=WA\\303\\277TER")},
      {"WORKSTREAM --set 'ComponentList=WATER, METHANE'", kRefused,
       "\"WATER, METHANE\" has a name that begins or ends with a blank: \" METHANE\"\n",
       "WORKSTREAM --set 'ComponentList=WATER,ME THANE'"},
      {"WORKSTREAM --set 'ComponentList=WATER ,METHANE'", kRefused, "has a name that begins or ends with a blank", ""},
      {"WORKSTREAM --set " + Printed("ComponentList=\\302\\240WATER"), kRefused,
       "has a name that begins or ends with a blank", ""},
      {"WORKSTREAM --set ComponentList=Water,WATER", kRefused,
       "the component list names one component twice, as \"Water\" and \"WATER\": case is ignored\n",
       "WORKSTREAM --set ComponentList=Water,WATERS"},
      {"--list NC1=COAL,coal WORKSTREAM", kRefused, "names one component twice, as \"COAL\" and \"coal\"",
       "--list NC1=COAL,COKE WORKSTREAM"},
      {"--list " + Printed("N\\tC=COAL") + " WORKSTREAM", kRefused,
       "the component-list name \"N\\tC\" holds a control or invisible character", "--list NC=COAL WORKSTREAM"},
      // A component-list option is one that a type of the library reads, its
      // name checked as a component's; a name the input gives in it (a
      // distribution's, an interval's number) is one at least.
      {"WORKSTREAM --set ComponentList.POLYMR=P", kRefused,
       "no type reads a component-list option \"POLYMR\"; the nearest: POLYMER\n",
       "WORKSTREAM --set ComponentList.polymer=P"},
      {"WORKSTREAM --set ComponentList.PSD=1", kRefused, "no type reads a component-list option \"PSD\"",
       "WORKSTREAM --set ComponentList.CI1_PSDNAME=PSD"},
      {"WORKSTREAM --set ComponentList._INTERVALS=3", kRefused,
       "no type reads a component-list option \"_INTERVALS\"; the nearest: <PSD>_INTERVALS\n",
       "WORKSTREAM --set ComponentList.P_INTERVALS=3"},
      {"WORKSTREAM --set ComponentList.PSD_SIZEOFINTERVAL_=1", kRefused,
       "no type reads a component-list option \"PSD_SIZEOFINTERVAL_\"",
       "WORKSTREAM --set ComponentList.PSD_SIZEOFINTERVAL_12=1"},
      {"WORKSTREAM --set ComponentList.PSD_SIZEOFINTERVAL_1x=1", kRefused,
       "no type reads a component-list option \"PSD_SIZEOFINTERVAL_1x\"", ""},
      {"WORKSTREAM --set " + Printed("ComponentList.SEG\\033MENTS=S1"), kRefused,
       "the component-list option name \"SEG\\x1bMENTS\" holds a control or invisible character",
       "WORKSTREAM --set ComponentList.SEGMENTS=S1"},
      {"WORKSTREAM --set " + Printed("ComponentList.SEG\\377MENTS=S1"), kRefused,
       "the component-list option name \"SEG\\xffMENTS\" holds a control or invisible character", ""},
      {"WORKSTREAM --set " + Printed("ComponentList.SEGMENTS\\302\\240=S1"), kRefused,
       "the component-list option name \"SEGMENTS\xc2\xa0\" begins or ends with a blank", ""},
      // A text's valid list is its type's, and takes no value that would
      // make another text valid.
      {"MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASS.VALID=CONVEN,Bogus --set STREAMCLASS=Bogus", kRefused,
       "STREAMCLASS.VALID is the valid list the text's type gives it: it takes no value",
       "MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASS=CONVEN"},
      {"MATERIALSTREAM --set ComponentList=A,B --set SOLVENT.VALID=A,Bogus --set SOLVENT=Bogus", kRefused,
       "SOLVENT.VALID is the valid list the text's type gives it: it takes no value",
       "MATERIALSTREAM --set ComponentList=A,B --set SOLVENT=A"},
      {"WORKSTREAM --set " + Printed("W\\n=3"), kRefused,
       "\"W\\n\" is not a member path: it holds a control or invisible character", ""},
      // A structure's name is a path of names between dots, each without a
      // blank, and, as a component's, without any other blank at its ends.
      {"--structure .=CHEMISTRY WORKSTREAM", kRefused,
       "--structure name \".\" is not a path of names between dots: a name between dots is empty\n", ""},
      {"--structure 'E 1=CHEMISTRY' WORKSTREAM", kRefused,
       "--structure name \"E 1\" is not a path of names between dots: a name holds a blank, a double quote, a "
       "parenthesis, a comma or an '='\n",
       "--structure E_1=CHEMISTRY WORKSTREAM"},
      {"--structure E1.=CHEMISTRY WORKSTREAM", kRefused, "is not a path of names between dots",
       "--structure E1.A=CHEMISTRY WORKSTREAM"},
      {"--structure " + Printed("E1\\302\\240=CHEMISTRY") + " WORKSTREAM", kRefused,
       "\" is not a path of names between dots: a name begins or ends with a blank\n",
       "--structure " + Printed("E\\302\\2401=CHEMISTRY") + " WORKSTREAM"},
      {"--structure " + Printed("\\343\\200\\200E1=CHEMISTRY") + " WORKSTREAM", kRefused,
       "\" is not a path of names between dots: a name begins or ends with a blank\n", ""},
      {"--structure " + Printed("E1\\302\\240.A=CHEMISTRY") + " WORKSTREAM", kRefused,
       "\" is not a path of names between dots: a name begins or ends with a blank\n",
       "--structure " + Printed("E1.A\\343\\200\\200B=CHEMISTRY") + " WORKSTREAM"},
      {"--structure " + Printed("E\\t1=CHEMISTRY") + " WORKSTREAM", kRefused,
       "\"E\\t1\" is not a path of names between dots: it holds a control or invisible character", ""},
      {"--structure " + Printed("E\\357\\273\\2771=CHEMISTRY") + " WORKSTREAM", kRefused, "\"E\\ufeff1\" is not a path",
       ""},
      // Options: one line and where the help is, the nearest option if one is
      // near, what each option wants as the help writes it.
      {"WORKSTREAM --bogus", kRefused, "unknown option --bogus\nvlnexp --help explains the options\n", ""},
      {"WORKSTREAM --calsl", kRefused, "unknown option --calsl; the nearest: --calls\nvlnexp --help explains",
       "WORKSTREAM --calls"},
      {"WORKSTREAM --set=W=1", kRefused, "unknown option --set=W=1; the nearest: --set\nvlnexp --help explains",
       "WORKSTREAM --set W=1"},
      {"WORKSTREAM -set=W=1", kRefused, "unknown option -set=W=1; the nearest: --set\n", ""},
      {"--LIB=lib.so WORKSTREAM", kRefused, "unknown option --LIB=lib.so; the nearest: --lib\n", ""},
      {"WORKSTREAM --calls=", kRefused, "unknown option --calls=; the nearest: --calls\n", ""},
      {"WORKSTREAM --set", kRefused, "--set needs a value: --set NAME=VALUE\nvlnexp --help explains the options\n", ""},
      {"WORKSTREAM --list", kRefused, "--list needs a value: --list NAME=A,B\n", ""},
      {"WORKSTREAM --structure", kRefused, "--structure needs a value: --structure NAME=TYPE\n", ""},
      {"ZOVRXNCONTAINER --fill", kRefused, "--fill needs a value: --fill SLOT=TYPE\n", ""},
      {"WORKSTREAM --script", kRefused, "--script needs a value: --script NAME\n", ""},
      {"WORKSTREAM --lib", kRefused, "--lib needs a value: --lib PATH\n", ""},
      {"--list NC1 WORKSTREAM", kRefused, "--list wants NAME=A,B, not \"NC1\"", "--list NC1=COAL WORKSTREAM"},
      {"--list =COAL WORKSTREAM", kRefused, "--list wants NAME=A,B", ""},
      {"--list WORKSTREAM", kRefused, "--list wants NAME=A,B, not \"WORKSTREAM\"", ""},
      {"--list 'N\"C=COAL' WORKSTREAM", kRefused, "the component-list name \"N\"C\" holds a double quote", ""},
      {"--list NC1=COAL,,ASH WORKSTREAM", kRefused, "has a name that is empty", "--list NC1=COAL,ASH WORKSTREAM"},
      {"--structure C WORKSTREAM", kRefused, "--structure wants NAME=TYPE, not \"C\"", ""},
      {"--structure C= WORKSTREAM", kRefused, "--structure C= names no type", "--structure C=CHEMISTRY WORKSTREAM"},
      {"--structure WORKSTREAM", kRefused, "--structure wants NAME=TYPE", ""},
      {"ZOVRXNCONTAINER --fill IRXNMODEL", kRefused, "--fill wants SLOT=TYPE", ""},
      {"WORKSTREAM HEATSTREAM", kRefused, "one type at a time (got WORKSTREAM and HEATSTREAM)", ""},
      {"", kRefused, "no TYPE given (vlnexp --types lists them)\nvlnexp --help explains", ""},
      {"--set W=1", kRefused, "no TYPE given (vlnexp --types lists them)", "--set W=1 WORKSTREAM"},
      {"--types WORKSTREAM", kRefused, "--types takes no TYPE and no option but --lib (got WORKSTREAM)", "--types"},
      {"--calls --types", kRefused, "--types takes no TYPE and no option but --lib (got --calls)", ""},
      // Each NAME once, --lib once.
      {"WORKSTREAM --set W=1 --set w=2", kRefused, "--set w is given twice", "WORKSTREAM --set W=1 --set W.SPEC=4"},
      {"LOGICGATE --set NINPUTS=2 --set 'INPUT_(1)=1' --set 'input_( 1 )=0'", kRefused,
       "--set input_( 1 ) is given twice", "LOGICGATE --set NINPUTS=2 --set 'INPUT_(1)=1' --set 'INPUT_( 2 )=0'"},
      {"WORKSTREAM --set ComponentList=A --set componentlist=B", kRefused, "--set componentlist is given twice", ""},
      {"--list NC1=A --list nc1=B WORKSTREAM", kRefused, "--list nc1 is given twice",
       "--list NC1=A --list NC2=B WORKSTREAM"},
      {"--lib " + ShellQuoted(TAVRELO_LIBRARY_PATH) + " WORKSTREAM", kRefused, "--lib is given twice", ""},
      {"ZOVRXNCONTAINER --fill IRXNMODEL=ZOVRXNMODEL --fill irxnmodel=ZOVRXNMODEL", kRefused,
       "--fill irxnmodel is given twice", "ZOVRXNCONTAINER --fill IRXNMODEL=ZOVRXNMODEL"},
      {"--structure C=X --structure c=Y WORKSTREAM", kRefused, "two structures named c", ""},
      // Libraries, types, slots and ports named.
      {"NOSUCHTYPE", kRefused, "has no type NOSUCHTYPE (no NOSUCHTYPEFactory)", ""},
      {"--structure C=NOSUCH WORKSTREAM", kRefused, "has no type NOSUCH (no NOSUCHFactory)", ""},
      {"--structure C=HEATSTREAM WORKSTREAM", kRefused, "HEATSTREAM is no structure type", ""},
      {"ZOVRXNCONTAINER --fill IMAXCFGS=ZOVRXNMODEL", kRefused, "IMAXCFGS is no replaceable member\n", ""},
      {"ZOVRXNCONTAINER --fill IRXNMODL=ZOVRXNMODEL", kRefused,
       "IRXNMODL is no replaceable member; the nearest: IRXNMODEL\n", ""},
      {"ZOVRXNCONTAINER --fill IRXNMODEL=NOSUCH", kRefused, "IRXNMODEL: the library has no type NOSUCH", ""},
      {"ZOVRXNCONTAINER --fill IRXNMODEL=ZOVRXNMODL", kRefused,
       "IRXNMODEL: the library has no type ZOVRXNMODL\nvlnexp: the nearest: ZOVRXNMODEL (",
       "ZOVRXNCONTAINER --fill IRXNMODEL=ZOVRXNMODEL"},
      {"ZOVRXNCONTAINER --fill IRXNMODEL=ZOVRXNCFGMODEL", kRefused,
       "IRXNMODEL takes a type derived from Model ZOVRXNBASEMODEL; ZOVRXNCFGMODEL is not one", ""},
      {"ZOVRXNCONTAINER --fill IRXNCFGMODEL=ZOVRXNMODEL", kRefused,
       "IRXNCFGMODEL takes a type derived from Model ZOVRXNBASECFGMODEL; ZOVRXNMODEL is not one", ""},
      {"VELTAFEED --set NOPE.ComponentList=A", kRefused, "NOPE is no port or model that holds a component list",
       "VELTAFEED --set ComponentList=A --set feed.componentlist=A"},
      {"VELTAFEED --set FEED.ComponentList=A,,B", kRefused, "has a name that is empty", ""},
      // A global-structure reference takes the name of a structure of its
      // type; --structure names no member of the instance.
      {"CALCCONC --set IRXNCFG=Bogus", kRefused,
       "IRXNCFG takes the name of a global structure of type ZOVRXNCFG: \"Bogus\" names none\n",
       "--structure Bogus=ZOVRXNCFG CALCCONC --set IRXNCFG=bogus"},
      {"--structure E1=CHEMISTRY CALCCONC --set IRXNCFG=E1", kRefused, "\"E1\" names one of type CHEMISTRY\n",
       "--structure E1=ZOVRXNCFG CALCCONC --set IRXNCFG=E1"},
      {"--structure RXNCFG=ZOVRXNCFG CALCCONC --set IRXNCFG=RXNCFX", kRefused,
       "\"RXNCFX\" names none; the nearest: RXNCFG\n", ""},
      {"--structure IN_F=CHEMISTRY MATERIALSTREAM --set IN_F.ComponentList=C", kRefused,
       "--structure IN_F: the name is taken by a member of MATERIALSTREAM, which --set could then not reach",
       "--structure IN_F1=CHEMISTRY MATERIALSTREAM --set ComponentList=C --set IN_F.ComponentList=C"},
      {"--structure in_f=CHEMISTRY MATERIALSTREAM", kRefused, "--structure in_f: the name is taken", ""},
  };
  for (const Case& c : cases) {
    ShellResult result = Shell(Driver() + LibraryOption() + c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n" << result.output;
    EXPECT_EQ(result.output.find("Members:"), std::string::npos) << c.arguments << ": no transcript";
    if (c.accepted.empty()) continue;
    ShellResult accepted = Shell(Driver() + LibraryOption() + c.accepted);
    EXPECT_EQ(accepted.exitCode, 0) << c.accepted << "\n" << accepted.output;
  }

  // Nothing at all; what the user names outside the library: a library it
  // cannot find, an empty path, a library that is no library of types.
  const Case libraries[] = {
      {"", kRefused, "usage: vlnexp [OPTION ...] TYPE [OPTION ...]", ""},
      {" --lib '' WORKSTREAM", kRefused, "--lib was given an empty path", ""},
      {" --lib no_such_library.so WORKSTREAM", kRefused, "no no_such_library.so in the current directory", ""},
      {" --lib ./no_such_library.so WORKSTREAM", kRefused, "there is no file ./no_such_library.so\n", ""},
      {" --lib " + ShellQuoted(DATA_FACTORY_PATH) + " DATA", kFailed, "DATAFactory in", ""},
  };
  for (const Case& c : libraries) {
    ShellResult result = Shell(Driver() + c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n" << result.output;
  }
}

// A value a message quotes is shown with its control, invisible and
// bidirectional characters escaped, so that none reaches the terminal, and
// cut past 64 bytes with its length, never inside a character; one of 64
// bytes is shown whole. A name a global-structure reference is given, or
// is given by the assignments, is cut too, and so are a member's path,
// each item of a valid list the user gave, and the nearest names offered
// for a name that names nothing.
TEST(Driver, MessagesShowTheUsersTextEscapedAndShortened) {
  const std::string big = "\"$(head -c 100000 /dev/zero | tr '\\0' x)\"";
  const std::string x61(61, 'x'), x62(62, 'x'), x63(63, 'x'), x64(64, 'x');
  struct Case {
    std::string arguments;
    std::string shown;
  };
  const Case cases[] = {
      {"WORKSTREAM --set W=" + big, "\"xxxxxxxxxxxxxxxx"},
      {"WORKSTREAM --set W=" + x64, "\"" + x64 + "\" is not a value W can take"},
      {"WORKSTREAM --set W=" + x64 + "y", "\"" + x64 + "...  (65 bytes)\" is not a value W can take"},
      {"WORKSTREAM --set W=" + x62 + "\xc3\xa9", "\"" + x62 + "\xc3\xa9\" is not a value W can take"},
      {"WORKSTREAM --set W=" + x63 + "\xc3\xa9", "\"" + x63 + "...  (65 bytes)\" is not a value W can take"},
      {"WORKSTREAM --set W=" + x61 + Printed("\\342\\200\\256y"),
       "\"" + x61 + "\\u202e...  (65 bytes)\" is not a value W can take"},
      {"WORKSTREAM --set W=" + Printed("\\033[31mred"), "\"\\x1b[31mred\" is not a value W can take"},
      {"WORKSTREAM --set W=" + Printed("\\342\\200\\256der\\377"), "\"\\u202eder\\xff\" is not a value W can take"},
      {"CALCCONC --set IRXNCFG=" + big, "\"" + x64 + "...  (100000 bytes)\" names none\n"},
      {"PROPS_EFLASH --set CHEMISTRYNAME=" + big,
       "CHEMISTRYNAME is \"" + x64 + "...  (100000 bytes)\", which names no global structure of type CHEMISTRY"},
      {"ZOVRXNCONTAINER --fill IRXNMODEL=" + big, "the library has no type " + x64 + "...  (100000 bytes)"},
      {"--structure " + big + "=ZOVRXNCFG CALCCONC --set IRXNCFG=" + big + "y",
       "\" names none; the nearest: " + x64 + "...  (100000 bytes)\n"},
      {"MATERIALSTREAM --set ComponentList=A," + x64 + " --set 'Z(" + x64 + ")=nan'",
       "\"nan\" is not a value Z(" + x62 + "...  (67 bytes) can take"},
      {"MATERIALSTREAM --set STREAMCLASSSET=A," + x64 + "y",
       "STREAMCLASSSET names A, " + x61 + "...  (68 bytes), which are none of the stream classes"},
  };
  for (const Case& c : cases) {
    ShellResult result = Shell(Driver() + LibraryOption() + c.arguments, " >/dev/null");
    EXPECT_EQ(result.exitCode, kRefused) << c.arguments.substr(0, 200) << "\n" << result.output;
    EXPECT_NE(result.output.find(c.shown), std::string::npos) << c.arguments.substr(0, 200) << "\n" << result.output;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 400u) << "the value is cut: " << line;
    for (const char* raw : {"\033", "\xe2\x80\xae", "\xff"})
      EXPECT_EQ(result.output.find(raw), std::string::npos) << "escaped: " << result.output;
  }
}

// The library's messages quote the user's texts as the host's do: each one
// cut past 64 bytes, never inside a character, with its length, and
// escaped; of several in one message, each is cut.
TEST(Driver, LibraryMessagesShowTheUsersTextEscapedAndShortened) {
  const std::string x61(61, 'x'), x63(63, 'x'), x64(64, 'x'), a40(40, 'a'), b40(40, 'b'), w70(70, 'w'), y70(70, 'y'),
      z70(70, 'z');
  struct Case {
    std::string arguments;
    int exitCode;
    std::string shown;
  };
  const Case cases[] = {
      {"MATERIALSTREAM --set ComponentList=A,B --set FEEDINDEX1=" + std::string(100, 'x'), kRefused,
       "FEEDINDEX1 names " + x64 + "...  (100 bytes), which the component list does not hold\n"},
      {"MF2CONC --set ComponentList=A,B --set CBASIS=" + x63 + "\xc3\xa9", 0,
       "CBASIS \"" + x63 + "...  (65 bytes)\" is no concentration basis"},
      {"MF2CONC --set ComponentList=A,B --set CBASIS=" + x61 + Printed("\\342\\200\\256y"), 0,
       "CBASIS \"" + x61 + "\\u202e...  (65 bytes)\" is no concentration basis"},
      {"PROPS_LWE --set ComponentList=" + a40 + ",Water --set WATERID=" + w70, kRefused,
       "WATERID is \"" + w70.substr(0, 64) + "...  (70 bytes)\", which the component list does not hold\n"},
      {"PROPS_LWE --set ComponentList=" + a40 + "," + b40, kRefused,
       "WATERID \"Water\" names no component of the component list {" + a40 + ", " + b40.substr(0, 22) +
           "...  (82 bytes)}\n"},
      {"--structure C" + y70 + "=ZOVRXNCFG ZOVRXNDISTUNION --set IRXNCFG=C" + y70 + " --set IRXN=R" + z70, 0,
       "the configuration \"C" + y70.substr(0, 63) + "...  (71 bytes)\" has no reaction R" + z70.substr(0, 63) +
           "...  (71 bytes)\n"},
  };
  for (const Case& c : cases) {
    ShellResult result = Shell(Driver() + LibraryOption() + c.arguments, " >/dev/null");
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.shown), std::string::npos) << c.arguments << "\n" << result.output;
    EXPECT_EQ(result.output.find("\xe2\x80\xae"), std::string::npos) << "escaped: " << result.output;
  }
}

// What the set-up finds wrong in the user's input once the assignments have
// run, or a type finds it cannot build on: reported once, however many
// rounds meet it, with a valid list written as a list; the input refused
// exits 2 and the transcript follows, ending with a line that says so when
// the set-up stopped part-way. Where the refusal has a bound, the row also
// gives the accepted input at it, which sets up with exit 0.
TEST(Driver, WhatTheSetUpFindsIsReportedOnceWithItsExitStatus) {
  struct Case {
    std::string arguments;  // without --lib
    const char* message;
    bool complete;         // the set-up ran to its end
    std::string accepted;  // the neighbour that is taken; empty for none
  };
  const Case cases[] = {
      // A value for an element the set-up makes, refused as it is made: the
      // set-up runs whole over the value before.
      {"MATERIALSTREAM --set 'PFLASH2(1).GLOBALPROPMODE=Bogus'",
       "\"Bogus\" is not one of the valid values of PFLASH2(1).GLOBALPROPMODE: Local, Rigorous\n", true,
       "MATERIALSTREAM --set 'PFLASH2(1).GLOBALPROPMODE=local'"},
      // A class's rate law is one of the four, in any case; no other is
      // handed to the class's and its reactions' records.
      {"ZOVRXNCFG --set RXNSET=R1,R2 --set NCLS=1 --set NCONCTYPE=1 --set 'ACTIVECLS(1)=Bogus'",
       "Structure ZOVRXNCFG: ACTIVECLS(1) is \"Bogus\", which is none of the rate laws\n", true,
       "ZOVRXNCFG --set RXNSET=R1,R2 --set NCLS=1 --set NCONCTYPE=1 --set 'ACTIVECLS(1)=lhhw'"},
      // Texts and lists the user gave a global, copied by the assignments:
      // only the classes a stream knows, and the stream's class within the
      // flowsheet's set of them; the stream builds on the class before. The
      // flowsheet's set, which the host keeps as given, is only the class's
      // valid list, which no array follows: the stream builds on the set
      // before.
      {"MATERIALSTREAM --set GLOBALSTREAMCLASS=Bogus",
       "Model MATERIALSTREAM: GLOBALSTREAMCLASS is \"Bogus\", which is none of the stream classes\n", true,
       "MATERIALSTREAM --set GLOBALSTREAMCLASS=MIXNC"},
      {"MATERIALSTREAM --set STREAMCLASSSET=Bogus",
       "Model MATERIALSTREAM: STREAMCLASSSET names Bogus, which is none of the stream classes\n", true,
       "MATERIALSTREAM --set STREAMCLASSSET=CONVEN,MIXNC"},
      {"MATERIALSTREAM --set STREAMCLASSSET=Bogus,CONVEN,Fake",
       "Model MATERIALSTREAM: STREAMCLASSSET names Bogus, Fake, which are none of the stream classes\n", true,
       "MATERIALSTREAM --set STREAMCLASSSET=CONVEN"},
      {"MATERIALSTREAM --set STREAMCLASSSET=CONVEN,MIXCISDL --set STREAMCLASS=MIXCISDL",
       "Model MATERIALSTREAM: STREAMCLASSSET names MIXCISDL, which is none of the stream classes\n", true,
       "MATERIALSTREAM --set STREAMCLASSSET=CONVEN,MIXCISLD --set STREAMCLASS=MIXCISLD"},
      {"MATERIALSTREAM --set STREAMCLASS=Bogus",
       "Model MATERIALSTREAM: STREAMCLASS is \"Bogus\", which its valid list does not hold\n", true,
       "MATERIALSTREAM --set STREAMCLASS=mixnc"},
      // A text's valid list is the type's own: the text holds only what that
      // list holds.
      {"MATERIALSTREAM --set ComponentList=A,B --set SOLVENT=Bogus",
       "Model MATERIALSTREAM: SOLVENT is \"Bogus\", which its valid list does not hold\n", true,
       "MATERIALSTREAM --set ComponentList=A,B --set SOLVENT=b"},
      {"POLYMERSTREAM --set ComponentList=A,B --set SOLVENT=Bogus",
       "Model POLYMERSTREAM: SOLVENT is \"Bogus\", which its valid list does not hold\n", true,
       "POLYMERSTREAM --set ComponentList=A,B --set SOLVENT=A"},
      {"CHEMISTRY --set METHOD=Bogus", "Structure CHEMISTRY: METHOD is \"Bogus\", which its valid list does not hold\n",
       true, "CHEMISTRY --set METHOD=Log"},
      {"PROPS_EFLASH --set METHOD=Bogus",
       "Model PROPS_EFLASH: METHOD is \"Bogus\", which its valid list does not hold\n", true,
       "PROPS_EFLASH --set METHOD=NoLog"},
      // A set that leaves out the flowsheet's class is refused: the stream
      // knows every class, its own the flowsheet's.
      {"MATERIALSTREAM --set STREAMCLASSSET=",
       "Model MATERIALSTREAM: STREAMCLASSSET leaves out \"CONVEN\", the flowsheet's stream class "
       "(GLOBALSTREAMCLASS)\n",
       true, "MATERIALSTREAM --set STREAMCLASSSET=CONVEN"},
      {"MATERIALSTREAM --set STREAMCLASSSET=MIXNC --set STREAMCLASS=MIXNC",
       "Model MATERIALSTREAM: STREAMCLASSSET leaves out \"CONVEN\", the flowsheet's stream class "
       "(GLOBALSTREAMCLASS)\n",
       true, "MATERIALSTREAM --set STREAMCLASSSET=MIXNC --set GLOBALSTREAMCLASS=MIXNC"},
      // A global's text the stream copies: an empty one names no class.
      {"MATERIALSTREAM --set GLOBALSTREAMCLASS=",
       "Model MATERIALSTREAM: GLOBALSTREAMCLASS is \"\", which is none of the stream classes\n", true,
       "MATERIALSTREAM --set GLOBALSTREAMCLASS=CONVEN"},
      // A name the assignments copy into a global-structure reference names a
      // structure of its type; the set-up goes on with the empty stand-in.
      {"PROPS_EFLASH --set CHEMISTRYNAME=Bogus",
       "Model PROPS_EFLASH: CHEMISTRYNAME is \"Bogus\", which names no global structure of type CHEMISTRY\n", true,
       "--structure Bogus=CHEMISTRY PROPS_EFLASH --set CHEMISTRYNAME=bogus"},
      {"--structure Bogus=ZOVRXNCFG PROPS_EFLASH --set CHEMISTRYNAME=Bogus",
       "Model PROPS_EFLASH: CHEMISTRYNAME is \"Bogus\", which names no global structure of type CHEMISTRY\n", true, ""},
      // A path through an element made by the set-up: a misspelt member, and
      // an index the element's sets do not hold. The value goes nowhere, and
      // the set-up runs whole.
      {"MATERIALSTREAM --set 'PFLASH2(1).GLOBALPROPMOD=Local'",
       "no member \"PFLASH2(1).GLOBALPROPMOD\" to set; the nearest: PFLASH2(1).GLOBALPROPMODE\n", true,
       "MATERIALSTREAM --set 'PFLASH2(1).GLOBALPROPMODE=Local'"},
      {"MATERIALSTREAM --set 'PFLASH2(2).GLOBALPROPMODE=Local'",
       "no element \"PFLASH2(2).GLOBALPROPMODE\" to set: its sets, once bound, do not hold that index\n", true,
       "MATERIALSTREAM --set 'PFLASH2(1).GLOBALPROPMODE=Local'"},
      // Counts: below 0, outside their bounds, beyond what can be built.
      // The counts share one limit, that of any range, told in the words a
      // set beyond it is told in; a bound a count's type gives it is told as
      // its bound. The count at the limit is run where 10,000 elements set
      // up in seconds.
      {"MATERIALSTREAM --set NINTERVALSCI=-1", "Model MATERIALSTREAM: NINTERVALSCI is -1, below its lower bound 0\n",
       true, "MATERIALSTREAM --set NINTERVALSCI=0"},
      {"MATERIALSTREAM --set IN_F.PSDCI=1 --set NINTERVALSCI=10001",
       "Model MATERIALSTREAM: NINTERVALSCI is 10001, above the limit of 10000 elements for any range\n", true,
       "MATERIALSTREAM --set IN_F.PSDCI=1 --set NINTERVALSCI=10000"},
      {"ZOVPLUGRXNRATE --set NPOINTS=-1", "Model ZOVPLUGRXNRATE: NPOINTS is -1, below its lower bound 0\n", true,
       "ZOVPLUGRXNRATE --set NPOINTS=0"},
      {"LOGICGATE --set NINPUTS=-1", "NINPUTS is -1, below its lower bound 1\n", true, "LOGICGATE --set NINPUTS=1"},
      {"LOGICGATE --set LOGICGA=NOT --set NINPUTS=2", "NINPUTS is 2, above its upper bound 1\n", true,
       "LOGICGATE --set LOGICGA=NOT --set NINPUTS=1"},
      {"LOGICGATE --set LOGICGA=XNOR --set NINPUTS=3", "NINPUTS is 3, above its upper bound 2\n", true,
       "LOGICGATE --set LOGICGA=XNOR --set NINPUTS=2"},
      {"LOGICGATE --set LOGICGA=XOR --set NINPUTS=1", "NINPUTS is 1, below its lower bound 2\n", true,
       "LOGICGATE --set LOGICGA=XOR --set NINPUTS=2"},
      // The bound the gate's type gives is named, for a count given against
      // the one its statements give, below 0, or beyond what can be built.
      {"LOGICGATE --set LOGICGA=XOR --set NINPUTS=0", "NINPUTS is 0, below its lower bound 2\n", true,
       "LOGICGATE --set LOGICGA=XOR --set NINPUTS=2"},
      {"LOGICGATE --set LOGICGA=Latch --set NINPUTS=-1", "NINPUTS is -1, below its lower bound 2\n", true,
       "LOGICGATE --set LOGICGA=Latch --set NINPUTS=2"},
      {"LOGICGATE --set LOGICGA=OffDelay --set NINPUTS=10001", "NINPUTS is 10001, above its upper bound 1\n", true,
       "LOGICGATE --set LOGICGA=OffDelay --set NINPUTS=1"},
      {"TIMEDATA --set SAMPLE_TIME=0", "SAMPLE_TIME is 0, below its lower bound 1\n", true,
       "TIMEDATA --set SAMPLE_TIME=1"},
      {"TIMEDATA --set SAMPLE_TIME=32768", "SAMPLE_TIME is 32768, above its upper bound 32767\n", true,
       "TIMEDATA --set SAMPLE_TIME=32767"},
      {"TIMEDATA --set NPTS=40000", "NPTS is 40000, above its upper bound 32767\n", true, "TIMEDATA --set NPTS=32767"},
      {"LOGICGATE --set NINPUTS=10001",
       "Model LOGICGATE: NINPUTS is 10001, above the limit of 10000 elements for any range\n", true,
       "LOGICGATE --set NINPUTS=10000"},
      {"SIGNALSELECTOR --set NSIGNAL=10001",
       "Model SIGNALSELECTOR: NSIGNAL is 10001, above the limit of 10000 elements for any range\n", true,
       "SIGNALSELECTOR --set NSIGNAL=10000"},
      {"ZOVPLUGRXNRATE --set NPOINTS=10001", "NPOINTS is 10001, above the limit of 10000 elements for any range\n",
       true, ""},
      {"ZOVPLUGRXNRATECUSTOM --set NPOINTS=10001",
       "NPOINTS is 10001, above the limit of 10000 elements for any range\n", true,
       "ZOVPLUGRXNRATECUSTOM --set NPOINTS=10000"},
      {"ZOVRXNCONTAINER --set IMAXCFGS=10001", "IMAXCFGS is 10001, above the limit of 10000 elements for any range\n",
       true, "ZOVRXNCONTAINER --set IMAXCFGS=10000"},
      {"ZOVRXNBASECFG --set NCLS=10001", "NCLS is 10001, above the limit of 10000 elements for any range\n", true,
       "ZOVRXNBASECFG --set NCLS=10000"},
      {"ZOVRXNBASECFG --set NRXN=10001", "NRXN is 10001, above the limit of 10000 elements for any range\n", true, ""},
      {"ZOVRXNCFG --set NCONCTYPE=10001", "NCONCTYPE is 10001, above the limit of 10000 elements for any range\n", true,
       "ZOVRXNCFG --set NCONCTYPE=10000"},
      {"ZOVCLSPARAMUNION --set RXNCLASS=GLHHW --set NSUBCLS=10001",
       "NSUBCLS is 10001, above the limit of 10000 elements for any range\n", true,
       "ZOVCLSPARAMUNION --set RXNCLASS=GLHHW --set NSUBCLS=1"},
      {"LHHWRXNPARAM --set NADSTERM=10001", "NADSTERM is 10001, above the limit of 10000 elements for any range\n",
       true, "LHHWRXNPARAM --set NADSTERM=10000"},
      {"GLHHWCLSPARAM --set NADSTERM=10001", "NADSTERM is 10001, above the limit of 10000 elements for any range\n",
       true, "GLHHWCLSPARAM --set NADSTERM=10000"},
      {"POLYMERSTREAM --set ComponentList=A,P --set ComponentList.SITES=10001",
       "SITES is 10001, above the limit of 10000 elements for any range; none are built\n", true, ""},
      {"POLYMERSTREAM --set ComponentList=A,P --set ComponentList.SITES=10001abc",
       "SITES is 10001abc, above the limit of 10000 elements for any range; none are built\n", true, ""},
      {"POLYMERSTREAM --set NSITES=10001",
       "Model POLYMERSTREAM: NSITES is 10001, above the limit of 10000 elements for any range\n", true, ""},
      {"POLYMERSTREAM --set ComponentList.POLY-ATT=ZMOM,SFLOW --set DISTRIBUTION=On --set POLYMER_IN_STREAM=Yes "
       "--set NPTSMWD=10001",
       "Model POLYMERSTREAM: NPTSMWD is 10001, above the limit of 10000 elements for any range\n", true,
       "POLYMERSTREAM --set ComponentList.POLY-ATT=ZMOM,SFLOW --set DISTRIBUTION=On --set POLYMER_IN_STREAM=Yes "
       "--set NPTSMWD=10000"},
      // Sets a type derives from its input take no value of the user's; where
      // arrays follow one, the type builds nothing more.
      {"GLHHWCLSDIST --set ADSTERMSET=-1",
       "Model GLHHWCLSDIST: ADSTERMSET is derived from the NADSTERM of its class record: it takes no value of its "
       "own\n",
       false, "GLHHWCLSDIST"},
      {"TIMEDATA --set TIMESET2=-5",
       "Model TIMEDATA: TIMESET2 is derived from NPTS and SAMPLE_TIME: it takes no value of its own\n", true,
       "TIMEDATA --set NPTS=2"},
      {"CHEMISTRY --set ComponentList=A,B --set NRXN=1 --set 'REAC(1)=A' --set 'RXNSET(A)=2'",
       "Structure CHEMISTRY: RXNSET(A) is derived from the reactions' species: it takes no value of its own\n", true,
       "CHEMISTRY --set ComponentList=A,B --set NRXN=1 --set 'REAC(1)=A'"},
      // A chemistry's salt reactions, given with it, are reactions of its
      // NRXN whose RXN_TYPE is "Salt", in any case, as they stand once every
      // run is over.
      {"CHEMISTRY --set ComponentList=A,B --set NRXN=1 --set NSRXN=2",
       "Structure CHEMISTRY: NSRXN holds 2, which NRXN does not hold: its salt reactions must be reactions of NRXN "
       "whose RXN_TYPE is \"Salt\"\n",
       true, "CHEMISTRY --set ComponentList=A,B --set NRXN=1,2 --set NSRXN=2 --set 'RXN_TYPE(2)=salt'"},
      {"CHEMISTRY --set ComponentList=A,B --set NRXN=1 --set NSRXN=1",
       "Structure CHEMISTRY: NSRXN holds 1, whose RXN_TYPE is not \"Salt\": its salt reactions must be reactions of "
       "NRXN whose RXN_TYPE is \"Salt\"\n",
       true, "CHEMISTRY --set ComponentList=A,B --set NRXN=1 --set NSRXN=1 --set 'RXN_TYPE(1)=Salt'"},
      {"CHEMISTRY --set ComponentList=A,B --set NRXN=1,2 --set NSRXN=1,2,3,4 --set 'RXN_TYPE(1)=Salt'",
       "Structure CHEMISTRY: NSRXN holds 3, 4, which NRXN does not hold, and 2, whose RXN_TYPE is not \"Salt\": its "
       "salt reactions must be reactions of NRXN whose RXN_TYPE is \"Salt\"\n",
       true, "CHEMISTRY --set ComponentList=A,B --set NRXN=1,2 --set NSRXN=1 --set 'RXN_TYPE(1)=Salt'"},
      // So do the counts and numbers derived, within their bounds.
      {"ZOVRXNBASECFG --set RXNSET=R1,R2 --set NRXN=5",
       "Structure ZOVRXNBASECFG: NRXN is derived from RXNSET: it takes no value of its own\n", true,
       "ZOVRXNBASECFG --set RXNSET=R1,R2 --set NRXN=2"},
      {"CHEMISTRY --set XTOL2=1e-60", "Structure CHEMISTRY: XTOL2 is derived from XTOL: it takes no value of its own\n",
       true, "CHEMISTRY --set XTOL=1 --set XTOL2=1"},
      // An element of an array of counts or indices within its row's bounds.
      {"CHEMISTRY --set ComponentList=A,B --set 'CSALT(B)=-1'",
       "Structure CHEMISTRY: CSALT(B) is -1, below its lower bound 0\n", true,
       "CHEMISTRY --set ComponentList=A,B --set 'CSALT(B)=0'"},
      {kOneReaction + "--set 'RXNCLS(R1,2)=10001' --set 'RXNCONCTYPE(R1)=1'",
       "Structure ZOVRXNCFG: RXNCLS(R1, 2) is 10001, above the limit of 10000 elements for any range\n", true,
       kOneReaction + "--set 'RXNCLS(R1,2)=10000' --set 'RXNCONCTYPE(R1)=1'"},
      {kOneReaction + "--set 'RXNCLS(R1,2)=1' --set 'RXNCONCTYPE(R1)=-1'",
       "Structure ZOVRXNCFG: RXNCONCTYPE(R1) is -1, below its lower bound 0\n", true,
       kOneReaction + "--set 'RXNCLS(R1,2)=1' --set 'RXNCONCTYPE(R1)=0'"},
      // A chemistry an option names, or the text a stream builds its name
      // in, names a global chemistry.
      {"MATERIALSTREAM --set ComponentList=A,B --set ComponentList.CHEMISTRY=Bogus",
       "Model MATERIALSTREAM: the component list's option \"CHEMISTRY\" names Bogus, for which no global structure "
       "\"Chemistry.<name>\" of type CHEMISTRY is defined: nothing is built over the option\n",
       true,
       "MATERIALSTREAM --set ComponentList=A,B --structure Chemistry.Bogus=CHEMISTRY --set "
       "ComponentList.CHEMISTRY=Bogus"},
      {kChemistryE1 + "MATERIALSTREAM --set ComponentList=A,B --set ComponentList.TRUE-COMP=Yes "
                      "--set ComponentList.CHEMISTRY=E1,Bogus",
       "Model MATERIALSTREAM: the component list's option \"CHEMISTRY\" names Bogus, for which no global structure "
       "\"Chemistry.<name>\" of type CHEMISTRY is defined: nothing is built over the option\n",
       true,
       kChemistryE1 + "MATERIALSTREAM --set ComponentList=A,B --set ComponentList.TRUE-COMP=Yes "
                      "--set ComponentList.CHEMISTRY=E1"},
      {"MATERIALSTREAM --set ComponentList=A,B --set CHEMID=Chemistry.E1",
       "Model MATERIALSTREAM: CHEMID is \"Chemistry.E1\", which names no global structure of type CHEMISTRY\n", true,
       kChemistryE1 + "MATERIALSTREAM --set ComponentList=A,B --set CHEMID=Chemistry.E1"},
      // A configuration's reaction list and activity classes name its
      // reactions and classes.
      {"ZOVRXNCFG --set RXNSET=R1,R2 --set 'RXNLIST(2)=R3'",
       "Structure ZOVRXNCFG: RXNLIST(2) is \"R3\", which RXNSET does not hold\n", true,
       "ZOVRXNCFG --set RXNSET=R1,R2 --set 'RXNLIST(2)=r1'"},
      {"ZOVRXNBASECFG --set RXNSET=R1,R2 --set RXNACTDEF=CAT1 --set 'ACTIVEACT(R2)=CAT1,CAT2'",
       "Structure ZOVRXNBASECFG: ACTIVEACT(R2) names CAT2, which RXNACTDEF does not hold\n", true,
       "ZOVRXNBASECFG --set RXNSET=R1,R2 --set RXNACTDEF=CAT1,CAT2 --set 'ACTIVEACT(R2)=CAT1,CAT2'"},
      // Sets and texts that name components: only those of the list.
      {"MATERIALSTREAM --set ComponentList=A,B --set FEEDINDEX=A,C",
       "Model MATERIALSTREAM: FEEDINDEX is derived from the component list: it takes no value of its own\n", false,
       "MATERIALSTREAM --set ComponentList=A,B --set FEEDINDEX=A,B"},
      {"MATERIALSTREAM --set ComponentList=A,B --set ASSAYBLEND=true --set FEEDCOMPS=A,X1",
       "Model MATERIALSTREAM: FEEDCOMPS names X1, which the component list, ASSAYNAMES or BLENDNAMES does not hold\n",
       true, "MATERIALSTREAM --set ComponentList=A,B --set ASSAYBLEND=true --set FEEDCOMPS=A,X1 --set ASSAYNAMES=X1"},
      {"ADSPARAM --set ComponentList=A,B --set ACTIVECOMPS=A,Bogus",
       "Structure ADSPARAM: ACTIVECOMPS names Bogus, which the component list does not hold\n", false,
       "ADSPARAM --set ComponentList=A,B --set ACTIVECOMPS=A,B"},
      {"ZOVRXNPARAMUNION --set ComponentList=A,B --set ACTIVECOMPS=Bogus",
       "Structure ZOVRXNPARAMUNION: ACTIVECOMPS names Bogus, which the component list does not hold\n", false,
       "ZOVRXNPARAMUNION --set ComponentList=A,B --set ACTIVECOMPS=A"},
      {"CHEMISTRY --set ComponentList=A,B --set NRXN=1 --set 'PROD(1)=B,Bogus'",
       "Structure CHEMISTRY: PROD(1) names Bogus, which the component list does not hold\n", true,
       "CHEMISTRY --set ComponentList=A,B --set NRXN=1 --set 'PROD(1)=B'"},
      {"PROPS_FLASH3 --set ComponentList=A,B --set KEYCOMPS=Bogus",
       "Model PROPS_FLASH3: KEYCOMPS names Bogus, which the component list does not hold\n", true,
       "PROPS_FLASH3 --set ComponentList=A,B --set KEYCOMPS=b"},
      // A component-list option that names components names only the list's:
      // the option is the list's, and is refused as input, once, wherever a
      // type reads it; a segment need not be a component.
      {"--list Polymer=P PROPS_FLASH4 --set ComponentList=A,B,P --set ComponentList.POLYMER=Bogus",
       "Model PROPS_FLASH4: the component list's option \"POLYMER\" names Bogus, which the component list does not "
       "hold: nothing is built over the option\n",
       true, "--list Polymer=P PROPS_FLASH4 --set ComponentList=A,B,P --set ComponentList.POLYMER=P"},
      {"POLYMERSTREAM --set ComponentList=A,P --set ComponentList.POLYMER=P,Q,R",
       "Model POLYMERSTREAM: the component list's option \"Polymer\" names Q, R, which the component list does not "
       "hold: nothing is built over the option\n",
       true, "POLYMERSTREAM --set ComponentList=A,P --set ComponentList.POLYMER=P --set ComponentList.SEGMENTS=S1"},
      {"POLYMERSTREAM --set ComponentList=A,K --set ComponentList.Catalyst=K,X",
       "Model POLYMERSTREAM: the component list's option \"Catalyst\" names X, which the component list does not "
       "hold: nothing is built over the option\n",
       true, "POLYMERSTREAM --set ComponentList=A,K --set ComponentList.Catalyst=K"},
      // The water component is one of the list's; without one the form
      // states no equations, and says so once.
      {"PROPS_FLASH2W --set ComponentList=A,Water --set WATERID=Bogus",
       "Model PROPS_FLASH2W: WATERID is \"Bogus\", which the component list does not hold\n", true,
       "PROPS_FLASH2W --set ComponentList=A,Water --set WATERID=water"},
      {"PROPS_LWE --set ComponentList=A,Water --set WATERID=",
       "Model PROPS_LWE: WATERID is \"\", which the component list does not hold\n", true,
       "PROPS_LWE --set ComponentList=A,W --set WATERID=W"},
      {"PROPS_EFLASH --set NRXN=1",
       "Model PROPS_EFLASH: NRXN is derived from the chemistry's reactions whose species the component list "
       "holds: it takes no value of its own\n",
       true, "PROPS_EFLASH --set NRXN="},
      // What a type only filters by, and values that go nowhere.
      {"STRMSENSOR --set 'PROPERTYLIST=pH,Bogus'",
       "Model STRMSENSOR: PROPERTYLIST names Bogus, which VALIDPROPERTIES does not hold\n", true,
       "STRMSENSOR --set PROPERTYLIST=pH"},
      {"MATERIALSTREAM --set SENSORACTIVE=Yes --set 'SSENSOR(1).PROPERTYLIST=Bogus'",
       "SSENSOR(1): PROPERTYLIST names Bogus, which VALIDPROPERTIES does not hold", true,
       "MATERIALSTREAM --set SENSORACTIVE=Yes --set 'SSENSOR(1).PROPERTYLIST=pH'"},
      {"ASSAY --set ComponentList=A,B --set 'PARENT.MWC(NOPE)=3' --set 'PARENT.MWC(A)=3'",
       "PARENT.MWC(NOPE): ASSAY never reads this element of PARENT, so the value given to it goes nowhere\n", true,
       "ASSAY --set ComponentList=A,B --set 'PARENT.MWC(A)=3'"},
  };
  const std::string incomplete = "Incomplete: the set-up failed part-way";
  for (const Case& c : cases) {
    const DriverRun result = Drive(c.arguments);
    ExpectTheSameBuildWithoutServices(c.arguments, result);
    EXPECT_EQ(result.exitCode, kRefused) << c.arguments << "\n" << result.output;
    const size_t first = result.output.find(c.message);
    EXPECT_NE(first, std::string::npos) << c.arguments << "\n" << result.output;
    EXPECT_EQ(result.output.find(c.message, first + 1), std::string::npos) << c.arguments << ": reported once";
    EXPECT_NE(result.output.find("Members:"), std::string::npos) << c.arguments << ": the transcript follows";
    EXPECT_EQ(result.output.find(incomplete) == std::string::npos, c.complete) << c.arguments;
    if (c.accepted.empty()) continue;
    const ShellResult accepted = Shell(Driver() + LibraryOption() + c.accepted);
    EXPECT_EQ(accepted.exitCode, 0) << c.accepted << "\n" << accepted.output;
    EXPECT_EQ(accepted.output.find(incomplete), std::string::npos) << c.accepted;
  }
}

// A value refused is taken back before anything is built over it: the
// transcript holds no element or equation on it, while the accepted
// neighbour builds them.
TEST(Driver, ARefusedValueBuildsNothing) {
  struct Case {
    std::string arguments;  // without --lib
    const char* absent;     // in the refused run's transcript
    std::string accepted;
    const char* present;  // in the accepted run's transcript
  };
  const TempFolder folder("vlnexp_refused_builds_nothing");
  const Elements reactions{"R"};
  const std::string cstoich = " --set ACTIVEPHASE=Vapor --set 'CSTOICH(Vapor,A).ACTIVERXN=";
  const Case cases[] = {
      {"ZOVRXNCFG --set CLSSET=-1", "CLSPARAM(-1).RXNCLASS  text", "ZOVRXNCFG --set NCLS=1",
       "CLSPARAM(1).RXNCLASS  text"},
      {"ZOVRXNPARAMUNION --set ComponentList=A,B --set ACTIVECOMPS=Bogus", "EXPONENT(Bogus)",
       "ZOVRXNPARAMUNION --set ComponentList=A,B --set ACTIVECOMPS=B", "EXPONENT(B)"},
      {"ZOVCLSPARAMUNION --set RXNCLASS=GLHHW --set NSUBCLS=10001", "GLHHW(2)",
       "ZOVCLSPARAMUNION --set RXNCLASS=GLHHW --set NSUBCLS=2", "GLHHW(2)"},
      {"TIMEDATA --set TIMESET2=-5", "X(-5)", "TIMEDATA", "X(0)"},
      // Sets of components, whoever names them: only the list's.
      {"MATERIALSTREAM --set ComponentList=A,B --set FEEDINDEX1=Bogus", "(Bogus)",
       "MATERIALSTREAM --set ComponentList=A,B --set COMPBASIS=StdVol-Frac --set FEEDINDEX1=A,B", "ZVLSTDN(B)"},
      {"POLYMERSTREAM --set ComponentList=A,B --set FEEDINDEX1=Bogus", "(Bogus)",
       "POLYMERSTREAM --set ComponentList=A,B --set COMPBASIS=StdVol-Frac --set FEEDINDEX1=A,B", "ZVLSTDN(B)"},
      // The feed's sets, where the options give them none: the arrays over
      // them would have no equation.
      {"MATERIALSTREAM --set ComponentList=A,B --set FEEDINDEX1=A,B", "ZVLSTDN(",
       "MATERIALSTREAM --set ComponentList=A,B --set FLOWBASIS=StdVol --set FEEDINDEX1=A,B", "ZVLSTDN(B)"},
      {"MATERIALSTREAM --set ComponentList=A,B --set IN_F.CONNECTED=true --set FEEDINDEX=A,B", "ZR(",
       "MATERIALSTREAM --set ComponentList=A,B --set FEEDINDEX=A,B", "ZR(B)"},
      {"POLYMERSTREAM --set ComponentList=A,B --set IN_F.CONNECTED=true --set COMPBASIS=StdVol-Flow "
       "--set FEEDINDEX1=A,B",
       "FVLSTDCN(", "POLYMERSTREAM --set ComponentList=A,B --set COMPBASIS=StdVol-Flow --set FEEDINDEX1=A,B",
       "FVLSTDCN(B)"},
      {"POLYMERSTREAM --set ComponentList=A,B --set IN_F.CONNECTED=true --set FEEDINDEX=A,B", "ZR(",
       "POLYMERSTREAM --set ComponentList=A,B --set FEEDINDEX=A,B", "ZR(B)"},
      {"ZOVRXNPARAMUNION --set ComponentList=A,B --set ACTIVECOMPSREV=Bogus", "(Bogus)",
       "ZOVRXNPARAMUNION --set ComponentList=A,B --set ACTIVECOMPSREV=A", "EXPONENTREV(A)"},
      // A configuration's stoichiometry record names its reactions.
      {"ZOVRXNCFG --set ComponentList=A,B --set RXNSET=R1 --set 'RXNPARAM(R1).PHASE=Vapor' "
       "--set 'CSTOICH(Vapor,A).ACTIVERXN=R1,Bogus'",
       "COEF(Bogus)",
       "ZOVRXNCFG --set ComponentList=A,B --set RXNSET=R1 --set 'RXNPARAM(R1).PHASE=Vapor' "
       "--set 'CSTOICH(Vapor,A).ACTIVERXN=R1'",
       "CSTOICH(Vapor, A).COEF(R1)"},
      // Its reactions are those its configuration builds on: none of a set
      // refused for its size, all of one taken.
      {"ZOVRXNBASECFG --set ComponentList=A,B --set RXNSET=" + reactions.File(folder, 10001) + cstoich + "R10001'",
       "COEF(R10001)",
       "ZOVRXNBASECFG --set ComponentList=A,B --set RXNSET=" + reactions.File(folder, 10000) + cstoich + "R10000'",
       "CSTOICH(Vapor, A).COEF(R10000)"},
      {"ADSPARAM --set ComponentList=A,B --set ACTIVECOMPS=A,Bogus", "(Bogus)",
       "ADSPARAM --set ComponentList=A,B --set ACTIVECOMPS=A,B", "EXPONENT(B)"},
      // Names an option gives, a class, a chemistry's name, a derived
      // element: only those that name what the type knows.
      {"--list Polymer=P PROPS_FLASH4 --set ComponentList=A,B,P --set ComponentList.POLYMER=P,Bogus", "(Bogus)",
       "--list Polymer=P PROPS_FLASH4 --set ComponentList=A,B,P --set ComponentList.POLYMER=P", "PARENT.X2(P)"},
      {"POLYMERSTREAM --set ComponentList=A,P --set ComponentList.POLYMER=P,Bogus", "Bogus\"",
       "POLYMERSTREAM --set ComponentList=A,P --set ComponentList.POLYMER=P", "POLYMER  set  P\""},
      {"MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASSSET=Bogus --set GLOBALSTREAMCLASS=Bogus",
       "STREAMCLASS  text  \"Bogus\"",
       "MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASSSET=MIXNC --set GLOBALSTREAMCLASS=MIXNC",
       "STREAMCLASS  text  \"MIXNC\""},
      {"PROPS_EFLASH --set CHEMISTRYNAME=Bogus", "CHEM  text  \"Bogus\"",
       "--structure Bogus=CHEMISTRY PROPS_EFLASH --set CHEMISTRYNAME=Bogus", "CHEM  text  \"Bogus\""},
      {kChemistryOfOneReaction + "--set 'Chemistry.E1.GENARRAY(1,W)=1' PROPS_EFLASH --set ComponentList=A,B,W "
       "--set CHEMISTRYNAME=Chemistry.E1",
       "STOIC(1, W)",
       kChemistryOfOneReaction + "PROPS_EFLASH --set ComponentList=A,B,W --set CHEMISTRYNAME=Chemistry.E1",
       "STOIC(1, A)"},
      // A chemistry's salt reactions are its reactions of type "Salt": no
      // salt phase over another.
      {kChemistryOfOneReaction + "--set Chemistry.E1.NSRXN=1 PROPS_EFLASH --set ComponentList=A,B,W "
                                 "--set CHEMISTRYNAME=Chemistry.E1",
       "SF(1)",
       kChemistryOfOneSalt + "--set Chemistry.E1.NSRXN=1 --set 'Chemistry.E1.CSALT(S)=1' PROPS_EFLASH "
                             "--set ComponentList=B,C,S --set CHEMISTRYNAME=Chemistry.E1",
       "SF(1)"},
  };
  for (const Case& c : cases) {
    const DriverRun result = Drive(c.arguments);
    ExpectTheSameBuildWithoutServices(c.arguments, result);
    ExpectTheSameOutcomeOnAnyHost(c.arguments, result);
    EXPECT_EQ(result.exitCode, kRefused) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find("Members:"), std::string::npos) << c.arguments;
    EXPECT_EQ(result.transcript.find(c.absent), std::string::npos) << c.arguments;
    const ShellResult accepted = Shell(Driver() + LibraryOption() + c.accepted);
    EXPECT_EQ(accepted.exitCode, 0) << c.accepted << "\n" << accepted.output;
    EXPECT_NE(accepted.output.find(c.present), std::string::npos) << c.accepted;
  }
}

// Where an instance stops over a set it refused, which the host keeps as
// given: where arrays of it, or of a part it holds, would follow the set's
// names, and those differ from the names the instance builds on (more,
// fewer or others), whether its own rows or its statements refused it. One
// line tells the stop and names what is not built, however many parts hold
// the set; the instance makes no further assignment and builds no
// equation, its index sets and its parts' hold no element, nothing is built
// over a name of the value given, and the run ends Incomplete, whether the
// instance, a port or an element of a configuration holds the set, or the
// instance hands a port the set it derives. Where its rows refuse the set,
// before any statement runs, neither the instance nor a part it holds
// makes an assignment. Where no array would follow the set, nothing stops,
// and the instance builds all that the value before builds.
TEST(Driver, AnInstanceStopsWhereArraysWouldFollowARefusedSet) {
  // What the stop line says is not built, by what the instance has.
  const char* const kModel =
      "makes no further assignment, builds none of its equations and gives its index sets no element";
  const char* const kRecord = "makes no further assignment and gives its index sets no element";
  // Where no run of the statements decided a set of the user's, it is refused
  // once the assignments are over: what is left unbuilt is the equations.
  const char* const kEquations = "builds none of its equations";
  struct Case {
    std::string before;   // the run of the value before, without --lib
    std::string given;    // the set refused, as --set gives it
    const char* unbuilt;  // where an array of the instance or of a part would follow it: the stop's words
    const char* name;     // a name the value given holds that the value before does not; null for none
    // Where its rows refuse the set, before any statement runs: assignment
    // lines of the value before that the instance, or a part that stops with
    // it, makes, and an index set of theirs that the value before fills.
    std::vector<std::string> unmade = {};
    std::string emptied = "";
    const char* refusal = nullptr;  // the refusal's words, where they are checked here
    size_t stops = 1;               // where arrays follow: the instances that stop, each told in its line
  };
  // More reactions than a range holds: R1 to R10001.
  const TempFolder folder("vlnexp_stop_table");
  const std::string tooMany = Elements{"R"}.File(folder, 10001);
  const std::string kStreamsOwn = "  50  FLOWBASIS  text  \"Mole\"", kStreamsSubModel = "KZ_PFLASH2_SET1";
  // A polymer of two segments on two sites with attributes of every kind,
  // and solid substreams of both kinds with size distributions.
  const std::string kPolymer =
      "POLYMERSTREAM --set ComponentList=A,P,K --set ComponentList.Polymer=P --set ComponentList.Catalyst=K "
      "--set ComponentList.Segments=S1,S2 --set ComponentList.SITES=2 "
      "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SZMOM,SSMOM,SSFLOW --set ComponentList.CATA-ATT=CPSFLOW,P0FLOW "
      "--set POLYMER_IN_STREAM=Yes --set CATALYST_IN_STREAM=Yes";
  const std::string kSolids =
      "--list NC1=COAL --list CI1=SAND MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASS=MCINCPSD "
      "--set SOLIDSPRESENT=Yes";
  const Case cases[] = {
      {"ZOVRXNCFG", "CLSSET=-1", kRecord, "(-1)"},  // more names than derived from NCLS
      {"ZOVRXNCFG --set NCLS=1", "CLSSET=1,5", kRecord, "(5)"},
      {"ZOVRXNCFG --set NCLS=2", "CLSSET=2", kRecord, nullptr},  // fewer
      {"ZOVRXNCFG --set ComponentList=A,B",
       "ACTIVEPHASE=Plasma",
       kRecord,
       "Plasma",  // others
       {"  6  ZOVVERSION  text  \"20.0\""},
       "KZ_RXNCLS_SET2",
       "Structure ZOVRXNCFG: ACTIVEPHASE names Plasma, which is none of the reaction phases\n"},
      {"LHHWRXNPARAM", "ADSTERMSET=1,2,3", kRecord, "(3)"},  // arrays bound by hand
      {"POWERLAWRXNRATE --set ComponentList=A,B", "ACTIVECOMPS=A,Bogus", kModel, "Bogus", {"  6  DFC  real  1"}},
      // Standing alone without a configuration, no run of the statements
      // derives either: the value is refused once the assignments are over.
      {"POWERLAWRXNRATE --set ComponentList=A,B",
       "ACTIVECOMPS=A",
       kEquations,
       nullptr,
       {},
       "",
       "Model POWERLAWRXNRATE: ACTIVECOMPS is derived by the type's statements, which did not reach it: it takes no "
       "value of its own\n"},
      {"LHHWRXNRATE --set ComponentList=A,B",
       "ADSTERMSET=1,99 --set 'KADTERMSCALE(99)=2'",
       kEquations,
       "(99)",
       {},
       "",
       "Model LHHWRXNRATE: ADSTERMSET is derived by the type's statements, which did not reach it: it takes no value "
       "of its own\n"},
      {"MATERIALSTREAM --set ComponentList=A,B", "VCOMPS=A,Q", kModel, "(Q)", {kStreamsOwn}, kStreamsSubModel},
      {"MATERIALSTREAM --set ComponentList=A,B",
       "FEEDINDEX1=A,Bogus",
       kModel,
       "Bogus",
       {kStreamsOwn},
       kStreamsSubModel},
      {"MATERIALSTREAM --set ComponentList=A,B",
       "PROXANALATTS=ASH,Bogus",
       kModel,
       "Bogus",  // the ports' arrays
       {kStreamsOwn, "  1  IN_F.SLIP  real  1", "  1  OUT_P.SLIP  real  1"},
       kStreamsSubModel},
      {"MATERIALSTREAM --set ComponentList=A,B",
       "IN_F.SEGMENTS=A",
       kRecord,
       "SEGMENTS  set  A",  // a port
       {"  1  IN_F.SLIP  real  1"}},
      {"ZOVRXNCFG --set ComponentList=A,B --set RXNSET=R1 --set 'RXNPARAM(R1).PHASE=Vapor'",
       "'RXNPARAM(R1).ACTIVECOMPS=Bogus'",
       kRecord,
       "Bogus",  // an element of a configuration
       {"  8  RXNPARAM(R1).REVERSIBLE  text  \"No\""},
       "RXNPARAM(R1).KZ_POWERLAW_SET1"},
      // A record whose set its holder checks: no element is made over the
      // names refused, before the holder's check or after it.
      {"ZOVRXNCFG --set ComponentList=A,B --set RXNSET=R1 --set 'RXNPARAM(R1).PHASE=Vapor'",
       "'CSTOICH(Vapor,A).ACTIVERXN=R1,Bogus' --set 'CSTOICH(Vapor,A).COEF(Bogus)=3'",
       "makes no further assignment",
       "Bogus",
       {},
       "",
       "Structure ZOVRXNCFG: CSTOICH(Vapor, A).ACTIVERXN names Bogus, which RXNSET does not hold\n"
       "vlnexp: CSTOICH(Vapor, A): ACTIVERXN: the host keeps it as given (R1, Bogus), which arrays follow: the "
       "instance makes no further assignment\nvlnexp: no element \"CSTOICH(Vapor,A).COEF(Bogus)\" to set"},
      // A record over a name of its holder's set refused for its size: the
      // holder builds on none of the set's names, refuses the record's, and
      // both stop; no coefficient is made over the name.
      {"ZOVRXNBASECFG --set ComponentList=A,B --set ACTIVEPHASE=Vapor",
       "RXNSET=" + tooMany + " --set 'CSTOICH(Vapor,A).ACTIVERXN=R10001' --set 'CSTOICH(Vapor,A).COEF(R10001)=7'",
       kRecord,
       "R10001",
       {"  6  ZOVVERSION  text  \"20.0\""},
       "KZ_RXNCLS_SET2",
       "Structure ZOVRXNBASECFG: CSTOICH(Vapor, A).ACTIVERXN names R10001, which RXNSET, its value given refused, does "
       "not hold\n"
       "vlnexp: CSTOICH(Vapor, A): ACTIVERXN: the host keeps it as given (R10001), which arrays follow: the "
       "instance makes no further assignment\nvlnexp: no element \"CSTOICH(Vapor,A).COEF(R10001)\" to set",
       2},
      // A configuration derives its active phases, and holds the
      // stoichiometry back until it has: it stops before any record is made.
      {"ZOVRXNCFG --set ComponentList=A,B --set ACTIVEPHASE=Vapor",
       "RXNSET=" + tooMany + " --set 'CSTOICH(Vapor,A).ACTIVERXN=R1' --set 'CSTOICH(Vapor,A).COEF(R1)=7'",
       kRecord,
       "COEF(R1)",
       {"  6  ZOVVERSION  text  \"20.0\""},
       "KZ_RXNCLS_SET2",
       "no element \"CSTOICH(Vapor,A).COEF(R1)\" to set: ZOVRXNCFG stopped over a refused set and built no element "
       "of CSTOICH\n"},
      {"MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASS=MIXNC", "STREAMCLASSSET=CONVEN,MIXNC,MYCLASS", nullptr,
       nullptr},  // a text's valid list
      // Sets a stream hands its ports, whose arrays its equations read by
      // the stream's names: an inlet given a set that lacks an element a row
      // reads so stops the stream (it ended the process).
      {kPolymer,
       "IN_F.SEGMENTS=S1",
       kModel,
       nullptr,
       {},
       "",
       "Model POLYMERSTREAM: IN_F.SEGMENTS is derived from SEGMENTS: a value of its own must hold S2, which the "
       "equations read the arrays over it by\n"},
      {kPolymer,
       "IN_F.SITES=1,5",
       kModel,
       "POLSITE(5",
       {},
       "",
       "Model POLYMERSTREAM: IN_F.SITES is derived from SITES: a value of its own must hold 2, which the equations "
       "read the arrays over it by\n"},
      {kPolymer,
       "IN_F.SITEATTS=",
       kModel,
       nullptr,
       {},
       "",
       "Model POLYMERSTREAM: IN_F.SITEATTS is derived from SITEATTS: a value of its own must hold SZMOM, SSMOM, "
       "which the equations read the arrays over it by\n"},
      {kPolymer,
       "IN_F.CATATTS=",
       kModel,
       nullptr,
       {},
       "",
       "Model POLYMERSTREAM: IN_F.CATATTS is derived from CATATTS: a value of its own must hold CPSFLOW, which the "
       "equations read the arrays over it by\n"},
      {kPolymer,
       "IN_F.CATSITEATTS=CIONFLOW",
       kModel,
       ", CIONFLOW)",
       {},
       "",
       "Model POLYMERSTREAM: IN_F.CATSITEATTS is derived from CATSITEATTS: a value of its own must hold P0FLOW, which "
       "the equations read the arrays over it by\n"},
      {kSolids,
       "IN_F.NCSOLID=",
       kModel,
       nullptr,
       {},
       "",
       "Model MATERIALSTREAM: IN_F.NCSOLID is derived from NCSOLID: it takes no value of its own\n"},
      {kSolids,
       "OUT_P.CISOLID=1,2",
       kModel,
       "_CI(2",
       {},
       "",
       "Model MATERIALSTREAM: OUT_P.CISOLID is derived from CISOLID: it takes no value of its own\n"},
      // The feed's index sets, over which each component's composition is
      // stated: a component left out would keep its composition without
      // its equation.
      {"MATERIALSTREAM --set ComponentList=A,B",
       "FEEDINDEX=A",
       kModel,
       nullptr,
       {},
       "",
       "Model MATERIALSTREAM: FEEDINDEX is derived from the component list: it takes no value of its own\n"},
      {"MATERIALSTREAM --set ComponentList=A,B --set FLOWBASIS=StdVol",
       "FEEDINDEX1=A",
       kModel,
       nullptr,
       {},
       "",
       "Model MATERIALSTREAM: FEEDINDEX1 is derived from the component list: it takes no value of its own\n"},
      {"POLYMERSTREAM --set ComponentList=A,B",
       "FEEDINDEX=A",
       kModel,
       nullptr,
       {},
       "",
       "Model POLYMERSTREAM: FEEDINDEX is derived from the component list: it takes no value of its own\n"},
      {"TIMEDATA", "TIMESET2=-5", nullptr, nullptr},
      {"CHEMISTRY --set ComponentList=A,B --set NRXN=1 --set 'REAC(1)=A'", "'RXNSET(A)=2'", nullptr, nullptr},
  };
  // The values an index set's assignment lines give it, as they read.
  const auto valuesOf = [](const std::multiset<std::string>& assignments, const std::string& set) {
    std::vector<std::string> values;
    for (const std::string& line : assignments)
      if (const size_t at = line.find("  " + set + "  set  "); at != std::string::npos && line.ends_with(")"))
        values.push_back(line.substr(at + set.size() + 9, line.find("  (index set") - (at + set.size() + 9)));
    return values;
  };
  const std::string stop = "which arrays follow: the instance ";
  for (const Case& c : cases) {
    const std::string arguments = c.before + " --set " + c.given;
    const DriverRun before = Drive(c.before);
    const DriverRun refused = Drive(arguments);
    const DriverRun hidden = ExpectTheSameBuildWithoutServices(arguments, refused);
    ASSERT_EQ(before.exitCode, 0) << c.before << "\n" << before.output;
    // A value given to an element that is not made is the host's to refuse,
    // whatever services it offers the library (why, the host tells from what
    // it heard).
    for (size_t at = refused.output.find("vlnexp: no element "); at != std::string::npos;
         at = refused.output.find("vlnexp: no element ", at + 1)) {
      const std::string line = refused.output.substr(at, refused.output.find(" to set", at) - at);
      EXPECT_NE(hidden.output.find(line), std::string::npos) << arguments << ", the services hidden: " << line;
    }
    EXPECT_EQ(refused.exitCode, kRefused) << arguments << "\n" << refused.output;
    size_t stops = 0;
    for (size_t at = refused.output.find(stop); at != std::string::npos; at = refused.output.find(stop, at + 1))
      ++stops;
    EXPECT_EQ(stops, c.unbuilt ? c.stops : 0u) << arguments << "\n" << refused.output;
    const bool incomplete = refused.transcript.find("\nIncomplete") != std::string::npos;
    EXPECT_EQ(incomplete, c.unbuilt != nullptr) << arguments << "\n" << refused.transcript;
    const auto members = TranscriptSection(refused.transcript, "Members:"), membersBefore = TranscriptSection(before.transcript, "Members:");
    const auto equations = TranscriptSection(refused.transcript, "Equations:");
    if (c.unbuilt) {
      EXPECT_NE(refused.output.find(stop + c.unbuilt + "\n"), std::string::npos) << arguments << "\n" << refused.output;
      EXPECT_TRUE(std::includes(membersBefore.begin(), membersBefore.end(), members.begin(), members.end()))
          << arguments << ": members the value before lacks\n" << refused.transcript;
      if (c.unbuilt == kModel || c.unbuilt == kEquations) {
        EXPECT_TRUE(equations.empty()) << arguments << "\n" << refused.transcript;
      }
    } else {
      EXPECT_EQ(members, membersBefore) << arguments;
      EXPECT_EQ(equations, TranscriptSection(before.transcript, "Equations:")) << arguments;
    }
    const auto assignments = TranscriptSection(refused.transcript, "Assignments:");
    const auto assignmentsBefore = TranscriptSection(before.transcript, "Assignments:");
    for (const std::string& line : c.unmade) {
      EXPECT_EQ(assignmentsBefore.count(line), 1u) << c.before << ": " << line;
      EXPECT_EQ(assignments.count(line), 0u) << arguments << ": " << line;
    }
    if (!c.emptied.empty()) {
      const std::vector<std::string> filled = valuesOf(assignmentsBefore, c.emptied);
      EXPECT_TRUE(std::any_of(filled.begin(), filled.end(), [](const std::string& v) { return !v.empty(); }))
          << c.before << ": " << c.emptied;
      const std::vector<std::string> given = valuesOf(assignments, c.emptied);
      EXPECT_EQ(given, std::vector<std::string>(2, "")) << arguments << ": " << c.emptied;
    }
    if (c.name) {
      EXPECT_EQ(refused.transcript.find(c.name), std::string::npos) << arguments << "\n" << refused.transcript;
    }
    if (c.refusal) {
      EXPECT_NE(refused.output.find(c.refusal), std::string::npos) << arguments << "\n" << refused.output;
    }
  }
}

// A set or count the statements derive, given by the user, wherever the
// type that holds it stands: alone, naming a configuration; as a
// configuration's record; as the rate law a dispatch makes, whose
// configuration the dispatch names only in the round after it made it; as
// the heat-of-reaction model of a configuration model, alone or inside the
// rate models; a configuration's own sets; an electrolyte flash's local
// reactions, alone or against a chemistry; a stream's port's switch the
// stream hands it. A value equal to what the statements derive is taken,
// and builds what no value builds: the rate law's equations, as many as its
// equations list for the reaction R1 (one forward component A, not
// reversible, two adsorption terms without components for LHHW); the
// heat-of-reaction model's 12 for A -> B or for R1 naming neither (rigorous
// vapour enthalpies, the heat calculated, the one active phase Vapor), each
// of ZREAC(R1, c) and ZPROD(R1, c) with one; none of a configuration.
// Another is refused in words that name what it is derived from. Where
// arrays follow the set nothing is built over it; where only equations are
// written over it (the inerts' zero fractions, a flash's equilibria) or it
// is a number, what no value builds is built, the host marking the set it
// keeps on the set's own assignment lines, and a host without the services,
// hearing of no refusal, ends as that run does.
TEST(Driver, ADerivedSetGivenWhatTheStatementsDeriveIsTakenWhereverItsTypeStands) {
  const std::string configuration =
      "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B --set E1.RXNSET=R1 --set 'E1.RXNPARAM(R1).PHASE=Vapor' "
      "--set E1.NCLS=1 --set 'E1.RXNPARAM(R1).ACTIVECOMPS=A' ";
  const std::string lhhw =
      configuration + "--set 'E1.RXNPARAM(R1).RXNCLASS=LHHW' --set 'E1.RXNPARAM(R1).LHHW(1).NADSTERM=2' ";
  const std::string powerLaw = configuration + "--set 'E1.RXNPARAM(R1).RXNCLASS=POWERLAW' ";
  const std::string alone = "--set ComponentList=A,B --set IRXNCFG=E1 --set PARENT.IRXN=R1 ";
  const std::string dispatch = "ZOVRXNDISTUNION --set ComponentList=A,B --set IRXNCFG=E1 --set IRXN=R1 ";
  // A -> B, and R1 naming no reactant or product.
  const std::string aToB =
      configuration +
      "--set 'E1.RXNPARAM(R1).REACTANTS=A' --set 'E1.RXNPARAM(R1).PRODUCTS=B' --set 'E1.CSTOICH(Vapor,A).ACTIVERXN=R1' "
      "--set 'E1.CSTOICH(Vapor,A).COEF(R1)=-1' --set 'E1.CSTOICH(Vapor,B).ACTIVERXN=R1' "
      "--set 'E1.CSTOICH(Vapor,B).COEF(R1)=1' ";
  // A -> B of the power law, which a rate model gives its rate, on the
  // vapour's mole fractions.
  const std::string rated =
      aToB +
      "--set 'E1.ACTIVECLS(1)=PowerLaw' --set 'E1.RXNCLS(R1,1)=1' --set 'E1.RXNLIST(1)=R1' --set E1.NCONCTYPE=1 "
      "--set 'E1.ACTIVECONCTYPE(1,1)=Vapor' --set 'E1.ACTIVECONCTYPE(1,2)=Mole fraction' --set 'E1.RXNCONCTYPE(R1)=1' ";
  // R1 of an equilibrium class; a generalised LHHW class of one term.
  const std::string equilibrium =
      aToB + "--set 'E1.ACTIVECLS(1)=Equil' --set 'E1.RXNCLS(R1,1)=1' --set 'E1.RXNLIST(1)=R1' EQUILRXNRATE " + alone +
      "--set PARENT.ICLS=1 ";
  // The class's record in the vapour on molarities, its types' defaults,
  // which its one concentration type is on.
  const std::string glhhwClass =
      configuration +
      "--set E1.NCONCTYPE=1 --set 'E1.ACTIVECONCTYPE(1,1)=Vapor' --set 'E1.ACTIVECONCTYPE(1,2)=Molarity' "
      "--set 'E1.ACTIVECLS(1)=GLHHW' --set 'E1.CLSPARAM(1).NSUBCLS=1' --set 'E1.CLSPARAM(1).GLHHW(1).NADSTERM=1' "
      "--set 'E1.CLSPARAM(1).GLHHW(1).ADSPARAM(1).ACTIVECOMPS=A' GLHHWCLSDIST --set ComponentList=A,B "
      "--set IRXNCFG=E1 --set PARENT.ICLS=1 --set ISUBCLS=1 ";
  const std::string named = "--set ComponentList=A,B --set IRXNCFG=E1 ";
  const std::string inerts =
      "is derived from the component list less its reaction's PRODUCTS and REACTANTS: it "
      "takes no value of its own\n";
  const std::string local =
      "is derived from the chemistry's reactions whose species the component list holds: it "
      "takes no value of its own\n";
  const std::string salts =
      "is derived from the chemistry's salt reactions whose species the component list "
      "holds: it takes no value of its own\n";
  const std::string saltFlash = kChemistryOfOneSalt +
                                "--set Chemistry.E1.NSRXN=1 --set 'Chemistry.E1.CSALT(S)=1' PROPS_EFLASH "
                                "--set CHEMISTRYNAME=Chemistry.E1 --set ComponentList=B,C,S ";
  // A stream on a chemistry of true components; a polymer of two segments
  // on two sites; a chemistry of one reaction, A -> B; what a sensor
  // computes.
  const std::string chemicalStream =
      kChemistryOfOneReaction +
      "MATERIALSTREAM --set ComponentList=A,B,W --set ComponentList.TRUE-COMP=Yes --set ComponentList.CHEMISTRY=E1 ";
  const std::string polymer =
      "POLYMERSTREAM --set ComponentList=A,P --set ComponentList.Polymer=P --set ComponentList.Segments=S1,S2 "
      "--set ComponentList.SITES=2 --set ComponentList.POLY-ATT=ZMOM,SFLOW,SZMOM,SSMOM,SSFLOW "
      "--set POLYMER_IN_STREAM=Yes ";
  const std::string chemistry =
      "CHEMISTRY --set ComponentList=A,B --set NRXN=1 --set 'REAC(1)=A' --set 'PROD(1)=B' --set 'STOIC(1,A)=-1' "
      "--set 'STOIC(1,B)=1' ";
  const char* const kProperties =
      "ASTM D1160 Temperature,ASTM D86 Temperature,Cetane Number,Cumulative flows,Low Heating Values,pH,Reid Vapor "
      "Pressure,Specific Gravity (60/60 F),True Composition,Watson UOP K-factor";
  constexpr size_t kNotCounted = SIZE_MAX;
  struct Case {
    std::string run;      // without the set's value
    std::string set;      // the set's path, as --set gives it
    const char* derived;  // what the statements derive, as --set gives it
    const char* other;    // a value they do not derive
    size_t equations;     // what the run builds, where a Part counts it here
    std::string refusal;  // the other value's refusal
    bool stops = true;    // arrays follow the set
    // The model whose equations are counted, by its path; the whole
    // transcript's where empty.
    const char* counted = "";
  };
  const Case cases[] = {
      // A set the statements read no more once they derive it, which an array
      // follows: the table's points, three without cycling, and four
      // equations.
      {"TIMEDATA --set NPTS=3 --set SAMPLE_TIME=60 ", "TIMESET", "0,60,120", "0,60", 4,
       "Model TIMEDATA: TIMESET is derived from NPTS and SAMPLE_TIME: it takes no value of its own\n"},
      {lhhw + "LHHWRXNRATE " + alone, "ADSTERMSET", "1,2", "1,3", 14,
       "Model LHHWRXNRATE: ADSTERMSET is derived from the NADSTERM of its record: it takes no value of its own\n"},
      {powerLaw + "POWERLAWRXNRATE " + alone, "ACTIVECOMPS", "A", "B", 8,
       "Model POWERLAWRXNRATE: ACTIVECOMPS is derived from its reaction's record: it takes no value of its own\n"},
      {lhhw + "LHHWRXNRATE " + alone, "E1.RXNPARAM(R1).LHHW(1).ADSTERMSET", "1,2", "1,3", 14,
       "E1.RXNPARAM(R1).LHHW(1): ADSTERMSET is derived from NADSTERM: it takes no value of its own\n"},
      {lhhw + dispatch, "LHHW(1).ADSTERMSET", "1,2", "1,3", 14,
       "LHHW(1): ADSTERMSET is derived from the NADSTERM of its record: it takes no value of its own\n"},
      {powerLaw + dispatch, "POWERLAW(1).ACTIVECOMPS", "A", "B", 8,
       "POWERLAW(1): ACTIVECOMPS is derived from its reaction's record: it takes no value of its own\n"},
      {equilibrium, "ACTIVECOMPS", "A,B", "A", kNotCounted,
       "Model EQUILRXNRATE: ACTIVECOMPS is derived from its reaction's record: it takes no value of its own\n"},
      {glhhwClass, "ACTIVECOMPS", "A", "A,B", kNotCounted,
       "Model GLHHWCLSDIST: ACTIVECOMPS is derived from its class record: it takes no value of its own\n"},
      {glhhwClass, "E1.CLSPARAM(1).GLHHW(1).ADSTERMSET", "1", "1,2", kNotCounted,
       "E1.CLSPARAM(1).GLHHW(1): ADSTERMSET is derived from NADSTERM: it takes no value of its own\n"},
      {aToB + "CALCDHRXN " + named, "INERTS(R1)", "", "A,B", 12, "Model CALCDHRXN: INERTS(R1) " + inerts, false},
      {configuration + "CALCDHRXN " + named, "INERTS(R1)", "A,B", "A", 12, "Model CALCDHRXN: INERTS(R1) " + inerts,
       false},
      {aToB + "ZOVRXNCFGMODEL " + named, "CALCDHRXN(1).INERTS(R1)", "", "A", 12, "CALCDHRXN(1): INERTS(R1) " + inerts,
       false, "CALCDHRXN(1)"},
      {rated + "ZOVRXNRATE " + named, "IRXNCFGMODEL(1).CALCDHRXN(1).INERTS(R1)", "", "A", 12,
       "IRXNCFGMODEL(1).CALCDHRXN(1): INERTS(R1) " + inerts, false, "IRXNCFGMODEL(1).CALCDHRXN(1)"},
      {rated + "ZOVPLUGRXNRATE " + named, "IRXNCFGMODEL(1).CALCDHRXN(1).INERTS(R1)", "", "A", 12,
       "IRXNCFGMODEL(1).CALCDHRXN(1): INERTS(R1) " + inerts, false, "IRXNCFGMODEL(1).CALCDHRXN(1)"},
      {"ZOVRXNCFG --set ComponentList=A,B --set NCONCTYPE=1 ", "CONCTYPESET", "1", "2", 0,
       "Structure ZOVRXNCFG: CONCTYPESET is derived from NCONCTYPE: it takes no value of its own\n", false},
      {"ZOVRXNCFG --set ComponentList=A,B --set RXNSET=R1,R2 ", "RXNLISTSET", "1,2", "1", 0,
       "Structure ZOVRXNCFG: RXNLISTSET is derived from NRXN: it takes no value of its own\n", false},
      {"PROPS_EFLASH --set ComponentList=A,B ", "NRXN", "", "1", kNotCounted, "Model PROPS_EFLASH: NRXN " + local,
       false},
      {kChemistryOfOneReaction + "PROPS_EFLASH --set ComponentList=A,B,W --set CHEMISTRYNAME=Chemistry.E1 ", "NRXN",
       "1", "", kNotCounted, "Model PROPS_EFLASH: NRXN " + local, false},
      {kChemistryOfOneReaction + "PROPS_EFLASH_EXT --set ComponentList=A,B,W --set CHEMISTRYNAME=Chemistry.E1 ", "NRXN",
       "1", "0,1", kNotCounted, "Model PROPS_EFLASH_EXT: NRXN " + local, false},
      {saltFlash, "NSRXN", "1", "", kNotCounted, "Model PROPS_EFLASH: NSRXN " + salts, false},
      {saltFlash, "NSRXN", "1", "1,2", kNotCounted, "Model PROPS_EFLASH: NSRXN " + salts, false},
      {"--list NC1=COAL MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASS=MIXNCPSD --set SOLIDSPRESENT=Yes ",
       "IN_F.PSDNC", "1", "0", kNotCounted,
       "Model MATERIALSTREAM: IN_F.PSDNC is derived from PSDNC: it takes no value of its own\n", false},
      {"--list CI1=SAND MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASS=MIXCIPSD --set SOLIDSPRESENT=Yes ",
       "IN_F.PSDCI", "1", "0", kNotCounted,
       "Model MATERIALSTREAM: IN_F.PSDCI is derived from PSDCI: it takes no value of its own\n", false},
      {chemicalStream, "SIMAPP", "Yes", "", kNotCounted,
       "Model MATERIALSTREAM: SIMAPP is derived from the option TRUE-COMP: it takes no value of its own\n", false},
      {chemicalStream, "GLOBALCHEM", "E1", "", kNotCounted,
       "Model MATERIALSTREAM: GLOBALCHEM is derived from the option CHEMISTRY: it takes no value of its own\n", false},
      {polymer, "SITES", "1,2", "1", kNotCounted,
       "Model POLYMERSTREAM: SITES is derived from NSITES: it takes no value of its own\n"},
      {polymer, "ALLATTS", "ZMOM,SFLOW,SZMOM,SSMOM,SSFLOW", "ZMOM", kNotCounted,
       "Model POLYMERSTREAM: ALLATTS is derived from the union of POLYATTSEL and CATATTSEL: it takes no value of its "
       "own\n"},
      {"STRMSENSOR --set ComponentList=A,B ", "VALIDPROPERTIES", kProperties, "pH", kNotCounted,
       "Model STRMSENSOR: VALIDPROPERTIES is derived from the properties the sensor computes: it takes no value of "
       "its own\n",
       false},
      {chemistry, "R1(1)", "A", "B", 0,
       "Structure CHEMISTRY: R1(1) is derived from its species, their types and coefficients: it takes no value of "
       "its own\n",
       false},
      {chemistry, "P1(1)", "B", "A", 0,
       "Structure CHEMISTRY: P1(1) is derived from its species, their types and coefficients: it takes no value of "
       "its own\n",
       false},
  };
  // The equations of the model `counted` as the transcript's passes count
  // them, or all of its equations.
  const auto equationsOf = [](const std::string& transcript, const std::string& counted = "") {
    if (!counted.empty()) {
      const size_t passes = transcript.find("\nPasses:\n");
      const size_t at = transcript.find("\n of " + counted + ":\n  ", passes);
      if (passes == std::string::npos || at == std::string::npos) return size_t{0};
      return static_cast<size_t>(std::stoul(transcript.substr(at + counted.size() + 8)));
    }
    size_t equations = 0;
    for (size_t at = transcript.find("\n  \""); at != std::string::npos; at = transcript.find("\n  \"", at + 1))
      ++equations;
    return equations;
  };
  // A value as --set gives it, as the transcript shows a set: each element
  // followed by a double quote.
  const auto literal = [](const std::string& given) {
    std::string shown;
    for (size_t at = 0; at < given.size();) {
      const size_t comma = std::min(given.find(',', at), given.size());
      shown += given.substr(at, comma - at) + "\"";
      at = comma + 1;
    }
    return shown;
  };
  // The transcript of the run without the value, as the host shows it with
  // the user's `given` kept in the set `path`: marked on each assignment
  // line of the set that gives another value (a number the library puts
  // back, and the host shows as assigned).
  const auto kept = [&](const std::string& transcript, const std::string& path, const std::string& given) {
    std::string marked;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
      const size_t at = line.find("  " + path + "  ");
      if (at != std::string::npos && line.find_first_not_of(" 0123456789") == at + 2) {
        const size_t kind = at + path.size() + 4;
        const bool set = line.compare(kind, 5, "set  ") == 0 || line.compare(kind, 9, "general  ") == 0;
        if (set && line.substr(line.find("  ", kind) + 2) != literal(given)) line += "  (overruled)";
      }
      marked += line + "\n";
    }
    return marked;
  };
  for (const Case& c : cases) {
    const DriverRun without = Drive(c.run);
    ASSERT_EQ(without.exitCode, 0) << c.run << "\n" << without.output;
    if (c.equations != kNotCounted) {
      EXPECT_EQ(equationsOf(without.transcript, c.counted), c.equations) << c.run << "\n" << without.transcript;
    }
    const std::string equal = c.run + "--set '" + c.set + "=" + c.derived + "'";
    const DriverRun taken = Drive(equal);
    EXPECT_EQ(taken.exitCode, 0) << equal << "\n" << taken.output;
    EXPECT_EQ(taken.transcript, kept(without.transcript, c.set, c.derived)) << equal;
    const std::string other = c.run + "--set '" + c.set + "=" + c.other + "'";
    const DriverRun refused = Drive(other);
    const DriverRun hidden = ExpectTheSameBuildWithoutServices(other, refused);
    EXPECT_EQ(refused.exitCode, kRefused) << other << "\n" << refused.output;
    EXPECT_NE(refused.output.find(c.refusal), std::string::npos) << other << "\n" << refused.output;
    EXPECT_EQ(refused.output.find("did not reach it"), std::string::npos) << other << "\n" << refused.output;
    if (c.stops) {
      EXPECT_EQ(equationsOf(refused.transcript, c.counted), 0u) << other << "\n" << refused.transcript;
      EXPECT_NE(refused.transcript.find("\nIncomplete"), std::string::npos) << other << "\n" << refused.transcript;
      continue;
    }
    EXPECT_EQ(refused.transcript, kept(without.transcript, c.set, c.other)) << other;
    EXPECT_EQ(std::count(refused.output.begin(), refused.output.end(), '\n'),
              std::count(without.output.begin(), without.output.end(), '\n') + 1)
        << other << ": the refusal's line alone\n"
        << refused.output;
    EXPECT_EQ(hidden.exitCode, 0) << other << ", the services hidden\n" << hidden.output;
  }
}

// An LHHW reaction's relevant components take in its adsorption terms'
// components, however the set-up reaches the record that holds them: a
// component of them outside a rate model's list switches the reaction off,
// and its rate is zero, in a rate model, a plug-flow rate model and a
// dispatcher standing alone alike, as where the user gives the relevant
// components by hand; a reaction whose components the list holds stays on.
TEST(Driver, AnLhhwReactionsAdsorbingComponentsAreAmongItsRelevantOnes) {
  // R1: A -> B in the vapour, adsorbing C, of the one LHHW class.
  const std::string r1 =
      "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B,C --set E1.RXNSET=R1 --set E1.NCLS=1 --set E1.NCONCTYPE=1 "
      "--set 'E1.ACTIVECLS(1)=LHHW' --set 'E1.RXNLIST(1)=R1' --set 'E1.RXNCLS(R1,1)=1' "
      "--set 'E1.ACTIVECONCTYPE(1,1)=Vapor' --set 'E1.ACTIVECONCTYPE(1,2)=Mole fraction' --set 'E1.CLSCONCTYPE(1)=1' "
      "--set 'E1.RXNCONCTYPE(R1)=1' --set 'E1.RXNPARAM(R1).PHASE=Vapor' --set 'E1.RXNPARAM(R1).REACTANTS=A' "
      "--set 'E1.RXNPARAM(R1).PRODUCTS=B' --set 'E1.RXNPARAM(R1).ACTIVECOMPS=A' "
      "--set 'E1.RXNPARAM(R1).LHHW(1).NADSTERM=1' --set 'E1.RXNPARAM(R1).LHHW(1).ADSPARAM(1).ACTIVECOMPS=C' "
      "--set 'E1.CSTOICH(Vapor,A).ACTIVERXN=R1' --set 'E1.CSTOICH(Vapor,A).COEF(R1)=-1' "
      "--set 'E1.CSTOICH(Vapor,B).ACTIVERXN=R1' --set 'E1.CSTOICH(Vapor,B).COEF(R1)=1' ";
  // The same, and R2: A -> B adsorbing B.
  const std::string r1r2 =
      "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B,C --set E1.RXNSET=R1,R2 --set E1.NCLS=1 "
      "--set E1.NCONCTYPE=1 --set 'E1.ACTIVECLS(1)=LHHW' --set 'E1.RXNLIST(1)=R1' --set 'E1.RXNLIST(2)=R2' "
      "--set 'E1.RXNCLS(R1,1)=1' --set 'E1.RXNCLS(R2,1)=1' --set 'E1.ACTIVECONCTYPE(1,1)=Vapor' "
      "--set 'E1.ACTIVECONCTYPE(1,2)=Mole fraction' --set 'E1.CLSCONCTYPE(1)=1' --set 'E1.RXNCONCTYPE(R1)=1' "
      "--set 'E1.RXNCONCTYPE(R2)=1' --set 'E1.RXNPARAM(R1).PHASE=Vapor' --set 'E1.RXNPARAM(R1).REACTANTS=A' "
      "--set 'E1.RXNPARAM(R1).PRODUCTS=B' --set 'E1.RXNPARAM(R1).ACTIVECOMPS=A' "
      "--set 'E1.RXNPARAM(R1).LHHW(1).NADSTERM=1' --set 'E1.RXNPARAM(R1).LHHW(1).ADSPARAM(1).ACTIVECOMPS=C' "
      "--set 'E1.RXNPARAM(R2).PHASE=Vapor' --set 'E1.RXNPARAM(R2).REACTANTS=A' "
      "--set 'E1.RXNPARAM(R2).PRODUCTS=B' --set 'E1.RXNPARAM(R2).ACTIVECOMPS=A' "
      "--set 'E1.RXNPARAM(R2).LHHW(1).NADSTERM=1' --set 'E1.RXNPARAM(R2).LHHW(1).ADSPARAM(1).ACTIVECOMPS=B' "
      "--set 'E1.CSTOICH(Vapor,A).ACTIVERXN=R1,R2' --set 'E1.CSTOICH(Vapor,A).COEF(R1)=-1' "
      "--set 'E1.CSTOICH(Vapor,A).COEF(R2)=-1' --set 'E1.CSTOICH(Vapor,B).ACTIVERXN=R1,R2' "
      "--set 'E1.CSTOICH(Vapor,B).COEF(R1)=1' --set 'E1.CSTOICH(Vapor,B).COEF(R2)=1' ";
  const std::string r1ByHand = "--set 'E1.RXNPARAM(R1).RXNCOMPS=A,B,C' ";
  const struct {
    std::string configuration, byHand, model;
    std::vector<std::string> lines;  // in the transcript
  } cases[] = {
      {r1,
       r1ByHand,
       "ZOVRXNRATE",
       {"  8  IRXNMODEL.RXNSTATUS(R1)  text  \"Off\"", "\"KZ_Eqn1\", block 1: opUnaryPlus IRXNMODEL.RATE(R1)"}},
      {r1,
       r1ByHand,
       "ZOVPLUGRXNRATE",
       {"  8  IRXNMODEL(1).RXNSTATUS(R1)  text  \"Off\"", "\"KZ_Eqn1\", block 1: opUnaryPlus IRXNMODEL(1).RATE(R1)"}},
      {r1,
       r1ByHand,
       "ZOVRXNDISTUNION --set IRXN=R1",
       {"  8  PARENT.RXNSTATUS(R1)  text  \"Off\"", "\"KZ_Eqn1\", block 1: opUnaryPlus PARENT.RATE(R1)"}},
      {r1r2,
       r1ByHand + "--set 'E1.RXNPARAM(R2).RXNCOMPS=A,B' ",
       "ZOVRXNRATE",
       {"  8  IRXNMODEL.RXNSTATUS(R1)  text  \"Off\"", "  7  IRXNMODEL.RXNSTATUS(R2)  text  \"On\"",
        "\"KZ_Eqn1\", block 1: opUnaryPlus IRXNMODEL.RATE(R1)"}},
  };
  for (const auto& c : cases) {
    const std::string model = c.model + " --set ComponentList=A,B --set IRXNCFG=E1";
    const std::string derived = c.configuration + model;
    const DriverRun run = Drive(derived);
    ExpectTheSameBuildWithoutServices(derived, run);
    ExpectTheSameOutcomeOnAnyHost(derived, run);
    const DriverRun byHand = Drive(c.configuration + c.byHand + model);
    EXPECT_EQ(run.exitCode, 0) << c.model << "\n" << run.output;
    EXPECT_EQ(byHand.exitCode, 0) << c.model << "\n" << byHand.output;
    EXPECT_EQ(run.output, byHand.output) << c.model;
    for (const std::string& line : c.lines)
      EXPECT_NE(run.transcript.find(line + "\n"), std::string::npos) << c.model << ": " << line;
  }
}

// A value for an element that is not there is told why, the element named
// by its path as the user wrote it, a global structure's name first: the
// array's sets do not hold the index, or the instance that holds the array,
// or one that holds that instance, stopped over a set it refused and made
// no element of the array, whatever name the index gives (one the set holds
// too), and whether the array was left unbound or bound over index sets the
// stop gave no element; a host that hears no word of the library says what
// it saw, the array never bound, or its sets not holding the index. A
// member a global structure lacks is named the same way, and so are the
// nearest ones.
TEST(Driver, AValueForAnElementThatIsNotThereIsToldWhy) {
  const std::string reaction = "--set ComponentList=A,B --set RXNSET=R1 --set 'RXNPARAM(R1).PHASE=Vapor' ";
  const std::string e1 =
      "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B --set E1.RXNSET=R1 "
      "--set 'E1.RXNPARAM(R1).PHASE=Vapor' ";
  const std::string stopped = "--set 'CSTOICH(Vapor,A).ACTIVERXN=R1,Bogus' ";
  const std::string notBound = ": its sets, once bound, do not hold that index\n";
  // A configuration stopped over more reactions than a range holds, R1 to
  // R10001: it binds no array over them, and gives its index sets no element.
  const TempFolder folder("vlnexp_element_not_there");
  const std::string reactions = "RXNSET=" + Elements{"R"}.File(folder, 10001) + " ";
  const std::string tooMany = "--set ComponentList=A,B --set " + reactions;
  struct Case {
    std::string arguments;  // without --lib
    std::string message;
    // Where the host hears no word of the library's: it tells only what it
    // saw, an array never bound; empty where the message is the same.
    std::string hidden = "";
  };
  const Case cases[] = {
      {"ZOVRXNCFG " + reaction + stopped + "--set 'CSTOICH(Vapor,A).COEF(R1)=3'",
       "no element \"CSTOICH(Vapor,A).COEF(R1)\" to set: CSTOICH(Vapor,A) stopped over a refused set and built no "
       "element of COEF\n",
       "no element \"CSTOICH(Vapor,A).COEF(R1)\" to set: COEF was never bound over its sets\n"},
      {"ZOVRXNCFG " + reaction + stopped + "--set 'CSTOICH(Vapor,A).COEF(Bogus)=3'",
       "no element \"CSTOICH(Vapor,A).COEF(Bogus)\" to set: CSTOICH(Vapor,A) stopped over a refused set and built "
       "no element of COEF\n",
       "no element \"CSTOICH(Vapor,A).COEF(Bogus)\" to set: COEF was never bound over its sets\n"},
      {e1 + "--set 'E1.CSTOICH(Vapor,A).ACTIVERXN=R1,Bogus' --set 'E1.CSTOICH(Vapor,A).COEF(R1)=3' POWERLAWRXNRATE",
       "no element \"E1.CSTOICH(Vapor,A).COEF(R1)\" to set: E1.CSTOICH(Vapor,A) stopped over a refused set and built "
       "no element of COEF\n",
       "no element \"E1.CSTOICH(Vapor,A).COEF(R1)\" to set: COEF was never bound over its sets\n"},
      // A port stops with its stream, which told the stop.
      {"MATERIALSTREAM --set ComponentList=A,B --set PROXANALATTS=ASH,Bogus --set 'IN_F.PROXANAL(A,ASH)=3'",
       "no element \"IN_F.PROXANAL(A,ASH)\" to set: MATERIALSTREAM stopped over a refused set and built no element "
       "of PROXANAL\n",
       "no element \"IN_F.PROXANAL(A,ASH)\" to set: PROXANAL was never bound over its sets\n"},
      {"ZOVRXNCFG " + reaction + "--set 'CSTOICH(Vapor,A).COEF(R7)=3'",
       "no element \"CSTOICH(Vapor,A).COEF(R7)\" to set" + notBound},
      {e1 + "--set 'E1.CSTOICH(Vapor,A).COEF(R7)=3' POWERLAWRXNRATE",
       "no element \"E1.CSTOICH(Vapor,A).COEF(R7)\" to set" + notBound},
      {e1 + "--set 'E1.CSTOICH(Vapor,A).COEFX=3' POWERLAWRXNRATE",
       "no member \"E1.CSTOICH(Vapor,A).COEFX\" to set; the nearest: E1.CSTOICH(Vapor,A).COEF\n"},
      // An element of a stopped instance is told the stop, whichever array
      // holds it: one never bound, or one bound over index sets the stop
      // gave no element. Where the host heard no word, it tells what it saw.
      {"ZOVRXNCFG " + tooMany + "--set 'RXNPARAM(R1).PHASE=Vapor'",
       "no element \"RXNPARAM(R1).PHASE\" to set: ZOVRXNCFG stopped over a refused set and built no element of "
       "RXNPARAM\n",
       "no element \"RXNPARAM(R1).PHASE\" to set: RXNPARAM was never bound over its sets\n"},
      {"ZOVRXNCFG " + tooMany + "--set 'CSTOICH(Vapor,A).ACTIVERXN=R1'",
       "no element \"CSTOICH(Vapor,A).ACTIVERXN\" to set: ZOVRXNCFG stopped over a refused set and built no "
       "element of CSTOICH\n",
       "no element \"CSTOICH(Vapor,A).ACTIVERXN\" to set" + notBound},
      {"ZOVRXNCFG " + tooMany + "--set 'CSTOICH(Vapor,A).COEF(R1)=3'",
       "no element \"CSTOICH(Vapor,A).COEF(R1)\" to set: ZOVRXNCFG stopped over a refused set and built no element "
       "of CSTOICH\n",
       "no element \"CSTOICH(Vapor,A).COEF(R1)\" to set" + notBound},
      {"--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B --set E1." + reactions +
           "--set 'E1.CSTOICH(Vapor,A).COEF(R1)=3' POWERLAWRXNRATE",
       "no element \"E1.CSTOICH(Vapor,A).COEF(R1)\" to set: E1 stopped over a refused set and built no element of "
       "CSTOICH\n",
       "no element \"E1.CSTOICH(Vapor,A).COEF(R1)\" to set" + notBound},
      // An array the stop left its elements: its sets do not hold the index.
      {"ZOVRXNBASECFG --set ACTIVEPHASE=Vapor " + tooMany + "--set 'CSTOICH(Liquid,A).ACTIVERXN=R1'",
       "no element \"CSTOICH(Liquid,A).ACTIVERXN\" to set" + notBound},
  };
  for (const Case& c : cases) {
    const DriverRun run = Drive(c.arguments);
    EXPECT_EQ(run.exitCode, kRefused) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("vlnexp: " + c.message), std::string::npos) << c.arguments << "\n" << run.output;
    const DriverRun hidden = ExpectTheSameBuildWithoutServices(c.arguments, run);
    EXPECT_NE(hidden.output.find("vlnexp: " + (c.hidden.empty() ? c.message : c.hidden)), std::string::npos)
        << c.arguments << ", the services hidden\n"
        << hidden.output;
  }
}

// A set of segments names those of its component list's option: one outside
// is refused once, before the type's statements hand it on to the ports,
// sub-models and sensor it holds, and nothing is built over it; the option's
// own segment is taken and reaches them all.
TEST(Driver, ASegmentOutsideTheOptionIsRefusedBeforeItIsHandedOn) {
  struct Case {
    std::string arguments;  // without --lib and the segment
    std::vector<const char*> reached;
  };
  const Case cases[] = {
      {"PROPS_FLASH2W --set ComponentList=A,Water --set ComponentList.SEGMENTS=S1 --set POLYMERPROP=Yes --calls",
       {"SFLOWC(S1)"}},
      {"STRMSENSOR --set ComponentList=A,Water --set ComponentList.SEGMENTS=S1 --set CALCPHASEPROPS=Yes "
       "--set POLYMER_IN_STREAM=Yes --set VALIDPHASES=Vapor-Liquid-FreeWater",
       {"PFLASH2W(1).SFLOWC(S1)"}},
      {"POLYMERSTREAM --set ComponentList=A,Water --set ComponentList.Segments=S1 --set POLYMER_IN_STREAM=Yes "
       "--set ComponentList.POLY-ATT=ZMOM,SFLOW --set SENSORACTIVE=Yes --set VALIDPHASES=Vapor-Liquid-Liquid",
       {"PFLASH3(1).SFLOWC(S1)", "SSENSOR(1).SFLOWC(S1)", "OUT_P.SEGMENTS  set  S1\""}},
  };
  for (const Case& c : cases) {
    const std::string refused = c.arguments + " --set SEGMENTS=S1,S9";
    const DriverRun result = Drive(refused);
    ExpectTheSameBuildWithoutServices(refused, result);
    EXPECT_EQ(result.exitCode, kRefused) << refused << "\n" << result.output;
    const size_t first = result.output.find("names S9");
    EXPECT_NE(first, std::string::npos) << refused << "\n" << result.output;
    EXPECT_EQ(result.output.find("names S9", first + 1), std::string::npos) << refused << "\n" << result.output;
    EXPECT_EQ(result.transcript.find("S9"), std::string::npos) << refused << "\n" << result.output;
    const std::string taken = c.arguments + " --set SEGMENTS=S1";
    const ShellResult accepted = Shell(Driver() + LibraryOption() + taken);
    EXPECT_EQ(accepted.exitCode, 0) << taken << "\n" << accepted.output;
    for (const char* element : c.reached) EXPECT_NE(accepted.output.find(element), std::string::npos) << element;
  }
}

// Input whose outcome the type defines is taken with a note (exit 0); input
// it cannot use is refused (exit 2), beside the neighbour it takes.
TEST(Driver, WhatATypeDefinesIsANoteWhatItCannotUseIsRefused) {
  struct Case {
    std::string arguments;  // without --lib
    int exitCode;
    const char* message;  // null: none
  };
  const Case cases[] = {
      // A basis outside the chain leaves CONC without equations.
      {"MF2CONC --set CBASIS=Bogus", 0, "Model MF2CONC: CBASIS \"Bogus\" is no concentration basis"},
      {"MF2CONC --set CBASIS=molarity", 0, nullptr},
      // A subclass numbers an element of a range that can be built; 0 picks
      // none, as by default, and one above needs the class to judge it.
      {"GLHHWCLSDIST --set ISUBCLS=-1", kRefused, "Model GLHHWCLSDIST: ISUBCLS is -1, below its lower bound 0\n"},
      {"GLHHWCLSDIST --set ISUBCLS=0", 0, "has no generalised LHHW subclass 0\n"},
      {"GLHHWCLSDIST --set ISUBCLS=1", 0, "has no generalised LHHW subclass 1\n"},
      {"GLHHWCLSDIST --set ISUBCLS=10000", 0, "has no generalised LHHW subclass 10000\n"},
      {"GLHHWCLSDIST --set ISUBCLS=10001", kRefused,
       "Model GLHHWCLSDIST: ISUBCLS is 10001, above the limit of 10000 elements for any range\n"},
      // A monomer outside the list that PARENT's arrays hold gets its relation.
      {"PROPS_FLASH4 --set ComponentList=A,B --set MONSET=Bogus", 0, nullptr},
      // The signal selector's own limit.
      {"SIGNALSELECTOR --set NSIGNAL=10000", 0, nullptr},
      // A port's list that shares nothing with its holder's: the stream's
      // equations run over the components both hold, and nothing flows.
      {"MATERIALSTREAM --set ComponentList=A,B --set IN_F.ComponentList=C", 0,
       "Model MATERIALSTREAM: IN_F's component list (C) shares no component with its holder's (A, B): nothing flows "
       "in\n"},
      {"MATERIALSTREAM --set ComponentList=A,B --set IN_F.ComponentList=", 0,
       "Model MATERIALSTREAM: IN_F's component list (none) shares no component with its holder's (A, B): nothing "
       "flows in\n"},
      {"POLYMERSTREAM --set ComponentList=A,B --set OUT_P.ComponentList=C", 0,
       "Model POLYMERSTREAM: OUT_P's component list (C) shares no component with its holder's (A, B): nothing flows "
       "out\n"},
      {"MATERIALSTREAM --set ComponentList=A,B --set IN_F.ComponentList=C,B", 0, nullptr},
  };
  for (const Case& c : cases) {
    const DriverRun result = Drive(c.arguments);
    ExpectTheSameBuildWithoutServices(c.arguments, result);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output.substr(0, 2000);
    if (c.message) {
      EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments;
    }
    EXPECT_EQ(result.output.find("Incomplete"), std::string::npos) << c.arguments;
  }
}

// A count whose range 1 to n is empty for any n below 1 takes a negative n
// with a note, not a refusal: exit 0, and the same members and equations
// as at 0 (SELSIG.UPPER is NSIGNAL itself).
TEST(Driver, ANegativeCountOfARangeThatIsEmptyBelowOneIsTakenWithANote) {
  struct Case {
    std::string arguments, atZero;  // without --lib
    const char* note;
  };
  const Case cases[] = {
      {"SIGNALSELECTOR --set NSIGNAL=-1", "SIGNALSELECTOR --set NSIGNAL=0",
       "vlnexp: Model SIGNALSELECTOR: NSIGNAL is -1: the range 1 to -1 is empty; none are built\n"},
      {"ZOVRXNCFG --set NCLS=-1", "ZOVRXNCFG --set NCLS=0",
       "vlnexp: Structure ZOVRXNCFG: NCLS is -1: the range 1 to -1 is empty; none are built\n"},
      {"ZOVRXNCFG --set NCONCTYPE=-2147483648", "ZOVRXNCFG --set NCONCTYPE=0",
       "vlnexp: Structure ZOVRXNCFG: NCONCTYPE is -2147483648: the range 1 to -2147483648 is empty; none are "
       "built\n"},
      {"ZOVRXNBASECFG --set NCLS=-1 --set NCONCTYPE=-1", "ZOVRXNBASECFG",
       "vlnexp: Structure ZOVRXNBASECFG: NCONCTYPE is -1: the range 1 to -1 is empty; none are built\n"},
  };
  const auto withoutUpperBound = [](const std::string& transcript) {
    std::istringstream lines(transcript);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
      if (line.find("SELSIG.UPPER") == std::string::npos && line.rfind("vlnexp: ", 0) != 0) kept += line + "\n";
    return kept;
  };
  for (const Case& c : cases) {
    const DriverRun result = Drive(c.arguments);
    ExpectTheSameBuildWithoutServices(c.arguments, result);
    EXPECT_EQ(result.exitCode, 0) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.note), std::string::npos) << c.arguments << "\n" << result.output;
    const ShellResult atZero = Shell(Driver() + LibraryOption() + c.atZero);
    EXPECT_EQ(atZero.exitCode, 0) << c.atZero << "\n" << atZero.output;
    EXPECT_EQ(withoutUpperBound(result.output), withoutUpperBound(atZero.output)) << c.arguments;
  }
}

// A count a component-list option gives is read as every option's value is
// read as a whole number: the digits that lead its first element, 0 where
// none do. It builds what the number it reads as builds, with a note saying
// what that is.
TEST(Driver, AnOptionsCountBuildsWhatTheNumberItReadsAsBuilds) {
  struct Case {
    const char* given;
    const char* shown;  // as the note quotes it
    const char* readAs;
  };
  const std::string stream =
      "POLYMERSTREAM --set ComponentList=A,B --set ComponentList.Segments=S1 --set ComponentList.SITES=";
  for (const Case c :
       {Case{"12abc", "12abc", "12"}, Case{"1,2", "1, 2", "1"}, Case{"2.5", "2.5", "2"}, Case{"A", "A", "0"}}) {
    const DriverRun result = Drive(stream + c.given);
    ExpectTheSameBuildWithoutServices(stream + c.given, result);
    EXPECT_EQ(result.exitCode, 0) << c.given << "\n" << result.output;
    EXPECT_EQ(Messages(result.output), 1u) << c.given << "\n" << result.output;
    const std::string note =
        std::string("vlnexp: Model POLYMERSTREAM: SITES is ") + c.shown + ", read as " + c.readAs + "\n";
    EXPECT_EQ(result.output.rfind(note, 0), 0u) << result.output;
    const DriverRun number = Drive(stream + c.readAs);
    EXPECT_EQ(number.exitCode, 0) << number.output;
    EXPECT_EQ(Messages(number.output), 0u) << number.output;
    EXPECT_EQ(result.transcript, number.transcript) << c.given;
  }
}

// A count's bounds are its row's, or those its statements give it, which
// are then its type's own; it is checked against them alone. A LOWER or
// UPPER the user gives one is refused, once, saying which, and binds
// nothing: the type builds what the count alone builds, whether the bound
// would have let it in or not, and whoever gives the count. The gate's
// statements give NINPUTS.LOWER for every gate type, and NINPUTS.UPPER for
// some; the time data's NPTS and SAMPLE_TIME and a class's NSUBCLS have
// both given. No statement bounds NSIGNAL, NCLS, NADSTERM, IMAXCFGS,
// NPOINTS, NSITES, NPTSMWD or a reaction's class number, which their rows
// hold to what can be built.
TEST(Driver, AUsersBoundOnACountIsRefusedAndBindsNothing) {
  struct Case {
    std::string type, bound, count;  // the driver's arguments: the type's, the bound, the count
    std::string message;
  };
  const std::string own = " is the type's own: it takes no value of its own\n";
  auto held = [](const char* count, const char* range = "0 to 10000") {
    return std::string(" takes no value of its own: ") + count + " is checked against " + range +
           ", whatever bound it is given\n";
  };
  // A count whose range is empty below 1 is checked against its upper bound
  // alone: below it, one is taken as the empty range.
  auto heldEmptyBelow = [](const char* count) {
    return std::string(" takes no value of its own: ") + count +
           " is checked to be at most 10000 (below 1 its range is empty), whatever bound it is given\n";
  };
  const Case cases[] = {
      {"LOGICGATE", "NINPUTS.UPPER=1", "NINPUTS=5", "Model LOGICGATE: NINPUTS.UPPER" + held("NINPUTS", "1 to 10000")},
      {"LOGICGATE", "NINPUTS.LOWER=3", "NINPUTS=2", "Model LOGICGATE: NINPUTS.LOWER" + own},
      {"LOGICGATE --set LOGICGA=NOT", "NINPUTS.UPPER=1", "NINPUTS=1", "Model LOGICGATE: NINPUTS.UPPER" + own},
      {"LOGICGATE --set LOGICGA=XOR", "NINPUTS.LOWER=1", "NINPUTS=2", "Model LOGICGATE: NINPUTS.LOWER" + own},
      {"TIMEDATA", "NPTS.LOWER=3", "NPTS=2", "Model TIMEDATA: NPTS.LOWER" + own},
      {"TIMEDATA", "SAMPLE_TIME.UPPER=10", "SAMPLE_TIME=20", "Model TIMEDATA: SAMPLE_TIME.UPPER" + own},
      {"ZOVCLSPARAMUNION --set RXNCLASS=GLHHW", "NSUBCLS.UPPER=3", "NSUBCLS=1",
       "Structure ZOVCLSPARAMUNION: NSUBCLS.UPPER" + own},
      {"ZOVRXNCFG", "NCLS.UPPER=1", "NCLS=5", "Structure ZOVRXNCFG: NCLS.UPPER" + heldEmptyBelow("NCLS")},
      {"SIGNALSELECTOR", "NSIGNAL.UPPER=1", "NSIGNAL=3", "Model SIGNALSELECTOR: NSIGNAL.UPPER" + heldEmptyBelow("NSIGNAL")},
      {"SIGNALSELECTOR", "NSIGNAL.LOWER=4", "NSIGNAL=3", "Model SIGNALSELECTOR: NSIGNAL.LOWER" + heldEmptyBelow("NSIGNAL")},
      {"LHHWRXNPARAM", "NADSTERM.UPPER=1", "NADSTERM=4",
       "Structure LHHWRXNPARAM: NADSTERM.UPPER" + held("NADSTERM")},
      {"ZOVRXNCONTAINER", "IMAXCFGS.UPPER=1", "IMAXCFGS=3", "Model ZOVRXNCONTAINER: IMAXCFGS.UPPER" + held("IMAXCFGS")},
      {"ZOVPLUGRXNRATE", "NPOINTS.UPPER=2", "NPOINTS=4", "Model ZOVPLUGRXNRATE: NPOINTS.UPPER" + held("NPOINTS")},
      {"POLYMERSTREAM --set ComponentList=A,B", "NSITES.UPPER=2", "ComponentList.SITES=5",
       "Model POLYMERSTREAM: NSITES.UPPER" + heldEmptyBelow("NSITES")},
      {"POLYMERSTREAM --set ComponentList.POLY-ATT=ZMOM,SFLOW --set DISTRIBUTION=On --set POLYMER_IN_STREAM=Yes",
       "NPTSMWD.LOWER=50", "NPTSMWD=3",
       "Model POLYMERSTREAM: NPTSMWD.LOWER" + held("NPTSMWD")},
      // An element of an array of counts.
      {kOneReaction, "'RXNCLS(R1,2).UPPER=0'", "'RXNCLS(R1,2)=1'",
       "Structure ZOVRXNCFG: RXNCLS(R1, 2).UPPER" + held("RXNCLS(R1, 2)")},
  };
  for (const Case& c : cases) {
    const std::string alone = c.type + " --set " + c.count, bounded = alone + " --set " + c.bound;
    const DriverRun count = Drive(alone);
    EXPECT_EQ(count.exitCode, 0) << alone << "\n" << count.output;
    const DriverRun result = Drive(bounded);
    ExpectTheSameBuildWithoutServices(bounded, result);
    EXPECT_EQ(result.exitCode, kRefused) << bounded << "\n" << result.output;
    EXPECT_EQ(Messages(result.output), Messages(count.output) + 1) << bounded << "\n" << result.output;
    EXPECT_NE(result.output.find(std::string("vlnexp: ") + c.message), std::string::npos) << result.output;
    // The bound's own line, where the type assigns it, shows the user's value
    // overruled.
    const std::string boundPath = c.bound.substr(0, c.bound.find('=')) + "  ";
    const auto withoutBound = [&](const std::string& transcript) {
      std::istringstream lines(transcript);
      std::string kept;
      for (std::string line; std::getline(lines, line);)
        if (line.find(boundPath) == std::string::npos) kept += line + "\n";
      return kept;
    };
    EXPECT_EQ(withoutBound(result.transcript), withoutBound(count.transcript)) << bounded;
  }
}

// A count outside the bounds its row gives it is one fault, with one
// message, the row's: the input is refused, and the type builds on the value
// the count had before.
TEST(Driver, ACountOutsideItsBoundsGetsOneMessage) {
  struct CountOutsideBoundsCase {
    std::string arguments;  // without --lib
    const char* message;
  };
  const CountOutsideBoundsCase countOutsideBoundsCases[] = {
      {"TIMEDATA --set NPTS=0", "vlnexp: Model TIMEDATA: NPTS is 0, below its lower bound 1\n"},
      {"TIMEDATA --set NPTS=32768", "vlnexp: Model TIMEDATA: NPTS is 32768, above its upper bound 32767\n"},
      {"ZOVCLSPARAMUNION --set RXNCLASS=GLHHW --set NSUBCLS=-1",
       "vlnexp: Structure ZOVCLSPARAMUNION: NSUBCLS is -1, below its lower bound 0\n"},
      {"ZOVCLSPARAMUNION --set RXNCLASS=GLHHW --set NSUBCLS=10001",
       "vlnexp: Structure ZOVCLSPARAMUNION: NSUBCLS is 10001, above the limit of 10000 elements for any range\n"},
      {"ZOVCLSPARAMUNION --set NSUBCLS=-1",
       "vlnexp: Structure ZOVCLSPARAMUNION: NSUBCLS is -1, below its lower bound 0\n"},
      // A subclass outside the bounds is not also looked up as one.
      {"GLHHWCLSDIST --set ISUBCLS=-1", "vlnexp: Model GLHHWCLSDIST: ISUBCLS is -1, below its lower bound 0\n"},
      // The configuration's own statements copy the subclass to the
      // reaction's record after the check: the record gets what it builds on.
      {kOneReaction + "--set 'RXNCLS(R1,2)=-1' --set 'RXNCONCTYPE(R1)=1'",
       "vlnexp: Structure ZOVRXNCFG: RXNCLS(R1, 2) is -1, below its lower bound 0\n"},
      {kOneReaction + "--set 'RXNCLS(R1,2)=1' --set 'RXNCONCTYPE(R1)=10001'",
       "vlnexp: Structure ZOVRXNCFG: RXNCONCTYPE(R1) is 10001, above the limit of 10000 elements for any range\n"},
      // A standalone instance's external count, reached through PARENT: its
      // own row, wherever the object it stands for lies.
      {"CALCCONC --set PARENT.ICFG=-1", "vlnexp: Model CALCCONC: ICFG is -1, below its lower bound 0\n"},
      {"ZOVRXNDISTUNION --set PARENT.ICFG=10001",
       "vlnexp: Model ZOVRXNDISTUNION: ICFG is 10001, above the limit of 10000 elements for any range\n"},
      {"POWERLAWRXNRATE --set PARENT.IRXNCONCTYPE=-1",
       "vlnexp: Model POWERLAWRXNRATE: IRXNCONCTYPE is -1, below its lower bound 0\n"},
  };
  for (const CountOutsideBoundsCase& c : countOutsideBoundsCases) {
    const DriverRun result = Drive(c.arguments);
    // The row's message reaches the host through its service alone.
    const DriverRun hidden = ExpectTheSameBuildWithoutServices(c.arguments, result);
    EXPECT_EQ(hidden.exitCode, 0) << c.arguments << ", the services hidden\n" << hidden.output;
    EXPECT_EQ(hidden.output, hidden.transcript) << c.arguments << ", the services hidden";
    EXPECT_EQ(result.exitCode, kRefused) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n" << result.output;
    EXPECT_EQ(Messages(result.output), 1u) << c.arguments << "\n" << result.output;
  }
}

// Each of many values refused has its line, whole and in the order the
// values come, all of them before the transcript, whether the two go apart
// or into one pipe.
TEST(Driver, ManyValuesRefusedHaveTheirLinesInOrderBeforeTheTranscript) {
  constexpr int kValues = 500;  // some 40,000 bytes of messages
  std::string set = "R1", values, lines;
  for (int k = 2; k <= kValues; ++k) set += ",R" + std::to_string(k);
  for (int k = 1; k <= kValues; ++k) {
    const std::string element = "RXNCONCTYPE(R" + std::to_string(k) + ")";
    values += " --set '" + element + "=-1'";
    lines += "vlnexp: Structure ZOVRXNBASECFG: " + element + " is -1, below its lower bound 0\n";
  }
  const std::string arguments = "ZOVRXNBASECFG --set RXNSET=" + set + values;
  const DriverRun apart = Drive(arguments);
  EXPECT_EQ(apart.exitCode, kRefused);
  EXPECT_EQ(apart.output, lines + apart.transcript);
  const ShellResult together = Shell(Driver() + LibraryOption() + arguments);
  EXPECT_EQ(together.exitCode, kRefused);
  EXPECT_EQ(together.output, lines + apart.transcript);
}

// Input a type refuses to state its equations over is one fault, with one
// message, which names what is at fault: the refusal says why, and the host
// adds nothing of the equations that were not set up.
TEST(Driver, InputTheEquationsRefuseGetsOneMessage) {
  struct Case {
    std::string arguments;  // without --lib
    const char* message;
  };
  const Case cases[] = {
      {"PROPS_FLASH2W --set ComponentList=A,Water --set WATERID=Bogus",
       "vlnexp: Model PROPS_FLASH2W: WATERID is \"Bogus\", which the component list does not hold\n"},
      {"PROPS_FLASH2W_ENTR --set ComponentList=A,Water --set WATERID=B",
       "vlnexp: Model PROPS_FLASH2W_ENTR: WATERID is \"B\", which the component list does not hold\n"},
      {"PROPS_LWE --set ComponentList=A,Water --set WATERID=",
       "vlnexp: Model PROPS_LWE: WATERID is \"\", which the component list does not hold\n"},
      // Against a chemistry of the user's, the assignments skip what reaches
      // the missing data without a word of their own: the refusal is the one
      // message, whoever gave the list at fault (the chemistry's NSRXN, or
      // none, the reaction's type making it a salt one). The flash's own
      // local reactions are derived (the derived-set table).
      {kChemistryOfOneSalt + "--set Chemistry.E1.NSRXN=1 --set 'Chemistry.E1.CSALT(S)=1' PROPS_EFLASH "
                             "--set CHEMISTRYNAME=Chemistry.E1 --set ComponentList=B,C,S,Z",
       "vlnexp: Model PROPS_EFLASH: component Z is not in the component list of chemistry \"Chemistry.E1\", whose "
       "local reactions give every component a coefficient\n"},
      {kChemistryOfOneSalt +
           "--set Chemistry.E1.NSRXN=1 --set 'Chemistry.E1.CSALT(S)=1' PROPS_EFLASH_EXT "
           "--set CHEMISTRYNAME=Chemistry.E1 --set ComponentList=B,C,S,Z --set VALIDPHASES=Liquid-Only",
       "vlnexp: Model PROPS_EFLASH_EXT: component Z is not in the component list of chemistry \"Chemistry.E1\", "
       "whose local reactions give every component a coefficient\n"},
      {kChemistryOfOneSalt + "--set Chemistry.E1.NSRXN= --set 'Chemistry.E1.CSALT(S)=1' PROPS_EFLASH "
                             "--set CHEMISTRYNAME=Chemistry.E1 --set ComponentList=B,C,S",
       "vlnexp: Model PROPS_EFLASH: local salt reaction 1 is not in the NSRXN of chemistry \"Chemistry.E1\", over "
       "which the salt phases are sized\n"},
      {kChemistryOfOneSalt + "--set 'Chemistry.E1.CSALT(S)=1' PROPS_EFLASH_EXT --set CHEMISTRYNAME=Chemistry.E1 "
                             "--set ComponentList=B,C,S",
       "vlnexp: Model PROPS_EFLASH_EXT: local salt reaction 1 is not in the NSRXN of chemistry \"Chemistry.E1\", "
       "over which the salt phases are sized\n"},
      // A salt whose CSALT is no local salt reaction: the one given, or none
      // (beside a component the chemistry lacks: the first fault refused is
      // still the one message).
      {kChemistryOfOneSalt + "--set Chemistry.E1.NSRXN=1 --set 'Chemistry.E1.CSALT(S)=7' PROPS_EFLASH "
                             "--set CHEMISTRYNAME=Chemistry.E1 --set ComponentList=B,C,S",
       "vlnexp: Model PROPS_EFLASH: salt component S has the CSALT 7 of chemistry \"Chemistry.E1\", which is no "
       "local salt reaction of the flash\n"},
      {kChemistryOfOneSalt + "--set Chemistry.E1.NSRXN=1 PROPS_EFLASH --set CHEMISTRYNAME=Chemistry.E1 "
                             "--set ComponentList=B,C,S,Z",
       "vlnexp: Model PROPS_EFLASH: salt component S has the CSALT 0 of chemistry \"Chemistry.E1\", which is no "
       "local salt reaction of the flash\n"},
  };
  for (const Case& c : cases) {
    const ShellResult result = Shell(Driver() + LibraryOption() + c.arguments, " >/dev/null");
    EXPECT_EQ(result.exitCode, kRefused) << c.arguments << "\n" << result.output;
    EXPECT_EQ(result.output, c.message) << c.arguments;
  }
  // The salt chemistry, complete, sets the flash up without a word; a
  // vapour-only flash reads none of it, and what its assignments skip for a
  // component the chemistry lacks is their one note.
  const std::string complete = kChemistryOfOneSalt +
                               "--set Chemistry.E1.NSRXN=1 --set 'Chemistry.E1.CSALT(S)=1' PROPS_EFLASH "
                               "--set CHEMISTRYNAME=Chemistry.E1 ";
  const ShellResult set = Shell(Driver() + LibraryOption() + complete + "--set ComponentList=B,C,S", " >/dev/null");
  EXPECT_EQ(set.exitCode, 0) << set.output;
  EXPECT_EQ(set.output, "");
  const ShellResult vapour =
      Shell(Driver() + LibraryOption() + complete + "--set ComponentList=B,C,S,Z --set VALIDPHASES=Vapor-Only",
            " >/dev/null");
  EXPECT_EQ(vapour.exitCode, 0) << vapour.output;
  EXPECT_EQ(Messages(vapour.output), 1u) << vapour.output;
  EXPECT_NE(vapour.output.find("component Z is not in the chemistry's component list"), std::string::npos)
      << vapour.output;
}

// A chemistry's NSRXN that holds a number outside its NRXN, or a reaction
// whose RXN_TYPE is not "Salt", is refused once every run is over, in words
// naming what it must agree with, and the chemistry holds no salt reaction
// in its place, as without the value. The host keeps the set as given: the
// flashes over the chemistry, standing alone, bound to their holder and in
// a stream, bind no salt-phase array over it and build what they build
// without the value (their transcripts the same, with the host's services
// hidden too), where they would otherwise have salt-phase elements without
// equations; over a salt reaction the chemistry misses, the flash refuses
// its chemistry as it does without the value. A salt reaction of the
// chemistry's own is taken, and builds its salt phase.
TEST(Driver, AChemistrysSaltReactionsAreItsReactionsOfTypeSaltTheFlashesBuildAsWithoutAnother) {
  const std::string words = ": its salt reactions must be reactions of NRXN whose RXN_TYPE is \"Salt\"\n";
  const std::string notSalt = "vlnexp: Chemistry.E1: NSRXN holds 1, whose RXN_TYPE is not \"Salt\"" + words;
  const std::string outside = "vlnexp: Chemistry.E1: NSRXN holds 2, which NRXN does not hold" + words;
  const std::string both =
      "vlnexp: Chemistry.E1: NSRXN holds 2, which NRXN does not hold, and 1, whose RXN_TYPE is not \"Salt\"" + words;
  const std::string reaction =
      "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=A,B --set Chemistry.E1.NRXN=1 "
      "--set 'Chemistry.E1.REAC(1)=A' --set 'Chemistry.E1.PROD(1)=B' --set 'Chemistry.E1.STOIC(1,A)=-1' "
      "--set 'Chemistry.E1.STOIC(1,B)=1' ";
  const std::string salt = kChemistryOfOneSalt + "--set 'Chemistry.E1.CSALT(S)=1' ";
  const std::string flash = "PROPS_EFLASH --set ComponentList=A,B --set CHEMISTRYNAME=Chemistry.E1";
  const std::string boundFlash = "PROPS_EFLASH_EXT --set ComponentList=A,B --set CHEMISTRYNAME=Chemistry.E1";
  const std::string stream =
      "MATERIALSTREAM --set ComponentList=A,B --set ComponentList.TRUE-COMP=Yes --set ComponentList.CHEMISTRY=E1";
  struct Case {
    std::string chemistry;  // without the value
    const char* value;      // of NSRXN
    std::string model;
    std::string refusal;  // the chemistry's
  };
  const Case cases[] = {
      {reaction, "1", flash, notSalt},
      {reaction, "2", flash, outside},
      {reaction, "1,2", boundFlash, both},
      {reaction, "1", stream, notSalt},
      {reaction, "2", stream, outside},
      // The salt reaction 1 among others refused: the chemistry holds none.
      {salt, "1,2", "PROPS_EFLASH --set ComponentList=B,C,S --set CHEMISTRYNAME=Chemistry.E1", outside},
  };
  for (const Case& c : cases) {
    const std::string arguments = c.chemistry + "--set Chemistry.E1.NSRXN=" + c.value + " " + c.model;
    SCOPED_TRACE(arguments);
    const DriverRun before = Drive(c.chemistry + c.model);
    const DriverRun given = Drive(arguments);
    ExpectTheSameBuildWithoutServices(arguments, given);
    ExpectTheSameOutcomeOnAnyHost(arguments, given);
    EXPECT_EQ(given.exitCode, kRefused) << given.output;
    const size_t first = given.output.find(c.refusal);
    EXPECT_NE(first, std::string::npos) << given.output;
    EXPECT_EQ(given.output.find(c.refusal, first + 1), std::string::npos) << "told once";
    EXPECT_EQ(Messages(given.output), Messages(before.output) + 1) << given.output;
    EXPECT_EQ(given.transcript, before.transcript);
    EXPECT_EQ(given.transcript.find("SF("), std::string::npos);
    // Also where the host dimensions and assigns the flash before the
    // chemistry's check has run.
    EXPECT_EQ(Drive(arguments, "VLNEXP_STANDIN_HOST=trees-first ").transcript, given.transcript);
  }
  const DriverRun taken = Drive(salt + "--set Chemistry.E1.NSRXN=1 " +
                                "PROPS_EFLASH --set ComponentList=B,C,S --set CHEMISTRYNAME=Chemistry.E1");
  EXPECT_EQ(taken.exitCode, 0) << taken.output;
  EXPECT_EQ(Messages(taken.output), 0u) << taken.output;
  EXPECT_NE(taken.transcript.find("  35  SF(1)  real  0"), std::string::npos) << taken.transcript;
  EXPECT_NE(taken.transcript.find("\"KZ_Eqn36\", block 5: CALL KZProc_PPHASEFAC"), std::string::npos)
      << taken.transcript;
}

// The exchange adapters join their two ports, not a port and their own
// list: ports that share components exchange them, whatever the adapter's
// own list; ports that share none, or have none, give the five scalar
// conversions alone, without a word.
TEST(Driver, TheExchangeAdaptersExchangeTheComponentsTheirTwoPortsShare) {
  struct Case {
    std::string arguments;
    std::vector<const char*> components;  // the KZ_Eqn6 rows, in order
  };
  const Case cases[] = {
      {"VELTAFEED --set ComponentList=A,B --set EXPORT.ComponentList=C,D --set FEED.ComponentList=C,D",
       {"EXPORT.Z(C) FEED.Z(C)", "EXPORT.Z(D) FEED.Z(D)"}},
      {"VELTAPRODUCT --set ComponentList=A,B --set PROD.ComponentList=C,D --set EXPORT.ComponentList=C,D",
       {"PROD.Z(C) EXPORT.Z(C)", "PROD.Z(D) EXPORT.Z(D)"}},
      {"VELTAFEED --set ComponentList=A,B --set EXPORT.ComponentList=A --set FEED.ComponentList=B", {}},
      {"VELTAPRODUCT --set ComponentList=A,B --set PROD.ComponentList=A --set EXPORT.ComponentList=B", {}},
      {"VELTAFEED --set EXPORT.ComponentList=A,B --set FEED.ComponentList=C,D", {}},
      {"VELTAFEED --set ComponentList=A,B --set FEED.ComponentList=", {}},
      {"VELTAPRODUCT --set ComponentList=A,B --set PROD.ComponentList=", {}},
      {"VELTAFEED --set ComponentList=A --set EXPORT.ComponentList= --set FEED.ComponentList=", {}},
  };
  for (const Case& c : cases) {
    const DriverRun result = Drive(c.arguments);
    ExpectTheSameBuildWithoutServices(c.arguments, result);
    EXPECT_EQ(result.exitCode, 0) << c.arguments << "\n" << result.output;
    EXPECT_EQ(Messages(result.output), 0u) << c.arguments << "\n" << result.output;
    std::string rows;
    for (const char* component : c.components)
      rows += std::string("  \"KZ_Eqn6\", block 6: opMinus ") + component + "\n";
    // The rows after the five scalar conversions, up to the passes.
    const size_t scalars = result.output.find("  \"KZ_Eqn5\", block 5:");
    ASSERT_NE(scalars, std::string::npos) << c.arguments << "\n" << result.output;
    const size_t after = result.output.find('\n', scalars) + 1;
    EXPECT_EQ(result.output.substr(after, result.output.find("Passes:\n") - after), rows) << c.arguments;
    const std::string counts = "Passes:\n  " + std::to_string(5 + c.components.size()) + " equations, " +
                               std::to_string(2 * (5 + c.components.size())) + " non-zeros: the passes agree\n";
    EXPECT_NE(result.output.find(counts), std::string::npos) << c.arguments << "\n" << result.output;
  }
}

// A value file as the driver's messages name it.
std::string ShownValueFile(const std::string& path) { return "vlnexp: the value file " + ShownPath(path); }

// A value written @FILE is read from the file, so that a list longer than
// one argument may be (30,000 names, about 190 KiB) can be given; the
// file's last line end is left out. A file that cannot be read is refused
// with the system's reason, one that holds a NUL byte, which no value can,
// once read, at either end too. An empty file name is refused as such. A
// list written one name a line is refused with what separates its names.
TEST(Driver, AValueIsReadFromAFile) {
  const TempFolder files("vlnexp_value_files");
  const std::string folder = files.path.string() + "/";
  const std::string longList = folder + "vlnexp_long_list.txt", shortList = folder + "vlnexp_short_list.txt",
                    nameALine = folder + "vlnexp_name_a_line.txt";
  const std::string nul = folder + "vlnexp_nul.txt";
  // A NUL as the first byte, as the last, and neither.
  const std::pair<std::string, std::string> edges[] = {{folder + "vlnexp_nul_first.txt", std::string("\00012.5", 5)},
                                                       {folder + "vlnexp_nul_last.txt", std::string("12.5\0", 5)},
                                                       {folder + "vlnexp_no_nul.txt", "12.5\n"}};
  for (const auto& [path, content] : edges) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
  }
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
    file = std::fopen(nameALine.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("WATER\r\nMETHANE\r\n", file);
    std::fclose(file);
    file = std::fopen(nul.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fwrite("12.5\0junk", 1, 9, file);
    std::fclose(file);
  }
  struct Case {
    std::string arguments;
    int exitCode;
    std::string output;
  };
  const Case cases[] = {
      {"--list Big=" + ValueFile(longList) + " WORKSTREAM", 0, "Members:"},
      {"PROPS_VAPOR --set ComponentList=" + ValueFile(shortList), 0, "(METHANE)"},  // no line end in METHANE
      {"PROPS_VAPOR --set ComponentList=" + ValueFile(nameALine), kRefused,
       "\"WATER\\x0d\\nMETHANE\" has a name that holds a control or invisible character or a byte that is no UTF-8\n"
       "vlnexp: the names of a list are separated by commas, not by line ends\n"},
      {"--list NC=" + ValueFile(nameALine) + " WORKSTREAM", kRefused, "separated by commas, not by line ends\n"},
      {"MATERIALSTREAM --set IN_F.ComponentList=" + ValueFile(nameALine), kRefused,
       "separated by commas, not by line ends\n"},
      {"WORKSTREAM --set ComponentList.SEGMENTS=" + ValueFile(nameALine), kRefused,
       "separated by commas, not by line ends\n"},
      {"PROPS_VAPOR --set ComponentList=" + ValueFile(folder + "no_such_file"), kRefused,
       ShownValueFile(folder + "no_such_file") + " cannot be read: No such file or directory\n"},
      {"PROPS_VAPOR --set ComponentList=" + ValueFile(folder), kRefused,
       ShownValueFile(folder) + " cannot be read: Is a directory\n"},
      {"WORKSTREAM --set W=" + ValueFile(nul), kRefused,
       ShownValueFile(nul) + " holds a NUL byte (at byte 4), which no value can\n"},
      {"WORKSTREAM --set W=" + ValueFile(edges[0].first), kRefused,
       ShownValueFile(edges[0].first) + " holds a NUL byte (at byte 0)"},
      {"WORKSTREAM --set W=" + ValueFile(edges[1].first), kRefused,
       ShownValueFile(edges[1].first) + " holds a NUL byte (at byte 4)"},
      {"WORKSTREAM --residuals --set W=" + ValueFile(edges[2].first), 0, "opMinus W IN_WS.W  [residual 2.5]"},
      {"WORKSTREAM --set W=@", kRefused, "the value \"@\" names no value file: the file name after @ is empty\n"},
  };
  for (const Case& c : cases) {
    const ShellResult result = Shell(Driver() + LibraryOption() + c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output.substr(0, 2000);
    EXPECT_NE(result.output.find(c.output), std::string::npos) << c.arguments << "\n" << result.output.substr(0, 2000);
  }
  // A list refused for another fault is not told of line ends.
  const ShellResult empty = Shell(Driver() + LibraryOption() + "WORKSTREAM --set ComponentList=WATER,,A");
  EXPECT_EQ(empty.exitCode, kRefused) << empty.output;
  EXPECT_EQ(empty.output.find("line ends"), std::string::npos) << empty.output;
}

// A value file holds 64 MiB at most: one above is refused unread, one
// without end too; a file of 64 MiB exactly is read whole and refused for
// its NUL byte, not for its size.
TEST(Driver, AValueFileHoldsNoMoreThan64MiB) {
  const TempFolder files("vlnexp_value_file_limit");
  const std::string limit = (files.path / "vlnexp_limit.txt").string(),
                    above = (files.path / "vlnexp_above_limit.txt").string();
  // Files of the limit and one byte more, written sparse: an 'x', then NUL bytes.
  for (const auto& [path, size] : {std::pair{limit, 64L << 20}, std::pair{above, (64L << 20) + 1}}) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputc('x', file);
    std::fclose(file);
    ASSERT_EQ(truncate(path.c_str(), size), 0);
  }
  const std::pair<std::string, std::string> cases[] = {
      {"W=" + ValueFile(limit), ShownValueFile(limit) + " holds a NUL byte (at byte 1)"},
      {"W=" + ValueFile(above),
       ShownValueFile(above) + " holds more than 67108864 bytes (64 MiB), the most a value file may hold\n"},
      {"ComponentList=@/dev/zero", ShownValueFile("/dev/zero") + " holds more than 67108864 bytes"},
  };
  for (const auto& [value, message] : cases) {
    const ShellResult result = Shell(Driver() + LibraryOption() + "WORKSTREAM --set " + value);
    EXPECT_EQ(result.exitCode, kRefused) << value << "\n" << result.output.substr(0, 2000);
    EXPECT_NE(result.output.find(message), std::string::npos) << value << "\n" << result.output.substr(0, 2000);
  }
}

// The first word of each line of `text` from `first` on up to the next line
// that ends with a colon (the next heading), or to the end.
std::vector<std::string> NamesUnder(const std::string& text, const std::string& first) {
  std::vector<std::string> names;
  size_t at = text.find(first);
  if (at == std::string::npos) return names;
  std::istringstream lines(text.substr(at + first.size()));
  std::string line;
  while (std::getline(lines, line) && (line.empty() || line.back() != ':')) {
    std::istringstream in(line);
    if (std::string name; in >> name) names.push_back(name);
  }
  return names;
}

// One line a type, under its kind: the name, then what it is.
TEST(Driver, ListsEveryTypeTheLibraryMakesUnderItsKindWithWhatItIs) {
  ShellResult result = Shell(Driver() + LibraryOption() + "--types");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const auto count = [](int total) { return " (" + std::to_string(total) + "):\n"; };
  EXPECT_EQ(result.output.rfind(std::to_string(totals::kListedTypes) + " types in ", 0), 0u) << result.output;
  const std::vector<std::string> streams = NamesUnder(result.output, "Stream" + count(totals::kStreams));
  EXPECT_EQ(streams, (std::vector<std::string>{"HEATSTREAM", "MATERIALSTREAM", "POLYMERSTREAM", "WORKSTREAM"}));
  const std::vector<std::string> structures = NamesUnder(result.output, "Structure" + count(totals::kStructures));
  const std::vector<std::string> models = NamesUnder(result.output, "Model" + count(totals::kModels));
  EXPECT_EQ(structures.size(), static_cast<size_t>(totals::kStructures)) << result.output;
  EXPECT_EQ(models.size(), static_cast<size_t>(totals::kModels)) << result.output;
  auto holds = [](const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const char* structure : {"ADSPARAM", "CHEMISTRY", "ZOVRXNCFG"})
    EXPECT_TRUE(holds(structures, structure)) << structure << "\n" << result.output;
  for (const char* model : {"ASSAY", "PROPS_FLASH2", "ZOVRXNCFGMODEL", "ZOVRXNRATECUSTOM"})
    EXPECT_TRUE(holds(models, model)) << model << "\n" << result.output;
  EXPECT_EQ(result.output.find("Other"), std::string::npos) << result.output;
  for (const char* line :
       {"  MATERIALSTREAM        material stream: ", "  PROPS_FLASH2          two-phase flash",
        "  POWERLAWRXNRATE       reaction rate by the power law\n", "  ONOFFCONTROL          on/off controller",
        "  CHEMISTRY             electrolyte chemistry"})
    EXPECT_NE(result.output.find(line), std::string::npos) << line;
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("  ", 0) == 0) {
      EXPECT_GT(line.size(), 26u) << "a type without what it is: " << line;
    }

  // A library without a factory function, whatever else it exports.
  ShellResult none = Shell(Driver() + " --lib " + ShellQuoted(DATA_FACTORY_PATH) + " --types");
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
    ShellResult result = Shell(Driver() + LibraryOption() + c.arguments);
    EXPECT_EQ(result.exitCode, kRefused) << c.arguments << "\n" << result.output;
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
      LibraryOption() + "MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASS=MIXNC --set SOLIDSPRESENT=Yes";
  ShellResult defined = Shell(Driver() + " --list nc1=COAL,ASH" + stream);
  EXPECT_EQ(defined.exitCode, 0) << defined.output;
  for (const char* line : {"206  NCSOLIDS  text  \"NC1\"", "222  IN_F.ZM_NC(1, COAL).SPEC  specification  4",
                           "222  IN_F.ZM_NC(1, ASH).SPEC  specification  4"})
    EXPECT_NE(defined.output.find(line), std::string::npos) << line;
  EXPECT_EQ(defined.output.find("no component list"), std::string::npos);

  ShellResult missing = Shell(Driver() + stream);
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
    ShellResult result = Shell(Driver() + LibraryOption() + "VELTAFEED --set FEED.ComponentList=B,C,D" + order);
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
  ShellResult adapter = Shell(Driver() + LibraryOption() + "VELTAFEED --set ComponentList=A,B");
  EXPECT_NE(adapter.output.find("Passes:\n  7 equations, 14 non-zeros: the passes agree\n"), std::string::npos)
      << adapter.output;

  ShellResult stream = Shell(Driver() + LibraryOption() +
                        "MATERIALSTREAM --set ComponentList=A,B,C --set OUT_P.ComponentList=A,B "
                        "--set IN_F.CONNECTED=true --set GLOBALRFLOW=true --set GLOBALPDRIVEN=true");
  EXPECT_EQ(stream.exitCode, 0) << stream.output;
  EXPECT_NE(stream.output.find(": the passes disagree\n    condition \"KZ_If31\": THEN holds 4 equation(s), "
                               "OTHERWISE 3\n"),
            std::string::npos)
      << stream.output;
  EXPECT_NE(stream.output.find(" of PFLASH2_REV(1):\n  20 equations"), std::string::npos) << stream.output;

  // A count of one takes its noun in the singular.
  ShellResult rate = Shell(Driver() + LibraryOption() + "ZOVRXNRATE");
  EXPECT_NE(rate.output.find(" of IRXNMODEL:\n  1 equation, 1 non-zero: the passes agree\n"), std::string::npos)
      << rate.output;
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
    ShellResult result = Shell(Driver() + LibraryOption() + c.arguments + " --residuals");
    EXPECT_EQ(result.exitCode, 0) << c.arguments << "\n" << result.output;
    for (const auto& line : c.lines)
      EXPECT_NE(result.output.find(line), std::string::npos) << c.arguments << "\n" << line << result.output;
  }
  ShellResult plain = Shell(Driver() + LibraryOption() + "LOGICCOMPARE");
  EXPECT_EQ(plain.output.find("[residual"), std::string::npos) << "only when asked for";
}

// A reaction sub-model standing alone reads the models its holder would
// hold: the holder PARENT makes them through their types' factories, with
// the instance's component list. Molality at water fraction 0.5, water's
// molar weight 18 and fraction 0.1 is 0.1 * 1000 / 9 mol/kg; two
// concentration types over three components bind ten variables.
TEST(Driver, AStandaloneSubModelReadsTheModelsItsHolderWouldHold) {
  ShellResult molality = Shell(Driver() + LibraryOption() +
                          "MF2CONC --set \"PARENT.IRXNCFGMODEL(1).MWS(Water)=18\" --set ComponentList=A,B,Water "
                          "--set CBASIS=Molality --set \"Z(A)=0.1\" --set \"Z(Water)=0.5\" "
                          "--set \"CONC(A)=11.111111111111111\" --residuals");
  EXPECT_EQ(molality.exitCode, 0) << molality.output;
  for (const char* line : {"  WHEN 5: opGreater Z(Water) 0  [holds]\n",
                           "\"KZ_Eqn4\", block 1: opMinus CONC(A) opDivide opTimes Z(A) KMOLE_TO_MOLE opTimes Z(Water) "
                           "PARENT.IRXNCFGMODEL(1).MWS(Water)  [residual 0]\n"})
    EXPECT_NE(molality.output.find(line), std::string::npos) << line << molality.output;

  ShellResult binding =
      Shell(Driver() + LibraryOption() +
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
      LibraryOption() +
      "--structure RXNCFG=ZOVRXNCFG --set RXNCFG.ComponentList=A,B --set RXNCFG.RXNSET=R1 --set RXNCFG.NCLS=1 "
      "--set RXNCFG.NCONCTYPE=1 --set \"RXNCFG.RXNLIST(1)=R1\" --set \"RXNCFG.ACTIVECLS(1)=PowerLaw\" "
      "--set \"RXNCFG.RXNCLS(R1,1)=1\" --set \"RXNCFG.RXNCLS(R1,2)=1\" --set \"RXNCFG.RXNPARAM(R1).PHASE=Vapor\" "
      "--set \"RXNCFG.ACTIVECONCTYPE(1,1)=Vapor\" --set \"RXNCFG.ACTIVECONCTYPE(1,2)=Mole fraction\" "
      "--set \"RXNCFG.CLSCONCTYPE(1)=1\" --set \"RXNCFG.RXNCONCTYPE(R1)=1\" "
      "--set \"RXNCFG.CSTOICH(Vapor,A).ACTIVERXN=R1\" --set \"RXNCFG.CSTOICH(Vapor,A).COEF(R1)=-1\" "
      "--set RXNCFG.CALCHEATOFREACTION=No ";
  const std::string standard =
      " --fill IRXNMODEL=ZOVRXNMODEL --fill IRXNCFGMODEL=ZOVRXNCFGMODEL --set ComponentList=A,B";
  ShellResult container = Shell(Driver() + reaction + "ZOVRXNCONTAINER" + standard +
                           " --set IMAXCFGS=3 --set IRXNMODEL.IRXNCFG=RXNCFG --set \"IRXNCFGMODEL(2).IRXNCFG=RXNCFG\""
                           " --set IRXNMODEL.ICFG=2");
  EXPECT_EQ(container.exitCode, 0) << container.output;
  for (const char* line :
       {"  IRXNCFGMODEL(3).MWS  (none)  direction 0\n",
        " of IRXNMODEL:\n  \"KZ_Eqn1\", block 1: opMinus opTimes MW(Vapor) opSigma Z(Vapor, A) Z(Vapor, B) opEnd "
        "opSigma opTimes IRXNCFGMODEL(2).MWS(A) Z(Vapor, A) opTimes IRXNCFGMODEL(2).MWS(B) Z(Vapor, B) opEnd\n"})
    EXPECT_NE(container.output.find(line), std::string::npos) << line << container.output;

  ShellResult custom = Shell(Driver() + reaction + "ZOVRXNRATECUSTOM" + standard + " --set IRXNCFG=RXNCFG");
  EXPECT_EQ(custom.exitCode, 0) << custom.output;
  for (const char* line :
       {"  \"KZ_Eqn12\", block 10: opMinus RATE(A) IRXNMODEL.COMPRATE(Vapor, A)\n",
        "  \"KZ_Eqn13\", block 11: opMinus QRXNCORR IRXNMODEL.QRXNCORRPHASE(Vapor)\n",
        "  \"KZ_Eqn2\", block 2: opMinus COMPRATE(Vapor, A) opTimes opTimes IRXNCFGMODEL(1).HOMFRACREAC HOLDUP(Vapor) "
        "opSigma opTimes opTimes IRXNCFGMODEL(1).TOTALACT(R1) RATE(R1) RXNCFG.CSTOICH(Vapor, A).COEF(R1) opEnd\n"})
    EXPECT_NE(custom.output.find(line), std::string::npos) << line << custom.output;
  EXPECT_EQ(custom.output.find("differ"), std::string::npos) << custom.output;
}

// The arguments scripts/run.sh gives the driver: the type first, the work
// stream when none is named, unless --types, --version or --help asks for
// no set-up.
std::string RunScriptArguments(const std::string& arguments) {
  if (!arguments.empty() && arguments[0] != '-') return arguments;
  std::istringstream words(arguments);
  for (std::string word; words >> word;)
    if (word == "--types" || word == "--version" || word == "--help" || word == "-h") return arguments;
  return "WORKSTREAM " + arguments;
}

// Every example the help and the README give runs as written, as a user runs
// it: the driver reached through a link in a folder on PATH, from another
// folder, with no --lib. The examples are each line of --help that begins
// with "vlnexp", and each command in the README that runs the driver,
// directly or through scripts/run.sh (which builds first, then hands its
// arguments on). They run where components.txt holds WATER,METHANE, as the
// help's example of a value file says.
TEST(Driver, EveryExampleOfTheHelpAndTheReadmeRunsWithTheDriverOnPath) {
  const ShellResult help = Shell(Driver() + " --help");
  ASSERT_EQ(help.exitCode, 0) << help.output;
  std::vector<std::string> examples;
  std::istringstream lines(help.output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("  vlnexp ", 0) == 0) examples.push_back(line.substr(9));
  EXPECT_GE(examples.size(), 15u) << help.output;

  std::ifstream file(std::string(build_paths::SourceTree()) + "/README.md");
  std::stringstream readme;
  readme << file.rdbuf();
  std::string spans = readme.str();
  size_t readmeExamples = 0;
  for (size_t open = spans.find('`'); open != std::string::npos; open = spans.find('`', open + 1)) {
    const size_t close = spans.find('`', open + 1);
    if (close == std::string::npos) break;
    std::string span;
    std::istringstream words(spans.substr(open + 1, close - open - 1));  // a span may wrap a line
    for (std::string word; words >> word;) span += (span.empty() ? "" : " ") + word;
    open = close;
    if (span.find('[') != std::string::npos) continue;  // a form, not a command
    if (span.rfind("vlnexp ", 0) == 0) {
      examples.push_back(span.substr(7));
    } else if (span == "scripts/run.sh" || span.rfind("scripts/run.sh ", 0) == 0) {
      examples.push_back(RunScriptArguments(span.size() > 15 ? span.substr(15) : ""));
    } else {
      continue;
    }
    ++readmeExamples;
  }
  EXPECT_GE(readmeExamples, 5u);

  const TempFolder folder("vlnexp_examples");
  const std::filesystem::path bin = folder.path / "bin", here = folder.path / "work";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(here);
  std::filesystem::create_symlink(DriverFile(), bin / "vlnexp");
  std::ofstream(here / "components.txt") << "WATER,METHANE\n";
  // PATH names the link's folder from the work folder: the full path, which
  // may hold a colon, would be cut there.
  for (const std::string& example : examples) {
    const ShellResult result = Shell("cd " + ShellQuoted(here) + " && PATH=../bin:\"$PATH\" exec vlnexp " + example);
    EXPECT_EQ(result.exitCode, 0) << example << "\n" << result.output.substr(0, 3000);
    EXPECT_EQ(result.output.find("vlnexp: "), std::string::npos) << example << "\n" << result.output.substr(0, 3000);
  }
}

// The README's sample of what scripts/run.sh prints is the work stream's
// transcript from its first line, line for line, where "..." stands for
// lines left out.
TEST(Driver, TheReadmesSampleIsTheWorkStreamsTranscript) {
  std::ifstream file(std::string(build_paths::SourceTree()) + "/README.md");
  std::vector<std::string> sample;
  bool inSample = false;
  for (std::string line; std::getline(file, line);) {
    if (inSample && line.empty() && !sample.empty()) break;
    if (inSample && line.size() > 6) sample.push_back(line.substr(6));
    inSample = inSample || line.find("Its first lines:") != std::string::npos;
  }
  ASSERT_GE(sample.size(), 10u);

  const ShellResult transcript = Shell(Driver() + LibraryOption() + "WORKSTREAM");
  ASSERT_EQ(transcript.exitCode, 0) << transcript.output;
  std::vector<std::string> lines;
  std::istringstream in(transcript.output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  size_t next = 0;
  bool skipping = false;
  for (const std::string& line : sample) {
    if (line.find_first_not_of(' ') == line.find("...")) {
      skipping = true;
      continue;
    }
    const auto at = std::find(lines.begin() + next, lines.end(), line);
    ASSERT_NE(at, lines.end()) << "not in the transcript, or not in its order: " << line;
    EXPECT_TRUE(skipping || at == lines.begin() + next) << "a line left out before: " << line;
    next = at - lines.begin() + 1;
    skipping = false;
  }
}

// --script: the text a type hands over under a name, with its length; a
// name the type has no script of is refused, with the nearest of those it
// has, else those, else none.
TEST(Driver, AScriptIsPrintedWithItsLength) {
  const std::pair<const char*, const char*> scripts[] = {
      {"LOGICGATE", "Script Initialize: 585 characters\n  ' Initialize controller parameters"},
      {"LOGICCOMPARE", "Script Initialize: 485 characters\n"},
      {"SIGNALSELECTOR", "Script Initialize: 321 characters\n"}};
  for (const auto& [type, heading] : scripts) {
    ShellResult result = Shell(Driver() + LibraryOption() + type + " --script Initialize");
    EXPECT_EQ(result.exitCode, 0) << type << "\n" << result.output;
    EXPECT_NE(result.output.find(heading), std::string::npos) << type << "\n" << result.output;
  }
  const std::pair<const char*, const char*> refused[] = {
      {"TIMEDATA --script Initialize", "TIMEDATA hands over no script Initialize; it hands over none\n"},
      {"LOGICGATE --script Initialise", "LOGICGATE hands over no script Initialise; the nearest: Initialize\n"},
      {"MATERIALSTREAM --script Reconcil", "MATERIALSTREAM hands over no script Reconcil; the nearest: Reconcile\n"},
      {"LOGICGATE --script Bogus", "LOGICGATE hands over no script Bogus; it hands over Initialize\n"},
  };
  for (const auto& [arguments, message] : refused) {
    ShellResult none = Shell(Driver() + LibraryOption() + arguments);
    EXPECT_EQ(none.exitCode, kRefused) << arguments << "\n" << none.output;
    EXPECT_NE(none.output.find(message), std::string::npos) << arguments << "\n" << none.output;
  }
}

// The library is looked for beside the driver's own file, wherever the
// driver is started from and by whatever link: a copy of the driver with no
// library beside it finds none, and says how to name one.
TEST(Driver, FindsItsLibraryBesideItsOwnFileAndSaysHowToNameAnother) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_own_file");
  fs::create_symlink(DriverFile(), folder.path / "linked");
  CopyTheDriver(folder.path / "bin");
  const fs::path copy = folder.path / "bin" / "vlnexp";
  const std::string elsewhere = "cd " + ShellQuoted(fs::temp_directory_path()) + " && exec ";

  const ShellResult linked = Shell(elsewhere + ShellQuoted(folder.path / "linked") + " --types");
  EXPECT_EQ(linked.exitCode, 0) << linked.output;
  EXPECT_EQ(linked.output.rfind(std::to_string(totals::kListedTypes) + " types in ", 0), 0u) << linked.output;

  const std::string missing = "vlnexp: no " + fs::path(TAVRELO_LIBRARY_PATH).filename().string() +
                              " beside this program in " + ShownPath(folder.path / "bin") + " nor in " +
                              ShownPath(folder.path / "lib") + "; --lib PATH names the model library\n";
  for (const char* arguments : {" WORKSTREAM", " --types", " --version"}) {
    const ShellResult copied = Shell(elsewhere + ShellQuoted(copy) + arguments);
    EXPECT_EQ(copied.exitCode, kFailed) << arguments << "\n" << copied.output;
    EXPECT_EQ(copied.output, missing) << arguments;
    const ShellResult named = Shell(elsewhere + ShellQuoted(copy) + LibraryOption() + arguments);
    EXPECT_EQ(named.exitCode, 0) << arguments << "\n" << named.output;
  }
}

// A path given with --lib that holds no library is input the user gave: a
// folder, a device, a text, a file too short for its header, an object
// file, a program, a symbolic link that leads back to itself. A library
// that cannot be loaded (a function it calls is defined nowhere) failed
// inside, and the system's reason follows its path, which is not repeated.
// Each holds for a TYPE and for --types alike.
TEST(Driver, APathThatHoldsNoLibraryIsRefusedALibraryThatCannotBeLoadedFails) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_no_library");
  const fs::path empty = folder.path / "empty.so", cut = folder.path / "cut.so", object = folder.path / "object.o",
                 loop = folder.path / "loop.so";
  std::ofstream{empty};
  fs::create_symlink("loop.so", loop);
  Elf64_Ehdr header{};
  std::memcpy(header.e_ident, ELFMAG, SELFMAG);
  header.e_ident[EI_CLASS] = ELFCLASS64;
  header.e_ident[EI_DATA] = ELFDATA2LSB;
  header.e_ident[EI_VERSION] = EV_CURRENT;
  header.e_type = ET_REL;
  std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(&header), 24);
  std::ofstream(object, std::ios::binary).write(reinterpret_cast<const char*>(&header), sizeof header);
  struct Case {
    std::string path;
    int exitCode;
    std::string message;  // after "vlnexp: " and the path
  };
  const Case cases[] = {
      {folder.path.string(), kRefused, " is no library: it is a folder\n"},
      {"/dev/null", kRefused, " is no library: it is no regular file\n"},
      {std::string(build_paths::SourceTree()) + "/README.md", kRefused, " is no library: it is no ELF file\n"},
      {empty.string(), kRefused, " is no library: it is no ELF file\n"},
      {cut.string(), kRefused, " is no library: its ELF header is cut short\n"},
      {object.string(), kRefused, " is no library: it is no shared object\n"},
      {DriverFile(), kRefused, " is no library: it is a program\n"},
      {loop.string(), kRefused, " is no library: it is a loop of symbolic links\n"},
      {UNRESOLVED_SYMBOL_PATH, kFailed,
       ": undefined symbol: tavreloNoSuchFunction\nvlnexp: --lib PATH names the model library\n"},
  };
  for (const Case& c : cases)
    for (const char* asked : {" WORKSTREAM", " --types"}) {
      const ShellResult result = Shell(Driver() + " --lib " + ShellQuoted(c.path) + asked);
      EXPECT_EQ(result.exitCode, c.exitCode) << c.path << asked << "\n" << result.output;
      const std::string prefix = c.exitCode == kFailed ? "vlnexp: cannot load " : "vlnexp: ";
      EXPECT_EQ(result.output, prefix + ShownPath(c.path) + c.message) << c.path << asked;
    }
}

// The bytes of a value as a file holds it.
template <class T>
std::string BytesOf(T value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// A library file that ends before what its headers place in it (cut short
// at any length, or with a header that places a segment or a table past
// its end, the last program header's too), or that is built for another
// machine, is no library: refused (2) before the system loader, which
// would map the segments past the file's end and end the process, sees it,
// with the fault named; for a TYPE and for --types alike. The same file whole is a library. The
// library beside the driver, cut short, is one that cannot be loaded (1).
TEST(Driver, ALibraryFileCutShortOrBuiltForAnotherMachineIsNoLibrary) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_broken_library");
  std::ifstream built(TAVRELO_LIBRARY_PATH, std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(built), {}};
  Elf64_Ehdr header, program;
  ASSERT_GT(whole.size(), sizeof header);
  std::memcpy(&header, whole.data(), sizeof header);
  std::ifstream(DriverFile(), std::ios::binary).read(reinterpret_cast<char*>(&program), sizeof program);
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  std::memcpy(segments.data(), whole.data() + header.e_phoff, segments.size() * sizeof(Elf64_Phdr));
  const size_t size = whole.size(), table = header.e_phoff + header.e_phnum * header.e_phentsize;
  // The code's segment, and the end of all segments.
  const auto code = std::find_if(segments.begin(), segments.end(), [](const Elf64_Phdr& segment) {
    return segment.p_type == PT_LOAD && (segment.p_flags & PF_X);
  });
  ASSERT_NE(code, segments.end());
  const std::string codeSegment = "its segment " + std::to_string(code - segments.begin());
  const size_t codeEnd = code->p_offset + code->p_filesz;
  size_t segmentsEnd = 0;
  for (const Elf64_Phdr& segment : segments)
    segmentsEnd = std::max<size_t>(segmentsEnd, segment.p_offset + segment.p_filesz);
  ASSERT_LT(table, 1000u);
  ASSERT_EQ(segments[0].p_offset, 0u);
  ASSERT_GT(segments[0].p_filesz, 1000u);
  ASSERT_EQ(header.e_shoff + header.e_shnum * header.e_shentsize, size) << "the section header table ends the file";
  const auto cut = [](const std::string& what, size_t end, size_t at) {
    return "it is cut short: " + what + " ends at byte " + std::to_string(end) + ", the file at byte " +
           std::to_string(at);
  };
  const int foreign = program.e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;
  const size_t codeAt = header.e_phoff + (code - segments.begin()) * sizeof(Elf64_Phdr);
  const size_t lastAt = table - sizeof(Elf64_Phdr);
  ASSERT_GT(segments.back().p_filesz, 0u) << "the last segment holds bytes of the file";
  struct Case {
    const char* fault;
    size_t at;          // the patch's offset, or where the file is cut
    std::string patch;  // the bytes written there; none: the file cut there
    std::string reason;
  };
  // The patches of the whole file first, then the cuts, longest first.
  const Case cases[] = {
      {"32-bit", EI_CLASS, BytesOf<unsigned char>(ELFCLASS32), "it is built for another machine: a 32-bit one"},
      {"big-endian", EI_DATA, BytesOf<unsigned char>(ELFDATA2MSB), "it is built for another machine: a big-endian one"},
      {"another machine", offsetof(Elf64_Ehdr, e_machine), BytesOf<Elf64_Half>(foreign),
       "it is built for another machine: ELF machine " + std::to_string(foreign) + ", where this program's is " +
           std::to_string(program.e_machine)},
      {"program headers of another size", offsetof(Elf64_Ehdr, e_phentsize), BytesOf<Elf64_Half>(32),
       "its program headers are of 32 bytes, not 56"},
      {"program headers past the end", offsetof(Elf64_Ehdr, e_phoff), BytesOf<Elf64_Off>(size - 8),
       cut("its program header table", size - 8 + header.e_phnum * sizeof(Elf64_Phdr), size)},
      {"a segment past the end", codeAt + offsetof(Elf64_Phdr, p_offset), BytesOf<Elf64_Off>(size + 4096),
       cut(codeSegment, size + 4096 + code->p_filesz, size)},
      {"a segment longer than the file", codeAt + offsetof(Elf64_Phdr, p_filesz), BytesOf<Elf64_Xword>(size),
       cut(codeSegment, code->p_offset + size, size)},
      {"the last segment past the end", lastAt + offsetof(Elf64_Phdr, p_offset), BytesOf<Elf64_Off>(size),
       cut("its segment " + std::to_string(segments.size() - 1), size + segments.back().p_filesz, size)},
      {"section headers past the end", offsetof(Elf64_Ehdr, e_shoff), BytesOf<Elf64_Off>(size),
       cut("its section header table", size + header.e_shnum * sizeof(Elf64_Shdr), size)},
      {"cut by a byte", size - 1, "", cut("its section header table", size, size - 1)},
      {"cut after its segments", segmentsEnd, "", cut("its section header table", size, segmentsEnd)},
      {"cut in its code", codeEnd - 1, "", cut(codeSegment, codeEnd, codeEnd - 1)},
      {"cut at 1000 bytes", 1000, "", cut("its segment 0", segments[0].p_filesz, 1000)},
      {"cut in its program headers", table - 1, "", cut("its program header table", table, table - 1)},
      {"cut in its ELF header", 40, "", "its ELF header is cut short"},
  };
  const fs::path file = folder.path / "library.so";
  std::ofstream(file, std::ios::binary) << whole;
  const auto write = [&](size_t at, const std::string& bytes) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(at).write(bytes.data(), bytes.size());
  };
  const ShellResult taken = Shell(Driver() + " --lib " + ShellQuoted(file) + " --types");
  EXPECT_EQ(taken.exitCode, 0) << taken.output.substr(0, 2000);
  for (const Case& c : cases) {
    if (c.patch.empty())
      fs::resize_file(file, c.at);
    else
      write(c.at, c.patch);
    for (const char* asked : {" WORKSTREAM", " --types"}) {
      const ShellResult result = Shell(Driver() + " --lib " + ShellQuoted(file) + asked);
      EXPECT_EQ(result.exitCode, kRefused) << c.fault << asked << "\n" << result.output;
      EXPECT_EQ(result.output, "vlnexp: " + ShownPath(file) + " is no library: " + c.reason + "\n") << c.fault << asked;
    }
    if (!c.patch.empty()) write(c.at, whole.substr(c.at, c.patch.size()));
  }

  // Beside a copy of the driver, cut short.
  CopyTheDriver(folder.path / "bin");
  const fs::path beside = folder.path / "lib" / fs::path(TAVRELO_LIBRARY_PATH).filename();
  std::ofstream(beside, std::ios::binary) << whole.substr(0, 1000);
  const ShellResult cutBeside = Shell("exec " + ShellQuoted(folder.path / "bin" / "vlnexp") + " WORKSTREAM");
  EXPECT_EQ(cutBeside.exitCode, kFailed) << cutBeside.output;
  EXPECT_EQ(cutBeside.output, "vlnexp: cannot load " + ShownPath(beside) + ": " +
                                  cut("its segment 0", segments[0].p_filesz, 1000) +
                                  "\nvlnexp: --lib PATH names the model library\n");
}

// A small library's file, to spoil by hand: its bytes, its headers, and
// which of its segments are loaded and which is its dynamic section.
struct SmallLibrary {
  std::string bytes;
  Elf64_Ehdr header;
  std::vector<Elf64_Phdr> segments;
  std::vector<size_t> loads;
  size_t dynamic = 0;

  SmallLibrary() {
    std::ifstream file(DATA_FACTORY_PATH, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), {});
    std::memcpy(&header, bytes.data(), sizeof header);
    segments.resize(header.e_phnum);
    std::memcpy(segments.data(), bytes.data() + header.e_phoff, segments.size() * sizeof(Elf64_Phdr));
    for (size_t i = 0; i < segments.size(); ++i) {
      if (segments[i].p_type == PT_LOAD) loads.push_back(i);
      if (segments[i].p_type == PT_DYNAMIC) dynamic = i;
    }
  }
  // Where a field of program header `i` lies in the file.
  size_t At(size_t i, size_t field) const { return header.e_phoff + i * sizeof(Elf64_Phdr) + field; }
  // The index of the first segment of a type.
  size_t Index(Elf64_Word type) const {
    return std::find_if(segments.begin(), segments.end(), [type](const Elf64_Phdr& s) { return s.p_type == type; }) -
           segments.begin();
  }
};

// Bytes written over a file's, at an offset.
struct Patch {
  size_t at;
  std::string bytes;
};

std::string Patched(std::string bytes, const std::vector<Patch>& patches) {
  for (const Patch& patch : patches) bytes.replace(patch.at, patch.bytes.size(), patch.bytes);
  return bytes;
}

// 2^64 + n in decimal: the end of what a header places at 2^64 - 16 or so,
// which 64 bits cannot hold.
std::string PastTwoToThe64(unsigned n) {
  unsigned __int128 number = (static_cast<unsigned __int128>(1) << 64) + n;
  std::string digits;
  do digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(number % 10)));
  while ((number /= 10) != 0);
  return digits;
}

// A library file whose headers the system loader refuses, or would follow
// past the file's end, outside what it maps or past the end of the address
// space, or which asks for more memory than this process can map, is no
// library: refused (2) with the fault named and never handed to the
// loader, which would end the process by a signal or map the library over
// the driver's own; for a TYPE and for --types alike. A number in the
// reason is never wrapped. Each file is a small library spoiled by hand;
// one the loader takes as it is spoiled is taken (its one symbol is data:
// it exports no type).
TEST(Driver, AFileTheSystemLoaderCannotMapAsALibraryIsNoLibrary) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_spoiled_library");
  const SmallLibrary library;
  const std::vector<Elf64_Phdr>& segments = library.segments;
  ASSERT_GE(library.loads.size(), 2u);
  ASSERT_EQ(segments[library.dynamic].p_type, PT_DYNAMIC);
  const size_t first = library.loads.front(), second = library.loads[1], last = library.loads.back();
  const size_t note = library.Index(PT_NOTE), relro = library.Index(PT_GNU_RELRO);
  ASSERT_LT(note, segments.size());
  ASSERT_LT(relro, segments.size());
  ASSERT_EQ(segments[first].p_vaddr, 0u);
  ASSERT_GE(segments[second].p_filesz, 16u);
  const Elf64_Phdr& lastLoad = segments[last];
  const size_t size = library.bytes.size(), page = sysconf(_SC_PAGESIZE);
  const auto up = [page](Elf64_Addr address) { return (address + page - 1) / page * page; };
  const auto at = [&library](size_t i, size_t field) { return library.At(i, field); };
  const auto named = [](size_t i) { return "its segment " + std::to_string(i); };
  const auto cut = [size](const std::string& what, const std::string& end) {
    return "it is cut short: " + what + " ends at byte " + end + ", the file at byte " + std::to_string(size);
  };
  const auto header = [&library](size_t i) { return library.bytes.substr(library.At(i, 0), sizeof(Elf64_Phdr)); };
  // An address past what every load segment holds.
  const Elf64_Addr beyond = up(lastLoad.p_vaddr + lastLoad.p_memsz) + 16 * page;
  // Where this process can map 64 TiB of zeroed memory, the loader can too.
  void* zeroed = mmap(nullptr, size_t{1} << 46, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  const bool maps64TiB = zeroed != MAP_FAILED;
  if (maps64TiB) munmap(zeroed, size_t{1} << 46);

  struct Case {
    std::string fault;
    std::vector<Patch> patches;
    std::string reason;  // empty: the file is taken
  };
  std::vector<Patch> noLoad;
  for (const size_t i : library.loads) noLoad.push_back({at(i, offsetof(Elf64_Phdr, p_type)), BytesOf<Elf64_Word>(0)});
  std::vector<Case> cases = {
      {"whole", {}, ""},
      {"no program headers", {{offsetof(Elf64_Ehdr, e_phnum), BytesOf<Elf64_Half>(0)}}, "it has no program headers"},
      {"no load segment", noLoad, "it has no load segment"},
      {"another system",
       {{EI_OSABI, BytesOf<unsigned char>(ELFOSABI_FREEBSD)}},
       "it is built for another system: ELF OS ABI 9, where this one's are 0 and 3"},
      {"an ABI version",
       {{EI_ABIVERSION, BytesOf<unsigned char>(1)}},
       "its ELF ABI version is 1, above this system's 0"},
      {"the GNU ABI's version 3",
       {{EI_OSABI, BytesOf<unsigned char>(ELFOSABI_GNU)}, {EI_ABIVERSION, BytesOf<unsigned char>(3)}},
       ""},
      {"the GNU ABI's version 4",
       {{EI_OSABI, BytesOf<unsigned char>(ELFOSABI_GNU)}, {EI_ABIVERSION, BytesOf<unsigned char>(4)}},
       "its ELF ABI version is 4, above this system's 3"},
      {"padding", {{EI_NIDENT - 1, BytesOf<unsigned char>(1)}}, "the padding of its ELF identification is not zero"},
      {"ELF version 0", {{EI_VERSION, BytesOf<unsigned char>(0)}}, "its ELF version is 0, not 1"},
      {"ELF header's version 0",
       {{offsetof(Elf64_Ehdr, e_version), BytesOf<Elf64_Word>(0)}},
       "its ELF header's version is 0, not 1"},
      {"a misaligned segment",
       {{at(second, offsetof(Elf64_Phdr, p_offset)), BytesOf<Elf64_Off>(segments[second].p_offset + 16)}},
       named(second) + " is misaligned: its address " + std::to_string(segments[second].p_vaddr) + " and its offset " +
           std::to_string(segments[second].p_offset + 16) + " lie at different places in a page of " +
           std::to_string(page) + " bytes"},
      {"load segments swapped",
       {{at(first, 0), header(second)}, {at(second, 0), header(first)}},
       "its load segments are out of order: segment " + std::to_string(second) + " begins before segment " +
           std::to_string(first) + " does"},
      {"a load segment ending before the one before",
       {{at(first, offsetof(Elf64_Phdr, p_memsz)), BytesOf<Elf64_Xword>(beyond)}},
       "its load segments are out of order: segment " + std::to_string(second) + " ends before segment " +
           std::to_string(first) + " does"},
      {"more bytes of the file than of memory",
       {{at(second, offsetof(Elf64_Phdr, p_memsz)), BytesOf<Elf64_Xword>(segments[second].p_filesz - 1)}},
       named(second) + " holds " + std::to_string(segments[second].p_filesz) + " bytes of the file, more than its " +
           std::to_string(segments[second].p_filesz - 1) + " in memory"},
      {"memory that wraps",
       {{at(last, offsetof(Elf64_Phdr, p_memsz)), BytesOf<Elf64_Xword>(-lastLoad.p_vaddr)}},
       named(last) + " reaches past the end of the address space"},
      {"memory of 2^50 bytes",
       {{at(last, offsetof(Elf64_Phdr, p_memsz)), BytesOf<Elf64_Xword>(Elf64_Xword{1} << 50)}},
       "its load segments span " + std::to_string(up(lastLoad.p_vaddr + (Elf64_Xword{1} << 50))) +
           " bytes, more than this process can map"},
      {"64 TiB of zeroed memory",
       {{at(last, offsetof(Elf64_Phdr, p_memsz)), BytesOf<Elf64_Xword>(lastLoad.p_filesz + (Elf64_Xword{1} << 46))}},
       maps64TiB ? ""
                 : named(last) + " asks for 70368744177664 bytes of zeroed memory, more than this process can map"},
      {"a load segment of no file bytes past the end",
       {{at(last, offsetof(Elf64_Phdr, p_offset)), BytesOf<Elf64_Off>(lastLoad.p_offset + up(size))},
        {at(last, offsetof(Elf64_Phdr, p_filesz)), BytesOf<Elf64_Xword>(0)}},
       cut(named(last), std::to_string(lastLoad.p_offset + up(size)))},
      {"no dynamic section",
       {{at(library.dynamic, offsetof(Elf64_Phdr, p_type)), BytesOf<Elf64_Word>(PT_NULL)}},
       "it has no dynamic section"},
      {"a dynamic section of no file bytes",
       {{at(library.dynamic, offsetof(Elf64_Phdr, p_filesz)), BytesOf<Elf64_Xword>(0)}},
       "it has no dynamic section"},
      {"a dynamic section outside the load segments",
       {{at(library.dynamic, offsetof(Elf64_Phdr, p_vaddr)), BytesOf<Elf64_Addr>(beyond)}},
       named(library.dynamic) + " lies outside what its load segments map from the file"},
      {"a dynamic section of no memory outside the load segments",
       {{at(library.dynamic, offsetof(Elf64_Phdr, p_vaddr)), BytesOf<Elf64_Addr>(beyond)},
        {at(library.dynamic, offsetof(Elf64_Phdr, p_memsz)), BytesOf<Elf64_Xword>(0)}},
       named(library.dynamic) + " lies outside what its load segments map from the file"},
      {"a part made read-only outside the load segments",
       {{at(relro, offsetof(Elf64_Phdr, p_vaddr)), BytesOf<Elf64_Addr>(beyond)}},
       named(relro) + " lies outside its load segments"},
      {"the program header table at 2^64 - 16",
       {{offsetof(Elf64_Ehdr, e_phoff), BytesOf<Elf64_Off>(-16)}},
       cut("its program header table", PastTwoToThe64(library.header.e_phnum * sizeof(Elf64_Phdr) - 16))},
      {"the section header table at 2^64 - 16",
       {{offsetof(Elf64_Ehdr, e_shoff), BytesOf<Elf64_Off>(-16)}},
       cut("its section header table", PastTwoToThe64(library.header.e_shnum * library.header.e_shentsize - 16))},
      {"a segment at 2^64 - 16",
       {{at(second, offsetof(Elf64_Phdr, p_offset)), BytesOf<Elf64_Off>(-16)}},
       cut(named(second), PastTwoToThe64(segments[second].p_filesz - 16))},
  };
  // What else the loader reads where it is loaded: notes, and the note
  // segment made the program headers, thread-local data or properties.
  for (const Elf64_Word type : {PT_NOTE, PT_PHDR, PT_TLS, PT_GNU_PROPERTY})
    cases.push_back({"segment type " + std::to_string(type) + " outside the load segments",
                     {{at(note, offsetof(Elf64_Phdr, p_type)), BytesOf<Elf64_Word>(type)},
                      {at(note, offsetof(Elf64_Phdr, p_vaddr)), BytesOf<Elf64_Addr>(beyond)}},
                     named(note) + " lies outside what its load segments map from the file"});

  const fs::path file = folder.path / "spoiled.so";
  const std::string shown = ShownPath(file);
  for (const Case& c : cases) {
    std::ofstream(file, std::ios::binary) << Patched(library.bytes, c.patches);
    const ShellResult types = Shell(Driver() + " --lib " + ShellQuoted(file) + " --types");
    const ShellResult type = Shell(Driver() + " --lib " + ShellQuoted(file) + " WORKSTREAM");
    if (c.reason.empty()) {
      EXPECT_EQ(types.exitCode, kFailed) << c.fault << "\n" << types.output;
      EXPECT_EQ(types.output, "vlnexp: " + shown + " exports no type (no NAMEFactory)\n") << c.fault;
      EXPECT_EQ(type.exitCode, kRefused) << c.fault << "\n" << type.output;
      EXPECT_EQ(type.output.rfind("vlnexp: " + shown + " has no type WORKSTREAM", 0), 0u) << c.fault << "\n"
                                                                                          << type.output;
      continue;
    }
    for (const ShellResult& result : {types, type}) {
      EXPECT_EQ(result.exitCode, kRefused) << c.fault << "\n" << result.output;
      EXPECT_EQ(result.output, "vlnexp: " + shown + " is no library: " + c.reason + "\n") << c.fault;
    }
  }
}

// The file the driver checks is the file it loads: one put in its place
// between the check and the load (renamed over it by a dlopen preloaded
// into the driver, just before it loads) is not loaded, though the system
// loader would map it past its end; the driver loads the file it opened.
TEST(Driver, AFilePutInTheLibrarysPlaceAfterItsCheckIsNotLoaded) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_replaced_library");
  const SmallLibrary library;
  const size_t last = library.loads.back(), page = sysconf(_SC_PAGESIZE);
  const size_t past = library.segments[last].p_offset + (library.bytes.size() + page - 1) / page * page;
  const std::string spoiled =
      Patched(library.bytes, {{library.At(last, offsetof(Elf64_Phdr, p_offset)), BytesOf<Elf64_Off>(past)},
                              {library.At(last, offsetof(Elf64_Phdr, p_filesz)), BytesOf<Elf64_Xword>(0)}});
  const fs::path file = folder.path / "library.so", replacement = folder.path / "replacement.so";
  const std::string renaming = "RENAME_BEFORE_LOAD_FROM=" + ShellQuoted(replacement) +
                               " RENAME_BEFORE_LOAD_TO=" + ShellQuoted(file) +
                               " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 " +
                               Preloading(RENAME_BEFORE_LOAD_PATH);
  for (const char* asked : {" --types", " WORKSTREAM"}) {
    std::ofstream(file, std::ios::binary) << library.bytes;
    std::ofstream(replacement, std::ios::binary) << spoiled;
    const ShellResult result = Shell(renaming + Driver() + " --lib " + ShellQuoted(file) + asked);
    std::ifstream renamed(file, std::ios::binary);
    ASSERT_EQ(std::string(std::istreambuf_iterator<char>(renamed), {}), spoiled) << "renamed before the load";
    const std::string shown = ShownPath(file);
    if (std::string(asked) == " --types") {
      EXPECT_EQ(result.exitCode, kFailed) << result.output;
      EXPECT_EQ(result.output, "vlnexp: " + shown + " exports no type (no NAMEFactory)\n");
    } else {
      EXPECT_EQ(result.exitCode, kRefused) << result.output;
      EXPECT_EQ(result.output.rfind("vlnexp: " + shown + " has no type WORKSTREAM", 0), 0u) << result.output;
    }
  }
}

// How a command ran in namespaces of its own, or why the system made none.
struct InNamespaces {
  std::string refused;  // why the system made none; empty where the command ran
  ShellResult result;
};

// Runs `command` (by the shell, its program by "exec") as the first process
// of new namespaces of `kinds`: CLONE_NEWPID, a PID namespace of its own
// that reads the machine's /proc; CLONE_NEWNS, mounts of its own, none
// shared with the machine's, and with `hideProc` an empty tmpfs over /proc.
// Where the system gives them to no process of this user, they are asked
// for again inside a user namespace of its own.
InNamespaces RunInNamespaces(int kinds, bool hideProc, const std::string& command) {
  EXPECT_NE(command.find("exec "), std::string::npos) << command;
  int output[2], refusal[2];
  if (pipe(output) != 0 || pipe(refusal) != 0) return {"no pipe could be made", {}};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(output[0]);
    close(refusal[0]);
    const auto refuse = [&](const char* what) {
      dprintf(refusal[1], "%s: %s", what, std::strerror(errno));
      _exit(125);
    };
    if (unshare(kinds) != 0 && (errno != EPERM || unshare(CLONE_NEWUSER | kinds) != 0))
      refuse("the system makes no such namespace here (unshare)");
    // Private first: the tmpfs is then mounted over this namespace's /proc alone.
    if ((kinds & CLONE_NEWNS) && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      refuse("the mounts cannot be made private (mount)");
    if (hideProc && (!(kinds & CLONE_NEWNS) || mount("none", "/proc", "tmpfs", 0, nullptr) != 0))
      refuse("no tmpfs can be mounted over /proc (mount)");
    close(refusal[1]);
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    close(output[1]);
    const pid_t first = fork();
    if (first == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(first, &status, 0);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
  close(output[1]);
  close(refusal[1]);
  InNamespaces ran;
  char buffer[4096];
  for (ssize_t n; (n = read(refusal[0], buffer, sizeof buffer)) > 0;) ran.refused.append(buffer, n);
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) ran.result.output.append(buffer, n);
  close(refusal[0]);
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  ran.result.exitCode = code >= 128 ? -1 : code;  // the driver never exits so: a signal ended it
  return ran;
}

// The first process of a PID namespace of its own that reads the machine's
// /proc is number 1 there, where /proc/1 is another process: the driver
// loads the file it opened and checked, whose types it lists and sets up.
TEST(Driver, LoadsTheFileItCheckedInAPidNamespaceOfItsOwn) {
  const InNamespaces numbers = RunInNamespaces(CLONE_NEWPID, false, "echo $$; exec readlink /proc/self");
  if (!numbers.refused.empty()) GTEST_SKIP() << "no PID namespace of its own here: " << numbers.refused;
  ASSERT_EQ(numbers.result.output.substr(0, 2), "1\n") << "the first process of the namespace";
  ASSERT_NE(numbers.result.output.substr(2), "1\n") << "/proc counts the processes as the machine does";
  const std::pair<const char*, std::string> asked[] = {
      {"--types", std::to_string(totals::kListedTypes) + " types in " + ShownPath(TAVRELO_LIBRARY_PATH) + "\n"},
      {"WORKSTREAM", "\"KZ_Eqn1\", block 1: opMinus W IN_WS.W\n"}};
  for (const auto& [arguments, shown] : asked) {
    const InNamespaces ran = RunInNamespaces(CLONE_NEWPID, false, Driver() + LibraryOption() + arguments);
    ASSERT_EQ(ran.refused, "");
    EXPECT_EQ(ran.result.exitCode, 0) << arguments << "\n" << ran.result.output.substr(0, 2000);
    EXPECT_NE(ran.result.output.find(shown), std::string::npos) << arguments << "\n"
                                                                << ran.result.output.substr(0, 2000);
  }
}

// What the driver itself wrote, without the lines of the sanitizers'
// runtime ("==PID==..."), which warns where it cannot name the program.
std::string DriversOwnLines(const std::string& output) {
  std::istringstream lines(output);
  std::string own;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("==", 0) != 0) own += line + "\n";
  return own;
}

// What the driver's program itself says of the library it was given, which
// it opened, where /proc shows it no name to read and load that file
// through.
std::string UnreadThroughProc() {
  return "vlnexp: cannot load " + ShownPath(TAVRELO_LIBRARY_PATH) +
         ": this system shows no /proc/self/fd: the file opened is read and loaded through it\n"
         "vlnexp: --lib PATH names the model library\n";
}

// Where the driver cannot start its program, beside its own file, it says
// so in its own words and fails (1), whatever it was asked, never stopped by
// the loader (127): where the system shows no /proc (an empty tmpfs over it,
// in mounts of the driver's own), where the loader could not learn the
// program's place, from which it finds the libraries the program links,
// with no LD_ORIGIN_PATH to tell it; and where no program lies beside it (a
// copy of the driver alone). Built with the sanitizers, whose runtime reads
// its options from /proc too, the driver ends by the leak check's fatal
// error, with that exit status: there its own lines are compared alone.
TEST(Driver, WhereItCannotStartItsProgramItSaysSoInItsOwnWords) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_no_program");
  fs::copy_file(DriverFile(), folder.path / "vlnexp");
  const std::string program = fs::path(build_paths::DriverProgram()).filename();
  const std::string noProc = "vlnexp: no " + program +
                             " can be looked for beside this program: the system does not tell where this "
                             "program's file is (it shows no /proc/self/exe)\n",
                    alone = "vlnexp: cannot start " + program + " beside this program: No such file or directory\n";
  const std::string asked[] = {" --version", " WORKSTREAM", LibraryOption() + "--types", " --help"};
  for (const std::string& arguments : asked) {
    const InNamespaces ran = RunInNamespaces(CLONE_NEWNS, true, Driver() + arguments);
    if (!ran.refused.empty()) GTEST_SKIP() << "no mounts of its own here, to hide /proc in: " << ran.refused;
    if (ran.result.output.find("LeakSanitizer has encountered a fatal error") == std::string::npos) {
      EXPECT_EQ(ran.result.exitCode, kFailed) << arguments << "\n" << ran.result.output;
    }
    EXPECT_EQ(DriversOwnLines(ran.result.output), noProc) << arguments;

    const ShellResult copied = Shell("exec " + ShellQuoted(folder.path / "vlnexp") + arguments);
    EXPECT_EQ(copied.exitCode, kFailed) << arguments << "\n" << copied.output;
    EXPECT_EQ(copied.output, alone) << arguments;
  }
}

// The driver's program started by itself without /proc, where the loader
// learns its folder from LD_ORIGIN_PATH alone, can neither read nor load the
// file it opened, nor tell where its own file is: a valid library is never
// "no library" for what the machine lacks; the program fails (1) and says
// what that is. What it tells without reading the file, that a folder is no
// library, is still the input's. Under the sanitizers its own lines are
// compared alone, as above.
TEST(Driver, WithoutProcAValidLibraryIsNeverNoLibrary) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_without_proc");
  const fs::path program = build_paths::DriverProgram();
  const std::string started = "LD_ORIGIN_PATH=" + ShellQuoted(program.parent_path()) + " exec " + ShellQuoted(program);
  const std::string name = fs::path(TAVRELO_LIBRARY_PATH).filename(),
                    unknown = "the system does not tell where this program's file is (it shows no /proc/self/exe)";
  const std::string unread = UnreadThroughProc();
  struct Case {
    std::string arguments;
    int exitCode;
    std::string output;
  };
  const Case cases[] = {
      {LibraryOption() + "--types", kFailed, unread},
      {LibraryOption() + "WORKSTREAM", kFailed, unread},
      {" --types", kFailed,
       "vlnexp: no " + name + " can be looked for beside this program: " + unknown +
           "; --lib PATH names the model library\n"},
      {" --lib " + name + " --types", kFailed,
       "vlnexp: no " + name + " in the current directory, and none can be looked for beside this program: " + unknown +
           "\n"},
      {" --lib " + ShellQuoted(folder.path) + " --types", kRefused,
       "vlnexp: " + ShownPath(folder.path) + " is no library: it is a folder\n"},
  };
  for (const Case& c : cases) {
    const InNamespaces ran =
        RunInNamespaces(CLONE_NEWNS, true, "cd " + ShellQuoted(folder.path) + " && " + started + c.arguments);
    if (!ran.refused.empty()) GTEST_SKIP() << "no mounts of its own here, to hide /proc in: " << ran.refused;
    if (ran.result.output.find("LeakSanitizer has encountered a fatal error") == std::string::npos) {
      EXPECT_EQ(ran.result.exitCode, c.exitCode) << c.arguments << "\n" << ran.result.output;
    }
    EXPECT_EQ(DriversOwnLines(ran.result.output), c.output) << c.arguments;
  }
}

// A /proc whose self leads to another process's folder, each of whose
// descriptors holds another library (FAILING_TYPES, of three types), its exe
// the driver's file, as where the number a /proc gives this process is
// another's: the name the driver would read and load its library through
// leads to another file than the one it opened, and it loads none, as where
// /proc shows no name at all (1). Under the sanitizers, whose runtime reads
// this /proc too, its own lines are compared alone, as without /proc.
TEST(Driver, LoadsNoOtherFileWhereProcNamesAnotherProcesssDescriptor) {
  namespace fs = std::filesystem;
  const TempFolder other("vlnexp_other_process");
  fs::create_directories(other.path / "fd");
  for (int descriptor = 0; descriptor < 100; ++descriptor)
    fs::create_symlink(FAILING_TYPES_PATH, other.path / "fd" / std::to_string(descriptor));
  fs::create_symlink(DriverFile(), other.path / "exe");
  const std::string self = "ln -s " + ShellQuoted(".." + other.path.string()) + " /proc/self && ";
  for (const char* arguments : {"--types", "WORKSTREAM"}) {
    const InNamespaces ran = RunInNamespaces(CLONE_NEWNS, true, self + Driver() + LibraryOption() + arguments);
    if (!ran.refused.empty()) GTEST_SKIP() << "no mounts of its own here, to make a /proc in: " << ran.refused;
    if (ran.result.output.find("LeakSanitizer has encountered a fatal error") == std::string::npos) {
      EXPECT_EQ(ran.result.exitCode, kFailed) << arguments << "\n" << ran.result.output;
    }
    EXPECT_EQ(DriversOwnLines(ran.result.output), UnreadThroughProc()) << arguments;
  }
}

// A limit of the process's own on the memory it maps (ulimit -v, ulimit -d)
// is no fault of the library: one whose load segments ask for more than
// the limit lets the driver map cannot be loaded (1), for the same reason
// whether --lib names it or the driver finds it beside itself, and the
// reason names the limit. Without the limit it loads. The library is a
// small one given 1 GiB of zeroed memory, far above the limits and far
// below what the machine maps.
TEST(Driver, AMemoryLimitKeepsALibraryFromLoadingHoweverItIsNamed) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_memory_limit");
  const SmallLibrary library;
  const size_t last = library.loads.back();
  CopyTheDriver(folder.path / "bin");
  const fs::path file = folder.path / "lib" / fs::path(TAVRELO_LIBRARY_PATH).filename();
  const Elf64_Xword zeroed = library.segments[last].p_memsz + (Elf64_Xword{1} << 30);
  std::ofstream(file, std::ios::binary) << Patched(
      library.bytes, {{library.At(last, offsetof(Elf64_Phdr, p_memsz)), BytesOf<Elf64_Xword>(zeroed)}});
  const std::string driver = "exec " + ShellQuoted(folder.path / "bin" / "vlnexp");
  const std::string named = driver + " --lib " + ShellQuoted(file) + " --types", found = driver + " --types";
  for (const std::string& command : {named, found}) {
    const ShellResult loaded = Shell(command);
    EXPECT_EQ(loaded.exitCode, kFailed) << command << "\n" << loaded.output;
    EXPECT_EQ(loaded.output, "vlnexp: " + ShownPath(file) + " exports no type (no NAMEFactory)\n") << command;
  }
  for (const std::string limit : {"ulimit -v 262144", "ulimit -d 262144"}) {
    const ShellResult help = Shell(limit + " && " + driver + " --help");
    if (help.exitCode != 0 && help.output.find("Sanitizer") != std::string::npos)
      GTEST_SKIP() << "the sanitizers' runtime does not start under " << limit << ":\n" << help.output;
    ASSERT_EQ(help.exitCode, 0) << limit << "\n" << help.output;
    const ShellResult byName = Shell(limit + " && " + named), beside = Shell(limit + " && " + found);
    EXPECT_EQ(byName.exitCode, kFailed) << limit << "\n" << byName.output;
    EXPECT_EQ(beside.exitCode, kFailed) << limit << "\n" << beside.output;
    EXPECT_EQ(byName.output, beside.output) << limit;
    EXPECT_EQ(byName.output.rfind("vlnexp: cannot load " + ShownPath(file) + ": ", 0), 0u) << byName.output;
    EXPECT_NE(byName.output.find(" under its memory limit (" + limit + ")\n"), std::string::npos) << byName.output;
  }
}

// Every path the driver shows, and the system's reason it quotes, is shown
// as the user's texts are: its control and bidirectional characters
// escaped, and cut past 64 bytes with its length, a path in its folders,
// never in its file's name: the library --lib names, in the listing of
// types, the version and every message; the folders it looks for its own
// library in; the name of a library that one needs.
TEST(Driver, PathsAndReasonsAreShownEscapedAndCutKeepingTheFilesName) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_library_path");
  const std::string start = "\x1b[31m\xe2\x80\xae" + std::string(70, 'x'), x70(70, 'x');
  fs::create_symlink(TAVRELO_LIBRARY_PATH, folder.path / (start + "1.so"));
  std::ofstream(folder.path / (start + "2.so")) << "no library";
  fs::create_symlink(UNRESOLVED_SYMBOL_PATH, folder.path / (start + "3.so"));
  fs::create_symlink(LONG_NAMED_NEEDED_PATH, folder.path / (start + "4.so"));
  fs::create_directories(folder.path / start);
  fs::create_symlink(TAVRELO_LIBRARY_PATH, folder.path / start / "t.so");
  const auto shown = [&](const char* number) { return ".../\\x1b[31m\\u202e" + x70 + number + ".so  (84 bytes)"; };
  const std::string inFolder = "./\\x1b[31m\\u202e" + x70.substr(0, 49) + ".../t.so  (85 bytes)";
  struct Case {
    const char* arguments;  // after --lib './START', ending in the file's number
    int exitCode;
    std::string output;
  };
  const Case cases[] = {
      {"1.so --version", 0, shown("1") + ": file version 24.0.0.63, product version 24.0.0.0\n"},
      {"1.so --types", 0, std::to_string(totals::kListedTypes) + " types in " + shown("1") + "\n"},
      {"1.so NOSUCH", kRefused, "vlnexp: " + shown("1") + " has no type NOSUCH (no NOSUCHFactory)\n"},
      {"2.so --types", kRefused, "vlnexp: " + shown("2") + " is no library: it is no ELF file\n"},
      {"3.so --version", kFailed, "vlnexp: cannot load " + shown("3") + ": undefined symbol: tavreloNoSuchFunction\n"},
      {"4.so --types", kFailed,
       "vlnexp: cannot load " + shown("4") + ": lib" + std::string(61, 'x') +
           "...  (5006 bytes): cannot open shared object file: "},
      {"/t.so --types", 0, std::to_string(totals::kListedTypes) + " types in " + inFolder + "\n"},
  };
  for (const Case& c : cases) {
    const ShellResult result =
        Shell("cd " + ShellQuoted(folder.path) + " && " + Driver() + " --lib " + ShellQuoted("./" + start) + c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    EXPECT_EQ(result.output.compare(0, c.output.size(), c.output), 0) << c.arguments << "\n" << result.output;
    for (const char* raw : {"\033", "\xe2\x80\xae"})
      EXPECT_EQ(result.output.find(raw), std::string::npos) << c.arguments << ": escaped";
  }

  // A driver in a folder of that name, with no library beside it, shows
  // the folders it looked in cut, each keeping its own name.
  CopyTheDriver(folder.path / start / "bin");
  const ShellResult alone = Shell("exec " + ShellQuoted(folder.path / start / "bin" / "vlnexp") + " --types");
  EXPECT_EQ(alone.exitCode, kFailed) << alone.output;
  EXPECT_NE(alone.output.find(" beside this program in "), std::string::npos) << alone.output;
  const std::string length = "  (" + std::to_string((folder.path / start / "bin").string().size()) + " bytes)";
  EXPECT_NE(alone.output.find(".../bin" + length + " nor in "), std::string::npos) << alone.output;
  EXPECT_NE(alone.output.find(".../lib" + length + "; --lib PATH"), std::string::npos) << alone.output;
  for (const char* raw : {"\033", "\xe2\x80\xae"})
    EXPECT_EQ(alone.output.find(raw), std::string::npos) << alone.output << ": escaped";
}

TEST(Driver, ALibraryGivenByNameIsLookedForHereFirstThenBesideTheDriver) {
  namespace fs = std::filesystem;
  const TempFolder folder("vlnexp_lookup");
  const fs::path& here = folder.path;
  const std::string name = fs::path(TAVRELO_LIBRARY_PATH).filename();

  // Nothing of that name here: the one beside the driver (in its lib folder).
  ShellResult beside = Shell("cd " + ShellQuoted(here) + " && " + Driver() + " --lib " + name + " WORKSTREAM");
  EXPECT_EQ(beside.exitCode, 0) << beside.output;
  EXPECT_NE(beside.output.find("KZ_Eqn1"), std::string::npos);

  // A library of that name here is taken first: it has no WORKSTREAM.
  fs::copy_file(DATA_FACTORY_PATH, here / name);
  ShellResult first = Shell("cd " + ShellQuoted(here) + " && " + Driver() + " --lib " + name + " WORKSTREAM");
  EXPECT_EQ(first.exitCode, kRefused);
  EXPECT_NE(first.output.find("./" + name + " has no type WORKSTREAM"), std::string::npos) << first.output;
}

// --version: the file and product versions that the library's version block
// carries; a library without one fails, and --version sets nothing up.
TEST(Driver, TellsTheVersionTheLibraryCarries) {
  const ShellResult version = Shell(Driver() + LibraryOption() + "--version");
  EXPECT_EQ(version.exitCode, 0) << version.output;
  EXPECT_EQ(version.output, ShownPath(TAVRELO_LIBRARY_PATH) + ": file version 24.0.0.63, product version 24.0.0.0\n");

  const ShellResult none = Shell(Driver() + " --lib " + ShellQuoted(DATA_FACTORY_PATH) + " --version");
  EXPECT_EQ(none.exitCode, kFailed) << none.output;
  EXPECT_NE(none.output.find(ShownPath(DATA_FACTORY_PATH) + " carries no version block"), std::string::npos)
      << none.output;

  const std::pair<const char*, const char*> refused[] = {
      {"--version WORKSTREAM", "--version takes no TYPE and no option but --lib (got WORKSTREAM)"},
      {"--version --calls", "--version takes no TYPE and no option but --lib (got --calls)"},
      {"--version --types", "--types and --version are asked one at a time"},
  };
  for (const auto& [arguments, message] : refused) {
    const ShellResult result = Shell(Driver() + LibraryOption() + arguments);
    EXPECT_EQ(result.exitCode, kRefused) << arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(message), std::string::npos) << arguments << "\n" << result.output;
  }
}

TEST(Driver, OutputThatCannotBeWrittenFailsTheRun) {
  for (const char* redirect : {" >/dev/full", " >&-"}) {
    for (const std::string& arguments :
         {LibraryOption() + "WORKSTREAM", std::string(" --help"), LibraryOption() + "--types"}) {
      ShellResult result = Shell(Driver() + arguments, redirect);
      EXPECT_EQ(result.exitCode, kFailed) << arguments << redirect;
      EXPECT_NE(result.output.find("the output could not be written"), std::string::npos) << arguments << redirect;
    }
  }
}

// How the driver ended whose output a reader left after reading `bytes`
// of it, and the messages it wrote (standard error); or why it could not be
// started as asked.
struct LeftByItsReader {
  int exitCode = -1;  // -1: ended by a signal
  int signal = 0;
  std::string messages;
  std::string refused;  // why the system made no PID namespace; empty where the driver ran
};

// How the driver is started: with SIGPIPE as a shell leaves it to the
// programs of a pipeline, or ignored, as a starter may leave it; with
// `ownPidNamespace`, as the first process of a PID namespace of its own (in
// a user namespace of its own too, where the system gives none to this
// user), which no signal ends that it has no handler for.
struct Start {
  bool ignoresSigpipe = false;
  bool ownPidNamespace = false;
};

LeftByItsReader DriveIntoAReaderThatLeaves(const std::string& arguments, size_t bytes, Start start = {}) {
  const std::string messages = ::testing::TempDir() + "vlnexp_left_" + std::to_string(getpid()) + ".txt";
  int ends[2], refusal[2];
  if (pipe(ends) != 0 || pipe(refusal) != 0) return {};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    close(refusal[0]);
    dup2(ends[1], STDOUT_FILENO);
    close(ends[1]);
    const int errors = open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(errors, STDERR_FILENO);
    close(errors);
    std::signal(SIGPIPE, start.ignoresSigpipe ? SIG_IGN : SIG_DFL);
    if (start.ownPidNamespace && unshare(CLONE_NEWPID) != 0 &&
        (errno != EPERM || unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0)) {
      dprintf(refusal[1], "the system makes no PID namespace here (unshare): %s", std::strerror(errno));
      _exit(125);
    }
    close(refusal[1]);
    if (start.ownPidNamespace) {
      // The next process made is the namespace's first; this one ends as it ends.
      if (const pid_t first = fork(); first != 0) {
        int status = 0;
        waitpid(first, &status, 0);
        if (WIFSIGNALED(status)) {
          std::signal(WTERMSIG(status), SIG_DFL);
          raise(WTERMSIG(status));
        }
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
      }
    }
    execl("/bin/sh", "sh", "-c", (Driver() + LibraryOption() + arguments).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ends[1]);
  close(refusal[1]);
  LeftByItsReader ended;
  char buffer[4096];
  for (ssize_t n; (n = ::read(refusal[0], buffer, sizeof buffer)) > 0;) ended.refused.append(buffer, n);
  close(refusal[0]);
  for (size_t read = 0; read < bytes;) {
    const ssize_t n = ::read(ends[0], buffer, std::min(sizeof buffer, bytes - read));
    if (n <= 0) break;
    read += static_cast<size_t>(n);
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) ended.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  std::ifstream file(messages);
  ended.messages.assign(std::istreambuf_iterator<char>(file), {});
  std::remove(messages.c_str());
  return ended;
}

// A reader that leaves before the driver has written all its output (as
// `vlnexp ... | head -c 1` does) ends the driver by SIGPIPE, as it ends any
// program, once the driver's messages are written: they are all there, and
// none says the output could not be written. Where SIGPIPE does not end it
// (ignored, or the driver the first process of a PID namespace of its own),
// the output could not be written: it says so after its messages, and exits
// 1, or 2 where the input was refused. The transcript is longer than the pipe
// holds, so that the driver writes after a reader of one byte has left too,
// as it does after one that read nothing.
TEST(Driver, AReaderThatLeavesEndsTheDriverBySigpipeAfterItsMessages) {
  std::string components;
  for (int i = 1; i <= 40; ++i) components += (i > 1 ? ",C" : "C") + std::to_string(i);
  const std::string run = "MATERIALSTREAM --set ComponentList=" + components;
  struct Input {
    std::string arguments;
    int exitCode;      // of the whole run
    const char* told;  // in its messages
  };
  const Input inputs[] = {
      {run + " --set IN_F.ComponentList=Z", 0, "shares no component"},  // a note
      {run + " --set GLOBALSTREAMCLASS=Bogus", kRefused, "GLOBALSTREAMCLASS"},
  };
  struct Case {
    const char* how;
    Start start;
    bool bySigpipe;
  };
  const Case cases[] = {
      {"SIGPIPE as a shell leaves it", {}, true},
      {"SIGPIPE ignored", {true, false}, false},
      {"the first process of a PID namespace of its own", {false, true}, false},
  };
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const int capacity = fcntl(pipeEnds[0], F_GETPIPE_SZ);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  std::string refused;  // why the system made no PID namespace here
  for (const Input& input : inputs) {
    const DriverRun whole = Drive(input.arguments);
    ASSERT_EQ(whole.exitCode, input.exitCode) << whole.output.substr(0, 2000);
    const std::string messages = whole.output.substr(0, whole.output.size() - whole.transcript.size());
    ASSERT_NE(messages.find(input.told), std::string::npos) << messages;
    ASSERT_GT(whole.transcript.size(), static_cast<size_t>(capacity));
    for (const Case& c : cases)
      for (const size_t bytes : c.bySigpipe ? std::vector<size_t>{0, 1} : std::vector<size_t>{1}) {
        SCOPED_TRACE(std::string(c.how) + ", " + std::to_string(bytes) + " bytes read: " + input.told);
        const LeftByItsReader ended = DriveIntoAReaderThatLeaves(input.arguments, bytes, c.start);
        if (!ended.refused.empty()) {
          refused = ended.refused;
          continue;
        }
        if (c.bySigpipe) {
          EXPECT_EQ(ended.signal, SIGPIPE) << "exit " << ended.exitCode << "\n" << ended.messages;
          EXPECT_EQ(ended.messages, messages);
        } else {
          EXPECT_EQ(ended.signal, 0);
          EXPECT_EQ(ended.exitCode, input.exitCode == 0 ? kFailed : input.exitCode) << ended.messages;
          EXPECT_EQ(ended.messages, messages + "vlnexp: the output could not be written\n");
        }
      }
  }
  if (!refused.empty()) GTEST_SKIP() << "the other starts were checked; " << refused;
}

// A type that fails inside, with nothing wrong in the input, fails the run
// (1), never the input (2), and its transcript ends saying so where its
// set-up stopped: equations that cannot be set up, whatever valid value it
// was given; a reference that cannot be linked for want of memory, which
// leaves nothing to set up; a block the host allocator had no memory for,
// though the type went on without it and its transcript is whole. Input the
// type refuses is still the user's.
TEST(Driver, AFailureInsideFailsTheRunNotTheInput) {
  struct Case {
    std::string arguments;
    int exitCode;
    const char* message;
    bool incomplete;
  };
  const Case cases[] = {
      {"INSIDEFAILURE", kFailed, "vlnexp: INSIDEFAILURE: setting up the equations failed (-1)\n", true},
      {"INSIDEFAILURE --set W=1", kFailed, "vlnexp: INSIDEFAILURE: setting up the equations failed (-1)\n", true},
      {"LINKFAILURE", kFailed,
       "vlnexp: G: the global could not be created\nvlnexp: the references of LINKFAILURE or its structures could not "
       "all be linked: nothing is set up\n",
       true},
      {"BLOCKREFUSED", kFailed, "vlnexp: the host allocator had no memory for 1 block(s) asked for: the run fails\n",
       false},
      {"INSIDEFAILURE --set W=nan", kRefused, "\"nan\" is not a value W can take", false},
  };
  for (const Case& c : cases) {
    const ShellResult result = Shell(Driver() + " --lib " + ShellQuoted(FAILING_TYPES_PATH) + " " + c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n" << result.output;
    EXPECT_EQ(result.output.find("Incomplete: ") != std::string::npos, c.incomplete) << c.arguments << "\n"
                                                                                     << result.output;
  }
}

// Memory that runs out at any one allocation of the driver's process (a
// preloaded operator new fails the chosen call): the run reports it and
// fails, or recovers and prints what a run without the failure prints, its
// exit status too (the standard library sorts without the room it asked
// for). It never ends by a signal, nor blames the input, even where the
// input is refused as well. At most 40 calls per run, evenly spread, the
// first and the last among them.
TEST(Driver, MemoryThatRunsOutIsReportedOrRecoveredNeverAnAbort) {
  // The sanitizers' runtime wants to come first; its order check is waived
  // so that the preloaded operator new is the one the process calls.
  const std::string preload =
      "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 " + Preloading(FAILING_NEW_PATH);
  const std::pair<const char*, int> runs[] = {
      {"HEATSTREAM", 0},
      {"PROPS_VAPOR --set ComponentList=A,B", 0},
      {"MATERIALSTREAM --set ComponentList=A,B --set GLOBALSTREAMCLASS=MIXNC", 0},
      {"MATERIALSTREAM --set ComponentList=A,B --set GLOBALSTREAMCLASS=Bogus", kRefused}};
  for (const auto& [arguments, cleanExit] : runs) {
    const std::string run = Driver() + LibraryOption() + arguments;
    const ShellResult clean = Shell(run);
    ASSERT_EQ(clean.exitCode, cleanExit) << arguments << clean.output;
    const ShellResult counted = Shell("FAILING_NEW_COUNT=1 " + preload + run);
    const size_t at = counted.output.rfind("operator new calls: ");
    ASSERT_NE(at, std::string::npos) << arguments << counted.output;
    const long calls = std::atol(counted.output.c_str() + at + std::strlen("operator new calls: "));
    ASSERT_GT(calls, 100) << arguments;
    const long samples = 40;
    for (long i = 0; i < samples; ++i) {
      const long call = 1 + i * (calls - 1) / (samples - 1);
      const ShellResult failed = Shell("FAILING_NEW_AT=" + std::to_string(call) + " " + preload + run);
      if (failed.exitCode == clean.exitCode && failed.output == clean.output) continue;
      EXPECT_EQ(failed.exitCode, kFailed) << arguments << ", call " << call << "\n" << failed.output;
      EXPECT_NE(failed.output.find("no memory left"), std::string::npos) << arguments << ", call " << call;
    }
  }
}

// Memory that runs out and stays out (every allocation of the driver's
// process fails from the chosen one on) is told once, and the run fails
// (1); while many values are set, in the host's work or the driver's own,
// with nothing set up, which the transcript's one line says. At 40 points,
// evenly spread over the run, the first and the last among them; those
// from the first to the last where the host tells of a value it could not
// set are all among the values.
TEST(Driver, MemoryThatRunsOutWhileManyValuesAreSetIsToldOnce) {
  const TempFolder folder("vlnexp_many_values");
  const std::string reactions = (folder.path / "reactions.txt").string();
  std::string names, values;
  for (int i = 1; i <= 200; ++i) {
    names += (i > 1 ? ",R" : "R") + std::to_string(i);
    values += " --set 'RXNCONCTYPE(R" + std::to_string(i) + ")=-1'";
  }
  std::ofstream(reactions) << names;
  const std::string preload =
      "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 " + Preloading(FAILING_NEW_PATH);
  const std::string arguments = "ZOVRXNBASECFG --set RXNSET=" + ValueFile(reactions) + values;
  const DriverRun clean = Drive(arguments);
  ASSERT_EQ(clean.exitCode, kRefused) << clean.output.substr(0, 2000);
  const ShellResult counted = Shell("FAILING_NEW_COUNT=1 " + preload + Driver() + LibraryOption() + arguments);
  const size_t at = counted.output.rfind("operator new calls: ");
  ASSERT_NE(at, std::string::npos) << counted.output.substr(0, 2000);
  const long calls = std::atol(counted.output.c_str() + at + std::strlen("operator new calls: "));
  std::vector<std::pair<long, DriverRun>> runs;  // the call memory runs out from, and the run
  long firstValue = calls, lastValue = 0;        // the points where the host tells of a value
  for (long i = 0; i < 40; ++i) {
    const long call = 1 + i * (calls - 1) / 39;
    runs.push_back({call, Drive(arguments, "FAILING_NEW_FROM=" + std::to_string(call) + " " + preload)});
    if (runs.back().second.output.find("no memory left setting a value") == std::string::npos) continue;
    firstValue = std::min(firstValue, call);
    lastValue = std::max(lastValue, call);
  }
  ASSERT_LT(firstValue, lastValue) << "two points at least among the values, of " << calls << " calls";
  for (const auto& [call, failed] : runs) {
    if (failed.exitCode == clean.exitCode && failed.output == clean.output) continue;
    EXPECT_EQ(failed.exitCode, kFailed) << "from call " << call << "\n" << failed.output.substr(0, 2000);
    const std::string messages = failed.output.substr(0, failed.output.size() - failed.transcript.size());
    std::istringstream lines(messages);
    std::set<std::string> told;
    for (std::string line; std::getline(lines, line);)
      EXPECT_TRUE(told.insert(line).second) << "from call " << call << ", told again: " << line;
    if (call < firstValue || call > lastValue) continue;
    EXPECT_EQ(Messages(messages), 1u) << "from call " << call << "\n" << messages;
    EXPECT_NE(messages.find("no memory left"), std::string::npos) << "from call " << call << "\n" << messages;
    EXPECT_EQ(failed.transcript, "Incomplete: nothing was set up (the messages say why).\n") << "from call " << call;
  }
}

// Each element of a set a user gives that arrays or sub-models follow
// becomes elements of them, as each number of a range does, and no range
// holds more than 10,000: a set of 10,000 elements is taken, its last one
// made; one of 10,001 is refused before any array is bound over it, with
// the same words for every such set, so that nothing is made over its
// 10,001st element, and a value given to one is given to no element. The
// host keeps the set as given: an instance whose arrays follow it stops,
// whether it holds the set or reads it in a global structure; a stream's
// substreams, which its ports follow, are handed to the ports as the value
// before; a flash binds its salt-phase arrays over none of its chemistry's
// salt reactions so refused, as the chemistry builds on none. A stream's
// substreams are derived, and take 10,000 elements no more than two: those
// are refused as derived. A set of 100 elements is taken as one of 10,000.
//
// The other hosts and instance-first (Drive) run the sets of 100 elements,
// and those of 10,001, each over a chemistry of 100 salt reactions where
// it has one: their Find and their order meet there every path they meet
// at 10,000 (a set of 16 names or more is indexed for its look-ups,
// types/set_membership.cpp), and the refusal, which no smaller set reaches.
// The sets of 10,000 run on the stand-in's own alone.
TEST(Driver, EverySetThatArraysFollowTakesTenThousandElementsAndRefusesOneMore) {
  const char* const kPolymer = "POLYMERSTREAM --set ComponentList=A,B";
  const char* const kSolids =
      "--list NC1=COAL MATERIALSTREAM --set ComponentList=A,B --set STREAMCLASS=MIXNC --set SOLIDSPRESENT=Yes";
  struct Case {
    std::string arguments;  // the set-up, without --lib, the set and a chemistry before it
    const char* set;        // the set's path
    Elements elements;
    // An element over the set's last element ("#"): given a value, or,
    // without one, a member of a sub-model that the transcript lists.
    const char* element;
    bool stops;  // arrays of the instance that holds or reads the set follow it
    // A set the statements derive whatever the user gives (a stream's
    // substreams): 10,000 elements are refused too, in these words, and its
    // element over the last is not made.
    const char* derived = nullptr;
    // The set-up begins with a chemistry C of salt reactions (saltReactions).
    bool overSaltReactions = false;
  };
  const Elements reactions{"R"}, names{"A"}, fromZero{"", 0}, fromOne{"", 1};
  const TempFolder folder("vlnexp_range_limit");
  // A chemistry of `count` salt reactions, each of a species Z that the
  // flash's list does not hold: the flash makes none of them its own.
  const auto saltReactions = [&](int count) {
    const std::string last = std::to_string(count);
    return "--structure C=CHEMISTRY --set C.ComponentList=Z --set C.NRXN=" + fromOne.File(folder, count) +
           " $(seq -f ' --set C.RXN_TYPE(%g)=Salt' 1 " + last + ") $(seq -f ' --set C.REAC(%g)=Z' 1 " + last + ") ";
  };
  const Case cases[] = {
      {"ZOVRXNBASECFG", "RXNSET", reactions, "RXNCONCTYPE(#)=1", true},
      {"ZOVRXNCFG", "RXNACTDEF", names, "RXNACT(#)=2", true},
      {"CSTOICHPARAM", "ACTIVERXN", reactions, "COEF(#)=2", true},  // a record no holder checks
      // Sub-models, their members listed without a component list.
      {"MATERIALSTREAM", "ASSAYNAMES", names, "ASSAYS(#).ZN", true},
      {"MATERIALSTREAM", "BLENDNAMES", names, "BLENDS(#).ZN", true},
      {"POLYMERSTREAM", "ASSAYNAMES", names, "ASSAYS(#).ZN", true},
      {"POLYMERSTREAM", "BLENDNAMES", names, "BLENDS(#).ZN", true},
      {"CHEMISTRY --set ComponentList=A,B", "NRXN", fromZero, "STOIC(#,A)=1", true},
      // The chemistry's salt reactions, which the flash's arrays follow; of
      // a value refused the chemistry builds on none, and the flash binds
      // them over none.
      {"PROPS_EFLASH --set CHEMISTRYNAME=C", "C.NSRXN", fromOne, "XSALT(#)=0.5", false, nullptr, true},
      // The points of a distribution, which a stream without one holds none of.
      {std::string(kPolymer) + " --set POLYMER_IN_STREAM=Yes --set ComponentList.POLY-ATT=ZMOM,SFLOW --set DISTRIBUTION=On",
       "RSET", fromZero, "N(#)=5", true},
      {kPolymer, "IN_F.RSET", fromZero, "IN_F.W(#)=5", true},  // a port's
      {std::string(kPolymer) + " --set IN_F.SITEATTS=SZMOM", "IN_F.SITES", fromOne, "IN_F.POLSITE(#,SZMOM)=0.5", true},
      {kSolids, "NCSOLID", fromOne, "IN_F.FM_NC(#)=1", false,
       "NCSOLID is derived from SOLIDSPRESENT, STREAMCLASS and NCSOLIDS: it takes no value of its own\n"},
      {kSolids, "CISOLID", fromOne, "IN_F.F_CI(#)=1", false,
       "CISOLID is derived from SOLIDSPRESENT, STREAMCLASS and CISOLIDS: it takes no value of its own\n"},
      // A port's substreams where the stream holds no solids to hand it.
      {"MATERIALSTREAM --set ComponentList=A,B", "IN_F.NCSOLID", fromOne, "IN_F.FM_NC(#)=1", true},
      {kSolids, "OUT_P.CISOLID", fromOne, "OUT_P.F_CI(#)=1", true},
  };
  constexpr int kOnEveryHost = 100;
  const std::string stop = "which arrays follow: the instance ";
  for (const Case& c : cases) {
    const bool valueGiven = std::strchr(c.element, '=') != nullptr;
    // The run with the first `count` elements, after a chemistry of
    // `saltCount` salt reactions where the case has one, and the element over
    // the last.
    const auto run = [&](int count, int saltCount) {
      std::string element = c.element;
      element.replace(element.find('#'), 1, c.elements[count - 1]);
      std::string arguments = (c.overSaltReactions ? saltReactions(saltCount) : "") + c.arguments + " --set " + c.set +
                              "=" + c.elements.File(folder, count);
      if (valueGiven) arguments += " --set '" + element + "'";
      return std::make_pair(arguments, element.substr(0, element.find('=')));
    };
    for (const int count : {10000, kOnEveryHost}) {
      const auto [arguments, last] = run(count, count);
      const DriverRun taken = count == kOnEveryHost ? Drive(arguments) : DriveOnTheStandInAlone(arguments);
      const std::string size = std::string(c.set) + ", " + std::to_string(count) + " elements";
      if (c.derived) {
        EXPECT_EQ(taken.exitCode, kRefused) << size << "\n" << taken.output.substr(0, 2000);
        EXPECT_NE(taken.output.find(c.derived), std::string::npos) << size << "\n" << taken.output.substr(0, 2000);
        EXPECT_NE(taken.output.find("no element \"" + last + "\" to set"), std::string::npos)
            << size << "\n" << taken.output.substr(0, 2000);
      } else {
        EXPECT_EQ(taken.exitCode, 0) << size << "\n" << taken.output.substr(0, 2000);
      }
      if (!valueGiven) {
        EXPECT_NE(taken.transcript.find("  " + last + "  "), std::string::npos) << size << ": " << last;
      }
    }
    // The refusal, over a chemistry of 10,000 salt reactions and, on every
    // host, of kOnEveryHost, where the case has one.
    const auto [arguments, beyond] = run(10001, 10000);
    const std::string onEveryHost = run(10001, kOnEveryHost).first;
    const DriverRun refused = arguments == onEveryHost ? Drive(arguments) : DriveOnTheStandInAlone(arguments);
    ExpectTheSameBuildWithoutServices(arguments, refused);
    std::vector<std::pair<std::string, DriverRun>> refusals = {{arguments, refused}};
    if (onEveryHost != arguments) refusals.emplace_back(onEveryHost, Drive(onEveryHost));
    const std::string name = std::strrchr(c.set, '.') ? std::strrchr(c.set, '.') + 1 : c.set;
    const std::string words = name + " holds 10001 elements, above the limit of 10000 elements for any range\n";
    const std::string element = c.elements[10000];
    for (const auto& [given, outcome] : refusals) {
      EXPECT_EQ(outcome.exitCode, kRefused) << given << "\n" << outcome.output;
      const size_t first = outcome.output.find(words);
      EXPECT_NE(first, std::string::npos) << given << "\n" << outcome.output;
      EXPECT_EQ(outcome.output.find(words, first + 1), std::string::npos) << given << ": told once";
      if (valueGiven) {
        EXPECT_NE(outcome.output.find("no element \"" + beyond + "\" to set"), std::string::npos)
            << given << "\n" << outcome.output;
      }
      for (const std::string& index : {"(" + element + ")", "(" + element + ", ", ", " + element + ")"})
        EXPECT_EQ(outcome.transcript.find(index), std::string::npos) << given << ": " << index;
      EXPECT_EQ(outcome.output.find(stop) != std::string::npos, c.stops) << given << "\n" << outcome.output;
    }
  }
}

}  // namespace

// A configuration of two reactions A to B and back, of one generalised
// LHHW class with one subclass.
const std::string kGlhhwConfiguration =
    "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B --set E1.RXNSET=R1,R2 --set E1.NCLS=1 "
    "--set E1.NCONCTYPE=1 --set 'E1.RXNLIST(1)=R1' --set 'E1.RXNLIST(2)=R2' --set 'E1.ACTIVECLS(1)=GLHHW' "
    "--set 'E1.ACTIVECONCTYPE(1,1)=Vapor' --set 'E1.ACTIVECONCTYPE(1,2)=Mole fraction' --set 'E1.CLSCONCTYPE(1)=1' "
    "--set 'E1.CSTOICH(Vapor,A).ACTIVERXN=R1,R2' --set 'E1.CSTOICH(Vapor,A).COEF(R1)=-1' "
    "--set 'E1.CSTOICH(Vapor,A).COEF(R2)=1' --set 'E1.CSTOICH(Vapor,B).ACTIVERXN=R1,R2' "
    "--set 'E1.CSTOICH(Vapor,B).COEF(R1)=1' --set 'E1.CSTOICH(Vapor,B).COEF(R2)=-1' "
    "--set 'E1.RXNCLS(R1,1)=1' --set 'E1.RXNCLS(R1,2)=1' --set 'E1.RXNCONCTYPE(R1)=1' "
    "--set 'E1.RXNPARAM(R1).PHASE=Vapor' --set 'E1.RXNPARAM(R1).REACTANTS=A' --set 'E1.RXNPARAM(R1).PRODUCTS=B' "
    "--set 'E1.RXNPARAM(R1).ACTIVECOMPS=A' --set 'E1.RXNCLS(R2,1)=1' --set 'E1.RXNCLS(R2,2)=1' "
    "--set 'E1.RXNCONCTYPE(R2)=1' --set 'E1.RXNPARAM(R2).PHASE=Vapor' --set 'E1.RXNPARAM(R2).REACTANTS=B' "
    "--set 'E1.RXNPARAM(R2).PRODUCTS=A' --set 'E1.RXNPARAM(R2).ACTIVECOMPS=B' --set 'E1.CLSPARAM(1).NSUBCLS=1' "
    "--set 'E1.CLSPARAM(1).GLHHW(1).PHASE=Vapor' --set 'E1.CLSPARAM(1).GLHHW(1).CBASIS=Mole fraction' "
    "--set 'E1.CLSPARAM(1).GLHHW(1).NADSTERM=1' --set 'E1.CLSPARAM(1).GLHHW(1).ADSPARAM(1).ACTIVECOMPS=A' ";

// A value refused holds again the value the member held before it: the one
// its holder's statements hand it, where they hand one, which the host ranks
// above the type's own and its default. The reaction model hands each class
// distribution the number of the class it distributes (1 here, the class of
// a configuration's two reactions, of one generalised LHHW subclass); one
// given below its bound is refused once, by the holder, whose number it is,
// before the distribution's bound would, and the class number the holder
// handed is built on in the same round of the set-up: the run builds what
// the run without the value builds, every member made in the same place,
// its messages the refusal's line and those of that run, with the services
// hidden too. A class number of 0, the type's default, builds the
// distribution's subclass a round later, in another place. Standing alone,
// the reaction model notes the first reaction it skips in each sum, by its
// name, read whole (in the sanitizer build too) in both runs.
TEST(Driver, ARefusedValueOfAMemberItsHolderHandsOneHoldsTheHoldersValueAgain) {
  struct Case {
    std::string run;      // without the value, and without --lib
    const char* value;    // as --set gives it
    const char* refusal;  // its line
  };
  const Case cases[] = {
      {kGlhhwConfiguration + "ZOVPLUGRXNRATE --set ComponentList=A,B --set IRXNCFG=E1 ",
       "IRXNMODEL(1).CLSDIST(1).ICLS=-1",
       "vlnexp: IRXNMODEL(1): CLSDIST(1).ICLS is derived from E1.CLSSET: it takes no value of its own\n"},
      {kGlhhwConfiguration + "ZOVRXNMODEL --set ComponentList=A,B --set IRXNCFG=E1 ", "CLSDIST(1).ICLS=-1",
       "vlnexp: Model ZOVRXNMODEL: CLSDIST(1).ICLS is derived from E1.CLSSET: it takes no value of its own\n"},
  };
  for (const Case& c : cases) {
    const DriverRun without = Drive(c.run);
    ASSERT_EQ(without.exitCode, 0) << c.run << "\n" << without.output;
    EXPECT_NE(without.transcript.find("CLSDIST(1).GLHHW(1).ISUBCLS  integer  1\n"), std::string::npos)
        << c.run << "\n"
        << without.transcript;
    const std::string given = c.run + "--set '" + c.value + "'";
    const DriverRun refused = Drive(given);
    ExpectTheSameBuildWithoutServices(given, refused);
    EXPECT_EQ(refused.exitCode, kRefused) << given << "\n" << refused.output;
    EXPECT_EQ(refused.output, c.refusal + without.output) << given;
  }
}

// The links a holder's statements give its sub-models, by which each finds
// its configuration (IRXNCFG), its reaction, class, subclass and
// concentration type, and the basis of its concentrations: a value of the
// user's other than the holder's (emptied, another of the set it ranges
// over, another configuration, of other reactions or of one of the same
// name, a basis of none or another basis) is refused once, in words that
// name the member and what the holder derives it from, and the run builds
// what the run without it builds, every member in its place: the
// transcript differs only where the member's own assignment line shows the
// user's value kept, and the messages are the refusals' lines, then those
// of that run; with the services hidden too. Along each route to a holder:
// the reaction model standing alone and in each rate model (at a plug-flow
// model's second point, and at its one point, which the second pass of its
// first run makes), in what fills a replaceable member and in the
// container, whose own links are the user's; the configuration model alone;
// a rate law's equilibrium constant, alone and in a dispatch. Two links
// given at once are refused each. So is what a model finds in its
// configuration for the models over it, wherever it stands: a class term's
// concentration type (of two alike, the last), and a configuration model's
// heat-of-reaction switch, whose rows the rate models build by the
// configuration's, for each of its two reactions. A value equal to the
// holder's is taken without a word and builds the same members, assignments
// and equations, as is one where the configuration gives none (no
// concentration type in the class's phase and basis); a type standing alone
// takes its own links.
TEST(Driver, ALinkAHolderGivesItsSubModelTakesNoOtherValueOfTheUsers) {
  const std::string configurations = kGlhhwConfiguration +
                                     "--structure E2=ZOVRXNCFG --set E2.ComponentList=A,B --set E2.RXNSET=R3 " +
                                     "--structure E3=ZOVRXNCFG --set E3.ComponentList=A,B --set E3.RXNSET=R1 ";
  const std::string named = "--set ComponentList=A,B --set IRXNCFG=E1 ";
  const std::string standard = "--fill IRXNMODEL=ZOVRXNMODEL --fill IRXNCFGMODEL=ZOVRXNCFGMODEL ";
  const std::string model = configurations + "ZOVRXNMODEL " + named + "--set 'PARENT.IRXNCFGMODEL(1).IRXNCFG=E1' ";
  const std::string rate = configurations + "ZOVRXNRATE " + named;
  const std::string plugFlow = configurations + "ZOVPLUGRXNRATE " + named;
  const std::string custom = configurations + "ZOVRXNRATECUSTOM " + standard + named;
  const std::string plugFlowCustom = configurations + "ZOVPLUGRXNRATECUSTOM " + standard + named;
  const std::string classTerm = configurations + "GLHHWCLSDIST " + named + "--set ISUBCLS=1 --set PARENT.ICLS=1 ";
  // The rate model's run with one value of the configuration's in place of another.
  const auto rateWith = [&](const std::string& from, const std::string& to) {
    std::string run = rate;
    return run.replace(run.find(from), from.size(), to);
  };
  // Two concentration types, alike; and the class's basis that of none.
  const std::string twoTypes = rateWith("E1.NCONCTYPE=1", "E1.NCONCTYPE=2") +
                               "--set 'E1.ACTIVECONCTYPE(2,1)=Vapor' --set 'E1.ACTIVECONCTYPE(2,2)=Mole fraction' ";
  const std::string heat = "E1.CALCHEATOFREACTION";
  const std::string container = configurations + "ZOVRXNCONTAINER " + standard +
                                "--set ComponentList=A,B --set IMAXCFGS=1 --set IRXNMODEL.IRXNCFG=E1 "
                                "--set 'IRXNCFGMODEL(1).IRXNCFG=E1' ";
  // A reversible reaction R1, A to B, its reverse parameters computed from
  // its equilibrium constant: of the power law, and of an equilibrium class.
  const std::string reversible =
      "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B --set E1.RXNSET=R1 --set E1.NCLS=1 "
      "--set E1.NCONCTYPE=1 --set 'E1.ACTIVECONCTYPE(1,1)=Vapor' --set 'E1.ACTIVECONCTYPE(1,2)=Mole fraction' "
      "--set 'E1.RXNCONCTYPE(R1)=1' "
      "--set 'E1.RXNLIST(1)=R1' --set 'E1.RXNCLS(R1,1)=1' --set 'E1.RXNPARAM(R1).PHASE=Vapor' "
      "--set 'E1.RXNPARAM(R1).ACTIVECOMPS=A' --set 'E1.RXNPARAM(R1).REACTANTS=A' --set 'E1.RXNPARAM(R1).PRODUCTS=B' "
      "--set 'E1.CSTOICH(Vapor,A).ACTIVERXN=R1' --set 'E1.CSTOICH(Vapor,A).COEF(R1)=-1' "
      "--set 'E1.CSTOICH(Vapor,B).ACTIVERXN=R1' --set 'E1.CSTOICH(Vapor,B).COEF(R1)=1' "
      "--set 'E1.RXNPARAM(R1).REVERSIBLE=Yes' --set 'E1.RXNPARAM(R1).REVPARAMCALC=Automatic' ";
  // Two chemistries, the first of one reaction A -> B.
  const std::string chemistries =
      "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=A,B --set Chemistry.E1.NRXN=1 "
      "--set 'Chemistry.E1.REAC(1)=A' --set 'Chemistry.E1.PROD(1)=B' --set 'Chemistry.E1.STOIC(1,A)=-1' "
      "--set 'Chemistry.E1.STOIC(1,B)=1' --structure Chemistry.E2=CHEMISTRY --set Chemistry.E2.ComponentList=A,B ";
  const std::string flash = chemistries + "PROPS_EFLASH --set ComponentList=A,B --set CHEMISTRYNAME=Chemistry.E1 ";
  const std::string boundFlash =
      chemistries + "PROPS_EFLASH_EXT --set ComponentList=A,B --set CHEMISTRYNAME=Chemistry.E1 ";
  const std::string stream = chemistries +
                             "MATERIALSTREAM --set ComponentList=A,B --set ComponentList.TRUE-COMP=Yes "
                             "--set ComponentList.CHEMISTRY=E1 ";
  const char* const kClassConcentrationType =
      "the concentration type of E1.ACTIVECONCTYPE in the PHASE and CBASIS of E1.CLSPARAM(1).GLHHW(1)";
  const auto derived = [](const std::string& teller, const std::string& member, const std::string& from) {
    return "vlnexp: " + teller + ": " + member + " is derived from " + from + ": it takes no value of its own\n";
  };
  struct Case {
    std::string run;                  // without the values, and without --lib
    std::vector<std::string> values;  // as --set gives them
    std::string refusals;             // their lines; empty where the values are taken
  };
  std::vector<Case> cases;
  // The reaction model's links, and those of the dispatches it holds
  // (`part`, the holder's path below the reaction model): the value, what
  // the holder derives it from, and whether it is given along every route
  // or along the reaction model's own two.
  struct Link {
    const char* part;
    const char* value;
    const char* from;
    bool everyRoute = false;
  };
  const Link links[] = {
      {"", "RXNDIST(R1).IRXN=R2", "E1.RXNLIST(1)", true},
      {"", "RXNDIST(R1).IRXN=", "E1.RXNLIST(1)"},
      {"", "RXNDIST(R1).ICLS=2", "E1.RXNCLS(R1, 1)"},
      {"", "RXNDIST(R2).ISUBCLS=0", "E1.RXNCLS(R2, 2)"},
      {"", "RXNDIST(R1).IRXNCONCTYPE=2", "E1.RXNCONCTYPE(R1)"},
      {"", "CLSDIST(1).ICLS=2", "E1.CLSSET"},
      {"", "CLSDIST(1).ICLSCONCTYPE=0", "E1.CLSCONCTYPE(1)"},
      {"", "DRVFORCE(1).CBASIS=Bogus", "E1.ACTIVECONCTYPE(1, 2)"},
      {"", "DRVFORCE(1).CBASIS=Molarity", "E1.ACTIVECONCTYPE(1, 2)"},
      {"", "IDRVFORCE.IRXNCFG=", "IRXNCFG"},
      {"", "CLSDIST(1).IRXNCFG=E2", "IRXNCFG"},
      {"", "RXNDIST(R2).IRXNCFG=", "IRXNCFG"},
      {"CLSDIST(1)", "GLHHW(1).ISUBCLS=2", "E1.CLSPARAM(1).NSUBCLS", true},
      {"CLSDIST(1)", "GLHHW(1).IRXNCFG=", "IRXNCFG"},
      // The rate law a dispatch makes in the second pass of its first run.
      {"RXNDIST(R1)", "GLHHW(1).IRXNCFG=E2", "IRXNCFG", true},
      // The concentration type a class term finds itself, by which it reads
      // its concentrations: another, and none.
      {"CLSDIST(1).GLHHW(1)", "ICLSCONCTYPE=2", kClassConcentrationType, true},
      {"CLSDIST(1).GLHHW(1)", "ICLSCONCTYPE=0", kClassConcentrationType},
  };
  // Each route to the reaction model: the run, the reaction model's path,
  // how the messages name it, and whether every link is given along it.
  struct Route {
    std::string run;
    std::string path;
    std::string teller;
    bool everyLink;
  };
  const Route routes[] = {
      {model, "", "Model ZOVRXNMODEL", true},
      {rate, "IRXNMODEL.", "IRXNMODEL", true},
      {plugFlow + "--set NPOINTS=2 ", "IRXNMODEL(2).", "IRXNMODEL(2)", false},
      {custom, "IRXNMODEL.", "IRXNMODEL", false},
      {plugFlowCustom + "--set NPOINTS=2 ", "IRXNMODEL(2).", "IRXNMODEL(2)", false},
      {container, "IRXNMODEL.", "IRXNMODEL", false},
  };
  for (const Route& route : routes)
    for (const Link& link : links) {
      if (!route.everyLink && !link.everyRoute) continue;
      const std::string value = link.value;
      const std::string part = *link.part ? std::string(link.part) + "." : "";
      const std::string teller = *link.part ? route.path + link.part : route.teller;
      cases.push_back(
          {route.run, {route.path + part + value}, derived(teller, value.substr(0, value.find('=')), link.from)});
    }
  // The rate models' own links; each configuration model's heat-of-reaction
  // model's; an equilibrium constant's.
  const std::vector<Case> own = {
      {rate, {"IRXNMODEL.IRXNCFG="}, derived("Model ZOVRXNRATE", "IRXNMODEL.IRXNCFG", "IRXNCFG")},
      {rate, {"IRXNCFGMODEL(1).IRXNCFG=E2"}, derived("Model ZOVRXNRATE", "IRXNCFGMODEL(1).IRXNCFG", "IRXNCFG")},
      // A reaction model there before its holder's first run, named another
      // configuration of a reaction of the same name.
      {rate, {"IRXNMODEL.IRXNCFG=E3"}, derived("Model ZOVRXNRATE", "IRXNMODEL.IRXNCFG", "IRXNCFG")},
      {rate, {"IRXNCFGMODEL(1).CALCDHRXN(1).IRXNCFG="}, derived("IRXNCFGMODEL(1)", "CALCDHRXN(1).IRXNCFG", "IRXNCFG")},
      {plugFlow + "--set NPOINTS=2 ",
       {"IRXNMODEL(2).IRXNCFG="},
       derived("Model ZOVPLUGRXNRATE", "IRXNMODEL(2).IRXNCFG", "IRXNCFG")},
      {plugFlow + "--set NPOINTS=2 ",
       {"IRXNCFGMODEL(1).CALCDHRXN(1).IRXNCFG=E2"},
       derived("IRXNCFGMODEL(1)", "CALCDHRXN(1).IRXNCFG", "IRXNCFG")},
      // The one point, which the second pass of the first run makes.
      {plugFlow, {"IRXNMODEL(1).IRXNCFG=E2"}, derived("Model ZOVPLUGRXNRATE", "IRXNMODEL(1).IRXNCFG", "IRXNCFG")},
      {custom, {"IRXNMODEL.IRXNCFG=E3"}, derived("Model ZOVRXNRATECUSTOM", "IRXNMODEL.IRXNCFG", "IRXNCFG")},
      {custom, {"IRXNCFGMODEL(1).IRXNCFG="}, derived("Model ZOVRXNRATECUSTOM", "IRXNCFGMODEL(1).IRXNCFG", "IRXNCFG")},
      {plugFlowCustom,
       {"IRXNMODEL(1).IRXNCFG="},
       derived("Model ZOVPLUGRXNRATECUSTOM", "IRXNMODEL(1).IRXNCFG", "IRXNCFG")},
      {plugFlowCustom,
       {"IRXNCFGMODEL(1).IRXNCFG=E2"},
       derived("Model ZOVPLUGRXNRATECUSTOM", "IRXNCFGMODEL(1).IRXNCFG", "IRXNCFG")},
      {configurations + "ZOVRXNCFGMODEL " + named,
       {"CALCDHRXN(1).IRXNCFG=E2"},
       derived("Model ZOVRXNCFGMODEL", "CALCDHRXN(1).IRXNCFG", "IRXNCFG")},
      {reversible + "--set 'E1.ACTIVECLS(1)=Equil' EQUILRXNRATE " + named + "--set PARENT.IRXN=R1 --set PARENT.ICLS=1 ",
       {"EQUILCALC.IRXNCFG="},
       derived("Model EQUILRXNRATE", "EQUILCALC.IRXNCFG", "IRXNCFG")},
      {reversible + "--set 'E1.ACTIVECLS(1)=PowerLaw' ZOVRXNRATE " + named,
       {"IRXNMODEL.RXNDIST(R1).POWERLAW(1).EQUILCALC(1).IRXNCFG="},
       derived("IRXNMODEL.RXNDIST(R1).POWERLAW(1)", "EQUILCALC(1).IRXNCFG", "IRXNCFG")},
      // A configuration model's switch, copied from its configuration, which
      // the rate models' heat-of-reaction rows of both reactions read:
      // alone, in the rate models and in what fills a replaceable member,
      // either way round.
      {rate, {"IRXNCFGMODEL(1).CALCHEATOFREACTION=No"}, derived("IRXNCFGMODEL(1)", "CALCHEATOFREACTION", heat)},
      {plugFlow + "--set NPOINTS=2 ",
       {"IRXNCFGMODEL(1).CALCHEATOFREACTION=No"},
       derived("IRXNCFGMODEL(1)", "CALCHEATOFREACTION", heat)},
      {custom, {"IRXNCFGMODEL(1).CALCHEATOFREACTION=No"}, derived("IRXNCFGMODEL(1)", "CALCHEATOFREACTION", heat)},
      {rate + "--set E1.CALCHEATOFREACTION=No ",
       {"IRXNCFGMODEL(1).CALCHEATOFREACTION=Yes"},
       derived("IRXNCFGMODEL(1)", "CALCHEATOFREACTION", heat)},
      {configurations + "ZOVRXNCFGMODEL " + named,
       {"CALCHEATOFREACTION=No"},
       derived("Model ZOVRXNCFGMODEL", "CALCHEATOFREACTION", heat)},
      // A class term standing alone finds its concentration type too; of two
      // in its record's phase and basis, the last.
      {classTerm, {"ICLSCONCTYPE=2"}, derived("Model GLHHWCLSDIST", "ICLSCONCTYPE", kClassConcentrationType)},
      {twoTypes,
       {"IRXNMODEL.CLSDIST(1).GLHHW(1).ICLSCONCTYPE=1"},
       derived("IRXNMODEL.CLSDIST(1).GLHHW(1)", "ICLSCONCTYPE", kClassConcentrationType)},
      // Two links at once, at two points, of one reaction and of another.
      {plugFlow + "--set NPOINTS=2 ",
       {"IRXNMODEL(1).RXNDIST(R1).IRXN=R2", "IRXNMODEL(2).RXNDIST(R2).IRXN=R1"},
       derived("IRXNMODEL(1)", "RXNDIST(R1).IRXN", "E1.RXNLIST(1)") +
           derived("IRXNMODEL(2)", "RXNDIST(R2).IRXN", "E1.RXNLIST(2)")},
      // An electrolyte flash's chemistry, the one its CHEMISTRYNAME names:
      // standing alone, bound to its holder, and in a stream.
      {flash, {"CHEM=Chemistry.E2"}, derived("Model PROPS_EFLASH", "CHEM", "CHEMISTRYNAME")},
      {boundFlash, {"CHEM="}, derived("Model PROPS_EFLASH_EXT", "CHEM", "CHEMISTRYNAME")},
      {stream, {"PEFLASH2(1).CHEM=Chemistry.E2"}, derived("PEFLASH2(1)", "CHEM", "CHEMISTRYNAME")},
      {flash, {"CHEM=chemistry.e1"}, ""},
      // Equal to the holder's, a text ignoring case.
      {rate, {"IRXNMODEL.RXNDIST(R1).IRXN=R1"}, ""},
      {rate, {"IRXNMODEL.DRVFORCE(1).CBASIS=mole fraction"}, ""},
      {rate, {"IRXNMODEL.CLSDIST(1).GLHHW(1).ISUBCLS=1"}, ""},
      {rate, {"IRXNMODEL.RXNDIST(R1).GLHHW(1).IRXNCFG=E1"}, ""},
      {rate, {"IRXNMODEL.IRXNCFG=E1", "IRXNCFGMODEL(1).IRXNCFG=e1"}, ""},
      {plugFlow, {"IRXNMODEL(1).IRXNCFG=E1"}, ""},
      {rate, {"IRXNCFGMODEL(1).CALCHEATOFREACTION=yes"}, ""},
      {twoTypes, {"IRXNMODEL.CLSDIST(1).GLHHW(1).ICLSCONCTYPE=2"}, ""},
  };
  cases.insert(cases.end(), own.begin(), own.end());
  // The transcript with the assignment lines of the members given shown as
  // the host shows them without a value of the user's.
  const auto unmarked = [](const std::string& transcript, const std::vector<std::string>& values) {
    std::string shown;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
      for (const std::string& value : values) {
        const std::string path = "  " + value.substr(0, value.find('=')) + "  ";
        const size_t at = line.find(path);
        if (at != std::string::npos && line.find_first_not_of(" 0123456789") == at + 2 &&
            line.ends_with("  (overruled)"))
          line.resize(line.size() - std::strlen("  (overruled)"));
      }
      shown += line + "\n";
    }
    return shown;
  };
  std::map<std::string, DriverRun> withouts;
  for (const Case& c : cases) {
    if (!withouts.contains(c.run)) withouts.emplace(c.run, Drive(c.run));
    const DriverRun& without = withouts.at(c.run);
    ASSERT_EQ(without.exitCode, 0) << c.run << "\n" << without.output;
    std::string given = c.run;
    for (const std::string& value : c.values) given += "--set '" + value + "' ";
    const DriverRun run = Drive(given);
    const std::string messages = run.output.substr(0, run.output.size() - run.transcript.size());
    const std::string before = without.output.substr(0, without.output.size() - without.transcript.size());
    if (c.refusals.empty()) {
      EXPECT_EQ(run.exitCode, 0) << given << "\n" << run.output;
      EXPECT_EQ(messages, before) << given;
      for (const char* section : {"Members:", "Assignments:", "Equations:", "Passes:"})
        EXPECT_EQ(TranscriptSection(unmarked(run.transcript, c.values), section),
                  TranscriptSection(without.transcript, section))
            << given << ": " << section;
      continue;
    }
    ExpectTheSameBuildWithoutServices(given, run);
    ExpectTheSameOutcomeOnAnyHost(given, run);
    EXPECT_EQ(run.exitCode, kRefused) << given << "\n" << run.output;
    EXPECT_EQ(messages, c.refusals + before) << given;
    EXPECT_EQ(unmarked(run.transcript, c.values), without.transcript) << given;
  }
  // Standing alone, a dispatch's reaction and indices, a class term's
  // subclass are its own input.
  for (const std::string& own :
       {kGlhhwConfiguration + "ZOVRXNDISTUNION " + named +
            "--set IRXN=R2 --set ICLS=1 --set ISUBCLS=1 --set IRXNCONCTYPE=1 ",
        kGlhhwConfiguration + "GLHHWCLSDIST " + named + "--set ISUBCLS=1 --set PARENT.ICLS=1 "}) {
    const DriverRun run = Drive(own);
    EXPECT_EQ(run.exitCode, 0) << own << "\n" << run.output;
    EXPECT_EQ(run.output.find("is derived from"), std::string::npos) << own << "\n" << run.output;
  }
}

// Runs `run` without the value, then with it: the run with it exits 2, and
// writes the refusal's line, then all that the run without it writes; with
// the services hidden it builds the same and exits `hiddenExit`.
void ExpectRefusedOverTheRunWithout(const std::string& run, const std::string& value, const std::string& refusal,
                                    int hiddenExit) {
  const DriverRun without = Drive(run);
  ASSERT_EQ(without.exitCode, 0) << run << "\n" << without.output;
  const std::string given = run + "--set '" + value + "'";
  const DriverRun refused = Drive(given);
  EXPECT_EQ(refused.exitCode, kRefused) << given << "\n" << refused.output;
  EXPECT_EQ(refused.output, refusal + without.output) << given;
  const DriverRun hidden = ExpectTheSameBuildWithoutServices(given, refused);
  EXPECT_EQ(hidden.exitCode, hiddenExit) << given << ", the services hidden\n" << hidden.output;
}

// A value the set-up refuses where nothing stops: given to an element that
// the set-up makes, as the element is made, or where no element comes, or
// a text of the user's that the valid list its statements give does not
// hold. The set-up runs whole, over the value before, and the run ends as a
// refusal ends: exit 2, the refusal's line, then all that the run without
// the value writes, and no line that says the set-up stopped; with the
// services hidden too, the refusal being the host's.
TEST(Driver, AValueRefusedWhereNothingStopsEndsAsARefusal) {
  const std::string reaction = "--set ComponentList=A,B --set RXNSET=R1 --set 'RXNPARAM(R1).PHASE=Vapor' ";
  const std::string plugFlow = kGlhhwConfiguration + "ZOVPLUGRXNRATE --set ComponentList=A,B --set IRXNCFG=E1 ";
  struct Case {
    std::string run;      // without the value, and without --lib
    const char* value;    // as --set gives it
    const char* refusal;  // its line
  };
  const Case cases[] = {
      {"ZOVRXNCFGMODEL --set ComponentList=A,B ", "CALCDHRXN(1).PROPOPTION=Bogus",
       "vlnexp: \"Bogus\" is not one of the valid values of CALCDHRXN(1).PROPOPTION: Rigorous, Simple\n"},
      {"MATERIALSTREAM --set ComponentList=A,B ", "PFLASH2(1).FLASHBASIS=Bogus",
       "vlnexp: \"Bogus\" is not one of the valid values of PFLASH2(1).FLASHBASIS: Equation, Procedure, "
       "ProcedurePH, ProcedurePV, ProcedureTV, SmoothEquation\n"},
      // Members of elements its holders hand values, in a plug-flow model.
      {plugFlow, "IRXNMODEL(1).CLSDIST(1).ICLS=Bogus",
       "vlnexp: \"Bogus\" is not a value IRXNMODEL(1).CLSDIST(1).ICLS can take: it is no number in decimal "
       "notation\n"},
      {plugFlow, "IRXNMODEL(1).CLSDIST(1).ICLS.SPEC=3",
       "vlnexp: no member \"IRXNMODEL(1).CLSDIST(1).ICLS.SPEC\" to set\n"},
      {"ZOVRXNCFG " + reaction, "CSTOICH(Vapor,A).COEF(R7)=3",
       "vlnexp: no element \"CSTOICH(Vapor,A).COEF(R7)\" to set: its sets, once bound, do not hold that index\n"},
      {"MATERIALSTREAM --set ComponentList=A,B ",
       "SOLVENT=", "vlnexp: \"\" is not one of the valid values of SOLVENT: A, B\n"},
  };
  for (const Case& c : cases) ExpectRefusedOverTheRunWithout(c.run, c.value, c.refusal, kRefused);
}

// A value given to an element that a configuration's own run makes: over
// the range of NCLS (ACTIVECLS), over the classes the statements derive
// from it (CLSCONCTYPE), over the reactions and the class's two positions
// (RXNCLS), over the range of the count NRXN the statements derive
// (RXNLIST). The host gives the element its value only after that run, and
// runs a further round for it, as it does where RXNSET gives reactions,
// which makes RXNLIST's elements in the second pass: whether the value is
// checked does not depend on why. Refused in the same words with reactions
// and without, once; the run builds what the run without the value builds,
// its other messages those of that run, also where a rate model reads the
// configuration; with the services hidden it builds the same, the host
// hearing of no refusal.
TEST(Driver, AValueForAnElementARunMakesIsRefusedHoweverManyRoundsTheSetUpRuns) {
  struct Case {
    std::string run;      // without the value, and without --lib
    std::string value;    // as --set gives it
    std::string refusal;  // its line
  };
  const std::string rateLaws = "\"Bogus\", which is none of the rate laws\n";
  std::vector<Case> cases;
  for (const std::string reactions : {"", "--set RXNSET=R1 "}) {
    for (const std::string type : {"ZOVRXNBASECFG", "ZOVRXNCFG"}) {
      const std::string named = "vlnexp: Structure " + type + ": ";
      cases.push_back(
          {type + " --set NCLS=1 " + reactions, "ACTIVECLS(1)=Bogus", named + "ACTIVECLS(1) is " + rateLaws});
      cases.push_back({type + " --set NCLS=2 " + reactions, "CLSCONCTYPE(1)=-5",
                       named + "CLSCONCTYPE(1) is -5, below its lower bound 0\n"});
      cases.push_back({type + " --set NCLS=2 " + reactions, "CLSCONCTYPE(2)=10001",
                       named + "CLSCONCTYPE(2) is 10001, above the limit of 10000 elements for any range\n"});
    }
  }
  // A model over the configuration, which gives a reaction of it no rate law
  // without a class of one (listed_reactions.h): of no reaction.
  const std::string configuration = "--structure E1=ZOVRXNCFG --set E1.NCLS=1 ";
  cases.push_back({configuration + "ZOVRXNRATE --set ComponentList=A,B --set IRXNCFG=E1 ", "E1.ACTIVECLS(1)=Bogus",
                   "vlnexp: E1: ACTIVECLS(1) is " + rateLaws});
  cases.push_back({configuration + "ZOVRXNMODEL --set ComponentList=A,B --set IRXNCFG=E1 ", "E1.CLSCONCTYPE(1)=-1",
                   "vlnexp: E1: CLSCONCTYPE(1) is -1, below its lower bound 0\n"});
  cases.push_back({"ZOVRXNBASECFG --set RXNSET=R1 ", "RXNCLS(R1,2)=-1",
                   "vlnexp: Structure ZOVRXNBASECFG: RXNCLS(R1, 2) is -1, below its lower bound 0\n"});
  cases.push_back({"ZOVRXNCFG --set RXNSET=R1,R2 ", "RXNLIST(2)=R3",
                   "vlnexp: Structure ZOVRXNCFG: RXNLIST(2) is \"R3\", which RXNSET does not hold\n"});
  for (const Case& c : cases) ExpectRefusedOverTheRunWithout(c.run, c.value, c.refusal, 0);
}

// A value given to an element that a configuration's own run makes and then
// reads: ACTIVECLS(1) gives the class's parameter union its rate law, whose
// subclass, made over it, takes a value of the user's. The element takes
// its value after that run, and the host runs a further round, in which the
// run reads it: with reactions and without, the union holds the rate law and
// its subclass is assigned, no word said; with the services hidden too.
TEST(Driver, AValueForAnElementARunMakesAndReadsIsTakenHoweverManyRoundsTheSetUpRuns) {
  for (const std::string reactions : {"", "--set RXNSET=R1 "}) {
    const std::string run = "ZOVRXNCFG --set NCLS=1 " + reactions +
                            "--set 'ACTIVECLS(1)=GLHHW' --set 'CLSPARAM(1).NSUBCLS=1' "
                            "--set 'CLSPARAM(1).GLHHW(1).PHASE=Vapor'";
    const DriverRun taken = Drive(run);
    EXPECT_EQ(taken.exitCode, 0) << run << "\n" << taken.output;
    EXPECT_EQ(taken.output, taken.transcript) << run << ": no message";
    for (const char* line : {"  2  CLSPARAM(1).RXNCLASS  text  \"GLHHW\"\n",
                             "  2  CLSPARAM(1).GLHHW(1).NADSTERM  integer  1\n"})
      EXPECT_NE(taken.transcript.find(line), std::string::npos) << run << ": no line " << line << taken.transcript;
    EXPECT_EQ(ExpectTheSameBuildWithoutServices(run, taken).exitCode, 0) << run << ", the services hidden";
  }
}
