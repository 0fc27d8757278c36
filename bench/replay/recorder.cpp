// Recording a set-up, phase by phase, and its last phases: what a run needs to
// find the sets the arrays follow and the elements they hold (recorder.h).
#include "recorder.h"

namespace bench {

Replay::Replay(const KZ_ModelType& root, const std::vector<JournalEntry>& entries)
    : recording_(std::make_unique<Recording>()) {
  Recorder recorder(*this, entries);
  recorder.Identify();
  recorder.FindGoneArrays(recorder.RemakeTransients());
  recorder.MakeTree(root);
  recorder.RecordCalls(root);
  recorder.FollowSets();
  recorder.IndexElements();
  recorder.SizeStorage();
}

// The replay's objects for the sets the arrays followed.
void Replay::Recorder::FollowSets() {
  std::unordered_map<const KZ_Set*, int> lists;
  for (const Identity& id : ids)
    if (id.live && id.number >= 0 && r.classes[id.number] == HostClass::kComponentList) {
      auto& list = const_cast<KZ_COMPONENTLISTNAME&>(static_cast<const KZ_COMPONENTLISTNAME&>(*id.pointer));
      lists[&list.Components()] = id.number;
      r.components[id.number] = &r.listValues.emplace_back(list.v());
    }
  for (Binding& binding : r.bindings)
    for (Binding::Position& position : binding.positions) {
      if (!position.followed) continue;
      if (auto list = lists.find(position.followed); list != lists.end())
        position.list = list->second;
      else if (auto at = living.find(position.followed);
               at != living.end() && ids[at->second].number >= 0 && IsSet(r.classes[ids[at->second].number]))
        position.set = ids[at->second].number;
    }
}

// Where a run finds the elements of bound arrays and their attributes, and
// the arrays it binds again in each round.
void Replay::Recorder::IndexElements() {
  // An array that no registration binds is bound where an element of it is
  // first found.
  r.unregistered.assign(r.classes.size(), nullptr);
  for (const Step& step : steps)
    if (step.found && !registered.count(step.owner)) r.unregistered[step.owner] = bindings[step.owner];
  r.arrayOf.assign(r.classes.size(), -1);
  for (const Step& step : steps)
    if (step.found) r.arrayOf[step.object] = step.owner;
  r.attributeOf.assign(r.classes.size(), -1);
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i].kind == Step::kAttribute && steps[i].owner >= 0 && r.arrayOf[steps[i].owner] >= 0)
      r.attributeOf[steps[i].object] = static_cast<int>(i);
  const std::unordered_set<int> gone(r.gone.begin(), r.gone.end());
  for (const auto& [number, binding] : bindings)
    if (!gone.count(number)) r.left.emplace_back(number, binding);
  auto found = [&](int number) { return number >= 0 && (r.arrayOf[number] >= 0 || r.attributeOf[number] >= 0); };
  for (Step& step : steps) {
    const bool made = step.kind == Step::kMake || step.kind == Step::kElement || step.kind == Step::kAttribute;
    step.findObject = !made && found(step.object);
    step.findOwner = found(step.owner);
    step.changesSets = ChangesSets(step);
  }
}

// Whether a step may change a set's value: a registration, an index set, a
// new round, or an assignment to a set or a component list.
bool Replay::Recorder::ChangesSets(const Step& step) const {
  switch (step.kind) {
    case Step::kRegister:
    case Step::kIndexSet:
    case Step::kRebind:
      return true;
    case Step::kAssign:
      return IsSet(r.classes[step.object]) || r.classes[step.object] == HostClass::kComponentList;
    default:
      return false;
  }
}

// The storage a run takes: the cursors of the terms and the block of the objects.
void Replay::Recorder::SizeStorage() {
  r.rows.assign(cursorTerms + 1, 0);
  r.cols.assign(cursorTerms + 1, 0);
  for (const Step& step : steps)
    if ((step.kind == Step::kMake && !step.alone) || step.kind == Step::kElement)
      r.blockBytes += SizeOf(step.hostClass);
}

}  // namespace bench
