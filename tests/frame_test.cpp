/*
 * Checks three things: how host values turn into numbers and texts, how objects are built in
 * memory taken from the host, and the exact contents of the library's embedded resources. The
 * conversion tests run tables of inputs, then compare results with the C library and repeat a few
 * under a locale with a decimal comma. The creation tests take the allocator's counters before
 * acting and compare differences, since those counters and the construction count outlive a single
 * test. The resource tests compare bytes, numbers and strings with literals written here, so a
 * changed resource needs a matching change here.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/create.h"
#include "frame/resources/library_resources.h"
#include "frame/value_helpers.h"
#include "kz_memory.h"

namespace {

// One row: the value converted, the integer it must give, and a label printed when the row fails.
struct IntegerCase {
  const char* what;
  YWValue value;
  int expected;
};

TEST(ValueHelpers, ValueToIntegerTakesFirstElementThenTextThenInteger) {
  // Reals, logicals and specifications give 0 instead of being converted. Text beyond an int goes
  // to the nearest end of the range rather than wrapping: -4294967297 is -(2^32 + 1), which cut to
  // 32 bits would read -1, and the twenty nines do not fit 64 bits either.
  const IntegerCase cases[] = {
      {"empty set", KZ_SetValue(), 0},
      {"empty text set", KZ_StrSetValue(""), 0},
      {"text set, first element", KZ_StrSetValue("42\"7\""), 42},
      {"integer set, first element", KZ_IntSetValue(3, 5), 3},
      {"digits then letters", YWValue("12abc"), 12},
      {"leading space and sign", YWValue(" \t-17"), -17},
      {"plus sign", YWValue("+8"), 8},
      {"no leading digits", YWValue("abc"), 0},
      {"integer", YWValue(5), 5},
      {"real is not converted", YWValue(2.9), 0},
      {"logical is not converted", YWValue(true), 0},
      {"specification is not converted", YWValue(KZ_SpecType(4)), 0},
      {"no value", YWValue(), 0},
      {"largest int", YWValue("2147483647"), 2147483647},
      {"smallest int", YWValue("-2147483648"), std::numeric_limits<int>::min()},
      {"too large clamps", YWValue("99999999999999999999"), std::numeric_limits<int>::max()},
      {"just too large clamps", YWValue("2147483648"), std::numeric_limits<int>::max()},
      {"too small clamps", YWValue("-4294967297"), std::numeric_limits<int>::min()},
      {"text set, too large", KZ_StrSetValue("5000000000\""), std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueToInteger(c.value), c.expected) << c.what;
}

struct RealCase {
  const char* what;
  YWValue value;
  double expected;
};

TEST(ValueHelpers, ValueToRealTakesFirstElementThenTextThenInteger) {
  // An integer is widened, yet a value already real gives 0.0, so callers must handle reals
  // themselves. Overflow gives DBL_MAX with the sign of the text, not infinity, and underflow
  // gives zero. The hexadecimal row is 1.5 times 2^1, or 3.0. The 400-digit rows overflow and
  // underflow by digits alone, without an exponent.
  const RealCase cases[] = {
      {"empty set", KZ_SetValue(), 0.0},
      {"integer set, first element", KZ_IntSetValue(3, 5), 3.0},
      {"text set, first element", KZ_StrSetValue("0.25\"x\""), 0.25},
      {"number then unit", YWValue("1.5e3kg"), 1500.0},
      {"leading space and sign", YWValue("  -0.125"), -0.125},
      {"integer", YWValue(4), 4.0},
      {"real is not converted", YWValue(2.5), 0.0},
      {"logical is not converted", YWValue(true), 0.0},
      {"no leading number", YWValue("abc"), 0.0},
      {"two signs", YWValue("--5"), 0.0},
      {"hexadecimal", YWValue("0x1.8p1"), 3.0},
      {"too large clamps", YWValue("1e999"), DBL_MAX},
      {"too large negative clamps", YWValue("-1e999"), -DBL_MAX},
      {"many digits clamp", YWValue(std::string(400, '9').c_str()), DBL_MAX},
      {"too small reads zero", YWValue("1e-999"), 0.0},
      {"many leading zeros read zero", YWValue(("0." + std::string(400, '0') + "1").c_str()), 0.0},
      {"hexadecimal too large clamps", YWValue("0x1p99999"), DBL_MAX},
      {"text set, too large", KZ_StrSetValue("1e400\""), DBL_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueToReal(c.value), c.expected) << c.what;
}

// Within range the conversions read text exactly as atoi and atof do in the
// "C" locale, in which the tests run.
TEST(ValueHelpers, InRangeTextReadsAsTheCLibraryReadsIt) {
  // The texts stay within range because atoi is undefined beyond int. The infinities belong here:
  // written out they stay infinite, whereas a number too large is clamped. The subnormals, 5e-324
  // and 4e-320, must not be flushed to zero, and a broken exponent such as "1e+" must fall back to
  // the digits before it.
  const char* texts[] = {"0",
                         "-0",
                         "7",
                         "  +31 apples",
                         "\n\v\f\r 9",
                         "0.1",
                         "3.14159",
                         "1e-300",
                         "2.5E+10",
                         "-.5",
                         ".e1",
                         "1e",
                         "1e+",
                         "5e-324",
                         "4e-320",
                         "0x1A",
                         "0X.8",
                         "0x",
                         "0xg",
                         "-0x10p-2",
                         "12.5.6",
                         "1,5",
                         "9e307",
                         "2147483647",
                         "-2147483648",
                         "1234567.890123456789e-3",
                         "inf",
                         "-Infinity",
                         "",
                         "- 5"};
  for (const char* text : texts) {
    const YWValue value(text);
    EXPECT_EQ(ValueToInteger(value), std::atoi(text)) << text;
    const double real = ValueToReal(value);
    EXPECT_EQ(real, std::atof(text)) << text;
    // -0.0 equals 0.0, so only the sign bit tells whether "-0" kept its minus.
    EXPECT_EQ(std::signbit(real), std::signbit(std::atof(text))) << text;
  }
}

// Switches LC_NUMERIC to a locale with a decimal comma (scripts/install-deps.sh
// generates de_DE.UTF-8).
class DecimalCommaLocale {
 public:
  // The name is copied into a string because a later setlocale call may overwrite the text this
  // one returns.
  DecimalCommaLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
      // A locale can be installed and still use a point, so the separator itself is tested before
      // the name is accepted.
      if (std::setlocale(LC_NUMERIC, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
        active_ = true;
        return;
      }
    }
    // A name that was accepted by setlocale but had no comma is still in force here, so the old
    // locale is put back.
    std::setlocale(LC_NUMERIC, previous_.c_str());
  }
  // Runs when the test skips or ends, so later tests, which compare with atof, get their locale
  // back.
  ~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
  bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

TEST(ValueHelpers, TextReadsTheSameUnderADecimalCommaLocale) {
  DecimalCommaLocale locale;
  if (!locale.active()) GTEST_SKIP() << "no locale with a decimal comma: scripts/install-deps.sh generates one";
  EXPECT_EQ(ValueToReal(YWValue("0.25")), 0.25);
  EXPECT_EQ(ValueToReal(KZ_StrSetValue("0.25\"")), 0.25);
  // Here atof would read 1.5; the conversion must stop at the comma and give 1.0. In the same way
  // atof would stop at the point of "0.25" and give 0.
  EXPECT_EQ(ValueToReal(YWValue("1,5")), 1.0);
  EXPECT_EQ(ValueToReal(YWValue("-2.5e-3")), -2.5e-3);
  EXPECT_STREQ(IntegerToText(-1234567), "-1234567");
}

TEST(ValueHelpers, ValueToTextReturnsHostTextOrSharedIntegerText) {
  const YWValue text("Normal");
  // EXPECT_EQ on two char pointers compares addresses: the result is the value's own text, not a
  // copy, so it must not be used after the value is gone.
  EXPECT_EQ(ValueToText(text), text.String());
  const KZ_StrSetValue names("Log\"Normal\"");
  EXPECT_EQ(ValueToText(names), names.String(0));
  EXPECT_STREQ(ValueToText(KZ_IntSetValue(3, 5)), "3");

  const char* minusSeven = ValueToText(YWValue(-7));
  EXPECT_STREQ(minusSeven, "-7");
  EXPECT_EQ(IntegerToText(5), minusSeven);  // one shared buffer
  // The pointer obtained for -7 now reads "5": a caller that needs two integer texts at once must
  // copy the first.
  EXPECT_STREQ(minusSeven, "5");

  // Values without a text share one empty string, held apart from the integer buffer so that a
  // later number cannot write into it.
  const char* empty = ValueToText(YWValue(2.5));
  EXPECT_STREQ(empty, "");
  EXPECT_EQ(ValueToText(KZ_SetValue()), empty);
  EXPECT_EQ(ValueToText(YWValue(true)), empty);
  EXPECT_NE(empty, minusSeven);
}

TEST(ValueHelpers, IntegerToTextWritesDecimalDigits) {
  EXPECT_STREQ(IntegerToText(0), "0");
  // The smallest int has no positive counterpart in int, so negating it before taking digits would
  // overflow.
  EXPECT_STREQ(IntegerToText(std::numeric_limits<int>::min()), "-2147483648");
  EXPECT_STREQ(IntegerToText(std::numeric_limits<int>::max()), "2147483647");
}

TEST(ValueHelpers, LogicalNotSetSizeAndMembership) {
  EXPECT_EQ(LogicalNot(false), 1);
  EXPECT_EQ(LogicalNot(true), 0);

  EXPECT_EQ(ValueSetSize(KZ_StrSetValue("Off\"On\"Auto\"")), 3);
  // The size counts elements, not entries: "1" followed by ":4" stands for 1, 2, 3, 4.
  EXPECT_EQ(ValueSetSize(KZ_IntSetValue("1\":4\"")), 4);
  EXPECT_EQ(ValueSetSize(KZ_SetValue()), 0);

  const KZ_StrSetValue phases("StdVol-Flow\"StdVol-Frac\"");
  // The match ignores case, and any nonzero result means found.
  EXPECT_NE(ValueContains("stdvol-frac", phases), 0);
  EXPECT_EQ(ValueContains("Mole-Frac", phases), 0);
  EXPECT_EQ(ValueContains("Mole-Frac", KZ_SetValue()), 0);
}

TEST(ValueHelpers, MaxOfTwoPrefersTheFirstUnlessTheSecondIsLarger) {
  EXPECT_EQ(MaxOfTwo(1e-40, 1e-35), 1e-35);
  EXPECT_EQ(MaxOfTwo(3.0, 1.0), 3.0);
  EXPECT_TRUE(std::signbit(MaxOfTwo(-0.0, 0.0)));  // equal: the first
  EXPECT_FALSE(std::signbit(MaxOfTwo(0.0, -0.0)));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Comparisons with NaN are false, and both calls return the second argument, as a >= b ? a : b
  // does. Writing it as b > a ? b : a would agree on ordinary numbers but return the first here.
  EXPECT_EQ(MaxOfTwo(nan, 1.0), 1.0);
  EXPECT_TRUE(std::isnan(MaxOfTwo(1.0, nan)));
}

// Counts its constructions; throws from its constructor on request.
struct Recorder {
  Recorder(int a, std::string b) : number(a), text(std::move(b)) {
    // Counted before the throw, so an unchanged count proves the constructor was never entered.
    ++constructions;
    if (number < 0) throw std::invalid_argument("negative");
  }
  int number;
  std::string text;
  static inline int constructions = 0;
};

// The object lives in host storage, so delete would give the memory to the wrong allocator. The
// destructor runs first, while the storage is still valid.
void Destroy(Recorder* recorder) {
  recorder->~Recorder();
  FreeForHost(recorder);
}

TEST(CreateForHost, ConstructsInHostStorage) {
  const long live = host_test::LiveBlocks();
  const long calls = host_test::AllocationCalls();
  Recorder* recorder = CreateForHost<Recorder>(4, "four");
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->number, 4);
  EXPECT_EQ(recorder->text, "four");
  EXPECT_EQ(host_test::AllocationCalls(), calls + 1);
  EXPECT_EQ(host_test::LiveBlocks(), live + 1);
  Destroy(recorder);
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST(CreateForHost, ReturnsNullWithoutConstructingWhenTheHostHasNoMemory) {
  const long live = host_test::LiveBlocks();
  const int constructions = Recorder::constructions;
  host_test::FailNextAllocations(1);
  EXPECT_EQ(CreateForHost<Recorder>(1, "one"), nullptr);
  // Clears any failure left over, so that it cannot strike an allocation in a later test.
  host_test::FailNextAllocations(0);
  EXPECT_EQ(Recorder::constructions, constructions);
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST(CreateForHost, FreesTheStorageWhenTheConstructorThrows) {
  const long live = host_test::LiveBlocks();
  const long calls = host_test::AllocationCalls();
  EXPECT_THROW(CreateForHost<Recorder>(-1, "minus one"), std::invalid_argument);
  // One allocation was made, so the unchanged number of live blocks below means the storage was
  // given back, not that it was never taken.
  EXPECT_EQ(host_test::AllocationCalls(), calls + 1);
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST(Resources, ContentDocumentBytes) {
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VLNExpDLLRscContent>\r\n</VLNExpDLLRscContent>\r\n";
  // Built from the stated size, so a wrong size fails even if the bytes are right.
  const std::string carried(TavreloContentXml, TavreloContentXmlSize);
  EXPECT_EQ(carried, expected);

  // The Windows build compiles the document from this file.
  const auto file = std::filesystem::path(build_paths::SourceTree()) / "frame" / "resources" / "content.xml";
  // Binary mode keeps each \r\n; text mode on Windows would turn it into \n and the comparison
  // would fail.
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(stored, expected);
}

TEST(Resources, VersionBlock) {
  const VersionBlock& block = TavreloVersionBlock;
  EXPECT_EQ(std::vector<int>(std::begin(block.fileVersion), std::end(block.fileVersion)),
            (std::vector<int>{24, 0, 0, 63}));
  EXPECT_EQ(std::vector<int>(std::begin(block.productVersion), std::end(block.productVersion)),
            (std::vector<int>{24, 0, 0, 0}));
  EXPECT_EQ(block.flagsMask, 0x3Fu);
  EXPECT_EQ(block.flags, 0u);
  EXPECT_EQ(block.operatingSystem, 0x40004u);
  EXPECT_EQ(block.fileType, 2u);
  EXPECT_EQ(block.fileSubtype, 0u);
  // The key spells the language and code page checked below in hexadecimal, 0809 then 04b0, so the
  // three change together.
  EXPECT_STREQ(block.stringTable, "080904b0");
  EXPECT_EQ(block.language, 0x0809);
  EXPECT_EQ(block.codePage, 0x04B0);

  std::map<std::string, std::string> strings;
  for (std::size_t i = 0; i < block.stringCount; ++i) strings[block.strings[i].key] = block.strings[i].value;
  const std::map<std::string, std::string> fixed = {{"FileDescription", "Tavrelo240_1"},
                                                    {"InternalName", "Tavrelo240_1"},
                                                    {"ProductName", "Tavrelo240_1"},
                                                    {"OriginalFilename", "Tavrelo240_1.dll"},
                                                    {"FileVersion", "24, 0, 0, 63"},
                                                    {"ProductVersion", "24, 0, 0, 0"},
                                                    {"CompanyName", ""},
                                                    {"LegalTrademarks", ""},
                                                    {"PrivateBuild", ""},
                                                    {"SpecialBuild", ""}};
  for (const auto& [key, value] : fixed) {
    // Looked up before the indexing below, which would insert an empty string for a missing key
    // and let entries such as CompanyName pass.
    ASSERT_TRUE(strings.count(key)) << key;
    EXPECT_EQ(strings[key], value) << key;
  }
  // Ten fixed entries and two more make twelve distinct keys, so an added or dropped key fails
  // here.
  EXPECT_EQ(strings.size(), fixed.size() + 2);  // with the comments and the legal notice
  EXPECT_TRUE(strings.count("Comments"));
}

}  // namespace
