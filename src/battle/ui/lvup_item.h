// One weapon or buff held in a battle, which is also a level-up card candidate.
#pragma once

#include <string>

namespace game {

struct LvupItem {
  LvupItem(std::string weaponId, int lv, int totalDmg) : WeaponID(std::move(weaponId)), Lv(lv), TotalDmg(totalDmg) {}

  /// "J" and a number for the hero's own weapon, "W" for an extra weapon, "F" for a buff.
  std::string WeaponID;
  /// 0 not yet owned; weapons go to 6, buffs to 5.
  int Lv = 0;
  /// Damage credited to it in this battle.
  int TotalDmg = 0;

  void recordDmg(int damage) { TotalDmg += damage; }
};

}  // namespace game
