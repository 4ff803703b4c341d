/*
 * Spreads the cached sign-in record over the pop-up and sums it up as one red dot for the lobby.
 * RefreshTopSignInDay runs on opening and again after a day's claim, handing each box its day and
 * status, while the day cells read the record themselves. RedDot needs no open panel, as it looks
 * only at the record. Closing recomputes the dot, since claims may have changed it.
 */
#include "lobby/shop_tasks/sign_in/daily_reward_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/system_unlocks.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "lobby/shop_tasks/sign_in/daily_box_item.h"
#include "lobby/shop_tasks/sign_in/day_reward_item.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DailyRewardPanel);

void DailyRewardPanel::OpenPanel() {
  LobbyPopup::OpenPanel();
  RefreshTopSignInDay();
}

void DailyRewardPanel::RefreshTopSignInDay() {
  const account::GetSignInBody* body = Cached(AccountManager::Instance().SignInData);
  if (!body || !body->signIn) return;
  const account::SignIn& signIn = *body->signIn;
  const std::vector<account::CumulativeReward>& boxes = Listed(signIn.cumulativeReward);
  for (std::size_t i = 0; i < dailyBoxItems.size(); ++i) {
    // A box the server does not list stays hidden.
    dailyBoxItems[i]->SetActive(i < boxes.size());
    if (i < boxes.size()) dailyBoxItems[i]->Init(boxes[i].day, boxes[i].status);
  }
  for (const engine::Ref<DayRewardItem>& day : DayRewardItems) {
    // Init does its work only on the first call, so refreshShown is what brings a cell up to date
    // on later ones.
    day->Init();
    day->refreshShown();
  }
  text_dayValue->SetText(std::to_string(signIn.cumulativeNum));
  // The remainder restarts the bar after each full round: 13 days give 3 / 10, and exactly 10 give
  // an empty bar again. The text above keeps the whole total.
  img_bar->SetFill(static_cast<float>(signIn.cumulativeNum % kBarDays) / static_cast<float>(kBarDays));
}

// A missing record counts as nothing waiting. With 7 days taken the next would be 8, past the
// calendar, so only a box can still light the dot.
bool DailyRewardPanel::RedDot() {
  const account::GetSignInBody* body = Cached(AccountManager::Instance().SignInData);
  if (!body || !body->signIn) return false;
  // Today's cell is the day after those taken; past the calendar's last day there is none.
  const bool dayWaits = !body->signInToday && body->signIn->signInNum + 1 <= kCalendarDays;
  bool boxWaits = false;
  for (const account::CumulativeReward& box : Listed(body->signIn->cumulativeReward)) boxWaits |= box.status == 1;
  return dayWaits || boxWaits;
}

void DailyRewardPanel::Closed() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby) return;
  if (lobby->LobbyView && lobby->LobbyView->Btn_DailyRedDot) lobby->LobbyView->Btn_DailyRedDot->SetActive(RedDot());
  // Until the deals are open, closing the calendar announces them.
  if (!SystemUnlocked(SystemRow::kDailyDeal) && lobby->UnLockTipPanel) {
    lobby->UnLockTipPanel->OpenPanelAgain(2, 2);
  }
}

}  // namespace game
