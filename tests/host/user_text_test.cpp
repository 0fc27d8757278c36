// The user's text as the host checks it and shows it back: the characters
// no name may hold (controls, invisible and bidirectional characters,
// bytes that are no UTF-8), each refused beside the character next to it
// that is taken; blanks at a name's ends; and messages that show the text
// escaped and, past 64 bytes, cut between characters.
#include <gtest/gtest.h>

#include <string>

#include "kz_user_text.h"

namespace {

// Each row: a text holding a hidden character, as a message shows it, and
// its neighbour (the next or previous character, or a well-formed form),
// which is taken as it stands. The rows walk the edges of each range.
TEST(UserText, HiddenCharactersAreFoundAndEscapedTheirNeighboursTaken) {
  struct Case {
    std::string hidden, shown, taken;
  };
  const Case cases[] = {
      // Controls, DEL and C1.
      {"A\x1f" "B", "A\\x1fB", "A B"},
      {"A\x7f" "B", "A\\x7fB", "A~B"},
      {"A\n\tB", "A\\n\\tB", "AB"},
      {"A\xc2\x9f" "B", "A\\u009fB", "A\xc2\xa1" "B"},
      // Invisible: soft hyphen, zero-width characters and joiners,
      // bidirectional marks, embeddings, overrides and isolates, word
      // joiner, byte-order mark, variation selectors, tags.
      {"A\xc2\xad" "B", "A\\u00adB", "A\xc2\xac" "B"},
      {"A\xe2\x80\x8b" "B", "A\\u200bB", "A\xe2\x80\x8a" "B"},
      {"A\xe2\x80\x8f" "B", "A\\u200fB", "A\xe2\x80\x90" "B"},
      {"A\xe2\x80\xa8" "B", "A\\u2028B", "A\xe2\x80\xa7" "B"},
      {"A\xe2\x80\xae" "B", "A\\u202eB", "A\xe2\x80\xaf" "B"},
      {"A\xe2\x81\xa6" "B", "A\\u2066B", "A\xe2\x81\x9f" "B"},
      {"A\xe2\x81\xaf" "B", "A\\u206fB", "A\xe2\x81\xb0" "B"},
      {"A\xef\xbb\xbf" "B", "A\\ufeffB", "A\xef\xbb\xbe" "B"},
      {"A\xef\xb8\x8f" "B", "A\\ufe0fB", "A\xef\xb8\x90" "B"},
      {"A\xf3\xa0\x80\x81" "B", "A\\U000e0001B", "A\xf3\xa1\x80\x80" "B"},
      // Bytes that are no UTF-8: stray continuation, cut short, overlong,
      // surrogate, above U+10FFFF, and a lead byte that starts nothing.
      {"A\x80" "B", "A\\x80B", "A\xc2\xa2" "B"},
      {"A\xc3", "A\\xc3", "A\xc3\xa9"},
      {"A\xe0\x9f\xbf" "B", "A\\xe0\\x9f\\xbfB", "A\xe0\xa0\x80" "B"},
      {"A\xc1\xbf" "B", "A\\xc1\\xbfB", "A\xc2\xbf" "B"},
      {"A\xed\xa0\x80" "B", "A\\xed\\xa0\\x80B", "A\xed\x9f\xbf" "B"},
      {"A\xf4\x90\x80\x80" "B", "A\\xf4\\x90\\x80\\x80B", "A\xf4\x8f\xbf\xbf" "B"},
      {"A\xf5\x80\x80\x80" "B", "A\\xf5\\x80\\x80\\x80B", "A\xf0\x90\x80\x80" "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_TRUE(host::HoldsHiddenCharacter(c.hidden));
    EXPECT_EQ(host::Shown(c.hidden), c.shown);
    EXPECT_FALSE(host::HoldsHiddenCharacter(c.taken));
    EXPECT_EQ(host::Shown(c.taken), c.taken);
  }
}

TEST(UserText, ABlankAtEitherEndIsFoundNotOneInside) {
  const std::string blanks[] = {" A", "A ", "\xc2\xa0" "A", "A\xe3\x80\x80", "A\xe2\x80\xaf"};
  for (const std::string& text : blanks) EXPECT_TRUE(host::HasBlankAtAnEnd(text)) << text;
  const std::string inside[] = {"", "A B", "A\xc2\xa0" "B", "A\xc2\xa1", "A\x80"};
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
  const Case cases[] = {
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
