/*
 * Binds a row of the achievement list to a step of the mission table, shows its progress and
 * claims its reward. InitData must run first: it sets the table key and takes the state from the
 * table for a finished step, or through ReadEntry from the cached task list. A claim goes to the
 * server, and Got then moves the row on to the next listed step of its group before the row, the
 * panel and the reward are shown.
 */
#include "lobby/shop_tasks/achievement_item.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(AchievementItem);

namespace {

/// The reason row that reports an achievement's reward.
constexpr int kAchievementReason = 9;
constexpr float kIconScale = 0.6f;
constexpr int kAchievementTab = 3;

MissionPanel* Panel() { return LobbyUIController::Part(&LobbyUIController::MissionPanel); }

}  // namespace

void AchievementItem::OnCreate() { BindClaim(); }

void AchievementItem::OnDestroy() {
  if (!GameData::PlayerData) return;
  GameData::PlayerData->Clear();
}

void AchievementItem::InitData(int orderId, bool finish) {
  const auto& row = Template::static_mission_data::Tables[orderId];
  OrderId = orderId;
  type = row.Type;
  showPriority = row.ShowPriority;
  targetType = row.TargetType;
  bound = true;
  // A row can be bound again, so listeners from its earlier binding are dropped before the button
  // is set up for this one.
  if (buttonGo) buttonGo->onClick.Clear();
  MissionPanel::GoTo(row.Goto, buttonGo, nullptr);
  if (finish) {
    status = kClaimed;
    // A finished step needs no server entry: a table target of "50" gives 50 of 50, and index -1
    // marks that it has no place in the list.
    targetValue = nowValue = engine::ParseInt(row.Target);
    index = -1;
  } else {
    ReadEntry();
  }
  if (GameData::PlayerData) {
    auto& all = GameData::PlayerData->AllAch;
    // Binding the same row again must not list it twice.
    if (std::ranges::find(all, engine::Ref<AchievementItem>(this)) == all.end()) all.emplace_back(this);
  }
  MakeRewardIcon(row.Reward, kIconScale);
}

void AchievementItem::ReadEntry() {
  const account::TaskBody* body = Cached(AccountManager::Instance().TaskData);
  // Without a cached answer, or when no entry matches below, the row keeps the values it had.
  if (!body || OrderId == 0) return;
  // OrderId is the table's key, while the server's entries go by TaskId, so the two cannot be
  // compared directly.
  const int taskId = Template::static_mission_data::Tables[OrderId].TaskId;
  const auto& listed = Listed(body->achievement);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (listed[i].taskId != taskId) continue;
    status = listed[i].status;
    targetValue = listed[i].target;
    nowValue = listed[i].progress;
    index = static_cast<int>(i);
  }
}

void AchievementItem::RefreshView(int refreshType) {
  if (!bound || OrderId == 0) {
    // A row the refresh did not bind stays out of sight.
    SetActive(false);
    return;
  }
  if (refreshType == kReread) ReadEntry();
  const auto& row = Template::static_mission_data::Tables[OrderId];
  if (info) info->SetText(TaskText(row.TaskText, targetValue));
  Draw(false, 0);
}

void AchievementItem::Got(const std::vector<account::TaskEntry>& achievements) {
  const auto& table = Template::static_mission_data::Tables;
  const int group = table[OrderId].TaskGroup;
  // The chain's next step is whichever key of this row's own group the answer lists now; its position in the
  // list may have moved, since finished chains leave it.
  for (int key = OrderId; key <= table.Count(); ++key) {
    // The search starts at the row's own key and skips gaps and other groups. From key 10, if 11
    // is in another group and 12 is in this one and listed, the row becomes 12.
    const auto* row = table.Find(key);
    if (!row || row->TaskGroup != group) continue;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
      if (achievements[i].taskId != row->TaskId) continue;
      OrderId = key;
      status = achievements[i].status;
      targetValue = achievements[i].target;
      nowValue = achievements[i].progress;
      index = static_cast<int>(i);
      return;
    }
  }
  // No step of the group from here on is listed, so the chain is done and the row stays on the
  // step just claimed.
  status = kClaimed;
}

void AchievementItem::MoveToPool() {
  MissionPanel* panel = Panel();
  // Without a panel or pool the row stays where it is and is not hidden.
  if (!panel || !panel->achPool) return;
  object().SetParent(panel->achPool.Get());
  SetActive(false);
}

void AchievementItem::MoveToTrans() {
  if (!bound) return;
  MissionPanel* panel = Panel();
  MoveInto(panel ? panel->GetTrans(status, type) : nullptr);
}

void AchievementItem::OnClickBtnGo() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  if (status != kClaimable) return;
  // Copied before the request, because Got may move OrderId to the next step while the report
  // below still needs the task that was claimed.
  const int taskId = Template::static_mission_data::Tables[OrderId].TaskId;
  claim.Send(
      net::http::HttpApi::receiveTaskAward,
      [this, taskId](engine::Action done) {
        AccountManager::Instance().GetTaskAward(std::to_string(type), std::to_string(taskId), std::move(done));
      },
      [this, taskId] {
        AccountManager& account = AccountManager::Instance();
        const auto& answer = account.GetTaskAwardData;
        const account::Reward reward =
            answer && answer->body && answer->body->reward ? *answer->body->reward : account::Reward{};
        // An answer without a list counts as an empty one, which makes Got mark the row as
        // claimed.
        const std::vector<account::TaskEntry> listed =
            answer && answer->body ? answer->body->achievement.value_or(std::vector<account::TaskEntry>{})
                                   : std::vector<account::TaskEntry>{};
        account.GetTaskData(engine::Action::Unowned([] {}));
        status = kClaimed;
        Got(listed);
        // Redraws without reading the cache again: the new task list has only just been requested,
        // so the cached one may still hold the state before the claim and would overwrite what Got
        // set.
        RefreshView(kRedraw);
        if (MissionPanel* panel = Panel()) panel->RefreshItem();
        PlayerData::AnalysisGet(reward, kAchievementReason);
        ReportClaim(taskId);
        LobbyUIController* lobby = LobbyUIController::Instance.Get();
        if (!lobby || !lobby->RewardOnLobbyPanel) return;
        // Comes after the early return above, so that each Hold has its End in the reward panel's
        // callback.
        claim.Hold();
        lobby->RewardOnLobbyPanel->OpenPanel(reward, {this, [this] {
                                                        // Looked up afresh, since the mission panel may have
                                                        // gone while the reward was on show.
                                                        if (MissionPanel* panel = Panel()) {
                                                          panel->RefreshRedPoint(kAchievementTab);
                                                        }
                                                        claim.End();
                                                      }});
      });
}

}  // namespace game
