// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_grow_data {
  int OrderId = 0;
  int PlayerLevel = 0;
  int GrowFree = 0;
  int FreeAmount = 0;
  int GrowBuy1 = 0;
  int Buy1Amount = 0;
  int GrowBuy2 = 0;
  int Buy2Amount = 0;
  FIELDS(OrderId, PlayerLevel, GrowFree, FreeAmount, GrowBuy1, Buy1Amount, GrowBuy2, Buy2Amount)

  static baseTable<static_grow_data> Tables;
};

}  // namespace game::Template
