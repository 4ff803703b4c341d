// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_rogue_director {
  int OrderId = 0;
  std::string Name;
  int Exp = 0;
  FIELDS(OrderId, Name, Exp)

  static baseTable<static_rogue_director> Tables;
};

}  // namespace game::Template
