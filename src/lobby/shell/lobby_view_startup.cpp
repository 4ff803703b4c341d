// The home tab's start-up after each lobby load, and the player level bar with its level rewards.
#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/reconnection_data.h"
#include "foundation/state/reward_processe_data.h"
#include "foundation/tables/Template/static_account_level.h"
#include "foundation/tables/Template/static_config_value.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/level_up_panel.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/move_bar.h"
#include "lobby/shell/open_box_panel.h"
#include "lobby/shell/reconnection_game_panel.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/system_unlocks.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "lobby/shop_tasks/missions/novice_task_panel.h"
#include "lobby/shop_tasks/offers/growth_fund_view.h"
#include "lobby/shop_tasks/patrol/patrol_panel.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

constexpr float kBarSeconds = 0.5f;
constexpr const char* kBarTween = "LobbyView.LevelBar";
/// Runs of one battle after which it is no longer offered.
constexpr int kMostResumes = 4;
/// The pauses around the carousel's move to a newly reached chapter.
constexpr float kNewChapterPause = 1.f;
/// The first chapter must have been survived this long for the shop.
constexpr int kShopSeconds = 180;
constexpr const char* kTalentGuide = "guide_talent";
constexpr const char* kShopGuide = "guide_shop";
constexpr const char* kHeroesGuide = "guide_character";
constexpr const char* kEquipGuide = "guide_equipment";
constexpr const char* kPatrolGuide = "guide_patrol";
/// The config row of the hours of patrol after which the patrol opens by itself.
constexpr const char* kPatrolHoursKey = "21";
constexpr int kSecondsPerHour = 3600;

AccountManager& Account() { return AccountManager::Instance(); }
LobbyUIController* Lobby() { return LobbyUIController::Instance.Get(); }

bool PanelUp() { return Lobby() && Lobby()->HasPanelActive(); }

bool GuideDone(const char* guide) { return PlayerData::NoviceGuide[guide] == 1; }

int FirstChapterBest() { return PlayerData::AllLevelMap.empty() ? 0 : PlayerData::AllLevelMap.front().Record; }

}  // namespace

void LobbyView::InitMapLevel() {
  // The start-up goes on while the home tab is hidden, so it runs on the lobby root, which stays shown.
  if (Lobby()) {
    Lobby()->StartRoutine(StartUp());
  } else {
    StartRoutine(StartUp());
  }
}

int LobbyView::ChestChapter() {
  return std::max(PlayerData::IsUnlockNewMap ? PlayerData::LockLevelCount - 1 : PlayerData::LockLevelCount, 1);
}

engine::Routine LobbyView::StartUp() {
  LoadingPanel::Open(false);
  RebuildRecords();
  co_await engine::WaitSeconds(0.1f);
  allRewards.clear();
  getFinish = false;
  // A claim whose notice is closed without a retry gives up on the rest, and the start-up goes on.
  chestRequest.onAbandoned = [this] { FinishChests(); };
  IsAtoGetRewards = true;
  ClaimChest(1);
  co_await engine::WaitUntil([this] { return getFinish; });
  // The chests' rewards are opened as one box, and the start-up goes on once it has closed.
  OpenBoxPanel* box = Lobby() ? Lobby()->OpenBoxPanel.Get() : nullptr;
  if (allRewards.empty() || !box) {
    IsAtoGetRewards = false;
  } else {
    LoadingPanel::Close();
    box->OpenPanel(RewardProcesseData::GetAllReward(allRewards));
    box->AcClose = {this, [this] { IsAtoGetRewards = false; }};
  }
  co_await engine::WaitWhile([this] { return IsAtoGetRewards; });
  LoadingPanel::Open(false);
  if (ApplyBattleReward()) {
    co_await GoToUnlockMap();
  } else {
    ReturnStep();
  }
  co_await engine::NextFrame();
}

void LobbyView::ClaimChest(int box) {
  if (box > 3) {
    FinishChests();
    return;
  }
  const int chapter = ChestChapter();
  if (chapter > static_cast<int>(PlayerData::AllLevelMap.size())) {
    FinishChests();
    return;
  }
  const std::string state = PlayerData::AllLevelMap[static_cast<std::size_t>(chapter - 1)].box[box - 1];
  if (state == "2") {
    ClaimChest(box + 1);
    return;
  }
  if (state != "1") {
    FinishChests();
    return;
  }
  MoveBar::Claim(chestRequest, chapter, box, [this, box](const account::Reward* reward) {
    if (reward) allRewards.push_back(*reward);
    chestRequest.Hold();
    ClaimChest(box + 1);
  });
}

void LobbyView::FinishChests() {
  chestRequest.End();
  getFinish = true;
}

bool LobbyView::ApplyBattleReward() {
  if (!Account().LevelClearingData || !Account().LevelClearingData->body) return false;
  const auto& doubled = Account().DoubleLevelRewardData;
  if (doubled && doubled->body && doubled->body->reward && PlayerData::IsDoubleGet) {
    Account().GetReward(*doubled->body->reward);
  }
  if (const auto& reward = Account().LevelClearingData->body->reward) {
    Account().GetReward(*reward);
    // The battle's gains fly to their counters as the lobby opens.
    if (reward->gold != 0) RewardOnLobbyPanel::FlyToCounter(UIFX_ItemFlock::kCoin);
    if (reward->exp != 0) RewardOnLobbyPanel::FlyToCounter(UIFX_ItemFlock::kExp);
    if (reward->diamond != 0) RewardOnLobbyPanel::FlyToCounter(UIFX_ItemFlock::kGem);
  }
  // Applied once: a later lobby load without a battle in between must not pay it again.
  Account().LevelClearingData.reset();
  Account().DoubleLevelRewardData.reset();
  if (Lobby() && Lobby()->TopInfos) Lobby()->TopInfos->RefreshTextInfo();
  return PlayerData::IsUnlockNewMap;
}

void LobbyView::ShowChapters() {
  // The highest chapter's cell has shown its arrival.
  PlayerData::IsUnlockNewMap = false;
  BuildChapterList();
  ShowHero();
}

void LobbyView::ReturnStep() {
  ShowChapters();
  OpenGuideNotices();
  ShowReturnButtons();
  OpenOncePanels();
  if (ReconnectionData::GetValue(ReconnectEnum::ReConnect) == 1 &&
      ReconnectionData::GetValue(ReconnectEnum::ReConnectTimes) < kMostResumes) {
    if (Lobby() && Lobby()->ReconnectionGamePanel) Lobby()->ReconnectionGamePanel->OpenPanel();
  } else {
    ReconnectionData::SetValue(ReconnectEnum::ReConnect, 0);
    ReconnectionData::SetValue(ReconnectEnum::ReConnectTimes, 0);
  }
  LoadingPanel::Close();
  startUpDone = true;
}

void LobbyView::OpenGuideNotices() {
  UnLockTipPanel* notice = Lobby() ? Lobby()->UnLockTipPanel.Get() : nullptr;
  if (!notice || PlayerData::LockLevelCount != 1) return;
  if (!GuideDone(kTalentGuide)) {
    notice->OpenPanel(UnLockTipPanel::kByLevel);
  } else if (FirstChapterBest() >= kShopSeconds && !GuideDone(kShopGuide)) {
    notice->Announce(SystemRow::kShop);
  }
}

void LobbyView::OpenOncePanels() {
  const bool resuming = ReconnectionData::GetValue(ReconnectEnum::ReConnect) == 1;
  const account::PatrolBody* patrol = Cached(Account().PatrolData);
  if (patrol && patrol->patrol && GuideDone(kPatrolGuide) && PlayerData::IsFristOpenPatrol && !resuming) {
    const auto* hoursRow = Template::static_config_value::Tables.Find(kPatrolHoursKey);
    const int hours = hoursRow ? engine::TryParseInt(hoursRow->Value).value_or(0) : 0;
    const int elapsed = AccountManager::GetResidueTime(patrol->patrol->patrolTime, AccountManager::GetNowTime());
    if (elapsed >= hours * kSecondsPerHour && Lobby() && Lobby()->PatrolPanel) Lobby()->PatrolPanel->OpenPanel();
  }
  PlayerData::IsFristOpenPatrol = false;
  const account::LoginBody* login = Cached(Account().LoginData);
  const bool event = login && login->user && login->user->novice7Task == 1;
  if (event && PlayerData::LockLevelCount > 1 && PlayerData::IsFirstOpenNoviceTask && !PanelUp() && !resuming) {
    Account().GetNovice7TaskData({this, [] {
                                    const account::Novice7TaskBody* tasks = Cached(Account().Novice7TaskData);
                                    if (!tasks || !tasks->novice7Task) return;
                                    const int since = AccountManager::GetResidueTime(tasks->novice7Task->startTime,
                                                                                     AccountManager::GetNowTime());
                                    if (since < NoviceTaskPanel::kEventSeconds && Lobby() && Lobby()->NoviceTaskPanel) {
                                      Lobby()->NoviceTaskPanel->OpenPanel();
                                    }
                                  }});
  }
  PlayerData::IsFirstOpenNoviceTask = false;
}

engine::Routine LobbyView::GoToUnlockMap() {
  co_await engine::WaitSeconds(kNewChapterPause);
  ShowChapters();
  co_await engine::WaitSeconds(kNewChapterPause);
  if (UnLockTipPanel* notice = Lobby() ? Lobby()->UnLockTipPanel.Get() : nullptr) {
    if (!GuideDone(kTalentGuide)) {
      notice->OpenPanel(UnLockTipPanel::kByLevel);
    } else if (GuideDone(kShopGuide) && GuideDone(kHeroesGuide) && !GuideDone(kEquipGuide)) {
      notice->Announce(SystemRow::kEquip);
    } else if (!GuideDone(kShopGuide)) {
      notice->Announce(SystemRow::kShop);
    } else {
      co_await engine::WaitWhile(PanelUp);
      // The lobby may have gone while the notices waited.
      if (Lobby() && Lobby()->UnLockTipPanel) Lobby()->UnLockTipPanel->OpenPanel(UnLockTipPanel::kByChapter);
    }
  }
  if (PlayerData::LockLevelCount == 2 && !GuideDone(kHeroesGuide) && GameData::level_int != 0 &&
      GuideDone(kShopGuide)) {
    platform::preferences::SetInt(kHeroesGuide, 1);
    GuideToHeroesButton();
  }
  ShowGiftButton();
  LoadingPanel::Close();
  startUpDone = true;
}

void LobbyView::refreLevelXPBar() {
  if (text_Playerlevel) text_Playerlevel->SetText(std::to_string(PlayerData::PlayerLevel));
  if (!image_PlayerxpBar1 || !image_PlayerxpBar2) return;
  const float fill =
      PlayerData::totalExp > 0
          ? std::min(static_cast<float>(PlayerData::curExp) / static_cast<float>(PlayerData::totalExp), 1.f)
          : 0.f;
  engine::ui::Image& bar = *image_PlayerxpBar1;
  engine::tween::To(
      this, [&bar] { return bar.Fill(); }, [&bar](float value) { bar.SetFill(value); }, fill, kBarSeconds)
      .Id(kBarTween);
  engine::tween::AnchoredPosition(image_PlayerxpBar2->transform(), {fill * kLevelBarWidth, 0.f}, kBarSeconds)
      .Id(kBarTween)
      .OnComplete(this, [this] {
        if (!image_PlayerxpBar1 || image_PlayerxpBar1->Fill() < 1.f) return;
        // Only the bar's own tweens stop: others restore input or start a battle.
        engine::tween::KillTarget(kBarTween);
        image_PlayerxpBar1->SetFill(0.f);
        image_PlayerxpBar2->transform().SetAnchoredPosition({0.f, 0.f});
        PlayerData::curExp -= PlayerData::totalExp;
        ++PlayerData::PlayerLevel;
        ++levelUpsWaiting;
        if (!levelUpRunning && Lobby()) Lobby()->StartRoutine(LevelUpRewards());
        if (const auto* row = Template::static_account_level::Tables.Find(PlayerData::PlayerLevel)) {
          PlayerData::totalExp = row->AccountExp;
        }
        if (Lobby() && Lobby()->GrowthFundView) Lobby()->GrowthFundView->RefreshReward(true);
        if (Lobby() && Lobby()->TopInfos) {
          Lobby()->TopInfos->RefreshTextInfo();
        } else {
          refreLevelXPBar();
        }
      });
}

engine::Routine LobbyView::LevelUpRewards() {
  // One level's reward at a time: two rewards asked for together would show one of them twice.
  levelUpRunning = true;
  while (levelUpsWaiting > 0) {
    co_await engine::WaitWhile([] { return Account().Lock() || PanelUp(); });
    levelRewardAnswered = false;
    Account().ReceiveLvReward({this, [this] { levelRewardAnswered = true; }});
    // An abandoned request lets go of the flag without an answer: that level's pop-up is skipped.
    co_await engine::WaitUntil([this] { return levelRewardAnswered || !Account().Lock(); });
    co_await engine::WaitWhile(PanelUp);
    const auto& reward = Account().LevelUpRewardData;
    if (levelRewardAnswered && Lobby() && Lobby()->LevelUpPanel && reward && reward->body && reward->body->reward) {
      Lobby()->LevelUpPanel->OpenPanel(*reward->body->reward);
    }
    co_await engine::WaitWhile(PanelUp);
    // A level may open a feature, announced once its reward has been seen.
    if (Lobby() && Lobby()->UnLockTipPanel) Lobby()->UnLockTipPanel->OpenPanel(UnLockTipPanel::kByLevel);
    co_await engine::WaitWhile(PanelUp);
    --levelUpsWaiting;
  }
  levelUpRunning = false;
}

}  // namespace game
