// What the hit, health and effect systems read of the hero and tell the rest of the battle. The systems see the
// battle only through this, so that a test can stand in for the hero, the screens and the director.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"

namespace engine {
class Object;
}

namespace game {

/// The hero's numbers that a hit pass reads once, at its start.
struct HeroHitStats {
  engine::Vec3 position{};
  /// Percent chance of a critical hit, and its multiplier.
  float crit = 0.f;
  float critDmg = 1.f;
  // Ability levels; 0 is absent.
  int abilityCrit = 0;
  int abilityFullHp = 0;
  int abilityMoreDmgFullHp = 0;
  int abilityFullHpKill = 0;
  int abilityHalo = 0;
  int abilityBomb = 0;
  /// The hero rams enemies instead of being hurt by bosses.
  bool tankSwitch = false;
  /// A wider ram.
  bool skill38 = false;
  /// Each adds 5 % on bosses.
  bool skill2005 = false;
  bool skill2017 = false;
  /// The main weapon's damage per hit, and the hero's base damage.
  int weaponFinalDmg = 0;
  int heroOneStarDmg = 0;
};

/// Every call is a no-op here; the battle's own links override them.
class CombatLinks : public engine::Tracked {
 public:
  /// The links in force: a test's stand-in while one is set, else the battle's.
  static CombatLinks& Active();
  /// Null returns to the battle's links.
  static void SetActive(CombatLinks* links);

  virtual HeroHitStats Hero() { return {}; }
  /// Contact damage to the hero.
  virtual void BeHit(int) {}
  virtual void AddHp(int) {}
  /// A main-weapon hit's skill energy.
  virtual void AddEnergy() {}
  /// The sprint after a kill of a full-health enemy.
  virtual void SprintAfterKill() {}
  virtual void AddSkillDamage(int) {}
  /// Advances the battle's count of damaging hits and returns the new count.
  virtual int CountAttack() { return ++attackCount; }
  /// Damage credited to the weapon or buff of that numeric id.
  virtual void CreditWeapon(int, int) {}
  /// A carrier weapon's follow-up for its hero (weapon ids 114 and 101).
  virtual void CarrierHit(int, engine::Vec3, float) {}
  virtual void PlaySE(int) {}
  virtual void AddMuseumExp(int) {}
  /// The hit effect of that number at a place.
  virtual void HitFx(int, engine::Vec3) {}
  /// A package weapon's contents, by package number and weapon level, recorded as commands.
  virtual void OpenPackage(int, engine::Vec3, int) {}

  /// A boss's health after a hit; `boss` may be absent.
  virtual void BossHpChange(int, int, int, engine::Object*) {}
  virtual void BossDead(int, engine::Object*) {}
  /// The shield of the boss that was hit takes the blow.
  virtual void HitShield(engine::Object*) {}

  /// A monster's death for the director: `bySystem` when the battle removed it.
  virtual void EnemyDead(bool, engine::Vec3) {}
  virtual void InsCoin(engine::Vec3) {}
  virtual void SpawnTreasure(engine::Vec3) {}
  /// The elite scene object starts its own death.
  virtual void EliteDead(engine::Object*) {}
  virtual void InIceRange(engine::Vec2) {}
  /// The battle's count of living monsters goes down by one.
  virtual void MonsterGone() {}
  /// The battle's own death-bomb template, for monsters made before the hero had the ability.
  virtual engine::ecs::Entity DeathBombTemplate() { return {}; }
  virtual engine::ecs::Entity PickleTemplate() { return {}; }
  /// 1 an open map, 2 a corridor.
  virtual int MapKind() { return 1; }
  /// The world rectangle the camera shows: x and y of its lower-left corner, then of its upper-right one.
  virtual engine::Vec4 ScreenBounds() { return {-1e9f, -1e9f, 1e9f, 1e9f}; }

 protected:
  int attackCount = 0;
};

}  // namespace game
