// The director's records of a level's wave script: a round of a story or gold battle, a round of a boss rush, a
// spawn path, and the special type a spawned monster carries.
#pragma once

#include <vector>

#include "foundation/tables/Template/level_director_row.h"
#include "foundation/tables/Template/static_boss_line.h"
#include "foundation/tables/Template/static_path_data.h"

namespace game {

/// One row of a story or gold wave script. Built once at battle start and only read afterwards.
struct LogKeeper {
  /// Seconds of the battle clock.
  int KeepTime = 0;
  /// Batches stop spawning once this many monsters were made in the row.
  int Budget = 0;
  /// Path ids; the row uses one, drawn at random.
  std::vector<int> screenPlay;
  /// Monster ids; each batch draws one.
  std::vector<int> EnemyIDs;
  /// 0 ordinary, -1 a big wave, 1 or more the boss id of a boss row.
  int eventWave = 0;
  /// Prizes of the treasure chest placed at the row start; 0 for none.
  int rogueSpin = 0;
  int specialType = 0;
  int speicalMonsterId = 0;
  int specialNum = 0;
  int eliteId = 0;
  int eliteNum = 0;
  /// 0 none, 1 one trap, 2 five small traps over time, 3 two small traps beside the hero.
  int trapID = 0;
  float monsterStrength = 0.f;

  static constexpr int kBigWave = -1;
  bool IsBossRow() const { return eventWave >= 1; }
  bool IsBigWave() const { return eventWave == kBigWave; }
};

/// One round of a boss rush.
struct LogKeeperBossRunsh {
  /// Not filled.
  int CurWave = 0;
  int StoryID = 0;
  int Boss1ID = 0;
  /// 0 for a round of one boss.
  int Boss2ID = 0;
  /// Seconds between two minion waves.
  int AppearTime = 0;
  int MonsterID = 0;
  int MonsterNum = 0;
  int EliteID = 0;
  int EliteNum = 0;
  float monsterStrength = 0.f;
};

/// One spawn path. Ids 20 (a ring around the hero) and 21 (two lines) have fixed formations.
struct PathBase {
  int ThemeID = 0;
  /// Seconds between two batches.
  float perSecond = 0.f;
  /// Monsters per batch.
  int monsterNum = 0;

  static constexpr int kRing = 20;
  static constexpr int kLines = 21;
};

/// What a spawned monster is told of its special kind; zeros for a batch monster.
struct SpecialData {
  int specialType = 0;
  int specialId = 0;
  int specialNum = 0;
};

/// Throws an engine error when a number text does not parse.
LogKeeper MapRow(const Template::LevelDirectorRow& row);
LogKeeperBossRunsh MapRound(const Template::static_boss_line& row);
PathBase MapPath(const Template::static_path_data& row);

}  // namespace game
