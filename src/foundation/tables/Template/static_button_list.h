// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_button_list {
  int OrderId = 0;
  std::string ReasonDesc;
  FIELDS(OrderId, ReasonDesc)

  static baseTable<static_button_list> Tables;
};

}  // namespace game::Template
