#include "battle/entities/systems/weapon_style_system.h"

#include <cmath>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <vector>

#include "battle/entities/systems/combat_links.h"
#include "battle/entities/systems/combat_sounds.h"
#include "engine/core/random.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "foundation/state/glabol_data.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

namespace {

/// A random direction in the plane; zero when the draw is too short to have one.
Vec3 RandomDirection() {
  const float x = engine::rng::Float(-1.f, 1.f);
  const float y = engine::rng::Float(-1.f, 1.f);
  const float length = std::sqrt(x * x + y * y);
  return length > 0.00001f ? Vec3{x / length, y / length, 0.f} : Vec3{};
}

/// The turn, in degrees, that faces a direction.
float Facing(Vec3 direction) {
  const float theta = std::atan2(direction.x, direction.y) * 57.29578f;
  return direction.x < 0.f ? -theta : 360.f - theta;
}

struct Motion {
  Vec3 hero;
  engine::Vec4 screen;
  bool openMap;
  float dt;

  /// Turns back at the screen's edges (and a corridor's walls, with `walls`) after a move.
  void Bounce(Vec3 at, Vec3& direction, bool walls) const {
    const bool outX = at.x > screen.z || at.x < screen.x;
    if (outX || (walls && !openMap && (at.x >= 3.f || at.x <= -3.f))) {
      direction.x = -direction.x;
      direction.z = 0.f;
    }
    if (at.y < screen.y || at.y > screen.w) {
      direction.y = -direction.y;
      direction.z = 0.f;
    }
  }
};

}  // namespace

float WeaponStyleSystem::finalAttackSpd(float value) {
  return value + static_cast<float>(GlabolData::MoreAckSpdLv) * 0.1f * value;
}

void WeaponStyleSystem::OnUpdate(float dt) {
  engine::ecs::World& world = this->world();
  CombatLinks& links = CombatLinks::Active();
  const Motion motion{links.Hero().position, links.ScreenBounds(), links.MapKind() == 1, dt};
  const Vec3 hero = motion.hero;
  weapons.Each([&](Entity entity, EntityGameObjectComponent& link, engine::ecs::Translation& place,
                   engine::ecs::Rotation& rotation, WeaponComponent& weapon) {
    Vec3& at = place.value;
    const bool first = !weapon.hasInit;
    weapon.hasInit = true;
    bool faces = false;
    switch (weapon.weaponKind) {
      case 0: {
        weapon.angle += weapon.spd * dt;
        const float radius = weapon.radius * finalAttackSpd(1.3f);
        at = {hero.x + radius * std::cos(weapon.angle + weapon.offset),
              hero.y + radius * std::sin(weapon.angle + weapon.offset), 0.f};
        break;
      }
      case 1:
        if (const auto* target = world.TryGet<engine::ecs::Translation>(weapon.target)) {
          at += engine::Normalize(target->value - at) * 5.f * dt;
        } else {
          weapon.target = {};
        }
        break;
      case 3:
      case 333:
        if (first) weapon.direction = RandomDirection();
        if (weapon.weaponKind == 333) {
          weapon.direction.x += engine::rng::Float(-0.15f, 0.15f);
          weapon.direction.y += engine::rng::Float(-0.1f, 0.1f);
        }
        at += weapon.direction * weapon.spd * dt * (weapon.weaponKind == 3 ? 1.5f : 0.5f);
        at.z = 0.f;
        motion.Bounce(at, weapon.direction, weapon.weaponKind == 3);
        faces = true;
        break;
      case 4:
        if (!first) {
          weapon.range = 0.f;
          break;
        }
        {
          // The first in query order, not the nearest.
          bool struck = false;
          enemies.Each([&](Entity enemy, EnemyTag&, engine::ecs::Translation& enemyAt) {
            if (struck || world.Has<FenceTag>(enemy) ||
                !(engine::Distance(Vec2{enemyAt.value.x, enemyAt.value.y}, Vec2{hero.x, hero.y}) < 4.f)) {
              return;
            }
            at = {enemyAt.value.x, enemyAt.value.y, 0.f};
            weapon.range = weapon.tempValue;
            struck = true;
          });
          break;
        }
      case 15:
        rotation.value = rotation.value * glm::angleAxis(5.f * dt, Vec3{0.f, 0.f, 1.f});
        if (first) weapon.direction = engine::Normalize(hero - at);
        at.x += weapon.direction.x * weapon.spd * dt;
        at.y += weapon.direction.y * weapon.spd * dt;
        at.z = -0.5f;
        motion.Bounce(at, weapon.direction, true);
        break;
      case 17:
        at.x += weapon.spd * 0.4f * dt;
        at.z = 0.f;
        break;
      case 105: {
        weapon.angle += 2.f * dt;
        const Vec2 goal = weapon.touchOffset;
        if (first) {
          const Vec2 toward = engine::Normalize(goal - Vec2{at.x, at.y});
          weapon.direction = {toward.x, toward.y, 0.f};
        }
        at += weapon.direction * 5.5f * dt;
        if (engine::Distance(Vec2{at.x, at.y}, goal) < 0.1f) world.Commands().Destroy(entity);
        break;
      }
      case 334:
        if (weapon.tempValue == 0.f) {
          weapon.range += 2.5f * dt;
          if (weapon.range >= 2.5f) weapon.tempValue = 1.f;
        } else if (weapon.tempValue == 1.f) {
          weapon.range -= 2.5f * dt;
          if (weapon.range <= 0.f) weapon.tempValue = 2.f;
        }
        break;
      case 888:
        at.x += weapon.direction.x * weapon.spd * dt;
        at.y += weapon.direction.y * weapon.spd * dt;
        at.z = -1.f;
        break;
      default: break;
    }
    engine::Object* shown = link.gameobject.Get();
    if (faces) {
      const float degrees = Facing(weapon.direction);
      rotation = engine::ecs::Rotation::FromDegrees(degrees);
      if (shown) shown->transform().SetLocalRotation(degrees);
    }
    if (shown) shown->transform().SetPosition(at);
  });
}

void TurnableSystem::OnUpdate(float dt) {
  blades.Each([dt](TurnableComponent& cycle, EntityGameObjectComponent& link, WeaponComponent& weapon) {
    cycle.stateTime += dt;
    engine::Object* shown = link.gameobject.Get();
    const Vec3 scale = shown ? shown->transform().LocalScale() : Vec3{};
    const auto grow = [&](float by) {
      if (shown) shown->transform().SetLocalScale(scale + Vec3{by, by, by});
      return shown ? scale.x + by : 0.f;
    };
    switch (cycle.state) {
      case 0:
        CombatLinks::Active().PlaySE(Sfx::kBladeGrow);
        cycle.state = 1;
        break;
      case 1:
        if (grow(dt) >= 1.f) {
          cycle = {2, 0.f, cycle.plusTime};
          weapon.range = 0.5f;
        }
        break;
      case 2:
        if (cycle.stateTime >= cycle.plusTime + 5.f) {
          cycle = {3, 0.f, cycle.plusTime};
          weapon.range = 0.f;
        }
        break;
      case 3:
        if (grow(-dt) <= 0.f) cycle = {4, 0.f, cycle.plusTime};
        break;
      case 4:
        if (cycle.stateTime >= 3.f) cycle = {0, 0.f, cycle.plusTime};
        break;
      default: break;
    }
  });
}

void RotateSelfSystem::OnUpdate(float dt) {
  const glm::quat spin = glm::angleAxis(25.f * dt, Vec3{0.f, 0.f, 1.f});
  weapons.ParallelEach([spin](const WeaponComponent& weapon, engine::ecs::Rotation& rotation) {
    if (weapon.weaponKind == 105 || weapon.weaponKind == 0) rotation.value = glm::normalize(rotation.value) * spin;
  });
  spinning.ParallelEach([spin](RotComponent&, engine::ecs::Rotation& rotation) {
    rotation.value = glm::normalize(rotation.value) * spin;
  });
}

void WeaponChecker::OnUpdate(float) {
  engine::ecs::World& world = this->world();
  std::vector<Vec2> points;
  world.Each<engine::ecs::Translation, engine::ecs::With<WeaponComponent>>([&](const engine::ecs::Translation& place) {
    points.push_back({place.value.x, place.value.y});
  });
  if (points.empty()) return;
  bullets.Each([&](Entity bullet, BulletTag&, engine::ecs::Translation& place) {
    for (const Vec2 point : points) {
      if (engine::Distance(point, Vec2{place.value.x, place.value.y}) > 0.2f) continue;
      world.Commands().Destroy(bullet);
      return;
    }
  });
}

}  // namespace game
