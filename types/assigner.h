// Runs a type's assignment statements: every value is handed to the host
// tagged with the context, the level and the statement's ordinal.
//
//   void KZ_WORKSTREAM::Statements(Assigner& a) {
//     a.Set(1, SPEED, 3600);
//     if (LogicalNot(a.Val(IN_WS.CONNECTED()))) { a.Spec(2, W, 4); ... }
//   }
//
// It also answers for what the type's checks refuse (types/README.md,
// Checked input): a value refused is replaced, before any statement reads it,
// by the value the member had before, what a holder's or the type's own
// assignments give it or else its type's default, and every later
// assignment of the run to it puts that value in place of the user's
// (types/refused_values.h).
#pragma once
#include <algorithm>
#include <type_traits>

#include "kz_model.h"
#include "types/growing.h"
#include "types/linked.h"
#include "types/member_list.h"
#include "types/readers.h"
#include "types/refused_values.h"
#include "types/report.h"
#include "types/set_membership.h"

// The arrays of a type, which a set refused may be bound over: its member
// rows, and whether it binds arrays by hand (RecordDims).
class ProvisionalVerdicts;

struct TypeArrays {
  const MemberRow* rows = nullptr;
  bool byHand = false;
};

class Assigner {
 public:
  // `arrays`: those of the type whose statements run; none for a reader of
  // values alone.
  Assigner(KZ_Container& self, int level, int context, TypeArrays arrays = {})
      : self_(self), keeper_(self), level_(level), context_(context), arrays_(arrays) {}
  // A holder's check of a member of `record`, one of its array of records:
  // it tells about the holder, and keeps what it refuses as the record's,
  // which stops over it where the record's arrays follow it.
  Assigner(KZ_Container& holder, const KZ_Type& record) : self_(holder), keeper_(record), level_(0), context_(0) {}
  // Out of line: the checks that wait for an assignment (Await) take their
  // memory in the library, which gives it back, whatever module holds the
  // type whose statements run.
  TAVRELO_API ~Assigner();
  Assigner(const Assigner&) = delete;
  Assigner& operator=(const Assigner&) = delete;
  void SetPass(int pass) { pass_ = pass; }
  // 0 in the first pass, where the statements run, 1 in the second.
  int Pass() const { return pass_; }

  // The value's kind is that of the C++ value: 3600 is an integer, 3600.0 a real.
  template <class V>
  void Set(int ordinal, KZ_VarParamProp& target, const V& value) {
    KZ_Value tagged(value, context_, level_, ordinal);
    target.Assign(&tagged);
    if constexpr (std::is_base_of_v<YWValue, V>)
      if (const auto* set = dynamic_cast<const KZ_Set*>(&target)) SetChanged(*set);
    if (target.IsDefaultAssignment()) return;
    if constexpr (std::is_floating_point_v<V>) {
      if (refused_values::Holds(target)) target.SetCurrentValue(value);  // a real, put back as itself
    } else {
      Overruled(target, ValueOf(value));
    }
  }
  // A bound member's target is the object it is linked to.
  template <class T, class V>
  void Set(int ordinal, KZ_External<T>& target, const V& value) {
    Set(ordinal, Ref(target), value);
  }
  // A specification (1, 2, 4 or 8) of a variable.
  void Spec(int ordinal, KZ_Variable& variable, int specification) {
    Set(ordinal, variable.SPEC(), KZ_SpecType(specification));
  }
  void IndexSet(int ordinal, KZ_Set& set, const KZ_SetValue& value) {
    KZ_Value tagged(emptying_ ? KZ_SetValue(value.ValueType()) : value, context_, level_, ordinal);
    self_.InitialiseInternalIndexSet(set, &tagged, pass_);
    SetChanged(set);
  }
  // A general value that holds a set, e.g. an option's value intersected with another set.
  void IndexSet(int ordinal, KZ_Set& set, const YWValue& value) {
    if (emptying_) return IndexSet(ordinal, set, KZ_SetValue(value.ValueType()));
    KZ_Value tagged(value, context_, level_, ordinal);
    self_.InitialiseInternalIndexSet(set, &tagged, pass_);
    SetChanged(set);
  }
  // Every internal index set the statements give from here on is given
  // empty: an instance that stops sizes no sub-model.
  void EmptyIndexSets() { emptying_ = true; }

  // ---- checks made by the statements (types/README.md, Checked input)

  // An attribute that the type sets as its own (a count's bounds that its
  // row holds too, a valid list): a value of the user's is refused.
  template <class V>
  void SetOwn(int ordinal, KZ_Attribute& attribute, const V& value) {
    Set(ordinal, attribute, value);
    if (attribute.IsDefaultAssignment()) return;
    const YWValue own = ValueOf(value);
    if (own.ValueType() != YWValue::kInteger)
      return RefuseAbout(attribute, "%s is the type's own: it takes no value of its own", Path(attribute).text);
    if (attribute.Real() == own.Integer()) return;  // put back in an earlier run
    Refuse(attribute, own, "%s is the type's own: it takes no value of its own", Path(attribute).text);
  }
  // A text the type gives its valid list, `valid`, as its own; the text
  // itself, where the type or the user gave it one (an empty one names
  // none), is among it, or holds `before` again: what the type's
  // assignments gave it before the list (its type's default where they gave
  // it none).
  template <class Text, class V>
  void ValidList(int ordinal, Text& text, const V& valid, const YWValue& before = TypeDefault<Text>()) {
    SetOwn(ordinal, Ref(text).VALID(), valid);
    const char* value = Ref(text).v();
    if (*value && !(valid >= value))
      Refuse(Ref(text), before, "%s is \"%s\", which its valid list does not hold", Path(Ref(text)).text,
             Shown(value).text);
  }
  // A set that names elements of `source` (`from` names it): the names it
  // holds outside it are refused, and the set holds `before` instead, the
  // value it had before they were given (its type's default where the type
  // gives it none).
  void Within(KZ_Set& given, const YWValue& source, const char* from = "the component list") {
    Within(given, source, from, KZ_SetValue(given.v().ValueType()));
  }
  TAVRELO_API void Within(KZ_Set& given, const YWValue& source, const char* from, const YWValue& before);
  // A set the type derives from `source`, which a value given to it may
  // narrow: names outside `source` are refused, and the set is `source`.
  template <class V>
  void SetFrom(int ordinal, KZ_Set& target, const V& source, const char* from = "the component list") {
    Set(ordinal, target, source);
    Within(target, source, from, source);
  }
  // A set the type takes from a component-list option that names components
  // of the list (a polymer, a catalyst), as SetFrom takes one: an option
  // naming what the list does not hold is refused as input (the option is
  // the list's, and cannot be put back), and the set holds none of it.
  TAVRELO_API void SetFromOption(int ordinal, KZ_Set& target, KZ_COMPONENTLISTNAME& list, const char* option);
  // A value the type derives from its input (`from` names what: counts,
  // options, records): a value of the user's is refused, and the derived
  // one put in its place; one equal to it is taken as the type's own. False
  // when it was refused.
  template <class V>
  bool Derive(int ordinal, KZ_VarParamProp& target, const V& value, const char* from) {
    Set(ordinal, target, value);
    return TakesDerived(target, value, from);
  }
  // The same for a value the statements built up in steps, each assigned:
  // the one the last step gave.
  template <class V>
  bool TakesDerived(KZ_VarParamProp& target, const V& value, const char* from) {
    if (target.IsDefaultAssignment()) return true;
    if constexpr (std::is_floating_point_v<V>) {
      // A real is compared and put back as the number itself.
      if (target.Real() == value) return true;
      RefuseAbout(target, "%s is derived from %s: it takes no value of its own", Path(target).text, from);
      target.SetCurrentValue(value);
      if (!refused_values::Record(self_, target, YWValue())) ::Fail(self_, "no memory to keep the value refused");
    } else {
      const YWValue derived = ValueOf(value);
      if (Holds(target, derived)) {
        if (const auto* set = dynamic_cast<const KZ_Set*>(&target))
          refused_values::Take(*set);
        else if (!refused_values::Derived(self_, target, derived))
          ::Fail(self_, "no memory to keep the value derived");
        return true;
      }
      Refuse(target, derived, "%s is derived from %s: it takes no value of its own", Path(target).text, from);
    }
    return false;
  }

  // A part's member that the statements give the value of `own`, a member
  // of the instance's that its equations build on (a stream's port takes
  // the stream's substreams): derived from it. The equations read the
  // part's arrays over such a set by the instance's own names: where the
  // host keeps others in it, the instance stops.
  template <class Own>
  void DeriveFrom(int ordinal, KZ_VarParamProp& target, Own& own) {
    if (Derive(ordinal, target, Val(own), Path(own).text)) return;
    if (const auto* set = dynamic_cast<const KZ_Set*>(&target)) StopWhereArraysWait(*set);
  }
  // Whether a part's member takes `value`, which the statements handed it
  // from `source` (a number of the set whose element the part stands for, a
  // structure's name), as TakesDerived, the refusal naming `source`.
  template <class V>
  bool TakesDerivedFrom(KZ_VarParamProp& target, const V& value, const KZ_Containable& source) {
    return TakesDerived(target, value, Path(source).text);
  }
  // The same for a value the statements hand only in a later run, which
  // the part reads before (a part the second pass makes, or one that binds
  // its arrays before its holder's first run): one of the user's other than
  // `value` is refused at once, and the part holds `before`, what it holds
  // until they hand it; one equal to it is left to TakesDerivedFrom.
  template <class V>
  void RefuseBeforeHanding(KZ_VarParamProp& target, const V& value, const KZ_Containable& source,
                           const YWValue& before) {
    if (target.IsDefaultAssignment() || Holds(target, ValueOf(value))) return;
    Refuse(target, before, "%s is derived from %s: it takes no value of its own", Path(target).text, Path(source).text);
  }
  // A part's member the statements assigned `value` through another object
  // (a held model's configuration, named through the structure its
  // reference yields): where the host kept a value of the user's over it,
  // taken as Set takes it there.
  template <class V>
  void HandedThrough(KZ_VarParamProp& target, const V& value) {
    if (!target.IsDefaultAssignment()) Overruled(target, ValueOf(value));
  }

  // A part's set that the statements handed the value of `own` (Set), and
  // whose value of the user's the instance may build on where its equations
  // find in it every element they read of the part's arrays over it:
  // `lacking` holds those it lacks. One that lacks some is refused, and the
  // instance stops; any other is taken.
  template <class Own>
  void TakeHanded(KZ_Set& target, Own& own, const YWValue& lacking) {
    if (lacking.SetSize() == 0) return refused_values::Take(target);
    Refuse(target, Val(own),
           "%s is derived from %s: a value of its own must hold %s, which the equations read the arrays over it by",
           Path(target).text, Path(own).text, Listed(lacking).text);
    StopWhereArraysWait(target);
  }

  // A set the statements refused, whose arrays wait for it: the host keeps
  // other names in it than those built on, so the instance stops. A part's
  // set its holder derives or hands (above), or a base level's that a level
  // derived from it refused, whose arrays the base's rows bind (a reaction
  // configuration's ACTIVEPHASE, which the base's CSTOICH follows).
  void StopWhereArraysWait(const KZ_Set& set) {
    if (refused_values::KeepsArraysOff(set)) StopOver(set);
  }

  // Whether `number`, which the member `value` named `name` is or holds
  // (`verb`), lies within `bounds`: one outside is refused, the member
  // holding `before` again; one below bounds whose range is empty there is
  // only noted.
  TAVRELO_API bool WithinBounds(KZ_VarParamProp& value, const char* name, const char* verb, int number,
                                const Bounds& bounds, const YWValue& before);
  // Whether the text `value` named `name` is one of `within`, the elements
  // `what` names, or, where `what` is null, the names of the set `holder`
  // names (the component list, another member's set): one outside is
  // refused, the member holding `before` again.
  TAVRELO_API bool TextWithin(KZ_VarParamProp& value, const char* name, const YWValue& within, const char* what,
                              const char* holder, const YWValue& before);
  // Refuses the text `value` named `name` as TextWithin refuses one outside
  // `within`, for a check that looked it up by itself.
  TAVRELO_API void RefuseTextOutside(KZ_VarParamProp& value, const char* name, const char* what, const char* holder,
                                     const YWValue& before);
  // A count that holds its type's default outside `bounds`, or a text that
  // holds its type's default outside `within`: none is given yet, and the
  // type's statements give it one; should the host keep a value of the
  // user's over that (the default itself), it is checked then.
  void CheckWhenAssigned(KZ_VarParamProp& member, const char* name, const Bounds& bounds) {
    Await({&member, name, bounds, nullptr, nullptr, nullptr});
  }
  void CheckWhenAssigned(KZ_VarParamProp& member, const char* name, const YWValue& within, const char* what,
                         const char* holder) {
    Await({&member, name, {}, &within, what, holder});
  }
  // Whether `member` holds `value` (a set, as the library reads it).
  TAVRELO_API static bool Holds(const KZ_VarParamProp& member, const YWValue& value);
  // Whether `member` was refused, and holds the value put back.
  static bool Refused(const KZ_VarParamProp& member) { return refused_values::Holds(member); }

  // A text that names a global structure for `reference`, of its type
  // `type`, as the host resolves names: one that names none is refused, the
  // text holding `before`. An empty text names none, and stands for the
  // reference's stand-in. The reference's own name is left as it was.
  template <class Text>
  void NamesStructure(Text& text, KZ_GlobalStructureRefBase& reference, const char* type, const YWValue& before) {
    const char* name = Val(text);
    if (!*name || Designates(reference, name)) return;
    Refuse(Ref(text), before, "%s is \"%s\", which names no global structure of type %s", Path(Ref(text)).text,
           Shown(name).text, type);
  }
  // Whether `reference`, holding `name`, would yield a structure defined
  // under that name; it holds its own name again after.
  TAVRELO_API static bool Designates(KZ_GlobalStructureRefBase& reference, const char* name);

  // A set whose value follows from input refused elsewhere (a set an
  // assignment derived from it, the other port of a pair): it takes `value`
  // without a message of its own.
  void Follows(KZ_Set& set, const YWValue& value) { Replace(set, value); }

  // A value of `member` outside what it may hold, the message worded as
  // printf: the member holds again the value it had before, what a holder's
  // assignment handed it where one did, else `before` (its type's default,
  // or what the type's own assignments give it), and takes what the type's
  // assignments give it for the rest of the run.
  void Refuse(KZ_VarParamProp& member, const YWValue& before, const char* format, ...)
      __attribute__((format(printf, 4, 5))) {
    va_list args;
    va_start(args, format);
    TellAbout(LibraryMessage::kRefusedValue, self_, &member, format, args);
    va_end(args);
    PutBack(member, before);
  }

  // Thrown where the instance cannot be built (refused_values::Stop): its
  // assignments end there, and the protocol catches it.
  struct Stops {};
  // Stops the instance, before any statement runs, where arrays follow a
  // set refused whose names differ from those the type builds on: where it
  // holds an array back from one, or binds one over one, or an array is held
  // back from a set it refused (refused_values.h).
  TAVRELO_API void StopOverRefusedSets();

  // What an instance builds that a stop leaves unbuilt, as its stop line
  // names it: its type's own, its bases' among them.
  enum Unbuilt : unsigned { kAssignments = 1, kEquations = 2, kIndexSets = 4 };
  // For the run of an instance's assignments, the most derived level's
  // words on what it leaves unbuilt: its bases' levels run within that run,
  // and any of them may stop it.
  class StopWords {
   public:
    TAVRELO_API StopWords(const KZ_Container& instance, unsigned unbuilt);
    TAVRELO_API ~StopWords();
    StopWords(const StopWords&) = delete;
    StopWords& operator=(const StopWords&) = delete;
    // Whether these are the most derived level's, whose run holds the others.
    bool Outermost() const { return outermost_; }

   private:
    const KZ_Container* instance_;  // the run before this one, and its words
    unsigned unbuilt_;
    bool outermost_;
  };

  template <class X>
  static decltype(auto) Val(X& x) {
    return ReadsCurrent::Val(x);
  }
  // A count as the type's own assignments left it, whatever the user gave:
  // the host's where they hold it, else what the library builds on in the
  // user's place (refused_values::BuiltOn), else its type's default. A pass
  // that reads a count before a statement derives it reads it so, and builds
  // what it builds without the user's value.
  static int OwnCount(const KZ_INTEGERPARAMETER& count) {
    if (count.IsDefaultAssignment()) return count.v();
    if (const YWValue* built = refused_values::BuiltOn(count)) return built->Integer();
    return TypeDefault<KZ_INTEGERPARAMETER>().Integer();
  }

  // Notes, naming the instance, input that a statement passes over as the
  // type defines it: the value of `subject`, or no member's.
  void Note(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    TellAbout(LibraryMessage::kNote, self_, nullptr, format, args);
    va_end(args);
  }
  void Note(const KZ_Containable& subject, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list args;
    va_start(args, format);
    TellAbout(LibraryMessage::kNote, self_, &subject, format, args);
    va_end(args);
  }
  // Input about `subject` that the type cannot build on (an option's count
  // above what can be built): it builds nothing over it.
  void RefuseInput(const KZ_Containable& subject, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list args;
    va_start(args, format);
    TellAbout(LibraryMessage::kRefusedInput, self_, &subject, format, args);
    va_end(args);
  }
  // Stops the instance where the input it refused as it stands leaves it
  // nothing whole to build, as a set refused that arrays follow does: it
  // makes no further assignment, builds none of its equations and gives its
  // index sets no element. Its refusals tell why.
  [[noreturn]] TAVRELO_API void StopOverRefusedInput();

  // The names of a set joined as "X, Y" and shown as a message quotes a
  // text of the user's (Shown); "none" for none.
  TAVRELO_API static ShownText Listed(const YWValue& names);
  // The names of `given` that `within` lacks, the sets compared as the host
  // compares them, ignoring case, in time linear in their sizes; empty where
  // there are none.
  static KZ_SetValue Outside(const YWValue& given, const YWValue& within) {
    if (InOrderWithin(given, within)) return KZ_SetValue(given.ValueType());
    KZ_SetValue outside(given);
    outside -= within;
    return outside;
  }

  // The default of a member's type (or of the object a reference stands
  // for, or of an array's elements): what the host gives an object of it
  // before anyone assigns one.
  template <class T>
  static const YWValue& TypeDefault();

 private:
  template <class V>
  static YWValue ValueOf(const V& value) {
    if constexpr (std::is_base_of_v<YWValue, V>)
      return value;
    else
      return YWValue(value);
  }
  ShownText Path(const KZ_Containable& member) const { return MemberPath(member, &self_); }
  // Whether `within` holds the names of `given` in their order, as a value
  // drawn from a list mostly does: one pass over the two, no set made.
  TAVRELO_API static bool InOrderWithin(const YWValue& given, const YWValue& within);

  void RefuseAbout(const KZ_Containable& member, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list args;
    va_start(args, format);
    TellAbout(LibraryMessage::kRefusedValue, self_, &member, format, args);
    va_end(args);
  }
  // An assignment of the run that the host kept another value over: a
  // member refused takes it nonetheless, one whose check waited for it is
  // checked now (the value kept is the user's), and any other keeps it as
  // handed, should its own check refuse the user's value later in the run.
  TAVRELO_API void Overruled(KZ_VarParamProp& target, const YWValue& value);
  // Puts back in a member refused the value a holder handed it, which the
  // host ranks above the type's own, or else `before`.
  TAVRELO_API void PutBack(KZ_VarParamProp& member, const YWValue& before);
  // Puts `value` in the member in place of what it holds, whoever gave that:
  // an integer or a text as its current value; a set, which the host keeps
  // as given, in what the library reads of it (refused_values::Of). Where
  // arrays follow the set, and the host's names differ from those of
  // `value`, the type cannot build on it: the instance stops.
  TAVRELO_API void Replace(KZ_VarParamProp& member, const YWValue& value);
  // Keeps `value` in place of what the member holds: a number or a text as
  // its current value, a set in what the library reads of it.
  void Keep(KZ_VarParamProp& member, const YWValue& value);
  friend class ProvisionalVerdicts;
  // Whether an array follows `set` as the host shows it: one held back from
  // it, one of the type's own bound over it, or, where the type binds arrays
  // by hand, one that may be.
  bool Followed(const KZ_Set& set) const;
  // The row of the type's own that `set` is the member of; null where it is
  // none of them.
  const MemberRow* OwnRow(const KZ_Set& set) const;
  // Tells, where no one has, that the host keeps `set` as given while arrays
  // follow it, and stops. One that stops over a set outside its own rows (a
  // part's, which its statements hand) answers for the stop as if it told
  // it: the part that told may be one its stop takes away.
  [[noreturn]] void StopOver(const KZ_Set& set, bool ofAPart = false);
  // The counts and texts whose check waits for the type's assignment
  // (CheckWhenAssigned): a text's against `within`, a count's against `bounds`.
  struct Pending {
    const KZ_VarParamProp* member;
    const char* name;
    Bounds bounds;
    const YWValue* within;
    const char* what;
    const char* holder;
  };
  TAVRELO_API void Await(Pending&& pending);

  KZ_Container& self_;
  const KZ_Type& keeper_;  // whose record of a value refused holds it
  int level_;
  int context_;
  int pass_ = 0;
  bool emptying_ = false;
  TypeArrays arrays_;
  Growing<Pending> pending_;
  ProvisionalVerdicts* provisional_ = nullptr;  // the verdicts of the run not known to stand yet
};

template <class T>
const YWValue& Assigner::TypeDefault() {
  using Class = typename ValueClassOf<T>::type;
  static const YWValue value = [] {
    const Class fresh = MakeMember<Class>();
    return ValueOf(fresh.v());
  }();
  return value;
}
