/*
 * Records, during a walk of the stream's equations, which names and numbers the sets lack and
 * which statements asked for them. A lookup checks a name against the set's record, built at its
 * first lookup, and puts a missing one both in that record and in pending_. The next Statement or
 * MatchTest files the pending names under its own label and clears them, so lookups must come
 * before the statement they belong to. The terms of a row are split into the one value it gives
 * and those it reads, known by address. A failed addition sets outOfMemory_, after which no set is
 * looked at.
 */
#include "streams/polymer_port_reads.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {
// A number as the name a set of numbers is kept by.
struct NumberName {
  // to_chars writes no terminator, so one byte is held back for it.
  explicit NumberName(int number) { *std::to_chars(text, text + sizeof text - 1, number).ptr = '\0'; }
  char text[16];
};

// Whether the first `length` characters of `a` and `b` are the same,
// ignoring case, as a set compares its names.
bool SameStart(const char* a, const char* b, std::size_t length) {
  // The casts matter: tolower is undefined for a negative char. Both texts must hold `length`
  // characters.
  for (std::size_t i = 0; i < length; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Calls `body(entry, length)` for each entry of a set literal ("A\"B\"").
template <class Body>
void EachEntry(const char* literal, Body body) {
  // An entry is passed without a terminator, so `body` must use the length. Text after the last
  // quote is not passed on.
  for (const char* end; (end = std::strchr(literal, '"')); literal = end + 1) body(literal, end - literal);
}
}  // namespace

const KZ_SetValue& PortSetCheck::Viewed(const KZ_Set& set) const {
  for (int i = 0; i < viewCount_; ++i)
    if (views_[i].set == &set) return *views_[i].value;
  return refused_values::Of(set);
}

void PortSetCheck::Look(const KZ_Set& set, const char* name) { LookIn(RecordOf(set, false), name); }

void PortSetCheck::Look(const KZ_Set& set, int number) { LookIn(RecordOf(set, true), NumberName(number).text); }

void PortSetCheck::LookIn(PortSet* record, const char* name) {
  if (!record || record->held.Holds(name)) return;
  if (!pending_) pending_.emplace();
  // The record's copy lasts for Lacking; the pending one only until a statement claims it.
  if (!record->lacking.Add(name) || !pending_->Add(name)) outOfMemory_ = true;
}

PortSetCheck::PortSet* PortSetCheck::RecordOf(const KZ_Set& set, bool numbers) {
  if (outOfMemory_) return nullptr;
  for (int i = 0; i < count_; ++i)
    if (sets_[i].set == &set) return &sets_[i];
  if (count_ == kPortSets) return nullptr;
  PortSet& record = sets_[count_++];
  record.set = &set;
  record.numbers = numbers;
  const YWValue& value = Viewed(set);
  // A set whose kind has neither of the bits 1 and 4 holds numbers.
  const bool names = (value.ValueType() & 5) != 0;
  // A record left half filled is not handed out, now or later, since outOfMemory_ stays set.
  for (int i = 0; i < value.SetSize() && !outOfMemory_; ++i)
    outOfMemory_ = !record.held.Add(names ? value.String(i) : NumberName(value.Integer(i)).text);
  return outOfMemory_ ? nullptr : &record;
}

void PortSetCheck::MatchTest(int first, int last) {
  char test[64];
  if (first == last)
    std::snprintf(test, sizeof test, "the match test of KZ_Eqn%d", first);
  else
    std::snprintf(test, sizeof test, "the match test of KZ_Eqn%d to KZ_Eqn%d", first, last);
  ReadBy(test);
}

void PortSetCheck::Statement(int statement) {
  char name[32];
  std::snprintf(name, sizeof name, "KZ_Eqn%d", statement);
  ReadBy(name);
}

void PortSetCheck::ReadBy(const char* statement) {
  if (!pending_) return;
  EachEntry(pending_->Literal(), [&](const char* name, std::size_t length) {
    char entry[kMessageLength];
    // The tab marks where the name ends, so that ReadersOf can tell LMW from LMWW.
    std::snprintf(entry, sizeof entry, "%.*s\t%s", static_cast<int>(length), name, statement);
    if (!readers_.Add(entry)) outOfMemory_ = true;
  });
  // Without this the next statement would be named as a reader of the same names.
  pending_.reset();
}

PortSetCheck::Readers PortSetCheck::ReadersOf(const char* name) const {
  Readers readers{};
  std::size_t used = 0;
  const std::size_t length = std::strlen(name);
  // Each statement once the next is known: "A, B and C".
  const char* last = nullptr;
  int lastLength = 0;
  auto append = [&](const char* separator) {
    // snprintf returns the length it wanted, so `used` can pass the buffer's size and the
    // subtraction below would wrap.
    if (used >= sizeof readers.text) return;
    const int wrote = std::snprintf(readers.text + used, sizeof readers.text - used, "%s%.*s", separator,
                                    lastLength, last);
    if (wrote > 0) used += static_cast<std::size_t>(wrote);
  };
  EachEntry(readers_.Literal(), [&](const char* entry, std::size_t entryLength) {
    if (entryLength <= length || entry[length] != '\t' || !SameStart(entry, name, length)) return;
    // The separator depends on the count before this entry. With A, B and C, the second entry
    // writes "A", the third ", B", and the call after the loop " and C".
    if (last) append(readers.count > 1 ? ", " : "");
    last = entry + length + 1;
    lastLength = static_cast<int>(entryLength - length - 1);
    ++readers.count;
  });
  if (last) append(readers.count > 1 ? " and " : "");
  return readers;
}

KZ_SetValue PortSetCheck::Lacking(const KZ_Set& set) const {
  for (int i = 0; i < count_; ++i)
    if (sets_[i].set == &set && sets_[i].lacking.Size() > 0)
      return sets_[i].numbers ? KZ_SetValue(KZ_IntSetValue(sets_[i].lacking.Literal()))
                              : KZ_SetValue(KZ_StrSetValue(sets_[i].lacking.Literal()));
  return KZ_SetValue();
}

void PortSetCheck::Term(KZ_VarParam& x) {
  // What stands in for an attribute, a point or a scale is no value of the
  // stream's.
  if (&x == &attribute_ || &x == &weight_ || &x == &scale_) return;
  // Skipped terms leave `gave` unset, so a row that starts with an attribute gives its first later
  // value.
  if (!row_.gave) {
    row_.gave = true;
    return Give(&x, row_.statement);
  }
  // Repeats are kept: a value read twice in a row is listed twice.
  if (!valueReads_.Add({&x, row_.statement})) outOfMemory_ = true;
}

void PortSetCheck::Give(const void* x, int statement) {
  const int at = givenAt_.Find(x);
  if (at < 0) {
    if (!given_.Add({statement, statement == kFixed}) || !givenAt_.Put(x, given_.Size() - 1)) outOfMemory_ = true;
    return;
  }
  Given& given = given_[at];
  // The first row to give a value stays its giver, but a row replaces a specification: Fix
  // followed by statement 216 leaves 216 with `fixed` still true, and a later 220 changes nothing.
  if (statement == kFixed)
    given.fixed = true;
  else if (given.statement == kFixed)
    given.statement = statement;
}

int PortSetCheck::GivenBy(const void* x) const {
  const int at = givenAt_.Find(x);
  return at < 0 ? kNothing : given_[at].statement;
}

bool PortSetCheck::Fixed(const void* x) const {
  const int at = givenAt_.Find(x);
  return at >= 0 && given_[at].fixed;
}

void PortSetCheck::Tested(const KZ_Set& set, const char* name) {
  for (int i = 0; i < tests_.Size(); ++i)
    if (tests_[i].set == &set && !std::strcmp(tests_[i].name, name)) return;
  if (!tests_.Add({&set, name})) outOfMemory_ = true;
}
