#include "lobby/shop_tasks/offers/daily_deal_view.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DailyDealView);

namespace {

bool FirstOffersVideo(const std::optional<std::vector<account::GiftPackage>>& packs) {
  const std::vector<account::GiftPackage>& list = Listed(packs);
  return !list.empty() && list.front().watchAds != 0;
}

}  // namespace

void DailyDealView::Init(engine::Action act) {
  if (act) act();
}

bool DailyDealView::HasFree() {
  const account::DailyDealBody* body = Cached(AccountManager::Instance().DailyDealData);
  if (!body || !body->DiscountsGiftPackage) return false;
  const account::DiscountsGiftPackage& deals = *body->DiscountsGiftPackage;
  return FirstOffersVideo(deals.dailyGiftPackage) || FirstOffersVideo(deals.weeklyGiftPackage) ||
         FirstOffersVideo(deals.monthlyGiftPackage);
}

void DailyDealView::Left() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->LobbyView && lobby->LobbyView->Btn_DailyDealRedDot) {
    lobby->LobbyView->Btn_DailyDealRedDot->SetActive(HasFree());
  }
}

}  // namespace game
