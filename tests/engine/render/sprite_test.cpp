// Sprites as the index describes them: atlas rectangles counted from the top become uv counted from the bottom.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/field_io.h"
#include "engine/scene/instantiate.h"
#include "test_content.h"

namespace engine::testing {
namespace {

using render::GetSprite;
using render::Sprite;

// Mounting before each test matters because one test below mounts another folder, and the next
// test must find the test content again.
class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override { MountTestContent(); }
};

TEST_F(SpriteTest, IndexEntriesBecomeUvSizePivotBorderAndCells) {
  const Sprite& dot = GetSprite("Test/Dot");
  EXPECT_EQ(dot.texture->Size(), glm::ivec2(64, 32));
  // The size is in atlas pixels, taken from the entry's rect of 0, 0, 16, 16, and has nothing to
  // do with the 64x32 texture it sits in.
  EXPECT_EQ(dot.size, Vec2(16.f, 16.f));
  // The top-left corner of a 64x32 atlas: the upper half in v.
  EXPECT_EQ(dot.uv, (Rect{{0.f, 0.5f}, {0.25f, 1.f}}));
  EXPECT_EQ(dot.pivot, Vec2(0.5f, 0.5f));
  EXPECT_FALSE(dot.IsSliced());
  // The rectangle is the sprite's size placed around its pivot: 0.5 of 16 is 8, so it runs from -8
  // to 8 on both axes.
  EXPECT_EQ(dot.PixelRect(), (Rect{{-8.f, -8.f}, {8.f, 8.f}}));

  const Sprite& panel = GetSprite("Test/Panel");
  // The rect 0, 16, 24, 16 ends at the atlas's last row. So u runs to 24 / 64 = 0.375, and v from
  // 1 - 32 / 32 = 0 to 1 - 16 / 32 = 0.5.
  EXPECT_EQ(panel.uv, (Rect{{0.f, 0.f}, {0.375f, 0.5f}}));
  EXPECT_EQ(panel.border, Vec4(4.f));
  EXPECT_EQ(panel.PixelRect(), (Rect{{0.f, 0.f}, {24.f, 16.f}}));

  const Sprite& sheet = GetSprite("Test/Sheet");
  EXPECT_EQ(sheet.CellCount(), 2);
  EXPECT_EQ(sheet.CellSize(), Vec2(16.f, 16.f));
  // The sheet begins at pixel 16 and its cells are 16 wide, so cell 1 covers pixels 32 to 48: u
  // from 32 / 64 = 0.5 to 48 / 64 = 0.75.
  EXPECT_EQ(sheet.CellUv(1), (Rect{{0.5f, 0.5f}, {0.75f, 1.f}}));
  // Cells count from 0, so with two of them index 2 is the first one out of range.
  EXPECT_THROW(sheet.CellUv(2), Error);
}

TEST_F(SpriteTest, MissingSpritesAreNullOrAnEngineError) {
  EXPECT_EQ(render::FindSprite("Test/Nothing"), nullptr);
  // Addresses are compared, not contents: both lookups must give the same shared sprite.
  EXPECT_EQ(render::FindSprite("Test/Dot"), &GetSprite("Test/Dot"));
  EXPECT_THROW(GetSprite("Test/Nothing"), Error);
}

TEST_F(SpriteTest, AnotherMountReadsItsOwnSpritesAndWhatHoldsOneKeepsIt) {
  const Ref<const Sprite> held = &GetSprite("Test/Dot");
  const std::string empty = ::testing::TempDir() + "hordefall-no-content-" + std::to_string(getpid());
  std::filesystem::create_directories(empty);
  resources::Mount(empty);
  EXPECT_EQ(render::FindSprite("Test/Dot"), nullptr);
  std::filesystem::remove_all(empty);

  MountTestContent();
  // The sprite was held by a reference across both mounts, so the lookup must return that very
  // object and not a second copy of it.
  EXPECT_EQ(render::FindSprite("Test/Dot"), held.Get());
  EXPECT_EQ(held->texture->Size(), glm::ivec2(64, 32));
}

TEST_F(SpriteTest, ADocumentNamingAnUnknownSpriteIsRefusedWithItsLine) {
  const auto build = [](std::string_view behaviour, std::string_view sprite) {
    Node fields{.kind = Node::Kind::Map, .key = std::string(behaviour), .file = "content/templates/x.yaml", .line = 3};
    fields.items.push_back(
        {.kind = Node::Kind::Scalar, .key = "sprite", .text = std::string(sprite), .file = fields.file, .line = 4});
    Node object{.kind = Node::Kind::Map, .file = fields.file, .line = 1};
    object.items.push_back(fields);
    Binder binder;
    BuildObject(object, binder);
  };
  EXPECT_NO_THROW(build("Image", "Test/Dot"));
  EXPECT_NO_THROW(build("Image", ""));
  for (const std::string_view behaviour : {"Image", "SpriteRenderer"}) {
    try {
      build(behaviour, "Test/Dott");
      // A non-fatal failure, so that the loop still goes on to the second behaviour.
      ADD_FAILURE() << behaviour << " accepted an unknown sprite";
    } catch (const ContentError& error) {
      EXPECT_STREQ(error.what(), "content/templates/x.yaml:4: sprite: there is no sprite \"Test/Dott\"");
    }
  }
}

TEST_F(SpriteTest, AQuadOfASpriteCarriesItsTextureUvAndPixelRect) {
  const Sprite& dot = GetSprite("Test/Dot");
  const render::Quad quad = render::Quad::Of(dot);
  EXPECT_EQ(quad.texture, dot.texture.Get());
  EXPECT_EQ(quad.uv, dot.uv);
  EXPECT_EQ(quad.local, dot.PixelRect());
  // A sheet's quad is one cell: its uv and its rectangle agree.
  const Sprite& sheet = GetSprite("Test/Sheet");
  const render::Quad cell = render::Quad::Of(sheet, 1);
  EXPECT_EQ(cell.uv, sheet.CellUv(1));
  // One cell of 16x16, not the whole 32x16 sheet.
  EXPECT_EQ(cell.local.Size(), Vec2(16.f, 16.f));
}

}  // namespace
}  // namespace engine::testing
