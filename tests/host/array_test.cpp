// Arrays follow the sets they are bound to: elements come through NewElement
// as indices enter a set and go when they leave.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_memory.h"
#include "pellicon.h"
#include "support/failing_new.h"

namespace {

// Makes its elements the way the library's arrays do: storage from the host
// allocator, null when there is none, then the complete constructor, the
// storage given back when that throws.
template <class Base>
class ParameterArray : public Base {
 public:
  KZ_Type* NewElement() override {
    ++made;
    void* storage = MyAllocate(sizeof(KZ_REALPARAMETER));
    if (!storage) return nullptr;
    try {
      return new (storage) KZ_REALPARAMETER(true);
    } catch (...) {
      MyFree(storage);
      throw;
    }
  }
  int made = 0;
};

// A model whose sets a test gives values, as a user's are given.
class SetGivingModel : public KZ_GENERICMODEL {
 public:
  void Give(KZ_Set& set, const KZ_SetValue& value) {
    KZ_Value tagged(value, 0, 0, 1);
    set.Assign(&tagged);
  }
};

class ArrayOwner : public SetGivingModel {
 public:
  ArrayOwner() {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    P.AddProperty(this, "P", nullptr, KZ_DirNone, false);
    NAMES.AddProperty(this, "NAMES", nullptr, KZ_DirNone, false);
    S.AddProperty(this, "S", nullptr, KZ_DirNone, false);
  }
  void SetDims() override {
    P.SetDim(N);
    S.SetDim(NAMES);
  }
  KZ_INTEGERSET N;
  ParameterArray<KZ_BASE_I> P;
  KZ_STRINGSET NAMES;
  ParameterArray<KZ_BASE_S> S;
};

TEST(SetIndexedArray, ElementsFollowTheirSet) {
  long live = host_test::LiveBlocks();
  {
    ArrayOwner m;
    m.SetDims();
    EXPECT_EQ(m.P.ElementCount(), 0);

    m.Give(m.N, KZ_IntSetValue(1, 3));
    EXPECT_EQ(m.P.ElementCount(), 3);
    EXPECT_EQ(m.P.made, 3);
    for (int i = 1; i <= 3; ++i) ASSERT_NE(m.P.Find(i), nullptr) << i;
    EXPECT_EQ(m.P.Find(0), nullptr);
    EXPECT_EQ(m.P.Find(4), nullptr);
    EXPECT_EQ(m.P.Find(2)->PathFrom(&m), "P(2)");
    EXPECT_EQ(m.FindPath("P(2)"), m.P.Find(2));
    EXPECT_EQ(host_test::LiveBlocks(), live + 3);

    KZ_Type* two = m.P.Find(2);
    m.Give(m.N, KZ_IntSetValue("2\"3\"5\""));
    EXPECT_EQ(m.P.Find(1), nullptr);
    EXPECT_EQ(m.P.Find(2), two);  // an element that stays is the same object
    EXPECT_NE(m.P.Find(5), nullptr);
    EXPECT_EQ(m.P.made, 4);
    EXPECT_EQ(host_test::LiveBlocks(), live + 3);

    m.Give(m.N, KZ_IntSetValue(1, 0));
    EXPECT_EQ(m.P.ElementCount(), 0);
    EXPECT_EQ(host_test::LiveBlocks(), live);

    m.Give(m.N, KZ_IntSetValue(1, 1));
    EXPECT_EQ(m.P.ElementCount(), 1);
  }
  EXPECT_EQ(host_test::LiveBlocks(), live);  // the owner's end takes its elements
}

TEST(SetIndexedArray, AnElementIsThereWithinTheAssignmentThatAddsItsIndex) {
  ArrayOwner m;
  m.SetDims();
  m.Give(m.NAMES, KZ_StrSetValue("SFLOW\"ZMOM\""));
  KZ_Type* zmom = m.S.Find("zmom");  // an index is found ignoring case
  ASSERT_NE(zmom, nullptr);
  KZ_Value scale(2.5, 0, 0, 2);
  EXPECT_EQ(zmom->Assign(&scale), KZ_AssignDone);
  EXPECT_EQ(static_cast<KZ_REALPARAMETER*>(m.S.Find("ZMOM"))->v(), 2.5);
  EXPECT_EQ(m.S.Find("ZMOM")->PathFrom(&m), "S(ZMOM)");
  EXPECT_EQ(m.S.Find("MISSING"), nullptr);
}

// A set that changes touches only what changed: the elements that stay are
// the same objects in the same order, those that go are given back, and the
// new ones follow; each is found by its index however the array is walked.
TEST(SetIndexedArray, AChangedSetTouchesOnlyWhatChanged) {
  const long live = host_test::LiveBlocks();
  ArrayOwner m;
  m.SetDims();
  m.Give(m.NAMES, KZ_StrSetValue("A\"B\"C\"D\"E\""));
  std::map<std::string, KZ_Type*> before;
  for (const char* name : {"A", "B", "C", "D", "E"}) before[name] = m.S.Find(name);
  const int made = m.S.made;

  // In another order, ignoring case: nothing is made, nothing moves.
  m.Give(m.NAMES, KZ_StrSetValue("e\"D\"c\"B\"a\""));
  EXPECT_EQ(m.S.made, made);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.S.ElementAt(i), before[std::string(1, static_cast<char>('A' + i))]);

  // B and D go, F and G come.
  m.Give(m.NAMES, KZ_StrSetValue("A\"C\"E\"F\"G\""));
  EXPECT_EQ(m.S.made, made + 2);
  ASSERT_EQ(m.S.ElementCount(), 5);
  EXPECT_EQ(m.S.ElementAt(0), before["A"]);
  EXPECT_EQ(m.S.ElementAt(1), before["C"]);
  EXPECT_EQ(m.S.ElementAt(2), before["E"]);
  EXPECT_EQ(m.S.ElementAt(3)->PathFrom(&m), "S(F)");
  EXPECT_EQ(m.S.ElementAt(4)->PathFrom(&m), "S(G)");
  EXPECT_EQ(host_test::LiveBlocks(), live + 5);
  // Found backwards, forwards and by any case, after the places moved.
  for (const char* name : {"g", "F", "E", "C", "A", "C", "E", "F", "G"})
    EXPECT_EQ(m.S.Find(name)->PathFrom(&m), std::string("S(") + static_cast<char>(std::toupper(*name)) + ")") << name;
  for (const char* gone : {"B", "D", "b"}) EXPECT_EQ(m.S.Find(gone), nullptr) << gone;

  // Down to one, then none: a search that last found a later place still finds.
  EXPECT_NE(m.S.Find("G"), nullptr);
  m.Give(m.NAMES, KZ_StrSetValue("C\""));
  EXPECT_EQ(m.S.Find("G"), nullptr);
  EXPECT_EQ(m.S.Find("C"), before["C"]);
  m.Give(m.NAMES, KZ_StrSetValue(""));
  EXPECT_EQ(m.S.Find("C"), nullptr);
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST(SetIndexedArray, AFailedElementIsReportedAndMadeLater) {
  ArrayOwner m;
  m.SetDims();
  int before = host::DiagnosticCount();
  host_test::FailNextAllocations(1);
  m.Give(m.N, KZ_IntSetValue(1, 1));
  EXPECT_EQ(host::DiagnosticCount(), before + 1);
  EXPECT_EQ(m.P.ElementCount(), 0);
  m.Give(m.N, KZ_IntSetValue(1, 2));
  EXPECT_EQ(m.P.ElementCount(), 2);
  EXPECT_NE(m.P.Find(1), nullptr);
  EXPECT_NE(m.P.Find(2), nullptr);
}

// The set given the same elements again: the array makes the one it could
// not make before, and nothing else changes.
TEST(SetIndexedArray, TheSameElementsAgainMakeOnlyWhatFailed) {
  ArrayOwner m;
  m.SetDims();
  host_test::FailNextAllocations(1);
  m.Give(m.N, KZ_IntSetValue(1, 2));
  ASSERT_EQ(m.P.ElementCount(), 1);
  KZ_Type* second = m.P.ElementAt(0);
  const int made = m.P.made;
  m.Give(m.N, KZ_IntSetValue(1, 2));
  EXPECT_NE(m.P.Find(1), nullptr);
  EXPECT_EQ(m.P.Find(2), second);
  EXPECT_EQ(m.P.made, made + 1);
  m.Give(m.N, KZ_IntSetValue(1, 2));
  EXPECT_EQ(m.P.made, made + 1) << "nothing left to make";
}

// The library's element operator cannot take no for an answer: Find makes
// an element that could not be made when it is looked up, and the failure
// stays reported.
TEST(SetIndexedArray, FindMakesAnElementThatFailedBefore) {
  ArrayOwner m;
  m.SetDims();
  const int outOfMemory = host::OutOfMemoryCount();
  host_test::FailNextAllocations(1);
  m.Give(m.N, KZ_IntSetValue(1, 2));
  EXPECT_EQ(host::OutOfMemoryCount(), outOfMemory + 1);
  ASSERT_EQ(m.P.ElementCount(), 1);
  KZ_Type* made = m.P.Find(1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(m.P.Find(1), made);
  EXPECT_EQ(made->Owner(), &m.P);
  EXPECT_EQ(m.P.ElementCount(), 2);
}

TEST(SetIndexedArray, ASetThatGoesFirstTakesTheElements) {
  long live = host_test::LiveBlocks();
  ParameterArray<KZ_BASE_I> array;
  {
    KZ_INTEGERSET set;
    array.SetDim(set);
    set.AssignUser(KZ_IntSetValue(1, 2));
    EXPECT_EQ(array.ElementCount(), 2);
  }
  EXPECT_EQ(array.ElementCount(), 0);
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

// Binding takes memory on both sides. Where it runs out, the array and the
// set are bound to each other or not at all: the set's changes reach the
// array exactly when the array counts the set among its own, and either may
// go first.
TEST(SetIndexedArray, ABindingCutShortBindsBothSidesOrNeither) {
  const long live = host_test::LiveBlocks();
  for (bool setGoesFirst : {true, false})
    for (long k = 0;; ++k) {
      auto set = std::make_unique<KZ_STRINGSET>();
      auto array = std::make_unique<ParameterArray<KZ_BASE_S>>();
      set->AssignUser(KZ_StrSetValue("A\"B\""));
      failing_new::FailAfter(k);
      try {
        array->SetDim(*set);
      } catch (const std::bad_alloc&) {
      }
      const bool failed = !failing_new::Armed();
      failing_new::FailAfter(-1);
      const bool follows = !array->Sets().empty();
      set->AssignUser(KZ_StrSetValue("A\"B\"C\""));
      EXPECT_EQ(array->ElementCount(), follows ? 3 : 0) << "operator new " << k << " failed";
      if (setGoesFirst) set.reset();
      array.reset();
      set.reset();
      EXPECT_EQ(host_test::LiveBlocks(), live) << "operator new " << k << " failed";
      if (!failed) break;  // the binding made fewer calls
    }
}

// Outside the sets Find makes nothing: the element operator stops.
TEST(SetIndexedArray, FindMakesNoElementOutsideTheSets) {
  ArrayOwner m;
  m.SetDims();
  m.Give(m.N, KZ_IntSetValue(1, 2));
  EXPECT_EQ(m.P.Find(7), nullptr);
  EXPECT_EQ(m.P.ElementCount(), 2);
}

// An array of the sibling's, over a range of numbers and a set of names, as
// a configuration's arrays of two positions are.
class TwoPositionOwner : public SetGivingModel {
 public:
  TwoPositionOwner() {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    NAMES.AddProperty(this, "NAMES", nullptr, KZ_DirNone, false);
    NS.AddProperty(this, "NS", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { NS.SetDim(N, NAMES); }
  KZ_INTEGERSET N;
  KZ_STRINGSET NAMES;
  ParameterArray<KZ_BASE_IS> NS;
};

// An element of two positions is found by a number and a name, the name in
// any case; an index the sets do not hold finds none, however its texts run
// together (10 and A against 1 and 0A).
TEST(SetIndexedArray, AnElementOfTwoPositionsIsFoundByItsIndex) {
  TwoPositionOwner m;
  m.SetDims();
  m.Give(m.NAMES, KZ_StrSetValue("A\"0A\"Acetaldehyde\""));
  m.Give(m.N, KZ_IntSetValue(1, 12));
  ASSERT_EQ(m.NS.ElementCount(), 36);
  struct Case {
    int number;
    const char* name;
    std::vector<std::string> found;  // the element's index; empty for none
  };
  const Case cases[] = {
      {10, "a", {"10", "A"}},                        // a name in another case
      {1, "0A", {"1", "0A"}},                        // not (10, A), though its texts run on alike
      {12, "aCETALDEHYDE", {"12", "Acetaldehyde"}},  // a name of more than nine characters
      {1, "Acetaldehyd", {}},                        // the start of a name of the set
      {13, "A", {}},                                 // numbers outside the range
      {0, "A", {}},
      {-1, "A", {}},
      {1, "B", {}},      // a name outside the set
      {1, nullptr, {}},  // no name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + ", " + (c.name ? c.name : "null"));
    KZ_Type* element = m.NS.Find(c.number, c.name);
    if (c.found.empty()) {
      EXPECT_EQ(element, nullptr);
      continue;
    }
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ElementIndex(), c.found);
  }
  EXPECT_EQ(m.NS.ElementCount(), 36) << "a look-up makes no element";
}

// Names that run on alike for more than their first characters, of one
// length and of others, are each an element of their own: the array makes
// one for every name, each found by its own name in any case, however the
// look-ups run (last first, so that none meets the one it seeks beside the
// last found), and none by a name the set does not hold.
TEST(SetIndexedArray, NamesThatShareALongStartAreEachAnElementOfTheirOwn) {
  const std::vector<std::string> names = {"COMPONENT1", "COMPONENT2", "COMPONENT10", "COMPONENT_OF_A_LONG_NAME_1",
                                          "COMPONENT_OF_A_LONG_NAME_2"};
  std::string listed;
  for (const std::string& name : names) listed += name + "\"";
  ArrayOwner one;
  one.SetDims();
  one.Give(one.NAMES, KZ_StrSetValue(listed.c_str()));
  TwoPositionOwner two;
  two.SetDims();
  two.Give(two.NAMES, KZ_StrSetValue(listed.c_str()));
  two.Give(two.N, KZ_IntSetValue(1, 2));
  ASSERT_EQ(one.S.ElementCount(), 5);
  ASSERT_EQ(two.NS.ElementCount(), 10);
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    std::string lower = *name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& asked : {*name, lower}) {
      SCOPED_TRACE(asked);
      KZ_Type* element = one.S.Find(asked.c_str());
      ASSERT_NE(element, nullptr);
      EXPECT_EQ(element->ElementIndex(), (std::vector<std::string>{*name}));
      for (int number : {2, 1}) {
        KZ_Type* pair = two.NS.Find(number, asked.c_str());
        ASSERT_NE(pair, nullptr) << number;
        EXPECT_EQ(pair->ElementIndex(), (std::vector<std::string>{std::to_string(number), *name})) << number;
      }
    }
  }
  for (const char* other : {"COMPONENT", "COMPONENT3", "COMPONENT1 ", "COMPONENT_OF_A_LONG_NAME_3"}) {
    EXPECT_EQ(one.S.Find(other), nullptr) << other;
    EXPECT_EQ(two.NS.Find(1, other), nullptr) << other;
  }
}

// Find makes an element of two positions that could not be made, as it
// does one of one position.
TEST(SetIndexedArray, FindMakesAnElementOfTwoPositionsThatFailedBefore) {
  TwoPositionOwner m;
  m.SetDims();
  m.Give(m.NAMES, KZ_StrSetValue("A\"B\""));
  host_test::FailNextAllocations(1);
  m.Give(m.N, KZ_IntSetValue(1, 2));
  ASSERT_EQ(m.NS.ElementCount(), 3);
  KZ_Type* made = m.NS.Find(1, "A");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ElementIndex(), (std::vector<std::string>{"1", "A"}));
  EXPECT_EQ(m.NS.Find(1, "a"), made);
  EXPECT_EQ(m.NS.ElementCount(), 4);
}

// An element that holds a sub-model of its own, whose SetDims binds an array
// of that sub-model to its set.
class DimensionedPart : public KZ_GENERICMODEL {
 public:
  DimensionedPart() {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    P.AddProperty(this, "P", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { P.SetDim(N); }
  KZ_INTEGERSET N;
  ParameterArray<KZ_BASE_I> P;
};
class ElementWithPart : public KZ_GENERICMODEL {
 public:
  ElementWithPart() { PART.AddProperty(this, "PART", nullptr, KZ_DirNone, false); }
  DimensionedPart PART;
};
// A model whose array MODELS of sub-models follows its set N.
template <class SubModel>
class SubModelOwner : public KZ_GENERICMODEL {
 public:
  SubModelOwner() {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    MODELS.AddProperty(this, "MODELS", nullptr, KZ_DirNone, false);
    MODELS.SetDim(N);
  }
  // Makes sub-models 1 to `count`.
  void Make(int count) {
    KZ_Value all(KZ_IntSetValue(1, count), 0, 0, 1);
    N.Assign(&all);
  }
  class Models : public KZ_BASE_I {
   public:
    KZ_Type* NewElement() override { return new (std::nothrow) SubModel; }
  };
  KZ_INTEGERSET N;
  Models MODELS;
};

}  // namespace

TEST(SetIndexedArray, ASubModelThatANewElementHoldsIsDimensionedWithIt) {
  SubModelOwner<ElementWithPart> owner;
  owner.Make(1);
  auto* element = dynamic_cast<ElementWithPart*>(owner.MODELS.Find(1));
  ASSERT_NE(element, nullptr);
  KZ_Value two(KZ_IntSetValue(1, 2), 0, 0, 1);
  element->PART.N.Assign(&two);
  EXPECT_EQ(element->PART.P.ElementCount(), 2);  // bound by the part's SetDims
}

// The sub-models an array makes take its owner's component list, its names
// held once for all of them however many there are; a list that one of them
// is given later is its own.
TEST(SetIndexedArray, SubModelsShareTheirOwnersComponentListUntilOneIsGivenItsOwn) {
  SubModelOwner<KZ_GENERICMODEL> owner;
  owner.ComponentList()->Components().AssignUser(KZ_StrSetValue("A\"B\"C\""));
  owner.Make(3);
  const KZ_SetValue& owners = owner.ComponentList()->v();
  auto listOf = [&](int k) -> const KZ_SetValue& { return owner.MODELS.Find(k)->ComponentList()->v(); };
  for (int k = 1; k <= 3; ++k) {
    ASSERT_EQ(listOf(k).SetSize(), 3) << k;
    EXPECT_EQ(listOf(k).String(2), owners.String(2)) << k << ": the owner's names, not a copy of them";
  }
  owner.MODELS.Find(2)->ComponentList()->Components().AssignUser(KZ_StrSetValue("X\""));
  EXPECT_STREQ(listOf(2).String(0), "X");
  for (const KZ_SetValue* unchanged : {&owners, &listOf(1), &listOf(3)}) {
    ASSERT_EQ(unchanged->SetSize(), 3);
    EXPECT_STREQ(unchanged->String(0), "A");
  }
}
