// Boss-rush line-ups.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_boss_line {
  int OrderId = 0;
  /// The boss-rush level the round belongs to.
  int StoryId = 0;
  int BossID1 = 0;
  int BossID2 = 0;
  int AppearTime = 0;
  int MonsterId = 0;
  int MonsterNum = 0;
  int EliteId = 0;
  /// Elites per minion wave.
  int EliterNum = 0;
  int MapId = 0;
  /// Strength factor of the round, as decimal text.
  std::string MonsterStrength;
  FIELDS(OrderId, StoryId, BossID1, BossID2, AppearTime, MonsterId, MonsterNum, EliteId, EliterNum, MapId,
         MonsterStrength)

  static baseTable<static_boss_line> Tables;
};

}  // namespace game::Template
