/*
 * Shows the chances left and opens the level panel after the click animation. The two static
 * methods also serve that panel, so both counters take number and colour from the same cached
 * state. Each showing rewrites the counter before the tutorial is told of the step.
 */
#include "lobby/challenges/challenge_view.h"

#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "lobby/challenges/challenge_panel.h"
#include "lobby/challenges/lobby_part.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(ChallengeView);

namespace {

// The level panel reports its own step under the same key, so the two strings have to stay equal.
constexpr const char* kGuide = "guide_goldchallenge";
// The game's own red and green, brighter than its buttons so that the number stands out on the dark sky.
constexpr engine::Color kNoneLeft = engine::Color::FromHex(0xff4d4d);
constexpr engine::Color kSomeLeft = engine::Color::FromHex(0x8cff5a);

}  // namespace

void ChallengeView::OnCreate() {
  LobbySideView::OnCreate();
  challengePress.Bind(btn_challenge, [this] {
    challengePress.Hold();
    LobbyUIController::ClickAni(btn_challenge->transform(), {this, [this] {
                                                               // The hold covers only the animation. No request is
                                                               // sent here, so the press is ended by hand, before
                                                               // the panel opens.
                                                               challengePress.End();
                                                               if (ChallengePanel) ChallengePanel->OpenPanel();
                                                               LobbyUIController::ReportButton("20");
                                                             }});
  });
}

ChallengeView* ChallengeView::Instance() { return LobbyPart<ChallengeView>("Views/ChallengeView"); }

void ChallengeView::OnShow() {
  RefreshView();
  // Step 1 is this screen being shown; opening the level panel reports step 2.
  if (GuideManager::Self) GuideManager::Self->GuideStepAction(kGuide, 1);
}

void ChallengeView::RefreshView() {
  if (tex_chance) ShowChances(*tex_chance);
}

int ChallengeView::ChancesLeft() {
  const account::ChallengeBody* body = Cached(AccountManager::Instance().ChallengeData);
  // A state not yet fetched counts as none left, so the counter then shows a red 0 and the level
  // panel refuses a start.
  return body ? body->goldLevel : 0;
}

void ChallengeView::ShowChances(engine::ui::Text& text) {
  const int left = ChancesLeft();
  text.SetText(std::to_string(left));
  // Only exactly 0 is red; the panel's local lowering stops at 0.
  text.color = left == 0 ? kNoneLeft : kSomeLeft;
}

}  // namespace game
