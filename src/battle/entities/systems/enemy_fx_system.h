// The visible life of hits and deaths on the sheet sprites: the hit flash, the drifting corpse, the corpse's end
// with its gem, and weapons whose reach starts at a frame of their animation.
#pragma once

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_references.h"
#include "battle/entities/components/weapon_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// The enemy flashes overbright while it stretches tall, squashes while it fades back, then is exactly white at
/// its normal size again. A hit during the flash lets it run on from its phase.
class EnemyFxSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<EnemyFxComponent, SpriteSheetAnimation_Data> flashing{this};
};

/// A corpse drifts on along the push it died in, for its whole life.
class EnemyDeadForceSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<EnemyDeadTag, engine::ecs::Translation> drifting{this};
};

/// A corpse brightens while its death plays; when the animation is over it drops its gem (none in a boss rush)
/// and goes. Runs after the hit tests.
class DeadAniFinishSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;
  /// A gem from its template, on the ground at x and y.
  static void insExp(engine::ecs::World& world, engine::ecs::Entity gem, engine::Vec3 at);

 private:
  engine::ecs::Query<AniTag, engine::ecs::Translation, SpawnerExp, SpriteSheetAnimation_Data> corpses{this};
};

/// Kind 1: the weapon gains its reach (`tempValue`) when its animation shows its third frame.
class AniFinishSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<AniFinishComponent, SpriteSheetAnimation_Data, WeaponComponent> delayed{this};
};

}  // namespace game
