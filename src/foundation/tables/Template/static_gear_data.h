// Equipment pieces.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// Holds one equipment piece per row under the integer `OrderId`; `WeaponId` is text and cannot
// serve as that key. Each colour from `GreenSkill` to `RedSkill` has its own column, so picking a
// skill means picking a member.
struct static_gear_data {
  int OrderId = 0;
  std::string WeaponId;
  std::string Name;
  std::string ChineseName;
  std::string Desc;
  std::string ChineseDESC;
  int Type = 0;
  int Artifact = 0;
  int GreenSkill = 0;
  int BlueSkill = 0;
  int PurpleSkill = 0;
  int GoldSkill = 0;
  int RedSkill = 0;
  std::string ImageId;
  int Paper = 0;
  FIELDS(OrderId, WeaponId, Name, ChineseName, Desc, ChineseDESC, Type, Artifact, GreenSkill, BlueSkill, PurpleSkill,
         GoldSkill, RedSkill, ImageId, Paper)

  static baseTable<static_gear_data> Tables;
};

}  // namespace game::Template
