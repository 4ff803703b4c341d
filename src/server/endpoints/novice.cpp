// The novice events: the seven-day sign-in and the seven-day tasks. Fetching them is what opens them, once the
// story has passed the chapter of their `static_activity_config` row; start-up always fetches the tasks.
#include <nlohmann/json.hpp>

#include "engine/core/wall_clock.h"
#include "server/account_call.h"
#include "server/activity_boxes.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;
namespace clock = engine::wall_clock;

enum Activity : int { kNoviceSignIn = 1, kNoviceTasks = 2 };
constexpr int kNoviceTaskType = 4;

// The comparison is strict: an event with Chapter 3 opens at level 4, not at 3. Without a
// configuration row the event stays closed.
bool Reached(const AccountState& state, int activity) {
  for (const auto& row : Tables().activityConfig) {
    if (row.ActivityId == activity) return row.Chapter < state.level;
  }
  return false;
}

// Counts calendar days, not spans of 24 hours, and the starting day is day 1. An event opened ten
// minutes before the day turns is on day 2 ten minutes after it.
int DayOf(std::int64_t startMs, std::int64_t nowMs) {
  return static_cast<int>((clock::StartOfDay(nowMs) - clock::StartOfDay(startMs)) / clock::kDayMs) + 1;
}

std::string NoviceSignInData(Ledger& ledger) {
  AccountState& state = ledger.State();
  // The flag makes this happen once. Later fetches must leave the start time alone, since every
  // day number is measured from it.
  if (!state.noviceSignIn && Reached(state, kNoviceSignIn)) {
    state.noviceSignIn = 1;
    state.noviceSignInStart = ledger.Now();
  }
  json days = json::array();
  for (const auto& row : Tables().checkinNewbie) {
    const bool claimed = state.lifetime.Get("newbie" + std::to_string(row.Day)) != 0;
    // The flag is tested before DayOf because the start time means nothing until the event is
    // open. A day stays open once reached, so a missed day can still be claimed later.
    const bool open = state.noviceSignIn && DayOf(state.noviceSignInStart, ledger.Now()) >= row.Day;
    days.push_back(claimed ? 2 : open ? 1 : 0);
  }
  return json{{"noviceSignIn", {{"signInStatus", std::move(days)}, {"startTime", state.noviceSignInStart}}}}.dump();
}

std::string NoviceSignIn(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int day = ledger.Form().Int("id", 1, 1000);
  const auto* row = Tables().checkinNewbie.Find(day);
  // Claiming never opens the event. Until a fetch has opened it, every day is refused just like an
  // unknown one.
  if (!row || !state.noviceSignIn) Refuse(kForeign, "there is no novice sign-in day {}", day);
  if (DayOf(state.noviceSignInStart, ledger.Now()) < row->Day) Refuse(kNotReached, "that day has not come");
  if (state.lifetime.Get("newbie" + std::to_string(row->Day))) Refuse(kAlreadyClaimed, "the day is taken");
  state.lifetime.Set("newbie" + std::to_string(row->Day), 1);
  Reward reward;
  ledger.GrantGroup(row->Reward, reward, "novice sign-in");
  return RewardAnswer(reward);
}

// Uses the same 2, 1, 0 scale as the sign-in days, in an order that matters: a claim outlasts
// everything, and an unlock day still ahead hides progress. A task with UnlockDay 3 gives 0 on day
// 2 even if its target is met, then 1 on day 3. The "n7" keys keep these counts apart from those
// of the achievements, which are also held in the lifetime counts.
int TaskStatus(const AccountState& state, const tpl::static_mission_data& row, int day) {
  if (state.lifetime.Get("n7task" + std::to_string(row.TaskId))) return 2;
  if (day < row.UnlockDay) return 0;
  return state.lifetime.Get("n7t" + std::to_string(row.TargetType)) >= Number(row.Target) ? 1 : 0;
}

std::string Novice7TaskData(Ledger& ledger) {
  AccountState& state = ledger.State();
  // Answered in full always; opened only past the event's chapter.
  if (!state.novice7Task && Reached(state, kNoviceTasks)) {
    state.novice7Task = 1;
    state.novice7Start = ledger.Now();
  }
  // Day 0 lies before every listed UnlockDay, so an unopened event still lists its tasks, with the
  // unclaimed ones at 0.
  const int day = state.novice7Task ? DayOf(state.novice7Start, ledger.Now()) : 0;
  json byDay = json::array();
  std::vector<int> types;
  for (const auto& row : Tables().missionData) {
    // UnlockDay becomes an index after subtracting 1, so rows below 1 must be dropped first.
    if (row.Type != kNoviceTaskType || row.UnlockDay < 1) continue;
    while (static_cast<int>(byDay.size()) < row.UnlockDay) byDay.push_back(json::array());
    // Taken only after the outer array has grown, because growing it may move its elements and
    // leave the reference dangling. The position comes from the row, not from table order: a first
    // row with UnlockDay 2 and ShowPriority 3 gives an empty first day and a second day of 0, 0
    // and its status.
    json& list = byDay[static_cast<std::size_t>(row.UnlockDay - 1)];
    while (static_cast<int>(list.size()) < row.ShowPriority) list.push_back(0);
    list[static_cast<std::size_t>(row.ShowPriority - 1)] = TaskStatus(state, row, day);
    // Tasks that share a target type share one counter, so each type is reported once, in order of
    // first appearance.
    if (std::ranges::find(types, row.TargetType) == types.end()) types.push_back(row.TargetType);
  }
  json progress = json::array();
  for (const int type : types) {
    progress.push_back({{"targetType", type}, {"progress", state.lifetime.Get("n7t" + std::to_string(type))}});
  }
  return json{{"novice7Task",
               {{"active", ActivityPoints(state, kTrackNoviceTasks)},
                {"activeReward", ActivityBoxStates(state, kTrackNoviceTasks)},
                {"taskStatus", std::move(byDay)},
                {"task", std::move(progress)},
                {"startTime", state.novice7Start}}}}
      .dump();
}

std::string Novice7TaskAward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int taskId = ledger.Form().Int("taskId", 1, 1'000'000);
  const tpl::static_mission_data* task = nullptr;
  for (const auto& row : Tables().missionData) {
    if (row.TaskId == taskId && row.Type == kNoviceTaskType) task = &row;
  }
  // The open flag is checked here so that DayOf below works from a real start time.
  if (!task || !state.novice7Task) Refuse(kForeign, "there is no novice task {}", taskId);
  const int status = TaskStatus(state, *task, DayOf(state.novice7Start, ledger.Now()));
  if (status == 2) Refuse(kAlreadyClaimed, "the task is claimed");
  if (status == 0) Refuse(kNotReached, "the task is not done");
  // The same key TaskStatus reads first, so a second claim of this task is refused.
  state.lifetime.Set("n7task" + std::to_string(taskId), 1);
  state.lifetime.Add("n7active", task->NewbieEventPoint);
  Reward reward;
  ledger.GrantGroup(task->Reward, reward, "novice task", kNoStocks);
  return RewardAnswer(reward);
}

}  // namespace

REGISTER_ENDPOINTS({.name = "getNoviceSignInData", .handler = OnAccount(&NoviceSignInData)},
                   {.name = "noviceSignIn", .handler = OnAccount(&NoviceSignIn)},
                   {.name = "getNovice7TaskData", .handler = OnAccount(&Novice7TaskData)},
                   {.name = "receiveNovice7TaskAward", .handler = OnAccount(&Novice7TaskAward)});

}  // namespace server
