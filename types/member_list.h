// The member list of a generated type: written once, as a macro KZ_<NAME>_MEMBERS
// that names one row per member, in member order,
//
//   #define KZ_WORKSTREAM_MEMBERS(M)
//     M(IN_WS, KZ_WORKPORT, "Input, (Optional)", InPort(2))
//     M(W, KZ_POWER, "Power")
//     M(T, KZ_TEMPERATURE)
//
// (each line but the last ending in a backslash)
//
// M(NAME, TYPE[, "description"][, attributes...]): no description means the
// member is registered without one. Attributes: InPort(type) and
// OutPort(type), a port registered with direction input (4) or output (8) and
// then marked with HostPortType(type); ExternalsMapText("TEXT"), handed to
// ExternalsMap of the registered member; a check of its value (Bounds,
// KZ_BOUNDS_BY, Among, OfOption, OfComponents, KZ_OF: see the checked values
// below), and OwnBounds() on a count whose statements bound it;
// KZ_DIM(SETS...), the sets an array is bound over, one per index (see the
// dimensions below). A member named KZ_<ARRAY>_SET<k> is the internal index
// set of position k of the array ARRAY, the row before it (or before its
// sibling sets): it is built after the array and registered just before it.
// Types with commas go through an alias or the templates' defaults:
// KZ_ARRAY_S<KZ_MOLEFRACTION>.
//
// A row M(NAME, Bound<TYPE>, ...) is a member that an external-bound form
// holds as a reference: an own TYPE in the list as written, a
// KZ_External<TYPE> in the same list declared bound, KZ_BOUND_FORM(M) (see
// the bound rows below).
//
// From the list come the data members (KZ_GENERATED_TYPE) and a table of
// registration rows (KZ_DEFINE_PROTOCOL), whose order is checked while
// compiling: global references first, then external references, each group
// sorted ignoring case, then the rest; every internal index set right after
// its array.
#pragma once
#include <array>
#include <climits>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "frame/external.h"
#include "frame/global_structure.h"
#include "kz_refs.h"
#include "types/component_list_options.h"
#include "types/refused_values.h"
#include "types/report.h"

// Members that take the complete flag are built complete; arrays, references,
// integer sets and component lists with their default constructors.
template <class T>
T MakeMember() {
  if constexpr (std::is_constructible_v<T, bool>)
    return T(true);
  else
    return T();
}

template <class T>
class KZ_Global;

// The class of the values a member holds: its own, that of the object a
// reference stands for, that of an array's elements.
template <class X>
struct ValueClassOf {
  using type = X;
};
template <class T>
struct ValueClassOf<KZ_External<T>> : ValueClassOf<T> {};
template <class T>
struct ValueClassOf<KZ_Global<T>> : ValueClassOf<T> {};
template <template <class, class> class Array, class T, class T2>
struct ValueClassOf<Array<T, T2>> : ValueClassOf<T> {};

enum class MemberKind { kGlobal, kExternal, kOther };

class Assigner;
struct MemberRow;
// Checks the value of the member `Member` of `self` against its row's Bounds,
// Among, OfOption, OfComponents or KZ_OF: the one the member holds or
// reaches, or each element of an array over the sets `Dimensions` names (or
// the member `Field` of each, where the elements are records); one outside
// is refused through the assigner (defined in types/checked_values.h).
// `OfMember`: the row's check is KZ_OF's.
template <auto Member, class Dimensions, auto Field, bool OfMember = false>
void CheckValues(void* self, const MemberRow& row, Assigner& a);
// Checks the elements of the array `Member` of `self` once more, as
// CheckValues does, where the array made one since `since` (ElementsMade,
// frame/arrays.h) (defined in types/checked_values.h).
template <auto Member, class Dimensions, bool OfMember = false>
void CheckElementsMadeSince(void* self, const MemberRow& row, Assigner& a, unsigned long long since);
// Checks that the component list of the port `Member` of `self` shares a
// component with its holder's (defined in types/checked_values.h).
template <auto Member>
void CheckPortList(void* self, const MemberRow& row, Assigner& a);
// The points of a set-up at which AwaitDecision decides a set of the user's
// that the statements or a holder's check decide.
enum class Decision {
  kBeforeBinding,   // SetDims: a value of the user's waits, its arrays kept off
  kStatementsRan,   // after each run of the statements: one a holder checks is the record's own now
  kEquationsSetUp,  // after every run of the assignments: one the statements never decided is refused
};
// Where the set `Member` of `self` holds a value of the user's, keeps the
// arrays over it off until the statements (or its holder's check) decide it;
// with `takeUndecided` takes it once the statements ran, else refuses it
// through `a` where no run of the statements decided it (defined in
// types/checked_values.h).
template <auto Member, bool takeUndecided>
void AwaitDecision(void* self, Decision at, Assigner* a);
template <auto Member, const char* Type>
void AwaitDecisionIn(void* self, Decision at, Assigner* a);

// The values, lower to upper, that a count or an index may take. A count
// whose range 1 to n its type defines as empty for any n below 1 is only
// noted below `lower`.
struct Bounds {
  int lower = 0;
  int upper = 0;
  bool emptyBelow = false;
};
// The elements of a set of numbers counted from 1 (substreams, sites,
// adsorption terms) or from 0 (points of a distribution, a chemistry's
// reactions); the set holds no more of them than a range may.
inline constexpr Bounds kNumbersFromOne{1, INT_MAX};
inline constexpr Bounds kNumbersFromZero{0, INT_MAX};
// The elements a set may name, as a set literal, and what they are.
struct Among {
  const char* elements = nullptr;
  const char* what = nullptr;
};

struct MemberRow {
  const char* name = nullptr;  // null: the end of the table
  const char* description = nullptr;
  KZ_Direction direction = KZ_DirNone;
  int hostPortType = -1;  // -1: not marked
  const char* externalsMap = nullptr;
  MemberKind kind = MemberKind::kOther;
  bool indexSet = false;
  bool bound = false;  // a Bound<T> row of a list declared bound
  // Registers the member of `self` through its own kind's AddProperty.
  KZ_Containable* (*registrar)(void* self, const MemberRow& row) = nullptr;
  // For a row with a check: checks the value of the member of `self`
  // (CheckValues) against what it may be.
  void (*check)(void* self, const MemberRow& row, Assigner& a) = nullptr;
  // For an own array with a check of its elements, not of a member of
  // records: checks them once more where it made one since `since`
  // (CheckElementsMadeSince).
  void (*checkMadeSince)(void* self, const MemberRow& row, Assigner& a, unsigned long long since) = nullptr;
  Bounds bounds;
  // For a count its type bounds by its own input (KZ_BOUNDS_BY): the bounds
  // of the instance `self`, read through `a`, within `bounds`.
  Bounds (*boundsOf)(void* self, Assigner& a) = nullptr;
  // The count's bounds are its type's own: its statements give them (OwnBounds).
  bool ownBounds = false;
  Among among;
  // For an array: the last index of the only elements the check holds
  // (AtLastIndex); 0 for every element.
  int checkedAtLastIndex = 0;
  bool ofComponents = false;
  const char* option = nullptr;  // the option of the owner's component list
  bool anyNames = false;         // a set of names the user makes up (kAnyNames)
  // The owner's member whose set the names lie within (KZ_OF): its name, and
  // the set of the owner `self`, whose value built on names nothing of a
  // value it refused (refused_values::Of).
  const char* ofMember = nullptr;
  const KZ_Set& (*ofMemberSet)(void* self) = nullptr;
  // The member of `self` the row lists.
  const void* (*address)(const void* self) = nullptr;
  // For an own array bound over sets (KZ_DIM): puts in `sets` the sets of
  // `self` it is bound over, one per index, and null after the last.
  void (*boundSets)(void* self, KZ_Set** sets) = nullptr;
  // A set (own, global or referenced) with a check: it is checked before
  // any array is bound over it, in SetDims.
  bool checkedBeforeBinding = false;
  // A check of a member of each record of an array (KZ_OF with a field): run
  // again after the statements, over the records they made.
  bool ofRecords = false;
  // A set of a type that binds arrays by hand over which it binds none
  // (kIndexesNoArray).
  bool indexesNoArray = false;
  // For a global-structure reference: itself where it names a structure
  // whose assignments have not run yet, as a host may set an instance up
  // before the global structures it names (StructureNotSetUp); else null.
  const KZ_GlobalStructureRefBase* (*structureNotSetUp)(void* self) = nullptr;
  // For a set the statements or the holder's check decide (kDerived,
  // kHolderChecks): holds the arrays over a value of the user's back until
  // it is decided, takes it or refuses it (AwaitDecision).
  void (*await)(void* self, Decision at, Assigner* a) = nullptr;
};

// Calls `visit` with each set that an own array of `self`, whose rows are
// `rows`, is bound over (KZ_DIM).
template <class Visit>
void EachBoundSet(void* self, const MemberRow* rows, Visit visit) {
  for (const MemberRow* row = rows; row && row->name; ++row) {
    if (!row->boundSets) continue;
    KZ_Set* sets[4] = {};
    row->boundSets(self, sets);
    for (KZ_Set** set = sets; *set; ++set) visit(**set);
  }
}

// ---- attributes of a row

struct InPort {
  int hostPortType;
};
struct OutPort {
  int hostPortType;
};
struct ExternalsMapText {
  const char* text;
};

constexpr void ApplyAttribute(MemberRow& row, const char* description) { row.description = description; }
constexpr void ApplyAttribute(MemberRow& row, InPort port) {
  row.direction = KZ_DirInput;
  row.hostPortType = port.hostPortType;
}
constexpr void ApplyAttribute(MemberRow& row, OutPort port) {
  row.direction = KZ_DirOutput;
  row.hostPortType = port.hostPortType;
}
// A set whose elements are components: it indexes arrays over the owner's
// component list, so whoever gives it may name only components of that list.
struct OfComponents {};
// A set whose elements an option of the owner's component list gives (the
// segments of "SEGMENTS"), an option the table of those the types read lists.
struct OfOption {
  consteval OfOption(const char* option) : name(ListOption(option)) {}
  const char* name;
};

// A set of names the user makes up (reactions, activity classes, assays):
// any name is taken, and each becomes elements of the arrays over the set,
// as each number of a range does, so that it holds no more elements than
// any range may.
struct AnyNames {};
inline constexpr AnyNames kAnyNames{};

// On an array whose last index numbers what its elements stand for (a
// concentration type's phase and basis): its row's check holds only the
// elements at the last index `number`.
struct AtLastIndex {
  int number;
};

// A set the type's statements decide (Derive, SetFrom, Within): no array is
// bound over a value the user gives it until they take it, and one that no
// run of them decides is refused once the assignments are over (a later run
// may have what an earlier one lacked, as a rate law its holder names the
// configuration of only in the round after it made it).
struct StatementsDecide {};
inline constexpr StatementsDecide kDerived{};
// A base's set that a type derived from it derives, which the base itself
// takes as input (a reaction configuration's active phases, which the base
// configuration takes from the user): in an instance of the type whose
// container id is `Type` it waits for the statements, as kDerived marks it;
// in any other it is taken as given.
template <const char* Type>
struct DerivedIn {};
template <const char* Type>
inline constexpr DerivedIn<Type> kDerivedIn{};
template <class Attribute>
inline constexpr bool kIsDerivedIn = false;
template <const char* Type>
inline constexpr bool kIsDerivedIn<DerivedIn<Type>> = true;
// The container id a row's DerivedIn names.
template <class... Attributes>
struct DerivingType {};
template <class First, class... Rest>
struct DerivingType<First, Rest...> : DerivingType<Rest...> {};
template <const char* Type, class... Rest>
struct DerivingType<DerivedIn<Type>, Rest...> {
  static constexpr const char* value = Type;
};
// A part's set that its holder decides: a record's that the holder's row
// checks (KZ_OF on the holder's array of records), a port's that the
// holder's statements hand it (a stream's substreams, segments and
// attributes). No array is bound over a value the user gives it until the
// holder has checked it, or derived the value it hands; a part no holder
// decides it for takes it after its statements.
struct HolderChecks {};
inline constexpr HolderChecks kHolderChecks{};

// A set of a type that binds arrays by hand (RecordDims) over which it
// binds none: its statements and equations only read it, and a value of the
// user's refused stops nothing.
struct IndexesNoArray {};
inline constexpr IndexesNoArray kIndexesNoArray{};

constexpr void ApplyAttribute(MemberRow& row, ExternalsMapText map) { row.externalsMap = map.text; }
constexpr void ApplyAttribute(MemberRow& row, IndexesNoArray) { row.indexesNoArray = true; }
constexpr void ApplyAttribute(MemberRow&, StatementsDecide) {}
template <const char* Type>
constexpr void ApplyAttribute(MemberRow&, DerivedIn<Type>) {}
constexpr void ApplyAttribute(MemberRow&, HolderChecks) {}
constexpr void ApplyAttribute(MemberRow& row, OfComponents) { row.ofComponents = true; }
constexpr void ApplyAttribute(MemberRow& row, OfOption option) { row.option = option.name; }
constexpr void ApplyAttribute(MemberRow& row, Bounds bounds) { row.bounds = bounds; }
constexpr void ApplyAttribute(MemberRow& row, Among among) { row.among = among; }
constexpr void ApplyAttribute(MemberRow& row, AnyNames) { row.anyNames = true; }
constexpr void ApplyAttribute(MemberRow& row, AtLastIndex at) { row.checkedAtLastIndex = at.number; }

// ---- dimensions
//
// KZ_DIM(SETS...) on an array's row binds the array over the sets, the first
// index's first, each time the host asks for the dimensions: a set member of
// the type (a component list, an integer or string set, an internal index set
// KZ_<ARRAY>_SET<k>), a global reference to a set, Components, the type's
// own component list, or a set of the global structure a reference of the
// type names (StructureSet). An array held as an external reference is its
// holder's and is not bound. Arrays over sets the list cannot name (a
// record's) are bound by the type's own RecordDims.

// The type's own component list, as a dimension.
struct OwnComponentList {};

// The set Set of the global structure that the type's reference Reference
// names, as a dimension, declared by the type and named in KZ_DIM:
//   static constexpr StructureSet<&KZ_CALCDHRXN::IRXNCFG, &KZ_ZOVRXNCFG::RXNSET> Reactions{};
// An array over it is bound once the reference names a structure that is
// set up: a holder's assignments may name it only after the first SetDims,
// and the host's next round binds it.
template <auto Reference, auto Set>
struct StructureSet {};

// The sets of one array: pointers to the type's members, or to the own
// component list.
template <auto... Sets>
struct Dimension {};

// Whether `structure`, which `reference` has just yielded for the name it
// holds, is a structure whose assignments have not run: a host may set an
// instance up before the global structures it names, and the instance reads
// nothing of such a structure. The stand-in of a name the host holds no
// structure of, which no set-up runs, is not.
template <class S>
bool YieldedNotSetUp(KZ_GLOBALSTRUCTUREREFNAME<S>& reference, S& structure) {
  return YWValue::CompareCI(static_cast<KZ_StructureType&>(structure).v(), reference.v()) == 0 &&
         !structure.m_assignmentsRan;
}
// Whether `reference` names a structure whose assignments have not run
// (YieldedNotSetUp); a reference that names none does not.
template <class S>
bool NamesStructureNotSetUp(KZ_GLOBALSTRUCTUREREFNAME<S>& reference) {
  return *reference.v() && YieldedNotSetUp(reference, *reference);
}

template <auto... Sets>
constexpr void ApplyAttribute(MemberRow&, Dimension<Sets...>) {}

#define KZ_DIM_SET1(A) &KzSelf::A
#define KZ_DIM_SET2(A, B) KZ_DIM_SET1(A), KZ_DIM_SET1(B)
#define KZ_DIM_SET3(A, B, C) KZ_DIM_SET2(A, B), KZ_DIM_SET1(C)
#define KZ_DIM_PICK(A, B, C, SETS, ...) SETS
#define KZ_DIM(...) Dimension<KZ_DIM_PICK(__VA_ARGS__, KZ_DIM_SET3, KZ_DIM_SET2, KZ_DIM_SET1, )(__VA_ARGS__)>()

template <class Self>
KZ_Set& DimensionSet(Self& self, const OwnComponentList*) {
  return static_cast<KZ_STRINGSET&>(*self.ComponentList());
}
template <class Self, auto Reference, auto Set>
KZ_Set& DimensionSet(Self& self, const StructureSet<Reference, Set>*) {
  return (*(self.*Reference)).*Set;
}
template <class Self, class Owner, class Set>
KZ_Set& DimensionSet(Self& self, Set Owner::*member) {
  Set& set = self.*member;
  if constexpr (std::is_base_of_v<KZ_GlobalBase, Set>)
    return *set;
  else if constexpr (std::is_same_v<Set, KZ_COMPONENTLISTNAME>)
    return static_cast<KZ_STRINGSET&>(set);
  else
    return set;
}

// The sets an array of the owner's is bound over (MemberRow::boundSets).
template <class Owner, class Sets>
struct BoundSets;
template <class Owner, auto... Sets>
struct BoundSets<Owner, Dimension<Sets...>> {
  static void Of(void* self, KZ_Set** sets) {
    Owner& owner = *static_cast<Owner*>(self);
    int i = 0;
    ((sets[i++] = &DimensionSet(owner, Sets)), ...);
  }
};

// A set argument of an array's SetDim: a set, or a component list as its
// set of names.
template <class Set>
KZ_Set& BoundSet(Set& set) {
  if constexpr (std::is_same_v<Set, KZ_COMPONENTLISTNAME>)
    return static_cast<KZ_STRINGSET&>(set);
  else
    return set;
}

template <class Array, std::size_t... Position>
void BindHeldArray(void* array, KZ_Set* const* sets) {
  static_cast<Array*>(array)->SetDim(*sets[Position]...);
}

// Binds `array`, a member of `binder`, over `sets`, one per index, as its
// SetDim does; where one of them keeps arrays off (refused_values.h), holds
// it back instead, until the set's value is taken.
template <class Binder, class Array, class... Sets>
void Bind(Binder& binder, Array& array, Sets&... given) {
  static_assert(sizeof...(Sets) >= 1 && sizeof...(Sets) <= 3, "an array has one to three index positions");
  KZ_Set* sets[] = {&BoundSet(given)...};
  for (KZ_Set* set : sets)
    if (refused_values::KeepsArraysOff(*set)) {
      constexpr auto positions = std::make_index_sequence<sizeof...(Sets)>();
      auto bind = []<std::size_t... Position>(std::index_sequence<Position...>) {
        return &BindHeldArray<Array, Position...>;
      }
      (positions);
      if (!refused_values::HoldBack(binder, &array, sets, sizeof...(Sets), bind))
        Fail(binder, "no memory to hold an array back from a set not taken");
      return;
    }
  refused_values::Bound(&array);
  array.SetDim(BoundSet(given)...);
}

template <class Self, class Array, class Attribute>
void BindOver(Self&, Array&, const Attribute&) {}
// Whether a set of a dimension is there to bind over: a structure's once
// its reference names one that is set up.
template <class Self, class Set>
bool Named(Self&, const Set&) {
  return true;
}
template <class Self, auto Reference, auto Set>
bool Named(Self& self, const StructureSet<Reference, Set>*) {
  return *(self.*Reference).v() != '\0' && !NamesStructureNotSetUp(self.*Reference);
}

template <class Self, class Array, auto... Sets>
void BindOver(Self& self, Array& array, Dimension<Sets...>) {
  if ((Named(self, Sets) && ...)) Bind(self, array, DimensionSet(self, Sets)...);
}

// The Dimension among a row's attributes; Dimension<> where there is none.
template <class... Attributes>
struct DimensionOf {
  using type = Dimension<>;
};
template <auto... Sets, class... Rest>
struct DimensionOf<Dimension<Sets...>, Rest...> {
  using type = Dimension<Sets...>;
};
template <class First, class... Rest>
struct DimensionOf<First, Rest...> : DimensionOf<Rest...> {};

// Binds `array` over the sets its row names; rows without KZ_DIM bind nothing.
template <class Self, class Array, class... Attributes>
void BindDimension(Self& self, Array& array, const Attributes&... attributes) {
  if constexpr (!std::is_base_of_v<KZ_ExternalBase, Array>) (BindOver(self, array, attributes), ...);
}

// ---- bound rows
//
// One list serves a form that owns its state and the external-bound form that
// reaches part of it through references its holder links:
//
//   #define KZ_PROPS_LIQUID_MEMBERS(M) ... M(T, Bound<KZ_TEMPERATURE>) ...
//   #define KZ_PROPS_LIQUID_EXT_MEMBERS(M) KZ_PROPS_LIQUID_MEMBERS(KZ_BOUND_FORM(M))
//
// The first declares T a KZ_TEMPERATURE, the second a
// KZ_External<KZ_TEMPERATURE>, registered without the row's description and
// bound over no sets. The bound form's bound rows are registered with the
// external references, right after the globals and sorted by name ignoring
// case; every other row keeps its place (InRegistrationOrder). The form
// declares kBound true, which the protocol checks.

// Only a mark: the member is T, or in a bound list a reference to a Linked
// (T unless a bound form reaches an object of another type, written through
// an alias: using LiquidFraction = Bound<KZ_NOTYPE, KZ_LIQFRACTION>).
template <class T, class Linked = T>
struct Bound;

template <class Listed, bool boundList>
struct FormMemberOf {
  using type = Listed;
};
template <class T, class Linked>
struct FormMemberOf<Bound<T, Linked>, false> {
  using type = T;
};
template <class T, class Linked>
struct FormMemberOf<Bound<T, Linked>, true> {
  using type = KZ_External<Linked>;
};
template <class Listed, bool boundList>
using FormMember = typename FormMemberOf<Listed, boundList>::type;

// The attribute a bound list gives each row: only Bound<T> rows are bound.
template <class Listed>
struct BoundRowMark {};
template <class Listed>
constexpr void ApplyAttribute(MemberRow&, BoundRowMark<Listed>) {}
template <class T, class Linked>
constexpr void ApplyAttribute(MemberRow& row, BoundRowMark<Bound<T, Linked>>) {
  row.bound = true;
}

// ---- rows

template <class T>
struct PointerToMember;
template <class C, class M>
struct PointerToMember<M C::*> {
  using Owner = C;
  using Type = M;
};

// The structure type a global-structure reference names; void for any
// other member.
template <class Member>
struct StructureOf {
  using type = void;
};
template <class S>
struct StructureOf<KZ_GLOBALSTRUCTUREREFNAME<S>> {
  using type = S;
};

// The reference `Member` of `self` where it names a structure whose
// assignments have not run (NamesStructureNotSetUp); else null.
template <auto Member>
const KZ_GlobalStructureRefBase* StructureNotSetUp(void* self) {
  using Owner = typename PointerToMember<decltype(Member)>::Owner;
  auto& reference = static_cast<Owner*>(self)->*Member;
  return NamesStructureNotSetUp(reference) ? &reference : nullptr;
}

template <auto Member>
const void* MemberAddress(const void* self) {
  return &(static_cast<const typename PointerToMember<decltype(Member)>::Owner*>(self)->*Member);
}

template <auto Member>
KZ_Containable* RegisterMember(void* self, const MemberRow& row) {
  auto* owner = static_cast<typename PointerToMember<decltype(Member)>::Owner*>(self);
  return (owner->*Member).AddProperty(owner, row.name, row.description, row.direction, false);
}

// ---- checked values
//
// M(ICFG, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber): an integer
// parameter within its Bounds, or an integer set whose elements are;
// KZ_BOUNDS_BY(kCount, InputBounds), a count within the bounds its type's
// statements give it by its own input;
// M(ACTIVEPHASE, KZ_STRINGSET, Among{...}): a set naming only the elements
// listed, or a text that is one of them; OfOption{"SEGMENTS"}, only what the
// option holds; OfComponents(), only components of the owner's list, or a
// text that names one (the water's, WATERID); KZ_OF(RXNSET), only names
// that another member's set holds (RXNLIST's reactions), and KZ_OF(RXNSET,
// &KZ_CSTOICHPARAM::ACTIVERXN) on an array of records, only such names in
// each record's member (CSTOICH's); kAnyNames, any names, no more of them
// than a range may hold. The member is own, a global or an
// external reference, or an own array of such values over the sets of its
// KZ_DIM, each element checked. A row names one check at most; the protocol
// runs them before the type's statements: a value outside is refused, and the
// type builds on the value the member had before (types/checked_values.h).

// KZ_OF(SET): the names within another member's set, SET, of the type;
// KZ_OF(SET, &RECORD::FIELD) on an array of records, those its records'
// member FIELD holds.
template <auto Set, auto Field = nullptr>
struct OfMember {
  const char* name;
};
#define KZ_OF(SET, ...) \
  OfMember<&KzSelf::SET __VA_OPT__(, ) __VA_ARGS__> { #SET }

template <auto Set>
const KZ_Set& MemberSetOf(void* self) {
  auto& owner = *static_cast<typename PointerToMember<decltype(Set)>::Owner*>(self);
  return DimensionSet(owner, Set);
}
template <auto Set, auto Field>
constexpr void ApplyAttribute(MemberRow& row, OfMember<Set, Field> of) {
  row.ofMember = of.name;
  row.ofMemberSet = &MemberSetOf<Set>;
}

// The record member an OfMember among a row's attributes checks in each
// element; nullptr where the elements themselves are checked.
template <class... Attributes>
struct RecordFieldOf {
  static constexpr std::nullptr_t value = nullptr;
};
template <auto Set, auto Field, class... Rest>
struct RecordFieldOf<OfMember<Set, Field>, Rest...> {
  static constexpr auto value = Field;
};
template <class First, class... Rest>
struct RecordFieldOf<First, Rest...> : RecordFieldOf<Rest...> {};

template <class Attribute>
inline constexpr bool kOfMember = false;
template <auto Set, auto Field>
inline constexpr bool kOfMember<OfMember<Set, Field>> = true;

// OwnBounds(): a count whose type's statements give it bounds (its LOWER
// and UPPER); a bound the user gives it is the type's own.
struct OwnBounds {};
constexpr void ApplyAttribute(MemberRow& row, OwnBounds) { row.ownBounds = true; }

// KZ_BOUNDS_BY(BOUNDS, FUNCTION): a count within BOUNDS that its type's
// statements bound by its own input (the logic gate's NINPUTS, by its gate
// type): the member template FUNCTION of the type, given a reader, answers
// the bounds of an instance, those its statements give it within BOUNDS.
// Those that narrow BOUNDS are the type's own.
template <auto Function>
struct BoundsBy {
  Bounds bounds;
};
#define KZ_BOUNDS_BY(BOUNDS, FUNCTION) \
  BoundsBy<&KzSelf::template FUNCTION<Assigner>> { BOUNDS }

template <auto Function>
Bounds TypeBounds(void* self, Assigner& a) {
  return (static_cast<typename PointerToMember<decltype(Function)>::Owner*>(self)->*Function)(a);
}
template <auto Function>
constexpr void ApplyAttribute(MemberRow& row, BoundsBy<Function> by) {
  row.bounds = by.bounds;
  row.boundsOf = &TypeBounds<Function>;
}

template <class Attribute>
inline constexpr bool kBoundsBy = false;
template <auto Function>
inline constexpr bool kBoundsBy<BoundsBy<Function>> = true;

template <class Attribute>
inline constexpr bool kCheck =
    std::is_same_v<Attribute, Bounds> || kBoundsBy<Attribute> || std::is_same_v<Attribute, Among> ||
    std::is_same_v<Attribute, OfOption> || std::is_same_v<Attribute, OfComponents> || kOfMember<Attribute> ||
    std::is_same_v<Attribute, AnyNames>;

// KZ_<ARRAY>_SET<k>, k one or more digits.
constexpr bool IsIndexSetName(const char* name) {
  if (name[0] != 'K' || name[1] != 'Z' || name[2] != '_') return false;
  const char* end = name;
  while (*end) ++end;
  const char* digits = end;
  while (digits > name && digits[-1] >= '0' && digits[-1] <= '9') --digits;
  return digits < end && digits - name > 7 && digits[-4] == '_' && digits[-3] == 'S' && digits[-2] == 'E' &&
         digits[-1] == 'T';
}

template <auto Member, class... Attributes>
constexpr MemberRow MakeMemberRow(const char* name, Attributes... attributes) {
  using Type = typename PointerToMember<decltype(Member)>::Type;
  MemberRow row;
  row.name = name;
  row.kind = std::is_base_of_v<KZ_GlobalBase, Type>     ? MemberKind::kGlobal
             : std::is_base_of_v<KZ_ExternalBase, Type> ? MemberKind::kExternal
                                                        : MemberKind::kOther;
  row.indexSet = IsIndexSetName(name);
  row.registrar = &RegisterMember<Member>;
  row.address = &MemberAddress<Member>;
  static_assert((int(kCheck<Attributes>) + ... + 0) <= 1,
                "a row names one check of its value at most: Bounds, KZ_BOUNDS_BY, Among, OfOption, OfComponents, "
                "KZ_OF or kAnyNames (member_list.h)");
  if constexpr ((kCheck<Attributes> || ...)) {
    using Dimensions = typename DimensionOf<Attributes...>::type;
    static_assert(!std::is_base_of_v<KZ_Matrix, Type> || !std::is_same_v<Dimensions, Dimension<>>,
                  "a check on an array checks its elements over the sets of its KZ_DIM (member_list.h)");
    constexpr bool ofRecords = !std::is_same_v<decltype(RecordFieldOf<Attributes...>::value), const std::nullptr_t>;
    constexpr bool ofMember = (kOfMember<Attributes> || ...);
    row.check = &CheckValues<Member, Dimensions, RecordFieldOf<Attributes...>::value, ofMember>;
    row.ofRecords = ofRecords;
    if constexpr (!ofRecords && !std::is_same_v<Dimensions, Dimension<>> && !std::is_base_of_v<KZ_ExternalBase, Type>)
      row.checkMadeSince = &CheckElementsMadeSince<Member, Dimensions, ofMember>;
  }
  static_assert(!(std::is_same_v<Attributes, AtLastIndex> || ...) ||
                    ((kCheck<Attributes> || ...) && std::is_base_of_v<KZ_Matrix, Type>),
                "AtLastIndex narrows the check of an array's elements (member_list.h)");
  if constexpr (((std::is_same_v<Attributes, InPort> || std::is_same_v<Attributes, OutPort>) || ...))
    row.check = &CheckPortList<Member>;
  // Only a checked member's class is looked into: an array's elements may
  // be of a type this source knows by name only.
  if constexpr ((kCheck<Attributes> || ...) && !std::is_base_of_v<KZ_Matrix, Type>)
    row.checkedBeforeBinding = std::is_base_of_v<KZ_Set, typename ValueClassOf<Type>::type>;
  if constexpr ((std::is_same_v<Attributes, StatementsDecide> || ...)) {
    static_assert(std::is_base_of_v<KZ_Set, Type>, "kDerived marks an own set (member_list.h)");
    row.await = &AwaitDecision<Member, false>;
  }
  if constexpr ((kIsDerivedIn<Attributes> || ...)) {
    static_assert(std::is_base_of_v<KZ_Set, Type>, "kDerivedIn marks an own set (member_list.h)");
    row.await = &AwaitDecisionIn<Member, DerivingType<Attributes...>::value>;
  }
  if constexpr ((std::is_same_v<Attributes, HolderChecks> || ...)) {
    static_assert(std::is_base_of_v<KZ_Set, Type>, "kHolderChecks marks an own set (member_list.h)");
    row.await = &AwaitDecision<Member, true>;
  }
  if constexpr (!std::is_void_v<typename StructureOf<Type>::type>) row.structureNotSetUp = &StructureNotSetUp<Member>;
  using Owner = typename PointerToMember<decltype(Member)>::Owner;
  using BoundOver = typename DimensionOf<Attributes...>::type;
  if constexpr (!std::is_same_v<BoundOver, Dimension<>> && !std::is_base_of_v<KZ_ExternalBase, Type>)
    row.boundSets = &BoundSets<Owner, BoundOver>::Of;
  (ApplyAttribute(row, attributes), ...);
  if (row.bound) row.description = nullptr;
  return row;
}

// The data member, the registration row and the dimensions of one list
// entry; the _BOUND forms are those of a list declared bound.
#define KZ_MEMBER_FIELD(NAME, TYPE, ...) FormMember<TYPE, false> NAME = MakeMember<FormMember<TYPE, false>>();
#define KZ_MEMBER_ROW(NAME, TYPE, ...) MakeMemberRow<&KzSelf::NAME>(#NAME __VA_OPT__(, ) __VA_ARGS__),
#define KZ_MEMBER_DIMENSION(NAME, TYPE, ...) BindDimension(*this, NAME __VA_OPT__(, ) __VA_ARGS__);
#define KZ_MEMBER_FIELD_BOUND(NAME, TYPE, ...) FormMember<TYPE, true> NAME = MakeMember<FormMember<TYPE, true>>();
#define KZ_MEMBER_ROW_BOUND(NAME, TYPE, ...) KZ_MEMBER_ROW(NAME, TYPE, BoundRowMark<TYPE>() __VA_OPT__(, ) __VA_ARGS__)
#define KZ_MEMBER_DIMENSION_BOUND KZ_MEMBER_DIMENSION

// The list macro M of the protocol, for a list declared bound.
#define KZ_BOUND_FORM(M) M##_BOUND

// ---- the order check

constexpr int CompareNamesIgnoringCase(const char* a, const char* b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  for (;; ++a, ++b) {
    const int x = static_cast<unsigned char>(lower(*a));
    const int y = static_cast<unsigned char>(lower(*b));
    if (x != y || x == 0) return x - y;
  }
}

// Whether `set` is KZ_<array>_SET<k>.
constexpr bool IndexesArray(const char* set, const char* array) {
  const char* s = set + 3;
  while (*array && *s == *array) ++s, ++array;
  return *array == 0 && s[0] == '_' && s[1] == 'S' && s[2] == 'E' && s[3] == 'T' && s[4] >= '0' && s[4] <= '9';
}

// The position (from 0) of the first row out of member order, -1 when none
// is: global references come first, then external references, each group
// sorted ignoring case, then the rest; an index set follows its array (or
// a sibling set); only own members are ports.
constexpr int FirstMisplacedMember(const MemberRow* rows) {
  MemberKind group = MemberKind::kGlobal;
  const char* previous = nullptr;  // in the same group
  const char* array = nullptr;     // the last row that is not an index set
  for (const MemberRow* row = rows; row->name; ++row) {
    const int position = static_cast<int>(row - rows);
    if (row->kind < group) return position;
    if (row->kind != group) previous = nullptr;
    group = row->kind;
    if (group != MemberKind::kOther && previous && CompareNamesIgnoringCase(previous, row->name) >= 0) return position;
    previous = row->name;
    if (row->hostPortType >= 0 && group != MemberKind::kOther) return position;
    if (!row->indexSet)
      array = row->name;
    else if (!array || !IndexesArray(row->name, array))
      return position;
  }
  return -1;
}

// The listed rows (ending in the empty row) in registration order: the bound
// rows, sorted by name ignoring case, right after the leading globals; the
// others in list order.
template <std::size_t N>
constexpr std::array<MemberRow, N> InRegistrationOrder(const MemberRow (&listed)[N]) {
  std::array<MemberRow, N> rows{};
  std::size_t n = 0;
  const MemberRow* row = listed;
  for (; row->name && row->kind == MemberKind::kGlobal; ++row) rows[n++] = *row;
  const std::size_t firstBound = n;
  for (const MemberRow* bound = row; bound->name; ++bound) {
    if (!bound->bound) continue;
    std::size_t at = n++;
    for (; at > firstBound && CompareNamesIgnoringCase(rows[at - 1].name, bound->name) > 0; --at)
      rows[at] = rows[at - 1];
    rows[at] = *bound;
  }
  for (; row->name; ++row)
    if (!row->bound) rows[n++] = *row;
  return rows;
}

// Whether any listed row is bound.
constexpr bool HasBoundRows(const MemberRow* rows) {
  for (const MemberRow* row = rows; row->name; ++row)
    if (row->bound) return true;
  return false;
}

// Registers the members of `self` in member order, each array's index sets
// just before it; a port is then marked with its host port type, and a
// member with an externals map gets it.
inline void RegisterMembers(void* self, const MemberRow* rows) {
  for (const MemberRow* row = rows; row->name; ++row) {
    if (row->indexSet) continue;
    for (const MemberRow* set = row + 1; set->name && set->indexSet; ++set) set->registrar(self, *set);
    KZ_Containable* registered = row->registrar(self, *row);
    if (row->hostPortType >= 0) static_cast<KZ_Type*>(registered)->HostPortType(KZ_HostPortType(row->hostPortType));
    if (row->externalsMap) registered->ExternalsMap(row->externalsMap);
  }
}
