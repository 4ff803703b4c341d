// The battle's keeper of the hero: its weapons and buffs and the main weapon's cooldown.
#pragma once

#include <string>
#include <vector>

#include "battle/ui/lvup_item.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

namespace game {

class HeroBase;

class HeroManager : public engine::Behaviour {
 public:
  /// The battle's one manager; absent outside a battle.
  static inline engine::Ref<HeroManager> Instance;

  /// The length of one main-weapon cooldown, in seconds.
  float TotalMana = 0.f;
  /// The hero's weapon first, then the extra weapons, in the order they were gained.
  std::vector<LvupItem> HeroWeapons;
  std::vector<LvupItem> HeroBuffs;
  /// The hero's scene object; absent until the hero is made.
  engine::Ref<engine::Object> HeroObject;
  /// Off while the hero is held: its scene object then stays where it is.
  bool MoveSwitch = true;
  /// The level of the death-bomb ability; from 1 every monster leaves a blast.
  int AbilityBomb = 0;

  /// Where the entity systems see the hero: its x and y at depth -1, or the origin when there is no hero.
  static engine::Vec3 POS();
  /// Places the hero's scene object at the hero entity's place.
  void SyncPos(const engine::Vec3& position);

  /// Shortens the cooldown by the attack-speed buff's current level; successive levels compound.
  void TotalManaChange();
  /// The owned weapons and buffs as the resume snapshot keeps them.
  std::string GetOwnerWeaponData() const;

  // --- What the entity world's hazards and pickups call on the hero. ---
  /// The hero actor; absent until the hero is made.
  engine::Ref<HeroBase> HeroBaseProxy;
  /// On: `BeHit` ignores everything, and poison pools and delayed hits wait.
  bool InvincibleSwitch = false;
  /// Set when a magnet has flown into the hero: the next pickup pass pulls every gem on the field in.
  bool canPickUp = false;
  /// Gems pay 5 % more.
  bool isSkill2012 = false;
  /// +1 while the hero faces right (its x scale is positive), else -1.
  int Dect() const;
  /// A touch, a boss bullet, a blade or a beam: dropped while the game is paused or the hero is invincible.
  void BeHit(int dmg, bool isPetrifactionBullet = false);
  /// A meat pickup touched: its object hops and flies into the hero, who heals by half the full health.
  void MeatAdd(engine::Object& go);
  /// A magnet pickup touched: its object hops and flies into the hero, then `onFinish` runs.
  void PickupMagnet(engine::Object& go, engine::Action onFinish);

 protected:
  void OnCreate() override;
};

}  // namespace game
