// What every generated model, stream, port and structure type does, written
// once. A type writes its member list, its assignments and its equations once
// each; the operations below run them. types/README.md is the guide.
//
//   #define KZ_WORKSTREAM_MEMBERS(M) M(IN_WS, KZ_WORKPORT, "Input, (Optional)", InPort(2)) ...
//   class TAVRELO_API KZ_WORKSTREAM : public KZ_GENERICSTREAM {
//     KZ_GENERATED_TYPE(KZ_WORKSTREAM, KZ_GENERICSTREAM)
//     void Statements(Assigner& a);
//     template <class Walk> void EquationSection(Walk& w);
//   };
//
// and in its .cpp: KZ_ContainerId, the descriptions it declared, then
// KZ_DEFINE_PROTOCOL(KZ_WORKSTREAM, KZ_GENERICSTREAM).
#pragma once
#include <concepts>
#include <string>

#include "frame/api.h"
#include "kz_model.h"
#include "types/assigner.h"
#include "types/call_arguments.h"
#include "types/checked_values.h"
#include "types/linked.h"
#include "types/member_list.h"
#include "types/refused_values.h"
#include "types/set_membership.h"
#include "types/walkers.h"

// SetDims of a generated type, and Components, its own component list as a
// set of a row's KZ_DIM: the arrays of its member list, then those of
// RecordDims, then the base's.
#define KZ_GENERATED_DIMENSIONS \
  void SetDims() override;      \
  static constexpr OwnComponentList Components{};
#define KZ_DEFINE_DIMENSIONS(Self, Base)                                               \
  void Self::SetDims() {                                                               \
    using KzSelf [[maybe_unused]] = Self;                                              \
    SetsMayChange();                                                                   \
    DecideSets(*this);                                                                 \
    Self##_MEMBERS(KZ_MEMBER_DIMENSION) Protocol<Self, Base>::SetDimsAfterList(*this); \
  }

// The operations of a generated type, its members from Self_MEMBERS, and the
// object tail of its class level.
#define KZ_GENERATED_TYPE(Self, Base)                                                                 \
 public:                                                                                              \
  using KzBase = Base;                                                                                \
  Self();                                                                                             \
  explicit Self(bool complete);                                                                       \
  ~Self() override;                                                                                   \
  TAVRELO_INLINE_API Self& operator=(const Self&) = default;                                          \
  TAVRELO_INLINE_API Self& operator*() { return *this; }                                              \
  static const char* KZ_ContainerId();                                                                \
  static void DecideSets(Self& self);                                                                 \
  static void CheckRecords(Self& self, Assigner& a);                                                  \
  static const KZ_GlobalStructureRefBase* StructureNotSetUp(Self& self);                              \
  void Construct();                                                                                   \
  long ExecuteAssignments0(int level, int context, long);                                             \
  TAVRELO_INLINE_API const char* KZ_DefaultDESCRIPTION() const override { return KZ_ContainerId(); }  \
  KZ_GENERATED_DIMENSIONS                                                                             \
  bool ContainerDerivesFrom(const char* name) const override;                                         \
  int JacPattern(int*& rows, int*& cols, KZ_EquationType** types) override;                           \
  TAVRELO_INLINE_API int Jacobian(double*, int, int) override { return 0; }                           \
  TAVRELO_INLINE_API int Residuals(double*, int, int) override { return 0; }                          \
  TAVRELO_INLINE_API long ExecuteAssignments(int level, int context) override {                       \
    return ExecuteAssignments0(level, context, 0);                                                    \
  }                                                                                                   \
  int SetUpEquations() override;                                                                      \
  Self##_MEMBERS(KZ_MEMBER_FIELD) int m_firstBlock = 0;                                               \
  int m_localEqnCount = 0;                                                                            \
  int m_localNonZeroCount = 0;                                                                        \
  unsigned long long m_elementsMadeBeforeRun = 0;                                                     \
  /* Whether the assignments ran; a reference, where the last run met one naming a structure whose */ \
  /* assignments had not run (StructureNotSetUp) */                                                   \
  bool m_assignmentsRan = false;                                                                      \
  const KZ_GlobalStructureRefBase* m_structureNotSetUp = nullptr;

// The one-element set {1} when `condition` holds, else the empty set: the
// internal index set of a conditional member, and the loop over it.
inline KZ_IntSetValue OneIf(bool condition) { return KZ_IntSetValue(1, condition ? 1 : 0); }

// Whether a text equals a literal, ignoring case.
inline bool TextIs(const char* text, const char* literal) { return YWValue::CompareCI(text, literal) == 0; }

// Whether T itself, not a base, declares a description: a type that has no
// global defaults, index sets, statements or equations says nothing.
template <class T>
concept DeclaresOwnGlobalDefaults = requires {
  { &T::GlobalDefaults } -> std::same_as<void (T::*)(Assigner&)>;
};
template <class T>
concept DeclaresOwnIndexSets = requires {
  { &T::IndexSets } -> std::same_as<void (T::*)(Assigner&)>;
};
template <class T>
concept DeclaresOwnStatements = requires {
  { &T::Statements } -> std::same_as<void (T::*)(Assigner&)>;
};
template <class T>
concept DeclaresOwnRecordDims = requires {
  { &T::RecordDims } -> std::same_as<void (T::*)()>;
};
template <class T>
concept DeclaresOwnChecksAfterTheRuns = requires {
  { &T::ChecksAfterTheRuns } -> std::same_as<void (T::*)(Assigner&)>;
};
template <class T, class Walk>
concept DeclaresOwnEquationSection = requires {
  { &T::template EquationSection<Walk> } -> std::same_as<void (T::*)(Walk&)>;
};

// A type's member rows, defined beside its operations and kept inside the
// library.
template <class T>
const MemberRow* MemberRowsOf();

// A list with bound rows is that of a form declaring kBound true, whose
// statements hold those members as external references.
template <class T>
constexpr bool BoundAsDeclared(const MemberRow* rows) {
  if constexpr (requires { T::kBound; })
    return T::kBound || !HasBoundRows(rows);
  else
    return !HasBoundRows(rows);
}

// What an instance of T builds that a stop leaves unbuilt (Assigner::Unbuilt),
// its library bases' levels among it.
template <class T>
constexpr unsigned UnbuiltOf() {
  unsigned unbuilt = (DeclaresOwnGlobalDefaults<T> || DeclaresOwnStatements<T> ? Assigner::kAssignments : 0u) |
                     (DeclaresOwnEquationSection<T, CountPass<T>> ? Assigner::kEquations : 0u) |
                     (DeclaresOwnIndexSets<T> ? Assigner::kIndexSets : 0u);
  if constexpr (requires { typename T::KzBase::KzBase; }) unbuilt |= UnbuiltOf<typename T::KzBase>();
  return unbuilt;
}

// The equations of `self` are refused over the structure `reference` names,
// whose assignments had not run when its own ran.
inline void RefuseStructureNotSetUp(const KZ_Containable& self, const KZ_GlobalStructureRefBase& reference) {
  TellHost(LibraryMessage::kRefusedInput, &self, &reference,
           "%s names the global structure \"%s\", which was not set up before this instance: nothing is built "
           "over it",
           MemberPath(reference, &self).text,
           Shown(static_cast<const KZ_StructureType*>(reference.Dereference())->v()).text);
}

template <class T, class Base>
struct Protocol {
  static void Construct(T& self) {
    self.Base::Construct();
    RegisterMembers(&self, MemberRowsOf<T>());
  }

  // Before any array is bound, its own or its bases': the sets of each
  // level with a check are checked, the bases' first, so that no array is
  // bound over a value refused, and a value of the user's that the
  // statements decide waits for them (refused_values.h).
  static void DecideSets(T& self) {
    if constexpr (requires { typename Base::KzBase; }) Base::DecideSets(self);
    Assigner a(self, 0, 0);
    for (const MemberRow* row = MemberRowsOf<T>(); row->name; ++row) {
      if (row->checkedBeforeBinding) row->check(&self, *row, a);
      if (row->await) row->await(&self, Decision::kBeforeBinding, nullptr);
    }
  }

  // A global-structure reference of `self`, at this level or a base's,
  // that names a structure whose assignments have not run yet: a host may
  // set an instance up before the global structures it names. Null where
  // none does.
  static const KZ_GlobalStructureRefBase* StructureNotSetUp(T& self) {
    for (const MemberRow* row = MemberRowsOf<T>(); row->name; ++row)
      if (row->structureNotSetUp)
        if (const KZ_GlobalStructureRefBase* reference = row->structureNotSetUp(&self)) return reference;
    if constexpr (requires { typename Base::KzBase; })
      return Base::StructureNotSetUp(self);
    else
      return nullptr;
  }
  // The reference that names a structure not set up when the assignments
  // last ran, or now: nothing is built over it.
  static const KZ_GlobalStructureRefBase* BuiltOverNoStructure(T& self) {
    return self.m_structureNotSetUp ? self.m_structureNotSetUp : T::StructureNotSetUp(self);
  }

  // The checks of the members of each level's arrays of records (KZ_OF with
  // a field), the bases' first.
  static void CheckRecords(T& self, Assigner& a) {
    if constexpr (requires { typename Base::KzBase; }) Base::CheckRecords(self, a);
    for (const MemberRow* row = MemberRowsOf<T>(); row->name; ++row)
      if (row->ofRecords) row->check(&self, *row, a);
  }

  // After the arrays of the member list: those over a record's sets, then
  // the base's.
  static void SetDimsAfterList(T& self) {
    if constexpr (DeclaresOwnRecordDims<T>) self.RecordDims();
    self.Base::SetDims();
  }

  static bool DerivesFrom(const T& self, const char* name) {
    return YWValue::CompareCI(T::KZ_ContainerId(), name) == 0 || self.Base::ContainerDerivesFrom(name);
  }

  // The checks of the rows, then the global defaults, then two passes over
  // the internal index sets with the type's other statements in the first
  // pass only. A value a row refuses is replaced before any statement reads
  // it, and the assignments of the run give it their values. An instance
  // that cannot be built stops there, and builds nothing more: its internal
  // index sets, and those of its bases, are given empty, so that it sizes no
  // sub-model (types/refused_values.h).
  static long ExecuteAssignments(T& self, int level, int context) {
    SetsMayChange();
    ForgetTold(self);
    // An element made from here on, by this level's statements or a base's,
    // takes the user's value after the run (CheckWhenTheRunsAreOver).
    self.m_elementsMadeBeforeRun = ElementsMade();
    const Assigner::StopWords words(self, UnbuiltOf<T>());
    refused_values::Restart(self);
    long result = self.Base::ExecuteAssignments(level - 1, context);
    Assigner a(self, level, context, {MemberRowsOf<T>(), DeclaresOwnRecordDims<T>});
    self.m_assignmentsRan = true;
    // A structure it names not set up yet: nothing of it is read, and no
    // sub-model made over it, until a run after the structure's.
    self.m_structureNotSetUp = T::StructureNotSetUp(self);
    if (self.m_structureNotSetUp) {
      EmptyIndexSets<T>(self, a);
      return result;
    }
    // Once every level ran, the records their statements made are checked,
    // before the host runs them.
    const auto checkRecordsMade = [&] {
      if (words.Outermost()) T::CheckRecords(self, a);
    };
    // Every value the rows refuse is told, also where the instance stops.
    const auto checkRows = [&] {
      for (const MemberRow* row = MemberRowsOf<T>(); row->name; ++row)
        if (row->check) row->check(&self, *row, a);
    };
    if (refused_values::Stopped(self)) {  // the base stopped, and gave its own sets empty
      try {
        checkRows();
      } catch (const Assigner::Stops&) {
      }
      EmptyIndexSets<T>(self, a);
      checkRecordsMade();
      return result;
    }
    try {
      checkRows();
      a.StopOverRefusedSets();
      if constexpr (DeclaresOwnGlobalDefaults<T>) self.GlobalDefaults(a);
      auto indexSets = [&](int pass) {
        a.SetPass(pass);
        if constexpr (DeclaresOwnIndexSets<T>) self.IndexSets(a);
      };
      indexSets(0);
      if constexpr (DeclaresOwnStatements<T>) self.Statements(a);
      for (const MemberRow* row = MemberRowsOf<T>(); row->name; ++row)
        if (row->await) row->await(&self, Decision::kStatementsRan, &a);
      indexSets(1);
    } catch (const Assigner::Stops&) {
      EmptyIndexSets<T>(self, a);
      EmptyBaseIndexSets<T>(self, level - 1, context);
    }
    checkRecordsMade();
    return result;
  }

  // A type's own internal index sets, given empty in both passes by its
  // statements for them.
  template <class Level>
  static void EmptyIndexSets(T& self, Assigner& a) {
    if constexpr (DeclaresOwnIndexSets<Level>) {
      a.EmptyIndexSets();
      for (const int pass : {0, 1}) {
        a.SetPass(pass);
        self.Level::IndexSets(a);
      }
    }
  }
  // Those of the library types `Level` derives from, which ran before it
  // stopped.
  template <class Level>
  static void EmptyBaseIndexSets(T& self, int level, int context) {
    using LevelBase = typename Level::KzBase;
    if constexpr (requires { typename LevelBase::KzBase; }) {
      Assigner a(self, level, context);
      EmptyIndexSets<LevelBase>(self, a);
      EmptyBaseIndexSets<LevelBase>(self, level - 1, context);
    }
  }

  // Once every run of the assignments is over. An element that a run makes
  // (over an internal index set, or a set the statements derive, its own
  // level's or a base's) may take the value the user gave it only after
  // that run, before the next instance runs, and a host may run no other
  // round where its index sets stay the same: the rows of the arrays that
  // made an element since the last run began check their elements once
  // more, as a run would, so that a value is checked however many rounds the
  // host runs. An element made before took its value before the run, whose
  // check read it. (A record takes its members' values as it is made, and
  // the check of them runs after the statements.) Then a set of the user's
  // that no run of the statements decided is refused; its arrays, held back,
  // would follow it, so the instance stops: it builds none of its equations.
  // Last, the type's own checks of values that must agree with elements a
  // run makes (a chemistry's salt reactions with its reactions' types).
  static void CheckWhenTheRunsAreOver(T& self) {
    const Assigner::StopWords words(self, Assigner::kEquations);
    Assigner a(self, 0, 0, {MemberRowsOf<T>(), DeclaresOwnRecordDims<T>});
    try {
      for (const MemberRow* row = MemberRowsOf<T>(); row->name; ++row)
        if (row->checkMadeSince) row->checkMadeSince(&self, *row, a, self.m_elementsMadeBeforeRun);
      for (const MemberRow* row = MemberRowsOf<T>(); row->name; ++row)
        if (row->await) row->await(&self, Decision::kEquationsSetUp, &a);
      if constexpr (DeclaresOwnChecksAfterTheRuns<T>) self.ChecksAfterTheRuns(a);
    } catch (const Assigner::Stops&) {
    }
  }

  // An instance that stopped builds no equation of its own: it fails where
  // it told why, and passes on its base's where another instance told the
  // fault it stops over. Set up again before its assignments run, as a host
  // may within one set-up, it tells no fault it told the first time.
  static int SetUpEquations(T& self) {
    SetsMayChange();
    const TellingOnce once(self);
    int n = self.Base::SetUpEquations();
    if (n < 0) return n;
    if (const KZ_GlobalStructureRefBase* reference = BuiltOverNoStructure(self)) {
      RefuseStructureNotSetUp(self, *reference);
      return -1;
    }
    if (!refused_values::Stopped(self)) CheckWhenTheRunsAreOver(self);
    const bool stopped = refused_values::Stopped(self);
    if (stopped && !refused_values::StoppedSilently(self)) return -1;
    self.m_firstBlock = KZ_ModelType::m_stLastGroup;
    self.m_localEqnCount = 0;
    CountPass<T> w(self, self.m_firstBlock, n);
    if constexpr (DeclaresOwnEquationSection<T, CountPass<T>>)
      if (!stopped) self.EquationSection(w);
    if (w.Failed()) return -1;
    self.m_localEqnCount = w.Count() - n;
    return self.SetLocalEqnCount(w.Count());
  }

  static int JacPattern(T& self, int*& rows, int*& cols, KZ_EquationType** types) {
    SetsMayChange();
    KZ_ModelExtensions& host = self;
    host.ResetExpressions();
    int counter = self.Base::JacPattern(rows, cols, types);
    if (BuiltOverNoStructure(self)) counter = -1;
    const bool stopped = refused_values::Stopped(self);
    if (counter >= 0 && stopped && !refused_values::StoppedSilently(self)) counter = -1;
    if (counter < 0) {  // a failed base pass is no starting counter
      self.m_localNonZeroCount = 0;
      return counter;
    }
    int* start = rows;
    ExpressionPass<T> w(self, host, rows, cols, counter, self.m_firstBlock);
    if constexpr (DeclaresOwnEquationSection<T, ExpressionPass<T>>)
      if (!stopped) self.EquationSection(w);
    self.m_localNonZeroCount = static_cast<int>(rows - start);
    return w.Failed() ? -1 : w.Counter();
  }
};

// Defines the protocol's operations of a type from its member list and its
// descriptions; stands after the descriptions in the type's .cpp.
#define KZ_DEFINE_PROTOCOL(Self, Base)                                                                               \
  Self::Self() : Self(true) {}                                                                                       \
  Self::Self(bool complete) : Base(false) {                                                                          \
    if (complete) Construct();                                                                                       \
  }                                                                                                                  \
  Self::~Self() {                                                                                                    \
    refused_values::Forget(*this);                                                                                   \
    ForgetTold(*this);                                                                                               \
    SetsMayChange(); /* its sets may be made again at their addresses */                                             \
  }                                                                                                                  \
  TAVRELO_EMIT_INLINE(Self, &Self::operator=, &Self::operator*)                                                      \
  template <>                                                                                                        \
  const MemberRow* MemberRowsOf<Self>() {                                                                            \
    using KzSelf [[maybe_unused]] = Self; /* a type may have no members */                                           \
    static constexpr MemberRow listed[] = {Self##_MEMBERS(KZ_MEMBER_ROW) MemberRow{}};                               \
    static constexpr auto rows = InRegistrationOrder(listed);                                                        \
    static_assert(FirstMisplacedMember(rows.data()) == -1, "a member out of order (member_list.h)");                 \
    static_assert(BoundAsDeclared<Self>(listed), "a bound member list needs kBound true (member_list.h)");           \
    return rows.data();                                                                                              \
  }                                                                                                                  \
  KZ_DEFINE_DIMENSIONS(Self, Base)                                                                                   \
  void Self::Construct() { Protocol<Self, Base>::Construct(*this); }                                                 \
  void Self::DecideSets(Self& self) { Protocol<Self, Base>::DecideSets(self); }                                      \
  void Self::CheckRecords(Self& self, Assigner& a) { Protocol<Self, Base>::CheckRecords(self, a); }                  \
  const KZ_GlobalStructureRefBase* Self::StructureNotSetUp(Self& self) {                                             \
    return Protocol<Self, Base>::StructureNotSetUp(self);                                                            \
  }                                                                                                                  \
  bool Self::ContainerDerivesFrom(const char* name) const { return Protocol<Self, Base>::DerivesFrom(*this, name); } \
  long Self::ExecuteAssignments0(int level, int context, long) {                                                     \
    return Protocol<Self, Base>::ExecuteAssignments(*this, level, context);                                          \
  }                                                                                                                  \
  int Self::SetUpEquations() { return Protocol<Self, Base>::SetUpEquations(*this); }                                 \
  int Self::JacPattern(int*& rows, int*& cols, KZ_EquationType** types) {                                            \
    return Protocol<Self, Base>::JacPattern(*this, rows, cols, types);                                               \
  }

// A part of a large equation section kept in a file of its own: a member
// template of the type, declared in its header, defined in that file and
// compiled there for both equation passes.
#define KZ_EQUATION_PART(Self, Part)          \
  template void Self::Part(CountPass<Self>&); \
  template void Self::Part(ExpressionPass<Self>&);
