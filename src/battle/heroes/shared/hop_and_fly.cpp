/*
 * Plays a pickup's collection as two chained moves, the second started by the first one's
 * completion.
 */
#include "battle/heroes/shared/hop_and_fly.h"

#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {
constexpr float kDepth = -2.f;
}

void HopAndFly(engine::Object& go, engine::Action arrived) {
  const float side = engine::rng::Int(0, 2) == 0 ? 1.f : -1.f;
  engine::Transform& transform = go.transform();
  const engine::Vec3 start = transform.Position();
  transform.SetPosition(engine::Vec3{start.x, start.y, kDepth});
  engine::Ref<engine::Object> held = &go;
  engine::tween::Move(transform, {start.x + side, start.y + 1.f}, 0.35f)
      .OnComplete(engine::Action::Unowned([held, arrived] {
        if (!held) return;
        // Read only once the hop has ended, so the flight heads for where the hero stands then;
        // steps it takes during the flight are not followed.
        const engine::Vec3 hero = HeroManager::POS();
        engine::tween::Move(held->transform(), {hero.x, hero.y}, 0.25f).OnComplete(arrived);
      }));
}

}  // namespace game
