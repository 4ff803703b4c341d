/*
 * Turns the visible entities into draw data in two stages. OnUpdate culls sheet-drawn records into
 * horizontal bands, regroups them by material, and builds quads for entities that have no sheet
 * record; AddTo then hands the groups and quads to a draw list. The stages share groups, quads and
 * preparedFrame, so AddTo adds nothing unless OnUpdate ran in the same frame.
 */
#include "battle/entities/systems/sprite_sheet_renderer.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::render::SpriteInstance;

namespace {

constexpr float kMonsterOrder = 0.f;
constexpr float kEffectOrder = 1.5f;
constexpr float kDigitOrder = 3.f;

bool InView(const Vec3& position, const SpriteSheetRenderer::View& view) {
  // The view and a tenth more on every side; the edges themselves are out. Each limit is summed in this order, as
  // a tenth of the half size added, never the size times 1.1: the two round apart by a step at some sizes.
  const float s = view.halfHeight;
  // With a half height of 5 and an aspect of 0.5625 this is 2.8125, so positions pass within
  // 3.09375 units of the centre across and 5.5 up or down.
  const float a = view.aspect * s;
  const Vec2 centre = view.centre;
  return centre.x - a - a / 10.f < position.x && position.x < centre.x + a + a / 10.f &&
         centre.y - s - s / 10.f < position.y && position.y < centre.y + s + s / 10.f;
}

}  // namespace

Vec4 AtlasCell(const Vec4& cell, const engine::render::Sprite& sheet) {
  // Rows count from the top of the sheet, and a record's lower edge may run past the bottom, where it starts over
  // at the top.
  const int rows = static_cast<int>(std::lround(1.f / cell.y));
  const int lowerRow = static_cast<int>(std::lround(-cell.w / cell.y));
  // The second modulo keeps the result in 1 to rows even for a row of zero or less. With 4 rows,
  // lower row 5 wraps to 1 and gives 0.75 below, the top row's lower edge.
  const int wrapped = ((lowerRow - 1) % rows + rows) % rows + 1;
  const float lower = static_cast<float>(rows - wrapped) / static_cast<float>(rows);
  const Vec2 size = sheet.uv.Size();
  // A mirrored record has a negative width and a left edge already moved to the cell's right side;
  // plain scaling keeps both, so the mirror survives the move into the atlas.
  return {cell.x * size.x, cell.y * size.y, sheet.uv.min.x + cell.z * size.x, sheet.uv.min.y + lower * size.y};
}

SpriteInstance SheetInstance(const SpriteSheetAnimation_Data& sprite) {
  const glm::mat4& matrix = sprite.matrix;
  // Columns 0 and 1 hold the turn and scale, column 3 the place. No depth goes along: order comes
  // from the material and the bands.
  return {{{matrix[0][0], matrix[0][1]}, {matrix[1][0], matrix[1][1]}, {matrix[3][0], matrix[3][1]}},
          sprite.uv,
          sprite.color};
}

const std::array<SheetMaterial, kSheetMaterialCount>& SheetMaterials() {
  // The effect sheets that come with the weapons are named by their number.
  static const std::array<std::string, kSheetMaterialCount> names = [] {
    std::array<std::string, kSheetMaterialCount> all;
    for (int index = 0; index < kSheetMaterialCount; ++index) all[index] = fmt::format("Battle/Fx{}", index);
    all[0] = "Monsters/Sheet";
    all[1] = "Battle/Digits";
    all[4] = "Battle/Blood";
    return all;
  }();
  // The table's sprite fields are views into names, so those strings must be built first and live
  // as long as the table.
  static const std::array<SheetMaterial, kSheetMaterialCount> materials = [] {
    std::array<SheetMaterial, kSheetMaterialCount> table;
    for (int index = 0; index < kSheetMaterialCount; ++index) {
      // Indices 6 to 8 match no branch below and stay a single cell.
      int columns = 1, rows = 1;
      if (index == 0) {
        columns = rows = 32;
      } else if (index == 1) {
        columns = 12;
      } else if (index == 2) {
        columns = 3, rows = 4;
      } else if (index == 4) {
        columns = 6, rows = 3;
      } else if (index >= 10 && index <= 20) {
        columns = rows = 4;
      } else if (index == 3 || index == 5 || index == 9 || index >= 21) {
        columns = rows = 3;
      }
      const float order = index == 0 ? kMonsterOrder : index == 1 ? kDigitOrder : kEffectOrder;
      table[index] = {names[index], columns, rows, order};
    }
    return table;
  }();
  return materials;
}

int SpriteSheetRenderer::BandOf(float y, const View& view) {
  // Band k's upper limit is centre + half height - (k - 1) x band height; a height on a limit goes to the band above.
  const float bandHeight = 2.f * view.halfHeight / static_cast<float>(kBands);
  // Searching from the bottom, the first limit above the height decides. For a view centred on 0
  // with half height 5, bands are 0.5 high: 4.6 and 4.5 both give band 0, 4.4 gives band 1.
  // Heights in the margin past the view fall into the end bands.
  for (int band = kBands - 1; band >= 1; --band) {
    if (y < view.centre.y + view.halfHeight - static_cast<float>(band) * bandHeight) return band;
  }
  return 0;
}

SpriteSheetRenderer::View SpriteSheetRenderer::CurrentView() const {
  if (fixedView) return *fixedView;
  View view;
  const Vec2 frame = engine::ui::Canvas::FrameSize();
  // A frame without height keeps the default aspect instead of dividing by zero; likewise, without
  // a camera the default centre and half height stand.
  if (frame.y > 0.f) view.aspect = frame.x / frame.y;
  if (const engine::render::SceneCamera* camera = engine::render::MainCamera()) {
    view.centre = engine::XY(camera->transform().Position());
    view.halfHeight = camera->orthographicSize;
  }
  return view;
}

void SpriteSheetRenderer::OnUpdate(float) {
  const View view = CurrentView();
  Cull(view);
  Group();
  PlaceTemplateSprites(view);
  preparedFrame = engine::game_time::FrameCount();
}

void SpriteSheetRenderer::Cull(const View& view) {
  for (auto& band : bands) band.clear();
  sheets.Each([&](SpriteSheetAnimation_Data& sprite, engine::ecs::Translation& place) {
    if (sprite.isElite || sprite.UvGrid_X <= 0 || !InView(place.value, view)) return;
    // The index later picks from arrays of this size in Group and AddTo, so a record outside the
    // range has to be dropped here.
    if (sprite.matIndex < 0 || sprite.matIndex >= kSheetMaterialCount) return;
    bands[BandOf(place.value.y, view)].push_back({sprite.matIndex, SheetInstance(sprite)});
  });
}

void SpriteSheetRenderer::Group() {
  for (struct Group& group : groups) group.instances.clear();
  std::array<int, kSheetMaterialCount> groupOf;
  groupOf.fill(-1);
  int used = 0;
  for (const auto& band : bands) {
    for (const RenderData& data : band) {
      int& slot = groupOf[data.matIndex];
      // A material takes the next free slot when first met, going down from the top band:
      // materials 4, 0, 4 use slots 0, 1, 0. Within a group the instances therefore keep their
      // band order.
      if (slot < 0) {
        slot = used++;
        if (static_cast<int>(groups.size()) < used) groups.emplace_back();
        groups[slot].matIndex = data.matIndex;
      }
      groups[slot].instances.push_back(data.instance);
    }
  }
  // Drops groups left from a frame with more materials, which would otherwise stay in the list
  // empty.
  groups.resize(used);
}

void SpriteSheetRenderer::PlaceTemplateSprites(const View& view) {
  quads.clear();
  engine::ecs::World& world = this->world();
  plain.Each([&](engine::ecs::Entity entity, TemplateSprite& look, engine::ecs::Translation& place) {
    const engine::render::Sprite* sprite = look.sprite.Get();
    if (!sprite || !InView(place.value, view)) return;
    Vec2 scale{1.f / look.pixelsPerUnit};
    if (const auto* sized = world.TryGet<engine::ecs::NonUniformScale>(entity)) scale *= engine::XY(sized->value);
    if (look.flipX) scale.x = -scale.x;
    const auto* turn = world.TryGet<engine::ecs::Rotation>(entity);
    engine::render::Quad quad = engine::render::Quad::Of(*sprite);
    quad.placement = engine::Affine::Of(engine::XY(place.value), turn ? turn->Degrees() : 0.f, scale);
    quad.color = look.color;
    quad.order = engine::render::WorldOrder(look.layer, place.value.z);
    quads.push_back(quad);
  });
}

void SpriteSheetRenderer::AddTo(engine::render::DrawList& list) const {
  if (preparedFrame != engine::game_time::FrameCount()) return;
  for (const struct Group& group : groups) {
    const SheetMaterial& material = SheetMaterials()[group.matIndex];
    const engine::render::Sprite* sheet = engine::render::FindSprite(material.sprite);
    if (!sheet || !sheet->texture) continue;
    thread_local std::vector<SpriteInstance> placed;
    // The groups keep their cells on the sheet, so the atlas mapping works on a copy. Mapped in
    // place, the cells would be mapped again by a second call in the same frame.
    placed.assign(group.instances.begin(), group.instances.end());
    for (SpriteInstance& instance : placed) instance.uv = AtlasCell(instance.uv, *sheet);
    list.AddInstanced({.texture = sheet->texture.Get(), .order = material.order}, placed);
  }
  for (const engine::render::Quad& quad : quads) list.Add(quad);
}

}  // namespace game
