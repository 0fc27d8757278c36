/*
 * Builds one property sub-model on a flowsheet of its own and turns what the host recorded into
 * strings and values that a test can compare. The constructors add the model and link it, SetUp
 * applies the user's values and then runs the set-up, and Written and Assignments read the
 * outcome. The journal is static and not part of a session, so read the assignments before
 * anything else clears it or adds to it.
 */
#include "support/property_session.h"

#include <gtest/gtest.h>

#include "kz_evaluator.h"

namespace {
// A new instance of the type, with the journal cleared before it registers.
KZ_ModelType* CreateAfresh(const char* type) {
  Journal::Clear();
  return CreateByFactory(type);
}
}  // namespace

// CreateAfresh runs before the delegated constructor's body, so the journal is already cleared and
// the instance made when the sheet takes it.
PropertySession::PropertySession(const char* type, const std::vector<std::string>& components)
    : PropertySession(CreateAfresh(type), components) {}

PropertySession::PropertySession(KZ_ModelType* instance, const std::vector<std::string>& components) {
  model = sheet.Add("M", instance);
  EXPECT_TRUE(model && sheet.SetComponents(model, components));
  sheet.Link(model);
}

bool PropertySession::SetUp(const PropertySettings& settings) {
  // Settings go in list order and the first one refused ends the call: the earlier ones stay
  // applied and set-up does not run.
  for (const auto& [path, value] : settings)
    if (!sheet.SetValue(model, path, value)) return false;
  return sheet.SetUp(model);
}

std::vector<std::string> WrittenEquations(const Flowsheet& sheet, const KZ_ModelType* model) {
  std::vector<std::string> lines;
  for (const auto& e : model->Equations()) {
    // The first token alone marks a procedure call; the check for an empty list keeps tokens[0]
    // valid.
    bool call = !e.tokens.empty() && e.tokens[0].kind == ExprToken::kProc;
    // Subtracting the first block makes the text independent of what else is on the sheet: block 6
    // in a model that starts at block 4 is written as 2.
    lines.push_back(e.name + ", " + std::to_string(e.block - sheet.FirstBlock(model)) + ": " +
                    (call ? "CALL" : host::RenderTokens(e.tokens, model)));
  }
  return lines;
}

std::vector<std::string> PropertySession::Written(const KZ_ModelType* of) const {
  return WrittenEquations(sheet, of ? of : model);
}

std::vector<AssignedValue> PropertySession::Assignments() const {
  std::vector<AssignedValue> found;
  // An entry whose `a` is zero is left out.
  for (const auto& e : Journal::Of(JournalEntry::kAssign))
    if (e.a) found.push_back({e.ordinal, e.PathFrom(model), KZ_Value::KindName(KZ_Value::Kind(e.valueKind)), e.value});
  return found;
}

// GoogleTest finds this overload by argument-dependent lookup, so a failed comparison shows the
// four fields.
void PrintTo(const AssignedValue& assigned, std::ostream* out) {
  *out << assigned.ordinal << " " << assigned.target << " " << assigned.kind << " " << assigned.value.Text();
}

// The kind is compared as text, so the literals here and below must match what KindName returns.
AssignedValue Real(int ordinal, const char* target, double value) { return {ordinal, target, "real", YWValue(value)}; }
AssignedValue Text(int ordinal, const char* target, const char* value) {
  return {ordinal, target, "text", YWValue(value)};
}
AssignedValue Integer(int ordinal, const char* target, int value) {
  return {ordinal, target, "integer", YWValue(value)};
}
AssignedValue Spec4(int ordinal, const char* target) {
  return {ordinal, target, "specification", YWValue(KZ_SpecType(4))};
}
