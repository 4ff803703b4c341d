// The battle scene's interface hub: the head-up display (clock, kill count, experience bar and level, skill-energy
// bar), the camera that follows the hero, the timed field items and altars, the queue of pausing panels (only one
// is open at a time), the shared open, close and press animations of the battle panels, and the staging of every
// boss fight: its warning, health bar, fenced arena and the boss itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ui/boss_rush_ui_data.h"
#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine
namespace engine::animation {
class ParticleSystem;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {
namespace account {
struct Reward;
}

class AltarPanel;
class BossBase;
class GameBossBar;
class LvupController;
class RewardPanel;

class UIManager : public engine::Behaviour {
 public:
  /// The battle's hub, set when its object is created.
  static inline engine::Ref<UIManager> Instance;

  engine::Ref<engine::ui::Button> pauseBtn;
  /// The kill count; its parent holds the kill-count group. Always a decimal count, read back by the results.
  engine::Ref<engine::ui::Text> deadText;
  engine::Ref<engine::ui::Image> expBar;
  engine::Ref<engine::ui::Image> manaBar;
  engine::Ref<engine::ui::Text> lvText;
  engine::Ref<engine::ui::Text> timeText;
  /// The boss's name over its health bar.
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::Object> pausePanelGO;
  engine::Ref<engine::Object> chancePanelGO;
  engine::Ref<LvupController> lvupGO;
  engine::Ref<engine::Object> occupationGO;
  engine::Ref<AltarPanel> altarGO;
  engine::Ref<engine::Object> gameoverGO;
  engine::Ref<engine::Object> gamewinGO;
  /// The big-wave warning.
  engine::Ref<engine::Object> warningGO;
  engine::Ref<engine::Object> bossHpGO;
  engine::Ref<engine::ui::Image> hpImage;
  /// Lags behind `hpImage` and catches up in the pauses of continuous damage.
  engine::Ref<engine::ui::Image> hpPreviewImage;
  engine::Ref<engine::animation::ParticleSystem> bossComingGO;
  engine::Ref<engine::Object> bossComingGO2;
  engine::Ref<RewardPanel> rewardPanel;
  /// The hero's bar, kept over the hero when the camera is clamped.
  engine::Ref<engine::Object> barGO;
  engine::Ref<engine::animation::ParticleSystem> bossAppearFx;
  std::vector<std::string> spriteQualityBg;
  std::vector<std::string> spriteEquipTypeIconBg;
  engine::Ref<game::GameBossBar> GameBossBar;
  engine::Ref<engine::Object> CanvasRect;
  engine::Ref<engine::Object> joystickScriptTrans;
  /// The edge markers pointing at the nearest magnet, chest and altar out of view.
  engine::Ref<engine::Object> TargetMagnetRect;
  engine::Ref<engine::Object> TargetTreasureRect;
  engine::Ref<engine::Object> TargetAltarRect;
  FIELDS(pauseBtn, deadText, expBar, manaBar, lvText, timeText, nameText, pausePanelGO, chancePanelGO, lvupGO,
         occupationGO, altarGO, gameoverGO, gamewinGO, warningGO, bossHpGO, hpImage, hpPreviewImage, bossComingGO,
         bossComingGO2, rewardPanel, barGO, bossAppearFx, spriteQualityBg, spriteEquipTypeIconBg, GameBossBar,
         CanvasRect, joystickScriptTrans, TargetMagnetRect, TargetTreasureRect, TargetAltarRect)

  /// The battle clock in whole seconds.
  int passTime = 0;
  /// Driven by the boss intro's tween.
  int introTweenValue = 0;
  engine::Ref<engine::Object> bossGO;
  int curBossID = 0;
  /// Lower-left and upper-right corners of the boss arena; the bosses read them.
  engine::Vec2 Limit1{};
  engine::Vec2 Limit2{};
  /// The clock second of the last minute drop.
  int bonusTime = -1;
  int altarTimes = 0;
  /// The hero's place when the last boss appeared.
  engine::Vec3 bossFightMidPoint{};
  bool bossFight = false;
  int killBossTimes = 0;
  int expAddTimes = 0;
  float BossStrength = 1.f;
  engine::Vec3 bossPos{};
  bool timeLock = false;
  engine::TweenHandle followTc;
  int recFollowTimes = 0;
  bool isFollowing = false;
  engine::Ref<engine::Object> bonus1;
  engine::Ref<engine::Object> bonus2;

  int DeadNum() const;
  int PassTime() const { return passTime; }
  void SetPassTime(int seconds) { passTime = seconds; }
  std::string FinalTime() const;
  int KillBossTimes() const { return killBossTimes; }

  // The head-up display.
  void EnemyDead(int num);
  void AddExp(int curExp, int lvupExp, int curLv, int lastLvNeedExp, bool lvup);
  void RefreshMana(int curMana);
  void ManaDownToZero(engine::Action onDownFinish);
  void SetHeroIcon(const std::string& sprite);

  // The clock.
  void LaunchUILogic();
  void BeginCountDown();
  void openCount();
  void stopCount();
  std::string MappingTimeString() const;

  void ControlWaring(bool flag);
  void ControlJoystickShow(bool show);

  // The pausing panels.
  void OpenTreasure(int result);
  void OpenAltarPanel();
  bool HasPanelActive() const;
  /// The revive dialog is up or the battle is over: no pausing panel opens and nothing resumes the battle.
  bool BattleHeld() const;
  /// A pausing panel has closed: the battle resumes and the stick shows when no other panel is open and nothing
  /// holds the battle.
  void ResumeWhenFree();
  void CallPauseWindow();
  void OpenAnimation(engine::Object& temp, int index, std::function<void()> act = {});
  void CloseAnimation(engine::Object& temp, int index);
  void BtnAnimation(engine::Transform& trans, std::function<void()> act = {});

  // Evolution matching of weapons and buffs.
  bool HasBuffMatch(std::string_view weaponId) const;
  std::string HasWeaponMatch(std::string_view buffId) const;

  /// The fence posts along one edge of a boss arena, from one corner's coordinate to the other's.
  static std::vector<float> FencePosts(float from, float to);
  /// The anchored position on a canvas rectangle of a world point seen by the main camera.
  static engine::Vec2 WorldToUGUIPosition(const engine::Object& canvasRect, engine::Vec3 worldPosition);
  /// A quality background by tier; empty for a quality of no tier.
  std::string GetQualityTypeSpriteBg(int type, int qualityType) const;

  // Boss fights.
  void BossAppearUI(int bossID, float strength);
  void BossAppearUIForRush(std::vector<BossRushUIData> datas);
  void InsFenceBossRush();
  void BossHpChange(int curHp, int maxHp, int bossID);
  void BossHpChange2(int curHp, int maxHp, engine::Object& bossTrans);
  void BossDead(engine::Object& bossTrans);
  void Boss4Dead(engine::Object& bossTrans);
  void OnBossDead();
  void OnBossDeadForRush();
  void ClearBoss();
  void InsBonusItems(engine::Vec3 pos);
  void ControlTopUI(bool bossShow);

  // The hero is down, and the battle's end.
  /// Whether the revive dialog still has a revive to offer.
  bool HasChance() const;
  void CallChanceWindow();
  /// Each ends the battle and reports it; whichever comes first wins, later calls do nothing.
  void CallGameOverWindow();
  void CallGameWinWindow();
  /// Sends the end-of-battle event; `resultString` "Success" or "Fail".
  void GameEnd(const std::string& resultString);
  /// Makes one icon under `trans` for each thing the reward shows, then runs `action`. Blueprint entries also set
  /// the local counters to the server's totals.
  void ShowRewardItem(const account::Reward& reward, const engine::Object& rewardItem, const engine::Object* equipItem,
                      engine::Object& trans, std::function<void()> action = {});
  /// The result screens' shared step: finishes the first-defeat guide (running `beforeFinish` first when it is
  /// unfinished) and reports the artifacts' progress.
  void FinishResultGuide(std::function<void()> beforeFinish = {});
  /// Closes the iris, tears the battle down and loads the lobby.
  void BackToLobby();
  /// The battle has ended and its result is on its way or in.
  bool BattleEnded() const { return battleEnded; }
  /// Whether the won level was the newest unlocked one, as it stood before the win unlocked the next.
  bool WonNewestLevel() const { return wonNewestLevel; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void LateUpdate() override;
  void OnQuit() override;

 private:
  // The battle's end.
  void EndBattle(int result);
  void OnLevelCleared(int result);
  bool battleEnded = false;
  bool wonNewestLevel = false;
  /// The held weapons and buffs as the end event lists them, taken before the lists are emptied.
  std::string endWeapons;

  void countDownOneSec();
  void BossUIFinish();
  void delayControl();
  void bossAppear();
  /// The entrance effect, just under `bossPos`.
  void PlayEntrance();
  void playBossAppearFx();
  void StartIntroTween(std::function<void()> onEnd);
  void ShowBossBar(int bossID);
  void BuildArena(bool sides);
  /// The fenced box round the boss's x and the hero's y on an open map.
  void FenceOpenArena();
  void PlaceBoss(int bossID, engine::Vec3 pos, int hp, int dmg, float spd, bool forRush, float strength);
  void FollowPreview();
  engine::Routine OpenWhenFree(std::function<void()> open);
  engine::Routine RushRound(std::vector<BossRushUIData> datas);
  engine::Routine DropRushExperience(int curHp, int maxHp, engine::Vec3 pos, int bossIndex);
  engine::Routine FlyToHero(engine::Ref<engine::Object> bonus, engine::Vec2 spread);
  void FollowCamera();
  // The pausing panels, opened once none is shown.
  void OpenLvUpPanel();
  void OpenRewardPanel(int result);
  void OpenAltar();
};

}  // namespace game
