/*
 * Builds expected lines in the format of FactorySession::Written and wraps a session's set-up for
 * the stream tests. BodyLines and BodyCallLines fix the block at 144, so their results compare
 * directly with written lines of that block. The other helpers act on a live session or its model.
 */
#include "support/material_stream_body.h"

#include <gtest/gtest.h>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"

// The session's model must exist and be of this type, because the cast result is dereferenced at
// once.
KZ_MATERIALSTREAM& StreamOf(FactorySession& s) { return *dynamic_cast<KZ_MATERIALSTREAM*>(s.model); }

std::vector<std::string> BodyLines(int k, const std::string& tokens, const std::vector<std::string>& components) {
  const std::string head = "KZ_Eqn" + std::to_string(k) + ", 144: ";
  if (components.empty()) return {head + tokens};
  std::vector<std::string> lines;
  for (const std::string& c : components) {
    std::string line = tokens;
    // The search resumes after the inserted name, so a percent sign inside a component name is not
    // replaced again. "X(%) Y(%)" with "AB" becomes "X(AB) Y(AB)".
    for (size_t at = line.find('%'); at != std::string::npos; at = line.find('%', at + c.size()))
      line.replace(at, 1, c);
    lines.push_back(head + line);
  }
  return lines;
}

std::vector<std::string> BodyCallLines(int k, const std::vector<std::string>& suffixes) {
  std::vector<std::string> lines;
  for (const std::string& suffix : suffixes)
    lines.push_back("KZ_Eqn" + std::to_string(k) + "[" + suffix + "], 144: CALL");
  return lines;
}

bool SetUpWithPortLists(FactorySession& s, const FactorySession::Settings& settings, const char* inlet,
                        const char* outlet) {
  if (!s.SetUp(settings)) return false;
  KZ_MATERIALSTREAM& stream = StreamOf(s);
  stream.IN_F.ComponentList()->Components().AssignUser(KZ_StrSetValue(inlet));
  stream.OUT_P.ComponentList()->Components().AssignUser(KZ_StrSetValue(outlet));
  stream.m_nonZeroCount = 0;
  // Goes through the sheet and not the session, so the settings are not applied a second time over
  // the new lists.
  return s.sheet.SetUp(s.model);
}

FactorySession::Settings With(FactorySession::Settings settings, const FactorySession::Settings& more) {
  settings.insert(settings.end(), more.begin(), more.end());
  return settings;
}

std::vector<std::string> ConditionLines(const KZ_ModelType& model) {
  std::vector<std::string> lines;
  for (const RecordedCondition& c : model.Conditions())
    lines.push_back(c.name + ": " + host::RenderTokens(c.tokens, &model));
  return lines;
}

ReportedSetUp SetUpReporting(FactorySession& s, const FactorySession::Settings& settings) {
  // The host's count is a running total, so only the difference belongs to this set-up.
  const int before = host::DiagnosticCount();
  ::testing::internal::CaptureStderr();
  const bool setUp = s.SetUp(settings);
  std::string text = ::testing::internal::GetCapturedStderr();
  return {setUp, host::DiagnosticCount() - before, text};
}
