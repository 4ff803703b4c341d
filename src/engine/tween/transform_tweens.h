// Tweens of a transform: its place, scale, turn and rectangle, along paths, and the punches and shakes that put back
// what they found. Each ends silently when the transform's object is destroyed; `tween::KillTarget(transform)`
// ends them all.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

enum class PathCurve {
  Linear,      // straight between the points
  CatmullRom,  // a smooth curve through every point
};

/// Which position a path or a move works on.
enum class Space { World, Local };

namespace tween {

// Moves keep the depth. The world ones take world (or canvas) units, the local ones the parent's.
TweenOf<Vec2> Move(Transform& transform, const Vec2& end, float duration);
TweenOf<Vec2> MoveLocal(Transform& transform, const Vec2& end, float duration);
TweenOf<float> MoveX(Transform& transform, float end, float duration);
TweenOf<float> MoveY(Transform& transform, float end, float duration);
TweenOf<float> MoveLocalX(Transform& transform, float end, float duration);
TweenOf<float> MoveLocalY(Transform& transform, float end, float duration);
/// Adds the offset to the local position bit by bit, so that it stacks with other moves (a hop on a walk).
TweenOf<Vec2> MoveBy(Transform& transform, const Vec2& offset, float duration);

/// Scales x and y alike, starting from the x scale.
TweenOf<float> Scale(Transform& transform, float end, float duration);
TweenOf<Vec2> Scale(Transform& transform, const Vec2& end, float duration);

/// The local turn in degrees anticlockwise, as plain numbers that never wrap: from 0 to 720 turns twice.
TweenOf<float> Rotate(Transform& transform, float degrees, float duration);
/// Adds the turn bit by bit, so that it stacks with other turns.
TweenOf<float> RotateBy(Transform& transform, float degrees, float duration);

// Rectangles (the transform becomes one if it was not).
TweenOf<Vec2> SizeDelta(Transform& transform, const Vec2& end, float duration);
TweenOf<Vec2> AnchoredPosition(Transform& transform, const Vec2& end, float duration);

/// From where it is through the points, at an even speed along the way.
Tween Path(Transform& transform, std::vector<Vec2> points, float duration, PathCurve curve = PathCurve::Linear,
           Space space = Space::World);

// Punches swing out towards the punch and back past the start, `vibrato` times out, each swing back `elasticity`
// (0..1) as far as the swing out, dying away to the start. Local values; linear unless eased otherwise.
Tween PunchPosition(Transform& transform, const Vec2& punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchScale(Transform& transform, const Vec2& punch, float duration, int vibrato = 10, float elasticity = 1.f);
inline Tween PunchScale(Transform& transform, float punch, float duration, int vibrato = 10, float elasticity = 1.f) {
  return PunchScale(transform, Vec2(punch), duration, vibrato, elasticity);
}
Tween PunchRotation(Transform& transform, float degrees, float duration, int vibrato = 10, float elasticity = 1.f);

// Shakes jump between `vibrato` random offsets up to the strength, dying away to the start. Each new direction
// turns from the opposite of the last by up to `randomness` degrees (0..180). The offsets come from the game's seeded
// random stream when the shake begins. Local values; linear unless eased otherwise.
Tween ShakePosition(Transform& transform, const Vec2& strength, float duration, int vibrato = 10,
                    float randomness = 90.f);
inline Tween ShakePosition(Transform& transform, float strength, float duration, int vibrato = 10,
                           float randomness = 90.f) {
  return ShakePosition(transform, Vec2(strength), duration, vibrato, randomness);
}
Tween ShakeRotation(Transform& transform, float degrees, float duration, int vibrato = 10, float randomness = 90.f);
Tween ShakeScale(Transform& transform, const Vec2& strength, float duration, int vibrato = 10, float randomness = 90.f);
inline Tween ShakeScale(Transform& transform, float strength, float duration, int vibrato = 10,
                        float randomness = 90.f) {
  return ShakeScale(transform, Vec2(strength), duration, vibrato, randomness);
}

}  // namespace tween
}  // namespace engine
