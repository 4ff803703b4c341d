/*
 * Turns stick pushes and shot vectors into directions and angles. Aim works from the last push, so
 * it still gives a direction once the stick is released, while TrackStick reads the live stick and
 * leaves the transform alone at rest.
 */
#include "battle/heroes/shared/aim.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/ui/joystick.h"

namespace game {

engine::Vec2 Aim(const engine::ui::Joystick* stick) {
  const engine::Vec2 last = stick ? stick->LastStick() : engine::Vec2{};
  const engine::Vec2 direction = engine::Normalize(last);
  return direction == engine::Vec2{} ? engine::Vec2{1.f, 0.f} : direction;
}

float Heading(engine::Vec2 v, HeadingSide side, bool mirrored) {
  // With x as the first argument, atan2 measures from +y: (1, 0) gives s = 90 and a heading of
  // 270, (-1, 0) a heading of 90.
  const float s = std::fabs(std::atan2(v.x, v.y) * engine::kDegreesPerRadian);
  switch (side) {
    case HeadingSide::ByVector: return v.x < 0.f ? s : 360.f - s;
    case HeadingSide::ByMirror: return mirrored ? s : 360.f - s;
    case HeadingSide::NegatedByMirror: {
      const float heading = v.x < 0.f ? s : 360.f - s;
      return mirrored ? -heading : heading;
    }
  }
  return 0.f;
}

float StickAngle(engine::Vec2 stick) {
  const float length = engine::Length(stick);
  const engine::Vec2 unit = length > 0.00001f ? stick / length : engine::Vec2{};
  // The factor is kept at 3.1415, slightly off pi: it decides the fold at exactly up and exactly down.
  float d = std::atan2(unit.y, unit.x) * 180.f / 3.1415f;
  // (-1, 1) reads about 135 and folds to 45, so it returns about -45, just as (1, 1) does.
  if (d > 90.f) d = 180.f - d;
  if (d < -90.f) d = 180.f - d;
  return d - 90.f;
}

void TrackStick(engine::Transform& transform, const engine::ui::Joystick* stick, float offset) {
  if (!stick) return;
  const engine::Vec2 now = stick->Stick();
  if (engine::Dot(now, now) < 1e-10f) return;
  transform.SetLocalRotation(StickAngle(now) + offset);
}

}  // namespace game
