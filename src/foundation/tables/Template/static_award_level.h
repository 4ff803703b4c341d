// Rewards and idle income per story level and chest.
#pragma once

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_award_level {
  int OrderId = 0;
  int Level = 0;
  /// The chest, 1 to 3; its row also gives the patrol income of that tier.
  int Sector = 0;
  int RewardId = 0;
  int RewardId1 = 0;
  int GoldPerMin = 0;
  int RewardId2 = 0;
  int ExpPerMin = 0;
  int EquipmentDrop = 0;
  int EquipmentDropInterval = 0;
  int PaperDrop = 0;
  int PaperDropInterval = 0;
  int PillDrop = 0;
  int PillDropInterval = 0;
  FIELDS(OrderId, Level, Sector, RewardId, RewardId1, GoldPerMin, RewardId2, ExpPerMin, EquipmentDrop,
         EquipmentDropInterval, PaperDrop, PaperDropInterval, PillDrop, PillDropInterval)

  static baseTable<static_award_level> Tables;
};

}  // namespace game::Template
