// The checks of a member's row (types/member_list.h, checked values), run by
// the protocol before a type's statements, and over an array's elements once
// more when every run is over, where the array made one since the last run
// began (an element a run makes takes its value after it): each value
// outside what its row lets it hold is refused through the assigner, which
// puts back the value the member had before (types/assigner.h), so that no
// statement reads it and nothing is built over it, whatever the host makes of
// the message. One wording per kind of check:
//   Bounds        "NPTS is 0, below its lower bound 1"
//                 "NSIGNAL is -1: the range 1 to -1 is empty; none are built" (a note)
//                 "NINPUTS.LOWER is the type's own: it takes no value of its own" (a user's bound its
//                 statements give)
//                 "NPOINTS.UPPER takes no value of its own: NPOINTS is checked against 0 to 10000, whatever
//                 bound it is given"
//                 "NSIGNAL.UPPER takes no value of its own: NSIGNAL is checked to be at most 10000 (below 1 its
//                 range is empty), whatever bound it is given" (a user's bound no statement gives)
//   Among         "CAUSRATTS names Bogus, which is none of the component attribute elements"
//                 "CAUSRATTS names X, Y, which are none of the component attribute elements"
//                 "GLOBALSTREAMCLASS is \"Bogus\", which is none of the stream classes" (a text)
//   OfOption      "SEGMENTS names Bogus, which the component list's option \"SEGMENTS\" does not hold"
//   OfComponents  "FEEDINDEX names C, which the component list does not hold"
//                 "WATERID is \"Bogus\", which the component list does not hold" (a text)
//   KZ_OF         "ACTIVEACT(R1) names Bogus, which RXNACTDEF does not hold"
//                 "CSTOICH(Vapor, A).ACTIVERXN names R1, which RXNSET, its value given refused, does not hold"
//                 "RXNLIST(1) is \"Bogus\", which RXNSET does not hold" (a text)
//   kAnyNames, and a set of numbers with Bounds
//                 "RXNSET holds 10001 elements, above the limit of 10000 elements for any range"
//   a port        "IN_F's component list (C) shares no component with its holder's (A, B): nothing flows in" (a note)
#pragma once
#include <cstddef>
#include <cstdio>
#include <optional>
#include <type_traits>
#include <utility>

#include "types/assigner.h"
#include "types/call_arguments.h"
#include "types/counted_range.h"
#include "types/member_list.h"
#include "types/name_set.h"

// The class of the values a member holds decides its check at compile time.
template <class Class>
inline constexpr bool kNamesChecked = std::is_base_of_v<KZ_STRINGSET, Class>;
template <class Class>
inline constexpr bool kNumbersChecked = std::is_base_of_v<KZ_INTEGERSET, Class>;
template <class Class>
inline constexpr bool kCountChecked = std::is_base_of_v<KZ_INTEGERPARAMETER, Class>;
template <class Class>
inline constexpr bool kTextChecked = std::is_base_of_v<KZ_STRINGPARAMETER, Class>;

// The object the member of `self` holds its value in, as its value class:
// the member itself, or the object a global or an external reference stands
// for (null while it is not linked, or linked to another class).
template <auto Member, class Class>
Class* CheckedValue(void* self) {
  using Type = typename PointerToMember<decltype(Member)>::Type;
  auto& member = static_cast<typename PointerToMember<decltype(Member)>::Owner*>(self)->*Member;
  if constexpr (std::is_base_of_v<KZ_ExternalBase, Type>)
    return dynamic_cast<Class*>(member.ExternalLink());
  else if constexpr (std::is_base_of_v<KZ_GlobalBase, Type>)
    return dynamic_cast<Class*>(member.GlobalLink());
  else
    return &static_cast<Class&>(member);
}

// Hands `body` each element of `array` over the sets of `dimension`, the
// first index outermost, as the host's Find gives it; none of an array held
// back from a set (refused_values.h), which follows no set. Where
// `lastIndex` is not 0, only the elements at that last index are walked,
// each looked up where the last set holds it (AtLastIndex); a last position
// of names holds none.
template <class Self, class Array, class Body, class... Index>
void EachElement(Self&, Array& array, Dimension<>, IndexShape<>, int, Body& body, Index... index) {
  if (KZ_Type* element = ElementIn(array, index...)) body(*element);
}
template <class Self, class Array, class Body, auto Set, auto... Sets, class P, class... Ps, class... Index>
void EachElement(Self& self, Array& array, Dimension<Set, Sets...>, IndexShape<P, Ps...>, int lastIndex, Body& body,
                 Index... index) {
  if (refused_values::KeepsArraysOff(DimensionSet(self, Set))) return;
  const YWValue& set = DimensionSet(self, Set).v();
  if constexpr (sizeof...(Sets) == 0) {
    if (lastIndex != 0) {
      if constexpr (std::is_same_v<P, IntIndex>)
        if (set >= lastIndex) EachElement(self, array, Dimension<>{}, IndexShape<>{}, 0, body, index..., lastIndex);
      return;
    }
  }
  typename P::Iter i(set);
  while (i.Next())
    EachElement(self, array, Dimension<Sets...>{}, IndexShape<Ps...>{}, lastIndex, body, index..., i.v());
}

// An integer of class `Class` that others are assigned to, so that their
// bounds are read without being made: the host makes an integer's LOWER and
// UPPER where they are first asked for, and most are never given one. An
// assignment copies the bounds the other has made and gives the copy's the
// starting values of those it has not; the copy's are made first, so that
// every assignment sets both.
template <class Class>
struct BoundsCopy {
  BoundsCopy() {
    copy.LOWER();
    copy.UPPER();
  }
  Class copy = MakeMember<Class>();
};

// A count (an integer its row bounds) is checked against bounds `within`
// alone: its row's, or those its statements give it, which are its type's
// own (a row's OwnBounds, or bounds of KZ_BOUNDS_BY that narrow the row's). A
// LOWER or UPPER the user gave it would bind nothing: it is refused, holding
// its type's default again. Each is read in `read`: the count, or a copy of
// it.
template <class Class, class Named>
void RefuseUsersBounds(Class& value, Class& read, const MemberRow& row, const Bounds& within, const Named& named,
                       Assigner& a) {
  static const auto defaults = [] {
    Class fresh = MakeMember<Class>();
    return std::pair{YWValue(static_cast<int>(fresh.LOWER().Real())), YWValue(static_cast<int>(fresh.UPPER().Real()))};
  }();
  auto given = [](KZ_Attribute& bound, const YWValue& typeDefault) {
    return !bound.IsDefaultAssignment() && bound.Real() != typeDefault.Integer();
  };
  const bool lower = given(read.LOWER(), defaults.first), upper = given(read.UPPER(), defaults.second);
  auto refuse = [&](KZ_Attribute& bound, const char* which, const YWValue& typeDefault, bool own) {
    if (own)
      a.Refuse(bound, typeDefault, "%s.%s is the type's own: it takes no value of its own", named().text, which);
    else if (within.emptyBelow)  // one below the lower bound is taken, as the empty range
      a.Refuse(bound, typeDefault,
               "%s.%s takes no value of its own: %s is checked to be at most %d (below 1 its range is empty), "
               "whatever bound it is given",
               named().text, which, named().text, within.upper);
    else
      a.Refuse(bound, typeDefault,
               "%s.%s takes no value of its own: %s is checked against %d to %d, whatever bound it is given",
               named().text, which, named().text, within.lower, within.upper);
  };
  if (lower) refuse(value.LOWER(), "LOWER", defaults.first, row.ownBounds || within.lower != row.bounds.lower);
  if (upper) refuse(value.UPPER(), "UPPER", defaults.second, row.ownBounds || within.upper != row.bounds.upper);
}

// Each element of a set that arrays follow becomes elements of them, as each
// number of a range does: a set `held` of more elements than any range may
// hold is refused, whatever they are.
template <class Class, class Named>
bool RefusedBeyondRange(Class& value, const YWValue& held, const Named& named, const YWValue& typeDefault,
                        Assigner& a) {
  if (held.SetSize() <= kMaxCountedElements) return false;
  a.Refuse(value, typeDefault, "%s holds %d elements, above the limit of %d elements for any range", named().text,
           held.SetSize(), kMaxCountedElements);
  return true;
}

// What holds the names a value of `owner` may hold, where `row` gives no
// Among list, as a refusal names it: a set whose value given was refused
// holds only those the owner builds on, which `words` then tells.
inline constexpr std::size_t kHolderLength = 128;
template <class Owner>
const char* HolderOf(Owner& owner, const MemberRow& row, char (&words)[kHolderLength]) {
  if (!row.ofMember) return "the component list";
  if (!refused_values::Holds(row.ofMemberSet(&owner))) return row.ofMember;
  std::snprintf(words, kHolderLength, "%s, its value given refused,", row.ofMember);
  return words;
}

// Checks `value`, a value of `owner`, against `row`, whose Among list is
// `among` (null where it has none); one outside is refused, and
// `typeDefault` stands for its type's default. `name` is the row's, or null
// for an element of an array, which a message names by its path. A count or
// a text that still holds its default outside what it may hold is checked
// once the type's statements assign it; an empty text that would name an
// element of another member's set, or an element's among a list, names none
// yet (a position of a reaction list, a class's rate law). A valid value
// costs a comparison or a pass over a set's names. A
// count's bounds are read in `bounds` where it is given (BoundsCopy).
template <class Class, class Owner>
void CheckValue(Owner& owner, const MemberRow& row, const YWValue* among, const char* name, Class& value,
                const YWValue& typeDefault, Assigner& a, BoundsCopy<Class>* bounds = nullptr) {
  auto named = [&] { return name ? Shown(name) : MemberPath(value, &owner); };
  char refusedHolder[kHolderLength];
  const char* holder = HolderOf(owner, row, refusedHolder);
  if constexpr (kNamesChecked<Class>) {
    if (row.anyNames) {
      RefusedBeyondRange(value, refused_values::Of(value), named, typeDefault, a);
      return;
    }
    if (!among && !row.option && !row.ofComponents && !row.ofMember) return;
    const KZ_SetValue option = !among && row.option ? owner.ComponentList()->Options()(row.option).v() : KZ_SetValue();
    const YWValue& within = among          ? *among
                            : row.option   ? option
                            : row.ofMember ? refused_values::Of(row.ofMemberSet(&owner))
                                           : owner.ComponentList()->v();
    // A value refused already, of a set others read too, is not refused again.
    const KZ_SetValue outside = Assigner::Outside(refused_values::Of(value), within);
    if (outside.SetSize() == 0) return;
    // Derived by an assignment from input refused where it was given: the
    // names outside are dropped without a word of their own.
    if (value.IsDefaultAssignment()) {
      KZ_SetValue kept(value.v());
      kept *= within;
      return a.Follows(value, kept);
    }
    if (among)
      a.Refuse(value, typeDefault, "%s names %s, which %s none of the %s", named().text, Assigner::Listed(outside).text,
               outside.SetSize() == 1 ? "is" : "are", row.among.what);
    else if (row.option)
      a.Refuse(value, typeDefault, "%s names %s, which the component list's option \"%s\" does not hold",
               named().text, Assigner::Listed(outside).text, row.option);
    else
      a.Refuse(value, typeDefault, "%s names %s, which %s does not hold", named().text, Assigner::Listed(outside).text,
               holder);
  } else if constexpr (kTextChecked<Class>) {
    if (!among && !row.ofComponents && !row.ofMember) return;
    if (value.IsDefaultAssignment()) return;  // the type's own, which its statements answer for
    if ((row.ofMember || (among && !name)) && !*value.v()) return;
    const YWValue& within = among          ? *among
                            : row.ofMember ? refused_values::Of(row.ofMemberSet(&owner))
                                           : owner.ComponentList()->v();
    if (within >= value.v()) return;
    const char* what = among ? row.among.what : nullptr;
    if (name && YWValue::CompareCI(value.v(), typeDefault.String()) == 0)
      a.CheckWhenAssigned(value, name, within, what, holder);
    else
      a.TextWithin(value, named().text, within, what, holder, typeDefault);
  } else if constexpr (kNumbersChecked<Class>) {
    const YWValue& numbers = refused_values::Of(value);
    if (RefusedBeyondRange(value, numbers, named, typeDefault, a)) return;
    for (int i = 0; i < numbers.SetSize(); ++i)
      if (const int number = numbers.Integer(i); number < row.bounds.lower || number > row.bounds.upper)
        if (!a.WithinBounds(value, named().text, "holds", number, row.bounds, typeDefault)) return;
  } else if constexpr (kCountChecked<Class>) {
    const Bounds within = row.boundsOf ? row.boundsOf(&owner, a) : row.bounds;
    RefuseUsersBounds(value, bounds ? static_cast<Class&>(bounds->copy = value) : value, row, within, named, a);
    const int number = value.v();
    if (number >= within.lower && number <= within.upper) return;
    if (name && number == typeDefault.Integer())
      a.CheckWhenAssigned(value, name, within);
    else
      a.WithinBounds(value, named().text, "is", number, within, typeDefault);
  }
}

// The texts of an array whose row names another member's set (KZ_OF), each
// checked as CheckValue checks one: the set's names are gathered once, at
// the first text given, so that each text costs one look-up, not a pass over
// the set. Where no memory could be had for them, the set-up fails, and no
// text is refused.
template <class Class, class Owner>
class TextsOfMember {
 public:
  TextsOfMember(Owner& owner, const MemberRow& row) : owner_(owner), row_(row) {}
  TextsOfMember(const TextsOfMember&) = delete;
  TextsOfMember& operator=(const TextsOfMember&) = delete;

  void Check(Class& text, Assigner& a) {
    // The type's own, which its statements answer for; an empty one names none yet.
    if (text.IsDefaultAssignment() || !*text.v() || !Gathered() || names_.Holds(text.v())) return;
    a.RefuseTextOutside(text, MemberPath(text, &owner_).text, nullptr, holder_, Assigner::TypeDefault<Class>());
  }

 private:
  bool Gathered() {
    if (gathered_ != Gathering::kNotYet) return gathered_ == Gathering::kDone;
    gathered_ = Gathering::kDone;
    KZ_StringSetIter name(refused_values::Of(row_.ofMemberSet(&owner_)));
    while (gathered_ == Gathering::kDone && name.Next())
      if (!names_.Add(name.v())) gathered_ = Gathering::kNoMemory;
    if (gathered_ == Gathering::kNoMemory)
      Fail(owner_, "no memory to check the names of %s against %s", row_.name, row_.ofMember);
    holder_ = HolderOf(owner_, row_, refusedHolder_);
    return gathered_ == Gathering::kDone;
  }

  enum class Gathering { kNotYet, kDone, kNoMemory };
  Owner& owner_;
  const MemberRow& row_;
  Gathering gathered_ = Gathering::kNotYet;
  NameSet names_;
  char refusedHolder_[kHolderLength];
  const char* holder_ = nullptr;
};

// Whether an array's elements are made as the class of the values they hold,
// as an own array's are, rather than as references to them.
template <class Array>
inline constexpr bool kElementsHoldValues = false;
template <template <class, class> class Array, class T, class T2>
inline constexpr bool kElementsHoldValues<Array<T, T2>> = std::is_same_v<T, typename ValueClassOf<T>::type>;

// The class of the values a row checks: the elements' (`Element`), or that
// of their member `Field` where they are records.
template <auto Field, class Element>
struct CheckedClassOf {
  using type = typename PointerToMember<decltype(Field)>::Type;
};
template <class Element>
struct CheckedClassOf<nullptr, Element> {
  using type = Element;
};

template <auto Member, class Dimensions, auto Field, bool OfMember>
void CheckValues(void* self, const MemberRow& row, Assigner& a) {
  using Type = typename PointerToMember<decltype(Member)>::Type;
  using Element = typename ValueClassOf<Type>::type;
  using Class = typename CheckedClassOf<Field, Element>::type;
  static_assert(kNamesChecked<Class> || kNumbersChecked<Class> || kCountChecked<Class> || kTextChecked<Class>,
                "a checked row holds a set of names, a set of numbers, a count or a text (member_list.h)");
  auto& owner = *static_cast<typename PointerToMember<decltype(Member)>::Owner*>(self);
  const YWValue& typeDefault = Assigner::TypeDefault<Class>();
  // A row's list of names is made once, where it is first checked.
  static const KZ_StrSetValue listed(row.among.elements);
  const YWValue* among = row.among.elements ? &listed : nullptr;
  if constexpr (std::is_same_v<Dimensions, Dimension<>>) {
    if (Class* value = CheckedValue<Member, Class>(self)) CheckValue(owner, row, among, row.name, *value, typeDefault, a);
  } else {
    static_assert(kElementsHoldValues<Type>, "a checked array's elements hold their values");
    // The bounds of counts are read in one copy, whatever the elements, made
    // with the first element; a single count's are read in itself, made
    // once, which costs less than a copy made at every check.
    std::optional<BoundsCopy<Class>> bounds;
    auto boundsCopy = [&]() -> BoundsCopy<Class>* {
      if constexpr (kCountChecked<Class>) {
        if (!bounds) bounds.emplace();
        return &*bounds;
      } else {
        return nullptr;
      }
    };
    if constexpr (OfMember && kTextChecked<Class> && Field == nullptr) {
      TextsOfMember<Class, std::remove_reference_t<decltype(owner)>> texts(owner, row);
      auto checkText = [&](KZ_Type& element) { texts.Check(static_cast<Class&>(element), a); };
      return EachElement(owner, owner.*Member, Dimensions{}, typename ArrayShape<Type>::type{}, row.checkedAtLastIndex,
                         checkText);
    }
    auto check = [&](KZ_Type& element) {
      Element& held = static_cast<Element&>(element);
      if constexpr (Field == nullptr) {
        CheckValue(owner, row, among, nullptr, held, typeDefault, a, boundsCopy());
      } else {
        // A record's member is the record's to stop over, where the record's
        // arrays follow it: the holder refuses it, and does not stop; one it
        // takes, which waits for this check (kHolderChecks), is taken.
        Assigner holder(owner, held);
        CheckValue(owner, row, among, nullptr, held.*Field, typeDefault, holder, boundsCopy());
        if constexpr (std::is_base_of_v<KZ_Set, Class>) refused_values::Take(held.*Field);
      }
    };
    EachElement(owner, owner.*Member, Dimensions{}, typename ArrayShape<Type>::type{}, row.checkedAtLastIndex, check);
  }
}

template <auto Member, class Dimensions, bool OfMember>
void CheckElementsMadeSince(void* self, const MemberRow& row, Assigner& a, unsigned long long since) {
  const auto& owner = *static_cast<typename PointerToMember<decltype(Member)>::Owner*>(self);
  if ((owner.*Member).LastMade() > since) CheckValues<Member, Dimensions, nullptr, OfMember>(self, row, a);
}

// A value that no run of the statements derived or read is none of the
// type's: it is refused once the assignments are over, and the set holds its
// type's default again. One that no holder checked is the record's own once
// its statements ran.
template <auto Member, bool takeUndecided>
void AwaitDecision(void* self, Decision at, Assigner* a) {
  using Set = typename PointerToMember<decltype(Member)>::Type;
  auto& owner = *static_cast<typename PointerToMember<decltype(Member)>::Owner*>(self);
  Set& set = owner.*Member;
  switch (at) {
    case Decision::kBeforeBinding:
      if (!set.IsDefaultAssignment() && !(set.v() == Assigner::TypeDefault<Set>()) &&
          !refused_values::Await(owner, set))
        Fail(owner, "no memory to hold the arrays over %s back", MemberPath(set, &owner).text);
      break;
    case Decision::kStatementsRan:
      if (takeUndecided) refused_values::Take(set);
      break;
    case Decision::kEquationsSetUp:
      if (!takeUndecided && refused_values::Awaits(set))
        a->Refuse(set, Assigner::TypeDefault<Set>(),
                  "%s is derived by the type's statements, which did not reach it: it takes no value of its own",
                  MemberPath(set, &owner).text);
      break;
  }
}

// The same, in an instance of the type whose container id is `Type` only.
template <auto Member, const char* Type>
void AwaitDecisionIn(void* self, Decision at, Assigner* a) {
  auto& owner = *static_cast<typename PointerToMember<decltype(Member)>::Owner*>(self);
  if (owner.ContainerDerivesFrom(Type)) AwaitDecision<Member, false>(self, at, a);
}

// A material stream's port (type 1) whose component list shares no
// component with its holder's builds what the stream's equations over the
// components both hold build: nothing flows in or out, which is noted. A
// work or heat stream's equations read no component list (type 2). The
// ports of an exchange adapter (type 0) join each other, not their holder:
// ports that share no component exchange none, and the adapter's scalar
// quantities still pass.
template <auto Member>
void CheckPortList(void* self, const MemberRow& row, Assigner& a) {
  auto& owner = *static_cast<typename PointerToMember<decltype(Member)>::Owner*>(self);
  KZ_COMPONENTLISTNAME* own = (owner.*Member).ComponentList();
  KZ_COMPONENTLISTNAME* holder = owner.ComponentList();
  if (row.hostPortType != 1 || !own || !holder || holder->v().SetSize() == 0) return;
  KZ_SetValue common(own->v());
  common *= holder->v();
  if (common.SetSize() == 0)
    a.Note(*own, "%s's component list (%s) shares no component with its holder's (%s): nothing flows %s", row.name,
           Assigner::Listed(own->v()).text, Assigner::Listed(holder->v()).text,
           row.direction == KZ_DirInput ? "in" : "out");
}
