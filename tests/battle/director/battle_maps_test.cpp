// The battle maps and chapter pictures against the compiled content. Theme t lays its open field as map 2t-1 and its
// corridor as map 2t. A map that leaves a gap shows the camera's bare colour in a strip of the field; a corridor
// whose walls stop short lets the view run past the edge the hero is held at; a map that borrows another theme's
// tiles looks like the wrong chapter. None of these shows until someone walks there.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <set>
#include <string>
#include <vector>

#include "compiled_content_fixture.h"
#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/wrap_to_camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "foundation/tables/Template/static_level_data.h"
#include "foundation/tables/Template/static_level_info.h"

namespace game {
namespace {

constexpr int kThemes = 8;
constexpr int kChapters = 40;
/// The hero walks at most this far from the middle of an open field, and along a corridor.
constexpr float kReach = 60.f;
/// Half the view at 9:16 with an orthographic size of 5.
constexpr float kViewHalfWidth = 2.82f;
constexpr float kViewHalfHeight = 5.f;
/// On a corridor the camera's x keeps within this of the middle, and the walls' faces stand this far out.
constexpr float kCorridorCamera = 1.75f;
constexpr float kWallFace = 3.5f;
constexpr int kGroundLayer = -10;
constexpr int kEliteKind = 3;

struct Piece {
  std::string sprite;
  int layer = 0;
  engine::Vec2 min{}, max{};
  bool Covers(engine::Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

/// What a map draws, in world units, with a failure for any sprite the content lacks.
std::vector<Piece> Pieces(engine::Object& object) {
  std::vector<Piece> pieces;
  if (const auto* renderer = object.Get<engine::render::SpriteRenderer>()) {
    const engine::render::Sprite* sprite = engine::render::FindSprite(renderer->sprite);
    if (!sprite) {
      ADD_FAILURE() << object.Name() << " draws the missing sprite " << renderer->sprite;
    } else {
      const engine::Rect rect = sprite->PixelRect();
      const engine::Vec3 at = object.transform().Position();
      const engine::Vec2 middle{at.x, at.y};
      pieces.push_back({renderer->sprite, renderer->layer, middle + rect.min / renderer->pixelsPerUnit,
                        middle + rect.max / renderer->pixelsPerUnit});
    }
  }
  for (const engine::Ref<engine::Object>& child : object.Children()) {
    for (Piece& piece : Pieces(*child)) pieces.push_back(std::move(piece));
  }
  return pieces;
}

/// What must cover a point: the ground, a wall, or either.
enum class Cover { Ground, Wall, Any };

bool Covered(const std::vector<Piece>& pieces, engine::Vec2 point, Cover cover) {
  for (const Piece& piece : pieces) {
    const bool ground = piece.layer == kGroundLayer;
    const bool counts = cover == Cover::Any || ground == (cover == Cover::Ground);
    if (counts && piece.Covers(point)) return true;
  }
  return false;
}

/// The first point in that box that nothing of the kind covers, as text; empty when all are covered.
std::string Gap(const std::vector<Piece>& pieces, engine::Vec2 min, engine::Vec2 max, Cover cover) {
  constexpr float kStep = 0.25f;
  for (float y = min.y; y <= max.y; y += kStep) {
    for (float x = min.x; x <= max.x; x += kStep) {
      if (!Covered(pieces, {x, y}, cover)) return fmt::format("({}, {})", x, y);
    }
  }
  return {};
}

/// The ground sprite drawn at a point, topmost last; empty where there is none.
std::string GroundAt(const std::vector<Piece>& pieces, engine::Vec2 point) {
  std::string found;
  for (const Piece& piece : pieces) {
    if (piece.layer == kGroundLayer && piece.Covers(point)) found = piece.sprite;
  }
  return found;
}

class BattleMaps : public testing::CompiledContentTest {
 protected:
  /// The map's pieces, and the repeat by which it follows the camera (zero when it does not).
  static std::vector<Piece> Map(int id, engine::Vec2* period = nullptr) {
    const std::string name = fmt::format("Maps/{}", id);
    if (!engine::resources::Has("template", name)) {
      ADD_FAILURE() << "there is no template " << name;
      return {};
    }
    engine::Object& map = engine::Instantiate(name);
    std::vector<Piece> pieces = Pieces(map);
    if (period) {
      const auto* wrap = map.Get<engine::render::WrapToCamera>();
      *period = wrap ? wrap->period : engine::Vec2{};
    }
    map.Destroy();
    return pieces;
  }

  static std::set<std::string> Ground(const std::vector<Piece>& pieces) {
    std::set<std::string> sprites;
    for (const Piece& piece : pieces) {
      if (piece.layer == kGroundLayer) sprites.insert(piece.sprite);
    }
    return sprites;
  }
};

TEST_F(BattleMaps, EveryThemeCoversWhatTheCameraCanReachInBothLayouts) {
  std::vector<std::set<std::string>> themes;
  for (int theme = 1; theme <= kThemes; ++theme) {
    SCOPED_TRACE(fmt::format("theme {}", theme));
    const std::vector<Piece> field = Map(2 * theme - 1);
    const std::vector<Piece> corridor = Map(2 * theme);
    const engine::Vec2 view{kViewHalfWidth, kViewHalfHeight};
    EXPECT_EQ(Gap(field, -engine::Vec2(kReach) - view, engine::Vec2(kReach) + view, Cover::Ground), "")
        << "the open field has a hole in its ground";
    EXPECT_FALSE(Covered(field, {0.f, 0.f}, Cover::Wall)) << "the open field has walls";

    const engine::Vec2 corridorView{kCorridorCamera + kViewHalfWidth, kReach + kViewHalfHeight};
    EXPECT_EQ(Gap(corridor, -corridorView, corridorView, Cover::Any), "") << "the corridor has a hole in its floor";
    EXPECT_EQ(Gap(corridor, {kWallFace + 0.1f, -corridorView.y}, corridorView, Cover::Wall), "")
        << "the right wall stops short";
    EXPECT_EQ(Gap(corridor, -corridorView, {-kWallFace - 0.1f, corridorView.y}, Cover::Wall), "")
        << "the left wall stops short";
    EXPECT_FALSE(Covered(corridor, {kWallFace - 0.5f, 0.f}, Cover::Wall)) << "a wall stands where the hero may walk";

    // Both layouts of a theme stand on the same ground, and no other theme's.
    EXPECT_EQ(Ground(field), Ground(corridor));
    for (const auto& other : themes) EXPECT_NE(Ground(field), other) << "the ground of an earlier theme";
    themes.push_back(Ground(field));
  }
  EXPECT_EQ(engine::TakeErrors(), std::vector<std::string>{});
}

TEST_F(BattleMaps, EveryMapFollowsTheCameraByItsOwnRepeatSoItsGroundNeverEnds) {
  EXPECT_EQ(engine::render::WrapToCamera::Snapped({3.f, 7.f}, {41.f, -25.f}, {16.f, 16.f}), engine::Vec2(48.f, -32.f));
  EXPECT_EQ(engine::render::WrapToCamera::Snapped({3.f, 7.f}, {41.f, -25.f}, {0.f, 16.f}), engine::Vec2(3.f, -32.f));
  for (int id = 1; id <= 2 * kThemes; ++id) {
    SCOPED_TRACE(fmt::format("map {}", id));
    engine::Vec2 period{};
    const std::vector<Piece> pieces = Map(id, &period);
    const bool corridor = id % 2 == 0;
    ASSERT_GT(period.y, 0.f) << "the map does not follow the camera up and down";
    EXPECT_EQ(period.x > 0.f, !corridor) << "a field follows the camera sideways, a corridor keeps its walls";
    // Moved by a whole repeat the ground looks the same, so the step the camera makes it take never shows.
    for (float y = -8.f; y <= 8.f; y += 0.5f) {
      for (float x = corridor ? -3.f : -8.f; x <= (corridor ? 3.f : 8.f); x += 0.5f) {
        ASSERT_EQ(GroundAt(pieces, {x, y}), GroundAt(pieces, engine::Vec2{x, y} + period)) << x << ", " << y;
      }
    }
  }
}

TEST_F(BattleMaps, EveryChapterAndEveryEliteGroupHasItsPicture) {
  std::set<int> chapters;
  for (int chapter = 1; chapter <= kChapters; ++chapter) chapters.insert(chapter);
  for (const auto& row : Template::static_level_info::Tables) chapters.insert(row.LevelId);
  // The elite list shows each group under the picture of the chapter that opens it.
  for (const auto& row : Template::static_level_data::Tables) {
    if (row.Type == kEliteKind) chapters.insert(std::stoi(row.UnlockLevel));
  }
  for (const int chapter : chapters) {
    EXPECT_NE(engine::render::FindSprite(fmt::format("MapIcon/{}", chapter)), nullptr) << "chapter " << chapter;
  }
}

}  // namespace
}  // namespace game
