#include "types/assigner.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

bool Assigner::Holds(const KZ_VarParamProp& member, const YWValue& value) {
  if (const auto* set = dynamic_cast<const KZ_Set*>(&member)) return refused_values::Of(*set) == value;
  if (const auto* text = dynamic_cast<const KZ_STRINGPARAMETER*>(&member))
    return value.ValueType() == YWValue::kText && YWValue::CompareCI(text->v(), value.String()) == 0;
  return value.ValueType() == YWValue::kInteger && member.Real() == value.Integer();
}

void Assigner::Replace(KZ_VarParamProp& member, const YWValue& value) {
  Keep(member, value);
  const auto* set = dynamic_cast<const KZ_Set*>(&member);
  if (set && arrays_.rows && refused_values::KeepsArraysOff(*set) && Followed(*set)) StopOver(*set);
}

void Assigner::Keep(KZ_VarParamProp& member, const YWValue& value) {
  // A set has no call that takes a value over the user's: the library reads
  // it from the record alone.
  if (!dynamic_cast<const KZ_Set*>(&member)) {
    if (value.ValueType() == YWValue::kText)
      member.SetCurrentValue(value.String());
    else if (value.ValueType() == YWValue::kInteger)
      member.SetCurrentValue(static_cast<double>(value.Integer()));
  }
  if (!refused_values::Record(self_, member, value)) ::Fail(self_, "no memory to keep the value refused");
}

bool Assigner::Followed(const KZ_Set& set) const {
  if (refused_values::HeldBackOver(set)) return true;
  bool own = false, bound = false;
  for (const MemberRow* row = arrays_.rows; row->name; ++row) own |= row->address(&self_) == &set;
  EachBoundSet(&self_, arrays_.rows, [&](KZ_Set& over) { bound |= &over == &set; });
  return bound || (own && arrays_.byHand);
}

void Assigner::StopOver(const KZ_Set& set) {
  // The host's arrays follow the set as it shows it, not as the type builds
  // on it: the instance builds nothing that they would hold.
  const bool telling = refused_values::FirstToTell(set);
  if (telling)
    TellHost(LibraryMessage::kRefusedInput, &self_, &set,
             "%s: the host keeps it as given (%s), which arrays follow: the instance builds none of its "
             "equations or sub-models",
             Path(set).text, Listed(set.v()).text);
  if (!refused_values::Stop(self_, telling)) ::Fail(self_, "no memory to stop the set-up");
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
    RefuseInput(given, "the component list's option \"%s\" names %s, which the component list does not hold: "
                "nothing is built over the option", option, Listed(outside).text);
    components.Clear(0);
  }
  char from[96];
  std::snprintf(from, sizeof from, "the option \"%s\" within the component list", option);
  SetFrom(ordinal, target, components, from);
}

void Assigner::Overruled(KZ_VarParamProp& target, const YWValue& value) {
  if (refused_values::Holds(target)) return Replace(target, value);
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
}

void Assigner::Await(Pending&& pending) {
  const char* name = pending.name;
  if (!pending_.Add(std::move(pending))) ::Fail(self_, "no memory to check %s once it is assigned", name);
}

bool Assigner::TextWithin(KZ_VarParamProp& value, const char* name, const YWValue& within, const char* what,
                          const char* holder, const YWValue& before) {
  const auto& text = dynamic_cast<const KZ_STRINGPARAMETER&>(value);
  if (within >= text.v()) return true;
  if (what)
    Refuse(value, before, "%s is \"%s\", which is none of the %s", name, Shown(text.v()).text, what);
  else
    Refuse(value, before, "%s is \"%s\", which %s does not hold", name, Shown(text.v()).text, holder);
  return false;
}

bool Assigner::WithinBounds(KZ_VarParamProp& value, const char* name, const char* verb, int number,
                            const Bounds& bounds, const YWValue& before) {
  if (number >= bounds.lower && number <= bounds.upper) return true;
  if (number < bounds.lower && bounds.emptyBelow) {
    Note(value, "%s %s %d: the range 1 to %d is empty; none are built", name, verb, number, number);
    return true;
  }
  const bool below = number < bounds.lower;
  Refuse(value, before, "%s %s %d, %s bound %d", name, verb, number, below ? "below its lower" : "above its upper",
         below ? bounds.lower : bounds.upper);
  return false;
}
