// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_reason_ad {
  int OrderId = 0;
  std::string ReasonDesc;
  FIELDS(OrderId, ReasonDesc)

  static baseTable<static_reason_ad> Tables;
};

}  // namespace game::Template
