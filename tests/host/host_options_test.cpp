// The stand-in's options, which make the choices the platform leaves to the
// host otherwise than it makes them: under find-any-index every array's Find
// makes the element of an index outside its sets, the host's arrays and the
// sibling's alike, and the next change of its sets takes it away again;
// under trees-first every tree, the global structures' and the instance's,
// is dimensioned and assigned before any SetUpEquations; under
// instance-first the instance is set up before the global structures.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "kz_array.h"
#include "kz_flowsheet.h"
#include "kz_host_options.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "pellicon.h"

namespace {

template <class Base>
class Parameters : public Base {
 public:
  KZ_Type* NewElement() override { return new (std::nothrow) KZ_REALPARAMETER(true); }
};

// Arrays of one position over numbers and over names, and of the sibling's
// two, over both.
class Owner : public KZ_GENERICMODEL {
 public:
  Owner() {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    NAMES.AddProperty(this, "NAMES", nullptr, KZ_DirNone, false);
    P.AddProperty(this, "P", nullptr, KZ_DirNone, false);
    S.AddProperty(this, "S", nullptr, KZ_DirNone, false);
    NS.AddProperty(this, "NS", nullptr, KZ_DirNone, false);
  }
  void SetDims() override {
    P.SetDim(N);
    S.SetDim(NAMES);
    NS.SetDim(N, NAMES);
  }
  void Give(KZ_Set& set, const KZ_SetValue& value) {
    KZ_Value tagged(value, 0, 0, 1);
    set.Assign(&tagged);
  }
  KZ_INTEGERSET N;
  KZ_STRINGSET NAMES;
  Parameters<KZ_BASE_I> P;
  Parameters<KZ_BASE_S> S;
  Parameters<KZ_BASE_IS> NS;
};

TEST(FindAnyIndex, MakesTheElementOfAnIndexOutsideTheSetsUntilTheSetsChange) {
  struct Case {
    const char* what;
    std::function<KZ_Matrix&(Owner&)> array;
    std::function<KZ_Type*(Owner&)> find;
    std::vector<std::string> index;  // of the element made
    int elements;                    // the sets ask for
  };
  const Case cases[] = {
      {"a number", [](Owner& m) -> KZ_Matrix& { return m.P; }, [](Owner& m) { return m.P.Find(7); }, {"7"}, 2},
      {"a name", [](Owner& m) -> KZ_Matrix& { return m.S; }, [](Owner& m) { return m.S.Find("Z"); }, {"Z"}, 2},
      {"the sibling's, a number outside",
       [](Owner& m) -> KZ_Matrix& { return m.NS; },
       [](Owner& m) { return m.NS.Find(3, "A"); },
       {"3", "A"},
       4},
      {"the sibling's, a name outside",
       [](Owner& m) -> KZ_Matrix& { return m.NS; },
       [](Owner& m) { return m.NS.Find(1, "Z"); },
       {"1", "Z"},
       4},
  };
  for (const bool anyIndex : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (anyIndex ? ", find-any-index" : ""));
      const host::ScopedHostOptions options({.findAnyIndex = anyIndex});
      Owner m;
      m.SetDims();
      m.Give(m.N, KZ_IntSetValue(1, 2));
      m.Give(m.NAMES, KZ_StrSetValue("A\"B\""));
      KZ_Matrix& array = c.array(m);
      ASSERT_EQ(array.ElementCount(), c.elements);
      KZ_Type* found = c.find(m);
      if (!anyIndex) {
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(array.ElementCount(), c.elements);
        continue;
      }
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->ElementIndex(), c.index);
      EXPECT_EQ(c.find(m), found) << "made once";
      EXPECT_EQ(array.ElementCount(), c.elements + 1);
      // The sets change: the array follows them, and the element made
      // outside them goes.
      m.Give(m.N, KZ_IntSetValue(1, 1));
      m.Give(m.NAMES, KZ_StrSetValue("A\""));
      EXPECT_EQ(array.ElementCount(), 1);
      EXPECT_EQ(array.ElementFor(c.index), nullptr);
    }
}

// The calls of a set-up, in order: "S1 SetDims", "X SetUpEquations".
std::vector<std::string> calls;

// A tree the flowsheet sets up, which notes each call it takes; its
// assignments give VALUE one.
template <class Base>
class Tree : public Base {
 public:
  explicit Tree(const char* name) : name_(name) { VALUE.AddProperty(this, "VALUE", nullptr, KZ_DirNone, false); }
  void SetDims() override { calls.push_back(name_ + " SetDims"); }
  long ExecuteAssignments(int level, int context) override {
    calls.push_back(name_ + " ExecuteAssignments");
    KZ_Value one(1, context, level, 1);
    VALUE.Assign(&one);
    return 0;
  }
  int SetUpEquations() override {
    calls.push_back(name_ + " SetUpEquations");
    return Base::SetUpEquations();
  }
  KZ_INTEGERPARAMETER VALUE;

 private:
  std::string name_;
};

TEST(SetUpOrder, TreesFirstAssignsEveryTreeBeforeAnyEquationsInstanceFirstSetsUpTheInstanceBeforeTheStructures) {
  struct Case {
    const char* what;
    host::HostOptions options;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"the stand-in's own",
       {},
       {"S1 SetDims", "S1 ExecuteAssignments", "S1 SetUpEquations", "S2 SetDims", "S2 ExecuteAssignments",
        "S2 SetUpEquations", "X SetDims", "X ExecuteAssignments", "X SetUpEquations"}},
      {"trees-first",
       {.treesFirst = true},
       {"S1 SetDims", "S1 ExecuteAssignments", "S2 SetDims", "S2 ExecuteAssignments", "X SetDims",
        "X ExecuteAssignments", "S1 SetUpEquations", "S2 SetUpEquations", "X SetUpEquations"}},
      {"instance-first",
       {.instanceFirst = true},
       {"X SetDims", "X ExecuteAssignments", "X SetUpEquations", "S1 SetDims", "S1 ExecuteAssignments",
        "S1 SetUpEquations", "S2 SetDims", "S2 ExecuteAssignments", "S2 SetUpEquations"}},
      {"trees-first and instance-first",
       {.treesFirst = true, .instanceFirst = true},
       {"X SetDims", "X ExecuteAssignments", "S1 SetDims", "S1 ExecuteAssignments", "S2 SetDims",
        "S2 ExecuteAssignments", "X SetUpEquations", "S1 SetUpEquations", "S2 SetUpEquations"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const host::ScopedHostOptions options(c.options);
    calls.clear();
    Flowsheet sheet;
    // Defined out of the order of their names, which the set-up follows.
    HostLinks::DefineGlobalStructure("S2", new Tree<KZ_GENERICSTRUCTURE>("S2"));
    HostLinks::DefineGlobalStructure("S1", new Tree<KZ_GENERICSTRUCTURE>("S1"));
    auto* instance = new Tree<KZ_GENERICMODEL>("X");
    instance->AddRef();
    sheet.Add("X", instance);
    ASSERT_TRUE(sheet.SetUp(instance));
    EXPECT_EQ(calls, c.calls);
    // The last round of assignments is the instance's, whichever tree came
    // last: its assignment is the first after the round's start.
    size_t at = sheet.AssignmentsStart();
    while (at < Journal::Size() && Journal::KindAt(at) != JournalEntry::kAssign) ++at;
    ASSERT_LT(at, Journal::Size());
    EXPECT_EQ(Journal::At(at).object, &instance->VALUE);
  }
  // Without a structure the instance is set up as the stand-in sets it up,
  // under every option: the driver's tests run such an input under
  // find-any-index alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", the instance alone");
    const host::ScopedHostOptions options(c.options);
    calls.clear();
    Flowsheet sheet;
    auto* instance = new Tree<KZ_GENERICMODEL>("X");
    instance->AddRef();
    sheet.Add("X", instance);
    ASSERT_TRUE(sheet.SetUp(instance));
    EXPECT_EQ(calls, (std::vector<std::string>{"X SetDims", "X ExecuteAssignments", "X SetUpEquations"}));
  }
}

}  // namespace
