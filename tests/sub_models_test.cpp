// What the host gives the sub-models that assignments create and the global
// structures that assignments name: a created element takes its owner's
// component list; a global-structure reference reads a stand-in until an
// assignment names it, is named through the structure it yields, and a
// SetDims that read it runs again once it is named; global structures are set
// up first, with the user's values for their elements once those exist.
#include <gtest/gtest.h>

#include "frame/array_members.h"
#include "frame/global_structure_members.h"
#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "kz_refs.h"
#include "pellicon.h"
#include "types/variable_types.h"

namespace {

// ------------------------------------------------------------ test types

// A phase: one mole fraction per component of its own list.
class TestPhase : public KZ_GENERICMODEL {
 public:
  explicit TestPhase(bool complete = true) : KZ_GENERICMODEL(false) {
    if (complete) Construct();
  }
  void Construct() {
    KZ_GENERICMODEL::Construct();
    X.AddProperty(this, "X", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { X.SetDim(*ComponentList()); }
  KZ_ARRAY_S<KZ_MOLEFRACTION> X;
};

// Holds the phase while ON is 1: its assignments give the index set.
class TestHolder : public KZ_GENERICMODEL {
 public:
  TestHolder() : KZ_GENERICMODEL(false) {
    KZ_GENERICMODEL::Construct();
    ON.AddProperty(this, "ON", nullptr, KZ_DirNone, false);
    KZ_PHASE_SET1.AddProperty(this, "KZ_PHASE_SET1", nullptr, KZ_DirNone, false);
    PHASE.AddProperty(this, "PHASE", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { PHASE.SetDim(KZ_PHASE_SET1); }
  long ExecuteAssignments(int level, int context) override {
    KZ_Value phases(KZ_IntSetValue(1, ON.v()), context, level, 1);
    InitialiseInternalIndexSet(KZ_PHASE_SET1, &phases, 0);
    return 0;
  }
  KZ_INTEGERPARAMETER ON{true};
  KZ_INTEGERSET KZ_PHASE_SET1;
  KZ_ARRAY_I<TestPhase> PHASE;
};

// A reaction configuration: its set of reaction names.
class TestReactions : public KZ_GENERICSTRUCTURE {
 public:
  explicit TestReactions(bool complete = true) : KZ_GENERICSTRUCTURE(false) {
    if (complete) Construct();
  }
  void Construct() {
    KZ_GENERICSTRUCTURE::Construct();
    RXNSET.AddProperty(this, "RXNSET", nullptr, KZ_DirNone, false);
  }
  static const char* KZ_ContainerId() { return "Structure TESTREACTIONS\tV7.2"; }
  bool ContainerDerivesFrom(const char* name) const override {
    return CompareNoCase(KZ_ContainerId(), name) == 0 || KZ_GENERICSTRUCTURE::ContainerDerivesFrom(name);
  }
  KZ_STRINGSET RXNSET;
};

// A rate law: one rate per reaction of the configuration it names.
class TestRateLaw : public KZ_GENERICMODEL {
 public:
  TestRateLaw() : KZ_GENERICMODEL(false) {
    KZ_GENERICMODEL::Construct();
    IRXNCFG.AddProperty(this, "IRXNCFG", nullptr, KZ_DirNone, false);
    RATE.AddProperty(this, "RATE", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { RATE.SetDim((*IRXNCFG).RXNSET); }
  KZ_GLOBALSTRUCTUREREFNAME<TestReactions> IRXNCFG;
  KZ_ARRAY_S<KZ_REACTION> RATE;
};

// Hands the configuration it names down to its rate law; `next` picks the
// name it hands down from the one the law holds (its own by default).
class TestReactor : public KZ_GENERICMODEL {
 public:
  TestReactor() : KZ_GENERICMODEL(false) {
    KZ_GENERICMODEL::Construct();
    IRXNCFG.AddProperty(this, "IRXNCFG", nullptr, KZ_DirNone, false);
    LAW.AddProperty(this, "LAW", nullptr, KZ_DirNone, false);
  }
  long ExecuteAssignments(int level, int context) override {
    const char* name = next ? next((*LAW.IRXNCFG).v()) : (*IRXNCFG).v();
    KZ_Value value(name, context, level, 1);
    (*LAW.IRXNCFG).Assign(&value);
    return 0;
  }
  KZ_GLOBALSTRUCTUREREFNAME<TestReactions> IRXNCFG;
  TestRateLaw LAW;
  const char* (*next)(const char* held) = nullptr;
};

// A reaction network: an order per reaction, given by the user; its
// assignments default every order to 0 and list the reactions of a non-zero
// order as active.
class TestNetwork : public KZ_GENERICSTRUCTURE {
 public:
  TestNetwork() : KZ_GENERICSTRUCTURE(false) {
    KZ_GENERICSTRUCTURE::Construct();
    RXNSET.AddProperty(this, "RXNSET", nullptr, KZ_DirNone, false);
    ORDER.AddProperty(this, "ORDER", nullptr, KZ_DirNone, false);
    ACTIVE.AddProperty(this, "ACTIVE", nullptr, KZ_DirNone, false);
  }
  static const char* KZ_ContainerId() { return "Structure TESTNETWORK\tV7.2"; }
  bool ContainerDerivesFrom(const char* name) const override {
    return CompareNoCase(KZ_ContainerId(), name) == 0 || KZ_GENERICSTRUCTURE::ContainerDerivesFrom(name);
  }
  void SetDims() override { ORDER.SetDim(RXNSET); }
  long ExecuteAssignments(int level, int context) override {
    KZ_SetValue active(YWValue::kSet);
    KZ_StringSetIter r(RXNSET.v());
    while (r.Next()) {
      KZ_Value zero(0, context, level, 1);
      ORDER(r.v()).Assign(&zero);
      if (ORDER(r.v()).v() != 0) active += KZ_StrSetValue(KZ_Concat(r.v(), "\""));
    }
    KZ_Value tagged(active, context, level, 2);
    ACTIVE.Assign(&tagged);
    return 0;
  }
  KZ_STRINGSET RXNSET;
  KZ_ARRAY_S<KZ_INTEGERPARAMETER> ORDER;
  KZ_STRINGSET ACTIVE;
};

// One rate per active reaction of the network it names.
class TestActiveLaw : public KZ_GENERICMODEL {
 public:
  TestActiveLaw() : KZ_GENERICMODEL(false) {
    KZ_GENERICMODEL::Construct();
    NETWORK.AddProperty(this, "NETWORK", nullptr, KZ_DirNone, false);
    RATE.AddProperty(this, "RATE", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { RATE.SetDim((*NETWORK).ACTIVE); }
  KZ_GLOBALSTRUCTUREREFNAME<TestNetwork> NETWORK;
  KZ_ARRAY_S<KZ_REACTION> RATE;
};

template <class T>
T* Add(Flowsheet& sheet, T* instance) {
  instance->AddRef();
  sheet.Add("X", instance);
  return instance;
}

class SubModels : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal::Clear();
    HostLinks::Clear();
  }
  void TearDown() override { HostLinks::Clear(); }
  KZ_ModelType* DefineReactions(const char* name, const char* reactions) {
    auto* structure = new TestReactions(true);
    structure->RXNSET.AssignUser(KZ_StrSetValue(reactions));
    return HostLinks::DefineGlobalStructure(name, structure);
  }
};

// ------------------------------------------------------------------ tests

TEST_F(SubModels, AnElementMadeByTheAssignmentsTakesItsOwnersComponentList) {
  Flowsheet sheet;
  auto* holder = Add(sheet, new TestHolder);
  ASSERT_TRUE(sheet.SetComponents(holder, {"WATER", "METHANE", "ETHANE"}));
  ASSERT_TRUE(sheet.SetComponentOption(holder, "CAUSR1", KZ_StrSetValue("ETHANE\"")));
  ASSERT_TRUE(sheet.SetValue(holder, "ON", "1"));
  ASSERT_TRUE(sheet.SetUp(holder));
  ASSERT_EQ(holder->PHASE.ElementCount(), 1);
  TestPhase& phase = holder->PHASE(1);
  EXPECT_EQ(phase.ComponentList()->v().Text(), "WATER\"METHANE\"ETHANE\"");
  EXPECT_EQ(phase.ComponentList()->Options()("CAUSR1").v().Text(), "ETHANE\"");
  EXPECT_EQ(phase.X.ElementCount(), 3) << "its SetDims ran over the components it was given";
  EXPECT_NE(phase.X.Find("METHANE"), nullptr);
}

TEST_F(SubModels, AStructureReferenceIsReadBeforeItIsNamedWithoutStopping) {
  Flowsheet sheet;
  auto* law = Add(sheet, new TestRateLaw);
  DefineReactions("R1", "A\"B\"");
  ASSERT_TRUE(sheet.SetUp(law));
  EXPECT_STREQ((*law->IRXNCFG).v(), "") << "a stand-in, not a defined structure";
  EXPECT_NE(&*law->IRXNCFG, HostLinks::GlobalStructure("R1"));
  EXPECT_EQ(law->RATE.ElementCount(), 0);
}

TEST_F(SubModels, AParentNamesItsChildsStructureAndTheChildDimensionsOverIt) {
  Flowsheet sheet;
  auto* reactor = Add(sheet, new TestReactor);
  KZ_ModelType* reactions = DefineReactions("R1", "A\"B\"C\"");
  sheet.Link(reactor);
  ASSERT_TRUE(sheet.SetValue(reactor, "IRXNCFG", "r1"));
  ASSERT_TRUE(sheet.SetUp(reactor));
  EXPECT_STREQ(reactor->LAW.IRXNCFG.v(), "R1");
  EXPECT_EQ(&*reactor->LAW.IRXNCFG, reactions);
  EXPECT_EQ(reactor->LAW.RATE.ElementCount(), 3) << "SetDims ran again once the name was given";

  // The last round's assignment, as the transcript shows it: once, tagged.
  std::vector<JournalEntry> named;
  const auto& entries = Journal::Entries();
  for (size_t i = sheet.AssignmentsStart(); i < entries.size(); ++i)
    if (entries[i].kind == JournalEntry::kAssign) named.push_back(entries[i]);
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].PathFrom(reactor), "LAW.IRXNCFG");
  EXPECT_EQ(named[0].value.Text(), "R1");
  EXPECT_EQ(named[0].ordinal, 1);
  EXPECT_EQ(named[0].context, 0);
}

TEST_F(SubModels, NamesThatNeverSettleFailTheSetUp) {
  Flowsheet sheet;
  auto* reactor = Add(sheet, new TestReactor);
  DefineReactions("R1", "A\"");
  DefineReactions("R2", "B\"C\"");
  reactor->next = [](const char* held) { return CompareNoCase(held, "R1") == 0 ? "R2" : "R1"; };
  const int diagnostics = host::DiagnosticCount();
  EXPECT_FALSE(sheet.SetUp(reactor));
  EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1);
}

TEST_F(SubModels, AStructureIsNamedOnlyThroughTheReferenceThatJustYieldedIt) {
  Flowsheet sheet;
  auto* reactor = Add(sheet, new TestReactor);
  KZ_ModelType* reactions = DefineReactions("R1", "A\"");
  ASSERT_TRUE(sheet.SetUp(reactor));
  KZ_Value name("R1", 0, 0, 1);
  (*reactor->IRXNCFG);  // yields the reactor's stand-in
  const int diagnostics = host::DiagnosticCount();
  EXPECT_EQ(static_cast<KZ_StructureType*>(reactions)->Assign(&name), KZ_AssignRefused);
  EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1);
  KZ_Value notText(2, 0, 0, 1);
  EXPECT_EQ((*reactor->IRXNCFG).Assign(&notText), KZ_AssignRefused);
  EXPECT_STREQ(reactor->IRXNCFG.v(), "");
}

TEST_F(SubModels, AStandInThatCannotBeMadeLeavesTheReferenceUnlinked) {
  const long live = host_test::LiveBlocks();
  {
    Flowsheet sheet;
    auto* law = Add(sheet, new TestRateLaw);
    host_test::FailNextAllocations(1);
    EXPECT_FALSE(sheet.SetUp(law)) << "not set up, and not stopped either";
  }
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

// The user's values for elements of a global structure apply once its
// SetDims has made them, before its assignments; the structure is set up
// before the model that reads it.
TEST_F(SubModels, AStructureIsSetUpWithItsElementValuesBeforeTheModelsThatReadIt) {
  Flowsheet sheet;
  auto* law = Add(sheet, new TestActiveLaw);
  auto* network = new TestNetwork;
  HostLinks::DefineGlobalStructure("N1", network);
  sheet.Link(law);
  ASSERT_TRUE(sheet.SetValue(network, "RXNSET", "A,B,C"));
  ASSERT_TRUE(sheet.SetValue(network, "ORDER(c)", "2")) << "kept until ORDER has the element";
  ASSERT_TRUE(sheet.SetValue(law, "NETWORK", "N1"));
  ASSERT_TRUE(sheet.SetUp(law));
  EXPECT_EQ(network->ORDER("C").v(), 2);
  EXPECT_EQ(network->ORDER("A").v(), 0);
  EXPECT_EQ(network->ACTIVE.v().Text(), "C\"") << "its assignments saw the value";
  ASSERT_EQ(law->RATE.ElementCount(), 1) << "the law dimensioned over what the assignments gave";
  EXPECT_NE(law->RATE.Find("C"), nullptr);
}

// A kept value whose element never comes, or that the element does not take,
// is refused with a report, and the set-up goes on without it; a path
// without an array is refused at once.
TEST_F(SubModels, AKeptElementValueThatFindsNoElementIsRefusedAndTheSetUpGoesOn) {
  struct Case {
    const char* path;
    const char* value;
  };
  for (const Case& c : {Case{"ORDER(D)", "1"}, Case{"ORDER(B)", "x"}, Case{"ORDER(B, C)", "1"}}) {
    Flowsheet sheet;
    auto* network = Add(sheet, new TestNetwork);
    ASSERT_TRUE(sheet.SetValue(network, "RXNSET", "A,B"));
    ASSERT_TRUE(sheet.SetValue(network, c.path, c.value)) << c.path;
    const int diagnostics = host::DiagnosticCount();
    EXPECT_TRUE(sheet.SetUp(network)) << c.path;
    EXPECT_TRUE(sheet.UserValueRefused()) << c.path;
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1) << c.path;
    EXPECT_EQ(network->ORDER.ElementCount(), 2) << c.path;
  }
  Flowsheet sheet;
  auto* network = Add(sheet, new TestNetwork);
  ASSERT_TRUE(sheet.SetValue(network, "RXNSET", "A,B"));
  ASSERT_TRUE(sheet.SetValue(network, "ORDER(B)", "x"));
  ASSERT_TRUE(sheet.SetValue(network, "order(b)", "1")) << "replaces the value kept before";
  EXPECT_TRUE(sheet.SetUp(network));
  EXPECT_EQ(network->ORDER("B").v(), 1);
  EXPECT_FALSE(sheet.SetValue(network, "NOSUCH(B)", "1"));
  EXPECT_FALSE(sheet.SetValue(network, "RXNSET(B)", "1")) << "a set has no elements to wait for";
}

}  // namespace
