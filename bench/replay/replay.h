// The host's side of one set-up, replayed without the library: the floor of
// a set-up. It is recorded from the host's journal of the set-up and from the
// objects the set-up left, and replayed into fresh host objects: every object
// the host saw is made as an object of its host class (members registered
// where they were, array elements put under their array with their index),
// and every call the library made is made again with the same arguments:
// assignments, index sets, port types, non-zeros, equations and their
// tokens, procedure equations and calls. Values are made beforehand, as the
// library makes them before the host sees them. Once registered, an array is
// bound, in every round of SetDims, to the replay's objects for the sets it
// followed (or, where there are none, to sets of the indices its elements
// took), so that the host makes and removes its elements one at a time as
// the sets' values come; a call that names an element finds it by its index,
// by the host's fast path, once after each call that may change a set's
// value. The sub-models that the set-up made and
// removed again are made, with their arrays, as they were.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "kz_journal.h"
#include "kz_model.h"

class KZ_Set;

namespace bench {

class Replay {
 public:
  // Records the set-up of `root`, which is alive, from the journal's entries,
  // which the journal still holds: all made since it was cleared as the
  // creation of `root` began.
  Replay(const KZ_ModelType& root, const std::vector<JournalEntry>& entries);
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  // Makes the objects and the calls; Clear gives the objects back.
  void Run();
  void Clear();

  // Calls replayed, and calls that could not be (their object was gone).
  int Calls() const;
  int Skipped() const { return skipped_; }

 private:
  struct Step;
  struct Binding;
  struct Lookup;
  struct Recording;
  struct Recorder;
  void Bind(int array, const Binding& binding);
  std::vector<KZ_Set*> SetsOf(const Binding& binding) const;
  void Find(int number);
  void Destroy(int number);

 public:
  struct Identity;

 private:
  std::vector<Step> steps_;
  std::unique_ptr<Recording> recording_;
  int skipped_ = 0;
};

}  // namespace bench
