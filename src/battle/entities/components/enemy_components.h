// The value components of monsters, elites and fences: health and drops, hit feedback, walking, shooting.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"

namespace game {

/// One per monster, elite and fence entity. Health and damage are whole points; `Spd` is in table units (20 make
/// one unit a second).
struct EnemyComponent {
  /// Kinds of `MonsterType` that behave apart from the rest.
  /// Leaves a poison cloud where it dies.
  static constexpr int kPoisoner = 3;
  /// Walks with a shield and a flame riding on it.
  static constexpr int kShielded = 4;
  /// Its death fire hurts the hero after a delay.
  static constexpr int kDeathFire = 5;
  /// Walks faster the more it is hurt, and its death bursts into a delayed blast.
  static constexpr int kBurster = 6;
  /// Its death bursts into ice.
  static constexpr int kIceBurster = 7;
  /// Sprints every other second.
  static constexpr int kSprinter = 8;
  /// Lives through its first killing blow and is thrown far back by every hit.
  static constexpr int kSurvivor = 9;
  /// Throws a pickle up when it dies.
  static constexpr int kPickler = 10;

  int MaxHp = 0;
  /// 0 means dead.
  int Hp = 0;
  /// Contact damage to the hero per hit.
  int Damage = 0;
  int Spd = 0;
  /// Sheet cell of the first death frame, and how many frames the death has.
  int DeadKeyBeginX = 0;
  int DeadKeyBeginY = 0;
  int DeadAniLen = 0;
  /// Removed by the game, not by the hero: no gem and no kill reward, though the kill still counts.
  bool DeadBySystem = false;
  /// The special kind chosen by the spawn row; 0 is an ordinary monster.
  int MonsterType = 0;
  /// Contact radius within which the enemy hurts the hero.
  float attackArea = 0.f;
  bool isMainWeaponAttack = false;
  /// Leaves a poison pool when it dies.
  bool DeadWillBomb = false;
  /// Templates made on death or by hits.
  engine::ecs::Entity poisonEntity;
  engine::ecs::Entity selfBombEntity;
  engine::ecs::Entity bloodEntity;
  engine::ecs::Entity coinEntity;
  /// Live: the shield riding on the enemy until the first weapon hit, and the flame that rides on after it.
  engine::ecs::Entity shieldEntity;
  engine::ecs::Entity burningEntity;
  /// Templates of the fire area and of the extra effect some kinds leave on death.
  engine::ecs::Entity bombFireEntity;
  engine::ecs::Entity childEnitty;
  /// The shield was broken: the flame rides along from now on.
  bool burningLaunch = false;
  bool IgnoreRepel = false;
  /// An arena wall: takes no weapon damage and is spared by the far check and the fence-sparing clear.
  bool IsFence = false;
  bool deadAppearTreasure = false;
  /// Weakened by an aura: contact damage x 0.3.
  bool weakState = false;
  /// Memory of the special kinds: a timer in seconds, a last health seen, a phase flag.
  float commonValueFloat = 0.f;
  int commonValueInt = 0;
  bool commonValueBool = false;
  /// Belongs to an elite scene object.
  bool isElite = false;
  /// Invulnerable to weapon hits.
  bool isInvi = false;

  FIELDS(MaxHp, Hp, Damage, Spd, DeadKeyBeginX, DeadKeyBeginY, DeadAniLen, DeadBySystem, MonsterType, attackArea,
         isMainWeaponAttack, DeadWillBomb, poisonEntity, selfBombEntity, bloodEntity, coinEntity, shieldEntity,
         burningEntity, bombFireEntity, childEnitty, burningLaunch, IgnoreRepel, IsFence, deadAppearTreasure, weakState,
         commonValueFloat, commonValueInt, commonValueBool, isElite, isInvi)
};

/// Hit feedback and short-term state of every enemy. Times in seconds.
struct EnemyFxComponent {
  /// Play the hit flash now.
  bool willFx = false;
  int firstPart = 0;
  float fxSpd = 0.f;
  /// Hit immunity left: an ordinary weapon hits only while it is exactly 0.
  float recoverTime = 0.f;
  /// The sprite's normal scale, restored after the flash.
  float oriSize = 0.f;
  bool isRepeling = false;
  float repelTime = 0.f;
  /// A unit vector in x and y, z 0.
  engine::Vec3 repelDire{};
  /// 0 pushes as 1.
  float repelPower = 0.f;
  /// Slowed this frame only.
  bool isSlowdowning = false;
  /// Lasting slow left.
  float slowTime = 0.f;
  /// Snap onto `followEntity` (a snowball) when it exists.
  bool isFollowEntity = false;
  engine::ecs::Entity followEntity;

  FIELDS(willFx, firstPart, fxSpd, recoverTime, oriSize, isRepeling, repelTime, repelDire, repelPower, isSlowdowning,
         slowTime, isFollowEntity, followEntity)
};

/// A corpse being pushed away, with the push its enemy had.
struct EnemyDeadTag {
  bool isRepeling = false;
  float repelTime = 0.f;
  engine::Vec3 repelDire{};
  float repelPower = 0.f;

  FIELDS(isRepeling, repelTime, repelDire, repelPower)
};

/// Walking towards the hero: `speed` in table units, so speed x 0.05 units a second.
struct MoveForward {
  float speed = 0.f;
  bool isSlowdowning = false;
  /// A stop request for one frame.
  bool isStop = false;

  FIELDS(speed, isSlowdowning, isStop)
};

/// A straight crossing in the direction the monster first saw the hero.
struct MoveDiagonalComponent {
  float speed = 0.f;
  /// The direction has been chosen.
  bool initDire = false;
  engine::Vec3 dire{};
  bool isStop = false;

  FIELDS(speed, initDire, dire, isStop)
};

/// A shooting monster. Times are seconds of battle time.
struct FireTimeComponent {
  /// When the last shot left.
  double fireTime = 0.;
  double fireCD = 0.;
  int dmg = 0;

  FIELDS(fireTime, fireCD, dmg)
};

/// A monster bullet: units a second along `rot`, which is used as stored.
struct BulletComponent {
  float spd = 0.f;
  engine::Vec3 rot{};
  int dmg = 0;

  FIELDS(spd, rot, dmg)
};

/// Declared for the slowing area; nothing reads it.
struct SlowdownComponent {
  float areaSize = 0.f;

  FIELDS(areaSize)
};

/// Seconds left; the entity goes when it reaches 0.
struct Lifetime {
  float Value = 0.f;

  FIELDS(Value)
};

}  // namespace game
