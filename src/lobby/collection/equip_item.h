// The equipment card: a cell of the equipment grid, also used alone in the equipment slots.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "lobby/collection/equip_type.h"
#include "lobby/collection/quality_type.h"

namespace game {

class EquipItem : public engine::Behaviour {
 public:
  /// The server's id of the owned entry.
  int ItemId = 0;
  game::EquipType EquipType = game::EquipType::Weapon;
  /// 1 attack; anything else health.
  int ValueType = 0;
  /// The flat value at this level and quality.
  int Value = 0;
  std::vector<int> weaponSkills;
};

}  // namespace game
