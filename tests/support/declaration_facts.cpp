/*
 * Turns one procedure declaration into a comparable, printable record and checks tables of
 * expected descriptors against such records. The facts start from the template arguments, gain
 * what the counting object and the class answer, and are cut down to descriptors before a row is
 * compared. Mismatches are non-fatal expectations, so gathering goes on after one, and the stream
 * operators supply the text a failed comparison prints.
 */
#include "support/declaration_facts.h"

DeclarationFacts DescribeDeclaration(const DeclarationClass& c, KZ_ProcedureType& call, bool presetOutputs,
                                     KZ_COMPONENTLISTNAME* list) {
  // This copy brings the inputs, outputs and version that the load check and the table loops below
  // read.
  DeclarationFacts d = c.templateArguments;
  d.library = call.DLLName();
  d.symbol = call.ProcedureName();
  d.takesList = c.takesList;
  d.callerMode = call.Mode();
  // A class that takes no list must answer null even when the caller passed one.
  EXPECT_EQ(call.ComponentListName(), c.takesList ? list : nullptr) << d.symbol;
  EXPECT_TRUE(call.Counting()) << d.symbol;
  if (presetOutputs) d.options |= kPresetOutputs;
  // A counting object has no buffer: an own pre- or post-call reaches the
  // routine call and is refused, the host's default answers 0.
  EXPECT_EQ(call.Precall(true), c.ownPrecall ? KZ_ProcedureType::kNotReady : 0) << d.symbol;
  EXPECT_EQ(call.Postcall(true), c.ownPostcall ? KZ_ProcedureType::kNotReady : 0) << d.symbol;
  if (c.ownPrecall) d.options |= kPrecall;
  if (c.ownPostcall) d.options |= kPostcall;
  d.served = call.EnsureCompatibleDLLLoaded(d.version) == 0;

  if (c.postsetInputs) d.options |= kPostsetInputs;
  if (c.alwaysCall) d.options |= kAlwaysCall;
  if (c.returnsDerivatives) d.options |= kReturnsDerivatives;
  // Returning derivatives brings the host's readying and negating of them.
  EXPECT_EQ(c.createsDerivatives, c.returnsDerivatives) << d.symbol;
  EXPECT_EQ(c.negatesDerivatives, c.returnsDerivatives) << d.symbol;

  EXPECT_EQ(c.inputArgs, d.inputs) << d.symbol;
  EXPECT_EQ(c.outputArgs, d.outputs) << d.symbol;
  EXPECT_EQ(c.totalArgs, d.inputs + d.outputs) << d.symbol;
  // Only inputs have a variable flag: 3 inputs and 2 outputs give 3 flags, but 5 dimensions and 5
  // types.
  for (int i = 0; i < d.inputs; ++i) d.isVar.push_back(c.isVariableInput(i));
  for (int i = 0; i < d.inputs + d.outputs; ++i) {
    d.nDims.push_back(c.dimensions(i));
    d.types.push_back(c.type(i));
  }
  return d;
}

DeclarationDescriptors DescriptorsOf(const DeclarationFacts& d) {
  // Filled by position: isVar, nDims and types share one type, so swapping them would still
  // compile.
  return {d.takesList, d.options, d.isVar, d.nDims, d.types, d.callerMode, d.served};
}

std::ostream& operator<<(std::ostream& os, const DeclarationDescriptors& d) {
  auto list = [&os](const char* name, const std::vector<int>& v) {
    os << " " << name;
    for (size_t i = 0; i < v.size(); ++i) os << (i ? "," : " ") << v[i];
  };
  os << (d.takesList ? "LIST" : "NOLIST") << " OPTIONS(";
  const char* const names[] = {"Precall",       "Postcall",   "PresetOutputs",
                               "PostsetInputs", "AlwaysCall", "ReturnsDerivatives"};
  std::string options;
  // Bit n prints names[n], so the names must keep the enum's order: options 5 (1 + 4) gives
  // "Precall, PresetOutputs".
  for (unsigned bit = 0; bit < 6; ++bit)
    if (d.options & (1u << bit)) options += (options.empty() ? "" : ", ") + std::string(names[bit]);
  os << options << ")";
  list("isVar", d.isVar);
  list("nDims", d.nDims);
  list("types", d.types);
  return os << " mode " << d.callerMode << (d.served ? " served" : " not served");
}

std::ostream& operator<<(std::ostream& os, const DeclarationFacts& d) {
  return os << d.inputs << "/" << d.outputs << "/" << d.dims << " " << d.convention << " v" << d.version << " \""
            << d.library << "\" \"" << d.symbol << "\" " << DescriptorsOf(d);
}

void ExpectRows(const std::vector<DeclarationRow>& rows, KZ_COMPONENTLISTNAME* list) {
  // A differing library or symbol does not fail a row, since the descriptors leave both out.
  for (const DeclarationRow& row : rows)
    EXPECT_EQ(DescriptorsOf(row.describe(list)), row.expected) << "KZProc_" << row.name;
}
