// The user's values for array elements that do not exist yet when given:
// kept, and given once the element is there, before the assignments that
// read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "kz_flowsheet.h"
#include "kz_memory.h"
#include "pellicon.h"

namespace {

template <class T>
class Elements : public KZ_BASE_I {
 public:
  KZ_Type* NewElement() override {
    void* storage = MyAllocate(sizeof(T));
    return storage ? new (storage) T(true) : nullptr;
  }
};

// A sub-model whose assignments read X.
class Reads : public KZ_GENERICMODEL {
 public:
  explicit Reads(bool) { X.AddProperty(this, "X", nullptr, KZ_DirNone, false); }
  long ExecuteAssignments(int, int) override {
    seen = X.v();
    return 0;
  }
  KZ_REALPARAMETER X;
  double seen = -1.0;
};

// Its assignments make elements 1 to `count` of P, giving element 1 a value
// of their own, and as many of the sub-model array S, all at once.
class MakesItsElements : public KZ_GENERICMODEL {
 public:
  explicit MakesItsElements(int count = 1) : count_(count) {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    P.AddProperty(this, "P", nullptr, KZ_DirNone, false);
    S.AddProperty(this, "S", nullptr, KZ_DirNone, false);
  }
  void SetDims() override {
    P.SetDim(N);
    S.SetDim(N);
  }
  long ExecuteAssignments(int, int context) override {
    KZ_Value all(KZ_IntSetValue(1, count_), context, 0, 1);
    N.Assign(&all);
    KZ_Value own(5.0, context, 0, 2);
    P.Find(1)->Assign(&own);
    return 0;
  }
  KZ_INTEGERSET N;
  Elements<KZ_REALPARAMETER> P;
  Elements<Reads> S;

 private:
  int count_;
};

TEST(KeptValues, ElementsTheAssignmentsMakeTakeTheUsersValues) {
  Flowsheet sheet;
  auto* model = new MakesItsElements;
  model->AddRef();  // the reference a factory would hand over
  sheet.Add("M", model);
  ASSERT_TRUE(sheet.SetValue(model, "P(1)", "7")) << "kept: P has no element yet";
  ASSERT_TRUE(sheet.SetValue(model, "S(1).X", "3"));
  ASSERT_TRUE(sheet.SetUp(model));
  EXPECT_EQ(static_cast<KZ_REALPARAMETER*>(model->P.Find(1))->v(), 7.0) << "over the assignments' own";
  auto* sub = static_cast<Reads*>(model->S.Find(1));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->seen, 3.0) << "the sub-model's assignments read the user's value";

  ASSERT_TRUE(sheet.SetValue(model, "P(2)", "1"));
  EXPECT_TRUE(sheet.SetUp(model)) << "an element that never comes is no failure of the set-up";
  EXPECT_TRUE(sheet.UserValueRefused()) << "an element that never comes refuses the value";
}

// The host finds members case ignored: a value kept under a path written in
// another case than the arrays' names reaches the element made all the same.
TEST(KeptValues, APathInAnotherCaseReachesTheElementMade) {
  Flowsheet sheet;
  auto* model = new MakesItsElements;
  model->AddRef();
  sheet.Add("M", model);
  ASSERT_TRUE(sheet.SetValue(model, "p(1)", "7"));
  ASSERT_TRUE(sheet.SetValue(model, "s(1).x", "3"));
  ASSERT_TRUE(sheet.SetUp(model));
  EXPECT_EQ(static_cast<KZ_REALPARAMETER*>(model->P.Find(1))->v(), 7.0) << "the element's own value";
  auto* sub = static_cast<Reads*>(model->S.Find(1));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->seen, 3.0) << "a value of a member the element holds";
}

// Its assignments make the elements 1 to 3 of P; its sub-model SUB, driven
// after it, reads them in its own assignments each time it is driven.
class HoldsAReader : public KZ_GENERICMODEL {
 public:
  HoldsAReader() {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    P.AddProperty(this, "P", nullptr, KZ_DirNone, false);
    SUB.AddProperty(this, "SUB", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { P.SetDim(N); }
  long ExecuteAssignments(int, int context) override {
    KZ_Value three(KZ_IntSetValue(1, 3), context, 0, 1);
    N.Assign(&three);
    return 0;
  }
  class Reader : public KZ_GENERICMODEL {
   public:
    long ExecuteAssignments(int, int) override {
      const auto& holder = static_cast<const HoldsAReader&>(*Owner());
      for (int k = 1; k <= 3; ++k) {
        const KZ_Type* element = holder.P.Find(k);
        read.push_back(element ? static_cast<const KZ_REALPARAMETER*>(element)->v() : -1.0);
      }
      return 0;
    }
    std::vector<double> read;  // P(1) to P(3), each time driven
  };
  KZ_INTEGERSET N;
  Elements<KZ_REALPARAMETER> P;
  Reader SUB;
};

// The values kept for elements that a model's assignments make are given
// before the next model is driven: the first of them, the last, and those
// between.
TEST(KeptValues, ASubModelDrivenAfterItsHolderMadeElementsReadsTheUsersValuesOfThem) {
  Flowsheet sheet;
  auto* holder = new HoldsAReader;
  holder->AddRef();
  sheet.Add("M", holder);
  for (int k = 1; k <= 3; ++k) ASSERT_TRUE(sheet.SetValue(holder, "P(" + std::to_string(k) + ")", std::to_string(10 * k)));
  ASSERT_TRUE(sheet.SetUp(holder));
  const std::vector<double>& read = holder->SUB.read;
  ASSERT_FALSE(read.empty());
  for (size_t i = 0; i < read.size(); ++i)
    EXPECT_EQ(read[i], 10.0 * (i % 3 + 1)) << "P(" << i % 3 + 1 << ") as SUB read it when driven the "
                                           << i / 3 + 1 << ". time";
}

// Whether values are kept for the elements of an array is asked once for a
// run of its elements, and answered for that array as the values kept
// stand: not with the answer for the array asked of before it, nor with one
// given before its values were. Either would leave the values of the
// elements made to the last walk, after every model read them.
TEST(KeptValues, AnArrayIsAskedForItselfWhetherValuesAreKeptForItsElements) {
  const struct {
    const char* before;             // what was asked of before the elements given values were made
    std::vector<double> (*read)();  // what the sub-models driven after those elements read of them
  } cases[] = {
      {"the elements of P, which hold none, made just before those of S",
       []() -> std::vector<double> {
         Flowsheet sheet;
         auto* model = new MakesItsElements(3);
         model->AddRef();
         sheet.Add("M", model);
         for (int k = 1; k <= 3; ++k)
           EXPECT_TRUE(sheet.SetValue(model, "S(" + std::to_string(k) + ").X", std::to_string(10 * k)));
         EXPECT_TRUE(sheet.SetUp(model));
         std::vector<double> read;
         for (int k = 1; k <= 3; ++k) {
           const auto* sub = static_cast<const Reads*>(model->S.Find(k));
           read.push_back(sub ? sub->seen : -1.0);
         }
         return read;
       }},
      {"the elements of P made in another holder's set-up, before the values for its own were given",
       []() -> std::vector<double> {
         Flowsheet sheet;
         // A value kept for an element of S all along: FIRST's set-up asks of
         // P while values are kept, none for P.
         auto* other = new MakesItsElements;
         other->AddRef();
         sheet.Add("OTHER", other);
         EXPECT_TRUE(sheet.SetValue(other, "S(1).X", "1"));
         HoldsAReader* holders[2];
         for (HoldsAReader*& holder : holders) {
           holder = new HoldsAReader;
           holder->AddRef();
         }
         sheet.Add("FIRST", holders[0]);
         sheet.Add("SECOND", holders[1]);
         EXPECT_TRUE(sheet.SetUp(holders[0]));
         for (int k = 1; k <= 3; ++k)
           EXPECT_TRUE(sheet.SetValue(holders[1], "P(" + std::to_string(k) + ")", std::to_string(10 * k)));
         EXPECT_TRUE(sheet.SetUp(holders[1]));
         const std::vector<double>& read = holders[1]->SUB.read;
         return {read.begin(), read.begin() + std::min<size_t>(read.size(), 3)};
       }},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(), (std::vector<double>{10, 20, 30})) << c.before;
}

// Its assignments make element 1 of P and read it at once; with `remakes`,
// they make it anew in each run, unbinding it first.
class ReadsWhatItMakes : public KZ_GENERICMODEL {
 public:
  explicit ReadsWhatItMakes(bool remakes) : remakes_(remakes) {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    P.AddProperty(this, "P", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { P.SetDim(N); }
  long ExecuteAssignments(int, int context) override {
    if (remakes_) {
      KZ_Value none(KZ_IntSetValue(""), context, 0, 1);
      N.Assign(&none);
    }
    KZ_Value one(KZ_IntSetValue(1, 1), context, 0, 1);
    N.Assign(&one);
    const KZ_Type* element = P.Find(1);
    read = element ? static_cast<const KZ_REALPARAMETER*>(element)->v() : -1.0;
    return 0;
  }
  KZ_INTEGERSET N;
  Elements<KZ_REALPARAMETER> P;
  double read = -1.0;

 private:
  bool remakes_;
};

// An element that a model's own run makes takes the user's value only once
// that run is over, after the run read it: a further round runs, in which
// the run reads the user's value. A value the element refuses brings none,
// and an element made anew in every run brings one only: the set-up ends,
// the element holding the user's value.
TEST(KeptValues, AValueForAnElementItsModelsRunMakesAndReadsIsReadInAFurtherRound) {
  const struct {
    const char* value;
    bool remakes;
    double read;  // by the model's last run
    size_t rounds;
    bool refused;
  } cases[] = {{"7", false, 7.0, 2, false}, {"seven", false, 0.0, 1, true}, {"7", true, 0.0, 2, false}};
  for (const auto& c : cases) {
    Flowsheet sheet;
    auto* model = new ReadsWhatItMakes(c.remakes);
    model->AddRef();
    sheet.Add("M", model);
    ASSERT_TRUE(sheet.SetValue(model, "P(1)", c.value)) << "kept: P has no element yet";
    EXPECT_TRUE(sheet.SetUp(model)) << c.value;
    EXPECT_EQ(model->read, c.read) << c.value;
    EXPECT_EQ(sheet.RoundsRun(), c.rounds) << c.value;
    EXPECT_EQ(sheet.UserValueRefused(), c.refused) << c.value;
    const auto* element = static_cast<const KZ_REALPARAMETER*>(model->P.Find(1));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->v(), c.refused ? 0.0 : 7.0) << c.value << (c.remakes ? ", made anew" : "");
  }
}

// Gives a new instance of MakesItsElements(count), under `name`, a value for
// each element it will make: P(k) k, and S(k).X -k.
MakesItsElements* GivenAValueForEachElement(Flowsheet& sheet, const char* name, int count) {
  auto* model = new MakesItsElements(count);
  model->AddRef();
  sheet.Add(name, model);
  for (int k = 1; k <= count; ++k) {
    const std::string index = "(" + std::to_string(k) + ")";
    EXPECT_TRUE(sheet.SetValue(model, "P" + index, std::to_string(k)));
    EXPECT_TRUE(sheet.SetValue(model, "S" + index + ".X", std::to_string(-k)));
  }
  return model;
}

// Each element made looks at the values kept for what it holds, and each
// model driven at those of the elements made since the model before, not at
// every value kept: the values and keys read, counted where they are held,
// come to what each walk must visit, whatever the number of elements. A
// count switched off or a walk around it reads fewer; a look at every value
// or key for each element made or model driven reads more.
TEST(KeptValues, AnElementMadeOrAModelDrivenVisitsOnlyTheValuesKeptForIt) {
  const struct {
    int count;    // of the elements of P and of S, each given a value
    bool others;  // as many values kept for another instance, not set up
  } cases[] = {{200, false}, {400, false}, {200, true}};
  for (const auto& c : cases) {
    Flowsheet sheet;
    if (c.others) GivenAValueForEachElement(sheet, "OTHER", c.count);
    MakesItsElements* model = GivenAValueForEachElement(sheet, "M", c.count);
    EXPECT_TRUE(sheet.SetUp(model));
    for (int k : {1, c.count}) {
      EXPECT_EQ(static_cast<KZ_REALPARAMETER*>(model->P.Find(k))->v(), k);
      auto* sub = static_cast<Reads*>(model->S.Find(k));
      EXPECT_TRUE(sub && sub->seen == -k) << "S(" << k << ") read the user's value in its assignments";
    }
    const size_t count = c.count;
    const size_t given = 2 * count;
    const size_t held = c.others ? 2 * given : given;
    // Each value held is read by the first walk of each round, the last and
    // the drop after it; once more, one given as its element comes, one of
    // the other instance as it is found again after the drop.
    EXPECT_EQ(sheet.KeptValuesVisited(), (sheet.RoundsRun() + 3) * held) << c.count << (c.others ? " and others" : "");
    // Each element made reads its two owners (its array and M), its key and
    // the first at or after it in M's, and steps past S(k).X under S(k); each
    // value of the other instance found again adds its instance's and path's
    // keys, and S(k).X's among those within elements.
    const size_t madeReads = 2 * count * 4 + count;
    const size_t foundAgainReads = c.others ? given * 2 + count : 0;
    EXPECT_EQ(sheet.KeptKeysRead(), madeReads + foundAgainReads) << c.count << (c.others ? " and others" : "");
  }
}

// Its assignments give a real variable, an integer parameter and their lower
// bounds the integer 0.
class GivesWholeNumbers : public KZ_GENERICMODEL {
 public:
  GivesWholeNumbers() {
    X.AddProperty(this, "X", nullptr, KZ_DirNone, false);
    I.AddProperty(this, "I", nullptr, KZ_DirNone, false);
  }
  long ExecuteAssignments(int, int context) override {
    KZ_Value zero(0, context, 0, 1);
    for (KZ_VarParamProp* target : {static_cast<KZ_VarParamProp*>(&X), static_cast<KZ_VarParamProp*>(&X.LOWER()),
                                    static_cast<KZ_VarParamProp*>(&I), static_cast<KZ_VarParamProp*>(&I.LOWER())})
      target->Assign(&zero);
    return 0;
  }
  KZ_REALVARIABLE X;
  KZ_INTEGERPARAMETER I;
};

// A real variable holds reals whatever kind of number its assignment gave;
// an integer parameter and its bounds take whole numbers only.
TEST(KeptValues, AMemberTakesTheNumbersOfItsTypeNotOfTheAssignedValue) {
  Flowsheet sheet;
  auto* model = new GivesWholeNumbers;
  model->AddRef();
  sheet.Add("M", model);
  ASSERT_TRUE(sheet.SetUp(model));
  const struct {
    const char* path;
    const char* value;
    bool taken;
  } cases[] = {{"X", "0.5", true},  {"X.LOWER", "-0.25", true}, {"X", "2", true},
               {"I", "0.5", false}, {"I.LOWER", "0.5", false},  {"I", "3", true}};
  for (const auto& c : cases) EXPECT_EQ(sheet.SetValue(model, c.path, c.value), c.taken) << c.path << "=" << c.value;
  EXPECT_EQ(model->X.LOWER().Value().Real(), -0.25);
  EXPECT_EQ(model->I.v(), 3);
}

}  // namespace
