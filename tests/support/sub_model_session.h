// A sub-model created through its exported factory, standing alone on a
// flowsheet with a component list: the user's settings, the set-up, and
// what its passes wrote.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/host_session.h"

using Settings = std::vector<std::pair<const char*, const char*>>;

struct SubModelSession {
  explicit SubModelSession(const char* type, const std::vector<std::string>& components = {"A", "B"});
  // Each setting as the user gives it (member path, value), then the set-up.
  bool SetUp(const Settings& settings);
  // Each equation as "name, block: tokens", the block counted from the
  // instance's first; a procedure equation's tokens as CALL.
  std::vector<std::string> Written() const;
  // The assignments of one ordinal: target path and value.
  std::vector<std::pair<std::string, YWValue>> Assigned(int ordinal) const;

  Flowsheet sheet;
  KZ_ModelType* model = nullptr;
};
