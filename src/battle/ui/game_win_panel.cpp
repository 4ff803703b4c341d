/*
 * Runs the win screen from the first burst to the return to the lobby. OnShow hides the result
 * page and marks the battle as over; Init then fills the texts and icons from the cleared reward
 * and starts PlayIn, which brings the page in part by part. Either reward button ends in
 * GetReward, which swaps to the reward page and starts Reveal. Reveal and the skip button share
 * index and isSkip: index is the next icon due, and isSkip stops Reveal from touching icons that
 * the skip has already laid out.
 */
#include "battle/ui/game_win_panel.h"

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle/ui/result_screen.h"
#include "battle/ui/result_sfx.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(GameWinPanel);

namespace {
/// The result page's children that appear one by one: title, level, hero, score, reward image and chest.
constexpr int kStagedParts = 6;
/// The chest picture is drawn small and shown at this scale.
constexpr float kChestScale = 90.f;
// Seconds of real time before each icon: ten icons take 1.5 seconds.
constexpr float kIconGap = 0.15f;

void Play(int sfx) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(sfx);
}
}  // namespace

void GameWinPanel::OnCreate() {
  getBtn->onClick.Add(this, &GameWinPanel::onClickGetBtn);
  getDoubleBtn->onClick.Add(this, &GameWinPanel::onClickDoubleGetBtn);
  okBtn->onClick.Add(this, &GameWinPanel::onClickOKBtn);
  skipBtn->onClick.Add(this, &GameWinPanel::onClickSkipBtn);
}

// Child 0 keeps its state, since the loop starts at 1; the bound on ChildCount allows a page with
// fewer parts.
void GameWinPanel::OnShow() {
  for (int i = 1; i <= kStagedParts && i < winPanel->ChildCount(); ++i) winPanel->Child(i).SetActive(false);
  winPanel->SetActive(false);
  getBtn->object().SetActive(false);
  getDoubleBtn->object().SetActive(false);
  GameManager::GameStateProxy = GameState::Over;
}

// Must run after OnShow, because PlayIn counts on the parts being hidden. Alone, the plain button
// sits at x 0; in a story level it moves to -200 to leave room for the doubled one.
void GameWinPanel::Init() {
  result_screen::ClearLosses(UIManager::Instance && UIManager::Instance->WonNewestLevel());
  Play(ResultSfx::kVictory);
  const bool story = GlabolData::CurMapKind == kStoryKind;
  getBtn->transform().SetAnchoredPosition({story ? -200.f : 0.f, -108.f});
  tipInfo->object().SetActive(false);
  isSkip = false;
  const std::string hero = PlayerData::NowUseRoleCharId.value_or("");
  // Only the figure named after the hero in use stays visible; with no hero chosen the name is
  // empty and matches none of the named figures.
  for (const engine::Ref<engine::Object>& figure : role->Children()) figure->SetActive(figure->Name() == hero);
  level->SetText(std::to_string(PlayerData::NowSelectLevel));
  const int kills = UIManager::Instance ? UIManager::Instance->DeadNum() : 0;
  scoreValue->SetText(std::to_string(kills));
  coinValue->SetText("0");
  const account::Reward& reward = result_screen::ClearedReward();
  if (UIManager::Instance) UIManager::Instance->ShowRewardItem(reward, *rewardItem, equipItem.Get(), *rewardItems);
  StartRoutine(PlayIn(reward.gold));
}

// Counted from the start, the page opens at 2.0 seconds, the title comes at 2.4, the level at 2.7,
// the hero at 3.0, the scores at 3.3, and the reward, chest and buttons at 3.6. The waits use real
// time, so a stopped game clock does not hold them up.
engine::Routine GameWinPanel::PlayIn(int gold) {
  fx_Victory->SetActive(true);
  co_await engine::WaitRealSeconds(2.f);
  fx_Victory->SetActive(false);
  winPanel->transform().SetLocalScale(0.f);
  winPanel->SetActive(true);
  engine::tween::Scale(winPanel->transform(), 1.f, 0.4f).Ease(engine::Ease::OutBack).RealTime().OnComplete(this, [] {
    if (UIManager::Instance) UIManager::Instance->FinishResultGuide();
  });
  co_await engine::WaitRealSeconds(0.4f);
  Animation(winPanel->GetChild("Title"));
  co_await engine::WaitRealSeconds(0.3f);
  Animation(winPanel->GetChild("Text_Level"));
  result_screen::ShowLevel(*level, PlayerData::NowSelectLevel);
  co_await engine::WaitRealSeconds(0.3f);
  Animation(winPanel->GetChild("Role"));
  co_await engine::WaitRealSeconds(0.3f);
  Animation(winPanel->GetChild("ScoreBG"));
  Play(ResultSfx::kCountUp);
  result_screen::CountUp(*this, scoreValue, UIManager::Instance ? UIManager::Instance->DeadNum() : 0);
  result_screen::CountUp(*this, coinValue, gold);
  co_await engine::WaitRealSeconds(0.3f);
  result_screen::FadeIn(winPanel->GetChild("Reward"));
  engine::Object& chest = winPanel->GetChild("baoxiang1");
  chest.transform().SetLocalScale(0.f);
  chest.SetActive(true);
  engine::tween::Scale(chest.transform(), kChestScale, 0.3f).Ease(engine::Ease::OutBack).RealTime();
  Animation(getBtn->object());
  Animation(getDoubleBtn->object());
  // Set after Animation so that this value is the one that stands: outside a story level the
  // doubled reward stays hidden.
  getDoubleBtn->object().SetActive(GlabolData::CurMapKind == kStoryKind);
}

// The two buttons are switched together, so that a press on one also blocks the other and a single
// reward is taken.
void GameWinPanel::EnableRewardButtons(bool enabled) {
  getBtn->SetInteractable(enabled);
  getDoubleBtn->SetInteractable(enabled);
}

// The checks come before the buttons are disabled, so an early return leaves them usable. They
// come back on as soon as GetReward has hidden the page they sit on.
void GameWinPanel::onClickGetBtn() {
  if (!getBtn->IsInteractable() || !UIManager::Instance) return;
  EnableRewardButtons(false);
  UIManager::Instance->BtnAnimation(getBtn->transform(), [this] {
    PlayerData::IsDoubleGet = false;
    Play(ResultSfx::kTakeReward);
    GetReward([this] { EnableRewardButtons(true); });
  });
}

void GameWinPanel::onClickDoubleGetBtn() {
  if (!getDoubleBtn->IsInteractable() || !UIManager::Instance) return;
  EnableRewardButtons(false);
  UIManager::Instance->BtnAnimation(getDoubleBtn->transform(), [this] {
    AdManager::FailAction({this, [this] { EnableRewardButtons(true); }});
    // Set before the request because the reward may be granted inside the IsVip call. If it is,
    // the flag is already false when the call returns and the buttons stay off while the server is
    // asked.
    notRewarded = true;
    AdManager::IsVip(kDoubleRewardAd,
                     {this, [this] {
                        notRewarded = false;
                        Play(ResultSfx::kTakeReward);
                        AccountManager::Instance().GetDoubleLevelReward(
                            {this, [this] {
                               PlayerData::IsDoubleGet = true;
                               const auto& answer = AccountManager::Instance().DoubleLevelRewardData;
                               // Static, so that the reference below has a lasting object to bind
                               // to when the answer, its body or its reward is absent.
                               static const account::Reward kNone;
                               const account::Reward& extra =
                                   answer && answer->body && answer->body->reward ? *answer->body->reward : kNone;
                               UIManager::Instance->ShowRewardItem(
                                   extra, *rewardItem, equipItem.Get(), *rewardItems,
                                   [this] { GetReward([this] { EnableRewardButtons(true); }); });
                             }});
                      }});
    // The video is modal: the buttons only come back to life under it, for when it closes without paying.
    if (notRewarded) EnableRewardButtons(true);
  });
}

void GameWinPanel::GetReward(std::function<void()> action) {
  Play(ResultSfx::kRewardPage);
  winPanel->SetActive(false);
  getRewardPanel->SetActive(true);
  index = 0;
  for (const engine::Ref<engine::Object>& icon : rewardItems->Children()) icon->SetActive(false);
  StartRoutine(Reveal());
  if (action) action();
}

// The loop waits once for every icon even after a skip, so the tip appears only when the full time
// has run. With no icons it appears after 1.05 seconds.
engine::Routine GameWinPanel::Reveal() {
  co_await engine::WaitRealSeconds(0.75f);
  rewardPanelBG->SetActive(true);
  co_await engine::WaitRealSeconds(0.3f);
  int rows = 2;
  const int icons = rewardItems->ChildCount();
  for (int step = 0; step < icons; ++step) {
    co_await engine::WaitRealSeconds(kIconGap);
    if (isSkip) continue;
    // True when the next icon starts a row that does not fit. For index 8, 9 * 0.25 = 2.25 exceeds
    // 2, so icons 0 to 3 go and rows becomes 3; the next time is index 12, where 3.25 exceeds 3
    // and icons 4 to 7 go.
    if (static_cast<float>(index + 1) * 0.25f > static_cast<float>(rows)) {
      Hide(index);
      ++rows;
    }
    RewardAnimation(index);
    ++index;
  }
  skipBtn->object().SetActive(false);
  tipInfo->object().SetActive(true);
}

void GameWinPanel::Hide(int from) {
  for (int i = from - kShownIcons; i < from - kShownIcons + 4; ++i) {
    if (i >= 0 && i < rewardItems->ChildCount()) rewardItems->Child(i).SetActive(false);
  }
}

void GameWinPanel::RewardAnimation(int i) {
  if (i >= rewardItems->ChildCount()) return;
  Play(ResultSfx::kIconReveal);
  result_screen::RevealIcon(rewardItems->Child(i));
}

// Each icon from the ninth on hides the one eight places before it. With ten icons and index 3,
// icons 3 to 9 are shown while 0 and 1 are hidden, which leaves the last eight.
void GameWinPanel::onClickSkipBtn() {
  isSkip = true;
  for (int i = index; i < rewardItems->ChildCount(); ++i) {
    if (i >= kShownIcons) rewardItems->Child(i - kShownIcons).SetActive(false);
    engine::Object& icon = rewardItems->Child(i);
    // A tween still running on the icon would overwrite the scale set next.
    engine::tween::KillTarget(icon.transform());
    icon.transform().SetLocalScale(1.f);
    icon.SetActive(true);
  }
  skipBtn->object().SetActive(false);
}

void GameWinPanel::onClickOKBtn() {
  if (!okBtn->IsInteractable() || !UIManager::Instance) return;
  okBtn->SetInteractable(false);
  UIManager::Instance->BtnAnimation(okBtn->transform(), [this] {
    // Going backwards keeps the lower positions valid even if a destroyed child leaves the list at
    // once.
    for (int i = rewardItems->ChildCount() - 1; i >= 0; --i) rewardItems->Child(i).Destroy();
    winPanel->SetActive(false);
    getRewardPanel->SetActive(false);
    if (UIManager::Instance) UIManager::Instance->BackToLobby();
  });
}

void GameWinPanel::Animation(engine::Object& temp) { result_screen::PopIn(temp); }

void GameWinPanel::OnClickWinBtn() { result_screen::ShrinkAndRestart(*this); }

}  // namespace game
