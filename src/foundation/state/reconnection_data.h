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

/// One save of a running battle: what the director writes every second.
struct ReconnectSnapshot {
  int ReLevel = 0;
  int ReMapKind = 0;
  /// Runs of this battle that have saved, this one included.
  int ReConnectTimes = 0;
  int ReTime = 0;
  int ReCurWave = 0;
  int ReEnemyDeadCount = 0;
  int ReHeroLevel = 0;
  int ReCurHp = 0;
  int ReCurExp = 0;
  int ReNextExp = 0;
  int ReMonsterLevel = 0;
  /// 0 while the skill runs.
  int ReCurEnergy = 0;
  int ReIsInBossFight = 0;
  int ReKillBossTimes = 0;
  int ReBossIndex = 0;
  std::string ReRWeapons;
  int ReWavingIndex = 0;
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
  /// Marks a snapshot waiting and writes its values, `ReConnect` first and the weapons near the end, so that a
  /// process killed between two writes leaves the older values of the later keys.
  static void Save(const ReconnectSnapshot& snapshot);

  /// The owned weapons, then the buffs, as "id-level-damage:" entries.
  static std::string WeaponsText(const std::vector<LvupItem>& weapons, const std::vector<LvupItem>& buffs);
  /// Reads that text back: "J" and "W" entries into `weapons` with their damage, "F" entries into `buffs` with
  /// none. A piece whose parts are missing or not integers is skipped, as is any other first letter.
  static void ReadWeapons(std::string_view text, std::vector<LvupItem>& weapons, std::vector<LvupItem>& buffs);
};

}  // namespace game
