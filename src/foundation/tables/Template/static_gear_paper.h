// Equipment level-up costs.
#pragma once

#include "foundation/tables/base_table.h"

namespace game::Template {

// `Level` is a column beside the key `OrderId`, not the key that `GetTable` looks up.
struct static_gear_paper {
  int OrderId = 0;
  int Level = 0;
  int Amount = 0;
  int Gold = 0;
  FIELDS(OrderId, Level, Amount, Gold)

  static baseTable<static_gear_paper> Tables;
};

}  // namespace game::Template
