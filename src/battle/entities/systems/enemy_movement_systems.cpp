/*
 * Moves ordinary monsters, then counts down their hit immunity and turns their sprites. Each
 * walker does one thing a frame, chosen in order: push-back, stop, walk. The first pass may run on
 * several workers and touches only a walker's own components; a request to snap onto another
 * entity is just noted there and served in a second, serial pass.
 */
#include "battle/entities/systems/enemy_movement_systems.h"

#include <algorithm>
#include <atomic>

#include "battle/entities/systems/job_grain.h"
#include "battle/heroes/hero_manager.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;
using engine::ecs::PhysicsMass;
using engine::ecs::Translation;

void EnemyMovementSystem::OnUpdate(float dt) {
  const Vec3 hero = HeroManager::POS();
  std::atomic<bool> anyFollow = false;
  walkers.ParallelEach(
      [&](MoveForward& move, Translation& place, EnemyFxComponent& fx, PhysicsMass& mass) {
        float speed = move.speed;
        // Both slows stack: a speed of 40 becomes 20, then 5, which the table scale turns into
        // 0.25 units a second.
        if (fx.isSlowdowning) speed = move.speed * 0.5f;
        if (fx.slowTime > 0.f) {
          speed = speed * 0.25f;
          fx.slowTime -= dt;
        }
        // Cleared every frame, so a slowing source has to set it again each frame to keep its
        // effect.
        fx.isSlowdowning = false;
        if (fx.isRepeling) {
          fx.repelTime += dt;
          // The frame that reaches the limit only ends the push; it moves nothing.
          if (fx.repelTime >= kPushBackSeconds) {
            fx.repelTime = 0.f;
            fx.isRepeling = false;
          } else {
            const float power = fx.repelPower == 0.f ? 1.f : fx.repelPower;
            place.value += fx.repelDire * dt * power * 0.2f;
          }
        } else if (move.isStop) {
          // A stop lasts one frame unless requested again. During a push-back the request stays
          // pending.
          move.isStop = false;
          mass.inverseMass = engine::ecs::kImmovableInverseMass;
        } else {
          const Vec3 direction = engine::Normalize(hero - place.value);
          place.value.x += direction.x * speed * dt * kTableSpeed;
          place.value.y += direction.y * speed * dt * kTableSpeed;
          place.value.z = 1.f;
          if (mass.inverseMass == 0.f) mass.inverseMass = engine::ecs::kMovableInverseMass;
        }
        if (fx.isFollowEntity) anyFollow.store(true, std::memory_order_relaxed);
      },
      kBattleJobGrain);
  if (!anyFollow.load()) return;
  // Snapping reads another entity's place, so it runs alone, after every walker has moved.
  engine::ecs::World& world = this->world();
  walkers.Each([&](MoveForward&, Translation& place, EnemyFxComponent& fx, PhysicsMass&) {
    if (!fx.isFollowEntity) return;
    // Without a target position the request stays set and is tried again next frame.
    if (const Translation* target = world.TryGet<Translation>(fx.followEntity)) {
      place.value = target->value;
      fx.isFollowEntity = false;
    }
  });
}

void EnemyRecoverSystem::OnUpdate(float dt) {
  enemies.ParallelEach(
      [dt](EnemyFxComponent& fx) {
        // With 0.01 s left, a 0.016 s step ends at 0, not at -0.006.
        if (fx.recoverTime != 0.f) fx.recoverTime = std::max(fx.recoverTime - dt, 0.f);
      },
      kBattleJobGrain);
}

void FacePlayerSystem::OnUpdate(float) {
  const float heroX = HeroManager::POS().x;
  sprites.ParallelEach(
      [heroX](SpriteSheetAnimation_Data& sprite, Translation& place) {
        if (sprite.ignoreFacePlayer || sprite.frameCount == 1) return;
        sprite.flip = heroX > place.value.x ? 1 : -1;
      },
      kBattleJobGrain);
}

}  // namespace game
