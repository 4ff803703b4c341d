// Growth-fund tiers.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// Tiers are found by `OrderId`, not by `FundId`; `GetTable` returns null for a missing key, so
// callers must check.
struct static_fund_data {
  int OrderId = 0;
  int FundId = 0;
  int IsFree = 0;
  std::string ShowPrice;
  std::string Google;
  std::string Ios;
  FIELDS(OrderId, FundId, IsFree, ShowPrice, Google, Ios)

  static baseTable<static_fund_data> Tables;
};

}  // namespace game::Template
