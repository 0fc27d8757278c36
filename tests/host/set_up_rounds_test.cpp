// The flowsheet runs SetDims and the assignments again while a round changes
// what they rest on: a sub-model made in the second pass, which its owner's
// statements did not reach, a structure reference named after its model's
// SetDims read it, or a value of the user's that reached a record made after
// a run that may have looked for it; rounds that never settle stop at the
// bound. A model a round's SetDims removes is not dimensioned after.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "kz_refs.h"
#include "pellicon.h"

namespace {

class Reactions : public KZ_GENERICSTRUCTURE {
 public:
  Reactions() { RXNSET.AddProperty(this, "RXNSET", nullptr, KZ_DirNone, false); }
  KZ_STRINGSET RXNSET;
};

class ReactionsRef : public KZ_GlobalStructureRefBase {
 public:
  KZ_ModelType* CreateDummyInstance() override { return new (std::nothrow) Reactions; }
  bool CheckCompatibleStructureType(KZ_ModelType* structure) override {
    return dynamic_cast<Reactions*>(structure) != nullptr;
  }
  Reactions& operator*() { return static_cast<Reactions&>(*Dereference()); }
};

class Rates : public KZ_BASE_S {
 public:
  KZ_Type* NewElement() override { return new (std::nothrow) KZ_REALVARIABLE(true); }
};

// One rate per reaction of the configuration it names; unnamed, it binds
// nothing.
class Law : public KZ_GENERICMODEL {
 public:
  Law() {
    CFG.AddProperty(this, "CFG", nullptr, KZ_DirNone, false);
    RATE.AddProperty(this, "RATE", nullptr, KZ_DirNone, false);
  }
  void SetDims() override {
    if (*CFG.v()) RATE.SetDim((*CFG).RXNSET);
  }
  ReactionsRef CFG;
  Rates RATE;
};

class Laws : public KZ_BASE_I {
 public:
  KZ_Type* NewElement() override { return new (std::nothrow) Law; }
};

// Holds its law while SWITCH is "On", and hands the law its configuration
// in the statements, which first copy WANTED to SWITCH: the first pass
// decides on the switch as it was before. With `grow`, the statements also
// count COUNT up, over which the index set RANGE runs.
class Reactor : public KZ_GENERICMODEL {
 public:
  Reactor() {
    CFG.AddProperty(this, "CFG", nullptr, KZ_DirNone, false);
    WANTED.AddProperty(this, "WANTED", nullptr, KZ_DirNone, false);
    SWITCH.AddProperty(this, "SWITCH", nullptr, KZ_DirNone, false);
    COUNT.AddProperty(this, "COUNT", nullptr, KZ_DirNone, false);
    KZ_LAW_SET1.AddProperty(this, "KZ_LAW_SET1", nullptr, KZ_DirNone, false);
    LAW.AddProperty(this, "LAW", nullptr, KZ_DirNone, false);
    RANGE.AddProperty(this, "RANGE", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { LAW.SetDim(KZ_LAW_SET1); }
  long ExecuteAssignments(int level, int context) override {
    IndexSets(level, context, 0);
    KZ_Value wanted(WANTED.v(), context, level, 3);
    SWITCH.Assign(&wanted);
    if (grow) {
      KZ_Value more(COUNT.v() + 1, context, level, 4);
      COUNT.Assign(&more);
    }
    const char* name = (*CFG).v();
    KZ_IntegerSetIter k(KZ_SetValue(KZ_LAW_SET1.v()));
    while (k.Next())
      if (auto* law = static_cast<Law*>(LAW.Find(k.v()))) {
        KZ_Value named(name, context, level, 5);
        (*law->CFG).Assign(&named);
      }
    IndexSets(level, context, 1);
    return 0;
  }
  void IndexSets(int level, int context, int pass) {
    KZ_Value on(KZ_IntSetValue(1, CompareNoCase(SWITCH.v(), "On") == 0 ? 1 : 0), context, level, 1);
    InitialiseInternalIndexSet(KZ_LAW_SET1, &on, pass);
    KZ_Value range(KZ_IntSetValue(1, COUNT.v()), context, level, 2);
    InitialiseInternalIndexSet(RANGE, &range, pass);
  }
  Law& law() { return static_cast<Law&>(*LAW.Find(1)); }
  ReactionsRef CFG;
  KZ_STRINGPARAMETER WANTED, SWITCH;
  KZ_INTEGERPARAMETER COUNT;
  KZ_INTEGERSET KZ_LAW_SET1;
  Laws LAW;
  KZ_INTEGERSET RANGE;
  bool grow = false;
};

class SetUpRounds : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal::Clear();
    HostLinks::Clear();
    auto* reactions = new Reactions;
    reactions->RXNSET.AssignUser(KZ_StrSetValue("A\"B\"C\""));
    HostLinks::DefineGlobalStructure("R1", reactions);
    reactor->AddRef();
    sheet.Add("X", reactor);
    sheet.Link(reactor);
  }
  // The switch as an earlier run of the statements left it.
  void SwitchWas(const char* text) {
    KZ_Value was(text, 0, 0, 3);
    reactor->SWITCH.Assign(&was);
  }
  // How many rounds the last set-up ran: each computes the law's set first.
  static int Rounds() {
    int rounds = 0;
    for (const auto& e : Journal::Of(JournalEntry::kInitIndexSet)) rounds += e.ordinal == 1 && e.a == 0;
    return rounds;
  }
  Flowsheet sheet;
  Reactor* reactor = new Reactor;
};

TEST_F(SetUpRounds, ALawMadeInTheSecondPassIsNamedAndBoundInLaterRounds) {
  ASSERT_TRUE(sheet.SetValue(reactor, "CFG", "R1"));
  ASSERT_TRUE(sheet.SetValue(reactor, "WANTED", "On"));
  ASSERT_TRUE(sheet.SetUp(reactor));
  // Made in the first round's second pass, named in the second round's
  // statements, bound in the third round's SetDims, which changes nothing.
  EXPECT_EQ(Rounds(), 3);
  ASSERT_EQ(reactor->LAW.ElementCount(), 1);
  EXPECT_STREQ(reactor->law().CFG.v(), "R1");
  EXPECT_EQ(reactor->law().RATE.ElementCount(), 3);
  EXPECT_GT(sheet.AssignmentsStart(), 0u) << "the last round's assignments start after the first's";
}

TEST_F(SetUpRounds, ALawMadeAndNamedInOneRoundIsBoundInTheNext) {
  ASSERT_TRUE(sheet.SetValue(reactor, "CFG", "R1"));
  SwitchWas("On");
  ASSERT_TRUE(sheet.SetValue(reactor, "WANTED", "On"));
  ASSERT_TRUE(sheet.SetUp(reactor));
  EXPECT_EQ(Rounds(), 2);
  EXPECT_EQ(reactor->law().RATE.ElementCount(), 3);
}

// A set that loses elements in its second pass, or a law named "" again,
// needs no further round.
TEST_F(SetUpRounds, WhatLosesElementsOrKeepsItsNameTakesOneRound) {
  SwitchWas("On");
  ASSERT_TRUE(sheet.SetValue(reactor, "WANTED", "Off"));
  ASSERT_TRUE(sheet.SetUp(reactor));
  EXPECT_EQ(Rounds(), 1);
  EXPECT_EQ(reactor->LAW.ElementCount(), 0);

  Journal::Clear();
  ASSERT_TRUE(sheet.SetValue(reactor, "WANTED", "On"));
  ASSERT_TRUE(sheet.SetUp(reactor));
  EXPECT_EQ(Rounds(), 2) << "the law is made in the second pass, and named \"\" in the next round";
  EXPECT_EQ(reactor->law().RATE.ElementCount(), 0);
}

// A record of one value.
class Record : public KZ_GENERICSTRUCTURE {
 public:
  Record() { X.AddProperty(this, "X", nullptr, KZ_DirNone, false); }
  KZ_REALPARAMETER X;
};

class Records : public KZ_BASE_I {
 public:
  KZ_Type* NewElement() override { return new (std::nothrow) Record; }
};

// Its statements make its records by giving N, over which RECORD runs: the
// records 1 to `count`; with `remakes`, the records gone first, so that they
// are made anew in every run; with `moves`, the one record COUNT, which they
// count up in each run. Without any, they leave N as it is.
class Maker : public KZ_GENERICMODEL {
 public:
  Maker() {
    COUNT.AddProperty(this, "COUNT", nullptr, KZ_DirNone, false);
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
    RECORD.AddProperty(this, "RECORD", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { RECORD.SetDim(N); }
  long ExecuteAssignments(int level, int context) override {
    if (remakes) Give(KZ_IntSetValue(""), level, context);
    if (moves) {
      KZ_Value more(COUNT.v() + 1, context, level, 1);
      COUNT.Assign(&more);
      Give(KZ_IntSetValue(COUNT.v(), COUNT.v()), level, context);
    } else if (count > 0) {
      Give(KZ_IntSetValue(1, count), level, context);
    }
    return 0;
  }
  void Give(const KZ_IntSetValue& records, int level, int context) {
    KZ_Value value(records, context, level, 2);
    N.Assign(&value);
  }
  KZ_INTEGERPARAMETER COUNT;
  KZ_INTEGERSET N;
  Records RECORD;
  int count = 0;
  bool remakes = false, moves = false;
};

// Its statements read X of its maker's records 1 and 2, which the maker's
// run, driven after them, makes (-1 for a record not there).
class ReadsAhead : public KZ_GENERICMODEL {
 public:
  ReadsAhead() { MAKER.AddProperty(this, "MAKER", nullptr, KZ_DirNone, false); }
  long ExecuteAssignments(int, int) override {
    read.clear();
    for (int k : {1, 2}) {
      const auto* record = static_cast<const Record*>(MAKER.RECORD.Find(k));
      read.push_back(record ? record->X.v() : -1.0);
    }
    return 0;
  }
  Maker MAKER;
  std::vector<double> read;  // by the last run
};

// A value of the user's given inside a record made during a round's runs,
// where a run before may have looked for the record and found none, brings
// a further round, which reads it; once for each value, so that records
// made anew in every run end the rounds too. One the record refuses, or
// given to a record SetDims made, before any run, brings none.
TEST(SetUpRoundsOfValuesInsideElements, AValueARunBeforeMayHaveMissedIsReadInAFurtherRound) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, const char*>> values;
    int count;  // of the records the maker's statements make
    bool remakes;
    size_t rounds;
    std::vector<double> read;  // by the reader's last run
    bool refused;
  } cases[] = {
      {"a record the maker's run makes", {{"MAKER.RECORD(1).X", "7"}}, 1, false, 2, {7, -1}, false},
      {"two records it makes", {{"MAKER.RECORD(1).X", "7"}, {"MAKER.RECORD(2).X", "8"}}, 2, false, 2, {7, 8}, false},
      {"a record made anew in every run", {{"MAKER.RECORD(1).X", "7"}}, 1, true, 2, {7, -1}, false},
      {"a value the record refuses", {{"MAKER.RECORD(1).X", "seven"}}, 1, false, 1, {-1, -1}, true},
      {"a record SetDims makes", {{"MAKER.N", "1,2"}, {"MAKER.RECORD(2).X", "8"}}, 0, false, 1, {0, 8}, false},
  };
  for (const auto& c : cases) {
    Journal::Clear();
    HostLinks::Clear();
    Flowsheet sheet;
    auto* reader = new ReadsAhead;
    reader->AddRef();
    sheet.Add("R", reader);
    reader->MAKER.count = c.count;
    reader->MAKER.remakes = c.remakes;
    for (const auto& [path, value] : c.values) ASSERT_TRUE(sheet.SetValue(reader, path, value)) << c.what;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(sheet.SetUp(reader)) << c.what;
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(sheet.RoundsRun(), c.rounds) << c.what;
    EXPECT_EQ(reader->read, c.read) << c.what;
    EXPECT_EQ(sheet.UserValueRefused(), c.refused) << c.what;
  }
}

// Its statements give the sets A and B the numbers 1 and 2, A in every run
// and B only where `givesB`; each run notes, before its statements, whether
// A holds a default assignment.
class GivesSets : public KZ_GENERICMODEL {
 public:
  GivesSets() {
    A.AddProperty(this, "A", nullptr, KZ_DirNone, false);
    B.AddProperty(this, "B", nullptr, KZ_DirNone, false);
  }
  long ExecuteAssignments(int level, int context) override {
    aAssigned.push_back(A.IsDefaultAssignment());
    KZ_Value numbers(KZ_IntSetValue(1, 2), context, level, 1);
    A.Assign(&numbers);
    if (givesB) B.Assign(&numbers);
    return 0;
  }
  KZ_INTEGERSET A, B;
  bool givesB = true;
  std::vector<bool> aAssigned;  // by each run
};

// Until a statement gives a set the user left empty, the host shows it as it
// shows one never given: neither holds a default assignment. Where a
// statement first gives such a set, the host sets up again, so that the
// statements read it as the host now shows it; once for all the sets a
// round gave so. A set given elements, or left empty and given by no
// statement, brings no further round.
TEST(SetUpRoundsOfASetLeftEmpty, AStatementGivingItBringsOneFurtherRound) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, const char*>> values;
    bool givesB;
    size_t rounds;
  } cases[] = {
      {"no set given", {}, true, 1},
      {"A left empty", {{"A", ""}}, true, 2},
      {"A and B left empty", {{"A", ""}, {"B", ""}}, true, 2},
      {"A given numbers", {{"A", "3"}}, true, 1},
      {"B left empty, which no statement gives", {{"B", ""}}, false, 1},
  };
  for (const auto& c : cases) {
    Journal::Clear();
    HostLinks::Clear();
    Flowsheet sheet;
    auto* model = new GivesSets;
    model->AddRef();
    model->givesB = c.givesB;
    sheet.Add("G", model);
    for (const auto& [path, value] : c.values) ASSERT_TRUE(sheet.SetValue(model, path, value)) << c.what;
    ASSERT_TRUE(sheet.SetUp(model)) << c.what;
    EXPECT_EQ(sheet.RoundsRun(), c.rounds) << c.what;
    EXPECT_EQ(model->aAssigned.size(), c.rounds) << c.what;
    // A never given holds the first run's numbers from the second run on.
    for (size_t run = 1; run < model->aAssigned.size(); ++run)
      EXPECT_EQ(model->aAssigned[run], c.values.empty() || std::string(c.values[0].first) != "A") << c.what;
  }
}

// Rounds that never settle stop at the bound, which one line tells: an
// index set that grows in every round's second pass, or a value of the
// user's inside a record that each round makes, the next one each time.
TEST(SetUpRoundsThatNeverSettle, StopAtTheBoundWithOneLine) {
  struct NeverSettles {
    KZ_GENERICMODEL* model;
    const KZ_INTEGERPARAMETER* count;  // what its statements count up, a round at a time
    std::vector<std::string> given;    // paths given the value 1
  };
  const struct {
    const char* what;
    NeverSettles (*make)();
  } cases[] = {
      {"an index set that grows",
       [] {
         auto* reactor = new Reactor;
         reactor->grow = true;
         return NeverSettles{reactor, &reactor->COUNT, {}};
       }},
      {"a value inside the next record",
       [] {
         auto* reader = new ReadsAhead;
         reader->MAKER.moves = true;
         NeverSettles made{reader, &reader->MAKER.COUNT, {}};
         for (int k = 1; k <= Flowsheet::kRoundsAtMost + 1; ++k)
           made.given.push_back("MAKER.RECORD(" + std::to_string(k) + ").X");
         return made;
       }},
  };
  const std::string line =
      "vlnexp: X: its index sets, the global structures its assignments name or what the user's values reach still "
      "change after " +
      std::to_string(Flowsheet::kRoundsAtMost) + " rounds\n";
  for (const auto& c : cases) {
    Journal::Clear();
    HostLinks::Clear();
    Flowsheet sheet;
    const NeverSettles made = c.make();
    made.model->AddRef();
    sheet.Add("X", made.model);
    for (const std::string& path : made.given) ASSERT_TRUE(sheet.SetValue(made.model, path, "1")) << path;
    const int diagnostics = host::DiagnosticCount();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(sheet.SetUp(made.model)) << c.what;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), line) << c.what;
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1) << c.what;
    EXPECT_EQ(sheet.RoundsRun(), static_cast<size_t>(Flowsheet::kRoundsAtMost)) << c.what;
    EXPECT_EQ(made.count->v(), Flowsheet::kRoundsAtMost) << c.what;
  }
}

// A tree its own statements grow: each node makes as many sub-nodes as the
// first of its fan-outs says, each with the fan-outs after it, down to none;
// every node's statements note its path.
class Node : public KZ_GENERICMODEL {
 public:
  Node(std::vector<int> fanOuts, std::vector<std::string>* driven) : fanOuts_(std::move(fanOuts)), driven_(driven) {
    KZ_NODE_SET1.AddProperty(this, "KZ_NODE_SET1", nullptr, KZ_DirNone, false);
    NODE.AddProperty(this, "NODE", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { NODE.SetDim(KZ_NODE_SET1); }
  long ExecuteAssignments(int level, int context) override {
    driven_->push_back(PathFrom(nullptr));
    KZ_Value nodes(KZ_IntSetValue(1, fanOuts_.empty() ? 0 : fanOuts_.front()), context, level, 1);
    InitialiseInternalIndexSet(KZ_NODE_SET1, &nodes, 0);
    InitialiseInternalIndexSet(KZ_NODE_SET1, &nodes, 1);
    return 0;
  }
  class Nodes : public KZ_BASE_I {
   public:
    explicit Nodes(Node& owner) : owner_(owner) {}
    KZ_Type* NewElement() override {
      return new (std::nothrow) Node({owner_.fanOuts_.begin() + 1, owner_.fanOuts_.end()}, owner_.driven_);
    }

   private:
    Node& owner_;
  };
  KZ_INTEGERSET KZ_NODE_SET1;
  Nodes NODE{*this};

 private:
  std::vector<int> fanOuts_;
  std::vector<std::string>* driven_;
};

// What a node's statements make is driven in the same round, each model once,
// owners before what they hold, depth first: a tree of thousands costs a
// round what its models cost.
TEST(SetUpRoundsOfAGrowingTree, DriveEachModelOnceOwnersFirst) {
  Journal::Clear();
  HostLinks::Clear();
  std::vector<std::string> driven;
  Flowsheet sheet;
  auto* root = new Node({2, 1}, &driven);
  root->AddRef();
  sheet.Add("T", root);
  ASSERT_TRUE(sheet.SetUp(root));
  // Paths below the tree's root, which is "".
  const std::vector<std::string> round = {"", "NODE(1)", "NODE(1).NODE(1)", "NODE(2)", "NODE(2).NODE(1)"};
  ASSERT_GE(driven.size(), round.size());
  EXPECT_EQ(std::vector<std::string>(driven.begin(), driven.begin() + round.size()), round);
  // Later rounds, which make nothing, walk the whole tree the same way.
  ASSERT_EQ(driven.size() % round.size(), 0u);
  for (size_t at = round.size(); at < driven.size(); at += round.size())
    EXPECT_EQ(std::vector<std::string>(driven.begin() + at, driven.begin() + at + round.size()), round);
}

// A round costs what its models cost: where it begins and ends it lists
// its tree to drive, and when a model makes sub-models, those, so that each
// is listed a few times, however many sub-models a model makes; twice the
// sub-models are listed at most twice as often. A round that listed the
// whole tree again for each model that made something would list them four
// times as often.
TEST(SetUpRoundsOfAGrowingTree, ListEachModelAFewTimesHoweverWide) {
  // How often a set-up of `subModels` sub-models of the root, each making
  // one of its own, listed models to drive, and how many it drove.
  auto listed = [](int subModels) {
    Journal::Clear();
    HostLinks::Clear();
    std::vector<std::string> driven;
    Flowsheet sheet;
    auto* root = new Node({subModels, 1}, &driven);
    root->AddRef();
    sheet.Add("T", root);
    EXPECT_TRUE(sheet.SetUp(root));
    return std::pair{sheet.ModelsListed(), driven.size()};
  };
  const auto [small, drivenSmall] = listed(200);
  const auto [large, drivenLarge] = listed(400);
  EXPECT_GE(drivenSmall, 401u) << "each model driven";
  EXPECT_GE(drivenLarge, 801u) << "each model driven";
  EXPECT_LE(small, 3 * drivenSmall);
  EXPECT_LE(large, 3 * drivenLarge);
  EXPECT_LE(large, 2 * small);
}

// A part that notes its path each time it is dimensioned. Where `reused`,
// the block of the part last removed is held back for the next part made,
// as an allocator may hand it out, so that the part made sits at the
// removed one's address.
class Part : public KZ_GENERICMODEL {
 public:
  explicit Part(std::vector<std::string>* dimensioned) : dimensioned_(dimensioned) {}
  void SetDims() override { dimensioned_->push_back(PathFrom(nullptr)); }
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return spare ? std::exchange(spare, nullptr) : MyAllocate(size);
  }
  static void operator delete(void* block) {
    if (reused && !spare)
      spare = block;
    else
      MyFree(block);
  }
  static inline bool reused = false;
  static inline void* spare = nullptr;

 private:
  std::vector<std::string>* dimensioned_;
};

// Its SetDims binds its parts over FIRST, or over LATER where WHICH says
// "Later": the parts FIRST holds and LATER lacks go, those LATER adds are
// made, as the round lists the parts after it.
class Assembly : public KZ_GENERICMODEL {
 public:
  explicit Assembly(std::vector<std::string>* dimensioned) : PART(dimensioned) {
    WHICH.AddProperty(this, "WHICH", nullptr, KZ_DirNone, false);
    FIRST.AddProperty(this, "FIRST", nullptr, KZ_DirNone, false);
    LATER.AddProperty(this, "LATER", nullptr, KZ_DirNone, false);
    PART.AddProperty(this, "PART", nullptr, KZ_DirNone, false);
  }
  void SetDims() override { PART.SetDim(CompareNoCase(WHICH.v(), "Later") == 0 ? LATER : FIRST); }
  class Parts : public KZ_BASE_I {
   public:
    explicit Parts(std::vector<std::string>* dimensioned) : dimensioned_(dimensioned) {}
    KZ_Type* NewElement() override { return new (std::nothrow) Part(dimensioned_); }

   private:
    std::vector<std::string>* dimensioned_;
  };
  KZ_STRINGPARAMETER WHICH;
  KZ_INTEGERSET FIRST, LATER;
  Parts PART;
};

// A model's SetDims that removes a part listed after it in the round: the
// part is passed over, and so is one made at its address since, which was
// dimensioned as it was made; each model is dimensioned once a round.
TEST(SetUpRoundsOfARemovedModel, DimensionEachModelOnceWhileItLives) {
  const struct {
    const char* what;
    const char* later;
    bool reused;
    std::vector<std::string> dimensioned;  // in the round that removes PART(2)
  } cases[] = {
      {"a part removed", "1", false, {"PART(1)"}},
      {"a part removed and another made at its address", "1,3", true, {"PART(3)", "PART(1)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Journal::Clear();
    HostLinks::Clear();
    std::vector<std::string> dimensioned;
    Flowsheet sheet;
    auto* assembly = new Assembly(&dimensioned);
    assembly->AddRef();
    sheet.Add("A", assembly);
    ASSERT_TRUE(sheet.SetValue(assembly, "FIRST", "1,2"));
    ASSERT_TRUE(sheet.SetValue(assembly, "LATER", c.later));
    ASSERT_TRUE(sheet.SetUp(assembly));
    const KZ_Type* second = assembly->PART.Find(2);
    ASSERT_NE(second, nullptr);

    Part::reused = c.reused;
    dimensioned.clear();
    ASSERT_TRUE(sheet.SetValue(assembly, "WHICH", "Later"));
    const bool setUp = sheet.SetUp(assembly);
    Part::reused = false;
    MyFree(std::exchange(Part::spare, nullptr));
    ASSERT_TRUE(setUp);
    EXPECT_EQ(sheet.RoundsRun(), 1u);
    EXPECT_EQ(dimensioned, c.dimensioned);
    EXPECT_EQ(assembly->PART.ElementCount(), static_cast<int>(c.dimensioned.size()));
    if (c.reused) {
      EXPECT_EQ(assembly->PART.Find(3), second) << "the fixture makes PART(3) in PART(2)'s block";
    }
  }
}

}  // namespace
