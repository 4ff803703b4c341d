/*
 * Shows the gift and claims it over the network. The contents are filled once at creation, while
 * the gift's state is read from the login answer each time the panel opens and kept in `status`,
 * which drives the buy button, the claim and the home tab's button. A successful claim sets
 * `status` here, so the button greys and the home tab follows on closing without another look at
 * the login. The claim request is bound to the buy button in `OnCreate`, before a press can hold,
 * send or end it.
 */
#include "lobby/shell/first_purchase_panel.h"

#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(FirstPurchasePanel);

namespace {

// Zero-based, so this is the group's third row; `FillGift` leaves the hero card alone when the
// group has no such row.
constexpr std::size_t kHeroRow = 2;
/// The card's server id: the gift's hero is shown, not owned.
constexpr int kShownHeroId = 7;

LobbyUIController* Lobby() { return LobbyUIController::Instance.Get(); }

}  // namespace

int FirstPurchasePanel::GiftState() {
  const auto& login = AccountManager::Instance().LoginData;
  // A missing part of the login answer reads as not earned, which hides the buy button.
  return login && login->body && login->body->user ? login->body->user->firstRecharge : kNotEarned;
}

void FirstPurchasePanel::OnCreate() {
  LobbyPopup::OnCreate();
  if (btn_close) {
    btn_close->onClick.Add(this, [this] {
      LobbyUIController::ClickAni(btn_close->transform(), {this, &FirstPurchasePanel::ClosePanel});
    });
  }
  buyRequest.Bind(btn_Buy, [this] { OnClickBtnBuy(); });
  FillGift();
}

void FirstPurchasePanel::FillGift() {
  const std::vector<int> rows = TabGet::Get_static_reward_data_ORDERIDs(kGiftGroup);
  // Stops at the shorter of the two lists, so spare slots are left untouched; an item id that does
  // not parse as a number becomes 0.
  for (std::size_t i = 0; i < rewardItems.size() && i < rows.size(); ++i) {
    const auto& row = Template::static_reward_data::Tables[rows[i]];
    if (rewardItems[i]) rewardItems[i]->initData(engine::TryParseInt(row.ItemId).value_or(0), row.ItemMinNum, false);
  }
  if (!rewardRoleItem || rows.size() <= kHeroRow) return;
  const auto& hero = Template::static_reward_data::Tables[rows[kHeroRow]];
  rewardRoleItem->Init(kShownHeroId, hero.ItemId, 1, hero.ItemQuality);
  rewardRoleItem->setBtnClick(false);
  rewardRoleItem->CloseChackInPut();
  rewardRoleItem->SetRedDotActive(false);
  // A gift's hero shows no level.
  rewardRoleItem->setLevelTextActive(false, 1);
}

void FirstPurchasePanel::OpenPanel() {
  LobbyPopup::OpenPanel();
  // `RefreshView` looks at `status` and not at the login, so the state has to be read first.
  status = GiftState();
  RefreshView();
}

void FirstPurchasePanel::OpenFirstTime() {
  if (PlayerData::IsFirstOpenFirstPurchase() != 0) return;
  PlayerData::IsFirstOpenFirstPurchase() = 1;
  // The value set above stops another offer in this run; this call stores the mark on the device.
  platform::preferences::SetInt("IsFirstOpenFirstPurchase", 1);
  if (FirstPurchasePanel* gift = LobbyUIController::Part(&LobbyUIController::FirstPurchasePanel)) gift->OpenPanel();
}

void FirstPurchasePanel::RefreshView() {
  if (!btn_Buy) return;
  btn_Buy->SetActive(status != kNotEarned);
  if (auto* image = btn_Buy->object().Get<engine::ui::Image>()) {
    image->material = status == kClaimed ? engine::render::Material::Grey : engine::render::Material::Normal;
  }
}

void FirstPurchasePanel::OnClickBtnBuy() {
  // The button stays off through the press feedback.
  buyRequest.Hold();
  LobbyUIController::ClickAni(
      btn_Buy->transform(),
      {this, [this] {
         // Only a waiting gift is sent to the server; in any other state the hold taken above is
         // ended and nothing is claimed.
         if (status != kWaiting) {
           buyRequest.End();
           return;
         }
         buyRequest.Send(
             net::http::HttpApi::receiveFirstRechargeReward,
             [](engine::Action done) { AccountManager::Instance().ReceiveFirstRechargeReward(std::move(done)); },
             [this] {
               status = kClaimed;
               const auto& answer = AccountManager::Instance().FirstRechargeRewardData;
               if (Lobby() && Lobby()->RewardOnLobbyPanel && answer && answer->body && answer->body->reward) {
                 Lobby()->RewardOnLobbyPanel->OpenPanel(*answer->body->reward);
               }
               RefreshView();
               // A claimed gift's button stays off.
               buyRequest.Hold();
             });
       }});
}

void FirstPurchasePanel::Closed() {
  LobbyView* home = Lobby() ? Lobby()->LobbyView.Get() : nullptr;
  if (!home) return;
  // Waiting shows the button with its dot, not earned shows the button alone, and claimed hides
  // both.
  if (home->Btn_FirstPurchaseRedDot) home->Btn_FirstPurchaseRedDot->SetActive(status == kWaiting);
  if (home->Btn_FirstPurchase) home->Btn_FirstPurchase->SetActive(status != kClaimed);
  home->RefreShBtnBG(home->BtnRightBG);
}

}  // namespace game
