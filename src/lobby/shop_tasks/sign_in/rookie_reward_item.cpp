/*
 * Draws one day cell of the novice sign-in and sends its claim. Init stores the state, wires the
 * button once, fills in the rewards and ends in refreshItem, which sets everything that depends on
 * the state. A press holds the claim, plays the click animation and then sends the request; on
 * success the cell marks itself claimed, redraws and has the panel look at its dots again. The
 * panel's running count of reached days must already include this cell when Init is called.
 */
#include "lobby/shop_tasks/sign_in/rookie_reward_item.h"
#include "lobby/shop_tasks/offers/claim_reward.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_checkin_newbie.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shop_tasks/sign_in/calendar_reward.h"
#include "lobby/shop_tasks/sign_in/rookie_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(RookieRewardItem);

namespace {

/// "Tomorrow".
constexpr int kTextTomorrow = 699;

}  // namespace

void RookieRewardItem::Init(int state) {
  State = state;
  // Init runs on each filling of the panel, but the button needs its handler only once.
  if (!wired) {
    wired = true;
    claim.Bind(Btn_Get, [this] {
      // Held from the press, so the claim is already taken while the animation plays;
      // btnClickEvent then either sends it or ends it.
      claim.Hold();
      LobbyUIController::ClickAni(Btn_Get->transform(), {this, &RookieRewardItem::btnClickEvent});
    });
  }
  text_title->SetText(calendar_reward::DayTitle(DayIndex));
  const int group = Template::static_checkin_newbie::Tables[DayIndex].Reward;
  const std::vector<const Template::static_reward_data*> rows = calendar_reward::Rows(group);
  for (std::size_t k = 0; k < RewardBgs.size(); ++k) {
    // Backgrounds without a reward row are hidden: two rows on three backgrounds hide the third.
    // Rows beyond the last background are not drawn.
    RewardBgs[k]->SetActive(k < rows.size());
    if (k >= rows.size() || rows[k]->ItemType != calendar_reward::kItemRow) continue;
    if (RewardBgs[k]->object().ChildCount() == 0) continue;
    if (auto* icon = RewardBgs[k]->object().Child(0).Get<RwardItem>()) {
      // An item id that is not a number becomes 0 instead of stopping the rest of the cell from
      // being drawn.
      icon->initData(engine::TryParseInt(rows[k]->ItemId).value_or(0), calendar_reward::ShownAmount(*rows[k]), true);
    }
  }
  refreshItem();
}

void RookieRewardItem::refreshItem() {
  const bool waits = State == kClaimable;
  BG->SetSprite(waits ? Bg2 : Bg1);
  for (const engine::Ref<engine::ui::Image>& background : RewardBgs) background->SetSprite(waits ? ItemBg2 : ItemBg1);
  Btn_Get->SetActive(waits);
  Img_Get->SetActive(State == kClaimed);
  // The panel is still counting while it fills its cells, which works because they are filled in
  // ascending order of day. Without a lobby or panel the count is 0, so days from 1 on are treated
  // as ahead.
  const int reached = LobbyUIController::Instance && LobbyUIController::Instance->RookiePanel
                          ? LobbyUIController::Instance->RookiePanel->NowCanGetDayIndex
                          : 0;
  Time->SetActive(reached < DayIndex);
  if (reached >= DayIndex) return;
  const std::string tomorrow = MultilingualManager::GetValue(kTextTomorrow).value_or("");
  // Only the next day gets a countdown. With two days reached, day 3 shows the hours and minutes,
  // and day 4 shows the text alone.
  if (DayIndex - reached != 1) {
    Time->SetText(tomorrow);
    return;
  }
  // Counted from the hour and minute now, so that midnight reads 23h60m.
  const engine::wall_clock::LocalTime now = engine::wall_clock::ToLocal(engine::wall_clock::NowMs());
  // At 14:20 this gives 23 - 14 = 9 and 60 - 20 = 40, so 9h40m until local midnight.
  Time->SetText(fmt::format("{}\n{}h{}m", tomorrow, 23 - now.hour, 60 - now.minute));
}

void RookieRewardItem::btnClickEvent() {
  // The state is tested again because the animation lies between press and call; ending the claim
  // here gives up the hold taken on the press.
  if (State != kClaimable) {
    claim.End();
    return;
  }
  LoadingPanel::Open(true);
  claim.Send(
      net::http::HttpApi::noviceSignIn,
      [this](engine::Action done) { AccountManager::Instance().GetNoviceSignInRewardData(DayIndex, done); },
      [this] {
        claim_reward::Show(claim_reward::Of(AccountManager::Instance().NoviceSignInRewardData));
        // State must change before both calls below: refreshItem hides the button by it, and
        // RefreshRedDot would otherwise still count this day as waiting.
        State = kClaimed;
        refreshItem();
        LobbyUIController* lobby = LobbyUIController::Instance.Get();
        if (lobby && lobby->RookiePanel) lobby->RookiePanel->RefreshRedDot();
      });
}

}  // namespace game
