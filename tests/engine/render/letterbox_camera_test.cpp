// Screen, canvas and world: the letterbox and the cameras must agree, in both directions, whatever the window's shape.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/letterbox.h"
#include "engine/render/window.h"

namespace engine::testing {
namespace {

using render::Camera;
using render::Letterbox;

constexpr Vec2 kTall{1080.f, 1920.f};

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

struct FitCase {
  const char* name;
  Vec2 window;
  Rect picture;
};

TEST(LetterboxTest, FitsThePictureAndMapsItsCornersToTheCanvasEdges) {
  const FitCase cases[] = {
      {"same aspect", {540.f, 960.f}, {{0.f, 0.f}, {540.f, 960.f}}},
      {"wide window: bars left and right", {1080.f, 960.f}, {{270.f, 0.f}, {810.f, 960.f}}},
      {"tall window: bars above and below", {540.f, 1200.f}, {{0.f, 120.f}, {540.f, 1080.f}}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Letterbox letterbox = Letterbox::Fit(c.window, kTall);
    EXPECT_EQ(letterbox.picture, c.picture);
    // Screen y runs down from the window's top; the picture's top-left is the canvas's (-540, 960).
    const Vec2 topLeft{c.picture.min.x, c.window.y - c.picture.max.y};
    ExpectNear(letterbox.ScreenToCanvas(topLeft), {-540.f, 960.f});
    ExpectNear(letterbox.ScreenToCanvas({c.picture.Center().x, c.window.y - c.picture.Center().y}), {0.f, 0.f});
    ExpectNear(letterbox.CanvasToScreen(letterbox.ScreenToCanvas({300.f, 200.f})), {300.f, 200.f});
    // The window's top-left corner lies on a bar, or on the picture's corner.
    const Vec2 corner = letterbox.ScreenToCanvas({0.f, 0.f});
    EXPECT_TRUE(corner.x <= -540.f && corner.y >= 960.f);
  }
}

TEST(LetterboxTest, CanvasIs1080WideAndAsTallAsTheAskedAspect) {
  EXPECT_EQ(render::CanvasSizeFor({540.f, 960.f}), kTall);
  EXPECT_EQ(render::CanvasSizeFor({1080.f, 2340.f}), Vec2(1080.f, 2340.f));
  EXPECT_EQ(render::CanvasSizeFor({0.f, 0.f}), kTall);
}

TEST(LetterboxTest, ClipRectanglesBecomeScissorPixels) {
  const Letterbox letterbox = Letterbox::Fit({1080.f, 960.f}, kTall);
  // Half a pixel a canvas unit, from the picture's lower-left corner at (270, 0).
  EXPECT_EQ(letterbox.CanvasToPixels({{-540.f, -960.f}, {0.f, 0.f}}), (Rect{{270.f, 0.f}, {540.f, 480.f}}));
}

TEST(CameraTest, WorldCameraShowsOrthographicSizeAboveAndBelowItsPosition) {
  const Camera camera = Camera::World({10.f, 5.f}, 8.f, kTall);
  // 1920 canvas units over 16 world units: 120 a unit; the width follows, 1080 / 120 = 9 units across.
  ExpectNear(camera.ToCanvas({10.f, 5.f}), {0.f, 0.f});
  ExpectNear(camera.ToCanvas({10.f, 13.f}), {0.f, 960.f});
  ExpectNear(camera.ToCanvas({14.5f, 5.f}), {540.f, 0.f});
  ExpectNear(camera.Visible().min, {5.5f, -3.f});
  ExpectNear(camera.Visible().max, {14.5f, 13.f});
  ExpectNear(camera.FromCanvas(camera.ToCanvas({-3.f, 7.25f})), {-3.f, 7.25f});
  const Affine clip = camera.ToClip();
  ExpectNear(clip.Point({14.5f, 13.f}), {1.f, 1.f});
  ExpectNear(clip.Point({5.5f, -3.f}), {-1.f, -1.f});
}

TEST(CameraTest, ScreenPointsReachTheWorldThroughTheLetterbox) {
  const Letterbox letterbox = Letterbox::Fit({1080.f, 960.f}, kTall);
  const Camera world = Camera::World({10.f, 5.f}, 8.f, kTall);
  // The picture's top-right corner is at screen (810, 0), and the world's visible top-right there.
  ExpectNear(world.FromScreen(letterbox, {810.f, 0.f}), {14.5f, 13.f});
  ExpectNear(world.ToScreen(letterbox, {10.f, 5.f}), {540.f, 480.f});
  const Camera canvas = Camera::Interface(kTall);
  ExpectNear(canvas.FromScreen(letterbox, {810.f, 960.f}), {540.f, -960.f});
}

TEST(WindowTest, ParsesAskedSizes) {
  EXPECT_EQ(render::ParseSize("540x960"), glm::ivec2(540, 960));
  for (const char* bad : {"540", "540x", "x960", "0x960", "540x-2", "540x960x2", "axb"}) {
    EXPECT_EQ(render::ParseSize(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace engine::testing
