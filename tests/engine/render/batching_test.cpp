// How a draw list turns into draw calls: sorted by order with ties in submission order, neighbours of one texture,
// material and clip merged, instanced batches and nine-slices taking part like any other item.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/batch_plan.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine::testing {
namespace {

using render::BatchPlan;
using render::DrawList;
using render::Material;
using render::Quad;
using render::QuadInstance;

// Textures that are never drawn need no window.
const render::Texture kA(render::Image::Filled({1, 1}, {}));
const render::Texture kB(render::Image::Filled({1, 1}, {}));

/// A quad whose red channel says which one it is.
Quad Tagged(const render::Texture* texture, float order, int tag) {
  return {.texture = texture, .color = {static_cast<float>(tag), 1.f, 1.f, 1.f}, .order = order};
}

std::vector<int> Tags(const BatchPlan& plan) {
  std::vector<int> tags;
  for (const QuadInstance& quad : plan.Stream()) tags.push_back(static_cast<int>(quad.color.r));
  return tags;
}

struct CallCase {
  const char* name;
  std::function<void(DrawList&)> fill;
  int calls;
};

TEST(BatchingTest, CountsTheDrawCallsAListMakes) {
  const std::vector<render::SpriteInstance> crowd(1500);
  const CallCase cases[] = {
      {"one texture",
       [](DrawList& list) {
         for (int i = 0; i < 100; ++i) list.Add(Tagged(&kA, 0.f, i));
       },
       1},
      {"textures alternating at one order",
       [](DrawList& list) {
         for (int i = 0; i < 6; ++i) list.Add(Tagged(i % 2 ? &kB : &kA, 0.f, i));
       },
       6},
      {"textures alternating, sorted apart by order",
       [](DrawList& list) {
         for (int i = 0; i < 6; ++i) list.Add(Tagged(i % 2 ? &kB : &kA, i % 2 ? 1.f : 0.f, i));
       },
       2},
      {"a material change splits",
       [](DrawList& list) {
         list.Add(Tagged(&kA, 0.f, 0));
         Quad grey = Tagged(&kA, 0.f, 1);
         grey.material = Material::Grey;
         list.Add(grey);
         list.Add(Tagged(&kA, 0.f, 2));
       },
       3},
      {"a clip change splits, the same clip merges",
       [](DrawList& list) {
         Quad clipped = Tagged(&kA, 0.f, 0);
         clipped.clip = {{0.f, 0.f}, {10.f, 10.f}};
         list.Add(Tagged(&kA, 0.f, 1));
         list.Add(clipped);
         list.Add(clipped);
       },
       2},
      {"an instanced batch merges with quads of its texture around it",
       [&](DrawList& list) {
         list.Add(Tagged(&kA, 0.f, 0));
         list.AddInstanced({.texture = &kA, .order = 1.f}, crowd);
         list.Add(Tagged(&kB, 2.f, 1));
         list.Add(Tagged(&kA, 0.5f, 2));
       },
       2},
      {"a nine-slice is one call",
       [](DrawList& list) {
         Quad panel = Tagged(&kA, 0.f, 0);
         panel.local = {{0.f, 0.f}, {100.f, 60.f}};
         list.AddNineSlice(panel, Vec4(8.f), {24.f, 24.f});
       },
       1},
      {"invisible and collapsed quads draw nothing",
       [](DrawList& list) {
         Quad clear = Tagged(&kA, 0.f, 0);
         clear.color.a = 0.f;
         Quad flat = Tagged(&kB, 0.f, 1);
         flat.placement = Affine::Of({0.f, 0.f}, 0.f, {0.f, 1.f});
         list.Add(clear);
         list.Add(flat);
       },
       0},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    c.fill(list);
    BatchPlan plan;
    plan.Make(list);
    EXPECT_EQ(static_cast<int>(plan.Batches().size()), c.calls);
    int quads = 0;
    for (const render::DrawItem& batch : plan.Batches()) quads += batch.count;
    EXPECT_EQ(quads, static_cast<int>(plan.Stream().size()));
  }
}

TEST(BatchingTest, SortsStablyByOrderAndLaysTheStreamOutInThatOrder) {
  DrawList list;
  const float orders[] = {2.f, 0.f, 1.f, 0.f, 2.f, -1.f, 1.f};
  const render::Texture* textures[] = {&kA, &kB, &kA, &kB, &kA, &kA, &kB};
  for (int i = 0; i < 7; ++i) list.Add(Tagged(textures[i], orders[i], i));
  std::vector<render::SpriteInstance> pair(2);
  pair[0].color.r = 7.f;
  pair[1].color.r = 8.f;
  list.AddInstanced({.texture = &kB, .order = 0.f}, pair);

  BatchPlan plan;
  plan.Make(list);
  EXPECT_EQ(Tags(plan), (std::vector<int>{5, 1, 3, 7, 8, 2, 6, 0, 4}));
  // -1: A; 0: B, B and the batch on B; 1: A, B; 2: A, A.
  ASSERT_EQ(plan.Batches().size(), 5u);
  EXPECT_EQ(plan.Batches()[1].count, 4);

  // A plan reused for a smaller list keeps nothing of the last.
  list.Clear();
  list.Add(Tagged(&kA, 0.f, 9));
  plan.Make(list);
  EXPECT_EQ(Tags(plan), (std::vector<int>{9}));
}

/// Where a quad of the stream puts its lower-left corner and its size, and which uv it starts at.
struct Piece {
  Vec2 corner, size, uvCorner, uvSize;
};

Piece PieceOf(const QuadInstance& quad) {
  return {{quad.row0.z, quad.row1.z}, {quad.row0.x, quad.row1.y}, {quad.uv.z, quad.uv.w}, {quad.uv.x, quad.uv.y}};
}

TEST(BatchingTest, NineSliceKeepsCornersAtTheirSizeAndStretchesTheMiddle) {
  DrawList list;
  // A 24x24 source with 8-pixel borders on a 100x60 panel, drawn at 2 local units a pixel.
  Quad panel{.texture = &kA, .local = {{0.f, 0.f}, {100.f, 60.f}}, .uv = {{0.f, 0.f}, {0.5f, 1.f}}};
  list.AddNineSlice(panel, Vec4(8.f), {24.f, 24.f}, 2.f);
  ASSERT_EQ(list.Quads().size(), 9u);
  const Piece lowerLeft = PieceOf(list.Quads()[0]);
  EXPECT_EQ(lowerLeft.corner, Vec2(0.f, 0.f));
  EXPECT_EQ(lowerLeft.size, Vec2(16.f, 16.f));
  EXPECT_FLOAT_EQ(lowerLeft.uvSize.x, 0.5f / 3.f);
  const Piece middle = PieceOf(list.Quads()[4]);
  EXPECT_EQ(middle.corner, Vec2(16.f, 16.f));
  EXPECT_EQ(middle.size, Vec2(68.f, 28.f));
  EXPECT_FLOAT_EQ(middle.uvCorner.x, 0.5f / 3.f);
  EXPECT_FLOAT_EQ(middle.uvSize.y, 1.f / 3.f);
  const Piece upperRight = PieceOf(list.Quads()[8]);
  EXPECT_EQ(upperRight.corner, Vec2(84.f, 44.f));

  // Borders wider than the panel shrink in proportion and the middle vanishes.
  list.Clear();
  panel.local = {{0.f, 0.f}, {20.f, 60.f}};
  list.AddNineSlice(panel, Vec4(8.f), {24.f, 24.f}, 2.f);
  ASSERT_EQ(list.Quads().size(), 6u);
  EXPECT_EQ(PieceOf(list.Quads()[0]).size, Vec2(10.f, 16.f));
  EXPECT_EQ(PieceOf(list.Quads()[1]).corner, Vec2(10.f, 0.f));
}

TEST(BatchingTest, PlacementCarriesTheLocalRectangle) {
  DrawList list;
  list.Add({.placement = Affine::Of({100.f, 50.f}, 90.f, {2.f, 2.f}), .local = {{-1.f, -1.f}, {1.f, 3.f}}});
  const QuadInstance& quad = list.Quads()[0];
  const auto corner = [&](float s, float t) {
    return Vec2{quad.row0.x * s + quad.row0.y * t + quad.row0.z, quad.row1.x * s + quad.row1.y * t + quad.row1.z};
  };
  // A quarter turn takes local (x, y) to (-y, x), doubled, then moved.
  const Vec2 lowerLeft = corner(0.f, 0.f), upperRight = corner(1.f, 1.f);
  EXPECT_NEAR(lowerLeft.x, 102.f, 1e-4f);
  EXPECT_NEAR(lowerLeft.y, 48.f, 1e-4f);
  EXPECT_NEAR(upperRight.x, 94.f, 1e-4f);
  EXPECT_NEAR(upperRight.y, 52.f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
