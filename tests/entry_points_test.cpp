/*
 * Checks the factory, property-info cell, compatibility number and Jacobian data that the
 * entry-point macro gives each type. A type's four entry points are gathered into one record, by
 * symbol lookup for the library's types and directly for the test type, so the same loops run over
 * both. The tests judge factories by reference counts, the host's live-block and allocation
 * counters, and the test type's static counters. Those counters persist across tests in a process,
 * so tests compare them with values saved beforehand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "frame/entry_points.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "library/library_types.h"

// A model type of the tests only, given its entry points by the same macro as
// the library's types. It counts constructions and references taken, and can
// fail its construction as a host refusing a registration would.
class KZ_ENTRYPROBE : public KZ_GENERICMODEL {
 public:
  explicit KZ_ENTRYPROBE(bool complete) : KZ_GENERICMODEL(complete) {
    // Counted before the throw, so a refused construction also raises the count.
    ++constructions;
    builtComplete = complete;
    if (failConstruction) throw std::runtime_error("registration refused");
  }
  unsigned long AddRef() override {
    ++referencesTaken;
    return KZ_GENERICMODEL::AddRef();
  }
  static inline int constructions = 0;
  static inline int referencesTaken = 0;
  static inline bool builtComplete = false;
  static inline bool failConstruction = false;
};

TAVRELO_ENTRY_POINTS(ENTRYPROBE, Model)

namespace {

struct EntryPoints {
  std::string name;
  // Returns the base pointer so that factories of different types fit one record.
  std::function<KZ_PtrVectorObject*()> create;
  std::int32_t* (*propertyInfo)();
  const std::int32_t* compatibility;
  const JacDataBlock* jacData;
};

dynamic_library::Handle Library() {
  // Opened on the first call and kept in a static, so the symbol addresses held in the records
  // stay usable from test to test.
  static dynamic_library::Handle library = dynamic_library::Open(TAVRELO_LIBRARY_PATH);
  return library;
}

void* LibrarySymbol(const std::string& name) { return dynamic_library::Symbol(Library(), name.c_str()); }

// The entry points of a type of the library's table, found by name in the built library.
template <class T>
EntryPoints FromLibrary(const std::string& name) {
  // The cast keeps the factory's own return type T*; the lambda then converts the result to the
  // base, which lets the compiler adjust the pointer if needed. A missing factory yields a null
  // instance instead of a call through null.
  auto factory = reinterpret_cast<T* (*)()>(LibrarySymbol(name + "Factory"));
  return {name, [factory]() -> KZ_PtrVectorObject* { return factory ? factory() : nullptr; },
          reinterpret_cast<std::int32_t* (*)()>(LibrarySymbol(name + "PropertyInfo")),
          static_cast<const std::int32_t*>(LibrarySymbol("_Compatibility" + name)),
          static_cast<const JacDataBlock*>(LibrarySymbol("_JacData" + name))};
}

std::vector<EntryPoints> LibraryTypes() {
  std::vector<EntryPoints> types;
// Each row of the table expands to one push_back; only the row's name is used, both as the class
// suffix and as the text looked up.
#define LIBRARY_TYPE(NAME, KIND, ...) types.push_back(FromLibrary<KZ_##NAME>(#NAME));
#include "library/library_types.def"
  return types;
}

// The library's types and the test type.
std::vector<EntryPoints> AllTypes() {
  std::vector<EntryPoints> types = LibraryTypes();
  types.push_back({"ENTRYPROBE", [] { return ENTRYPROBEFactory(); }, &ENTRYPROBEPropertyInfo, &_CompatibilityENTRYPROBE,
                   &_JacDataENTRYPROBE});
  return types;
}

TEST(EntryPoints, LibraryExportsFourSymbolsPerTypeUnderExactNames) {
  ASSERT_NE(Library(), nullptr) << dynamic_library::LastError();
  const std::vector<EntryPoints> types = LibraryTypes();
  if (types.empty()) GTEST_SKIP() << "the library's type table is empty";
  for (const auto& type : types) {
    const std::string& name = type.name;
    for (const std::string& symbol :
         {name + "Factory", name + "PropertyInfo", "_Compatibility" + name, "_JacData" + name})
      EXPECT_NE(LibrarySymbol(symbol), nullptr) << symbol;
    // The underscore belongs to the data symbols alone: for a type T, _JacDataT must exist while
    // JacDataT and _TFactory must not.
    for (const std::string& symbol : {"_" + name + "Factory", "Compatibility" + name, "JacData" + name})
      EXPECT_EQ(LibrarySymbol(symbol), nullptr) << symbol;
  }
}

TEST(EntryPoints, FactoryMakesADistinctInstanceWithOneReferenceOnEachCall) {
  for (const auto& type : AllTypes()) {
    SCOPED_TRACE(type.name);
    KZ_PtrVectorObject* first = type.create();  // also builds defaults kept until unload
    ASSERT_NE(first, nullptr);
    first->Release();

    // The baseline follows the first create and release, so blocks that outlive that instance are
    // not mistaken for a leak.
    const long live = host_test::LiveBlocks();
    first = type.create();
    KZ_PtrVectorObject* second = type.create();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->RefCount(), 1u);
    EXPECT_EQ(second->RefCount(), 1u);
    EXPECT_GT(host_test::LiveBlocks(), live);
    first->Release();
    second->Release();
    EXPECT_EQ(host_test::LiveBlocks(), live);  // the storage went back to the host
  }
}

TEST(EntryPoints, FactoryBuildsTheCompleteInstanceAndTakesOneReference) {
  const int constructions = KZ_ENTRYPROBE::constructions;
  const int references = KZ_ENTRYPROBE::referencesTaken;
  // Cleared because the flag keeps the value of the last construction, and an old true would
  // satisfy the check below.
  KZ_ENTRYPROBE::builtComplete = false;
  KZ_ENTRYPROBE* probe = ENTRYPROBEFactory();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(KZ_ENTRYPROBE::constructions, constructions + 1);
  EXPECT_EQ(KZ_ENTRYPROBE::referencesTaken, references + 1);
  EXPECT_TRUE(KZ_ENTRYPROBE::builtComplete);
  probe->Release();
}

TEST(EntryPoints, FactoryReturnsNullAndBuildsNothingWhenTheHostHasNoMemory) {
  const int constructions = KZ_ENTRYPROBE::constructions;
  const int references = KZ_ENTRYPROBE::referencesTaken;
  for (const auto& type : AllTypes()) {
    SCOPED_TRACE(type.name);
    const long live = host_test::LiveBlocks();
    const long calls = host_test::AllocationCalls();
    const std::size_t journal = Journal::Entries().size();
    // Exactly one allocation is refused. The count must then rise by one, which also shows that
    // the factory does not try again.
    host_test::FailNextAllocations(1);
    EXPECT_EQ(type.create(), nullptr);
    // Disarms a failure the factory did not use up, which would otherwise hit a later allocation.
    host_test::FailNextAllocations(0);
    EXPECT_EQ(host_test::AllocationCalls(), calls + 1);
    EXPECT_EQ(host_test::LiveBlocks(), live);
    EXPECT_EQ(Journal::Entries().size(), journal);  // no member was registered
  }
  EXPECT_EQ(KZ_ENTRYPROBE::constructions, constructions);
  EXPECT_EQ(KZ_ENTRYPROBE::referencesTaken, references);
}

TEST(EntryPoints, FactoryPassesAConstructionFailureOnAndFreesTheStorage) {
  const int references = KZ_ENTRYPROBE::referencesTaken;
  const long live = host_test::LiveBlocks();
  KZ_ENTRYPROBE::failConstruction = true;
  EXPECT_THROW(ENTRYPROBEFactory(), std::runtime_error);
  // EXPECT_THROW catches the exception, so this reset is reached and later constructions succeed
  // again.
  KZ_ENTRYPROBE::failConstruction = false;
  // An unchanged count shows that no reference is taken on an instance whose constructor threw.
  EXPECT_EQ(KZ_ENTRYPROBE::referencesTaken, references);
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST(EntryPoints, PropertyInfoCellsAreStableDistinctAndZero) {
  std::set<std::int32_t*> cells;
  const std::vector<EntryPoints> types = AllTypes();
  for (const auto& type : types) {
    SCOPED_TRACE(type.name);
    ASSERT_NE(type.propertyInfo, nullptr);
    std::int32_t* cell = type.propertyInfo();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(type.propertyInfo(), cell);
    EXPECT_EQ(*cell, 0);
    cells.insert(cell);
  }
  // A set drops duplicates, so a cell shared by two types would leave fewer cells than types:
  // three types with one shared pair give 2, not 3.
  EXPECT_EQ(cells.size(), types.size());
}

TEST(EntryPoints, DataExportsHoldCompatibilityAndJacobianData) {
  for (const auto& type : AllTypes()) {
    SCOPED_TRACE(type.name);
    ASSERT_NE(type.compatibility, nullptr);
    ASSERT_NE(type.jacData, nullptr);
    EXPECT_EQ(*type.compatibility, 6);
    EXPECT_EQ(type.jacData->count, 22);
    // Values must fit a signed byte, both ends included: -128 and 127 pass, 128 fails.
    for (std::int32_t value : type.jacData->values) {
      EXPECT_GE(value, -128);
      EXPECT_LE(value, 127);
    }
  }
}

}  // namespace
