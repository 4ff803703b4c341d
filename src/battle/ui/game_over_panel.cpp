/*
 * Plays the defeat result in stages. OnShow comes first: it hides the blocks and marks the battle
 * as over. Init then fills in the texts and reward icons and starts PlayIn, which brings the
 * blocks in one after another and starts GetReward for the icons. Pressing OK removes the icons,
 * shrinks the panel and returns to the lobby. The waits and the shrink run in real time, so they
 * do not depend on the battle's clock.
 */
#include "battle/ui/game_over_panel.h"

#include "battle/director/game_manager.h"
#include "battle/ui/result_screen.h"
#include "battle/ui/result_sfx.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(GameOverPanel);

namespace {
constexpr const char* kFirstDefeatGuide = "guide_1stdefeat";
constexpr float kIconGap = 0.15f;
constexpr float kShrinkSeconds = 0.5f;

void Play(int sfx) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(sfx);
}
}  // namespace

void GameOverPanel::OnCreate() { okBtn->onClick.Add(this, &GameOverPanel::onClickOKBtn); }

void GameOverPanel::OnShow() {
  // Empty until the server has the result: a retried report leaves nothing to press.
  for (const engine::Ref<engine::Object>& child : BG->Children()) child->SetActive(false);
  BG->SetActive(false);
  okBtn->object().SetActive(false);
  GameManager::GameStateProxy = GameState::Over;
  guide->SetActive(PlayerData::NoviceGuide[kFirstDefeatGuide] == 0);
}

void GameOverPanel::Init() {
  result_screen::CountLoss();
  Play(ResultSfx::kDefeat);
  PlayerData::IsDoubleGet = false;
  const UIManager* hub = UIManager::Instance.Get();
  const int seconds = hub ? hub->passTime : 0;
  finalTime->SetText(AccountManager::ToTimeFormat(static_cast<float>(seconds), false).value_or(kNoBestTime));
  level->SetText(std::to_string(PlayerData::NowSelectLevel));
  const account::LevelData* record = result_screen::ClearedLevel();
  bestTime->SetText(
      record ? AccountManager::ToTimeFormat(static_cast<float>(record->survivalTime), false).value_or(kNoBestTime)
             : kNoBestTime);
  scoreValue->SetText(std::to_string(hub ? hub->DeadNum() : 0));
  // Stays at 0 until PlayIn counts it up to the reward's gold.
  coinValue->SetText("0");
  const account::Reward& reward = result_screen::ClearedReward();
  if (UIManager::Instance) UIManager::Instance->ShowRewardItem(reward, *rewardItem, equipItem.Get(), *content);
  // The icons start hidden because RewardAnimation reveals them one by one at the end of PlayIn.
  for (const engine::Ref<engine::Object>& icon : content->Children()) icon->SetActive(false);
  RefreshContent();
  // The gold is passed by value, so the routine keeps its own copy across its waits.
  StartRoutine(PlayIn(reward.gold));
}

// Needs the icons in place, as it adds up their heights. Dividing by 5 counts each as a fifth of a
// row: ten icons of height 100 give 1000 / 5 + 150 = 350.
void GameOverPanel::RefreshContent() {
  float heights = 0.f;
  for (const engine::Ref<engine::Object>& child : content->Children()) heights += child->transform().Size().y;
  engine::Transform& box = content->transform();
  box.SetSize({box.Size().x, heights / 5.f + 150.f});
}

engine::Routine GameOverPanel::PlayIn(int gold) {
  co_await engine::WaitRealSeconds(0.1f);
  // The scale goes to 0 before the panel is switched on; otherwise it could flash at full size
  // before growing.
  BG->transform().SetLocalScale(0.f);
  BG->SetActive(true);
  engine::tween::Scale(BG->transform(), 1.f, 0.4f).Ease(engine::Ease::OutBack).RealTime();
  // As long as the scale tween above, so the title pops only once the panel has its full size.
  co_await engine::WaitRealSeconds(0.4f);
  Animation(BG->GetChild("Title"));
  co_await engine::WaitRealSeconds(0.3f);
  Animation(BG->GetChild("Text_Level"));
  result_screen::ShowLevel(*level, PlayerData::NowSelectLevel);
  co_await engine::WaitRealSeconds(0.3f);
  Animation(BG->GetChild("Text_Time"));
  co_await engine::WaitRealSeconds(0.3f);
  Animation(BG->GetChild("BestTimeBG"));
  co_await engine::WaitRealSeconds(0.3f);
  Animation(BG->GetChild("ScoreBG"));
  Play(ResultSfx::kCountUp);
  result_screen::CountUp(*this, scoreValue, UIManager::Instance ? UIManager::Instance->DeadNum() : 0);
  result_screen::CountUp(*this, coinValue, gold);
  co_await engine::WaitRealSeconds(0.3f);
  result_screen::FadeIn(BG->GetChild("Reward"));
  co_await engine::WaitRealSeconds(0.4f);
  Play(ResultSfx::kRewardPage);
  // Runs alongside this routine, so the OK button appears about 2.4 seconds after the start
  // without waiting for the icons.
  StartRoutine(GetReward());
  Animation(okBtn->object());
}

engine::Routine GameOverPanel::GetReward() {
  // The count is taken once, before the waits. If icons are removed meanwhile, the index test in
  // RewardAnimation skips the missing ones.
  const int icons = content->ChildCount();
  for (int i = 0; i < icons; ++i) {
    co_await engine::WaitRealSeconds(kIconGap);
    RewardAnimation(i);
  }
}

void GameOverPanel::RewardAnimation(int i) {
  if (i >= content->ChildCount()) return;
  Play(ResultSfx::kIconReveal);
  result_screen::RevealIcon(content->Child(i));
}

void GameOverPanel::Animation(engine::Object& temp) { result_screen::PopIn(temp); }

void GameOverPanel::onClickOKBtn() {
  if (!okBtn->IsInteractable() || !UIManager::Instance) return;
  // Switched off at once so that a second press during the animations cannot start the exit again.
  okBtn->SetInteractable(false);
  UIManager::Instance->BtnAnimation(okBtn->transform(), [this] {
    // Goes from the last child down, so that removing one does not shift the indices still to
    // come.
    for (int i = content->ChildCount() - 1; i >= 0; --i) content->Child(i).Destroy();
    if (UIManager::Instance) UIManager::Instance->FinishResultGuide([this] { guide->SetActive(false); });
    engine::tween::Scale(transform(), 0.f, kShrinkSeconds)
        .Ease(engine::Ease::Linear)
        .RealTime()
        .OnComplete(this, [this] {
          // Leaves only after the shrink has finished; the button is then switched on again for
          // the next time the panel is used.
          if (UIManager::Instance) UIManager::Instance->BackToLobby();
          okBtn->SetInteractable(true);
        });
  });
}

void GameOverPanel::OnClickFailBtn() { result_screen::ShrinkAndRestart(*this); }

}  // namespace game
