// What every generated model, stream, port and structure type does, written
// once. A type declares its members in member order, lists them in a member
// table, and describes its assignments and equations once; the operations of
// the protocol below run those descriptions.
//
//   class KZ_WORKSTREAM : public KZ_GENERICSTREAM {
//     KZ_GENERATED_TYPE(KZ_WORKSTREAM, KZ_GENERICSTREAM)
//    public:
//     KZ_MEMBER(IN_WS, KZ_WORKPORT);
//     ...
//     KZ_TYPE_TAIL
//   };
//
// and in its .cpp: KZ_ContainerId, Members() (the member table), SetDims and
// the descriptions GlobalDefaults, IndexSets, Statements and EquationSection, then
// KZ_DEFINE_PROTOCOL(KZ_WORKSTREAM, KZ_GENERICSTREAM) for the rest.
#pragma once
#include <type_traits>

#include "kz_model.h"
#include "types/assigner.h"
#include "types/member_table.h"
#include "types/walkers.h"

// Members that take the complete flag are built complete; arrays, references,
// integer sets and component lists with their default constructors.
template <class T>
T MakeMember() {
  if constexpr (std::is_constructible_v<T, bool>)
    return T(true);
  else
    return T();
}

// Declares a member of a generated type: KZ_MEMBER(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>).
#define KZ_MEMBER(NAME, ...) __VA_ARGS__ NAME = MakeMember<__VA_ARGS__>()

#define KZ_GENERATED_TYPE(Self, Base)                                                    \
 public:                                                                                 \
  explicit Self(bool complete = true);                                                   \
  Self& operator=(const Self&) = default;                                                \
  Self& operator*() { return *this; }                                                    \
  static const char* KZ_ContainerId();                                                   \
  void Construct();                                                                      \
  long ExecuteAssignments0(int level, int context, long);                                \
  void SetDims() override;                                                               \
  const char* KZ_DefaultDESCRIPTION() const override { return KZ_ContainerId(); }        \
  bool ContainerDerivesFrom(const char* name) const override;                            \
  int JacPattern(int*& rows, int*& cols, KZ_EquationType** types) override;              \
  int Jacobian(double*, int, int) override { return 0; }                                 \
  int Residuals(double*, int, int) override { return 0; }                                \
  long ExecuteAssignments(int level, int context) override {                             \
    return ExecuteAssignments0(level, context, 0);                                       \
  }                                                                                      \
  int SetUpEquations() override;                                                         \
  template <class A>                                                                     \
  void GlobalDefaults(A& a);                                                             \
  template <class A>                                                                     \
  void IndexSets(A& a);                                                                  \
  template <class A>                                                                     \
  void Statements(A& a);                                                                 \
  template <class Walk>                                                                  \
  void EquationSection(Walk& w);                                                                  \
  static MemberList Members();

// The object tail of every class level.
#define KZ_TYPE_TAIL              \
  int m_firstBlock = 0;           \
  int m_localEqnCount = 0;        \
  int m_localNonZeroCount = 0;

template <class T, class Base>
struct Protocol {
  static void Construct(T& self) {
    self.Base::Construct();
    RegisterMembers(&self, T::Members());
  }

  static bool DerivesFrom(const T& self, const char* name) {
    return CompareNoCase(T::KZ_ContainerId(), name) == 0 || self.Base::ContainerDerivesFrom(name);
  }

  // Global defaults, then two passes over the internal index sets with the
  // type's other statements in the first pass only.
  static long ExecuteAssignments(T& self, int level, int context) {
    long result = self.Base::ExecuteAssignments(level - 1, context);
    Assigner a(self, level, context);
    self.GlobalDefaults(a);
    for (int pass = 0;; pass = 1) {
      a.SetPass(pass);
      self.IndexSets(a);
      if (pass != 0) return result;
      self.Statements(a);
    }
  }

  static int SetUpEquations(T& self) {
    int n = self.Base::SetUpEquations();
    if (n < 0) return n;
    self.m_firstBlock = KZ_ModelType::m_stLastGroup;
    self.m_localEqnCount = 0;
    CountPass<T> w(self, self.m_firstBlock, n);
    self.EquationSection(w);
    self.m_localEqnCount = w.Count() - n;
    return self.SetLocalEqnCount(w.Count());
  }

  static int JacPattern(T& self, int*& rows, int*& cols, KZ_EquationType** types) {
    KZ_ModelExtensions& host = self;
    host.ResetExpressions();
    int counter = self.Base::JacPattern(rows, cols, types);
    if (counter < 0) {  // a failed base pass is no starting counter
      self.m_localNonZeroCount = 0;
      return counter;
    }
    int* start = rows;
    ExpressionPass<T> w(self, host, rows, cols, counter, self.m_firstBlock);
    self.EquationSection(w);
    self.m_localNonZeroCount = static_cast<int>(rows - start);
    return w.Counter();
  }
};

// Defines the protocol's operations of a type from its descriptions.
#define KZ_DEFINE_PROTOCOL(Self, Base)                                                       \
  Self::Self(bool complete) : Base(false) {                                                  \
    if (complete) Construct();                                                               \
  }                                                                                          \
  void Self::Construct() { Protocol<Self, Base>::Construct(*this); }                         \
  bool Self::ContainerDerivesFrom(const char* name) const {                                  \
    return Protocol<Self, Base>::DerivesFrom(*this, name);                                   \
  }                                                                                          \
  long Self::ExecuteAssignments0(int level, int context, long) {                             \
    return Protocol<Self, Base>::ExecuteAssignments(*this, level, context);                  \
  }                                                                                          \
  int Self::SetUpEquations() { return Protocol<Self, Base>::SetUpEquations(*this); }         \
  int Self::JacPattern(int*& rows, int*& cols, KZ_EquationType** types) {                    \
    return Protocol<Self, Base>::JacPattern(*this, rows, cols, types);                       \
  }
