// Equipment stat formulas by type and quality.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_upgrade_data {
  int OrderId = 0;
  /// The equipment slot (`EquipType`).
  int Code = 0;
  /// The quality (`QualityType`) this row is for, despite the name.
  int CharacterId = 0;
  std::string QualityDesc;
  int BaseAtk = 0;
  int UpgradeATK = 0;
  int EvolveATK = 0;
  int BaseHp = 0;
  int UpgradeHp = 0;
  int EvolveHp = 0;
  int LevelCap = 0;
  FIELDS(OrderId, Code, CharacterId, QualityDesc, BaseAtk, UpgradeATK, EvolveATK, BaseHp, UpgradeHp, EvolveHp, LevelCap)

  static baseTable<static_upgrade_data> Tables;
};

}  // namespace game::Template
