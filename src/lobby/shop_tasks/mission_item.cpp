/*
 * Binds a row to a mission, copies the server's state for it and carries its claim. A press leads
 * through the button animation, the award request, the report and a fresh fetch of the task data
 * to `Claimed`, which moves the row, takes over the new points and sends the medals flying. The
 * button is held until they land. While bound, the row is also listed in the player data's
 * `AllTask`, which it leaves when destroyed.
 */
#include "lobby/shop_tasks/mission_item.h"

#include <algorithm>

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
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shop_tasks/claim_flight.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "lobby/shop_tasks/point_box_track.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MissionItem);

namespace {

MissionPanel* Panel() { return LobbyUIController::Part(&LobbyUIController::MissionPanel); }

}  // namespace

void MissionItem::OnCreate() { BindClaim(); }

void MissionItem::OnDestroy() {
  if (!GameData::PlayerData) return;
  auto& all = GameData::PlayerData->AllTask;
  // Empty references are dropped along with this row.
  std::erase_if(all, [this](const engine::Ref<MissionItem>& row) { return !row || row.Get() == this; });
  GameData::PlayerData->Clear();
}

void MissionItem::InitData(int orderId) {
  const auto& row = Template::static_mission_data::Tables[orderId];
  OrderId = orderId;
  type = row.Type;
  showPriority = row.ShowPriority;
  // `InitData` runs again at each opening of the panel; without the clear, the button would gather
  // one more handler every time.
  if (buttonGo) buttonGo->onClick.Clear();
  MissionPanel::GoTo(row.Goto, buttonGo, nullptr);
  ReadEntry();
  if (GameData::PlayerData) {
    auto& all = GameData::PlayerData->AllTask;
    // Binding the same row again must not list it twice.
    if (std::ranges::find(all, engine::Ref<MissionItem>(this)) == all.end()) all.emplace_back(this);
  }
}

// Copies state, target and progress from the server's entry with the same `TaskId`; the table key
// `OrderId` is used just to look that id up. With no cached data, no such period or no matching
// entry, the fields keep their former values.
void MissionItem::ReadEntry() {
  const account::TaskBody* body = Cached(AccountManager::Instance().TaskData);
  if (!body) return;
  const auto& period = type == 1 ? body->dailyTask : body->weeklyTask;
  if (!period) return;
  const int taskId = Template::static_mission_data::Tables[OrderId].TaskId;
  for (const account::TaskEntry& entry : Listed(period->task)) {
    if (entry.taskId != taskId) continue;
    status = entry.status;
    targetValue = entry.target;
    nowValue = entry.progress;
  }
}

void MissionItem::RefreshView(int refreshType) {
  // Key 0 stands for a row with no mission, which is left undrawn.
  if (OrderId == 0) return;
  // The re-read comes before the drawing, because the text needs `targetValue`. `kRedraw` skips it
  // and so keeps a `status` set locally.
  if (refreshType == kReread) ReadEntry();
  const auto& row = Template::static_mission_data::Tables[OrderId];
  point = type == 1 ? row.DailyPoint : row.WeeklyPoint;
  if (info) info->SetText(TaskText(row.TaskText, targetValue));
  Draw(true, point);
}

void MissionItem::MoveToTrans() {
  MissionPanel* panel = Panel();
  // The container follows from `status`, so a change of state must be stored before this call.
  MoveInto(panel ? panel->GetTrans(status, type) : nullptr);
}

void MissionItem::OnClickBtnGo() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  claim.Hold();
  LobbyUIController::ClickAni(
      buttonClaim->transform(),
      {this, [this] {
         // Checked after the animation, against the state at that moment. A mission that cannot be
         // claimed just gives the button back.
         if (status != kClaimable) {
           claim.End();
           return;
         }
         LoadingPanel::Open(true);
         // Taken now and captured, so the request and the report name the same task.
         const int taskId = Template::static_mission_data::Tables[OrderId].TaskId;
         claim.Send(
             net::http::HttpApi::receiveTaskAward,
             [this, taskId](engine::Action done) {
               AccountManager::Instance().GetTaskAward(std::to_string(type), std::to_string(taskId), std::move(done));
             },
             [this, taskId] {
               ReportClaim(taskId);
               // Sent from within the first answer on the same `claim`, so the button stays held
               // across both requests.
               claim.Send(
                   net::http::HttpApi::getTaskData,
                   [](engine::Action done) { AccountManager::Instance().GetTaskData(std::move(done)); },
                   [this] { Claimed(); });
             });
       }});
}

void MissionItem::Claimed() {
  // The state is set here and drawn with `kRedraw`, so the row shows as claimed whatever its
  // cached entry says.
  status = kClaimed;
  RefreshView(kRedraw);
  MissionPanel* panel = Panel();
  // Brings the points from the award's answer into the cached record now; the tracks draw them
  // when the medals land.
  if (panel) panel->RefreshPoint(type);
  MoveToTrans();
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kCoinFly);
  // Follows the move, as the container heights are measured from the rows inside them.
  if (panel) panel->RefreshItem();
  // The medals fly to the points counter; the counter, the dots and the button wait for them.
  claim.Hold();
  const engine::Object* counter = panel && panel->dailyTrack && panel->dailyTrack->tex_Value
                                      ? panel->dailyTrack->tex_Value->object().Parent()
                                      : nullptr;
  // With no counter or no flock `To` runs this callback at once, so `claim` is ended in that case
  // too.
  claim_flight::To(UIFX_ItemFlock::kMedal, counter, {this, [this] {
                                                       if (MissionPanel* shown = Panel()) {
                                                         shown->RefreshView();
                                                         shown->RefreshRedPoint(type);
                                                       }
                                                       claim.End();
                                                     }});
}

}  // namespace game
