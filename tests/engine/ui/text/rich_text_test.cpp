// Reading colour and bold tags, and decoding the UTF-8 under them: every text parses, and what does not parse as a
// tag or a character shows up as text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/utf8.h"

namespace engine::testing {
namespace {

using ui::ParseRichText;
using ui::TextRun;

// Runs tables of inputs through the tag parser, the hex colour reader and the UTF-8 decoder, and
// prints a row's name or text when it fails. The parser works on decoded characters, so U turns
// the table's bytes into code points first; a fault in the decoder can therefore fail the tag
// tests too.
constexpr Color kRed = Color::FromHex(0xff0000);
constexpr Color kGreen = Color::FromHex(0x00ff00);
// The alpha byte comes last, as in the tag `#0000ff80`: 0x80 is 128 of 255, about half.
constexpr Color kHalfBlue = Color::FromBytes(0, 0, 255, 0x80);

std::u32string U(std::string_view text) { return ui::DecodeUtf8(text); }

TEST(RichTextTest, TagsSplitTheTextIntoRuns) {
  const struct {
    const char* name;
    const char* text;
    // A run that names only its text has no colour of its own and is not bold. Empty input gives
    // no runs at all, not one empty run.
    std::vector<TextRun> runs;
  } cases[] = {
      {"plain", "Level up!", {{U"Level up!"}}},
      {"empty", "", {}},
      {"closed", "a<color=#ff0000>red</color>b", {{U"a"}, {U"red", kRed}, {U"b"}}},
      {"quoted", "<color=\"#00FF00\">go</color>", {{U"go", kGreen}}},
      {"eight digits", "<color=#0000ff80>half</color>", {{U"half", kHalfBlue}}},
      {"stacked",
       "<color=#ff0000>r<color=#00ff00>g</color>r</color>w",
       {{U"r", kRed}, {U"g", kGreen}, {U"r", kRed}, {U"w"}}},
      {"unclosed runs to the end", "x<color=#ff0000>to the end", {{U"x"}, {U"to the end", kRed}}},
      {"any case", "<COLOR=#FF0000>A</Color>", {{U"A", kRed}}},
      {"bold nests with colour",
       "<b>B<color=#ff0000>R</b>r",
       {{U"B", std::nullopt, true}, {U"R", kRed, true}, {U"r", kRed}}},
      {"chinese inside", "造成<color=#ff0000>大量</color>伤害", {{U"造成"}, {U"大量", kRed}, {U"伤害"}}},
      {"five digits", "<color=#ff000>x", {{U"<color=#ff000>x"}}},
      {"not hex", "<color=#gg0000>x", {{U"<color=#gg0000>x"}}},
      {"no hash", "<color=ff0000>x", {{U"<color=ff0000>x"}}},
      {"half quoted", "<color=\"#ff0000>x", {{U"<color=\"#ff0000>x"}}},
      {"unterminated", "x<color=#ff0000", {{U"x<color=#ff0000"}}},
      {"a close with nothing open", "a</color></b>b", {{U"a</color></b>b"}}},
      {"a stray angle", "1 < 2 > 0 <i>", {{U"1 < 2 > 0 <i>"}}},
      {"a broken tag inside a good one", "<color=#ff0000><color=#zz>!</color>", {{U"<color=#zz>!", kRed}}},
  };
  // A closing colour tag brings back the colour before it, so the stacked case reads red, green,
  // red, then none. Bold and colour close independently: `</b>` may come while a later colour is
  // still open. A tag that does not parse stays in the run around it and opens nothing, so in the
  // last case the one `</color>` closes the good tag.
  for (const auto& c : cases) EXPECT_EQ(ParseRichText(U(c.text)), c.runs) << c.name;
}

TEST(RichTextTest, HexColoursReadSixOrEightDigits) {
  EXPECT_EQ(ui::ParseHexColor(U"#1d1a33"), Color::FromHex(0x1d1a33));
  EXPECT_EQ(ui::ParseHexColor(U"#FFFFFF00"), Color::FromBytes(255, 255, 255, 0));
  // No digits, a missing hash, then five, seven and nine digits, and a letter past f. Each gives
  // no colour, not a partly read one.
  for (const char* bad : {"", "#", "1d1a33", "#1d1a3", "#1d1a33f", "#1d1a33ff0", "#1d1a3g"}) {
    EXPECT_EQ(ui::ParseHexColor(U(bad)), std::nullopt) << bad;
  }
}

TEST(Utf8Test, EachBrokenSequenceReadsAsOneReplacementCharacter) {
  const struct {
    const char* name;
    // A std::string, not a C string, since the last row holds a zero byte: its length of 3 is
    // given outright, where a plain literal would end after the `a`.
    std::string bytes;
    std::u32string codes;
  } cases[] = {
      {"ascii", "Lv 14", U"Lv 14"},
      {"two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"\u00E9\u4E2D\U0001F600"},
      {"a stray continuation", "a\x80z", U"a\uFFFDz"},
      {"a lead byte that cannot be", "a\xFFz", U"a\uFFFDz"},
      {"overlong", "\xC0\xAF!", U"\uFFFD!"},
      {"a surrogate", "\xED\xA0\x80!", U"\uFFFD!"},
      {"above U+10FFFF", "\xF4\x90\x80\x80!", U"\uFFFD!"},
      {"cut off by a new character", "\xE4\xB8z", U"\uFFFDz"},
      {"cut off by the end", "z\xF0\x9F\x98", U"z\uFFFD"},
      {"a zero byte is a character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  // One mark stands for a whole broken sequence, however many bytes it has: the four bytes above
  // U+10FFFF give one. A sequence cut short ends before the byte that does not belong, so the `z`
  // after two bytes of three is kept.
  for (const auto& c : cases) EXPECT_EQ(ui::DecodeUtf8(c.bytes), c.codes) << c.name;
  // The limit counts characters, not bytes: 2 gives two characters of three bytes each, where two
  // bytes would not complete even one.
  EXPECT_EQ(ui::DecodeUtf8("\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", 2), U"\u4E2D\u4E2D");
}

}  // namespace
}  // namespace engine::testing
