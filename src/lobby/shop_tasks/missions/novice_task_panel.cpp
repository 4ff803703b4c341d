#include "lobby/shop_tasks/missions/novice_task_panel.h"

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/ui/button.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/loading_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(NoviceTaskPanel);

namespace {

const account::Novice7Task* Event() {
  const account::Novice7TaskBody* body = Cached(AccountManager::Instance().Novice7TaskData);
  return body && body->novice7Task ? &*body->novice7Task : nullptr;
}

}  // namespace

void NoviceTaskPanel::OpenPanel() {
  LobbyPopup::OpenPanel();
  LoadingPanel::Open(true);
  AccountManager::Instance().GetNovice7TaskData({this, [this] {
                                                   auto& login = AccountManager::Instance().LoginData;
                                                   if (login && login->body && login->body->user) {
                                                     login->body->user->novice7Task = 1;
                                                   }
                                                   if (const account::Novice7Task* event = Event()) {
                                                     rewardGet = Listed(event->activeReward);
                                                   }
                                                   InitItem();
                                                 }});
}

void NoviceTaskPanel::InitItem(engine::Action act) {
  if (act) act();
}

bool NoviceTaskPanel::HasTaskFinish(int unLockDay) const {
  if (std::find(rewardGet.begin(), rewardGet.end(), 1) != rewardGet.end()) return true;
  const account::Novice7Task* event = Event();
  if (!event) return false;
  const std::vector<std::vector<int>>& days = Listed(event->taskStatus);
  const int last = std::min(unLockDay, static_cast<int>(days.size()) - 1);
  for (int day = 0; day <= last; ++day) {
    const std::vector<int>& tasks = days[static_cast<std::size_t>(day)];
    if (std::find(tasks.begin(), tasks.end(), 1) != tasks.end()) return true;
  }
  return false;
}

}  // namespace game
