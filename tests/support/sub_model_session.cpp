/*
 * Runs one model alone on a flowsheet and turns what its set-up recorded into text that tests
 * compare with expected lines. A session is constructed first, then given its settings through
 * SetUp, and only then read through Written and Assigned. The journal is shared between sessions
 * and cleared by each constructor, so read a session's assignments before constructing another.
 */
#include "support/sub_model_session.h"

#include <gtest/gtest.h>

#include "kz_agreement.h"
#include "kz_evaluator.h"

SubModelSession::SubModelSession(const char* type, const std::vector<std::string>& components) {
  Journal::Clear();
  model = sheet.Add("M", CreateByFactory(type));
  // EXPECT rather than ASSERT, which returns from the function and so cannot be used in a
  // constructor; SetUp returns false for a null model.
  EXPECT_TRUE(model && sheet.SetComponents(model, components)) << type;
  if (model) sheet.Link(model);
}

bool SubModelSession::SetUp(const SubModelSettings& settings) {
  if (!model) return false;
  // Stops at the first value refused, leaving later ones ungiven and the set-up unrun.
  for (const auto& [path, value] : settings)
    if (!sheet.SetValue(model, path, value)) return false;
  return sheet.SetUp(model);
}

std::vector<std::string> SubModelSession::Written() const {
  std::vector<std::string> lines;
  for (const auto& e : model->Equations()) {
    // A procedure equation is known by its first token.
    bool call = !e.tokens.empty() && e.tokens[0].kind == ExprToken::kProc;
    // With a first block of 5, an equation in block 7 shows as 2.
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

std::vector<std::string> PropertyMemberLines(const std::vector<std::string>& members) {
  std::vector<std::string> lines = {"  ComponentList  (none)  direction 0",
                                    "  GLOBALPROPMODE  \"Global property mode\"  direction 0",
                                    "  P_MAX  \"Pressure upper limit (bar)\"  direction 0",
                                    "  P_MIN  \"Pressure lower limit (bar)\"  direction 0",
                                    "  T_MAX  \"Temperature upper limit (C)\"  direction 0",
                                    "  T_MIN  \"Temperature lower limit (C)\"  direction 0"};
  for (const std::string& member : members) {
    // Splits at the first blank only, so a description keeps its own blanks.
    const size_t blank = member.find(' ');
    lines.push_back("  " + member.substr(0, blank) + "  " +
                    (blank == std::string::npos ? "(none)" : member.substr(blank + 1)) + "  direction 0");
  }
  return lines;
}

void ExpectAgreeingPasses(const char* type, const SubModelSettings& settings, int equations,
                          const std::vector<std::vector<std::string>>& componentLists) {
  for (const std::vector<std::string>& components : componentLists) {
    SCOPED_TRACE(std::string(type) + ", " + std::to_string(components.size()) + " components");
    SubModelSession s(type, components);
    // A failure here returns from the function, so the remaining component lists are not tried.
    ASSERT_TRUE(s.SetUp(settings));
    EXPECT_EQ(s.sheet.EquationCount(s.model), equations);
    const auto agreement = host::CheckPassAgreement(*s.model);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
}

void PrintTo(const StatementCase& c, std::ostream* out) { *out << c.name; }

void ExpectStatements(const StatementCase& c) {
  SubModelSession s(c.type);
  // Given before SetUp so that the set-up sees the segment; the quote ends the element S1.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
  ASSERT_TRUE(s.SetUp(c.settings));
  EXPECT_EQ(s.Written(), c.equations);
  EXPECT_EQ(CallLines(*s.model), c.calls);
}
