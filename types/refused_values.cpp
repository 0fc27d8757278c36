#include "types/refused_values.h"

#include <cstdint>
#include <utility>

#include "types/growing.h"

namespace refused_values {
namespace {

struct Entry {
  const KZ_Type* owner;
  const KZ_VarParamProp* member;
  const KZ_Set* set;   // the member, where it is a set, read through Of
  KZ_SetValue shown;   // a set's value as the host showed it when refused
  KZ_SetValue built;   // the set's value the library builds on
  YWValue before;      // a number's or text's value put back in its place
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

// The entries, and an index of them by member: open addressing over a
// power of two of slots, each the entry's position plus one (0 for none).
struct Table {
  Growing<Entry> entries;
  Growing<const KZ_Type*> stopped;  // the owners that stopped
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

bool Record(const KZ_Type& owner, const KZ_VarParamProp& member, const YWValue& before) {
  Table& table = Refused();
  const auto* set = dynamic_cast<const KZ_Set*>(&member);
  Entry entry{&owner, &member, set, set ? set->v() : KZ_SetValue(), set ? KZ_SetValue(before) : KZ_SetValue(),
              set ? YWValue() : before};
  if (const int at = table.Find(&member); at >= 0) {
    table.sets += (set != nullptr) - (table.entries[at].set != nullptr);
    table.entries[at] = std::move(entry);
    return true;
  }
  if (!table.Reserve(table.entries.Size() + 1) || !table.entries.Add(std::move(entry))) return false;
  table.Insert(table.entries.Size() - 1);
  table.sets += set != nullptr;
  return true;
}

bool Holds(const KZ_VarParamProp& member) {
  Table& table = Refused();
  const int at = table.Find(&member);
  return at >= 0 && Current(table.entries[at]);
}

const KZ_SetValue& Of(const KZ_Set& set) {
  Table& table = Refused();
  if (table.sets == 0) return set.v();
  const int at = table.Find(&set);
  return at >= 0 && Current(table.entries[at]) ? table.entries[at].built : set.v();
}

bool Stop(const KZ_Type& owner) { return Stopped(owner) || Refused().stopped.Add(&owner); }

bool Stopped(const KZ_Type& owner) {
  Table& table = Refused();
  for (int i = 0; i < table.stopped.Size(); ++i)
    if (table.stopped[i] == &owner) return true;
  return false;
}

void Restart(const KZ_Type& owner) {
  Table& table = Refused();
  table.stopped.Filter([&](const KZ_Type* stopped) { return stopped != &owner; });
  table.stopped.ReleaseWhenEmpty();
}

void Forget(const KZ_Type& owner) {
  Restart(owner);
  Table& table = Refused();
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
