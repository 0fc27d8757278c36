// The user's text as the host checks it and shows it back: the characters
// no name may hold (controls, invisible and bidirectional characters,
// bytes that are no UTF-8), each refused beside the character next to it
// that is taken; blanks at a name's ends; and messages that show the text
// escaped and, past 64 bytes, cut between characters; the names nearest to
// one that names nothing, however long either is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_user_text.h"

namespace {

// Each row: a hidden character, its escape as a message shows it, and its
// neighbour (the next or previous character, or a well-formed form of the
// bytes), which is taken as it stands; each stands between two letters. The
// rows walk the edges of each range.
TEST(UserText, HiddenCharactersAreFoundAndEscapedTheirNeighboursTaken) {
  struct Case {
    std::string hidden, escape, neighbour;
  };
  const Case cases[] = {
      // Controls, DEL and C1.
      {"\x1f", "\\x1f", " "},
      {"\x7f", "\\x7f", "~"},
      {"\n\t", "\\n\\t", ""},
      {"\xc2\x9f", "\\u009f", "\xc2\xa1"},
      // Invisible: soft hyphen, zero-width characters and joiners,
      // bidirectional marks, separators, embeddings, overrides and isolates,
      // word joiner, byte-order mark, variation selectors, tags.
      {"\xc2\xad", "\\u00ad", "\xc2\xac"},
      {"\xe2\x80\x8b", "\\u200b", "\xe2\x80\x8a"},
      {"\xe2\x80\x8f", "\\u200f", "\xe2\x80\x90"},
      {"\xe2\x80\xa8", "\\u2028", "\xe2\x80\xa7"},
      {"\xe2\x80\xae", "\\u202e", "\xe2\x80\xaf"},
      {"\xe2\x81\xa6", "\\u2066", "\xe2\x81\x9f"},
      {"\xe2\x81\xaf", "\\u206f", "\xe2\x81\xb0"},
      {"\xef\xbb\xbf", "\\ufeff", "\xef\xbb\xbe"},
      {"\xef\xb8\x8f", "\\ufe0f", "\xef\xb8\x90"},
      {"\xf3\xa0\x80\x81", "\\U000e0001", "\xf3\xa1\x80\x80"},
      // Bytes that are no UTF-8: a stray continuation byte, a sequence cut
      // short, overlong forms, a surrogate, above U+10FFFF, a lead byte that
      // starts nothing.
      {"\x80", "\\x80", "\xc2\xa2"},
      {"\xc3", "\\xc3", "\xc3\xa9"},
      {"\xe0\x9f\xbf", "\\xe0\\x9f\\xbf", "\xe0\xa0\x80"},
      {"\xc1\xbf", "\\xc1\\xbf", "\xc2\xbf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80", "\xed\x9f\xbf"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\xf4\x8f\xbf\xbf"},
      {"\xf5\x80\x80\x80", "\\xf5\\x80\\x80\\x80", "\xf0\x90\x80\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escape);
    const std::string hidden = "A" + c.hidden + "B", taken = "A" + c.neighbour + "B";
    EXPECT_TRUE(host::HoldsHiddenCharacter(hidden));
    EXPECT_EQ(host::Printable(hidden), "A" + c.escape + "B");
    EXPECT_TRUE(host::HoldsHiddenCharacter(c.hidden)) << "alone, at the end";
    EXPECT_FALSE(host::HoldsHiddenCharacter(taken));
    EXPECT_EQ(host::Printable(taken), taken);
  }
}

TEST(UserText, ABlankAtEitherEndIsFoundNotOneInside) {
  const std::string nbsp = "\xc2\xa0";
  const std::string blanks[] = {" A", "A ", nbsp + "A", "A\xe3\x80\x80", "A\xe2\x80\xaf"};
  for (const std::string& text : blanks) EXPECT_TRUE(host::HasBlankAtAnEnd(text)) << text;
  const std::string inside[] = {"", "A B", "A" + nbsp + "B", "A\xc2\xa1", "A\x80"};
  for (const std::string& text : inside) EXPECT_FALSE(host::HasBlankAtAnEnd(text)) << text;
}

// A text of 64 bytes is shown whole; a longer one is cut at the last
// character that ends within 64 bytes, never inside one, however many
// bytes the character at the edge takes.
TEST(UserText, ALongTextIsCutBetweenCharacters) {
  const std::string e = "\xc3\xa9", smile = "\xf0\x9f\x98\x80", rlo = "\xe2\x80\xae";
  struct Case {
    std::string text, shown;
  };
  const std::string euro = "\xe2\x82\xac";
  const Case cases[] = {
      {std::string(63, 'x'), std::string(63, 'x')},
      {std::string(64, 'x'), std::string(64, 'x')},
      {std::string(65, 'x'), std::string(64, 'x') + "...  (65 bytes)"},
      {std::string(61, 'x') + euro, std::string(61, 'x') + euro},
      {std::string(62, 'x') + euro, std::string(62, 'x') + "...  (65 bytes)"},
      {std::string(63, 'x') + euro + "yz", std::string(63, 'x') + "...  (68 bytes)"},
      {std::string(62, 'x') + e, std::string(62, 'x') + e},
      {std::string(63, 'x') + e, std::string(63, 'x') + "...  (65 bytes)"},
      {std::string(60, 'x') + smile, std::string(60, 'x') + smile},
      {std::string(61, 'x') + smile, std::string(61, 'x') + "...  (65 bytes)"},
      {std::string(62, 'x') + rlo, std::string(62, 'x') + "...  (65 bytes)"},
      {std::string(61, 'x') + rlo + "y", std::string(61, 'x') + "\\u202e...  (65 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::Printable(c.text), c.shown) << c.text.size();
  // Each byte that is no UTF-8 is a character of its own, cut as one.
  std::string escaped;
  for (int i = 0; i < 64; ++i) escaped += "\\xff";
  EXPECT_EQ(host::Printable(std::string(65, '\xff')), escaped + "...  (65 bytes)");
}

// The names near one, case ignored: one that differs in case alone, else
// those within a third of its length in edits (1 to 3: insertions,
// deletions, replacements, at either end or inside), and, for a name of 4
// to 64 bytes, those that hold it; nearest first, then in order, five at
// most.
TEST(UserText, TheNearestNamesAreAFewEditsAwayOrHoldTheName) {
  struct Case {
    std::string name;
    std::vector<std::string> names, nearest;
  };
  const Case cases[] = {
      {"ABCDEFGHIJ",
       {"ABCDEF", "xbcdefghij", "ZZZBCDEFGHIJ", "BCDEFGHIJ", "ABCDEFG", "XYZABCDEFGHI", "KLMNOPQRST"},
       {"BCDEFGHIJ", "xbcdefghij", "ABCDEFG", "ZZZBCDEFGHIJ"}},
      {"flash2", {"FLASH2X", "Flash2"}, {"Flash2"}},
      {"FLASH",
       {"PROPS_FLASH2W", "PROPS_FLASH2", "FLASK", "FLSH", "FLA"},
       {"FLASK", "FLSH", "PROPS_FLASH2", "PROPS_FLASH2W"}},
      {"AB", {"A", "B", "ABC", "XB", "AX", "ABD", "Q"}, {"A", "ABC", "ABD", "AX", "B"}},
      {"XYZ", {"ABC", "XYZW1"}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(host::NearestNames(c.name, c.names), c.nearest) << c.name;
}

// A name of 100,000 characters is compared within the few edits that count,
// not with every pair of characters, and its nearest names are shown cut:
// the note is short. A name that long is no fragment of a longer one.
TEST(UserText, TheNearestNamesOfALongNameAreFoundAndShownCut) {
  const std::string x(100000, 'x'), x64(64, 'x');
  const std::vector<std::string> names = {"y" + x, x + "yzz", x.substr(50000), "zzzz" + x + "yzzzz", x};
  EXPECT_EQ(host::NearestNames(x + "y", names), (std::vector<std::string>{x, x + "yzz", "y" + x}));
  EXPECT_EQ(host::NearestNote(x + "y", names), "; the nearest: " + x64 + "...  (100000 bytes), " + x64 +
                                                   "...  (100003 bytes), y" + x64.substr(1) + "...  (100001 bytes)");
  // A fragment is found in a long name.
  EXPECT_EQ(host::NearestNames("FLASH", {x + "FLASH" + x}), std::vector<std::string>{x + "FLASH" + x});
}

}  // namespace
