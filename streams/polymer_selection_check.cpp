/*
 * Tries an attribute selection on the polymer stream by walking its equations with views in place
 * of the sets, then reports what the selection lacks. A TriedSelection makes one such walk as it
 * is constructed and gathers the missing names by family. If the values are known, it then walks
 * the families whole, and again with single names removed, to find names whose absence costs a
 * value the row that gives it. Tell words both findings for a message, and Alike compares two
 * trials. The views point to the set values, which must outlive the walk that uses them.
 */
#include "streams/polymer_selection_check.h"

#include <cstdio>
#include <cstring>

#include "frame/host_services.h"
#include "types/counted_range.h"

namespace polymer_selection {
namespace {

// The name of the polymer member that `x` is; null for anything else, an
// element of an array among them, which a refusal calls "a value".
const char* MemberName(KZ_POLYMERSTREAM& s, const void* x) {
// NoteNeed compares the returned pointers, not their text.
#define KZ_NAME_IF_HELD(NAME, ...) \
  if (static_cast<const void*>(&s.NAME) == x) return #NAME;
  KZ_POLYMERSTREAM_ATTRIBUTES(KZ_NAME_IF_HELD)
#undef KZ_NAME_IF_HELD
  return nullptr;
}

// A set of the one name `name`.
KZ_SetValue OneName(const char* name) {
  // The buffer takes a name of up to 14 characters with its closing quote and terminator.
  char entry[16];
  std::snprintf(entry, sizeof entry, "%s\"", name);
  return KZ_SetValue(KZ_StrSetValue(entry));
}

// The family whose set is `set`; -1 for any other.
int FamilyOf(KZ_POLYMERSTREAM& s, const KZ_Set* set) {
  // The match is by address with the stream's own sets, so a port's set of the same family gives
  // -1.
  for (int k = 0; k < kFamilies; ++k)
    if (&(s.*kPolymerFamilies[k].names) == set) return k;
  return -1;
}

// Text built up in a buffer of `size` bytes, cut where it is full.
struct Text {
  char* text;
  std::size_t size;
  std::size_t used = 0;
  template <class... Args>
  void Append(const char* format, Args... args) {
    // `used` counts the uncut length and may pass `size`; without this test `size - used` would
    // wrap.
    if (used >= size) return;
    const int wrote = std::snprintf(text + used, size - used, format, args...);
    if (wrote > 0) used += static_cast<std::size_t>(wrote);
  }
};
}  // namespace

SelectionWalk::SelectionWalk(KZ_POLYMERSTREAM& s, const KZ_SetValue (&families)[kFamilies], const KZ_SetValue& segments,
                             const KZ_SetValue& sites, const KZ_SetValue& points, const KZ_SetValue& scales,
                             bool findsElements)
    : check_(views_, kViews, findsElements) {
  int count = 0;
  // check_ already holds the address of views_ and the count kViews, so these calls must fill the
  // views before CheckReads runs, and must number three for each family plus fifteen.
  auto view = [&](KZ_Set& set, const KZ_SetValue& value) { views_[count++] = {&set, &value}; };
  for (int k = 0; k < kFamilies; ++k) {
    const PolymerFamily& family = kPolymerFamilies[k];
    view(s.*family.names, families[k]);
    view(s.IN_F.*family.portNames, families[k]);
    view(s.OUT_P.*family.portNames, families[k]);
  }
  for (KZ_MATERIALPORTRP* port : {&s.IN_F, &s.OUT_P}) {
    view(port->SEGMENTS, segments);
    view(port->SITES, sites);
    view(port->RSET, points);
    view(port->CATATTS, none_);
    view(port->CATSITEATTS, none_);
  }
  view(s.SITES, sites);
  view(s.CATATTS, none_);
  view(s.CATSITEATTS, none_);
  view(s.RSET, points);
  view(s.ALLATTS, scales);
  // A change in this count during the walk clears valuesKnown_, and FindNeeds, which tells values
  // apart by address, is then not run.
  const unsigned long standIns = ElementStandIns::handed;
  s.CheckReads(check_);
  valuesKnown_ = ElementStandIns::handed == standIns;
}

// Families below `assigned` are read as they now stand; the rest take the part of the selection
// among their flowsheet names. With `assigned` 2, families 0 and 1 are read from the stream and
// those from 2 on follow the selection.
const TriedSelection::Families& TriedSelection::Fill(Families& families, KZ_POLYMERSTREAM& s, Assigner& a,
                                                     const YWValue& selection, int assigned) {
  for (int k = 0; k < kFamilies; ++k) {
    const PolymerFamily& family = kPolymerFamilies[k];
    if (k < assigned) {
      families[k] = a.Val(s.*family.names);
    } else {
      families[k] = selection;
      families[k] *= a.Val(*(s.*family.flowsheetNames));
    }
  }
  return families;
}

// walk_ walks the equations while it is being constructed, so the members passed to it must be
// declared before it in the class, whatever order this list has.
TriedSelection::TriedSelection(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& selection, int assigned,
                               const YWValue& sites, bool points)
    : s_(s),
      selection_(selection),
      segments_(a.Val(s.SEGMENTS)),
      sites_(sites),
      points_(CountedRange(points ? 1 : 0)),
      walk_(s, Fill(families_, s, a, selection, assigned), segments_, sites_, points_, selection_) {
  const PortSetCheck& check = walk_.Check();
  for (int k = 0; k < kFamilies; ++k) {
    lackingIn_[k] = check.Lacking(s.IN_F.*kPolymerFamilies[k].portNames);
    lackingIn_[k] += check.Lacking(s.OUT_P.*kPolymerFamilies[k].portNames);
  }
  outOfMemory_ = check.OutOfMemory();
  if (!outOfMemory_ && walk_.ValuesKnown()) FindNeeds();
  // The total comes after FindNeeds, which may add names to lackingIn_.
  for (int k = 0; k < kFamilies; ++k) lacking_ += lackingIn_[k];
  lacking_ += check.Lacking(s.ALLATTS);
}

// The values the rows read that nothing of the branch gives are looked for
// in the branch with each family whole, holding every name of its kind:
// those that a row gives there, and no specification fixes, are the
// selection's to give. Each attribute name the rows test there that the
// selection lacks is then taken away from the whole: the row that gave a
// value and gives it no more without the name needs it.
void TriedSelection::FindNeeds() {
  const PortSetCheck& tried = walk_.Check();
  AddressIndex seen;
  Growing<const KZ_VarParam*> ungiven;
  for (int i = 0; i < tried.ValueReads().Size(); ++i) {
    const KZ_VarParam* value = tried.ValueReads()[i].value;
    // A value fixed by a specification counts as given here, since kFixed differs from kNothing.
    // `seen` drops repeated reads; the 0 stored with each is not used.
    if (tried.GivenBy(value) != PortSetCheck::kNothing || seen.Find(value) >= 0) continue;
    if (!seen.Put(value, 0) || !ungiven.Add(std::move(value))) return void(outOfMemory_ = true);
  }
  if (ungiven.Size() == 0) return;

  Families whole;
  KZ_SetValue every{KZ_StrSetValue("")};
  for (int k = 0; k < kFamilies; ++k) {
    whole[k] = KZ_StrSetValue(kPolymerFamilies[k].kind.elements);
    every += whole[k];
  }
  // This walk looks for no elements, only for what the rows give.
  const SelectionWalk all(s_, whole, segments_, sites_, points_, every, false);
  Growing<const KZ_VarParam*> roots;
  for (int i = 0; i < ungiven.Size(); ++i) {
    const KZ_VarParam* value = ungiven[i];
    // Only a numbered statement passes `> 0`. A value that a row gives and a specification also
    // fixes is dropped by the second test. One that nothing gives even here is no fault of the
    // selection.
    if (all.Check().GivenBy(value) > 0 && !all.Check().Fixed(value) && !roots.Add(std::move(value)))
      return void(outOfMemory_ = true);
  }
  outOfMemory_ = all.Check().OutOfMemory();
  if (roots.Size() == 0 || outOfMemory_) return;

  const Growing<PortSetCheck::Test>& tests = all.Check().Tests();
  for (int t = 0; t < tests.Size(); ++t) {
    const int k = FamilyOf(s_, tests[t].set);
    const char* name = tests[t].name;
    // A name the tried family already holds cannot be what it lacks.
    if (k < 0 || ValueContains(name, families_[k])) continue;
    // `whole` is changed in place for one walk and restored before any return, so each walk lacks
    // just one name.
    const KZ_SetValue kind = whole[k];
    whole[k] -= OneName(name);
    const SelectionWalk without(s_, whole, segments_, sites_, points_, every, false);
    whole[k] = kind;
    if (without.Check().OutOfMemory()) return void(outOfMemory_ = true);
    bool needed = false;
    for (int i = 0; i < roots.Size(); ++i) {
      const int giver = all.Check().GivenBy(roots[i]);
      // Givers are compared, not just their absence: if 216 gives the value with the name and 220
      // without it, row 216 still needs the name.
      if (without.Check().GivenBy(roots[i]) == giver) continue;
      if (!NoteNeed(name, giver, roots[i])) return void(outOfMemory_ = true);
      needed = true;
    }
    // Added once, however many values depend on the name.
    if (needed) lackingIn_[k] += OneName(name);
  }
}

bool TriedSelection::NoteNeed(const char* name, int giver, const KZ_VarParam* value) {
  const char* member = MemberName(s_, value);
  Need* need = nullptr;
  // Values without a member name all have a null `member`, so they share one need when giver and
  // name agree.
  for (int i = 0; i < needs_.Size() && !need; ++i)
    if (needs_[i].giver == giver && needs_[i].value == member && !std::strcmp(needs_[i].name, name)) need = &needs_[i];
  if (!need) {
    if (!needs_.Add({name, giver, member, {}, 0})) return false;
    need = &needs_[needs_.Size() - 1];
  }
  const Growing<PortSetCheck::ValueRead>& reads = walk_.Check().ValueReads();
  // The readers come from the tried walk, each statement once: reads by 267, 268 and 267 give 267
  // and 268. Those beyond the array's room are left out.
  for (int r = 0; r < reads.Size(); ++r) {
    if (reads[r].value != value) continue;
    bool told = false;
    for (int i = 0; i < need->readerCount && !told; ++i) told = need->readers[i] == reads[r].statement;
    if (!told && need->readerCount < static_cast<int>(std::size(need->readers)))
      need->readers[need->readerCount++] = reads[r].statement;
  }
  return true;
}

bool TriedSelection::Alike(const TriedSelection& other) const {
  // Results cut short by lack of memory cannot be compared, so such a trial is alike only to
  // another that also ran out.
  if (outOfMemory_ || other.outOfMemory_) return outOfMemory_ && other.outOfMemory_;
  if (lacking_ != other.lacking_) return false;
  // Equal totals can hide a name that is lacking in different families.
  for (int k = 0; k < kFamilies; ++k)
    if (lackingIn_[k] != other.lackingIn_[k]) return false;
  // Names are told one at a time, as a text for the whole list might be cut before the point where
  // the two differ.
  for (int n = 0; n < lacking_.SetSize(); ++n) {
    const KZ_SetValue name = OneName(lacking_.String(n));
    if (std::strcmp(Tell(name).text, other.Tell(name).text) != 0) return false;
  }
  return true;
}

// SMOM read by 267 and 268, and needed by 216 for LMWW that 220 reads, gives "SMOM, which
// KZ_Eqn267 and KZ_Eqn268 read and KZ_Eqn216 needs to give LMWW, which KZ_Eqn220 reads", apart
// from how Shown writes the name.
TriedSelection::Told TriedSelection::Tell(const YWValue& names) const {
  Told told{};
  Text text{told.text, sizeof told.text};
  auto verb = [](int count) { return count > 1 ? "read" : "reads"; };
  for (int n = 0; n < names.SetSize(); ++n) {
    const char* name = names.String(n);
    text.Append("%s%s, which ", n > 0 ? "; " : "", Shown(name).text);
    const PortSetCheck::Readers readers = walk_.Check().ReadersOf(name);
    if (readers.count > 0) text.Append("%s %s", readers.text, verb(readers.count));
    int needs = 0;
    for (int i = 0; i < needs_.Size(); ++i) {
      const Need& need = needs_[i];
      if (std::strcmp(need.name, name) != 0) continue;
      // From the second need on the verb is dropped: ", and KZ_Eqn217 to give ...".
      text.Append("%sKZ_Eqn%d %sto give %s, which ",
                  needs > 0           ? ", and "
                  : readers.count > 0 ? " and "
                                      : "",
                  need.giver, needs > 0 ? "" : "needs ", need.value ? need.value : "a value");
      // The first reader has no separator, even when it is also the last.
      for (int r = 0; r < need.readerCount; ++r)
        text.Append("%sKZ_Eqn%d", r == 0 ? "" : r + 1 == need.readerCount ? " and " : ", ", need.readers[r]);
      text.Append(" %s", verb(need.readerCount));
      ++needs;
    }
  }
  return told;
}

}  // namespace polymer_selection
