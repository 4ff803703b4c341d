// The damage numbers and the critical-hit mark: they pop up, rise and shrink away.
#pragma once

#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/sprite_sheet_data.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// A digit grows to its full size in about 0.15 s, rises at 0.6 units a second for 0.4 s, then shrinks and fades out.
class TextSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<TextTag, engine::ecs::Translation, SpriteSheetAnimation_Data> digits{this};
};

/// A mark grows to 0.5, holds for 0.3 s and shrinks five times as fast as it grew.
class CritSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<CritTag, engine::ecs::Translation, engine::ecs::NonUniformScale> marks{this};
};

}  // namespace game
