// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_award_7days {
  int OrderId = 0;
  int Day = 0;
  std::string RewardId;
  std::string Amount;
  FIELDS(OrderId, Day, RewardId, Amount)

  static baseTable<static_award_7days> Tables;
};

}  // namespace game::Template
