// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_guide_list {
  int OrderId = 0;
  std::string GuideId;
  std::string GuideDesc;
  FIELDS(OrderId, GuideId, GuideDesc)

  static baseTable<static_guide_list> Tables;
};

}  // namespace game::Template
