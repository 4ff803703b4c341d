// Bosses.
#pragma once

#include <string>

#include "foundation/tables/Template/enemy_columns.h"
#include "foundation/tables/base_table.h"

namespace game::Template {

// Passes itself to the base, whose `VisitFields` casts back to this type to reach `VisitHead`.
struct static_boss_attribute : EnemyColumns<static_boss_attribute> {
  int OrderId = 0;
  std::string CharacterId;
  std::string Name;
  /// The title of the boss's health bar.
  std::string EnglishName;
  std::string ChineseName;
  int Type = 0;
  int Ad = 0;
  std::string LevelAdd;
  int Hp = 0;
  int HpAdd = 0;
  int Dph = 0;
  // These eleven columns are visited before the shared ones, so `DphAdd` comes twelfth; the order
  // must stay that of the file.
  TABLE_COLUMNS(VisitHead, OrderId, CharacterId, Name, EnglishName, ChineseName, Type, Ad, LevelAdd, Hp, HpAdd, Dph)

  static baseTable<static_boss_attribute> Tables;
};

}  // namespace game::Template
