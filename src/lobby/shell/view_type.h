// The lobby's full-screen views, by the number the tab bar and the side buttons open them with.
#pragma once

namespace game {

enum class ViewType {
  Shop = 0,
  Equip = 1,
  Battle = 2,
  Base = 3,
  Function = 4,
  Role = 5,
  EquipSyn = 6,
  RoleSyn = 7,
  AniSyn = 8,
  GrowthFund = 9,
  Challenge = 10,
  Elite = 11,
  MainTalent = 12,
  Museum = 13,
  LayoutTreasure = 14,
  MonthlyCard = 15,
  DailyDeal = 16,
  RoleMap = 17,
};

}  // namespace game
