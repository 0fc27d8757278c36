/*
 * Creates one instance in a flowsheet, applies settings to it, and turns its recorded equations
 * and calls into text. The constructor must leave a model before SetUp can succeed, and the
 * readers dereference that model without a check. Written is the base form, which the block filter
 * and NamesOf take apart again, so a change to its "name, block: tokens" layout must be carried
 * into them.
 */
#include "support/model_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"
#include "support/host_session.h"

FactorySession::FactorySession(const char* type, const std::vector<std::string>& components,
                               const std::vector<std::pair<std::string, std::string>>& options) {
  // Cleared before the instance is created, so the journal also holds what its construction
  // records.
  Journal::Clear();
  model = sheet.Add("F", CreateByFactory(type));
  if (!model || !sheet.SetComponents(model, components)) return;
  for (const auto& [option, items] : options) {
    std::vector<std::string> names;
    std::string literal;
    bool given = Flowsheet::ListItems(items, option.c_str(), names);
    // Each name is closed by a quote mark, the last one included: items "A,B" give A"B" as the
    // literal.
    for (const std::string& name : names) literal += name + "\"";
    if (!given || !sheet.SetComponentOption(model, option, KZ_StrSetValue(literal.c_str()))) {
      model = nullptr;  // the set-up fails
      return;
    }
  }
  sheet.Link(model);
}

bool FactorySession::SetUp(const Settings& settings) {
  if (!model) return false;
  // Settings are applied in order and the first one refused ends the set-up; those before it stay
  // applied.
  for (const auto& [path, value] : settings)
    if (!sheet.SetValue(model, path, value)) return false;
  return sheet.SetUp(model);
}

std::vector<std::string> FactorySession::Statements() const {
  std::vector<std::string> statements;
  const KZ_ProcedureType* last = nullptr;
  for (const auto& e : model->Equations()) {
    const bool call = !e.tokens.empty() && e.tokens[0].kind == ExprToken::kProc;
    // Neighbouring equations of the same procedure object count as one statement. A plain equation
    // resets the pointer, and a different object starts a new entry even if the call before it was
    // of the same type.
    if (!call || e.tokens[0].procedure != last) statements.push_back(StatementOf(e.name));
    last = call ? e.tokens[0].procedure : nullptr;
  }
  return statements;
}

std::vector<std::string> FactorySession::Written() const {
  std::vector<std::string> lines;
  for (const auto& e : model->Equations()) {
    bool call = !e.tokens.empty() && e.tokens[0].kind == ExprToken::kProc;
    lines.push_back(e.name + ", " + std::to_string(e.block - sheet.FirstBlock(model)) + ": " +
                    (call ? "CALL" : host::RenderTokens(e.tokens, model)));
  }
  return lines;
}

std::vector<std::string> FactorySession::Written(int first, int last) const {
  std::vector<std::string> lines;
  for (const std::string& line : Written()) {
    // The number starts two characters after the first comma and space, and the conversion stops
    // at the colon: "KZ_Eqn9, 3: ..." gives 3.
    const int block = std::stoi(line.substr(line.find(", ") + 2));
    if (block >= first && block <= last) lines.push_back(line);
  }
  return lines;
}

std::vector<FactorySession::Call> FactorySession::Calls() const {
  std::vector<Call> calls;
  for (const std::string& line : CallLines(*model)) {
    Call call;
    // The colon is looked for only after the mode, so one inside the statement's name cannot cut
    // the line short.
    const size_t mode = line.find(" mode "), colon = line.find(": ", mode);
    call.statement = line.substr(0, mode);
    std::sscanf(line.c_str() + mode, " mode %d id %d flag %d", &call.mode, &call.callId, &call.flag);
    call.arguments = line.substr(colon + 2);
    calls.push_back(call);
  }
  return calls;
}

FactorySession::Reported FactorySession::EquationsAgain() {
  model->m_nonZeroCount = 0;  // the agreement counts one set-up's calls
  // The group counter is shared by all models, so it is put back to this instance's first block
  // before the equations are numbered again.
  KZ_ModelType::m_stLastGroup = sheet.FirstBlock(model);
  const int before = host::DiagnosticCount();
  ::testing::internal::CaptureStderr();
  const int counted = model->SetUpEquations();
  std::string text = ::testing::internal::GetCapturedStderr();
  // Room for 4096 entries in each array; the expression pass must not write more than that. It
  // takes the cursors by reference, hence the separate pointers.
  std::vector<int> rows(1 << 12), cols(rows.size());
  int* r = rows.data();
  int* c = cols.data();
  EXPECT_EQ(model->JacPattern(r, c, nullptr), counted);
  return {host::DiagnosticCount() - before, text};
}

void ExpectAgreement(const KZ_ModelType& model) {
  const auto agreement = host::CheckPassAgreement(model);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}
void ExpectAgreement(const FactorySession& s) { ExpectAgreement(*s.model); }

std::vector<std::string> MemberLines(const std::vector<std::string>& names,
                                     const std::map<std::string, std::string>& descriptions) {
  std::vector<std::string> lines = {"  ComponentList  (none)  direction 0"};
  for (const std::string& name : names) {
    // A name without a description is still listed, as "(none)", so the map needs only the
    // described members.
    auto found = descriptions.find(name);
    lines.push_back("  " + name + "  " + (found == descriptions.end() ? "(none)" : "\"" + found->second + "\"") +
                    "  direction 0");
  }
  return lines;
}

std::vector<std::string> NamesOf(const std::vector<std::string>& written) {
  std::vector<std::string> names;
  for (const std::string& line : written) names.push_back(line.substr(0, line.find(", ")));
  return names;
}

// A name without a bracket is returned whole, as the search then gives npos: "KZ_Eqn5[1_2]" and
// "KZ_Eqn5" both give "KZ_Eqn5".
std::string StatementOf(const std::string& equation) { return equation.substr(0, equation.find('[')); }
