// Text drawn through real GL on SDL's offscreen driver and read back. The window is 540x960: half a pixel a canvas
// unit, the smallest the game runs at, where blurred or misplaced glyphs show first.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/window.h"
#include "engine/ui/text/text_quads.h"

namespace engine::testing {
namespace {

using render::Image;
using render::Rgba;
using ui::TextDraw;
using ui::TextLayout;
using ui::TextStyle;

constexpr Color kBanner = Color::FromHex(0xf5b325);

bool Near(Rgba pixel, Color colour, int tolerance) {
  const auto near = [&](std::uint8_t channel, float wanted) {
    return std::abs(channel - static_cast<int>(std::lround(wanted * 255.f))) <= tolerance;
  };
  return near(pixel.r, colour.r) && near(pixel.g, colour.g) && near(pixel.b, colour.b);
}

class TextGlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = render::Window::Open({.size = {540, 960}, .hidden = true}, openError);
  }
  static void TearDownTestSuite() { window.reset(); }

  void SetUp() override {
    if (!window) GTEST_SKIP() << "no GL context can be made here: " << openError;
    TakeErrors();
  }
  void TearDown() override { EXPECT_EQ(ErrorCount(), 0) << (ReportedErrors().empty() ? "" : ReportedErrors()[0]); }

  /// The layout's box centred at `centre` on the canvas.
  static void Add(render::DrawList& list, const TextLayout& layout, Vec2 centre) {
    ui::AppendQuads(layout,
                    {.placement = {{1.f, 0.f}, {0.f, 1.f}, centre - layout.BoxSize() * 0.5f},
                     .pixelScale = window->Layout().Scale()},
                    list);
  }

  static Image Frame(const render::DrawList& list, const Color& clear) {
    window->BeginFrame(clear);
    window->Draw(list, render::Camera::Interface(window->CanvasSize()));
    return window->ReadPixels();
  }

  /// Titles, numbers, wrapped card texts in both languages, tags, a shadow, a missing glyph and broken UTF-8.
  static Image SampleSheet();

  static inline std::unique_ptr<render::Window> window;
  static inline std::string openError;
};

TEST_F(TextGlTest, TheOutlineSurroundsTheFillAndEachLayerIsOneDrawCall) {
  const TextStyle style{.size = 96.f, .outlineWidth = 8.f};
  const TextLayout layout("Level up!", style, {800.f, 160.f});
  render::DrawList list;
  Add(list, layout, {0.f, 0.f});
  const Image image = Frame(list, kBanner);
  // The outline and the fill share the page and the order, so the whole text is one draw call.
  EXPECT_EQ(window->FrameStats().drawCalls, 1);

  // Along every row and column, the first and last pixels of white have the outline between them and the banner.
  int fillRuns = 0;
  const auto scan = [&](int length, auto at) {
    int firstWhite = -1, lastWhite = -1;
    for (int i = 0; i < length; ++i) {
      if (Near(at(i), kWhite, 8)) {
        if (firstWhite < 0) firstWhite = i;
        lastWhite = i;
      }
    }
    if (firstWhite < 0) return;
    ++fillRuns;
    const auto outlineBetween = [&](int from, int step) {
      for (int i = from; i >= 0 && i < length; i += step) {
        if (Near(at(i), style.outlineColor, 12)) return true;
        if (Near(at(i), kBanner, 4)) return false;
      }
      return false;
    };
    EXPECT_TRUE(outlineBetween(firstWhite, -1) && outlineBetween(lastWhite, 1));
  };
  for (int y = 0; y < image.size.y; ++y) scan(image.size.x, [&](int x) { return image.At(x, y); });
  for (int x = 0; x < image.size.x; ++x) scan(image.size.y, [&](int y) { return image.At(x, y); });
  EXPECT_GT(fillRuns, 40);
}

TEST_F(TextGlTest, GlyphsAddedAfterAPageWasDrawnReachTheGpu) {
  const TextStyle style{.size = 80.f, .outlineWidth = 0.f};
  render::DrawList list;
  Add(list, TextLayout("Lv", style, {300.f, 100.f}), {-250.f, 0.f});
  Frame(list, kBlack);
  // New glyphs land on the page that is already on the GPU, and only their rows are sent again.
  Add(list, TextLayout("升级", style, {300.f, 100.f}), {250.f, 0.f});
  const Image image = Frame(list, kBlack);
  int left = 0, right = 0;
  for (int y = 440; y < 520; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      if (Near(image.At(x, y), kWhite, 8)) ++(x < 270 ? left : right);
    }
  }
  EXPECT_GT(left, 50);
  EXPECT_GT(right, 50);
}

// Writes a sheet of samples in each window size the game is played at, to look at by eye: HORDEFALL_TEXT_SAMPLE names
// a folder.
TEST_F(TextGlTest, SampleSheet) {
  const char* folder = std::getenv("HORDEFALL_TEXT_SAMPLE");
  if (!folder) GTEST_SKIP() << "set HORDEFALL_TEXT_SAMPLE to a folder to write the sheets into";
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(1080, 2340)}) {
    window.reset();
    window = render::Window::Open({.size = size, .hidden = true}, openError);
    ASSERT_NE(window, nullptr) << openError;
    const Image sheet = SampleSheet();
    EXPECT_TRUE(render::SavePng(sheet, fmt::format("{}/text-{}x{}.png", folder, size.x, size.y)));
  }
  window.reset();
  SetUpTestSuite();
}

Image TextGlTest::SampleSheet() {
  render::DrawList list;
  const auto add = [&](std::string_view text, TextStyle style, Vec2 box, Vec2 centre) {
    Add(list, TextLayout(text, style, box), centre);
  };
  add("Level up!", {.weight = ui::FontWeight::Black, .size = 110.f, .outlineWidth = 7.f}, {900.f, 150.f}, {0.f, 820.f});
  add("2. Mossy Hollow", {.size = 72.f, .outlineWidth = 5.f}, {1000.f, 100.f}, {0.f, 680.f});
  add("Best time 6 m 12 s", {.size = 40.f, .color = Color::FromHex(0xd8d2ff), .outlineWidth = 0.f}, {1000.f, 60.f},
      {0.f, 610.f});
  add("04:12   1,284   Lv 14   <color=#ffd23f>512</color>  96  128", {.size = 56.f, .outlineWidth = 5.f},
      {1060.f, 80.f}, {0.f, 520.f});
  add("第Ⅰ章：迷雾森林！升级，选择技能", {.size = 56.f, .outlineWidth = 5.f}, {1060.f, 90.f}, {0.f, 420.f});
  add("One more blade, more damage", {.size = 40.f, .color = Color::FromHex(0x2b2350), .outlineWidth = 0.f},
      {300.f, 120.f}, {-340.f, 250.f});
  add("闪电会攻击附近的一个敌人，造成大量伤害。",
      {.size = 40.f, .color = Color::FromHex(0x2b2350), .outlineWidth = 0.f}, {300.f, 160.f}, {0.f, 250.f});
  add("Recover health over time <color=#2e9e5b>+5%</color>",
      {.weight = ui::FontWeight::Regular, .size = 40.f, .color = Color::FromHex(0x2b2350), .outlineWidth = 0.f},
      {300.f, 120.f}, {340.f, 250.f});
  add("Small 24 <b>bold</b> 小字", {.size = 24.f, .outlineWidth = 2.f}, {1000.f, 40.f}, {0.f, 80.f});
  add("Shrink to fit this long title", {.size = 80.f, .overflow = ui::TextOverflow::Shrink, .outlineWidth = 5.f},
      {500.f, 90.f}, {0.f, -20.f});
  add("Shadowed <color=#ff5a5a>red</color> <color=\"#5ad1ff80\">faded</color> \xF0\x9F\x98\x80 \xFF!",
      {.size = 56.f, .outlineWidth = 4.f, .shadowOffset = {4.f, -6.f}}, {1060.f, 80.f}, {0.f, -140.f});
  add("START", {.weight = ui::FontWeight::Black, .size = 88.f, .outlineWidth = 6.f}, {400.f, 110.f}, {0.f, -300.f});
  add("Whirl Blades", {.size = 44.f, .outlineWidth = 4.f}, {300.f, 60.f}, {-340.f, -430.f});
  add("Storm Call", {.size = 44.f, .outlineWidth = 4.f}, {300.f, 60.f}, {0.f, -430.f});
  add("Vigour", {.size = 44.f, .outlineWidth = 4.f}, {300.f, 60.f}, {340.f, -430.f});

  render::DrawList backdrop;
  backdrop.Add({.color = Color::FromHex(0xfff4dc), .local = {{-540.f, 150.f}, {540.f, 350.f}}});
  backdrop.Add({.color = kBanner, .local = {{-450.f, 745.f}, {450.f, 895.f}}});
  backdrop.Add({.color = Color::FromHex(0xf5b325), .local = {{-200.f, -355.f}, {200.f, -245.f}}});
  window->BeginFrame(Color::FromHex(0x3b2f7a));
  window->Draw(backdrop, render::Camera::Interface(window->CanvasSize()));
  window->Draw(list, render::Camera::Interface(window->CanvasSize()));
  return window->ReadPixels();
}

}  // namespace
}  // namespace engine::testing
