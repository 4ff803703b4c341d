// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_patrol_data {
  int OrderId = 0;
  int LevelPassed = 0;
  int LevelChallenge = 0;
  int PatrolGold = 0;
  int PatrolExp = 0;
  int RandomPaper = 0;
  int RandomGear = 0;
  FIELDS(OrderId, LevelPassed, LevelChallenge, PatrolGold, PatrolExp, RandomPaper, RandomGear)

  static baseTable<static_patrol_data> Tables;
};

}  // namespace game::Template
