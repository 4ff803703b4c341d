// The battle's keeper of the hero: its weapons and buffs and the main weapon's cooldown.
#pragma once

#include <string>
#include <vector>

#include "battle/ui/lvup_item.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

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

  /// Shortens the cooldown by the attack-speed buff's current level; successive levels compound.
  void TotalManaChange();
  /// The owned weapons and buffs as the resume snapshot keeps them.
  std::string GetOwnerWeaponData() const;

 protected:
  void OnCreate() override;
};

}  // namespace game
