// Touches on the interface: the topmost graphic under the pointer takes it, and the nearest handler at or above it
// acts on it. Drags go to the nearest handler above that takes drags.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Input;
}

namespace engine::ui {

class Graphic;

struct PointerEvent {
  /// Canvas units.
  Vec2 position{};
  Vec2 pressPosition{};
  /// Since the last event of this touch.
  Vec2 delta{};
};

/// A behaviour that answers touches. Buttons, toggles, scroll views and the joystick are handlers.
class PointerHandler : public Behaviour {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Released over the graphic it was pressed on, with no drag between.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// Handlers that take drags say so; a drag then leaves the others.
  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Mouse-wheel notches over it.
  virtual bool OnScroll(float) { return false; }
};

/// The one switch for interface input: while an object carrying this is shown, touches reach the interface.
/// With none at all, input flows too.
class EventSystem : public Behaviour {};

/// Whether interface input flows now.
bool InputEnabled();

/// The graphic that would take a touch at that canvas point, or null.
Graphic* Raycast(Vec2 canvasPoint);
/// The handler a touch on that graphic reaches: its own object's or an ancestor's.
PointerHandler* HandlerFor(Graphic& graphic);
/// The first handler at or above `object`.
PointerHandler* HandlerAbove(Object& object);

/// Runs the interface's part of a frame's input: presses, drags, releases, clicks and the wheel.
void ProcessPointer(const Input& input);

/// Canvas units a touch must travel before it is a drag.
inline constexpr float kDragThreshold = 24.f;

}  // namespace engine::ui
