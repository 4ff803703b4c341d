// The on-screen stick: a touch anywhere on its area sets the base there and the knob follows the finger. The arrows
// and W, A, S, D push it too. It reports every frame it is pushed, and rest once when let go.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class Joystick : public PointerHandler {
 public:
  Ref<Object> background;
  Ref<Object> knob;
  /// Canvas units from the centre to the rim.
  float radius = 150.f;
  /// The stick shows only while held.
  bool hideAtRest = false;
  FIELDS(background, knob, radius, hideAtRest)

  /// Each pushed frame: the stick, each axis -1..1.
  Signal<Vec2> onMove;
  /// Once, when it comes to rest.
  Signal<> onRest;

  Vec2 Stick() const { return stick; }
  /// The last stick that was not at rest; it survives release.
  Vec2 LastStick() const { return lastStick; }
  bool IsPushed() const { return stick != Vec2{}; }
  /// For the test driver: holds the stick there until set back to zero.
  void Hold(Vec2 value) { held = value; }

  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Follow(Vec2 canvasPoint);
  void PlaceKnob();

  Vec2 stick{};
  Vec2 lastStick{};
  Vec2 touchStick{};
  Vec2 held{};
  Vec2 restPosition{};
  bool touching = false;
  bool atRest = true;
};

}  // namespace engine::ui
