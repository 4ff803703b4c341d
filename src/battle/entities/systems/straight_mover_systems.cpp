/*
 * Moves four kinds of entity that do not steer like the crowd: bullets and crossers advance along
 * a stored direction, coins aim afresh at the hero on each update, and elite entities copy a
 * position. Apart from the elites, each mover also sets a fixed depth as it steps.
 */
#include "battle/entities/systems/straight_mover_systems.h"

#include "battle/entities/systems/job_grain.h"
#include "battle/heroes/hero_manager.h"
#include "engine/scene/object.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;
using engine::ecs::Translation;

namespace {

constexpr float kTableSpeed = 0.05f;

}  // namespace

void BulletMovementSystem::OnUpdate(float dt) {
  bullets.ParallelEach(
      [dt](BulletComponent& bullet, Translation& place) {
        // The direction is not normalised, so its length scales the speed: at length 1, a spd of
        // 100 gives 5 units a second.
        place.value.x += bullet.rot.x * (bullet.spd * dt) * kTableSpeed;
        place.value.y += bullet.rot.y * (bullet.spd * dt) * kTableSpeed;
        place.value.z = 0.f;
      },
      kBattleJobGrain);
}

void DiagonalSystem::OnUpdate(float dt) {
  const Vec3 hero = HeroManager::POS();
  engine::ecs::World& world = this->world();
  crossers.Each([&](MoveDiagonalComponent& move, Translation& place, EnemyFxComponent& fx) {
    if (!move.initDire) {
      move.initDire = true;
      move.dire = engine::Normalize(Vec3{hero.x - place.value.x, hero.y - place.value.y, 0.f});
    }
    if (move.isStop) {
      move.isStop = false;
    } else {
      const engine::Vec2 step = engine::XY(engine::Normalize(move.dire)) * (move.speed * dt) * kTableSpeed;
      place.value.x += step.x;
      place.value.y += step.y;
      place.value.z = 1.f;
    }
    if (!fx.isFollowEntity) return;
    // Done after the step, so the pull overrides this frame's movement and depth. The flag clears
    // only once a target position was found; until then the pull is tried again on later updates.
    if (const Translation* target = world.TryGet<Translation>(fx.followEntity)) {
      place.value = target->value;
      fx.isFollowEntity = false;
    }
  });
}

void CoinSystem::OnUpdate(float dt) {
  const Vec3 hero = HeroManager::POS();
  engine::ecs::CommandBuffer& commands = world().Commands();
  coins.Each([&](Entity entity, Translation& place) {
    const Vec3 gap = hero - place.value;
    // The length includes depth, so the step on the plane shrinks as the coin closes in: 4 units
    // away on the plane and 3 in depth gives 14.4 units a second, not 18.
    const engine::Vec2 step = engine::XY(engine::Normalize(gap)) * 18.f * dt;
    place.value.x += step.x;
    place.value.y += step.y;
    place.value.z = 3.f;
    if (engine::Distance(engine::XY(place.value), engine::XY(hero)) < kPickUpDistance) {
      if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(Sfx::kCoinPickup);
      commands.Destroy(entity);
    }
  });
}

void BindEliteSystem::OnUpdate(float) {
  elites.Each([](EliteTag& tag, Translation& place) {
    const engine::Object* elite = tag.eliteTrans.Get();
    place.value = elite ? elite->transform().Position() : Vec3{};
  });
}

}  // namespace game
