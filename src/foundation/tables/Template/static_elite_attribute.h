// Elites.
#pragma once

#include <string>

#include "foundation/tables/Template/enemy_columns.h"
#include "foundation/tables/base_table.h"

namespace game::Template {

// Lists its own columns, `OrderId` to `Dph`, under `VisitHead` instead of `FIELDS`, and passes
// itself to its base `EnemyColumns` as the template argument, so the base can reach the members of
// the derived row.
struct static_elite_attribute : EnemyColumns<static_elite_attribute> {
  int OrderId = 0;
  std::string CharacterId;
  std::string EnglishName;
  std::string ChineseName;
  int Type = 0;
  int Ad = 0;
  std::string LevelAdd;
  int Hp = 0;
  int HpAdd = 0;
  int Dph = 0;
  TABLE_COLUMNS(VisitHead, OrderId, CharacterId, EnglishName, ChineseName, Type, Ad, LevelAdd, Hp, HpAdd, Dph)

  static baseTable<static_elite_attribute> Tables;
};

}  // namespace game::Template
