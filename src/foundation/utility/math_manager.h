// Small tests on plane vectors.
#pragma once

#include "engine/core/math.h"

namespace game {

class MathManager {
 public:
  /// a.x * b.y - a.y * b.x.
  static float Cross(engine::Vec2 a, engine::Vec2 b);
  /// Strictly inside the quadrilateral whose corners are A, B, C, D in order.
  static bool IsPointInRectangle(engine::Vec2 P, engine::Vec2 A, engine::Vec2 B, engine::Vec2 C, engine::Vec2 D);
};

}  // namespace game
