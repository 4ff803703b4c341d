/*
 * Starts a battle, keeps its kill count and takes it down again. The start is a chain: OnCreate
 * sets the difficulty, loadTab loads the tables, and its callback runs loadData, which prepares
 * the director and the hero before BeginFight starts the clock scale, interface and rounds. A
 * snapshot chosen for resuming changes the count and the director's starting row. Boss deaths pass
 * through here to the spawner, the interface and LevelManager, which decides whether the battle
 * goes on or is won.
 */
#include "battle/director/game_manager.h"

#include <fmt/core.h>

#include "battle/director/battle_kind.h"
#include "battle/director/camera_mover.h"
#include "battle/director/level_manager.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/game_boss_bar.h"
#include "battle/ui/ui_manager.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/logging/game_debug.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/museum_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/reconnection_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/tab_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(GameManager);

namespace {
/// One chance in a hundred that a kill heals, with the healing gear skill.
constexpr int kHealOdds = 100;
constexpr int kHealOnKill = 10;
/// Three chances in ten thousand that a kill drops meat, with the meat gear skill.
constexpr int kMeatOdds = 10000;
constexpr int kMeatChances = 3;
}  // namespace

// At level 2, if it is the newest, 3 losses give 0.9, 5 give 0.8 and 6 give 0.7; with 0 to 2 or
// more than 6 there is no new value. Above level 3, 4 losses give 0.9 and 5 or more give 0.85.
std::optional<float> GameManager::EasedDifficulty(int mapKind, int level, int newestLevel, int lossesInARow) {
  // Only the newest story level eases, and only after losses in a row; every other battle is at full strength.
  if (mapKind != kStoryKind || level != newestLevel) return 1.f;
  const int d = lossesInARow;
  if (level <= 3) {
    if (d == 3) return 0.9f;
    if (d == 4 || d == 5) return 0.8f;
    if (d == 6) return 0.7f;
    return std::nullopt;
  }
  if (d == 4) return 0.9f;
  if (d >= 5) return 0.85f;
  return std::nullopt;
}

void GameManager::OnCreate() {
  // The state is static and outlives the scene, so an `Over` from the previous battle must be
  // overwritten here.
  GameStateProxy = GameState::Playing;
  Root = engine::scenes::Find("Root");
  // The previous battle's manager went with its scene, so a live one is a second copy in this scene.
  if (Instance && Instance.Get() != this) {
    object().Destroy();
    return;
  }
  Instance = this;
  spawner = Spawner::Instance;
  MuseumData::InitMuseumData();
  const std::optional<float> difficulty =
      EasedDifficulty(GlabolData::CurMapKind, GlabolData::CurMapID, PlayerData::LockLevelCount,
                      platform::preferences::GetInt("Difficulty", 0));
  // Without a new value the factor of the previous battle stays in force.
  if (difficulty) GlabolData::GlobalDifficulty = *difficulty;
  loadTab();
}

void GameManager::loadTab() {
  // The rest of the start waits for this callback, because loadData and the director read the
  // tables.
  TabManager::ThreadLoad({this, [this] { loadData(); }});
}

void GameManager::loadData() {
  GameDebug::LogShowy("加载表完毕", LogKind::MainThread);
  // Must come before BeginFight: it builds the rows that FightBegin indexes and cancels a snapshot
  // that does not fit them, so the resume test below already sees the final answer.
  LevelManager::Instance->InitLogKeepers();
  // The table keeps row 13 free and no battle fields it: a hero without a figure fights as the default hero.
  const int chosen = HeroManager::ChosenHero();
  const int hero = engine::resources::Has("template", fmt::format("Heroes/Hero{}", chosen)) ? chosen : kDefaultHero;
  HeroManager::Instance->InsHero(hero);
  // The hero's own row supplies the icon; without a row the icon is left as it is.
  if (const auto* row = Template::static_character_attribute::Tables.Find(hero)) {
    UIManager::Instance->SetHeroIcon(fmt::format("Icons/{}", row->CharacterId));
  }
  BeginFight();
}

void GameManager::BeginFight() {
  engine::game_time::SetScale(GlabolData::GameTimeScale);
  GlabolData::RefreshData();
  // The count is restored before the fight begins, so later kills add to the saved number.
  if (ReconnectionData::ChooseReconnect()) {
    enemyDeadNum = ReconnectionData::GetValue(ReconnectEnum::ReEnemyDeadCount);
    UIManager::Instance->EnemyDead(enemyDeadNum);
  } else {
    enemyDeadNum = 0;
  }
  UIManager::Instance->LaunchUILogic();
  LevelManager::Instance->FightBegin();
  if (SoundManager::Instance) SoundManager::Instance->SetCurLvBgm();
}

// Monsters removed by the game count as well, but only real kills can heal or drop meat.
void GameManager::EnemyDead(bool isDeadBySystem, engine::Vec3 pos) {
  if (!isDeadBySystem && HeroManager::Instance) {
    // The two draws are made apart, each with its own odds.
    HeroManager& heroes = *HeroManager::Instance;
    // The skill is tested first, so no number is drawn without it. The upper bound is exclusive:
    // the draw is 1 to 100 and only 1 heals.
    if (heroes.isSkill2002 && engine::rng::Int(1, kHealOdds + 1) <= 1 && heroes.HeroBaseProxy) {
      heroes.HeroBaseProxy->HpAdd(kHealOnKill);
    }
    // Draws 1 to 10000; 1, 2 and 3 drop the meat where the monster stood.
    if (heroes.isSkill2007 && engine::rng::Int(1, kMeatOdds + 1) <= kMeatChances && Spawner::Instance) {
      Spawner::Instance->SpawnMeat(pos.x, pos.y, 0.f);
    }
  }
  ++enemyDeadNum;
  if (UIManager::Instance) UIManager::Instance->EnemyDead(enemyDeadNum);
}

// The field is cleared first and the director told last, because LevelManager may start the next
// row at once and a later clearing could take its monsters away.
void GameManager::OnBossDead() {
  Spawner::Instance->ClearAllEnemies();
  UIManager::Instance->OnBossDead();
  if (JoystickMover* mover = CameraMover()) mover->CancleLimit();
  if (UIManager::Instance->GameBossBar) UIManager::Instance->GameBossBar->StopAni();
  LevelManager::Instance->OnBossDead();
}

// The fence is set up once for the whole rush, so it has to survive the clearing between rounds.
void GameManager::OnBossDeadForRush() {
  Spawner::Instance->ClearAllEnemiesWithoutFence();
  UIManager::Instance->OnBossDeadForRush();
  if (UIManager::Instance->GameBossBar) UIManager::Instance->GameBossBar->StopAni();
  LevelManager::Instance->OnBossDeadForRush();
}

void GameManager::GameFinish() { UIManager::Instance->CallGameWinWindow(); }

// Killing the tweens is global: it stops every running tween, not just those of the battle.
void GameManager::EndGame() {
  CleanAllObjects();
  engine::tween::KillAll();
}

void GameManager::CleanAllObjects() {
  if (Spawner::Instance) Spawner::Instance->ClearAllEntities();
  if (HeroManager::Instance) HeroManager::Instance->DestroyHero();
  if (UIManager::Instance) UIManager::Instance->ClearBoss();
  // Only a boss's death resets these, so a battle left in the middle of the sixth or seventh boss would carry them
  // into the next.
  GlabolData::OverrideZ = 0.f;
  GlabolData::InHexCheck = false;
}

void GameManager::RestartGame() {
  // The scale is not part of the scene, so it is put back by hand; BeginFight sets the battle's
  // own again.
  engine::game_time::SetScale(1.f);
  CleanAllObjects();
  resetGOs();
}

void GameManager::resetGOs() {
  // Tweens go before the scene is replaced, so none is left running on its objects.
  engine::tween::KillAll();
  engine::scenes::Load("Game");
}

void GameManager::AutoSave(int reTimes) {
  // Nothing is written once the battle is over or the hero has fallen, so a resume never starts
  // with a dead hero.
  if (GameStateProxy != GameState::Playing || !HeroManager::Instance || !HeroManager::Instance->HeroBaseProxy) return;
  const HeroBase& hero = *HeroManager::Instance->HeroBaseProxy;
  if (hero.CurHp() <= 0) return;
  const LevelManager& director = *LevelManager::Instance;
  // LevelManager passes the number it read at the start, so repeated saves do not add up: a battle
  // resumed with 1 writes 2 each time. A wave still under way is not counted: at index 3 it saves
  // 2, and the resume then widens the camera by 2 x 0.8.
  ReconnectionData::Save({.ReLevel = GlabolData::CurMapID,
                          .ReMapKind = GlabolData::CurMapKind,
                          .ReConnectTimes = reTimes + 1,
                          .ReTime = UIManager::Instance->passTime,
                          .ReCurWave = director.curIndex,
                          .ReEnemyDeadCount = enemyDeadNum,
                          .ReHeroLevel = hero.CurLv(),
                          .ReCurHp = hero.CurHp(),
                          .ReCurExp = hero.CurExp(),
                          .ReNextExp = hero.NextLvExp(),
                          .ReMonsterLevel = director.curLv,
                          .ReCurEnergy = hero.RecordEnergy(),
                          .ReIsInBossFight = director.isBossFight ? 1 : 0,
                          .ReKillBossTimes = UIManager::Instance->killBossTimes,
                          .ReBossIndex = director.BossIndex,
                          .ReRWeapons = HeroManager::Instance->GetOwnerWeaponData(),
                          .ReWavingIndex = director.isWaving ? director.wavingIndex - 1 : director.wavingIndex});
}

}  // namespace game
