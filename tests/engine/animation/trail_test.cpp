// A trail keeps the places its object passed for their lifetime and narrows from the head to the tail.
#include <gmock/gmock.h>

#include "../scene/scene_fixture.h"
#include "engine/animation/trail.h"
#include "engine/render/draw_list.h"

namespace engine::testing {
namespace {

using animation::Trail;

/// The width of a ribbon's quad at its end nearer the head: from its lower right to its upper right corner.
float HeadWidth(const render::QuadInstance& quad) {
  const Vec2 lowerRight{quad.row0.x + quad.row0.z, quad.row1.x + quad.row1.z};
  const Vec2 upperRight = lowerRight + Vec2{quad.row0.y, quad.row1.y} + quad.twist;
  return Distance(lowerRight, upperRight);
}

TEST_F(SceneTest, ATrailKeepsItsPlacesForTheirLifetimeAndNarrowsToItsTail) {
  Trail& trail = Object::Create("Blade").Add<Trail>();
  trail.pixelsPerUnit = 1.f;
  trail.lifetime = 0.1f;
  trail.minDistance = 1.f;
  trail.width = 20.f;
  trail.endWidth = 0.f;
  for (int frame = 0; frame < 30; ++frame) {
    trail.transform().SetLocalPosition(Vec2{10.f * static_cast<float>(frame), 0.f});
    Frames(1);
  }
  // A tenth of a second is six frames.
  EXPECT_EQ(trail.PointCount(), 6);
  render::DrawList list;
  trail.Draw(list);
  ASSERT_EQ(list.Quads().size(), 5u);
  EXPECT_NEAR(HeadWidth(list.Quads().back()), 20.f, 1e-3f);
  EXPECT_NEAR(HeadWidth(list.Quads().front()), 4.f, 1e-3f) << "a fifth of the way from the tail";

  // Standing still, the places run out.
  Frames(10);
  EXPECT_EQ(trail.PointCount(), 1);
  list.Clear();
  trail.Draw(list);
  EXPECT_TRUE(list.Quads().empty());
}

}  // namespace
}  // namespace engine::testing
