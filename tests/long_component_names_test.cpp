// Components whose names run on alike for more than their first characters,
// through the driver as a user runs it: a type builds over them what it
// builds over as many one-letter names, each component with its own
// members, assignments and equations.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/driver_runs.h"

namespace {

// The component-list option over `names`.
std::string ComponentListOf(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
  return "--set ComponentList=" + list;
}

// `text` with each long name replaced by its one-letter name.
std::string WithOneLetterNames(std::string text, const std::vector<std::pair<std::string, std::string>>& names) {
  for (const auto& [longName, letter] : names)
    for (size_t at = text.find(longName); at != std::string::npos; at = text.find(longName, at + letter.size()))
      text.replace(at, longName.size(), letter);
  return text;
}

// The first line at which `run` differs from `expected`, with both; empty
// where they are the same.
std::string FirstDifference(const std::string& run, const std::string& expected) {
  std::istringstream a(run), b(expected);
  std::string x, y;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, x)), moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) return "";
    if (moreA != moreB || x != y)
      return "line " + std::to_string(line) + ": \"" + (moreA ? x : "(end)") + "\", expected \"" +
             (moreB ? y : "(end)") + "\"";
  }
}

// A stream and a property model over two and three such names: the run says
// what the run over A, B (and C) says, name for name.
TEST(Driver, ComponentsWhoseNamesShareALongStartAreEachBuilt) {
  const std::vector<std::pair<std::string, std::string>> two = {{"COMPONENT1", "A"}, {"COMPONENT2", "B"}};
  const std::vector<std::pair<std::string, std::string>> three = {
      {"COMPONENT1", "A"}, {"COMPONENT2", "B"}, {"COMPONENT3", "C"}};
  const struct {
    std::string type;
    std::vector<std::pair<std::string, std::string>> names;  // each long name with its one-letter name
  } cases[] = {{"MATERIALSTREAM", two}, {"MATERIALSTREAM", three}, {"PROPS_VAPOR", two}};
  for (const auto& c : cases) {
    std::vector<std::string> longNames, letters;
    for (const auto& [longName, letter] : c.names) {
      longNames.push_back(longName);
      letters.push_back(letter);
    }
    const std::string given = c.type + " " + ComponentListOf(longNames);
    const DriverRun lettered = Drive(c.type + " " + ComponentListOf(letters));
    ASSERT_EQ(lettered.exitCode, 0) << lettered.output;
    const DriverRun run = Drive(given);
    EXPECT_EQ(run.exitCode, 0) << given << "\n" << run.output;
    EXPECT_EQ(FirstDifference(WithOneLetterNames(run.output, c.names), lettered.output), "") << given;
  }
}

}  // namespace
