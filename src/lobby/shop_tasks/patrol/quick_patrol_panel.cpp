/*
 * Pays a fixed span of patrol income at once for a free turn, a watched video or energy. Preview
 * works out the expected loot on the client from PatrolPanel::Rates, while the reward credited is
 * the one in the server's answer. One button serves free and video turns, the other energy; both
 * requests end in Finish, which closes the panels, shows the reward and takes in the stock. The
 * turns left live in the shared patrol record and are counted down here after each answer.
 */
#include "lobby/shop_tasks/patrol/quick_patrol_panel.h"

#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shop_tasks/patrol/patrol_panel.h"
#include "lobby/shop_tasks/shop/shop_goods.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(QuickPatrolPanel);

namespace {

/// Configuration: the minutes one quick patrol pays, and its energy price.
constexpr const char* kMinutesKey = "8";
constexpr const char* kEnergyKey = "10";
/// The reason row of a quick patrol.
constexpr int kQuickReason = 47;
// These values go to the server as the claim's type, so they cannot be renumbered freely.
enum QuickType : int { kFree = 1, kAds = 2, kEnergy = 3 };
enum PatrolItem : int { kExpBottles = 5, kCoins = 3, kExp = 14, kBlueprints = 16, kEquipment = 17 };

// Points into the patrol record, so a turn taken off here is gone at the next opening too. Null
// while the record has no quick patrol part.
account::QuickPatrol* Counts() {
  auto& data = AccountManager::Instance().PatrolData;
  return data && data->body && data->body->quickPatrol ? &*data->body->quickPatrol : nullptr;
}

}  // namespace

std::vector<std::pair<int, int>> QuickPatrolPanel::Preview() {
  std::vector<std::pair<int, int>> icons;
  const auto* rates = PatrolPanel::Rates();
  // Without a rate row the list is empty and the panel opens with no loot icons.
  if (!rates) return icons;
  const int minutes = shop::Config(kMinutesKey);
  // Whole drops only: 300 minutes at an interval of 70 give 4. An interval of 0 means no drop and
  // avoids a division by zero.
  const auto per = [minutes](int interval) { return interval > 0 ? minutes / interval : 0; };
  const std::pair<int, int> all[] = {{kCoins, minutes * rates->GoldPerMin},
                                     {kExp, minutes * rates->ExpPerMin},
                                     {kEquipment, per(rates->EquipmentDropInterval)},
                                     {kBlueprints, per(rates->PaperDropInterval)},
                                     {kExpBottles, per(rates->PillDropInterval)}};
  for (const auto& icon : all) {
    if (icon.second != 0) icons.push_back(icon);
  }
  return icons;
}

void QuickPatrolPanel::OnCreate() {
  LobbyPopup::OnCreate();
  // A claim given up on the way gets its button back in the look the remaining turns call for.
  getRequest.onAbandoned = [this] { RefreshLocks(); };
  getRequest.Bind(btn_get, [this] {
    getRequest.Hold();
    LobbyUIController::ClickAni(btn_get->transform(),
                                {this, [this] {
                                   const account::QuickPatrol* counts = Counts();
                                   // Free turns go before videos: free 1 and watchAds 2 claims the
                                   // free one without a video. The counts are read after the
                                   // animation, not at the press.
                                   if (counts && counts->free > 0) {
                                     Claim(kFree);
                                   } else if (counts && counts->watchAds > 0) {
                                     getRequest.Video(kPlacement, [this] {
                                       // Reported as soon as the video is finished and before the
                                       // claim, so the event does not depend on the server's
                                       // answer.
                                       const AnalysisParameters watched{{"WatchVideoTimes", "VideoFinish"}};
                                       VoskSingleton<AnalysisManager>::Instance().Analysis("VideoEvent", &watched);
                                       Claim(kAds);
                                     });
                                   } else {
                                     // No turn is left and nothing will be sent, so the hold ends
                                     // here. The locks are redrawn after that, because ending
                                     // gives the button back.
                                     getRequest.End();
                                     RefreshLocks();
                                   }
                                 }});
  });
  energyRequest.Bind(btn_getOfEnengy, [this] {
    energyRequest.Hold();
    LobbyUIController::ClickAni(btn_getOfEnengy->transform(), {this, [this] { ClaimForEnergy(); }});
  });
}

void QuickPatrolPanel::OpenPanel() {
  if (btn_Close) btn_Close->SetInteractable(false);
  SetActive(true);
  if (object().ChildCount() > 0) {
    // Closing waits for the pop-in: the close button was switched off above and comes back when
    // the animation ends.
    LobbyUIController::PopupAni(object().Child(0).transform(), {this, [this] {
                                                                  if (btn_Close) btn_Close->SetInteractable(true);
                                                                }});
  }
  // A copy, with a default object in place of a missing record, so the lines below need no null
  // tests.
  const account::QuickPatrol counts = Counts() ? *Counts() : account::QuickPatrol{};
  if (trans_Free) trans_Free->SetActive(counts.free > 0);
  if (trans_viewFree) trans_viewFree->SetActive(counts.free <= 0);
  if (text_getOfEnengyTime) text_getOfEnengyTime->SetText(std::to_string(counts.energy));
  needEnergy = shop::Config(kEnergyKey);
  RefreshLocks();
  if (!trans_content) return;
  // The loot is rebuilt at each opening, since the rates follow the chapter and chest tier reached
  // by then.
  for (const auto& icon : trans_content->Children()) icon->Destroy();
  for (const auto& [item, amount] : Preview()) {
    engine::Instantiate("UI/RwardItem", trans_content.Get()).Require<RwardItem>().initData(item, amount, false);
  }
}

void QuickPatrolPanel::RefreshLocks() {
  const account::QuickPatrol counts = Counts() ? *Counts() : account::QuickPatrol{};
  shop::LockLook(btn_get.Get(), counts.free <= 0 && counts.watchAds <= 0, true);
  // The energy button needs both a turn and the price: with a price of 15, energy 14 locks it even
  // with turns left, and so does energy 50 with none.
  shop::LockLook(btn_getOfEnengy.Get(), counts.energy <= 0 || PlayerData::Energy < shop::Config(kEnergyKey), true);
}

// Only for kFree and kAds: the answer takes one off `free` for the first and off `watchAds` for
// anything else, so an energy claim must not come through here.
void QuickPatrolPanel::Claim(int quickType) {
  getRequest.Send(
      net::http::HttpApi::receiveQuickPatrolAward,
      [quickType](engine::Action done) {
        AccountManager::Instance().ReceiveQuickPatrolAward(quickType, std::move(done));
      },
      [this, quickType] {
        const auto& answer = AccountManager::Instance().ReceiveQuickPatrolData;
        const account::Reward reward =
            answer && answer->body && answer->body->reward ? *answer->body->reward : account::Reward{};
        PlayerData::AnalysisGet(reward, kQuickReason);
        // The record is looked up again in the answer, as it may have been replaced since the
        // press.
        if (account::QuickPatrol* counts = Counts()) (quickType == kFree ? counts->free : counts->watchAds) -= 1;
        Finish(reward);
      });
}

void QuickPatrolPanel::ClaimForEnergy() {
  // The price is kept in the member because the answer's handler subtracts it later, after this
  // call has returned.
  needEnergy = shop::Config(kEnergyKey);
  const account::QuickPatrol* counts = Counts();
  // Tested again after the animation, since energy may have changed since the panel opened. The
  // hold from the press must end here, as no request will do it.
  if (PlayerData::Energy < needEnergy || !counts || counts->energy < 1) {
    energyRequest.End();
    RefreshLocks();
    return;
  }
  energyRequest.Send(
      net::http::HttpApi::receiveQuickPatrolAward,
      [](engine::Action done) { AccountManager::Instance().ReceiveQuickPatrolAward(kEnergy, std::move(done)); },
      [this] {
        const auto& answer = AccountManager::Instance().ReceiveQuickPatrolData;
        const account::Reward reward =
            answer && answer->body && answer->body->reward ? *answer->body->reward : account::Reward{};
        if (account::QuickPatrol* left = Counts()) left->energy -= 1;
        // Energy is taken off only once the answer is in, and before the analytics call, so the
        // balance reported is the new one: 40 at a price of 15 is reported as 25.
        PlayerData::Energy -= needEnergy;
        PlayerData::UseGetGameCoin("gt_cost_res", "energy", "30048", "15", "15", std::to_string(PlayerData::Energy));
        Finish(reward);
        // Passes an empty action tied to no owner, so nothing here waits for the result and the
        // panel may already be closed.
        AccountManager::Instance().RecoverEnergy(engine::Action::Unowned([] {}));
      });
}

void QuickPatrolPanel::Finish(const account::Reward& reward) {
  ClosePanel();
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  // No lobby means no pop-up, but the reward still has to enter the stock.
  if (!lobby) {
    shop::TakeStocks(reward);
    return;
  }
  if (lobby->PatrolPanel) lobby->PatrolPanel->ClosePanel();
  if (lobby->RewardOnLobbyPanel) lobby->RewardOnLobbyPanel->OpenPanel(reward);
  // Comes after the pop-up has been opened with the reward, because stock entries carry new totals
  // and the pop-up has to count the gain against the old ones.
  shop::TakeStocks(reward);
}

void QuickPatrolPanel::Closed() {
  if (!trans_content) return;
  const auto icons = trans_content->Children();
  for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon) (*icon)->Destroy();
}

}  // namespace game
