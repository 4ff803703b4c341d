// Steps each sheet-drawn entity's animation and works out its sheet cell and placement for the renderer.
#pragma once

#include "battle/entities/components/sprite_sheet_data.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// One frame step at most per update, however long the update: a frame is due when the clock, in hundredths of a
/// second, reaches `frameTimer2`. A one-time animation stops on its last frame and keeps drawing it.
class SpriteSheetAnimation_Animate : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

  /// The whole step of one record, for an entity standing at `position`.
  static void Step(SpriteSheetAnimation_Data& sprite, const engine::Vec3& position, float dt);

 private:
  engine::ecs::Query<SpriteSheetAnimation_Data, engine::ecs::Translation> sprites{this};
};

}  // namespace game
