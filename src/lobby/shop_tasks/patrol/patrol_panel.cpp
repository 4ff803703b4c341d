/*
 * Fills the patrol pop-up in two passes: OpenPanel sets what is known locally, namely chapter,
 * rates and glint, and requests the patrol record, whose answer runs ShowPatrol for the time and
 * the loot. ClaimPatrol goes one of two ways by GuideDone: the guide's report followed by
 * PayGuide, or the server claim, whose reward is reported, shown and then taken into stock. The
 * loot icons double as state, since a claim after the tutorial needs at least one. Closed stops
 * the glint and removes the icons.
 */
#include "lobby/shop_tasks/patrol/patrol_panel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "lobby/shop_tasks/patrol/quick_patrol_panel.h"
#include "lobby/shop_tasks/shop/shop_goods.h"
#include "net/account/account_manager.h"
#include "net/records/user.h"

namespace game {

REGISTER_BEHAVIOUR(PatrolPanel);

namespace {

/// Goes before the chapter number, and after a rate.
constexpr int kChapterText = 772;
constexpr int kPerMinuteText = 791;
constexpr const char* kPatrolGuide = "guide_patrol";
/// The reason row of a patrol claim, and the quick patrol's unlock toast row.
constexpr int kPatrolReason = 45;
constexpr int kQuickUnlockRow = 12;
/// The novice sign-in's notice: its icon, its activity and the home tab's button it points at.
constexpr int kNoviceSignInIcon = 10, kNoviceSignIn = 1;
constexpr const char* kActivityButton = "Btn_Active";
/// The chapter from which the quick patrol opens.
constexpr int kQuickPatrolChapter = 3;
enum PatrolItem : int { kExpBottles = 5, kCoins = 3, kExp = 14, kBlueprints = 16, kEquipment = 17 };

// ShowPatrol and ClaimPatrol both ask this, so before the tutorial is done the coins and
// experience shown are the very amounts PayGuide adds.
bool GuideDone() { return PlayerData::NoviceGuide[kPatrolGuide] == 1; }

}  // namespace

// Chapters count from 1 and the map from 0. A count of 0 wraps to a huge index and falls out at
// the bounds check as tier 1. The first two chests must both differ from "0" for tier 2, and the
// third as well for tier 3: "1", "0", "1" is still tier 1.
int PatrolPanel::Tier() {
  const auto chapter = static_cast<std::size_t>(PlayerData::LockLevelCount - 1);
  if (chapter >= PlayerData::AllLevelMap.size()) return 1;
  const auto& box = PlayerData::AllLevelMap[chapter].box;
  if (box[0] == "0" || box[1] == "0") return 1;
  return box[2] == "0" ? 2 : 3;
}

// Null when the table has no row for this chapter and tier, so callers must test the result.
const Template::static_award_level* PatrolPanel::Rates() {
  const int key = TabGet::Get_static_award_level_ORDERID(PlayerData::LockLevelCount, Tier());
  return Template::static_award_level::Tables.Find(key);
}

void PatrolPanel::OnCreate() {
  LobbyPopup::OnCreate();
  getRequest.Bind(btn_get, [this] {
    // The hold covers the press animation, so a second press cannot start another claim before the
    // first is sent.
    getRequest.Hold();
    LobbyUIController::ClickAni(btn_get->transform(), {this, [this] {
                                                         ClaimPatrol();
                                                         // ClaimPatrol may return without sending, for
                                                         // instance when there are no loot icons. The hold
                                                         // taken at the press would then keep the button off
                                                         // for good.
                                                         if (!getRequest.Pending()) return;
                                                         // Nothing was sent: the button comes back.
                                                         if (!AccountManager::Instance().Lock()) getRequest.End();
                                                       }});
  });
  quickRequest.Bind(btn_quickPatrol, [this] {
    LobbyUIController::ClickAni(btn_quickPatrol->transform(), {this, [this] { OpenQuick(); }});
  });
}

void PatrolPanel::OpenPanel() {
  LobbyPopup::OpenPanel();
  // Chapters 1 and 2 get the locked look. OpenQuick tests the chapter again and answers a press
  // with the unlock toast.
  shop::LockLook(btn_quickPatrol.Get(), PlayerData::LockLevelCount < kQuickPatrolChapter);
  if (text_level) {
    text_level->SetText(MultilingualManager::GetValue(kChapterText).value_or("") +
                        std::to_string(PlayerData::LockLevelCount));
  }
  // The same wrap as in Tier: a count of 0 fails the bounds check and leaves the name text alone.
  const auto chapter = static_cast<std::size_t>(PlayerData::LockLevelCount - 1);
  if (text_levelName && chapter < PlayerData::AllLevelMap.size()) {
    text_levelName->SetText(PlayerData::AllLevelMap[chapter].LevelName);
  }
  const std::string perMinute = MultilingualManager::GetValue(kPerMinuteText).value_or("");
  if (const auto* rates = Rates()) {
    if (text_coinTimeSpeed) text_coinTimeSpeed->SetText(std::to_string(rates->GoldPerMin) + perMinute);
    if (text_xpTimeSpeed) text_xpTimeSpeed->SetText(std::to_string(rates->ExpPerMin) + perMinute);
  }
  // The time and loot wait for this answer; the texts above and the glint do not. Until ShowPatrol
  // runs there are no icons from this opening, and a claim after the tutorial finds nothing to
  // send.
  AccountManager::Instance().GetPatrolData({this, [this] { ShowPatrol(); }});
  Sweep();
}

void PatrolPanel::Sweep() {
  // The old tween has to go first, or two of them would move the same glint when the panel is
  // opened again.
  sweep.Kill();
  if (!obj_lu) return;
  engine::Transform& glint = obj_lu->transform();
  // A killed tween leaves the glint wherever it was, so the start is set by hand before the new
  // run.
  glint.SetAnchoredPosition({0.f, 0.f});
  // The count of -1 repeats without end, each round from the start, so the tween lasts until
  // Closed or the next Sweep kills it.
  sweep = engine::tween::AnchoredPosition(glint, {kSweepDistance, 0.f}, kSweepSeconds)
              .Ease(std::make_shared<const engine::Curve>(Animation))
              .Loops(-1, engine::LoopType::Restart);
}

void PatrolPanel::Entered() {
  if (GuideManager::Self) GuideManager::Self->GuideStepAction(kPatrolGuide, 0);
}

void PatrolPanel::ShowPatrol() {
  const account::PatrolBody* body = Cached(AccountManager::Instance().PatrolData);
  if (!body || !body->patrol || !trans_content) return;
  const account::Patrol& patrol = *body->patrol;
  // Only the shown time is capped: 60000 seconds elapsed are shown as 57600. The loot amounts come
  // from the record as they are.
  const int elapsed = AccountManager::GetResidueTime(patrol.patrolTime, AccountManager::GetNowTime());
  if (text_patrolTime) {
    text_patrolTime->SetText(
        AccountManager::ToTimeFormat(static_cast<float>(std::min(elapsed, kMostSeconds)), true).value_or(""));
  }
  // Each answer rebuilds the icons, so the old ones go first or they would be shown twice.
  for (const auto& icon : trans_content->Children()) icon->Destroy();
  const bool guided = GuideDone();
  // `guided` means the tutorial is already done. Before that, coins and experience are the fixed
  // tutorial amounts and the other three still come from the record.
  const std::pair<int, int> icons[] = {{kCoins, guided ? patrol.gold : kGuideGold},
                                       {kExp, guided ? patrol.exp : kGuideExp},
                                       {kEquipment, patrol.gear},
                                       {kBlueprints, patrol.paper},
                                       {kExpBottles, patrol.expBottle}};
  for (const auto& [item, amount] : icons) {
    // Skipping zero amounts keeps the holder empty when nothing has gathered, which ClaimPatrol
    // takes as nothing to claim.
    if (amount == 0) continue;
    engine::Instantiate("UI/RwardItem", trans_content.Get()).Require<RwardItem>().initData(item, amount, false);
  }
}

void PatrolPanel::ClaimPatrol() {
  if (!GuideDone()) {
    // The server credits the tutorial's coins with the guide's report and sends no reward; the client adds them on
    // that answer alone, so a report that failed and is sent again pays once, and a later login starts afresh.
    getRequest.Send(
        net::http::HttpApi::noviceGuide,
        [](engine::Action done) {
          // Both ways report the same guide key and pass `done` on, so PayGuide follows the answer
          // whether or not a guide manager exists.
          if (GuideManager::Self) {
            GuideManager::Self->CompleteGuide(kPatrolGuide, std::move(done));
          } else {
            AccountManager::Instance().NoviceGuide(kPatrolGuide, std::move(done));
          }
        },
        [this] { PayGuide(); });
    return;
  }
  // The icons stand for the loot here: no child means that ShowPatrol has not run or found only
  // zeros, and no request goes out.
  if (!trans_content || trans_content->ChildCount() == 0) return;
  getRequest.Send(
      net::http::HttpApi::receivePatrolAward,
      [](engine::Action done) { AccountManager::Instance().ReceivePatrolAward(std::move(done)); },
      [this] {
        const auto& answer = AccountManager::Instance().ReceivePatrolData;
        // An answer without a reward becomes an empty one, and the steps below run the same way.
        const account::Reward reward =
            answer && answer->body && answer->body->reward ? *answer->body->reward : account::Reward{};
        PlayerData::AnalysisGet(reward, kPatrolReason);
        LobbyUIController* lobby = LobbyUIController::Instance.Get();
        if (!lobby) {
          // With no lobby there is no pop-up to wait for, but the stock must still be taken in or
          // the claimed totals would not reach the client.
          shop::TakeStocks(reward);
          return;
        }
        ClosePanel();
        if (lobby->LobbyView && lobby->LobbyView->Btn_PatrolRedDot)
          lobby->LobbyView->Btn_PatrolRedDot->SetActive(false);
        if (lobby->RewardOnLobbyPanel) {
          // The action is not tied to this panel, which has just been closed, and it looks the
          // lobby up again because it runs later.
          lobby->RewardOnLobbyPanel->OpenPanel(reward, engine::Action::Unowned([] {
                                                 LobbyUIController* lobby = LobbyUIController::Instance.Get();
                                                 if (lobby && lobby->LobbyView && lobby->LobbyView->Btn_PatrolSpine) {
                                                   lobby->LobbyView->Btn_PatrolSpine->SetActive(false);
                                                 }
                                               }));
        }
        // Stock entries carry the new totals: taken in once the pop-up has counted the gain.
        shop::TakeStocks(reward);
      });
}

// Adds fixed amounts to the wallet, unlike the normal claim, whose stock entries bring new totals.
// It must run once per answered report, as each call adds again.
void PatrolPanel::PayGuide() {
  const account::Reward reward{.gold = kGuideGold, .exp = kGuideExp};
  PlayerData::curExp += kGuideExp;
  // Added before the analytics call, which reports the new balance: 300 coins are reported as
  // 2800.
  PlayerData::Coin += kGuideGold;
  PlayerData::UseGetGameCoin("gt_get_res", "coin", "10045", "3", std::to_string(kGuideGold),
                             std::to_string(PlayerData::Coin));
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->RewardOnLobbyPanel) {
    lobby->RewardOnLobbyPanel->OpenPanel(
        reward, 1, {this, [this] {
                      ClosePanel();
                      // An account that has not seen the novice sign-in is told of it now.
                      const account::LoginBody* login = Cached(AccountManager::Instance().LoginData);
                      LobbyUIController* shown = LobbyUIController::Instance.Get();
                      // The sign-in notice waits until the reward pop-up is done, and shows only
                      // for a login record whose noviceSignIn is 0.
                      if (login && login->user && login->user->noviceSignIn == 0 && shown && shown->UnLockTipPanel) {
                        shown->UnLockTipPanel->SpecialOpenPanel(kNoviceSignInIcon, kNoviceSignIn, kActivityButton,
                                                                true);
                      }
                    }});
  }
}

void PatrolPanel::OpenQuick() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  // The chapter is tested at the press, so the locked look set in OpenPanel is not what keeps the
  // quick patrol shut.
  if (PlayerData::LockLevelCount < kQuickPatrolChapter) {
    if (lobby) lobby->OpenUnLockTip(kQuickUnlockRow);
    // The press gave the button back in its own look.
    shop::LockLook(btn_quickPatrol.Get(), true);
    return;
  }
  if (QuickPatrolPanel) QuickPatrolPanel->OpenPanel();
  LobbyUIController::ReportButton("12");
}

void PatrolPanel::Closed() {
  // Stopped before the early return, so the endless glint ends even on a panel without a loot
  // holder.
  sweep.Kill();
  if (!trans_content) return;
  const auto icons = trans_content->Children();
  for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon) (*icon)->Destroy();
}

}  // namespace game
