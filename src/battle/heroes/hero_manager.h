// The battle's keeper of the hero: its weapons and buffs and the main weapon's cooldown.
#pragma once

#include <string>
#include <vector>

#include "battle/ui/lvup_item.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

namespace game {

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

 protected:
  void OnCreate() override;
};

}  // namespace game
