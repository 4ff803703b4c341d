// Global game constants.
// Rows are found under the decimal text of `OrderId`: row 12 under "12".
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_config_value {
  int OrderId = 0;
  int Id = 0;
  std::string Value;
  std::string DESC;
  FIELDS(OrderId, Id, Value, DESC)

  static configTable<static_config_value> Tables;
};

}  // namespace game::Template
