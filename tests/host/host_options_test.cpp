// The stand-in's options, which make the choices the platform leaves to the
// host otherwise than it makes them: under find-any-index every array's Find
// makes the element of an index outside its sets, the host's arrays and the
// sibling's alike, and the next change of its sets takes it away again;
// under trees-first every tree, the global structures' and the instance's,
// is dimensioned and assigned before any SetUpEquations.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "kz_array.h"
#include "kz_flowsheet.h"
#include "kz_host_options.h"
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

// A tree the flowsheet sets up, which notes each call it takes.
template <class Base>
class Tree : public Base {
 public:
  explicit Tree(const char* name) : name_(name) {}
  void SetDims() override { calls.push_back(name_ + " SetDims"); }
  long ExecuteAssignments(int, int) override {
    calls.push_back(name_ + " ExecuteAssignments");
    return 0;
  }
  int SetUpEquations() override {
    calls.push_back(name_ + " SetUpEquations");
    return Base::SetUpEquations();
  }

 private:
  std::string name_;
};

TEST(TreesFirst, DimensionsAndAssignsEveryTreeBeforeAnySetUpEquations) {
  const std::vector<std::string> oneAfterAnother = {"S1 SetDims", "S1 ExecuteAssignments", "S1 SetUpEquations",
                                                    "S2 SetDims", "S2 ExecuteAssignments", "S2 SetUpEquations",
                                                    "X SetDims",  "X ExecuteAssignments",  "X SetUpEquations"};
  const std::vector<std::string> treesFirst = {
      "S1 SetDims",           "S1 ExecuteAssignments", "S2 SetDims",        "S2 ExecuteAssignments", "X SetDims",
      "X ExecuteAssignments", "S1 SetUpEquations",     "S2 SetUpEquations", "X SetUpEquations"};
  for (const bool first : {false, true}) {
    SCOPED_TRACE(first ? "trees-first" : "one tree after another");
    const host::ScopedHostOptions options({.treesFirst = first});
    calls.clear();
    Flowsheet sheet;
    // Defined out of the order of their names, which the set-up follows.
    HostLinks::DefineGlobalStructure("S2", new Tree<KZ_GENERICSTRUCTURE>("S2"));
    HostLinks::DefineGlobalStructure("S1", new Tree<KZ_GENERICSTRUCTURE>("S1"));
    auto* instance = new Tree<KZ_GENERICMODEL>("X");
    instance->AddRef();
    sheet.Add("X", instance);
    ASSERT_TRUE(sheet.SetUp(instance));
    EXPECT_EQ(calls, first ? treesFirst : oneAfterAnother);
  }
}

}  // namespace
