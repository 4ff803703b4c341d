// Battle-wide settings and counters that many parts of a battle read without passing them around: which battle is
// played, its difficulty, and the levels of the upgrades that level-up cards raise. They live for the whole run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// The kinds of battle: the values of `GlabolData::CurMapKind` and the game types of the server's battle calls.
namespace BattleKind {
inline constexpr int kStory = 1;
inline constexpr int kGold = 2;
/// The elite challenge, a rush of bosses.
inline constexpr int kBossRush = 3;
}  // namespace BattleKind

class GlabolData {
 public:
  /// The spawner makes a monster only while fewer are alive.
  static constexpr int MaxMonsterNumber = 1500;
  /// Flat damage added to the hero's weapon; nothing sets it.
  static inline int TESTHIGHDMG = 0;

  // Upgrade levels: each is a buff card's level, zeroed when a fight begins.
  /// F001, projectile size.
  static inline int BulletScale = 0;
  /// F003, projectile speed.
  static inline int BulletSpdPlus = 0;
  /// F004, damage taken.
  static inline int ReductionDmg = 0;
  /// F005, experience gained.
  static inline int ExpPlus = 0;
  /// F006, health regeneration.
  static inline int HpRegen = 0;
  /// F008, move speed.
  static inline int MoveSpeedLv = 0;
  /// F002 and F009, attack speed: the main weapon's cooldown and the passive weapons' timers.
  static inline int MoreAckSpdLv = 0;
  /// F010, damage.
  static inline int MoreDmgLv = 0;
  /// Extra damage factor; the hero adds 0.5 at half health or less while it has the double-sword ability.
  static inline float MoreDmgPer = 0.f;
  /// Set by the seventh boss kind's rage attack.
  static inline bool InHexCheck = false;
  /// F011, pickup magnet.
  static inline int MagnetLv = 0;

  /// The point the seventh boss kind stores at its rage show.
  static inline engine::Vec3 MirrorPos{};
  /// Set when the battle scene starts; carried over to the next battle until then.
  static inline float GlobalDifficulty = 1.f;
  /// Gear and talent skill ids, rebuilt in the lobby.
  static inline std::vector<int> WeaponSkillList;
  /// What a running battle returns to after a pause; nothing changes it.
  static inline float GameTimeScale = 1.f;
  /// A `BattleKind`, set by the lobby before a battle.
  static inline int CurMapKind = BattleKind::kStory;
  /// The level number of the battle.
  static inline int CurMapID = 1;
  static inline int Boss4State2Times = 0;
  static inline int Boss4State3Times = 0;
  static inline float Boss4FirstPosX = 0.f;
  /// The depth the sixth boss kind holds the hero at while it fights; 0 otherwise.
  static inline float OverrideZ = 0.f;

  /// The totals of the hero in use, computed in the lobby.
  static int HP();
  static int ATK();

  /// Zeroes the upgrade levels when a fight begins.
  static void RefreshData();
  /// A new attack-speed level shortens the main weapon's cooldown; the same level changes nothing.
  static void BulletCDLevel(int lv);
  /// "W001".."W011", "W015", "W016" and "J001".."J009"; empty for every other number.
  static std::string GetWeaponNameByWeaponId(int weaponID);
};

}  // namespace game
