/*
 * Shows one calendar day and claims it when it is today's. Init binds the button and builds icons
 * and hero cards once, while refreshShown derives the cell's state from the shared cached record
 * each time it runs. A press holds the request, animates, then sends the sign-in. Its answer
 * updates the record first and then redraws this cell and the whole panel.
 */
#include "lobby/shop_tasks/sign_in/day_reward_item.h"

#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_checkin_dailyreward.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shop_tasks/offers/claim_reward.h"
#include "lobby/shop_tasks/sign_in/calendar_reward.h"
#include "lobby/shop_tasks/sign_in/daily_reward_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DayRewardItem);

namespace {

constexpr int kReasonSignIn = 11;
/// The row the last day shows through the first week.
constexpr int kFirstWeekLastDay = 8;
/// A hero of the calendar shows as its card, a little larger than the hero list's.
constexpr float kHeroCardScale = 1.05f;
constexpr int kHeroCardLevel = 1;

// Returns a pointer into the account manager's cached record, not a copy, so a write through it is
// seen by the other cells. A non-null result guarantees that signIn is present, which is why
// callers use it unchecked.
account::GetSignInBody* Calendar() {
  auto& kept = AccountManager::Instance().SignInData;
  return kept && kept->body && kept->body->signIn ? &*kept->body : nullptr;
}

}  // namespace

int DayRewardItem::ShownGroup() const {
  const account::GetSignInBody* body = Calendar();
  const int cumulative = body ? body->signIn->cumulativeNum : 0;
  // Only the last day switches rows: with 7 days signed in altogether it still reads row 8, with 8
  // it reads row 7. Other days read the row of their own index.
  const int row = DayIndex == kLastDay && cumulative <= kLastDay ? kFirstWeekLastDay : DayIndex;
  return Template::static_checkin_dailyreward::Tables[row].Reward;
}

void DayRewardItem::Init() {
  // A second pass would bind the button again and add the hero cards twice.
  if (!IsFirst) return;
  IsFirst = false;
  claim.Bind(btn_click, [this] {
    claim.Hold();
    // The animation moves the button's parent when there is one, otherwise the button itself.
    engine::Object* parent = btn_click->object().Parent();
    LobbyUIController::ClickAni(parent ? parent->transform() : btn_click->transform(),
                                {this, &DayRewardItem::btnClickEvent});
  });
  calendar_reward::FillIcons(ShownGroup(), rewards);
  ShowHeroes(ShownGroup());
  text_title->SetText(calendar_reward::DayTitle(DayIndex));
  refreshShown();
}

void DayRewardItem::ShowHeroes(int group) {
  // With neither root set there is nowhere to put a card, and the heroes are skipped.
  engine::Object* parent = trans_heroRoot ? trans_heroRoot.Get() : trans_rewardRoot.Get();
  if (!parent) return;
  for (const Template::static_reward_data* row : calendar_reward::Rows(group)) {
    if (row->ItemType != calendar_reward::kHeroRow) continue;
    parent->SetActive(true);
    engine::Object& card = engine::Instantiate("Lobby/RoleCard", parent);
    // The hero list's card hangs from its corner; here it stands in the middle of its place.
    engine::RectLayout& rect = card.transform().Layout();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    card.transform().SetLocalScale(kHeroCardScale);
    auto& hero = card.Require<RoleItem>();
    hero.Init(0, row->ItemId, kHeroCardLevel, row->ItemQuality);
    hero.setBtnClick(false);
    hero.SetRedDotActive(false);
  }
}

void DayRewardItem::refreshShown() {
  const account::GetSignInBody* body = Calendar();
  const bool today = body && body->signInToday;
  const int taken = body ? body->signIn->signInNum : 0;
  // `d` is the day in question: the last one taken if today is signed, otherwise the next. With 3
  // taken and today open, d is 4, so days 1 to 3 are marked and day 4 can be claimed. With 4 taken
  // and today signed, d is again 4, but day 4 is marked and nothing can be claimed.
  const int d = today ? taken : taken + 1;
  IsCanGet = !today && DayIndex == d;
  const bool claimed = DayIndex < d || (today && DayIndex == d);
  btn_click->SetActive(IsCanGet);
  // A pending claim keeps control of the button, so a redraw meanwhile cannot enable it.
  if (!claim.Pending()) btn_click->SetInteractable(IsCanGet);
  if (object().ChildCount() > 0 && object().Child(0).ChildCount() > 0) {
    object().Child(0).Child(0).SetActive(IsCanGet);
  }
  trans_tipGet->SetActive(claimed);
  trans_GetMask->SetActive(claimed);
}

void DayRewardItem::btnClickEvent() {
  // The state is checked again because the animation ran between the press and this call.
  if (!IsCanGet) {
    claim.End();
    return;
  }
  claim.Send(
      net::http::HttpApi::signIn, [](engine::Action done) { AccountManager::Instance().ReceiveOfSignInData(done); },
      [this] {
        const account::Reward* reward = claim_reward::Of(AccountManager::Instance().ReceiveSignInData);
        if (!reward) return;
        PlayerData::AnalysisGet(*reward, kReasonSignIn);
        // Must precede the redraws: once this is set, no cell finds itself claimable.
        if (account::GetSignInBody* body = Calendar()) body->signInToday = true;
        claim_reward::Show(reward);
        refreshShown();
        // The panel redraw brings the other cells, the boxes, the total and the bar into line.
        if (LobbyUIController* lobby = LobbyUIController::Instance.Get(); lobby && lobby->DailyRewardPanel) {
          lobby->DailyRewardPanel->RefreshTopSignInDay();
        }
      });
}

}  // namespace game
