// Draws the battle's entities: sheet-drawn ones as one instanced batch per sheet material, top band first so that
// lower sprites cover higher ones; the rest from their template's sprite, at their own depth.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/components/template_sprite.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"
#include "engine/render/draw_list.h"

namespace engine::render {
struct Sprite;
}

namespace game {

/// A record's sheet cell (width, height, left edge, minus the lower edge from the top) within the atlas that holds
/// the sheet.
engine::Vec4 AtlasCell(const engine::Vec4& cell, const engine::render::Sprite& sheet);
/// A record's placement, cell and tint, its cell still on the sheet.
engine::render::SpriteInstance SheetInstance(const SpriteSheetAnimation_Data& sprite);

/// One sheet texture of the battle, by its index in `SpriteSheetAnimation_Data.matIndex`.
struct SheetMaterial {
  /// The sprite whose cells the records name; none draws nothing.
  std::string_view sprite;
  int columns = 1;
  int rows = 1;
  /// Drawing order against the world: monsters under the hero, effects over them, damage digits over everything.
  float order = 0.f;
};

inline constexpr int kSheetMaterialCount = 24;
const std::array<SheetMaterial, kSheetMaterialCount>& SheetMaterials();

class SpriteSheetRenderer : public engine::ecs::System {
 public:
  static constexpr int kBands = 20;

  /// What the world camera shows: its centre, half its height, and width over height.
  struct View {
    engine::Vec2 centre{};
    float halfHeight = 5.f;
    float aspect = 0.5625f;
  };
  /// One material's sprites of a frame, in drawing order.
  struct Group {
    int matIndex = 0;
    std::vector<engine::render::SpriteInstance> instances;
  };

  void OnUpdate(float dt) override;
  /// What the last run prepared, if it ran in this frame.
  void AddTo(engine::render::DrawList& list) const;

  /// Draws for this view instead of the main camera's.
  void SetView(std::optional<View> fixed) { fixedView = fixed; }
  const std::vector<Group>& Groups() const { return groups; }

  /// The band of a height within the view, 0 the top; the culled-out heights aside.
  static int BandOf(float y, const View& view);

 private:
  struct RenderData {
    int matIndex;
    engine::render::SpriteInstance instance;
  };

  View CurrentView() const;
  void Cull(const View& view);
  void Group();
  void PlaceTemplateSprites(const View& view);

  engine::ecs::Query<SpriteSheetAnimation_Data, engine::ecs::Translation> sheets{this};
  engine::ecs::Query<TemplateSprite, engine::ecs::Translation, engine::ecs::Without<SpriteSheetAnimation_Data>> plain{
      this};
  std::optional<View> fixedView;
  std::array<std::vector<RenderData>, kBands> bands;
  std::vector<struct Group> groups;
  std::vector<engine::render::Quad> quads;
  std::int64_t preparedFrame = -1;
};

}  // namespace game
