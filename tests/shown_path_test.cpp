// How the driver's messages show a file's path and a reason the system
// gives: escaped, a path of more than 64 bytes cut in its folders, never
// inside a character, with its length, the file's name whole where it is
// shown in 255 bytes at most; a reason cut part by part, so that the words
// after a long name it quotes stay.
#include <gtest/gtest.h>

#include <string>

#include "driver/shown_path.h"

namespace {

TEST(ShownPath, KeepsTheFilesNameAndCutsTheFolders) {
  const std::string a41(41, 'a'), a42(42, 'a'), a43(43, 'a'), a44(44, 'a'), a45(45, 'a'), a46(46, 'a'), x80(80, 'x'),
      x100(100, 'x'), x255(255, 'x'), x256(256, 'x');
  const std::string library = "/libTavrelo240_1.so";  // 19 bytes with its separator
  // A text repeated: escape bytes, or the four bytes each is shown in.
  const auto escapes = [](size_t count, const char* each) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += each;
    return text;
  };
  struct Case {
    std::string path, shown;
  };
  const Case cases[] = {
      {"", ""},
      {"/tmp/lib.so", "/tmp/lib.so"},
      // 64 bytes are shown whole, 65 cut: the folders' start fills what
      // the name leaves of 64 bytes.
      {"/" + a44 + library, "/" + a44 + library},
      {"/" + a45 + library, "/" + a44 + "..." + library + "  (65 bytes)"},
      {"/" + a46 + "/lib" + library, "/" + a44 + "..." + library + "  (70 bytes)"},
      // Never inside a character: an é across the cut goes whole, one
      // before it stays.
      {"/" + a43 + "\xc3\xa9/lib" + library, "/" + a43 + "..." + library + "  (69 bytes)"},
      {"/" + a42 + "\xc3\xa9/lib" + library, "/" + a42 + "\xc3\xa9..." + library + "  (68 bytes)"},
      // Hidden characters escaped, in the folders and in the name.
      {"/tmp/\x1b[31m\xe2\x80\xae/t.so", "/tmp/\\x1b[31m\\u202e/t.so"},
      {"/" + a46 + "/lib/\xe2\x80\xaelibTavrelo240_1.so", "/" + a41 + ".../\\u202elibTavrelo240_1.so  (73 bytes)"},
      // A name of 64 bytes or more keeps nothing of the folders; without
      // folders, a name of up to 255 bytes is shown whole.
      {"./" + x80 + ".so", ".../" + x80 + ".so  (85 bytes)"},
      {"/" + a46 + "/" + x255, ".../" + x255 + "  (303 bytes)"},
      {x100 + ".so", x100 + ".so"},
      {x255, x255},
      // Longer than any file's name: cut as any text is.
      {x256, std::string(64, 'x') + "...  (256 bytes)"},
      {"/tmp/" + x256, "/tmp/" + std::string(59, 'x') + "...  (261 bytes)"},
      // So is a name its escapes show in more than 255 bytes: 63 escape
      // bytes and 3 others are shown in 255, with 4 in 256.
      {"/tmp/" + escapes(63, "\x1b") + "abc", ".../" + escapes(63, "\\x1b") + "abc  (71 bytes)"},
      {"/tmp/" + escapes(63, "\x1b") + "abcd", "/tmp/" + escapes(59, "\\x1b") + "...  (72 bytes)"},
      {"/tmp/" + escapes(252, "\x1b"), "/tmp/" + escapes(59, "\\x1b") + "...  (257 bytes)"},
      // A folder: its last name is kept as a file's is.
      {"/" + a46 + "/" + a46 + "/bin", "/" + a46 + "/" + std::string(12, 'a') + ".../bin  (98 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownPath(c.path), c.shown) << c.path;
}

TEST(ShownPath, AReasonIsShownPartByPart) {
  const std::string name(5000, 'x'), folder = "/" + std::string(70, 'a');
  struct Case {
    std::string reason, shown;
  };
  const Case cases[] = {
      {"libm.so.6: cannot open shared object file: No such file or directory",
       "libm.so.6: cannot open shared object file: No such file or directory"},
      {"lib" + name + ".so: cannot open shared object file: No such file or directory",
       "lib" + name.substr(0, 61) + "...  (5006 bytes): cannot open shared object file: No such file or directory"},
      {folder + "/libq.so: undefined symbol: f",
       "/" + std::string(55, 'a') + ".../libq.so  (79 bytes): undefined symbol: f"},
      {"\x1b[2J: \xe2\x80\xae", "\\x1b[2J: \\u202e"},
      {"a: : b", "a: : b"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownReason(c.reason), c.shown) << c.reason.substr(0, 100);
}

}  // namespace
