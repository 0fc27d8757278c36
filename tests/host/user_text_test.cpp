// The user's text as the host checks it and shows it back: the characters
// no name may hold (controls, invisible and bidirectional characters,
// bytes that are no UTF-8), each refused beside the character next to it
// that is taken; blanks at a name's ends; and messages that show the text
// escaped and, past 64 bytes, cut between characters.
#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(host::Shown(hidden), "A" + c.escape + "B");
    EXPECT_TRUE(host::HoldsHiddenCharacter(c.hidden)) << "alone, at the end";
    EXPECT_FALSE(host::HoldsHiddenCharacter(taken));
    EXPECT_EQ(host::Shown(taken), taken);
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
  for (const Case& c : cases) EXPECT_EQ(host::Shown(c.text), c.shown) << c.text.size();
  // Each byte that is no UTF-8 is a character of its own, cut as one.
  std::string escaped;
  for (int i = 0; i < 64; ++i) escaped += "\\xff";
  EXPECT_EQ(host::Shown(std::string(65, '\xff')), escaped + "...  (65 bytes)");
}

}  // namespace
