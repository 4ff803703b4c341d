// Battle weapons and hero main weapons per star level.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_weapon_attribute {
  int OrderId = 0;
  /// 1 to 6; 6 is the evolved form.
  int Star = 0;
  std::string WeaponId;
  std::string Name;
  std::string EnglishName;
  std::string ChineseName;
  int Quality = 0;
  int Dph = 0;
  int DphAdd = 0;
  int QuDphAdd = 0;
  int QuDphAddPlus = 0;
  /// The damage rate, as decimal text.
  std::string DpgRate;
  /// The damage growth per weapon level, as decimal text.
  std::string DpgMutiply;
  /// The cooldown in seconds, as decimal text.
  std::string CD;
  std::string ON;
  /// The speed of a thrown weapon, as decimal text.
  std::string MoveSpeed;
  int ColliderSize = 0;
  std::string Effect;
  std::string Desc;
  std::string LvUpDesc;
  std::string Skill;
  std::string SkillUpDesc;
  int PjId = 0;
  int IconID = 0;
  int CareerId = 0;
  int Filter = 0;
  /// The buff id that evolves this weapon.
  std::string Formula;
  FIELDS(OrderId, Star, WeaponId, Name, EnglishName, ChineseName, Quality, Dph, DphAdd, QuDphAdd, QuDphAddPlus, DpgRate,
         DpgMutiply, CD, ON, MoveSpeed, ColliderSize, Effect, Desc, LvUpDesc, Skill, SkillUpDesc, PjId, IconID,
         CareerId, Filter, Formula)

  static baseTable<static_weapon_attribute> Tables;
};

}  // namespace game::Template
