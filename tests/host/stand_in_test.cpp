// The holder PARENT that stands in for the parent of an instance standing
// alone: a real parameter has its stand-in, and a stand-in array answers
// every index, to Find as to the element operator.
#include <gtest/gtest.h>

#include <typeinfo>

#include "kz_array.h"
#include "kz_refs.h"
#include "pellicon.h"

namespace {

template <class Kind>
struct Reference : KZ_ExternalBase {
  const char* ExternalTypeName() override { return Kind::KZ_ContainerId(); }
};

struct StandAlone : KZ_GENERICMODEL {
  StandAlone() {
    Y.AddProperty(this, "Y", nullptr, KZ_DirNone, false);
    TAU.AddProperty(this, "TAU_KPY", nullptr, KZ_DirNone, false);
  }
  ~StandAlone() override { HostLinks::Clear(); }
  Reference<KZ_Matrix> Y;
  Reference<KZ_REALPARAMETER> TAU;
};

TEST(StandIns, ARealParameterStandsInAtItsDefault) {
  StandAlone model;
  ASSERT_EQ(HostLinks::LinkTree(model), 0);
  KZ_Containable& tau = *model.TAU.ExternalLink();
  EXPECT_EQ(typeid(tau), typeid(KZ_REALPARAMETER));
  EXPECT_EQ(static_cast<KZ_REALPARAMETER&>(tau).v(), 0.0);
  EXPECT_EQ(tau.PathFrom(nullptr), "PARENT.TAU_KPY");
}

TEST(StandIns, AnArrayFindsEveryIndexItIsAskedFor) {
  StandAlone model;
  ASSERT_EQ(HostLinks::LinkTree(model), 0);
  auto& y = static_cast<KZ_BASE_S&>(*model.Y.ExternalLink());
  KZ_Type* a = y.Find("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->PathFrom(nullptr), "PARENT.Y(A)");
  EXPECT_EQ(y.Find("A"), a);
  const char* const b[] = {"B"};
  EXPECT_EQ(vlnexpElementByIndexTexts(&y, b, 1), y.Find("B"));
  EXPECT_EQ(y.ElementCount(), 2);
}

}  // namespace
