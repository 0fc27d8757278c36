// The flowsheet's named component lists: a component-list member assigned a
// text takes the list of that name, its components and options; a name the
// flowsheet does not define is reported; the user's own components stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_refs.h"
#include "kz_set.h"

namespace {

using Names = std::vector<std::string>;

// Names come back in the order the set's iterator gives them, and the tests compare them in that
// order. An empty set gives an empty vector.
Names Components(KZ_COMPONENTLISTNAME& list) {
  Names names;
  KZ_StringSetIter i(list.v());
  while (i.Next()) names.push_back(i.v());
  return names;
}

// The context ranks whoever assigns: once a name is assigned with context 1, one with context 2 is
// overruled. At the default of 0, repeated assignments replace each other.
KZ_AssignStatus AssignName(KZ_COMPONENTLISTNAME& list, const char* name, int context = 0) {
  KZ_Value value(name, context, 0, 12);
  return list.Assign(&value);
}

struct NamedLists : ::testing::Test {
  // The lists are reached through static calls of HostLinks, not through the sheet, so a list left
  // by another test could be found here. Clearing before and after keeps each test to the names it
  // defines.
  void SetUp() override { HostLinks::Clear(); }
  void TearDown() override { HostLinks::Clear(); }
  Flowsheet sheet;
};

TEST_F(NamedLists, ATextTakesTheComponentsAndOptionsOfTheListOfThatName) {
  ASSERT_TRUE(sheet.DefineComponentList("Polymer", {"P", "Q"}));
  ASSERT_TRUE(sheet.DefineComponentList("NC1", {"COAL"}));
  KZ_COMPONENTLISTNAME* polymer = HostLinks::ComponentList("POLYMER");
  ASSERT_NE(polymer, nullptr) << "names are matched ignoring case";
  ASSERT_TRUE(polymer->Options().Set("SEGMENTS", KZ_StrSetValue("S1\""), polymer));

  KZ_COMPONENTLISTNAME member;
  const int diagnostics = host::DiagnosticCount();
  EXPECT_EQ(AssignName(member, "polymer"), KZ_AssignDone);
  EXPECT_EQ(Components(member), (Names{"P", "Q"}));
  EXPECT_EQ(member.Value(), YWValue("polymer")) << "the member holds the name it was given";
  EXPECT_EQ(member.Options()("SEGMENTS").v(), KZ_StrSetValue("S1\""));

  // A later name replaces the components.
  EXPECT_EQ(AssignName(member, "NC1"), KZ_AssignDone);
  EXPECT_EQ(Components(member), (Names{"COAL"}));
  EXPECT_EQ(host::DiagnosticCount(), diagnostics);

  // The member holds a copy: redefining a list changes what the next
  // assignment takes.
  ASSERT_TRUE(sheet.DefineComponentList("nc1", {"ASH", "COAL"}));
  EXPECT_EQ(Components(member), (Names{"COAL"}));
  // The list first defined as NC1 was redefined as nc1, and NC1 now gives the new components:
  // names match ignoring case, so the second definition took the first one's place.
  AssignName(member, "NC1");
  EXPECT_EQ(Components(member), (Names{"ASH", "COAL"}));
}

TEST_F(NamedLists, AnUndefinedNameIsReportedAndTheListKeepsItsComponents) {
  ASSERT_TRUE(sheet.DefineComponentList("NC1", {"COAL"}));
  KZ_COMPONENTLISTNAME member;
  AssignName(member, "NC1");
  int diagnostics = host::DiagnosticCount();
  // The status is KZ_AssignDone even for an unknown name; the diagnostic alone tells of it.
  EXPECT_EQ(AssignName(member, "CI1"), KZ_AssignDone);
  EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1);
  EXPECT_EQ(Components(member), (Names{"COAL"}));

  diagnostics = host::DiagnosticCount();
  EXPECT_EQ(AssignName(member, ""), KZ_AssignDone);
  EXPECT_EQ(host::DiagnosticCount(), diagnostics) << "an empty text names no list";
  EXPECT_EQ(Components(member), (Names{"COAL"}));

  HostLinks::Clear();
  diagnostics = host::DiagnosticCount();
  KZ_COMPONENTLISTNAME fresh;
  AssignName(fresh, "NC1");
  EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1) << "Clear forgets the lists";
  EXPECT_TRUE(Components(fresh).empty());
}

TEST_F(NamedLists, ComponentsTheUserGaveTheListStay) {
  ASSERT_TRUE(sheet.DefineComponentList("NC1", {"COAL"}));
  KZ_COMPONENTLISTNAME member;
  member.Components().AssignUser(KZ_StrSetValue("ASH\""));
  AssignName(member, "NC1");
  EXPECT_EQ(Components(member), (Names{"ASH"}));

  // The value precedence of the name itself is the host's: an owner's name
  // beats the type's own.
  KZ_COMPONENTLISTNAME owned;
  ASSERT_TRUE(sheet.DefineComponentList("CI1", {"C1"}));
  AssignName(owned, "NC1", 1);
  // An overruled name must leave the components alone too: they stay COAL, not C1.
  EXPECT_EQ(AssignName(owned, "CI1", 2), KZ_AssignOverruled);
  EXPECT_EQ(Components(owned), (Names{"COAL"}));
}

TEST_F(NamedLists, BadNamesAreRefusedAndDefineNothing) {
  // A quote closes each name in a set's text, as in ASH\" above, so a name holding one would read
  // as two. The last two cases pair a good list name with a bad component, and the look-up below
  // shows that no part of the list is kept.
  const struct {
    std::string name;
    Names components;
  } refused[] = {{"", {"A"}}, {"N\"C", {"A"}}, {"NC1", {"A", ""}}, {"NC1", {"A\"B"}}};
  for (const auto& c : refused) {
    const int diagnostics = host::DiagnosticCount();
    EXPECT_FALSE(sheet.DefineComponentList(c.name, c.components)) << c.name;
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1) << c.name;
    EXPECT_EQ(HostLinks::ComponentList(c.name.c_str()), nullptr) << c.name;
  }
  // Having no components is valid, unlike an empty component name: the look-up gives an empty
  // list, not null.
  EXPECT_TRUE(sheet.DefineComponentList("EMPTY", {}));
  ASSERT_NE(HostLinks::ComponentList("EMPTY"), nullptr);
  EXPECT_TRUE(Components(*HostLinks::ComponentList("EMPTY")).empty());
}

}  // namespace
