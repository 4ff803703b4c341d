/*
 * Keeps one wait at a time and numbers its steps. Press opens the wait, Send and Video each take
 * the next number, and Answered or Abandon acts only if its number is still the current one. End
 * also advances the number, so callbacks left over from a finished wait do nothing.
 */
#include "lobby/shell/lobby_request.h"

#include <utility>

#include "engine/ui/button.h"
#include "foundation/services/ads/ad_manager.h"
#include "net/account/account_manager.h"

namespace game {

LobbyRequest::LobbyRequest() {
  AccountManager::Instance().Abandoned.Add(this, [this](net::http::HttpApi api) {
    // A video clears waitingFor, so a failed request cannot abandon a video step.
    if (pending && waitingFor == api) Abandon(step);
  });
}

void LobbyRequest::Bind(engine::Ref<engine::ui::Button> target, std::function<void()> press) {
  button = std::move(target);
  if (!button) return;
  button->onClick.Add(this, [this, press = std::move(press)] { Press(press); });
}

bool LobbyRequest::Press(const std::function<void()>& press) {
  if (!Begin()) return false;
  // An unchanged number after the press means that it started no step.
  const int before = step;
  press();
  // A press that only showed a toast or opened a panel waits for nothing.
  if (pending && step == before && !held) End();
  return true;
}

bool LobbyRequest::Begin() {
  if (pending) return false;
  pending = true;
  held = false;
  SetButton(false);
  return true;
}

void LobbyRequest::Send(net::http::HttpApi api, const std::function<void(engine::Action done)>& send,
                        std::function<void()> then) {
  if (!pending) Begin();
  const int mine = ++step;
  waitingFor = api;
  held = false;
  send(engine::Action(this, [this, mine, then = std::move(then)] { Answered(mine, then); }));
}

void LobbyRequest::Video(int placement, std::function<void()> then) {
  if (!pending) Begin();
  const int mine = ++step;
  waitingFor.reset();
  held = false;
  AdManager::FailAction(engine::Action(this, [this, mine] { Abandon(mine); }));
  AdManager::IsVip(placement, engine::Action(this, [this, mine, then = std::move(then)] { Answered(mine, then); }));
}

void LobbyRequest::Answered(int answered, const std::function<void()>& then) {
  if (answered != step) return;
  waitingFor.reset();
  // This may call Send, which raises the number: with 5 answered and 6 now waiting, the test below
  // fails and the wait goes on.
  if (then) then();
  if (pending && step == answered && !held) End();
}

void LobbyRequest::Abandon(int abandoned) {
  if (!pending || abandoned != step) return;
  // Ended first, so that onAbandoned finds the button enabled and may start a new wait.
  End();
  if (onAbandoned) onAbandoned();
}

void LobbyRequest::Hold() { held = true; }

void LobbyRequest::End() {
  pending = false;
  held = false;
  waitingFor.reset();
  // A step that ends later than this is stale.
  ++step;
  SetButton(true);
}

void LobbyRequest::SetButton(bool enabled) {
  if (button) button->SetInteractable(enabled);
}

}  // namespace game
