#include "types/refused_values.h"

#include <cstdint>
#include <utility>

#include "types/growing.h"

namespace refused_values {
namespace {

enum class State : unsigned char { kRefused, kAwaited, kTaken };

struct Entry {
  const KZ_Type* owner;
  const KZ_VarParamProp* member;
  const KZ_Set* set;  // the member, where it is a set, read through Of
  KZ_SetValue shown;  // a set's value as the host showed it when recorded
  KZ_SetValue built;  // the set's value the library builds on
  YWValue before;     // a number's or text's value put back in its place
  State state = State::kRefused;
  bool told = false;  // the stop over the set is told
};

// Whether the host still shows what it showed once the entry was made: a
// set as given, a number or a text as put back. A member the user has given
// another value since, or another member at its address, is not refused.
bool Current(const Entry& entry) {
  if (entry.set) return entry.set->v() == entry.shown;
  if (entry.before.ValueType() == YWValue::kInteger) return entry.member->Integer() == entry.before.Integer();
  if (entry.before.ValueType() == YWValue::kText)
    return YWValue::CompareCI(entry.member->String(), entry.before.String()) == 0;
  return true;
}

// An array held back from the sets it is bound over.
struct Hold {
  const KZ_Type* binder;
  void* array;
  KZ_Set* sets[3];
  int count;
  BindArray bind;
};

struct Stopping {
  const KZ_Type* owner;
  bool told;
};

// The entries, and an index of them by member: open addressing over a
// power of two of slots, each the entry's position plus one (0 for none).
struct Table {
  Growing<Entry> entries;
  Growing<Hold> holds;
  Growing<Stopping> stopped;  // the owners that stopped
  int* slots = nullptr;
  int slotCount = 0;
  int sets = 0;  // entries of sets: while there are none, Of reads the host

  ~Table() { operator delete(slots); }

  // The memory of the entries and of the index, once no entry is left: a
  // host counts what the library holds.
  void ReleaseWhenEmpty() {
    if (entries.Size() > 0) return;
    entries.ReleaseWhenEmpty();
    operator delete(slots);
    slots = nullptr;
    slotCount = 0;
  }

  static std::size_t Hash(const void* member) {
    auto bits = reinterpret_cast<std::uintptr_t>(member);
    bits ^= bits >> 17;
    bits *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(bits >> 20);
  }

  // The entry of `member`, or -1.
  int Find(const void* member) const {
    if (!slotCount) return -1;
    const std::size_t mask = static_cast<std::size_t>(slotCount) - 1;
    for (std::size_t at = Hash(member) & mask;; at = (at + 1) & mask) {
      const int slot = slots[at];
      if (slot == 0) return -1;
      if (entries[slot - 1].member == member) return slot - 1;
    }
  }

  // Room in the index for `room` entries, at most half full; false where no
  // memory could be had.
  bool Reserve(int room) {
    if (2 * room <= slotCount) return true;
    int count = 16;
    while (count < 2 * room) count *= 2;
    int* grown = static_cast<int*>(operator new(sizeof(int) * static_cast<std::size_t>(count)));
    if (!grown) return false;
    operator delete(slots);
    slots = grown;
    slotCount = count;
    Reindex();
    return true;
  }
  void Reindex() {
    for (int i = 0; i < slotCount; ++i) slots[i] = 0;
    for (int i = 0; i < entries.Size(); ++i) Insert(i);
  }
  void Insert(int entry) {
    const std::size_t mask = static_cast<std::size_t>(slotCount) - 1;
    std::size_t at = Hash(entries[entry].member) & mask;
    while (slots[at]) at = (at + 1) & mask;
    slots[at] = entry + 1;
  }
};

Table& Refused() {
  static Table table;
  return table;
}

}  // namespace

namespace {

// The entry of `member` that holds, or null.
Entry* Held(const void* member) {
  Table& table = Refused();
  const int at = table.Find(member);
  return at >= 0 && Current(table.entries[at]) ? &table.entries[at] : nullptr;
}

// Puts `entry` in the table in place of the member's own, which keeps its
// word on the stop where it holds the same value.
bool Put(Entry&& entry) {
  Table& table = Refused();
  if (const int at = table.Find(entry.member); at >= 0) {
    Entry& old = table.entries[at];
    entry.told = old.told && Current(old) && old.state == entry.state && old.built == entry.built;
    table.sets += (entry.set != nullptr) - (old.set != nullptr);
    old = std::move(entry);
    return true;
  }
  if (!table.Reserve(table.entries.Size() + 1) || !table.entries.Add(std::move(entry))) return false;
  table.Insert(table.entries.Size() - 1);
  table.sets += table.entries[table.entries.Size() - 1].set != nullptr;
  return true;
}

bool Refuses(const Entry& entry) { return entry.state == State::kRefused && entry.built != entry.shown; }

}  // namespace

bool Record(const KZ_Type& owner, const KZ_VarParamProp& member, const YWValue& before) {
  const auto* set = dynamic_cast<const KZ_Set*>(&member);
  return Put({&owner, &member, set, set ? set->v() : KZ_SetValue(), set ? KZ_SetValue(before) : KZ_SetValue(),
              set ? YWValue() : before});
}

bool Holds(const KZ_VarParamProp& member) {
  const Entry* entry = Held(&member);
  return entry && entry->state == State::kRefused;
}

bool Derived(const KZ_Type& owner, const KZ_VarParamProp& member, const YWValue& value) {
  return Put({&owner, &member, nullptr, KZ_SetValue(), KZ_SetValue(), value, State::kTaken});
}

const YWValue* BuiltOn(const KZ_VarParamProp& member) {
  const Entry* entry = Held(&member);
  return entry && !entry->set ? &entry->before : nullptr;
}

const KZ_SetValue& Of(const KZ_Set& set) {
  if (Refused().sets == 0) return set.v();
  const Entry* entry = Held(&set);
  return entry ? entry->built : set.v();
}

bool Await(const KZ_Type& owner, const KZ_Set& set) {
  if (Held(&set)) return true;  // decided already, or waiting
  return Put({&owner, &set, &set, set.v(), set.v(), YWValue(), State::kAwaited});
}

bool KeepsArraysOff(const KZ_Set& set) {
  if (Refused().sets == 0) return false;
  const Entry* entry = Held(&set);
  return entry && (entry->state == State::kAwaited || Refuses(*entry));
}

void Take(const KZ_Set& set) {
  if (Refused().sets == 0) return;
  Entry* entry = Held(&set);
  if (!entry || entry->state != State::kAwaited) return;
  entry->state = State::kTaken;
  // Binding makes elements, whose own set-up may hold arrays back in turn:
  // the holds are read again after each.
  Table& table = Refused();
  for (int i = 0; i < table.holds.Size();) {
    const Hold hold = table.holds[i];
    bool free = true;
    for (int k = 0; k < hold.count; ++k) free = free && !KeepsArraysOff(*hold.sets[k]);
    if (!free) {
      ++i;
      continue;
    }
    table.holds.Filter([&](const Hold& other) { return other.array != hold.array; });
    hold.bind(hold.array, hold.sets);
    i = 0;
  }
  table.holds.ReleaseWhenEmpty();
}

bool HoldBack(const KZ_Type& binder, void* array, KZ_Set* const* sets, int count, BindArray bind) {
  Table& table = Refused();
  Hold hold{&binder, array, {}, count, bind};
  for (int k = 0; k < count; ++k) hold.sets[k] = sets[k];
  for (int i = 0; i < table.holds.Size(); ++i)
    if (table.holds[i].array == array) {
      table.holds[i] = hold;
      return true;
    }
  return table.holds.Add(std::move(hold));
}

void Bound(const void* array) {
  Table& table = Refused();
  if (table.holds.Size() == 0) return;
  table.holds.Filter([&](const Hold& hold) { return hold.array != array; });
  table.holds.ReleaseWhenEmpty();
}

bool HeldBackOver(const KZ_Set& set) {
  const Table& table = Refused();
  for (int i = 0; i < table.holds.Size(); ++i)
    for (int k = 0; k < table.holds[i].count; ++k)
      if (table.holds[i].sets[k] == &set) return true;
  return false;
}

const KZ_Set* RefusedUnderHeldArrays(const KZ_Type& binder) {
  const Table& table = Refused();
  for (int i = 0; i < table.holds.Size(); ++i)
    for (int k = 0; k < table.holds[i].count; ++k) {
      const KZ_Set* set = table.holds[i].sets[k];
      const Entry* entry = Held(set);
      if (entry && Refuses(*entry) && (table.holds[i].binder == &binder || entry->owner == &binder)) return set;
    }
  return nullptr;
}

bool FirstToTell(const KZ_Set& set) {
  Entry* entry = Held(&set);
  if (!entry || entry->told) return false;
  entry->told = true;
  return true;
}

bool Stop(const KZ_Type& owner, bool told) { return Stopped(owner) || Refused().stopped.Add({&owner, told}); }

bool Stopped(const KZ_Type& owner) {
  const Table& table = Refused();
  for (int i = 0; i < table.stopped.Size(); ++i)
    if (table.stopped[i].owner == &owner) return true;
  return false;
}

bool StoppedSilently(const KZ_Type& owner) {
  const Table& table = Refused();
  for (int i = 0; i < table.stopped.Size(); ++i)
    if (table.stopped[i].owner == &owner) return !table.stopped[i].told;
  return false;
}

void Restart(const KZ_Type& owner) {
  Table& table = Refused();
  table.stopped.Filter([&](const Stopping& stopped) { return stopped.owner != &owner; });
  table.stopped.ReleaseWhenEmpty();
}

void Forget(const KZ_Type& owner) {
  Restart(owner);
  Table& table = Refused();
  table.holds.Filter([&](const Hold& hold) { return hold.binder != &owner; });
  table.holds.ReleaseWhenEmpty();
  bool any = false;
  for (int i = 0; i < table.entries.Size() && !any; ++i) any = table.entries[i].owner == &owner;
  if (any) {
    table.entries.Filter([&](const Entry& entry) {
      if (entry.owner == &owner) table.sets -= entry.set != nullptr;
      return entry.owner != &owner;
    });
    table.Reindex();
  }
  table.ReleaseWhenEmpty();
}

}  // namespace refused_values
