// Growth-fund rewards per account level.
#pragma once

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_fund_level {
  int OrderId = 0;
  int Level = 0;
  int Reward1 = 0;
  int Reward2 = 0;
  int Reward3 = 0;
  FIELDS(OrderId, Level, Reward1, Reward2, Reward3)

  static baseTable<static_fund_level> Tables;
};

}  // namespace game::Template
