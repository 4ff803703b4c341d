/*
 * Merges touch, keys and a held value into one stick vector, settled once a frame. The pointer
 * calls only store `touchStick` and move the base; `Update` then picks the source, places the knob
 * and reports the result.
 */
#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(Joystick);

void Joystick::OnCreate() {
  // Read before any touch moves the base, since `OnPointerUp` puts it back here.
  if (background) restPosition = XY(background->transform().Position());
  if (hideAtRest && background) background->SetActive(false);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  touching = true;
  if (background) {
    background->SetActive(true);
    background->transform().SetPosition(event.position);
  }
  Follow(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) { Follow(event.position); }

void Joystick::OnPointerUp(const PointerEvent&) {
  touching = false;
  touchStick = {};
  if (background) {
    background->transform().SetPosition(restPosition);
    if (hideAtRest) background->SetActive(false);
  }
}

void Joystick::Follow(Vec2 canvasPoint) {
  const Vec2 centre = background ? XY(background->transform().Position()) : XY(transform().Position());
  const Vec2 offset = canvasPoint - centre;
  const float length = Length(offset);
  // Past the rim only the direction counts: with radius 150, an offset of (75, 0) gives (0.5, 0)
  // and (300, 0) gives (1, 0).
  touchStick = radius > 0.f ? (length > radius ? offset / length : offset / radius) : Vec2{};
}

void Joystick::PlaceKnob() {
  if (!knob || !background) return;
  knob->transform().SetPosition(XY(background->transform().Position()) + stick * radius);
}

void Joystick::Update() {
  // A finger wins over the keys, and the keys over the driver's hold.
  const Vec2 keys = input::State().KeyboardStick();
  stick = touching ? touchStick : keys != Vec2{} ? keys : held;
  PlaceKnob();
  if (stick != Vec2{}) {
    atRest = false;
    lastStick = stick;
    onMove(stick);
  } else if (!atRest) {
    // `atRest` starts true, so `onRest` needs a push before it.
    atRest = true;
    onRest();
  }
}

}  // namespace engine::ui
