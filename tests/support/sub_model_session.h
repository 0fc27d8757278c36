// A sub-model created through its exported factory, standing alone on a
// flowsheet with a component list: the user's settings, the set-up, and
// what its passes wrote.
#pragma once
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/host_session.h"

using SubModelSettings = std::vector<std::pair<const char*, const char*>>;

struct SubModelSession {
  explicit SubModelSession(const char* type, const std::vector<std::string>& components = {"A", "B"});
  // Each setting as the user gives it (member path, value), then the set-up.
  bool SetUp(const SubModelSettings& settings);
  // Each equation as "name, block: tokens", the block counted from the
  // instance's first; a procedure equation's tokens as CALL.
  std::vector<std::string> Written() const;
  // The assignments of one ordinal: target path and value.
  std::vector<std::pair<std::string, YWValue>> Assigned(int ordinal) const;

  Flowsheet sheet;
  KZ_ModelType* model = nullptr;
};

// The driver's "Members:" lines of a property sub-model: the component list
// and the five globals every one holds, then one line per member given as
// its name, or its name, a blank and its description in double quotes.
std::vector<std::string> PropertyMemberLines(const std::vector<std::string>& members);

// For each component list, a session of `type` set up with `settings`:
// expects it to state `equations` equations, and both passes to agree.
void ExpectAgreeingPasses(const char* type, const SubModelSettings& settings, int equations,
                          const std::vector<std::vector<std::string>>& componentLists);

// One case of a sub-model's statements: set up with `settings` over the
// components A and B and the one segment S1, it writes `equations`
// (SubModelSession::Written) and makes `calls` (CallLines).
struct StatementCase {
  const char* name;
  const char* type;
  SubModelSettings settings;
  std::vector<std::string> equations, calls;
};
void PrintTo(const StatementCase& c, std::ostream* out);
void ExpectStatements(const StatementCase& c);
