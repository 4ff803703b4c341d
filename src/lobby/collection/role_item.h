// The hero card: a cell of the hero grid, also used alone in slots and panels. Filling it computes the hero's
// statistics at its level and quality.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "lobby/collection/quality_type.h"

namespace game {

class RoleItem : public engine::Behaviour {
 public:
  /// The server's id of the owned entry.
  int ItemId = 0;
  /// The hero id, such as "C005".
  std::string CharId;
  game::QualityType QualityType = game::QualityType::Common;
  int Level = 0;
  /// Health and attack at this level and quality.
  int HP = 0;
  int Dph = 0;
  /// Gear skill ids of the hero's quality.
  std::vector<int> weaponSkills;
};

}  // namespace game
