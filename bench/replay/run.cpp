// Running a recorded set-up: its steps made again into fresh host objects,
// and the objects given back (replay.h).
#include "kz_memory.h"
#include "kz_tokens.h"
#include "recording.h"

namespace bench {

Replay::~Replay() { Clear(); }

int Replay::Calls() const { return static_cast<int>(steps_.size()); }

void Replay::Run() {
  Recording& r = *recording_;
  // Clearing comes first because the assignments below overwrite the pointers through which a
  // former run's objects and block are given back.
  Clear();
  r.objects.assign(r.classes.size(), nullptr);
  r.made.assign(r.classes.size(), Recording::kInBlock);
  r.bound.assign(r.classes.size(), false);
  r.round = 0;
  // The rounds count from 0, so a mark of -1 makes the first Find of a number look it up.
  r.foundIn.assign(r.classes.size(), -1);
  r.models.assign(r.classes.size(), Model{});
  // SizeStorage summed SizeOf over the same steps that take room below, so r.free stays inside the
  // block. Found elements are counted there but placed by their arrays, which leaves some room
  // unused.
  r.free = r.block = static_cast<char*>(MyAllocate(r.blockBytes));
  int* rows = r.rows.data();
  int* cols = r.cols.data();
  for (const Step& s : steps_) {
    // Look-ups go before the step's own object is found, in the order the call named them. An
    // element the replay tracks goes through Find and its mark for the round; for another, the
    // array is searched and the result dropped.
    if (s.lookups)
      for (const Lookup& lookup : *s.lookups) {
        auto* array = static_cast<Array*>(r.objects[lookup.array]);
        if (lookup.element >= 0 && r.arrayOf[lookup.element] == lookup.array)
          Find(lookup.element);
        else if (array)
          array->Find(lookup.index);
      }
    // An element an array makes is found where it is met, as the array holds
    // it then; a call on an object that is not there is not made.
    const bool made = s.kind == Step::kMake || s.kind == Step::kElement || s.kind == Step::kAttribute;
    // Find rewrites r.objects and r.models, so both calls must come before the pointers and the
    // model are read below.
    if (s.findObject) Find(s.object);
    if (s.findOwner) Find(s.owner);
    KZ_Containable* object = s.object >= 0 ? r.objects[s.object] : nullptr;
    KZ_Containable* owner = s.owner >= 0 ? r.objects[s.owner] : nullptr;
    const Model& model = s.owner >= 0 ? r.models[s.owner] : Model{};
    // A step that makes something has an empty slot by nature, and kMake needs no owner. An
    // element or attribute whose owner is missing is passed over, and its own slot stays null.
    if ((s.object >= 0 && !made && !object) || (s.owner >= 0 && !owner && s.kind != Step::kMake)) continue;
    // The round rises before the call, so what was found earlier is looked up again afterwards: an
    // element marked 3 no longer matches once an assignment to a set has made the round 4.
    if (s.changesSets) ++r.round;
    switch (s.kind) {
      case Step::kMake:
      case Step::kElement: {
        KZ_Containable*& made = r.objects[s.object];
        // The array makes this element itself. Its slot stays null until Find fills it, and it
        // takes no room in the block.
        if (s.found) break;
        // SizeStorage leaves such a model out of the block. It has its own allocation, and kAlone
        // tells Destroy to delete it.
        if (s.alone) {
          KZ_ModelTypeEx* model = New<KZ_ModelTypeEx>();
          made = model;
          r.models[s.object] = {model, model};
          r.made[s.object] = Recording::kAlone;
          break;
        }
        made = MakeAt(s.hostClass, r.free, r.models[s.object]);
        // With sizes of 64 and 96, for example, the objects lie at offsets 0 and 64 and fill 160
        // bytes.
        r.free += SizeOf(s.hostClass);
        if (s.kind == Step::kElement && made) {
          made->SetOwnerAndName(owner, "");
          made->SetElementIndex(*s.elementIndex);
        }
        break;
      }
      case Step::kAttribute:
        // The attribute belongs to its owner and is only looked up here, which is why Destroy
        // never destroys one.
        r.objects[s.object] = owner ? owner->FindProperty(s.text->c_str()) : nullptr;
        break;
      case Step::kRegister: {
        const char* name = s.text->c_str();
        const char* description = s.more ? s.more->c_str() : nullptr;
        const auto direction = KZ_Direction(s.a);
        // Each of these host classes is registered through a different base, so the cast has to
        // match the class the object was made with.
        switch (r.classes[s.object]) {
          case HostClass::kExternal:
            static_cast<KZ_ExternalBase*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
          case HostClass::kGlobal:
            static_cast<KZ_GlobalBase*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
          case HostClass::kStructureReference:
            static_cast<KZ_GlobalStructureRefBase*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
          case HostClass::kVirtual:
            static_cast<KZ_VirtualBase*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
          default:
            static_cast<KZ_Type*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
        }
        // SetsOf takes the sets as they stand now: a followed set that is not made yet gives way
        // to the recorded indices.
        if (s.binding) Bind(s.object, *s.binding);
        if (auto list = r.components.find(s.object); list != r.components.end())
          static_cast<KZ_COMPONENTLISTNAME*>(object)->Components().AssignUser(*list->second);
        break;
      }
      case Step::kPortType:
        static_cast<KZ_Type*>(object)->HostPortType(KZ_HostPortType(s.a));
        break;
      case Step::kExternalsMap:
        object->ExternalsMap(s.text->c_str());
        break;
      case Step::kAssign:
        // A step recorded without an object number passes the test above, so the pointer can still
        // be null here.
        if (object) static_cast<KZ_VarParamProp*>(object)->Assign(s.value);
        break;
      case Step::kIndexSet:
        model.type->InitialiseInternalIndexSet(*static_cast<KZ_Set*>(object), s.value, s.a);
        break;
      case Step::kGroupLimits:
        model.type->SetGroupLimits(s.a);
        break;
      case Step::kNonZero:
        if (object) model.type->AddNonZero(*static_cast<KZ_VarParam*>(object));
        break;
      case Step::kIndexNonZero:
        model.type->AddNonZero(*s.index);
        break;
      case Step::kConditional:
        model.type->AddConditional();
        break;
      case Step::kLocalCount:
        model.type->SetLocalEqnCount(s.a);
        break;
      case Step::kReset:
        model.expressions->ResetExpressions();
        break;
      case Step::kEquation: {
        // A local copy keeps the recorded counter unchanged for the next run, whatever the call
        // does with its argument.
        int counter = s.a;
        model.type->AddEquation(s.text->c_str(), counter, s.b);
        break;
      }
      case Step::kOp:
        model.expressions->AddOp(EOp(s.a), s.b);
        break;
      case Step::kTerm:
        if (object) model.expressions->AddTerm(*static_cast<KZ_VarParam*>(object), rows, cols, s.b);
        break;
      case Step::kIndexTerm:
        model.expressions->AddTerm(*s.index, rows, cols, s.b);
        break;
      case Step::kReal:
        model.expressions->AddTerm(s.real, s.b);
        break;
      case Step::kInteger:
        model.expressions->AddTerm(s.a, s.b);
        break;
      case Step::kText:
        model.expressions->AddTerm(s.text->c_str(), s.b);
        break;
      case Step::kProcedureTerm:
        model.expressions->AddProcExpression(r.procedure, s.a, s.b, s.text->c_str());
        break;
      case Step::kCondExpress:
        model.expressions->AddCondExpress(s.a, s.text->c_str(), s.b);
        break;
      case Step::kEndCondExpress:
        model.expressions->EndCondExpress(s.b);
        break;
      case Step::kProcedureEquation: {
        // Only a statement's first equation carries a declaration; the later ones share this
        // procedure until kProcedureCall releases it. It keeps a reference to the declaration,
        // which lives in the recording.
        if (s.declaration) r.procedure = new Procedure(*s.declaration);
        int counter = s.d;
        auto* equation = new KZ_ProcedureEquationType(r.procedure, s.a, s.b, model.type, s.text->c_str(), counter, s.c,
                                                      s.more->c_str());
        model.type->AddEquation(equation, counter, s.e);
        break;
      }
      case Step::kProcedureCall:
        model.type->AddProcCall(s.b ? r.procedure : nullptr, s.a);
        if (r.procedure) r.procedure->Release();
        // Without this, Clear would release the procedure a second time.
        r.procedure = nullptr;
        break;
      case Step::kRebind:
        for (const auto& [number, binding] : r.left)
          if (r.objects[number]) static_cast<Array*>(r.objects[number])->Bind(binding->elements, SetsOf(*binding));
        break;
    }
  }
  // What the set-up removed again, the host has removed too.
  for (auto at = r.gone.rbegin(); at != r.gone.rend(); ++at) Destroy(*at);
}

// Binds an array, which makes its elements.
void Replay::Bind(int array, const Binding& binding) {
  Recording& r = *recording_;
  static_cast<Array*>(r.objects[array])->Bind(binding.elements, SetsOf(binding));
  r.bound[array] = true;
  // Binding may change which elements the array holds, so whatever was found before it has to be
  // found again.
  ++r.round;
}

// The sets an array follows in the replay.
std::vector<KZ_Set*> Replay::SetsOf(const Binding& binding) const {
  const Recording& r = *recording_;
  std::vector<KZ_Set*> sets;
  for (const Binding::Position& position : binding.positions) {
    // One set is chosen for each position, in order. A position with set 7 takes object 7 if that
    // exists; one with neither a set nor a list takes its own indices. The pointers are borrowed
    // from the replay's objects or from the binding.
    KZ_Containable* set = position.set >= 0 ? r.objects[position.set] : nullptr;
    KZ_Containable* list = position.list >= 0 ? r.objects[position.list] : nullptr;
    sets.push_back(set    ? static_cast<KZ_Set*>(set)
                   : list ? &static_cast<KZ_COMPONENTLISTNAME*>(list)->Components()
                          : position.indices.get());
  }
  return sets;
}

// An element of a bound array as the array holds it now, or none (an array
// that no registration binds is bound now); an attribute of one as it holds it.
// What was found stands until a set may have changed.
void Replay::Find(int number) {
  Recording& r = *recording_;
  if (r.foundIn[number] == r.round) return;
  // The mark is set before the look-up, so a failure also stands for the round. If Bind below
  // raises the round from 3 to 4, the mark stays 3 and the next Find looks once more.
  r.foundIn[number] = r.round;
  if (const int at = r.attributeOf[number]; at >= 0) {
    // An attribute of such an element, as that element holds it now.
    const Step& step = steps_[at];
    // IndexElements records only attributes whose owner is an element of a bound array, so this
    // recursion goes one level deep.
    Find(step.owner);
    KZ_Containable* owner = r.objects[step.owner];
    r.objects[number] = owner ? owner->FindProperty(step.text->c_str()) : nullptr;
    return;
  }
  const int array = r.arrayOf[number];
  if (array < 0) return;
  KZ_Containable*& found = r.objects[number];
  // Pointer and model are emptied first, so that an element the array has since removed leaves
  // nothing behind for Run to call.
  found = nullptr;
  r.models[number] = Model{};
  auto* bound = static_cast<Array*>(r.objects[array]);
  if (!bound) return;
  const Step& step = steps_[r.stepOf[number]];
  if (!r.bound[array] && r.unregistered[array]) Bind(array, *r.unregistered[array]);
  if (!(found = bound->Find(*step.elementIndex))) return;
  // The array owns the element, so Destroy will only forget the pointer.
  r.made[number] = Recording::kByArray;
  // Only a model class fills r.models, through which Run makes the calls this element receives as
  // owner; other classes keep the empty Model set above.
  WithClass(step.hostClass, [&]<class T>() {
    if constexpr (std::is_base_of_v<KZ_ModelType, T>) {
      T* element = static_cast<T*>(static_cast<KZ_Type*>(found));
      r.models[number] = {element, element};
    }
  });
}

// An object the replay made, unless it is an attribute, which its owner
// holds, or an element, which its array holds.
void Replay::Destroy(int number) {
  Recording& r = *recording_;
  KZ_Containable*& object = r.objects[number];
  // An object in the block has only its destructor run, as its memory goes with the block in
  // Clear. The slot is emptied in every case, so objects destroyed at the end of Run are passed
  // over by Clear.
  if (object && r.classes[number] != HostClass::kAttribute) {
    if (r.made[number] == Recording::kAlone)
      delete object;
    else if (r.made[number] == Recording::kInBlock)
      object->~KZ_Containable();
  }
  object = nullptr;
}

// Members go before their owners: last made, first given back.
void Replay::Clear() {
  Recording& r = *recording_;
  if (r.procedure) r.procedure->Release();
  r.procedure = nullptr;
  // The index is signed so that the countdown can end below zero; with no objects it starts at -1
  // and nothing is done.
  for (int number = static_cast<int>(r.objects.size()) - 1; number >= 0; --number) Destroy(number);
  r.objects.clear();
  // The block may go only after the loop, since the destructors run on objects lying in it.
  MyFree(r.block);
  r.block = r.free = nullptr;
}

}  // namespace bench
