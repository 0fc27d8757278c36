// Arrays bound over the sets their member rows name: the component list, a
// set member, an internal index set, a global reference to a set, and two
// sets for a two-index array. The base's arrays are bound as well; an array
// without sets stays unbound, and one held as an external reference is left
// to its holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/array_members.h"
#include "frame/external.h"
#include "frame/global_members.h"
#include "support/host_session.h"
#include "types/protocol.h"
#include "types/variable_types.h"

// The test types live at namespace scope, as the library's own do: the
// protocol specialises its member-row template for each.
#define KZ_TESTDIMBASE_MEMBERS(M) M(BASEZ, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))

class KZ_TESTDIMBASE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTDIMBASE, KZ_GENERICMODEL)
};

#define KZ_TESTDIMS_MEMBERS(M)                                            \
  M(ITEMS, KZ_Global<KZ_STRINGSET>)                                       \
  M(LINKED, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components)) \
  M(SEGS, KZ_STRINGSET)                                                   \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Mole fractions", KZ_DIM(Components)) \
  M(BYSEG, KZ_ARRAY_S<KZ_TEMPERATURE>, KZ_DIM(SEGS))                      \
  M(BYITEM, KZ_ARRAY_S<KZ_TEMPERATURE>, KZ_DIM(ITEMS))                    \
  M(SEGCOMP, KZ_ARRAY_SS<KZ_MOLEFRACTION>, KZ_DIM(SEGS, Components))      \
  M(STAGE, KZ_ARRAY_I<KZ_TEMPERATURE>, KZ_DIM(KZ_STAGE_SET1))             \
  M(KZ_STAGE_SET1, KZ_INTEGERSET)                                         \
  M(FREE, KZ_ARRAY_S<KZ_TEMPERATURE>)

class KZ_TESTDIMS : public KZ_TESTDIMBASE {
  KZ_GENERATED_TYPE(KZ_TESTDIMS, KZ_TESTDIMBASE)
  void GlobalDefaults(Assigner& a) { a.Set(1, *ITEMS, KZ_StrSetValue("P\"Q\"R\"")); }
  void IndexSets(Assigner& a) { a.IndexSet(2, KZ_STAGE_SET1, KZ_IntSetValue(1, 2)); }
  void Statements(Assigner& a) { a.Set(3, SEGS, KZ_StrSetValue("S1\"S2\"")); }
};

const char* KZ_TESTDIMBASE::KZ_ContainerId() { return "Model TESTDIMBASE\tV7.2"; }
KZ_DEFINE_PROTOCOL(KZ_TESTDIMBASE, KZ_GENERICMODEL)
const char* KZ_TESTDIMS::KZ_ContainerId() { return "Model TESTDIMS\tV7.2"; }
KZ_DEFINE_PROTOCOL(KZ_TESTDIMS, KZ_TESTDIMBASE)

namespace {

TEST(MemberDimensions, EachArrayFollowsTheSetsOfItsRow) {
  struct Case {
    std::vector<std::string> components;
    int z, byComponentAndSegment;
  };
  const Case cases[] = {{{"A", "B", "C"}, 3, 6}, {{"A"}, 1, 2}, {{}, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components.size());
    Journal::Clear();
    Flowsheet sheet;
    auto* model = AddInstance<KZ_TESTDIMS>(sheet);
    ASSERT_TRUE(sheet.SetComponents(model, c.components));
    ASSERT_TRUE(sheet.SetUp(model));
    EXPECT_EQ(model->Z.ElementCount(), c.z) << "over the component list";
    EXPECT_EQ(model->BASEZ.ElementCount(), c.z) << "the base's array, over the same list";
    EXPECT_EQ(model->SEGCOMP.ElementCount(), c.byComponentAndSegment) << "over a set member, then the list";
    EXPECT_EQ(model->BYSEG.ElementCount(), 2) << "over a set member";
    EXPECT_EQ(model->BYITEM.ElementCount(), 3) << "over a global set";
    EXPECT_EQ(model->STAGE.ElementCount(), 2) << "over its internal index set";
    EXPECT_EQ(model->FREE.ElementCount(), 0) << "a row without sets binds nothing";
  }
}

TEST(MemberDimensions, TheFirstIndexRunsOverTheFirstSetOfTheRow) {
  Journal::Clear();
  Flowsheet sheet;
  auto* model = AddInstance<KZ_TESTDIMS>(sheet);
  ASSERT_TRUE(sheet.SetComponents(model, {"A", "B"}));
  ASSERT_TRUE(sheet.SetUp(model));
  ASSERT_EQ(model->SEGCOMP.Sets().size(), 2u);
  EXPECT_EQ(model->SEGCOMP.Sets()[0], &model->SEGS);
  EXPECT_NE(model->SEGCOMP.FindIndex({"S2", "B"}), nullptr);
  EXPECT_EQ(model->SEGCOMP.FindIndex({"B", "S2"}), nullptr);
}

TEST(MemberDimensions, AnExternalArrayIsItsHoldersAndIsNotBoundAgain) {
  Journal::Clear();
  Flowsheet sheet;
  auto* model = AddInstance<KZ_TESTDIMS>(sheet);
  ASSERT_TRUE(sheet.SetComponents(model, {"A", "B"}));
  ASSERT_TRUE(sheet.SetUp(model));
  auto* linked = dynamic_cast<KZ_Matrix*>(model->LINKED.ExternalLink());
  ASSERT_NE(linked, nullptr);
  EXPECT_TRUE(linked->Sets().empty()) << "the holder's array keeps its own binding";
}

}  // namespace
