// Daily and weekly missions, achievements, and the activity boxes their points fill. Progress is counted by target
// type wherever it happens (see `Progress`); a claim pays the mission's reward group and its points.
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "server/account_call.h"
#include "server/activity_boxes.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;

enum MissionType : int { kDaily = 1, kWeekly = 2, kAchievement = 3 };

// Returns a reference into the account, so a claim written through it is stored there. Every type
// but daily and weekly, achievements included, falls through to the lifetime counts.
Counts& PeriodOf(AccountState& state, int type) {
  return type == kDaily ? state.daily : type == kWeekly ? state.weekly : state.lifetime;
}

// Yields 2 for claimed, 1 for done but unclaimed, 0 for unfinished. The claim mark is tested first
// because the count stays at its target after a claim. Progress sits under the target type, not
// the task, so missions of one period with the same TargetType advance together: with a count of
// 5, a Target of 5 gives 1 while a Target of 10 still gives 0.
int StatusOf(AccountState& state, const tpl::static_mission_data& row) {
  const Counts& counts = PeriodOf(state, row.Type);
  if (counts.Get("task" + std::to_string(row.TaskId))) return 2;
  return counts.Get("t" + std::to_string(row.TargetType)) >= Number(row.Target) ? 1 : 0;
}

json TaskJson(AccountState& state, const tpl::static_mission_data& row) {
  return {{"taskId", row.TaskId},
          {"targetType", row.TargetType},
          {"target", Number(row.Target)},
          {"progress", PeriodOf(state, row.Type).Get("t" + std::to_string(row.TargetType))},
          {"status", StatusOf(state, row)}};
}

/// An achievement chain shows its first step not yet claimed.
bool Shown(AccountState& state, const tpl::static_mission_data& row) {
  // Daily and weekly rows and steps without a PreTask are shown whatever their status. A later
  // step is visible only between the claim of its predecessor and its own claim.
  if (row.Type != kAchievement || row.PreTask == 0) return true;
  return state.lifetime.Get("task" + std::to_string(row.PreTask)) != 0 &&
         state.lifetime.Get("task" + std::to_string(row.TaskId)) == 0;
}

json Period(AccountState& state, int type) {
  json tasks = json::array();
  for (const auto& row : Tables().missionData) {
    if (row.Type == type) tasks.push_back(TaskJson(state, row));
  }
  return {{"active", ActivityPoints(state, type)},
          {"activeReward", ActivityBoxStates(state, type)},
          {"task", std::move(tasks)}};
}

json Achievements(AccountState& state) {
  json list = json::array();
  for (const auto& row : Tables().missionData) {
    if (row.Type == kAchievement && Shown(state, row)) list.push_back(TaskJson(state, row));
  }
  return list;
}

json TaskBody(AccountState& state) {
  return {{"achievement", Achievements(state)},
          {"weeklyTask", Period(state, kWeekly)},
          {"dailyTask", Period(state, kDaily)}};
}

std::string TaskData(Ledger& ledger) { return TaskBody(ledger.State()).dump(); }

std::string TaskAward(Ledger& ledger) {
  AccountState& state = ledger.State();
  // The range admits types 1 to 3, so the novice tasks, which share this table under type 4,
  // cannot be claimed here.
  const int type = ledger.Form().Int("missionType", kDaily, kAchievement);
  const int taskId = ledger.Form().Int("taskId", 1, 1'000'000);
  const tpl::static_mission_data* mission = nullptr;
  for (const auto& row : Tables().missionData) {
    if (row.TaskId == taskId && row.Type == type) mission = &row;
  }
  // Refuse does not return, which is why the pointer can be dereferenced below. A later
  // achievement step that was already claimed is hidden by Shown, so claiming it again ends here
  // and not at the status check.
  if (!mission || !Shown(state, *mission)) Refuse(kForeign, "there is no mission {} of that kind", taskId);
  const int status = StatusOf(state, *mission);
  if (status == 2) Refuse(kAlreadyClaimed, "the mission is claimed");
  if (status == 0) Refuse(kNotReached, "the mission is not done");
  Counts& counts = PeriodOf(state, type);
  // This mark is what turns StatusOf to 2. It has to go into the counts of the mission's own
  // period, so that it lasts exactly as long as the progress it belongs to.
  counts.Set("task" + std::to_string(taskId), 1);
  // Both scores rise on every claim, whatever the mission's type: a daily mission also feeds the
  // weekly boxes, and an achievement can feed both.
  state.daily.Add("active", mission->DailyPoint);
  state.weekly.Add("active", mission->WeeklyPoint);
  Reward reward;
  // Daily and weekly missions show no pop-up for stocks.
  ledger.GrantGroup(mission->Reward, reward, "mission", type == kAchievement ? GrantRules{} : kNoStocks);
  // Built after the mark and the points are set, so the lists sent along with the reward already
  // show the claim and any step it reveals.
  json body = TaskBody(state);
  body["reward"] = ToJson(reward);
  return body.dump();
}

std::string ActiveAward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int type = ledger.Form().Int("missionType", 1, 101);
  const int box = ledger.Form().Int("boxIndex", 1, 100);
  const tpl::static_mission_reward* boxes = nullptr;
  // The form's range is only a coarse bound; a kind exists when the table has a row for it.
  for (const auto& row : Tables().missionReward) {
    if (row.Type == type) boxes = &row;
  }
  if (!boxes) Refuse(kForeign, "there are no boxes of kind {}", type);
  // Point and Reward are parallel lists, and boxes count from 1. With "20|40" as Point, box 2
  // reads index 1 and needs 40 points.
  const std::vector<std::string> points = engine::Split(boxes->Point, '|');
  const std::vector<std::string> rewards = engine::Split(boxes->Reward, '|');
  // The shorter list sets the limit, so neither index below can run past its end.
  if (box > static_cast<int>(std::min(points.size(), rewards.size()))) Refuse(kForeign, "there is no box {}", box);
  if (ActivityBoxClaimed(state, type, box)) Refuse(kAlreadyClaimed, "the box is taken");
  if (ActivityPoints(state, type) < Number(points[static_cast<std::size_t>(box - 1)])) {
    Refuse(kNotReached, "the box needs more points");
  }
  ClaimActivityBox(state, type, box);
  Reward reward;
  ledger.GrantGroup(Number(rewards[static_cast<std::size_t>(box - 1)]), reward, "activity box", kNoStocks);
  return RewardAnswer(reward);
}

}  // namespace

REGISTER_ENDPOINTS({.name = "getTaskData", .handler = OnAccount(&TaskData)},
                   {.name = "receiveTaskAward", .handler = OnAccount(&TaskAward)},
                   {.name = "receiveActiveAward", .handler = OnAccount(&ActiveAward)});

}  // namespace server
