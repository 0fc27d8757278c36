// Set-up of every type with a factory, from the factory to the end of the
// expression pass, against its floor: the host alone receiving the same
// calls (replay/replay.h). Beside the times, the host allocator's calls of the two
// equation passes run again on the set-up instance: the counting pass should
// make none, the expression pass one declaration per procedure-call statement
// and the host's own objects (the call's storage and its equations).
#include <map>
#include <memory>
#include <string>

#include "benchmarks.h"
#include "compare.h"
#include "kz_procedure.h"
#include "replay/replay.h"
#include "set_up.h"

namespace bench {
namespace {

// The equation passes of every model of the tree again, with their
// allocations.
std::string PassAllocations(KZ_ModelType& root) {
  const auto tree = Flowsheet::Tree(&root);
  std::vector<int> nonZeros;
  KZ_ModelType::m_stLastGroup = 0;
  const long counting = AllocationsOf([&] {
    for (KZ_ModelType* model : tree) {
      const int before = model->m_nonZeroCount;
      const size_t declared = Journal::Count(JournalEntry::kAddNonZero, model);
      model->SetUpEquations();
      nonZeros.push_back(model->m_nonZeroCount - before +
                         static_cast<int>(Journal::Count(JournalEntry::kAddNonZero, model) - declared));
    }
  });
  std::vector<std::vector<int>> rows, cols;
  for (int n : nonZeros) {
    rows.emplace_back(n + 1);
    cols.emplace_back(n + 1);
  }
  const size_t mark = Journal::Size();
  const long expression = AllocationsOf([&] {
    for (size_t i = 0; i < tree.size(); ++i) {
      int* r = rows[i].data();
      int* c = cols[i].data();
      tree[i]->JacPattern(r, c, nullptr);
    }
  });
  long calls = 0, equations = 0, storage = 0;
  for (size_t i = mark; i < Journal::Size(); ++i) {
    if (Journal::BriefAt(i).kind != JournalEntry::kProcedure) continue;
    const JournalEntry e = Journal::At(i);
    calls += e.name == "AddProcCall";
    equations += e.name == "Equation";
  }
  // The buffer, the variables and their solver flags; a routine's derivatives
  // wait for its first call.
  for (KZ_ModelType* model : tree) storage += 3 * static_cast<long>(model->ProcedureCalls().Calls().size());
  const long more = expression - calls - equations - storage;
  return "counting pass " + std::to_string(counting) + ", expression pass " + std::to_string(expression) + " = " +
         std::to_string(calls) + " calls + " + std::to_string(storage) + " call storage + " +
         std::to_string(equations) + " equations" + (more ? " + " + std::to_string(more) + " more" : "");
}

// What the replay's journal shows that the set-up's did not, kind by kind:
// nothing where the floor receives the same calls. The journal holds the
// set-up's entries alone.
std::string ReplayDifference(Replay& replay) {
  std::map<int, long> made;
  for (size_t i = 0; i < Journal::Size(); ++i) ++made[Journal::BriefAt(i).kind];
  const size_t mark = Journal::Size();
  replay.Run();
  for (size_t i = mark; i < Journal::Size(); ++i) --made[Journal::BriefAt(i).kind];
  replay.Clear();
  std::string difference;
  for (const auto& [kind, count] : made)
    if (count) difference += " " + std::to_string(kind) + ":" + std::to_string(-count);
  if (replay.Skipped()) difference += " not replayed:" + std::to_string(replay.Skipped());
  return difference.empty() ? "" : "; replay differs (journal kind:calls)" + difference;
}

void Measure(benchmark::State& state, const std::string& figure, const std::string& type, const Settings& settings) {
  const Factory factory = FactoryOf(type);
  if (!factory) {
    state.SkipWithError("no factory");
    return;
  }
  // One set-up, recorded.
  std::unique_ptr<Replay> replay;
  std::string note;
  {
    Journal::Clear();
    Flowsheet sheet;
    KZ_ModelType* instance = nullptr;
    if (!SetUp(sheet, factory, "B1", settings, &instance)) note = "set-up reports a failure; ";
    if (!instance) {
      state.SkipWithError("no instance");
      return;
    }
    std::vector<JournalEntry> recorded;
    recorded.reserve(Journal::Size());
    for (const JournalEntry& e : Journal::Entries()) recorded.push_back(e);
    replay = std::make_unique<Replay>(*instance, recorded);
    const std::string difference = ReplayDifference(*replay);
    note += PassAllocations(*instance) + difference;
  }
  Journal::Clear();

  // The floor's flowsheet holds the named component lists alone.
  std::unique_ptr<Flowsheet> sheet, lists;
  Side library{[&] {
                 sheet = std::make_unique<Flowsheet>();
                 SetUp(*sheet, factory, "B1", settings);
               },
               [&] {
                 sheet.reset();
                 Journal::Clear();
               }};
  Side floor{[&] {
               lists = std::make_unique<Flowsheet>();
               for (const auto& [list, components] : settings.lists) lists->DefineComponentList(list, components);
               replay->Run();
             },
             [&] {
               replay->Clear();
               lists.reset();
               Journal::Clear();
             }};
  Compare(state, figure, library, floor, 2e-3, note);
}

void Register(const std::string& figure, const std::string& type, const Settings& settings) {
  bench::Register(figure, [=](benchmark::State& state) { Measure(state, figure, type, settings); });
}

// A type's default settings; the free-water sub-models take C1 as their water.
Settings DefaultsOf(const std::string& type) {
  Settings settings;
  if (type.rfind("PROPS_FLASH2W", 0) == 0 || type.rfind("PROPS_LWE", 0) == 0) settings.values = {{"WATERID", "C1"}};
  return settings;
}
}  // namespace

void RegisterSetUps() {
#define LIBRARY_TYPE(NAME, KIND, ...) Register("set-up " #NAME, #NAME, DefaultsOf(#NAME));
#include "library/library_types.def"
  const Settings heavy{0,
                       {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                        {"GLOBALRFLOW", "true"},
                        {"GLOBALPDRIVEN", "true"},
                        {"SENSORACTIVE", "Yes"},
                        {"STREAMCLASS", "MCINCPSD"},
                        {"SOLIDSPRESENT", "Yes"},
                        {"PROXANALCOMPS", "COAL"},
                        {"CAUSRECOMPS", "CSOLID"}},
                       {{"NC1", {"COAL"}}, {"CI1", {"CSOLID"}}}};
  for (int n : {1, 10, 100}) {
    const std::string size = " n=" + std::to_string(n);
    Settings plain, loaded = heavy;
    plain.components = loaded.components = n;
    Register("set-up MATERIALSTREAM" + size + " default", "MATERIALSTREAM", plain);
    Register("set-up MATERIALSTREAM" + size + " heavy", "MATERIALSTREAM", loaded);
  }
}

}  // namespace bench
