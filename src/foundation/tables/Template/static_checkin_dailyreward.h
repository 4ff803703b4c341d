// Daily sign-in rewards.
#pragma once

#include "foundation/tables/base_table.h"

namespace game::Template {

// Has the same columns as `static_checkin_cum` but fills a dictionary of its own, so equal keys
// never clash.
struct static_checkin_dailyreward {
  int OrderId = 0;
  int Day = 0;
  int Reward = 0;
  FIELDS(OrderId, Day, Reward)

  static baseTable<static_checkin_dailyreward> Tables;
};

}  // namespace game::Template
