#include "battle/director/level_manager.h"

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle/entities/spawner.h"
#include "battle/ui/ui_manager.h"
#include "engine/render/drawable.h"
#include "engine/scene/behaviour_type.h"
#include "foundation/logging/game_debug.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/reconnection_data.h"
#include "foundation/tables/Template/static_path_data.h"

namespace game {

REGISTER_BEHAVIOUR(LevelManager);

namespace {
constexpr float kSnapshotFirstDelay = 2.f;
constexpr float kSnapshotPeriod = 1.f;
}  // namespace

void LevelManager::OnCreate() {
  Instance = this;
  ReConnectTimes = ReconnectionData::GetValue(ReconnectEnum::ReConnectTimes);
  if (GlabolData::CurMapKind == kBossRushKind) {
    // A boss rush always starts afresh and writes no snapshot.
    ReconnectionData::CancleReconnect();
    return;
  }
  CallEvery("reconnect", kSnapshotFirstDelay, kSnapshotPeriod, &LevelManager::reconnect);
}

void LevelManager::reconnect() {
  // The first row is replayed anyway, so a battle interrupted there starts afresh.
  if (curIndex != 0 && GameManager::Instance) GameManager::Instance->AutoSave(ReConnectTimes);
}

void LevelManager::InitLogKeepers() {
  if (Spawner::Instance) Spawner::Instance->CurMonsterNumber = 0;
  distPlus = 0.f;
  curNum = 0;
  BossIndex = 0;
  if (const auto* camera = engine::render::MainCamera()) curCameraSize = camera->orthographicSize;
  isWaving = false;
  wavingIndex = 0;
  logKeepers.clear();
  paths.clear();
  keepPlay = keepRefresh = true;
  for (const auto& row : Template::static_path_data::Tables) paths[row.OrderId] = MapPath(row);
  initGameMap();
  DropUnusableSnapshot();
  if (ReconnectionData::ChooseReconnect()) BossIndex = ReconnectionData::GetValue(ReconnectEnum::ReBossIndex);
}

void LevelManager::DropUnusableSnapshot() {
  if (!ReconnectionData::ChooseReconnect()) return;
  // A snapshot from another build of the tables, or a damaged one, could point past the rows: such a battle starts
  // afresh instead.
  const int wave = ReconnectionData::GetValue(ReconnectEnum::ReCurWave);
  const int waves = ReconnectionData::GetValue(ReconnectEnum::ReWavingIndex);
  const int bosses = ReconnectionData::GetValue(ReconnectEnum::ReBossIndex);
  const bool usable = wave >= 0 && wave < static_cast<int>(logKeepers.size()) && waves >= 0 &&
                      waves <= static_cast<int>(distPlusTimes.size()) && bosses >= 0 && bosses < kBossesToWin;
  if (!usable) {
    engine::LogWarning("the battle snapshot does not fit this level; the battle starts afresh");
    ReconnectionData::CancleReconnect();
  }
}

void LevelManager::FightBegin() {
  if (ReconnectionData::ChooseReconnect()) {
    const int wave = ReconnectionData::GetValue(ReconnectEnum::ReCurWave);
    if (wave != 0) {
      // The clock restarts at the nominal start second of the resumed row.
      int started = 0;
      for (int i = 0; i < wave; ++i) started += logKeepers[static_cast<std::size_t>(i)].KeepTime;
      UIManager::Instance->passTime = started;
      curIndex = wave;
      curLv = wave;
      passSeconds = started;
      roundKeepTime = logKeepers[static_cast<std::size_t>(wave - 1)].KeepTime;
    }
    cameraPlusIndex = ReconnectionData::GetValue(ReconnectEnum::ReWavingIndex);
    if (auto* camera = engine::render::MainCamera()) {
      camera->orthographicSize += 0.8f * static_cast<float>(cameraPlusIndex);
    }
    wavingIndex = cameraPlusIndex;
  } else {
    curLv = 0;
  }
  if (GlabolData::CurMapKind == kBossRushKind) {
    BeginBossRusn();
  } else {
    BeginPlay();
  }
}

void LevelManager::LaunchClock() { CallEvery("secondClock", 0.f, 1.f, &LevelManager::secondClock); }

void LevelManager::secondClock() {
  if (isBossFight) return;
  if (UIManager::Instance->passTime - passSeconds >= roundKeepTime) {
    // The running batch finishes its wait; the next `playThisTurn` moves on to the next row.
    curNum = 0;
    keepPlay = false;
    keepRefresh = true;
    passSeconds += roundKeepTime;
  } else if (curNum >= roundMaxNumber) {
    // Tested once a second, so a batch may overshoot the budget.
    keepRefresh = false;
  }
}

void LevelManager::StopAllTimers() { CancelAll(); }

}  // namespace game
