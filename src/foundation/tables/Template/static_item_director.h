// Gem and box drops over battle time.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_item_director {
  int OrderId = 0;
  std::string Time;
  /// Stone1 to Stone4 are the experience of gem kinds 1 to 4.
  int Stone1 = 0;
  int Stone2 = 0;
  int Stone3 = 0;
  int Stone4 = 0;
  std::string NormalMonsterDropRate;
  std::string NormalGreenStone;
  std::string NormalbigGreenStone;
  std::string NormalBlueStone;
  int EliteMonsterDropRate = 0;
  int NormalYellowStone = 0;
  std::string BoxDropNum;
  std::string BoxDropType;
  std::string BoxDropRate;
  FIELDS(OrderId, Time, Stone1, Stone2, Stone3, Stone4, NormalMonsterDropRate, NormalGreenStone, NormalbigGreenStone,
         NormalBlueStone, EliteMonsterDropRate, NormalYellowStone, BoxDropNum, BoxDropType, BoxDropRate)

  static baseTable<static_item_director> Tables;
};

}  // namespace game::Template
