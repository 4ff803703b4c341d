// Entries of reward groups.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_reward_data {
  int OrderId = 0;
  /// The group the entry belongs to.
  int RewardId = 0;
  int RewardType = 0;
  /// 1 an item (`ItemId` its number), 2 an equipment piece, 3 a hero.
  int ItemType = 0;
  std::string ItemId;
  int ItemQuality = 0;
  int ItemMinNum = 0;
  int ItemMaxNum = 0;
  int DropRate = 0;
  FIELDS(OrderId, RewardId, RewardType, ItemType, ItemId, ItemQuality, ItemMinNum, ItemMaxNum, DropRate)

  static baseTable<static_reward_data> Tables;
};

}  // namespace game::Template
