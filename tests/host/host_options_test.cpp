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
#include "kz_parent_arrays.h"
#include "kz_refs.h"
#include "pellicon.h"

namespace {

template <class Base>
class Parameters : public Base {
 public:
  KZ_Type* NewElement() override {
    if (refused > 0) {
      --refused;
      return nullptr;
    }
    return new (std::nothrow) KZ_REALPARAMETER(true);
  }
  int refused = 0;  // the next elements asked for that get none, as where memory ran out
};

// An array of each shape the platform has over the numbers N and the names
// NAMES: the host's of one position, the sibling's of two and three.
class Owner : public KZ_GENERICMODEL {
 public:
  Owner() {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    NAMES.AddProperty(this, "NAMES", nullptr, KZ_DirNone, false);
    I.AddProperty(this, "I", nullptr, KZ_DirNone, false);
    S.AddProperty(this, "S", nullptr, KZ_DirNone, false);
    II.AddProperty(this, "II", nullptr, KZ_DirNone, false);
    IS.AddProperty(this, "IS", nullptr, KZ_DirNone, false);
    SI.AddProperty(this, "SI", nullptr, KZ_DirNone, false);
    SS.AddProperty(this, "SS", nullptr, KZ_DirNone, false);
    ISS.AddProperty(this, "ISS", nullptr, KZ_DirNone, false);
    SIS.AddProperty(this, "SIS", nullptr, KZ_DirNone, false);
  }
  void SetDims() override {
    I.SetDim(N);
    S.SetDim(NAMES);
    II.SetDim(N, N);
    IS.SetDim(N, NAMES);
    SI.SetDim(NAMES, N);
    SS.SetDim(NAMES, NAMES);
    ISS.SetDim(N, NAMES, NAMES);
    SIS.SetDim(NAMES, N, NAMES);
  }
  void Give(KZ_Set& set, const KZ_SetValue& value) {
    KZ_Value tagged(value, 0, 0, 1);
    set.Assign(&tagged);
  }
  KZ_INTEGERSET N;
  KZ_STRINGSET NAMES;
  Parameters<KZ_BASE_I> I;
  Parameters<KZ_BASE_S> S;
  Parameters<KZ_BASE_II> II;
  Parameters<KZ_BASE_IS> IS;
  Parameters<KZ_BASE_SI> SI;
  Parameters<KZ_BASE_SS> SS;
  Parameters<KZ_BASE_ISS> ISS;
  Parameters<KZ_BASE_SIS> SIS;
};

TEST(FindAnyIndex, MakesTheElementOfAnIndexOutsideTheSetsUntilTheSetsChange) {
  struct Case {
    const char* what;
    std::function<KZ_Matrix&(Owner&)> array;
    std::function<KZ_Type*(Owner&)> find;
    std::vector<std::string> index;  // of the element made
    int elements;                    // the sets ask for
  };
  // N is 1 and 2, NAMES A and B.
  const Case cases[] = {
      {"I, a number outside",
       [](Owner& m) -> KZ_Matrix& { return m.I; },
       [](Owner& m) { return m.I.Find(7); },
       {"7"},
       2},
      {"S, a name outside",
       [](Owner& m) -> KZ_Matrix& { return m.S; },
       [](Owner& m) { return m.S.Find("Z"); },
       {"Z"},
       2},
      {"II, a number outside",
       [](Owner& m) -> KZ_Matrix& { return m.II; },
       [](Owner& m) { return m.II.Find(1, 3); },
       {"1", "3"},
       4},
      {"IS, a number outside",
       [](Owner& m) -> KZ_Matrix& { return m.IS; },
       [](Owner& m) { return m.IS.Find(3, "A"); },
       {"3", "A"},
       4},
      {"IS, a name outside",
       [](Owner& m) -> KZ_Matrix& { return m.IS; },
       [](Owner& m) { return m.IS.Find(1, "Z"); },
       {"1", "Z"},
       4},
      {"SI, a name outside",
       [](Owner& m) -> KZ_Matrix& { return m.SI; },
       [](Owner& m) { return m.SI.Find("Z", 2); },
       {"Z", "2"},
       4},
      {"SI, a number outside",
       [](Owner& m) -> KZ_Matrix& { return m.SI; },
       [](Owner& m) { return m.SI.Find("B", 0); },
       {"B", "0"},
       4},
      {"SS, a name outside",
       [](Owner& m) -> KZ_Matrix& { return m.SS; },
       [](Owner& m) { return m.SS.Find("A", "Z"); },
       {"A", "Z"},
       4},
      {"ISS, a number outside",
       [](Owner& m) -> KZ_Matrix& { return m.ISS; },
       [](Owner& m) { return m.ISS.Find(3, "A", "B"); },
       {"3", "A", "B"},
       8},
      {"ISS, a name outside",
       [](Owner& m) -> KZ_Matrix& { return m.ISS; },
       [](Owner& m) { return m.ISS.Find(2, "B", "Z"); },
       {"2", "B", "Z"},
       8},
      {"SIS, a name outside",
       [](Owner& m) -> KZ_Matrix& { return m.SIS; },
       [](Owner& m) { return m.SIS.Find("Z", 1, "A"); },
       {"Z", "1", "A"},
       8},
      {"SIS, a number outside",
       [](Owner& m) -> KZ_Matrix& { return m.SIS; },
       [](Owner& m) { return m.SIS.Find("A", 3, "B"); },
       {"A", "3", "B"},
       8},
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

// The element's index, "none" where there is none.
std::string Answer(const KZ_Type* found) {
  if (!found) return "none";
  std::string index;
  for (const std::string& part : found->ElementIndex()) index += (index.empty() ? "" : ",") + part;
  return index;
}

// The stand-in counts exactly the look-ups whose answers find-any-index
// changes, each Find of an index outside the array's sets: on an array whose
// elements are all made, on one whose sets ask for an element not made for
// want of memory, the sibling's arrays too, and on one bound to no set yet.
// A Find of an element not made makes it either way; an array that answers
// every index answers alike.
TEST(FindAnyIndex, TheStandInCountsEachLookUpWhoseAnswerTheOptionChanges) {
  struct Case {
    const char* what;
    std::function<void(Owner&)> refuse;  // before the sets are given; null: nothing refused
    std::function<std::string(Owner&)> answer;
    bool counted;
  };
  auto firstOfI = [](Owner& m) { m.I.refused = 1; };
  // N is 1 and 2, NAMES A and B: the first element in order is I(1), IS(1, A)
  // and SIS(A, 1, A).
  const Case cases[] = {
      {"I, a number outside", nullptr, [](Owner& m) { return Answer(m.I.Find(7)); }, true},
      {"I, a number inside", nullptr, [](Owner& m) { return Answer(m.I.Find(2)); }, false},
      {"S, a name inside in another case", nullptr, [](Owner& m) { return Answer(m.S.Find("b")); }, false},
      {"I, a number outside, an element not made", firstOfI, [](Owner& m) { return Answer(m.I.Find(7)); }, true},
      {"I, the number of the element not made", firstOfI, [](Owner& m) { return Answer(m.I.Find(1)); }, false},
      {"I, the number of an element not made, memory still out", firstOfI,
       [](Owner& m) {
         m.I.refused = 2;
         return Answer(m.I.Find(1));
       },
       false},
      {"I, a number inside, an element not made", firstOfI, [](Owner& m) { return Answer(m.I.Find(2)); }, false},
      {"S, a name outside, an element not made", [](Owner& m) { m.S.refused = 1; },
       [](Owner& m) { return Answer(m.S.Find("Z")); }, true},
      {"IS, a name outside, an element not made", [](Owner& m) { m.IS.refused = 1; },
       [](Owner& m) { return Answer(m.IS.Find(1, "Z")); }, true},
      {"IS, the index of the element not made", [](Owner& m) { m.IS.refused = 1; },
       [](Owner& m) { return Answer(m.IS.Find(1, "A")); }, false},
      {"SIS, a number outside, two elements not made", [](Owner& m) { m.SIS.refused = 2; },
       [](Owner& m) { return Answer(m.SIS.Find("A", 3, "B")); }, true},
      {"I, bound to no set", nullptr,
       [](Owner&) {
         Parameters<KZ_BASE_I> unbound;
         return Answer(unbound.Find(1));
       },
       true},
      {"an array that answers every index, a number outside", nullptr,
       [](Owner&) {
         ParentArray<KZ_BASE_I> every([]() -> KZ_Type* { return new (std::nothrow) KZ_REALPARAMETER(true); });
         return Answer(every.Find(7));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string answers[2];  // without the option and with it
    long counted = 0;        // without it
    for (const bool anyIndex : {false, true}) {
      const host::ScopedHostOptions options({.findAnyIndex = anyIndex});
      Owner m;
      if (c.refuse) c.refuse(m);
      m.SetDims();
      m.Give(m.N, KZ_IntSetValue(1, 2));
      m.Give(m.NAMES, KZ_StrSetValue("A\"B\""));
      const long before = host::LookUpsOutsideTheSets();
      answers[anyIndex] = c.answer(m);
      if (!anyIndex) counted = host::LookUpsOutsideTheSets() - before;
    }
    EXPECT_EQ(counted, c.counted ? 1 : 0) << answers[false] << " / " << answers[true];
    EXPECT_EQ(answers[false] != answers[true], c.counted) << answers[false] << " / " << answers[true];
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
