// An instance made through its type's exported factory and set up through
// the flowsheet, as the host does it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "kz_flowsheet.h"

namespace bench {

// What the user gives: the components C1 ... Cn, or the components named,
// member values, the flowsheet's named component lists, and options of the
// instance's component list ("Segments" and its names), given before the
// values.
struct Settings {
  int components = 10;
  std::vector<std::pair<std::string, std::string>> values;
  std::vector<std::pair<std::string, std::vector<std::string>>> lists;
  std::vector<std::string> names;  // where given, the components in place of C1 ... Cn
  std::vector<std::pair<std::string, std::vector<std::string>>> options;
};

using Factory = KZ_ModelType* (*)();
// The type's exported factory, or null.
Factory FactoryOf(const std::string& type);

// Makes an instance in `sheet` under `name` and sets it up; false when the
// set-up reported a failure.
bool SetUp(Flowsheet& sheet, Factory factory, const std::string& name, const Settings& settings,
           KZ_ModelType** instance = nullptr);

}  // namespace bench
