// The host's own containers (journal, sets, arrays) running out of memory
// under each of the flowsheet's entry points: the call fails with a report
// of it instead of ending the process, nothing is left behind, and the
// flowsheet is still torn down cleanly. The user's input goes to a material
// stream; the set-up walked is a heat stream's, every call of it; linking
// is a material stream's and an assay's. A solver's requests after the
// set-up never throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "kz_procedure.h"
#include "kz_refs.h"
#include "support/build_paths.h"
#include "support/failing_new.h"
#include "support/host_session.h"

namespace {

struct EntryPoint {
  const char* what;
  std::function<bool(Flowsheet&, KZ_ModelType*)> call;
  const char* type = "MATERIALSTREAM";
  bool linkedBefore = true;
};

// The arguments are made before any failure is armed.
const std::vector<std::string> kOutOfMemoryComponents = {"WATER", "METHANE", "ETHANE"};
const std::string kPath = "T", kValue = "300", kListName = "NC1";
const EntryPoint kEntryPoints[] = {
    {"giving a component list",
     [](Flowsheet& sheet, KZ_ModelType* stream) { return sheet.SetComponents(stream, kOutOfMemoryComponents); }},
    {"setting a value", [](Flowsheet& sheet, KZ_ModelType* stream) { return sheet.SetValue(stream, kPath, kValue); }},
    {"defining a component list",
     [](Flowsheet& sheet, KZ_ModelType*) { return sheet.DefineComponentList(kListName, kOutOfMemoryComponents); }},
    {"setting up", [](Flowsheet& sheet, KZ_ModelType* stream) { return sheet.SetUp(stream); }, "HEATSTREAM"},
    // Globals, replaceable members and the objects that stand in for externals.
    {"linking references", [](Flowsheet& sheet, KZ_ModelType* model) { return sheet.Link(model) == 0; },
     "MATERIALSTREAM", false},
    {"linking references", [](Flowsheet& sheet, KZ_ModelType* model) { return sheet.Link(model) == 0; }, "ASSAY",
     false},
};

// An instance of the entry's type over two components, linked unless linking
// is what the entry does; then the entry point with
// its k-th call of operator new failing (none when k is negative): whether
// it succeeded, whether it reported running out of memory, how many calls
// of operator new it made, and whether the k-th came.
struct Outcome {
  bool succeeded, reported;
  long calls;
  bool failed;
};
Outcome RunFailing(const EntryPoint& entry, long k) {
  Journal::Clear();
  Flowsheet sheet;
  KZ_ModelType* stream = sheet.Add("S1", CreateByFactory(entry.type));
  EXPECT_NE(stream, nullptr);
  if (!stream) return {false, false, 0, false};
  if (entry.linkedBefore) sheet.Link(stream);
  sheet.SetComponents(stream, {"WATER", "METHANE"});
  const int outOfMemory = host::OutOfMemoryCount();
  const long before = failing_new::Calls();
  failing_new::FailAfter(k);
  const bool succeeded = entry.call(sheet, stream);
  const bool failed = k >= 0 && !failing_new::Armed();
  failing_new::FailAfter(-1);
  return {succeeded, host::OutOfMemoryCount() > outOfMemory, failing_new::Calls() - before, failed};
}

// Sixty or so of the entry point's calls of operator new fail in turn, the
// first and the last among them.
TEST(HostOutOfMemory, EachEntryPointFailsWithAReportAndLeavesNothingBehind) {
  for (const EntryPoint& entry : kEntryPoints) {
    SCOPED_TRACE(entry.what);
    const long live = host_test::LiveBlocks();
    ::testing::internal::CaptureStderr();
    const Outcome unfailed = RunFailing(entry, -1);
    const std::string unfailedText = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(unfailed.succeeded && !unfailed.reported) << unfailedText;
    ASSERT_GT(unfailed.calls, 0);
    const long step = std::max(1L, unfailed.calls / 60);
    for (long k = 0; k < unfailed.calls;
         k = k + step < unfailed.calls || k == unfailed.calls - 1 ? k + step : unfailed.calls - 1) {
      ::testing::internal::CaptureStderr();
      const Outcome outcome = RunFailing(entry, k);
      const std::string reported = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(host_test::LiveBlocks(), live) << "operator new " << k << " failed";
      if (!outcome.failed) continue;  // a later run may need fewer
      EXPECT_FALSE(outcome.succeeded) << "operator new " << k << " failed";
      EXPECT_TRUE(outcome.reported) << "operator new " << k << " failed";
      EXPECT_NE(reported.find("no memory"), std::string::npos) << reported;
    }
    HostLinks::Clear();
  }
}

// A flash set up afresh, then asked for its residuals and its Jacobian while
// the k-th call of operator new that the requests make fails (none when k
// is negative): what they wrote, whether both answered, and whether the
// k-th came. Neither request may throw.
struct Answers {
  std::vector<double> values;
  bool answered, failed;
};
Answers AskFailing(long k) {
  Journal::Clear();
  Flowsheet sheet;
  KZ_ModelType* flash = sheet.Add("F", CreateByFactory("PROPS_VAPOR"));
  EXPECT_TRUE(flash && sheet.SetComponents(flash, kOutOfMemoryComponents) && sheet.SetUp(flash));
  if (!flash) return {{}, false, false};
  KZ_ProcedureCalls& calls = flash->ProcedureCalls();
  std::vector<double> residuals(calls.ResidualCount()), jacobian(calls.JacobianCount());
  int residualsResult = -1, jacobianResult = -1, index = 0;
  failing_new::FailAfter(k);
  EXPECT_NO_THROW(residualsResult = calls.Residuals(residuals.data(), index)) << "operator new " << k << " failed";
  index = 0;
  EXPECT_NO_THROW(jacobianResult = calls.Jacobian(jacobian.data(), index)) << "operator new " << k << " failed";
  const bool failed = k >= 0 && !failing_new::Armed();
  failing_new::FailAfter(-1);
  residuals.insert(residuals.end(), jacobian.begin(), jacobian.end());
  return {residuals, residualsResult >= 0 && jacobianResult >= 0, failed};
}

// The routines a request calls, and the marks the host records around a
// properties call, run out of memory in turn.
TEST(HostOutOfMemory, ASolversRequestAnswersAsEverOrFailsButNeverThrows) {
  KZ_RoutineLibraries::SetSearchFolder(ROUTINE_LIBRARY_DIR);
  const long live = host_test::LiveBlocks();
  ::testing::internal::CaptureStderr();
  const Answers plain = AskFailing(-1);
  ASSERT_TRUE(plain.answered) << ::testing::internal::GetCapturedStderr();
  ::testing::internal::GetCapturedStderr();
  for (long k = 0;; ++k) {
    ::testing::internal::CaptureStderr();
    const Answers answers = AskFailing(k);
    ::testing::internal::GetCapturedStderr();
    if (answers.answered) {
      EXPECT_EQ(answers.values, plain.values) << "operator new " << k << " failed";
    }
    EXPECT_EQ(host_test::LiveBlocks(), live) << "operator new " << k << " failed";
    if (!answers.failed) break;  // every call of the requests has failed once
  }
  HostLinks::Clear();
}

}  // namespace
