#include "battle/heroes/shared/target_search.h"

#include "battle/entities/components/tags.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"

namespace game {

std::optional<FoundEnemy> NearestEnemy(engine::ecs::World& world, engine::Vec2 origin, float limit,
                                       const std::function<bool(engine::ecs::Entity)>& accept) {
  using engine::ecs::Entity;
  using engine::ecs::Translation;
  std::optional<FoundEnemy> best;
  // The best distance starts at 999 whatever the limit, so a limit above it changes nothing.
  float bestDistance = kAnyDistance;
  // Driven by the tag, which only enemies carry.
  world.Each<engine::ecs::With<EnemyTag>, Translation, engine::ecs::Without<FenceTag>>(
      [&](Entity entity, Translation& place) {
        const engine::Vec2 position = engine::XY(place.value);
        const float distance = engine::Distance(origin, position);
        if (distance >= limit || distance >= bestDistance) return;
        if (accept && !accept(entity)) return;
        bestDistance = distance;
        best = FoundEnemy{entity, position, distance};
      });
  return best;
}

}  // namespace game
