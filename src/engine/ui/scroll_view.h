// A scroll view: a window (its own rectangle, which clips) onto a larger content rectangle that the finger drags,
// that coasts on after a flick and springs back at the ends, and that the mouse wheel moves.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class ScrollView : public PointerHandler {
 public:
  Ref<Object> content;
  bool vertical = true;
  bool horizontal = false;
  /// How fast a flick slows down: the share of speed left after a second.
  float decelerationRate = 0.135f;
  /// Canvas units a wheel notch moves.
  float wheelStep = 120.f;
  bool locked = false;
  FIELDS(content, vertical, horizontal, decelerationRate, wheelStep, locked)

  Signal<Vec2> onValueChanged;

  /// 1 at the top, 0 at the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  /// 0 at the left, 1 at the right.
  float HorizontalPosition() const;

  bool TakesDrags() const override { return !locked; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnScroll(float notches) override;

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  /// How far the content may move each way from its top-left rest.
  Vec2 Range() const;
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 Clamped(Vec2 offset) const;

  Vec2 velocity{};
  bool dragging = false;
};

}  // namespace engine::ui
