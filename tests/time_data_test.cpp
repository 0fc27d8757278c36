// The time-data table driven as the host drives it: members, assignments
// and its two point-time builders, the rows of each option, the output the
// rows give over simulation time, counts outside their bounds and time sets
// that leave out a point the rows read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "control/time_data.h"
#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"
#include "support/host_session.h"
#include "support/registrations.h"
#include "support/slopes.h"
#include "types/refused_values.h"

namespace {

using Settings = std::vector<std::pair<const char*, const char*>>;

struct TimeDataTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  // A table with the settings given, set up; null when the set-up failed.
  KZ_TIMEDATA* Create(const Settings& settings, const char* name = "T1") {
    auto* table = dynamic_cast<KZ_TIMEDATA*>(sheet.Add(name, CreateByFactory("TIMEDATA")));
    EXPECT_NE(table, nullptr);
    if (!table) return nullptr;
    for (const auto& [path, value] : settings) EXPECT_TRUE(sheet.SetValue(table, path, value)) << path;
    return sheet.SetUp(table) ? table : nullptr;
  }
  Flowsheet sheet;
};

std::vector<int> SetElementNumbers(const YWValue& set) {
  std::vector<int> elements;
  for (int i = 0; i < set.SetSize(); ++i) elements.push_back(set.Integer(i));
  return elements;
}

TEST_F(TimeDataTest, RegistersItsSixteenMembersWithoutAScript) {
  KZ_TIMEDATA* table = Create({});
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(OwnMembers(table), (std::vector<std::string>{
                                   "GLOBALTIMESCALER  \"Seconds per model time unit\"  direction 0  global",
                                   "SAMPLE_TIME  \"Seconds between data points\"  direction 0",
                                   "NPTS  \"Number of data points\"  direction 0",
                                   "MODE  \"Step or ramp between points\"  direction 0",
                                   "TIMESET  (none)  direction 0",
                                   "TIMESET2  (none)  direction 0",
                                   "ACTIVE  \"Output active\"  direction 0",
                                   "CYCLE  \"Cycle over data\"  direction 0",
                                   "TIMESCALER  (none)  direction 0",
                                   "X  \"Data point\"  direction 0",
                                   "OUTPUT_  \"Output signal\"  direction 0",
                                   "TIMESEC  (none)  direction 0",
                                   "ENDTIME  (none)  direction 0",
                                   "FRACTIME  (none)  direction 0",
                                   "TIME1  (none)  direction 0",
                                   "TIME2  (none)  direction 0",
                               }));
  EXPECT_STREQ(table->KZ_DefaultDESCRIPTION(), "Model TIMEDATA\tV7.2");
  EXPECT_TRUE(table->ContainerDerivesFrom("model timedata\tv7.2"));
  EXPECT_FALSE(table->ContainerDerivesFrom("Model ONOFFCONTROL\tV7.2"));
  EXPECT_EQ(std::u16string(table->Script(u"Initialize", 0)), u"");
}

// Ordinals 1 to 15 every run, 16 only when cycling; the time sets from NPTS
// and SAMPLE_TIME, X following TIMESET at once.
TEST(TimeDataDriver, BuildsThePointTimesAndTheCycleLength) {
  auto expected = [](const char* sampleTime, const char* points, const char* times, const char* timesButLast) {
    return std::vector<std::string>{
        "  1  GLOBALTIMESCALER  real  3600",
        std::string("  2  SAMPLE_TIME  integer  36") + sampleTime,
        "  3  SAMPLE_TIME.LOWER  integer  1",
        "  4  SAMPLE_TIME.UPPER  integer  32767",
        std::string("  5  NPTS  integer  1") + points,
        "  6  NPTS.LOWER  integer  1",
        "  7  NPTS.UPPER  integer  32767",
        "  8  MODE.VALID  set  Ramp\"Step\"",
        "  9  MODE  text  \"Ramp\"",
        std::string("  10  TIMESET  set  ") + times,
        std::string("  11  TIMESET2  set  ") + timesButLast,
        "  12  ACTIVE  text  \"On\"",
        "  13  CYCLE  text  \"No\"",
        "  14  TIMESCALER  real  3600",
        "  15  OUTPUT_  real  0",
    };
  };
  const std::string overruled = "  (overruled)";
  struct Case {
    const char* options;
    std::vector<std::string> assignments;
  };
  const Case cases[] = {
      {"", expected("", "", "0\"", "")},
      {" --set NPTS=3 --set SAMPLE_TIME=60", expected(overruled.c_str(), overruled.c_str(), "0\"60\"120\"", "0\"60\"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    int exitCode = -1;
    auto transcript = RunDriver(std::string("TIMEDATA") + c.options, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Section(transcript, "Assignments:"), c.assignments);
  }
  int exitCode = -1;
  auto cycling =
      Section(RunDriver("TIMEDATA --set NPTS=3 --set SAMPLE_TIME=60 --set CYCLE=Yes", &exitCode), "Assignments:");
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(cycling.size(), 16u);
  EXPECT_EQ(cycling[12], "  13  CYCLE  text  \"No\"  (overruled)");
  EXPECT_EQ(cycling[15], "  16  ENDTIME  integer  180");
}

// OUTPUT_ starts at the value the first point holds.
TEST_F(TimeDataTest, TheOutputStartsAtTheFirstPoint) {
  KZ_TIMEDATA* table = Create({{"NPTS", "2"}});
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(sheet.SetValue(table, "X(0)", "7.5"));
  ASSERT_TRUE(sheet.SetUp(table));
  EXPECT_EQ(table->OUTPUT_.v(), 7.5);
}

// The rows of each option as sent, with the equations and non-zeros the
// counting pass declares; both passes agree.
TEST_F(TimeDataTest, EachOptionSendsItsRows) {
  const std::string seconds = "opMinus TIMESEC opTimes opTime TIMESCALER";
  const std::string cycles = "opDivide opTimes opTime TIMESCALER ENDTIME";
  const std::string point = "opMinus TIME1 opTimes SAMPLE_TIME opTruncate opDivide TIMESEC SAMPLE_TIME";
  const std::string since = "opPlus TIME2 opMinus TIME1 TIMESEC";
  auto near = [](int time) {
    return "opTimes opLess opAbs opMinus #" + std::to_string(time) + " TIME1 opTimes 0.1 SAMPLE_TIME ";
  };
  auto ramp = [&](int time, int next) {
    return near(time) + "opPlus opTimes opMinus 1 opDivide TIME2 SAMPLE_TIME X(" + std::to_string(time) +
           ") opTimes opDivide TIME2 SAMPLE_TIME X(" + std::to_string(next) + ") ";
  };
  auto last = [](int time) {
    return "opEnd opTimes opGreaterEqual TIMESEC opTimes opPlus -1 NPTS SAMPLE_TIME X(" + std::to_string(time) + ")";
  };
  const Settings threePoints = {{"NPTS", "3"}, {"SAMPLE_TIME", "60"}};
  auto with = [&](Settings more) {
    more.insert(more.begin(), threePoints.begin(), threePoints.end());
    return more;
  };
  struct Case {
    Settings settings;
    std::vector<std::string> rows;  // "name block: tokens"
    int equations, nonZeros;
  };
  const Case cases[] = {
      {{},
       {"KZ_Eqn1 1: " + seconds, "KZ_Eqn4 2: " + point, "KZ_Eqn5 3: " + since,
        "KZ_Eqn7 4: opMinus OUTPUT_ opPlus opSigma " + last(0)},
       4,
       2 + 4 + 3 + 5},
      {threePoints,
       {"KZ_Eqn1 1: " + seconds, "KZ_Eqn4 2: " + point, "KZ_Eqn5 3: " + since,
        "KZ_Eqn7 4: opMinus OUTPUT_ opPlus opSigma " + ramp(0, 60) + ramp(60, 120) + last(120)},
       4,
       2 + 4 + 3 + 2 * 9 + 5},
      {with({{"MODE", "step"}}),
       {"KZ_Eqn1 1: " + seconds, "KZ_Eqn4 2: " + point, "KZ_Eqn5 3: " + since,
        "KZ_Eqn6 4: opMinus OUTPUT_ opPlus opSigma " + near(0) + "X(0) " + near(60) + "X(60) " + last(120)},
       4,
       2 + 4 + 3 + 2 * 4 + 5},
      {with({{"CYCLE", "Yes"}, {"ACTIVE", "Off"}}),
       {"KZ_Eqn2 1: opPlus FRACTIME opMinus opTruncate " + cycles + " " + cycles,
        "KZ_Eqn3 1: opMinus TIMESEC opTimes FRACTIME ENDTIME", "KZ_Eqn4 2: " + point, "KZ_Eqn5 3: " + since,
        "KZ_Eqn8 4: opMinus OUTPUT_ X(0)"},
       5,
       5 + 3 + 4 + 3 + 2},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.back());
    KZ_TIMEDATA* table = Create(c.settings, ("T" + std::to_string(++n)).c_str());
    ASSERT_NE(table, nullptr);
    std::vector<std::string> rows;
    for (const auto& e : table->Equations())
      rows.push_back(e.name + " " + std::to_string(e.block - table->m_firstBlock) + ": " +
                     host::RenderTokens(e.tokens, table));
    EXPECT_EQ(rows, c.rows);
    EXPECT_TRUE(table->Conditions().empty());
    EXPECT_EQ(sheet.EquationCount(table), c.equations);
    auto agreement = host::CheckPassAgreement(*table);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
    EXPECT_EQ(agreement.countedNonZeros, c.nonZeros);
  }
}

// The rows hold at the time-derived values the table describes, with the
// output the table's worked examples give: points at 0, 60 and 120 seconds
// holding 10, 20 and 40.
TEST_F(TimeDataTest, TheOutputFollowsThePointsOverTime) {
  struct Case {
    const char* mode;
    bool cycle, active;
    double seconds;  // simulation time in seconds
    double output;
  };
  const Case cases[] = {
      {"Step", false, true, 90, 20},   {"Step", false, true, 130, 40},
      {"Step", false, true, 5000, 40}, {"Ramp", false, true, 90, 30},
      {"Ramp", false, true, 30, 15},   {"Ramp", false, true, 0, 10},
      {"Ramp", false, true, 125, 40},  {"Ramp", true, true, 200, 10 + 20.0 / 60 * 10},
      {"Step", true, true, 200, 10},   {"Step", true, true, 150 + 180, 40},
      {"Ramp", true, true, 179, 40},   {"Step", false, false, 90, 10},
  };
  host::Evaluator evaluator;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.cycle ? " cycling" : "") + (c.active ? "" : " off") + " at " +
                 std::to_string(c.seconds));
    KZ_TIMEDATA* table = Create({{"NPTS", "3"},
                                 {"SAMPLE_TIME", "60"},
                                 {"MODE", c.mode},
                                 {"CYCLE", c.cycle ? "Yes" : "No"},
                                 {"ACTIVE", c.active ? "On" : "Off"}},
                                ("T" + std::to_string(++n)).c_str());
    ASSERT_NE(table, nullptr);
    table->X(0).SetReal(10), table->X(60).SetReal(20), table->X(120).SetReal(40);
    table->TIMESCALER.SetReal(3600);
    evaluator.SetTime(c.seconds / 3600);
    const double fraction = c.seconds / 180 - std::trunc(c.seconds / 180);
    const double timesec = c.cycle ? fraction * 180 : c.seconds;
    const double time1 = 60 * std::trunc(timesec / 60);
    table->FRACTIME.SetReal(fraction);
    table->TIMESEC.SetReal(timesec);
    table->TIME1.SetReal(time1);
    table->TIME2.SetReal(timesec - time1);
    table->OUTPUT_.SetReal(c.output);
    for (const auto& e : table->Equations()) {
      auto residual = evaluator.Residual(e);
      ASSERT_TRUE(residual.Ok()) << residual.error;
      EXPECT_NEAR(residual.value, 0.0, 1e-9) << e.name;
    }
  }
}

// The ramp between two points moves with its terms as it reads: halfway from
// X(60) = 20 to X(120) = 40 at 90 seconds, the output 30 rises by half of
// each neighbour and by a sixtieth of their difference per second of TIME2;
// the point choice and the hold past the last point are steps that do not
// move.
TEST_F(TimeDataTest, TheRampMovesWithItsTermsAsItReads) {
  KZ_TIMEDATA* table = Create({{"NPTS", "3"}, {"SAMPLE_TIME", "60"}, {"MODE", "Ramp"}});
  ASSERT_NE(table, nullptr);
  ExpectSlopes(*table, "KZ_Eqn7",
               {{"OUTPUT_", 30, 1},
                {"TIME1", 60, 0},
                {"SAMPLE_TIME", 60, -30.0 / 3600 * (20 - 40)},
                {"X(0)", 10, 0},
                {"TIME2", 30, -(40 - 20) / 60.0},
                {"X(60)", 20, -0.5},
                {"X(120)", 40, -0.5},
                {"TIMESEC", 90, 0},
                {"NPTS", 3, 0}});
  // TIME1 = SAMPLE_TIME*trunc(TIMESEC/SAMPLE_TIME): 100 seconds lie in the
  // second sample.
  ExpectSlopes(*table, "KZ_Eqn4", {{"TIME1", 72, 1}, {"SAMPLE_TIME", 36, -2}, {"TIMESEC", 100, 0}});
}

// One result per builder, shared by every table and overwritten by the
// next call; the table's sets are copies.
TEST_F(TimeDataTest, EachPointTimeBuilderKeepsOneResult) {
  KZ_TIMEDATA* table = Create({{"NPTS", "4"}, {"SAMPLE_TIME", "10"}});
  KZ_TIMEDATA* other = Create({}, "T2");
  ASSERT_TRUE(table && other);
  KZ_SetValue& all = table->UnionFn82220264();
  EXPECT_EQ(SetElementNumbers(all), (std::vector<int>{0, 10, 20, 30}));
  EXPECT_EQ(SetElementNumbers(table->UnionFn82220936()), (std::vector<int>{0, 10, 20}));
  EXPECT_EQ(&other->UnionFn82220264(), &all);
  EXPECT_EQ(SetElementNumbers(all), std::vector<int>{0});
  EXPECT_TRUE(SetElementNumbers(other->UnionFn82220936()).empty());
  EXPECT_EQ(SetElementNumbers(table->TIMESET.v()), (std::vector<int>{0, 10, 20, 30}));
  EXPECT_EQ(SetElementNumbers(table->TIMESET2.v()), (std::vector<int>{0, 10, 20}));
}

// NPTS and SAMPLE_TIME lie within 1..32767: a value outside is refused, and
// the table builds on the value the type gives, 1 point every 36 seconds.
// Within them the first point always exists and the point times, up to
// 32766 * 32767 seconds, and the cycle, 32767 * 32767, fit.
TEST_F(TimeDataTest, CountsOutsideTheirBoundsAreRefusedAndTheTypesOwnTaken) {
  struct Case {
    const char* points;
    const char* sampleTime;
    std::vector<const char*> reported;
    std::vector<int> firstTimes;
    int lastTime, count;
    double endTime;
  };
  const Case cases[] = {
      {"0", "-5", {"NPTS is 0, below its lower bound 1", "SAMPLE_TIME is -5, below its lower bound 1"}, {0}, 0, 1, 36},
      {"3", "100000", {"SAMPLE_TIME is 100000, above its upper bound 32767"}, {0, 36, 72}, 72, 3, 108},
      {"70000",
       "40000",
       {"NPTS is 70000, above its upper bound 32767", "SAMPLE_TIME is 40000, above its upper bound 32767"},
       {0},
       0,
       1,
       36},
      {"32767", "32767", {}, {0, 32767, 65534}, 32766 * 32767, 32767, 32767.0 * 32767},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.points) + " points every " + c.sampleTime);
    const int refused = host::UserValuesRefused();
    ::testing::internal::CaptureStderr();
    KZ_TIMEDATA* table = Create({{"NPTS", c.points}, {"SAMPLE_TIME", c.sampleTime}, {"CYCLE", "Yes"}},
                                ("T" + std::to_string(++n)).c_str());
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(host::UserValuesRefused(), refused + static_cast<int>(c.reported.size())) << reported;
    for (const char* message : c.reported) EXPECT_NE(reported.find(message), std::string::npos) << reported;
    const std::vector<int> times = SetElementNumbers(table->TIMESET.v());
    ASSERT_EQ(static_cast<int>(times.size()), c.count);
    EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + c.firstTimes.size()), c.firstTimes);
    EXPECT_EQ(times.back(), c.lastTime);
    EXPECT_EQ(table->X.ElementCount(), c.count);
    EXPECT_EQ(table->ENDTIME.v(), c.endTime);
    const auto& output = table->Equations().back();
    EXPECT_EQ(host::RenderTokens({output.tokens.back()}, table), "X(" + std::to_string(c.lastTime) + ")");
  }
}

// Every value of one table that is refused is put back, however many are:
// the third as the first, each to what the table's assignments give it.
TEST_F(TimeDataTest, EveryRefusedValueOfOneTableIsPutBack) {
  const int refused = host::UserValuesRefused();
  ::testing::internal::CaptureStderr();
  KZ_TIMEDATA* table = Create({{"MODE", "Bogus"}, {"NPTS", "40000"}, {"SAMPLE_TIME", "-1"}});
  const std::string reported = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(table, nullptr) << reported;
  EXPECT_EQ(host::UserValuesRefused(), refused + 3) << reported;
  for (const char* message : {"SAMPLE_TIME is -1, below its lower bound 1", "NPTS is 40000, above its upper bound 32767",
                              "MODE is \"Bogus\", which its valid list does not hold"})
    EXPECT_NE(reported.find(message), std::string::npos) << reported;
  EXPECT_EQ(table->SAMPLE_TIME.v(), 36);
  EXPECT_EQ(table->NPTS.v(), 1);
  EXPECT_STREQ(table->MODE.v(), "Ramp");
  EXPECT_EQ(SetElementNumbers(table->TIMESET.v()), std::vector<int>{0});
  EXPECT_EQ(table->X.ElementCount(), 1);
}

// A time set is derived from NPTS and SAMPLE_TIME: one the user gives is
// refused, whatever points it leaves out or adds (a negative time among
// them). The host keeps the user's set, and the table reads its own points
// in its place: it sets up over them where the user's set holds each of
// them, the host's rows over the user's points beside; where it lacks one,
// no row of the table's can read it, and the table builds nothing more.
TEST_F(TimeDataTest, ATimeSetTheUserGivesIsRefusedAndTheTablesOwnTaken) {
  struct Case {
    Settings settings;
    std::string reported;
    std::vector<int> times, allButLast;
    bool builds;  // the user's set holds every point of the table's
  };
  const Case cases[] = {
      {{{"TIMESET", "5,10"}}, "TIMESET is derived from NPTS and SAMPLE_TIME", {0}, {}, false},
      {{{"NPTS", "3"}, {"SAMPLE_TIME", "60"}, {"TIMESET2", "0,60,90"}, {"MODE", "Step"}},
       "TIMESET2 is derived from NPTS and SAMPLE_TIME",
       {0, 60, 120},
       {0, 60},
       true},
      {{{"NPTS", "3"}, {"SAMPLE_TIME", "60"}, {"TIMESET2", "0,60,120"}},
       "TIMESET2 is derived from NPTS and SAMPLE_TIME",
       {0, 60, 120},
       {0, 60},
       true},
      {{{"TIMESET", "60"}, {"ACTIVE", "Off"}}, "TIMESET is derived from NPTS and SAMPLE_TIME", {0}, {}, false},
      {{{"TIMESET2", "-5"}}, "TIMESET2 is derived from NPTS and SAMPLE_TIME", {0}, {}, true},
      {{{"TIMESET2", "-1"}}, "TIMESET2 is derived from NPTS and SAMPLE_TIME", {0}, {}, true},
      {{{"TIMESET2", "1,-3"}}, "TIMESET2 is derived from NPTS and SAMPLE_TIME", {0}, {}, true},
      {{{"TIMESET2", "-36"}, {"MODE", "Step"}}, "TIMESET2 is derived from NPTS and SAMPLE_TIME", {0}, {}, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.back().second);
    const int refused = host::UserValuesRefused();
    ::testing::internal::CaptureStderr();
    auto* table = dynamic_cast<KZ_TIMEDATA*>(sheet.Add(("T" + std::to_string(++n)).c_str(), CreateByFactory("TIMEDATA")));
    ASSERT_NE(table, nullptr);
    for (const auto& [path, value] : c.settings) EXPECT_TRUE(sheet.SetValue(table, path, value)) << path;
    const bool setUp = sheet.SetUp(table);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(setUp, c.builds) << reported;
    EXPECT_EQ(host::UserValuesRefused(), refused + (c.builds ? 1 : 2)) << reported;  // and the stop
    EXPECT_NE(reported.find(c.reported), std::string::npos) << reported;
    EXPECT_EQ(reported.find("which arrays follow: the instance ") == std::string::npos, c.builds)
        << reported;
    EXPECT_EQ(reported.find("has no data point"), std::string::npos) << reported;
    EXPECT_EQ(SetElementNumbers(refused_values::Of(table->TIMESET)), c.times);
    EXPECT_EQ(SetElementNumbers(refused_values::Of(table->TIMESET2)), c.allButLast);
    EXPECT_EQ(table->Equations().empty(), !c.builds);
    // What the user gave stays where the host shows it.
    for (const auto& [path, value] : c.settings)
      if (std::string literal = std::string(value) + "\""; std::string(path).starts_with("TIMESET")) {
        std::replace(literal.begin(), literal.end(), ',', '"');
        EXPECT_EQ(dynamic_cast<KZ_INTEGERSET&>(*table->FindPath(path)).v(), KZ_IntSetValue(literal.c_str())) << path;
      }
  }
}

}  // namespace
