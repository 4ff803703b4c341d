// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_bfEnviroment_data {
  int OrderId = 0;
  int Id = 0;
  std::string BfDesc;
  std::string BfIcon;
  FIELDS(OrderId, Id, BfDesc, BfIcon)

  static baseTable<static_bfEnviroment_data> Tables;
};

}  // namespace game::Template
