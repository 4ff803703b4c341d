// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_paper_data {
  int OrderId = 0;
  std::string PaperName;
  int PaperId = 0;
  FIELDS(OrderId, PaperName, PaperId)

  static baseTable<static_paper_data> Tables;
};

}  // namespace game::Template
