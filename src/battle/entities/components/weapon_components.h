// The value components of the hero's weapon entities: projectiles, orbiting blades, area hits and beams.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"

namespace game {

/// A weapon's top level: its evolved form, which the level before it reaches only with its evolution buff held.
inline constexpr int kEvolvedLevel = 6;

/// One hero weapon entity. Angles in radians unless named in degrees; every field a spawn does not set is zero,
/// false or the null entity.
struct WeaponComponent {
  /// Circles the hero at `radius`, `spd` radians a second.
  static constexpr int kOrbit = 0;
  /// Flies at the enemy entity `target` until it is gone.
  static constexpr int kHoming = 1;
  /// No motion of its own: what carries it (the hero, a bullet record) moves it.
  static constexpr int kCarried = 2;
  /// Flies in a random direction and bounces off the screen's edges and a corridor's walls.
  static constexpr int kBounce = 3;
  /// On its first frame jumps onto the first enemy near the hero and hits there once.
  static constexpr int kStrike = 4;
  /// Spins towards the hero and bounces like `kBounce`.
  static constexpr int kSpinningThrow = 15;
  /// Drifts slowly to the right.
  static constexpr int kDrift = 17;
  /// Flies to `touchOffset` and is removed there.
  static constexpr int kToPoint = 105;
  /// A `kBounce` that wanders off its line a little every frame and keeps inside the screen only.
  static constexpr int kWander = 333;
  /// Its reach grows and then shrinks away once.
  static constexpr int kPulse = 334;
  /// A straight bullet along `direction`.
  static constexpr int kStraight = 888;
  /// An area hit that stays where it is put.
  static constexpr int kArea = 999;

  /// Damage statistics and artifact experience are credited to this number.
  int weaponId = 0;
  /// Motion and hit style: one of the kinds below; the motion system leaves a kind it does not move where it is put.
  int weaponKind = 0;
  /// 1 to 6.
  int weaponLv = 0;
  float spd = 0.f;
  int dmg = 0;
  /// Phase of an orbit.
  float offset = 0.f;
  float angle = 0.f;
  float radius = 0.f;
  /// Hit radius; 0 hits nothing.
  float range = 0.f;
  bool IsFanAtk = false;
  /// Degrees: a hit lies within half of it from `Nor`.
  float FanAngle = 0.f;
  engine::Vec2 Nor{};
  /// Its own entity, destroyed on touch.
  engine::ecs::Entity self;
  /// Destroyed by its first hit; also hits enemies that are still immune.
  bool desSelfWhenTouch = false;
  bool willDestory = false;
  /// The motion's first-update set-up ran.
  bool hasInit = false;
  engine::Vec3 direction{};
  /// Subtracted from the position for the hit centre; the target point of a thrown weapon.
  engine::Vec2 touchOffset{};
  /// A homing target, live.
  engine::ecs::Entity target;
  bool hasTarget = false;
  /// Per-kind value: a pulse phase, a strike radius, a blast size.
  float tempValue = 0.f;
  /// A hit triggers a hero follow-up and ends the weapon.
  bool carrier = false;
  /// Non-zero: bursts into its contents on the first hit.
  int packageID = 0;
  /// Hits give the hero skill energy.
  bool isMainWeapon = false;
  /// Damage counts into the skill total instead of the weapon statistics.
  bool isSkillWeapon = false;
  bool repelFx = false;
  float repelPower = 0.f;
  bool IsLaser = false;
  /// Hits only in two windows of each second.
  bool IsNearAttack = false;
  /// A hit that does not kill leaves blood.
  bool willPlayFx = false;
  bool IsParticleFx = false;
  /// Heals the hero by 1 % of the damage.
  bool bloodAttack = false;
  /// Holds the enemy still for a frame.
  bool IsStopMoveAttack = false;
  /// Slows instead of damaging.
  bool isSlowdownWeapon = false;
  /// Slows for 3 s and damages.
  bool isSlowdownWeaponWithDmg = false;
  bool isHaloAttack = false;
  /// The enemy hit sticks to `snowEntity`.
  bool isSnowballAttack = false;
  engine::ecs::Entity snowEntity;
  engine::ecs::Entity hitFxEntity;
  /// The weapon's scene object goes when it hits.
  bool IsFxToEntityDes = false;
  /// Hit effect number created at the enemy; 0 none.
  int hitFx = 0;

  FIELDS(weaponId, weaponKind, weaponLv, spd, dmg, offset, angle, radius, range, IsFanAtk, FanAngle, Nor, self,
         desSelfWhenTouch, willDestory, hasInit, direction, touchOffset, target, hasTarget, tempValue, carrier,
         packageID, isMainWeapon, isSkillWeapon, repelFx, repelPower, IsLaser, IsNearAttack, willPlayFx, IsParticleFx,
         bloodAttack, IsStopMoveAttack, isSlowdownWeapon, isSlowdownWeaponWithDmg, isHaloAttack, isSnowballAttack,
         snowEntity, hitFxEntity, IsFxToEntityDes, hitFx)
};

/// The grow, hold, shrink and rest cycle of an orbiting blade: state 0 to 4 and seconds in it.
struct TurnableComponent {
  int state = 0;
  float stateTime = 0.f;
  /// Seconds added to the hold.
  float plusTime = 0.f;

  FIELDS(state, stateTime, plusTime)
};

/// Declared for lightning; nothing reads it.
struct LightingTag {
  bool insPos = false;

  FIELDS(insPos)
};

/// Declared; nothing reads it.
struct MainEntityTag {
  int mainEntity = 0;

  FIELDS(mainEntity)
};

}  // namespace game
