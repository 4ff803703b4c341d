// Monster spawn paths.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_path_data {
  int OrderId = 0;
  /// Seconds between two batches, as decimal text.
  std::string AoutputTime;
  int MonsterNum = 0;
  FIELDS(OrderId, AoutputTime, MonsterNum)

  static baseTable<static_path_data> Tables;
};

}  // namespace game::Template
