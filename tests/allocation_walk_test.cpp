// Every type with an exported factory, every port type and a procedure-call
// statement, created and set up over two components, a set-up whose input
// a type refuses, and then each procedure call asked for its residuals and
// Jacobian once, while one allocation fails: the k-th of the host allocator,
// for every k, or the k-th call of operator new by the host's own
// containers, for a sample of k (for every k in the refused set-up). No run
// crashes or leaks a block, and every run in which an allocation failed
// ends failed, as memory that runs out anywhere fails the driver's run:
// none ends as the run that failed nothing does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "frame/create.h"
#include "kz_diagnostic.h"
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

// How a run ends, as the driver's exit status tells: set up; the user's
// input refused; or failed inside (memory ran out anywhere, the instance was
// not made or its set-up failed), as a run whose procedure calls, asked
// after the set-up, fail a request also ends.
enum class End { kSetUp, kRefused, kFailed };

std::ostream& operator<<(std::ostream& out, End end) {
  return out << (end == End::kSetUp ? "set up" : end == End::kRefused ? "with its input refused" : "failed");
}

struct Subject {
  std::string name;
  std::function<KZ_ModelType*()> create;  // with one reference taken, or null
  // The user's input beyond the two components, if any, and how the run
  // that failed nothing ends over it.
  std::function<bool(Flowsheet&, KZ_ModelType*)> give = nullptr;
  End unfailed = End::kSetUp;
  // Whether the walk fails every call of operator new, not a sample.
  bool everyContainerCall = false;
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
  // A count above what its type builds, refused and put back: the set-up
  // goes on over the value before.
  subjects.push_back({"SIGNALSELECTOR_REFUSING_NSIGNAL", [] { return CreateByFactory("SIGNALSELECTOR"); },
                      [](Flowsheet& sheet, KZ_ModelType* selector) {
                        return sheet.SetValue(selector, "NSIGNAL", "20000");
                      },
                      End::kRefused, true});
  // A stream class that is none, input the stream refuses as it stands: its
  // equations fail, for the reason the refusal gave.
  subjects.push_back({"MATERIALSTREAM_REFUSING_ITS_CLASS", [] { return CreateByFactory("MATERIALSTREAM"); },
                      [](Flowsheet& sheet, KZ_ModelType* stream) {
                        return sheet.Link(stream) == 0 && sheet.SetValue(stream, "GLOBALSTREAMCLASS", "Bogus");
                      },
                      End::kRefused});
  // A polymer stream whose feed is given segments that lack one its rows
  // read: the check of the port's sets refuses them, the stream stopping.
  subjects.push_back({"POLYMERSTREAM_REFUSING_AN_INLET_SET", [] { return CreateByFactory("POLYMERSTREAM"); },
                      [](Flowsheet& sheet, KZ_ModelType* stream) {
                        // Made in the run that fails nothing, which comes first: the
                        // test's own values take no memory in the runs that fail.
                        static const KZ_StrSetValue polymer("METHANE\""), segments("S1\"S2\""),
                            attributes("ZMOM\"SFLOW\"");
                        static const std::string carriesPolymer = "POLYMER_IN_STREAM";
                        return sheet.SetComponentOption(stream, "Polymer", polymer) &&
                               sheet.SetComponentOption(stream, "Segments", segments) &&
                               sheet.SetComponentOption(stream, "POLY-ATT", attributes) &&
                               sheet.SetValue(stream, carriesPolymer, "Yes") &&
                               sheet.SetValue(stream, "IN_F.SEGMENTS", "S1");
                      },
                      End::kRefused});
  return subjects;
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
  // Whether the call it was made to fail has failed.
  bool Failed() const { return pending_ < 0; }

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

End SetUpOnce(const Subject& subject, HostCalls& host) {
  Journal::Clear();
  const int outOfMemory = ::host::OutOfMemoryCount();
  const long blocksRefused = ::host::BlocksRefused();
  Flowsheet sheet;
  const std::vector<std::string> components = {"WATER", "METHANE"};
  KZ_ModelType* instance = nullptr;
  try {
    instance = host([&] { return sheet.Add("X", subject.create()); });
  } catch (const std::bad_alloc&) {
    // A factory passes on what its constructors throw, having freed what they made.
  }
  if (!instance) return End::kFailed;
  const bool setUp = host([&] {
    return sheet.SetComponents(instance, components) && (!subject.give || subject.give(sheet, instance)) &&
           sheet.SetUp(instance);
  });
  std::string answers;
  const bool answered = !setUp || AskEveryCall(instance, host, answers);
  if (::host::OutOfMemoryCount() != outOfMemory || ::host::BlocksRefused() != blocksRefused || !answered)
    return End::kFailed;
  if (sheet.UserValueRefused()) return End::kRefused;
  return setUp ? End::kSetUp : End::kFailed;
}

// A routine that returns derivatives, asked for its residuals while the
// storage for those derivatives cannot be obtained, fails that request; the
// next requests, with memory again, give the rows of a call that never failed.
TEST(DerivativeStorage, ARequestWithoutItFailsAndTheNextOneRecovers) {
  KZ_RoutineLibraries::SetSearchFolder(ROUTINE_LIBRARY_DIR);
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
  void SetUp() override { KZ_RoutineLibraries::SetSearchFolder(ROUTINE_LIBRARY_DIR); }
  void TearDown() override {
    host_test::FailAllocationAfter(-1);
    failing_new::FailAfter(-1);
    HostLinks::Clear();
  }
};

TEST_P(AllocationWalk, EveryFailedAllocationFailsTheRun) {
  const Subject& subject = GetParam();
  const long live = host_test::LiveBlocks();
  const long before = host_test::AllocationCalls();
  HostCalls host;
  ASSERT_EQ(SetUpOnce(subject, host), subject.unfailed) << subject.name << " without failures";
  const long allocations = host_test::AllocationCalls() - before;
  ASSERT_EQ(host_test::LiveBlocks(), live);
  ASSERT_GT(allocations, 0);

  for (long k = 0; k < allocations; ++k) {
    const long calls = host_test::AllocationCalls();
    host_test::FailAllocationAfter(k);
    const End end = SetUpOnce(subject, host);
    host_test::FailAllocationAfter(-1);
    EXPECT_EQ(host_test::LiveBlocks(), live) << subject.name << ": allocation " << k << " failed";
    if (host_test::AllocationCalls() - calls > k) {
      EXPECT_EQ(end, End::kFailed) << subject.name << ": allocation " << k << " failed, yet the run ends " << end;
    }
  }
}

// The host's own containers (journal, sets, arrays, links) throw when memory
// runs out: the calls of operator new made within the host's calls fail in
// turn, every one or a sample evenly spread, the first and the last among
// them.
TEST_P(AllocationWalk, EveryFailedContainerAllocationFailsTheRun) {
  const Subject& subject = GetParam();
  HostCalls unfailedCalls;
  ASSERT_EQ(SetUpOnce(subject, unfailedCalls), subject.unfailed) << subject.name << " without failures";
  const long calls = unfailedCalls.Made();
  ASSERT_GT(calls, 0);

  const long step = subject.everyContainerCall ? 1 : std::max(1L, calls / kContainerSites);
  for (long k = 0; k < calls; k = k + step < calls || k == calls - 1 ? k + step : calls - 1) {
    const long live = host_test::LiveBlocks();
    HostCalls host(k);
    const End end = SetUpOnce(subject, host);
    EXPECT_EQ(host_test::LiveBlocks(), live) << subject.name << ": operator new " << k << " failed";
    if (host.Failed()) {
      EXPECT_EQ(end, End::kFailed) << subject.name << ": operator new " << k << " failed, yet the run ends " << end;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, AllocationWalk, ::testing::ValuesIn(Subjects()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
