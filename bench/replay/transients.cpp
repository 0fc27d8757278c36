// Recording a set-up: the sub-models that it made and removed again, and the
// bindings of their arrays (recorder.h).
#include "recorder.h"

#include <cstdlib>

#include "kz_journal.h"

namespace bench {

namespace {
// Whether a set holds the element an index names.
bool Holds(const YWValue& set, const std::string& index) {
  return set.HasTextElements() ? set >= index.c_str() : set >= std::atoi(index.c_str());
}
}  // namespace

// The sub-models that the set-up made and removed again (the first round
// of assignments makes some from their types' defaults) bound arrays that
// the journal does not show. Each is made here again as the set-up made it,
// from an index set's earlier value, and its arrays' bindings are taken.
std::vector<Replay::Recorder::Transient> Replay::Recorder::RemakeTransients() {
  std::vector<Transient> transients;
  Journal::SetRecording(false);
  std::unordered_set<std::string> tried;
  for (size_t i = 0; i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    if (e.kind != JournalEntry::kInitIndexSet || objectOf[i] < 0 || !ids[objectOf[i]].live || ownerOf[i] < 0 ||
        !ids[ownerOf[i]].live)
      continue;
    auto& set = const_cast<KZ_Set&>(static_cast<const KZ_Set&>(*e.object));
    auto& model = const_cast<KZ_ModelType&>(static_cast<const KZ_ModelType&>(*e.owner));
    const std::string name = set.Name();
    const size_t suffix = name.rfind("_SET1");
    auto* array = name.rfind("KZ_", 0) == 0 && suffix != std::string::npos
                      ? dynamic_cast<KZ_Matrix*>(model.FindProperty(name.substr(3, suffix - 3).c_str()))
                      : nullptr;
    YWValue gained = e.value;
    gained -= set.v();
    if (!array || array->Dimensions() != 1 || gained.SetSize() == 0 ||
        !tried.insert(set.PathFrom(nullptr) + "=" + e.value.Text()).second)
      continue;
    const KZ_SetValue kept = set.v();
    KZ_Value earlier = MakeValue(e), now(kept, e.context, e.level, e.ordinal);
    model.InitialiseInternalIndexSet(set, &earlier, 0);
    for (int i = 0; i < array->ElementCount(); ++i) {
      const KZ_Type& element = *array->ElementAt(i);
      if (Holds(kept, element.ElementIndex()[0])) continue;
      Transient& made = transients.emplace_back();
      for (const KZ_Containable* member : element.RegisteredMembers()) {
        made.members.insert(member->Name());
        if (ClassOf(*member) == HostClass::kArray)
          if (Binding* binding = BindingOf(static_cast<const KZ_Matrix&>(*member))) {
            // Their sets go with them.
            for (auto& position : binding->positions) position.followed = nullptr;
            made.arrays[member->Name()] = binding;
          }
      }
    }
    model.InitialiseInternalIndexSet(set, &now, 1);
  }
  Journal::SetRecording(true);
  return transients;
}

// The arrays that have gone, by their identity, with their bindings: each
// takes the binding of its name in the sub-model whose members its
// owner's were.
void Replay::Recorder::FindGoneArrays(const std::vector<Transient>& transients) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const int owner = ownerOf[i];
    if (entries[i].kind != JournalEntry::kRegister || owner < 0 || ids[owner].live) continue;
    for (const Transient& transient : transients)
      if (transient.members == ids[owner].members) {
        if (auto at = transient.arrays.find(entries[i].name); at != transient.arrays.end())
          goneArrays[objectOf[i]] = at->second;
        break;
      }
  }
}

}  // namespace bench
