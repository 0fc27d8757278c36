// Every type with an exported factory, every port type and a procedure-call
// statement, created and set up over two components while the k-th
// allocation fails, for every k, and then each procedure call asked for its
// residuals and Jacobian once: no run crashes or leaks a block, and a run
// that reports success has the transcript of the run that failed nothing.
#include <gtest/gtest.h>

#include <functional>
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
#define LIBRARY_TYPE(NAME, KIND) {#NAME, [] { return CreateByFactory(#NAME); }},
#include "library/library_types.def"
#define PORT_TYPE(NAME) {#NAME, CreateWithReference<KZ_##NAME>},
#include "library/port_types.def"
  };
  subjects.push_back({"TESTCALLER", CreateWithReference<KZ_TESTCALLER>});
  // A reaction configuration with one reaction holds a reaction union, which
  // links its references to the configuration, and the union's record.
  subjects.push_back({"ZOVRXNCFG_WITH_R1", [] {
                        KZ_ModelType* cfg = CreateByFactory("ZOVRXNCFG");
                        if (cfg) static_cast<KZ_ZOVRXNCFG*>(cfg)->RXNSET.AssignUser(KZ_StrSetValue("R1\""));
                        return cfg;
                      }});
  return subjects;
}

// What the host was told, in order, as paths and values: registrations,
// assignments, index sets, and every equation in written form. An entry
// names the object it was made for by the path that object had (`root`
// stands alone, so whole paths are paths from it): entries of an earlier
// round name elements made again since, and what now lies at such an
// element's address depends on the heap that earlier runs left behind.
std::string Transcript(KZ_ModelType* root) {
  std::string text;
  for (const JournalEntry& e : Journal::Entries()) {
    switch (e.kind) {
      case JournalEntry::kRegister:
        text += "R " + e.OwnPath() + " " + e.description.value_or("-") + " " + std::to_string(e.a) + "\n";
        break;
      case JournalEntry::kAssign:
      case JournalEntry::kInitIndexSet:
        text += "A " + e.OwnPath() + " " + std::to_string(e.ordinal) + " " + e.value.Text() + " " +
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

// Every procedure call of the tree asked for its residuals and its Jacobian
// once, as a solver would after the set-up: what each request returned and
// wrote. False when a request failed.
bool AskEveryCall(KZ_ModelType* root, std::string& text) {
  bool answered = true;
  for (KZ_ModelType* model : Flowsheet::Tree(root)) {
    KZ_ProcedureCalls& calls = model->ProcedureCalls();
    if (calls.Calls().empty()) continue;
    std::vector<double> residuals(calls.ResidualCount()), jacobian(calls.JacobianCount());
    int index = 0;
    const int residualResult = calls.Residuals(residuals.data(), index);
    index = 0;
    const int jacobianResult = calls.Jacobian(jacobian.data(), index);
    answered = answered && residualResult >= 0 && jacobianResult >= 0;
    text += "Q " + model->PathFrom(root) + " " + std::to_string(residualResult) + " " + std::to_string(jacobianResult);
    for (double value : residuals) text += " " + std::to_string(value);
    text += " /";
    for (double value : jacobian) text += " " + std::to_string(value);
    text += "\n";
  }
  return answered;
}

struct Outcome {
  bool made = false, setUp = false;
  std::string transcript;
};

Outcome SetUpOnce(const Subject& subject) {
  Journal::Clear();
  Outcome outcome;
  Flowsheet sheet;
  KZ_ModelType* instance = sheet.Add("X", subject.create());
  outcome.made = instance != nullptr;
  if (!instance) return outcome;
  outcome.setUp = sheet.SetComponents(instance, {"WATER", "METHANE"}) && sheet.SetUp(instance);
  if (!outcome.setUp) return outcome;
  outcome.transcript = Transcript(instance);
  outcome.setUp = AskEveryCall(instance, outcome.transcript);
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
      Flowsheet sheet;
      KZ_ModelType* instance = sheet.Add("X", CreateByFactory(type));
      EXPECT_TRUE(instance && sheet.SetComponents(instance, {"WATER", "METHANE"}) && sheet.SetUp(instance)) << type;
      std::string text;
      if (!instance) return text;
      if (starve) {
        host_test::FailNextAllocations(1);
        std::string starved;
        EXPECT_FALSE(AskEveryCall(instance, starved)) << type << " answered without its derivatives: " << starved;
        host_test::FailNextAllocations(0);
      }
      EXPECT_TRUE(AskEveryCall(instance, text)) << type;
      return text;
    };
    const std::string plain = answers(false);
    EXPECT_NE(plain.find("Q "), std::string::npos) << type << " has no procedure call";
    EXPECT_EQ(answers(true), plain) << type;
  }
  HostLinks::Clear();
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

class AllocationWalk : public ::testing::TestWithParam<Subject> {
 protected:
  void SetUp() override { KZ_RoutineLibraries::SetSearchPath(ROUTINE_LIBRARY_DIR); }
  void TearDown() override {
    host_test::FailAllocationAfter(-1);
    HostLinks::Clear();
  }
};

TEST_P(AllocationWalk, EveryFailedAllocationFailsCleanly) {
  const Subject& subject = GetParam();
  const long live = host_test::LiveBlocks();
  const long before = host_test::AllocationCalls();
  const Outcome unfailed = SetUpOnce(subject);
  const long allocations = host_test::AllocationCalls() - before;
  ASSERT_TRUE(unfailed.made && unfailed.setUp) << subject.name << " does not set up without failures";
  ASSERT_EQ(host_test::LiveBlocks(), live);
  ASSERT_GT(allocations, 0);

  for (long k = 0; k < allocations; ++k) {
    host_test::FailAllocationAfter(k);
    const Outcome outcome = SetUpOnce(subject);
    host_test::FailAllocationAfter(-1);
    EXPECT_EQ(host_test::LiveBlocks(), live) << subject.name << ": allocation " << k << " failed";
    if (outcome.setUp) {
      EXPECT_EQ(outcome.transcript, unfailed.transcript)
          << subject.name << ": allocation " << k << " failed, yet the set-up reports success";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, AllocationWalk, ::testing::ValuesIn(Subjects()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
