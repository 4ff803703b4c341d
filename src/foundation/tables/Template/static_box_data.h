// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_box_data {
  int OrderId = 0;
  std::string BoxName;
  int BoxId = 0;
  std::string BoxContent;
  std::string SmallContent;
  std::string Quality;
  std::string ContentNum;
  FIELDS(OrderId, BoxName, BoxId, BoxContent, SmallContent, Quality, ContentNum)

  static baseTable<static_box_data> Tables;
};

}  // namespace game::Template
