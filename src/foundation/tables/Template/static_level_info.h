// Story levels.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// Levels are found by `OrderId`; `HeroId` is text, like `CharacterId` in
// `static_character_attribute`, and does not fit that table's integer key.
struct static_level_info {
  int OrderId = 0;
  int LevelId = 0;
  std::string Name;
  int EnergyCost = 0;
  std::string HeroId;
  int HeroQuality = 0;
  int HeroLevel = 0;
  FIELDS(OrderId, LevelId, Name, EnergyCost, HeroId, HeroQuality, HeroLevel)

  static baseTable<static_level_info> Tables;
};

}  // namespace game::Template
