// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_award_data {
  int OrderId = 0;
  std::string AwardName;
  std::string RewardId;
  std::string PaperClass;
  std::string HeroClass;
  std::string GearClass;
  std::string BoxClass;
  FIELDS(OrderId, AwardName, RewardId, PaperClass, HeroClass, GearClass, BoxClass)

  static baseTable<static_award_data> Tables;
};

}  // namespace game::Template
