/*
 * Shows the worn piece's card in an equipment slot and plays a one-second glow when asked. Bind
 * fills the card placed in the slot and records it in BindEquip, which OnCreate reads to decide
 * whether the slot starts hidden.
 */
#include "lobby/collection/service_deck.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace game {

REGISTER_BEHAVIOUR(ServiceDeck);

namespace {

constexpr float kGlowSeconds = 0.5f;

}  // namespace

void ServiceDeck::OnCreate() {
  // Bind may have run before this; a card already bound must stay visible.
  if (ObjEquip && !BindEquip) ObjEquip->object().SetActive(false);
}

// Needs ObjEquip to be set, as it is used without a test.
void ServiceDeck::Bind(int itemId, const std::string& gearId, int level, int quality) {
  ObjEquip->InitData(itemId, gearId, true, level, quality, false);
  BindEquip = ObjEquip;
  ObjEquip->object().SetActive(true);
}

void ServiceDeck::ShownLine() {
  // The glow is the slot's first child: it brightens and turns once, then goes.
  if (object().ChildCount() == 0) return;
  engine::Object& glow = object().Child(0);
  auto* picture = glow.Get<engine::ui::Image>();
  if (!picture) return;
  glow.SetActive(true);
  // Stops a glow still running, so a second call starts again from transparent and unturned.
  engine::tween::KillTarget(glow.transform());
  picture->SetAlpha(0.f);
  glow.transform().SetLocalRotation(0.f);
  // The turn lasts 2 x 0.5 = 1 second, the same as the two fades together.
  engine::tween::Rotate(glow.transform(), -180.f, kGlowSeconds * 2.f);
  engine::tween::NewSequence()
      .Append(engine::tween::Fade(*picture, 1.f, kGlowSeconds))
      .Append(engine::tween::Fade(*picture, 0.f, kGlowSeconds))
      .OnComplete(&glow, [&glow] { glow.SetActive(false); });
}

}  // namespace game
