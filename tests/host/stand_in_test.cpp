// The holder PARENT that stands in for the parent of an instance standing
// alone: a real parameter has its stand-in, and an array reference an array
// of the reference's own shape that answers every index.
#include <gtest/gtest.h>

#include <typeinfo>

#include "kz_array.h"
#include "kz_refs.h"
#include "pellicon.h"

// The library's array template of two string positions, as a reference
// over an array of the host's real variables names it.
template <class E, class E2>
class KZ_ARRAY_SS;
using RealTable = KZ_ARRAY_SS<KZ_REALVARIABLE, KZ_REALVARIABLE>;
template <>
class KZ_External<RealTable> : public KZ_ExternalBase {
 public:
  const char* ExternalTypeName() override { return KZ_Matrix::KZ_ContainerId(); }
};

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
  KZ_External<RealTable> Y;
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

// The array has the reference's shape, and makes every element it is asked
// for, once, of the element class.
TEST(StandIns, AnArrayOfTheReferencesShapeFindsEveryIndexItIsAskedFor) {
  StandAlone model;
  ASSERT_EQ(HostLinks::LinkTree(model), 0);
  auto* y = dynamic_cast<KZ_BASE_SS*>(model.Y.ExternalLink());
  ASSERT_NE(y, nullptr);
  KZ_Type* ab = y->Find("A", "B");
  ASSERT_NE(ab, nullptr);
  EXPECT_EQ(typeid(*ab), typeid(KZ_REALVARIABLE));
  EXPECT_EQ(ab->PathFrom(nullptr), "PARENT.Y(A, B)");
  EXPECT_EQ(y->Find("A", "B"), ab);
  EXPECT_NE(y->Find("B", "A"), ab);
  EXPECT_EQ(y->ElementCount(), 2);
}

}  // namespace
