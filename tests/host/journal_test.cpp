// The journal keeps its entries compactly: each entry reads back as it was
// recorded, an object that moves or goes keeps the path it had in the
// entries made before, and the counts per owner follow what is recorded.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "kz_journal.h"
#include "pellicon.h"
#include "support/failing_new.h"

namespace {

// Entries go in by two routes, the brief with a value passed beside it and a whole JournalEntry,
// and both must come out alike through At, BriefAt, the Entries view and Of.
TEST(Journal, EntriesReadBackAsRecorded) {
  Journal::Clear();
  KZ_GENERICMODEL model;  // registers its component list
  KZ_REALVARIABLE x;
  // Taken after the model is built, because its constructor records an entry of its own. Every
  // index below is counted from here, so the test does not depend on how many entries that leaves.
  const size_t from = Journal::Size();
  struct Case {
    const char* what;
    YWValue value;
    unsigned short type;
    std::string text;
  };
  // Each type of value appears once. The empty text must come back as text and not as no value.
  // The expected texts of the real and of the missing value come from YWValue itself, so the test
  // fixes what is kept and not how a number is printed.
  const Case cases[] = {
      {"text", YWValue("WATER"), YWValue::kText, "WATER"},
      {"empty text", YWValue(""), YWValue::kText, ""},
      {"real", YWValue(-2.5e-300), YWValue::kReal, YWValue(-2.5e-300).Text()},
      {"integer", YWValue(-7), YWValue::kInteger, "-7"},
      {"none", YWValue(), YWValue::kNone, YWValue().Text()},
  };
  for (const Case& c : cases) {
    const JournalBrief brief{JournalEntry::kAddTerm, &model, &x, 1, 2, -3};
    // The overload of Add is chosen by the C++ type of the second argument, so each case passes
    // the value in its own type. The default leaves the argument out, and such an entry must read
    // back with type kNone.
    switch (c.type) {
      case YWValue::kText:
        Journal::Add(brief, c.value.String());
        break;
      case YWValue::kReal:
        Journal::Add(brief, c.value.Real());
        break;
      case YWValue::kInteger:
        Journal::Add(brief, c.value.Integer());
        break;
      default:
        Journal::Add(brief);
    }
  }
  // An entry with the fields few entries carry, a set among them.
  JournalEntry full(JournalEntry::kAssign);
  full.object = &x;
  full.name = "N";
  full.text = "external";
  // An empty description is not a missing one. This entry must read back with a description that
  // is present and empty, while the entries made from a brief must have none.
  full.description = "";
  full.value = YWValue("A\"B\"");
  full.valueKind = 3;
  full.context = 4;
  full.level = -1;
  full.ordinal = 12;
  full.a = 1;
  Journal::Add(full);

  const size_t n = std::size(cases);
  // Five cases and the full entry make six. This stops the test on a mismatch, since the loop and
  // the reads after it index by these positions.
  ASSERT_EQ(Journal::Size(), from + n + 1);
  for (size_t i = 0; i < n; ++i) {
    const JournalEntry e = Journal::At(from + i);
    EXPECT_EQ(e.kind, JournalEntry::kAddTerm) << cases[i].what;
    EXPECT_EQ(e.owner, &model);
    EXPECT_EQ(e.object, &x);
    EXPECT_EQ(e.a, 1);
    EXPECT_EQ(e.b, 2);
    EXPECT_EQ(e.c, -3);
    EXPECT_EQ(e.value.ValueType(), cases[i].type) << cases[i].what;
    EXPECT_EQ(e.value.Text(), cases[i].text) << cases[i].what;
    EXPECT_EQ(e.value, cases[i].value) << cases[i].what;
    EXPECT_TRUE(e.name.empty());
    EXPECT_FALSE(e.description);
    EXPECT_EQ(e.valueKind, -1);
  }
  const JournalEntry e = Journal::At(from + n);
  EXPECT_EQ(e.kind, JournalEntry::kAssign);
  EXPECT_EQ(e.owner, nullptr);
  EXPECT_EQ(e.name, "N");
  EXPECT_EQ(e.text, "external");
  ASSERT_TRUE(e.description);
  EXPECT_EQ(*e.description, "");
  EXPECT_EQ(e.value, full.value);
  EXPECT_EQ(e.valueKind, 3);
  EXPECT_EQ(e.context, 4);
  EXPECT_EQ(e.level, -1);
  EXPECT_EQ(e.ordinal, 12);
  const JournalBrief brief = Journal::BriefAt(from + n);
  EXPECT_EQ(brief.kind, JournalEntry::kAssign);
  EXPECT_EQ(brief.object, &x);
  EXPECT_EQ(brief.a, 1);

  // The view reads the same entries, and reading makes none.
  size_t read = 0;
  // The counter moves once for each entry, so the view is compared position by position with
  // BriefAt. Its final value then shows that the view covered the whole journal, the entries
  // before `from` included.
  for (const JournalEntry& entry : Journal::Entries()) EXPECT_EQ(entry.kind, Journal::BriefAt(read++).kind);
  EXPECT_EQ(read, from + n + 1);
  EXPECT_EQ(Journal::Of(JournalEntry::kAddTerm, &model).size(), n);
  EXPECT_EQ(Journal::Of(JournalEntry::kAssign).size(), 1u);
}

TEST(Journal, FieldsBeyondTheRecordsWidthReadBackWhole) {
  Journal::Clear();
  KZ_GENERICMODEL model;
  KZ_REALVARIABLE x;
  const size_t from = Journal::Size();
  struct Case {
    const KZ_Containable* object;
    int c;
  };
  // 70000 and -40000 lie outside the signed 16-bit range of -32768 to 32767, INT_MIN is the
  // extreme of int, and 32767 is the last value that still fits 16 bits. Entries with and without
  // an object are mixed, so a wide c has to survive beside either.
  const Case cases[] = {{&x, 70000}, {nullptr, -40000}, {&x, INT_MIN}, {nullptr, 32767}};
  for (const Case& c : cases) Journal::Add(JournalBrief{JournalEntry::kAddTerm, &model, c.object, INT_MAX, -1, c.c});
  // A wide c and a text value share one entry here: 1 << 20 is 1048576, and neither may displace
  // the other.
  Journal::Add(JournalBrief{JournalEntry::kAddTerm, &model, nullptr, 0, 0, 1 << 20}, "WATER");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const JournalEntry e = Journal::At(from + i);
    EXPECT_EQ(e.object, cases[i].object) << i;
    EXPECT_EQ(e.c, cases[i].c) << i;
    EXPECT_EQ(e.a, INT_MAX) << i;
    EXPECT_EQ(e.b, -1) << i;
    EXPECT_EQ(Journal::BriefAt(from + i).c, cases[i].c) << i;
    EXPECT_EQ(Journal::BriefAt(from + i).owner, &model) << i;
  }
  const JournalEntry text = Journal::At(from + std::size(cases));
  EXPECT_EQ(text.c, 1 << 20);
  EXPECT_STREQ(text.value.String(), "WATER");
}

// A model named B1 holding a variable X: the variable's path is "B1.X".
struct Named {
  KZ_GENERICMODEL model;
  Named() { model.SetOwnerAndName(nullptr, "B1"); }
};

TEST(Journal, AnObjectGoneKeepsThePathItHad) {
  Journal::Clear();
  Named b1;
  auto x = std::make_unique<KZ_REALVARIABLE>();
  x->AddProperty(&b1.model, "X", nullptr, KZ_DirNone, false);
  b1.model.AddNonZero(*x);
  // The address is kept only to be compared with what the entries hold. After the reset it must
  // not be dereferenced.
  const KZ_Containable* gone = x.get();
  x.reset();
  // The model registered its component list when it was built, before X was added, so the
  // registration of X is the last one under this owner.
  auto registered = Journal::Of(JournalEntry::kRegister, &b1.model);
  auto declared = Journal::Of(JournalEntry::kAddNonZero, &b1.model);
  ASSERT_EQ(declared.size(), 1u);
  ASSERT_FALSE(registered.empty());
  EXPECT_EQ(registered.back().object, gone);
  EXPECT_EQ(registered.back().PathFrom(&b1.model), "B1.X");  // whole, once gone
  EXPECT_EQ(declared[0].PathFrom(nullptr), "B1.X");
}

TEST(Journal, AnObjectThatMovesKeepsItsOldPathInOlderEntries) {
  Journal::Clear();
  Named b1;
  KZ_GENERICMODEL b2;
  b2.SetOwnerAndName(nullptr, "B2");
  auto x = std::make_unique<KZ_REALVARIABLE>();
  x->AddProperty(&b1.model, "X", nullptr, KZ_DirNone, false);
  b1.model.AddNonZero(*x);
  // This move divides the history of x: the entry under b1 was made while the path was B1.X, the
  // one under b2 after it became B2.Y. While x lives both answer with its present path; once it is
  // gone each falls back on the path of its own time.
  x->SetOwnerAndName(&b2, "Y");
  b2.AddNonZero(*x);
  EXPECT_EQ(Journal::Of(JournalEntry::kAddNonZero, &b1.model)[0].PathFrom(nullptr), "B2.Y");  // live: as it stands
  x.reset();
  EXPECT_EQ(Journal::Of(JournalEntry::kAddNonZero, &b1.model)[0].PathFrom(nullptr), "B1.X");
  EXPECT_EQ(Journal::Of(JournalEntry::kAddNonZero, &b2)[0].PathFrom(nullptr), "B2.Y");
}

TEST(Journal, AMemberKeepsItsPathWhenItsOwnerGoesFirst) {
  Journal::Clear();
  auto b1 = std::make_unique<Named>();
  KZ_REALVARIABLE x;
  x.AddProperty(&b1->model, "X", nullptr, KZ_DirNone, false);
  KZ_GENERICMODEL other;
  other.AddNonZero(x);
  // The owner is destroyed while its member lives on. PathFrom then asks the living member, which
  // has lost its prefix, whereas OwnPath still gives the path that held when the entry was made.
  b1.reset();
  EXPECT_EQ(x.PathFrom(nullptr), "X");  // it stands alone now
  EXPECT_EQ(Journal::Of(JournalEntry::kAddNonZero, &other)[0].PathFrom(nullptr), "X");
  EXPECT_EQ(Journal::Of(JournalEntry::kAddNonZero, &other)[0].OwnPath(), "B1.X");
}

TEST(Journal, AnAddressTakenAgainIsAnotherObject) {
  Journal::Clear();
  Named b1;
  // Raw storage with the size and alignment of the variable lets two objects live one after the
  // other at the same address. Nothing destroys them automatically, so each needs its destructor
  // called by hand before the storage is used again or goes out of scope.
  alignas(KZ_REALVARIABLE) unsigned char place[sizeof(KZ_REALVARIABLE)];
  auto* first = new (place) KZ_REALVARIABLE;
  first->AddProperty(&b1.model, "X", nullptr, KZ_DirNone, false);
  b1.model.AddNonZero(*first);
  first->~KZ_REALVARIABLE();
  auto* second = new (place) KZ_REALVARIABLE;
  second->AddProperty(&b1.model, "Z", nullptr, KZ_DirNone, false);
  const JournalEntry older = Journal::Of(JournalEntry::kAddNonZero, &b1.model)[0];
  ASSERT_EQ(older.object, second);
  EXPECT_EQ(older.PathFrom(nullptr), "B1.Z");  // the object at the address, as the host always answered
  EXPECT_EQ(older.OwnPath(), "B1.X");          // the one the entry named
  EXPECT_FALSE(older.NamesLiveObject());
  const auto registered = Journal::Of(JournalEntry::kRegister, &b1.model);
  ASSERT_EQ(registered.size(), 3u);  // the component list, X, Z
  EXPECT_FALSE(registered[1].NamesLiveObject()) << "X is gone, though Z took its address";
  EXPECT_TRUE(registered[2].NamesLiveObject());
  // The entries in `registered` were read earlier and are not read again. The last one changes its
  // answer from true to false because whether its object lives is decided at the moment of the
  // call.
  second->~KZ_REALVARIABLE();
  EXPECT_FALSE(registered[2].NamesLiveObject());
}

TEST(Journal, AnObjectThatMovesIsStillTheOneNamed) {
  Journal::Clear();
  Named b1;
  KZ_GENERICMODEL b2;
  KZ_REALVARIABLE x;
  x.AddProperty(&b1.model, "X", nullptr, KZ_DirNone, false);
  b1.model.AddNonZero(x);
  // Renaming under another owner changes the path but not the identity. The entry keeps B1.X as
  // its own path and still names a live object, unlike an entry whose address was taken over by a
  // new object.
  x.SetOwnerAndName(&b2, "Y");
  const JournalEntry declared = Journal::Of(JournalEntry::kAddNonZero, &b1.model).at(0);
  EXPECT_EQ(declared.OwnPath(), "B1.X");
  EXPECT_TRUE(declared.NamesLiveObject());
  EXPECT_FALSE(JournalEntry(JournalEntry::kAddNonZero).NamesLiveObject()) << "an entry that names no object";
}

// Members of one owner are asked for their paths in a row: each answer
// follows whatever changed the owner's place since the last, the owner going
// and another taking its address among them.
TEST(Journal, AMembersPathFollowsEveryChangeOfItsOwner) {
  Journal::Clear();
  Named b1;
  KZ_GENERICMODEL outer;
  outer.SetOwnerAndName(nullptr, "OUT");
  alignas(KZ_GENERICMODEL) unsigned char place[sizeof(KZ_GENERICMODEL)];
  auto* inner = new (place) KZ_GENERICMODEL;
  inner->SetOwnerAndName(&b1.model, "IN");
  KZ_REALVARIABLE x, y;
  x.AddProperty(inner, "X", nullptr, KZ_DirNone, false);
  y.AddProperty(inner, "Y", nullptr, KZ_DirNone, false);
  // Both members are asked before the first change, so that an answer worked out earlier exists
  // and would show up as stale in the steps below.
  EXPECT_EQ(x.PathFrom(nullptr), "B1.IN.X");
  EXPECT_EQ(y.PathFrom(&b1.model), "IN.Y") << "another root";
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* x;
  };
  // The steps build on each other and must run in this order. From B1.RE.X the move gives
  // OUT.RE.X, renaming the outer model gives TOP.RE.X, and the index then replaces the name RE,
  // giving TOP(2).X.
  const Step steps[] = {
      {"owner renamed", [&] { inner->SetOwnerAndName(&b1.model, "RE"); }, "B1.RE.X"},
      {"owner moved", [&] { inner->SetOwnerAndName(&outer, "RE"); }, "OUT.RE.X"},
      {"owner's owner renamed", [&] { outer.SetOwnerAndName(nullptr, "TOP"); }, "TOP.RE.X"},
      {"owner made an element", [&] { inner->SetElementIndex({"2"}); }, "TOP(2).X"},
      {"owner stands alone", [&] { inner->SetOwnerAndName(nullptr, "SOLO"); }, "SOLO.X"},
      {"owner gone, another at its address",
       [&] {
         inner->~KZ_GENERICMODEL();
         inner = new (place) KZ_GENERICMODEL;
         inner->SetOwnerAndName(nullptr, "NEW");
         // The old owner's end left both members standing alone, so they have to be attached
         // again, even though the new owner sits at the same address.
         x.SetOwnerAndName(inner, "X");
         y.SetOwnerAndName(inner, "Y");
       },
       "NEW.X"},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(x.PathFrom(nullptr), step.x) << step.what;
    // The path expected of y differs from that of x only in its last letter, so TOP(2).X becomes
    // TOP(2).Y. This holds as long as each step's path ends in X.
    std::string pathOfY = step.x;
    pathOfY.back() = 'Y';
    EXPECT_EQ(y.PathFrom(nullptr), pathOfY) << step.what;
  }
  x.SetOwnerAndName(nullptr, "X");
  y.SetOwnerAndName(nullptr, "Y");
  // The last step reassigned `inner` through its captured reference, so this ends the second
  // object built in `place`.
  inner->~KZ_GENERICMODEL();
}

// What a long walk reads of an entry without making it whole agrees with the
// entry made whole.
TEST(Journal, WhatIsReadOfAnEntryAgreesWithTheEntryWhole) {
  Journal::Clear();
  Named b1;
  auto x = std::make_unique<KZ_REALVARIABLE>();
  KZ_REALVARIABLE y;
  x->AddProperty(&b1.model, "X", "the first", KZ_DirInput, false);
  y.AddProperty(&b1.model, "Y", nullptr, KZ_DirNone, true);
  b1.model.AddNonZero(y);
  Journal::Add(JournalBrief{JournalEntry::kAddTerm, &b1.model}, "WATER");
  // X goes before the walk, so that the loop meets entries whose object is gone beside those of y,
  // which lives, and the term, which names no object.
  x.reset();
  // The component list, X, Y, the non-zero and the term make five entries. Without this check a
  // journal that kept too little could pass the loop.
  ASSERT_GT(Journal::Size(), 4u);
  for (std::size_t i = 0; i < Journal::Size(); ++i) {
    const JournalEntry whole = Journal::At(i);
    EXPECT_EQ(Journal::KindAt(i), whole.kind) << i;
    EXPECT_EQ(Journal::NamesLiveObjectAt(i), whole.NamesLiveObject()) << i;
    const char* description = Journal::DescriptionAt(i);
    // A null pointer becomes nullopt, which keeps a missing description apart from an empty one.
    // Building a std::string from null would be undefined.
    EXPECT_EQ(description ? std::optional<std::string>(description) : std::nullopt, whole.description) << i;
  }
  const auto registered = Journal::Of(JournalEntry::kRegister, &b1.model);
  ASSERT_EQ(registered.size(), 3u);  // the component list, X, Y
  EXPECT_EQ(registered[1].description, "the first");
  EXPECT_EQ(registered[1].name, "X");
  // A registration carries the direction in a and the last argument of AddProperty in b, which is
  // why Y, added with true, reads 1 there.
  EXPECT_EQ(registered[1].a, KZ_DirInput);
  EXPECT_FALSE(registered[1].NamesLiveObject());
  EXPECT_EQ(registered[2].b, 1);
  EXPECT_FALSE(registered[2].description);
}

// Names and descriptions are kept by their texts, whatever memory they were
// read from: a caller that writes another name into the same buffer
// registers another name.
TEST(Journal, ANameIsKeptByItsTextNotByWhereItWasRead) {
  Journal::Clear();
  Named b1;
  KZ_REALVARIABLE x, y;
  char name[] = "AB";
  char description[] = "first";
  x.AddProperty(&b1.model, name, description, KZ_DirNone, false);
  // Only the characters change, not the address. A journal that recognised names by pointer would
  // give the second variable the name AB again instead of AC.
  name[1] = 'C';
  description[0] = 'F';
  y.AddProperty(&b1.model, name, description, KZ_DirNone, false);
  const auto registered = Journal::Of(JournalEntry::kRegister, &b1.model);
  ASSERT_EQ(registered.size(), 3u);  // the component list and the two
  EXPECT_EQ(registered[1].name, "AB");
  EXPECT_EQ(registered[1].description, "first");
  EXPECT_EQ(registered[2].name, "AC");
  EXPECT_EQ(registered[2].description, "First");
  EXPECT_STREQ(x.Description(), "first");
  EXPECT_STREQ(y.Description(), "First");
}

// A variable registered under the model and declared a non-zero of it.
void Declare(KZ_GENERICMODEL& model, KZ_REALVARIABLE& variable, const char* name) {
  // Leaves two entries under the model, a registration followed by a non-zero.
  variable.AddProperty(&model, name, nullptr, KZ_DirNone, false);
  model.AddNonZero(variable);
}

TEST(Journal, AnEntryReadBeforeAClearStillNamesItsObject) {
  Journal::Clear();
  Named b1;
  auto x = std::make_unique<KZ_REALVARIABLE>();
  KZ_REALVARIABLE y;
  Declare(b1.model, *x, "X");
  Declare(b1.model, y, "Y");
  // These copies outlive the clear below. They must go on telling which of their objects live,
  // though the journal no longer holds the entries they came from.
  const auto read = Journal::Of(JournalEntry::kAddNonZero, &b1.model);
  ASSERT_EQ(read.size(), 2u);
  Journal::Clear();
  // The names the journal gives after the clear go to other objects, which
  // go too.
  auto z = std::make_unique<KZ_REALVARIABLE>();
  KZ_REALVARIABLE w;
  Declare(b1.model, *z, "Z");
  Declare(b1.model, w, "W");
  z.reset();
  x.reset();
  EXPECT_FALSE(read[0].NamesLiveObject());
  EXPECT_EQ(read[0].OwnPath(), "") << "the path of an object gone is kept until the journal is cleared";
  EXPECT_TRUE(read[1].NamesLiveObject());
  EXPECT_EQ(read[1].OwnPath(), "B1.Y");
  // The two are Z and W. Z still counts although it is gone, since counts follow what was recorded
  // and not which objects live.
  EXPECT_EQ(Journal::Count(JournalEntry::kAddNonZero, &b1.model), 2u) << "only what was recorded since";
}

// What a set-up leaves in the journal, in little: entries of every form,
// owned and not, the objects they name, and the path of one that moved.
void RecordSetUp(KZ_ModelType& model, KZ_REALVARIABLE& x, KZ_REALVARIABLE& y) {
  // Each turn makes five entries, three of them terms owned by the model, so 100 turns give the
  // 300 that the test counts. The kAddOp entry has no owner and the registration is of another
  // kind.
  for (int i = 0; i < 100; ++i) {
    Journal::Add(JournalBrief{JournalEntry::kAddTerm, &model, &x, i});
    Journal::Add(JournalBrief{JournalEntry::kAddTerm, &model}, "WATER");
    Journal::Add(JournalBrief{JournalEntry::kAddTerm, &model, &y}, 2.5);
    Journal::Add(JournalBrief{JournalEntry::kAddOp, nullptr, nullptr, i}, i);
    JournalEntry named(JournalEntry::kRegister);
    named.object = &y;
    named.owner = &model;
    named.name = "Y";
    named.description = "held";
    Journal::Add(named);
    // By this turn 51 entries name x, and the 49 turns after it name x again, so entries from
    // before and after the retirement stand in the same journal.
    if (i == 50) Journal::Retire(x);  // as an object does that moves
  }
}

TEST(Journal, FilledAgainAfterAClearItTakesNoMemory) {
  Named b1;
  KZ_REALVARIABLE x, y;
  x.AddProperty(&b1.model, "X", nullptr, KZ_DirNone, false);
  y.AddProperty(&b1.model, "Y", nullptr, KZ_DirNone, false);
  Journal::Clear();
  RecordSetUp(b1.model, x, y);
  ASSERT_EQ(Journal::Count(JournalEntry::kAddTerm, &b1.model), 300u);
  Journal::Clear();
  // The counter runs on through the whole program, so only the difference matters. It is read
  // after the clear, which leaves just the second filling to be measured.
  const long before = failing_new::Calls();
  RecordSetUp(b1.model, x, y);
  EXPECT_EQ(failing_new::Calls() - before, 0) << "a journal cleared before each set-up keeps the room it had";
  // Shows that the second filling really recorded its entries; one that recorded nothing would
  // also take no memory.
  EXPECT_EQ(Journal::Count(JournalEntry::kAddTerm, &b1.model), 300u);
}

TEST(Journal, CountsPerOwnerFollowWhatIsRecorded) {
  Journal::Clear();
  KZ_REALVARIABLE x;
  EXPECT_EQ(Journal::RangeOf(&x), (std::pair<size_t, size_t>{0, 0}));  // owns no entry
  KZ_GENERICMODEL a, b;                                                // each registers its component list
  EXPECT_EQ(Journal::Count(JournalEntry::kAddNonZero, &a), 0u);
  EXPECT_EQ(Journal::Count(JournalEntry::kRegister, &a), 1u);
  const size_t firstOfA = Journal::RangeOf(&a).first, firstOfB = Journal::RangeOf(&b).first;
  EXPECT_LT(firstOfA, firstOfB);
  const size_t start = Journal::Size();
  a.AddNonZero(x);
  b.AddNonZero(x);
  a.AddNonZero(x);
  a.AddConditional();
  Journal::SetRecording(false);
  a.AddNonZero(x);  // not kept: not counted
  // Recording is a state of the journal as a whole, so it has to be switched on again before
  // anything further can be recorded.
  Journal::SetRecording(true);
  EXPECT_EQ(Journal::Count(JournalEntry::kAddNonZero, &a), 2u);
  EXPECT_EQ(Journal::Count(JournalEntry::kAddConditional, &a), 1u);
  EXPECT_EQ(Journal::Count(JournalEntry::kAddNonZero, &b), 1u);
  EXPECT_EQ(Journal::Count(JournalEntry::kAddNonZero, nullptr), 0u);
  // A range runs from an owner's first entry to one past its last, and may hold entries of others.
  // The four kept calls sit at start to start + 3 in the order a, b, a, a, so a ends at start + 4
  // and b at start + 2.
  EXPECT_EQ(Journal::RangeOf(&a), (std::pair<size_t, size_t>{firstOfA, start + 4}));
  EXPECT_EQ(Journal::RangeOf(&b), (std::pair<size_t, size_t>{firstOfB, start + 2}));
  Journal::Clear();
  EXPECT_EQ(Journal::Count(JournalEntry::kAddNonZero, &a), 0u);
  EXPECT_EQ(Journal::RangeOf(&a), (std::pair<size_t, size_t>{0, 0}));
}

}  // namespace
