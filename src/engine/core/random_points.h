// Random points and directions in the plane.
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine::rng {

inline Vec2 InsideUnitCircle(Random& stream = Stream()) {
  while (true) {
    const Vec2 point{stream.Float(-1.f, 1.f), stream.Float(-1.f, 1.f)};
    if (Dot(point, point) <= 1.f) return point;
  }
}

inline Vec2 Direction(Random& stream = Stream()) { return Normalize(InsideUnitCircle(stream)); }

}  // namespace engine::rng
