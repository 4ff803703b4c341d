/*
 * Fills the three deal tabs and the box track from the product tables and the cached deals record.
 * Init assigns products to cells, loads thresholds and reward groups and takes the day count,
 * after which RefreshView draws bar, boxes and tab dots; HideAndShow switches tabs and redraws.
 * The box states live in the record alone: RefreshView raises them to claimable, OnClickBtnReward
 * checks them and marks them claimed. Init has to run before the bar means anything, as the
 * thresholds start empty.
 */
#include "lobby/shop_tasks/offers/daily_deal_view.h"
#include "lobby/shop_tasks/offers/claim_reward.h"

#include <array>

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_mission_reward.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shop_tasks/offers/daily_deal_item.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DailyDealView);

namespace {

/// Rows of `static_product_data` that are deal packs.
constexpr int kDealProduct = 3;
/// Where the bar stands at each box.
constexpr std::array<float, DailyDealView::kBoxes> kMarks{0.125f, 0.25f, 0.42f, 0.55f, 0.71f, 0.85f, 1.f};
/// The tabs' titles: daily, weekly, monthly.
constexpr std::array<int, 3> kTitles{892, 893, 894};
constexpr int kBoxClaimable = 1;
constexpr int kBoxClaimed = 2;

// Only the first pack is looked at, the same test as the tab dots make through the first cell.
bool FirstOffersVideo(const std::optional<std::vector<account::GiftPackage>>& packs) {
  const std::vector<account::GiftPackage>& list = Listed(packs);
  return !list.empty() && list.front().watchAds != 0;
}

// An unreadable part becomes 0 and keeps its place, so thresholds and groups stay aligned by
// index: "5|x|9" gives 5, 0, 9.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& part : engine::Split(text, '|')) numbers.push_back(engine::TryParseInt(part).value_or(0));
  return numbers;
}

engine::Object* Child(const engine::ui::Button& box, const char* name) { return box.object().FindChild(name); }

}  // namespace

// The thresholds must ascend and the first two must differ, as their gap is a divisor. With 10, 20
// and 30, a count of 15 gives 0.125 + 5/10/7, about 0.196; 20 gives the second mark, 0.25; 30, the
// last threshold, gives 1.
float DailyDealView::BarFill(int count, const std::vector<int>& t) {
  if (t.size() < 2) return 0.f;
  const auto step = [](int from, int to) { return static_cast<float>(to - from); };
  if (count < t[0]) return step(0, count) / step(t[0], t[1]) / kBoxes;
  if (count >= t.back()) return 1.f;
  for (std::size_t i = 0; i + 1 < t.size() && i < kMarks.size(); ++i) {
    if (count == t[i]) return kMarks[i];
    if (count > t[i] && count < t[i + 1]) return kMarks[i] + step(t[i], count) / step(t[i], t[i + 1]) / kBoxes;
  }
  return 1.f;
}

int DailyDealView::SecondsToRenewal(int type, std::int64_t nowMs) {
  namespace clock = engine::wall_clock;
  // Offset 1 picks the next day, week or month, so the renewal lies ahead of `nowMs`; a type other
  // than daily or weekly counts as monthly.
  const std::int64_t renewal = type == DailyDealItem::kDaily    ? clock::StartOfDay(nowMs, 1)
                               : type == DailyDealItem::kWeekly ? clock::StartOfWeek(nowMs, 1)
                                                                : clock::StartOfMonth(nowMs, 1);
  return AccountManager::GetResidueTime(nowMs, renewal);
}

void DailyDealView::OnCreate() {
  LobbySideView::OnCreate();
  const std::array<engine::ui::Button*, 3> tabs{btn_Daily.Get(), btn_Weekly.Get(), btn_Monthly.Get()};
  for (int type = 1; type <= 3; ++type) {
    engine::ui::Button* tab = tabs[static_cast<std::size_t>(type - 1)];
    tab->onClick.Add(this, [this, tab, type] {
      LobbyUIController::ClickAni(tab->transform(), {this, [this, type] { HideAndShow(type); }});
    });
  }
  for (std::size_t i = 0; i < btn_Reward.size(); ++i) {
    // Each LobbyRequest sits behind a unique_ptr so that its address stays put when the vector
    // grows; the press callback keeps a reference to it.
    boxPresses.push_back(std::make_unique<LobbyRequest>());
    LobbyRequest& press = *boxPresses.back();
    press.Bind(btn_Reward[i], [this, &press, i] {
      // Held from the press through the animation; OnClickBtnReward must then End it or Send.
      press.Hold();
      LobbyUIController::ClickAni(btn_Reward[i]->transform(),
                                  {this, [this, i] { OnClickBtnReward(static_cast<int>(i)); }});
    });
  }
}

void DailyDealView::OnShow() {
  LobbyUIController::ClickAni(btn_Daily->transform(), {this, [this] { HideAndShow(DailyDealItem::kDaily); }});
}

std::vector<engine::Ref<DailyDealItem>>& DailyDealView::Items(int type) {
  return type == DailyDealItem::kDaily ? DailyItems : type == DailyDealItem::kWeekly ? WeeklyItems : MonthlyItems;
}

// Points into the cached record, so a write lasts beyond this view; null stands for a missing part
// at any level.
std::vector<int>* DailyDealView::BoxStates() {
  auto& kept = AccountManager::Instance().DailyDealData;
  if (!kept || !kept->body || !kept->body->DiscountsGiftPackage) return nullptr;
  auto& days = kept->body->DiscountsGiftPackage->totalRechargeDay;
  return days && days->activeReward ? &*days->activeReward : nullptr;
}

void DailyDealView::Init(engine::Action act) {
  // Next free place per tab. It is both the cell number and the pack's index in the record, so the
  // table's order must match the server's list: the third weekly row takes WeeklyItems[2] and
  // entry 2 of the weekly list.
  std::array<int, 3> placed{};
  const int rows = Template::static_product_data::Tables.Count();
  // Keys are tried from 1 to the row count, and gaps are skipped; a key above the count is not
  // reached.
  for (int key = 1; key <= rows; ++key) {
    const auto* row = Template::static_product_data::Tables.Find(key);
    if (!row || row->ProductType != kDealProduct || row->ProductSubtype < 1 || row->ProductSubtype > 3) continue;
    int& position = placed[static_cast<std::size_t>(row->ProductSubtype - 1)];
    std::vector<engine::Ref<DailyDealItem>>& cells = Items(row->ProductSubtype);
    if (position < static_cast<int>(cells.size()))
      cells[position]->InitData(row->OrderId, row->ProductSubtype, position);
    ++position;
  }
  const auto& track = Template::static_mission_reward::Tables[kTrackRow];
  thresholds = Numbers(track.Point);
  groups = Numbers(track.Reward);
  for (std::size_t i = 0; i < btn_Reward.size() && i < groups.size() && i < thresholds.size(); ++i) {
    if (engine::Object* icon = Child(*btn_Reward[i], "RwardItem")) {
      const std::vector<int> keys = TabGet::Get_static_reward_data_ORDERIDs(groups[i]);
      if (!keys.empty()) {
        const auto& first = Template::static_reward_data::Tables[keys.front()];
        icon->Require<RwardItem>().initData(engine::TryParseInt(first.ItemId).value_or(0), first.ItemMinNum, false);
        icon->Require<RwardItem>().CloseChackInPut();
      }
    }
    if (engine::Object* target = Child(*btn_Reward[i], "Text_Target")) {
      target->Require<engine::ui::Text>().SetText(std::to_string(thresholds[i]));
    }
  }
  const account::DailyDealBody* body = Cached(AccountManager::Instance().DailyDealData);
  buyCount = body && body->DiscountsGiftPackage && body->DiscountsGiftPackage->totalRechargeDay
                 ? body->DiscountsGiftPackage->totalRechargeDay->active
                 : 0;
  // Comes after the thresholds and the count, which the bar and the boxes are computed from.
  RefreshView();
  if (act) act();
}

void DailyDealView::RefreshView() {
  tex_Total->SetText(std::to_string(buyCount));
  img_Bar->SetFill(BarFill(buyCount, thresholds));
  std::vector<int>* states = BoxStates();
  for (std::size_t i = 0; i < btn_Reward.size(); ++i) {
    int state = states && i < states->size() ? (*states)[i] : 0;
    // A box the count has reached opens; the patch stays in the record.
    if (state != kBoxClaimed && i < thresholds.size() && buyCount >= thresholds[i]) {
      state = kBoxClaimable;
      // OnClickBtnReward accepts a press by the record's state, so the raised state has to be
      // written back and not just drawn.
      if (states && i < states->size()) (*states)[i] = state;
    }
    if (engine::Object* mask = Child(*btn_Reward[i], "Mask")) mask->SetActive(state == kBoxClaimed);
  }
  const std::array<engine::ui::Button*, 3> tabs{btn_Daily.Get(), btn_Weekly.Get(), btn_Monthly.Get()};
  for (int type = 1; type <= 3; ++type) {
    const std::vector<engine::Ref<DailyDealItem>>& cells = Items(type);
    if (engine::Object* dot = Child(*tabs[static_cast<std::size_t>(type - 1)], "RedPoint")) {
      dot->SetActive(!cells.empty() && cells.front()->HasFree());
    }
  }
}

// `type` must be 1 to 3, as it indexes the titles: 2 takes kTitles[1], 893. The box track is shown
// with the daily tab only.
void DailyDealView::HideAndShow(int type) {
  Reward->SetActive(type == DailyDealItem::kDaily);
  DailyRoot->SetActive(type == DailyDealItem::kDaily);
  WeeklyRoot->SetActive(type == DailyDealItem::kWeekly);
  MonthlyRoot->SetActive(type == DailyDealItem::kMonthly);
  const std::array<engine::ui::Button*, 3> tabs{btn_Daily.Get(), btn_Weekly.Get(), btn_Monthly.Get()};
  for (int tab = 1; tab <= 3; ++tab) {
    if (auto* image = tabs[static_cast<std::size_t>(tab - 1)]->object().Get<engine::ui::Image>()) {
      image->SetSprite(tab == type ? select : unSelect);
    }
  }
  tex_Title->SetText(MultilingualManager::GetValue(kTitles[static_cast<std::size_t>(type - 1)]).value_or(""));
  const int seconds = SecondsToRenewal(type, AccountManager::GetNowTime());
  tex_Time->SetText(AccountManager::ToTimeFormat(static_cast<float>(seconds), true).value_or(""));
  RefreshView();
}

void DailyDealView::OnClickBtnReward(int index) {
  LobbyRequest& press = *boxPresses[static_cast<std::size_t>(index)];
  std::vector<int>* states = BoxStates();
  // Missing states, an index past their end or a box that is not claimable gives the button back
  // without a request.
  if (!states || index >= static_cast<int>(states->size()) || (*states)[index] != kBoxClaimable) {
    press.End();
    return;
  }
  // Boxes are numbered from 1 in the request: index 0 sends 1.
  press.Send(
      net::http::HttpApi::receiveActiveAward,
      [index](engine::Action done) { AccountManager::Instance().GetActiveAward(kTrackMission, index + 1, done); },
      [this, index] {
        // Looked up again because the record may have been replaced while the request ran.
        if (std::vector<int>* kept = BoxStates(); kept && index < static_cast<int>(kept->size())) {
          (*kept)[index] = kBoxClaimed;
        }
        // No close callback is given and the result is ignored: the boxes are redrawn at once,
        // pop-up or not.
        claim_reward::Show(claim_reward::Of(AccountManager::Instance().GetActiveAwardData));
        RefreshView();
      });
}

bool DailyDealView::HasFree() {
  const account::DailyDealBody* body = Cached(AccountManager::Instance().DailyDealData);
  if (!body || !body->DiscountsGiftPackage) return false;
  const account::DiscountsGiftPackage& deals = *body->DiscountsGiftPackage;
  return FirstOffersVideo(deals.dailyGiftPackage) || FirstOffersVideo(deals.weeklyGiftPackage) ||
         FirstOffersVideo(deals.monthlyGiftPackage);
}

// Claims made in the view may have used up the last video take, so the home tab's dot is set anew
// from the record.
void DailyDealView::Left() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->LobbyView && lobby->LobbyView->Btn_DailyDealRedDot) {
    lobby->LobbyView->Btn_DailyDealRedDot->SetActive(HasFree());
  }
}

}  // namespace game
