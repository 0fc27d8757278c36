/*
 * Filters the recorded journal by owner, tree, level or ordinal and copies the matches into small
 * structs, whose PrintTo overloads give readable text. Nothing here writes to the journal, so a
 * result covers whatever has been recorded since it was last cleared. Matches keep the order of
 * their entries, which is why callers can compare whole vectors.
 */
#include "support/journal_views.h"

#include "support/host_session.h"

void PrintTo(const Registration& r, std::ostream* out) {
  *out << r.name << " " << (r.description ? "\"" + *r.description + "\"" : "(none)") << " " << r.how;
}

// Counts the steps up the owner links, so a root without an owner gives 0 and a member of that
// root gives 1.
int Depth(const KZ_Containable* instance) {
  int depth = 0;
  for (const KZ_Containable* at = instance->Owner(); at; at = at->Owner()) ++depth;
  return depth;
}

// An object that has gone may have had the owner's address before: only
// the registrations of members the owner holds now are its own.
std::vector<Registration> OwnRegistrations(const KZ_Containable* owner) {
  std::vector<Registration> found;
  for (const auto& e : Journal::Of(JournalEntry::kRegister))
    if (e.owner == owner && e.name != "ComponentList" && owner->FindProperty(e.name.c_str()) == e.object)
      found.push_back({e.name, e.description, e.text});
  return found;
}

void PrintTo(const Assignment& a, std::ostream* out) {
  *out << a.ordinal << " " << a.path << " " << KZ_Value::KindName(a.kind) << " " << a.value;
}

std::string RealText(double value) { return YWValue(value).Text(); }

std::vector<Assignment> AssignmentsIn(const KZ_Containable* root, std::optional<int> ordinal) {
  std::vector<Assignment> found;
  // An ordinal of 0 still filters, since the test is whether the optional holds a value.
  for (const auto& e : EntriesIn(root, JournalEntry::kAssign))
    if (!ordinal || e.ordinal == *ordinal)
      found.push_back({e.ordinal, e.PathFrom(root), KZ_Value::Kind(e.valueKind), e.value.Text()});
  return found;
}

std::vector<Assignment> OwnAssignments(const KZ_Containable* instance, int level) {
  const int depth = Depth(instance);
  std::vector<Assignment> found;
  // The level alone would also let in statements of held members, so the context must equal the
  // depth too: for an instance directly below the root that is 1, while its own members carry 2.
  for (const auto& e : EntriesIn(instance, JournalEntry::kAssign))
    if (e.context == depth && e.level == level)
      found.push_back({e.ordinal, e.PathFrom(instance), KZ_Value::Kind(e.valueKind), e.value.Text()});
  return found;
}

void PrintTo(const IndexSetValue& s, std::ostream* out) {
  *out << s.path << " pass " << s.pass << " {" << s.value << "}";
}

std::vector<IndexSetValue> IndexSetsIn(const KZ_Containable* root) {
  std::vector<IndexSetValue> found;
  for (const auto& e : EntriesIn(root, JournalEntry::kInitIndexSet))
    found.push_back({e.PathFrom(root), e.a, e.value.Text()});
  return found;
}

std::vector<std::vector<std::string>> CountedNonZeros(const KZ_Containable* instance) {
  const auto& entries = Journal::Entries();
  auto owned = [&](size_t k, JournalEntry::Kind kind) {
    return entries[k].owner == instance && entries[k].kind == kind;
  };
  // Ends up one past the instance's last equation count, or at 0 when it has none, which leaves
  // the range empty.
  size_t end = entries.size();
  while (end > 0 && !owned(end - 1, JournalEntry::kSetLocalEqnCount)) --end;
  // Goes back from that count to just after the previous count or equation of this instance, so an
  // earlier pass is not mixed in. With limits, non-zero, count, limits, non-zero, count at 0 to 5,
  // end is 6 and start stops at 3.
  size_t start = end == 0 ? 0 : end - 1;
  while (start > 0 && !owned(start - 1, JournalEntry::kSetLocalEqnCount) &&
         !owned(start - 1, JournalEntry::kAddEquation))
    --start;
  std::vector<std::vector<std::string>> statements;
  for (size_t k = start; k < end; ++k) {
    // Limits open a new list and later terms go to the last one; terms before the first limits are
    // dropped.
    if (owned(k, JournalEntry::kSetGroupLimits)) statements.emplace_back();
    if (owned(k, JournalEntry::kAddNonZero) && !statements.empty())
      statements.back().push_back(entries[k].object ? entries[k].PathFrom(instance) : "#" + entries[k].value.Text());
  }
  return statements;
}
