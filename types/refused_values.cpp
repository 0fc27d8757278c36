#include "types/refused_values.h"

#include <climits>
#include <utility>

#include "types/address_index.h"
#include "types/growing.h"

namespace refused_values {
namespace {

// A value handed (kHanded) is not refused: a holder's assignment the host
// kept a value of the user's over, which the user's holds before it.
enum class State : unsigned char { kRefused, kAwaited, kTaken, kHanded };

// The items below lie in the order they were made, each found by its address
// and chained by position to the others of its owner; a hold is also chained
// to the others over each of its sets, in the order made. An item forgotten
// stays in place, marked by its null owner, until the table is compacted. So
// each operation visits the items it concerns, not the whole table.

struct Entry {
  const KZ_Type* owner;  // null once forgotten
  const KZ_VarParamProp* member;
  const KZ_Set* set;  // the member, where it is a set, read through Of
  KZ_SetValue shown;  // a set's value as the host showed it when recorded
  KZ_SetValue built;  // the set's value the library builds on
  YWValue before;     // a number's or text's value put back in its place, or handed
  YWValue given;      // the user's value the host showed over the one handed
  State state = State::kRefused;
  const KZ_Type* teller = nullptr;  // the instance that told the stop over the set
  int nextOfOwner = -1;             // the owner's entry made before
  // The context of the assignment whose value stands in place of the
  // user's, as the host ranks them: lower, further out; none yet.
  int context = INT_MAX;
};

// Whether the host still shows what it showed once the entry was made: a
// set as given, a number or a text as put back. A member the user has given
// another value since, or another member at its address, is not refused.
bool Current(const Entry& entry) {
  if (entry.set) return entry.set->v() == entry.shown;
  const YWValue& shown = entry.state == State::kHanded ? entry.given : entry.before;
  if (shown.ValueType() == YWValue::kInteger) return entry.member->Integer() == shown.Integer();
  if (shown.ValueType() == YWValue::kText) return YWValue::CompareCI(entry.member->String(), shown.String()) == 0;
  return true;
}

bool Refuses(const Entry& entry) { return entry.state == State::kRefused && entry.built != entry.shown; }

// An array held back from the sets it is bound over.
struct Hold {
  const KZ_Type* binder;  // null once bound or forgotten
  void* array;
  KZ_Set* sets[3];
  int count;
  BindArray bind;
  int nextOfBinder = -1;           // the binder's hold made before
  int nextOver[3] = {-1, -1, -1};  // over each set, the hold made after

  // The position of `set` among the sets, its first where it is there twice.
  int At(const KZ_Set* set) const {
    for (int k = 0; k < count; ++k)
      if (sets[k] == set) return k;
    return -1;
  }
};

enum class Stopping : unsigned char { kRunning, kTold, kSilent };

// The items of one kind, in the order made. Every look at one counts as a
// visit (Visits) here, not in the walks: a walk counts each item it reads,
// whatever it passes over.
template <class T>
class Items {
 public:
  explicit Items(long& visits) : visits_(visits) {}
  int Size() const { return items_.Size(); }
  T& operator[](int at) {
    ++visits_;
    return items_[at];
  }
  bool Add(T&& item) { return items_.Add(std::move(item)); }
  // Keeps the items for which `keep` holds, each looked at once.
  template <class Keep>
  void Filter(Keep keep) {
    visits_ += items_.Size();
    items_.Filter(keep);
  }
  void ReleaseWhenEmpty() { items_.ReleaseWhenEmpty(); }

 private:
  Growing<T> items_;
  long& visits_;
};

// What the table keeps of one owner: where its chains start, and whether it
// stopped.
struct Owner {
  const KZ_Type* owner;  // null once forgotten
  int lastEntry = -1;
  int lastHold = -1;
  Stopping stopping = Stopping::kRunning;
  const KZ_Set* boundByHand = nullptr;  // the set arrays it bound by hand follow
};

struct Table {
  long visits = 0;
  Items<Entry> entries{visits};
  Items<Hold> holds{visits};
  Items<Owner> owners{visits};
  AddressIndex entryOf;    // by member
  AddressIndex holdOf;     // by array
  AddressIndex firstOver;  // by set: the first hold over it
  AddressIndex lastOver;   // by set: the last hold over it
  AddressIndex ownerOf;    // by owner
  int sets = 0;            // live entries of sets: while there are none, Of reads the host
  int dead = 0;            // items forgotten, not yet compacted away
  int walking = 0;         // a walk over holds binds arrays: positions must stay

  int Live() const { return entries.Size() + holds.Size() + owners.Size() - dead; }

  Owner* OwnerOf(const KZ_Type& owner) {
    const int at = ownerOf.Find(&owner);
    return at >= 0 && owners[at].owner ? &owners[at] : nullptr;
  }
  // The owner's record, made where there is none; null where no memory could
  // be had.
  Owner* Made(const KZ_Type& owner) {
    if (Owner* found = OwnerOf(owner)) return found;
    if (!owners.Add({&owner})) return nullptr;
    const int at = owners.Size() - 1;
    if (ownerOf.Put(&owner, at)) return &owners[at];
    Forget(owners[at]);
    return nullptr;
  }

  void Forget(Entry& entry) {
    sets -= entry.set != nullptr;
    entry.owner = nullptr;
    ++dead;
  }
  void Forget(Hold& hold) {
    hold.binder = nullptr;
    ++dead;
  }
  void Forget(Owner& owner) {
    owner.owner = nullptr;
    ++dead;
  }

  // The walks along the chains, which `visit` may end by returning false:
  // the owner's entries and holds, the latest first, and the holds over a
  // set, the first first. Forgotten items are passed over.
  template <class Visit>
  void EachEntryOf(const Owner& owner, Visit visit) {
    for (int at = owner.lastEntry; at >= 0; at = entries[at].nextOfOwner)
      if (entries[at].owner && !visit(at)) return;
  }
  template <class Visit>
  void EachHoldOf(const Owner& owner, Visit visit) {
    for (int at = owner.lastHold; at >= 0; at = holds[at].nextOfBinder)
      if (holds[at].binder && !visit(at)) return;
  }
  // A visit may bind an array, whose elements hold arrays back in turn: they
  // come last, and the walk reads each next hold after the visit.
  template <class Visit>
  void EachHoldOver(const KZ_Set* set, Visit visit) {
    for (int at = firstOver.Find(set); at >= 0; at = holds[at].nextOver[holds[at].At(set)])
      if (holds[at].binder && !visit(at)) return;
  }

  // Chains a hold made last to those of its binder and over its sets; false
  // where no memory could be had.
  bool Chain(int at, Owner& binder) {
    Hold& hold = holds[at];
    hold.nextOfBinder = binder.lastHold;
    binder.lastHold = at;
    if (!holdOf.Put(hold.array, at)) return false;
    for (int k = 0; k < hold.count; ++k) {
      KZ_Set* set = hold.sets[k];
      if (hold.At(set) != k) continue;  // chained at its first position
      if (const int last = lastOver.Find(set); last >= 0)
        holds[last].nextOver[holds[last].At(set)] = at;
      else if (!firstOver.Put(set, at))
        return false;
      if (!lastOver.Put(set, at)) return false;
    }
    return true;
  }

  // Drops the items forgotten, once they outnumber the others, and chains
  // the others again; gives the memory back where none is left: a host
  // counts what the library holds.
  void Compact() {
    if (walking > 0 || (Live() > 0 && dead <= Live() + 64)) return;
    owners.Filter([](const Owner& owner) { return owner.owner != nullptr; });
    entries.Filter([](const Entry& entry) { return entry.owner != nullptr; });
    holds.Filter([](const Hold& hold) { return hold.binder != nullptr; });
    dead = 0;
    AddressIndex* const indices[] = {&entryOf, &holdOf, &firstOver, &lastOver, &ownerOf};
    if (Live() == 0) {
      entries.ReleaseWhenEmpty();
      holds.ReleaseWhenEmpty();
      owners.ReleaseWhenEmpty();
      for (AddressIndex* index : indices) index->Release();
      return;
    }
    // Each index takes at most the keys it held: nothing here takes memory.
    for (AddressIndex* index : indices) index->Clear();
    for (int i = 0; i < owners.Size(); ++i) {
      owners[i].lastEntry = owners[i].lastHold = -1;
      ownerOf.Put(owners[i].owner, i);
    }
    for (int i = 0; i < entries.Size(); ++i) {
      Owner& owner = owners[ownerOf.Find(entries[i].owner)];
      entries[i].nextOfOwner = owner.lastEntry;
      owner.lastEntry = i;
      entryOf.Put(entries[i].member, i);
    }
    for (int i = 0; i < holds.Size(); ++i) {
      for (int& next : holds[i].nextOver) next = -1;
      Chain(i, owners[ownerOf.Find(holds[i].binder)]);
    }
  }
};

Table& Refused() {
  static Table table;
  return table;
}

// The entry of `member` that holds, or null.
Entry* Held(const void* member) {
  Table& table = Refused();
  const int at = table.entryOf.Find(member);
  return at >= 0 && table.entries[at].owner && Current(table.entries[at]) ? &table.entries[at] : nullptr;
}

// Puts `entry` in the table in place of the member's own, which keeps its
// word on the stop where it holds the same value.
bool Put(Entry&& entry) {
  Table& table = Refused();
  if (const int at = table.entryOf.Find(entry.member); at >= 0 && table.entries[at].owner) {
    Entry& old = table.entries[at];
    if (Current(old) && old.state == entry.state && old.built == entry.built) entry.teller = old.teller;
    if (old.owner == entry.owner) {
      table.sets += (entry.set != nullptr) - (old.set != nullptr);
      entry.nextOfOwner = old.nextOfOwner;
      old = std::move(entry);
      return true;
    }
    table.Forget(old);
  }
  Owner* owner = table.Made(*entry.owner);
  if (!owner) return false;
  entry.nextOfOwner = owner->lastEntry;
  const void* member = entry.member;
  const bool set = entry.set != nullptr;
  if (!table.entries.Add(std::move(entry))) return false;
  const int at = table.entries.Size() - 1;
  table.sets += set;
  if (!table.entryOf.Put(member, at)) {
    table.Forget(table.entries[at]);
    return false;
  }
  owner->lastEntry = at;
  return true;
}

// Whether none of the hold's sets keeps it off any more.
bool Free(const Hold& hold) {
  for (int k = 0; k < hold.count; ++k)
    if (KeepsArraysOff(*hold.sets[k])) return false;
  return true;
}

}  // namespace

bool Record(const KZ_Type& owner, const KZ_VarParamProp& member, const YWValue& before) {
  const auto* set = dynamic_cast<const KZ_Set*>(&member);
  return Put({&owner, &member, set, set ? set->v() : KZ_SetValue(), set ? KZ_SetValue(before) : KZ_SetValue(),
              set ? YWValue() : before, YWValue()});
}

bool Holds(const KZ_VarParamProp& member) {
  const Entry* entry = Held(&member);
  return entry && entry->state == State::kRefused;
}

void Withdraw(const KZ_Type& owner, const KZ_VarParamProp& member) {
  Table& table = Refused();
  const int at = table.entryOf.Find(&member);
  if (at >= 0 && table.entries[at].owner == &owner) table.Forget(table.entries[at]);
}

bool Outranks(const KZ_VarParamProp& member, int context) {
  const Entry* entry = Held(&member);
  return !entry || context <= entry->context;
}

void AssignedIn(const KZ_VarParamProp& member, int context) {
  if (Entry* entry = Held(&member)) entry->context = context;
}

bool Hand(const KZ_Type& assigner, const KZ_VarParamProp& member, const YWValue& value, int context) {
  // A value refused or derived is not handed; one handed further out, or
  // the same one handed again, stays.
  const Entry* entry = Held(&member);
  if (entry && (entry->state != State::kHanded || entry->context < context ||
                (entry->context == context && entry->before == value)))
    return true;
  const YWValue given = value.ValueType() == YWValue::kText ? YWValue(member.String()) : YWValue(member.Integer());
  Entry handed{&assigner, &member, nullptr, KZ_SetValue(), KZ_SetValue(), value, given, State::kHanded};
  handed.context = context;
  return Put(std::move(handed));
}

const YWValue* Handed(const KZ_VarParamProp& member, const KZ_Type& keeper, int& context) {
  const Entry* entry = Held(&member);
  if (!entry || entry->state != State::kHanded || entry->owner == &keeper) return nullptr;
  context = entry->context;
  return &entry->before;
}

bool Derived(const KZ_Type& owner, const KZ_VarParamProp& member, const YWValue& value) {
  return Put({&owner, &member, nullptr, KZ_SetValue(), KZ_SetValue(), value, YWValue(), State::kTaken});
}

const YWValue* BuiltOn(const KZ_VarParamProp& member) {
  const Entry* entry = Held(&member);
  return entry && !entry->set && entry->state != State::kHanded ? &entry->before : nullptr;
}

const KZ_SetValue& Of(const KZ_Set& set) {
  if (Refused().sets == 0) return set.v();
  const Entry* entry = Held(&set);
  return entry ? entry->built : set.v();
}

bool Await(const KZ_Type& owner, const KZ_Set& set) {
  if (Held(&set)) return true;  // decided already, or waiting
  return Put({&owner, &set, &set, set.v(), set.v(), YWValue(), YWValue(), State::kAwaited});
}

bool Awaits(const KZ_Set& set) {
  if (Refused().sets == 0) return false;
  const Entry* entry = Held(&set);
  return entry && entry->state == State::kAwaited;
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
  // The holds over the set are bound in the order made. Those that their
  // bindings make after them are not free: this set keeps arrays off no
  // more, so another one keeps them.
  Table& table = Refused();
  ++table.walking;
  table.EachHoldOver(&set, [&](int at) {
    if (Free(table.holds[at])) {
      const Hold hold = table.holds[at];
      table.Forget(table.holds[at]);
      hold.bind(hold.array, hold.sets);
    }
    return true;
  });
  --table.walking;
  table.Compact();
}

bool HoldBack(const KZ_Type& binder, void* array, KZ_Set* const* sets, int count, BindArray bind) {
  Table& table = Refused();
  if (const int at = table.holdOf.Find(array); at >= 0 && table.holds[at].binder) {
    Hold& old = table.holds[at];
    bool same = old.binder == &binder && old.count == count;
    for (int k = 0; same && k < count; ++k) same = old.sets[k] == sets[k];
    if (same) {
      old.bind = bind;
      return true;
    }
    table.Forget(old);
  }
  Owner* owner = table.Made(binder);
  Hold hold{&binder, array, {}, count, bind};
  for (int k = 0; k < count; ++k) hold.sets[k] = sets[k];
  if (!owner || !table.holds.Add(std::move(hold))) return false;
  const int at = table.holds.Size() - 1;
  if (table.Chain(at, *owner)) return true;
  table.Forget(table.holds[at]);
  return false;
}

void Bound(const void* array) {
  Table& table = Refused();
  const int at = table.holdOf.Find(array);
  if (at < 0 || !table.holds[at].binder) return;
  table.Forget(table.holds[at]);
  table.Compact();
}

bool BoundByHand(const KZ_Type& binder, const KZ_Set& set) {
  Owner* record = Refused().Made(binder);
  if (!record) return false;
  record->boundByHand = &set;
  return true;
}

bool FollowByHand(const KZ_Type& binder, const KZ_Set& set) {
  const Owner* record = Refused().OwnerOf(binder);
  return record && record->boundByHand == &set;
}

bool HeldBackOver(const KZ_Set& set) {
  bool held = false;
  Refused().EachHoldOver(&set, [&](int) { return !(held = true); });
  return held;
}

const KZ_Set* RefusedUnderHeldArrays(const KZ_Type& binder) {
  Table& table = Refused();
  const Owner* owner = table.OwnerOf(binder);
  if (!owner) return nullptr;
  // The first hold made of those that are the binder's or lie over a set it
  // refused, and within it the first set refused that is the binder's, or
  // another's where the hold is the binder's.
  int first = INT_MAX;
  const KZ_Set* found = nullptr;
  const auto consider = [&](int at) {
    const Hold& hold = table.holds[at];
    for (int k = 0; at < first && k < hold.count; ++k) {
      const Entry* entry = Held(hold.sets[k]);
      if (entry && Refuses(*entry) && (hold.binder == &binder || entry->owner == &binder)) {
        first = at;
        found = hold.sets[k];
      }
    }
    return at < first;
  };
  table.EachHoldOf(*owner, [&](int at) {
    consider(at);
    return true;
  });
  // A set the binder refused may have ended since, an element of an array
  // over a name the user took out: it is read only where an array is held
  // back over it, as none is over one that ended.
  table.EachEntryOf(*owner, [&](int at) {
    const Entry& entry = table.entries[at];
    if (entry.set && Refuses(entry))
      table.EachHoldOver(entry.set, [&](int hold) { return Held(entry.set) == &entry && consider(hold); });
    return true;
  });
  return found;
}

bool FirstToTell(const KZ_Set& set, const KZ_Type& teller) {
  Entry* entry = Held(&set);
  if (!entry || entry->teller) return false;
  entry->teller = &teller;
  return true;
}

bool ToldBy(const KZ_Set& set, const KZ_Type& teller) {
  const Entry* entry = Held(&set);
  return entry && entry->teller == &teller;
}

bool Stop(const KZ_Type& owner, bool told) {
  Owner* record = Refused().Made(owner);
  if (!record) return false;
  if (record->stopping == Stopping::kRunning) record->stopping = told ? Stopping::kTold : Stopping::kSilent;
  return true;
}

bool Stopped(const KZ_Type& owner) {
  const Owner* record = Refused().OwnerOf(owner);
  return record && record->stopping != Stopping::kRunning;
}

bool StoppedSilently(const KZ_Type& owner) {
  const Owner* record = Refused().OwnerOf(owner);
  return record && record->stopping == Stopping::kSilent;
}

void Restart(const KZ_Type& owner) {
  if (Owner* record = Refused().OwnerOf(owner)) record->stopping = Stopping::kRunning;
}

void Forget(const KZ_Type& owner) {
  Table& table = Refused();
  if (Owner* record = table.OwnerOf(owner)) {
    table.EachEntryOf(*record, [&](int at) {
      table.Forget(table.entries[at]);
      return true;
    });
    table.EachHoldOf(*record, [&](int at) {
      table.Forget(table.holds[at]);
      return true;
    });
    table.Forget(*record);
  }
  table.Compact();  // also what an item that failed to be made left
}

long Visits() { return Refused().visits; }

}  // namespace refused_values
