// Challenge and elite levels.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_level_data {
  int OrderId = 0;
  int LevelId = 0;
  int Type = 0;
  int Difficulty = 0;
  std::string GoldNum;
  std::string KillNum;
  int RewardBoss1 = 0;
  int RewardBoss2 = 0;
  int RewardBoss3 = 0;
  int RewardComplete = 0;
  std::string BfEnvironment;
  std::string UnlockLevel;
  std::string UnlockDesc;
  FIELDS(OrderId, LevelId, Type, Difficulty, GoldNum, KillNum, RewardBoss1, RewardBoss2, RewardBoss3, RewardComplete,
         BfEnvironment, UnlockLevel, UnlockDesc)

  static baseTable<static_level_data> Tables;
};

}  // namespace game::Template
