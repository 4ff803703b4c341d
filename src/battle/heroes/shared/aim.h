// Aiming with the stick and turning shots to their heading, as every hero kind does.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Joystick;
}

namespace game {

/// The stick's last push, normalised, or +x before any push (and without a stick).
engine::Vec2 Aim(const engine::ui::Joystick* stick);

/// Which side of +y a heading lies on, for the turn that points a shot's +y along its way: by the vector's own x
/// (left of +y when x < 0), or by the hero's mirroring. A laser beam held as the hero's child, which mirrors itself
/// back, takes the vector's heading negated under a mirrored hero, so that it points along the vector either way.
enum class HeadingSide { ByVector, ByMirror, NegatedByMirror };

/// Degrees anticlockwise: s on the left side, 360 - s on the right, with s the unsigned angle from +y.
float Heading(engine::Vec2 v, HeadingSide side, bool mirrored = false);

/// The stick's angle as the aiming heroes read it: degrees, -90 at rest or pointing right, about 0 up, 180 down;
/// the upper left quarter folds onto the upper right one.
float StickAngle(engine::Vec2 stick);

/// While the stick is pushed, turns `transform` to the stick's angle plus `offset` degrees; at rest it keeps its turn.
void TrackStick(engine::Transform& transform, const engine::ui::Joystick* stick, float offset);

}  // namespace game
