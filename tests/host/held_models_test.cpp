// The holder PARENT of a standalone instance makes a model of a library
// type, and an array of them, through the type's factory: the models link
// their externals to PARENT as the instance does, take the instance's
// component list and are dimensioned and assigned with it.
#include <gtest/gtest.h>

#include <new>

#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "pellicon.h"

// The library's reference and array templates, as far as the host sees them:
// an external names its kind, and an external over an array only the
// array's, so its own class names the element type.
template <class E, class E2>
class KZ_ARRAY_I;
template <class T>
class KZ_External : public KZ_ExternalBase {
 public:
  const char* ExternalTypeName() override { return T::KZ_ContainerId(); }
  T& operator*() { return static_cast<T&>(*ExternalLink()); }
};
template <class E, class E2>
class KZ_External<KZ_ARRAY_I<E, E2>> : public KZ_ExternalBase {
 public:
  const char* ExternalTypeName() override { return KZ_Matrix::KZ_ContainerId(); }
  KZ_BASE_I& operator*() { return static_cast<KZ_BASE_I&>(*ExternalLink()); }
};

// A concentration model as a library type: its concentrations follow its
// component list, its assignment gives its basis, and it reads the
// configuration index ICFG that its holder offers.
class KZ_HELDCONC : public KZ_GENERICMODEL {
 public:
  static const char* KZ_ContainerId() { return "Model HELDCONC\tV7.2"; }
  KZ_HELDCONC() {
    ICFG.AddProperty(this, "ICFG", nullptr, KZ_DirNone, false);
    CBASIS.AddProperty(this, "CBASIS", nullptr, KZ_DirNone, false);
    CONC.AddProperty(this, "CONC", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { CONC.SetDim(ComponentList()->Components()); }
  long ExecuteAssignments(int level, int context) override {
    KZ_Value basis("Molarity", context, level, 1);
    CBASIS.Assign(&basis);
    return 0;
  }
  class Concentrations : public KZ_BASE_S {
   public:
    KZ_Type* NewElement() override { return new (std::nothrow) KZ_REALVARIABLE(true); }
  };
  KZ_External<KZ_INTEGERPARAMETER> ICFG;
  KZ_STRINGPARAMETER CBASIS;
  Concentrations CONC;
};

// A type the library has no factory of.
class KZ_UNMADE : public KZ_GENERICMODEL {
 public:
  static const char* KZ_ContainerId() { return "Model UNMADE\tV7.2"; }
};

namespace {

KZ_ModelType* HeldConcFactory() {
  auto* model = new (std::nothrow) KZ_HELDCONC;
  if (model) model->AddRef();
  return model;
}

// A rate law standing alone: its externals name a concentration model, an
// array of them, an array of a type without a factory and an index.
class RateLaw : public KZ_GENERICMODEL {
 public:
  RateLaw() {
    CONCMODEL.AddProperty(this, "CONCMODEL", nullptr, KZ_DirNone, false);
    DRVFORCE.AddProperty(this, "DRVFORCE", nullptr, KZ_DirNone, false);
    ICFG.AddProperty(this, "ICFG", nullptr, KZ_DirNone, false);
    OTHERS.AddProperty(this, "OTHERS", nullptr, KZ_DirNone, false);
  }
  KZ_External<KZ_HELDCONC> CONCMODEL;
  KZ_External<KZ_ARRAY_I<KZ_HELDCONC, KZ_HELDCONC>> DRVFORCE;
  KZ_External<KZ_INTEGERPARAMETER> ICFG;
  KZ_External<KZ_ARRAY_I<KZ_UNMADE, KZ_UNMADE>> OTHERS;
};

class HeldModels : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal::Clear();
    HostLinks::Clear();
    HostLinks::UseFactories([](const std::string& type) -> HostLinks::TypeFactory {
      return type == "HELDCONC" ? HeldConcFactory : nullptr;
    });
    law->AddRef();
    sheet.Add("LAW", law);
    sheet.Link(law);
  }
  KZ_HELDCONC& Element(int index) { return dynamic_cast<KZ_HELDCONC&>(*(*law->DRVFORCE).Find(index)); }
  Flowsheet sheet;
  RateLaw* law = new RateLaw;
};

TEST_F(HeldModels, AModelTypeAndAnArrayOfOneAreMadeThroughTheFactory) {
  auto* single = dynamic_cast<KZ_HELDCONC*>(&*law->CONCMODEL);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->PathFrom(nullptr), "PARENT.CONCMODEL");
  EXPECT_EQ(Element(2).PathFrom(nullptr), "PARENT.DRVFORCE(2)");
  EXPECT_EQ(&Element(2), &Element(2));
  // The held models' own externals reach PARENT's objects, the instance's too.
  EXPECT_EQ(&*single->ICFG, &*law->ICFG);
  EXPECT_EQ(&*Element(1).ICFG, &*law->ICFG);
  // Without a factory for the element type, the array holds no element.
  EXPECT_EQ((*law->OTHERS).Find(1), nullptr);
}

TEST_F(HeldModels, TakeTheInstancesComponentListAndAreAssignedWithIt) {
  ASSERT_TRUE(sheet.SetValue(law, "PARENT.DRVFORCE(1).CBASIS", "Activity"));
  ASSERT_TRUE(sheet.SetComponents(law, {"A", "B"}));
  ASSERT_TRUE(sheet.SetUp(law));
  auto& single = dynamic_cast<KZ_HELDCONC&>(*law->CONCMODEL);
  EXPECT_EQ(std::string(single.CBASIS.v()), "Molarity");
  EXPECT_EQ(std::string(Element(1).CBASIS.v()), "Activity");  // the user's value wins
  for (KZ_HELDCONC* held : {&single, &Element(1)}) EXPECT_EQ(held->CONC.ElementCount(), 2) << held->PathFrom(nullptr);
  // An element first looked up after the set-up takes the list at once, and
  // its assignments with the next set-up.
  EXPECT_NE(Element(2).CONC.Find("B"), nullptr);
  ASSERT_TRUE(sheet.SetUp(law));
  EXPECT_EQ(std::string(Element(2).CBASIS.v()), "Molarity");
}

TEST_F(HeldModels, AValueForAnElementOfTheirsMakesTheElement) {
  ASSERT_TRUE(sheet.SetComponents(law, {"A"}));
  ASSERT_TRUE(sheet.SetValue(law, "PARENT.DRVFORCE(3).CONC(A)", "2.5"));
  ASSERT_TRUE(sheet.SetUp(law));
  auto* conc = dynamic_cast<KZ_REALVARIABLE*>(Element(3).CONC.Find("A"));
  ASSERT_NE(conc, nullptr);
  EXPECT_EQ(conc->v(), 2.5);
}

}  // namespace
