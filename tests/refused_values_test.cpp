// The record of refusals across its compaction: once the items it forgot
// outnumber those it keeps, it drops them and chains the rest again. What it
// kept, and the holds set up after, over the same sets and arrays as those it
// dropped, are found as before: an array is bound once the last of its sets
// that keeps it off is taken, in the order the holds were made, and never
// one of an owner that ended.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kz_set.h"
#include "pellicon.h"
#include "support/deadline.h"
#include "types/refused_values.h"

namespace {

// An array the record holds back, which tells its name when bound.
struct Array {
  std::string name;
  std::string* bound;
};

void Bind(void* array, KZ_Set* const*) {
  auto& bound = *static_cast<Array*>(array);
  *bound.bound += (bound.bound->empty() ? "" : " ") + bound.name;
}

// Owners (capitals), sets (capitals) and arrays (small letters) by name,
// made as a step first names them, and the steps run on them:
//   O awaits S T           O's statements decide S and T, which wait for them
//   O holds a over S T     O holds the array a back over S and T
//   O ends                 O is forgotten, its holds with it
//   S given anew           the user gives S another value
//   take S binds a b       S's owner's statements take it: a, then b, are bound,
//                          no other
//   held over S            an array is held back over S (or "none held over S")
//   compaction             an owner holds more arrays back than the record keeps
//                          else, and ends: the record drops what it forgot
class Record {
 public:
  ~Record() {
    for (auto& [name, owner] : owners_) refused_values::Forget(*owner);
  }

  void Run(const std::string& step) {
    std::istringstream words(step);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w[0] == "compaction") return Compaction();
    if (w[0] == "take") {
      bound_.clear();
      refused_values::Take(Set(w[1]));
      std::string expected;
      for (size_t k = 3; k < w.size(); ++k) expected += (expected.empty() ? "" : " ") + w[k];
      EXPECT_EQ(bound_, expected) << "bound as " << w[1] << " was taken";
      return;
    }
    if (w[0] == "held" || w[0] == "none") {
      EXPECT_EQ(refused_values::HeldBackOver(Set(w.back())), w[0] == "held") << step;
      return;
    }
    if (w[1] == "given") return Set(w[0]).AssignUser(KZ_IntSetValue(1, ++given_));
    if (w[1] == "ends") return refused_values::Forget(Owner(w[0]));
    if (w[1] == "awaits") {
      for (size_t k = 2; k < w.size(); ++k) ASSERT_TRUE(refused_values::Await(Owner(w[0]), Set(w[k]))) << step;
      return;
    }
    ASSERT_EQ(w[1], "holds") << step;
    KZ_Set* over[3];
    const int count = static_cast<int>(w.size()) - 4;
    for (int k = 0; k < count; ++k) over[k] = &Set(w[4 + k]);
    ASSERT_TRUE(refused_values::HoldBack(Owner(w[0]), &ArrayNamed(w[2]), over, count, Bind)) << step;
  }

 private:
  KZ_GENERICMODEL& Owner(const std::string& name) {
    auto& owner = owners_[name];
    if (!owner) owner = std::make_unique<KZ_GENERICMODEL>();
    return *owner;
  }
  KZ_INTEGERSET& Set(const std::string& name) {
    auto& set = sets_[name];
    if (!set) {
      set = std::make_unique<KZ_INTEGERSET>();
      set->AssignUser(KZ_IntSetValue(1, ++given_));
    }
    return *set;
  }
  Array& ArrayNamed(const std::string& name) {
    auto& array = arrays_[name];
    if (!array) array = std::make_unique<Array>(Array{name, &bound_});
    return *array;
  }
  void Compaction() {
    constexpr int kForgotten = 1000;
    std::vector<Array> arrays(kForgotten, Array{"forgotten", &bound_});
    KZ_GENERICMODEL owner;
    KZ_INTEGERSET over;
    KZ_Set* sets[] = {&over};
    for (Array& array : arrays) ASSERT_TRUE(refused_values::HoldBack(owner, &array, sets, 1, Bind));
    refused_values::Forget(owner);
  }

  std::map<std::string, std::unique_ptr<KZ_GENERICMODEL>> owners_;
  std::map<std::string, std::unique_ptr<KZ_INTEGERSET>> sets_;
  std::map<std::string, std::unique_ptr<Array>> arrays_;
  std::string bound_;
  int given_ = 1;
};

TEST(RefusedValues, HeldArraysAreBoundInTheOrderMadeAcrossACompaction) {
  struct Case {
    const char* what;
    std::vector<const char*> steps;
  };
  const Case cases[] = {
      {"a hold kept, whose set's later hold its owner's end dropped",
       {"O awaits T U", "O holds a over T", "E holds b over T", "E ends", "compaction", "O holds c over U",
        "O holds d over U", "take T binds a", "none held over T", "held over U", "take U binds c d"}},
      {"the same arrays held again over the same set, given anew, beside another owner's hold kept",
       {"O awaits S", "P awaits R", "O holds x over S", "O holds y over S", "P holds z over R", "take S binds x y",
        "compaction", "S given anew", "O awaits S", "O holds x over S", "O holds y over S", "held over S",
        "take S binds x y", "none held over S", "take R binds z"}},
      {"holds of several sets each, the kept ones interleaved with those dropped",
       {"O awaits S T", "P awaits U", "O holds a over S T", "P holds b over U S", "O holds c over T S",
        "P holds d over S", "take U binds", "P ends", "compaction", "P awaits U", "P holds e over T U", "take S binds",
        "take T binds a c", "held over U", "take U binds e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Deadline deadline(10, "the record did not end within its deadline: a walk along its chains loops");
    Record record;
    for (const char* step : c.steps) {
      SCOPED_TRACE(step);
      record.Run(step);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
