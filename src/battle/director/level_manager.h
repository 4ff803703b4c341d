// The battle's director. It plays the level's wave script row by row: each row is a round with its own length,
// spawn budget, monster kinds and spawn path, and optional specials, elites, a trap, a treasure chest, a big wave or
// a boss. It also runs the boss rush's rounds, widens the camera at big waves, ends a gold battle after its last row,
// ticks the battle snapshot every second and restores its own part of a resumed story battle.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/director/round_records.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace engine {
class Object;
}

namespace game {

class LevelManager : public engine::Behaviour {
 public:
  static constexpr int kBossRush = 0;
  static constexpr int kOpenMap = 1;
  /// The hero moves in a narrow vertical strip.
  static constexpr int kCorridorMap = 2;
  /// The corridor's walls stand this far either side of x 0: the hero, its thrown weapons, the spawns and a boss's
  /// fence all keep within them.
  static constexpr float kCorridorHalfWidth = 3.f;
  /// Bosses killed, or rush rounds cleared, that win the battle.
  static constexpr int kBossesToWin = 3;

  /// The battle's director, set when its object is created.
  static inline engine::Ref<LevelManager> Instance;

  // The row being played.
  /// Monsters made by the current row's batches.
  int curNum = 0;
  /// The current row's time is not over.
  bool keepPlay = true;
  /// The current row's batches may spawn.
  bool keepRefresh = true;
  /// The map object's id ("Maps/" + id).
  int mapId = 0;
  int curIndex = 0;
  /// The monster level: how often the per-level growth of monster health and damage applies.
  int curLv = 0;
  int mapKind = kOpenMap;
  /// Bosses killed (story and gold battles) or rush rounds cleared.
  int BossIndex = 0;
  bool isBossFight = false;
  /// The clock second at which the current row's time began.
  int passSeconds = 0;
  int roundKeepTime = 0;
  int roundMaxNumber = 0;
  std::vector<LogKeeper> logKeepers;
  std::map<int, PathBase> paths;
  LogKeeper logKeeper;
  PathBase curPath;

  // Big waves.
  bool isWaving = false;
  int wavingIndex = 0;
  /// Extra radius of the open map's spawn ring.
  float distPlus = 0.f;
  float curCameraSize = 4.f;
  bool specialOneTime = true;
  bool eliteOneTime = true;
  int cameraPlusIndex = 0;
  std::array<float, 6> distPlusTimes{2.f, 3.f, 4.f, 4.f, 4.f, 4.f};
  engine::Ref<engine::Object> bgGO;
  /// The resume count read from the snapshot at creation.
  int ReConnectTimes = 0;

  // The boss rush.
  std::vector<LogKeeperBossRunsh> logKeeperBossRunshes;
  LogKeeperBossRunsh logKeeperBossRush;
  int insBossNum = 0;
  int killBossNum = 0;
  /// Experience per boss of rush rounds 1, 2 and 3.
  std::array<int, 3> exps{2500, 5000, 10000};
  /// The boss actor's health factor in rush rounds 1, 2 and 3.
  std::array<float, 3> HpPlus{1.f, 2.5f, 4.5f};
  /// A rush boss pays its experience out in this many slices of health.
  int splitNum = 100;
  int curTotalExps = 0;
  int perWaveExps = 0;
  /// Per boss slot, the slices already paid.
  std::map<int, std::vector<bool>> BossGet;

  int CurIndex() const { return curIndex; }
  int MonsterLv() const { return curLv; }
  int MapKind() const { return mapKind; }
  bool IsInBossFight() const { return isBossFight; }
  const std::vector<LogKeeper>& LogKeepers() const { return logKeepers; }
  const std::vector<LogKeeperBossRunsh>& LogKeeperBossRunshes() const { return logKeeperBossRunshes; }
  bool IsWaving() const { return isWaving; }
  int WavingIndex() const { return wavingIndex; }
  float DistPlus() const { return distPlus; }

  // Rounds.
  void InitLogKeepers();
  void FightBegin();
  void LaunchClock();
  void BeginPlay();
  void playThisTurn();
  engine::Routine ins(float waitTime, int monsterID, int monsterNum, int totalTime, int totalNum, int pathID,
                      float monsterStrength);

  // Placement, specials, elites and traps.
  engine::Vec3 GetNormalPoint();
  engine::Vec3 GetBossRushPoint();
  engine::Vec3 GetCirclePoint(int index) const;
  engine::Vec3 GetLinePoint(int index) const;
  void insSpecial(int type, int monsterID, int monsterNum, float monsterStrength);
  void insElite(int monsterID, int monsterNum, float monsterStrength);
  void insTrap(int trapId);
  /// One summoned monster of the summoner boss.
  void InsPositionEnemy(engine::Vec3 pos);
  /// A coin burst where a monster of a gold battle died, one frame later.
  void InsCoin(engine::Vec3 beginPos);
  /// The main camera's visible height in world units; 10 without a camera.
  static float GetMaxDist();

  // Bosses and the boss rush.
  void OnBossDead();
  void OnBossDeadForRush();
  void BeginBossRusn();
  engine::Routine refreshRushRound(float dTime);
  void BeginInsMonstersForRush();
  /// A rush boss is gone for good; true when it was the round's last.
  bool ClearAllBoss();
  /// The experience a rush boss owes for the health it lost since the last call.
  int GiveStones(int curHp, int maxHp, int bossIndex);
  int GetBossIndex(int bossID) const;

 protected:
  void OnCreate() override;

 private:
  // Timer methods, called by name.
  void secondClock();
  void reconnect();
  void insMonsters();

  void initGameMap();
  void DropUnusableSnapshot();
  void mappingNormal();
  void mappingSpecial();
  void mappingBossRush();
  void StartBigWave();
  void insMonster(int monsterID, int monsterNum, float monsterStrength);
  void StopAllTimers();
  engine::Routine insSmallTrp(float delay, int index, float screenTop, int trapId);
  engine::Routine CoinAfterFrame(engine::Vec3 beginPos);
};

}  // namespace game
