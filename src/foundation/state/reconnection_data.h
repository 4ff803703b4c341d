// The snapshot from which an interrupted battle resumes: one device preference per value, saved every second while
// a story or gold battle runs. Preferences reach the disk within a second, so a killed game keeps it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ui/lvup_item.h"

namespace game {

/// The preference key of each value is its name as written here.
enum class ReconnectEnum : std::int32_t {
  ReConnect,
  ReConnectTimes,
  ReLevel,
  ReMapKind,
  ReHeroLevel,
  ReMonsterLevel,
  ReCurHp,
  ReCurExp,
  ReNextExp,
  ReCurEnergy,
  ReIsInBossFight,
  ReBossIndex,
  ReTime,
  ReCurWave,
  ReEnemyDeadCount,
  ReKillBossTimes,
  ReRWeapons,
  ReIsWaving,
  ReWavingIndex,
};

class ReconnectionData {
 public:
  /// A battle resumes at most this many times: the run that saves this count is not offered again.
  static constexpr int kMaxRuns = 4;

  static std::string_view KeyOf(ReconnectEnum value);

  /// 0 when absent.
  static int GetValue(ReconnectEnum reconnectEnum);
  /// Empty when absent.
  static std::string GetValueString(ReconnectEnum reconnectEnum);
  static void SetValue(ReconnectEnum reconnectEnum, int val);
  static void SetValueString(ReconnectEnum reconnectEnum, std::string_view val);

  /// Whether this battle resumes the snapshot: only a story battle does, so a gold battle starts afresh.
  static bool ChooseReconnect();
  /// Drops the snapshot; the other keys keep their stale values, which `ReConnect` 0 disowns.
  static void CancleReconnect();

  /// The owned weapons, then the buffs, as "id-level-damage:" entries.
  static std::string WeaponsText(const std::vector<LvupItem>& weapons, const std::vector<LvupItem>& buffs);
  /// Reads that text back: "J" and "W" entries into `weapons` with their damage, "F" entries into `buffs` with
  /// none. A piece whose parts are missing or not integers is skipped, as is any other first letter.
  static void ReadWeapons(std::string_view text, std::vector<LvupItem>& weapons, std::vector<LvupItem>& buffs);
};

}  // namespace game
