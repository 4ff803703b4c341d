// Text from anywhere never faults: any bytes, any style, characters no font has, no fonts at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text/font_files.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_quads.h"
#include "engine/ui/text/utf8.h"

namespace engine::testing {
namespace {

using ui::GlyphSource;
using ui::TextLayout;
using ui::TextStyle;

// NaN fails every ordered comparison, so a clamp written with < or > can let it through. That is
// why it stands in the lists of sizes, spacings, widths, outlines and scales below.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Clears errors left by earlier code before a test and expects none after it. A test that provokes
// an error on purpose has to take it with TakeErrors before it ends, or TearDown fails it.
class TextRobustnessTest : public ::testing::Test {
 protected:
  void SetUp() override { TakeErrors(); }
  // The list is checked for being empty before its first entry is read, since the count and the
  // list come from separate calls.
  void TearDown() override { EXPECT_EQ(ErrorCount(), 0) << (ReportedErrors().empty() ? "" : ReportedErrors()[0]); }

  static render::DrawList Draw(const TextLayout& layout, float pixelScale = 0.5f) {
    render::DrawList list;
    ui::AppendQuads(layout, {.pixelScale = pixelScale}, list);
    return list;
  }
};

TEST_F(TextRobustnessTest, AnyBytesInAnyStyleLayOutAndDraw) {
  // The fixed seed makes the 200 rounds the same in each run, so a failing text can be reproduced.
  Random random(7);
  // Whole and torn markup is mixed with plain text and bad UTF-8: \xFF is valid nowhere in UTF-8,
  // \xE4\xB8 lacks its third byte and \xC0\xAF is an overlong form. Joined at random, the pieces
  // also give unclosed, misnested and half-written tags.
  std::vector<std::string> pieces = {"<color=",      "#ff0000", "#12345678", "\"",   ">",        "</color>",
                                     "<b>",          "</b>",    "<",         "\n",   " ",        "\t",
                                     "中",           "，",      "Lv",        "\xFF", "\xE4\xB8", "\xF0\x9F\x98\x80",
                                     "\xE2\x80\x8B", "\xC0\xAF"};
  std::vector<float> sizes = {-5.f, 0.f, 1.f, 12.f, 40.f, 1e9f, kNaN};
  std::vector<float> spacings = {-1.f, 0.f, 1.f, 2.5f, kNaN};
  std::vector<float> widths = {-50.f, 0.f, 10.f, 300.f, kNaN};
  std::vector<float> outlines = {0.f, 2.f, 1e6f, kNaN};
  std::vector<float> scales = {0.f, 0.5f, 1.f, 3.f, kNaN};
  for (int round = 0; round < 200; ++round) {
    std::string text;
    for (int i = random.Int(0, 40); i > 0; --i) {
      text += random.Int(0, 3) == 0 ? std::string(1, static_cast<char>(random.Int(0, 256))) : random.Pick(pieces);
    }
    const TextStyle style{.weight = static_cast<ui::FontWeight>(random.Int(0, 3)),
                          .size = random.Pick(sizes),
                          .lineSpacing = random.Pick(spacings),
                          .horizontal = static_cast<ui::HorizontalAlign>(random.Int(0, 3)),
                          .vertical = static_cast<ui::VerticalAlign>(random.Int(0, 3)),
                          .wrap = random.Int(0, 2) == 0,
                          .overflow = static_cast<ui::TextOverflow>(random.Int(0, 3)),
                          .minSize = random.Pick(sizes),
                          .richText = random.Int(0, 2) == 0,
                          .outlineWidth = random.Pick(outlines),
                          .shadowOffset = {random.Pick(outlines), -4.f}};
    const Vec2 box{random.Pick(widths), random.Pick(widths)};
    // The layout is built inside the guarded block, so a throw from layout or from drawing is
    // reported together with the text that caused it.
    EXPECT_NO_THROW({
      const render::DrawList list = Draw(TextLayout(text, style, box), random.Pick(scales));
      for (const render::QuadInstance& quad : list.Quads()) {
        // One check covers six numbers: a NaN or an infinity in one term leaves the sum NaN or
        // infinite, and opposite infinities add up to NaN.
        ASSERT_TRUE(std::isfinite(quad.row0.x + quad.row0.y + quad.row0.z + quad.row1.x + quad.row1.y + quad.row1.z))
            << text;
      }
    }) << text;
  }
}

TEST_F(TextRobustnessTest, MissingCharactersComeFromTheFallbackThenDrawAsABox) {
  // An A, broken UTF-8, an emoji that no font has, and a Chinese character.
  const TextLayout layout("A\xFF\xF0\x9F\x98\x80中", {}, {});
  // Nine bytes give four glyphs: the lone \xFF becomes one replacement character, and the four
  // bytes of the emoji count as one character.
  ASSERT_EQ(layout.Glyphs().size(), 4u);
  const GlyphSource sources[] = {GlyphSource::Bold, GlyphSource::FallbackBold, GlyphSource::Box,
                                 GlyphSource::FallbackBold};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(layout.Glyphs()[i].source, sources[i]) << i;
  EXPECT_EQ(layout.Glyphs()[1].code, ui::kReplacementCharacter);
  // Every one of them is visible: a fill and an outline each.
  EXPECT_EQ(Draw(layout).Quads().size(), 8u);
}

TEST_F(TextRobustnessTest, EmptyTextDrawsNothingAndHugeTextIsCapped) {
  // Each of these has no visible character. The tag pair belongs here because the default style
  // reads it as markup; taken as plain text it would draw.
  for (const char* empty : {"", "   ", "\n\n", "<color=#ff0000></color>", "\xE2\x80\x8B"}) {
    EXPECT_TRUE(Draw(TextLayout(empty, {}, {500.f, 100.f})).Quads().empty()) << empty;
  }
  // 50000 letters at one glyph each would give 50000 glyphs; the layout stops at exactly
  // kMaxTextLength.
  EXPECT_EQ(TextLayout(std::string(50000, 'a'), {}, {1000.f, 0.f}).Glyphs().size(), ui::kMaxTextLength);

  const TextLayout huge("W", {.size = 1e9f}, {});
  EXPECT_EQ(huge.FontSize(), ui::kMaxTextSize);
  const render::DrawList list = Draw(huge, 3.f);
  // An empty list would let the loop below pass without checking a single quad, so this has to
  // stop the test.
  ASSERT_FALSE(list.Quads().empty());
  // The glyph is rasterised no larger than the atlas allows and stretched to its size.
  for (const render::QuadInstance& quad : list.Quads()) EXPECT_LT(std::abs(quad.row1.y), ui::kMaxTextSize * 1.5f);
}

TEST_F(TextRobustnessTest, MissingFontFilesAreOneErrorAndTheirCharactersDrawAsBoxes) {
  ui::Fonts fonts(ui::FontFiles{.regular = "/nowhere/Lato-Regular.ttf",
                                .problem = "cannot find the font files Lato-Bold.ttf: install fonts-lato"});
  // Taking the error here both hands it to the checks and leaves the count at zero for TearDown.
  // The problem text and the unreadable path must arrive in one report.
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("install fonts-lato"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("/nowhere/Lato-Regular.ttf"), std::string::npos) << errors[0];
  // No bold path was given, so even a plain A falls through to the box.
  EXPECT_EQ(fonts.SourceFor(ui::FontWeight::Bold, U'A'), GlyphSource::Box);
  // The box still needs a positive advance and line height, otherwise characters and lines without
  // a font would be laid on top of one another.
  EXPECT_GT(fonts.Advance(GlyphSource::Box, U'A'), 0.f);
  EXPECT_GT(fonts.Line(ui::FontWeight::Bold).lineSkip, 0.f);
  const std::optional<ui::GlyphBitmap> box = fonts.Rasterise(GlyphSource::Box, U'A', 20.f, 2);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->image.At(1, 1).a, 255);
}

TEST(FontFilesTest, AFontIsFoundWhereDebianPutsItOrAnywhereUnderTheFontFolder) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::string root = ::testing::TempDir() + "hordefall-fonts-" + std::to_string(getpid());
  // The files are empty, so the lookup can go by path and name alone and not by font content.
  WriteFile(root + "/b/Lato-Bold.ttf", "");
  WriteFile(root + "/a/deeper/Lato-Bold.ttf", "");
  WriteFile(root + "/c/Lato-Black.ttf", "");
  // Two files match under the root. The one in a/deeper wins over the one in b, so the result must
  // not depend on the order in which the system lists a folder, which is unspecified.
  EXPECT_EQ(ui::FindFontFile("/nowhere/Lato-Bold.ttf", root), root + "/a/deeper/Lato-Bold.ttf");
  // A preferred path that exists is returned even though the search folder does not exist.
  EXPECT_EQ(ui::FindFontFile(root + "/c/Lato-Black.ttf", "/nowhere"), root + "/c/Lato-Black.ttf");
  EXPECT_EQ(ui::FindFontFile("/nowhere/wqy-microhei.ttc", root), std::nullopt);
  // A missing search folder gives the same empty result as a failed search, not an exception.
  EXPECT_EQ(ui::FindFontFile("/nowhere/wqy-microhei.ttc", "/no/such/folder"), std::nullopt);
  fs::remove_all(root);
}

TEST(GlyphAtlasTest, GlyphsPackApartAndAFullAtlasStartsAgain) {
  // This test does not use the fixture above, so it clears old errors itself before relying on
  // ErrorCount at the end.
  TakeErrors();
  constexpr int kPage = 128;
  ui::GlyphAtlas atlas(ui::Fonts::Get(), kPage, 2);
  std::vector<std::pair<const render::Texture*, Rect>> placed;
  // Turns a place given as fractions of the page back into pixels, so that sizes and overlaps can
  // be compared in whole texels.
  const auto pixels = [](const Rect& uv) { return Rect{uv.min * float(kPage), uv.max * float(kPage)}; };
  // The loop ends at the first restart, because from then on places handed out earlier may be used
  // again.
  for (char32_t code = U'A'; code <= U'z' && atlas.Restarts() == 0; ++code) {
    const ui::AtlasGlyph glyph = atlas.Find({GlyphSource::Bold, code, 40 * 4, 2});
    if (!glyph.page) continue;
    const Rect rect = pixels(glyph.uv);
    EXPECT_EQ(rect.Size(), glyph.pixels.Size());
    for (const auto& [page, other] : placed) {
      // Glyphs on different pages may share coordinates. The restart count is read again here
      // because the Find just above may itself have started the atlas afresh.
      if (page == glyph.page && atlas.Restarts() == 0) {
        EXPECT_TRUE(rect.Intersection(other).IsEmpty());
      }
    }
    placed.emplace_back(glyph.page, rect);
    // Asked again, it is the same place.
    EXPECT_EQ(atlas.Find({GlyphSource::Bold, code, 40 * 4, 2}).uv, glyph.uv);
  }
  // If the letters ran out before the small pages were full, this would be 0, so it also proves
  // that the loop did fill the atlas.
  EXPECT_EQ(atlas.Restarts(), 1);
  EXPECT_EQ(atlas.PageCount(), 2);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace engine::testing
