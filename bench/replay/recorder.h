// The recording of a set-up (replay.h): the recorder reads the journal's
// entries in phases, each phase's functions in the file named for it.
#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "recording.h"

namespace bench {

// Whether the object still exists.
inline bool Live(const KZ_Containable* object) { return object && KZ_Containable::IsLive(object); }

// The value the library gave in an entry, made again.
KZ_Value MakeValue(const JournalEntry& e);

// Records a set-up in phases: the objects of the journal's entries, the
// sub-models that came and went, the objects to make, the calls, and what a
// run needs to find the sets the arrays follow and the elements they hold.
struct Replay::Recorder {
  Recorder(Replay& replay, const std::vector<JournalEntry>& entries)
      : r(*replay.recording_), steps(replay.steps_), skipped(replay.skipped_), entries(entries) {}

  Recording& r;
  std::vector<Step>& steps;
  int& skipped;
  const std::vector<JournalEntry>& entries;

  // The identities, and the identity of each entry's object and owner.
  std::vector<Identity> ids;
  std::vector<const JournalEntry*> firstValues;
  // By address: the object that lives there at the end, and the latest of
  // those that went before it.
  std::unordered_map<const KZ_Containable*, int> living, current;
  std::vector<int> objectOf, ownerOf;
  // The variables that hold the attributes of variables that have gone.
  std::unordered_map<std::string, int> holders;
  std::unordered_map<int, std::unordered_set<std::string>> held;
  // The arrays' bindings, by number; those of the arrays that have gone, by identity.
  std::unordered_map<int, const Binding*> bindings, goneArrays;
  std::unordered_set<int> registered;  // the arrays bound at their registration
  // Each model's call records, in the order of its AddProcCall calls since its last reset.
  std::unordered_map<int, size_t> nextCall;
  std::unordered_map<int, bool> inStatement;
  int cursorTerms = 0;
  const KZ_Containable* firstIndexSet = nullptr;

  // The identities (identities.cpp).
  int Fresh(const KZ_Containable* pointer, const std::string& path, bool live);
  int Ref(const KZ_Containable* pointer, const std::string& path, bool live);
  // An object of the tree the set-up left.
  int LiveRef(const KZ_Containable* pointer) { return Ref(pointer, "", true); }
  std::vector<bool> LiveOwners() const;
  void Identify();

  // The sub-models that came and went (transients.cpp).
  // A sub-model that the set-up made and removed again: its members' names
  // and its arrays' bindings.
  struct Transient {
    std::unordered_set<std::string> members;
    std::unordered_map<std::string, const Binding*> arrays;
  };
  std::vector<Transient> RemakeTransients();
  void FindGoneArrays(const std::vector<Transient>& transients);

  // The objects to make (objects.cpp).
  int Add(Step step, bool gone);
  int Holder(const std::string& path, const std::string& name);
  Binding* BindingOf(const KZ_Matrix& array);
  int Make(int id);
  void MakeTree(const KZ_Containable& object);

  // The calls (calls.cpp).
  const std::vector<Lookup>* LookupsOf(int id, const KZ_Containable* from);
  const KZ_Containable* Assigner(int id, int context) const;
  int ModelOf(size_t i);
  HostClass ClassOfNumber(int number) const { return number >= 0 ? r.classes[number] : HostClass::kNone; }
  const Declaration* DeclarationOf(int owner);
  void RecordCalls(const KZ_ModelType& root);
  bool RecordCall(const KZ_ModelType& root, size_t& i, Step& step);
  bool RecordToken(size_t i, Step& step);
  bool RecordProcedure(size_t& i, Step& step);

  // What a run needs to find the sets the arrays follow and the elements
  // they hold, and the storage it takes (recorder.cpp).
  void FollowSets();
  void IndexElements();
  bool ChangesSets(const Step& step) const;
  void SizeStorage();
};

}  // namespace bench
