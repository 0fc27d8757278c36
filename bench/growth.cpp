// How set-up grows: with the streams in one flowsheet (1, 100 and 1,000
// material streams of 10 components, each set up in turn as the host does),
// with a port's component list and with a solid port's size intervals. A
// figure is the cost per stream, component or interval at the largest size
// over that at the size ten times smaller: about 1 where set-up is linear.
// The host's journal, its record for the tests, is cleared after each
// set-up, as a host keeps no log.
//
// The counts a user gives grow their types the same way: a reaction
// container over 1,000 and 10,000 configurations, a class parameter union over
// as many subclasses and a reaction configuration over two components with as
// many kinetic classes, each set up alone with its journal, as the driver
// does, give the cost per configuration, subclass or class.
//
// Doubling an input at most doubles its set-up: a material stream over 250,
// 500, 1,000 and 2,000 components gives the time per non-zero, and a reaction
// configuration over as many reactions the time per name in its set, per
// value given and per value refused, and a configuration of as many
// reactions per element given a valid set and per element refusing one its
// arrays follow, and one of as many kinetic classes over the components A,
// B, 1 and 01 per class; a configuration of one reaction in the vapor phase
// over 1,000, 2,000 and 4,000 components the time per component, each with a
// stoichiometry record; and a reaction model's check of a configuration of
// 250 to 2,000 reactions, alone, the time per reaction, and so RXNLIST's row
// check, each position naming a reaction of RXNSET; an electrolyte flash
// over a chemistry of as many salt reactions, its NSRXN refused, the time
// per reaction. Refusing them costs about what giving valid ones costs: the
// same configuration at 1,000 and
// 2,000 reactions, each value refused, against each value valid. A port's set of a polymer stream is
// checked against every element the rows read of it: a stream of 100, 200,
// 400 and 800 segments, a port's segments given all but one, gives the time
// per segment, and a stream on 2,000 sites, its outlet's sites given all but
// one, is set up against the same without them.
//
// A stream's non-zeros grow with the square of its components: a material
// and a polymer stream of 100 and 1,000 components, each set up alone with
// its journal, as the driver does, give the time and the memory per non-zero.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "benchmarks.h"
#include "compare.h"
#include "frame/create.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "reactions/listed_reactions.h"
#include "set_up.h"
#include "types/checked_values.h"
#include "types/material_ports.h"
#include "types/solid_port.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Seconds to set up a flowsheet of `streams` material streams; the flowsheet
// goes untimed, and so does a first stream set up alone, which meets the
// memory that the last flowsheet gave back.
double Streams(int streams) {
  static const Factory factory = FactoryOf("MATERIALSTREAM");
  {
    Flowsheet settle;
    SetUp(settle, factory, "S0", Settings{});
    Journal::Clear();
  }
  auto sheet = std::make_unique<Flowsheet>();
  const auto start = Clock::now();
  for (int k = 1; k <= streams; ++k) {
    SetUp(*sheet, factory, "S" + std::to_string(k), Settings{});
    Journal::Clear();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  sheet.reset();
  Journal::Clear();
  return seconds;
}

// Seconds to set up a port alone, after `give` has given it what it is to grow by.
template <class PortType, class Give>
double SetUpPort(Give give) {
  Flowsheet sheet;
  const auto start = Clock::now();
  PortType* port = CreateForHost<PortType>(true);
  port->AddRef();
  sheet.Add("P", port);
  give(sheet, *port);
  sheet.SetUp(port);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  Journal::Clear();
  return seconds;
}

// A material port over `count` components: its composition is an array over
// the component list, each element assigned its starting share.
double Components(int count) {
  std::vector<std::string> names;
  for (int k = 0; k < count; ++k) names.push_back("C" + std::to_string(k));
  return SetUpPort<KZ_MATERIALPORT>(
      [&](Flowsheet& sheet, KZ_MATERIALPORT& port) { sheet.SetComponents(&port, names); });
}

// A solid port with `count` size intervals given by the user.
double Intervals(int count) {
  return SetUpPort<KZ_SOLIDPORT>([&](Flowsheet& sheet, KZ_SOLIDPORT& port) {
    sheet.SetComponents(&port, {"COAL"});
    sheet.SetValue(&port, "NINTERVALS", std::to_string(count));
  });
}

// Seconds now: of the wall clock, or the process's processor time (user and
// system), which other work on the machine moves less.
using Seconds = double (*)();
double WallSeconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// Seconds to set up a type alone, as `settings` give it, with its journal
// recording.
double Counted(const std::string& type, const Settings& settings, Seconds seconds = WallSeconds) {
  Flowsheet sheet;
  const double start = seconds();
  SetUp(sheet, FactoryOf(type), "B1", settings);
  const double taken = seconds() - start;
  Journal::Clear();
  return taken;
}
// Over `components` components (none by default), with the values given.
double Counted(const std::string& type, std::vector<std::pair<std::string, std::string>> values,
               Seconds seconds = WallSeconds, int components = 0) {
  Settings settings{components};
  settings.values = std::move(values);
  return Counted(type, settings, seconds);
}

// A reaction configuration given a set of `count` reactions, and a value
// given to each reaction's concentration type: none, one each, or one each
// that its bounds refuse.
std::vector<std::pair<std::string, std::string>> Reactions(int count, const char* concentrationType) {
  std::string names;
  for (int k = 1; k <= count; ++k) names += (k > 1 ? ",R" : "R") + std::to_string(k);
  std::vector<std::pair<std::string, std::string>> values{{"RXNSET", names}};
  if (concentrationType)
    for (int k = 1; k <= count; ++k) values.emplace_back("RXNCONCTYPE(R" + std::to_string(k) + ")", concentrationType);
  return values;
}
double NamesInASet(int count) { return Counted("ZOVRXNBASECFG", Reactions(count, nullptr)); }
double ValuesGiven(int count) { return Counted("ZOVRXNBASECFG", Reactions(count, "1")); }
double ValuesRefused(int count) { return Counted("ZOVRXNBASECFG", Reactions(count, "-1")); }

// A reaction configuration over two components given a set of `count`
// reactions, and each reaction's active components `active`: components of
// the list, or a name outside it, which each reaction refuses, its arrays
// following the set, so that it stops.
double ActiveComponents(int count, const char* active) {
  std::vector<std::pair<std::string, std::string>> values = Reactions(count, nullptr);
  for (int k = 1; k <= count; ++k) values.emplace_back("RXNPARAM(R" + std::to_string(k) + ").ACTIVECOMPS", active);
  return Counted("ZOVRXNCFG", std::move(values), WallSeconds, 2);
}
double ElementsGivenAValue(int count) { return ActiveComponents(count, "C1"); }
double ElementsRefusingASet(int count) { return ActiveComponents(count, "Bogus"); }

// A reaction configuration of one reaction in the vapor phase over `count`
// components: a stoichiometry record for each component, each taking the
// configuration's component list.
double ComponentsOfAReactionsPhase(int count) {
  return Counted("ZOVRXNCFG", {{"RXNSET", "R1"}, {"RXNPARAM(R1).PHASE", "Vapor"}}, WallSeconds, count);
}
double ComponentsOfTheActivePhase(int count) {
  return Counted("ZOVRXNBASECFG", {{"RXNSET", "R1"}, {"ACTIVEPHASE", "Vapor"}}, WallSeconds, count);
}

// A polymer stream of `count` segments S1 to S`count` (the polymer C2 its
// only other component) and their composite and segment attributes, the
// port `port`'s segments given all but the last: the rows read the inlet
// over the stream's segments (a feed's attributes: the inlet is refused),
// and pass what both ports hold (the outlet is taken, passing one fewer).
// The port's set is checked against every element the rows read of it.
// Processor seconds.
double SegmentsOfAPortLackingOne(const char* port, int count) {
  std::vector<std::string> segments;
  for (int k = 1; k <= count; ++k) segments.push_back("S" + std::to_string(k));
  std::string lacking;
  for (int k = 1; k < count; ++k) lacking += (k > 1 ? ",S" : "S") + std::to_string(k);
  Settings settings{2};
  settings.options = {{"Polymer", {"C2"}}, {"Segments", segments}, {"POLY-ATT", {"ZMOM", "SFLOW", "SMOM"}}};
  settings.values = {{"POLYMER_IN_STREAM", "Yes"}, {std::string(port) + ".SEGMENTS", lacking}};
  return Counted("POLYMERSTREAM", settings, ProcessorSeconds);
}
double SegmentsOfAnOutletLackingOne(int count) { return SegmentsOfAPortLackingOne("OUT_P", count); }
double SegmentsOfAnInletLackingOne(int count) { return SegmentsOfAPortLackingOne("IN_F", count); }

// A polymer stream of two segments on `count` sites with its catalyst C3,
// every attribute of every family selected, and its outlet's sites given all
// but the last, or not given: processor seconds.
double SitesOfAStream(int count, bool outletLackingOne) {
  std::string lacking;
  for (int k = 1; k < count; ++k) lacking += (k > 1 ? "," : "") + std::to_string(k);
  Settings settings{3};
  settings.options = {
      {"Polymer", {"C2"}},
      {"Catalyst", {"C3"}},
      {"Segments", {"S1", "S2"}},
      {"SITES", {std::to_string(count)}},
      {"POLY-ATT", {"ZMOM",    "SFLOW",  "SMOM",    "TMOM",     "LCB",      "SCB",     "FRAGFLOW", "HTHFLOW",
                    "LSMOM",   "LSFLOW", "LEFLOW",  "CIS-FLOW", "TRANSFLO", "TDBFLOW", "XFLOW",    "SZMOM",
                    "SSFLOW",  "SSMOM",  "STMOM",   "SLCB",     "SSCB",     "SATFLOW", "LSSMOM",   "LSSFLOW",
                    "LSEFLOW", "ASSMOM", "ASSFLOW", "ASEFLOW",  "DSSMOM",   "DSSFLOW", "DSEFLOW"}},
      {"CATA-ATT", {"CPSFLOW", "CDSFLOW", "CVSFLOW", "CISFLOW", "P0FLOW", "PT0FLOW", "CIONFLOW"}}};
  settings.values = {{"POLYMER_IN_STREAM", "Yes"}, {"CATALYST_IN_STREAM", "Yes"}};
  if (outletLackingOne) settings.values.emplace_back("OUT_P.SITES", lacking);
  return Counted("POLYMERSTREAM", settings, ProcessorSeconds);
}
double SitesOfAnOutletLackingOne(int count) { return SitesOfAStream(count, true); }
double SitesOfTheStream(int count) { return SitesOfAStream(count, false); }

double Configurations(int count) { return Counted("ZOVRXNCONTAINER", {{"IMAXCFGS", std::to_string(count)}}); }

double Subclasses(int count) {
  return Counted("ZOVCLSPARAMUNION", {{"RXNCLASS", "GLHHW"}, {"NSUBCLS", std::to_string(count)}});
}

// Each class a parameter union of its own, whose texts the host checks.
double Classes(int count) { return Counted("ZOVRXNCFG", {{"NCLS", std::to_string(count)}}, WallSeconds, 2); }
// The same over components two of whose names read as one number, which the
// host looks among by their names as well.
double ClassesOverNamesOfOneNumber(int count) {
  Settings settings;
  settings.names = {"A", "B", "1", "01"};
  settings.values = {{"NCLS", std::to_string(count)}};
  return Counted("ZOVRXNCFG", settings);
}

// The least of five runs of `run`, each giving the processor seconds it
// timed.
template <class Run>
double LeastOfFive(Run run) {
  double least = run();
  for (int i = 1; i < 5; ++i) least = std::min(least, run());
  return least;
}

// The reaction model's check of its configuration's listed reactions
// (reactions/listed_reactions.h) alone, over a power-law configuration of
// `count` reactions, each at its position with its class and concentration
// type, set up untimed: the processor seconds of one check, the least of
// five.
double CheckOfListedReactions(int count) {
  std::vector<std::pair<std::string, std::string>> values = Reactions(count, "1");
  values.insert(values.end(), {{"NCLS", "1"}, {"NCONCTYPE", "1"}, {"ACTIVECLS(1)", "PowerLaw"}});
  for (int k = 1; k <= count; ++k) {
    const std::string r = "R" + std::to_string(k);
    values.insert(values.end(), {{"RXNLIST(" + std::to_string(k) + ")", r}, {"RXNCLS(" + r + ",1)", "1"}});
  }
  Settings settings{2};
  settings.values = std::move(values);
  Flowsheet sheet;
  KZ_ModelType* instance = nullptr;
  SetUp(sheet, FactoryOf("ZOVRXNCFG"), "E1", settings, &instance);
  auto& cfg = static_cast<KZ_ZOVRXNCFG&>(*instance);
  const double least = LeastOfFive([&] {
    ReadsCurrent reader;
    Refusal refusal;
    const double start = ProcessorSeconds();
    CheckListedReactions(reader, cfg, refusal);
    const double taken = ProcessorSeconds() - start;
    if (refusal) RecordFailure("the check of listed reactions stopped: " + std::string(refusal.Why()));
    return taken;
  });
  Journal::Clear();
  return least;
}

// RXNLIST's row check alone (types/checked_values.h), over a configuration
// of `count` reactions, each at its position, set up untimed: the processor
// seconds of one check, the least of five.
double CheckOfTheReactionList(int count) {
  std::vector<std::pair<std::string, std::string>> values = Reactions(count, nullptr);
  for (int k = 1; k <= count; ++k) values.emplace_back("RXNLIST(" + std::to_string(k) + ")", "R" + std::to_string(k));
  Settings settings{2};
  settings.values = std::move(values);
  Flowsheet sheet;
  KZ_ModelType* instance = nullptr;
  SetUp(sheet, FactoryOf("ZOVRXNCFG"), "E1", settings, &instance);
  auto& cfg = static_cast<KZ_ZOVRXNBASECFG&>(*instance);
  MemberRow row;
  row.name = "RXNLIST";
  ApplyAttribute(row, OfMember<&KZ_ZOVRXNBASECFG::RXNSET>{"RXNSET"});
  const double least = LeastOfFive([&] {
    Assigner a(cfg, 0, 0);
    const double start = ProcessorSeconds();
    CheckValues<&KZ_ZOVRXNBASECFG::RXNLIST, Dimension<&KZ_ZOVRXNBASECFG::KZ_RXNLIST_SET1>, nullptr, true>(&cfg, row, a);
    return ProcessorSeconds() - start;
  });
  Journal::Clear();
  return least;
}

// An electrolyte flash over a chemistry of `count` reactions S -> B + C of
// type "Salt" but the last, its NSRXN given all of them, which it refuses
// and builds on none in their place: the local salt reactions, all but the
// last, lack their salt phases, whose statements each salt phase's start
// skips. The chemistry and the flash are given their values untimed; the
// processor seconds of the flash's set-up.
double SaltReactionsOfARefusedNsrxn(int count) {
  Flowsheet sheet;
  KZ_ModelType* chemistry = sheet.AddStructure("Chemistry.E1", FactoryOf("CHEMISTRY")());
  KZ_ModelType* flash = sheet.Add("F", FactoryOf("PROPS_EFLASH")());
  const std::vector<std::string> components = {"B", "C", "S"};
  sheet.SetComponents(chemistry, components);
  sheet.SetComponents(flash, components);
  sheet.Link(chemistry);
  sheet.Link(flash);
  std::string reactions;
  for (int k = 1; k <= count; ++k) reactions += (k > 1 ? "," : "") + std::to_string(k);
  std::vector<std::pair<std::string, std::string>> values = {{"NRXN", reactions},  {"NSRXN", reactions},
                                                             {"CTYPE(B)", "Ion"},  {"CTYPE(C)", "Ion"},
                                                             {"CTYPE(S)", "Salt"}, {"CSALT(S)", "1"}};
  for (int k = 1; k <= count; ++k) {
    const std::string r = std::to_string(k);
    if (k < count) values.emplace_back("RXN_TYPE(" + r + ")", "Salt");
    values.insert(values.end(), {{"REAC(" + r + ")", "S"},
                                 {"PROD(" + r + ")", "B,C"},
                                 {"STOIC(" + r + ",S)", "-1"},
                                 {"STOIC(" + r + ",B)", "1"},
                                 {"STOIC(" + r + ",C)", "1"}});
  }
  for (const auto& [path, value] : values) sheet.SetValue(chemistry, path, value);
  sheet.SetValue(flash, "CHEMISTRYNAME", "Chemistry.E1");
  const double start = ProcessorSeconds();
  sheet.SetUp(flash);
  const double taken = ProcessorSeconds() - start;
  HostLinks::Clear();
  Journal::Clear();
  return taken;
}

// The process's resident memory now and at its peak since the peak was last
// reset, in bytes, from Linux's status file; -1 where there is none.
long StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, field.size() + 1, field + ":") == 0) return std::stol(line.substr(field.size() + 1)) * 1024;
  return -1;
}

// Memory given back is returned to the system first, so that a set-up is
// charged with all it takes, not only what the last one left unused.
void ResetPeak() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  std::ofstream("/proc/self/clear_refs") << "5";
}

struct StreamCost {
  double seconds = 0;
  long nonZeros = 0;
  long bytes = -1;  // the peak beyond what the process held before
};

// A stream of `components` components set up alone; the instance goes untimed.
StreamCost Stream(const std::string& type, int components) {
  const Factory factory = FactoryOf(type);
  Journal::Clear();
  ResetPeak();
  const long before = StatusBytes("VmRSS");
  StreamCost cost;
  auto sheet = std::make_unique<Flowsheet>();
  KZ_ModelType* instance = nullptr;
  const auto start = Clock::now();
  SetUp(*sheet, factory, "S1", Settings{components}, &instance);
  cost.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const long peak = StatusBytes("VmHWM");
  if (before >= 0 && peak >= 0) cost.bytes = peak - before;
  // Counted by the procedure calls, and declared one by one by the equations.
  for (KZ_ModelType* model : Flowsheet::Tree(instance))
    cost.nonZeros += model->m_nonZeroCount + static_cast<long>(Journal::Count(JournalEntry::kAddNonZero, model));
  sheet.reset();
  Journal::Clear();
  return cost;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Records `name`, the figure at `size` in the library column over that at
// `before` in the floor's.
void RecordRatio(const std::string& name, double at, double atBefore, int size, int before) {
  Figure ratio{name, at, atBefore};
  ratio.ratio = ratio.library / ratio.floor;
  ratio.note = "library column: at " + std::to_string(size) + ", floor column: at " + std::to_string(before);
  Record(ratio);
}

// Each sample sets up every size, in an order that turns, so that the load
// of the machine falls on all of them; the medians of the time per item at
// each size.
std::vector<double> MediansPerItem(benchmark::State& state, const std::vector<int>& sizes, double (*setUp)(int)) {
  std::vector<std::vector<double>> each(sizes.size());
  size_t first = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < sizes.size(); ++i) {
      const size_t at = (first + i) % sizes.size();
      each[at].push_back(setUp(sizes[at]) / sizes[at]);
    }
    first = (first + 1) % sizes.size();
  }
  std::vector<double> medians;
  for (const std::vector<double>& times : each) medians.push_back(Median(times));
  return medians;
}

// The time per item at each size, and at the largest over the size before.
void Measure(benchmark::State& state, const std::string& what, const std::vector<int>& sizes, double (*setUp)(int)) {
  const std::vector<double> per = MediansPerItem(state, sizes, setUp);
  auto name = [&](size_t i) { return "set-up per " + what + " of " + std::to_string(sizes[i]); };
  for (size_t i = 0; i < sizes.size(); ++i) Record({name(i), per[i]});
  const size_t large = sizes.size() - 1, small = large - 1;
  RecordRatio(name(large) + " / of " + std::to_string(sizes[small]), per[large], per[small], sizes[large],
              sizes[small]);
}

// Each sample sets up each size; the figures are the medians per non-zero.
void MeasureStream(benchmark::State& state, const std::string& type, const std::vector<int>& sizes) {
  std::vector<std::vector<double>> seconds(sizes.size()), bytes(sizes.size());
  std::vector<long> nonZeros(sizes.size());
  for (auto _ : state)
    for (size_t i = 0; i < sizes.size(); ++i) {
      const StreamCost cost = Stream(type, sizes[i]);
      nonZeros[i] = std::max(cost.nonZeros, 1L);
      seconds[i].push_back(cost.seconds / nonZeros[i]);
      bytes[i].push_back(static_cast<double>(cost.bytes) / nonZeros[i]);
    }
  auto per = [&](size_t i) { return "set-up " + type + " per non-zero at " + std::to_string(sizes[i]); };
  for (size_t i = 0; i < sizes.size(); ++i) {
    Figure figure{per(i), Median(seconds[i])};
    const double memory = Median(bytes[i]);
    figure.note = std::to_string(nonZeros[i]) + " non-zeros; " +
                  (memory >= 0 ? std::to_string(static_cast<long>(memory + 0.5)) + " bytes" : "memory not measured") +
                  " per non-zero";
    Record(figure);
  }
  const size_t large = sizes.size() - 1, small = large - 1;
  RecordRatio(per(large) + " / at " + std::to_string(sizes[small]), Median(seconds[large]), Median(seconds[small]),
              sizes[large], sizes[small]);
}

// The time per item at each size, and each doubling's over that at the size
// before: at most 1 where doubling the input at most doubles the set-up.
void MeasureDoubling(benchmark::State& state, const std::string& what, const std::vector<int>& sizes,
                     double (*setUp)(int)) {
  const std::vector<double> per = MediansPerItem(state, sizes, setUp);
  auto name = [&](size_t i) { return "set-up per " + what + " at " + std::to_string(sizes[i]); };
  for (size_t i = 0; i < sizes.size(); ++i) Record({name(i), per[i]});
  for (size_t i = 1; i < sizes.size(); ++i)
    RecordRatio(name(i) + " / at " + std::to_string(sizes[i - 1]), per[i], per[i - 1], sizes[i], sizes[i - 1]);
}

// A stream's set-up per non-zero at each size, and at the largest over the
// smallest: about 1 where the cost per non-zero does not grow.
void MeasureNonZeros(benchmark::State& state, const std::string& type, const std::vector<int>& sizes) {
  std::vector<std::vector<double>> seconds(sizes.size());
  std::vector<long> nonZeros(sizes.size());
  for (auto _ : state)
    for (size_t i = 0; i < sizes.size(); ++i) {
      const StreamCost cost = Stream(type, sizes[i]);
      nonZeros[i] = std::max(cost.nonZeros, 1L);
      seconds[i].push_back(cost.seconds / nonZeros[i]);
    }
  auto per = [&](size_t i) { return "set-up " + type + " per non-zero of " + std::to_string(sizes[i]); };
  for (size_t i = 0; i < sizes.size(); ++i) {
    Figure figure{per(i) + " components", Median(seconds[i])};
    figure.note = std::to_string(nonZeros[i]) + " non-zeros";
    Record(figure);
  }
  const size_t large = sizes.size() - 1;
  RecordRatio(per(large) + " / of " + std::to_string(sizes[0]), Median(seconds[large]), Median(seconds[0]),
              sizes[large], sizes[0]);
}

// Each sample sets up `library` and `floor` at each size, in turn; the
// figures are the medians of the processor time, which the bound is in,
// each named `name` and the size. Each timed run follows one of its own,
// untimed, which meets the memory that the smaller set-up before gave back:
// else the run that came first at a size would pay for it alone.
void MeasureAgainst(benchmark::State& state, const std::string& name, const std::vector<int>& sizes,
                    double (*library)(int), double (*floor)(int), const std::string& note) {
  std::vector<std::vector<double>> libraries(sizes.size()), floors(sizes.size());
  for (auto _ : state)
    for (size_t i = 0; i < sizes.size(); ++i) {
      library(sizes[i]);
      libraries[i].push_back(library(sizes[i]));
      floor(sizes[i]);
      floors[i].push_back(floor(sizes[i]));
    }
  for (size_t i = 0; i < sizes.size(); ++i) {
    Figure figure{"set-up of " + std::to_string(sizes[i]) + name, Median(libraries[i]), Median(floors[i])};
    figure.ratio = figure.library / figure.floor;
    figure.note = note;
    Record(figure);
  }
}

// The configuration with every value refused against every value valid.
double ValuesRefusedInProcessorTime(int size) {
  return Counted("ZOVRXNBASECFG", Reactions(size, "-1"), ProcessorSeconds);
}
double ValuesGivenInProcessorTime(int size) { return Counted("ZOVRXNBASECFG", Reactions(size, "1"), ProcessorSeconds); }

// The sizes of a doubling row: 250 to 2,000, or 25 to 200 once.
std::vector<int> Doublings() {
  return Once() ? std::vector<int>{25, 50, 100, 200} : std::vector<int>{250, 500, 1000, 2000};
}

void RegisterDoubling(const std::string& what, double (*setUp)(int), const std::vector<int>& sizes = Doublings()) {
  bench::Register(
      "doubling of set-up per " + what, [=](benchmark::State& state) { MeasureDoubling(state, what, sizes, setUp); },
      3);
}

void Register(const std::string& what, std::vector<int> sizes, double (*setUp)(int)) {
  // Once, the sizes are ten times smaller.
  if (Once())
    for (int& size : sizes) size = std::max(1, size / 10);
  bench::Register(
      "growth of set-up per " + what, [=](benchmark::State& state) { Measure(state, what, sizes, setUp); }, 3);
}

void RegisterStream(const std::string& type) {
  // Once, the sizes are ten times smaller.
  const std::vector<int> sizes = Once() ? std::vector<int>{10, 100} : std::vector<int>{100, 1000};
  bench::Register(
      "growth of set-up per non-zero of " + type, [=](benchmark::State& state) { MeasureStream(state, type, sizes); },
      3);
}
}  // namespace

void RegisterGrowth() {
  RegisterStream("MATERIALSTREAM");
  RegisterStream("POLYMERSTREAM");
  Register("stream in a flowsheet", {1, 100, 1000}, Streams);
  Register("component of a port", {2000, 20000}, Components);
  Register("size interval of a port", {1000, 10000}, Intervals);
  Register("configuration of a reaction container", {1000, 10000}, Configurations);
  Register("subclass of a class parameter union", {1000, 10000}, Subclasses);
  Register("class of a reaction configuration", {1000, 10000}, Classes);
  bench::Register(
      "doubling of set-up per non-zero of MATERIALSTREAM",
      [](benchmark::State& state) { MeasureNonZeros(state, "MATERIALSTREAM", Doublings()); }, 3);
  RegisterDoubling("name in a set", NamesInASet);
  RegisterDoubling("value given", ValuesGiven);
  RegisterDoubling("value refused", ValuesRefused);
  RegisterDoubling("element given a value", ElementsGivenAValue);
  RegisterDoubling("element refusing a set", ElementsRefusingASet);
  RegisterDoubling("class of a reaction configuration over A, B, 1 and 01", ClassesOverNamesOfOneNumber);
  RegisterDoubling("reaction in the check of a configuration's listed reactions", CheckOfListedReactions);
  RegisterDoubling("reaction in RXNLIST's row check", CheckOfTheReactionList);
  RegisterDoubling("salt reaction of an electrolyte flash over a refused NSRXN", SaltReactionsOfARefusedNsrxn);
  // A configuration's components, 1,000 to 4,000 (100 to 400 once).
  const std::vector<int> components = Once() ? std::vector<int>{100, 200, 400} : std::vector<int>{1000, 2000, 4000};
  RegisterDoubling("component of a reaction's phase", ComponentsOfAReactionsPhase, components);
  RegisterDoubling("component of the active phase", ComponentsOfTheActivePhase, components);
  bench::Register(
      "set-up of values refused against values valid",
      [](benchmark::State& state) {
        MeasureAgainst(state, " values refused / of as many valid",
                       Once() ? std::vector<int>{100, 200} : std::vector<int>{1000, 2000}, ValuesRefusedInProcessorTime,
                       ValuesGivenInProcessorTime, "library column: refused, floor column: valid");
      },
      7);
  // A polymer stream's segments, 100 to 800 (10 to 80 once), a port's set
  // checked against them; its sites, 2,000 (200 once), the outlet's checked.
  const std::vector<int> segments = Once() ? std::vector<int>{10, 20, 40, 80} : std::vector<int>{100, 200, 400, 800};
  RegisterDoubling("segment of a polymer stream, its outlet lacking one", SegmentsOfAnOutletLackingOne, segments);
  RegisterDoubling("segment of a polymer stream, its inlet lacking one", SegmentsOfAnInletLackingOne, segments);
  bench::Register(
      "set-up of a polymer stream's sites, its outlet lacking one against none given",
      [](benchmark::State& state) {
        MeasureAgainst(state, " sites, the outlet lacking one / none given", {Once() ? 200 : 2000},
                       SitesOfAnOutletLackingOne, SitesOfTheStream,
                       "library column: the outlet lacking one, floor column: none given");
      },
      5);
}

}  // namespace bench
