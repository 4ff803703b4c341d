// Artifacts (museum items) per level.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_artifact_data {
  int OrderId = 0;
  std::string Id;
  std::string DESC;
  int Type = 0;
  int Default = 0;
  int Level = 0;
  /// A `TaskId` of `static_mission_data`.
  int MissionId = 0;
  std::string MissionDESC;
  int EffectType = 0;
  std::string EffectDESC;
  /// Empty for a level that cannot be raised.
  std::string UpgradeNum;
  FIELDS(OrderId, Id, DESC, Type, Default, Level, MissionId, MissionDESC, EffectType, EffectDESC, UpgradeNum)

  static baseTable<static_artifact_data> Tables;
};

}  // namespace game::Template
