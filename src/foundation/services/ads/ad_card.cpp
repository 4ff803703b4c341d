/*
 * Runs one countdown from `Play` to `Finish`, which destroys the object and tells the listener. A
 * count used up ends it with pay, the close button without. `playing` stops later ticks and closes
 * from finishing it again.
 */
#include "foundation/services/ads/ad_card.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

REGISTER_BEHAVIOUR(AdCard);

void AdCard::OnCreate() {
  btn_Close->onClick.Add(this, &AdCard::Close);
  btn_Watch->onClick.Add(this, [this] { listener.clicked(); });
}

void AdCard::Play(int seconds, Listener value) {
  listener = std::move(value);
  secondsLeft = seconds;
  elapsed = 0.f;
  playing = true;
  object().SetAsLastSibling();
  ShowCount();
  listener.displayed();
  if (secondsLeft <= 0) Finish(true);
}

void AdCard::ShowCount() { text_Countdown->SetText(fmt::format("{}", secondsLeft)); }

void AdCard::Update() {
  if (!playing) return;
  elapsed += engine::game_time::RealDelta();
  // A long frame can cover several seconds: 2.5 take two off the count and leave 0.5 for the next
  // frame.
  while (playing && elapsed >= 1.f) {
    elapsed -= 1.f;
    --secondsLeft;
    ShowCount();
    if (secondsLeft <= 0) Finish(true);
  }
}

void AdCard::Close() {
  if (playing) Finish(false);
}

void AdCard::Finish(bool paid) {
  playing = false;
  // Gone before the callbacks, which may open another card or leave the scene.
  object().Destroy();
  // A local copy, so the callbacks do not depend on the member while they run.
  const Listener heard = listener;
  if (paid) heard.rewarded();
  heard.hidden();
}

}  // namespace game
