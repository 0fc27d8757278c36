// Virtual slots: the base type each instance names, the default object it
// builds for every kind of type, allocation failure, and the host filling,
// replacing and releasing what fills a slot.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "frame/external.h"
#include "frame/virtual.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "library/companions.h"
#include "library/library_types.h"
#include "library/referenced_kinds.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

namespace {

// Fixture shared by the slot tests. The journal starts empty, so a test can compare whole lists of
// entries, and allocation failure is switched off afterwards, so a test that stops halfway cannot
// make the allocations of the next one fail.
class VirtualSlots : public ::testing::Test {
 protected:
  void SetUp() override { Journal::Clear(); }
  void TearDown() override { host_test::FailNextAllocations(0); }
};

// What a default object of each kind has done by the time it is returned.
void ExpectComplete(ReferencedKind kind, KZ_Type& object, const char* what) {
  // The casts are to references, so an object of the wrong kind throws std::bad_cast instead of
  // yielding a null pointer that the check would then read through.
  switch (kind) {
    case ReferencedKind::Variable:
    case ReferencedKind::Parameter:
      EXPECT_EQ(dynamic_cast<KZ_VarParam&>(object).InitializationCount(), 1) << what;
      break;
    case ReferencedKind::Array:
      EXPECT_EQ(dynamic_cast<KZ_Matrix&>(object).Dimensions(), 0) << what;
      break;
    case ReferencedKind::Companion:
      // ASSERT keeps the next line from indexing an empty member list. It leaves only this
      // function, so CheckSlot still goes on to delete the object.
      ASSERT_EQ(object.RegisteredMembers().size(), 1u) << what;
      EXPECT_STREQ(object.RegisteredMembers()[0]->Name(), "CONNECTION") << what;
      break;
    default:  // model, stream, port and structure types ran their Construct
      EXPECT_NE(object.FindProperty("ComponentList"), nullptr) << what;
  }
}

// A slot: its base type's id, and a default object of `type` built complete.
void CheckSlot(KZ_VirtualBase& slot, const std::type_info& type, ReferencedKind kind, const char* expectedId,
               const char* what) {
  EXPECT_STREQ(slot.VirtualBaseType(), expectedId) << what;
  KZ_Type* object = slot.NewDefaultVirtual();
  EXPECT_NE(object, nullptr) << what;
  // A null result has already failed the expectation above; the guard only keeps the remaining
  // checks from dereferencing it.
  if (object) {
    // typeid of the dereferenced pointer gives the dynamic type, so an object of a base class or
    // of a further derived class fails here.
    EXPECT_EQ(typeid(*object), type) << what;
    ExpectComplete(kind, *object, what);
    // A count of zero means that nothing else holds the object, which is why the test may delete
    // it directly.
    EXPECT_EQ(object->RefCount(), 0u) << what;
    delete object;
  }
  // Building a default object does not fill the slot; that is a separate step taken by the host.
  EXPECT_FALSE(slot.IsFilled()) << what;
}

// The slot over T.
template <class T>
void CheckSlot(ReferencedKind kind, const char* expectedId, const char* what) {
  KZ_Virtual<T> slot;
  CheckSlot(slot, typeid(T), kind, expectedId, what);
}

TEST_F(VirtualSlots, EveryInstanceNamesTheIdOfItsKindAndBuildsItsOwnTypeComplete) {
// Each entry of the .def file expands to one CheckSlot call. The type comes last and through
// __VA_ARGS__ because a template type such as KZ_ARRAY_I<A, B> holds a comma, which the
// preprocessor would otherwise split into two arguments; #__VA_ARGS__ turns the whole type back
// into the label shown on failure.
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) \
  CheckSlot<__VA_ARGS__>(ReferencedKind::KIND, ID_CLASS::KZ_ContainerId(), #__VA_ARGS__);
#include "library/referenced_types.def"
}

TEST_F(VirtualSlots, BaseTypesFollowTheKindNotTheType) {
  struct Case {
    const char* what;
    const char* reported;
    const char* expected;
  };
  // The slots are temporaries, gone before the loop compares anything. Only the returned pointers
  // are kept, so an id must outlive the slot that reported it.
  const Case cases[] = {
      {"variable on the real variable", KZ_Virtual<KZ_TEMPERATURE>().VirtualBaseType(),
       KZ_REALVARIABLE::KZ_ContainerId()},
      {"variable one level down", KZ_Virtual<KZ_ACT_COEFF_LIQ>().VirtualBaseType(), KZ_REALVARIABLE::KZ_ContainerId()},
      {"variable two levels down", KZ_Virtual<KZ_MOLEFRACTION_WIDE>().VirtualBaseType(),
       KZ_REALVARIABLE::KZ_ContainerId()},
      {"real parameter type", KZ_Virtual<KZ_FLASHSMOOTHTOL>().VirtualBaseType(), KZ_REALPARAMETER::KZ_ContainerId()},
      {"integer parameter type", KZ_Virtual<KZ_INTEGERPARAMETER0_ZOVRXNBASECFG>().VirtualBaseType(),
       KZ_INTEGERPARAMETER::KZ_ContainerId()},
      {"string parameter type", KZ_Virtual<KZ_COMPONENTS>().VirtualBaseType(), KZ_STRINGPARAMETER::KZ_ContainerId()},
      {"one-index array", KZ_Virtual<KZ_ARRAY_I<KZ_TEMPERATURE, KZ_TEMPERATURE>>().VirtualBaseType(),
       KZ_Matrix::KZ_ContainerId()},
      {"three-index array", KZ_Virtual<KZ_ARRAY_SIS<KZ_POLATTRIBUTES, KZ_POLATTRIBUTES>>().VirtualBaseType(),
       KZ_Matrix::KZ_ContainerId()},
      {"stream", KZ_Virtual<KZ_WORKSTREAM>().VirtualBaseType(), "Model WORKSTREAM\tV7.2"},
      {"port", KZ_Virtual<KZ_WORKPORT>().VirtualBaseType(), "Port WORKPORT\tV7.2"},
      {"inlet companion", KZ_Virtual<KZ_KZ_MIWORKPORT>().VirtualBaseType(), KZ_MULTIPORT_BaseType::KZ_ContainerId()},
      {"outlet companion", KZ_Virtual<KZ_KZ_MOWORKPORT>().VirtualBaseType(), KZ_MULTIPORT_BaseType::KZ_ContainerId()},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.reported, c.expected) << c.what;
}

TEST_F(VirtualSlots, ASlotJustBuiltIsAnInitialisedUnregisteredStringParameter) {
  // Taken before the slot exists, so that the comparison after the block covers construction, the
  // queries and destruction.
  long calls = host_test::AllocationCalls();
  {
    KZ_Virtual<KZ_PRESSURE> slot;
    EXPECT_EQ(slot.Owner(), nullptr);
    EXPECT_EQ(slot.InitializationCount(), 1);
    EXPECT_FALSE(slot.IsFilled());
  }
  EXPECT_EQ(host_test::AllocationCalls(), calls);  // no pressure was built
  EXPECT_TRUE(Journal::Of(JournalEntry::kRegister).empty());

  KZ_GENERICMODEL owner;
  KZ_Virtual<KZ_WORKSTREAM> slot;
  // Cleared after the owner and the slot are built, so that the single entry expected below can
  // only come from AddProperty.
  Journal::Clear();
  slot.AddProperty(&owner, "IRXNMODEL", nullptr, KZ_DirNone, false);
  auto registered = Journal::Of(JournalEntry::kRegister);
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(registered[0].text, "virtual");
  EXPECT_FALSE(registered[0].description.has_value());
  EXPECT_EQ(slot.Owner(), &owner);
}

TEST_F(VirtualSlots, DefaultObjectsAreDistinctAndLeaveTheSlotAsItWas) {
  KZ_Virtual<KZ_FLOW_MOL_LIQ_REV> slot;
  KZ_FLOW_MOL_LIQ_REV* filling = new KZ_FLOW_MOL_LIQ_REV(true);
  // The slot takes over the filling, which the test therefore never deletes; the two default
  // objects built next belong to the test and are deleted at its end.
  HostLinks::FillVirtual(slot, filling);
  KZ_Type* a = slot.NewDefaultVirtual();
  KZ_Type* b = slot.NewDefaultVirtual();
  EXPECT_NE(a, b);
  // Compares addresses: dereferencing the slot must still give the filling, not either of the
  // defaults built since.
  EXPECT_EQ(&*slot, filling);
  delete a;
  delete b;
}

TEST_F(VirtualSlots, WithoutMemoryNothingIsBuilt) {
  KZ_Virtual<KZ_TEMPERATURE> variable;
  KZ_Virtual<KZ_TIMESCALERPARAMETER> parameter;
  KZ_Virtual<KZ_WORKSTREAM> stream;
  KZ_Virtual<KZ_KZ_MIOWORKPORT> companion;
  KZ_Virtual<KZ_ARRAY_S<KZ_WORKPORT, KZ_WORKPORT>> array;
  KZ_VirtualBase* slots[] = {&variable, &parameter, &stream, &companion, &array};
  for (KZ_VirtualBase* slot : slots) {
    // The baseline is taken anew for each slot. With the next allocation set to fail, an equal
    // count afterwards shows that the failed attempt left no block behind.
    long live = host_test::LiveBlocks();
    host_test::FailNextAllocations(1);
    EXPECT_EQ(slot->NewDefaultVirtual(), nullptr) << slot->VirtualBaseType();
    EXPECT_EQ(host_test::LiveBlocks(), live) << slot->VirtualBaseType();
  }
}

TEST_F(VirtualSlots, TheHostFillsReplacesAndReleasesWhatFillsASlot) {
  // The inner block ends before the count is compared, so the owner, the slot, the first filling
  // and its replacement must all have been freed by then.
  long live = host_test::LiveBlocks();
  {
    KZ_GENERICMODEL owner;
    KZ_Virtual<KZ_WORKPORT> slot;
    slot.AddProperty(&owner, "PORT", nullptr, KZ_DirNone, false);
    // Linking fills the empty slot without being given an object. The second LinkTree below finds
    // the slot filled and must not build another.
    EXPECT_EQ(HostLinks::LinkTree(owner), 0);
    ASSERT_TRUE(slot.IsFilled());
    // Refers to the first filling, so it is used only up to the replacement below.
    KZ_WORKPORT& filled = *slot;
    EXPECT_EQ(&*slot, &filled);
    EXPECT_EQ(filled.W.PathFrom(&owner), "PORT.W");

    KZ_WORKPORT* replacement = new KZ_WORKPORT(true);
    HostLinks::FillVirtual(slot, replacement);
    EXPECT_EQ(&*slot, replacement);
    EXPECT_EQ(HostLinks::LinkTree(owner), 0);  // a filled slot stays as it is
    EXPECT_EQ(&*slot, replacement);
  }
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST_F(VirtualSlots, AnArraySlotIsDimensionedThroughItsDereference) {
  KZ_GENERICMODEL owner;
  KZ_INTEGERSET set;
  KZ_Virtual<KZ_ARRAY_I<KZ_TEMPERATURE, KZ_TEMPERATURE>> slot;
  set.AddProperty(&owner, "KZ_IRXNMODEL_SET1", nullptr, KZ_DirNone, false);
  slot.AddProperty(&owner, "IRXNMODEL", nullptr, KZ_DirNone, false);
  // Linking has to come first: it fills the slot, and dereferencing an empty slot ends the
  // process.
  HostLinks::LinkTree(owner);
  (*slot).SetDim(set);
  // The set receives its range after the array was dimensioned over it. The range 1 to 1 holds the
  // one index 1, so element 1 exists only if the array follows its set.
  set.AssignUser(KZ_IntSetValue(1, 1));
  EXPECT_DOUBLE_EQ((*slot)(1).v(), 25.0);
  EXPECT_EQ((*slot)(1).PathFrom(&owner), "IRXNMODEL(1)");
}

TEST_F(VirtualSlots, AnExternalNamingASlotRefersToWhatFillsIt) {
  KZ_GENERICMODEL parent;
  KZ_Virtual<KZ_TEMPERATURE> slot;
  slot.AddProperty(&parent, "T", nullptr, KZ_DirNone, false);
  KZ_GENERICMODEL child;
  child.AddProperty(&parent, "CHILD", nullptr, KZ_DirNone, false);
  // The external carries the same name as the slot, T, but is registered in the child. Linking
  // from the parent must lead it to the object inside the slot, not to the slot itself.
  KZ_External<KZ_TEMPERATURE> t;
  t.AddProperty(&child, "T", nullptr, KZ_DirNone, false);
  EXPECT_EQ(HostLinks::LinkTree(parent), 0);
  EXPECT_EQ(&*t, &*slot);
}

using VirtualSlotsDeathTest = VirtualSlots;

TEST_F(VirtualSlotsDeathTest, AnEmptySlotStopsNamingTheMember) {
  KZ_GENERICMODEL owner;
  // The owner has no parent, so it is given a name here for the message to start its path with.
  owner.SetOwnerAndName(nullptr, "RATE");
  KZ_Virtual<KZ_ARRAY_I<KZ_NOTYPE, KZ_NOTYPE>> slot;
  KZ_INTEGERSET set;
  slot.AddProperty(&owner, "IRXNCFGMODEL", nullptr, KZ_DirNone, false);
  // LinkTree is not called, so the slot is still empty. EXPECT_EXIT runs the statement in a child
  // process and checks both exit code 70 and the error text; the pattern is a regular expression,
  // hence the escaped dot.
  EXPECT_EXIT((*slot).SetDim(set), ::testing::ExitedWithCode(70),
              "RATE\\.IRXNCFGMODEL: replaceable member used before it was filled");
}

}  // namespace
