// Reasons reported with analytics events.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// Reasons are looked up by the integer `OrderId`; `ReasonDesc` and `ReasonType` are text carried
// along in the row, and neither is the key.
struct static_reason_list {
  int OrderId = 0;
  std::string ReasonDesc;
  std::string ReasonType;
  int GoldId = 0;
  int DiamondId = 0;
  int EnergyId = 0;
  int ItemId = 0;
  FIELDS(OrderId, ReasonDesc, ReasonType, GoldId, DiamondId, EnergyId, ItemId)

  static baseTable<static_reason_list> Tables;
};

}  // namespace game::Template
