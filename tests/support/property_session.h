// One property sub-model made through its factory on a flowsheet of its own:
// its component list, the user's settings, set-up, and what the host was
// given, read back as the tests compare it.
#pragma once
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/host_session.h"

// Member paths and the values the user gives them.
using PropertySettings = std::vector<std::pair<std::string, std::string>>;

// One assignment as the host took it: ordinal, target path, the value's kind
// ("real", "integer", "text", "specification", "set") and the value.
struct AssignedValue {
  int ordinal;
  std::string target, kind;
  YWValue value;
  bool operator==(const AssignedValue& other) const {
    return ordinal == other.ordinal && target == other.target && kind == other.kind && value == other.value;
  }
};
void PrintTo(const AssignedValue& assigned, std::ostream* out);
// Expected assignments of each kind; Spec4 is a specification of type 4.
AssignedValue Real(int ordinal, const char* target, double value);
AssignedValue Text(int ordinal, const char* target, const char* value);
AssignedValue Integer(int ordinal, const char* target, int value);
AssignedValue Spec4(int ordinal, const char* target);

// Each equation of `model` as "name, block: tokens", the block counted from
// its first and the terms as paths from it; a procedure call's equations as
// "name[k], block: CALL".
std::vector<std::string> WrittenEquations(const Flowsheet& sheet, const KZ_ModelType* model);

struct PropertySession {
  explicit PropertySession(const char* type, const std::vector<std::string>& components = {"A", "B"});
  // An instance the test made, with one reference taken; the journal is as
  // the test left it.
  explicit PropertySession(KZ_ModelType* instance, const std::vector<std::string>& components = {"A", "B"});
  // The settings as the user gives them, then set-up; false when either fails.
  bool SetUp(const PropertySettings& settings);
  // The equations of `of` (the model, or a model it holds), written as
  // WrittenEquations writes them.
  std::vector<std::string> Written(const KZ_ModelType* of = nullptr) const;
  // The assignments that hold, in order; the globals' under their names.
  std::vector<AssignedValue> Assignments() const;
  int Equations() const { return sheet.EquationCount(model); }

  Flowsheet sheet;
  KZ_ModelType* model = nullptr;
};
