// Multiports through their companions: the connection array, creating,
// finding and counting connection ports, and the order of the steps of a
// connection's creation.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "kz_journal.h"
#include "kz_memory.h"
#include "library/companions.h"

namespace {

// Creates connection ports on a multiport companion and checks that each can be reached by name
// through FindConnectionPort and by position through GetPort. The typed tests run once for each of
// the three work port companions, and a last test does the same with a stream port. Creation
// touches the CONNECTION array's marking, then the name set, then the new port, and the journal
// shows that order. The journal and the allocation failure count are shared between tests, so the
// fixture resets them around each one.
template <class Companion>
class Multiports : public ::testing::Test {
 protected:
  void SetUp() override { Journal::Clear(); }
  void TearDown() override { host_test::FailNextAllocations(0); }
};

using Companions = ::testing::Types<KZ_KZ_MIWORKPORT, KZ_KZ_MOWORKPORT, KZ_KZ_MIOWORKPORT>;
TYPED_TEST_SUITE(Multiports, Companions);

TYPED_TEST(Multiports, AFreshCompanionHoldsOnlyItsEmptyConnectionArray) {
  TypeParam multiport;
  auto registered = Journal::Of(JournalEntry::kRegister, &multiport);
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(registered[0].name, "CONNECTION");
  EXPECT_EQ(registered[0].description.value_or("(none)"), "Active Multiport connections");
  EXPECT_EQ(registered[0].a, 0);
  EXPECT_EQ(registered[0].b, 0);
  EXPECT_EQ(multiport.RegisteredMembers().size(), 1u);
  EXPECT_EQ(multiport.CONNECTION.Dimensions(), 1);
  EXPECT_EQ(multiport.CONNECTION.ElementCount(), 0);
  // The multiport counts itself, so the count is 1 with no connections.
  EXPECT_EQ(multiport.PortCount(false), 1);
  EXPECT_EQ(multiport.PortCount(true), 1);
  int index = 0;
  // The index is passed by reference and is changed by the call: position 0 is the multiport
  // itself and leaves -1.
  EXPECT_EQ(multiport.GetPort(index, true), &multiport);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(&*multiport, &multiport);
}

TYPED_TEST(Multiports, ConnectionsAreCreatedFoundAndCountedByName) {
  TypeParam multiport;
  KZ_PortType* first = multiport.CreateConnectionPort("IN1", 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(typeid(*first), typeid(KZ_WORKPORT));
  EXPECT_NE(first->FindProperty("W"), nullptr);
  // Created as "IN1" and found as "in1": the lookup ignores case.
  EXPECT_EQ(multiport.FindConnectionPort("in1"), first);
  EXPECT_TRUE(multiport.m_connectionNames.v() >= "IN1");
  EXPECT_EQ(multiport.PortCount(false), multiport.CONNECTION.PortCount(false) + 1);
  EXPECT_EQ(multiport.PortCount(false), 2);

  KZ_PortType* second = multiport.CreateConnectionPort("IN2", 0);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(multiport.FindConnectionPort("IN1"), first);  // kept when the set grew
  EXPECT_EQ(multiport.PortCount(true), 3);
  struct Case {
    int index;
    KZ_Type* port;
    int indexAfter;
  };
  // With two connections the positions are 0 for the multiport, then 1 and 2 in order of creation.
  // Position 3 lies past the end and leaves 0, just as a connection found does, so only the
  // returned pointer tells a miss from a hit.
  const Case cases[] = {{0, &multiport, -1}, {1, first, 0}, {2, second, 0}, {3, nullptr, 0}};
  for (const Case& c : cases) {
    int index = c.index;
    EXPECT_EQ(multiport.GetPort(index, false), c.port) << c.index;
    EXPECT_EQ(index, c.indexAfter) << c.index;
  }
  EXPECT_EQ(multiport.FindConnectionPort("IN3"), nullptr);
  // A null name is refused with a null result.
  EXPECT_EQ(multiport.CreateConnectionPort(nullptr, 0), nullptr);
}

TYPED_TEST(Multiports, AnExportedMultiportMarksItsArrayBeforeTheNameIsAdded) {
  KZ_GENERICMODEL owner;
  TypeParam multiport;
  // The direction set here is the one the CONNECTION array is expected to take over when a
  // connection is created.
  multiport.AddProperty(&owner, "IN_F", nullptr, KZ_DirInput, false);
  multiport.HostPortType(KZ_HostPortType(1));
  // Setting up the multiport writes entries of its own; without this, log[0] would not be the
  // first step of the creation.
  Journal::Clear();
  ASSERT_NE(multiport.CreateConnectionPort("FEED", 0), nullptr);
  EXPECT_EQ(multiport.CONNECTION.DirectionValue(), KZ_DirInput);
  EXPECT_EQ(multiport.CONNECTION.HostPortTypeValue(), 1);
  const auto& log = Journal::Entries();
  // Guards the three fixed positions read below.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0].kind, JournalEntry::kHostPortType);
  EXPECT_EQ(log[0].object, &multiport.CONNECTION);
  EXPECT_EQ(log[1].kind, JournalEntry::kAssign);
  EXPECT_EQ(log[1].object, &multiport.m_connectionNames);
  EXPECT_TRUE(log[1].value >= "FEED");
  EXPECT_EQ(log[2].kind, JournalEntry::kRegister);  // the new port's members
}

TYPED_TEST(Multiports, AMultiportNotExportedUnmarksItsArray) {
  TypeParam multiport;
  // The array is marked by hand while its multiport is not, so creation has something to undo. The
  // last check shows that the undoing leaves no port type entry in the journal.
  multiport.CONNECTION.HostPortType(KZ_HostPortType(2));
  Journal::Clear();
  ASSERT_NE(multiport.CreateConnectionPort("FEED", 0), nullptr);
  EXPECT_FALSE(multiport.CONNECTION.IsToBeExported());
  EXPECT_TRUE(Journal::Of(JournalEntry::kHostPortType).empty());
}

// Without memory no connection is returned; the host makes it when it is
// next looked up.
TYPED_TEST(Multiports, WithoutMemoryNoConnectionIsReturned) {
  // Taken before the multiport exists and compared after the inner scope has destroyed it, so
  // whatever either creation left behind would show.
  long live = host_test::LiveBlocks();
  {
    TypeParam multiport;
    // A count this high fails later allocations of the same call as well, not just the first.
    host_test::FailNextAllocations(100);
    EXPECT_EQ(multiport.CreateConnectionPort("LOST", 0), nullptr);
    host_test::FailNextAllocations(0);
    EXPECT_NE(multiport.FindConnectionPort("LOST"), nullptr);
    ASSERT_NE(multiport.CreateConnectionPort("KEPT", 0), nullptr);
    // Shows that the counter does move while a connection lives; otherwise the final comparison
    // would prove nothing.
    EXPECT_GT(host_test::LiveBlocks(), live);
  }
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TYPED_TEST(Multiports, AssignmentCopiesTheConnections) {
  TypeParam source, target;
  KZ_PortType* port = source.CreateConnectionPort("A", 0);
  EXPECT_EQ(&(target = source), &target);
  KZ_PortType* copied = target.FindConnectionPort("A");
  ASSERT_NE(copied, nullptr);
  // The target holds a port of its own under the same name, not a pointer to the source's.
  EXPECT_NE(copied, port);
  EXPECT_EQ(target.PortCount(false), 2);
}

TYPED_TEST(Multiports, DumpStructureListsTheConnectionsAndTheirMembers) {
  TypeParam multiport;
  multiport.CreateConnectionPort("A", 0);
  ::testing::internal::CaptureStdout();
  multiport.DumpStructure();
  std::string dump = ::testing::internal::GetCapturedStdout();
  // The newline is part of the search, so this cannot be met by the CONNECTION(A) line.
  EXPECT_NE(dump.find("CONNECTION\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("CONNECTION(A)\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("CONNECTION(A).W\n"), std::string::npos) << dump;
}

// A stream port dimensions its arrays over flowsheet globals: the host links
// a new connection's references before its SetDims runs.
TEST(StreamPortMultiport, ANewConnectionIsLinkedToTheFlowsheetGlobalsBeforeItsSetDims) {
  {
    KZ_KZ_MIVEPORT multiport;
    KZ_PortType* port = multiport.CreateConnectionPort("FEED", 0);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(typeid(*port), typeid(KZ_VEPORT));
    // Comparing addresses shows that the port refers to the flowsheet's own global and not to a
    // copy with an equal value.
    EXPECT_EQ(&*static_cast<KZ_VEPORT*>(port)->NINTERVALSCI, HostLinks::Global("NINTERVALSCI"));
  }
  // Cleared only after the inner scope has destroyed the multiport, whose port still refers to the
  // global.
  HostLinks::Clear();
}

}  // namespace
