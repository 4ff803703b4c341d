/*
 * Binds a task row to its table entry, reads its state and progress from the event's cached
 * record, and carries a claim through from press to landing medals. The record is shared with the
 * panel and the other rows, so a claim is written back to it as well as to the row. After the
 * server's answer the order matters: state first, then redraw and points, then the move to another
 * container, then the page's resize. The counters on screen follow only when the flights end.
 */
#include "lobby/shop_tasks/missions/novice_task_item.h"

#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shop_tasks/claim_flight.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "lobby/shop_tasks/missions/novice_task_info_item.h"
#include "lobby/shop_tasks/missions/novice_task_panel.h"
#include "lobby/shop_tasks/missions/task_go_buttons.h"
#include "lobby/shop_tasks/point_box_track.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(NoviceTaskItem);

namespace {

constexpr float kRewardScale = 0.75f;
/// The reason row that reports a task's reward.
constexpr int kTaskReason = 15;

NoviceTaskPanel* Panel() { return LobbyUIController::Part(&LobbyUIController::NoviceTaskPanel); }

void PlaySound(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

}  // namespace

void NoviceTaskItem::InitData(int orderId, NoviceTaskInfoItem& dayPage) {
  const auto& row = Template::static_mission_data::Tables[orderId];
  page = &dayPage;
  // The rows of days not yet shown are bound while hidden.
  BindClaim();
  OrderId = orderId;
  unLockDay = row.UnlockDay;
  showPriority = row.ShowPriority;
  targetType = row.TargetType;
  targetValue = engine::TryParseInt(row.Target).value_or(0);
  // ReadRecord locates the state by day and place and the progress by target type, so those fields
  // have to be set before this call.
  ReadRecord();
  MakeRewardIcon(row.Reward, kRewardScale);
  // InitData runs again at every open of the panel, so the listeners of the previous binding are
  // dropped before new ones are bound.
  if (buttonGo) buttonGo->onClick.Clear();
  NoviceTaskPanel* panel = Panel();
  MissionPanel::GoTo(row.Goto, buttonGo, panel ? engine::Ref<engine::Object>(&panel->object()) : nullptr);
  TaskGoButtons::InitNoviceTaskBtn(buttonGo, OrderId);
}

void NoviceTaskItem::ReadRecord() {
  const account::Novice7Task* event = NoviceTaskPanel::Event();
  if (!event) return;
  const auto& days = Listed(event->taskStatus);
  // Day and place count from 1 and the record from 0: day 3, place 2 reads days[2][1]. A value of
  // 0 wraps to a huge index, which the bounds test below rejects, leaving `status` as it was.
  const auto day = static_cast<std::size_t>(unLockDay - 1);
  const auto at = static_cast<std::size_t>(showPriority - 1);
  if (day < days.size() && at < days[day].size()) status = days[day][at];
  for (const account::Task& task : Listed(event->task)) {
    if (task.targetType == targetType) nowValue = task.progress;
  }
}

void NoviceTaskItem::RefreshView(int refreshType) {
  // A row with no task has no table entry to draw from.
  if (OrderId == 0) return;
  if (refreshType == kReread) ReadRecord();
  const auto& row = Template::static_mission_data::Tables[OrderId];
  // Claimed passes this value on to the panel, so a row must have been drawn once before it is
  // claimed.
  point = row.NewbieEventPoint;
  if (info) info->SetText(TaskText(row.TaskText, targetValue));
  Draw(true, point);
}

void NoviceTaskItem::MoveToTrans() { MoveInto(page ? page->Trans(status) : nullptr); }

void NoviceTaskItem::OnClickBtnGo() {
  PlaySound(Sfx::kButtonPress);
  claim.Hold();
  LobbyUIController::ClickAni(buttonClaim->transform(),
                              {this, [this] {
                                 // The state is tested inside the animation's callback, and this
                                 // early return has to end the hold taken at the press.
                                 if (status != kClaimable) {
                                   claim.End();
                                   return;
                                 }
                                 LoadingPanel::Open(true);
                                 // The request names the task by its TaskId, not by the table key.
                                 // It is captured by value, so the request does not read the row
                                 // again.
                                 const int taskId = Template::static_mission_data::Tables[OrderId].TaskId;
                                 claim.Send(
                                     net::http::HttpApi::receiveNovice7TaskAward,
                                     [taskId](engine::Action done) {
                                       AccountManager::Instance().ReceiveNovice7TaskAward(taskId, std::move(done));
                                     },
                                     [this] { Claimed(); });
                               }});
}

void NoviceTaskItem::Claimed() {
  const auto& answer = AccountManager::Instance().Novice7TaskRewardData;
  if (answer && answer->body && answer->body->reward) PlayerData::AnalysisGet(*answer->body->reward, kTaskReason);
  // Set before the redraw below, which uses kRedraw and so takes the state from the row rather
  // than from the record.
  status = kClaimed;
  // The cached record learns of the claim too, so that a rebind before the next fetch keeps it.
  if (account::Novice7Task* event = NoviceTaskPanel::Event(); event && event->taskStatus) {
    auto& days = *event->taskStatus;
    const auto day = static_cast<std::size_t>(unLockDay - 1);
    const auto at = static_cast<std::size_t>(showPriority - 1);
    if (day < days.size() && at < days[day].size()) days[day][at] = kClaimed;
  }
  RefreshView(kRedraw);
  NoviceTaskPanel* panel = Panel();
  if (panel) panel->RefreshPoint(point);
  // The row must change containers before the page measures them, or both heights would still
  // count it in its old place.
  MoveToTrans();
  if (page) page->RefreshItem();
  PlaySound(Sfx::kCoinFly);
  // No pop-up: medals fly to the points counter and gems to the top bar, and each counter is written as they land.
  claim.Hold();
  const engine::Object* counter =
      panel && panel->track && panel->track->tex_Value ? panel->track->tex_Value->object().Parent() : nullptr;
  // The points are already in the record; the bar and the red dots are redrawn only here. The
  // panel is looked up again because it may be gone by the time the flight ends.
  claim_flight::To(UIFX_ItemFlock::kMedal, counter, {this, [this] {
                                                       claim.End();
                                                       if (NoviceTaskPanel* shown = Panel()) shown->RefreshView();
                                                     }});
  // This callback has no owner and captures nothing; it finds the lobby when it runs and does
  // nothing if there is none.
  claim_flight::ToTopBar(UIFX_ItemFlock::kGem, engine::Action::Unowned([] {
                           LobbyUIController* lobby = LobbyUIController::Instance.Get();
                           if (lobby && lobby->TopInfos) lobby->TopInfos->RefreshTextInfo();
                         }));
}

}  // namespace game
