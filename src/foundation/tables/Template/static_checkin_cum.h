// Cumulative sign-in rewards.
#pragma once

#include "foundation/tables/base_table.h"

namespace game::Template {

// Rows are found by `OrderId`, the first column; `Day` is ordinary data, not the key.
struct static_checkin_cum {
  int OrderId = 0;
  int Day = 0;
  int Reward = 0;
  FIELDS(OrderId, Day, Reward)

  static baseTable<static_checkin_cum> Tables;
};

}  // namespace game::Template
