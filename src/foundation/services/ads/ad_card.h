// The desktop's rewarded video: a modal card that counts down a few real seconds (it runs over a paused battle)
// and pays when it reaches 0. Its close button ends it early without pay; a tap on its face counts as a click.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class AdCard : public engine::Behaviour {
 public:
  struct Listener {
    engine::Action displayed, clicked, rewarded, hidden;
  };

  void Play(int seconds, Listener listener);
  /// Closes the card as its close button does: early, without pay.
  void Close();
  int SecondsLeft() const { return secondsLeft; }

  FIELDS(text_Countdown, btn_Close, btn_Watch)

 private:
  void OnCreate() override;
  void Update() override;
  void ShowCount();
  void Finish(bool paid);

  engine::Ref<engine::ui::Text> text_Countdown;
  engine::Ref<engine::ui::Button> btn_Close;
  engine::Ref<engine::ui::Button> btn_Watch;
  Listener listener;
  int secondsLeft = 0;
  /// Real seconds into the current second of the countdown.
  float elapsed = 0.f;
  bool playing = false;
};

}  // namespace game
