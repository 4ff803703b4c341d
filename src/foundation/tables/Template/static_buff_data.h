// Battle buff cards (ids beginning with F).
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_buff_data {
  int OrderId = 0;
  int IsShow = 0;
  int Star = 0;
  std::string WeaponId;
  std::string Name;
  std::string Desc;
  std::string EnglishName;
  std::string ChineseName;
  int Quality = 0;
  std::string Skill;
  std::string Attribute;
  int IconID = 0;
  int Filter = 0;
  /// The weapon ids this buff evolves, joined by '|'.
  std::string Formula;
  FIELDS(OrderId, IsShow, Star, WeaponId, Name, Desc, EnglishName, ChineseName, Quality, Skill, Attribute, IconID,
         Filter, Formula)

  static baseTable<static_buff_data> Tables;
};

}  // namespace game::Template
