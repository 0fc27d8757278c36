// What an instance registered and assigned, read from the journal as values
// that tests compare whole against the tables of a type's description.
#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kz_journal.h"

struct Registration {
  std::string name;
  std::optional<std::string> description;  // none: registered without one
  std::string how = "";                    // "", "external", "global", "globalstructure"
  bool operator==(const Registration&) const = default;
};
void PrintTo(const Registration& r, std::ostream* out);

// How many owners stand above `instance`: the context its assignments carry.
int Depth(const KZ_Containable* instance);

// The members `owner` registered itself, in order, without its component
// list; `owner` must be live.
std::vector<Registration> OwnRegistrations(const KZ_Containable* owner);

// One assignment as the driver shows it: ordinal, target path from the root,
// kind and value as text (reals as YWValue writes them: RealText(0.25)).
struct Assignment {
  int ordinal;
  std::string path;
  KZ_Value::Kind kind;
  std::string value;
  bool operator==(const Assignment&) const = default;
};
void PrintTo(const Assignment& a, std::ostream* out);
// The kinds of value an Assignment holds, as the tests' tables write them.
constexpr auto kReal = KZ_Value::kReal;
constexpr auto kInteger = KZ_Value::kInteger;
constexpr auto kText = KZ_Value::kText;
constexpr auto kSet = KZ_Value::kSetValue;
constexpr auto kSpec = KZ_Value::kSpecification;
std::string RealText(double value);

// The assignments made to members in `root`'s tree, in journal order; with
// `ordinal`, only those of that ordinal.
std::vector<Assignment> AssignmentsIn(const KZ_Containable* root, std::optional<int> ordinal = std::nullopt);
// Those that the instance itself made as a flowsheet sets it up (with its
// depth below the flowsheet's root as the context): its own statements at
// level 0, its base's at level -1, ...; not those of what it holds.
std::vector<Assignment> OwnAssignments(const KZ_Containable* instance, int level = 0);

// The internal index sets computed in `root`'s tree, in journal order: the
// set's path, the pass and the value as a set literal.
struct IndexSetValue {
  std::string path;
  int pass;
  std::string value;
  bool operator==(const IndexSetValue&) const = default;
};
void PrintTo(const IndexSetValue& s, std::ostream* out);
std::vector<IndexSetValue> IndexSetsIn(const KZ_Containable* root);

// The non-zeros that the instance's last counting pass declared, one list
// per statement as it opened its block (SetGroupLimits), each term as its
// path from the instance; a procedure call's list is empty, its non-zeros
// being its declaration's.
std::vector<std::vector<std::string>> CountedNonZeros(const KZ_Containable* instance);
