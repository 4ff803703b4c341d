// The director's side of the boss rows and of the boss rush: counting bosses, the rush's rounds and minion waves,
// and the experience a rush boss pays out as it loses health.
#include <exception>
#include <optional>

#include "battle/director/game_manager.h"
#include "battle/director/level_manager.h"
#include "battle/director/monster_stats.h"
#include "battle/ui/boss_rush_ui_data.h"
#include "battle/ui/ui_manager.h"
#include "engine/render/drawable.h"
#include "foundation/logging/game_debug.h"

namespace game {

namespace {
constexpr float kRushCameraSize = 6.f;
constexpr float kFirstRushRoundDelay = 1.f;
constexpr float kNextRushRoundDelay = 5.f;
constexpr float kFirstMinionDelay = 3.f;
}  // namespace

void LevelManager::OnBossDead() {
  isBossFight = false;
  ++BossIndex;
  GameDebug::LogShowy(fmt::format("BossIndex:{}", BossIndex), LogKind::MainThread);
  // A gold script may end in a boss row: there is no row after it, and the battle is won.
  if (BossIndex == kBossesToWin || curIndex + 1 >= static_cast<int>(logKeepers.size())) {
    StopAllTimers();
    GameManager::Instance->GameFinish();
    return;
  }
  specialOneTime = eliteOneTime = true;
  ++curIndex;
  BeginPlay();
}

void LevelManager::BeginBossRusn() {
  UIManager::Instance->InsFenceBossRush();
  StartRoutine(refreshRushRound(kFirstRushRoundDelay));
  if (auto* camera = engine::render::MainCamera()) camera->orthographicSize = kRushCameraSize;
}

engine::Routine LevelManager::refreshRushRound(float dTime) {
  co_await engine::WaitSeconds(dTime);
  GameDebug::LogShowy(fmt::format("当前生成第{}波boss战", curIndex + 1), LogKind::MainThread);
  logKeeperBossRush = logKeeperBossRunshes.at(static_cast<std::size_t>(curIndex));
  BossGet.clear();
  std::vector<BossRushUIData> bosses;
  bosses.push_back(
      {.bossID = logKeeperBossRush.Boss1ID, .strength = logKeeperBossRush.monsterStrength, .waveID = curIndex});
  BossGet[0] = std::vector<bool>(static_cast<std::size_t>(splitNum), false);
  if (logKeeperBossRush.Boss2ID != 0) {
    bosses.push_back(
        {.bossID = logKeeperBossRush.Boss2ID, .strength = logKeeperBossRush.monsterStrength, .waveID = curIndex});
    BossGet[1] = std::vector<bool>(static_cast<std::size_t>(splitNum), false);
  }
  insBossNum = static_cast<int>(bosses.size());
  curTotalExps = exps.at(static_cast<std::size_t>(BossIndex));
  perWaveExps = curTotalExps / splitNum;
  UIManager::Instance->BossAppearUIForRush(bosses);
}

void LevelManager::BeginInsMonstersForRush() {
  CallAfter("insMonsters", kFirstMinionDelay, &LevelManager::insMonsters);
}

void LevelManager::insMonsters() {
  const LogKeeperBossRunsh& round = logKeeperBossRush;
  if (round.MonsterID != 0) insMonster(round.MonsterID, round.MonsterNum, round.monsterStrength);
  if (round.EliteID != 0) insElite(round.EliteID, round.EliteNum, round.monsterStrength);
  // The waves go on, also empty ones, until the round is cleared.
  CallAfter("insMonsters", static_cast<float>(round.AppearTime), &LevelManager::insMonsters);
}

void LevelManager::insMonster(int monsterID, int monsterNum, float monsterStrength) {
  if (monsterNum <= 0) return;
  // Rush minions walk with the story cells in every battle type. Read inside the guard, like each spawn.
  std::optional<MonsterStats> stats;
  for (int i = 0; i < monsterNum; ++i) {
    try {
      if (!stats) stats = MonsterStats::Make(monsterID, curLv, /*lateHealth=*/false, /*storyCells=*/true);
      stats->Spawn(GetBossRushPoint(), monsterStrength, 0);
    } catch (const std::exception& error) {
      GameDebug::LogError(fmt::format("e:{}", error.what()));
    }
  }
}

bool LevelManager::ClearAllBoss() {
  ++killBossNum;
  if (killBossNum != insBossNum) return false;
  insBossNum = killBossNum = 0;
  Cancel("insMonsters");
  return true;
}

void LevelManager::OnBossDeadForRush() {
  Cancel("insMonsters");
  ++BossIndex;
  GameDebug::LogShowy(fmt::format("BossIndex:{}", BossIndex), LogKind::MainThread);
  if (BossIndex == kBossesToWin) {
    StopAllTimers();
    GameManager::Instance->GameFinish();
    return;
  }
  ++curIndex;
  StartRoutine(refreshRushRound(kNextRushRoundDelay));
}

int LevelManager::GiveStones(int curHp, int maxHp, int bossIndex) {
  const float share = static_cast<float>(curHp) / static_cast<float>(maxHp);
  // Slices still unpaid when the boss reaches 0 are never paid.
  if (share <= 0.f) return 0;
  const int lost = splitNum - static_cast<int>(share * 100.f);
  if (lost <= 0) return 0;
  std::vector<bool>& paid = BossGet[bossIndex];
  paid.resize(static_cast<std::size_t>(splitNum), false);
  int owed = 0;
  for (int i = 0; i < lost && i < splitNum; ++i) {
    if (paid[static_cast<std::size_t>(i)]) continue;
    paid[static_cast<std::size_t>(i)] = true;
    owed += perWaveExps;
  }
  return owed;
}

int LevelManager::GetBossIndex(int bossID) const { return bossID == logKeeperBossRush.Boss1ID ? 0 : 1; }

}  // namespace game
