// The rows of a story or gold battle: a row's start, its batches of monsters, and the move to the next row.
#include <exception>
#include <optional>

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle/director/level_manager.h"
#include "battle/director/monster_stats.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/logging/game_debug.h"
#include "foundation/state/glabol_data.h"

namespace game {

namespace {
/// From this clock second on, every row start raises the monster level.
constexpr int kLevelGrowthSecond = 120;
constexpr float kCameraGrowth = 0.8f;
constexpr float kWarningSeconds = 2.f;
constexpr float kCameraSeconds = 1.5f;
}  // namespace

void LevelManager::BeginPlay() {
  isWaving = false;
  specialOneTime = eliteOneTime = true;
  if (UIManager::Instance->passTime >= kLevelGrowthSecond) ++curLv;
  logKeeper = logKeepers[static_cast<std::size_t>(curIndex)];
  if (logKeeper.rogueSpin != 0) {
    const engine::Vec3 hero = HeroManager::POS();
    Spawner::Instance->SpawnTreasure(hero.x, hero.y + 0.5f, 0.f, logKeeper.rogueSpin);
  }
  insTrap(logKeeper.trapID);
  if (logKeeper.IsBossRow()) {
    // The interface's boss intro takes over until the boss is dead.
    isBossFight = true;
    UIManager::Instance->BossAppearUI(logKeeper.eventWave, logKeeper.monsterStrength);
    return;
  }
  roundMaxNumber = logKeeper.Budget;
  curPath = paths.at(engine::rng::Stream().Pick(logKeeper.screenPlay));
  keepPlay = keepRefresh = true;
  curNum = 0;
  if (logKeeper.IsBigWave()) return StartBigWave();
  if (logKeeper.speicalMonsterId != 0 && specialOneTime) {
    specialOneTime = false;
    insSpecial(logKeeper.specialType, logKeeper.speicalMonsterId, logKeeper.specialNum, logKeeper.monsterStrength);
  }
  if (logKeeper.eliteId != 0 && eliteOneTime) {
    eliteOneTime = false;
    insElite(logKeeper.eliteId, logKeeper.eliteNum, logKeeper.monsterStrength);
  }
  playThisTurn();
}

void LevelManager::StartBigWave() {
  isWaving = true;
  distPlus += distPlusTimes[static_cast<std::size_t>(cameraPlusIndex)];
  ++wavingIndex;
  auto* camera = engine::render::MainCamera();
  curCameraSize = (camera ? camera->orthographicSize : curCameraSize) + kCameraGrowth;
  ++cameraPlusIndex;
  UIManager::Instance->ControlWaring(true);
  // The warning shows for two seconds, the camera widens, and only then does the first batch come.
  engine::Ref<engine::render::SceneCamera> widened = camera;
  engine::tween::To(
      this, [widened] { return widened ? widened->orthographicSize : 0.f; },
      [widened](const float& size) {
        if (widened) widened->orthographicSize = size;
      },
      curCameraSize, kCameraSeconds)
      .Ease(engine::Ease::Linear)
      .Delay(kWarningSeconds)
      .OnStart(this,
               [] {
                 if (UIManager::Instance && UIManager::Instance->warningGO)
                   UIManager::Instance->warningGO->SetActive(false);
               })
      .OnComplete(this, &LevelManager::playThisTurn);
}

void LevelManager::playThisTurn() {
  const std::vector<int>& ids = logKeeper.EnemyIDs;
  const int id = ids.size() == 1 ? ids.front() : engine::rng::Stream().Pick(ids);
  if (keepPlay) {
    StartRoutine(ins(curPath.perSecond, id, curPath.monsterNum, logKeeper.KeepTime, 0, curPath.ThemeID,
                     logKeeper.monsterStrength));
    return;
  }
  const int rows = static_cast<int>(logKeepers.size());
  if (curIndex == rows) {
    GameDebug::LogShowy("拍摄完毕", LogKind::MainThread);
  } else if (curIndex + 1 == rows && GlabolData::CurMapKind == kGoldKind) {
    // A gold battle is won when its last row's time is up.
    GameDebug::LogShowy("金币关卡刷新完毕", LogKind::MainThread);
    GameManager::Instance->GameFinish();
  } else {
    ++curIndex;
    BeginPlay();
  }
}

engine::Routine LevelManager::ins(float waitTime, int monsterID, int monsterNum, int totalTime, int /*totalNum*/,
                                  int pathID, float monsterStrength) {
  roundKeepTime = totalTime;
  if (keepRefresh) {
    // Read inside the guard: a monster the table lacks fails each spawn, and the batch still waits and moves on.
    std::optional<MonsterStats> stats;
    for (int i = 0; i < monsterNum; ++i) {
      try {
        if (!stats) stats = MonsterStats::ForBatch(monsterID, curLv);
        const engine::Vec3 pos = pathID == PathBase::kRing    ? GetCirclePoint(i)
                                 : pathID == PathBase::kLines ? GetLinePoint(i)
                                                              : GetNormalPoint();
        stats->Spawn(pos, monsterStrength, /*specialType=*/0);
      } catch (const std::exception& error) {
        // A monster that cannot be made is counted all the same, and the batch goes on.
        GameDebug::LogError(fmt::format("e:{}", error.what()));
      }
      ++curNum;
    }
  }
  co_await engine::WaitSeconds(waitTime);
  playThisTurn();
}

}  // namespace game
