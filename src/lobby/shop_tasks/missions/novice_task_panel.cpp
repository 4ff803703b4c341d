/*
 * Runs the seven-day event's pop-up on top of one cached record that the rows, the box track and
 * the panel all read. OpenPanel requests the record, and Answered then works in a fixed order: the
 * reached day, the locks, the rows, the selected tab, and last the boxes and red dots, which
 * depend on the bound rows. Between fetches a claim changes the record through RefreshPoint, and
 * RefreshView draws the result. Tab presses go through OnClickBtnDownBtns, which shows one page
 * and animates the tabs' widths.
 */
#include "lobby/shop_tasks/missions/novice_task_panel.h"

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shop_tasks/missions/novice_task_info_item.h"
#include "lobby/shop_tasks/point_box_track.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(NoviceTaskPanel);

namespace {

constexpr int kSecondsPerDay = 86400;
/// The boxes' row of `static_mission_reward`, and the reason row of a box claim.
constexpr int kBoxRow = 3;
constexpr int kBoxReason = 17;
/// The final prize: a hero card of item 4, hero "C004", level 1, quality 40.
constexpr int kPrizeItem = 4, kPrizeLevel = 1, kPrizeQuality = 40;
constexpr const char* kPrizeHero = "C004";
/// Tab widths, in canvas units.
constexpr float kSelectedWidth = 190.f, kRestWidth = 153.4654f, kPressedWidth = 220.f;

}  // namespace

// Points into the cached answer itself, so a change made through it is seen by every other reader.
// Callers look it up anew instead of keeping the pointer, since a fetch may replace the answer.
account::Novice7Task* NoviceTaskPanel::Event() {
  auto& data = AccountManager::Instance().Novice7TaskData;
  return data && data->body && data->body->novice7Task ? &*data->body->novice7Task : nullptr;
}

int NoviceTaskPanel::DayIndex(std::int64_t startMs, std::int64_t nowMs) {
  // The elapsed time is in seconds: 200000 / 86400 gives 2, the third page. Eight full days give
  // 8, which is clamped to 6, the last page.
  const int days = AccountManager::GetResidueTime(startMs, nowMs) / kSecondsPerDay;
  return std::clamp(days, 0, kDays - 1);
}

void NoviceTaskPanel::OnCreate() {
  LobbyPopup::OnCreate();
  if (tabs) {
    for (const auto& child : tabs->Children()) {
      auto* button = child ? child->Get<engine::ui::Button>() : nullptr;
      if (!button) continue;
      // The index is the button's place among the buttons found; a child without a button takes no
      // number. It has to match the order of the pages, as both are addressed by the same index.
      const int index = static_cast<int>(tabButtons.size());
      tabButtons.emplace_back(button);
      button->onClick.Add(this, [this, index] { OnClickBtnDownBtns(index); });
    }
  }
  if (track) {
    // The track is given functions rather than values, so each call reads the points and box
    // states from the record as it is then, including after a new fetch.
    track->Init(
        {.row = kBoxRow, .missionType = "4", .evenMarks = true, .reason = kBoxReason},
        [] {
          const account::Novice7Task* event = Event();
          return event ? event->active : 0;
        },
        []() -> std::vector<int>* {
          account::Novice7Task* event = Event();
          return event && event->activeReward ? &*event->activeReward : nullptr;
        });
    track->claimed = {this, [this] { RefreshView(); }};
  }
}

const std::vector<engine::Ref<NoviceTaskInfoItem>>& NoviceTaskPanel::Pages() {
  if (!pagesFound) {
    pagesFound = true;
    if (pages) dayPages = pages->GetAllInChildren<NoviceTaskInfoItem>(true);
  }
  return dayPages;
}

engine::ui::Button* NoviceTaskPanel::Tab(int index) const {
  return index >= 0 && index < static_cast<int>(tabButtons.size()) ? tabButtons[static_cast<std::size_t>(index)].Get()
                                                                   : nullptr;
}

void NoviceTaskPanel::FirstShow() {
  // Keeps later opens from adding a second prize card.
  shownOnce = true;
  if (finallyRewardTrans) {
    engine::Object& prize = engine::Instantiate("Lobby/RoleCard", finallyRewardTrans.Get());
    prize.SetSiblingIndex(0);
    auto& card = prize.Require<RoleItem>();
    card.Init(kPrizeItem, kPrizeHero, kPrizeLevel, kPrizeQuality);
    if (engine::Object* level = prize.FindChild("text_level")) level->SetActive(false);
    card.setBtnClick(false);
    card.SetRedDotActive(false);
    card.setImgUpActive(false);
    card.CloseChackInPut();
  }
  const account::Novice7Task* event = Event();
  // Computed on the first answer only; later opens of the same panel reuse it for locks, dots and
  // the selected tab.
  nowUnlockDay = DayIndex(event ? event->startTime : 0, AccountManager::GetNowTime());
}

void NoviceTaskPanel::OpenPanel() {
  LobbyPopup::OpenPanel();
  LoadingPanel::Open(true);
  AccountManager::Instance().GetNovice7TaskData({this, [this] { Answered(); }});
}

void NoviceTaskPanel::Answered() {
  auto& login = AccountManager::Instance().LoginData;
  // Updates the cached login data only when the flag is still 0; other values stay.
  if (login && login->body && login->body->user && login->body->user->novice7Task == 0) {
    login->body->user->novice7Task = 1;
  }
  // Must come before the lock loop and the tab press below, both of which use the day set here.
  if (!shownOnce) FirstShow();
  const account::Novice7Task* event = Event();
  if (tex_CountDown && event) {
    // Time left is the event's length minus the time elapsed: after 200000 seconds, 604800 -
    // 200000 leaves 404800.
    const std::int64_t elapsed = AccountManager::GetResidueTime(event->startTime, AccountManager::GetNowTime());
    tex_CountDown->SetText(
        AccountManager::ToTimeFormat(static_cast<float>(kEventSeconds - elapsed), true).value_or(""));
  }
  for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
    engine::Object& tab = tabButtons[static_cast<std::size_t>(i)]->object();
    const bool locked = i > nowUnlockDay;
    if (auto* image = tab.Get<engine::ui::Image>()) {
      image->material = locked ? engine::render::Material::Masked : engine::render::Material::Normal;
    }
    if (engine::Object* lock = tab.FindChild("Lock")) lock->SetActive(locked);
  }
  InitItem();
  // Goes through the same path as a tap. On a reopen with this tab still selected, it plays the
  // re-press animation instead of switching pages.
  OnClickBtnDownBtns(nowUnlockDay);
  RefreshView();
  // Repeats for every page, 0.1 seconds later, the scroll reset that InitItem has already made
  // through RefreshItem.
  CallAfter("SetBarValue", 0.1f, [this] {
    for (const auto& page : Pages()) {
      engine::Object* view = page && page->Content ? page->Content->Parent() : nullptr;
      if (auto* scroll = view ? view->Get<engine::ui::ScrollView>() : nullptr) scroll->SetVerticalPosition(1.f);
    }
  });
}

void NoviceTaskPanel::InitItem(engine::Action act) {
  const auto& all = Pages();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i]) all[i]->InitData(static_cast<int>(i) + 1);
  }
  if (act) act();
}

bool NoviceTaskPanel::HasTaskFinish(int unLockDay) {
  const auto& all = Pages();
  // Past the seventh day the event still has only its seven pages.
  const int last = std::min(unLockDay, static_cast<int>(all.size()) - 1);
  for (int day = 0; day <= last; ++day) {
    const auto& page = all[static_cast<std::size_t>(day)];
    if (page && page->HasTaskFinish()) return true;
  }
  // State 1 is a box that is reached but not claimed.
  return std::find(rewardGet.begin(), rewardGet.end(), 1) != rewardGet.end();
}

void NoviceTaskPanel::RefreshPoint(int value) {
  account::Novice7Task* event = Event();
  if (!event) return;
  event->active += value;
  const std::vector<int> thresholds = PointBoxTrack::Thresholds(kBoxRow);
  // A record without box states gets an empty list, and the loop below then changes nothing.
  if (!event->activeReward) event->activeReward.emplace();
  auto& states = *event->activeReward;
  for (std::size_t i = 0; i < thresholds.size() && i < states.size(); ++i) {
    // With 90 points and a claim of 20, a box at 100 goes from 0 to 1. Only state 0 is raised, so
    // a box already claimed does not become claimable again.
    if (thresholds[i] <= event->active && states[i] == 0) states[i] = 1;
  }
  rewardGet = states;
}

void NoviceTaskPanel::RefreshView() {
  if (const account::Novice7Task* event = Event()) rewardGet = Listed(event->activeReward);
  if (track) track->Draw();
  const auto& all = Pages();
  // Locked days are skipped, so their dots are left untouched.
  for (int day = 0; day <= nowUnlockDay && day < static_cast<int>(all.size()); ++day) {
    engine::ui::Button* tab = Tab(day);
    engine::Object* dot = tab ? tab->object().FindChild("RedDot") : nullptr;
    if (dot && all[static_cast<std::size_t>(day)]) dot->SetActive(all[static_cast<std::size_t>(day)]->HasTaskFinish());
  }
}

// Changes only the width and keeps the height. The sprite is swapped when the tween completes, and
// `enable` then lets the tab be pressed again.
void NoviceTaskPanel::TabTween(int index, float width, float seconds, engine::Ease ease, bool select, bool enable) {
  engine::ui::Button* tab = Tab(index);
  if (!tab) return;
  engine::Transform& trans = tab->transform();
  engine::tween::SizeDelta(trans, {width, trans.Size().y}, seconds)
      .Ease(ease)
      .OnComplete(this, [this, index, select, enable] {
        engine::ui::Button* done = Tab(index);
        if (!done) return;
        if (auto* image = done->object().Get<engine::ui::Image>()) image->SetSprite(select ? btnSelect : btnNotSelect);
        if (enable) done->SetInteractable(true);
      });
}

void NoviceTaskPanel::OnClickBtnDownBtns(int index) {
  engine::ui::Button* tab = Tab(index);
  if (!tab) return;
  // Blocks further presses while the tab animates. Every path below has to undo this: the locked
  // one at once, the others when their last tween on the tab completes.
  tab->SetInteractable(false);
  if (index > nowUnlockDay) {
    tab->SetInteractable(true);
    return;
  }
  if (index == lastSelectIndex) {
    // Widens to 220 without enabling the tab; the second tween brings it back to 190 and enables
    // it.
    TabTween(index, kPressedWidth, 0.1f, engine::Ease::OutBack, true, false);
    // The pressed tab settles back to its selected width.
    CallAfter("Resettle", 0.1f,
              [this, index] { TabTween(index, kSelectedWidth, 0.1f, engine::Ease::OutQuad, true, true); });
  } else {
    const auto& all = Pages();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i] && static_cast<int>(i) != index) all[i]->SetActive(false);
    }
    if (index < static_cast<int>(all.size()) && all[static_cast<std::size_t>(index)]) {
      all[static_cast<std::size_t>(index)]->ScrollViewAnimation();
    }
    TabTween(index, kSelectedWidth, 0.2f, engine::Ease::OutBack, true, true);
    // On the first selection there is no earlier tab to shrink. This reads the old index, so it
    // has to run before the assignment below.
    if (lastSelectIndex != kNoTab) TabTween(lastSelectIndex, kRestWidth, 0.1f, engine::Ease::InBack, false, true);
  }
  lastSelectIndex = index;
}

}  // namespace game
