// Mission-point milestones.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_mission_reward {
  int OrderId = 0;
  int Type = 0;
  /// The point thresholds of the boxes, parted by '|'; `Reward` holds their groups.
  std::string Point;
  std::string Reward;
  int ResetTime = 0;
  FIELDS(OrderId, Type, Point, Reward, ResetTime)

  static baseTable<static_mission_reward> Tables;
};

}  // namespace game::Template
