// Recording a set-up: the journal's objects told apart, an object that lives
// at the end from those that had its address before it (recorder.h).
#include "recorder.h"

namespace bench {

// A new identity for the object at `pointer`: the one that lives there at the
// end, or the latest of those that went before it.
int Replay::Recorder::Fresh(const KZ_Containable* pointer, const std::string& path, bool live) {
  ids.push_back(Identity{pointer});
  ids.back().path = path;
  ids.back().live = live;
  firstValues.push_back(nullptr);
  return (live ? living : current)[pointer] = static_cast<int>(ids.size()) - 1;
}

// The identity the object at `pointer` has, a fresh one where it has none.
int Replay::Recorder::Ref(const KZ_Containable* pointer, const std::string& path, bool live) {
  if (!pointer) return -1;
  auto& identities = live ? living : current;
  auto at = identities.find(pointer);
  return at != identities.end() ? at->second : Fresh(pointer, path, live);
}

// Whether each entry's owner is the model that lives at its address at the
// end: it is, unless the journal names an object that went at that address
// later, which held the address then.
std::vector<bool> Replay::Recorder::LiveOwners() const {
  std::unordered_map<const KZ_Containable*, size_t> lastGone;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].object && !entries[i].NamesLiveObject()) lastGone[entries[i].object] = i;
  std::vector<bool> live(entries.size(), false);
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto gone = lastGone.find(entries[i].owner);
    live[i] = Live(entries[i].owner) && (gone == lastGone.end() || gone->second < i);
  }
  return live;
}

// The objects of each entry, and what the journal shows of each.
void Replay::Recorder::Identify() {
  objectOf.assign(entries.size(), -1);
  ownerOf.assign(entries.size(), -1);
  const std::vector<bool> liveOwner = LiveOwners();
  for (size_t i = 0; i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    const bool liveObject = e.NamesLiveObject();
    if (e.kind == JournalEntry::kRegister) {
      if (e.owner) {
        int owner = Ref(e.owner, "", liveOwner[i]);
        if (!liveOwner[i] && ids[owner].members.count(e.name)) owner = Fresh(e.owner, "", false);
        ids[owner].members.insert(e.name);
        ids[owner].owner = true;
        ownerOf[i] = owner;
      }
      auto at = current.find(e.object);
      const int object = liveObject || (at != current.end() && !ids[at->second].registered)
                             ? Ref(e.object, e.OwnPath(), liveObject)
                             : Fresh(e.object, e.OwnPath(), false);
      ids[object].registered = true;
      ids[object].how = e.text;
      objectOf[i] = object;
      continue;
    }
    objectOf[i] = Ref(e.object, e.OwnPath(), liveObject);
    ownerOf[i] = Ref(e.owner, "", liveOwner[i]);
    if ((e.kind == JournalEntry::kAssign || e.kind == JournalEntry::kInitIndexSet) && !firstValues[objectOf[i]])
      firstValues[objectOf[i]] = &e;
  }
}

}  // namespace bench
