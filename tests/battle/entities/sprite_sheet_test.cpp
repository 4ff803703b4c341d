// The sheet animation's frame steps and cells, and what the renderer keeps of a view and in which order it draws it.
#include <gtest/gtest.h>

#include <vector>

#include "battle/entities/sprite_records.h"
#include "battle/entities/systems/early_sprite_renderers.h"
#include "battle/entities/systems/sprite_sheet_animation.h"
#include "battle/entities/systems/sprite_sheet_renderer.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"

namespace game {
namespace {

using engine::Vec4;

// 1/64 s is 1.5625 hundredths exactly, so a frame time of 3.125 is two updates.
constexpr float kUpdate = 1.f / 64.f;

TEST(SheetAnimation, AOneTimeAnimationHoldsItsLastFrameAndAMirroredCellStartsAtItsRightEdge) {
  SpriteSheetAnimation_Data sprite =
      SheetAnimation{.frames = 3, .column = 1, .row = 2, .frameTime = 3.125f, .columns = 4, .rows = 4}.Record();
  sprite.isOneTime = true;
  sprite.flip = -1;
  std::vector<int> frames;
  for (int update = 0; update < 10; ++update) {
    SpriteSheetAnimation_Animate::Step(sprite, {2.f, 3.f, 7.f}, kUpdate);
    frames.push_back(sprite.currentFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 2, 2, 2}));
  EXPECT_TRUE(sprite.aniFinish);
  // Column 1 + 2 of four, three rows down from the top: negative width, left edge one cell to the right.
  EXPECT_EQ(sprite.uv, (Vec4{-0.25f, 0.25f, 1.f, -0.75f}));
  // Placed at the entity with the depth dropped.
  EXPECT_EQ(sprite.matrix[3][0], 2.f);
  EXPECT_EQ(sprite.matrix[3][1], 3.f);
  EXPECT_EQ(sprite.matrix[3][2], 0.f);
}

TEST(SheetAnimation, AStillCellMovesDownARowPastTheLastColumnAndASheetFurtherWhenOneTime) {
  struct Case {
    int column;
    int row;
    bool oneTime;
    Vec4 uv;
  };
  constexpr float kCell = 1.f / 32.f;
  const std::vector<Case> cases{
      {30, 6, false, {kCell, kCell, 30.f * kCell, -7.f * kCell}},
      {33, 6, false, {kCell, kCell, kCell, -8.f * kCell}},
      {33, 6, true, {kCell, kCell, kCell, -39.f * kCell}},
  };
  for (const Case& each : cases) {
    SpriteSheetAnimation_Data sprite =
        SheetAnimation{.frames = 1, .column = each.column, .row = each.row, .columns = 32, .rows = 32}.Record();
    sprite.isOneTime = each.oneTime;
    SpriteSheetAnimation_Animate::Step(sprite, {}, kUpdate);
    EXPECT_EQ(sprite.uv, each.uv) << each.column << (each.oneTime ? " once" : "");
  }
}

TEST(SheetRenderer, TheEdgesOfTheWidenedViewAreOutAndAHeightOnABandLimitGoesToTheBandAbove) {
  // The second view is one whose edges, summed as a tenth added, fall a step short of the size times 1.1.
  const SpriteSheetRenderer::View view{};
  for (const SpriteSheetRenderer::View& shown : {view, SpriteSheetRenderer::View{{0.3f, -1.7f}, 4.f}}) {
    const float a = shown.aspect * shown.halfHeight;
    const float s = shown.halfHeight;
    const engine::Vec2 c = shown.centre;
    engine::ecs::World world;
    SpriteSheetRenderer& renderer = world.AddSystem<SpriteSheetRenderer>();
    renderer.SetView(shown);
    const auto place = [&](float x, float y) {
      const engine::ecs::Entity sprite = world.Create();
      world.Add(sprite, engine::ecs::Translation{{x, y, 0.f}});
      SpriteSheetAnimation_Data record = SheetAnimation{.columns = 32, .rows = 32}.Record();
      // The height tells the sprites apart in the drawing.
      record.uv = {x, y, 0.f, 0.f};
      world.Add(sprite, record);
    };
    place(c.x, c.y - 2.f);
    place(c.x, c.y + 2.f);
    for (const float x : {c.x - a - a / 10.f, c.x + a + a / 10.f}) place(x, c.y);
    for (const float y : {c.y - s - s / 10.f, c.y + s + s / 10.f}) place(c.x, y);
    world.Update(kUpdate);
    ASSERT_EQ(renderer.Groups().size(), 1u);
    const auto& drawn = renderer.Groups()[0].instances;
    ASSERT_EQ(drawn.size(), 2u) << s;
    // The higher sprite first, so that the lower one covers it.
    EXPECT_EQ(drawn[0].uv.y, c.y + 2.f);
    EXPECT_EQ(drawn[1].uv.y, c.y - 2.f);
  }

  // Bands of half a unit from the top: band limits at 4.5 (the second band's) down to -4.5 (the last one's).
  const std::vector<std::pair<float, int>> bands{{5.4f, 0}, {4.5f, 0}, {4.49f, 1}, {0.f, 9}, {-4.5f, 18}, {-4.51f, 19}};
  for (const auto& [y, band] : bands) EXPECT_EQ(SpriteSheetRenderer::BandOf(y, view), band) << y;
}

TEST(SheetRenderer, TheEarlyRenderersDrawFromTheTopDownTheOneAsAWholeTheOtherByHalves) {
  engine::ecs::World world;
  const SpriteSheetRenderer_Old& old = world.AddSystem<SpriteSheetRenderer_Old>();
  const SpriteSheetRenderer_Basic& basic = world.AddSystem<SpriteSheetRenderer_Basic>();
  for (const float y : {-1.f, 2.f, 0.5f, -3.f}) {
    const engine::ecs::Entity sprite = world.Create();
    world.Add(sprite, engine::ecs::Translation{{0.f, y, 0.f}});
    world.Add(sprite, SheetAnimation{.columns = 32, .rows = 32}.Record());
  }
  world.Update(kUpdate);
  const auto heights = [](const std::vector<EarlyRenderData>& sprites) {
    std::vector<float> ys;
    for (const EarlyRenderData& sprite : sprites) ys.push_back(sprite.position.y);
    return ys;
  };
  EXPECT_EQ(heights(old.Sorted()), (std::vector<float>{2.f, 0.5f, -1.f, -3.f}));
  EXPECT_EQ(heights(basic.Sorted()), (std::vector<float>{2.f, 0.5f, -1.f, -3.f}));
}

}  // namespace
}  // namespace game
