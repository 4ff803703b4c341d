#include "lobby/shop_tasks/missions/mission_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MissionPanel);

namespace {

bool AnyWaiting(const std::optional<std::vector<account::TaskEntry>>& tasks) {
  for (const account::TaskEntry& task : Listed(tasks)) {
    if (task.status == 1) return true;
  }
  return false;
}

template <class Period>
bool PeriodWaits(const std::optional<Period>& period) {
  if (!period) return false;
  // A period's boxes count only while it lists missions.
  return AnyWaiting(period->task) || (!Listed(period->task).empty() && AnyClaimable(period->activeReward));
}

}  // namespace

void MissionPanel::Refresh(engine::Action action) {
  if (action) action();
}

bool MissionPanel::HasRedPoint() {
  const account::TaskBody* body = Cached(AccountManager::Instance().TaskData);
  return body && (PeriodWaits(body->dailyTask) || PeriodWaits(body->weeklyTask) || AnyWaiting(body->achievement));
}

void MissionPanel::Closed() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->LobbyView && lobby->LobbyView->Btn_MissionRedDot) {
    lobby->LobbyView->Btn_MissionRedDot->SetActive(HasRedPoint());
  }
}

}  // namespace game
