// Shop products and offers.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// Covers several kinds of offer with one row type: `CostId` and `CostNum` are integers, while the
// shown prices and the `Google` and `Ios` columns are text. Rows are keyed by `OrderId`, so
// gathering those of one `ProductType` takes a scan or a `ColumnIndex`.
struct static_product_data {
  int OrderId = 0;
  int ProductId = 0;
  int ProductType = 0;
  int ProductSubtype = 0;
  int Index = 0;
  int UnlockChapter = 0;
  std::string ProductName;
  std::string ProductDESC;
  int FreeTimes = 0;
  int FreeAdsTimes = 0;
  /// The price currency: 2 gems, 3 coins, 0 none.
  int CostId = 0;
  // Counted in the currency of `CostId`; when that is 0, there is no currency to charge.
  int CostNum = 0;
  std::string ShowBasePrice;
  std::string ShowPrice;
  std::string Google;
  std::string Ios;
  int Limit = 0;
  int RefreshTime = 0;
  std::string Rebate;
  int Reward = 0;
  std::string Icon;
  std::string RewardShow;
  int ProductPriority = 0;
  FIELDS(OrderId, ProductId, ProductType, ProductSubtype, Index, UnlockChapter, ProductName, ProductDESC, FreeTimes,
         FreeAdsTimes, CostId, CostNum, ShowBasePrice, ShowPrice, Google, Ios, Limit, RefreshTime, Rebate, Reward, Icon,
         RewardShow, ProductPriority)

  static baseTable<static_product_data> Tables;
};

}  // namespace game::Template
