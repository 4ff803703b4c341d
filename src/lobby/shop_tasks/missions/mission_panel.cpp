/*
 * Fills and arranges the daily, weekly and achievement tabs from the mission table and the cached
 * task record. Opening binds the rows, shows the daily tab, sorts the rows into containers by
 * state and then measures the containers, each step relying on the one before. The point tracks
 * and the red dots read the cached record anew at each use, so an answer written there reaches
 * them without binding again. Claims come back through `RefreshPoint`, `RefreshItem`,
 * `RefreshView` and `RefreshRedPoint`.
 */
#include "lobby/shop_tasks/missions/mission_panel.h"

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shop_tasks/achievement_item.h"
#include "lobby/shop_tasks/mission_item.h"
#include "lobby/shop_tasks/missions/task_go_buttons.h"
#include "lobby/shop_tasks/point_box_track.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MissionPanel);

namespace {

constexpr int kDailyTab = 1, kWeeklyTab = 2, kAchTab = 3;
/// The daily rows take keys 1 to 11 but 10; the weekly rows 12 to 17.
constexpr int kDailyKeys[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
constexpr int kFirstWeeklyKey = 12, kLastWeeklyKey = 17;
/// The hidden chain of achievements.
constexpr int kHiddenGroup = 401;
constexpr int kAchievementType = 3;
/// The reason rows that report a box claim.
constexpr int kDailyBoxReason = 5, kWeeklyBoxReason = 7;
/// The height of the tab marker's bounce, in canvas units: a slim bar under the tab's label.
constexpr float kMarkerPeak = 24.f, kMarkerRest = 14.f;

template <class Entry>
bool AnyTaskClaimable(const std::vector<Entry>& tasks) {
  return std::any_of(tasks.begin(), tasks.end(),
                     [](const Entry& entry) { return entry.status == TaskRow::kClaimable; });
}

template <class Period>
bool AnyWaiting(const std::optional<Period>& period, bool withBoxes) {
  if (!period) return false;
  const auto& tasks = Listed(period->task);
  // A period's boxes count only while it lists missions.
  return AnyTaskClaimable(tasks) || (withBoxes && !tasks.empty() && AnyClaimable(period->activeReward));
}

// Points into the cached record itself, not at a copy, so what is written through it changes what
// the tracks and dots read. Null until an answer with a body is there.
account::TaskBody* Body() {
  auto& data = AccountManager::Instance().TaskData;
  return data && data->body ? &*data->body : nullptr;
}

template <class Period>
Period* PeriodOf(int type) {
  // Type 1 gives the daily period and any other value the weekly one, so achievements must not be
  // asked for here.
  account::TaskBody* body = Body();
  if (!body) return nullptr;
  auto& period = type == kDailyTab ? body->dailyTask : body->weeklyTask;
  return period ? &*period : nullptr;
}

void PlaySound(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

template <class Row>
std::vector<engine::Ref<Row>> RowsUnder(const engine::Ref<engine::Object>& root) {
  return root ? root->GetAllInChildren<Row>(true) : std::vector<engine::Ref<Row>>{};
}

}  // namespace

void MissionPanel::OnCreate() {
  LobbyPopup::OnCreate();
  if (btn_close) btn_close->onClick.Add(this, &MissionPanel::ClosePanel);
  const std::pair<engine::Ref<engine::ui::Button>*, int> tabs[] = {
      {&btn_daily, kDailyTab}, {&btn_weekly, kWeeklyTab}, {&button_Ach, kAchTab}};
  for (auto [button, tab] : tabs) {
    if (*button) (*button)->onClick.Add(this, [this, tab = tab] { PressTab(tab); });
  }
  // The tracks get functions instead of values: each call looks the period up again, so a replaced
  // record is followed without a new `Init`. A missing period counts as 0 points.
  const auto pointsOf = [](int type) {
    return [type] {
      const auto* period = PeriodOf<account::DailyTaskData>(type);
      return period ? period->active : 0;
    };
  };
  // Hands out the cached box states for the track to work on directly, or null when the period or
  // its boxes are missing.
  const auto statesOf = [](int type) {
    return [type]() -> std::vector<int>* {
      auto* period = PeriodOf<account::DailyTaskData>(type);
      return period && period->activeReward ? &*period->activeReward : nullptr;
    };
  };
  if (dailyTrack) {
    dailyTrack->Init({.row = kDailyTab, .missionType = "1", .reason = kDailyBoxReason}, pointsOf(kDailyTab),
                     statesOf(kDailyTab));
    // A claimed box can change what still waits on the page, so the dots are worked out again.
    dailyTrack->claimed = {this, [this] { RefreshRedPoint(kDailyTab); }};
  }
  if (weeklyTrack) {
    weeklyTrack->Init({.row = kWeeklyTab, .missionType = "2", .reason = kWeeklyBoxReason}, pointsOf(kWeeklyTab),
                      statesOf(kWeeklyTab));
    weeklyTrack->claimed = {this, [this] { RefreshRedPoint(kWeeklyTab); }};
  }
}

// Finds the rows of all three lists on the first call and keeps them. They cannot be searched for
// again later: achievement rows leave `achPool` for the containers, and a second search there
// would miss them.
const std::vector<engine::Ref<MissionItem>>& MissionPanel::DailyItems() {
  if (!rowsFound) {
    rowsFound = true;
    dailyItems = RowsUnder<MissionItem>(dailyContent);
    weeklyItems = RowsUnder<MissionItem>(weeklyContent);
    achItems = RowsUnder<AchievementItem>(achPool);
  }
  return dailyItems;
}

const std::vector<engine::Ref<MissionItem>>& MissionPanel::WeeklyItems() {
  // Called for its side effect of filling the lists; the result is not used.
  DailyItems();
  return weeklyItems;
}

const std::vector<engine::Ref<AchievementItem>>& MissionPanel::AchItems() {
  DailyItems();
  return achItems;
}

void MissionPanel::Refresh(engine::Action action) {
  const auto& daily = DailyItems();
  // Rows and keys are paired by position, and the shorter side sets the end. The tenth row, at
  // position 9, gets key 11.
  for (std::size_t i = 0; i < daily.size() && i < std::size(kDailyKeys); ++i) {
    if (daily[i]) daily[i]->InitData(kDailyKeys[i]);
  }
  const auto& weekly = WeeklyItems();
  for (int key = kFirstWeeklyKey; key <= kLastWeeklyKey; ++key) {
    // Key 12 goes to position 0 and key 17 to position 5; keys without a row are passed over.
    const auto at = static_cast<std::size_t>(key - kFirstWeeklyKey);
    if (at < weekly.size() && weekly[at]) weekly[at]->InitData(key);
  }
  BindAchievements();
  TaskGoButtons::InitTaskBtn();
  if (action) action();
}

// Walks the mission table in key order and gives one achievement row to each step the server
// lists. A group with no listed step counts as finished and is shown by its last step. Say a group
// has keys 20 to 22: if the step of 21 is listed, 21 is bound as open; if none is, 22 is bound as
// finished. The steps of a group must have neighbouring keys for this to hold.
void MissionPanel::BindAchievements() {
  for (const auto& row : AchItems()) {
    // Cleared first, so a row that gets no step this time is not taken for one still in use.
    if (row) row->bound = false;
  }
  const account::TaskBody* body = Body();
  const auto& listed = body ? Listed(body->achievement) : Listed(std::optional<std::vector<account::TaskEntry>>{});
  // An empty list means no data here. Going on would bind every chain as finished.
  if (listed.empty()) return;
  const auto& table = Template::static_mission_data::Tables;
  std::size_t next = 0;
  const auto bind = [&](int key, bool finish) {
    // `next` moves on even when no row is free, so steps beyond the last row are dropped without
    // harm to the others. `achItems` has been filled by the `AchItems` call above.
    if (next < achItems.size() && achItems[next]) achItems[next]->InitData(key, finish);
    ++next;
  };
  const int count = table.Count();
  bool groupListed = false;
  for (int key = 1; key <= count; ++key) {
    const auto* row = table.Find(key);
    if (!row || row->Type != kAchievementType || row->TaskGroup == kHiddenGroup) continue;
    if (std::any_of(listed.begin(), listed.end(), [&](const auto& entry) { return entry.taskId == row->TaskId; })) {
      bind(key, false);
      groupListed = true;
    }
    const auto* after = table.Find(key + 1);
    // The group ends where the next key is missing or belongs to another group, which also closes
    // the table's last group.
    const bool groupEnds = !after || after->TaskGroup != row->TaskGroup;
    if (!groupEnds) continue;
    if (!groupListed) bind(key, true);
    // Reset at the end of each group, or a listed step here would hide the finished state of the
    // next chain.
    groupListed = false;
  }
}

void MissionPanel::OpenPanel() {
  LobbyPopup::OpenPanel();
  Countdowns();
  // Binding comes before `MoveItem`, which re-reads and places the rows just bound.
  Refresh({this, [this] {
             // No tab has number 0, so the press counts as a change and the daily page is shown
             // even if it was the last one open.
             lastClick = 0;
             PressTab(kDailyTab);
           }});
  MoveItem();
  RefreshView();
}

void MissionPanel::Countdowns() {
  namespace clock = engine::wall_clock;
  // Both countdowns are measured from the same moment.
  const std::int64_t now = AccountManager::GetNowTime();
  const auto write = [now](engine::Ref<engine::ui::Text>& text, std::int64_t end) {
    if (!text) return;
    const float seconds = static_cast<float>((end - now) / clock::kSecondMs);
    text->SetText(AccountManager::ToTimeFormat(seconds, true).value_or(""));
  };
  write(tex_dailyCountDown, clock::StartOfDay(now, 1));
  write(tex_weeklyCountDown, clock::StartOfWeek(now, 1));
}

void MissionPanel::MoveItem() {
  for (const auto* list : {&DailyItems(), &WeeklyItems()}) {
    for (const auto& row : *list) {
      if (!row) continue;
      // The re-read must come first, as the container is chosen by the row's state.
      row->RefreshView(TaskRow::kReread);
      row->MoveToTrans();
    }
  }
  for (const auto& row : AchItems()) {
    if (!row) continue;
    row->RefreshView(TaskRow::kReread);
    // Each achievement row returns to the pool before the bound ones are placed, so a row used at
    // an earlier opening does not linger in a container.
    row->MoveToPool();
    if (row->bound) row->MoveToTrans();
  }
}

engine::Object* MissionPanel::GetTrans(int status, int type) const {
  static constexpr const char* kNames[] = {"UnDone", "Done", "Got"};
  // The state doubles as the index into `kNames`, hence the range check. Callers must be ready for
  // null, both for a state out of range and for a missing content object.
  if (status < TaskRow::kNotDone || status > TaskRow::kClaimed) return nullptr;
  const engine::Ref<engine::Object>& content = type == kDailyTab    ? dailyContent
                                               : type == kWeeklyTab ? weeklyContent
                                                                    : achContent;
  return content ? content->FindChild(kNames[status]) : nullptr;
}

// Copies points and box states from the last award answer into the cached task record, which the
// tracks draw from. If either side is missing, the cached values stay as they are.
void MissionPanel::RefreshPoint(int type) {
  const auto& answer = AccountManager::Instance().GetTaskAwardData;
  if (!answer || !answer->body) return;
  const auto& from = type == kDailyTab ? answer->body->dailyTask : answer->body->weeklyTask;
  auto* period = PeriodOf<account::DailyTaskData>(type);
  if (!from || !period) return;
  period->active = from->active;
  period->activeReward = from->activeReward;
}

void MissionPanel::RefreshItem() {
  for (int type = kDailyTab; type <= kAchTab; ++type) {
    // A tab's height is the margin plus what `FitContainer` returns for each of its three
    // containers; the width is kept. Call it after rows have moved, or the content keeps the size
    // of the old arrangement.
    float height = kContentMargin;
    for (int status = TaskRow::kNotDone; status <= TaskRow::kClaimed; ++status) {
      if (engine::Object* container = GetTrans(status, type)) {
        height += TaskRow::FitContainer(*container);
      }
    }
    const engine::Ref<engine::Object>& content = type == kDailyTab    ? dailyContent
                                                 : type == kWeeklyTab ? weeklyContent
                                                                      : achContent;
    if (content) content->transform().SetSize({content->transform().Size().x, height});
  }
}

void MissionPanel::RefreshView() {
  if (dailyTrack) dailyTrack->Draw();
  if (weeklyTrack) weeklyTrack->Draw();
  RefreshItem();
  // Scrolls all three lists to the top 0.2 seconds later, after the new heights have been set. The
  // scroll view is looked for on the parent of each content object.
  CallAfter("SetBarValue", 0.2f, [this] {
    for (const auto& content : {dailyContent, weeklyContent, achContent}) {
      engine::Object* view = content ? content->Parent() : nullptr;
      if (auto* scroll = view ? view->Get<engine::ui::ScrollView>() : nullptr) scroll->SetVerticalPosition(1.f);
    }
  });
}

bool MissionPanel::TabWaits(int tab) const {
  const account::TaskBody* body = Body();
  if (!body) return false;
  if (tab == kDailyTab) return AnyWaiting(body->dailyTask, true);
  if (tab == kWeeklyTab) return AnyWaiting(body->weeklyTask, true);
  const auto& listed = Listed(body->achievement);
  // Once the rows are found, the bound ones decide, so a claimable step that has no row does not
  // light the tab. Before that `achItems` is empty and the server's list is asked instead.
  return std::any_of(achItems.begin(), achItems.end(),
                     [](const auto& row) { return row && row->bound && row->CanClaim(); }) ||
         (achItems.empty() && AnyTaskClaimable(listed));
}

// Works from the cached record alone and needs no rows, so it can answer before the panel has ever
// been opened.
bool MissionPanel::HasRedPoint() {
  const account::TaskBody* body = Body();
  if (!body) return false;
  return AnyWaiting(body->dailyTask, true) || AnyWaiting(body->weeklyTask, true) ||
         AnyTaskClaimable(Listed(body->achievement));
}

void MissionPanel::RefreshRedPoint(int tab) {
  for (int other = kDailyTab; other <= kAchTab; ++other) {
    engine::ui::Button* button = TabButton(other);
    engine::Object* dot = button ? button->object().FindChild("RedPoint") : nullptr;
    if (!dot) continue;
    // The shown tab's button loses its dot, and another tab's dot is lit if something waits there.
    // A dot already lit on another tab is not put out here; that happens when its tab is shown.
    if (other == tab) {
      dot->SetActive(false);
    } else if (TabWaits(other)) {
      dot->SetActive(true);
    }
  }
  // The shown tab's own dot sits on its page.
  const engine::Ref<engine::Object>& page = tab == kDailyTab ? info1Trans : tab == kWeeklyTab ? info2Trans : info3Trans;
  if (engine::Object* dot = page ? page->FindChild("RedPoint") : nullptr) dot->SetActive(TabWaits(tab));
}

engine::ui::Button* MissionPanel::TabButton(int tab) const {
  return (tab == kDailyTab ? btn_daily : tab == kWeeklyTab ? btn_weekly : button_Ach).Get();
}

void MissionPanel::PressTab(int tab) {
  engine::ui::Button* button = TabButton(tab);
  if (!button) return;
  PlaySound(Sfx::kButtonPress);
  // Turned off until the marker has finished its bounce, so the two tweens are not started twice
  // at once by the same button.
  button->SetInteractable(false);
  // Pressing the open tab again replays the marker and the report but leaves pages and dots alone.
  if (tab != lastClick) {
    HideAndShow(tab);
    RefreshRedPoint(tab);
    lastClick = tab;
  }
  engine::Object* marker = button->object().FindChild("Select");
  // With no marker there is no tween to wait for, so the button is given back here.
  if (!marker) {
    button->SetInteractable(true);
  } else {
    engine::Transform& trans = marker->transform();
    // The marker grows to 24 in 0.1 seconds and settles at 14 over the next 0.4, so the button
    // comes back after about half a second.
    engine::tween::SizeDelta(trans, {trans.Size().x, kMarkerPeak}, 0.1f).OnComplete(this, [this, tab, marker] {
      engine::tween::SizeDelta(marker->transform(), {marker->transform().Size().x, kMarkerRest}, 0.4f)
          .Ease(engine::Ease::OutBounce)
          .OnComplete(this, [this, tab] {
            if (engine::ui::Button* pressed = TabButton(tab)) pressed->SetInteractable(true);
          });
    });
  }
  static constexpr const char* kButtonNames[] = {"14", "15", "16"};
  // The names are indexed from 0 and the tabs from 1: tab 1 reports "14" and tab 3 "16". `tab`
  // must therefore lie between 1 and 3.
  LobbyUIController::ReportButton(kButtonNames[tab - 1]);
}

void MissionPanel::HideAndShow(int tab) {
  const engine::Ref<engine::Object>* pages[] = {&info1Trans, &info2Trans, &info3Trans};
  for (int i = 0; i < 3; ++i) {
    // Pages and tab buttons go in pairs: position 0 belongs to tab 1. Each missing page, button or
    // marker is passed over on its own.
    if (*pages[i]) (*pages[i])->SetActive(i + 1 == tab);
    engine::ui::Button* button = TabButton(i + 1);
    if (!button) continue;
    if (engine::Object* marker = button->object().FindChild("Select")) marker->SetActive(i + 1 == tab);
    if (auto* image = button->object().Get<engine::ui::Image>()) {
      image->SetSprite(i + 1 == tab ? "Kit/TabSelected" : "Kit/TabUnselected");
    }
  }
}

void MissionPanel::GoTo(const std::string& id, engine::Ref<engine::ui::Button> button,
                        engine::Ref<engine::Object> obj) {
  TaskGoButtons::Bind(id, std::move(button), std::move(obj));
}

void MissionPanel::Closed() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->LobbyView && lobby->LobbyView->Btn_MissionRedDot) {
    // Worked out again from the cached record, so the home view's dot reflects the claims made
    // while the panel was open.
    lobby->LobbyView->Btn_MissionRedDot->SetActive(HasRedPoint());
  }
}

}  // namespace game
