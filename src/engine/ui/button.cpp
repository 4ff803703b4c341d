/*
 * Turns pointer events into a squash, a click signal and an on/off state. A press stores the scale
 * and shrinks the object, a release or hiding puts the scale back, and the click is a separate
 * event that checks again whether input is allowed.
 */
#include "engine/ui/button.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(Button);
REGISTER_BEHAVIOUR(Toggle);

void Button::OnCreate() {
  restScale = transform().LocalScale();
  Refresh();
}

void Button::SetInteractable(bool value) {
  interactable = value;
  Refresh();
}

bool Button::IsInteractable() const { return interactable && IsActive() && GroupInteractable(object()); }

void Button::Refresh() {
  if (Graphic* graphic = object().Get<Graphic>()) graphic->disabledLook = !interactable;
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed = true;
  // Read at each press, so that a scale set since creation is the one restored.
  restScale = transform().LocalScale();
  transform().SetLocalScale(Vec3(XY(restScale) * pressScale, restScale.z));
}

void Button::OnPointerUp(const PointerEvent&) {
  // Asks for `pressed` alone, so a button disabled while held still regains its size.
  if (!pressed) return;
  pressed = false;
  transform().SetLocalScale(restScale);
}

void Button::OnHide() {
  if (pressed) transform().SetLocalScale(restScale);
  pressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick();
}

void Toggle::OnCreate() { Refresh(); }

void Toggle::SetOn(bool on, bool quietly) {
  // Setting the same value ends here, so a listener that sets it again causes no endless round.
  if (isOn == on) return;
  isOn = on;
  Refresh();
  if (!quietly) onValueChanged(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable && GroupInteractable(object())) SetOn(!isOn);
}

void Toggle::Refresh() {
  if (checkmark) checkmark->SetActive(isOn);
}

}  // namespace engine::ui
