// The model library's messages as the host takes them (kz_diagnostic.h):
// the member a message is about comes as its subject, never out of its
// text; input refused as it stands is kept, a value refused is taken back;
// and the texts of the user's it quotes, the instance's path among them,
// are cut as Shown cuts them, the message escaped as a whole.
#include <gtest/gtest.h>

#include <string>

#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "pellicon.h"

namespace {

// The library's message, as its assignments give it.
struct Message {
  int kind;
  bool aboutN;  // N is its subject; no member is otherwise
  const char* text;
};

// A count whose assignments bound it above at 1 and give the message.
class ReportsOnItsCount : public KZ_GENERICMODEL {
 public:
  explicit ReportsOnItsCount(const Message& message) : message_(message) {
    N.AddProperty(this, "N", nullptr, KZ_DirNone, false);
  }
  long ExecuteAssignments(int, int context) override {
    KZ_Value one(1, context, 0, 1);
    N.UPPER().Assign(&one);
    vlnexpLibraryMessage(message_.kind, this, message_.aboutN ? &N : nullptr, message_.text);
    return 0;
  }
  KZ_INTEGERPARAMETER N;

 private:
  Message message_;
};

// A model with a port of the name given.
class HoldsOne : public KZ_GENERICMODEL {
 public:
  explicit HoldsOne(const std::string& name) { P.AddProperty(this, name.c_str(), nullptr, KZ_DirInput, false); }
  KZ_GENERICPORT P;
};

int Lines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

// The user gives N 2, above its bound. A message about N, as its subject
// says, leaves the bound to the library's message; one whose text only
// begins with N is about no member, and the host reports the bound too,
// taking the value back. A value refused is taken back, input refused is
// kept as it stands, and a note is no refusal of its own.
TEST(LibraryMessages, TheSubjectComesAsAnArgumentNotOutOfTheText) {
  const std::string bound = "vlnexp: N is 2, above its upper bound 1\n";
  struct Case {
    Message message;
    bool hostReportsTheBound;
    int kept;  // N's value after the set-up
  };
  const Case cases[] = {
      {{0, false, "N is 2, more than it takes"}, true, 0},
      {{3, false, "N is 2, more than it takes"}, true, 0},
      {{0, true, "N is 2, more than it takes"}, false, 2},
      {{0, true, "the count is more than it takes"}, false, 2},
      {{3, true, "the count is more than it takes"}, false, 2},
      {{1, true, "the count is more than it takes"}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.message.kind) + (c.message.aboutN ? " about N: " : ": ") + c.message.text);
    Flowsheet sheet;
    auto* model = new ReportsOnItsCount(c.message);
    model->AddRef();
    sheet.Add("M", model);
    ASSERT_TRUE(sheet.SetValue(model, "N", "2"));
    ::testing::internal::CaptureStderr();
    sheet.SetUp(model);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find(std::string("vlnexp: Model GENERICMODEL: ") + c.message.text + "\n"), std::string::npos)
        << reported;
    EXPECT_EQ(reported.find(bound) != std::string::npos, c.hostReportsTheBound) << reported;
    EXPECT_EQ(Lines(reported), c.hostReportsTheBound ? 2 : 1) << reported;
    EXPECT_TRUE(sheet.UserValueRefused()) << "the bound is the user's fault whoever reports it";
    EXPECT_EQ(model->N.v(), c.kept);
  }
}

// What the library gets back to quote, and the instance's path the host
// writes before a message: whole up to 64 bytes, else cut between
// characters with the length; the line the message makes is escaped.
TEST(LibraryMessages, TheUsersTextsAreCutAndEscapedAsShownCutsThem) {
  const std::string x61(61, 'x'), x63(63, 'x'), x64(64, 'x'), rlo = "\xe2\x80\xae";
  struct Case {
    std::string text, cut, printed;
  };
  const Case cases[] = {
      {x64, x64, x64},
      {x64 + "y", x64 + "...  (65 bytes)", x64 + "...  (65 bytes)"},
      {x63 + "\xc3\xa9", x63 + "...  (65 bytes)", x63 + "...  (65 bytes)"},
      {x61 + rlo + "y", x61 + rlo + "...  (65 bytes)", x61 + "\\u202e...  (65 bytes)"},
      {std::string(100000, 'x'), x64 + "...  (100000 bytes)", x64 + "...  (100000 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    char shown[104];
    vlnexpShownText(c.text.c_str(), shown, sizeof shown);
    EXPECT_EQ(shown, c.cut);

    // The same text as the name of the port a message is about, whose path
    // the library asks for too.
    Flowsheet sheet;
    auto* model = new HoldsOne(c.text);
    model->AddRef();
    sheet.Add("M", model);
    char path[104];
    vlnexpMemberPath(&model->P, nullptr, path, sizeof path);
    EXPECT_EQ(path, c.cut);
    ::testing::internal::CaptureStderr();
    vlnexpLibraryMessage(0, &model->P, nullptr, ("quotes \"" + std::string(shown) + "\"").c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "vlnexp: " + c.printed + ": quotes \"" + c.printed + "\"\n");
  }
}

}  // namespace
