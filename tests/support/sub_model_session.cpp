#include "support/sub_model_session.h"

#include <gtest/gtest.h>

#include "kz_evaluator.h"

SubModelSession::SubModelSession(const char* type, const std::vector<std::string>& components) {
  Journal::Clear();
  model = sheet.Add("M", CreateByFactory(type));
  EXPECT_TRUE(model && sheet.SetComponents(model, components)) << type;
  if (model) sheet.Link(model);
}

bool SubModelSession::SetUp(const Settings& settings) {
  if (!model) return false;
  for (const auto& [path, value] : settings)
    if (!sheet.SetValue(model, path, value)) return false;
  return sheet.SetUp(model);
}

std::vector<std::string> SubModelSession::Written() const {
  std::vector<std::string> lines;
  for (const auto& e : model->Equations()) {
    bool call = !e.tokens.empty() && e.tokens[0].kind == ExprToken::kProc;
    lines.push_back(e.name + ", " + std::to_string(e.block - sheet.FirstBlock(model)) + ": " +
                    (call ? "CALL" : host::RenderTokens(e.tokens, model)));
  }
  return lines;
}

std::vector<std::pair<std::string, YWValue>> SubModelSession::Assigned(int ordinal) const {
  std::vector<std::pair<std::string, YWValue>> found;
  for (const auto& e : Journal::Of(JournalEntry::kAssign))
    if (e.ordinal == ordinal && e.a) found.emplace_back(e.PathFrom(model), e.value);
  return found;
}
