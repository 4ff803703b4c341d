// Two earlier ways of drawing the sheet sprites, which no battle creates: one sorts every sprite by height on the
// main thread and draws them with a single sheet; the other splits the view into two bands and sorts each.
// Both draw with the sheet of the test object `GameHandler`, which puts one test sprite into the world.
#pragma once

#include <string>
#include <vector>

#include "battle/entities/components/sprite_sheet_data.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"
#include "engine/render/draw_list.h"
#include "engine/scene/behaviour.h"

namespace game {

/// The test object of the early renderers: the sheet they draw with, and one animated test sprite at a random point.
class GameHandler : public engine::Behaviour {
 public:
  static inline engine::Ref<GameHandler> instance;

  /// The sheet every early renderer draws from.
  std::string sheet = "Monsters/Sheet";
  FIELDS(sheet)

 protected:
  void OnCreate() override;
};

/// One sprite as the early renderers keep it.
struct EarlyRenderData {
  engine::Vec3 position;
  engine::render::SpriteInstance instance;
};

/// Higher sprites first, so that lower ones are drawn over them.
struct PositionComparer {
  bool operator()(const EarlyRenderData& a, const EarlyRenderData& b) const { return a.position.y > b.position.y; }
};

/// Sorts a frame's sprites with `PositionComparer`.
struct SortByPositionJob {
  std::vector<EarlyRenderData>* sprites = nullptr;
  void Execute() const;
};

/// Every sprite sorted by height on the main thread, drawn with the handler's sheet.
class SpriteSheetRenderer_Old : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;
  void AddTo(engine::render::DrawList& list) const;
  const std::vector<EarlyRenderData>& Sorted() const { return sorted; }

 private:
  engine::ecs::Query<SpriteSheetAnimation_Data, engine::ecs::Translation> sheets{this};
  std::vector<EarlyRenderData> sorted;
};

/// The view's upper and lower halves, each sorted by its own job, the upper drawn first.
class SpriteSheetRenderer_Basic : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;
  void AddTo(engine::render::DrawList& list) const;
  /// The sprites of both bands in drawing order.
  std::vector<EarlyRenderData> Sorted() const;

 private:
  engine::ecs::Query<SpriteSheetAnimation_Data, engine::ecs::Translation> sheets{this};
  std::vector<EarlyRenderData> upper;
  std::vector<EarlyRenderData> lower;
};

}  // namespace game
