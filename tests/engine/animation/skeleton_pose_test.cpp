// Poses and drawing: the two tracks, the shared library, real time, the object's transform, mirroring, colour,
// drawing order and sprite swaps.
#include <gmock/gmock.h>

#include "animation_fixture.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::testing {
namespace {

using animation::Skeleton;
using render::DrawList;
using render::QuadInstance;

/// How a quad samples the atlas: what tells the parts apart.
Vec4 UvOf(std::string_view sprite, int cell = 0) {
  const Rect uv = render::GetSprite(sprite).CellUv(cell);
  // Size first, then the lower corner: the same order as a quad's uv, so the two can be compared
  // directly.
  return {uv.max.x - uv.min.x, uv.max.y - uv.min.y, uv.min.x, uv.min.y};
}

// Draws into a fresh list, so the figure's quads start at index 0. No frame runs, so the pose is
// the one of this very moment.
DrawList Drawn(Skeleton& skeleton) {
  DrawList list;
  skeleton.Draw(list);
  return list;
}

TEST_F(SkeletonTest, TrackOneOverridesTrackZeroForWhatItKeys) {
  Skeleton& duo = Figure("Test/Duo");
  duo.SetAnimation(1, "Swing", false);
  // Fifteen frames are half of Bob's lap and half of Swing, which gives 10 at the top of the bob
  // and 45 of 90 degrees.
  Frames(15);
  EXPECT_NEAR(duo.PoseOf("body").position.y, 10.f, 0.01f) << "track 0 still moves the body";
  EXPECT_NEAR(duo.PoseOf("arm").rotation, 45.f, 0.01f);

  // The poses are read without a frame in between: a new entry takes effect at once, and the keys
  // of the old one are dropped with it.
  duo.SetAnimation(1, "Hop", false);
  EXPECT_EQ(duo.PoseOf("body").position.y, 0.f) << "track 1 keys the body now";
  EXPECT_EQ(duo.PoseOf("arm").rotation, 0.f) << "and no longer the arm";
  Frames(30);
  EXPECT_EQ(duo.PoseOf("body").position.y, 10.f) << "stepped";
  Frames(15);
  EXPECT_EQ(duo.PoseOf("body").position.y, 10.f) << "and held at its end";

  // Track 0 kept running while it was overridden: 15 + 30 + 15 = 60 frames, which is two laps of
  // 30.
  duo.ClearTrack(1);
  EXPECT_NEAR(duo.PoseOf("body").position.y, 0.f, 0.01f) << "back to track 0, at the start of its third lap";
}

TEST_F(SkeletonTest, TwoRigsPlayOneClipOfTheSharedLibrary) {
  Skeleton& duo = Figure("Test/Duo", "Duo");
  Skeleton& trio = Figure("Test/Trio", "Trio");
  const float durations[] = {duo.SetAnimation(0, "Swing", false).Duration(),
                             trio.SetAnimation(0, "Swing", false).Duration()};
  EXPECT_EQ(durations[0], durations[1]);
  Frames(30);
  EXPECT_FLOAT_EQ(duo.PoseOf("arm").rotation, 90.f);
  // The same 90 degrees are added to each rig's rest angle: 0 + 90 for Duo, 45 + 90 for Trio.
  EXPECT_FLOAT_EQ(trio.PoseOf("arm").rotation, 135.f) << "relative to the rig's own rest pose";
  // Swing has no keys for the body, so it stays where the rig puts it.
  EXPECT_EQ(trio.PoseOf("body").position, Vec2(0.f, 5.f));
}

TEST_F(SkeletonTest, RealTimeFiguresMoveWhileTheGameIsPaused) {
  Skeleton& paused = Figure("Test/Duo", "Paused");
  Skeleton& real = Figure("Test/Duo", "Real");
  real.useRealTime = true;
  int fired[2] = {};
  paused.SetAnimation(0, "Swing", false).OnComplete(Action::Unowned([&] { ++fired[0]; }));
  real.SetAnimation(0, "Swing", false).OnComplete(Action::Unowned([&] { ++fired[1]; }));
  // Both entries are already playing when the scale drops to 0. The 30 frames that follow are
  // exactly the length of Swing, so the real-time figure finishes once and the other stays at its
  // first key.
  game_time::SetScale(0.f);
  Frames(30);
  EXPECT_EQ(fired[0], 0);
  EXPECT_EQ(paused.PoseOf("arm").rotation, 0.f);
  EXPECT_EQ(fired[1], 1);
  EXPECT_FLOAT_EQ(real.PoseOf("arm").rotation, 90.f);
}

TEST_F(SkeletonTest, AFigureNeverMovesItsObjectAndMirrorsWithIt) {
  Skeleton& plain = Figure("Test/Duo", "Plain");
  Skeleton& mirrored = Figure("Test/Duo", "Mirrored");
  Transform& place = mirrored.transform();
  // Far off screen: it plays all the same.
  place.SetLocalPosition(Vec3{90000.f, 0.f, 2.f});
  // A negative x scale mirrors the figure about its own origin.
  place.SetLocalScale(Vec3{-1.f, 1.f, 1.f});
  int fired = 0;
  for (Skeleton* figure : {&plain, &mirrored}) {
    figure->SetAnimation(1, "Swing", false).OnComplete(Action::Unowned([&] { ++fired; }));
  }
  Frames(20);
  EXPECT_EQ(place.LocalPosition(), Vec3(90000.f, 0.f, 2.f));
  EXPECT_EQ(place.LocalRotation(), 0.f);
  EXPECT_EQ(place.LocalScale(), Vec3(-1.f, 1.f, 1.f));

  const DrawList left = Drawn(plain);
  const DrawList right = Drawn(mirrored);
  // Stops the test here if a quad is missing, as the loop below indexes both lists.
  ASSERT_EQ(left.Quads().size(), 2u);
  ASSERT_EQ(right.Quads().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const QuadInstance& a = left.Quads()[i];
    const QuadInstance& b = right.Quads()[i];
    // Mirroring in x negates the whole of row0, offset included, and leaves row1 alone.
    EXPECT_NEAR(b.row0.x, -a.row0.x, 1e-5f);
    EXPECT_NEAR(b.row0.y, -a.row0.y, 1e-5f);
    // The object's own place is taken off before comparing. Near 90000 neighbouring floats are
    // about 0.008 apart, so this tolerance has to be wider than the others.
    EXPECT_NEAR(b.row0.z - 90000.f, -a.row0.z, 1e-2f);
    EXPECT_NEAR(b.row1.x, a.row1.x, 1e-5f);
    EXPECT_NEAR(b.row1.y, a.row1.y, 1e-5f);
    EXPECT_NEAR(b.row1.z, a.row1.z, 1e-5f);
  }
  // 20 + 10 frames reach the end of Swing, so both handlers must have run, the one far off screen
  // too.
  Frames(10);
  EXPECT_EQ(fired, 2);
}

TEST_F(SkeletonTest, PartsDrawInOrderAtTheFiguresDepthWithItsTintAndFade) {
  Skeleton& duo = Figure("Test/Duo");
  duo.transform().SetLocalPosition(Vec3{0.f, 0.f, 3.f});
  duo.layer = 2;
  duo.tint = Color{1.f, 0.5f, 1.f, 1.f};
  duo.fade = 0.5f;
  DrawList list = Drawn(duo);
  ASSERT_EQ(list.Quads().size(), 2u);
  EXPECT_EQ(list.Quads()[0].uv, UvOf("Test/Red")) << "the body, first in the rig";
  EXPECT_EQ(list.Quads()[1].uv, UvOf("Test/Green"));
  // The fade multiplies the tint's alpha, 1 * 0.5, and leaves its colours as they are.
  EXPECT_EQ(list.Quads()[1].color, (Color{1.f, 0.5f, 1.f, 0.5f}));
  for (const render::DrawItem& item : list.Items()) EXPECT_EQ(item.order, render::WorldOrder(2, 3.f));

  // A clip may bring a part behind the others, and swap its sprite and colour.
  duo.SetAnimation(0, "Attack_Rush", false);
  // Both clips are drawn at their very start, since no frame runs before the next drawing.
  duo.SetAnimation(1, "Flash", false);
  list = Drawn(duo);
  ASSERT_EQ(list.Quads().size(), 2u);
  EXPECT_EQ(list.Quads()[0].uv, UvOf("Test/Red")) << "the arm, now shown as red, behind the body";
  // The clip's colour is multiplied by the tint and fade: green is 0.5 * 0 and alpha 1 * 0.5. The
  // body isn't recoloured and keeps the plain tint.
  EXPECT_EQ(list.Quads()[0].color, (Color{1.f, 0.f, 0.f, 0.5f}));
  EXPECT_EQ(list.Quads()[1].color, (Color{1.f, 0.5f, 1.f, 0.5f}));

  // A sheet shows its cell.
  Skeleton& trio = Figure("Test/Trio");
  // Cell 1 rather than the default 0, so a figure that ignored the cell would fail.
  EXPECT_EQ(Drawn(trio).Quads()[0].uv, UvOf("Test/Sheet", 1));
}

TEST_F(SkeletonTest, InTheInterfaceAFigureSortsAmongWidgetsByTreeOrder) {
  ui::Canvas::SetFrameSize({1080.f, 1920.f});
  Object& canvas = Object::Create("Canvas");
  canvas.Add<ui::Canvas>();
  // Each widget becomes the canvas's next child, so the order of these calls is the tree order
  // under test.
  const auto widget = [&](std::string name) {
    Object& object = Object::Create(std::move(name), &canvas);
    object.transform().SetSizeDelta({100.f, 100.f});
    return &object;
  };
  widget("Back")->Add<ui::Image>();
  Skeleton& figure = widget("Figure")->Add<Skeleton>();
  figure.pixelsPerUnit = 1.f;
  // The world's layer means nothing here.
  figure.layer = 9;
  figure.SetRig("Test/Duo");
  widget("Front")->Add<ui::Image>();

  DrawList list;
  ui::DrawInterface(list);
  // One quad for each image and two for the figure.
  ASSERT_EQ(list.Quads().size(), 4u);
  std::vector<float> orders;
  // An item can cover several quads, so its order is repeated count times. That makes orders[i]
  // belong to quad i.
  for (const render::DrawItem& item : list.Items()) orders.insert(orders.end(), item.count, item.order);
  EXPECT_LT(orders[0], orders[1]);
  EXPECT_EQ(orders[1], orders[2]) << "the figure's parts keep together";
  EXPECT_LT(orders[2], orders[3]);
  EXPECT_EQ(list.Quads()[1].uv, UvOf("Test/Red"));
}

}  // namespace
}  // namespace engine::testing
