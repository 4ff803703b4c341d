/*
 * Runs the novice sign-in pop-up and the home tab's dots that belong to it. Opening fetches the
 * sign-in record; once the answer is in, the panel hands each day cell its state while counting
 * the days reached, and the cells read that count back to decide what they show. The cells' own
 * State then decides whether the dots light, while the static query works from the cached record
 * alone. Closing refreshes the dots first and derives the shared one from them afterwards.
 */
#include "lobby/shop_tasks/sign_in/rookie_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shop_tasks/sign_in/game_score_panel.h"
#include "lobby/shop_tasks/sign_in/rookie_reward_item.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(RookiePanel);

namespace {

constexpr const char* kScorePanel = "GameScorePanel";
/// "Ends in ".
constexpr int kTextEndsIn = 801;

LobbyView* Home() { return LobbyUIController::Part(&LobbyUIController::LobbyView); }

// The dot is the first child of the rookie button. Without the button or a child the result is
// null, which callers treat as a dot that is not lit.
engine::Object* RookieDot(LobbyView& home) {
  return home.Btn_Rookie && home.Btn_Rookie->object().ChildCount() > 0 ? &home.Btn_Rookie->object().Child(0) : nullptr;
}

}  // namespace

void RookiePanel::OpenPanel() {
  // Fill only ever adds to this counter, so it has to start from zero on each opening. With three
  // days reached, a second opening would otherwise end at 6 and days 4 to 6 would no longer count
  // as ahead.
  NowCanGetDayIndex = 0;
  LoadingPanel::Open(true);
  LobbyPopup::OpenPanel();
  AccountManager::Instance().GetNoviceSignInData({this, [this] {
                                                    auto& login = AccountManager::Instance().LoginData;
                                                    // The login record is a local copy, so the flag is
                                                    // raised here as well; a value other than 0 is left
                                                    // as it is. This happens before Fill and does not
                                                    // depend on whether Fill finds a usable record.
                                                    if (login && login->body && login->body->user &&
                                                        login->body->user->noviceSignIn == 0) {
                                                      login->body->user->noviceSignIn = 1;
                                                    }
                                                    Fill();
                                                  }});
}

void RookiePanel::Fill() {
  const account::GetNoviceSignInDataBody* body = Cached(AccountManager::Instance().NoviceSignInData);
  // Without a record the cells and the time text stay as they were.
  if (!body || !body->noviceSignIn) return;
  const std::vector<int>& days = Listed(body->noviceSignIn->signInStatus);
  for (std::size_t i = 0; i < RookieRewardItems.size(); ++i) {
    // A status list shorter than the cells leaves the remaining days as not reached: with seven
    // cells and states {2, 1}, cells 3 to 7 get kNotReached.
    const int state = i < days.size() ? days[i] : RookieRewardItem::kNotReached;
    // The count must rise before Init, because the cell compares its own day with it while
    // drawing. For {2, 1, 0} it reads 1, 2 and 2 as the three cells are filled.
    if (state > 0) ++NowCanGetDayIndex;
    RookieRewardItems[i]->Init(state);
  }
  const int left =
      AccountManager::GetResidueTime(AccountManager::GetNowTime(), body->noviceSignIn->startTime + kEventMs);
  Time->SetText(MultilingualManager::GetValue(kTextEndsIn).value_or("") +
                AccountManager::ToTimeFormat(static_cast<float>(left), true).value_or(""));
}

bool RookiePanel::HasClaimableDay() {
  const account::GetNoviceSignInDataBody* body = Cached(AccountManager::Instance().NoviceSignInData);
  return body && body->noviceSignIn && AnyClaimable(body->noviceSignIn->signInStatus);
}

void RookiePanel::RefreshRedDot() {
  LobbyView* home = Home();
  if (!home) return;
  bool waits = false;
  // Reads the cells' State rather than the cached record, since a claim changes State at once
  // without a new fetch.
  for (const engine::Ref<RookieRewardItem>& day : RookieRewardItems)
    waits |= day->State == RookieRewardItem::kClaimable;
  if (!waits) return;
  if (engine::Object* dot = RookieDot(*home)) dot->SetActive(true);
  if (home->Btn_ActiveRedDot) home->Btn_ActiveRedDot->SetActive(true);
}

void RookiePanel::OnHide() {
  LobbyView* home = Home();
  if (!home || !home->Btn_ActiveRedDot) return;
  engine::Object* dot = RookieDot(*home);
  const bool rookie = dot && dot->ActiveSelf();
  const bool tasks = home->Btn_NoviceTaskRedDot && home->Btn_NoviceTaskRedDot->ActiveSelf();
  // The tab's dot is shared with the novice tasks, so it may go out only when neither source is
  // lit: rookie dark and tasks lit keeps it on.
  home->Btn_ActiveRedDot->SetActive(rookie || tasks);
}

void RookiePanel::Closed() {
  // OnHide works from whether the rookie dot is active, so RefreshRedDot has to light it first.
  RefreshRedDot();
  OnHide();
  if (platform::preferences::GetInt(kScorePreference) != 0) return;
  // Written before the prompt is looked up, so the attempt is made once per device even when no
  // prompt is found.
  platform::preferences::SetInt(kScorePreference, 1);
  // The prompt stands beside the panel, so that it shows once the panel has gone.
  engine::Object* parent = object().Parent();
  engine::Object* prompt = parent ? parent->FindChild(kScorePanel) : nullptr;
  if (GameScorePanel* score = prompt ? prompt->Get<GameScorePanel>() : nullptr) score->OpenPanel();
}

}  // namespace game
