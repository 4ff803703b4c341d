/*
 * Gathers sheet sprites into sorted lists and draws them as one batch from the handler's sheet.
 * Both renderers share Collect and Draw: one sorts a single list, the other splits it at the
 * camera's height and sorts the halves apart. OnUpdate fills the lists and AddTo only reads them,
 * so drawing shows the state of the last update. GameHandler supplies the sheet and puts one test
 * sprite into the battle world.
 */
#include "battle/entities/systems/early_sprite_renderers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

#include "battle/entities/battle_world.h"
#include "battle/entities/sprite_records.h"
#include "battle/entities/systems/sprite_sheet_renderer.h"
#include "engine/core/random.h"
#include "engine/ecs/world.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(GameHandler);

namespace {

/// The two test walks: a monster's on the first row and another's two rows down.
constexpr std::array<SheetAnimation, 2> kTestWalks{
    {{.frames = 4, .row = 0, .columns = 32, .rows = 32}, {.frames = 4, .row = 2, .columns = 32, .rows = 32}}};

// Elites and sheets without columns are left out. Each record is built by value, so it stays valid
// after the query ends.
void Collect(engine::ecs::Query<SpriteSheetAnimation_Data, engine::ecs::Translation>& sheets,
             const std::function<void(const EarlyRenderData&)>& keep) {
  sheets.Each([&](SpriteSheetAnimation_Data& sprite, engine::ecs::Translation& place) {
    if (sprite.isElite || sprite.UvGrid_X <= 0) return;
    keep({place.value, SheetInstance(sprite)});
  });
}

/// One batch from the handler's sheet, in the given order.
void Draw(std::span<const EarlyRenderData> sprites, engine::render::DrawList& list) {
  const GameHandler* handler = GameHandler::instance.Get();
  const engine::render::Sprite* sheet = handler ? engine::render::FindSprite(handler->sheet) : nullptr;
  // With no handler, sprite or texture, nothing is drawn and the collected lists stay as they are.
  if (!sheet || !sheet->texture) return;
  std::vector<engine::render::SpriteInstance> placed;
  placed.reserve(sprites.size());
  for (const EarlyRenderData& sprite : sprites) {
    placed.push_back(sprite.instance);
    // The cell is worked out on the copy, so the collected sprite keeps its own uv and a second
    // draw does not convert it twice.
    placed.back().uv = AtlasCell(sprite.instance.uv, *sheet);
  }
  list.AddInstanced({.texture = sheet->texture.Get()}, placed);
}

}  // namespace

void GameHandler::OnCreate() {
  // Draw finds the sheet through this, so nothing shows until a handler has been created.
  instance = this;
  engine::ecs::World& world = battle_world::Get();
  const engine::ecs::Entity test = world.Create();
  world.Add(test, engine::ecs::Translation{{engine::rng::Float(-1.f, 1.f), engine::rng::Float(-2.5f, 2.5f), 0.f}});
  // The index has to be 0 or 1, since the table holds two walks.
  world.Add(test, kTestWalks[static_cast<std::size_t>(engine::rng::Int(0, 2))].Record());
}

// Stable, so sprites that compare equal keep the order they were collected in and do not trade
// places through the sort.
void SortByPositionJob::Execute() const { std::stable_sort(sprites->begin(), sprites->end(), PositionComparer{}); }

void SpriteSheetRenderer_Old::OnUpdate(float) {
  sorted.clear();
  Collect(sheets, [this](const EarlyRenderData& data) { sorted.push_back(data); });
  std::stable_sort(sorted.begin(), sorted.end(), PositionComparer{});
}

void SpriteSheetRenderer_Old::AddTo(engine::render::DrawList& list) const { Draw(sorted, list); }

void SpriteSheetRenderer_Basic::OnUpdate(float) {
  upper.clear();
  lower.clear();
  const engine::render::SceneCamera* camera = engine::render::MainCamera();
  const float middle = camera ? camera->transform().Position().y : 0.f;
  // A sprite level with the camera goes to the upper list: with the camera at 3, a y of 3 is upper
  // and 2.9 lower. Without a camera the split is at 0.
  Collect(sheets, [&](const EarlyRenderData& data) { (data.position.y >= middle ? upper : lower).push_back(data); });
  SortByPositionJob{&upper}.Execute();
  SortByPositionJob{&lower}.Execute();
}

// The upper half goes first in the joined copy, so the lower half is drawn after it; both source
// lists are left unchanged.
std::vector<EarlyRenderData> SpriteSheetRenderer_Basic::Sorted() const {
  std::vector<EarlyRenderData> all(upper);
  all.insert(all.end(), lower.begin(), lower.end());
  return all;
}

void SpriteSheetRenderer_Basic::AddTo(engine::render::DrawList& list) const { Draw(Sorted(), list); }

}  // namespace game
