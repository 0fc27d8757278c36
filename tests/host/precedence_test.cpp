// Which value a member keeps when several parties give it one: the user over
// every default assignment; an owner's (smaller context) over the type's own
// (larger context) in either order; at one context the later assignment.
#include <gtest/gtest.h>

#include <vector>

#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "kz_varparam.h"

namespace {

// One call on the parameter under test. The context and status count only for an assignment: a
// user step passes just its value to AssignUser and checks nothing it returns.
struct Step {
  enum By { kUser, kAssignment } by;
  double value;
  int context = 0;
  KZ_AssignStatus status = KZ_AssignDone;  // what an assignment expects back
};

// Each case plays its steps in order on a fresh parameter, checking the status of every assignment
// and the value left at the end. In the second case 1.0 at context 2 is done, then 5.0 at context
// 1 replaces it; in the third the 5.0 comes first, so the 1.0 must come back overruled.
TEST(ValuePrecedence, FinalValueWhateverTheOrder) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    double expected;
  };
  const Step::By user = Step::kUser, assign = Step::kAssignment;
  const std::vector<Case> cases = {
      {"any assignment beats the system default", {{assign, 2.0, 3}}, 2.0},
      {"owner after the type's own", {{assign, 1.0, 2}, {assign, 5.0, 1}}, 5.0},
      {"owner before the type's own", {{assign, 5.0, 1}, {assign, 1.0, 2, KZ_AssignOverruled}}, 5.0},
      {"three levels, innermost first", {{assign, 1.0, 3}, {assign, 2.0, 2}, {assign, 3.0, 1}}, 3.0},
      {"three levels, outermost first",
       {{assign, 3.0, 1}, {assign, 2.0, 2, KZ_AssignOverruled}, {assign, 1.0, 3, KZ_AssignOverruled}},
       3.0},
      {"same context: the later wins", {{assign, 1.0, 2}, {assign, 7.0, 2}}, 7.0},
      {"a rerun keeps the owner's value",
       {{assign, 5.0, 1}, {assign, 1.0, 2, KZ_AssignOverruled}, {assign, 5.0, 1}, {assign, 1.0, 2, KZ_AssignOverruled}},
       5.0},
      {"the user before any default",
       {{user, 9.0}, {assign, 1.0, 0, KZ_AssignOverruled}, {assign, 2.0, 1, KZ_AssignOverruled}},
       9.0},
      {"the user after a default", {{assign, 1.0, 0}, {user, 9.0}, {assign, 2.0, 0, KZ_AssignOverruled}}, 9.0},
      {"the user's later value replaces the user's earlier one", {{user, 9.0}, {user, 4.0}}, 4.0},
  };
  for (const auto& c : cases) {
    KZ_REALPARAMETER p;
    for (const auto& s : c.steps) {
      if (s.by == Step::kUser) {
        p.AssignUser(YWValue(s.value));
        continue;
      }
      // After the value come context, level and ordinal. Level and ordinal stay fixed, so that
      // only the context and the order of the steps can decide.
      KZ_Value value(s.value, s.context, 0, 1);
      EXPECT_EQ(p.Assign(&value), s.status) << c.what;
    }
    EXPECT_EQ(p.v(), c.expected) << c.what;
  }
}

// The third assignment gives the type's own value again: it must be refused now although it was
// accepted while nothing stronger was there.
TEST(ValuePrecedence, AttributesFollowTheSameRules) {
  KZ_REALVARIABLE w;
  KZ_Value typeOwn(KZ_SpecType(4), 2, 0, 2);
  KZ_Value owner(KZ_SpecType(1), 1, 1, 4);
  EXPECT_EQ(w.SPEC().Assign(&typeOwn), KZ_AssignDone);
  EXPECT_EQ(w.SPEC().Assign(&owner), KZ_AssignDone);
  EXPECT_EQ(w.SPEC().Assign(&typeOwn), KZ_AssignOverruled);
  EXPECT_EQ(w.SPEC().v(), KZ_SpecType(1));
}

// The journal is shared by all tests in the process, so it is cleared first. An entry keeps the
// value as it was given: 3600 stays an integer there although the variable reads it back as
// 3600.0.
TEST(ValuePrecedence, JournalKeepsEveryAssignmentWithItsTags) {
  Journal::Clear();
  KZ_REALVARIABLE w;
  KZ_Value first(3600, 2, -1, 1);
  KZ_Value second(10.0, 3, 0, 7);
  w.Assign(&first);
  w.Assign(&second);
  auto entries = Journal::Of(JournalEntry::kAssign);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].object, &w);
  EXPECT_EQ(entries[0].valueKind, KZ_Value::kInteger);
  EXPECT_EQ(entries[0].value.ValueType(), YWValue::kInteger);
  EXPECT_EQ(entries[0].context, 2);
  EXPECT_EQ(entries[0].level, -1);
  EXPECT_EQ(entries[0].ordinal, 1);
  EXPECT_EQ(entries[0].a, 1);
  EXPECT_EQ(entries[1].valueKind, KZ_Value::kReal);
  EXPECT_EQ(entries[1].ordinal, 7);
  EXPECT_EQ(entries[1].a, 0);  // overruled by the smaller context
  EXPECT_EQ(w.v(), 3600.0);
}

// The diagnostic count runs on across tests, so the check is on the difference, not on a fixed
// number.
TEST(ValuePrecedence, NullValueIsRefusedAndReported) {
  KZ_REALPARAMETER p;
  int before = host::DiagnosticCount();
  EXPECT_EQ(p.Assign(nullptr), KZ_AssignRefused);
  EXPECT_EQ(host::DiagnosticCount(), before + 1);
  EXPECT_FALSE(p.IsAssigned());
}

}  // namespace
