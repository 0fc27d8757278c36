// The routes other than a family of the user's (derived_values_test.cpp) by
// which a polymer stream's attribute families come to lack an attribute its
// rows read: the component list's option "SITES", giving sites whose
// attributes the selection lacks; its option "POLY-ATT", lacking one or
// selecting none; a flowsheet-wide attribute set dropping one the option
// selects; and the user's selection POLYATTSEL narrowing the option. Each is
// refused in one line of its own naming the route, what it lacks and the
// statements that read it, exit 2, and builds the same with the host's
// services hidden, and on a host that sets up its trees otherwise and makes
// the element of any index. An option or a set the stream cannot put back
// stops it: no equation, no sub-model, and the transcript ends Incomplete. A
// member it puts back (POLYMER_IN_STREAM, where the option selects nothing;
// the selection) builds what the value before builds. Beside each, the
// input that holds what the rows read is taken without a word. What the
// rows read is what the branch the stream takes reads: a selection lacking
// only what no row of it reads is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/driver_runs.h"

namespace {

// A polymer of two segments carried by the stream, and the component-list
// options and values given after it.
std::string Polymer(const std::string& given) {
  return "POLYMERSTREAM --set ComponentList=A,P,S1,S2 --set ComponentList.Polymer=P --set ComponentList.Segments=S1,S2 "
         "--set POLYMER_IN_STREAM=Yes " +
         given;
}
std::string Selecting(const char* attributes, const std::string& more = "") {
  return Polymer(std::string("--set ComponentList.POLY-ATT=") + attributes + " " + more);
}

// The names of a selection given as "A,B".
std::vector<std::string> SelectedNames(const std::string& selection) {
  std::vector<std::string> names;
  for (size_t start = 0, comma; start <= selection.size(); start = comma + 1) {
    comma = selection.find(',', start);
    if (comma == std::string::npos) comma = selection.size();
    names.push_back(selection.substr(start, comma - start));
  }
  return names;
}

struct Route {
  std::string run;
  std::vector<std::string> refusals;  // each line after "vlnexp: Model POLYMERSTREAM: ", in order
  // Where the stream goes on: the run it builds as, the refused value's
  // before; empty where it stops.
  std::string builtAs;
  std::string neighbour;  // one change away, holding what the rows read: taken
};

void ExpectRoute(const Route& route) {
  SCOPED_TRACE(route.run);
  const DriverRun given = Drive(route.run);
  ExpectTheSameBuildWithoutServices(route.run, given);
  ExpectTheSameOutcomeOnAnyHost(route.run, given);
  EXPECT_EQ(given.exitCode, kRefused) << given.output;
  std::string told;
  for (const std::string& refusal : route.refusals) told += "vlnexp: Model POLYMERSTREAM: " + refusal + "\n";
  EXPECT_EQ(given.output, told + given.transcript) << "one line each, and nothing else";
  if (route.builtAs.empty()) {
    EXPECT_TRUE(given.transcript.ends_with("\nIncomplete: the set-up failed part-way (the messages say why).\n"))
        << given.transcript;
    EXPECT_TRUE(TranscriptSection(given.transcript, "Equations:").empty()) << given.transcript;
    EXPECT_EQ(given.transcript.find("PFLASH2(1)"), std::string::npos) << "a sub-model made: " << given.transcript;
  } else {
    const DriverRun before = Drive(route.builtAs);
    ASSERT_EQ(before.exitCode, 0) << route.builtAs << "\n" << before.output;
    for (const char* section : {"Members:", "Equations:", "Passes:"})
      EXPECT_EQ(TranscriptSection(given.transcript, section), TranscriptSection(before.transcript, section))
          << section << " beside " << route.builtAs;
  }
  const DriverRun taken = Drive(route.neighbour);
  EXPECT_EQ(taken.exitCode, 0) << route.neighbour << "\n" << taken.output;
  EXPECT_EQ(taken.output, taken.transcript) << route.neighbour << ": taken without a word";
}

// The statement KZ_EqnN, and the match test of a connected inlet that
// decides the rows `first` to `last`.
std::string Eqn(int n) { return "KZ_Eqn" + std::to_string(n); }
std::string MatchTest(int first, int last) { return "the match test of " + Eqn(first) + " to " + Eqn(last); }
// An attribute a selection lacks and the statements that read it, as a
// refusal names them: "SMOM, which KZ_Eqn223 reads".
std::string Read(const char* name, const std::vector<std::string>& readers) {
  std::string told = std::string(name) + ", which ";
  for (size_t i = 0; i < readers.size(); ++i)
    told += (i == 0 ? "" : i + 1 == readers.size() ? " and " : ", ") + readers[i];
  return told + (readers.size() > 1 ? " read" : " reads");
}
std::string Read(const char* name, std::initializer_list<int> statements) {
  std::vector<std::string> readers;
  for (int n : statements) readers.push_back(Eqn(n));
  return Read(name, readers);
}
// A row that needs an attribute the selection lacks to give a value that
// other rows of the branch read, where no other row gives it.
struct Giving {
  int giver;
  const char* value;
  std::vector<int> readers;
};
// The attribute as a refusal names it with the statements that read it,
// where any do, and the rows that need it: "LSFLOW, which KZ_Eqn275 reads
// and KZ_Eqn334 needs to give LMWSEG, which KZ_Eqn332 reads, and KZ_Eqn271
// to give LDPN, which KZ_Eqn333 reads".
std::string Needed(const char* name, const std::vector<Giving>& givings, std::initializer_list<int> readers = {}) {
  std::string told = readers.size() > 0 ? Read(name, readers) + " and " : std::string(name) + ", which ";
  for (size_t i = 0; i < givings.size(); ++i) {
    const Giving& giving = givings[i];
    told += (i > 0 ? ", and " + Eqn(giving.giver) + " to give " : Eqn(giving.giver) + " needs to give ") +
            giving.value + ", which ";
    for (size_t r = 0; r < giving.readers.size(); ++r)
      told += (r == 0 ? "" : r + 1 == giving.readers.size() ? " and " : ", ") + Eqn(giving.readers[r]);
    told += giving.readers.size() > 1 ? " read" : " reads";
  }
  return told;
}
// The live segment weight, which the live second moment's row reads beside
// the live weight degree: without sites, at a feed, and at a connected inlet,
// where the live number degree too.
const std::vector<Giving> kLiveWeightAtFeed = {{334, "LMWSEG", {332}}};
const std::vector<Giving> kLiveWeightAtInlet = {{334, "LMWSEG", {332}}, {271, "LDPN", {333}}};

// A selection holding the live second moment and what gives the live
// averages, and the options of a connected inlet deriving its attributes.
const char* const kLive = "ZMOM,SFLOW,SMOM,TMOM,LSMOM,LSFLOW,LEFLOW,XFLOW";
const std::string kDerivedAtInlet = "--set IN_F.CONNECTED=true --set DERIVEDATTRIBUTES=Yes ";

// Several, in the order the refusal names them.
std::string Reads(std::initializer_list<std::string> each) {
  std::string told;
  for (const std::string& read : each) told += (told.empty() ? "" : "; ") + read;
  return told;
}

std::string SitesOption(const char* sites, const std::string& reads) {
  return std::string("the component list's option \"SITES\" is ") + sites +
         ", which gives the polymer sites, but the attribute selection lacks " + reads;
}
std::string SelectionOption(const std::string& reads) {
  return "the component list's option \"POLY-ATT\" lacks " + reads;
}
std::string FlowsheetSet(const char* set, const std::string& reads) {
  return std::string(set) + " lacks " + reads + "; the selection POLYATTSEL holds each";
}
std::string DroppedBySelection(const std::string& reads) {
  return "POLYATTSEL lacks " + reads + "; the component list's option \"POLY-ATT\" holds each";
}
std::string NothingSelected(const std::string& reads) {
  return "POLYMER_IN_STREAM is \"Yes\", but the component list's option \"POLY-ATT\" selects no attribute: nothing "
         "gives " +
         reads;
}

// The component list's options and the flowsheet-wide sets: refused, and
// the stream stops, as it would build no equation whole over them.
TEST(Driver, APolymerStreamsOptionOrFlowsheetSetLackingWhatItsRowsReadIsRefusedAndStopsIt) {
  const std::string withoutPolymer =
      "POLYMERSTREAM --set ComponentList=A,P,S1,S2 --set ComponentList.Polymer=P --set ComponentList.Segments=S1,S2 ";
  const std::string inletRead = "--set IN_F.CONNECTED=true --set DERIVEDATTRIBUTES=Yes --set SENSORACTIVE=Yes";
  const Route routes[] = {
      // The option "SITES": one site, then two, where the option "POLY-ATT"
      // lacks what the rows read at each.
      {Selecting("ZMOM,SFLOW", "--set ComponentList.SITES=1"),
       {SitesOption("1", Reads({Read("SZMOM", {235, 236}), Read("SSFLOW", {237, 238})}))},
       "",
       Selecting("ZMOM,SFLOW,SZMOM,SSFLOW", "--set ComponentList.SITES=1")},
      {Selecting("SZMOM,SSFLOW,STMOM", "--set ComponentList.SITES=2"),
       {SitesOption("2", Read("SSMOM", {243}))},
       "",
       Selecting("SZMOM,SSFLOW,SSMOM,STMOM", "--set ComponentList.SITES=2")},
      // The option "POLY-ATT", without sites: a second moment beside a
      // third, at a feed and at a connected inlet that derives its
      // attributes, with the sensor on; the zeroth moment and the segment
      // flows, which a feed reads without the live segments a live second
      // moment reads where derived.
      {Selecting("ZMOM,SFLOW,TMOM"), {SelectionOption(Read("SMOM", {223}))}, "", Selecting("ZMOM,SFLOW,SMOM,TMOM")},
      {Selecting("ZMOM,SFLOW,TMOM", inletRead),
       {SelectionOption(Read("SMOM", {268}))},
       "",
       Selecting("ZMOM,SFLOW,SMOM,TMOM", inletRead)},
      {Selecting("SMOM,LSMOM"),
       {SelectionOption(Reads({Read("ZMOM", {216, 218, 234}), Read("SFLOW", {217, 219})}))},
       "",
       Selecting("ZMOM,SFLOW,SMOM,LSMOM")},
      // Each flowsheet-wide set, dropping what the option selects.
      {Selecting("ZMOM,SFLOW,SMOM,TMOM", "--set ATTSET=ZMOM,TMOM"),
       {FlowsheetSet("ATTSET", Read("SMOM", {223}))},
       "",
       Selecting("ZMOM,SFLOW,SMOM,TMOM", "--set ATTSET=ZMOM")},
      {Selecting("ZMOM,SFLOW,XFLOW,LSFLOW", "--set SEGATTSET=XFLOW,LSFLOW"),
       {FlowsheetSet("SEGATTSET", Read("SFLOW", {217, 219}))},
       "",
       Selecting("ZMOM,SFLOW,XFLOW,LSFLOW", "--set SEGATTSET=SFLOW,XFLOW")},
      {Selecting("SZMOM,SSFLOW,SSMOM", "--set ComponentList.SITES=2 --set SITEATTSET=SSMOM"),
       {FlowsheetSet("SITEATTSET", Read("SZMOM", {235, 236}))},
       "",
       Selecting("SZMOM,SSFLOW,SSMOM", "--set ComponentList.SITES=2 --set SITEATTSET=SZMOM")},
      {Selecting("SZMOM,SSFLOW,LSSFLOW,LSSMOM", "--set ComponentList.SITES=1 --set SITESEGATTSET=DSSFLOW"),
       {FlowsheetSet("SITESEGATTSET", Read("SSFLOW", {237, 238}))},
       "",
       Selecting("SZMOM,SSFLOW,LSSFLOW,LSSMOM", "--set ComponentList.SITES=1 --set SITESEGATTSET=SSFLOW")},
      // The live segment weight, which a feed deriving its polymer's
      // properties reads beside the live second moment: the option lacking
      // the live segment flows that give it, and the set that drops them.
      {Selecting("ZMOM,SFLOW,SMOM,TMOM,LSMOM,LEFLOW,XFLOW", "--set DERIVEDATTRIBUTES=Yes"),
       {SelectionOption(Needed("LSFLOW", kLiveWeightAtFeed))},
       "",
       Selecting("ZMOM,SFLOW,SMOM,TMOM,LSMOM,LSFLOW,LEFLOW,XFLOW", "--set DERIVEDATTRIBUTES=Yes")},
      {Selecting("ZMOM,SFLOW,SMOM,TMOM,LSMOM,LSFLOW,LEFLOW,XFLOW",
                 "--set DERIVEDATTRIBUTES=Yes --set SEGATTSET=SFLOW,LEFLOW,XFLOW"),
       {FlowsheetSet("SEGATTSET", Needed("LSFLOW", kLiveWeightAtFeed))},
       "",
       Selecting("ZMOM,SFLOW,SMOM,TMOM,LSMOM,LSFLOW,LEFLOW,XFLOW",
                 "--set DERIVEDATTRIBUTES=Yes --set SEGATTSET=SFLOW,LSFLOW,LEFLOW,XFLOW")},
      // Two routes at once: a line each.
      {Selecting("SFLOW,SMOM,TMOM", "--set ATTSET=TMOM"),
       {SelectionOption(Read("ZMOM", {216, 218})), FlowsheetSet("ATTSET", Read("SMOM", {223}))},
       "",
       Selecting("ZMOM,SFLOW,SMOM,TMOM", "--set ATTSET=ZMOM,SMOM,TMOM")},
      // A count of the user's refused, and the option's count it holds
      // again.
      {Selecting("ZMOM,SFLOW,SZMOM", "--set ComponentList.SITES=1 --set NSITES=2"),
       {"NSITES is 2, which gives the polymer sites, where the component list's option \"SITES\" gives 1, but the "
        "attribute selection lacks " +
            Read("SSFLOW", {237, 238}),
        SitesOption("1", Read("SSFLOW", {237, 238}))},
       "",
       Selecting("ZMOM,SFLOW,SZMOM,SSFLOW", "--set ComponentList.SITES=1 --set NSITES=2")},
  };
  for (const Route& route : routes) ExpectRoute(route);
  // A stream without polymer reads none of them.
  const std::string unread = withoutPolymer + "--set ComponentList.POLY-ATT=SMOM --set ComponentList.SITES=1";
  const DriverRun taken = Drive(unread);
  EXPECT_EQ(taken.exitCode, 0) << taken.output;
  EXPECT_EQ(taken.output, taken.transcript) << unread << ": taken without a word";
}

// A stream told it carries polymer whose option "POLY-ATT" selects nothing,
// and a selection of the user's narrowing the option: the member is refused
// and put back, and the stream builds what the value before builds.
TEST(Driver, APolymerStreamsMemberLeavingItsRowsNothingToReadIsRefusedAndPutBack) {
  const std::string withoutPolymer =
      "POLYMERSTREAM --set ComponentList=A,P,S1,S2 --set ComponentList.Polymer=P --set ComponentList.Segments=S1,S2 ";
  const Route routes[] = {
      {Polymer(""),
       {NothingSelected(Reads({Read("ZMOM", {216, 218}), Read("SFLOW", {217, 219})}))},
       withoutPolymer,
       Selecting("ZMOM,SFLOW")},
      // At a connected inlet only the match test reads the zeroth moment.
      {Polymer("--set IN_F.CONNECTED=true"),
       {NothingSelected(Read("ZMOM", {MatchTest(206, 208)}))},
       withoutPolymer + "--set IN_F.CONNECTED=true",
       Selecting("ZMOM", "--set IN_F.CONNECTED=true")},
      {Polymer("--set ComponentList.SITES=2"),
       {NothingSelected(Reads({Read("SZMOM", {235, 236}), Read("SSFLOW", {237, 238})}))},
       withoutPolymer + "--set ComponentList.SITES=2",
       Selecting("SZMOM,SSFLOW", "--set ComponentList.SITES=2")},
      {Selecting("ZMOM,SFLOW,SMOM", "--set POLYATTSEL=SMOM"),
       {DroppedBySelection(Reads({Read("ZMOM", {216, 218}), Read("SFLOW", {217, 219})}))},
       Selecting("ZMOM,SFLOW,SMOM"),
       Selecting("ZMOM,SFLOW,SMOM", "--set POLYATTSEL=ZMOM,SFLOW")},
      // A selection dropping the live segment flows that give the live
      // averages, at a feed and at a connected inlet deriving them.
      {Selecting(kLive, "--set DERIVEDATTRIBUTES=Yes --set POLYATTSEL=ZMOM,SFLOW,SMOM,TMOM,LSMOM,LEFLOW,XFLOW"),
       {DroppedBySelection(Needed("LSFLOW", kLiveWeightAtFeed))},
       Selecting(kLive, "--set DERIVEDATTRIBUTES=Yes"),
       Selecting(kLive, "--set DERIVEDATTRIBUTES=Yes --set POLYATTSEL=ZMOM,SFLOW,SMOM,TMOM,LEFLOW,XFLOW")},
      {Selecting(kLive, kDerivedAtInlet + "--set POLYATTSEL=ZMOM,SFLOW,SMOM,TMOM,LSMOM,LSFLOW,XFLOW"),
       {DroppedBySelection(Needed("LEFLOW", kLiveWeightAtInlet))},
       Selecting(kLive, kDerivedAtInlet),
       Selecting(kLive, kDerivedAtInlet + "--set POLYATTSEL=ZMOM,SFLOW,SMOM,TMOM,LSFLOW,XFLOW")},
      {Selecting("SZMOM,SSFLOW,SSMOM,STMOM", "--set ComponentList.SITES=2 --set POLYATTSEL=SZMOM,SSFLOW,STMOM"),
       {DroppedBySelection(Read("SSMOM", {243}))},
       Selecting("SZMOM,SSFLOW,SSMOM,STMOM", "--set ComponentList.SITES=2"),
       Selecting("SZMOM,SSFLOW,SSMOM,STMOM", "--set ComponentList.SITES=2 --set POLYATTSEL=SZMOM,SSFLOW")},
  };
  for (const Route& route : routes) ExpectRoute(route);
}

// The points of the distribution at a connected inlet are those its RSET
// will hold: the user's, where the user gives one, else those of NPTSMWD,
// whose rows read the inlet's segment flows (with sites, the site segment
// flows). Over those of NPTSMWD, a route that stops the stream (the option,
// a flowsheet-wide set, a family of the user's) is refused, and a member the
// stream puts back (the selection, the site count) is put back, whichever
// rows read what it lacks; over a RSET left empty, which holds none, the
// same input is taken.
TEST(Driver, APolymerStreamsRoutesAreJudgedOverThePointsItsRSETWillHold) {
  const std::string atPoints = "--set IN_F.CONNECTED=true --set DISTRIBUTION=On --set NPTSMWD=3 ";
  const std::string leftEmpty = atPoints + "--set RSET= ";
  const std::string sites = "--set ComponentList.SITES=2 ";
  const Route routes[] = {
      {Selecting("ZMOM", atPoints), {SelectionOption(Read("SFLOW", {177}))}, "", Selecting("ZMOM", leftEmpty)},
      {Selecting("ZMOM,SFLOW", atPoints + "--set SEGATTSET=XFLOW"),
       {FlowsheetSet("SEGATTSET", Read("SFLOW", {177}))},
       "",
       Selecting("ZMOM,SFLOW", leftEmpty + "--set SEGATTSET=XFLOW")},
      // A family of the user's is refused in the words of a flowsheet-wide
      // set, and the host keeps it as given.
      {Selecting("ZMOM,SFLOW", atPoints + "--set SEGATTS="),
       {FlowsheetSet("SEGATTS", Read("SFLOW", {177})),
        "SEGATTS: the host keeps it as given (none), which arrays follow: the instance makes no further assignment, "
        "builds none of its equations and gives its index sets no element"},
       "",
       Selecting("ZMOM,SFLOW", leftEmpty + "--set SEGATTS=")},
      {Selecting("SZMOM", atPoints + sites),
       {SitesOption("2", Read("SSFLOW", {178}))},
       "",
       Selecting("SZMOM", leftEmpty + sites)},
      // The selection and the site count (with the sensor, with sites and
      // POLYMER_IN_STREAM as well: polymer_stream_points_not_known_test.cpp).
      {Selecting("ZMOM,SFLOW", atPoints + "--set POLYATTSEL=ZMOM"),
       {DroppedBySelection(Read("SFLOW", {177}))},
       Selecting("ZMOM,SFLOW", atPoints),
       Selecting("ZMOM,SFLOW", leftEmpty + "--set POLYATTSEL=ZMOM")},
      {Selecting("ZMOM,SFLOW,SZMOM", atPoints + "--set NSITES=2"),
       {"NSITES is 2, which gives the polymer sites, where the component list's option \"SITES\" gives 0, but the "
        "attribute selection lacks " +
        Read("SSFLOW", {178})},
       Selecting("ZMOM,SFLOW,SZMOM", atPoints),
       Selecting("ZMOM,SFLOW,SZMOM", leftEmpty + "--set NSITES=2")},
      // The option's words name the rows at the points beside the others.
      {Selecting("TMOM", atPoints),
       {SelectionOption(Reads({Read("ZMOM", {MatchTest(206, 208)}), Read("SFLOW", {177})}))},
       "",
       Selecting("TMOM,ZMOM", leftEmpty)},
  };
  for (const Route& route : routes) ExpectRoute(route);
}

// A site count of the user's below the option "SITES" gives the rows fewer
// sites, or none: where the rows without sites then read what the selection
// lacks, the count is what causes it. It is refused in one line naming
// NSITES, and the stream builds what the option alone builds: at the
// points of a RSET of the user's, at a feed, and without points. Zero and a
// count below it (noted as the empty range it gives) alike; one the rows
// read whole is taken, as one above the option's is.
TEST(Driver, APolymerStreamsSiteCountBelowTheOptionsIsPutBackWhereTheRowsWithoutSitesReadWhatItLacks) {
  const std::string sites = "--set ComponentList.SITES=2 ";
  const std::string atPoints = "--set IN_F.CONNECTED=true --set DISTRIBUTION=On --set RSET=500 " + sites;
  const std::string atFeed = "--set IN_F.CONNECTED=false --set DISTRIBUTION=On --set RSET=500 " + sites;
  const std::string noPoints = "--set IN_F.CONNECTED=true " + sites;
  auto noSites = [](const char* count, const std::string& lacking) {
    return std::string("NSITES is ") + count +
           ", which gives the polymer no sites, where the component list's option \"SITES\" gives 2, but the "
           "attribute selection lacks " +
           lacking;
  };
  const Route routes[] = {
      {Selecting("ZMOM,SZMOM,SSFLOW", atPoints + "--set NSITES=0"),
       {noSites("0", Read("SFLOW", {177}))},
       Selecting("ZMOM,SZMOM,SSFLOW", atPoints),
       Selecting("ZMOM,SFLOW,SZMOM,SSFLOW", atPoints + "--set NSITES=0")},
      {Selecting("ZMOM,SZMOM,SSFLOW", atFeed + "--set NSITES=0"),
       {noSites("0", Read("SFLOW", {177, 217, 219}))},
       Selecting("ZMOM,SZMOM,SSFLOW", atFeed),
       Selecting("ZMOM,SZMOM,SSFLOW", atPoints + "--set NSITES=3")},
      {Selecting("SZMOM,SSFLOW", noPoints + "--set NSITES=0"),
       {noSites("0", Read("ZMOM", {MatchTest(206, 208)}))},
       Selecting("SZMOM,SSFLOW", noPoints),
       Selecting("ZMOM,SZMOM,SSFLOW", noPoints + "--set NSITES=0")},
      {Selecting("ZMOM,SZMOM,SSFLOW", atPoints + "--set NSITES=-1"),
       {"NSITES is -1: the range 1 to -1 is empty; none are built", noSites("-1", Read("SFLOW", {177}))},
       Selecting("ZMOM,SZMOM,SSFLOW", atPoints),
       Selecting("ZMOM,SZMOM,SSFLOW", atPoints + "--set NSITES=1")},
  };
  for (const Route& route : routes) ExpectRoute(route);
}

// A user who empties RSET asks for a distribution over no points, as
// NPTSMWD=0 does: no row of the distribution is built, and nothing reads
// what the points would read. The two build alike and say alike, whatever
// the stream's selection, members, sites, sensor and inlet, on every host:
// a verdict on a member reached over NPTSMWD's points, before the stream's
// statements gave RSET, is taken back, and one that stops the stream beside
// it is told as no points tell it.
TEST(Driver, APolymerStreamsRSETLeftEmptyBuildsAndSaysWhatNoPointsDo) {
  const std::string connected = "--set IN_F.CONNECTED=true ";
  const std::string sensor = "--set SENSORACTIVE=Yes ";
  struct Case {
    const char* selection;
    std::string given;
    int exitCode;
  };
  const Case cases[] = {
      {"ZMOM", connected, 0},
      {"ZMOM", connected + sensor, kRefused},
      {"", connected, kRefused},
      {"TMOM", connected, kRefused},
      {"ZMOM,SFLOW", connected + "--set POLYATTSEL=ZMOM", 0},
      {"ZMOM,SFLOW", connected + sensor + "--set POLYATTSEL=ZMOM", kRefused},
      {"ZMOM,SFLOW", "--set POLYATTSEL=ZMOM", kRefused},
      {"ZMOM,SFLOW", connected + "--set DERIVEDATTRIBUTES=Yes --set POLYATTSEL=ZMOM", kRefused},
      {"SZMOM", connected + "--set NSITES=1", 0},
      {"SZMOM", connected + "--set NSITES=2", 0},
      {"SZMOM,SSMOM", connected + "--set NSITES=2", 0},
      {"ZMOM,SFLOW,SZMOM", connected + "--set NSITES=1", 0},
      {"ZMOM,SFLOW,SZMOM", connected + "--set NSITES=2", 0},
      {"SZMOM,SSFLOW", connected + "--set ComponentList.SITES=1 --set POLYATTSEL=SZMOM", 0},
      {"SZMOM,SSFLOW", connected + "--set ComponentList.SITES=2 --set POLYATTSEL=SZMOM", 0},
      {"SZMOM", connected + "--set ComponentList.SITES=2 --set SENSORACTIVE=Yes", kRefused},
      {"SFLOW", connected + "--set NSITES=1", kRefused},
      {"ZMOM,SFLOW,SZMOM", connected + "--set POLYATTSEL=ZMOM,SZMOM --set NSITES=2", 0},
      {"ZMOM,SFLOW", "--set NSITES=2", kRefused},
  };
  for (const Case& c : cases) {
    const std::string given = "--set DISTRIBUTION=On " + c.given;
    const std::string leftEmptyRun = Selecting(c.selection, given + " --set NPTSMWD=3 --set RSET=");
    const DriverRun leftEmpty = Drive(leftEmptyRun);
    ExpectTheSameOutcomeOnAnyHost(leftEmptyRun, leftEmpty);
    const DriverRun none = Drive(Selecting(c.selection, given + " --set NPTSMWD=0"));
    SCOPED_TRACE(Selecting(c.selection, given));
    EXPECT_EQ(leftEmpty.exitCode, c.exitCode) << leftEmpty.output;
    EXPECT_EQ(leftEmpty.exitCode, none.exitCode);
    const std::string told = leftEmpty.output.substr(0, leftEmpty.output.size() - leftEmpty.transcript.size());
    EXPECT_EQ(told, none.output.substr(0, none.output.size() - none.transcript.size()));
    for (const char* atPoints : {"KZ_Eqn177", "KZ_Eqn178"})
      EXPECT_EQ(told.find(atPoints), std::string::npos) << "no row of the points: " << told;
    EXPECT_EQ(TranscriptSection(leftEmpty.transcript, "Equations:"), TranscriptSection(none.transcript, "Equations:"));
  }
}

// The attributes the equations of a transcript read of the inlet and of the
// scales, each by its name.
std::set<std::string> AttributesRead(const std::string& transcript) {
  static const std::regex read(R"((?:IN_F\.POL(?:SCALAR|SEG|SITE|SITESEG)|POLSCALES)\((?:[^,()]*, )*([^,()]+)\))");
  std::set<std::string> names;
  for (const std::string& line : TranscriptSection(transcript, "Equations:"))
    for (std::sregex_iterator at(line.begin(), line.end(), read), end; at != end; ++at) names.insert((*at)[1]);
  return names;
}

// Each branch a stream carrying polymer takes (its inlet connected or not,
// DERIVEDATTRIBUTES, sites or none, the distribution and the sensor) reads
// what its rows read and no more: an option "POLY-ATT" that drops one of
// those attributes is refused, naming each attribute it lacks with the
// statements that read it, and the stream stops; one that drops only what
// no row of the branch reads is taken without a word, and its equations
// read no attribute it lacks.
TEST(Driver, APolymerStreamIsRefusedOverWhatTheRowsOfItsBranchReadAndNoMore) {
  const std::string connected = "--set IN_F.CONNECTED=true ";
  const std::string derived = "--set DERIVEDATTRIBUTES=Yes ";
  const std::string sites = "--set ComponentList.SITES=2 ";
  const std::string distributed = "--set DISTRIBUTION=On --set NPTSMWD=3 ";
  const std::string sensor = "--set SENSORACTIVE=Yes ";
  struct Branch {
    std::string options;
    const char* selection;
    std::string lacking;  // the refusal's words after "lacks "; empty where taken
  };
  const Branch branches[] = {
      // A feed, its attributes not derived.
      {"", "SFLOW,SMOM", Read("ZMOM", {216, 218})},
      {"", "ZMOM", Read("SFLOW", {217, 219})},
      {"", "ZMOM,SFLOW,TMOM", Read("SMOM", {223})},
      {"", "TMOM,LSMOM", Reads({Read("ZMOM", {216, 218, 234}), Read("SMOM", {223}), Read("SFLOW", {217, 219})})},
      {"", "ZMOM,SFLOW", ""},
      {"", "ZMOM,SFLOW,LSFLOW,LSMOM", ""},
      // A connected inlet: the match test alone.
      {connected, "SFLOW,SMOM", Read("ZMOM", {MatchTest(206, 208)})},
      {connected, "ZMOM", ""},
      {connected, "ZMOM,SFLOW,TMOM", ""},
      {connected, "ZMOM,TMOM,LSMOM", ""},
      // A feed deriving its polymer's properties.
      {derived, "SFLOW", Read("ZMOM", {216, 218, 320})},
      {derived, "ZMOM", Read("SFLOW", {217, 219, 321})},
      {derived, "ZMOM,SFLOW,TMOM", Read("SMOM", {223})},
      {derived, "ZMOM,SFLOW,LSMOM", Reads({Needed("LSFLOW", kLiveWeightAtFeed), Needed("LEFLOW", kLiveWeightAtFeed)})},
      {derived, "ZMOM,SFLOW,LSMOM,LEFLOW", Needed("LSFLOW", kLiveWeightAtFeed)},
      {derived, "ZMOM,SFLOW,LSMOM,LSFLOW,LEFLOW", ""},
      {derived, "ZMOM,SFLOW,LSFLOW", ""},
      // A connected inlet whose attributes are derived.
      {connected + derived, "SFLOW", Read("ZMOM", {MatchTest(206, 208), Eqn(266), Eqn(320)})},
      {connected + derived, "ZMOM", Read("SFLOW", {264, 266, 321})},
      {connected + derived, "ZMOM,SFLOW,TMOM", Read("SMOM", {268})},
      {connected + derived, "ZMOM,TMOM,LSMOM",
       Reads({Read("SMOM", {268}), Read("SFLOW", {264, 266, 321}), Needed("LSFLOW", kLiveWeightAtInlet, {275}),
              Needed("LEFLOW", kLiveWeightAtInlet)})},
      {connected + derived, "ZMOM,SFLOW,LSMOM,LSFLOW", Needed("LEFLOW", kLiveWeightAtInlet)},
      {connected + derived, "ZMOM,SFLOW,LSMOM,LSFLOW,LEFLOW", ""},
      {connected + derived, "ZMOM,SFLOW,LEFLOW", ""},
      // The distribution, at the points of NPTSMWD or of a RSET of the
      // user's, and the sensor at a connected inlet.
      {connected + distributed, "ZMOM", Read("SFLOW", {177})},
      {connected + distributed, "ZMOM,SFLOW", ""},
      {connected + "--set DISTRIBUTION=On --set NPTSMWD=0 --set RSET=1,2 ", "ZMOM", Read("SFLOW", {177})},
      // The points of a RSET of the user's are known at once: one refusal
      // names what the rows read there beside what the others read.
      {connected + "--set DISTRIBUTION=On --set RSET=1,2 ", "TMOM",
       Reads({Read("ZMOM", {MatchTest(206, 208)}), Read("SFLOW", {177})})},
      // A RSET of the user's left empty beside the points of NPTSMWD: no
      // point, so no row of the distribution; a chain-length distribution,
      // whose rows read no attribute.
      {connected + distributed + "--set RSET= ", "ZMOM", ""},
      {connected + distributed + "--set DISTTYPE=CLD ", "ZMOM", ""},
      {connected + sensor, "ZMOM", Read("SFLOW", {427})},
      {connected + sensor, "ZMOM,SFLOW,TMOM", ""},
      // With two sites: a feed.
      {sites, "SSFLOW", Read("SZMOM", {235, 236})},
      {sites, "SZMOM", Read("SSFLOW", {237, 238})},
      {sites, "SZMOM,SSFLOW,STMOM", Read("SSMOM", {243})},
      {sites, "STMOM,LSSMOM",
       Reads({Read("SZMOM", {235, 236, 249}), Read("SSMOM", {243}), Read("SSFLOW", {237, 238})})},
      {sites, "SZMOM,SSFLOW,LSSMOM,ASSMOM", ""},
      // A connected inlet.
      {sites + connected, "SSFLOW", Read("SZMOM", {MatchTest(209, 213)})},
      {sites + connected, "SZMOM", ""},
      {sites + connected, "SZMOM,SSFLOW,STMOM", ""},
      {sites + connected + distributed, "SZMOM", Read("SSFLOW", {178})},
      {sites + connected + distributed + "--set RSET= ", "SZMOM", ""},
      {sites + connected + distributed + "--set DISTTYPE=CLD ", "SZMOM", ""},
      {sites + connected + sensor, "SZMOM", Read("SSFLOW", {431})},
      // A feed deriving its polymer's properties.
      {sites + derived, "SSFLOW", Read("SZMOM", {235, 236, 341, 348})},
      {sites + derived, "SZMOM", Read("SSFLOW", {237, 238, 343, 348, 350})},
      {sites + derived, "SZMOM,SSFLOW,STMOM", Read("SSMOM", {243, 362})},
      {sites + derived, "SZMOM,SSFLOW,LSSMOM", ""},
      // A connected inlet whose attributes are derived.
      {sites + connected + derived, "SZMOM", Read("SSFLOW", {283, 284, 285, 343, 348, 350})},
      {sites + connected + derived, "SZMOM,SSFLOW,STMOM", Read("SSMOM", {287, 362})},
      {sites + connected + derived, "SZMOM,SSFLOW,LSSMOM", Read("LSSFLOW", {295})},
      {sites + connected + derived, "SZMOM,SSFLOW,ASSMOM", Read("ASSFLOW", {300})},
      {sites + connected + derived, "SZMOM,SSFLOW,ASEFLOW", ""},
  };
  for (const Branch& branch : branches) {
    const std::string run = Selecting(branch.selection, branch.options);
    SCOPED_TRACE(run);
    const DriverRun given = Drive(run);
    if (branch.lacking.empty()) {
      EXPECT_EQ(given.exitCode, 0) << given.output;
      EXPECT_EQ(given.output, given.transcript) << "taken without a word";
      std::set<std::string> outside = AttributesRead(given.transcript);
      for (const std::string& name : SelectedNames(branch.selection)) outside.erase(name);
      EXPECT_TRUE(outside.empty()) << "read, not selected: " << *outside.begin();
      continue;
    }
    ExpectTheSameOutcomeOnAnyHost(run, given);
    EXPECT_EQ(given.exitCode, kRefused) << given.output;
    const std::string refusal = branch.options.find(sites) != std::string::npos ? SitesOption("2", branch.lacking)
                                                                                : SelectionOption(branch.lacking);
    EXPECT_EQ(given.output, "vlnexp: Model POLYMERSTREAM: " + refusal + "\n" + given.transcript);
    EXPECT_TRUE(given.transcript.ends_with("\nIncomplete: the set-up failed part-way (the messages say why).\n"));
    EXPECT_TRUE(TranscriptSection(given.transcript, "Equations:").empty());
  }
}

// A connected inlet's rows of the issue's kind: each family passed through
// over what both ports hold, and, the inlet's zeroth moment (with sites,
// site 1's) unmatched, zeroed over what the inlet holds, the composite
// families without sites, the site families with them.
struct HeldFamilies {
  std::vector<std::string> scalar, segment, site, siteSegment;
  int sites = 0;
};
std::multiset<std::string> PassedAndZeroed(const HeldFamilies& held) {
  const std::vector<std::string> segments = {"S1", "S2"};
  std::multiset<std::string> rows;
  auto row = [&](int statement, const std::string& element, bool passed) {
    rows.insert("  \"" + Eqn(statement) + "\", block 82: " +
                (passed ? "opMinus OUT_P." + element + " IN_F." + element : "opUnaryPlus IN_F." + element));
  };
  for (bool passed : {true, false}) {
    if (held.sites == 0) {
      for (const std::string& a : held.scalar) row(passed ? 199 : 206, "POLSCALAR(" + a + ")", passed);
      for (const std::string& g : segments)
        for (const std::string& a : held.segment) row(passed ? 200 : 207, "POLSEG(" + g + ", " + a + ")", passed);
      continue;
    }
    for (int n = 1; n <= held.sites; ++n)
      for (const std::string& a : held.site)
        row(passed ? 201 : 209, "POLSITE(" + std::to_string(n) + ", " + a + ")", passed);
    for (const std::string& g : segments)
      for (int n = 1; n <= held.sites; ++n)
        for (const std::string& a : held.siteSegment)
          row(passed ? 202 : 210, "POLSITESEG(" + g + ", " + std::to_string(n) + ", " + a + ")", passed);
  }
  return rows;
}

// A connected inlet: a selection, option or family, that holds the zeroth
// moment the match test reads is taken without a word, whatever else it
// leaves out, and the attribute rows are the pass-through and zero rows over
// what the ports hold, the sensor's where it is on; the same with the
// host's services hidden and on a host that sets up its trees otherwise.
TEST(Driver, APolymerStreamAtAConnectedInletPassesAndZeroesWhatItsPortsHold) {
  const std::string connected = "--set IN_F.CONNECTED=true ";
  struct Case {
    std::string run;
    HeldFamilies held;
  };
  const Case cases[] = {
      {Selecting("ZMOM,SFLOW,TMOM", connected), {{"ZMOM", "TMOM"}, {"SFLOW"}}},
      {Selecting("ZMOM", connected), {{"ZMOM"}, {}}},
      {Selecting("ZMOM,SFLOW,XFLOW", connected + "--set SEGATTSET=XFLOW"), {{"ZMOM"}, {"XFLOW"}}},
      {Selecting("ZMOM,SFLOW,XFLOW", connected + "--set SEGATTS=XFLOW"), {{"ZMOM"}, {"XFLOW"}}},
      {Selecting("ZMOM,SFLOW,TMOM", connected + "--set SENSORACTIVE=Yes"), {{"ZMOM", "TMOM"}, {"SFLOW"}}},
      {Selecting("SZMOM,SSFLOW,STMOM", connected + "--set ComponentList.SITES=1"),
       {{}, {}, {"SZMOM", "STMOM"}, {"SSFLOW"}, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    const DriverRun given = Drive(c.run);
    ExpectTheSameBuildWithoutServices(c.run, given);
    ExpectTheSameOutcomeOnAnyHost(c.run, given);
    EXPECT_EQ(given.exitCode, 0) << given.output;
    EXPECT_EQ(given.output, given.transcript) << "taken without a word";
    std::multiset<std::string> attributeRows;
    for (const std::string& line : TranscriptSection(given.transcript, "Equations:"))
      if (line.find(", block 82: ") != std::string::npos) attributeRows.insert(line);
    EXPECT_EQ(attributeRows, PassedAndZeroed(c.held));
  }
  // With the sensor on, the moments from the inlet: its zeroth moment and
  // segment flows, no second moment.
  const DriverRun sensed = Drive(Selecting("ZMOM,SFLOW,TMOM", connected + "--set SENSORACTIVE=Yes"));
  const std::multiset<std::string> equations = TranscriptSection(sensed.transcript, "Equations:");
  for (const char* row : {"  \"KZ_Eqn426\", block 83: ", "  \"KZ_Eqn429\", block 83: "})
    EXPECT_EQ(std::count_if(equations.begin(), equations.end(),
                            [&](const std::string& line) { return line.starts_with(row); }),
              1)
        << row;
  EXPECT_EQ(std::count_if(equations.begin(), equations.end(),
                          [](const std::string& line) { return line.starts_with("  \"KZ_Eqn427\", block 83: "); }),
            2);
}

}  // namespace
