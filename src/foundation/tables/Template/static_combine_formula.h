// Merge costs by quality.
#pragma once

#include "foundation/tables/base_table.h"

namespace game::Template {

// `GetTable` finds a cost by `OrderId`; finding one by `QualityId` takes a scan or a
// `ColumnIndex`.
struct static_combine_formula {
  int OrderId = 0;
  int QualityId = 0;
  int CostType = 0;
  int CostNum = 0;
  FIELDS(OrderId, QualityId, CostType, CostNum)

  static baseTable<static_combine_formula> Tables;
};

}  // namespace game::Template
