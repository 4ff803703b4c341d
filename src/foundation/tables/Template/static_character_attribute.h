// Playable heroes.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_character_attribute {
  int OrderId = 0;
  std::string CharacterId;
  std::string Name;
  std::string ChineseName;
  int StoreId = 0;
  int RaceType = 0;
  int Tier = 0;
  int Hp = 0;
  int Dph = 0;
  int Crit = 0;
  /// Decimal text.
  std::string CritDamage;
  int SkillCost = 0;
  /// A key of `static_weapon_attribute`: the main weapon.
  int Weapon = 0;
  /// A key of `static_weapon_attribute`: the skill.
  int Skill = 0;
  int GreenSkill = 0;
  int BlueSkill = 0;
  int PurpleSkill = 0;
  int GoldSkill = 0;
  int RedSkill = 0;
  /// Decimal text.
  std::string MoveSpeed;
  /// The experience of the first battle level.
  int ExpLevel = 0;
  /// Decimal text.
  std::string ExpLevelPlus;
  int CharacterDieSfx = 0;
  int CharacterSpawnSfx = 0;
  /// The energy that launches the skill; `SkillCost` is not read.
  int SkillRecharge = 0;
  FIELDS(OrderId, CharacterId, Name, ChineseName, StoreId, RaceType, Tier, Hp, Dph, Crit, CritDamage, SkillCost, Weapon,
         Skill, GreenSkill, BlueSkill, PurpleSkill, GoldSkill, RedSkill, MoveSpeed, ExpLevel, ExpLevelPlus,
         CharacterDieSfx, CharacterSpawnSfx, SkillRecharge)

  static baseTable<static_character_attribute> Tables;
};

}  // namespace game::Template
