// The names the port check gathers of a set, each once: names are compared
// as texts, ignoring case only, so that names that read as the same number
// ("1", "01", "1.0") are different names, as they are different elements of
// the host's sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "types/name_set.h"

namespace {

// Every name of `names` in a set literal, in their order.
std::string LiteralOf(const std::vector<std::string>& names) {
  std::string literal;
  for (const std::string& name : names) literal += name + "\"";
  return literal;
}

TEST(NameSet, HoldsEachNameOnceIgnoringCaseOnly) {
  const struct {
    const char* what;
    std::vector<std::string> added;
    std::vector<std::string> kept;    // the names it holds, in their order
    std::vector<std::string> held;    // other spellings it finds
    std::vector<std::string> absent;  // names it does not hold
  } cases[] = {
      {"numbers with a leading zero", {"1", "01", "2", "02", "01"}, {"1", "01", "2", "02"}, {}, {"001", "10", "20"}},
      {"one number written four ways", {"1", "1.0", "+1", "1e0"}, {"1", "1.0", "+1", "1e0"}, {"1E0"}, {"01", "1.00"}},
      {"names in other letters", {"S1", "s1", "Zmom", "ZMOM"}, {"S1", "Zmom"}, {"s1", "zMoM"}, {"S01", "S"}},
      {"a name and its prefixes", {"SFLOW", "SFLO", "S"}, {"SFLOW", "SFLO", "S"}, {"sflo"}, {"SF", "SFLOWS"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NameSet set;
    for (const std::string& name : c.added) ASSERT_TRUE(set.Add(name.c_str())) << name;
    EXPECT_EQ(set.Size(), static_cast<int>(c.kept.size()));
    EXPECT_EQ(set.Literal(), LiteralOf(c.kept));
    for (const std::string& name : c.kept) EXPECT_TRUE(set.Holds(name.c_str())) << name;
    for (const std::string& name : c.held) EXPECT_TRUE(set.Holds(name.c_str())) << name;
    for (const std::string& name : c.absent) EXPECT_FALSE(set.Holds(name.c_str())) << name;
  }
}

// Grown past its first slots, twice over, each name is found where its hash
// puts it again: 1 to 20, then 01 to 020, are 40 names.
TEST(NameSet, KeepsNumbersApartAsItGrows) {
  std::vector<std::string> names;
  for (const char* zero : {"", "0"})
    for (int n = 1; n <= 20; ++n) names.push_back(zero + std::to_string(n));
  NameSet set;
  for (const std::string& name : names) ASSERT_TRUE(set.Add(name.c_str())) << name;
  for (const std::string& name : names) ASSERT_TRUE(set.Add(name.c_str())) << name;
  EXPECT_EQ(set.Size(), 40);
  EXPECT_EQ(set.Literal(), LiteralOf(names));
  for (const std::string& name : names) EXPECT_TRUE(set.Holds(name.c_str())) << name;
  for (const char* name : {"001", "0020", "21", "021"}) EXPECT_FALSE(set.Holds(name)) << name;
}

}  // namespace
