// Gem packs of the shop.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// Holds one gem pack per row under the integer `OrderId`; `ProductId` is text and so cannot be
// passed to `GetTable`. `ShowPrice` is text as well.
struct static_diamond_data {
  int OrderId = 0;
  std::string ProductId;
  std::string ProductName;
  std::string Google;
  std::string Ios;
  int Index = 0;
  std::string ShowPrice;
  int DiamondNum = 0;
  int DiamondExtraNum = 0;
  std::string Icon;
  FIELDS(OrderId, ProductId, ProductName, Google, Ios, Index, ShowPrice, DiamondNum, DiamondExtraNum, Icon)

  static baseTable<static_diamond_data> Tables;
};

}  // namespace game::Template
