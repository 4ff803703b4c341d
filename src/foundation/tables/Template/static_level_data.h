// Challenge and elite levels.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_level_data {
  int OrderId = 0;
  int LevelId = 0;
  /// 2 a gold level, 3 an elite level.
  int Type = 0;
  int Difficulty = 0;
  std::string GoldNum;
  std::string KillNum;
  int RewardBoss1 = 0;
  int RewardBoss2 = 0;
  int RewardBoss3 = 0;
  int RewardComplete = 0;
  std::string BfEnvironment;
  /// The chapter of an elite group, as decimal text.
  std::string UnlockLevel;
  std::string UnlockDesc;
  FIELDS(OrderId, LevelId, Type, Difficulty, GoldNum, KillNum, RewardBoss1, RewardBoss2, RewardBoss3, RewardComplete,
         BfEnvironment, UnlockLevel, UnlockDesc)

  static baseTable<static_level_data> Tables;
};

}  // namespace game::Template
