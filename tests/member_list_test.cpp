// A type's member list: the order it is checked against while compiling, and
// the registrations, markings and externals map made from it.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "frame/create.h"
#include "kz_journal.h"
#include "support/flash_types.h"
#include "support/host_session.h"
#include "support/member_types.h"

namespace {

// The tests turn short name and kind rows into MemberRow tables and hand them to
// FirstMisplacedMember and InRegistrationOrder, so the ordering rules are tried without a real
// type. The bound list test then reads the rows of the two flash forms through MemberRowsOf,
// partly while compiling. The fixture goes the whole way: it creates a KZ_TESTMEMBERS and reads
// back from the journal what was registered. The journal is static state, so it is cleared before
// each fixture test.
constexpr MemberKind G = MemberKind::kGlobal;
constexpr MemberKind E = MemberKind::kExternal;
constexpr MemberKind O = MemberKind::kOther;

// Rows that are not ports leave hostPortType at -1. Zero would not do as the default, since OUT_F
// further down is marked with port type 0.
struct MemberListRow {
  const char* name;
  MemberKind kind;
  int hostPortType = -1;
};

// The position of the first misplaced row, checking rows as the member list
// would make them.
int Misplaced(const std::vector<MemberListRow>& rows) {
  std::vector<MemberRow> table;
  for (const MemberListRow& r : rows) {
    MemberRow row;
    row.name = r.name;
    row.kind = r.kind;
    row.hostPortType = r.hostPortType;
    // The flag is derived from the name, so a case makes an index set just by spelling one.
    row.indexSet = IsIndexSetName(r.name);
    table.push_back(row);
  }
  // FirstMisplacedMember gets a pointer and no length, so a row with a null name has to end the
  // table. An empty case is a table of this row alone.
  table.push_back(MemberRow{});
  return FirstMisplacedMember(table.data());
}

// misplaced is a zero-based position in rows, or -1 when the order is right.
struct OrderCase {
  const char* what;
  std::vector<MemberListRow> rows;
  int misplaced;
};

// The row reported is the one that breaks the order against those before it: with T external and
// then P_MAX global the answer is 1, the global, not 0. Equal names break it too, so "T" then "t"
// gives 1. P_MAX sorts before PROPMODE only if case is folded downwards, as '_' lies after 'R' but
// before 'r' in ASCII. A port counts with the rest, hence position 0 for IN_F listed as an
// external.
TEST(MemberOrder, GlobalsThenExternalsEachSortedIgnoringCaseThenTheRest) {
  const OrderCase cases[] = {
      {"a property sub-model's order",
       {{"GLOBALFLASHBASIS", G},
        {"P_MAX", G},
        {"P_MIN", G},
        {"T_MAX", G},
        {"EFFTYPE", E},
        {"HL", E},
        {"T", E},
        {"X", E},
        {"Z", O},
        {"VFR", O},
        {"EFF", O}},
       -1},
      {"an underscore sorts before letters", {{"P_MAX", G}, {"PROPMODE", G}}, -1},
      {"case is ignored", {{"icfg", E}, {"ICLS", E}, {"irxn", E}}, -1},
      {"no globals, no externals", {{"W", O}, {"A", O}}, -1},
      {"an empty list", {}, -1},
      {"globals out of order", {{"T_MIN", G}, {"P_MAX", G}}, 1},
      {"a name twice", {{"T", E}, {"t", E}}, 1},
      {"an external before a global", {{"T", E}, {"P_MAX", G}}, 1},
      {"a global after the rest", {{"X", O}, {"P_MAX", G}}, 1},
      {"an external after the rest", {{"P_MAX", G}, {"X", O}, {"T", E}}, 2},
      {"externals out of order", {{"P_MAX", G}, {"X", E}, {"T", E}}, 2},
      {"a port among the externals", {{"IN_F", E, 1}}, 0},
  };
  for (const OrderCase& c : cases) EXPECT_EQ(Misplaced(c.rows), c.misplaced) << c.what;
}

// Only index sets of the same array may stand between an array and its set: KZ_GRID_SET2 may
// follow KZ_GRID_SET1, but Q in between makes position 2 wrong. The array's name is matched whole,
// so neither GRID with KZ_GRIDS_SET1 nor GRIDS with KZ_GRID_SET1 passes.
TEST(MemberOrder, AnIndexSetFollowsTheArrayItIndexes) {
  const OrderCase cases[] = {
      {"both positions", {{"GRID", O}, {"KZ_GRID_SET1", O}, {"KZ_GRID_SET2", O}, {"Q", O}}, -1},
      {"the second position only", {{"SHIFT", O}, {"KZ_SHIFT_SET2", O}}, -1},
      {"an array whose name ends in an underscore", {{"INPUT_", O}, {"KZ_INPUT__SET1", O}}, -1},
      {"before its array", {{"KZ_GRID_SET1", O}, {"GRID", O}}, 0},
      {"after another member", {{"GRID", O}, {"Q", O}, {"KZ_GRID_SET1", O}}, 2},
      {"of another array", {{"GRID", O}, {"KZ_GRIDS_SET1", O}}, 1},
      {"of an array that is a prefix", {{"GRIDS", O}, {"KZ_GRID_SET1", O}}, 1},
  };
  for (const OrderCase& c : cases) EXPECT_EQ(Misplaced(c.rows), c.misplaced) << c.what;
}

// The form is KZ_, a name that is not empty, _SET, then digits up to the end, with case observed.
// KZ__SET1 fails because nothing is left between prefix and suffix, while KZ_INPUT__SET12 leaves
// INPUT_.
TEST(MemberOrder, IndexSetsAreKnownByTheirNames) {
  const std::pair<const char*, bool> names[] = {
      {"KZ_PSD_NC_SET2", true}, {"KZ_A_SET1", true},   {"KZ_INPUT__SET12", true}, {"KZ_SET1", false},
      {"KZ__SET1", false},      {"KZ_A_SET", false},   {"KZ_A_SETX", false},      {"CAUSR1", false},
      {"SET1", false},          {"KZ_A_SET1X", false}, {"kz_A_SET1", false},
  };
  for (const auto& [name, indexSet] : names) EXPECT_EQ(IsIndexSetName(name), indexSet) << name;
}

// A list's rows (B: a bound row) as InRegistrationOrder orders them.
std::vector<std::string> Ordered(const std::vector<MemberListRow>& rows, const std::vector<const char*>& bound) {
  // The longest case fills all eight places, and the extra one keeps an empty row at the end.
  // Raise this before adding a longer case, as the loop below does not check the bound.
  constexpr size_t kMost = 8;
  MemberRow listed[kMost + 1] = {};
  for (size_t i = 0; i < rows.size(); ++i) {
    listed[i].name = rows[i].name;
    listed[i].kind = rows[i].kind;
    // Names are compared by content and with case, so a bound name must be spelled as in its row.
    for (const char* name : bound) listed[i].bound |= std::string(name) == rows[i].name;
  }
  std::vector<std::string> names;
  // The result also carries the unused places of the array, whose names are null.
  for (const MemberRow& row : InRegistrationOrder(listed))
    if (row.name) names.push_back(row.name);
  return names;
}

// rows is the list as written, bound names the rows to flag, and registered is the full order
// expected back.
struct BoundOrderCase {
  const char* what;
  std::vector<MemberListRow> rows;
  std::vector<const char*> bound;
  std::vector<std::string> registered;
};

// In the flash's state T, P and x leave positions 3, 4 and 6 and go, sorted, behind T_MIN, while
// PROPMODE, Z and H close up in their old order. Only bound rows are sorted: globals written as
// T_MIN, P_MAX stay that way, and an external that is not bound is not moved.
TEST(MemberOrder, BoundRowsJoinTheExternalsAfterTheGlobalsSortedAndTheRestKeepTheirPlaces) {
  const BoundOrderCase cases[] = {
      {"a flash's state",
       {{"P_MAX", G}, {"T_MIN", G}, {"PROPMODE", O}, {"T", E}, {"P", E}, {"Z", O}, {"x", E}, {"H", O}},
       {"T", "P", "x"},
       {"P_MAX", "T_MIN", "P", "T", "x", "PROPMODE", "Z", "H"}},
      {"sorted ignoring case, _ before letters",
       {{"LFA", E}, {"lf_1", E}, {"Lf", E}, {"W", O}},
       {"LFA", "lf_1", "Lf"},
       {"Lf", "lf_1", "LFA", "W"}},
      {"no globals", {{"A", O}, {"T", E}, {"B", O}}, {"T"}, {"T", "A", "B"}},
      {"no bound rows: the list as written",
       {{"T_MIN", G}, {"P_MAX", G}, {"X", O}, {"E", E}},
       {},
       {"T_MIN", "P_MAX", "X", "E"}},
      {"a global after the rest stays there, for the check to find",
       {{"X", O}, {"T", E}, {"P_MAX", G}},
       {"T"},
       {"T", "X", "P_MAX"}},
  };
  for (const BoundOrderCase& c : cases) EXPECT_EQ(Ordered(c.rows, c.bound), c.registered) << c.what;
}

// The test flash's two forms share one list (support/flash_types.h).
TEST(BoundList, TheBoundFormHoldsReferencesRegisteredWithoutTheRowsDescriptions) {
  // These fail the build rather than the run. EFF is not a bound row, so it stays a plain array in
  // the bound form.
  static_assert(std::is_same_v<decltype(KZ_TESTFLASH::T), KZ_TEMPERATURE>);
  static_assert(std::is_same_v<decltype(KZ_TESTFLASH_EXT::T), KZ_External<KZ_TEMPERATURE>>);
  static_assert(std::is_same_v<decltype(KZ_TESTFLASH_EXT::X), KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>>);
  static_assert(std::is_same_v<decltype(KZ_TESTFLASH_EXT::EFF), KZ_ARRAY_S<KZ_POS_SMALL>>);
  // A name that is not found yields the end row, whose name is null, so callers check the name
  // before reading other fields.
  auto find = [](const MemberRow* rows, std::string name) {
    while (rows->name && rows->name != name) ++rows;
    return rows;
  };
  const MemberRow* plain = find(MemberRowsOf<KZ_TESTFLASH>(), "EFFTYPE");
  const MemberRow* bound = find(MemberRowsOf<KZ_TESTFLASH_EXT>(), "EFFTYPE");
  ASSERT_TRUE(plain->name && bound->name);
  EXPECT_STREQ(plain->description, "Efficiency type");
  EXPECT_FALSE(plain->bound);
  EXPECT_EQ(plain->kind, O);
  // The bound form drops the text, but only for bound rows: EFF keeps its description in the same
  // table.
  EXPECT_EQ(bound->description, nullptr);
  EXPECT_TRUE(bound->bound);
  EXPECT_EQ(bound->kind, E);
  EXPECT_STREQ(find(MemberRowsOf<KZ_TESTFLASH_EXT>(), "EFF")->description, "Component VLE efficiency");
}

struct Registered {
  std::string name;
  std::string description;  // "(none)" when registered without one
  // In the list expected below, 4 for IN_F, 8 for OUT_F and 0 for the rest.
  int direction;
  std::string how;  // "", "global", "external"
  // Needed to compare whole vectors with EXPECT_EQ.
  bool operator==(const Registered&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a mismatch as text.
void PrintTo(const Registered& r, std::ostream* os) {
  *os << r.name << " \"" << r.description << "\" " << r.direction << " " << r.how;
}

struct MemberListTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  // With complete false the type comes back before Construct has run, which the caller must then
  // do itself.
  KZ_TESTMEMBERS* Create(bool complete) {
    auto* type = CreateForHost<KZ_TESTMEMBERS>(complete);
    type->AddRef();
    sheet.Add("M", type);
    return type;
  }
  Flowsheet sheet;
  // Entries are selected by owner, so members registered by a port inside the type do not appear.
  // ComponentList is left out, and a missing description becomes "(none)" to tell it from an empty
  // one.
  std::vector<Registered> Own(const KZ_Containable* owner) {
    std::vector<Registered> found;
    for (const auto& e : Journal::Of(JournalEntry::kRegister, owner))
      if (e.name != "ComponentList") found.push_back({e.name, e.description.value_or("(none)"), e.a, e.text});
    return found;
  }
};

TEST_F(MemberListTest, RegistersEveryKindOfRowInMemberOrder) {
  auto* type = Create(true);
  // Index sets are expected ahead of their array here, the reverse of the order the member list
  // must be written in.
  const std::vector<Registered> expected = {
      {"P_MAX", "Pressure upper limit (bar)", 0, "global"},
      {"P_MIN", "(none)", 0, "global"},
      {"PROPMODE", "Global property mode", 0, "global"},
      {"EFFTYPE", "(none)", 0, "external"},
      {"T", "(none)", 0, "external"},
      {"IN_F", "Input", 4, ""},
      {"OUT_F", "Output", 8, ""},
      {"KZ_GRID_SET1", "(none)", 0, ""},
      {"KZ_GRID_SET2", "(none)", 0, ""},
      {"GRID", "Grid values", 0, ""},
      {"KZ_SHIFT_SET2", "(none)", 0, ""},
      {"SHIFT", "(none)", 0, ""},
      {"SENSOR", "(none)", 0, ""},
      {"Q", "Heat flow rate", 0, ""},
  };
  EXPECT_EQ(Own(type), expected);

  // Each port is marked right after its registration, and the array of
  // sub-models gets its externals map; nothing else is marked or mapped.
  const auto& log = Journal::Entries();
  std::vector<std::string> follow;
  // Each mark is read together with the entry before it, so the scan starts at 1. The equal
  // objects prove that the mark belongs to the member just registered.
  for (size_t i = 1; i < log.size(); ++i) {
    if (log[i].kind == JournalEntry::kHostPortType)
      follow.push_back(log[i - 1].name + " port type " + std::to_string(log[i].a));
    if (log[i].kind == JournalEntry::kExternalsMap) follow.push_back(log[i - 1].name + " map " + log[i].name);
    if (log[i].kind == JournalEntry::kHostPortType || log[i].kind == JournalEntry::kExternalsMap) {
      EXPECT_EQ(log[i].object, log[i - 1].object);
    }
  }
  const std::vector<std::string> marked = {"IN_F port type 1", "OUT_F port type 0", "SENSOR map TSTREAM"};
  EXPECT_EQ(follow, marked);
}

TEST_F(MemberListTest, AnIncompleteTypeRegistersNothingUntilConstructed) {
  auto* type = Create(false);
  EXPECT_TRUE(Own(type).empty());
  // back() needs at least one entry, so an empty result must stop the test here.
  ASSERT_FALSE(Own(&type->IN_F).empty());
  EXPECT_EQ(Own(&type->IN_F).back().name, "Q") << "a port completes itself";
  type->Construct();
  // As many entries as the complete type registers in the test above.
  EXPECT_EQ(Own(type).size(), 14u);
}

}  // namespace
