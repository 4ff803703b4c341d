/*
 * Resets the shared upgrade levels for a fight, passes attack-speed changes on to the hero manager
 * and turns weapon numbers into names. The hero totals are read from `PlayerData` at every call,
 * so no copy can go stale.
 */
#include "foundation/state/glabol_data.h"

#include <fmt/core.h>

#include "battle/heroes/hero_manager.h"
#include "foundation/state/player_data.h"

namespace game {

int GlabolData::HP() { return PlayerData::HP; }
int GlabolData::ATK() { return PlayerData::ATK; }

void GlabolData::RefreshData() {
  BulletScale = 0;
  BulletSpdPlus = 0;
  ReductionDmg = 0;
  ExpPlus = 0;
  HpRegen = 0;
  MoveSpeedLv = 0;
  // Written directly, so the hero manager is not told of this reset.
  MoreAckSpdLv = 0;
  MoreDmgLv = 0;
  MoreDmgPer = 0.f;
  InHexCheck = false;
  MagnetLv = 0;
}

void GlabolData::BulletCDLevel(int lv) {
  if (lv == MoreAckSpdLv) return;
  MoreAckSpdLv = lv;
  HeroManager::Instance->TotalManaChange();
}

std::string GlabolData::GetWeaponNameByWeaponId(int weaponID) {
  if ((weaponID >= 1 && weaponID <= 11) || weaponID == 15 || weaponID == 16) return fmt::format("W{:03}", weaponID);
  // The hundred is taken off: 105 gives "J005".
  if (weaponID >= 101 && weaponID <= 109) return fmt::format("J{:03}", weaponID - 100);
  return {};
}

}  // namespace game
