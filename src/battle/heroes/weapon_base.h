// The record of the hero's main weapon: its level, table damage and cooldown.
#pragma once

namespace game {

struct WeaponBase {
  WeaponBase(int curLv, int weaponId, int dmgBase, int dmgPlus, float rate, float cd, bool repel)
      : curLv(curLv),
        weaponId(weaponId),
        dmgBase(dmgBase),
        dmgPlus(dmgPlus),
        rate(rate),
        cd(cd),
        repel(repel),
        dmg(dmgBase + dmgPlus * (curLv - 1)) {}

  float CD() const { return cd; }
  float ID() const { return static_cast<float>(weaponId); }
  int DMG() const { return dmg; }
  int BaseDmg() const { return dmgBase; }

  int curLv;
  /// A key of `static_weapon_attribute`.
  int weaponId;
  /// Damage at level 1, and added per level.
  int dmgBase;
  int dmgPlus;
  float rate;
  /// Seconds.
  float cd;
  /// Pushes enemies back.
  bool repel;
  /// Damage at `curLv`.
  int dmg;
};

}  // namespace game
