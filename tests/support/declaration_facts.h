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

inline std::ostream& operator<<(std::ostream& os, const DeclarationFacts& d) {
  auto list = [&os](const char* name, const std::vector<int>& v) {
    os << " " << name;
    for (size_t i = 0; i < v.size(); ++i) os << (i ? "," : " ") << v[i];
  };
  os << d.inputs << "/" << d.outputs << "/" << d.dims << " " << d.convention << " v" << d.version << " \"" << d.library
     << "\" \"" << d.symbol << "\" " << (d.takesList ? "LIST" : "NOLIST") << " OPTIONS(";
  const char* const names[] = {"Precall",       "Postcall",   "PresetOutputs",
                               "PostsetInputs", "AlwaysCall", "ReturnsDerivatives"};
  std::string options;
  for (unsigned bit = 0; bit < 6; ++bit)
    if (d.options & (1u << bit)) options += (options.empty() ? "" : ", ") + std::string(names[bit]);
  os << options << ")";
  list("isVar", d.isVar);
  list("nDims", d.nDims);
  list("types", d.types);
  return os << " mode " << d.callerMode << (d.served ? " served" : " not served");
}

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
// `list` where it takes one), and checks what holds for every declaration.
template <class D>
DeclarationFacts DescribeDeclaration(KZ_COMPONENTLISTNAME* list) {
  DeclarationFacts d = DeclarationTemplateArguments(static_cast<const D*>(nullptr));
  constexpr bool takesList = std::is_constructible_v<D, bool, int, KZ_COMPONENTLISTNAME*>;
  auto answers = [&](D& call) {
    d.library = call.DLLName();
    d.symbol = call.ProcedureName();
    d.takesList = takesList;
    d.callerMode = call.Mode();
    EXPECT_EQ(call.ComponentListName(), takesList ? list : nullptr) << d.symbol;
    EXPECT_TRUE(call.Counting()) << d.symbol;
    if (call.PresetOutputs()) d.options |= kPresetOutputs;
    // A counting object has no buffer: an own pre- or post-call reaches the
    // routine call and is refused, the host's default answers 0.
    constexpr bool ownPrecall = !std::is_same_v<decltype(&D::Precall), decltype(&KZ_ProcedureType::Precall)>;
    constexpr bool ownPostcall = !std::is_same_v<decltype(&D::Postcall), decltype(&KZ_ProcedureType::Postcall)>;
    EXPECT_EQ(call.Precall(true), ownPrecall ? KZ_ProcedureType::kNotReady : 0) << d.symbol;
    EXPECT_EQ(call.Postcall(true), ownPostcall ? KZ_ProcedureType::kNotReady : 0) << d.symbol;
    if (ownPrecall) d.options |= kPrecall;
    if (ownPostcall) d.options |= kPostcall;
    d.served = call.EnsureCompatibleDLLLoaded(d.version) == 0;
  };
  if constexpr (takesList) {
    D call(true, CallerMode<D>::value, list);
    answers(call);
  } else {
    D call(true, CallerMode<D>::value);
    answers(call);
  }
  if (D::PostsetInputs()) d.options |= kPostsetInputs;
  if (D::AlwaysCall()) d.options |= kAlwaysCall;
  if (D::ReturnsDerivatives()) d.options |= kReturnsDerivatives;
  // Returning derivatives brings the host's readying and negating of them.
  constexpr bool createsDerivatives =
      !std::is_same_v<decltype(&D::CreateDerivatives), decltype(&KZ_ProcedureType::CreateDerivatives)>;
  constexpr bool negatesDerivatives =
      !std::is_same_v<decltype(&D::NegateDerivatives), decltype(&KZ_ProcedureType::NegateDerivatives)>;
  EXPECT_EQ(createsDerivatives, D::ReturnsDerivatives()) << d.symbol;
  EXPECT_EQ(negatesDerivatives, D::ReturnsDerivatives()) << d.symbol;

  EXPECT_EQ(D::InputArgs(), d.inputs) << d.symbol;
  EXPECT_EQ(D::OutputArgs(), d.outputs) << d.symbol;
  EXPECT_EQ(D::TotalArgs(), d.inputs + d.outputs) << d.symbol;
  for (int i = 0; i < d.inputs; ++i) d.isVar.push_back(D::IsVariableInput(i));
  for (int i = 0; i < d.inputs + d.outputs; ++i) {
    d.nDims.push_back(D::Dimensions(i));
    d.types.push_back(D::Type(i));
  }
  return d;
}
