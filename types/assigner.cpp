#include "types/assigner.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "types/counted_range.h"
#include "types/provisional_verdicts.h"

Assigner::~Assigner() = default;

bool Assigner::Holds(const KZ_VarParamProp& member, const YWValue& value) {
  if (const auto* set = dynamic_cast<const KZ_Set*>(&member)) return refused_values::Of(*set) == value;
  if (const auto* text = dynamic_cast<const KZ_STRINGPARAMETER*>(&member))
    return value.ValueType() == YWValue::kText && YWValue::CompareCI(text->v(), value.String()) == 0;
  return value.ValueType() == YWValue::kInteger && member.Real() == value.Integer();
}

void Assigner::Replace(KZ_VarParamProp& member, const YWValue& value) {
  Keep(member, value);
  const auto* set = dynamic_cast<const KZ_Set*>(&member);
  if (set && arrays_.rows && refused_values::KeepsArraysOff(*set) && Followed(*set)) StopOver(*set, !OwnRow(*set));
}

void Assigner::Keep(KZ_VarParamProp& member, const YWValue& value) {
  if (provisional_) provisional_->Note(member, value);
  // A set has no call that takes a value over the user's: the library reads
  // it from the record alone.
  if (!dynamic_cast<const KZ_Set*>(&member)) {
    if (value.ValueType() == YWValue::kText)
      member.SetCurrentValue(value.String());
    else if (value.ValueType() == YWValue::kInteger || value.ValueType() == YWValue::kLogical)
      member.SetCurrentValue(static_cast<double>(value.Integer()));
  }
  if (!refused_values::Record(keeper_, member, value)) ::Fail(self_, "no memory to keep the value refused");
}

const MemberRow* Assigner::OwnRow(const KZ_Set& set) const {
  for (const MemberRow* row = arrays_.rows; row->name; ++row)
    if (row->address(&self_) == &set) return row;
  return nullptr;
}

bool Assigner::Followed(const KZ_Set& set) const {
  if (refused_values::HeldBackOver(set)) return true;
  bool bound = false;
  EachBoundSet(&self_, arrays_.rows, [&](KZ_Set& over) { bound |= &over == &set; });
  if (bound || !arrays_.byHand) return bound;
  const MemberRow* own = OwnRow(set);
  return own && !own->indexesNoArray;
}

namespace {

// The instance whose assignments run, and what a stop leaves unbuilt of it.
struct Running {
  const KZ_Container* instance = nullptr;
  unsigned unbuilt = 0;
};
Running running;

// What a stop of an instance leaves unbuilt, of the parts `unbuilt` names,
// as the stop line says it: written into `words`.
void UnbuiltWords(unsigned unbuilt, char (&words)[128]) {
  const char* parts[3];
  int count = 0;
  if (unbuilt & Assigner::kAssignments) parts[count++] = "makes no further assignment";
  if (unbuilt & Assigner::kEquations) parts[count++] = "builds none of its equations";
  if (unbuilt & Assigner::kIndexSets) parts[count++] = "gives its index sets no element";
  if (count == 0) parts[count++] = "builds nothing more";
  words[0] = '\0';
  for (int i = 0; i < count; ++i) {
    std::strcat(words, i == 0 ? "" : i == count - 1 ? " and " : ", ");
    std::strcat(words, parts[i]);
  }
}

}  // namespace

Assigner::StopWords::StopWords(const KZ_Container& instance, unsigned unbuilt)
    : instance_(running.instance), unbuilt_(running.unbuilt), outermost_(running.instance != &instance) {
  if (outermost_) running = {&instance, unbuilt};
}

Assigner::StopWords::~StopWords() { running = {instance_, unbuilt_}; }

void Assigner::StopOver(const KZ_Set& set, bool ofAPart) {
  // The host's arrays follow the set as it shows it, not as the type builds
  // on it: the instance builds nothing that they would hold.
  if (refused_values::FirstToTell(set, self_)) {
    char unbuilt[128];
    UnbuiltWords(running.instance == &self_ ? running.unbuilt : kAssignments | kEquations | kIndexSets, unbuilt);
    TellHost(LibraryMessage::kRefusedInput, &self_, &set,
             "%s: the host keeps it as given (%s), which arrays follow: the instance %s", Path(set).text,
             Listed(set.v()).text, unbuilt);
  }
  // The instance that told fails its set-up in every run of its assignments.
  if (!refused_values::Stop(self_, ofAPart || refused_values::ToldBy(set, self_)))
    ::Fail(self_, "no memory to stop the set-up");
  throw Stops{};
}

void Assigner::StopOverRefusedInput() {
  if (!refused_values::Stop(self_, true)) ::Fail(self_, "no memory to stop the set-up");
  throw Stops{};
}

void Assigner::StopOverRefusedSets() {
  if (const KZ_Set* set = refused_values::RefusedUnderHeldArrays(self_)) StopOver(*set);
  EachBoundSet(&self_, arrays_.rows, [&](KZ_Set& set) {
    if (refused_values::Holds(set) && refused_values::KeepsArraysOff(set)) StopOver(set);
  });
}

bool Assigner::Designates(KZ_GlobalStructureRefBase& reference, const char* name) {
  const YWValue held(reference.v());
  reference.SetCurrentValue(name);
  const auto* structure = dynamic_cast<const KZ_StructureType*>(reference.Dereference());
  const bool designated = structure && YWValue::CompareCI(structure->v(), name) == 0;
  reference.SetCurrentValue(held.String());
  return designated;
}

ShownText Assigner::Listed(const YWValue& names) {
  if (names.SetSize() == 0) return Shown("none");
  // A set whose kind has neither of the bits 1 and 4 holds numbers.
  const bool numbers = (names.ValueType() & 5) == 0;
  char number[16];
  auto element = [&](int i) {
    if (!numbers) return names.String(i);
    std::snprintf(number, sizeof number, "%d", names.Integer(i));
    return static_cast<const char*>(number);
  };
  std::size_t length = 0;
  for (int i = 0; i < names.SetSize(); ++i) length += (i > 0 ? 2 : 0) + std::strlen(element(i));
  // Long names are joined in the host allocator's memory (the library's
  // operator new gives null where it has none: they are cut to the room here).
  char local[256];
  const std::unique_ptr<char[]> heap(length < sizeof local ? nullptr : new char[length + 1]);
  char* joined = heap ? heap.get() : local;
  const std::size_t room = heap ? length + 1 : sizeof local;
  std::size_t used = 0;
  joined[0] = '\0';
  for (int i = 0; i < names.SetSize() && used + 1 < room; ++i) {
    const int written = std::snprintf(joined + used, room - used, "%s%s", i > 0 ? ", " : "", element(i));
    used = written < 0 ? used : std::min(used + static_cast<std::size_t>(written), room - 1);
  }
  return Shown(joined);
}

bool Assigner::InOrderWithin(const YWValue& given, const YWValue& within) {
  const int names = given.SetSize();
  if (names == 0) return true;
  if (given.ValueType() != YWValue::kTextSet || within.ValueType() != YWValue::kTextSet) return false;
  int found = 0;
  for (int i = 0, size = within.SetSize(); i < size && found < names && names - found <= size - i; ++i)
    found += YWValue::CompareCI(given.String(found), within.String(i)) == 0;
  return found == names;
}

void Assigner::Within(KZ_Set& given, const YWValue& source, const char* from, const YWValue& before) {
  if (const KZ_SetValue outside = Outside(refused_values::Of(given), source); outside.SetSize() > 0)
    Refuse(given, before, "%s names %s, which %s does not hold", Path(given).text, Listed(outside).text, from);
  else
    refused_values::Take(given);
}

void Assigner::SetFromOption(int ordinal, KZ_Set& target, KZ_COMPONENTLISTNAME& list, const char* option) {
  KZ_ComponentListOption& given = list.Options()(option);
  KZ_SetValue components(given.v());
  if (const KZ_SetValue outside = Outside(components, list.v()); outside.SetSize() > 0) {
    RefuseInput(given,
                "the component list's option \"%s\" names %s, which the component list does not hold: "
                "nothing is built over the option",
                option, Listed(outside).text);
    components.Clear(0);
  }
  char from[96];
  std::snprintf(from, sizeof from, "the option \"%s\" within the component list", option);
  SetFrom(ordinal, target, components, from);
}

void Assigner::Overruled(KZ_VarParamProp& target, const YWValue& value) {
  if (refused_values::Holds(target)) {
    // A holder's assignment holds over the model's own, as the host has it.
    if (!refused_values::Outranks(target, context_)) return;
    Replace(target, value);
    return refused_values::AssignedIn(target, context_);
  }
  for (int i = 0; i < pending_.Size(); ++i)
    if (pending_[i].member == &target) {
      const Pending pending = pending_[i];
      pending_.Filter([&](const Pending& waiting) { return waiting.member != &target; });
      if (pending.within)
        TextWithin(target, pending.name, *pending.within, pending.what, pending.holder, value);
      else
        WithinBounds(target, pending.name, "is", static_cast<int>(target.Real()), pending.bounds, value);
      return;
    }
  // Only a number or a text is put back in the host.
  if ((value.ValueType() == YWValue::kInteger || value.ValueType() == YWValue::kText) &&
      !refused_values::Hand(self_, target, value, context_))
    ::Fail(self_, "no memory to keep the value handed");
}

void Assigner::PutBack(KZ_VarParamProp& member, const YWValue& before) {
  int context = 0;
  const YWValue* handed = refused_values::Handed(member, keeper_, context);
  if (!handed) return Replace(member, before);
  const YWValue value(*handed);  // the record of the refusal takes the handed one's place
  Replace(member, value);
  refused_values::AssignedIn(member, context);
}

void Assigner::Await(Pending&& pending) {
  const char* name = pending.name;
  if (!pending_.Add(std::move(pending))) ::Fail(self_, "no memory to check %s once it is assigned", name);
}

bool Assigner::TextWithin(KZ_VarParamProp& value, const char* name, const YWValue& within, const char* what,
                          const char* holder, const YWValue& before) {
  if (within >= dynamic_cast<const KZ_STRINGPARAMETER&>(value).v()) return true;
  RefuseTextOutside(value, name, what, holder, before);
  return false;
}

void Assigner::RefuseTextOutside(KZ_VarParamProp& value, const char* name, const char* what, const char* holder,
                                 const YWValue& before) {
  const auto& text = dynamic_cast<const KZ_STRINGPARAMETER&>(value);
  if (what)
    Refuse(value, before, "%s is \"%s\", which is none of the %s", name, Shown(text.v()).text, what);
  else
    Refuse(value, before, "%s is \"%s\", which %s does not hold", name, Shown(text.v()).text, holder);
}

bool Assigner::WithinBounds(KZ_VarParamProp& value, const char* name, const char* verb, int number,
                            const Bounds& bounds, const YWValue& before) {
  if (number >= bounds.lower && number <= bounds.upper) return true;
  if (number < bounds.lower && bounds.emptyBelow) {
    Note(value, "%s %s %d: the range 1 to %d is empty; none are built", name, verb, number, number);
    return true;
  }
  const bool below = number < bounds.lower;
  // No range holds more elements than the limit: a count or a number of an
  // element above it is told so, as a set is, not as a bound of its own.
  if (!below && bounds.upper == kMaxCountedElements)
    Refuse(value, before, "%s %s %d, above the limit of %d elements for any range", name, verb, number,
           kMaxCountedElements);
  else
    Refuse(value, before, "%s %s %d, %s bound %d", name, verb, number, below ? "below its lower" : "above its upper",
           below ? bounds.lower : bounds.upper);
  return false;
}
