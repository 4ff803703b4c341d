// Setting text in a box: where lines break in English and Chinese, what the layout knows at once, alignment, and
// shrinking and truncating to fit. Widths are measured with the layout itself, so the cases hold for any font
// version; only the rules are fixed here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"

namespace engine::testing {
namespace {

using ui::HorizontalAlign;
using ui::TextLayout;
using ui::TextOverflow;
using ui::TextStyle;
using ui::VerticalAlign;

constexpr float kNear = 0.01f;

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { TakeErrors(); }
  void TearDown() override { EXPECT_EQ(ErrorCount(), 0) << (ReportedErrors().empty() ? "" : ReportedErrors()[0]); }

  /// The width of a text on one line.
  float Width(std::string_view text) const { return TextLayout(text, style, {}).PreferredSize().x; }

  /// Each line's characters; spaces take no glyph, so words run together.
  static std::vector<std::u32string> Lines(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    for (const ui::TextLine& line : layout.Lines()) {
      std::u32string& text = lines.emplace_back();
      for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) text += layout.Glyphs()[i].code;
    }
    return lines;
  }

  /// Whether every line holds whole words of `text`; each CJK character is a word of its own.
  static bool KeepsWordsWhole(const TextLayout& layout, std::string_view text) {
    std::vector<std::u32string> words;
    for (const std::string& word : Split(text, ' ')) {
      words.emplace_back();
      for (const char32_t c : ui::DecodeUtf8(word)) {
        if (ui::IsWideScript(c) && !words.back().empty()) words.emplace_back();
        words.back() += c;
      }
    }
    std::size_t next = 0;
    for (const std::u32string& line : Lines(layout)) {
      std::u32string joined;
      while (joined.size() < line.size() && next < words.size()) joined += words[next++];
      if (joined != line) return false;
    }
    return next == words.size();
  }

  static bool FitsIn(const TextLayout& layout, Vec2 box) {
    const Rect bounds = layout.Bounds();
    return bounds.min.x >= -kNear && bounds.max.x <= box.x + kNear && bounds.min.y >= -kNear &&
           bounds.max.y <= box.y + kNear;
  }

  TextStyle style{.size = 40.f, .horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top};
};

TEST_F(TextLayoutTest, LatinBreaksAtSpacesAndKeepsWordsWhole) {
  const std::string text = "One more blade, more damage";
  EXPECT_EQ(Lines(TextLayout(text, style, {Width("One more blade,") + 1.f, 0.f})),
            (std::vector<std::u32string>{U"Onemoreblade,", U"moredamage"}));
  EXPECT_EQ(Lines(TextLayout(text, style, {Width("One more") + 1.f, 0.f})),
            (std::vector<std::u32string>{U"Onemore", U"blade,", U"more", U"damage"}));
  // Spaces at a line's end take no width, and a hard break keeps its empty line.
  const TextLayout spaced("more    \n\ndamage", style, {1000.f, 0.f});
  EXPECT_EQ(Lines(spaced), (std::vector<std::u32string>{U"more", U"", U"damage"}));
  EXPECT_NEAR(spaced.Lines()[0].width, Width("more"), kNear);
  // Unwrapped, the box's width does not matter.
  style.wrap = false;
  EXPECT_EQ(TextLayout(text, style, {100.f, 0.f}).LineCount(), 1);
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxBreaksWhereItMust) {
  const float width = Width("Congrat") + 1.f;
  const TextLayout layout("Congratulations", style, {width, 0.f});
  ASSERT_GT(layout.LineCount(), 1);
  EXPECT_EQ(Lines(layout)[0], U"Congrat");
  std::u32string joined;
  for (const std::u32string& line : Lines(layout)) joined += line;
  EXPECT_EQ(joined, U"Congratulations");
  for (const ui::TextLine& line : layout.Lines()) EXPECT_LE(line.width, width);
}

TEST_F(TextLayoutTest, ChineseBreaksBetweenAnyTwoCharactersButNotBeforeClosingPunctuation) {
  const float character = Width("中");
  EXPECT_EQ(Lines(TextLayout("闪电会攻击附近的敌人", style, {character * 4.5f, 0.f})),
            (std::vector<std::u32string>{U"闪电会攻", U"击附近的", U"敌人"}));
  // "，" may not start a line, so "三" goes down with it.
  EXPECT_EQ(Lines(TextLayout("一二三，四五", style, {character * 3.5f, 0.f})),
            (std::vector<std::u32string>{U"一二", U"三，四", U"五"}));
  // Between Latin and Chinese a line may break without a space; Latin words stay whole.
  EXPECT_EQ(Lines(TextLayout("Boss登场了", style, {Width("Boss登") + 1.f, 0.f})),
            (std::vector<std::u32string>{U"Boss登", U"场了"}));
}

TEST_F(TextLayoutTest, LineCountAndPreferredSizeAreKnownAtOnce) {
  const struct {
    const char* text;
    int lines;
  } counts[] = {{"", 0}, {"Lv", 1}, {"a\nb\nc", 3}, {"a\n", 2}, {"\n", 2}, {"   ", 1}};
  for (const auto& c : counts) EXPECT_EQ(TextLayout(c.text, style, {500.f, 0.f}).LineCount(), c.lines) << c.text;
  EXPECT_EQ(TextLayout("", style, {500.f, 100.f}).PreferredSize(), Vec2(0.f));

  // Each line adds one line pitch; the spacing scales it.
  const auto height = [&](std::string_view text) { return TextLayout(text, style, {}).PreferredSize().y; };
  const float pitch = height("A\nA") - height("A");
  EXPECT_GT(pitch, style.size);
  EXPECT_NEAR(height("A\nA\nA") - height("A\nA"), pitch, kNear);
  style.lineSpacing = 2.f;
  EXPECT_NEAR(height("A\nA") - height("A"), pitch * 2.f, kNear);
  style.lineSpacing = 1.f;

  // The preferred width is the text unwrapped; the preferred height is the text wrapped to the box.
  const std::string text = "One more blade, more damage";
  const TextLayout wrapped(text, style, {Width("One more") + 1.f, 0.f});
  EXPECT_NEAR(wrapped.PreferredSize().x, Width(text), kNear);
  EXPECT_NEAR(wrapped.PreferredSize().y, height("1\n2\n3\n4"), kNear);
  EXPECT_NEAR(wrapped.PreferredSize().y, wrapped.Bounds().Size().y, kNear);

  // Kerning draws pairs such as "AV" closer than their letters alone.
  EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1.f);
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLineAndTheBlockInTheBox) {
  const Vec2 box{600.f, 300.f};
  const float wide = Width("Wide line"), narrow = Width("ab");
  const struct {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float firstLeft, secondLeft;
    /// Where the block's top lies, given its height.
    float (*top)(float height);
  } cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, 0.f, 0.f, [](float) { return 300.f; }},
      {HorizontalAlign::Center, VerticalAlign::Middle, (box.x - wide) / 2.f, (box.x - narrow) / 2.f,
       [](float height) { return (300.f + height) / 2.f; }},
      {HorizontalAlign::Right, VerticalAlign::Bottom, box.x - wide, box.x - narrow,
       [](float height) { return height; }},
  };
  for (const auto& c : cases) {
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    const TextLayout layout("Wide line\nab", style, box);
    ASSERT_EQ(layout.LineCount(), 2);
    EXPECT_NEAR(layout.Lines()[0].left, c.firstLeft, kNear);
    EXPECT_NEAR(layout.Lines()[1].left, c.secondLeft, kNear);
    EXPECT_NEAR(layout.Bounds().max.y, c.top(layout.Bounds().Size().y), kNear);
    EXPECT_LT(layout.Lines()[1].baseline, layout.Lines()[0].baseline);
    // Glyphs sit on their line's baseline, from its left edge.
    EXPECT_NEAR(layout.Glyphs()[0].pen.x, c.firstLeft, kNear);
    EXPECT_EQ(layout.Glyphs()[0].pen.y, layout.Lines()[0].baseline);
  }
}

TEST_F(TextLayoutTest, ShrinkPicksTheLargestWholeSizeThatFitsWithWordsWhole) {
  style.size = 80.f;
  style.minSize = 12.f;
  const struct {
    const char* text;
    Vec2 box;
  } cases[] = {
      {"Shrink to fit this long title", {500.f, 90.f}},
      {"Congratulations", {200.f, 200.f}},
      {"One more blade, more damage, and more after that", {300.f, 160.f}},
      {"闪电会攻击附近的一个敌人，造成大量伤害。", {300.f, 120.f}},
  };
  for (const auto& c : cases) {
    style.overflow = TextOverflow::Shrink;
    const TextLayout shrunk(c.text, style, c.box);
    const float size = shrunk.FontSize();
    EXPECT_LT(size, style.size) << c.text;
    EXPECT_EQ(size, std::floor(size)) << c.text;
    EXPECT_TRUE(FitsIn(shrunk, c.box) && KeepsWordsWhole(shrunk, c.text)) << c.text << " at " << size;

    TextStyle larger = style;
    larger.overflow = TextOverflow::Overflow;
    larger.size = size + 1.f;
    const TextLayout tooLarge(c.text, larger, c.box);
    EXPECT_FALSE(FitsIn(tooLarge, c.box) && KeepsWordsWhole(tooLarge, c.text)) << c.text << " at " << size + 1.f;
  }
  EXPECT_EQ(TextLayout("Vigour", style, {600.f, 200.f}).FontSize(), 80.f);
  EXPECT_EQ(TextLayout("Nothing fits here", style, {10.f, 10.f}).FontSize(), 12.f);
  // The preferred size stays the style's, for a box that wants to grow instead.
  EXPECT_NEAR(TextLayout("Vigour", style, {10.f, 10.f}).PreferredSize().x,
              TextLayout("Vigour", style, {}).Bounds().Size().x, kNear);
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheBoxAndUnwrappedCharactersPastIt) {
  style.overflow = TextOverflow::Truncate;
  const float oneLine = TextLayout("A", style, {}).PreferredSize().y;
  const float twoLines = TextLayout("A\nA", style, {}).PreferredSize().y;
  EXPECT_EQ(Lines(TextLayout("a\nb\nc\nd", style, {500.f, twoLines + 1.f})), (std::vector<std::u32string>{U"a", U"b"}));
  EXPECT_EQ(TextLayout("a\nb", style, {500.f, oneLine - 1.f}).LineCount(), 0);
  style.wrap = false;
  EXPECT_EQ(Lines(TextLayout("ABCDEFGHIJ", style, {Width("ABCD") + 0.5f, 500.f})),
            (std::vector<std::u32string>{U"ABCD"}));
}

TEST_F(TextLayoutTest, TagsChangeColourAndWeightOnly) {
  const TextLayout plain("Deal 512 damage", style, {1000.f, 0.f});
  const TextLayout tagged("Deal <color=#ffd23f>512</color> damage", style, {1000.f, 0.f});
  ASSERT_EQ(tagged.Glyphs().size(), plain.Glyphs().size());
  for (std::size_t i = 0; i < plain.Glyphs().size(); ++i) {
    EXPECT_EQ(tagged.Glyphs()[i].pen, plain.Glyphs()[i].pen);
    EXPECT_EQ(tagged.Glyphs()[i].color, i >= 4 && i < 7 ? Color::FromHex(0xffd23f) : style.color) << i;
  }
  // Off, the tags are text.
  style.richText = false;
  EXPECT_EQ(TextLayout("<b>x</b>", style, {}).Glyphs().size(), 8u);
  style.richText = true;
  const TextLayout bold("x<b>x</b>中<b>中</b>", style, {});
  EXPECT_EQ(bold.Glyphs()[0].source, ui::GlyphSource::Bold);
  EXPECT_EQ(bold.Glyphs()[1].source, ui::GlyphSource::Black);
  EXPECT_EQ(bold.Glyphs()[2].source, ui::GlyphSource::FallbackBold);
  EXPECT_EQ(bold.Glyphs()[3].source, ui::GlyphSource::FallbackBold);
}

}  // namespace
}  // namespace engine::testing
