// The artifacts that strengthen battle weapons: the levels the account owns, and the kills each tracked weapon or
// buff makes in the current battle, which the battle result reports as artifact progress.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class MuseumData {
 public:
  /// The tracked weapons and buffs, parallel to their museum ids: a weapon's number, or 200 plus a buff's.
  static constexpr std::array<std::string_view, 19> weaponNames{"W001", "W002", "W003", "W004", "W006", "W007", "W008",
                                                                "W009", "W010", "W011", "W015", "W016", "F004", "F005",
                                                                "F006", "F008", "F009", "F010", "F011"};
  static constexpr std::array<int, 19> mIntsuseumIDs{1,  2,  3,   4,   6,   7,   8,   9,   10, 11,
                                                     15, 16, 204, 205, 206, 208, 209, 210, 211};
  /// The artifact of the attack-speed buff.
  static constexpr int kAttackSpeedArtifact = 209;
  /// The highest artifact level, which no battle advances.
  static constexpr int kTopLevel = 10;

  /// Kills in the current battle, by museum id.
  static inline std::map<int, int> MuseumWeaponExp;
  /// Owned artifact levels, by museum id.
  static inline std::map<int, int> MuseumWeaponLv;

  /// When the battle scene starts: every tracked id at 0 kills, and the levels of every owned artifact.
  static void InitMuseumData();
  /// One kill; 0 and untracked ids are ignored.
  static void AddMuseumExp(int museumID);
  static bool IsEquipt(int museumID);
  /// "targetType,kills|" for every artifact in use below the top level, in the account's order; absent, not
  /// empty, when none qualifies.
  static std::optional<std::string> GetExp();
  /// "W005" or, after taking 100 off, "F0.."; nothing calls it.
  static std::string MappingWeaponName(int museumID, bool isRWeapon);
};

}  // namespace game
