// Items.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// An item number can be used directly as the key, because `ItemId` equals it: item 7 is
// `GetTable<static_item_data>(7)`. An unknown number gives null and, by default, an error.
struct static_item_data {
  int OrderId = 0;
  /// Equal to the key.
  int ItemId = 0;
  std::string ItemName;
  std::string ItemNameDESC;
  std::string ItemDesc;
  std::string ItemDescDESC;
  int Type = 0;
  int SubType = 0;
  int Quality = 0;
  std::string Pic;
  int Reward = 0;
  int PatrolGold = 0;
  int PatrolExp = 0;
  FIELDS(OrderId, ItemId, ItemName, ItemNameDESC, ItemDesc, ItemDescDESC, Type, SubType, Quality, Pic, Reward,
         PatrolGold, PatrolExp)

  static baseTable<static_item_data> Tables;
};

}  // namespace game::Template
