// The material port chain driven as the host drives a port.
#include <gtest/gtest.h>

#include "frame/create.h"
#include "kz_agreement.h"
#include "support/host_session.h"
#include "types/material_ports.h"

namespace {

// Puts a single material port in a bare flowsheet under the name P1 and checks, mostly through the
// journal, what it registers, assigns and counts. A test that reads the journal clears it before
// AddPort, because the port's registrations are already there when AddPort returns. Some tests
// then run the flowsheet's whole set-up, while one calls the port's steps by hand to choose the
// level and context itself.
template <class Port>
Port* AddPort(Flowsheet& sheet) {
  Port* port = CreateForHost<Port>(true);
  port->AddRef();
  sheet.Add("P1", port);
  return port;
}

// Filtering by owner keeps out what other objects registered, and journal order is kept, so the
// result also shows the order of registration.
std::vector<std::string> PortMemberNames(const KZ_Containable* port) {
  std::vector<std::string> names;
  for (const auto& e : Journal::Of(JournalEntry::kRegister))
    if (e.owner == port) names.push_back(e.name);
  return names;
}

TEST(MaterialPorts, RegisterBaseMembersFirstWithTheirDescriptions) {
  Journal::Clear();
  Flowsheet sheet;
  auto* port = AddPort<KZ_MATERIALPORTR>(sheet);
  const std::vector<std::string> expected = {"ComponentList", "CONNECTED", "F", "Z", "T", "P", "H", "V", "AV", "SLIP"};
  EXPECT_EQ(PortMemberNames(port), expected);
  EXPECT_STREQ(port->V.Description(), "Molar Volume");
  // A member without a description gives a null pointer, not an empty text.
  EXPECT_EQ(port->AV.Description(), nullptr);
  EXPECT_EQ(port->SLIP.Description(), nullptr);
  EXPECT_STREQ(port->F.Description(), "Molar flow rate");
}

TEST(MaterialPorts, MoleFractionsStartEqualOverTheComponents) {
  struct Case {
    std::vector<std::string> components;
    double share;
  };
  // With no components the loop below runs no row, so the 0.0 is never compared; what counts there
  // is that nothing is assigned.
  for (const Case& c : {Case{{}, 0.0}, Case{{"A", "B", "C"}, 1.0 / 3.0}, Case{{"W", "X", "Y", "Z"}, 0.25}}) {
    Journal::Clear();
    Flowsheet sheet;
    auto* port = AddPort<KZ_MAINPORT>(sheet);
    sheet.SetComponents(port, c.components);
    ASSERT_TRUE(sheet.SetUp(port));
    auto assigned = EntriesIn(port, JournalEntry::kAssign);
    ASSERT_EQ(assigned.size(), c.components.size());
    for (size_t i = 0; i < assigned.size(); ++i) {
      EXPECT_EQ(assigned[i].PathFrom(port), "Z(" + c.components[i] + ")");
      EXPECT_EQ(assigned[i].valueKind, KZ_Value::kReal);
      EXPECT_EQ(assigned[i].value.Real(), c.share);
      EXPECT_EQ(assigned[i].ordinal, 1);
      EXPECT_EQ(port->Z(c.components[i].c_str()).v(), c.share);
    }
  }
}

TEST(MaterialPorts, EachClassLevelAssignsOneLevelAboveItsBase) {
  Journal::Clear();
  Flowsheet sheet;
  auto* port = AddPort<KZ_MATERIALPORTR>(sheet);
  sheet.SetComponents(port, {"A", "B"});
  port->SetDims();
  // Level 10 and context 3 are free choices to trace: SLIP lands on 10, AV on 9 and Z on 7, one
  // less for each step towards the base. Ordinals start again at 1 in each class, so only the
  // level tells the rows apart.
  port->ExecuteAssignments(10, 3);
  auto assigned = EntriesIn(port, JournalEntry::kAssign);
  struct Expected {
    const char* path;
    double value;
    int level;
  };
  const Expected expected[] = {{"Z(A)", 0.5, 7}, {"Z(B)", 0.5, 7}, {"AV", 1.0, 9}, {"SLIP", 1.0, 10}};
  ASSERT_EQ(assigned.size(), std::size(expected));
  for (size_t i = 0; i < assigned.size(); ++i) {
    EXPECT_EQ(assigned[i].PathFrom(port), expected[i].path);
    EXPECT_EQ(assigned[i].value.Real(), expected[i].value);
    EXPECT_EQ(assigned[i].level, expected[i].level);
    EXPECT_EQ(assigned[i].context, 3);
    EXPECT_EQ(assigned[i].ordinal, 1);
  }
}

TEST(MaterialPorts, NoEquationsAtAnyLevel) {
  Journal::Clear();
  Flowsheet sheet;
  auto* port = AddPort<KZ_MATERIALPORT>(sheet);
  sheet.SetComponents(port, {"A"});
  ASSERT_TRUE(sheet.SetUp(port));
  EXPECT_EQ(sheet.EquationCount(port), 0);
  EXPECT_EQ(port->m_localEqnCount, 0);
  EXPECT_EQ(port->m_localNonZeroCount, 0);
  EXPECT_EQ(Journal::Of(JournalEntry::kResetExpressions, port).size(), 3u);
  EXPECT_TRUE(host::CheckPassAgreement(*port).Agrees());
}

TEST(MaterialPorts, DerivationFollowsTheChainIgnoringCase) {
  Flowsheet sheet;
  auto* r = AddPort<KZ_MATERIALPORTR>(sheet);
  auto* m = CreateForHost<KZ_MATERIALPORT>(true);
  m->AddRef();
  // AddPort uses the name P1, so the second port is added by hand under another one.
  sheet.Add("P2", m);
  EXPECT_TRUE(r->ContainerDerivesFrom("port materialport\tv7.2"));
  EXPECT_TRUE(r->ContainerDerivesFrom("PORT MAINPORT\tV7.2"));
  EXPECT_FALSE(m->ContainerDerivesFrom("Port MATERIALPORTR\tV7.2"));
  EXPECT_STREQ(m->KZ_DefaultDESCRIPTION(), "Port MATERIALPORT\tV7.2");
}

}  // namespace
