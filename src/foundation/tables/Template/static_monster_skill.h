// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_monster_skill {
  int OrderId = 0;
  std::string CharacterId;
  std::string EnglishName;
  std::string Behavior1;
  std::string Behavior2;
  std::string Skill;
  std::string Hps;
  FIELDS(OrderId, CharacterId, EnglishName, Behavior1, Behavior2, Skill, Hps)

  static baseTable<static_monster_skill> Tables;
};

}  // namespace game::Template
