// Recording a set-up: the calls the library made, each as a step (recorder.h).
#include "recorder.h"

#include <utility>

#include "kz_tokens.h"

namespace bench {

KZ_Value MakeValue(const JournalEntry& e) {
  const YWValue& v = e.value;
  switch (static_cast<KZ_Value::Kind>(e.valueKind)) {
    case KZ_Value::kReal:
      return KZ_Value(v.Real(), e.context, e.level, e.ordinal);
    case KZ_Value::kInteger:
      return KZ_Value(v.Integer(), e.context, e.level, e.ordinal);
    case KZ_Value::kText:
      return KZ_Value(v.String(), e.context, e.level, e.ordinal);
    case KZ_Value::kLogical:
      return KZ_Value(v.Logical(), e.context, e.level, e.ordinal);
    case KZ_Value::kSetValue:
      return KZ_Value(KZ_SetValue(v), e.context, e.level, e.ordinal);
    case KZ_Value::kSpecification:
      return KZ_Value(KZ_SpecType(v.Integer()), e.context, e.level, e.ordinal);
    default:
      return KZ_Value(v, e.context, e.level, e.ordinal);
  }
}

// The look-ups through which the model `from` reaches a live object: one
// for each element on its way down to it, in an array that is bound.
const std::vector<Replay::Lookup>* Replay::Recorder::LookupsOf(int id, const KZ_Containable* from) {
  if (id < 0 || !ids[id].live) return nullptr;
  std::vector<Lookup> found;
  for (const KZ_Containable* at = ids[id].pointer; at && at != from && at->Owner(); at = at->Owner()) {
    if (at->ElementIndex().empty()) continue;
    const int array = Make(LiveRef(at->Owner()));
    if (!bindings.count(array)) continue;
    const auto known = living.find(at);
    const int element = known != living.end() ? ids[known->second].number : -1;
    found.insert(found.begin(), Lookup{array, at->ElementIndex(), element});
  }
  return found.empty() ? nullptr : &r.lookups.emplace_back(std::move(found));
}

// The model that made an assignment: the one at the depth the assignment's
// context gives, on the way from the target to the root.
const KZ_Containable* Replay::Recorder::Assigner(int id, int context) const {
  if (id < 0 || !ids[id].live) return nullptr;
  std::vector<const KZ_Containable*> way;
  for (const KZ_Containable* at = ids[id].pointer; at; at = at->Owner()) way.push_back(at);
  return context >= 0 && size_t(context) < way.size() ? way[way.size() - 1 - context] : nullptr;
}

// The model that receives entry i's call, by number.
int Replay::Recorder::ModelOf(size_t i) {
  const int number = Make(ownerOf[i]);
  return number >= 0 && IsModel(r.classes[number]) ? number : -1;
}

// The declaration of the next call that `owner`, by identity, records.
const Declaration* Replay::Recorder::DeclarationOf(int owner) {
  if (owner < 0 || !ids[owner].live) return nullptr;
  const auto* model = static_cast<const KZ_ModelType*>(ids[owner].pointer);
  const auto& calls = const_cast<KZ_ModelType*>(model)->ProcedureCalls().Calls();
  const size_t at = nextCall[owner];
  return at < calls.size() && calls[at].procedure ? &r.declarations.emplace_back(*calls[at].procedure) : nullptr;
}

// The calls, in the journal's order; a call whose object the replay cannot
// make is counted as skipped.
void Replay::Recorder::RecordCalls(const KZ_ModelType& root) {
  for (size_t i = 0; i < entries.size(); ++i) {
    Step step{Step::kMake};
    const bool valid = RecordCall(root, i, step);
    const bool onModel = step.kind != Step::kRegister && step.kind != Step::kPortType &&
                         step.kind != Step::kExternalsMap && step.kind != Step::kAssign;
    if (!valid || (onModel && step.owner < 0)) {
      ++skipped;
      continue;
    }
    steps.push_back(step);
  }
}

// The step of entry i (and of the entries it takes with it, past which it
// moves i); false where it cannot be made.
bool Replay::Recorder::RecordCall(const KZ_ModelType& root, size_t& i, Step& step) {
  const JournalEntry& e = entries[i];
  // A call to a model carries the entry's numbers, and its name where it has one.
  auto toModel = [&](Step::Kind kind, bool named = false) {
    step.kind = kind;
    step.owner = ModelOf(i);
    step.a = e.a;
    step.b = e.b;
    if (named) step.text = r.Text(e.name);
    return true;
  };
  switch (e.kind) {
    case JournalEntry::kRegister:
      step.kind = Step::kRegister;
      step.object = Make(objectOf[i]);
      step.owner = Make(ownerOf[i]);
      step.text = r.Text(e.name);
      step.more = e.description ? r.Text(*e.description) : nullptr;
      step.a = e.a;
      step.b = e.b;
      if (step.object < 0) return false;
      if (auto at = bindings.find(step.object); at != bindings.end() && registered.insert(step.object).second)
        step.binding = at->second;
      return true;
    case JournalEntry::kHostPortType:
      step.kind = Step::kPortType;
      step.object = Make(objectOf[i]);
      step.a = e.a;
      return step.object >= 0 && !IsReference(ClassOfNumber(step.object));
    case JournalEntry::kExternalsMap:
      step.kind = Step::kExternalsMap;
      step.object = Make(objectOf[i]);
      step.text = r.Text(e.name);
      return step.object >= 0;
    case JournalEntry::kAssign:
      step.kind = Step::kAssign;
      step.object = Make(objectOf[i]);
      step.lookups = LookupsOf(objectOf[i], Assigner(objectOf[i], e.context));
      step.value = &r.values.emplace_back(MakeValue(e));
      return step.object >= 0 && !IsReference(ClassOfNumber(step.object));
    case JournalEntry::kInitIndexSet:
      // The root's first index set again: a new round of SetDims and
      // assignments, in which every array is bound again.
      if (e.owner == &root && e.a == 0 && (!firstIndexSet || e.object == firstIndexSet) &&
          std::exchange(firstIndexSet, e.object))
        steps.push_back(Step{Step::kRebind});
      step.kind = Step::kIndexSet;
      step.owner = ModelOf(i);
      step.object = Make(objectOf[i]);
      step.value = &r.values.emplace_back(MakeValue(e));
      step.a = e.a;
      return IsSet(ClassOfNumber(step.object));
    case JournalEntry::kSetGroupLimits:
      return toModel(Step::kGroupLimits);
    case JournalEntry::kAddNonZero:
    case JournalEntry::kAddTerm:
      return RecordToken(i, step);
    case JournalEntry::kAddConditional:
      return toModel(Step::kConditional);
    case JournalEntry::kSetLocalEqnCount:
      return toModel(Step::kLocalCount);
    case JournalEntry::kResetExpressions:
      toModel(Step::kReset);
      nextCall[ownerOf[i]] = 0;
      inStatement[ownerOf[i]] = false;
      return true;
    case JournalEntry::kAddEquation:
      return toModel(Step::kEquation, true);
    case JournalEntry::kAddOp:
      return toModel(Step::kOp);
    case JournalEntry::kAddCondExpress:
      return toModel(Step::kCondExpress, true);
    case JournalEntry::kEndCondExpress:
      return toModel(Step::kEndCondExpress);
    case JournalEntry::kProcedure:
      return RecordProcedure(i, step);
    default:
      return false;
  }
}

// A non-zero or a token of an equation.
bool Replay::Recorder::RecordToken(size_t i, Step& step) {
  const JournalEntry& e = entries[i];
  const bool term = e.kind == JournalEntry::kAddTerm;
  step.owner = ModelOf(i);
  step.b = e.b;
  if (term) cursorTerms += e.a;
  switch (term ? e.c : e.object ? ExprToken::kTerm : ExprToken::kIndex) {
    case ExprToken::kTerm: {
      step.kind = term ? Step::kTerm : Step::kNonZero;
      step.object = Make(objectOf[i]);
      step.lookups = LookupsOf(objectOf[i], e.owner);
      // A variable, a parameter, a set or a time derivative, which comes with its variable.
      const HostClass c = ClassOfNumber(step.object);
      return step.object >= 0 && !IsReference(c) && !IsModel(c) && c != HostClass::kArray;
    }
    case ExprToken::kIndex:
      step.kind = term ? Step::kIndexTerm : Step::kIndexNonZero;
      step.index = r.Index(e.value.String());
      return true;
    case ExprToken::kReal:
      step.kind = Step::kReal;
      step.real = e.value.Real();
      return true;
    case ExprToken::kInteger:
      step.kind = Step::kInteger;
      step.a = e.value.Integer();
      return true;
    case ExprToken::kProc:
      step.kind = Step::kProcedureTerm;
      step.text = r.Text(e.name);
      step.a = e.value.Integer();
      return true;
    default:
      step.kind = Step::kText;
      step.text = r.Text(e.value.String());
      return true;
  }
}

// A procedure equation with its AddEquation, or a procedure call.
bool Replay::Recorder::RecordProcedure(size_t& i, Step& step) {
  const JournalEntry& e = entries[i];
  const int owner = ownerOf[i];
  step.owner = ModelOf(i);
  if (e.name == "Equation" && i + 1 < entries.size() && entries[i + 1].kind == JournalEntry::kAddEquation) {
    // The equation object and its AddEquation are one step.
    const JournalEntry& added = entries[++i];
    step.kind = Step::kProcedureEquation;
    const size_t bracket = e.text.rfind('[');
    step.text = r.Text(e.text.substr(0, bracket));
    step.more = r.Text(bracket == std::string::npos ? "" : e.text.substr(bracket));
    step.a = e.a;
    step.b = e.b;
    step.c = e.c;
    step.d = added.a;
    step.e = added.b;
    if (!inStatement[owner]) {
      step.declaration = DeclarationOf(owner);
      inStatement[owner] = true;
    }
    return true;
  }
  if (e.name == "AddProcCall") {
    step.kind = Step::kProcedureCall;
    step.a = e.a;
    step.b = e.b;
    ++nextCall[owner];
    inStatement[owner] = false;
    return true;
  }
  return false;
}

}  // namespace bench
