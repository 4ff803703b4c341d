/*
 * Takes a tap through the click animation, then the unlock test, then the fetch that opens the
 * screen. `kind` alone picks the unlock row, the server call and the view, and any value other
 * than the elite kind is treated as the gold challenge. The handlers of the fetch capture only
 * that choice, so they do not touch the entry itself.
 */
#include "lobby/challenges/challenge_entry.h"

#include <utility>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "lobby/challenges/challenge_battle.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/top_info.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(ChallengeEntry);

namespace {

/// The rows of `static_system_unlock` that open the two challenges.
constexpr int kChallengeSystem = 7, kEliteSystem = 14;

}  // namespace

void ChallengeEntry::OnCreate() {
  press.Bind(object().Get<engine::ui::Button>(), [this] { Press(); });
}

void ChallengeEntry::Press() {
  // The button stays off through the press feedback.
  press.Hold();
  LobbyUIController::ClickAni(transform(), {this, &ChallengeEntry::Enter});
}

void ChallengeEntry::Enter() {
  const bool elite = kind == kEliteKind;
  const int system = elite ? kEliteSystem : kChallengeSystem;
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  // The comparison includes equality: with a count of 5, a system at chapter 5 is still locked and
  // one at chapter 4 is open.
  if (Template::static_system_unlock::Tables[system].Chapter >= PlayerData::LockLevelCount) {
    if (lobby) lobby->OpenUnLockTip(system);
    // No request follows on this path, so the press has to be ended here or the button would stay
    // off.
    press.End();
    return;
  }
  LoadingPanel::Open(true);
  press.Send(
      elite ? net::http::HttpApi::getEliteData : net::http::HttpApi::getChallengeData,
      [elite](engine::Action done) {
        if (elite) {
          AccountManager::Instance().GetEliteData(std::move(done));
        } else {
          AccountManager::Instance().GetChallengeData(std::move(done));
        }
      },
      [elite] {
        // Closed before the lobby is tested, so the loading panel goes even when there is no lobby
        // left to show the screen.
        LoadingPanel::Close();
        // Looked up afresh instead of reusing the pointer from the tap, because the lobby can go
        // while the answer is awaited.
        LobbyUIController* shown = LobbyUIController::Instance.Get();
        if (!shown) return;
        if (shown->DownBtns) shown->DownBtns->SetActive(false);
        if (elite && shown->TopInfos) shown->TopInfos->SetActive(false);
        shown->OpenView(elite ? ViewType::Elite : ViewType::Challenge);
        if (!elite) LobbyUIController::ReportButton("19");
      });
}

}  // namespace game
