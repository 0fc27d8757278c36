// A procedure declaration as the host sees it: its template arguments, its
// routine, its component list, the options it declares, its descriptor tables
// and the mode its callers build it with, gathered from the class and from a
// counting object of it. Tables of expected facts compare against it as a whole.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "kz_procedure.h"
#include "procedures/declarations.h"

// The options a declaration declares, one bit each, as its row names them.
enum DeclarationOption : unsigned {
  kPrecall = 1,
  kPostcall = 2,
  kPresetOutputs = 4,
  kPostsetInputs = 8,
  kAlwaysCall = 16,
  kReturnsDerivatives = 32,
};

struct DeclarationFacts {
  int inputs = 0, outputs = 0, dims = 0;
  char convention = '?';  // 'F' or 'C'
  int version = 0;
  std::string library, symbol;
  bool takesList = false;  // built with a component list, which it answers
  unsigned options = 0;    // DeclarationOption bits
  std::vector<int> isVar, nDims, types;
  int callerMode = 0;
  bool served = true;  // the stand-in library serves the routine at its version
  bool operator==(const DeclarationFacts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const DeclarationFacts& d);

// What a declaration's class answers without an object: gathered by the thin
// template below, checked and described by one function.
struct DeclarationClass {
  DeclarationFacts templateArguments;
  bool takesList;
  bool ownPrecall, ownPostcall;                 // declared by the class, not the host base's
  bool createsDerivatives, negatesDerivatives;  // likewise
  bool postsetInputs, alwaysCall, returnsDerivatives;
  int inputArgs, outputArgs, totalArgs;
  bool (*isVariableInput)(int);
  int (*dimensions)(int);
  int (*type)(int);
};

// Describes a declaration from its class and a counting object built as its
// callers build it (`presetOutputs` is that object's answer), and checks what
// holds for every declaration.
DeclarationFacts DescribeDeclaration(const DeclarationClass& c, KZ_ProcedureType& call, bool presetOutputs,
                                     KZ_COMPONENTLISTNAME* list);

// The template arguments, from the one template instance the class derives from.
template <class D, int NIN, int NOUT, int NDIMS, class BASE, int VER>
DeclarationFacts DeclarationTemplateArguments(const KZ_ProcedureTemplate<D, NIN, NOUT, NDIMS, BASE, VER>*) {
  static_assert(std::is_same_v<BASE, KZ_ProcedureType_F> || std::is_same_v<BASE, KZ_ProcedureType_C>);
  DeclarationFacts d;
  d.inputs = NIN;
  d.outputs = NOUT;
  d.dims = NDIMS;
  d.convention = std::is_same_v<BASE, KZ_ProcedureType_C> ? 'C' : 'F';
  d.version = VER;
  return d;
}

// Describes D from a counting object built as its callers build it (with
// `list` where it takes one).
template <class D>
DeclarationFacts DescribeDeclaration(KZ_COMPONENTLISTNAME* list) {
  constexpr bool takesList = std::is_constructible_v<D, bool, int, KZ_COMPONENTLISTNAME*>;
  const DeclarationClass c{
      DeclarationTemplateArguments(static_cast<const D*>(nullptr)),
      takesList,
      !std::is_same_v<decltype(&D::Precall), decltype(&KZ_ProcedureType::Precall)>,
      !std::is_same_v<decltype(&D::Postcall), decltype(&KZ_ProcedureType::Postcall)>,
      !std::is_same_v<decltype(&D::CreateDerivatives), decltype(&KZ_ProcedureType::CreateDerivatives)>,
      !std::is_same_v<decltype(&D::NegateDerivatives), decltype(&KZ_ProcedureType::NegateDerivatives)>,
      D::PostsetInputs(),
      D::AlwaysCall(),
      D::ReturnsDerivatives(),
      D::InputArgs(),
      D::OutputArgs(),
      D::TotalArgs(),
      &D::IsVariableInput,
      &D::Dimensions,
      &D::Type};
  if constexpr (takesList) {
    D call(true, CallerMode<D>::value, list);
    return DescribeDeclaration(c, call, call.PresetOutputs(), list);
  } else {
    D call(true, CallerMode<D>::value);
    return DescribeDeclaration(c, call, call.PresetOutputs(), list);
  }
}

// What a declaration says of its arguments and its calls, beside its routine
// (its template arguments, library and symbol, which a table of their own
// checks): whether it takes a component list, its options, its descriptor
// tables and the mode its callers build it with.
struct DeclarationDescriptors {
  bool takesList = false;
  unsigned options = 0;
  std::vector<int> isVar, nDims, types;
  int callerMode = 0;
  bool served = true;
  bool operator==(const DeclarationDescriptors&) const = default;
};
DeclarationDescriptors DescriptorsOf(const DeclarationFacts& d);
std::ostream& operator<<(std::ostream& os, const DeclarationDescriptors& d);

// One row of a declaration table: the class's name after KZProc_, how its
// facts are gathered, and what the row says. The tables are typed from each
// declaration's published description (its arguments, options, component list
// and the mode its callers pass), never from the library's rows, so that a
// wrong row fails.
struct DeclarationRow {
  const char* name;
  DeclarationFacts (*describe)(KZ_COMPONENTLISTNAME* list);
  DeclarationDescriptors expected;
};

// Describes the declaration of each row, built with `list` where it takes one,
// and compares its descriptors with the row.
void ExpectRows(const std::vector<DeclarationRow>& rows, KZ_COMPONENTLISTNAME* list);
