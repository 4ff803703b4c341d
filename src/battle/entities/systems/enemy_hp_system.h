// Enemy health after the hits: the special monsters that change with health or time, and death with its corpse,
// kill report and drops.
#pragma once

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_references.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace engine::ecs {
class CommandBuffer;
}

namespace game {

/// Runs after the hit tests and the weapon motion. Monster kinds: 9 shows a hit mark whenever its health changed,
/// 8 alternates each second between its speed and seven times it, 6 speeds up as it loses health. An enemy at 0
/// health, or one the battle removed, dies: an elite through its scene object; a monster leaves a corpse (which
/// drops the gem when its animation ends), is reported, and leaves its coin, poison, bomb, treasure and death
/// effects. Either way the living count goes down and the entity goes.
class EnemyHpSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  void Lives(engine::ecs::Entity entity, EnemyComponent& enemy, float dt);
  void Dies(engine::ecs::Entity entity, engine::Vec3 at, EnemyComponent& enemy, const SpriteSheetAnimation_Data& sheet,
            const SpawnerExp& gem, const EnemyFxComponent& fx, const SpawnerDeadAni& corpse);

  engine::ecs::Query<SpawnerDeadAni, SpriteSheetAnimation_Data, engine::ecs::Translation, SpawnerExp, EnemyFxComponent,
                     EnemyComponent, engine::ecs::With<EnemyTag>>
      enemies{this};
};

}  // namespace game
