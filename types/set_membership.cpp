#include "types/set_membership.h"

#include <new>

#include "types/address_index.h"
#include "types/growing.h"
#include "types/name_set.h"

namespace {

// A set of fewer names is walked, as the host walks it.
constexpr int kIndexedFrom = 16;
// Past this many sets indexed, the indexes are let go at the next change
// anywhere, their sets asking again as they need.
constexpr int kSetsIndexedAtMost = 4096;

// The names of a set in its order, and until when an answer "not held" can
// be trusted.
struct SetIndex {
  NameSet names;
  unsigned long long trustedIn = 0;  // the round of changes it was built in; 0 never
};

class SetIndexes {
 public:
  ~SetIndexes() { Release(); }

  bool Holds(const KZ_Set& set, const char* name) {
    const KZ_SetValue& value = set.v();
    // A set whose kind has neither of the bits 1 and 4 holds numbers.
    if (value.SetSize() < kIndexedFrom || (value.ValueType() & 5) == 0) return value >= name;
    SetIndex* index = IndexOf(set);
    if (!index) return value >= name;
    const int at = index->names.Position(name);
    if (at >= 0 && at < value.SetSize() && YWValue::CompareCI(value.String(at), name) == 0) return true;
    if (at < 0 && index->trustedIn == round_) return false;
    if (!Build(*index, value)) return value >= name;
    return index->names.Holds(name);
  }
  void Changed(const KZ_Set& set) {
    const int at = positions_.Find(&set);
    if (at >= 0) indexes_[at]->trustedIn = 0;
  }
  void MayChange() {
    ++round_;
    if (indexes_.Size() > kSetsIndexedAtMost) Release();
  }

 private:
  SetIndex* IndexOf(const KZ_Set& set) {
    const int at = positions_.Find(&set);
    if (at >= 0) return indexes_[at];
    void* memory = operator new(sizeof(SetIndex));
    if (!memory) return nullptr;
    auto* index = new (memory) SetIndex;
    if (!indexes_.Add(std::move(index))) {
      Drop(index);
      return nullptr;
    }
    if (!positions_.Put(&set, indexes_.Size() - 1)) {
      indexes_.Filter([&](SetIndex* kept) { return kept != index; });
      Drop(index);
      return nullptr;
    }
    return index;
  }
  // The set's names, afresh; false where memory ran out or an element is
  // no name.
  bool Build(SetIndex& index, const KZ_SetValue& value) {
    index.names.~NameSet();
    new (&index.names) NameSet;
    index.trustedIn = 0;
    for (int i = 0; i < value.SetSize(); ++i) {
      const char* name = value.String(i);
      if (!name || !index.names.Add(name)) return false;
    }
    index.trustedIn = round_;
    return true;
  }
  static void Drop(SetIndex* index) {
    index->~SetIndex();
    operator delete(index);
  }
  void Release() {
    for (int i = 0; i < indexes_.Size(); ++i) Drop(indexes_[i]);
    indexes_.Clear();
    indexes_.ReleaseWhenEmpty();
    positions_.Release();
  }

  AddressIndex positions_;  // of each set indexed, its place in indexes_
  Growing<SetIndex*> indexes_;
  unsigned long long round_ = 1;
};

SetIndexes& Indexes() {
  static SetIndexes indexes;
  return indexes;
}

}  // namespace

bool SetHolds(const KZ_Set& set, const char* name) { return name && Indexes().Holds(set, name); }
bool SetHolds(const KZ_Set& set, int number) { return set.v() >= number; }
void SetChanged(const KZ_Set& set) { Indexes().Changed(set); }
void SetsMayChange() { Indexes().MayChange(); }
