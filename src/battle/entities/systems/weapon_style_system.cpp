#include "battle/entities/systems/weapon_style_system.h"

#include <cmath>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <vector>

#include "battle/director/level_manager.h"
#include "battle/entities/systems/combat_links.h"
#include "battle/entities/systems/combat_sounds.h"
#include "battle/entities/systems/job_grain.h"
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

/// The attack-speed buff's share added per level.
constexpr float kAttackSpeedPerLevel = 0.1f;
/// Orbit radius factor over the component's `radius`, before the attack-speed buff.
constexpr float kOrbitReach = 1.3f;
/// Units a second.
constexpr float kHomingSpeed = 5.f;
constexpr float kToPointSpeed = 5.5f;
/// Shares of `spd` a bouncing, a wandering and a drifting weapon moves at.
constexpr float kBounceShare = 1.5f;
constexpr float kWanderShare = 0.5f;
constexpr float kDriftShare = 0.4f;
/// The most a wandering weapon's direction is nudged each frame, on x and on y.
constexpr float kWanderNudgeX = 0.15f;
constexpr float kWanderNudgeY = 0.1f;
/// How near the hero, in units, an enemy must be for a strike to land on it.
constexpr float kStrikeReach = 4.f;
/// Radians a second a spinning throw turns.
constexpr float kThrowSpin = 5.f;
/// Radians a second the `angle` of a weapon thrown to a point advances.
constexpr float kToPointTurn = 2.f;
/// Units from its point at which a thrown weapon counts as arrived.
constexpr float kArrived = 0.1f;
/// A pulse's reach grows to this many units, at this many units a second, then shrinks back at the same rate.
constexpr float kPulseReach = 2.5f;
constexpr float kPulseRate = 2.5f;
/// `tempValue` of a pulse: growing, shrinking, gone.
constexpr float kPulseGrowing = 0.f;
constexpr float kPulseShrinking = 1.f;
constexpr float kPulseDone = 2.f;
/// Depths: thrown weapons over the ground, straight bullets over those.
constexpr float kThrowDepth = -0.5f;
constexpr float kStraightDepth = -1.f;
/// The orbiting blades' cycle: its steps, the blades' reach while they hold, and the hold's and the rest's seconds.
constexpr int kBladeStart = 0;
constexpr int kBladeGrowing = 1;
constexpr int kBladeHolding = 2;
constexpr int kBladeShrinking = 3;
constexpr int kBladeResting = 4;
constexpr float kBladeReach = 0.5f;
constexpr float kBladeHoldSeconds = 5.f;
constexpr float kBladeRestSeconds = 3.f;
/// Radians a second a self-spinning weapon turns.
constexpr float kSelfSpin = 25.f;
/// Units within which a weapon erases an enemy projectile.
constexpr float kBulletEraseReach = 0.2f;

/// One frame of weapon motion: what every kind's step reads besides its own weapon.
struct Motion {
  engine::ecs::World& world;
  engine::ecs::Query<EnemyTag, engine::ecs::Translation>& enemies;
  Vec3 hero;
  engine::Vec4 screen;
  bool openMap;
  float dt;

  /// Turns back at the screen's edges (and a corridor's walls, with `walls`) after a move.
  void Bounce(Vec3 at, Vec3& direction, bool walls) const {
    const bool outX = at.x > screen.z || at.x < screen.x;
    if (outX || (walls && !openMap &&
                 (at.x >= LevelManager::kCorridorHalfWidth || at.x <= -LevelManager::kCorridorHalfWidth))) {
      direction.x = -direction.x;
      direction.z = 0.f;
    }
    if (at.y < screen.y || at.y > screen.w) {
      direction.y = -direction.y;
      direction.z = 0.f;
    }
  }

  void Orbit(WeaponComponent& weapon, Vec3& at) const {
    weapon.angle += weapon.spd * dt;
    const float radius = weapon.radius * WeaponStyleSystem::finalAttackSpd(kOrbitReach);
    at = {hero.x + radius * std::cos(weapon.angle + weapon.offset),
          hero.y + radius * std::sin(weapon.angle + weapon.offset), 0.f};
  }

  void Home(WeaponComponent& weapon, Vec3& at) const {
    if (const auto* target = world.TryGet<engine::ecs::Translation>(weapon.target)) {
      at += engine::Normalize(target->value - at) * kHomingSpeed * dt;
    } else {
      weapon.target = {};
    }
  }

  void BounceAbout(WeaponComponent& weapon, Vec3& at, bool first) const {
    const bool wanders = weapon.weaponKind == WeaponComponent::kWander;
    if (first) weapon.direction = RandomDirection();
    if (wanders) {
      weapon.direction.x += engine::rng::Float(-kWanderNudgeX, kWanderNudgeX);
      weapon.direction.y += engine::rng::Float(-kWanderNudgeY, kWanderNudgeY);
    }
    at += weapon.direction * weapon.spd * dt * (wanders ? kWanderShare : kBounceShare);
    at.z = 0.f;
    Bounce(at, weapon.direction, !wanders);
  }

  /// The first enemy in query order, not the nearest; the hit's reach lasts the first frame only.
  void Strike(WeaponComponent& weapon, Vec3& at, bool first) const {
    if (!first) {
      weapon.range = 0.f;
      return;
    }
    bool struck = false;
    enemies.Each([&](Entity enemy, EnemyTag&, engine::ecs::Translation& enemyAt) {
      if (struck || world.Has<FenceTag>(enemy) ||
          !(engine::Distance(Vec2{enemyAt.value.x, enemyAt.value.y}, Vec2{hero.x, hero.y}) < kStrikeReach)) {
        return;
      }
      at = {enemyAt.value.x, enemyAt.value.y, 0.f};
      weapon.range = weapon.tempValue;
      struck = true;
    });
  }

  void Throw(WeaponComponent& weapon, Vec3& at, engine::ecs::Rotation& rotation, bool first) const {
    rotation.value = rotation.value * glm::angleAxis(kThrowSpin * dt, Vec3{0.f, 0.f, 1.f});
    if (first) weapon.direction = engine::Normalize(hero - at);
    at.x += weapon.direction.x * weapon.spd * dt;
    at.y += weapon.direction.y * weapon.spd * dt;
    at.z = kThrowDepth;
    Bounce(at, weapon.direction, true);
  }

  void FlyToPoint(Entity entity, WeaponComponent& weapon, Vec3& at, bool first) const {
    weapon.angle += kToPointTurn * dt;
    const Vec2 goal = weapon.touchOffset;
    if (first) {
      const Vec2 toward = engine::Normalize(goal - Vec2{at.x, at.y});
      weapon.direction = {toward.x, toward.y, 0.f};
    }
    at += weapon.direction * kToPointSpeed * dt;
    if (engine::Distance(Vec2{at.x, at.y}, goal) < kArrived) world.Commands().Destroy(entity);
  }

  void Pulse(WeaponComponent& weapon) const {
    if (weapon.tempValue == kPulseGrowing) {
      weapon.range += kPulseRate * dt;
      if (weapon.range >= kPulseReach) weapon.tempValue = kPulseShrinking;
    } else if (weapon.tempValue == kPulseShrinking) {
      weapon.range -= kPulseRate * dt;
      if (weapon.range <= 0.f) weapon.tempValue = kPulseDone;
    }
  }
};

}  // namespace

float WeaponStyleSystem::finalAttackSpd(float value) {
  return value + static_cast<float>(GlabolData::MoreAckSpdLv) * kAttackSpeedPerLevel * value;
}

void WeaponStyleSystem::OnUpdate(float dt) {
  CombatLinks& links = CombatLinks::Active();
  const Motion motion{world(), enemies, links.Hero().position, links.ScreenBounds(), links.MapKind() == 1, dt};
  weapons.Each([&](Entity entity, EntityGameObjectComponent& link, engine::ecs::Translation& place,
                   engine::ecs::Rotation& rotation, WeaponComponent& weapon) {
    Vec3& at = place.value;
    const bool first = !weapon.hasInit;
    weapon.hasInit = true;
    bool faces = false;
    switch (weapon.weaponKind) {
      case WeaponComponent::kOrbit: motion.Orbit(weapon, at); break;
      case WeaponComponent::kHoming: motion.Home(weapon, at); break;
      case WeaponComponent::kBounce:
      case WeaponComponent::kWander:
        motion.BounceAbout(weapon, at, first);
        faces = true;
        break;
      case WeaponComponent::kStrike: motion.Strike(weapon, at, first); break;
      case WeaponComponent::kSpinningThrow: motion.Throw(weapon, at, rotation, first); break;
      case WeaponComponent::kDrift:
        at.x += weapon.spd * kDriftShare * dt;
        at.z = 0.f;
        break;
      case WeaponComponent::kToPoint: motion.FlyToPoint(entity, weapon, at, first); break;
      case WeaponComponent::kPulse: motion.Pulse(weapon); break;
      case WeaponComponent::kStraight:
        at.x += weapon.direction.x * weapon.spd * dt;
        at.y += weapon.direction.y * weapon.spd * dt;
        at.z = kStraightDepth;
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
      case kBladeStart:
        CombatLinks::Active().PlaySE(Sfx::kBladeGrow);
        cycle.state = kBladeGrowing;
        break;
      case kBladeGrowing:
        if (grow(dt) >= 1.f) {
          cycle = {kBladeHolding, 0.f, cycle.plusTime};
          weapon.range = kBladeReach;
        }
        break;
      case kBladeHolding:
        if (cycle.stateTime >= cycle.plusTime + kBladeHoldSeconds) {
          cycle = {kBladeShrinking, 0.f, cycle.plusTime};
          weapon.range = 0.f;
        }
        break;
      case kBladeShrinking:
        if (grow(-dt) <= 0.f) cycle = {kBladeResting, 0.f, cycle.plusTime};
        break;
      case kBladeResting:
        if (cycle.stateTime >= kBladeRestSeconds) cycle = {kBladeStart, 0.f, cycle.plusTime};
        break;
      default: break;
    }
  });
}

void RotateSelfSystem::OnUpdate(float dt) {
  const glm::quat spin = glm::angleAxis(kSelfSpin * dt, Vec3{0.f, 0.f, 1.f});
  weapons.ParallelEach(
      [spin](const WeaponComponent& weapon, engine::ecs::Rotation& rotation) {
        if (weapon.weaponKind == WeaponComponent::kToPoint || weapon.weaponKind == WeaponComponent::kOrbit)
          rotation.value = glm::normalize(rotation.value) * spin;
      },
      kBattleJobGrain);
  spinning.ParallelEach(
      [spin](RotComponent&, engine::ecs::Rotation& rotation) {
        rotation.value = glm::normalize(rotation.value) * spin;
      },
      kBattleJobGrain);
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
      if (engine::Distance(point, Vec2{place.value.x, place.value.y}) > kBulletEraseReach) continue;
      world.Commands().Destroy(bullet);
      return;
    }
  });
}

}  // namespace game
