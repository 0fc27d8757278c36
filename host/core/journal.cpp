#include "kz_journal.h"

#include "kz_object.h"

namespace {
std::vector<JournalEntry>& Log() {
  static std::vector<JournalEntry> entries;
  return entries;
}
bool recording = true;
}  // namespace

std::string JournalEntry::PathFrom(const KZ_Containable* root) const {
  if (!object) return objectPath;
  if (KZ_Containable::IsLive(object)) return object->PathFrom(root);
  return objectPath;
}

void Journal::Clear() { Log().clear(); }

void Journal::SetRecording(bool on) { recording = on; }
bool Journal::Recording() { return recording; }

void Journal::Add(JournalEntry entry) {
  if (!recording) return;
  if (entry.object && entry.objectPath.empty()) entry.objectPath = entry.object->PathFrom(nullptr);
  Log().push_back(std::move(entry));
}

const std::vector<JournalEntry>& Journal::Entries() { return Log(); }

std::vector<JournalEntry> Journal::Of(JournalEntry::Kind kind, const KZ_Containable* owner) {
  std::vector<JournalEntry> found;
  for (const auto& e : Log())
    if (e.kind == kind && (!owner || e.owner == owner)) found.push_back(e);
  return found;
}
