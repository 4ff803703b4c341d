/*
 * Builds the tweens of a transform from pairs of plain functions, one that reads a value from the
 * transform and one that writes it back. Each public function picks a pair and hands it to `Make`,
 * `MakePunch` or `MakeShake`, which has the `Tweener` make a record tied to the transform's object
 * and wraps it in a handle. Paths use no pair: their record takes the points, the curve and the
 * space. Two-part values carry only x and y, so depth is never tweened here.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/scene/object.h"
#include "engine/tween/offset_record.h"
#include "engine/tween/path_record.h"
#include "engine/tween/tweener.h"
#include "engine/tween/value_record.h"

namespace engine::tween {
namespace {

using tween_detail::Tweener;

// A plain function pointer, so a lambda passed here cannot capture; all it may use is the
// transform it is given.
template <class T>
using Reader = T (*)(const Transform&);
// Takes the value by const reference even for a `float`, which is why `SetAxis` and
// `SetLocalRotation` do too: their addresses must match this type exactly.
template <class T>
using Writer = void (*)(Transform&, const T&);

// With `additive`, `end` is the change to make and not the value to reach. `T` is deduced from
// named functions, but a lambda gives nothing to deduce it from, so callers that pass lambdas
// spell it out.
template <class T>
TweenOf<T> Make(Transform& transform, Reader<T> read, Writer<T> write, const T& end, float duration,
                bool additive = false) {
  return TweenOf<T>(
      Tweener::Get().Make<tween_detail::TransformValue<T>>(transform.object(), read, write, end, duration, additive));
}

Vec2 WorldPosition(const Transform& t) { return XY(t.Position()); }
void SetWorldPosition(Transform& t, const Vec2& v) { t.SetPosition(v); }
Vec2 LocalPosition(const Transform& t) { return XY(t.LocalPosition()); }
void SetLocalPosition(Transform& t, const Vec2& v) { t.SetLocalPosition(v); }
/// One axis of the position, leaving the other where it is.
template <int kAxis, Space kSpace>
float AxisOf(const Transform& t) {
  return (kSpace == Space::World ? WorldPosition(t) : LocalPosition(t))[kAxis];
}
// Reads the position afresh at each write and changes one part of it, so tweens of x and y can run
// on one transform together. At (3, 5), writing 4 to axis 0 gives (4, 5), whatever y was when the
// tween began.
template <int kAxis, Space kSpace>
void SetAxis(Transform& t, const float& value) {
  Vec2 position = kSpace == Space::World ? WorldPosition(t) : LocalPosition(t);
  position[kAxis] = value;
  if constexpr (kSpace == Space::World) {
    SetWorldPosition(t, position);
  } else {
    SetLocalPosition(t, position);
  }
}
float LocalRotation(const Transform& t) { return t.LocalRotation(); }
void SetLocalRotation(Transform& t, const float& degrees) { t.SetLocalRotation(degrees); }
Vec2 LocalScale(const Transform& t) { return XY(t.LocalScale()); }
// Takes z from the scale as it is now, since a `Vec2` has none to give.
void SetLocalScale(Transform& t, const Vec2& v) { t.SetLocalScale(WithZ(v, t.LocalScale().z)); }

}  // namespace

TweenOf<Vec2> Move(Transform& transform, const Vec2& end, float duration) {
  return Make(transform, &WorldPosition, &SetWorldPosition, end, duration);
}

TweenOf<Vec2> MoveLocal(Transform& transform, const Vec2& end, float duration) {
  return Make(transform, &LocalPosition, &SetLocalPosition, end, duration);
}

TweenOf<float> MoveX(Transform& transform, float end, float duration) {
  return Make(transform, &AxisOf<0, Space::World>, &SetAxis<0, Space::World>, end, duration);
}

TweenOf<float> MoveY(Transform& transform, float end, float duration) {
  return Make(transform, &AxisOf<1, Space::World>, &SetAxis<1, Space::World>, end, duration);
}

TweenOf<float> MoveLocalX(Transform& transform, float end, float duration) {
  return Make(transform, &AxisOf<0, Space::Local>, &SetAxis<0, Space::Local>, end, duration);
}

TweenOf<float> MoveLocalY(Transform& transform, float end, float duration) {
  return Make(transform, &AxisOf<1, Space::Local>, &SetAxis<1, Space::Local>, end, duration);
}

// Shares its pair with `MoveLocal`; the last argument alone makes the vector an offset. From (2,
// 0), an offset of (0, 1) ends at (2, 1) if nothing else moves it.
TweenOf<Vec2> MoveBy(Transform& transform, const Vec2& offset, float duration) {
  return Make(transform, &LocalPosition, &SetLocalPosition, offset, duration, true);
}

// One number drives both axes, so uneven scales are lost at the first write: a transform at (2, 1)
// scaled to 3 starts from 2 on both, and y jumps to meet x.
TweenOf<float> Scale(Transform& transform, float end, float duration) {
  return Make<float>(
      transform, [](const Transform& t) { return t.LocalScale().x; },
      [](Transform& t, const float& s) {
        t.SetLocalScale(Vec3{s, s, t.LocalScale().z});
      },
      end, duration);
}

TweenOf<Vec2> Scale(Transform& transform, const Vec2& end, float duration) {
  return Make(transform, &LocalScale, &SetLocalScale, end, duration);
}

// Goes straight from one number to the other and does not look for the shorter way: from 350 to 10
// it turns back through 340 degrees, not on through 20.
TweenOf<float> Rotate(Transform& transform, float degrees, float duration) {
  return Make(transform, &LocalRotation, &SetLocalRotation, degrees, duration);
}

TweenOf<float> RotateBy(Transform& transform, float degrees, float duration) {
  return Make(transform, &LocalRotation, &SetLocalRotation, degrees, duration, true);
}

TweenOf<Vec2> SizeDelta(Transform& transform, const Vec2& end, float duration) {
  // Called for its effect, not its result: the transform must be a rectangle before the tween
  // first reads its size. This happens during the call, even if the tween is then delayed or
  // killed.
  transform.Layout();
  return Make<Vec2>(
      transform, [](const Transform& t) { return t.SizeDelta(); },
      [](Transform& t, const Vec2& size) { t.SetSizeDelta(size); }, end, duration);
}

TweenOf<Vec2> AnchoredPosition(Transform& transform, const Vec2& end, float duration) {
  // As in `SizeDelta`, makes sure of the rectangle before anything reads its anchored position.
  transform.Layout();
  return Make<Vec2>(
      transform, [](const Transform& t) { return t.AnchoredPosition(); },
      [](Transform& t, const Vec2& position) { t.SetAnchoredPosition(position); }, end, duration);
}

// The record takes over the points, so the caller's list need not outlive the call. The handle is
// a plain `Tween`, with no `From` or `ChangeEnd`, as the points already fix the way.
Tween Path(Transform& transform, std::vector<Vec2> points, float duration, PathCurve curve, Space space) {
  return Tween(
      Tweener::Get().Make<tween_detail::PathRecord>(transform.object(), std::move(points), duration, curve, space));
}

namespace {

// Returns a plain `Tween` because a punch ends at the value it found: there is no end to re-aim.
template <class T>
Tween MakePunch(Transform& transform, Reader<T> read, Writer<T> write, const T& punch, float duration, int vibrato,
                float elasticity) {
  return Tween(Tweener::Get().Make<tween_detail::Punch<T>>(transform.object(), read, write, punch, duration, vibrato,
                                                           elasticity));
}

// Mirrors `MakePunch`, with `randomness` where that one has `elasticity`.
template <class T>
Tween MakeShake(Transform& transform, Reader<T> read, Writer<T> write, const T& strength, float duration, int vibrato,
                float randomness) {
  return Tween(Tweener::Get().Make<tween_detail::Shake<T>>(transform.object(), read, write, strength, duration, vibrato,
                                                           randomness));
}

}  // namespace

Tween PunchPosition(Transform& transform, const Vec2& punch, float duration, int vibrato, float elasticity) {
  return MakePunch(transform, &LocalPosition, &SetLocalPosition, punch, duration, vibrato, elasticity);
}

// Works on x and y alone; `SetLocalScale` carries the z scale through every swing.
Tween PunchScale(Transform& transform, const Vec2& punch, float duration, int vibrato, float elasticity) {
  return MakePunch(transform, &LocalScale, &SetLocalScale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform& transform, float degrees, float duration, int vibrato, float elasticity) {
  return MakePunch(transform, &LocalRotation, &SetLocalRotation, degrees, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform& transform, const Vec2& strength, float duration, int vibrato, float randomness) {
  return MakeShake(transform, &LocalPosition, &SetLocalPosition, strength, duration, vibrato, randomness);
}

Tween ShakeRotation(Transform& transform, float degrees, float duration, int vibrato, float randomness) {
  return MakeShake(transform, &LocalRotation, &SetLocalRotation, degrees, duration, vibrato, randomness);
}

Tween ShakeScale(Transform& transform, const Vec2& strength, float duration, int vibrato, float randomness) {
  return MakeShake(transform, &LocalScale, &SetLocalScale, strength, duration, vibrato, randomness);
}

}  // namespace engine::tween
