// Gold offers of the shop.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// `GetTable` finds an offer by `OrderId`, not by `GoldId`, and reports an error for a key the
// table lacks unless `printError` is false.
struct static_gold_purchase {
  int OrderId = 0;
  int GoldId = 0;
  std::string GoldDesc;
  int FreeInterval = 0;
  int FreeTimes = 0;
  int FreeAdsTimes = 0;
  int Cost = 0;
  int RewardHours = 0;
  FIELDS(OrderId, GoldId, GoldDesc, FreeInterval, FreeTimes, FreeAdsTimes, Cost, RewardHours)

  static baseTable<static_gold_purchase> Tables;
};

}  // namespace game::Template
