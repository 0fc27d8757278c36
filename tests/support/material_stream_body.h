// What the tests of the material stream's main block (block 144) share:
// its written lines and run-time conditions, settings joined, a stream whose
// ports hold lists of their own, and a set-up's reports.
#pragma once
#include <string>
#include <vector>

#include "streams/material_stream.h"
#include "support/model_session.h"

KZ_MATERIALSTREAM& StreamOf(FactorySession& s);

// "KZ_Eqn<k>, 144: <tokens>"; with components, once per component with
// each `%` in the tokens replaced by it.
std::vector<std::string> BodyLines(int k, const std::string& tokens, const std::vector<std::string>& components = {});
// Each equation of call statement k: "KZ_Eqn<k>[<suffix>], 144: CALL".
std::vector<std::string> BodyCallLines(int k, const std::vector<std::string>& suffixes = {"1"});

// Sets the stream up with `settings`, gives its inlet and outlet the lists
// (set literals) and sets it up again, the procedure non-zeros counted
// afresh for the second set-up.
bool SetUpWithPortLists(FactorySession& s, const FactorySession::Settings& settings, const char* inlet,
                        const char* outlet);

// The settings, then `more`.
FactorySession::Settings With(FactorySession::Settings settings, const FactorySession::Settings& more);

// The run-time conditions of the instance as "name: tokens".
std::vector<std::string> ConditionLines(const KZ_ModelType& model);

// A set-up with `settings`: whether it ran, how many diagnostics it made
// and what they said.
struct ReportedSetUp {
  bool setUp;
  int diagnostics;
  std::string text;
};
ReportedSetUp SetUpReporting(FactorySession& s, const FactorySession::Settings& settings);
