// A form of a variant family: a model type with a member list of its own
// whose operations are all its family's, written once over the form. The
// family lists the operations every form has, each with the function
// template it forwards to: A(Self, Operation, Function) an assignment
// operation (GlobalDefaults, IndexSets, Statements), E(Self, Function) the
// equation section.
//
//   #define KZ_NAMED_COMPOSITION_OPERATIONS(A, E, Self)
//     A(Self, Statements, NamedCompositionStatements) E(Self, NamedCompositionEquations)
//
// and a form is one line in its header, after its member list, and one in
// its .cpp:
//
//   KZ_FORM(ASSAY, NAMED_COMPOSITION)          // class KZ_ASSAY
//   KZ_DEFINE_FORM(ASSAY, NAMED_COMPOSITION)   // "Model ASSAY\tV7.2", the operations
//
// A family whose forms differ gives each one its value of the family's
// enumeration as `kForm`, which the family's functions read, and from which
// the form's kBound and kEntropy follow:
// KZ_FORM(PROPS_FLASH2_EXT, FLASH2, Flash2Form::kBound).
#pragma once
#include "types/protocol.h"

#define KZ_FORM(NAME, FAMILY, ...)                       \
  class TAVRELO_API KZ_##NAME : public KZ_GENERICMODEL { \
    KZ_FORM_MEMBERS(NAME, FAMILY, __VA_ARGS__)           \
  };

// The class body of a form, for one that declares members of its own after it.
#define KZ_FORM_MEMBERS(NAME, FAMILY, ...)                                                                 \
  KZ_GENERATED_TYPE(KZ_##NAME, KZ_GENERICMODEL)                                                            \
  __VA_OPT__(static constexpr auto kForm = __VA_ARGS__; static constexpr bool kBound = IsBoundForm(kForm); \
             static constexpr bool kEntropy = IsEntropyForm(kForm);)                                       \
  KZ_##FAMILY##_OPERATIONS(KZ_DECLARE_ASSIGNMENTS, KZ_DECLARE_EQUATIONS, )

#define KZ_DEFINE_FORM(NAME, FAMILY)                                              \
  const char* KZ_##NAME::KZ_ContainerId() { return "Model " #NAME "\tV7.2"; }     \
  KZ_##FAMILY##_OPERATIONS(KZ_DEFINE_ASSIGNMENTS, KZ_DEFINE_EQUATIONS, KZ_##NAME) \
      KZ_DEFINE_PROTOCOL(KZ_##NAME, KZ_GENERICMODEL)

// Each operation declared in the class and forwarded to the family.
#define KZ_DECLARE_ASSIGNMENTS(Self, Operation, Function) void Operation(Assigner& a);
#define KZ_DECLARE_EQUATIONS(Self, Function) \
  template <class Walk>                      \
  void EquationSection(Walk& w);
#define KZ_DEFINE_ASSIGNMENTS(Self, Operation, Function) \
  void Self::Operation(Assigner& a) { Function(*this, a); }
#define KZ_DEFINE_EQUATIONS(Self, Function) \
  template <class Walk>                     \
  void Self::EquationSection(Walk& w) {     \
    Function(*this, w);                     \
  }

// Whether a form is its family's external-bound form, or its entropy form:
// what only some forms have is written under `if constexpr (M::kBound)` or
// `(M::kEntropy)`, so that the others never name the members.
template <class Form>
constexpr bool IsBoundForm(Form form) {
  if constexpr (requires { Form::kBound; })
    return form == Form::kBound;
  else
    return false;
}
template <class Form>
constexpr bool IsEntropyForm(Form form) {
  if constexpr (requires { Form::kEntropy; })
    return form == Form::kEntropy;
  else
    return false;
}
