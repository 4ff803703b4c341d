// The lobby's one way of waiting on the server behind a button: a press disables the button and ignores further
// presses, the request goes through the account gateway, and the button comes back whatever the end is: an
// answer, a failure notice closed without a retry, a request that failed without a notice, or a video that paid
// nothing. A press can chain several steps (a video, then a request, then another); the wait ends when a step
// ends without starting the next, unless the step holds it (a battle start keeps its button off while the
// scene leaves).
//
//     startRequest.Bind(Btn_StartGame, [this] {
//       startRequest.Send(HttpApi::startGame, [&](engine::Action done) { Account().StartGame(1, level, done); },
//                         [this] { startRequest.Hold(); CloseIris(); });
//     });
#pragma once

#include <functional>
#include <optional>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "net/http/http_api.h"

namespace engine::ui {
class Button;
}

namespace game {

class LobbyRequest : public engine::Tracked {
 public:
  /// Hears of every abandoned request from now on.
  LobbyRequest();
  LobbyRequest(const LobbyRequest&) = delete;
  LobbyRequest& operator=(const LobbyRequest&) = delete;

  /// Adds `press` to the button's listeners: a press runs it only while nothing is pending. A press that starts no
  /// step gives the button back at once.
  void Bind(engine::Ref<engine::ui::Button> button, std::function<void()> press);
  /// Runs a press by code, as a tap would; false when one is pending.
  bool Press(const std::function<void()>& press);

  /// One request: `send` calls the gateway operation with the action it is given. `then` runs on the answer,
  /// also when the button has gone; the wait ends after it unless it started another step or held the wait.
  void Send(net::http::HttpApi api, const std::function<void(engine::Action done)>& send,
            std::function<void()> then = {});
  /// A rewarded video of that placement; `then` runs when it pays, as after an answer.
  void Video(int placement, std::function<void()> then);
  /// Keeps the wait going after the step now ending; only `End` ends it.
  void Hold();
  /// Ends the wait: the button is enabled again.
  void End();

  bool Pending() const { return pending; }
  /// Runs when a wait ends without its step's answer: the notice was closed, or the video paid nothing.
  std::function<void()> onAbandoned;

 private:
  /// Starts a wait unless one runs; false when one does.
  bool Begin();
  /// The step numbered `step` has ended with its answer.
  void Answered(int step, const std::function<void()>& then);
  void Abandon(int step);
  void SetButton(bool enabled);

  engine::Ref<engine::ui::Button> button;
  bool pending = false;
  bool held = false;
  /// Counts the steps, so that a late end of an old step is told apart from the step that waits now.
  int step = 0;
  /// The request the current step waits for; nothing for a video.
  std::optional<net::http::HttpApi> waitingFor;
};

}  // namespace game
