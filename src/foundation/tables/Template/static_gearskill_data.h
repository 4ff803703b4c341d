// Gear skills.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_gearskill_data {
  int OrderId = 0;
  std::string SkillDesc;
  std::string SkillShortDESC;
  std::string SkillLongDESC;
  int SkillType = 0;
  int EffectType = 0;
  int ExtraType1 = 0;
  int Param1 = 0;
  int Param2 = 0;
  std::string Param3;
  std::string Param4;
  FIELDS(OrderId, SkillDesc, SkillShortDESC, SkillLongDESC, SkillType, EffectType, ExtraType1, Param1, Param2, Param3,
         Param4)

  /// Battle abilities have keys from 1, gear skills from 2001; they are read by key alone, so the keys may skip.
  static constexpr bool kKeysMaySkip = true;
  static baseTable<static_gearskill_data> Tables;
};

}  // namespace game::Template
