// Month cards.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// Pairs integer bonuses such as `PatrolBonus` with a text column of the same name plus `Desc`. The
// two are decoded separately, so changing a number leaves its text as it was. Cards are found by
// `OrderId`, not by `Id`.
struct static_monthcard_data {
  int OrderId = 0;
  int Id = 0;
  std::string Google;
  std::string Ios;
  std::string ShowPrice;
  int PurchaseDiamond = 0;
  int DailyDiamond = 0;
  int PatrolBonus = 0;
  std::string PatrolBonusDesc;
  int PatrolTimes = 0;
  std::string PatrolTimesDesc;
  int EnergyBonus = 0;
  std::string EnergyBonusDesc;
  int AdFree = 0;
  std::string AdFreeDesc;
  FIELDS(OrderId, Id, Google, Ios, ShowPrice, PurchaseDiamond, DailyDiamond, PatrolBonus, PatrolBonusDesc, PatrolTimes,
         PatrolTimesDesc, EnergyBonus, EnergyBonusDesc, AdFree, AdFreeDesc)

  static baseTable<static_monthcard_data> Tables;
};

}  // namespace game::Template
