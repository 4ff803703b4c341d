/*
 * Moves a content rectangle behind a window in answer to drags, wheel steps and the passing of
 * frames. The scroll position has no field of its own: it is the content's anchored position, read
 * through Offset and written by SetOffset, which also raises onValueChanged. A drag leaves a
 * velocity behind, and once it ends LateUpdate turns that into coasting or, past an end, drops it
 * and springs back.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(ScrollView);

namespace {

// Past an end the content follows the finger at this share, and springs back over about this long.
constexpr float kOvershootShare = 0.5f;
constexpr float kSpringSeconds = 0.1f;
constexpr float kRestingSpeed = 1.f;

}  // namespace

void ScrollView::OnCreate() {
  // The content hangs from the window's top-left, so that offset 0 shows its start.
  if (!content) return;
  RectLayout& rect = content->transform().Layout();
  // Read before the anchors change, so that sizeDelta takes the size the content had under the old
  // ones.
  const Vec2 size = content->transform().Size();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.f, 1.f};
  rect.sizeDelta = size;
}

Vec2 ScrollView::Range() const {
  if (!content) return {};
  // Content smaller than the window gives 0, not a negative range, which also keeps Clamped's
  // bounds in the order std::clamp needs.
  const Vec2 overflow = content->transform().Size() - transform().Size();
  return {horizontal ? std::max(overflow.x, 0.f) : 0.f, vertical ? std::max(overflow.y, 0.f) : 0.f};
}

Vec2 ScrollView::Offset() const {
  // x runs from 0 to minus the range as the content moves left; y from 0 to the range as it moves up.
  return content ? content->transform().AnchoredPosition() : Vec2{};
}

void ScrollView::SetOffset(Vec2 offset) {
  if (!content) return;
  if (!horizontal) offset.x = 0.f;
  if (!vertical) offset.y = 0.f;
  // LateUpdate calls this while the view rests too; without this test listeners would be signalled
  // every frame.
  if (offset == Offset()) return;
  content->transform().SetAnchoredPosition(offset);
  onValueChanged({HorizontalPosition(), VerticalPosition()});
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
  const Vec2 range = Range();
  return {std::clamp(offset.x, -range.x, 0.f), std::clamp(offset.y, 0.f, range.y)};
}

float ScrollView::VerticalPosition() const {
  const float range = Range().y;
  return range > 0.f ? 1.f - Clamp01(Offset().y / range) : 1.f;
}

void ScrollView::SetVerticalPosition(float position) {
  // With a range of 300, position 0.75 gives offset 75, which VerticalPosition reads back as 0.75.
  SetOffset({Offset().x, (1.f - Clamp01(position)) * Range().y});
  velocity.y = 0.f;
}

float ScrollView::HorizontalPosition() const {
  const float range = Range().x;
  return range > 0.f ? Clamp01(-Offset().x / range) : 0.f;
}

void ScrollView::OnPointerDown(const PointerEvent&) { velocity = {}; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (locked) return;
  const Vec2 wanted = Offset() + event.delta;
  const Vec2 inside = Clamped(wanted);
  SetOffset(inside + (wanted - inside) * kOvershootShare);
  // The floor keeps a very short frame from inflating the velocity.
  const float seconds = std::max(game_time::RealDelta(), game_time::kFrameSeconds);
  velocity = Lerp(velocity, event.delta / seconds, 0.5f);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

bool ScrollView::OnScroll(float notches) {
  if (locked || (!vertical && !horizontal)) return false;
  const Vec2 step = vertical ? Vec2{0.f, -notches * wheelStep} : Vec2{notches * wheelStep, 0.f};
  SetOffset(Clamped(Offset() + step));
  velocity = {};
  return true;
}

void ScrollView::LateUpdate() {
  if (dragging || !content) return;
  const float seconds = game_time::RealDelta();
  Vec2 offset = Offset();
  const Vec2 inside = Clamped(offset);
  if (offset != inside) {
    // Springs back to the end it overshot.
    velocity = {};
    // A frame of 0.02 s closes a fifth of the gap; the cap at 1 stops a long frame from passing
    // the end.
    offset = Lerp(offset, inside, std::min(1.f, seconds / kSpringSeconds));
    if (Distance(offset, inside) < 0.5f) offset = inside;
  } else if (Length(velocity) > kRestingSpeed) {
    offset += velocity * seconds;
    // The power makes the slowdown independent of frame rate: two frames of half a second leave
    // the same share as one of a second.
    velocity *= std::pow(decelerationRate, seconds);
  } else {
    velocity = {};
  }
  SetOffset(offset);
}

}  // namespace engine::ui
