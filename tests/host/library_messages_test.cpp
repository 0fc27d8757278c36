// The model library's messages as the host takes them (vlnexp_services.h):
// each kind has its outcome, which the host gives it whatever the member
// the message is about; the host takes no value back. The texts of the
// user's a message quotes, the instance's path among them, are cut as Shown
// cuts them, the message escaped as a whole.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "pellicon.h"
#include "vlnexp_services.h"

namespace {

// A model with a port of the name given.
class HoldsOne : public KZ_GENERICMODEL {
 public:
  explicit HoldsOne(const std::string& name) { P.AddProperty(this, name.c_str(), nullptr, KZ_DirInput, false); }
  KZ_GENERICPORT P;
};

// The service as the library finds it, by its name.
LibraryMessageService* MessageService() {
  return reinterpret_cast<LibraryMessageService*>(dlsym(RTLD_DEFAULT, kLibraryMessageService));
}

// Each kind, sent through the service about a member the user gave a value:
// the message is printed after the instance's name, a note and a failure
// are no refusal, a value or input refused counts as the user's input
// refused, and the member keeps what it holds.
TEST(LibraryMessages, EachKindHasItsOutcome) {
  struct Case {
    LibraryMessage kind;
    bool refused;
  };
  const Case cases[] = {{LibraryMessage::kNote, false},
                        {LibraryMessage::kRefusedValue, true},
                        {LibraryMessage::kRefusedInput, true},
                        {LibraryMessage::kFailure, false}};
  LibraryMessageService* service = MessageService();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Flowsheet sheet;
    auto* model = new HoldsOne("P");
    model->AddRef();
    sheet.Add("M", model);
    ASSERT_TRUE(sheet.SetValue(model, "P.CONNECTED", "true"));
    const int diagnostics = host::DiagnosticCount(), refused = host::UserValuesRefused();
    ::testing::internal::CaptureStderr();
    service(static_cast<int>(c.kind), model, &model->P.CONNECTED(), "P is what it is");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "vlnexp: Model GENERICMODEL: P is what it is\n");
    EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1);
    EXPECT_EQ(host::UserValuesRefused(), refused + (c.refused ? 1 : 0));
    EXPECT_TRUE(model->P.CONNECTED().v()) << "the host takes nothing back";
  }
}

// A stop ends the process, the message printed first.
TEST(LibraryMessagesDeathTest, AStopEndsTheProcess) {
  LibraryMessageService* service = MessageService();
  ASSERT_NE(service, nullptr);
  EXPECT_EXIT(service(static_cast<int>(LibraryMessage::kStop), nullptr, nullptr, "the element asked for is missing"),
              ::testing::ExitedWithCode(70), "vlnexp: the element asked for is missing");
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
