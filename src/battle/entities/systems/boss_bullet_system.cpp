/*
 * Moves each boss bullet, then tests its new place against the hero. The hero's position, the
 * arena and the frame's spin are read once before the loop, so that one pass treats all bullets
 * alike. Homing bullets skip the aim, the spin and the rebound, but share the hit test.
 */
#include "battle/entities/systems/boss_bullet_system.h"

#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <optional>

#include "battle/entities/components/managed_components.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/object.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

namespace {

struct Arena {
  Vec2 lowerLeft;
  Vec2 upperRight;
};

/// The aim turned anticlockwise in the plane by `offset` steps of 45 degrees; z is kept.
Vec3 TurnedAim(Vec3 aim, int offset) {
  // An offset of 2 gives 90 degrees, which turns an aim of (1, 0, z) into (0, 1, z).
  const float radians = static_cast<float>(offset) * BossBulletSystem::kOffsetStep * engine::kRadiansPerDegree;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {aim.x * cosine - aim.y * sine, aim.x * sine + aim.y * cosine, aim.z};
}

/// Bounces off every bound the bullet lies beyond, on every frame it lies there.
void Rebound(const Vec3& at, Vec3& direction, const Arena& arena) {
  if (at.x > arena.upperRight.x) direction.x = -direction.x, direction.z = 0.f;
  if (at.x < arena.lowerLeft.x) direction.x = -direction.x, direction.z = 0.f;
  if (at.y < arena.lowerLeft.y) direction.y = -direction.y, direction.z = 0.f;
  if (at.y > arena.upperRight.y) direction.y = -direction.y, direction.z = 0.f;
}

}  // namespace

void BossBulletSystem::OnUpdate(float dt) {
  engine::ecs::World& world = this->world();
  engine::ecs::CommandBuffer& commands = world.Commands();
  const Vec3 hero = HeroManager::POS();
  HeroManager* manager = HeroManager::Instance.Get();
  std::optional<Arena> arena;
  if (const UIManager* screen = UIManager::Instance.Get()) arena = Arena{screen->Limit1, screen->Limit2};
  const glm::quat spin = glm::angleAxis(kSpin * dt, Vec3{0.f, 0.f, 1.f});

  bullets.Each([&](Entity entity, engine::ecs::Translation& place, BossBulletTag& bullet, engine::ecs::Rotation& turn) {
    Vec3& at = place.value;
    if (bullet.isTrackingBullet) {
      at.x += (hero.x - at.x) * dt;
      at.y += (hero.y - at.y) * dt;
    } else {
      if (!bullet.hasInit) {
        // The aim is taken once, so the hero's later steps do not bend the flight. A depth gap
        // slows the bullet: a gap of (3, 0, 4) normalises to (0.6, 0, 0.8), and only the 0.6 moves
        // it.
        bullet.hasInit = true;
        bullet.direction = TurnedAim(engine::Normalize(hero - at), bullet.offset);
      }
      // Normalised first, so that rounding cannot build up over many frames of multiplying.
      if (!bullet.stopRot) turn.value = glm::normalize(turn.value) * spin;
      const float speed = bullet.spd + kSpeedBonus;
      at.x += bullet.direction.x * speed * dt;
      at.y += bullet.direction.y * speed * dt;
      at.z = 0.f;
      // Without a UI manager there are no bounds, and the bullet flies straight on.
      if (bullet.rebound && arena) Rebound(at, bullet.direction, *arena);
    }
    if (engine::Distance(engine::XY(at), engine::XY(hero)) >= bullet.Range) return;
    if (manager) manager->BeHit(bullet.Damage, bullet.isPetrifactionBullet);
    // A hit that the hero shrugged off still ends the bullet.
    if (!bullet.touchDes) return;
    // Only recorded in the command buffer, which is why the entity's PrefabTag can still be read
    // below.
    commands.Destroy(entity);
    if (!bullet.isPetrifactionBullet) return;
    if (const PrefabTag* shown = world.TryGet<PrefabTag>(entity)) {
      if (engine::Object* trail = shown->prefab.Get()) trail->Destroy();
    }
  });
}

}  // namespace game
