// The value components of bosses: the collision entity of a boss scene object, its projectiles, blades and beams.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace game {

/// The collision entity of a boss scene object.
struct BossComponent {
  int maxHp = 0;
  int Hp = 0;
  int Damage = 0;
  /// The boss object moves itself; nothing reads it.
  int Spd = 0;
  /// Hit radius.
  float CollisionRange = 0.f;
  int bossID = 0;
  bool isInvincible = false;
  /// The last damaging hit came from a main weapon.
  bool isMainWeaponAttack = false;
  /// Hits go to the shield instead.
  bool isShielding = false;
  /// Weakened by an aura: contact damage x 0.3.
  bool weakState = false;
  /// The wide bosses use a box (corners below) instead of the radius.
  bool IsBoxCollision = false;
  engine::Vec2 Limit1{};
  engine::Vec2 Limit2{};
  engine::Vec2 Limit3{};
  engine::Vec2 Limit4{};

  FIELDS(maxHp, Hp, Damage, Spd, CollisionRange, bossID, isInvincible, isMainWeaponAttack, isShielding, weakState,
         IsBoxCollision, Limit1, Limit2, Limit3, Limit4)
};

/// One boss projectile.
struct BossBulletTag {
  bool hasInit = false;
  int Damage = 0;
  float spd = 0.f;
  float Range = 0.f;
  engine::Vec3 direction{};
  /// Its place within its volley.
  int offset = 0;
  bool rebound = false;
  bool isTrackingBullet = false;
  bool isPetrifactionBullet = false;
  bool touchDes = false;
  bool stopRot = false;

  FIELDS(hasInit, Damage, spd, Range, direction, offset, rebound, isTrackingBullet, isPetrifactionBullet, touchDes,
         stopRot)
};

/// A boss blade.
struct BladeTag {
  float Range = 0.f;
  int Dmg = 0;

  FIELDS(Range, Dmg)
};

/// A boss beam. Times in seconds.
struct LaserTag {
  int Dmg = 0;
  float Spd = 0.f;
  float KeepTime = 0.f;
  float DelayTime = 0.f;
  engine::Vec3 InsPos{};
  engine::Vec3 EndPos{};
  float OffsetX = 0.f;
  float OffsetY = 0.f;
  engine::Vec3 Direction{};

  FIELDS(Dmg, Spd, KeepTime, DelayTime, InsPos, EndPos, OffsetX, OffsetY, Direction)
};

}  // namespace game
