// Every type with an exported factory, every port type and a procedure-call
// statement, created and set up over two components, and then each
// procedure call asked for its residuals and Jacobian once, while one
// allocation fails: the k-th of the host allocator, for every k, or the k-th
// call of operator new by the host's own containers, for a sample of k. No
// run crashes or leaks a block, and a run that reports success has the
// transcript of the run that failed nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "frame/create.h"
#include "kz_evaluator.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "kz_procedure.h"
#include "kz_refs.h"
#include "library/library_types.h"
#include "library/port_types.h"
#include "support/build_paths.h"
#include "support/failing_new.h"
#include "support/host_session.h"
#include "support/walker_types.h"

namespace {

struct Subject {
  std::string name;
  std::function<KZ_ModelType*()> create;  // with one reference taken, or null
};

void PrintTo(const Subject& subject, std::ostream* out) { *out << subject.name; }

template <class T>
KZ_ModelType* CreateWithReference() {
  T* instance = CreateForHost<T>(true);
  if (instance) instance->AddRef();
  return instance;
}

std::vector<Subject> Subjects() {
  std::vector<Subject> subjects = {
#define LIBRARY_TYPE(NAME, KIND, ...) {#NAME, [] { return CreateByFactory(#NAME); }},
#include "library/library_types.def"
#define PORT_TYPE(NAME, ...) {#NAME, CreateWithReference<KZ_##NAME>},
#include "library/port_types.def"
  };
  subjects.push_back({"TESTCALLER", CreateWithReference<KZ_TESTCALLER>});
  // A reaction configuration with one reaction holds a reaction union, which
  // links its references to the configuration, and the union's record.
  subjects.push_back({"ZOVRXNCFG_WITH_R1", [] {
                        KZ_ModelType* cfg = CreateByFactory("ZOVRXNCFG");
                        if (!cfg) return cfg;
                        try {
                          static_cast<KZ_ZOVRXNCFG*>(cfg)->RXNSET.AssignUser(KZ_StrSetValue("R1\""));
                        } catch (...) {
                          cfg->Release();
                          throw;
                        }
                        return cfg;
                      }});
  return subjects;
}

// The path of the object a journal entry names as it stands now; "-" once
// that object is gone. Entries of an earlier round name elements made again
// since, whose addresses other objects may have taken, as the heap that
// earlier runs left behind decides; and the journal keeps the paths of
// objects gone only while memory lasts.
std::string StandingPath(const JournalEntry& e, const KZ_ModelType* root) {
  return e.NamesLiveObject() ? e.object->PathFrom(root) : "-";
}

// What the host was told, in order, as paths and values: registrations,
// assignments, index sets, and every equation in written form.
std::string Transcript(KZ_ModelType* root) {
  std::string text;
  for (const JournalEntry& e : Journal::Entries()) {
    switch (e.kind) {
      case JournalEntry::kRegister:
        text += "R " + StandingPath(e, root) + " " + e.description.value_or("-") + " " + std::to_string(e.a) + "\n";
        break;
      case JournalEntry::kAssign:
      case JournalEntry::kInitIndexSet:
        text += "A " + StandingPath(e, root) + " " + std::to_string(e.ordinal) + " " + e.value.Text() + " " +
                std::to_string(e.a) + "\n";
        break;
      default:
        break;
    }
  }
  for (KZ_ModelType* model : Flowsheet::Tree(root))
    for (const RecordedEquation& eq : model->Equations())
      text += "E " + model->PathFrom(root) + " " + eq.name + " " + std::to_string(eq.block) + ": " +
              host::RenderTokens(eq.tokens, model) + "\n";
  return text;
}

// The calls a run makes of the library and the host. A run that fails the
// k-th call of operator new counts among these calls only: the test's own
// work between them allocates freely.
class HostCalls {
 public:
  explicit HostCalls(long failAfter = -1) : pending_(failAfter) {}

  template <class Call>
  auto operator()(Call call) {
    const Window window(*this);
    return call();
  }
  // Calls of operator new made within them.
  long Made() const { return made_; }

 private:
  struct Window {
    explicit Window(HostCalls& calls) : calls(calls), before(failing_new::Calls()) {
      failing_new::FailAfter(calls.pending_);
    }
    ~Window() {
      calls.pending_ = failing_new::FailAfter(-1);
      calls.made_ += failing_new::Calls() - before;
    }
    HostCalls& calls;
    const long before;
  };
  long pending_, made_ = 0;
};

// Every procedure call of the tree asked for its residuals and its Jacobian
// once, as a solver would after the set-up: what each request returned and
// wrote. False when a request failed.
bool AskEveryCall(KZ_ModelType* root, HostCalls& host, std::string& text) {
  bool answered = true;
  for (KZ_ModelType* model : Flowsheet::Tree(root)) {
    KZ_ProcedureCalls& calls = model->ProcedureCalls();
    if (calls.Calls().empty()) continue;
    std::vector<double> residuals(calls.ResidualCount()), jacobian(calls.JacobianCount());
    int index = 0;
    const int residualResult = host([&] { return calls.Residuals(residuals.data(), index); });
    index = 0;
    const int jacobianResult = host([&] { return calls.Jacobian(jacobian.data(), index); });
    answered = answered && residualResult >= 0 && jacobianResult >= 0;
    text += "Q " + model->PathFrom(root) + " " + std::to_string(residualResult) + " " + std::to_string(jacobianResult);
    for (double value : residuals) text += " " + std::to_string(value);
    text += " /";
    for (double value : jacobian) text += " " + std::to_string(value);
    text += "\n";
  }
  return answered;
}

struct WalkOutcome {
  bool made = false, setUp = false;
  std::string transcript;
};

WalkOutcome SetUpOnce(const Subject& subject, HostCalls& host) {
  Journal::Clear();
  WalkOutcome outcome;
  Flowsheet sheet;
  const std::vector<std::string> components = {"WATER", "METHANE"};
  KZ_ModelType* instance = nullptr;
  try {
    instance = host([&] { return sheet.Add("X", subject.create()); });
  } catch (const std::bad_alloc&) {
    // A factory passes on what its constructors throw, having freed what they made.
  }
  outcome.made = instance != nullptr;
  if (!instance) return outcome;
  outcome.setUp = host([&] { return sheet.SetComponents(instance, components) && sheet.SetUp(instance); });
  if (!outcome.setUp) return outcome;
  outcome.transcript = Transcript(instance);
  outcome.setUp = AskEveryCall(instance, host, outcome.transcript);
  return outcome;
}

// A routine that returns derivatives, asked for its residuals while the
// storage for those derivatives cannot be obtained, fails that request; the
// next requests, with memory again, give the rows of a call that never failed.
TEST(DerivativeStorage, ARequestWithoutItFailsAndTheNextOneRecovers) {
  KZ_RoutineLibraries::SetSearchPath(ROUTINE_LIBRARY_DIR);
  const long live = host_test::LiveBlocks();
  for (const char* type : {"PROPS_VAPOR", "PROPS_LIQUID"}) {
    auto answers = [&](bool starve) {
      HostCalls host;
      Flowsheet sheet;
      KZ_ModelType* instance = sheet.Add("X", CreateByFactory(type));
      EXPECT_TRUE(instance && sheet.SetComponents(instance, {"WATER", "METHANE"}) && sheet.SetUp(instance)) << type;
      std::string text;
      if (!instance) return text;
      if (starve) {
        host_test::FailNextAllocations(1);
        std::string starved;
        EXPECT_FALSE(AskEveryCall(instance, host, starved)) << type << " answered without its derivatives: " << starved;
        host_test::FailNextAllocations(0);
      }
      EXPECT_TRUE(AskEveryCall(instance, host, text)) << type;
      return text;
    };
    const std::string plain = answers(false);
    EXPECT_NE(plain.find("Q "), std::string::npos) << type << " has no procedure call";
    EXPECT_EQ(answers(true), plain) << type;
  }
  HostLinks::Clear();
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

// How many calls of operator new each type's walk fails, at most.
constexpr long kContainerSites = 40;

class AllocationWalk : public ::testing::TestWithParam<Subject> {
 protected:
  void SetUp() override { KZ_RoutineLibraries::SetSearchPath(ROUTINE_LIBRARY_DIR); }
  void TearDown() override {
    host_test::FailAllocationAfter(-1);
    failing_new::FailAfter(-1);
    HostLinks::Clear();
  }
};

TEST_P(AllocationWalk, EveryFailedAllocationFailsCleanly) {
  const Subject& subject = GetParam();
  const long live = host_test::LiveBlocks();
  const long before = host_test::AllocationCalls();
  HostCalls host;
  const WalkOutcome unfailed = SetUpOnce(subject, host);
  const long allocations = host_test::AllocationCalls() - before;
  ASSERT_TRUE(unfailed.made && unfailed.setUp) << subject.name << " does not set up without failures";
  ASSERT_EQ(host_test::LiveBlocks(), live);
  ASSERT_GT(allocations, 0);

  for (long k = 0; k < allocations; ++k) {
    host_test::FailAllocationAfter(k);
    const WalkOutcome outcome = SetUpOnce(subject, host);
    host_test::FailAllocationAfter(-1);
    EXPECT_EQ(host_test::LiveBlocks(), live) << subject.name << ": allocation " << k << " failed";
    if (outcome.setUp) {
      EXPECT_EQ(outcome.transcript, unfailed.transcript)
          << subject.name << ": allocation " << k << " failed, yet the set-up reports success";
    }
  }
}

// The host's own containers (journal, sets, arrays, links) throw when memory
// runs out: a sample of the calls of operator new made within the host's
// calls fail in turn, evenly spread, the first and the last among them.
TEST_P(AllocationWalk, EveryFailedContainerAllocationFailsCleanly) {
  const Subject& subject = GetParam();
  HostCalls unfailedCalls;
  const WalkOutcome unfailed = SetUpOnce(subject, unfailedCalls);
  const long calls = unfailedCalls.Made();
  ASSERT_TRUE(unfailed.made && unfailed.setUp) << subject.name << " does not set up without failures";
  ASSERT_GT(calls, 0);

  const long step = std::max(1L, calls / kContainerSites);
  for (long k = 0; k < calls; k = k + step < calls || k == calls - 1 ? k + step : calls - 1) {
    const long live = host_test::LiveBlocks();
    HostCalls host(k);
    const WalkOutcome outcome = SetUpOnce(subject, host);
    EXPECT_EQ(host_test::LiveBlocks(), live) << subject.name << ": operator new " << k << " failed";
    if (outcome.setUp) {
      EXPECT_EQ(outcome.transcript, unfailed.transcript)
          << subject.name << ": operator new " << k << " failed, yet the set-up reports success";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, AllocationWalk, ::testing::ValuesIn(Subjects()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
