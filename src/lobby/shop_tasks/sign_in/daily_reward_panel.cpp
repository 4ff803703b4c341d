#include "lobby/shop_tasks/sign_in/daily_reward_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DailyRewardPanel);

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
  if (lobby && lobby->LobbyView && lobby->LobbyView->Btn_DailyRedDot) {
    lobby->LobbyView->Btn_DailyRedDot->SetActive(RedDot());
  }
}

}  // namespace game
